#include "src/boleto/classes/gbCob409.h"

#include "src/frame/Rotinas.h"

TgbBanco409::TgbBanco409()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("409"), QStringLiteral("UNIBANCO"))
{
}

QString TgbBanco409::GetNomeBanco() const { return QStringLiteral("UNIBANCO"); }

QString TgbBanco409::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoModulo11(gbDir0(t.NossoNumero, 10));
}

QString TgbBanco409::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    const QString nn = gbDir0(t.NossoNumero, 10);
    const QString d1 = DigitoModulo11(nn);
    // An empty due date is day 0 of the date-time values, 30/12/1899.
    const QDate vencimento = t.DataVencimento.isValid() ? t.DataVencimento.date() : QDate(1899, 12, 30);
    return QStringLiteral("04") + vencimento.toString(QStringLiteral("yyMMdd")) + gbDir0(c.CodigoAgencia, 4) +
           gbDir0(c.DigitoAgencia, 1) + nn + d1 + DigitoModulo11(u'1' + nn + d1);
}

void TgbBanco409::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    const QString nn = gbDir0(t.NossoNumero, 10);
    const QString dv = CalcularDigitoNossoNumero(t);
    AAgenciaCodigoCedente = gbDirBrancos(c.CodigoAgencia, 4) + u'-' + gbDir0(c.DigitoAgencia, 1) + u'/' +
                            gbDir0(t.Cedente.CodigoCedente, 6) + u'-' + gbDir0(t.Cedente.DigitoCodigoCedente, 1);
    ANossoNumero = QStringLiteral("1/") + nn + dv + u'/' + DigitoModulo11(u'1' + nn + dv);
    ACarteira = gbEsq(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}
