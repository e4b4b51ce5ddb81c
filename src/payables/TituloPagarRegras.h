#pragma once

// The payable title's rules that need neither a window nor the database: the net value
// of a title on a given day, the clean-up of a typed title number, the status rule of
// the title list's optional criteria and the rounding of amounts to cents.

#include <QDate>
#include <QString>
#include <QStringList>

namespace payables {

// What the net value of a title depends on, as the record holds it.
struct ValoresTitulo {
    double valor = 0;
    double abatimento = 0;
    double multa = 0;
    double moraDiaria = 0;
    double valorJuros = 0;
    double desconto = 0;
    QString descTipoDesconto;  // "%" percent of the value, anything else an amount
    double descontoDiario = 0;
    double taxaBoleto = 0;
    QDate dataVencimentoOriginal;  // invalid: none
    QDate dataDesconto;            // invalid: none
    bool baixado = false;          // the title has a write-off date
};

// The title's net value as of `hoje`: the value (less a rebate), plus the fine and the
// daily interest when late and the fixed interest, less the discount in force (or the
// daily discount for the days before the due date), plus the boleto fee; a paid title
// is worth 0. Seen on a Monday, a due date on the weekend before counts from the
// Monday after it. A title without an original due date is never late. Not rounded.
double CalculaValorLiquidoHoje(const ValoresTitulo& titulo, const QDate& hoje);

// The typed title number with the characters the banks' files refuse replaced: "$",
// "@", "^", "`", "~", "ª", "º" and "´" by ".", accented vowels by their plain vowel;
// every other character (the c-cedilla too) stays.
QString LimpaNumeroTitulo(const QString& numero);

// The sections of the list's status rule switched on by the flags "S"/"N" of the
// check boxes "Abertos", "Liquidados" and "Vencidos" (names without "CRITERIO-").
QStringList SecoesStatus(const QString& aberto, const QString& liquidado, const QString& vencido);

// Rounded to `digitos` decimals, halves to the even neighbour.
double ArredondaValor(int digitos, double valor);

}  // namespace payables
