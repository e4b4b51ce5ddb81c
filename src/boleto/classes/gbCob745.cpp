#include "src/boleto/classes/gbCob745.h"

#include "src/frame/Rotinas.h"

TgbBanco745::TgbBanco745()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("745"), QStringLiteral("CITIBANK"))
{
}

QString TgbBanco745::GetNomeBanco() const { return QStringLiteral("CITIBANK"); }

QString TgbBanco745::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoModulo11(gbDir0(t.NossoNumero, 11));
}

QString TgbBanco745::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    return u'3' + gbDir0(t.Carteira, 3) + gbDir0(gbAparado(t.Cedente.CodigoConvenio), 9) + gbDir0(t.NossoNumero, 11) +
           CalcularDigitoNossoNumero(t);
}

void TgbBanco745::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& /*ACarteira*/,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(gbAparado(t.Cedente.CodigoConvenio), 9);
    ANossoNumero = gbDir0(t.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(t);
    if (t.EspecieDocumento == edDuplicataMercantil)
        AEspecieDocumento = QStringLiteral("DM");
    else if (t.EspecieDocumento == edDuplicataMercantialIndicacao)
        AEspecieDocumento = QStringLiteral("DMI");
    AUsoBanco = gbAparado(c.UsoBanco);
}
