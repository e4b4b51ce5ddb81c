#include "src/boleto/classes/gbCob021.h"

#include "src/frame/Rotinas.h"

TgbBanco021::TgbBanco021()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("021"), QStringLiteral("BANESTES"))
{
}

QString TgbBanco021::GetNomeBanco() const { return QStringLiteral("BANESTES"); }

QString TgbBanco021::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    const QString nn = gbDir0(t.NossoNumero, 8);
    const QString d1 = DigitoModulo11(nn);
    return d1 + DigitoModulo11(nn + d1, 10);
}

QString TgbBanco021::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    const QString chave = gbDir0(t.NossoNumero, 8) + gbDir0((c.NumeroConta + c.DigitoConta).left(11), 11) + QStringLiteral("4021");
    return chave + DigitosChaveAsbace(chave);
}

void TgbBanco021::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(t.Cedente.CodigoCedente, 11) + u'-' + t.Cedente.DigitoCodigoCedente;
    ANossoNumero = gbDir0(t.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}
