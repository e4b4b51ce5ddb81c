#include "src/forms/PesquisaDialogos.h"

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/BaseForms.h"

namespace forms {

// ---- Tool strip --------------------------------------------------------------------

BarraDialogo CriaBarraDialogo(ui::TForm& form) {
    // The same white panel as the base forms' strip.
    BarraFerramentas base;
    CriaPainelBarra(form, base);
    BarraDialogo barra;
    barra.Panel_ToolBar = base.Panel_ToolBar;
    barra.ToolBar1 = new ui::TToolBar(barra.Panel_ToolBar, QStringLiteral("ToolBar1"));
    barra.ToolBar1->SetAlign(ui::alClient);
    barra.ToolBar1->SetButtonHeight(26);
    barra.ToolBar1->SetButtonWidth(70);
    return barra;
}

ui::TSpeedButton* CriaBotaoDialogo(QWidget* pai, const QString& nome, const QString& caption, int left) {
    auto* botao = new ui::TSpeedButton(pai, nome);
    botao->SetCaption(caption);
    botao->SetLeft(left);
    botao->SetFlat(true);
    botao->SetFontColor(ui::clNavy);
    botao->SetFontStyle(ui::fsBold);
    return botao;
}

// ---- Search dialogs ----------------------------------------------------------------

MenusPesquisa CriaMenusPesquisa(ui::TForm& form, const QString& captionPesquisar, const QString& nomeLocalizar,
                                const QString& captionLocalizar) {
    MenusPesquisa menus;
    menus.PopupMenu1 = new ui::TPopupMenu(&form, QStringLiteral("PopupMenu1"));
    menus.Pesquisar1 = CriaItemMenu(menus.PopupMenu1, QStringLiteral("Pesquisar1"), captionPesquisar,
                                    ui::ShortCut(ui::VK_F3, 0), {});
    menus.OK1 = CriaItemMenu(menus.PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"),
                             ui::ShortCut(ui::VK_RETURN, 0), {});
    menus.Cancela1 = CriaItemMenu(menus.PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                                  ui::ShortCut(ui::VK_ESCAPE, 0), {});
    menus.PopupMenu2 = new ui::TPopupMenu(&form, QStringLiteral("PopupMenu2"));
    menus.Localizar =
        CriaItemMenu(menus.PopupMenu2, nomeLocalizar, captionLocalizar, ui::ShortCut(ui::VK_RETURN, 0), {});
    return menus;
}

PainelPesquisa CriaPainelPesquisa(ui::TForm& form, const QStringList& operadores, int larguraOperadores) {
    PainelPesquisa painel;
    painel.Panel1 = new ui::TPanel(&form, QStringLiteral("Panel1"));
    painel.Panel1->SetAlign(ui::alTop);
    painel.Panel1->SetHeight(60);
    painel.Panel1->SetCaption({});
    painel.Word_Search = new ui::TEdit(painel.Panel1, QStringLiteral("Word_Search"));
    painel.Word_Search->SetBounds(8, 8, 260, 21);
    painel.ComboBox1 = new ui::TComboBox(painel.Panel1, QStringLiteral("ComboBox1"));
    painel.ComboBox1->SetStyle(ui::csDropDownList);
    painel.ComboBox1->SetBounds(276, 8, 180, 21);
    painel.ComboBox2 = new ui::TComboBox(painel.Panel1, QStringLiteral("ComboBox2"));
    painel.ComboBox2->SetStyle(ui::csDropDownList);
    painel.ComboBox2->SetItems(operadores);
    painel.ComboBox2->SetBounds(464, 8, larguraOperadores, 21);
    return painel;
}

ui::TDBGrid* CriaGradePesquisa(ui::TForm& form, db::DataSource& fonte) {
    auto* grade = new ui::TDBGrid(&form, QStringLiteral("DBGrid1"));
    grade->SetAlign(ui::alClient);
    grade->SetDataSource(&fonte);
    grade->SetReadOnly(true);
    grade->SetOptions(grade->Options() & ~ui::dgEditing);
    return grade;
}

Caixa CaixaEscolhida(const ui::TRadioButton& maiuscula, const ui::TRadioButton& minuscula) {
    if (maiuscula.Checked()) return Caixa::Maiusculas;
    if (minuscula.Checked()) return Caixa::Minusculas;
    return Caixa::Identico;
}

PesquisaPalavra MontaPesquisaPalavra(const std::vector<Coluna>& colunas, const QString& campo, const QString& operador,
                                     const QString& texto, Caixa caixa) {
    if (campo.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Selecione o campo da pesquisa."), ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    const Coluna coluna = ColunaExigida(colunas, campo);
    const Predicado predicado = PredicadoExigido(operador, ValorNaCaixa(texto, caixa), ParametroPesquisaPalavra);
    return {QStringLiteral("WHERE ") + ExpressaoDaColuna(coluna, caixa, OperadorLike(operador)) + u' ' + predicado.sql,
            predicado.valor};
}

void ReabrePesquisa(db::Query& consulta, const QStringList& linhas, const QString& valor) {
    consulta.Close();
    consulta.SQL = linhas;
    consulta.ParamByName(ParametroPesquisaPalavra).SetAsString(valor);
    consulta.Open();
}

void AceitaLinhaUnica(db::DataSet& consulta, ui::TSpeedButton& ok) {
    if (consulta.IsEmpty()) return;
    consulta.First();
    consulta.Next();
    if (consulta.Eof())
        ok.Click();
    else
        consulta.First();
}

void OrdenaPesquisa(db::Query& consulta, ui::TDBGrid& grade, const std::vector<Coluna>& colunas, ui::TColumn* coluna) {
    ui::WaitCursor espera;
    if (coluna == nullptr) return;
    const Coluna escolhida = ColunaExigida(colunas, coluna->FieldName());
    const QStringList linhas = ComOrdenacao(consulta.SQL, QStringLiteral("ORDER BY ") + IdentificadorSql(escolhida));
    consulta.Close();
    consulta.SQL = linhas;
    consulta.Open();
    grade.SetSortColumn(grade.ColumnByField(escolhida.nome), true);
}

void OcultaRowid(db::DataSet& consulta, ui::TDBGrid& grade) {
    for (int i = 0; i < consulta.FieldCount(); ++i) {
        db::Field& campo = consulta.Fields(i);
        if (campo.FieldName().toUpper() == u"ROWID") {
            campo.Visible = false;
            if (ui::TColumn* coluna = grade.ColumnByField(campo.FieldName())) coluna->SetVisible(false);
        }
    }
}

QVariant EscolheLinha(ui::TForm& dialogo, db::Query& consulta, int resultField, std::vector<QVariant>* linha) {
    QVariant resultado;
    try {
        if (dialogo.ShowModal() == ui::mrOk && consulta.Active() && !consulta.IsEmpty()) {
            resultado = consulta.Fields(resultField - 1).Value();
            if (linha != nullptr) {
                linha->clear();
                for (int i = 0; i < consulta.FieldCount(); ++i) linha->push_back(consulta.Fields(i).Value());
            }
        }
    } catch (...) {
        consulta.Close();
        throw;
    }
    consulta.Close();
    return resultado;
}

}  // namespace forms
