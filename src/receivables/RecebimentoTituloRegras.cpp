#include "src/receivables/RecebimentoTituloRegras.h"

#include "platform/data/Format.h"

#include "src/frame/Rotinas.h"

namespace receivables {

Encargos CalculaEncargos(const TituloAberto& titulo, const ChavesBaixa& chaves, const QDate& dataBase) {
    qint64 acrescimo1 = 0, acrescimo2 = 0, desconto1 = 0, desconto2 = 0;
    if (titulo.diasAtraso > 0) {
        const qint64 multa = Centavos(titulo.valorMulta);
        const qint64 mora = Centavos(titulo.valorMora);
        if (chaves.acrescimo1Multa) acrescimo1 += multa;
        if (chaves.acrescimo1Mora) acrescimo1 += mora;
        if (chaves.acrescimo2Multa) acrescimo2 += multa;
        if (chaves.acrescimo2Mora) acrescimo2 += mora;
    }
    if (titulo.dataDesconto.isValid() && dataBase.isValid() && dataBase <= titulo.dataDesconto) {
        const qint64 antecipado = PercentualEmCentavos(titulo.valorAberto, titulo.desconto);
        if (chaves.desconto1DescontoAte) desconto1 += antecipado;
        if (chaves.desconto2DescontoAte) desconto2 += antecipado;
    }
    const qint64 abatimento = Centavos(titulo.abatimento);
    if (chaves.desconto1Abatimento) desconto1 += abatimento;
    if (chaves.desconto2Abatimento) desconto2 += abatimento;
    return {CentavosValor(acrescimo1), CentavosValor(acrescimo2), CentavosValor(desconto1), CentavosValor(desconto2)};
}

void AtualizaValor(ValoresRecebimento& v, bool peloBruto) {
    const qint64 extras = Centavos(v.acrescimo1) + Centavos(v.acrescimo2) - Centavos(v.desconto1) - Centavos(v.desconto2);
    if (peloBruto)
        v.liquido = CentavosValor(Centavos(v.bruto) + extras);
    else
        v.bruto = CentavosValor(Centavos(v.liquido) - extras);
}

bool TotaisIguais(double a, double b) {
    return db::FormatFloat(QStringLiteral(",##0.00"), a) == db::FormatFloat(QStringLiteral(",##0.00"), b);
}

CaminhoBaixa CaminhoPorLetra(const QString& letra) {
    if (letra == QLatin1String("D") || letra == QLatin1String("F") || letra == QLatin1String("N")) return CaminhoBaixa::UmTitulo;
    if (letra == QLatin1String("B")) return CaminhoBaixa::Banco;
    if (letra == QLatin1String("C")) return CaminhoBaixa::Cheque;
    if (letra == QLatin1String("V")) return CaminhoBaixa::Conversao;
    return CaminhoBaixa::Invalido;
}

}  // namespace receivables
