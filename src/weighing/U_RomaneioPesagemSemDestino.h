#pragma once

// The weighing romaneio without the destination line and the lot sequence, for
// the dispatch's layout K; printed into the order editor's open text printer.

#include "platform/report/RDprint.h"
#include "src/weighing/RomaneioDados.h"

namespace weighing {

void ImprimeRomaneioPesagemSemDestino(report::TRDprint& rdprint, FonteRomaneio& fonte, FaixaPesagens& faixa);

}  // namespace weighing
