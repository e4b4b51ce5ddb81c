#include "src/boleto/classes/gbCob237.h"

#include "src/frame/Rotinas.h"

namespace {
// Through Safra the nosso número carries the current year and Safra's own digit.
QString safra237(const TgbTitulo& t)
{
    const QString nn = gbDir0(t.NossoNumero, 8);
    return gbAnoAtual2() + nn + DigitoModulo11Safra(nn);
}
}  // namespace

TgbBanco237::TgbBanco237()
    : TgbBancoBase(Arquivos::Nenhum)
{
}

QString TgbBanco237::GetNomeBanco() const { return QStringLiteral("BRADESCO S.A."); }

QString TgbBanco237::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    const QString carteira = gbDir0(t.Carteira, 2);
    if (c.BancoCorrespondente == QLatin1String("320"))
        return DigitoRegraBradesco(carteira + gbDir0(c.CodigoAgenciaCorrespondente, 2) + gbDir0(t.NossoNumero, 9));
    if (c.BancoCorrespondente == QLatin1String("422"))
        return DigitoRegraBradesco(carteira + safra237(t));
    return gbDigitoBradesco(t);
}

QString TgbBanco237::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    if (c.BancoCorrespondente == QLatin1String("229") || c.BancoCorrespondente == QLatin1String("707"))
        return gbCampoLivreBradesco(t, t.Cedente.CodigoCedente);
    if (c.BancoCorrespondente == QLatin1String("422"))
        return gbDir0(c.CodigoAgencia, 4) + gbDir0(t.Carteira, 2) + safra237(t) + gbDir0(c.NumeroConta, 7) + u'0';
    return gbCampoLivreBradesco(t, c.NumeroConta);
}

void TgbBanco237::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbAgenciaCedenteBradesco(t);
    AEspecieDocumento = QStringLiteral("DM");
    if (c.BancoCorrespondente.isEmpty() && c.NossoNumeroRegraPadrao == 1) {
        ANossoNumero = gbDir0(t.Carteira, 3) + u'/' + gbDir0(t.NossoNumero.left(4), 4) + u'/' + gbDir0(t.NossoNumero, 7) + u'-' +
                       CalcularDigitoNossoNumero(t);
        ACarteira = gbDir0(t.Carteira, 3);
        gbUsoSePreenchido(c.UsoBanco, AUsoBanco);
    } else if (c.BancoCorrespondente != QLatin1String("422")) {
        ANossoNumero = gbDir0(t.Carteira, 2) + u'/' + gbDir0(t.NossoNumero, 11) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = gbDir0(t.Carteira, 2);
        AUsoBanco = c.UsoBanco;
    } else {
        ANossoNumero = gbDir0(t.Carteira, 2) + u'/' + gbAnoAtual2() + gbDir0(t.NossoNumero, 8) + DigitoModulo11Safra(t.NossoNumero) +
                       u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = gbDir0(t.Carteira, 2);
        const QString uso = gbAparado(c.UsoBanco);
        AUsoBanco = uso.isEmpty() ? QStringLiteral("CIP130") : uso;
    }
}
