#pragma once

// The bank registry: the plant's banks (ORBEX_FIN.BANCO) with their default current
// account, the name of the routine that prints their boletos on dot-matrix printers,
// the print positions of their cheques and, through the record editor, the layouts
// that cut a payable boleto's barcode or typeable line into the payment data. The
// payment-modality editor of accounts payable opens it modally; nothing comes back.

#include "platform/ui/DBGrids.h"

#include "src/forms/C_EntryGrid5.h"

class TF_BancoDetalhe;

class TF_Banco : public TF_EntryGrid5 {
public:
    explicit TF_Banco(QWidget* owner = nullptr);

    ui::TDBGrid* DBGrid1;

    void FormCreate(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void B_LocalizaClick(ui::TObject* Sender) override;
    void B_PrintClick(ui::TObject* Sender) override;
    void MainTableBeforePost(db::DataSet& DataSet);
};

// The newest list; its record editor and dialogs edit its MainTable.
extern TF_Banco* F_Banco;
