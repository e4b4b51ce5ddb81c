/*
 * Asks for the printer queue and the number of copies in a modal form and writes both into the
 * given TRDprint after "OK". The install function puts this form into the static hook
 * TRDprint::SetupDialog, so it has to run before a setup call that is meant to show it.
 */
#include "platform/report/TextPrintDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrinterInfo>
#include <QSpinBox>

#include <algorithm>

#include "platform/report/RDprint.h"
#include "platform/ui/Dialogs.h"

namespace report {

bool runTextPrintDialog(TRDprint& printer, const QStringList& queues) {
    if (queues.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhuma impressora está instalada neste computador."), ui::MsgDlgType::Information,
                       ui::mbOK);
        return false;
    }
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("TextPrintDialog"));
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    auto* queue = new QComboBox(&dialog);
    queue->setObjectName(QStringLiteral("CB_Impressora"));
    queue->addItems(queues);
    // indexOf gives -1 for a queue that is not in the list; max turns that into 0, the first
    // entry.
    queue->setCurrentIndex(std::max(0, static_cast<int>(queues.indexOf(printer.Impressora))));
    auto* copies = new QSpinBox(&dialog);
    copies->setObjectName(QStringLiteral("SE_Copias"));
    copies->setRange(1, 99);
    // A count below 1 is raised to 1, and the spin box itself holds larger ones to 99.
    copies->setValue(std::max(printer.Copias, 1));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Impressora"), queue);
    form->addRow(QStringLiteral("Cópias"), copies);
    form->addRow(buttons);

    if (ui::ShowModal(dialog) != ui::mrOk) return false;
    printer.Impressora = queue->currentText();
    printer.Copias = copies->value();
    return true;
}

void installTextPrintDialog() {
    // The queue names are read on each call, so a printer added while the program runs is offered
    // too.
    TRDprint::SetupDialog = [](TRDprint& printer) {
        return runTextPrintDialog(printer, QPrinterInfo::availablePrinterNames());
    };
}

}  // namespace report
