#pragma once

// The re-billing order of a goods return: the record rules of the goods-return
// wizard's order dataset `Q_Pedido` (ORBEX_VEN.PEDIDO, cached updates through
// `UPD_Pedido`), written once here and installed on the wizard's dataset.
//
// What is installed:
//  - the statement of `Q_Pedido` (one order by :SEQUENCIAL_PEDIDO with its
//    descriptions and totals, never a cancelled order) and the three statements of
//    `UPD_Pedido`;
//  - after open: the display formats of the totals;
//  - on a new row: the defaults (key from the company's order sequence, company,
//    typist, market, situation, dates, number, loading order);
//  - before every post: the checks and completions of the order, in their fixed
//    order, each failing one telling the user and aborting the post silently.
//
// The occurrence of a new order (when CONFIG_ORBEX.CONTROLA_NUMERACAO_PEDIDO is 1)
// is written in the save's transaction, after the order's row is applied: an order
// that is never saved leaves no occurrence behind. The record editor's commit hook
// calls GravaOcorrenciaPendente; GravaPedido does the whole save for the entry's
// buttons that store the order before its items.

#include <QString>
#include <QVariant>

#include <functional>

namespace db {
class Query;
class UpdateSQL;
}  // namespace db

namespace outgoing {

class RegrasPedidoDevolucao {
public:
    // Installs the rules on the caller's dataset and update object, which outlive
    // this object (the wizard owns all three). `empresaDevolucao` gives the company
    // of the goods return in progress.
    RegrasPedidoDevolucao(db::Query& Q_Pedido, db::UpdateSQL& UPD_Pedido, std::function<double()> empresaDevolucao);
    ~RegrasPedidoDevolucao();
    RegrasPedidoDevolucao(const RegrasPedidoDevolucao&) = delete;
    RegrasPedidoDevolucao& operator=(const RegrasPedidoDevolucao&) = delete;

    db::Query& Q_Pedido() const { return q_; }
    db::UpdateSQL& UPD_Pedido() const { return upd_; }
    double EmpresaDevolucao() const;

    // Opens `Q_Pedido` on one order (closed first).
    void AbrePedido(double sequencialPedido);

    // The key of the order inserted last (the wizard's `pedido`); 0 before any.
    double pedido = 0;
    // CONFIG_ORBEX.CONTROLA_NUMERACAO_PEDIDO as read at the last insert.
    int v_controla_numeracao_pedido = 0;

    // State of the order entry that the checks read; the entry sets it as it opens
    // and as its fields are left. Defaults are those of an entry that is not open.
    QString vFiltro_digitacao_pedido;  // 'E' sales team, 'R' region, other: neither
    int especie_pagamento_cliente = 0;  // 1: the client's own payment species
    bool tabelaPrecoHabilitada = false;  // the entry's price-table button is enabled
    int visualizarPedidos = 1;           // VISUALIZAR_PEDIDOS of the user's permission row
    // Puts the focus on the entry's sales-team edit (a team check that failed).
    std::function<void()> focaEquipeVenda;

    // In the save's open transaction, once the order's row is applied: writes the
    // occurrence of the order inserted last when one is due and the database has none.
    void GravaOcorrenciaPendente();
    bool OcorrenciaPendente() const { return ocorrenciaPendente_; }

    // Stores the order row: posts it when in edit or insert, applies the cached
    // change and writes the pending occurrence in one transaction (inside the
    // caller's when one is open), then clears the cache. On failure everything is
    // rolled back, the row stays in edit with the user's values and the error
    // propagates (a failed check propagates as the silent abort). Inside a caller's
    // transaction the cache is kept until the caller commits and clears it.
    void GravaPedido();

private:
    void AposAbrir();
    void NovoRegistro();
    void AntesDeGravar();

    db::Query& q_;
    db::UpdateSQL& upd_;
    std::function<double()> empresaDevolucao_;
    bool ocorrenciaPendente_ = false;
};

}  // namespace outgoing
