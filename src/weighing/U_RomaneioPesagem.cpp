#include "src/weighing/U_RomaneioPesagem.h"

#include "src/weighing/RomaneioComposicao.h"

namespace weighing {

namespace {
// The unit's printing state, set afresh by every print.
ComposicaoRomaneio g_romaneio;
}  // namespace

void ImprimeRomaneioPesagem(report::TRDprint& rdprint, FonteRomaneio& fonte, FaixaPesagens& faixa) {
    g_romaneio.compor(rdprint, fonte, VarianteRomaneio::Padrao, faixa);
}

void ImprimeRomaneioPesagemPreco(report::TRDprint& rdprint, FonteRomaneio& fonte, FaixaPesagens& faixa) {
    g_romaneio.comporPreco(rdprint, fonte, faixa);
}

}  // namespace weighing
