#include "src/boleto/classes/gbCob422.h"

#include "src/frame/Rotinas.h"

TgbBanco422::TgbBanco422()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("422"), QStringLiteral("Banco Safra"))
{
}

QString TgbBanco422::GetNomeBanco() const { return QStringLiteral("Banco Safra"); }

QString TgbBanco422::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoModulo11Safra(gbDir0(t.NossoNumero, 8));
}

QString TgbBanco422::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    return u'7' + gbDir0(c.CodigoAgencia, 5) + gbDir0(c.NumeroConta, 8) + gbDir0(t.Cedente.DigitoCodigoCedente, 1) +
           gbDir0(t.NossoNumero, 8) + gbDir0(CalcularDigitoNossoNumero(t), 1) + u'2';
}

void TgbBanco422::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 5) + u'/' + gbDir0(t.Cedente.CodigoCedente, 8) + u'-' +
                            gbDir0(t.Cedente.DigitoCodigoCedente, 1);
    ANossoNumero = gbDir0(t.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}
