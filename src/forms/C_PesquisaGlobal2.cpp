#include "src/forms/C_PesquisaGlobal2.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Application.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

// The word search's own parameter; callers' statements take no parameters of theirs.
const QString kPesquisa2Parametro = QStringLiteral("PESQUISA_PALAVRA");

}  // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_PesquisaGlobal2")), Query(db::Data_Base()) {
    SetCaption(QStringLiteral("Pesquisa "));
    SetPosition(ui::poScreenCenter);
    SetClientSize(640, 420);

    DataSource1.SetDataSet(&Query);
    Query.Name = QStringLiteral("Query");
    Query.AfterOpen = [this](db::DataSet&) { QueryAfterOpen(); };

    Panel_ToolBar = new ui::TPanel(this, QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->SetAlign(ui::alTop);
    Panel_ToolBar->SetHeight(37);
    Panel_ToolBar->SetColor(ui::clWhite);
    Panel_ToolBar->SetBevelOuter(ui::bvNone);
    ToolBar1 = new ui::TToolBar(Panel_ToolBar, QStringLiteral("ToolBar1"));
    ToolBar1->SetAlign(ui::alClient);
    ToolBar1->SetButtonHeight(26);
    ToolBar1->SetButtonWidth(70);
    auto botao = [this](const QString& nome, const QString& caption, int left) {
        auto* b = new ui::TSpeedButton(ToolBar1, nome);
        b->SetCaption(caption);
        b->SetLeft(left);
        b->SetFlat(true);
        b->SetFontColor(ui::clNavy);
        b->SetFontStyle(ui::fsBold);
        return b;
    };
    B_OK = botao(QStringLiteral("B_OK"), QStringLiteral("&OK"), 0);
    B_Cancela = botao(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), 70);
    B_Tabela = botao(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), 140);
    B_Tabela->SetVisible(false);

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(60);
    Panel1->SetCaption({});
    Word_Search = new ui::TEdit(Panel1, QStringLiteral("Word_Search"));
    Word_Search->SetBounds(8, 8, 260, 21);
    ComboBox1 = new ui::TComboBox(Panel1, QStringLiteral("ComboBox1"));
    ComboBox1->SetStyle(ui::csDropDownList);
    ComboBox1->SetBounds(276, 8, 180, 21);
    ComboBox2 = new ui::TComboBox(Panel1, QStringLiteral("ComboBox2"));
    ComboBox2->SetStyle(ui::csDropDownList);
    ComboBox2->SetItems(forms::OperadoresPesquisa2());
    ComboBox2->SetBounds(464, 8, 90, 21);
    RadioMinuscula = new ui::TRadioButton(Panel1, QStringLiteral("RadioMinuscula"));
    RadioMinuscula->SetCaption(QStringLiteral("Mi&núsculas"));
    RadioMinuscula->SetBounds(8, 35, 100, 17);
    RadioMaiuscula = new ui::TRadioButton(Panel1, QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetBounds(116, 35, 100, 17);
    RadioMaiuscula->SetChecked(true);
    RadioIdentico = new ui::TRadioButton(Panel1, QStringLiteral("RadioIdentico"));
    RadioIdentico->SetCaption(QStringLiteral("&Idêntico"));
    RadioIdentico->SetBounds(224, 35, 100, 17);
    B_Pesquisa = new ui::TSpeedButton(Panel1, QStringLiteral("B_Pesquisa"));
    B_Pesquisa->SetCaption(QStringLiteral("&Pesquisar"));
    B_Pesquisa->SetBounds(562, 6, 70, 25);
    B_Pesquisa->SetFontColor(ui::clNavy);
    B_Pesquisa->SetFontStyle(ui::fsBold);

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetDataSource(&DataSource1);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(DBGrid1->Options() & ~ui::dgEditing);
    DBGrid1->SetTitleFontStyle(ui::fsBold);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Pesquisar1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Pesquisar1"));
    Pesquisar1->SetCaption(QStringLiteral("&Pesquisar"));
    Pesquisar1->SetShortCut(ui::ShortCut(ui::VK_F3, 0));
    OK1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("OK1"));
    OK1->SetCaption(QStringLiteral("OK"));
    OK1->SetShortCut(ui::ShortCut(ui::VK_RETURN, 0));
    Cancela1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Cancela1"));
    Cancela1->SetCaption(QStringLiteral("Cancela"));
    Cancela1->SetShortCut(ui::ShortCut(ui::VK_ESCAPE, 0));
    PopupMenu2 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu2"));
    Localizar1 = new ui::TMenuItem(PopupMenu2, QStringLiteral("Localizar1"));
    Localizar1->SetCaption(QStringLiteral("&Localizar"));
    Localizar1->SetShortCut(ui::ShortCut(ui::VK_RETURN, 0));
    SetPopupMenu(PopupMenu1);
    DBGrid1->SetPopupMenu(PopupMenu1);
    Panel1->SetPopupMenu(PopupMenu2);
    KeyPreview = true;

    B_OK->OnClick = [this](ui::TObject*) { B_OKClick(); };
    B_Cancela->OnClick = [this](ui::TObject*) { B_CancelaClick(); };
    B_Pesquisa->OnClick = [this](ui::TObject*) { B_PesquisaClick(); };
    Pesquisar1->OnClick = [this](ui::TObject*) { Pesquisar1Click(); };
    OK1->OnClick = [this](ui::TObject*) { OK1Click(); };
    Cancela1->OnClick = [this](ui::TObject*) { Cancela1Click(); };
    Localizar1->OnClick = [this](ui::TObject*) { Localizar1Click(); };
    Word_Search->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState Shift) { Word_SearchKeyDown(Key, Shift); };
    DBGrid1->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState Shift) { DBGrid1KeyDown(Key, Shift); };
    DBGrid1->OnDblClick = [this](ui::TObject*) { DBGrid1DblClick(); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* Column) { DBGrid1TitleClick(Column); };
    OnShow = [this](ui::TObject*) { FormShow(); };

    Word_Search->SetTabOrder(0);
    ComboBox1->SetTabOrder(1);
    ComboBox2->SetTabOrder(2);
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style) {
    this->ResultField = ResultField;
    Query.Close();
    Query.SQL = QStringList{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"), forms::MarcadorWhere,
                            forms::MarcadorOrderBy};
    Query.Open();
    colunas_ = forms::ColunasDe(Query);

    if (Style == pgWordSearch) {
        B_Pesquisa->SetVisible(true);
        Panel1->SetVisible(true);
        Pesquisar1->SetEnabled(true);
        ComboBox1->SetItems(forms::NomesDe(colunas_));
        ComboBox1->SetItemIndex(DefaultField - 1);
        ComboBox2->SetItemIndex(DefaultOperator - 1);
    } else {
        B_Pesquisa->SetVisible(false);
        Panel1->SetVisible(false);
        Pesquisar1->SetEnabled(false);
    }

    QVariant resultado;
    try {
        if (ShowModal() == ui::mrOk && Query.Active() && !Query.IsEmpty())
            resultado = Query.Fields(ResultField - 1).Value();
    } catch (...) {
        Query.Close();
        throw;
    }
    Query.Close();
    return resultado;
}

