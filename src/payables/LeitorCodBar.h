#pragma once

// The serial barcode reader of the payment-modality editor, as a rule: which barcode
// field of the editor a code read goes to. The workstation's settings reach the port
// through forms::AplicaParametrosLeitor (src/forms/U_ConfiguraLeitor.h).

#include <QString>

namespace payables {

// The editor's field that a code read goes to, by the paying bank (237 also by its
// LEIAUTE_PAGFOR) and whether the modality is "11" (bills and taxes with barcode);
// empty for a bank without a barcode field.
QString CampoDoLeitor(int banco, const QString& leiautePagfor, const QString& modalidade);

}  // namespace payables
