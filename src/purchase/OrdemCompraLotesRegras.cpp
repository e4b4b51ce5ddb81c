/*
 * Turns values handed over by the caller into button states, open price columns, weights and
 * prices, without keeping state or reading a dataset. An empty optional in an answer means the
 * control stays as it is, which is not the same as false. The arithmetic works on plain doubles
 * and rounds only where it calls Arredonda.
 */
#include "src/purchase/OrdemCompraLotesRegras.h"

#include "src/frame/Rotinas.h"

namespace ordem_compra {

BotoesLote BotoesDoLote(const EstadoLote& lote) {
    BotoesLote b;
    if (lote.vazio) {
        // As a lot neither settled, closed nor released; the reclassification has no lot.
        const EstadoLote nenhum{.pesoVivo = lote.pesoVivo};
        // The copy has vazio false, so the recursion ends after one step; the carried pesoVivo
        // still opens the price buttons of a live-weight order.
        b = BotoesDoLote(nenhum);
        b.reclassificacao = false;
        return b;
    }
    if (lote.existeAcerto) {
        b.reclassificacao = false;
        return b;
    }
    // A live-weight order need not wait for the lot's closing at slaughter. Once released, the lot
    // offers just the undo, and not even that while a settlement is active.
    if (lote.encerrado || lote.pesoVivo) {
        if (!lote.liberado) {
            b.alteraPrecos = true;
            b.liberaFaturamento = true;
            b.liberadoFaturamento = true;
            b.liberaNegociacao = true;
            b.comissaoEditavel = true;
        } else if (!lote.acertoAtivo) {
            b.liberaFaturamento = true;
            b.liberadoFaturamento = false;
            b.liberaNegociacao = false;
        }
    }
    return b;
}

std::optional<bool> BotaoAcerto(bool precosCompletos, const std::optional<AcertoDaOrdem>& primeiro,
                                const QString& situacao) {
    if (!precosCompletos || !primeiro) return false;
    if (situacao == QLatin1String("AC") && (primeiro->semNota || primeiro->encerrado)) return true;
    return std::nullopt;
}

QString DicaLiberaFaturamento(bool liberar) {
    return liberar ? QStringLiteral("Libera Ordem de Compra para o Faturamento.")
                   : QStringLiteral("Desfaz Liberação da Ordem de Compra para o Faturamento.");
}

namespace {

// For live-weight orders: validarCotaOc 2 closes the price, 1 closes it unless
// utilizaLiberacaoPreco is on, and otherwise controleDesconto decides.
bool regraA(const ParametrosPrecos& p) {
    if (p.validarCotaOc == 1 && !p.utilizaLiberacaoPreco) return false;
    if (p.validarCotaOc != 2) return !p.controleDesconto;
    return false;
}

// For carcass orders: the same validarCotaOc cases, with permiteAlterarPrecosLote in place of
// controleDesconto.
bool regraB(const ParametrosPrecos& p) {
    if (!p.permiteAlterarPrecosLote) return false;
    if (p.validarCotaOc == 1 && !p.utilizaLiberacaoPreco) return false;
    return p.validarCotaOc != 2;
}

}  // namespace

ColunasPreco ColunasAbertas(const ParametrosPrecos& p, const LinhaPreco& linha, bool aoEntrar) {
    ColunasPreco c;
    c.especiePauta = c.especieNota = aoEntrar || !p.loteLiberado;
    c.descontoEfetuado = !p.controleDesconto;
    c.quantidadeAcerto = true;
    c.funrural = true;
    if (!p.pesoVivo) {
        c.unitarioAjustado = regraB(p);
        return c;
    }
    c.unitarioAjustado = regraA(p);
    if (!linha.vivo) {
        c.especieNota = true;
    } else if (!linha.condenacao) {
        c.classificacao = c.tipificacao = c.qualidade = true;
        c.quantidade = aoEntrar || !p.pesagemItemRecebimento;
        c.pesoBruto = !p.pesagemItemRecebimento;
        c.especiePauta = c.especieNota = true;
    } else {
        c.pesoBruto = !p.pesagemItemRecebimento;
        c.descontoEfetuado = false;
        c.quantidadeAcerto = false;
    }
    // Comes last because it overrides what the row kind opened; carcass orders have already
    // returned.
    if (p.segmentarAcertoVivoDestino) c.tipificacao = c.quantidade = c.pesoBruto = false;
    return c;
}

double ValorLinha(double pesoLiquido, double valorUnitario, bool arroba) {
    const double valor = arroba ? pesoLiquido * valorUnitario / 15 : pesoLiquido * valorUnitario;
    return Arredonda(2, valor);
}

// Both parts are rounded separately and the bonus is taken from the undiscounted price: 10.00 with
// a 5% discount and a 3% bonus gives 10 - 0.50 + 0.30 = 9.80.
double UnitarioCalculado(double original, double descontoPercentual, const QString& tipoBonus, double valorBonus) {
    const double bonus = tipoBonus == QLatin1String("V") ? valorBonus : original * valorBonus / 100;
    return original - Arredonda(2, original * descontoPercentual / 100) + Arredonda(2, bonus);
}

// The percentages do not add up: 500 with 2% effected and 3% typification gives 490, and less 5 kg
// 485.
double PesoLiquidoVivo(double peso, double descontoEfetuado, double descontoTipificacao, double descontoPeso) {
    double liquido = peso;
    if (descontoEfetuado > 0)
        liquido = peso - descontoEfetuado * peso / 100;
    else if (descontoTipificacao > 0)
        liquido = peso - descontoTipificacao * peso / 100;
    return liquido - descontoPeso;
}

double PesoLiquidoCarcaca(double pesoPesagens, double descontoEfetuado, double descontoPeso) {
    const double liquido = descontoEfetuado == 0 ? pesoPesagens : pesoPesagens - descontoEfetuado * pesoPesagens / 100;
    return liquido - descontoPeso;
}

// There is no typification fallback here: 500 less 2% is 490, at 50% yield 245, and less 5 kg 240.
double PesoLiquidoGravacaoVivo(double peso, double descontoEfetuado, double aproveitamento, double descontoPeso) {
    return (peso - peso * descontoEfetuado / 100) * aproveitamento / 100 - descontoPeso;
}

// The total already counts the row's former heads, so they come out first: 40 - 10 + 15 = 45 stays
// within a limit of 45, while 16 new heads exceed it.
bool QuantidadeExcedida(double totalAcertoLote, double quantidadeAnterior, double quantidadeNova,
                        double quantidadeInicial) {
    return totalAcertoLote - quantidadeAnterior + quantidadeNova > quantidadeInicial;
}

double RendimentoLote(double pesoAbate, double pesoFazendaLiquido) {
    if (pesoAbate <= 0 || pesoFazendaLiquido <= 0) return 0;
    return Arredonda(2, pesoAbate / pesoFazendaLiquido * 100);
}

}  // namespace ordem_compra
