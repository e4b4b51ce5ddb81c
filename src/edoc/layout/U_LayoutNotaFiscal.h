#pragma once

// "Layout Nota Fiscal": the report layouts on which companies without NF-e print their
// invoices (ORBEX_FIS.LAYOUT_NOTA_FISCAL). Its record editor names a layout and opens
// the editor of its template. SetCustomForm gives a print job the paper of the
// pre-printed form.

#include <QString>

#include "platform/ui/DBGrids.h"

#include "src/forms/C_EntryGrid5.h"

class QPrinter;

class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
public:
    explicit TF_LayoutNotaFiscal(QWidget* owner = nullptr);

    ui::TDBGrid* cxGrid1;

    void FormCreate(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void MainTableAfterInsert(db::DataSet& DataSet);

    // The paper of `ax` x `ay` centimetres named FormName on the print job of that
    // printer (the job's custom page size, which CUPS passes on as its media). A
    // printer of no queue keeps the paper for a PDF job all the same.
    static void SetCustomForm(QPrinter& printer, const QString& FormName, int ax, int ay);
    // The spooler's default form of a printer: print queues here keep no named forms,
    // and each job carries its own paper (SetCustomForm), so there is nothing to set.
    static void SetFormToPrinter(const QString& FormName);
};

extern TF_LayoutNotaFiscal* F_LayoutNotaFiscal;
