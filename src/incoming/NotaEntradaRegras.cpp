#include "src/incoming/NotaEntradaRegras.h"

#include <QtGlobal>

namespace incoming {

double ValorTotalItem(const QString& unidade, double valorUnitario, double quantidade, double peso) {
    return unidade == QLatin1String("KG") ? valorUnitario * peso : valorUnitario * quantidade;
}

Totais CalculaTotais(const EntradaTotais& e) {
    Totais t;
    double base = e.itens;
    double icmsOrigem = 0;
    if (!e.modoServico && e.temAcertos) {
        base = e.brutoAcertos;
        icmsOrigem = e.icmsOrigemAcertos;
    }
    const double impostos = e.integracaoMertol ? e.totalImpostos : 0;
    if (!e.valorLiquidoTotalNota) {
        t.despesasAcessorias = icmsOrigem;
        t.totalProdutos = e.itens - e.outros;
        t.valorTotal = base - impostos;
    } else if (e.itens > 0) {
        t.totalProdutos = e.itens;
        t.valorTotal = e.itens - e.descontos + e.frete + e.despesasAcessorias + e.valorIpi - e.outros - impostos;
    }
    t.pesoBruto = e.modoServico ? e.peso : 0;
    t.pesoLiquido = t.pesoBruto;
    return t;
}

std::optional<double> ValorTotalCabecalho(const EntradaTotais& e, double totalProdutos) {
    if (!e.valorLiquidoTotalNota) return std::nullopt;
    if (totalProdutos == 0) return 0.0;
    const double impostos = e.integracaoMertol ? e.totalImpostos : 0;
    return totalProdutos - e.descontos + e.frete + e.despesasAcessorias + e.valorIpi - e.outros - impostos;
}

QString RecusaNatureza(bool existe, const QString& tipoNatureza, const QString& ufFornecedor,
                       const QString& ufEmpresa) {
    if (!existe) return QStringLiteral("Natureza de Operação inexistente !");
    if (ufFornecedor == ufEmpresa) {
        if (tipoNatureza != QLatin1String("DE"))
            return QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
    } else if (ufFornecedor == QLatin1String("EX")) {
        if (tipoNatureza != QLatin1String("EI"))
            return QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
    } else if (tipoNatureza != QLatin1String("FE")) {
        return QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
    }
    return {};
}

QString TipoNaturezaOferecida(const QString& ufFornecedor, const QString& ufEmpresa) {
    if (ufFornecedor.isEmpty()) return {};
    if (ufFornecedor == QLatin1String("EX")) return QStringLiteral("EI");
    return ufFornecedor != ufEmpresa ? QStringLiteral("FE") : QStringLiteral("DE");
}

EstadoTributacao AbilitaDesabilita(int imposto, int tipo) {
    EstadoTributacao e;
    if (imposto < 0) return e;
    const bool ipi = imposto == 1;
    e.substituicaoHabilitada = ipi ? 0 : 1;
    if (ipi && tipo == 4) {
        tipo = 0;
        e.tipoEscolhido = 0;
    }
    if (tipo == 0) {
        e.aliquota = EstadoCampo::Habilitado;
        e.valor = EstadoCampo::Habilitado;
        e.aliquotaCorrespondente = EstadoCampo::DesabilitadoMenuVazio;
    } else if (tipo >= 1 && tipo <= 3) {
        e.aliquota = EstadoCampo::DesabilitadoMenuZero;
        e.valor = EstadoCampo::DesabilitadoMenuZero;
        e.aliquotaCorrespondente = EstadoCampo::Habilitado;
    } else if (!ipi) {
        e.aliquota = EstadoCampo::DesabilitadoCinza;
        e.valor = EstadoCampo::Habilitado;
        e.aliquotaCorrespondente = EstadoCampo::DesabilitadoCinza;
    }
    return e;
}

QString NumeroTituloNota(const QString& numero, const QString& numeroComplemento) {
    const QString complemento = numeroComplemento.trimmed();
    return complemento.isEmpty() ? numero : numero + QStringLiteral(" a ") + complemento;
}

}  // namespace incoming
