#pragma once

// Why an order is cancelled: a memo on the order row's JUSTIFICATIVA_CANCELAMENTO,
// shown by the cancellation before the database cancels the order. "&Gravar" stores
// the row at once; closing the window otherwise leaves the text in the row, saved
// with the order's next save.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"

#include "src/forms/C_Form5.h"

class TF_JustificativaOrdemCompraGado : public TF_Single_Form5 {
public:
    // `ordem` is the order row's data source (the list's).
    TF_JustificativaOrdemCompraGado(QWidget* owner, db::DataSource* ordem);
    ~TF_JustificativaOrdemCompraGado() override;

    ui::TDBMemo* DBMemo1;

    void B_SairClick(ui::TObject* Sender) override;

private:
    db::DataSource* ordem_;
};

extern TF_JustificativaOrdemCompraGado* F_JustificativaOrdemCompraGado;
