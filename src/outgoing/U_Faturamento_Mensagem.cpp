/*
 * Runs a small question window: a button or Enter stores the answer in confirma before Close, so
 * the caller can read it once the window is gone.
 */
#include "src/outgoing/U_Faturamento_Mensagem.h"

TF_Faturamento_Mensagem* F_Faturamento_Mensagem = nullptr;

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(QWidget* owner) : ui::TForm(owner, QStringLiteral("F_Faturamento_Mensagem")) {
    SetCaption(QStringLiteral("Faturamento"));
    SetBorderStyle(ui::bsNone);
    SetPosition(ui::poScreenCenter);
    SetClientSize(660, 120);
    // Lets the form see the key before the focused control does, which FormKeyDown needs to answer
    // Enter.
    KeyPreview = true;

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetBounds(0, 0, 660, 120);
    Panel1->SetBevelWidth(2);
    Label1 = new ui::TLabel(Panel1, QStringLiteral("Label1"));
    Label1->SetAutoSize(false);
    Label1->SetAlignment(ui::taCenter);
    Label1->SetFontStyle(ui::fsBold);
    Label1->SetBounds(12, 16, 636, 18);
    Label2 = new ui::TLabel(Panel1, QStringLiteral("Label2"));
    Label2->SetAutoSize(false);
    Label2->SetAlignment(ui::taCenter);
    Label2->SetFontStyle(ui::fsBold);
    Label2->SetBounds(12, 40, 636, 18);
    B_Sim = new ui::TButton(Panel1, QStringLiteral("B_Sim"));
    B_Sim->SetCaption(QStringLiteral("&Sim"));
    B_Sim->SetBounds(240, 76, 75, 25);
    B_Nao = new ui::TButton(Panel1, QStringLiteral("B_Nao"));
    B_Nao->SetBounds(320, 76, 75, 25);
    // Runs after both buttons exist because it changes both; it also gives B_Nao the caption and
    // colour not set above.
    MostraOpcaoContinuar(true);

    B_Sim->OnClick = [this](ui::TObject* s) { B_SimClick(s); };
    B_Nao->OnClick = [this](ui::TObject* s) { B_NaoClick(s); };
    OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState st) { FormKeyDown(s, k, st); };
}

void TF_Faturamento_Mensagem::MostraOpcaoContinuar(bool continuar) {
    B_Sim->SetVisible(continuar);
    B_Nao->SetCaption(continuar ? QStringLiteral("&Não") : QStringLiteral("&Sair"));
    B_Nao->SetFontColor(continuar ? ui::clRed : ui::clBlack);
    // With B_Sim hidden, B_Nao moves from 320 to 240, the place B_Sim leaves free.
    B_Nao->SetLeft(continuar ? 320 : 240);
}

void TF_Faturamento_Mensagem::B_SimClick(ui::TObject*) {
    confirma = 1;
    Close();
}

void TF_Faturamento_Mensagem::B_NaoClick(ui::TObject*) {
    confirma = 0;
    Close();
}

void TF_Faturamento_Mensagem::FormKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    // While B_Sim is visible Enter passes through to the focused control. Otherwise Key is zeroed,
    // so the same press is not handled again after the close.
    if (Key != ui::VK_RETURN || B_Sim->Visible()) return;
    Key = 0;
    confirma = 0;
    Close();
}
