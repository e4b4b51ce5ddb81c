/*
 * Runs a modal-style picker over an SQL statement that the caller supplies. Open loads the
 * statement into Query, records its columns in colunas_ and prepares the search controls; a search
 * then reworks Query.SQL with a condition built from those controls and reopens it. Menu items,
 * Enter and a double click all go through the buttons, so accepting, cancelling and searching each
 * have one handler. Open has to run before a search or a title click, because both rely on the
 * column list it stores.
 */
#include "src/forms/C_PesquisaGlobal5.h"

#include "platform/data/Database.h"
#include "platform/ui/Application.h"

#include "src/forms/PesquisaDialogos.h"

// Starts null, and the constructor does not fill it in; whoever creates the dialog has to store
// the pointer here.
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_PesquisaGlobal5")), Query(db::Data_Base()) {
    SetCaption(QStringLiteral("Pesquisa "));
    SetPosition(ui::poScreenCenter);
    SetClientSize(640, 420);

    DataSource1.SetDataSet(&Query);
    Query.Name = QStringLiteral("Query");
    // Hooked to the query's open event instead of being called from Open, so that a reopened
    // result gets its ROWID treatment as well.
    Query.AfterOpen = [this](db::DataSet&) { QueryAfterOpen(); };

    const forms::BarraDialogo barra = forms::CriaBarraDialogo(*this);
    Panel_ToolBar = barra.Panel_ToolBar;
    ToolBar1 = barra.ToolBar1;
    B_OK = forms::CriaBotaoDialogo(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), 0);
    B_Cancela = forms::CriaBotaoDialogo(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), 70);
    B_Localiza = forms::CriaBotaoDialogo(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"), 140);
    B_Localiza->SetHint(QStringLiteral("Localiza um registro"));
    B_Localiza->SetEnabled(false);
    B_Tabela = forms::CriaBotaoDialogo(ToolBar1, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), 210);
    B_Tabela->SetVisible(false);

    const forms::PainelPesquisa painel = forms::CriaPainelPesquisa(*this, forms::OperadoresPesquisa5(), 110);
    Panel1 = painel.Panel1;
    Word_Search = painel.Word_Search;
    ComboBox1 = painel.ComboBox1;
    ComboBox2 = painel.ComboBox2;
    RadioMaiuscula = new ui::TRadioButton(Panel1, QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetBounds(8, 35, 100, 17);
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula = new ui::TRadioButton(Panel1, QStringLiteral("RadioMinuscula"));
    RadioMinuscula->SetCaption(QStringLiteral("Mi&núsculas"));
    RadioMinuscula->SetBounds(116, 35, 100, 17);
    // CaixaEscolhida receives only the other two buttons, so this choice reaches the search as
    // neither of them being checked.
    RadioIdentico = new ui::TRadioButton(Panel1, QStringLiteral("RadioIdentico"));
    RadioIdentico->SetCaption(QStringLiteral("&Idêntico"));
    RadioIdentico->SetBounds(224, 35, 100, 17);

    DBGrid1 = forms::CriaGradePesquisa(*this, DataSource1);
    DBGrid1->SetTitleFontStyle(ui::fsBold);

    const forms::MenusPesquisa menus = forms::CriaMenusPesquisa(*this, QStringLiteral("&Localizar"),
                                                                QStringLiteral("Localizar1"), QStringLiteral("Localizar"));
    PopupMenu1 = menus.PopupMenu1;
    Pesquisar1 = menus.Pesquisar1;
    OK1 = menus.OK1;
    Cancela1 = menus.Cancela1;
    PopupMenu2 = menus.PopupMenu2;
    Localizar1 = menus.Localizar;
    SetPopupMenu(PopupMenu1);
    DBGrid1->SetPopupMenu(PopupMenu1);
    Word_Search->SetPopupMenu(PopupMenu2);

    B_OK->OnClick = [this](ui::TObject*) { B_OKClick(); };
    B_Cancela->OnClick = [this](ui::TObject*) { B_CancelaClick(); };
    B_Localiza->OnClick = [this](ui::TObject*) { B_LocalizaClick(); };
    Pesquisar1->OnClick = [this](ui::TObject*) { Pesquisar1Click(); };
    OK1->OnClick = [this](ui::TObject*) { OK1Click(); };
    Cancela1->OnClick = [this](ui::TObject*) { Cancela1Click(); };
    Localizar1->OnClick = [this](ui::TObject*) { Localizar1Click(); };
    Word_Search->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState Shift) { Word_SearchKeyDown(Key, Shift); };
    Word_Search->OnChange = [this](ui::TObject*) { Word_SearchChange(); };
    DBGrid1->OnDblClick = [this](ui::TObject*) { DBGrid1DblClick(); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* Column) { DBGrid1TitleClick(Column); };
    OnShow = [this](ui::TObject*) { FormShow(); };

    Word_Search->SetTabOrder(0);
    ComboBox1->SetTabOrder(1);
    ComboBox2->SetTabOrder(2);
}

