#pragma once

// "Detalhes Layout Nota Fiscal": the code and name of a stored invoice layout and
// "A&brir Arquivo", which opens the editor of its report template ("Gerador de
// Relatórios") over the data the console prints an invoice from: the template's text
// and a preview of it on an invoice the user picks. Closing the editor with changes
// asks whether to save them (Yes, No, Cancel); the editor works inside a transaction
// that saving commits.

#include <memory>

#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_LayoutNotaFiscal;

// The template editor: the template's text, the invoice to preview it on, the preview.
class TF_GeradorRelatorios : public ui::TForm {
public:
    explicit TF_GeradorRelatorios(QWidget* owner);

    ui::TPanel* PanelTopo;
    ui::TLabel* LabelNota;
    ui::TEdit* edtNotaFiscal;
    ui::TButton* B_Visualiza;
    ui::TButton* B_Sair;
    ui::TMemo* MemoLayout;
    // The template as loaded: the report is modified when the text differs from it.
    QString textoCarregado;
    bool Modificado() const;
};

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_LayoutNotaFiscalDetalhe(TF_LayoutNotaFiscal* owner);

    ui::TDBEdit* DBEdit1;
    ui::TDBEdit* DBEdit2;
    ui::TButton* B_AbrirArquivo;
    // The layout row by name (its update writes only LAYOUT) and the invoice data the
    // console prints from.
    db::Query ppQ_Reports;
    db::UpdateSQL UPD_ppQ_Reports;
    db::Query Q_NotaFiscal;
    db::Query Q_ItemNota;
    std::unique_ptr<report::ReportLayout> CurrentReport;
    TF_GeradorRelatorios* Designer = nullptr;

    void B_AbrirArquivoClick(ui::TObject* Sender);
    void DesignReport();
    void LoadReport();
    void NewReport();
    void DestroiFonteDados();
    void AtualizaQuerysReport();
    void DesignerClose(ui::TObject* Sender, bool& CanClose);
    void ppQ_ReportsAfterPost(db::DataSet& DataSet);
    // The editor's preview of its text on the invoice it names.
    void VisualizaLayout();
};

extern TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe;
