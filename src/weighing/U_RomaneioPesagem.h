#pragma once

// The default weighing romaneio of a slaughter lot (carcass layouts A, B, C, D and
// plain), printed into the order editor's text printer inside the dispatch's
// frame: the printer only places texts, it neither opens nor closes the document.

#include "platform/report/RDprint.h"
#include "src/weighing/RomaneioDados.h"

namespace weighing {

// `faixa` is the editor's primeira_cabeca/ultima_cabeca pair: the dispatch sets the
// last weighing, the print sets the first (and the last when it is still 0).
void ImprimeRomaneioPesagem(report::TRDprint& rdprint, FonteRomaneio& fonte, FaixaPesagens& faixa);

// The priced romaneio (layout L): the same unit and state, the lot's price per
// arroba in the classification table.
void ImprimeRomaneioPesagemPreco(report::TRDprint& rdprint, FonteRomaneio& fonte, FaixaPesagens& faixa);

}  // namespace weighing
