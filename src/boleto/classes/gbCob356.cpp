#include "src/boleto/classes/gbCob356.h"

#include "src/frame/Rotinas.h"

TgbBanco356::TgbBanco356()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("356"), QStringLiteral("Banco Real ABN AMRO"))
{
}

QString TgbBanco356::GetNomeBanco() const { return QStringLiteral("Banco Real ABN AMRO"); }

QString TgbBanco356::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return gbDigitoReal(t);
}

QString TgbBanco356::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    const QString agenciaConta = gbDir0(c.CodigoAgencia, 4) + gbDir0(c.NumeroConta, 7);
    return agenciaConta + DigitoModulo10(gbDir0(t.NossoNumero, 13) + agenciaConta) + gbDir0(t.NossoNumero, 13);
}

void TgbBanco356::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    const QString agenciaConta = gbDir0(c.CodigoAgencia, 4) + gbDir0(c.NumeroConta, 7);
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(c.NumeroConta, 7) + u'-' +
                            DigitoModulo10(gbDir0(t.NossoNumero, 7) + agenciaConta);
    ANossoNumero = gbDir0(t.NossoNumero, 7);
    ACarteira = gbDir0(t.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}
