#pragma once

// The stock reclassification as the webhook service receives it: the goods that pass
// from one product code to another in a document (a reclassification table of
// production "OP", an incoming invoice's reception "NF", a shipping list's billing
// "FAT", a production table's deboning "EP"), read from the database as a header and its items and posted in the webhook
// envelope through the webhook connection (TConexao), which logs the exchange.
//
// Each document type is one branch of the header query and one of the items query
// (only the branch of the type asked can return rows); a type is added as a branch.

#include <QString>

#include "platform/data/Query.h"
#include "platform/net/Json.h"

inline const QString kWebhookRecursoReclassificacao = QStringLiteral("Reclassificacao");

class TReclassificacao {
public:
    TReclassificacao();

    // The header (columns "codigo_empresa", "data", "documento"; the first row is the
    // header) and the items ("codigo_produto_origem", "codigo_almoxarifado_origem",
    // "id_endereco_origem", "codigo_produto_destino", "codigo_almoxarifado_destino",
    // "id_endereco_destino", "quantidade", "peso") of a document, both with the
    // parameters ID_RECLASSIFICACAO (the document's id) and TIPO (its type).
    db::Query TCabecalhoReclassificacao;
    db::Query TItemReclassificacao;

    // Reopens both queries for the document.
    void Abre(double idReclassificacao, const QString& tipo);
    // The envelope of the open queries: "documento" "Reclassificacao", the operation's
    // word, the id as a number and "dados" (the header row with its "itens").
    net::Json Documento(const QString& AId_Reclassificacao, const QString& AOperacao) const;

    // Reads and posts the document; "OK" (also when the resource is not enabled or the
    // document has no header) or the failure's text. Raises nothing.
    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                 const QString& ATipoReclassificacao, const QString& AJsonRetorno);
};
