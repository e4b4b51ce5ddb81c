/*
 * Runs a modal search over a caller's statement and returns the chosen values as a list, from one
 * row or from several ticked ones. The request is read from parametrosPesquisa, which must be
 * filled before each Open because it is reset when Open ends. Open runs the wrapped statement once
 * to learn its columns, maps them onto a fixed set of grid columns and shows the form; FormShow
 * then starts the first filtered search. An optional flag column drives the active and inactive
 * filter and the row colours. Ticks are kept in the SEL field of the cached rows, so each new
 * search discards them.
 */
#include "src/forms/C_PesquisaGlobal5Report.h"

#include <algorithm>

#include <QFontMetrics>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Application.h"

#include "src/forms/PesquisaDialogos.h"

// Starts null and is not set by the constructor.
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// Grid columns: the check box, nine data columns, the hidden flag.
constexpr int kReportColunasDados = 9;

// The caller's statement wrapped as this dialog runs it, markers after it.
QStringList reportSqlBase(const QString& sql) {
    // As a derived table the caller's statement stays intact, and a condition placed after it can
    // refer to the result's column names, aliases included.
    return {QStringLiteral("SELECT T.*  FROM ("), sql, QStringLiteral(") T "), forms::MarcadorWhere,
            forms::MarcadorOrderBy};
}

}  // namespace

