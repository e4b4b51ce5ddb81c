#include "src/receivables/TituloReceberDetalheRegras.h"

namespace receivables {

namespace {

constexpr ui::TColor rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

}  // namespace

CorSituacao CorSituacaoAprovacao(const QString& situacao) {
    if (situacao == QLatin1String("N")) return {rgb(255, 255, 0), ui::clBlack};
    if (situacao == QLatin1String("A")) return {rgb(0, 158, 15), ui::clWhite};
    if (situacao == QLatin1String("R")) return {rgb(255, 0, 0), ui::clWhite};
    return {rgb(43, 120, 228), ui::clWhite};
}

bool PodeExcluirComentario(bool permiteAutor, bool permiteOutros, bool ehAutor, bool ehUsuarioCobranca) {
    return (permiteAutor && ehAutor) || (permiteOutros && ehUsuarioCobranca);
}

PosicaoPaineisMoeda PaineisMoeda(bool exibe) {
    PosicaoPaineisMoeda p;
    p.nacionalWidth = exibe ? 409 : 608;
    return p;
}

}  // namespace receivables
