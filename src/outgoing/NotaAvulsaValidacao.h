#pragma once

// The manual invoice record's checks and completions before post that need neither a
// window nor the database: the required fields, the rural-producer series range and
// the NF-e purpose. The list's before-post runs them in their place among the others.

#include <QString>
#include <QVariant>

namespace outgoing {

// A refusal: the message and the field whose edit takes the focus.
struct RecusaCampo {
    QString mensagem;
    QString campo;
    bool recusada() const { return !mensagem.isEmpty(); }
};

// DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS and CODIGO_INDICE must not be null, tested
// in this order.
RecusaCampo RecusaCamposObrigatorios(const QVariant& dataEmissao, const QVariant& dataSaida,
                                     const QVariant& totalProdutos, const QVariant& codigoIndice);

// For a rural-producer NF-e category a series that is not empty must be a number from
// 920 to 969; an empty one is not checked.
RecusaCampo RecusaSerieProdutorRural(bool categoriaProdutorRural, const QString& serie);

// FINALIDADE_EMISSAO before post: with the reference-invoice group visible an empty
// purpose becomes "2" and any other stays; otherwise "3" for an ICMS-credit transfer
// category, else "1".
QString FinalidadeEmissao(bool referenciaVisivel, const QString& finalidade, bool transferenciaIcms);

// The CFOP against the states: a recipient of the company's state takes a nature "DE"
// (within the state), one abroad ("EX") a nature "EI", any other state a nature "FE".
// Returns the refusal's message, empty when the nature fits.
QString RecusaNaturezaPorEstado(const QString& ufEmpresa, const QString& ufDestino, const QString& tipoNatureza);

}  // namespace outgoing
