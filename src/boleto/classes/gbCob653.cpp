#include "src/boleto/classes/gbCob653.h"

#include "src/boleto/classes/gbCob341.h"
#include "src/frame/Rotinas.h"

TgbBanco653::TgbBanco653()
    : TgbBancoBase(Arquivos::Layouts, QStringLiteral("653"), QStringLiteral("Banco Indusval S. A. - Voiter"))
{
}

QString TgbBanco653::GetNomeBanco() const { return QStringLiteral("Banco Indusval S. A. - Voiter"); }

QString TgbBanco653::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoModulo10(gbDir0(t.NossoNumero, 8));
}

QString TgbBanco653::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    return QStringLiteral("30000") + gbDir0(t.NossoNumero, 8) + gbDir0(t.Cedente.CodigoEmpresaBanco, 8) + QStringLiteral("0000");
}

void TgbBanco653::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(t.Cedente.CodigoCedente, 9) + u'-' + t.Cedente.DigitoCodigoCedente;
    ANossoNumero = gbDir0(t.NossoNumero, 8);
    ACarteira = gbDir0(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}

bool TgbBanco653::GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    return GerarRemessaCNAB400Itau(ACobranca, Remessa, QStringLiteral("653"), GetNomeBanco());
}

bool TgbBanco653::LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const
{
    return LerRetornoCNAB400Itau(ACobranca, Retorno, QStringLiteral("653"), GetNomeBanco());
}
