#pragma once

// The print dialog "Imprimir" of the text printer (TRDprint::Setup): the printer
// queue and the number of copies (target platform_report_ui).

#include <QStringList>

namespace report {

class TRDprint;

// Shows the dialog through the modal seam, offering `queues` (the first is chosen
// when the component names none of them). On "OK" the component's Impressora and
// Copias take the choice and true is returned; cancelling returns false and
// changes nothing. With no queue at all the user is told so and false is returned.
bool runTextPrintDialog(TRDprint& printer, const QStringList& queues);

// Makes runTextPrintDialog, over the workstation's printer queues, the dialog of
// every TRDprint::Setup.
void installTextPrintDialog();

}  // namespace report
