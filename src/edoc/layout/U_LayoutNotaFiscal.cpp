/*
 * Lists the stored invoice layouts in a read-only grid and hands each insertion, change and
 * deletion to a record editor that works on the same MainTable. The list form creates that editor
 * in FormCreate and frees it in FormDestroy, so the button handlers may use it only between the
 * two. The template itself is not read here, only its key and description. Apart from the list,
 * SetCustomForm sets the paper of a print job and needs no form instance.
 */
#include "src/edoc/layout/U_LayoutNotaFiscal.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "platform/data/Database.h"

#include "src/edoc/layout/U_LayoutNotaFiscalDetalhe.h"
#include "src/frame/U_ORBEX.h"

TF_LayoutNotaFiscal* F_LayoutNotaFiscal = nullptr;

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(QWidget* owner) : TF_EntryGrid5(owner, QStringLiteral("F_LayoutNotaFiscal")) {
    F_LayoutNotaFiscal = this;
    SetCaption(QStringLiteral("Layout Nota Fiscal"));
    SetClientSize(560, 380);

    MainTable.Name = QStringLiteral("MainTable");
    MainTable.SQL = {
        QStringLiteral("SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO"),
        QStringLiteral("  FROM ORBEX_FIS.LAYOUT_NOTA_FISCAL"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" ORDER BY ID_LAYOUT_NOTA_FISCAL"),
    };
    // Only the description is written, so saving a record here leaves its LAYOUT column as it was;
    // the record editor saves that column with a statement of its own. The OLD_ parameter finds
    // the row by the key it was read with.
    UPD_MainTable.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_FIS.LAYOUT_NOTA_FISCAL SET DESCRICAO = :DESCRICAO"),
        QStringLiteral(" WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL"),
    };
    UPD_MainTable.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO)"),
        QStringLiteral("VALUES (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO)"),
    };
    UPD_MainTable.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL"),
    };
    MainTable.AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };

    cxGrid1 = new ui::TDBGrid(Template_Panel1, QStringLiteral("cxGrid1"));
    cxGrid1->SetAlign(ui::alClient);
    cxGrid1->SetDataSource(&DS_MainTable);
    cxGrid1->SetReadOnly(true);
    cxGrid1->AddColumn(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"), QStringLiteral("Código"), 80);
    cxGrid1->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 440);
    cxGrid1->SetPopupMenu(PopupMenu1);

    B_Localiza->SetVisible(false);
    B_Print->SetVisible(false);

    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    cxGrid1->OnDblClick = [this](ui::TObject* s) { B_AlteraClick(s); };
}

void TF_LayoutNotaFiscal::FormCreate(ui::TObject* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    Grid = cxGrid1;
    F_LayoutNotaFiscalDetalhe = ui::Create<TF_LayoutNotaFiscalDetalhe>(this);
}

// The record editor binds its fields to this form's DS_MainTable, so it is freed here, while that
// data source still exists.
void TF_LayoutNotaFiscal::FormDestroy(ui::TObject* Sender) {
    TF_EntryGrid5::FormDestroy(Sender);
    if (F_LayoutNotaFiscalDetalhe != nullptr) {
        F_LayoutNotaFiscalDetalhe->Free();
        F_LayoutNotaFiscalDetalhe = nullptr;
    }
    // The pointer is cleared only if it still refers to this form, since a later instance would
    // have replaced it in its constructor.
    if (F_LayoutNotaFiscal == this) F_LayoutNotaFiscal = nullptr;
}

// Closing before opening runs the query again, so each showing of the form lists the current rows.
void TF_LayoutNotaFiscal::FormShow(ui::TObject* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    MainTable.Close();
    MainTable.Open();
}

void TF_LayoutNotaFiscal::B_NovoClick(ui::TObject*) { F_LayoutNotaFiscalDetalhe->NovoRegistro(MainTable); }

void TF_LayoutNotaFiscal::B_AlteraClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_AlteraClick(Sender);
    if (MainTable.IsEmpty()) return;
    F_LayoutNotaFiscalDetalhe->AlteraRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_ExcluiClick(Sender);
    if (MainTable.IsEmpty()) return;
    F_LayoutNotaFiscalDetalhe->ExcluiRegistro(MainTable, true, 0);
}

// The key is drawn when the insertion starts, so the record has its number before it is posted. An
// insertion given up afterwards leaves a gap in the sequence.
void TF_LayoutNotaFiscal::MainTableAfterInsert(db::DataSet&) {
    MainTable.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIS.SQ_LAYOUT_NOTA_FISCAL")));
}

void TF_LayoutNotaFiscal::SetCustomForm(QPrinter& printer, const QString& FormName, int ax, int ay) {
    // Centimetres as the spooler's form took them; the job's paper replaces any paper
    // of the same name the printer had.
    const QPageSize papel(QSizeF(ax * 10.0, ay * 10.0), QPageSize::Millimeter, FormName, QPageSize::ExactMatch);
    // Full page with zero margins puts the origin at the paper's corner, which positions on a
    // pre-printed form are measured from. A form of 21 by 28 becomes 210 by 280 mm, and ExactMatch
    // prevents it from being swapped for a similar standard size.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(papel, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void TF_LayoutNotaFiscal::SetFormToPrinter(const QString&) {}
