#pragma once

// The serial barcode reader of the payment-modality editor, as rules: how a workstation's
// peripheral parameters set the port, and which barcode field of the editor a code read
// goes to. The editor owns the port and applies them.

#include <QString>
#include <QVariantMap>

#include "platform/serial/ComPort.h"

namespace payables {

// Sets the port from a row of ORBEX_PCP.PARAMETRO_BALANCA (columns by upper-case name):
// the name as stored, and the line settings the table accepts; a value outside a
// setting's list keeps the port's current setting, except stop bits (anything but 1 and
// 1.5 is two) and parity (an unknown text is space).
void AplicaParametrosLeitor(const QVariantMap& linha, serial::TComPort& porta);

// The editor's field that a code read goes to, by the paying bank (237 also by its
// LEIAUTE_PAGFOR) and whether the modality is "11" (bills and taxes with barcode);
// empty for a bank without a barcode field.
QString CampoDoLeitor(int banco, const QString& leiautePagfor, const QString& modalidade);

}  // namespace payables
