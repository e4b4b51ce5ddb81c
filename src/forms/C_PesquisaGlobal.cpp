#include "src/forms/C_PesquisaGlobal.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Application.h"

#include "src/forms/PesquisaDialogos.h"
#include "src/forms/PesquisaSql.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_PesquisaGlobal")), Query(db::Data_Base()) {
    SetCaption(QStringLiteral("Pesquisa "));
    SetPosition(ui::poScreenCenter);
    SetClientSize(600, 400);

    DataSource1.SetDataSet(&Query);
    Query.Name = QStringLiteral("Query");

    const forms::BarraDialogo barra = forms::CriaBarraDialogo(*this);
    Panel_ToolBar = barra.Panel_ToolBar;
    ToolBar1 = barra.ToolBar1;
    B_OK = forms::CriaBotaoDialogo(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), 0);
    B_Cancela = forms::CriaBotaoDialogo(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), 70);
    B_Tabela = forms::CriaBotaoDialogo(ToolBar1, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), 140);
    B_Tabela->SetVisible(false);

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(60);
    Panel1->SetCaption({});
    Word_Search = new ui::TEdit(Panel1, QStringLiteral("Word_Search"));
    Word_Search->SetBounds(8, 8, 300, 21);
    Word_Search->SetText(QStringLiteral("%"));
    B_Pesquisa = forms::CriaBotaoDialogo(Panel1, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), 316);
    B_Pesquisa->SetBounds(316, 6, 80, 25);
    Label1 = new ui::TLabel(Panel1, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Modo de Pesquisa:"));
    Label1->SetBounds(8, 37, 100, 13);
    RadioButton1 = new ui::TRadioButton(Panel1, QStringLiteral("RadioButton1"));
    RadioButton1->SetCaption(QStringLiteral("Conteúdo"));
    RadioButton1->SetHint(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton1->SetBounds(112, 35, 80, 17);
    RadioButton1->SetChecked(true);
    RadioButton2 = new ui::TRadioButton(Panel1, QStringLiteral("RadioButton2"));
    RadioButton2->SetCaption(QStringLiteral("Iniciado por"));
    RadioButton2->SetHint(QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton2->SetBounds(196, 35, 90, 17);
    RadioButton3 = new ui::TRadioButton(Panel1, QStringLiteral("RadioButton3"));
    RadioButton3->SetCaption(QStringLiteral("Finalizado por"));
    RadioButton3->SetHint(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    RadioButton3->SetBounds(290, 35, 100, 17);

    DBGrid1 = forms::CriaGradePesquisa(*this, DataSource1);

    const forms::MenusPesquisa menus = forms::CriaMenusPesquisa(*this, QStringLiteral("&Pesquisar"),
                                                                QStringLiteral("Pesquisar2"), QStringLiteral("&Localizar"));
    PopupMenu1 = menus.PopupMenu1;
    Pesquisar1 = menus.Pesquisar1;
    OK1 = menus.OK1;
    Cancela1 = menus.Cancela1;
    PopupMenu2 = menus.PopupMenu2;
    Pesquisar2 = menus.Localizar;
    SetPopupMenu(PopupMenu1);
    DBGrid1->SetPopupMenu(PopupMenu1);
    Panel1->SetPopupMenu(PopupMenu2);

    B_OK->OnClick = [this](ui::TObject*) { B_OKClick(); };
    B_Cancela->OnClick = [this](ui::TObject*) { B_CancelaClick(); };
    B_Pesquisa->OnClick = [this](ui::TObject*) { B_PesquisaClick(); };
    Pesquisar1->OnClick = [this](ui::TObject*) { Pesquisar1Click(); };
    OK1->OnClick = [this](ui::TObject*) { OK1Click(); };
    Cancela1->OnClick = [this](ui::TObject*) { Cancela1Click(); };
    Pesquisar2->OnClick = [this](ui::TObject*) { Pesquisar2Click(); };
    DBGrid1->OnDblClick = [this](ui::TObject*) { DBGrid1DblClick(); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* Column) { DBGrid1TitleClick(Column); };
    OnShow = [this](ui::TObject*) { FormShow(); };

    Word_Search->SetTabOrder(0);
}

QVariant TF_PesquisaGlobal::Open() { return forms::EscolheLinha(*this, Query, ResultField, &Results); }

QVariant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results.size()))
        throw db::ELogicError(QStringLiteral("Coluna %1 fora do resultado da pesquisa").arg(index));
    return Results[static_cast<size_t>(index - 1)];
}

