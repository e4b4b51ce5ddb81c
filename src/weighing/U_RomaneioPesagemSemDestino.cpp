/*
 * Prints the SemDestino variant of the weighing romaneio through a composer object of its own,
 * kept alive between prints.
 */
#include "src/weighing/U_RomaneioPesagemSemDestino.h"

#include "src/weighing/RomaneioComposicao.h"

namespace weighing {

namespace {
ComposicaoRomaneio g_romaneioSemDestino;
}  // namespace

void ImprimeRomaneioPesagemSemDestino(report::TRDprint& rdprint, FonteRomaneio& fonte, FaixaPesagens& faixa) {
    g_romaneioSemDestino.compor(rdprint, fonte, VarianteRomaneio::SemDestino, faixa);
}

}  // namespace weighing
