#include "src/boleto/classes/gbCob643.h"

#include "src/frame/Rotinas.h"

TgbBanco643::TgbBanco643()
    : TgbBancoConvenio(Arquivos::Indisponiveis, QStringLiteral("643"), QStringLiteral("Banco Pine S/A"))
{
}

QString TgbBanco643::GetNomeBanco() const { return QStringLiteral("Banco Pine S/A"); }

void TgbBanco643::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(t.Cedente.CodigoCedente, 7);
    ANossoNumero = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(t.Carteira, 3) + u'/' + gbDir0(t.NossoNumero, 10) + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = c.UsoBanco;
}
