#include "src/boleto/classes/gbCob748.h"

#include "src/frame/Rotinas.h"

namespace {
// Ced[5], or the account when the assignor code is all zeros.
QString cedente748(const TgbTitulo& t)
{
    const QString cedente = gbDir0(t.Cedente.CodigoCedente, 5);
    return cedente == QLatin1String("00000") ? gbDir0(t.Cedente.ContaBancaria.NumeroConta, 5) : cedente;
}
}  // namespace

TgbBanco748::TgbBanco748()
    : TgbBancoBase(Arquivos::Nenhum)
{
}

QString TgbBanco748::GetNomeBanco() const { return QStringLiteral("SICREDI"); }

QString TgbBanco748::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    return DigitoModulo11(gbDir0(c.CodigoAgencia, 4) + gbDir0(c.PostoAgencia, 2) + cedente748(t) + gbDir0(t.NossoNumero, 8));
}

QString TgbBanco748::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    const QString f = QString(t.CobrancaRegistrada == 1 ? u'1' : u'3') + gbDir0(t.Carteira, 1) +
                      gbDir0(t.NossoNumero + CalcularDigitoNossoNumero(t), 9) + gbDir0(c.CodigoAgencia, 4) +
                      gbDir0(c.PostoAgencia, 2) + cedente748(t) + QStringLiteral("10");
    return f + DigitoModulo11(f);
}

void TgbBanco748::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'.' + c.PostoAgencia + u'.' + gbDir0(t.Cedente.CodigoCedente, 5);
    ANossoNumero = gbDir0(t.NossoNumero.left(2), 2) + u'/' + gbDir0(t.NossoNumero.mid(2, 6), 6) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    gbUsoSePreenchido(c.UsoBanco, AUsoBanco);
}
