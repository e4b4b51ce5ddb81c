/*
 * Runs a browse list over a query supplied by the descendant: it builds the menu and tool strip,
 * applies the user's rights, and filters, sorts and refreshes rows. FormShow has to run before any
 * filtering or row refresh, because it settles which query is filtered and captures that query's
 * SQL. A filter run starts again from the captured text, while a title click rewrites the
 * statement then in force. The criteria, sort list and extra condition are remembered between
 * filter runs, and a title click on the filtered query replaces the remembered sort list.
 */
#include "src/forms/C_EntryGrid2.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Application.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_FiltroGlobal.h"
#include "src/forms/PesquisaSql.h"
#include "src/frame/U_ORBEX.h"

TF_EntryGrid2::TF_EntryGrid2(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetPosition(ui::poScreenCenter);
    SetClientSize(640, 400);
    KeyPreview = true;
    Enter.enabled = true;
    Enter.gridNextColumn = false;
    Enter.memoKeepsEnter = false;

    // The list menu comes first because the separator and the rights item below are added to
    // PopupMenu1.
    forms::CriaMenuLista(*this);
    N3 = forms::CriaSeparadorMenu(PopupMenu1, QStringLiteral("N3"));
    Permisses1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Permisses1"), QStringLiteral("Permissões"), {}, {});
    SetPopupMenu(PopupMenu1);

    forms::BarraFerramentas barra;
    forms::CriaPainelBarra(*this, barra);
    forms::CriaToolBar(barra);
    Panel_ToolBar = barra.Panel_ToolBar;
    ToolBar1 = barra.ToolBar1;
    B_Novo = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                   QStringLiteral("Cria um novo registro"), forms::Glifo::Novo, 0);
    B_Altera = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                                     QStringLiteral("Altera o registro corrente"), forms::Glifo::Altera, 0);
    B_Exclui = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                                     QStringLiteral("Exclui o registro corrente"), forms::Glifo::Exclui, 0);
    ToolButton5 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("ToolButton5"), 0);
    B_Filtro = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"),
                                     QStringLiteral("Filtra os dados"), forms::Glifo::Filtro, 0);
    B_Print = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                                    QStringLiteral("Imprime relatório de conferência"), forms::Glifo::Imprime, 0);
    // The listing needs Grid, which stays null until a descendant sets it, so the button starts
    // disabled.
    B_Print->SetEnabled(false);
    // Placed one position before Sair, so buttons that a descendant adds with a lower order stay
    // to the left of the separator.
    ToolButton6 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("ToolButton6"), forms::OrdemSair - 1);
    B_Sair = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                   QStringLiteral("Fechar a tela"), forms::Glifo::Sair, forms::OrdemSair);
    forms::CriaTopoBarra(barra);
    Panel_TopToolBar = barra.Panel_TopToolBar;
    forms::CriaBevelBarra(barra);
    Bevel_Panel = barra.Bevel_Panel;

    // The handlers are bound through lambdas that call virtual methods when the event fires, so a
    // descendant's override runs without being bound again. B_Novo gets no handler here; the
    // descendant binds its own.
    B_Altera->OnClick = [this](ui::TObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](ui::TObject* s) { B_ExcluiClick(s); };
    B_Filtro->OnClick = [this](ui::TObject* s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](ui::TObject* s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    OnCreate = [this](ui::TObject* s) { FormCreate(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnDestroy = [this](ui::TObject* s) { FormDestroy(s); };
    OnKeyPress = [this](ui::TObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TF_EntryGrid2::B_SairClick(ui::TObject*) { Close(); }

void TF_EntryGrid2::B_PrintClick(ui::TObject*) {
    if (Grid == nullptr) return;
    forms::AbreListagem(*Grid, QStringLiteral("Listagem ") + Caption(), true);
}

void TF_EntryGrid2::FormCreate(ui::TObject*) { SetAuditoriaHabilitada(true); }

// The menu handlers click the matching strip button instead of doing the work themselves, so
// whatever a descendant binds or overrides for the button also serves the menu.
void TF_EntryGrid2::Novo1Click(ui::TObject*) { B_Novo->Click(); }

void TF_EntryGrid2::Altera1Click(ui::TObject*) { B_Altera->Click(); }

void TF_EntryGrid2::Exclui1Click(ui::TObject*) { B_Exclui->Click(); }

void TF_EntryGrid2::Filtro1Click(ui::TObject*) { B_Filtro->Click(); }

void TF_EntryGrid2::Imprime1Click(ui::TObject*) { B_Print->Click(); }

void TF_EntryGrid2::Sair1Click(ui::TObject*) { B_Sair->Click(); }

// Passes on the condition last set by AplicaFiltro, so a fixed restriction of the descendant still
// reaches the dialog when the user filters by hand.
void TF_EntryGrid2::B_FiltroClick(ui::TObject*) { ExecutaFiltro(ULTIMA_CONDICAO_EXTRA, false); }

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) { ExecutaFiltro(Condicao, true); }

// Shared by the visible dialog and the hidden run. MainTableFiltro must already be set, and
// SQL_INICIAL_Filtro must hold the text captured by FormShow, since the dialog composes the new
// statement from it.
void TF_EntryGrid2::ExecutaFiltro(const QString& condicaoExtra, bool oculto) {
    const QString sqlAnterior = MainTableFiltro->SQLText();

    auto* filtro = ui::Create<TF_FiltroGlobal>(nullptr);
    QString novoSql;
    std::vector<TParametroFiltro> parametros;
    QString criterio;
    QString ordem;
    QString condicao;
    // Everything needed later is copied into locals in the first step, because the second step
    // frees the dialog.
    forms::ExecutaEDepois(
        [&] {
            filtro->SQL_MAINTABLE = SQL_INICIAL_Filtro;
            filtro->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
            filtro->CONDICAO_EXTRA = condicaoExtra;
            // Splitting an empty string would give a list with one empty entry, so the empty case
            // is handled apart. A remembered "NOME,DATA desc" becomes the two entries "NOME" and
            // "DATA desc", and the join further down turns them back into the same text.
            filtro->ListFieldOrderSelect->SetItems(ULTIMO_ORDER_BY_Filtro.isEmpty()
                                                       ? QStringList()
                                                       : ULTIMO_ORDER_BY_Filtro.split(QLatin1Char(',')));
            novoSql = filtro->Filtro(*MainTableFiltro, oculto);
            parametros = filtro->ParametersValues;
            criterio = filtro->MemoWhere->Text();
            ordem = filtro->ListFieldOrderSelect->Items().join(QLatin1Char(','));
            condicao = filtro->CONDICAO_EXTRA;
        },
        [filtro] { filtro->Free(); });

    if (novoSql.compare(sqlAnterior, Qt::CaseInsensitive) == 0) return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // Only a hidden run stores the extra condition; filtering through the visible dialog leaves
    // the descendant's last one in place.
    if (oculto) ULTIMA_CONDICAO_EXTRA = condicao;

    ui::WaitCursor ampulheta;
    // The query is closed before its statement changes. The parameters belong to the new
    // statement, so they are looked up after it is assigned and get type and value before Open.
    MainTableFiltro->Close();
    MainTableFiltro->SQL = novoSql.split(QLatin1Char('\n'));
    for (const TParametroFiltro& p : parametros) {
        db::Param& parametro = MainTableFiltro->ParamByName(p.Nome);
        parametro.DataType = p.Tipo;
        parametro.SetValue(p.Valor);
    }
    MainTableFiltro->Open();
}

// MainTable must be assigned by now. It also becomes the filtered query unless SetMaintableFiltro
// chose another one earlier. The SQL is captured before the list opens, so later filters and title
// sorts do not alter the captured text.
void TF_EntryGrid2::FormShow(ui::TObject*) {
    if (MainTableFiltro == nullptr) SetMaintableFiltro(MainTable);
    SQL_INICIAL_Filtro = MainTableFiltro->SQLText();
    ui::ProcessMessages();
    forms::LeDireitos(NO_Insert, NO_Update, NO_Delete);
    B_Novo->SetEnabled(!NO_Insert);
    // Without the update right the button stays usable and only its caption changes, so the record
    // can still be opened for viewing. The menu items then copy the state of their buttons.
    B_Altera->SetCaption(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->SetEnabled(!NO_Delete);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    MainTable->Open();
}

// The query belongs to the descendant, so it is closed but not deleted, and it must still exist
// here. The null check covers a list destroyed before a query was assigned.
void TF_EntryGrid2::FormDestroy(ui::TObject*) {
    if (MainTable != nullptr) MainTable->Close();
}

void TF_EntryGrid2::B_AlteraClick(ui::TObject*) {}

void TF_EntryGrid2::B_ExcluiClick(ui::TObject*) {}

void TF_EntryGrid2::FormKeyPress(ui::TObject*, QChar&) {}

// Call this before the list is shown: FormShow captures the SQL of the query set here and falls
// back to MainTable when it is null.
void TF_EntryGrid2::SetMaintableFiltro(db::Query* Query) { MainTableFiltro = Query; }

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica) {
    // The key column goes into the statement as a name, so it must be one of the
    // list's own columns; its value and every other parameter are bound by name.
    db::Field& chave = forms::ColunaDoResultadoExigida(*MainTable, pChaveUnica);
    db::UpdateSQL* atualizacao = MainTable->UpdateObject;
    // A copy is kept because the list is cleared during the refresh and put back in the closing
    // step.
    const QStringList modificacao = atualizacao != nullptr ? atualizacao->ModifySQL : QStringList();

    db::Query consulta(db::Data_Base());
    consulta.Name = QStringLiteral("Q_AtualizaValueFields");
    // The captured statement is wrapped as a subquery, so the key condition can be added whatever
    // clauses it already has. For a key column ID holding 42, the outer WHERE picks the row whose
    // ID is 42 from the list's own result.
    consulta.SQL = QStringList{QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" )"),
                               QStringLiteral(" WHERE ") + forms::IdentificadorSql(chave) +
                                   QStringLiteral(" = :pChaveUnica")};
    db::Params& parametros = consulta.GetParams();
    // The key parameter takes type and value from the current row; the others come from the
    // parameter of the same name in MainTable. A name that MainTable lacks is left as it is.
    for (int i = 0; i < parametros.Count(); ++i) {
        db::Param& parametro = parametros.Items(i);
        if (parametro.Name().compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            parametro.DataType = chave.DataType();
            parametro.SetValue(chave.Value());
        } else if (db::Param* doMain = MainTable->GetParams().FindParam(parametro.Name())) {
            parametro.DataType = doMain->DataType;
            parametro.SetValue(doMain->Value());
        }
    }
    consulta.Open();
    // If the row is no longer found, the grid keeps the values it already shows.
    if (consulta.IsEmpty()) return;
    forms::ExecutaEDepois(
        [&] {
            // Only the grid is brought up to date: an empty modify statement writes nothing.
            if (atualizacao != nullptr) atualizacao->ModifySQL.clear();
            MainTable->Edit();
            // Fields are paired by position, not by name, so both queries must deliver their
            // columns in the same order. The loop ends at the shorter count: with 4 and 6 fields,
            // only indexes 0 to 3 are copied. Calculated fields are skipped because they are not
            // assigned from data.
            for (int i = 0; i < consulta.FieldCount() && i < MainTable->FieldCount(); ++i) {
                db::Field& campo = MainTable->Fields(i);
                if (!campo.Calculated()) campo.SetValue(consulta.Fields(i).Value());
            }
            MainTable->ApplyUpdates();
            MainTable->CommitUpdates();
        },
        [&] {
            if (atualizacao != nullptr) atualizacao->ModifySQL = modificacao;
        });
}

namespace {

// Sorts the column's query by rewriting its statement and reopening it. The column must exist in
// the result, since its name goes into the SQL as an identifier.
void entryGrid2Ordena(ui::TColumn& coluna, bool alterna, TF_EntryGrid2* lista) {
    ui::WaitCursor ampulheta;
    ui::TDBGrid* grid = coluna.Grid();
    db::Query& consulta = forms::QueryDaColuna(coluna);
    const db::Field& campo = forms::ColunaDoResultadoExigida(consulta, coluna.FieldName());
    // The name is copied while the query is open; after Close only this copy is used, not the
    // field reference.
    const QString nomeCampo = campo.FieldName();
    bool descendente = false;
    const QString sql = forms::SqlOrdenadoAlternado(consulta.SQLText(), forms::IdentificadorSql(campo), alterna,
                                                    &descendente);
    consulta.Close();
    consulta.SQL = sql.split(QLatin1Char('\n'));
    consulta.Open();
    // The filter dialog shows the sort as one of its sort-list entries.
    if (lista != nullptr && lista->MainTableFiltro == &consulta)
        lista->ULTIMO_ORDER_BY_Filtro = descendente ? nomeCampo + QStringLiteral(" desc") : nomeCampo;
    // The grid's mark takes an ascending flag, hence the negation. After a descending sort on NOME
    // the flag is false, and a list filtering this query remembers "NOME desc".
    grid->SetSortColumn(grid->ColumnByField(nomeCampo), !descendente);
}

}  // namespace

void TF_EntryGrid2::OnCliqueTitulo(ui::TColumn* Column) { entryGrid2Ordena(*Column, true, this); }

// With no list passed, no filter state is touched. The grid is taken from the column, so the first
// argument is not needed.
void CliqueTituloSimples(ui::TDBGrid&, ui::TColumn* Column) { entryGrid2Ordena(*Column, false, nullptr); }
