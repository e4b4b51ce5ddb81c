#include "src/purchase/AcertoRegras.h"

#include "src/frame/Rotinas.h"

namespace ordem_compra {

double Redonda(int casas, double valor) { return Arredonda(casas, valor); }

EmpenhoAcerto EmpenhoDaForma(bool compraTransferencia, std::optional<double> dias) {
    if (compraTransferencia) return EmpenhoAcerto::Transferencia;
    return dias && *dias > 10 ? EmpenhoAcerto::APrazo : EmpenhoAcerto::AVista;
}

std::optional<double> ValorPelaPorcentagem(std::optional<double> valorAtual, double porcentagem, double valorLiquido) {
    if (valorAtual && *valorAtual != 0) return std::nullopt;
    // Worked out in cents, never in the binary product (37,5 % of 27,24 is 10,215, which
    // the double holds as 10,2149999...).
    return CentavosValor(PercentualEmCentavos(valorLiquido, porcentagem));
}

}  // namespace ordem_compra
