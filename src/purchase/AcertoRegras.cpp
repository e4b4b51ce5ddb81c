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
    return Redonda(2, porcentagem * valorLiquido / 100);
}

}  // namespace ordem_compra
