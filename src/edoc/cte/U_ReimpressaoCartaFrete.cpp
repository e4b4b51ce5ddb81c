/*
 * Builds a fixed-size modal question entirely in its constructor and leaves the answer to the
 * caller. The buttons carry only a modal result, and the tick of the box is read from chkRascunho,
 * so nothing here prints or logs.
 */
#include "src/edoc/cte/U_ReimpressaoCartaFrete.h"

TF_ReimpressaoCartaFrete::TF_ReimpressaoCartaFrete(QWidget* owner, const QString& numeros)
    : ui::TForm(owner, QStringLiteral("F_ReimpressaoCartaFrete")) {
    SetCaption(QStringLiteral("Reimpressão de Carta frete"));
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    SetWidth(360);
    SetHeight(150);
    lblMensagem = new ui::TLabel(this, QStringLiteral("lblMensagem"));
    lblMensagem->SetAutoSize(false);
    lblMensagem->SetWordWrap(true);
    lblMensagem->SetBounds(16, 12, 328, 32);
    // The carriage return puts the question on a second line, so a long list of numbers competes
    // with it for the label's fixed 32 pixels.
    lblMensagem->SetCaption(QStringLiteral("Carta Frete  Nº [") + numeros + QStringLiteral("] já impressa.") +
                            QStringLiteral("\r") + QStringLiteral("Deseja reimprimir?"));
    btnSim = new ui::TButton(this, QStringLiteral("btnSim"));
    btnSim->SetCaption(QStringLiteral("&Sim"));
    btnSim->SetBounds(96, 56, 75, 25);
    btnSim->SetModalResult(ui::mrYes);
    btnSim->SetDefault(true);
    btnNao = new ui::TButton(this, QStringLiteral("btnNao"));
    btnNao->SetCaption(QStringLiteral("&Não"));
    btnNao->SetBounds(184, 56, 75, 25);
    btnNao->SetModalResult(ui::mrNo);
    btnNao->SetCancel(true);
    chkRascunho = new ui::TCheckBox(this, QStringLiteral("chkRascunho"));
    chkRascunho->SetCaption(QStringLiteral("Modo Rascunho."));
    chkRascunho->SetBounds(8, 100, 300, 17);
    // Draft copies are the starting choice; valid ones need the box cleared.
    chkRascunho->SetChecked(true);
}
