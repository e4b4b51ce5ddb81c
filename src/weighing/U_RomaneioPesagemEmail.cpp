#include "src/weighing/U_RomaneioPesagemEmail.h"

#include "src/weighing/RomaneioComposicao.h"

namespace weighing {

namespace {
ComposicaoRomaneio g_romaneioEmail;
}  // namespace

void ImprimeRomaneioPesagemEmail(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                                 FonteRomaneio& fonte) {
    ImprimeEmMoldura(rdprint, paraImpressora, arquivo, 90, false, [&] {
        FaixaPesagens faixa;  // the e-mail's print keeps its range to itself
        g_romaneioEmail.compor(rdprint, fonte, VarianteRomaneio::Email, faixa);
    });
}

}  // namespace weighing
