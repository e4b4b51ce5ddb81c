#pragma once

// The divergence message of the invoice print: a borderless panel in the middle of
// the screen with two lines of text and "&Sim" / "&Não". The print sets the texts and,
// when divergent invoices are locked, hides "&Sim" and turns the other button into
// "&Sair"; `confirma` tells what was chosen.

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TF_Faturamento_Mensagem : public ui::TForm {
public:
    explicit TF_Faturamento_Mensagem(QWidget* owner = nullptr);

    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TButton* B_Sim = nullptr;  // "&Sim"
    ui::TButton* B_Nao = nullptr;  // "&Não", or "&Sair" when locked

    // 1 after "&Sim", 0 after the other button (or Enter while "&Sim" is hidden).
    int confirma = 0;

    // The two variants of the print: "&Sim" with a red "&Não" at 320, or only a black
    // "&Sair" at 240.
    void MostraOpcaoContinuar(bool continuar);

    void B_SimClick(ui::TObject* Sender);
    void B_NaoClick(ui::TObject* Sender);
    void FormKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
};

extern TF_Faturamento_Mensagem* F_Faturamento_Mensagem;
