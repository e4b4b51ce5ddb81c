#pragma once

// The statements of the outgoing invoices' NF-e text: manual invoices (mode "A")
// and the invoices of a shipping list (mode "F"). Every field comes out as the text
// the emitter reads, as the incoming invoices' statements do.

#include <QStringList>

namespace nfesaida {

// One row per invoice under key 1 of ORBEX.CLAUSULA_IN, by invoice number.
QStringList cabecalho(bool romaneio);
// The items of one invoice (:SEQUENCIAL_NOTA), in item order.
QStringList itensAvulsa();
QStringList itensFaturamento();
// The documents a manual invoice refers to (:SEQUENCIAL_NOTA), in their order.
QStringList referenciadas();
// The receivable titles that bill an invoice (:SEQUENCIAL_NOTA, :NFAT).
QStringList titulos();
// The information rows of an outgoing invoice (:SEQUENCIAL_NOTA, :TIPO).
QStringList informacoes();
// What the generator shows of an outgoing invoice (:CHAVE).
QStringList dadosNota();

}  // namespace nfesaida