// Delegates with an empty value list, so both forms share one path and differ only in whether
// parameters are bound.
QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField) {
    return Open(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField, {});
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField,
                                  const std::vector<std::pair<QString, QVariant>>& Valores) {
    // The parameter hides the member of the same name, hence the explicit this.
    this->ResultField = ResultField;
    Query.Close();
    Query.SQL = forms::SqlDaPesquisa(SQL);
    // Binding comes after the SQL is assigned, since the parameters belong to the new statement,
    // and before the query opens. A name the statement does not contain is skipped without an
    // error.
    for (const auto& [nome, valor] : Valores)
        if (db::Param* p = Query.GetParams().FindParam(nome)) p->SetValue(valor);
    // Quoted, the caller's order column can only name a column of the result.
    if (!OrderField.trimmed().isEmpty())
        Query.SQL << QStringLiteral("ORDER BY ") + forms::IdentificadorSql(OrderField.trimmed());
    Query.Open();
    // Taken from the open result, so the list follows the statement's real columns; searching and
    // sorting by title both depend on it.
    colunas_ = forms::ColunasDe(Query);

    if (Style == pgWordSearch) {
        B_Localiza->SetVisible(true);
        Panel1->SetVisible(true);
        Pesquisar1->SetEnabled(true);
        ComboBox1->SetItems(forms::NomesDe(colunas_));
        // DefaultField counts from 1 over the full column list, so it is applied before ROWID is
        // removed. With columns ROWID, NOME, CIDADE, a DefaultField of 2 gives index 1, which is
        // NOME.
        ComboBox1->SetItemIndex(DefaultField - 1);
        // ROWID is dropped from the choices only; colunas_ still holds it. At most one entry goes,
        // the last one with that name in any letter case.
        for (int i = ComboBox1->count() - 1; i >= 0; --i) {
            if (ComboBox1->itemText(i).toUpper() == u"ROWID") {
                ComboBox1->removeItem(i);
                break;
            }
        }
        ComboBox2->SetItemIndex(DefaultOperator - 1);
        // Tag carries the mode to FormShow: 1 puts the focus in the search box, 0 in the grid.
        Tag = 1;
    } else {
        B_Localiza->SetVisible(false);
        Panel1->SetVisible(false);
        Pesquisar1->SetEnabled(false);
        Tag = 0;
    }
    return forms::EscolheLinha(*this, Query, ResultField);
}

forms::Predicado TF_PesquisaGlobal5::Predicado(const QString& operador, const QString& valor) {
    return forms::PredicadoExigido(operador, valor, forms::ParametroPesquisaPalavra);
}

void TF_PesquisaGlobal5::B_OKClick() { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal5::B_CancelaClick() { SetModalResult(ui::mrCancel); }

// Builds the condition and its value from the chosen column, operator, text and letter case, then
// reopens the query with them.
void TF_PesquisaGlobal5::B_LocalizaClick() {
    ui::WaitCursor espera;
    const forms::PesquisaPalavra pesquisa =
        forms::MontaPesquisaPalavra(colunas_, ComboBox1->Text(), ComboBox2->Text(), Word_Search->Text(),
                                    forms::CaixaEscolhida(*RadioMaiuscula, *RadioMinuscula));
    // Works on Query.SQL as it stands, because the caller's statement is not kept anywhere else in
    // the form.
    forms::ReabrePesquisa(Query, forms::ComCondicaoDePesquisa(Query.SQL, {pesquisa.condicao}), pesquisa.valor);
    forms::AceitaLinhaUnica(Query, *B_OK);
}

void TF_PesquisaGlobal5::OK1Click() { B_OK->Click(); }

void TF_PesquisaGlobal5::Cancela1Click() { B_Cancela->Click(); }

void TF_PesquisaGlobal5::Pesquisar1Click() { B_Localiza->Click(); }

// Unlike Pesquisar1Click, this also moves the focus to the rows found, provided the grid can take
// it at that moment.
void TF_PesquisaGlobal5::Localizar1Click() {
    B_Localiza->Click();
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_PesquisaGlobal5::Word_SearchKeyDown(int& Key, ui::TShiftState) {
    if (Key == ui::VK_RETURN) B_Localiza->Click();
}

// The text is not trimmed here, so a single space is enough to enable the button.
void TF_PesquisaGlobal5::Word_SearchChange() { B_Localiza->SetEnabled(!Word_Search->Text().isEmpty()); }

void TF_PesquisaGlobal5::DBGrid1DblClick() { B_OK->Click(); }

void TF_PesquisaGlobal5::DBGrid1TitleClick(ui::TColumn* Column) {
    forms::OrdenaPesquisa(Query, *DBGrid1, colunas_, Column);
}

// Relies on Open having set Tag. Selecting the whole text lets the next typed word replace the
// previous one.
void TF_PesquisaGlobal5::FormShow() {
    if (Tag == 1) {
        Word_Search->SetFocus();
        Word_Search->SelectAll();
    } else {
        DBGrid1->SetFocus();
    }
}

void TF_PesquisaGlobal5::QueryAfterOpen() { forms::OcultaRowid(Query, *DBGrid1); }
