/*
 * Keeps the state behind a report screen's buttons: a click flag held by the caller, a printer
 * that lives as long as its dialog object, and one process-wide spreadsheet opener that, when set,
 * takes the place of AbreArquivo.
 */
#include "src/forms/PrintForms.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include "src/frame/U_ORBEX_Arquivos.h"

namespace forms {

namespace {

AbridorPlanilha& printFormsAbridor() {
    static AbridorPlanilha abridor;
    return abridor;
}

}  // namespace

void ExecutaBotaoProtegido(ui::TForm& form, bool& botaoClicado, const ui::TNotifyEvent& evento,
                           ui::TObject* sender) {
    form.SetActiveControl(nullptr);
    // Abort throws, and it stands before the flag is set and outside the try, so a second click
    // during a running handler can't reach the code that clears the flag.
    if (botaoClicado) db::Abort();
    botaoClicado = true;
    try {
        if (evento) evento(sender);
    } catch (...) {
        botaoClicado = false;
        throw;
    }
    botaoClicado = false;
}

TPrintDialog::TPrintDialog() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrintDialog::~TPrintDialog() = default;

bool TPrintDialog::Execute(QWidget* parent) {
    QPrintDialog dialogo(printer_.get(), parent);
    dialogo.setObjectName(QStringLiteral("PrintDialog1"));
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return ui::ShowModal(dialogo) == ui::mrOk;
}

void SetAbridorPlanilha(AbridorPlanilha abridor) { printFormsAbridor() = std::move(abridor); }

bool AbrePlanilhaNoDesktop(const QString& caminho) {
    if (const AbridorPlanilha& abridor = printFormsAbridor()) return abridor(caminho);
    return AbreArquivo(caminho);
}

}  // namespace forms
