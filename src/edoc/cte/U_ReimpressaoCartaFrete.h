#pragma once

// "Reimpressão de Carta frete": the question an allowed user answers before freight
// letters printed before are printed again, with the box "Modo Rascunho." (ticked: the
// copies print marked "Sem Valor" and are not logged; cleared: they are valid copies).

#include <QString>

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TF_ReimpressaoCartaFrete : public ui::TForm {
public:
    // `numeros`: the letters' numbers as the question lists them.
    TF_ReimpressaoCartaFrete(QWidget* owner, const QString& numeros);

    ui::TLabel* lblMensagem;
    ui::TButton* btnSim;
    ui::TButton* btnNao;
    ui::TCheckBox* chkRascunho;
};