void TF_PesquisaGlobal::B_OKClick() { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal::B_CancelaClick() { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal::B_PesquisaClick() {
    AtribuiWordSearch();
    Query.Close();
    Query.Open();
}

void TF_PesquisaGlobal::AtribuiWordSearch() {
    const QString texto = Word_Search->Text().toUpper().trimmed();
    QString padrao;
    if (RadioButton1->Checked())
        padrao = u'%' + texto + u'%';
    else if (RadioButton2->Checked())
        padrao = texto + u'%';
    else
        padrao = u'%' + texto;
    Query.ParamByName(QStringLiteral("WordSearch")).SetAsString(padrao);
}

void TF_PesquisaGlobal::OK1Click() { B_OK->Click(); }

void TF_PesquisaGlobal::Cancela1Click() { B_Cancela->Click(); }

void TF_PesquisaGlobal::Pesquisar1Click() { B_Pesquisa->Click(); }

void TF_PesquisaGlobal::Pesquisar2Click() {
    B_Pesquisa->Click();
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_PesquisaGlobal::DBGrid1DblClick() { B_OK->Click(); }

void TF_PesquisaGlobal::DBGrid1TitleClick(ui::TColumn* Column) { CliqueTituloGrid(DBGrid1, Column); }

void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->SetEnabled(WordSearch);
    Word_Search->SetText({});
    if (WordSearch) {
        Panel1->SetVisible(true);
        Word_Search->SetFocus();
        AtribuiWordSearch();
    } else {
        Panel1->SetVisible(false);
    }
    Query.Close();
    Query.Open();
}

void CliqueTituloGrid(ui::TDBGrid*& Grid, ui::TColumn* Column) {
    ui::WaitCursor espera;
    auto* query = dynamic_cast<db::Query*>(Grid->DataSet());
    if (query == nullptr || Column == nullptr) return;
    // Only a column of the grid's own result may name the order.
    const db::Field* campo = query->FindField(Column->FieldName());
    if (campo == nullptr) return;
    const QString nomeCampo = campo->FieldName();

    struct ParametroGuardado {
        QString nome;
        QVariant valor;
        db::FieldType tipo;
        bool atribuido;
    };
    const QStringList sqlAntigo = query->SQL;
    std::vector<ParametroGuardado> parametros;
    db::Params& atuais = query->GetParams();
    for (int i = 0; i < atuais.Count(); ++i) {
        const db::Param& p = atuais.Items(i);
        parametros.push_back({p.Name(), p.Value(), p.DataType, p.Assigned()});
    }
    auto devolveParametros = [&] {
        for (const ParametroGuardado& guardado : parametros) {
            if (!guardado.atribuido) continue;
            if (db::Param* p = query->GetParams().FindParam(guardado.nome)) {
                p->SetValue(guardado.valor);
                p->DataType = guardado.tipo;
            }
        }
    };

    const QString coluna = forms::IdentificadorSql(*campo);
    const QString novo = forms::TextoOrdenadoPorTitulo(query->SQLText(), coluna);
    query->Close();
    query->SQL = QStringList{novo};
    devolveParametros();
    try {
        query->Open();
        Grid->SetSortColumn(Grid->ColumnByField(nomeCampo), !novo.endsWith(QStringLiteral("DESC /* ORDER DESC */")));
    } catch (const db::EConnectionLost&) {
        // Not a fault of the sort: the user must learn that the connection is gone.
        query->SQL = sqlAntigo;
        devolveParametros();
        throw;
    } catch (const db::EDatabaseError&) {
        ui::MessageDlg(QStringLiteral("Erro no filtro!"), ui::MsgDlgType::Error, ui::mbOK);
        query->Close();
        query->SQL = sqlAntigo;
        devolveParametros();
        query->Open();
    }
}
