#include "src/boleto/classes/gbCob033.h"

#include "src/frame/Rotinas.h"

namespace {
QString nossoNumero033(const TgbTitulo& t) { return gbDir0(t.NossoNumero, t.NossoNumero.size() > 7 ? 12 : 7); }
}  // namespace

TgbBanco033::TgbBanco033()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("033"), QStringLiteral("Santander"))
{
}

QString TgbBanco033::GetNomeBanco() const { return QStringLiteral("Santander"); }

QString TgbBanco033::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoModulo11(nossoNumero033(t));
}

QString TgbBanco033::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const QString prefixo = QStringLiteral("9") + gbDir0(t.Cedente.CodigoCedente, 7);
    const QString meio = t.NossoNumero.size() > 7 ? nossoNumero033(t) : QStringLiteral("00000") + nossoNumero033(t);
    return prefixo + meio + CalcularDigitoNossoNumero(t) + u'0' + gbDir0(t.Carteira, 3);
}

void TgbBanco033::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    const QString& ced = t.Cedente.CodigoCedente;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(ced, ced.size() > 7 ? 9 : 7);
    ANossoNumero = nossoNumero033(t) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}
