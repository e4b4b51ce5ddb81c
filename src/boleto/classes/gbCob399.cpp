#include "src/boleto/classes/gbCob399.h"

#include <algorithm>

#include "src/frame/Rotinas.h"

TgbBanco399::TgbBanco399()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("399"), QStringLiteral("HSBC"))
{
}

QString TgbBanco399::GetNomeBanco() const { return QStringLiteral("HSBC"); }

QString TgbBanco399::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    if (t.CobrancaRegistrada != 0)
        return DigitoModulo11(gbDir0(t.NossoNumero, 10), 7);
    return DigitoModulo11(t.NossoNumero);
}

QString TgbBanco399::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    if (t.CobrancaRegistrada == 0)
        return gbDir0(t.Cedente.CodigoCedente, 7) + gbDir0(t.NossoNumero.chopped(std::min<qsizetype>(3, t.NossoNumero.size())), 13) +
               gbDir0(t.DataJuliana, 4) + u'2';
    const QString nn = gbDir0(t.NossoNumero, 10);
    QString conta;
    QString digito;
    if (c.BancoCorrespondente == QLatin1String("637")) {
        conta = gbDir0(c.NumeroConta, c.DigitoConta.size() == 1 ? 6 : 5);
        digito = c.DigitoConta;
    } else {
        conta = gbDir0(c.NumeroConta, 5);
        digito = gbDir0(c.DigitoConta, 2);
    }
    return nn + DigitoModulo11(nn, 7) + gbDir0(c.CodigoAgencia, 4) + conta + digito + QStringLiteral("001");
}

void TgbBanco399::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& /*ACarteira*/,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AEspecieDocumento.clear();
    if (t.CobrancaRegistrada != 1)
        return;
    if (c.BancoCorrespondente == QLatin1String("637") && c.DigitoConta.size() == 1)
        AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(c.NumeroConta, 6) + u'-' + c.DigitoConta;
    else
        AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(c.NumeroConta, 5) + u'-' + gbDir0(c.DigitoConta, 2);
    ANossoNumero = gbDir0(t.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(t);
    AUsoBanco = gbAparado(c.UsoBanco);
}
