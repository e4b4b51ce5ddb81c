#pragma once

// Rules that the payable and receivable title lists share: the text search of their
// lists (operators, the value bound, the operator written into a section), the status
// boxes' sections, the issue-date window of a loose title and the number and due
// date of a new installment.

#include <QDate>
#include <QString>
#include <QStringList>

namespace titulos {

// The operator chooser's nine items, in order.
const QStringList& OperadoresPesquisa();
// The operator the statement gets for a chooser item: "LIKE" for "Contendo",
// "Iniciado" and "Finalizado", the item itself for the six comparisons. Empty for
// anything else, and for a LIKE item on a field compared as number or date
// (`comparado`): the statement never takes an operator that is not one of the chooser's.
QString OperadorSqlPesquisa(bool comparado, const QString& item);
enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };
// The typed text as the search binds it: trimmed and upper- or lower-cased, or as
// typed; "Contendo" wraps it in "%", "Iniciado" appends one, "Finalizado" prepends one.
QString ValorPesquisa(const QString& texto, const QString& item, CaixaPesquisa caixa);
// Puts the operator into the statement line that holds the marker: every
// `placeholder` of that line becomes the operator. Lines without the marker stay.
void AplicaOperadorPesquisa(QStringList& sql, const QString& marcador, const QString& operadorSql,
                            const QString& placeholder = QStringLiteral("="));

// The sections of the lists' status rule switched on by the flags "S"/"N" of the
// check boxes "Abertos", "Liquidados" and "Vencidos" (names without "CRITERIO-").
QStringList SecoesStatus(const QString& aberto, const QString& liquidado, const QString& vencido);

// The number of the `passo`-th new installment (from 1) of a title numbered `numero`.
// Read with every "/" as "-": the prefix before the first "-", the installment between
// the first and the second (or after the first; the whole number without "-"; "1" when
// empty) and the suffix after the second. The first new installment counts on from
// the title's own; one whose installment part is not a whole number starts at 2 for a
// contract (the title itself being the first) and at 1 otherwise. The number is
// prefix + "-" + counter, with "/" + suffix when there is one.
QString NumeroParcela(const QString& numero, int passo, bool contrato);

// How the due dates of new installments are set.
enum class PrazoParcela { DataFixa, DiaFixo, ProjecaoDias };

// The due date of the `passo`-th installment in the modes that need no calendar of the
// database: every installment on the base date, or `dias` more per installment.
QDate VencimentoParcela(PrazoParcela prazo, const QDate& base, int dias, int passo);

// The refusal of a loose title's issue date outside the `dias` days up to `hoje`
// ("Data de Emissão não permitida!" with the window in "dd/mm/yyyy"); empty when the
// date lies inside them.
QString RecusaDataEmissao(int dias, const QDate& hoje, const QDate& emissao);

}  // namespace titulos
