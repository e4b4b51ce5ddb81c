#include "src/boleto/classes/gbCob604.h"

#include "src/frame/Rotinas.h"

TgbBanco604::TgbBanco604()
    : TgbBancoConvenio(Arquivos::Indisponiveis, QStringLiteral("604"), QStringLiteral("BANCO INDUSTRIAL DO BRASIL"), true)
{
}

QString TgbBanco604::GetNomeBanco() const { return QStringLiteral("BANCO INDUSTRIAL DO BRASIL"); }

void TgbBanco604::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + gbDir0(c.DigitoAgencia, 1) + u'/' + gbDir0(t.Cedente.CodigoCedente, 8) +
                            gbDir0(t.Cedente.DigitoCodigoCedente, 1);
    ANossoNumero = gbDir0(c.CodigoAgencia, 4) + gbDir0(c.DigitoAgencia, 1) + u'/' + gbDir0(t.Carteira, 3) + u'/' + gbDir0(t.NossoNumero, 10) + u'-' +
                   CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}
