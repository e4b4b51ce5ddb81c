#pragma once

// The payment terms of an order: how its lines add up, how a line's due date follows
// its payment form, and the shortest term the accounting account allows. Pure rules
// over values read by the order's editor, so that every boundary is checked without
// a screen.

#include <QDate>
#include <QString>
#include <QVariant>

namespace ordem_compra {

// The text of the grid's "Forma Pag." for a form's type: "A Vista" for "VI", "A Prazo"
// for "PR", empty for anything else.
QString DescricaoFormaPagamento(const QString& tipo);
// The type a line takes from that text before it is saved: "VI", "PR", or `atual` when
// the text is neither.
QString TipoFormaPagamento(const QString& descricao, const QString& atual);

// Whether the saved lines of the order would pass 100 % with this line: a new line adds
// its percentage to `somaGravada`; an altered one replaces `anterior` (its percentage
// when its column was entered). Compared at the four decimals the table keeps, so that
// shares typed to the cent that make exactly 100 pass.
bool SomaPercentualUltrapassa(double somaGravada, double percentual, bool novaLinha, double anterior);

// Whether leaving the payment-form column recomputes the line's due date: a line
// without a date, or whose days (null when it had no form) differ from the new form's.
bool RecalculaVencimento(const QVariant& data, const QVariant& diasAnteriores, const QVariant& diasNovos);
// The due date of a form `dias` days after the slaughter.
QDate VencimentoPorDias(const QDate& dataAbate, int dias);

// The accounting account a line is charged to: the company's transfer account for a
// transfer purchase; otherwise the configured cash account for a "VI" line and the term
// account for any other. Null when that setting is empty.
QVariant ContaEmpenhoLinha(bool compraTransferencia, const QVariant& empenhoTransferencia, const QString& formaPagamento,
                           const QVariant& empenhoAVista, const QVariant& empenhoAPrazo);

// The second line of the refusal when the line's days are below the minimum term: the
// account's own minimum when it has one, else the company's default; empty when the
// line's days reach the minimum that applies.
QString MensagemPrazoMinimo(const QVariant& conta, const QVariant& diasPadrao, const QVariant& diasConta, double diasLinha);

}  // namespace ordem_compra
