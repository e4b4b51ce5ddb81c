#pragma once

// "Cancelamento": the dialog the console opens before it cancels documents. It asks
// for the justification and hands the answer to the console (dadosCancelamento): OK
// with the justification checked, Sair without confirming.

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_Form5.h"

class TF_eDoc;

class TF_eDocCancelamento : public TF_Single_Form5 {
public:
    explicit TF_eDocCancelamento(TF_eDoc* owner);

    ui::TLabel* LabelJustificativa;
    ui::TMemo* MemoJustificativaCancelamento;
    // "&Sair" (the OK button of the toolbar is B_Sair, captioned "&OK").
    ui::TSpeedButton* SpeedButton3;

    // Several selected notes with reader items are handled row by row (read by the
    // database cancellation).
    bool vVariosDocumentosComLeitor = false;
    // Reprint flag handed to the console: stays 0.
    int imprime = 0;

    // The justification rule: at least 15 characters.
    bool validaJustificativa(const QString& justificativa);

    void FormShow(ui::TObject* Sender) override;
    // OK.
    void SpeedButton3Click(ui::TObject* Sender);
    // Sair.
    void B_SairClick(ui::TObject* Sender) override;
    // Esc leaves as Sair does.
    void Sair1Click(ui::TObject* Sender) override;

private:
    TF_eDoc& console_;
    QString vMotivoCancelamento = QStringLiteral("D");
    int vRecepcaoFisica = 0;
    int vPedidoDestino = 0;
    bool vConfirma = false;
    // Some selected note's sales order has reader items; the console shows its
    // shipping-list tab (only then are reason, reception and destination asked).
    bool vExistePedidoItensLeitor = false;
    bool vNotaFaturamento = false;
};
