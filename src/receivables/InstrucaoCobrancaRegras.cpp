#include "src/receivables/InstrucaoCobrancaRegras.h"

#include <cmath>

#include "platform/data/Format.h"

#include "src/frame/Rotinas.h"

namespace receivables {

QString ErroComplementoInstrucao(const QString& tipoComplemento, const QString& complemento) {
    if (tipoComplemento == kComplementoNumero) {
        const std::optional<double> numero = db::StrToFloat(complemento.trimmed());
        if (!numero) throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(complemento));
        if (*numero < 0) return QStringLiteral("Não são permitidos valores negativos!");
    } else if (tipoComplemento == kComplementoData) {
        const std::optional<QDate> data = db::StrToDate(complemento.trimmed());
        if (!data || !data->isValid() || complemento.trimmed().size() != 10)
            return QStringLiteral("Data inválida. Por favor, verifique!");
    }
    return {};
}

QString MensagemSemPermissaoInstrucao(const QString& usuario, const QString& descricao) {
    return QStringLiteral("Operação não permitida! Usuário: \"") + usuario +
           QStringLiteral("\", não tem permissão na instrução de cobrança: \"") + descricao + QStringLiteral("\".  Por favor, verifique");
}

MoraMulta ReTarifaTitulo(double valorTitulo, double percentualMoraDiaria, double multaEspecie, const QString& calculoMora,
                         const QString& calculoMulta) {
    const bool moraTaxa = calculoMora.toUpper() == QLatin1String("METODO_C");
    const bool multaValor = calculoMulta.toUpper() == QLatin1String("METODO_C");
    MoraMulta r;
    r.mora = moraTaxa ? percentualMoraDiaria : valorTitulo * percentualMoraDiaria / 100;
    r.multa = multaValor ? multaEspecie * valorTitulo / 100 : multaEspecie;
    r.mora = roundDecimal(r.mora, 4, RoundingMode::HalfAwayFromZero);
    r.multa = roundDecimal(r.multa, 4, RoundingMode::HalfAwayFromZero);
    return r;
}

double Truncar(double valor) {
    double inteira = 0;
    const double fracao = std::modf(valor, &inteira);
    const double a = fracao * 100 + 0.0001;
    double centavos = std::trunc(a);
    const int terceira = static_cast<int>(std::trunc((a - centavos) * 10));
    if (terceira >= 5) centavos += 1;
    // Summed in cents, so the result is the decimal the user reads.
    return CentavosValor(Centavos(inteira) + static_cast<qint64>(centavos));
}

QVariant InstrucaoDevolucao(const ContextoDevolucao& c, const InstrucoesDevolucao& codigos, bool especieExiste, bool cobrancaEletronica) {
    if (!especieExiste) return {};
    auto par = [cobrancaEletronica](const QVariant& comEnvio, const QVariant& semEnvio) { return cobrancaEletronica ? comEnvio : semEnvio; };
    if ((c.tipo == 0 && c.quebraPeso) || c.tipo == 6) return par(codigos.classificacaoComEnvio, codigos.classificacaoSemEnvio);
    if (c.tipo == 0 || c.tipo == 1) {
        if (c.extensao == 0) return par(codigos.parcial, codigos.parcialDeposito);
        if (c.extensao == 1) return par(codigos.integral, codigos.integralDeposito);
        return {};
    }
    if (c.tipo == 8) return par(codigos.outraVendaComEnvio, codigos.outraVendaSemEnvio);
    return {};
}

QString ComplementoDevolucao(const ContextoDevolucao& c, double valorAberto, double abatimento, double valor) {
    if (c.composicao == QLatin1String("O")) return db::FloatToStr(Truncar(c.descontoSobrepreco));
    if (c.agrupamento != 1) {
        if (c.extensao == 1 || c.tipo == 3 || c.tipo == 6) {
            const double x = CentavosValor(Centavos(c.totalDesconto2) + Centavos(c.totalValorIcmsSt));
            return valorAberto >= x ? db::FormatFloat(QStringLiteral("#,##0.00"), x) : db::FloatToStr(valorAberto);
        }
        return db::FloatToStr(c.totalGeral);
    }
    const qint64 y = Centavos(abatimento) + Centavos(c.totalDesconto);
    if (Centavos(valor) < y) return db::FloatToStr(CentavosValor(Centavos(valor) - Centavos(abatimento)));
    return db::FloatToStr(c.totalDesconto);
}

bool ConfereTotalDevolucao(const ContextoDevolucao& c) {
    return c.agrupamento == 0 && (c.tipo == 0 || c.tipo == 1) && c.extensao == 1 && c.composicao != QLatin1String("O");
}

}  // namespace receivables
