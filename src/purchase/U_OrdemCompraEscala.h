#pragma once

// The list's two scheduling dialogs: closing or reopening the slaughter forecast of a
// production line for a day, and moving one order to a new slaughter and shipping
// date. Both are modal, write through the order package or one statement and commit
// at once; a failure is told in their own box and leaves them open for another try.

#include <QDateTime>
#include <QVariant>

#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form5.h"

class TF_OrdemCompraFecharPrevisaoEscala : public TF_Single_Form5 {
public:
    explicit TF_OrdemCompraFecharPrevisaoEscala(QWidget* owner = nullptr);

    ui::TLabel* Label1;
    ui::TDateEdit* edtDataAbate;
    // Its caption decides: "&Fechar Previsão Abate" closes, anything else reopens.
    ui::TSpeedButton* btnFechar;

    QDateTime vDataAbate;
    double vIdLinhaProducao = 0;

    void FormShow(ui::TObject* Sender) override;
    void btnFecharClick(ui::TObject* Sender);
};

class TF_OrdemCompraReprogramar : public TF_Single_Form5 {
public:
    TF_OrdemCompraReprogramar(QWidget* AOwner, double IDOrdemCompragado);

    ui::TLabel* Label1;
    ui::TDateEdit* edtDataAbate;
    ui::TLabel* Label2;
    ui::TDateEdit* edtDataEmbarque;
    ui::TSpeedButton* btnReprogramar;

    void btnReprogramarClick(ui::TObject* Sender);

private:
    double FIDOrdemCompraGado;
    // The dates given and not before today; the slaughter not started and no futures
    // negotiation accepted. Each refusal in its own error box.
    bool ValidaReprogramacao();
};
