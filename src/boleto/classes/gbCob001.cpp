#include "src/boleto/classes/gbCob001.h"

#include "src/frame/Rotinas.h"

namespace {
bool convenio7(const TgbTitulo& t) { return t.Cedente.CodigoConvenio.size() == 7; }
}  // namespace

TgbBanco001::TgbBanco001()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("001"), QStringLiteral("Banco do Brasil SA"))
{
}

QString TgbBanco001::GetNomeBanco() const { return QStringLiteral("Banco do Brasil SA"); }

QString TgbBanco001::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoModulo11(gbDir0(t.NossoNumero, convenio7(t) ? 17 : 11));
}

QString TgbBanco001::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    if (convenio7(t))
        return QStringLiteral("000000") + gbDir0(t.NossoNumero, 17) + gbDir0(t.Carteira, 2);
    return gbDir0(t.NossoNumero, 11) + gbDir0(c.CodigoAgencia, 4) + gbDir0(t.Cedente.CodigoCedente, 8) + gbDir0(t.Carteira, 2);
}

void TgbBanco001::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'-' + c.DigitoAgencia + u'/' + gbDir0(t.Cedente.CodigoCedente, 8) + u'-' +
                            t.Cedente.DigitoCodigoCedente;
    ANossoNumero = gbDir0(t.NossoNumero, convenio7(t) ? 17 : 11);
    if (c.ImprimirDigitoBoleto == 1)
        ANossoNumero += u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}
