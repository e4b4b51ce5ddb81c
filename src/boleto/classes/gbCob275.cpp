#include "src/boleto/classes/gbCob275.h"

#include "src/frame/Rotinas.h"

TgbBanco275::TgbBanco275()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("356"), QStringLiteral("Banco Real S.A."))
{
}

QString TgbBanco275::GetNomeBanco() const { return QStringLiteral("Banco Real S.A."); }

QString TgbBanco275::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return gbDigitoReal(t);
}

QString TgbBanco275::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    return gbDir0(c.CodigoAgencia, 4) + gbDir0(c.NumeroConta, 7) + gbDir0(c.DigitoConta, 1) + gbDir0(t.NossoNumero, 13);
}

void TgbBanco275::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(c.NumeroConta, 7) + u'-' + c.DigitoConta;
    ANossoNumero = gbDir0(t.NossoNumero, 15) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 1);
    AEspecieDocumento.clear();
    AUsoBanco = gbAparado(c.UsoBanco);
}
