#include "src/boleto/classes/gbCob224.h"

#include "src/frame/Rotinas.h"

TgbBanco224::TgbBanco224()
    : TgbBancoConvenio(Arquivos::Nenhum)
{
}

QString TgbBanco224::GetNomeBanco() const { return QStringLiteral("BANCO FIBRA"); }

void TgbBanco224::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(t.Cedente.CodigoCedente, 9) + t.Cedente.DigitoCodigoCedente;
    ANossoNumero = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(t.Carteira, 3) + u'/' + gbDir0(t.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = c.UsoBanco;
}
