#include "src/boleto/classes/gbCob457.h"

#include "src/frame/Rotinas.h"

TgbBanco457::TgbBanco457()
    : TgbBancoBase(Arquivos::Nenhum)
{
}

QString TgbBanco457::GetNomeBanco() const { return QStringLiteral("UY3"); }

QString TgbBanco457::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return gbDigitoBradesco(t);
}

QString TgbBanco457::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    return gbCampoLivreBradesco(t, t.Cedente.ContaBancaria.NumeroConta);
}

void TgbBanco457::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbAgenciaCedenteBradesco(t);
    ANossoNumero = gbDir0(t.Carteira, 2) + u'/' + gbDir0(t.NossoNumero, 11) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = c.UsoBanco;
}
