#pragma once

// Rules of the goods-return wizard that need no window and no database: the return
// type its registration passes to the package, and which instruction code of the
// company's financial parameters the instruction steps preset.

#include <QString>

namespace receivables {

// 'Q' for a weight break; otherwise by the return kind: 1 'R', 3 and 4 'B', 8 'O',
// every other kind 'D'.
QString TipoDevolucaoCodigo(int tipo, bool quebraPeso);

// The column of ORBEX_FIN.PARAMETROS whose code the rebate instruction (pages 1, 5
// and 9) presets, empty when none: classification for kind 6 or a weight break of kind
// 0, the partial or integral code for kinds 0 and 1, the bonus code for kinds 3 and 4,
// the other-sale code for kind 8.
QString ColunaInstrucaoDevolucao(int tipo, int parcialIntegral, bool quebraPeso);

// The same for the full-return instruction of page 2: only the partial or integral
// code of kinds 0 and 1, whatever the weight break.
QString ColunaInstrucaoIntegral(int tipo, int parcialIntegral);

// The page the reason page's "Avançar" leads to (-1: it does nothing): kind 8 asks the
// rebate order first, kinds 2 and 5 never register from there.
int PaginaAposMotivo(int tipo);

}  // namespace receivables
