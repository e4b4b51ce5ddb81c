#include "src/boleto/classes/gbCob707.h"

#include "src/frame/Rotinas.h"

TgbBanco707::TgbBanco707()
    : TgbBancoConvenio(Arquivos::Nenhum)
{
}

QString TgbBanco707::GetNomeBanco() const { return QStringLiteral("DAYCOVAL"); }

void TgbBanco707::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'-' + c.DigitoAgencia + u'/' + gbDir0(t.Cedente.CodigoCedente, 7) + u'-' +
                            t.Cedente.DigitoCodigoCedente;
    ANossoNumero = gbDir0(c.CodigoAgencia, 4) + c.DigitoAgencia + u'/' + gbDir0(t.Carteira, 3) + u'/' + gbDir0(t.NossoNumero, 10) + u'-' +
                   CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = c.UsoBanco;
}
