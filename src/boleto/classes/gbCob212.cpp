#include "src/boleto/classes/gbCob212.h"

#include "src/frame/Rotinas.h"

TgbBanco212::TgbBanco212()
    : TgbBanco212(QStringLiteral("212"), QStringLiteral(" Banco Original S/A"))
{
}

TgbBanco212::TgbBanco212(const QString& codigoArquivos, const QString& nomeArquivos)
    : TgbBancoConvenio(Arquivos::Indisponiveis, codigoArquivos, nomeArquivos)
{
}

QString TgbBanco212::GetNomeBanco() const { return QStringLiteral(" Banco Original S/A"); }

void TgbBanco212::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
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