forms::Predicado TF_PesquisaGlobal2::Predicado(const QString& operador, const QString& valor) {
    auto predicado = forms::MontaPredicado(operador, valor, kPesquisa2Parametro);
    if (!predicado) throw db::ELogicError(QStringLiteral("Operador de pesquisa desconhecido: %1").arg(operador));
    return *predicado;
}

void TF_PesquisaGlobal2::B_OKClick() { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal2::B_CancelaClick() { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal2::B_PesquisaClick() {
    ui::WaitCursor espera;
    const forms::Caixa caixa = RadioMaiuscula->Checked()   ? forms::Caixa::Maiusculas
                               : RadioMinuscula->Checked() ? forms::Caixa::Minusculas
                                                           : forms::Caixa::Identico;
    if (ComboBox1->Text().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Selecione o campo da pesquisa."), ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    const forms::Coluna coluna = forms::ColunaExigida(colunas_, ComboBox1->Text());
    const QString operador = ComboBox2->Text();
    const forms::Predicado predicado = Predicado(operador, forms::ValorNaCaixa(Word_Search->Text(), caixa));
    const QStringList linhas = forms::ComCondicaoDePesquisa(
        Query.SQL, {QStringLiteral("WHERE ") + forms::ExpressaoDaColuna(coluna, caixa, forms::OperadorLike(operador)) +
                    u' ' + predicado.sql});

    Query.Close();
    Query.SQL = linhas;
    Query.ParamByName(kPesquisa2Parametro).SetAsString(predicado.valor);
    Query.Open();
}

void TF_PesquisaGlobal2::OK1Click() { B_OK->Click(); }

void TF_PesquisaGlobal2::Cancela1Click() { B_Cancela->Click(); }

void TF_PesquisaGlobal2::Pesquisar1Click() { B_Pesquisa->Click(); }

void TF_PesquisaGlobal2::Localizar1Click() {
    B_Pesquisa->Click();
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_PesquisaGlobal2::Word_SearchKeyDown(int& Key, ui::TShiftState) {
    if (Key == ui::VK_RETURN) B_Pesquisa->Click();
}

void TF_PesquisaGlobal2::DBGrid1KeyDown(int& Key, ui::TShiftState) {
    if (Key == ui::VK_RETURN) B_OK->Click();
}

void TF_PesquisaGlobal2::DBGrid1DblClick() { B_OK->Click(); }

void TF_PesquisaGlobal2::DBGrid1TitleClick(ui::TColumn* Column) {
    ui::WaitCursor espera;
    if (Column == nullptr) return;
    const forms::Coluna coluna = forms::ColunaExigida(colunas_, Column->FieldName());
    const QStringList linhas =
        forms::ComOrdenacao(Query.SQL, QStringLiteral("ORDER BY ") + forms::IdentificadorSql(coluna));
    Query.Close();
    Query.SQL = linhas;
    Query.Open();
    DBGrid1->SetSortColumn(DBGrid1->ColumnByField(coluna.nome), true);
}

void TF_PesquisaGlobal2::FormShow() {
    if (Panel1->Visible() && Word_Search->Enabled()) Word_Search->SetFocus();
}

void TF_PesquisaGlobal2::QueryAfterOpen() {
    for (int i = 0; i < Query.FieldCount(); ++i) {
        db::Field& campo = Query.Fields(i);
        if (campo.FieldName().toUpper() == u"ROWID") {
            campo.Visible = false;
            if (ui::TColumn* coluna = DBGrid1->ColumnByField(campo.FieldName())) coluna->SetVisible(false);
        }
    }
}
