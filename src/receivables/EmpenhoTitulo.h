#pragma once

// The checks of a receivable title's commitment (or accounting account, in a plant
// with the unified chart of accounts) that every screen writing such a title makes
// before it posts (each screen shows its own message), and the search and exit check
// of the commitment edits of the title detail and the complementary title.

#include <QString>
#include <QVariant>

namespace receivables {

// The commitment belongs to a group of revenues ("R") or non-operating items ("I").
bool EmpenhoDeReceita(const QVariant& codigoEmpenho);

// Unified chart: the commitment is an active financial one whose code is a leaf
// accounting account of the company or of the head office it is a branch of.
bool ContaContabilDaEmpresa(const QVariant& codigoEmpenho, const QVariant& codigoEmpresa);

// What the commitment edit of a title finds for a typed code when it is left.
enum class SituacaoEmpenho { Valido, NaoUltimoNivel, Desativado, NaoFinanceiro };

// With the unified chart: the code's accounting account of the company or of a head
// office it is a branch of (a code without one reads as deactivated), an account with
// children before the code's flags; without it: the flags of the commitment alone (an
// unknown code reads as deactivated).
SituacaoEmpenho SituacaoEmpenhoTitulo(const QVariant& codigoEmpenho, const QVariant& codigoEmpresa, bool planoUnificado);

// The warning for a refused code, "Conta Contábil ..." under the unified chart and
// "Empenho ..." without it (`digitado`, the code as typed, names an account with
// children); empty for a valid code.
QString AvisoEmpenhoTitulo(SituacaoEmpenho situacao, bool planoUnificado, const QString& digitado);

// The commitment search of a title (words on the description): the active financial
// commitments of revenue and non-operating groups, by code; with the unified chart only
// those that are a leaf accounting account of the company or of a head office it is a
// branch of. The chosen code, Null when cancelled.
QVariant PesquisaEmpenhoTitulo(bool planoUnificado, const QVariant& codigoEmpresa);

}  // namespace receivables
