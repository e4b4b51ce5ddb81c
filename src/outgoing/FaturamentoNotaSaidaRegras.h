#pragma once

// The rules of a shipping-list invoice's editors that need no window: an item's line
// total, the kinds of a discount, the weighing check's verdict and the method-C title
// number.

#include <QString>

#include <optional>

namespace outgoing {

// What an item's line total is worked on: the weight for a packing company ("FRIG")
// selling by weight (unit type 'P', or the unit choice on "Peso"), else the quantity.
double BaseValorTotalItem(bool frigorifico, const QString& tipoUnidade, bool escolhaPeso, double quantidade, double peso);

// base x unit price x (1 - discount / 100), to the cent, halves to the even cent.
double ValorTotalItem(double base, double valorUnitario, double descontoPercentual);

// The kind the discount grid's description stands for: "Promocional" 'PR', "Especial"
// 'ES', "Concedido" 'CO', anything else 'TR'.
QString TipoDesconto(const QString& descricao);
// The description of a stored kind (the six kinds; empty for any other).
QString DescricaoTipoDesconto(const QString& tipo);

// The weighing check of an item with lots: by unit, the number of lots against the
// quantity as a whole number; by weight, the sum of the lot weights against the
// quantity, both to three decimals. The refusal's text when they differ.
std::optional<QString> RecusaPesagens(bool porUnidade, double pesagens, double quantidade);

// A packing company's title added by hand: the invoice number, "-" and the counter.
QString NumeroTituloMetodoC(double notaSaida, double contador);

}  // namespace outgoing
