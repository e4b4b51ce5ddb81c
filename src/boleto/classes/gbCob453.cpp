#include "src/boleto/classes/gbCob453.h"

#include "src/frame/Rotinas.h"

namespace {
// TpContr[2] + NumContr[7] + DContr[1].
QString contrato453(const TgbTitulo& t)
{
    const auto& c = t.Cedente.ContaBancaria;
    return gbDir0(c.TipoContrato, 2) + gbDir0(c.NumeroContrato, 7) + gbDir0(c.DigitoContrato, 1);
}
}  // namespace

TgbBanco453::TgbBanco453()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("453"), QStringLiteral("BANCO RURAL"))
{
}

QString TgbBanco453::GetNomeBanco() const { return QStringLiteral("BANCO RURAL"); }

QString TgbBanco453::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    const int s = DigitoModulo10Pesos1973(gbDir0(c.CodigoAgencia, 4) + contrato453(t) + gbDir0(t.NossoNumero, 7));
    return QString::number((10 - s) % 10);
}

QString TgbBanco453::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    return u'0' + gbDir0(c.CodigoAgencia, 3) + contrato453(t) + gbDir0(t.NossoNumero, 7) + gbDir0(CalcularDigitoNossoNumero(t), 1) +
           QStringLiteral("000");
}

void TgbBanco453::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u' ' + gbDir0(c.TipoConta, 2) + u'.' + gbDir0(c.NumeroConta, 7) + u'-' +
                            c.DigitoConta;
    ANossoNumero = gbDir0(t.NossoNumero, 7) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = QStringLiteral("CV");
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbDir0(c.UsoBanco, 10);
}
