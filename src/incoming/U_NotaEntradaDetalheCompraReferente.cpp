#include "src/incoming/U_NotaEntradaDetalheCompraReferente.h"

#include "src/incoming/U_NotaEntrada.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"

TF_NotaEntradaDetalheCompraReferente::TF_NotaEntradaDetalheCompraReferente(QWidget* owner)
    : TFilter5(owner, QStringLiteral("F_NotaEntradaDetalheCompraReferente")) {
    SetCaption(QStringLiteral("Compra Referente"));
    SetClientSize(300, 90);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetBounds(8, 40, 280, 14);
    Label1->SetCaption(QStringLiteral("Compra Referente"));
    Edit1 = new ui::TEdit(this, QStringLiteral("Edit1"));
    Edit1->SetBounds(8, 56, 280, 21);
    Edit1->SetMaxLength(22);
    Edit1->OnExit = [this](ui::TObject* s) { Edit1Exit(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

void TF_NotaEntradaDetalheCompraReferente::FormShow(ui::TObject*) {
    if (F_NotaEntrada->RadioButton1->Checked()) Edit1->SetText(QStringLiteral("Lenha"));
    if (F_NotaEntrada->RadioButton2->Checked()) Edit1->SetText(QStringLiteral("Bovinos para Abate"));
}

void TF_NotaEntradaDetalheCompraReferente::Edit1Exit(ui::TObject*) { F_NotaEntradaDetalhe->compra_ref = Edit1->Text(); }

// Pressing OK leaves the edit: its text is the purchase text.
void TF_NotaEntradaDetalheCompraReferente::SpeedButton2Click(ui::TObject* Sender) {
    Edit1Exit(Edit1);
    TFilter5::SpeedButton2Click(Sender);
}

void TF_NotaEntradaDetalheCompraReferente::FormKeyPress(ui::TObject*, QChar& Key) {
    if (Key != QLatin1Char('\r')) return;
    Key = QChar();
    SpeedButton2->Click();
}
