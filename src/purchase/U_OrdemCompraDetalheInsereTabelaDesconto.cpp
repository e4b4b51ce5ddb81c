#include "src/purchase/U_OrdemCompraDetalheInsereTabelaDesconto.h"

#include <cmath>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"

namespace {

const QString kTodas = QStringLiteral("< Todas >");

// Keys put into a search statement are program-formatted numbers, never typed text.
QString numeroFiltro(const QVariant& valor) { return QString::number(std::llround(valor.toDouble())); }

}  // namespace

TF_OrdemCompraDetalheInsereTabelaDesconto::TF_OrdemCompraDetalheInsereTabelaDesconto(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_OrdemCompraDetalheInsereTabelaDesconto")) {
    SetCaption(QStringLiteral("Ordem Compra Inserir Tabela Desconto"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(470, 250);

    btnConfirma = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("btnConfirma"), QStringLiteral("&Confirma"),
                                        QStringLiteral("Inserir as tabelas de desconto na ordem de compra"), forms::Glifo::OK, 1);

    auto linha = [this](const QString& sufixo, const QString& caption, int top, ui::TLabel*& rotulo, ui::TNumEdit*& edit,
                        ui::TSpeedButton*& botao, ui::TLabel*& descricao, int indice) {
        rotulo = new ui::TLabel(this, QStringLiteral("Label%1").arg(indice));
        rotulo->SetBounds(8, top + 4, 0, 13);
        rotulo->SetCaption(caption);
        edit = new ui::TNumEdit(this, QStringLiteral("nedt") + sufixo);
        edit->SetBounds(96, top, 64, 21);
        edit->SetDecimalPlaces(0);
        edit->SetAllowNegative(false);
        botao = new ui::TSpeedButton(this, QStringLiteral("btn") + sufixo);
        botao->SetBounds(162, top - 1, 23, 22);
        botao->SetCaption(QStringLiteral("..."));
        botao->SetHint(QStringLiteral("Pesquisa ") + caption);
        descricao = new ui::TLabel(this, QStringLiteral("lbl") + sufixo);
        descricao->SetBounds(190, top + 4, 270, 13);
        descricao->SetFontColor(ui::clNavy);
        descricao->SetFontStyle(ui::fsBold);
        descricao->SetCaption(kTodas);
    };
    linha(QStringLiteral("Especie"), QStringLiteral("Espécie"), 52, Label1, nedtEspecie, btnEspecie, lblEspecie, 1);
    linha(QStringLiteral("Classificacao"), QStringLiteral("Classificação"), 80, Label2, nedtClassificacao, btnClassificacao,
          lblClassificacao, 2);
    linha(QStringLiteral("Tipificacao"), QStringLiteral("Tipificação"), 108, Label3, nedtTipificacao, btnTipificacao,
          lblTipificacao, 3);
    linha(QStringLiteral("Qualidade"), QStringLiteral("Qualidade"), 136, Label4, nedtQualidade, btnQualidade, lblQualidade, 4);
    Label5 = new ui::TLabel(this, QStringLiteral("Label5"));
    Label5->SetBounds(8, 168, 0, 13);
    Label5->SetCaption(QStringLiteral("Empresa"));
    edtEmpresa = new ui::TEdit(this, QStringLiteral("edtEmpresa"));
    edtEmpresa->SetBounds(96, 164, 364, 21);
    edtEmpresa->SetReadOnly(true);
    edtEmpresa->SetColor(ui::clBtnFace);
    edtEmpresa->SetTabStop(false);
    ProgressBar1 = new ui::TGauge(this, QStringLiteral("ProgressBar1"));
    ProgressBar1->SetBounds(8, 200, 452, 18);

    const std::pair<ui::TNumEdit*, ui::TSpeedButton*> filtros[] = {
        {nedtEspecie, btnEspecie}, {nedtClassificacao, btnClassificacao}, {nedtTipificacao, btnTipificacao},
        {nedtQualidade, btnQualidade}};
    for (const auto& [edit, botao] : filtros)
        edit->OnKeyDown = [botao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3) botao->Click();
        };
    nedtEspecie->OnExit = [this](ui::TObject* s) { nedtEspecieExit(s); };
    nedtClassificacao->OnExit = [this](ui::TObject* s) { nedtClassificacaoExit(s); };
    nedtTipificacao->OnExit = [this](ui::TObject* s) { nedtTipificacaoExit(s); };
    nedtQualidade->OnExit = [this](ui::TObject* s) { nedtQualidadeExit(s); };
    btnEspecie->OnClick = [this](ui::TObject* s) { btnEspecieClick(s); };
    btnClassificacao->OnClick = [this](ui::TObject* s) { btnClassificacaoClick(s); };
    btnTipificacao->OnClick = [this](ui::TObject* s) { btnTipificacaoClick(s); };
    btnQualidade->OnClick = [this](ui::TObject* s) { btnQualidadeClick(s); };
    btnConfirma->OnClick = [this](ui::TObject* s) { btnConfirmaClick(s); };
}

