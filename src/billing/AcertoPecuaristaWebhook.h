#pragma once

// The farmer's settlement as the webhook service receives it when the settlement is
// closed or reopened: the header, its payment lines and its fiscal documents with
// their items in one JSON document, sent through the webhook connection (TConexao)
// inside the transaction of the close or reopening.

#include <QString>

#include "platform/data/Query.h"
#include "platform/net/Json.h"

inline const QString kWebhookRecursoAcertoPecuarista = QStringLiteral("AcertoPecuarista");

class TAcertoPecuarista {
public:
    TAcertoPecuarista();

    // The settlement with its order's company and farmer (parameter id_acerto).
    db::Query TDadosAcerto;
    // Its payment lines (parameter ID_ACERTO).
    db::Query TFormaPagamentoAcerto;
    // Its fiscal documents from the seven sources (parameter id_acerto).
    db::Query TDocumentoAcerto;
    // The items of one NF-e (parameter id_nota_fiscal).
    db::Query TItemDocumentoAcerto;

    // The envelope for the settlement and the operation letter ("I", "D"), from the
    // queries; returns the text to report instead when a part is missing.
    net::Json Documento(const QString& AId_Acerto, const QString& AOperacao, QString& erro);

    // Builds and posts the document; "OK" (also when the resource is not enabled) or
    // the failure's text. Raises nothing.
    QString Post_AcertoPecuarista(const QString& AId_Acerto, const QString& AOperacao, const QString& AJsonRetorno);
};
