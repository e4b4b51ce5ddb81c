#include "src/boleto/classes/gbCob756.h"

#include "src/frame/Rotinas.h"

TgbBanco756::TgbBanco756()
    : TgbBancoBase(Arquivos::Nenhum)
{
}

QString TgbBanco756::GetNomeBanco() const { return QStringLiteral("SICOOB"); }

QString TgbBanco756::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return CalcularDigito756(t.Cedente.ContaBancaria.CodigoAgencia, t.Cedente.CodigoCedente, t.Cedente.DigitoCodigoCedente,
                             t.NossoNumero);
}

QString TgbBanco756::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    return gbDir0(t.Carteira, 1) + gbDir0(c.CodigoAgencia, 4) + gbDir0(t.Carteira, 2) +
           gbDir0(RetirarZerosEsquerda(t.Cedente.CodigoCedente), 6) + gbDir0(t.Cedente.DigitoCodigoCedente, 1) +
           gbDir0(t.NossoNumero, 7) + gbDir0(CalcularDigitoNossoNumero(t), 1) + gbEsq0(t.Parcela, 3);
}

void TgbBanco756::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(RetirarZerosEsquerda(t.Cedente.CodigoCedente), 6) +
                            t.Cedente.DigitoCodigoCedente;
    ANossoNumero = gbDir0(t.NossoNumero, 7);
    if (c.ImprimirDigitoBoleto == 1)
        ANossoNumero += u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 1);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}