QVariant TF_OrdemCompraDetalheInsereTabelaDesconto::Empresa() const {
    return F_OrdemCompra->MainTable.FieldByName(QStringLiteral("Empresa")).Value();
}

qint64 TF_OrdemCompraDetalheInsereTabelaDesconto::Filtro(const ui::TNumEdit* edit) const {
    return std::llround(edit->Number().value_or(0));
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    OrganizaToolBar(ToolBar1);
    if (nedtEspecie->CanFocus()) nedtEspecie->SetFocus();
    const QVariant empresa = Empresa();
    edtEmpresa->SetText(QStringLiteral("%1").arg(numeroFiltro(empresa), 2, QLatin1Char('0')) + QStringLiteral(" - ") +
                        BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                   QStringLiteral("CODIGO_EMPRESA"), {}, empresa)
                            .toString());
    ProgressBar1->SetProgress(0);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::DescreveFiltro(ui::TNumEdit* edit, ui::TLabel* descricao, const QString& tabela,
                                                                const QString& chave) {
    const qint64 codigo = Filtro(edit);
    if (codigo <= 0) {
        descricao->SetCaption(QStringLiteral("< Todas > "));
        return;
    }
    const QVariant texto = BuscaCampo(tabela, QStringLiteral("DESCRICAO"), chave, {}, codigo);
    descricao->SetCaption(texto.toString());
    if (texto.isNull()) db::Abort();
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtEspecieExit(ui::TObject*) {
    DescreveFiltro(nedtEspecie, lblEspecie, QStringLiteral("ORBEX_PEC.ESPECIE_GADO"), QStringLiteral("ID_ESPECIE_GADO"));
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtClassificacaoExit(ui::TObject*) {
    DescreveFiltro(nedtClassificacao, lblClassificacao, QStringLiteral("ORBEX_PEC.CLASSIFICACAO_PESAGEM"),
                   QStringLiteral("ID_CLASSIFICACAO_PESAGEM"));
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtTipificacaoExit(ui::TObject*) {
    DescreveFiltro(nedtTipificacao, lblTipificacao, QStringLiteral("ORBEX_PEC.TIPIFICACAO_GADO"),
                   QStringLiteral("ID_TIPIFICACAO_GADO"));
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtQualidadeExit(ui::TObject*) {
    DescreveFiltro(nedtQualidade, lblQualidade, QStringLiteral("ORBEX_PEC.QUALIDADE_CARCACA"),
                   QStringLiteral("ID_QUALIDADE_CARCACA"));
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::PesquisaFiltro(
    ui::TNumEdit* edit, const QString& sql, void (TF_OrdemCompraDetalheInsereTabelaDesconto::*saida)(ui::TObject*)) {
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    edit->SetValue(codigo.toDouble());
    (this->*saida)(edit);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnEspecieClick(ui::TObject*) {
    PesquisaFiltro(nedtEspecie,
                   QStringLiteral("SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_PEC.ESPECIE_GADO"
                                  " ORDER BY DESCRICAO"),
                   &TF_OrdemCompraDetalheInsereTabelaDesconto::nedtEspecieExit);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnClassificacaoClick(ui::TObject*) {
    if (nedtEspecie->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("É necessário informar a Espécie Gado!"), ui::MsgDlgType::Warning, ui::mbOK);
        if (nedtEspecie->CanFocus()) nedtEspecie->SetFocus();
        return;
    }
    QString sql = QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM \"Código\", DESCRICAO \"Descrição\", PESO_INICIAL \"Peso Inicial\","
                                 " PESO_FINAL \"Peso Final\" FROM ORBEX_PEC.CLASSIFICACAO_PESAGEM WHERE CODIGO_EMPRESA = ") +
                  numeroFiltro(Empresa());
    if (Filtro(nedtEspecie) != 0) sql += QStringLiteral(" AND ID_ESPECIE_GADO = ") + QString::number(Filtro(nedtEspecie));
    PesquisaFiltro(nedtClassificacao, sql + QStringLiteral(" ORDER BY DESCRICAO"),
                   &TF_OrdemCompraDetalheInsereTabelaDesconto::nedtClassificacaoExit);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnTipificacaoClick(ui::TObject*) {
    PesquisaFiltro(nedtTipificacao,
                   QStringLiteral("SELECT ID_TIPIFICACAO_GADO \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_PEC.TIPIFICACAO_GADO"
                                  " ORDER BY DESCRICAO"),
                   &TF_OrdemCompraDetalheInsereTabelaDesconto::nedtTipificacaoExit);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnQualidadeClick(ui::TObject*) {
    PesquisaFiltro(nedtQualidade,
                   QStringLiteral("SELECT ID_QUALIDADE_CARCACA \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_PEC.QUALIDADE_CARCACA"
                                  " ORDER BY DESCRICAO"),
                   &TF_OrdemCompraDetalheInsereTabelaDesconto::nedtQualidadeExit);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnConfirmaClick(ui::TObject*) {
    const QVariant ordem = F_OrdemCompra->MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    db::Query tabelas(db::Data_Base());
    tabelas.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ T.ID_TABELA_DESCONTO, T.PERCENTUAL_DESCONTO"),
        QStringLiteral("  FROM ORBEX_PEC.TABELA_DESCONTO T"),
        QStringLiteral("  JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = T.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral(" WHERE T.CODIGO_EMPRESA = :EMPRESA"),
        QStringLiteral("   AND (CAST(:ESPECIE AS NUMERIC) = 0 OR C.ID_ESPECIE_GADO = :ESPECIE)"),
        QStringLiteral("   AND (CAST(:CLASSIFICACAO AS NUMERIC) = 0 OR T.ID_CLASSIFICACAO_PESAGEM = :CLASSIFICACAO)"),
        QStringLiteral("   AND (CAST(:TIPIFICACAO AS NUMERIC) = 0 OR T.ID_TIPIFICACAO_GADO = :TIPIFICACAO)"),
        QStringLiteral("   AND (CAST(:QUALIDADE AS NUMERIC) = 0 OR T.ID_QUALIDADE_CARCACA = :QUALIDADE)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO O"),
        QStringLiteral("                    WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                      AND O.ID_TABELA_DESCONTO = T.ID_TABELA_DESCONTO)"),
        QStringLiteral(" ORDER BY T.CODIGO_EMPRESA, C.ID_ESPECIE_GADO, T.ID_CLASSIFICACAO_PESAGEM, T.ID_TIPIFICACAO_GADO,"),
        QStringLiteral("          T.ID_QUALIDADE_CARCACA"),
    };
    tabelas.ParamByName(QStringLiteral("EMPRESA")).SetValue(Empresa());
    tabelas.ParamByName(QStringLiteral("ESPECIE")).SetAsInteger(Filtro(nedtEspecie));
    tabelas.ParamByName(QStringLiteral("CLASSIFICACAO")).SetAsInteger(Filtro(nedtClassificacao));
    tabelas.ParamByName(QStringLiteral("TIPIFICACAO")).SetAsInteger(Filtro(nedtTipificacao));
    tabelas.ParamByName(QStringLiteral("QUALIDADE")).SetAsInteger(Filtro(nedtQualidade));
    tabelas.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
    tabelas.Open();
    if (tabelas.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não existem registros a serem gerado(s)."), ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    const int total = tabelas.RecordCount();
    if (ui::MessageDlg(QStringLiteral("Existem ") + QString::number(total) +
                           QStringLiteral(" registro(s) a ser(em) gerados. Deseja continuar?"),
                       ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    ProgressBar1->SetMaxValue(total);
    ProgressBar1->SetProgress(0);
    db::Query insere(db::Data_Base());
    insere.SQL = {
        QStringLiteral("INSERT /*PRG# 3362*/ INTO ORBEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO"),
        QStringLiteral("  (ID_OC_TABELA_DESCONTO, ID_TABELA_DESCONTO, ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO,"),
        QStringLiteral("   DATA_CRIACAO, USUARIO_CRIACAO)"),
        QStringLiteral("VALUES (NEXTVAL('ORBEX_PEC.SQ_ORDEM_COMPRA_TABELA_DESCONT'), :ID_TABELA_DESCONTO, :ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("   :PERCENTUAL_DESCONTO, SYSDATE(), USER)"),
    };
    // Each row is committed by itself: a failure keeps the rows attached before it.
    for (tabelas.First(); !tabelas.Eof(); tabelas.Next()) {
        insere.ParamByName(QStringLiteral("ID_TABELA_DESCONTO")).SetValue(tabelas.FieldByName(QStringLiteral("ID_TABELA_DESCONTO")).Value());
        insere.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
        insere.ParamByName(QStringLiteral("PERCENTUAL_DESCONTO"))
            .SetValue(tabelas.FieldByName(QStringLiteral("PERCENTUAL_DESCONTO")).Value());
        insere.ExecSQL();
        if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
        ProgressBar1->SetProgress(ProgressBar1->Progress() + 1);
    }
    Close();
}
