#include "src/boleto/classes/gbCob004.h"

#include "src/frame/Rotinas.h"

TgbBanco004::TgbBanco004()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("004"), QStringLiteral("BANCO DO NORDESTE"))
{
}

QString TgbBanco004::GetNomeBanco() const { return QStringLiteral("BANCO DO NORDESTE"); }

QString TgbBanco004::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoModulo11(gbDir0(t.NossoNumero, 7));
}

QString TgbBanco004::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    return gbDir0(c.CodigoAgencia, 4) + gbDir0(c.NumeroConta, 7) + gbDir0(c.DigitoConta, 1) + gbDir0(t.NossoNumero, 7) +
           gbDir0(CalcularDigitoNossoNumero(t), 1) + gbDir0(t.Carteira, 2) + QStringLiteral("000");
}

void TgbBanco004::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'-' + c.DigitoAgencia + u'/' + gbDir0(t.Cedente.CodigoCedente, 7) + u'-' +
                            t.Cedente.DigitoCodigoCedente;
    ANossoNumero = gbDir0(t.NossoNumero, 7) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}
