#pragma once

// The weighing romaneio framed by itself, on a given text printer: to the printer
// (through Setup) or into a text file for the farmer's e-mail. The document is
// closed in every case, also when composing fails; a document written to a text
// file is never handed to a printer.

#include <QString>

#include "platform/report/RDprint.h"
#include "src/weighing/RomaneioDados.h"

namespace weighing {

// `fonte` answers for one lot and company (the e-mail's own work queries).
void ImprimeRomaneioPesagemEmail(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                                 FonteRomaneio& fonte);

// The frame the self-framed slips share: page settings, Abrir, the composition,
// then Setup or gerarTXT and Fechar; a failure closes the document unprinted. `colunas` is 90 or 80; `fonte12`
// switches the default font to 12 characters per inch.
template <typename Compor>
void ImprimeEmMoldura(report::TRDprint& rd, bool paraImpressora, const QString& arquivo, int colunas, bool fonte12,
                      Compor&& compor) {
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = colunas;
    rd.UsaGerenciadorImpr = true;
    rd.TamanhoQteLPP = report::Seis;
    if (fonte12) rd.FonteTamanhoPadrao = report::S12cpp;
    rd.Abrir();
    try {
        compor();
        if (paraImpressora) rd.Setup();
        else rd.gerarTXT(arquivo);  // Fechar then prints nothing: the file was asked for
    } catch (...) {
        // Closed without printing: half a slip on paper is worse than none.
        rd.Abandonar();
        throw;
    }
    rd.Fechar();
}

}  // namespace weighing
