/*
 * Asks for one whole number and hands it back through the form's own fields: the caller sets
 * v_numero_aux, shows the dialog, then reads confirma and the text in v_aux. Both buttons store
 * the text and the flag before the base class's handler runs, so confirma alone tells an accepted
 * number from a refused one.
 */
#include "src/outgoing/U_Numero_Nota.h"

#include "platform/data/Format.h"

TF_Numero_Nota* F_Numero_Nota = nullptr;

TF_Numero_Nota::TF_Numero_Nota(QWidget* owner) : TFilter(owner, QStringLiteral("F_Numero_Nota")) {
    SetCaption(QStringLiteral("Formulário Inicial"));
    SetClientSize(300, 110);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Número do formulário Inicial:"));
    Label1->SetBounds(16, 54, 160, 13);
    NumEdit1 = new ui::TNumEdit(this, QStringLiteral("NumEdit1"));
    NumEdit1->SetDecimalPlaces(0);
    NumEdit1->SetDisplayFormat(QStringLiteral("0"));
    NumEdit1->SetAllowNegative(false);
    NumEdit1->SetBounds(180, 50, 100, 21);
    Label1->SetFocusControl(NumEdit1);
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

void TF_Numero_Nota::FormShow(ui::TObject*) {
    // Starts again from the proposal on each show, so v_numero_aux has to be set before the dialog
    // opens.
    NumEdit1->SetValue(v_numero_aux);
    confirma = false;
}

// The value as the list converts it; an emptied edit hands over its empty text, which
// the list refuses.
QString TF_Numero_Nota::TextoNumero() const {
    if (const std::optional<double> numero = NumEdit1->Number()) return db::FormatFloat(QStringLiteral("0"), *numero);
    return NumEdit1->Text().trimmed();
}

void TF_Numero_Nota::B_OKClick(ui::TObject* Sender) {
    v_aux = TextoNumero();
    confirma = true;
    TFilter::B_OKClick(Sender);
}

void TF_Numero_Nota::B_CancelaClick(ui::TObject* Sender) {
    v_aux = TextoNumero();
    confirma = false;
    TFilter::B_CancelaClick(Sender);
}
