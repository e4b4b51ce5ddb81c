#include "src/boleto/classes/gbCob329.h"

#include "src/frame/Rotinas.h"

TgbBanco329::TgbBanco329()
    : TgbBancoBase(Arquivos::Nenhum)
{
}

QString TgbBanco329::GetNomeBanco() const { return QStringLiteral("QI SCD"); }

QString TgbBanco329::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return gbDigitoBradesco(t);
}

QString TgbBanco329::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    return gbCampoLivreBradesco(t, t.Cedente.ContaBancaria.NumeroConta);
}

void TgbBanco329::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbAgenciaCedenteBradesco(t, false);
    ANossoNumero = gbDir0(t.NossoNumero.left(11), 11) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    gbUsoSePreenchido(c.UsoBanco, AUsoBanco);
}
