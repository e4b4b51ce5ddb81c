#include "src/boleto/classes/gbCob246.h"

#include "src/frame/Rotinas.h"

TgbBanco246::TgbBanco246()
    : TgbBancoConvenio(Arquivos::Indisponiveis, QStringLiteral("246"), QStringLiteral("ABC do Brasil"))
{
}

QString TgbBanco246::GetNomeBanco() const { return QStringLiteral("ABC do Brasil"); }

void TgbBanco246::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 5) + u'/' + gbDir0(t.Cedente.CodigoCedente, 8) + t.Cedente.DigitoCodigoCedente;
    ANossoNumero = gbDir0(c.CodigoAgencia, 4) + gbDir0(c.DigitoAgencia, 1) + u'/' + gbDir0(t.Carteira, 3) + u'/' + gbDir0(t.NossoNumero, 10) + u'-' +
                   CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}
