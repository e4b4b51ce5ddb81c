#pragma once

// "Impressão Comprovantes": which of the delivery papers of the selected invoices the
// console prints (the delivery receipts, the list of their stubs, or both) and whether
// it previews them instead. The console reads the modal result, vVisualiza and the two
// boxes.

#include "platform/ui/StdCtrls.h"
#include "src/forms/C_Print_Form5.h"

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
public:
    explicit TF_eDoc_Impressao_Comprovantes(QWidget* owner = nullptr,
                                            const QString& name = QStringLiteral("F_eDoc_Impressao_Comprovantes"));

    ui::TCheckBox* cbxComprovanteEntrega = nullptr;
    ui::TCheckBox* cbxRelacaoCanhotos = nullptr;
    // True: the chosen papers are previewed instead of printed.
    bool vVisualiza = false;

    void FormShow(ui::TObject* Sender) override;
    void B_VisualizaClick(ui::TObject* Sender) override;
    void B_ImprimeClick(ui::TObject* Sender) override;

private:
    void escolhe(bool visualiza);
};
