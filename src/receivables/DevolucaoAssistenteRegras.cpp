/*
 * Pure mappings from the return kind and its flags to codes, column names and wizard pages,
 * holding no state.
 */
#include "src/receivables/DevolucaoAssistenteRegras.h"

namespace receivables {

QString TipoDevolucaoCodigo(int tipo, bool quebraPeso) {
    if (quebraPeso) return QStringLiteral("Q");
    switch (tipo) {
    case 1: return QStringLiteral("R");
    case 3:
    case 4: return QStringLiteral("B");
    case 8: return QStringLiteral("O");
    default: return QStringLiteral("D");
    }
}

QString ColunaInstrucaoDevolucao(int tipo, int parcialIntegral, bool quebraPeso) {
    // Has to precede the next test, which also accepts kind 0. Kind 1 with a weight break is not
    // caught here and still gets the partial or integral column.
    if (tipo == 6 || (tipo == 0 && quebraPeso)) return QStringLiteral("CLASSIFICACAO_SEM_ENVIO");
    if (tipo == 0 || tipo == 1) return ColunaInstrucaoIntegral(tipo, parcialIntegral);
    if (tipo == 3 || tipo == 4) return QStringLiteral("CODIGO_BONIFICACAO");
    if (tipo == 8) return QStringLiteral("DEVOLUCAO_OUTRA_VENDA_S_ENVIO");
    return {};
}

QString ColunaInstrucaoIntegral(int tipo, int parcialIntegral) {
    if (tipo != 0 && tipo != 1) return {};
    // Any parcialIntegral other than 0 or 1 yields an empty name, also for
    // ColunaInstrucaoDevolucao, which delegates kinds 0 and 1 here.
    if (parcialIntegral == 0) return QStringLiteral("CODIGO_INSTRUCAO_PARCIAL");
    if (parcialIntegral == 1) return QStringLiteral("CODIGO_INSTRUCAO_INTEGRAL");
    return {};
}

int PaginaAposMotivo(int tipo) {
    switch (tipo) {
    case 0: case 1: case 3: case 4: case 6: case 7: return 0;
    case 8: return 10;
    default: return -1;
    }
}

}  // namespace receivables
