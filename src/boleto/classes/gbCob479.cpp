#include "src/boleto/classes/gbCob479.h"

#include "src/frame/Rotinas.h"

TgbBanco479::TgbBanco479()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("479"), QStringLiteral("Bank Boston"))
{
}

QString TgbBanco479::GetNomeBanco() const { return QStringLiteral("Bank Boston"); }

QString TgbBanco479::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoModulo11(gbDir0(t.NossoNumero, 8));
}

QString TgbBanco479::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    return gbDir0(t.Cedente.CodigoCedente, 9) + gbDir0(t.NossoNumero, 14) + CalcularDigitoNossoNumero(t) + u'8';
}

void TgbBanco479::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = c.CodigoAgencia + u'/' + t.Cedente.CodigoCedente;
    ANossoNumero = gbDirBrancos(t.NossoNumero, 14) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbEsq(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}
