#pragma once

// The price situation of an order item: where its unit price stands against the
// company's purchase quota of the day (with any price released for the order) or
// against the origination price table of the order. Pure rules over values read by
// the order's editor, so that every regime and boundary is checked without a screen.

#include <QString>

namespace ordem_compra {

// The quota of the species and state on the quota date; `existe` false when the day
// has no quota row (both prices are then 0).
struct CotaPreco {
    bool existe = false;
    double avista = 0;
    double aprazo = 0;
};

// The latest price release of the order, species, payment form and quota date.
struct LiberacaoPreco {
    bool existe = false;
    QString formaPagamento;  // "VI" cash, other: term
    double valor = 0;
};

// A refused price carries the message the user reads; an accepted one its situation.
struct SituacaoPreco {
    QString situacao;
    QString mensagem;
    bool recusado() const { return !mensagem.isEmpty(); }
};

// Quota regime. `metodo` "G" refuses a price above the allowed one; any other method
// records it as waiting for a release ("A").
SituacaoPreco SituacaoPrecoCota(const QString& metodo, const CotaPreco& cota, const LiberacaoPreco& liberacao,
                                const QString& formaPagamento, double valorUnitario);

// Origination price table: within the base value "PO", within base plus margin "DM",
// above it "AM".
QString SituacaoPrecoOriginacao(double valorBase, double margem, double valorUnitario);

// The situation's text as the item list shows it.
QString DescricaoSituacao(const QString& situacao);

}  // namespace ordem_compra
