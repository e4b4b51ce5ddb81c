#include "src/boleto/classes/gbCob341.h"

#include "src/frame/Rotinas.h"

TgbBanco341::TgbBanco341()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("341"), QStringLiteral("Banco Itaú S.A."))
{
}

QString TgbBanco341::GetNomeBanco() const { return QStringLiteral("Banco Itaú S.A."); }

QString TgbBanco341::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    return DigitoModulo10(gbDir0(c.CodigoAgencia, 4) + gbDir0(c.NumeroConta, 5) + gbDir0(t.Carteira, 3) + gbDir0(t.NossoNumero, 8));
}

QString TgbBanco341::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    const QString agenciaConta = gbDir0(c.CodigoAgencia, 4) + gbDir0(c.NumeroConta, 5);
    return gbDir0(t.Carteira, 3) + gbDir0(t.NossoNumero, 8) + CalcularDigitoNossoNumero(t) + agenciaConta +
           DigitoModulo10(agenciaConta) + QStringLiteral("000");
}

void TgbBanco341::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(t.Cedente.CodigoCedente, 5) + u'-' + t.Cedente.DigitoCodigoCedente;
    ANossoNumero = gbDir0(t.Carteira, 3) + u'/' + gbDir0(t.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}
