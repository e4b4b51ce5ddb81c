#pragma once

// Plumbing of the report-parameter bases (TF_Print_Form5, TF_Print_Form): the guard
// that lets a report button's handler run once at a time, the printer dialog, and
// how a finished spreadsheet is opened for the user.

#include <QString>

#include <functional>
#include <memory>

#include "platform/ui/Controls.h"

class QPrinter;

namespace ui {
class TForm;
}

namespace forms {

// Runs the descendant's handler of a report button. The focused edit is left first
// (its exit may refuse, and then nothing runs); while a handler of the form is still
// running (a report being produced, its preview open) another click aborts silently;
// the flag is cleared when the handler ends, also when it fails.
void ExecutaBotaoProtegido(ui::TForm& form, bool& botaoClicado, const ui::TNotifyEvent& evento,
                           ui::TObject* sender);

// The printer dialog of the report screens: the printer, copies and pages the user
// chose stay in Printer() for the descendant's printing.
class TPrintDialog {
public:
    TPrintDialog();
    ~TPrintDialog();
    TPrintDialog(const TPrintDialog&) = delete;
    TPrintDialog& operator=(const TPrintDialog&) = delete;

    // Shows the dialog through the modal seam; true when the user confirmed.
    bool Execute(QWidget* parent);
    QPrinter& Printer() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
};

// Hands a finished spreadsheet to the desktop's program for it; false when none took
// it. Tests put a recorder here; an empty function restores the desktop.
using AbridorPlanilha = std::function<bool(const QString& caminho)>;
void SetAbridorPlanilha(AbridorPlanilha abridor);
bool AbrePlanilhaNoDesktop(const QString& caminho);

}  // namespace forms
