/*
 * Runs a browse list over a query that the form itself owns, with a menu, a tool strip, a filter
 * dialog and sorting by title. FormShow prepares the criteria table and reads the rights before it
 * opens the query. Opening, posting and deleting then all lead to Ativa_Desativa_Botoes, which
 * derives the button and menu states from the rights and from whether there is a row. The filter
 * dialog lives only for one click, so its criteria are copied in and out of a table kept by the
 * form.
 */
#include "src/forms/C_EntryGrid5.h"

#include "platform/data/Database.h"
#include "platform/ui/Application.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_FiltroGlobal2.h"
#include "src/frame/U_ORBEX.h"

TF_EntryGrid5::TF_EntryGrid5(QWidget* owner, const QString& name)
    : ui::TForm(owner, name), MainTable(db::Data_Base()), UPD_MainTable(db::Data_Base()) {
    SetPosition(ui::poScreenCenter);
    SetClientSize(640, 400);
    Enter.enabled = true;
    Enter.memoKeepsEnter = false;

    forms::CriaMenuLista(*this);
    SetPopupMenu(PopupMenu1);

    MainTable.Name = QStringLiteral("MainTable");
    // With cached updates, edits stay in memory until they are applied, and the update object
    // supplies the statements that write them.
    MainTable.CachedUpdates = true;
    MainTable.UpdateObject = &UPD_MainTable;
    // These events change whether the list has a row, so each one recalculates the buttons.
    MainTable.AfterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };
    MainTable.AfterPost = [this](db::DataSet& d) { MainTableAfterPost(d); };
    MainTable.AfterDelete = [this](db::DataSet& d) { MainTableAfterDelete(d); };
    // CopiaCriterios moves rows between this table and the filter dialog's Q_Criterio in both
    // directions, so a change to these columns has to be checked against the dialog's table as
    // well.
    Q_Criterio_Filtro2.Name = QStringLiteral("Q_Criterio_Filtro2");
    Q_Criterio_Filtro2.AddFieldDef(QStringLiteral("CONECTOR"), db::FieldType::String, 2);
    Q_Criterio_Filtro2.AddFieldDef(QStringLiteral("CAMPO"), db::FieldType::String, 30);
    Q_Criterio_Filtro2.AddFieldDef(QStringLiteral("OPERADOR"), db::FieldType::String, 15);
    Q_Criterio_Filtro2.AddFieldDef(QStringLiteral("VALOR1"), db::FieldType::String, 40);
    Q_Criterio_Filtro2.AddFieldDef(QStringLiteral("VALOR2"), db::FieldType::String, 40);

    // The client area where a descendant places its grid.
    Template_Panel1 = new ui::TPanel(this, QStringLiteral("Template_Panel1"));
    Template_Panel1->SetAlign(ui::alClient);
    Template_Panel1->SetBevelOuter(ui::bvNone);
    Template_Panel1->SetCaption({});

    forms::BarraFerramentas barra;
    forms::CriaPainelBarra(*this, barra);
    forms::CriaTopoBarra(barra);
    forms::CriaToolBar(barra);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    B_Novo = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                   QStringLiteral("Cria um novo registro"), forms::Glifo::Novo, 0);
    B_Altera = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                                     QStringLiteral("Altera o registro corrente"), forms::Glifo::Altera, 0);
    B_Exclui = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                                     QStringLiteral("Exclui o registro corrente"), forms::Glifo::Exclui, 0);
    Template_Separator1 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("Template_Separator1"), 0);
    B_Localiza = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                                       QStringLiteral("Localiza um registro"), forms::Glifo::Localiza, 0);
    B_Pesquisa_Principal = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Pesquisa_Principal"),
                                                 QStringLiteral("&Pesquisa"), {}, forms::Glifo::Pesquisa, 0);
    // Hidden and without a handler in this form; a descendant that wants it shows it and binds its
    // own.
    B_Pesquisa_Principal->SetVisible(false);
    B_Filtro = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"),
                                     QStringLiteral("Filtra os dados"), forms::Glifo::Filtro, 0);
    B_Print = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                                    QStringLiteral("Imprime relatório de conferência"), forms::Glifo::Imprime, 0);
    // The positions around OrdemSair keep this separator just before Sair and Template_Separator3
    // just after it, to the right of buttons with lower orders.
    Template_Separator2 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("Template_Separator2"), forms::OrdemSair - 1);
    B_Sair = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                   QStringLiteral("Fechar a janela"), forms::Glifo::Sair, forms::OrdemSair);
    forms::CriaBevelBarra(barra);
    Bevel_Panel = barra.Bevel_Panel;
    Template_Separator3 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("Template_Separator3"), forms::OrdemSair + 1, false);

    siLang_F_EntryGrid5.AddString(QStringLiteral("IDS_0"), QStringLiteral("Listagem "), QStringLiteral("Listado"),
                                  QStringLiteral("Report"));

    // Each lambda calls a virtual method when the event fires, so overrides in descendants are
    // reached although the binding happens in the base constructor.
    B_Altera->OnClick = [this](ui::TObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](ui::TObject* s) { B_ExcluiClick(s); };
    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    B_Filtro->OnClick = [this](ui::TObject* s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](ui::TObject* s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    OnCreate = [this](ui::TObject* s) { FormCreate(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    OnDestroy = [this](ui::TObject* s) { FormDestroy(s); };
    OnKeyPress = [this](ui::TObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TF_EntryGrid5::B_SairClick(ui::TObject*) { Close(); }

// Without a grid there is nothing to list, so the click does nothing until a descendant has set
// Grid.
void TF_EntryGrid5::B_PrintClick(ui::TObject*) {
    if (Grid == nullptr) return;
    forms::AbreListagem(*Grid, siLang_F_EntryGrid5.GetText(QStringLiteral("IDS_0")) + Caption(), false);
}

// A descendant that overrides this should call it too, or the audit switch is not turned on here.
void TF_EntryGrid5::FormCreate(ui::TObject*) { SetAuditoriaHabilitada(true); }

void TF_EntryGrid5::Novo1Click(ui::TObject*) { B_Novo->Click(); }

void TF_EntryGrid5::Altera1Click(ui::TObject*) { B_Altera->Click(); }

void TF_EntryGrid5::Exclui1Click(ui::TObject*) { B_Exclui->Click(); }

void TF_EntryGrid5::Filtro1Click(ui::TObject*) { B_Filtro->Click(); }

void TF_EntryGrid5::Imprime1Click(ui::TObject*) { B_Print->Click(); }

void TF_EntryGrid5::Sair1Click(ui::TObject*) { B_Sair->Click(); }

// The remembered criteria are loaded into the dialog before it runs and copied back only when it
// reports OK, so cancelling leaves the previous set for the next time. The second step frees the
// dialog and clears the member, so no pointer to a freed form remains.
void TF_EntryGrid5::B_FiltroClick(ui::TObject*) {
    F_FiltroGlobal2 = ui::Create<TF_FiltroGlobal2>(this);
    forms::ExecutaEDepois(
        [this] {
            forms::CopiaCriterios(Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
            F_FiltroGlobal2->Filtro(MainTable);
            if (F_FiltroGlobal2->OK) forms::CopiaCriterios(F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
        },
        [this] {
            F_FiltroGlobal2->Free();
            F_FiltroGlobal2 = nullptr;
        });
}

void TF_EntryGrid5::FormShow(ui::TObject*) {
    // The criteria table is created only when it is not already active, so a repeated show does
    // not create it over rows still held.
    if (!Q_Criterio_Filtro2.Active()) Q_Criterio_Filtro2.CreateDataSet();
    ui::ProcessMessages();
    // The rights must be read before Open, because MainTableAfterOpen already uses them to set the
    // buttons.
    forms::LeDireitos(NO_Insert, NO_Update, NO_Delete);
    MainTable.Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormDestroy(ui::TObject*) { MainTable.Close(); }

void TF_EntryGrid5::B_AlteraClick(ui::TObject*) {}

void TF_EntryGrid5::B_ExcluiClick(ui::TObject*) {}

void TF_EntryGrid5::CliqueTitulo(ui::TColumn* Column) {
    forms::OrdenaPorTitulo(*Column, forms::RegraWhereOrdenacao::SemMarcadorWhere);
}

// Deleting the last row empties the list, and this call then switches off the actions that need a
// record.
void TF_EntryGrid5::MainTableAfterDelete(db::DataSet&) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::MainTableAfterPost(db::DataSet&) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::MainTableAfterOpen(db::DataSet&) { Ativa_Desativa_Botoes(); }

// Closing the window ends the life of the criteria table, and the next FormShow creates it again.
// MainTable stays open until FormDestroy.
void TF_EntryGrid5::FormClose(ui::TObject*, ui::TCloseAction&) { Q_Criterio_Filtro2.Close(); }

void TF_EntryGrid5::FormKeyPress(ui::TObject*, QChar&) {}

// The base only takes the focus off the active control; it does no search of its own.
void TF_EntryGrid5::B_LocalizaClick(ui::TObject*) { SetActiveControl(nullptr); }

// Novo depends on the insert right alone, so a record can be added to an empty list. With rows
// present and NO_Delete set, Altera and Imprime are enabled and Exclui is not; with no rows all
// three are disabled. Filtro is left alone, so a filter that returned nothing can still be
// changed.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    if (B_Novo->Visible()) B_Novo->SetEnabled(!NO_Insert);
    // Active is tested first, so a closed query counts as having no record and is not asked
    // whether it is empty.
    const bool temRegistro = MainTable.Active() && !MainTable.IsEmpty();
    if (B_Altera->Visible()) B_Altera->SetEnabled(temRegistro);
    if (B_Print->Visible()) B_Print->SetEnabled(temRegistro);
    if (B_Exclui->Visible()) B_Exclui->SetEnabled(temRegistro && !NO_Delete);
    // The menu copies the buttons, so this must come after they are set. A hidden button is not
    // recalculated above, and its menu item takes over whatever state it last had.
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}
