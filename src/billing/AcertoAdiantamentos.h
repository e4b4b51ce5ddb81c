#pragma once

// The farmer's advances around a settlement: the open balances that the settlement
// detail's close check and the advances dialog both list, and the routines of the
// advances and occurrences tabs that other settlement screens call.
//
// An advance's balance is what may still be deducted from it:
//   advance - staged for an invoice - already deducted on settlement invoices
//           - reimbursements already received back of it.
// Deductions recorded outside the fiscal documents are not part of this module and
// are never counted.

#include <QStringList>
#include <QVariant>

// The open advances of the farmer: the order's own advances, the titled advances of the
// farmer's other settled orders, and the paid financial advances of the finance module,
// each row with its balance in "Valor" and the sum of all rows in VALOR_TOTAL.
// Parameters: ID_ORDEM_COMPRA_GADO, codigo_fornecedor, codigo_empresa; with
// `ateDataEntrada` also DATA_ENTRADA_NOTA, and only advances issued by that date.
QStringList SqlAdiantamentosEmAberto(bool ateDataEntrada);

// The farmer's supplier code: the supplier of the entity whose code the main window
// shows as "Código Pecuarista" (null when the farmer is no supplier).
QVariant FornecedorPecuarista(const QVariant& codigoEntidade);

// Deletes the payable titles of an incoming invoice, with the payment lines that hold
// them; the titles of advances deducted in it are only unlinked.
void ExcluiTitulosNota(double sequencial_nota_entrada);
// The titles of advances deducted in an invoice hang on it while it stands: they are
// let go (unlinked, never deleted) before the invoice's own titles or the invoice go,
// so that no advance's payment is lost with them.
void DesvinculaTitulosAdiantamento(double sequencial_nota_entrada);

// The advances deducted in the invoices linked to the settlement: of one invoice, or of
// all of them when `vSequencialNotaEntrada` is 0.
double valorAdiantamentoNotaFiscalPessoaJuridica(double vIdAcerto, double vSequencialNotaEntrada);
