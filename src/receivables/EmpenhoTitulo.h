#pragma once

// The checks of a receivable title's commitment (or accounting account, in a plant
// with the unified chart of accounts) that every screen writing such a title makes
// before it posts; each screen shows its own message.

#include <QVariant>

namespace receivables {

// The commitment belongs to a group of revenues ("R") or non-operating items ("I").
bool EmpenhoDeReceita(const QVariant& codigoEmpenho);

// Unified chart: the commitment is an active financial one whose code is a leaf
// accounting account of the company or of the head office it is a branch of.
bool ContaContabilDaEmpresa(const QVariant& codigoEmpenho, const QVariant& codigoEmpresa);

}  // namespace receivables
