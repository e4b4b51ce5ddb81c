#pragma once

// The purchase order as the webhook service receives it when the order is approved
// or its approval is undone: the order's header, its payment terms and its items in
// one JSON document, sent through the webhook connection (TConexao), which logs the
// exchange in the integration log.

#include <QString>

#include "platform/data/Query.h"
#include "platform/net/Json.h"
#include "src/frame/U_Conexao.h"

inline const QString kWebhookApi = QStringLiteral("TalvenorWebhooks");
inline const QString kWebhookRecursoOrdemCompra = QStringLiteral("OrdemCompraAnimais");

class TOrdemCompraAnimais {
public:
    TOrdemCompraAnimais();

    // The order's header (found only when its company has purchase parameters), its
    // payment-term lines and its items; each with the parameter ID_ORDEM_COMPRA_GADO.
    db::Query TDadosOrdemCompraAnimais;
    db::Query TFormaPagamentoOrdemCompraAnimais;
    db::Query TItemOrdemCompraAnimal;

    // Reopens the three queries for the order.
    void Abre(double idOrdemCompra);
    // The document of the open queries for the operation letter ("I", "D", ...).
    net::Json Documento(const QString& AId_OrdemCompraAnimais, const QString& AOperacao) const;

    // Builds and posts the document; "OK" (also when the resource is not enabled) or
    // the failure's text. Raises nothing.
    QString Post_OrdemCompraAnimais(const QString& AId_OrdemCompraAnimais, const QString& AOperacao,
                                    const QString& AJsonRetorno);
};
