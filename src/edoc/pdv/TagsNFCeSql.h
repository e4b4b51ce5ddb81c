#pragma once

// The tag queries of a coupon's TX2 text (NFC-e, or NF-e of the coupon). Each column's
// alias is a TX2 field name, quoted so that it reaches the e-doc manager as the layout
// spells it; the last column is the coupon's key and is never written. They run on the
// point-of-sale connection, except the intermediary row, which reads no table.

#include <QStringList>

namespace tagsnfce {

// The highest coupon id of the coupon's items of ICMS code 900 (:P_ID_CUPOM).
QStringList existeCST900();
// The header (:P_ID_CUPOM, :PTIPO_ENVIO, :PVERSAO_XML_NFE, :AMBIENTE, :EMPRESA, :MODELO_DOC).
QStringList cabecalho();
// The totals (:P_ID_CUPOM, :PVERSAO_XML_NFE, :PEXISTECST900).
QStringList totais();
// The change of layout 3.10, written after "SALVAR" (:P_ID_CUPOM).
QStringList extra();
// The items in their order (:P_ID_CUPOM).
QStringList itens();
// The payments, card receipts first (:P_ID_CUPOM, :PVERSAO_XML, :ENVIOU_B25C,
// :CNPJ_INTERMED, :EMPRESA, :MODELO_DOC, :AMBIENTE).
QStringList pagamentos();
// The intermediary (:ENVIOU_B25C, :CNPJ_INTERMED, :ID_PERFIL).
QStringList intermediador();

// The CF-e SAT of a coupon (:P_ID_CUPOM): its SAT parameters, the header, the items in
// their insertion order and the payments. Every column before "FIM" is a field.
QStringList satParametros();
QStringList satCabecalho();
QStringList satItens();
QStringList satPagamentos();

}  // namespace tagsnfce
