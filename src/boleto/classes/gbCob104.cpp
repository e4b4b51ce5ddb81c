#include "src/boleto/classes/gbCob104.h"

#include "src/frame/Rotinas.h"

QString EspecieDocumento104(TEspecieDocumento especie)
{
    switch (especie) {
    case edApoliceSeguro: return QStringLiteral("AP");
    case edCheque: return QStringLiteral("CH");
    case edDuplicataMercantil: return QStringLiteral("DM");
    case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
    case edDuplicataRural: return QStringLiteral("DR");
    case edDuplicataServico: return QStringLiteral("DS");
    case edDuplicataServicoIndicacao: return QStringLiteral("DSI");
    case edFatura: return QStringLiteral("FAT");
    case edLetraCambio: return QStringLiteral("LC");
    case edMensalidadeEscolar: return QStringLiteral("ME");
    case edNotaCreditoComercial: return QStringLiteral("NCC");
    case edNotaCreditoExportacao: return QStringLiteral("NCE");
    case edNotaCreditoIndustrial: return QStringLiteral("NCI");
    case edNotaCreditoRural: return QStringLiteral("NCR");
    case edNotaDebito: return QStringLiteral("ND");
    case edNotaPromissoria: return QStringLiteral("NP");
    case edNotaPromissoriaRural: return QStringLiteral("NPR");
    case edNotaSeguro: return QStringLiteral("NS");
    case edParcelaConsorcio: return QStringLiteral("PC");
    case edRecibo: return QStringLiteral("RC");
    case edTriplicataMercantil: return QStringLiteral("TM");
    case edTriplicataServico: return QStringLiteral("TS");
    default: return {};
    }
}

TgbBanco104::TgbBanco104()
    : TgbBancoBase(Arquivos::Indisponiveis, QStringLiteral("104"), QStringLiteral("Caixa Econ. Federal"))
{
}

QString TgbBanco104::GetNomeBanco() const { return QStringLiteral("Caixa Econ. Federal"); }

QString TgbBanco104::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoModulo11(gbDir0(t.NossoNumero, 17));
}

QString TgbBanco104::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const QString nn = gbDir0(t.NossoNumero, 17);
    const QString cedente = t.Cedente.Cedente7posicoes
                                ? gbDir0(t.Cedente.CodigoCedente, 7)
                                : gbDir0(t.Cedente.CodigoCedente, 6) + gbDir0(t.Cedente.DigitoCodigoCedente, 1);
    const QString f = cedente + nn.mid(2, 3) + nn.mid(0, 1) + nn.mid(5, 3) + nn.mid(1, 1) + nn.mid(8, 9);
    return f + DigitoModulo11(f);
}

void TgbBanco104::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& /*AUsoBanco*/) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' +
                            gbDir0(t.Cedente.CodigoCedente, t.Cedente.Cedente7posicoes ? 7 : 6) + u'-' +
                            t.Cedente.DigitoCodigoCedente;
    ANossoNumero = gbDir0(t.NossoNumero, 17) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbEsq(t.Carteira, 2);
    AEspecieDocumento = EspecieDocumento104(t.EspecieDocumento);
}
