#pragma once

// The console of electronic fiscal documents ("Gerenciador e-Doc"), as far as the
// incoming billing reaches it: the hand-over of a cattle purchase order's invoices,
// listed on the tab "Ordem de Compra". The console's operations on the documents
// (send, resolve, cancel, print, ...) belong to the console's own subsystem.

#include <QString>

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "src/forms/C_Form5.h"

class TF_eDoc : public TF_Single_Form5 {
public:
    explicit TF_eDoc(QWidget* owner = nullptr);

    ui::TPageControl* PageControl1;
    ui::TTabSheet* TabSheetNFe;
    ui::TTabSheet* TabSheetCTe;
    ui::TTabSheet* TabSheetNFSe;
    ui::TTabSheet* TabSheetRomaneio;
    ui::TTabSheet* TabSheetOrdemCompra;
    ui::TTabSheet* TabSheetViagem;
    ui::TTabSheet* TabSheetMDFe;
    ui::TPanel* Panel4;
    db::Query Q_OrdemCompra;
    db::DataSource DS_OrdemCompra;
    ui::TDBGrid* DBTVOrdemCompra;

    // Whether a slaughter day of the order is closed in the SIGSIF tally; read by
    // the console's operations while it is shown.
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;

    // Lists the order's electronic invoices and shows the console modally, or warns
    // when there is none.
    void gerenciarOrdemCompra(int id_ordem_compra);
    void Q_NFeAfterOpen(db::DataSet& DataSet);

private:
    bool sigsifApuracaoFechada(int id_ordem_compra);
};

extern TF_eDoc* F_eDoc;
