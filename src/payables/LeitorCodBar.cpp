#include "src/payables/LeitorCodBar.h"

namespace payables {

void AplicaParametrosLeitor(const QVariantMap& linha, serial::TComPort& porta)
{
    porta.Port = linha.value(QStringLiteral("PORTA_LEITOR")).toString();
    bool ok = false;
    const int baud = linha.value(QStringLiteral("BITS_SEGUNDOS_LEITOR")).toString().toInt(&ok);
    if (ok && (baud == 2400 || baud == 4800 || baud == 9600 || baud == 14400 || baud == 19200 || baud == 38400))
        porta.BaudRate = baud;
    const int dados = linha.value(QStringLiteral("BITS_DADOS_LEITOR")).toString().toInt(&ok);
    if (ok && dados >= 5 && dados <= 8)
        porta.DataBits = dados;
    const double parada = linha.value(QStringLiteral("BITS_PARADA_LEITOR")).toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    porta.StopBits = ok && parada == 1 ? serial::TStopBits::One : ok && parada == 1.5 ? serial::TStopBits::OneAndHalf : serial::TStopBits::Two;
    const QString paridade = linha.value(QStringLiteral("PARIDADE_LEITOR")).toString();
    porta.Parity = paridade == QLatin1String("Nenhum") ? serial::TParity::None
                   : paridade == QLatin1String("Par")  ? serial::TParity::Even
                   : paridade == QString::fromUtf8("Ímpar") ? serial::TParity::Odd
                   : paridade == QLatin1String("Marca") ? serial::TParity::Mark
                                                        : serial::TParity::Space;
    const QString fluxo = linha.value(QStringLiteral("CONTROLE_FLUXO_LEITOR")).toString();
    if (fluxo == QLatin1String("Nenhum"))
        porta.FlowControl = serial::TFlowControl::None;
    else if (fluxo == QLatin1String("Hardware"))
        porta.FlowControl = serial::TFlowControl::Hardware;
    else if (fluxo == QLatin1String("Software"))
        porta.FlowControl = serial::TFlowControl::Software;
}

QString CampoDoLeitor(int banco, const QString& leiautePagfor, const QString& modalidade)
{
    const bool contas = modalidade == QLatin1String("11");
    auto por = [contas](const char* contasTributos, const char* outro) {
        return QString::fromLatin1(contas ? contasTributos : outro);
    };
    switch (banco) {
    case 1: return QStringLiteral("edtCodBarBB");
    case 33: return por("edtCodBarraSantanderCtaTriComCodigoBarra", "edtCodBarSantander");
    case 41: return por("EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtBanrisulCodBarraTT");
    case 237:
        if (leiautePagfor == QLatin1String("CNAB 240"))
            return por("edtCodBarraBradescoCtaTriComCodigoBarra", "edtCodBarBradesco");
        return QStringLiteral("ed_Codigo_Barra");
    case 341: return QStringLiteral("edtCodBarItau");
    case 356: return QStringLiteral("edtCodBarReal");
    case 399: return QStringLiteral("edtCodBarHSBC");
    case 409: return QStringLiteral("edtCodBarUnb");
    case 637: return por("EdtCodBarraSofisaCtaTriComCodigoBarra", "edtSofisaCodBarraTT");
    case 745: return QStringLiteral("edtCodBarCtb");
    case 756: return por("EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtCodBarraSicoob");
    default: return {};
    }
}

}  // namespace payables
