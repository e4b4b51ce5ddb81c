#pragma once

// The statements of the invoice data that the stored layouts print: the console's
// Q_NotaFiscal and Q_ItemNota (parameter id_nota_fiscal), which the layout editor runs
// too, so that a layout is designed over the same columns it prints. Amounts come as
// text with a decimal comma, whatever the server's locale.

#include <QStringList>

namespace layout_nota {

QStringList sqlNotaFiscal();
QStringList sqlItemNota();
// The layout row by key (ID_LAYOUT_NOTA_FISCAL) and by name (NOME).
QStringList sqlLayoutPorId();
QStringList sqlLayoutPorNome();

// The dataset names a stored layout gives its sections.
inline constexpr const char* kPipelineNota = "RBpp_NotaFiscal";
inline constexpr const char* kPipelineItens = "RBpp_ItemNota";

}  // namespace layout_nota
