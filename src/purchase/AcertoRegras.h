#pragma once

// The order's settlement payment lines: the figures and choices the line editor makes
// without a window (the value a percentage gives, the budget item a payment term
// takes). Screen money is rounded on the decimal value the user sees, halves to the
// even neighbour.

#include <optional>

namespace ordem_compra {

// `valor` rounded to `casas` places, halves to the even neighbour (Redonda(2, 0.125)
// is 0.12, Redonda(2, 0.135) is 0.14).
double Redonda(int casas, double valor);

// The budget item a payment term gives a line: the company's transfer item on a
// transfer purchase, the term item for more than 10 days, the cash item otherwise
// (a term without days is cash).
enum class EmpenhoAcerto { Transferencia, APrazo, AVista };
EmpenhoAcerto EmpenhoDaForma(bool compraTransferencia, std::optional<double> dias);

// The value a typed percentage gives a line: the percentage of the net value, rounded
// to the cent with halves to the even cent on the decimal values; only while the line
// has no value (empty or 0); a typed value stays (empty result).
std::optional<double> ValorPelaPorcentagem(std::optional<double> valorAtual, double porcentagem, double valorLiquido);

}  // namespace ordem_compra
