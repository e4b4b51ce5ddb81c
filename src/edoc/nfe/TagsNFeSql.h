#pragma once

// The tag queries of the NF-e text. Each column's alias is a TX2 field name, quoted so
// that it reaches the e-doc manager exactly as the layout spells it; the last column
// is the row's key and is never written. The queries of a note's items and of their
// parts read every item of the note at once (their key is the item), so a note costs
// the same number of statements whatever its number of items.

#include <QStringList>

namespace tagsnfe {

// What the text needs before its main query: the key, the company, the model, the
// ICMS codes of the items, the issuer's kind of person (:id_nota).
QStringList dadosNota();
// The main record (:id_nota, :existeCST900, :existeCST51, :impressora_edoc,
// :NAO_ENVIA_TRANSP, :AMBIENTE, :hashCSRT); layouts 4.00 and 3.10.
QStringList nota();
// The referenced documents, in writing order (:id_nota).
QStringList refComplementoEntrada();
QStringList refExportacaoIndireta();
QStringList refDevolucao();
QStringList refEntradaDocumentos();
QStringList refSaidaDocumentos();
QStringList refECF();
QStringList refCupom();
QStringList refNotasProdutor();
QStringList refDevolucaoExportIndireta();
// The invoice (:id_nota, :ambiente) and its instalments (:id_nota).
QStringList fatura();
QStringList duplicatas();
// Export place, fiscal observation, authorised XML readers (:id_nota).
QStringList exportacao();
QStringList obsCont();
QStringList autorizaXML();
// The items (:id_nota_fiscal, :MODELO_DOC, :AMBIENTE, :EMPRESA) and, for every item of
// the note at once, its import declarations, additions, export tags, indirect-export
// rows and drawback act (:id_nota_fiscal), each keyed by the item.
QStringList itens();
QStringList itensDI();
QStringList itensDIAdicoes();
QStringList itensExportacao();
QStringList itensExportacaoIndireta();
QStringList itensDrawback();
// The payment groups YA and the intermediary group YB (:id_nota_fiscal, :EMPRESA,
// :MODELO_DOC, :AMBIENTE, :ENVIOU_B25C, :CNPJ_INTERMED, :ID_PERFIL).
QStringList pagamentoCartao();
QStringList pagamentoOutros();
QStringList intermediador();
// The billing addresses of the recipient ('D') and of the carrier ('T') (:id_nota).
QStringList emails();

}  // namespace tagsnfe
