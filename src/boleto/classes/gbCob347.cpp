#include "src/boleto/classes/gbCob347.h"

#include "src/frame/Rotinas.h"

namespace {
QString digitoCampo347(const TgbTitulo& t)
{
    return DigitoModulo10(gbDir0(t.NossoNumero, 13) + gbDir0(t.Cedente.ContaBancaria.CodigoAgencia, 4) +
                          gbDir0(t.Cedente.CodigoCedente, 7));
}
}  // namespace

TgbBanco347::TgbBanco347()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("347"), QStringLiteral("SUDAMERIS"), true)
{
}

QString TgbBanco347::GetNomeBanco() const { return QStringLiteral("SUDAMERIS"); }

QString TgbBanco347::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoModulo11(gbDir0(t.Carteira, 2) + gbDir0(t.NossoNumero, 6));
}

QString TgbBanco347::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    return gbDir0(c.CodigoAgencia, 4) + gbDir0(t.Cedente.CodigoCedente, 7) + digitoCampo347(t) + gbDir0(t.NossoNumero, 13);
}

void TgbBanco347::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'.' + gbDir0(t.Cedente.CodigoCedente, 7) + u'.' + digitoCampo347(t);
    ANossoNumero = gbDir0(t.NossoNumero, 13);
    ACarteira = gbEsq(t.Carteira, 2);
    switch (t.EspecieDocumento) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: AEspecieDocumento = QStringLiteral("01"); break;
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: AEspecieDocumento = QStringLiteral("08"); break;
    case edNotaSeguro: AEspecieDocumento = QStringLiteral("03"); break;
    case edRecibo: AEspecieDocumento = QStringLiteral("05"); break;
    default: AEspecieDocumento.clear(); break;
    }
    AUsoBanco = gbAparado(c.UsoBanco);
}