// Builds the controls once; what depends on a particular statement, such as field names,
// visibility and widths, is left to Open, so the same form can serve several searches in turn.
TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_PesquisaGlobal5Report")), Query(db::Data_Base()), UPD_Query(db::Data_Base()) {
    SetCaption(QStringLiteral("Pesquisa "));
    SetPosition(ui::poScreenCenter);
    SetClientSize(700, 460);

    Query.Name = QStringLiteral("Query");
    // Ticks live in the cache only: the update object has no statements.
    Query.CachedUpdates = true;
    Query.UpdateObject = &UPD_Query;
    DataSource1.SetDataSet(&Query);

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

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(66);
    Panel1->SetCaption({});
    Panel3 = new ui::TPanel(Panel1, QStringLiteral("Panel3"));
    Panel3->SetAlign(ui::alLeft);
    Panel3->SetWidth(104);
    Panel3->SetCaption({});
    RadioMaiuscula = new ui::TRadioButton(Panel3, QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetBounds(8, 4, 92, 17);
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula = new ui::TRadioButton(Panel3, QStringLiteral("RadioMinuscula"));
    RadioMinuscula->SetCaption(QStringLiteral("Mi&núsculas"));
    RadioMinuscula->SetBounds(8, 23, 92, 17);
    RadioIdentico = new ui::TRadioButton(Panel3, QStringLiteral("RadioIdentico"));
    RadioIdentico->SetCaption(QStringLiteral("&Idêntico"));
    RadioIdentico->SetBounds(8, 42, 92, 17);
    Panel4 = new ui::TPanel(Panel1, QStringLiteral("Panel4"));
    Panel4->SetAlign(ui::alClient);
    Panel4->SetCaption({});
    pnlAtivo = new ui::TPanel(Panel4, QStringLiteral("pnlAtivo"));
    pnlAtivo->SetAlign(ui::alRight);
    pnlAtivo->SetWidth(90);
    pnlAtivo->SetCaption({});
    chkAtivos = new ui::TCheckBox(pnlAtivo, QStringLiteral("chkAtivos"));
    chkAtivos->SetCaption(QStringLiteral("Ativos"));
    chkAtivos->SetBounds(8, 10, 76, 17);
    // Set before the click handlers are attached further down, so building the form cannot start a
    // search.
    chkAtivos->SetChecked(true);
    chkInativos = new ui::TCheckBox(pnlAtivo, QStringLiteral("chkInativos"));
    chkInativos->SetCaption(QStringLiteral("Inativos"));
    chkInativos->SetBounds(8, 34, 76, 17);
    Panel5 = new ui::TPanel(Panel4, QStringLiteral("Panel5"));
    Panel5->SetAlign(ui::alClient);
    Panel5->SetCaption({});
    ComboBox1 = new ui::TComboBox(Panel5, QStringLiteral("ComboBox1"));
    ComboBox1->SetStyle(ui::csDropDownList);
    ComboBox1->SetBounds(8, 8, 200, 21);
    ComboBox2 = new ui::TComboBox(Panel5, QStringLiteral("ComboBox2"));
    ComboBox2->SetStyle(ui::csDropDownList);
    ComboBox2->SetItems(forms::OperadoresPesquisa5());
    ComboBox2->SetBounds(216, 8, 110, 21);
    Word_Search = new ui::TEdit(Panel5, QStringLiteral("Word_Search"));
    Word_Search->SetBounds(8, 36, 318, 21);

    pnlMultiplasSelecao = new ui::TPanel(this, QStringLiteral("pnlMultiplasSelecao"));
    pnlMultiplasSelecao->SetAlign(ui::alBottom);
    pnlMultiplasSelecao->SetHeight(32);
    pnlMultiplasSelecao->SetCaption({});
    b_SelecionarTodos =
        forms::CriaBotaoDialogo(pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"), 0);
    b_SelecionarTodos->SetBounds(4, 3, 120, 26);
    b_SelecionarTodos->SetHint(QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos =
        forms::CriaBotaoDialogo(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"), 0);
    b_DesmarcarTodos->SetBounds(128, 3, 120, 26);
    b_DesmarcarTodos->SetHint(QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao =
        forms::CriaBotaoDialogo(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"), 0);
    b_InverterSelecao->SetBounds(252, 3, 120, 26);
    b_InverterSelecao->SetHint(QStringLiteral("Inverter Seleção"));

    cxGrid1 = new ui::TPanel(this, QStringLiteral("cxGrid1"));
    cxGrid1->SetAlign(ui::alClient);
    cxGrid1->SetBevelOuter(ui::bvNone);
    cxGrid1->SetCaption({});
    cxGrid1DBTableView1 = new ui::TDBGrid(cxGrid1, QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetAlign(ui::alClient);
    cxGrid1DBTableView1->SetDataSource(&DataSource1);
    grdColunSelecionado = cxGrid1DBTableView1->AddColumn({}, {}, 24);
    // The two texts are the ticked and unticked values, matching the 1 and 0 that the selection
    // buttons write to SEL.
    grdColunSelecionado->SetCheckBox(QStringLiteral("1"), QStringLiteral("0"));
    // Holds the addresses of the member pointers, so one loop can create each column and store it.
    // Creation order must match the order in colunasDaGrade.
    ui::TColumn** dados[kReportColunasDados] = {
        &cxGrid1DBTableView1Column2, &cxGrid1DBTableView1Column3, &cxGrid1DBTableView1Column4,
        &cxGrid1DBTableView1Column5, &cxGrid1DBTableView1Column6, &cxGrid1DBTableView1Column7,
        &cxGrid1DBTableView1Column8, &cxGrid1DBTableView1Column9, &cxGrid1DBTableView1Column10};
    for (ui::TColumn** coluna : dados) {
        *coluna = cxGrid1DBTableView1->AddColumn();
        (*coluna)->SetReadOnly(true);
        (*coluna)->SetTitleAlignment(ui::taCenter);
    }
    cxGrid1DBTableView1Column2->SetWidth(std::max(50, cxGrid1DBTableView1Column2->Width()));
    // Never shown: it gives the drawing code access to the flag of the row being painted.
    grdAtivo = cxGrid1DBTableView1->AddColumn();
    grdAtivo->SetVisible(false);

    const forms::MenusPesquisa menus = forms::CriaMenusPesquisa(*this, QStringLiteral("&Localizar"),
                                                                QStringLiteral("Localizar1"), QStringLiteral("Localizar"));
    PopupMenu1 = menus.PopupMenu1;
    Pesquisar1 = menus.Pesquisar1;
    OK1 = menus.OK1;
    Cancela1 = menus.Cancela1;
    PopupMenu2 = menus.PopupMenu2;
    Localizar1 = menus.Localizar;
    SetPopupMenu(PopupMenu1);
    cxGrid1DBTableView1->SetPopupMenu(PopupMenu1);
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
    chkAtivos->OnClick = [this](ui::TObject*) { chkAtivosClick(); };
    chkInativos->OnClick = [this](ui::TObject*) { chkInativosClick(); };
    cxGrid1DBTableView1->OnDblClick = [this](ui::TObject*) { cxGrid1DBTableView1DblClick(); };
    cxGrid1DBTableView1->OnDrawColumnCell = [this](ui::TObject*, ui::TColumn& Column, ui::TGridDrawState State,
                                                   ui::TCellStyle& Style) {
        cxGrid1DBTableView1CustomDrawCell(Column, State, Style);
    };
    b_SelecionarTodos->OnClick = [this](ui::TObject*) { b_SelecionarTodosClick(); };
    b_DesmarcarTodos->OnClick = [this](ui::TObject*) { b_DesmarcarTodosClick(); };
    b_InverterSelecao->OnClick = [this](ui::TObject*) { b_InverterSelecaoClick(); };
    OnCreate = [this](ui::TObject*) { FormCreate(); };
    OnShow = [this](ui::TObject*) { FormShow(); };
    OnCloseQuery = [this](ui::TObject*, bool& CanClose) { FormCloseQuery(CanClose); };

    ComboBox1->SetTabOrder(0);
    ComboBox2->SetTabOrder(1);
    Word_Search->SetTabOrder(2);
}

// Open addresses this list by position: 0 is the tick column, 1 to 9 the data columns, 10 the
// flag. Changing the order or the number of entries means revising the index arithmetic there and
// kReportColunasDados.
std::vector<ui::TColumn*> TF_PesquisaGlobal5Report::colunasDaGrade() const {
    return {grdColunSelecionado,        cxGrid1DBTableView1Column2, cxGrid1DBTableView1Column3,
            cxGrid1DBTableView1Column4, cxGrid1DBTableView1Column5, cxGrid1DBTableView1Column6,
            cxGrid1DBTableView1Column7, cxGrid1DBTableView1Column8, cxGrid1DBTableView1Column9,
            cxGrid1DBTableView1Column10, grdAtivo};
}

// Gives nullopt after a cancel and a list after OK. The list can be empty, for instance when
// several rows were found and none was ticked, so callers should tell the two apart. Exceptions
// raised in the body are reported here and do not reach the caller.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    std::optional<QStringList> resultado;
    try {
        const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->SetVisible(multipla);
        grdColunSelecionado->SetVisible(multipla);

        // A reference, so the name settled below is written back to parametrosPesquisa, where
        // B_LocalizaClick reads it for the filter.
        QString& nomeAtivo = parametrosPesquisa.nomeCampoAtivo;
        // Remembers whether the caller named the flag. Further down, a missing column is an error
        // in that case, but merely cancels the guess when the name came from the SQL text.
        const bool ativoDoChamador = !nomeAtivo.trimmed().isEmpty();
        if (!ativoDoChamador && parametrosPesquisa.Sql.toUpper().contains(QStringLiteral("ATIVO")))
            nomeAtivo = QStringLiteral("ATIVO");
        // The query has to be open before its columns can be listed and the flag name checked
        // against them.
        MontaSQLBase();
        colunas_ = forms::ColunasDe(Query);

        // The flag filter needs the flag column in the result: a word that merely
        // contains ATIVO turns no filter on, and a flag the caller names but the
        // result lacks is the caller's mistake.
        if (!nomeAtivo.isEmpty()) {
            // On a match the name takes the spelling the result uses.
            if (auto coluna = forms::ProcuraColuna(colunas_, nomeAtivo))
                nomeAtivo = coluna->nome;
            else if (ativoDoChamador)
                throw db::ELogicError(QStringLiteral("A coluna de situação \"%1\" não está no resultado da pesquisa").arg(nomeAtivo));
            else
                nomeAtivo.clear();
        }
        pnlAtivo->SetVisible(!nomeAtivo.isEmpty());

        B_Localiza->SetVisible(true);
        Panel1->SetVisible(true);
        Pesquisar1->SetEnabled(true);
        ComboBox1->SetItems(forms::NomesDe(colunas_));

        const std::vector<ui::TColumn*> grade = colunasDaGrade();
        // With multiple selection the statement's first column lands in the tick column, so SEL
        // has to come first. Otherwise position 0 is skipped and the first column goes to position
        // 1.
        const int primeira = multipla ? 0 : 1;
        // The grid has 11 positions: a multiple selection can use all of them, SEL included, while
        // a single one has 10 because the tick column stays free. The check also keeps the index i
        // + primeira used below inside the list.
        if (static_cast<int>(colunas_.size()) + primeira > static_cast<int>(grade.size()))
            throw db::ELogicError(QStringLiteral("A pesquisa mostra no máximo %1 colunas; o comando tem %2")
                                      .arg(static_cast<int>(grade.size()) - primeira)
                                      .arg(colunas_.size()));
        // Clears what an earlier Open left behind; otherwise columns beyond the new statement's
        // count would keep their old fields.
        for (ui::TColumn* coluna : grade) {
            coluna->SetFieldName({});
            coluna->SetTitleCaption({});
        }
        // Stays -1 when there is no flag. The index is valid for ComboBox1 too, since the box was
        // filled from the same list and nothing has been removed from it yet.
        int posAtivo = -1;
        for (int i = 0; i < static_cast<int>(colunas_.size()); ++i) {
            if (!nomeAtivo.isEmpty() && colunas_[i].nome.toUpper() == nomeAtivo.toUpper()) posAtivo = i;
            grade[static_cast<size_t>(i + primeira)]->SetFieldName(colunas_[i].nome);
        }
        // Bound even though hidden, because the row colouring reads the flag through this column.
        if (!nomeAtivo.isEmpty()) grdAtivo->SetFieldName(nomeAtivo);
        grdAtivo->SetVisible(false);

        // Must happen before SEL is removed further down, as that would shift the positions and
        // posAtivo would point at another entry.
        if (posAtivo >= 0) ComboBox1->removeItem(posAtivo);
        const int restantes = ComboBox1->count();
        // Counts the columns left without the flag. For ID, NOME, ATIVO in single mode, restantes
        // is 2 and primeira 1, so positions 1 and 2 show and ATIVO at 3 is hidden. For SEL, ID,
        // NOME, ATIVO in multiple mode, restantes is 3 and primeira 0, which again shows positions
        // 1 and 2.
        for (int i = 1; i <= kReportColunasDados; ++i)
            grade[static_cast<size_t>(i)]->SetVisible(i < restantes + primeira);
        if (multipla) grdColunSelecionado->SetTitleCaption(QStringLiteral(" "));

        // Many columns are fitted to their contents; a few share the grid's width.
        const std::vector<ui::TColumn*> visiveis = [&] {
            std::vector<ui::TColumn*> v;
            for (int i = 1; i <= kReportColunasDados; ++i)
                if (grade[static_cast<size_t>(i)]->Visible()) v.push_back(grade[static_cast<size_t>(i)]);
            return v;
        }();
        const QFontMetrics metricas(cxGrid1DBTableView1->font());
        // SEL is still in the box here, so in multiple mode it counts towards the limit: SEL plus
        // three data columns already makes four and selects fitting by content.
        if (ComboBox1->count() > 3) {
            for (ui::TColumn* coluna : visiveis) {
                int largura = metricas.horizontalAdvance(coluna->TitleCaption()) + 16;
                // Measures at most the first 200 rows, which bounds the work on large results; a
                // longer text further down does not widen the column.
                const int linhas = std::min(cxGrid1DBTableView1->RowCount(), 200);
                for (int r = 0; r < linhas; ++r)
                    largura = std::max(largura, metricas.horizontalAdvance(cxGrid1DBTableView1->CellText(r, coluna->Index())) + 12);
                coluna->SetWidth(largura);
            }
        } else if (!visiveis.empty()) {
            // Leaves 40 pixels aside, takes off the tick column when it is shown, and never goes
            // below 200. A grid 700 wide with a 24 pixel tick column leaves 636, or 318 for each
            // of two columns.
            const int livre = std::max(200, cxGrid1DBTableView1->Width() - 40 - (multipla ? grdColunSelecionado->Width() : 0));
            for (ui::TColumn* coluna : visiveis) coluna->SetWidth(livre / static_cast<int>(visiveis.size()));
        }
        // Repeated because the widths just set may have taken this column below 50.
        cxGrid1DBTableView1Column2->SetWidth(std::max(50, cxGrid1DBTableView1Column2->Width()));

        if (multipla) {
            // SEL holds the ticks and is not a field to search by, so it leaves the choices.
            for (int i = 0; i < ComboBox1->count(); ++i) {
                if (ComboBox1->itemText(i).toUpper() == u"SEL") {
                    ComboBox1->removeItem(i);
                    break;
                }
            }
        }
        // Counted from 1 over the entries that remain after the flag and SEL were removed. For
        // SEL, ID, NOME, ATIVO, a DefaultField of 1 selects ID.
        ComboBox1->SetItemIndex(parametrosPesquisa.DefaultField - 1);
        ComboBox2->SetItemIndex(parametrosPesquisa.DefaultOperator - 1);
        // Set before the form is shown, because FormShow uses it to choose where the focus goes.
        Tag = 1;

        // The rows read after this call are those of the last search made in the dialog, not those
        // of the unfiltered opening above.
        if (ShowModal() == ui::mrOk) {
            QStringList valores;
            // Still available after OK because FormCloseQuery resets the parameters only for other
            // results.
            const int resultField = parametrosPesquisa.ResultField;
            if (multipla) {
                Query.First();
                // A single row counts as chosen without a tick. ResultField is used here without
                // subtracting 1 because SEL occupies index 0: a ResultField of 1 reads index 1,
                // the first column after SEL.
                if (Query.RecordCount() == 1) {
                    valores << Query.Fields(resultField).AsString();
                } else {
                    db::Field& sel = Query.FieldByName(QStringLiteral("SEL"));
                    while (!Query.Eof()) {
                        if (sel.AsInteger() == 1) valores << Query.Fields(resultField).AsString();
                        Query.Next();
                    }
                }
            } else if (!Query.IsEmpty()) {
                // Takes the row the cursor is on. No SEL precedes the data in this mode, so a
                // ResultField of 1 becomes index 0. An empty result leaves the list empty.
                valores << Query.Fields(resultField - 1).AsString();
            }
            resultado = valores;
        }
        ReiniciaParametros();
        Query.Close();
    } catch (...) {
        ReiniciaParametros();
        // A second failure while closing is swallowed, so that the error reported below is the one
        // that interrupted the search.
        try {
            Query.Close();
        } catch (...) {
        }
        // Not a cancel: the caller gets nothing and the user reads what went wrong.
        ui::HandleException();
    }
    return resultado;
}

forms::Predicado TF_PesquisaGlobal5Report::Predicado(const QString& operador, const QString& valor) {
    return forms::PredicadoExigido(operador, valor, forms::ParametroPesquisaPalavra);
}

// Runs the caller's statement with no search condition. Open needs this for the column list; the
// rows the user sees come from the search that FormShow starts.
void TF_PesquisaGlobal5Report::MontaSQLBase() {
    Query.Close();
    Query.SQL = reportSqlBase(parametrosPesquisa.Sql);
    Query.Open();
}

// Assigns defaults in place, so a reference into the structure, such as nomeAtivo in Open, stays
// valid but sees the cleared value.
void TF_PesquisaGlobal5Report::ReiniciaParametros() { parametrosPesquisa = TParametrosPesquisa{}; }

void TF_PesquisaGlobal5Report::B_OKClick() { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal5Report::B_CancelaClick() { SetModalResult(ui::mrCancel); }

// Combines the word condition with the situation boxes and reopens the query. It is also called
// directly by FormShow and the boxes, so it has to work with an empty search text, when the button
// itself is disabled.
void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    // With both boxes clear there is no situation to search for, so the user is told and the rows
    // already shown stay as they are.
    if (pnlAtivo->Visible() && !chkAtivos->Checked() && !chkInativos->Checked()) {
        ui::MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                       ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    ui::WaitCursor espera;
    const forms::PesquisaPalavra pesquisa =
        forms::MontaPesquisaPalavra(colunas_, ComboBox1->Text(), ComboBox2->Text(), Word_Search->Text(),
                                    forms::CaixaEscolhida(*RadioMaiuscula, *RadioMinuscula));
    // The word condition comes first; the situation tests start with AND and depend on following
    // it.
    QStringList condicao{pesquisa.condicao};
    if (pnlAtivo->Visible()) {
        // Looks up the name that Open settled, so the filter compares a column known to be in the
        // result.
        const forms::Coluna flag = forms::ColunaExigida(colunas_, parametrosPesquisa.nomeCampoAtivo);
        const QString situacao = forms::IdentificadorSql(flag);
        // With both boxes checked neither test is added, so rows whose flag is null or something
        // other than 0 or 1 appear only in that case.
        if (chkAtivos->Checked() && !chkInativos->Checked())
            condicao << QStringLiteral(" AND ") + situacao + QStringLiteral(" = 1 ");
        else if (!chkAtivos->Checked() && chkInativos->Checked())
            condicao << QStringLiteral(" AND ") + situacao + QStringLiteral(" = 0 ");
    }

    // The search starts again from the caller's statement: earlier searches and ticks go.
    forms::ReabrePesquisa(Query, forms::ComCondicaoDePesquisa(reportSqlBase(parametrosPesquisa.Sql), condicao),
                          pesquisa.valor);
    forms::AceitaLinhaUnica(Query, *B_OK);
}

void TF_PesquisaGlobal5Report::OK1Click() { B_OK->Click(); }

void TF_PesquisaGlobal5Report::Cancela1Click() { B_Cancela->Click(); }

void TF_PesquisaGlobal5Report::Pesquisar1Click() { B_Localiza->Click(); }

// Moves on to the grid after searching, so the user can go through the rows with the keyboard.
void TF_PesquisaGlobal5Report::Localizar1Click() {
    B_Localiza->Click();
    if (cxGrid1DBTableView1->CanFocus()) cxGrid1DBTableView1->SetFocus();
}

void TF_PesquisaGlobal5Report::Word_SearchKeyDown(int& Key, ui::TShiftState) {
    if (Key == ui::VK_RETURN) B_Localiza->Click();
}

void TF_PesquisaGlobal5Report::Word_SearchChange() { B_Localiza->SetEnabled(!Word_Search->Text().isEmpty()); }

// Changing a box searches at once, except while FormShow is setting both. It calls the method and
// not the button, whose enabled state follows the search text.
void TF_PesquisaGlobal5Report::chkAtivosClick() {
    if (!mostrando_) B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::chkInativosClick() {
    if (!mostrando_) B_LocalizaClick();
}

// In multiple mode the row is ticked before accepting, because Open collects rows by SEL. Rows
// ticked earlier stay ticked, so the result holds them together with this one.
void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick() {
    if (!Query.Active() || Query.IsEmpty()) return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query.Edit();
        Query.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
        Query.Post();
    }
    B_OK->Click();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(ui::TColumn&, ui::TGridDrawState State,
                                                                 ui::TCellStyle& Style) {
    // The selected row keeps its own colours and returns early, so the red of an inactive row does
    // not show on it.
    if ((State & ui::gdSelected) != 0) {
        Style.Color = ui::RGBToColor(10, 36, 106);
        Style.FontColor = ui::clWhite;
        return;
    }
    Style.FontColor = ui::clBlack;
    if (pnlAtivo->Visible()) {
        const db::Field* flag = grdAtivo->Field();
        // Anything whose text is not exactly 1 is drawn in red, not only 0. The null test covers a
        // column with no field behind it.
        if (flag != nullptr && flag->AsString() != u"1") Style.FontColor = ui::clRed;
    }
}

// Applies novoValor to the SEL of each row in the current result, then returns to the row the user
// was on. The statement must supply a SEL column. Moving the cursor is part of the job, so callers
// should not count on the position during the walk.
void TF_PesquisaGlobal5Report::MarcaLinhas(const std::function<double(double)>& novoValor) {
    if (!Query.Active() || Query.IsEmpty()) return;
    const db::Bookmark atual = Query.GetBookmark();
    // Fetched once: the field reads and writes whichever row is current, so it follows the loop.
    db::Field& sel = Query.FieldByName(QStringLiteral("SEL"));
    Query.First();
    while (!Query.Eof()) {
        // Each row is put into edit mode and posted before moving on; the posts stay in the
        // query's update cache.
        Query.Edit();
        sel.SetAsFloat(novoValor(sel.AsFloat()));
        Query.Post();
        Query.Next();
    }
    // The bookmark is checked first, and if it no longer holds the cursor stays where the loop
    // ended.
    if (Query.BookmarkValid(atual)) Query.GotoBookmark(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() {
    MarcaLinhas([](double) { return 1.0; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() {
    MarcaLinhas([](double) { return 0.0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() {
    // Swaps the two states: 1 - 0 gives 1 and 1 - 1 gives 0. This works only while SEL holds
    // nothing but those two values.
    MarcaLinhas([](double atual) { return 1.0 - atual; });
}

// Parameters filled in before this event are lost, so callers set them once the form exists.
void TF_PesquisaGlobal5Report::FormCreate() { ReiniciaParametros(); }

void TF_PesquisaGlobal5Report::FormShow() {
    if (Tag == 1) {
        Word_Search->SetFocus();
        Word_Search->SelectAll();
    } else {
        cxGrid1DBTableView1->SetFocus();
    }
    // Set quietly: each box's click runs a search of its own, and the dialog opens on
    // the active rows with exactly one search.
    mostrando_ = true;
    // Each showing starts from active only, whatever was checked the last time the dialog was
    // open.
    chkInativos->SetChecked(false);
    chkAtivos->SetChecked(true);
    mostrando_ = false;
    // Runs after the flag is lowered and both boxes are in their final state, so the search picks
    // up the active filter together with any text left in the search box.
    B_LocalizaClick();
}

// The parameters survive an OK because Open still needs ResultField and the selection mode to
// collect the values; it resets them itself afterwards.
void TF_PesquisaGlobal5Report::FormCloseQuery(bool&) {
    if (ModalResult() != ui::mrOk) ReiniciaParametros();
}
