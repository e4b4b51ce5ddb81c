#include "src/boleto/classes/gbCob104.h"

#include "platform/data/Format.h"
#include "src/boleto/classes/gbCobCNAB.h"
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
    : TgbBancoBase(Arquivos::Layouts, QStringLiteral("104"), QStringLiteral("Caixa Econ. Federal"))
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

// The CNAB files ------------------------------------------------------------------------

namespace {

const QString caixaCodigo = QStringLiteral("104");
const QString caixaNome = QStringLiteral("Caixa Econ. Federal");

QString caixaInscricao(TTipoInscricao tipo, const char* outro)
{
    switch (tipo) {
    case tiPessoaFisica: return QStringLiteral("1");
    case tiPessoaJuridica: return QStringLiteral("2");
    default: return QString::fromLatin1(outro);
    }
}

// Modulo 11 over the agency as 9(5) and the account as 9(12).
QString caixaDigitoAgenciaConta(const TgbContaBancaria& c)
{
    return DigitoModulo11(gbDir0(c.CodigoAgencia, 5) + gbDir0(c.NumeroConta, 12));
}

QString caixaMovimento(const TgbTitulo& t)
{
    switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaConcederDesconto: return QStringLiteral("07");
    case toRemessaCancelarDesconto: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("10");
    case toRemessaDispensarJuros:
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("31");
    default:
        throw EgbCobranca(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                              .arg(t.NossoNumero, t.SeuNumero));
    }
}

QString caixaEmissao(const TgbTitulo& t)
{
    switch (t.EmissaoBoleto) {
    case ebBancoEmite: return QStringLiteral("11");
    case ebClienteEmite: return QStringLiteral("22");
    case ebBancoReemite: return QStringLiteral("41");
    case ebBancoNaoReemite: return QStringLiteral("52");
    }
    throw EgbCobranca(
        QStringLiteral("Identificação inválida de emissão de boleto em remessa - Nosso número: %1 / Seu número: %2")
            .arg(t.NossoNumero, t.SeuNumero));
}

QString caixaEspecie240(TEspecieDocumento especie)
{
    switch (especie) {
    case edCheque: return QStringLiteral("01");
    case edDuplicataMercantil: return QStringLiteral("02");
    case edDuplicataMercantialIndicacao: return QStringLiteral("03");
    case edDuplicataServico: return QStringLiteral("04");
    case edDuplicataServicoIndicacao: return QStringLiteral("05");
    case edDuplicataRural: return QStringLiteral("06");
    case edLetraCambio: return QStringLiteral("07");
    case edNotaCreditoComercial: return QStringLiteral("08");
    case edNotaCreditoExportacao: return QStringLiteral("09");
    case edNotaCreditoIndustrial: return QStringLiteral("10");
    case edNotaCreditoRural: return QStringLiteral("11");
    case edNotaPromissoria: return QStringLiteral("12");
    case edNotaPromissoriaRural: return QStringLiteral("13");
    case edTriplicataMercantil: return QStringLiteral("14");
    case edTriplicataServico: return QStringLiteral("15");
    case edNotaSeguro: return QStringLiteral("16");
    case edRecibo: return QStringLiteral("17");
    case edFatura: return QStringLiteral("18");
    case edNotaDebito: return QStringLiteral("19");
    case edApoliceSeguro: return QStringLiteral("20");
    case edMensalidadeEscolar: return QStringLiteral("21");
    case edParcelaConsorcio: return QStringLiteral("22");
    default: return QStringLiteral("99");
    }
}

TTipoOcorrencia caixaOcorrencia240(int codigo)
{
    switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3:
    case 30: return toRetornoRegistroRecusado;
    case 6:
    case 17: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 12: return toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 24: return toRetornoRetiradoDeCartorio;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoComandoRecusado;
    case 27: return toRetornoRecebimentoInstrucaoAlterarDados;
    case 28: return toRetornoDebitoTarifas;
    case 36: return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37: return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43: return toRetornoProtestoOuSustacaoEstornado;
    case 44: return toRetornoBaixaOuLiquidacaoEstornada;
    case 45: return toRetornoDadosAlterados;
    default: return toRetornoOutrasOcorrencias;
    }
}

TTipoOcorrencia caixaOcorrencia400(int codigo)
{
    switch (codigo) {
    case 1: return toRetornoRegistroConfirmado;
    case 2:
    case 23:
    case 24: return toRetornoBaixado;
    case 3: return toRetornoAbatimentoConcedido;
    case 4: return toRetornoAbatimentoCancelado;
    case 5: return toRetornoVencimentoAlterado;
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 30: return toRetornoDadosAlterados;
    case 20: return toRetornoTituloEmSer;
    case 21:
    case 22: return toRetornoLiquidado;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoEncaminhadoACartorio;
    case 27: return toRetornoProtestoSustado;
    case 28:
    case 29: return toRetornoProtestoOuSustacaoEstornado;
    case 31:
    case 32: return toRetornoDebitoTarifas;
    case 33: return toRetornoBaixaOuLiquidacaoEstornada;
    case 99: return toRetornoRegistroRecusado;
    default: return toRetornoOutrasOcorrencias;
    }
}

TTipoInscricao caixaInscricaoLida(const QString& campo, const char* fisica, const char* juridica)
{
    if (campo == QLatin1String(fisica))
        return tiPessoaFisica;
    if (campo == QLatin1String(juridica))
        return tiPessoaJuridica;
    return tiOutro;
}

// Opens a return of one layout: the titles emptied, the length of the first line
// checked and the layout set by it; the header line.
const QString& caixaAbreRetorno(TgbCobranca& ACobranca, const QStringList& Retorno, int tamanho, TLayoutArquivo layout)
{
    ACobranca.Titulos.Clear();
    ExigeLinhasRetorno(Retorno);
    const QString& header = Retorno[0];
    if (header.size() != tamanho) {
        ACobranca.LayoutArquivo = laOutro;
        throw EgbCobranca(QStringLiteral("Tamanho de registro diferente de %1 bytes. Tamanho = %2 bytes")
                              .arg(tamanho)
                              .arg(header.size()));
    }
    ACobranca.LayoutArquivo = layout;
    return header;
}

}  // namespace

bool TgbBanco104::GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240: return GerarRemessaCNAB240(ACobranca, Remessa);
    case laCNAB400: return GerarRemessaCNAB400(ACobranca, Remessa);
    default: return false;
    }
}

bool TgbBanco104::LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const
{
    ACobranca.Titulos.Clear();
    ExigeLinhasRetorno(Retorno);
    const qsizetype tamanho = Retorno[0].size();
    if (tamanho == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        LerRetornoCNAB240(ACobranca, Retorno);
    } else if (tamanho == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        LerRetornoCNAB400(ACobranca, Retorno);
    } else {
        ACobranca.LayoutArquivo = laOutro;
        throw EgbCobranca(QStringLiteral("Tamanho de registro inválido: %1").arg(tamanho));
    }
    return true;
}

bool TgbBanco104::GerarRemessaCNAB240(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    Remessa.clear();
    ExigeTitulosRemessa(ACobranca);
    const auto exigeBanco = [](const TgbTitulo& t) {
        if (gbDir0(t.Cedente.ContaBancaria.Banco.Codigo(), 3) != caixaCodigo)
            throw EgbCobranca(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                                  .arg(t.NossoNumero, caixaCodigo, caixaNome));
    };
    const TgbTitulo& primeiro = ACobranca.Titulos[0];
    exigeBanco(primeiro);
    const TgbCedente& cedente = primeiro.Cedente;
    const TgbContaBancaria& conta = cedente.ContaBancaria;
    const QString digitoAgenciaConta = caixaDigitoAgenciaConta(conta);
    const QString inscricao = caixaInscricao(cedente.TipoInscricao, "3");
    const int titulos = ACobranca.Titulos.Count();

    QStringList linhas;
    linhas.reserve(2 * titulos + 4);
    linhas << TgbLinhaCNAB(240)
                  .N(caixaCodigo, 3)
                  .Literal(QStringLiteral("0000"))
                  .Literal(QStringLiteral("0"))
                  .Brancos(9)
                  .Literal(inscricao)
                  .N(cedente.NumeroCPFCGC, 14)
                  .N(cedente.CodigoCedente, 16)
                  .Brancos(4)
                  .N(conta.CodigoAgencia, 5)
                  .N(conta.DigitoAgencia, 1)
                  .N(conta.NumeroConta, 12)
                  .N(conta.DigitoConta, 1)
                  .Literal(digitoAgenciaConta)
                  .X(cedente.Nome, 30)
                  .X(QStringLiteral("CAIXA ECONOMICA FEDERAL"), 30)
                  .Brancos(10)
                  .Literal(QStringLiteral("1"))
                  .Data(ACobranca.DataArquivo, QStringLiteral("ddmmyyyy"))
                  .Data(ACobranca.DataArquivo, QStringLiteral("hhmmss"))
                  .N(QString::number(ACobranca.NumeroArquivo), 6)
                  .Literal(QStringLiteral("030"))
                  .Zeros(5)
                  .Brancos(20)
                  .X(ACobranca.TipoMovimento == tmRemessaTeste ? QStringLiteral("REMESSA-TESTE") : QString(), 20)
                  .Brancos(29)
                  .Fechar();
    linhas << TgbLinhaCNAB(240)
                  .N(caixaCodigo, 3)
                  .N(QStringLiteral("1"), 4)
                  .Literal(QStringLiteral("1"))
                  .Literal(QStringLiteral("R"))
                  .Literal(QStringLiteral("01"))
                  .Literal(QStringLiteral("00"))
                  .Literal(QStringLiteral("020"))
                  .Literal(QStringLiteral(" "))
                  .Literal(inscricao)
                  .N(cedente.NumeroCPFCGC, 15)
                  .N(cedente.CodigoCedente, 16)
                  .Brancos(4)
                  .N(conta.CodigoAgencia, 5)
                  .N(conta.DigitoAgencia, 1)
                  .N(conta.NumeroConta, 12)
                  .N(conta.DigitoConta, 1)
                  .Literal(digitoAgenciaConta)
                  .X(cedente.Nome, 30)
                  .Brancos(40)
                  .Brancos(40)
                  .N(QString::number(ACobranca.NumeroArquivo), 8)
                  .Data(ACobranca.DataArquivo, QStringLiteral("ddmmyyyy"))
                  .Brancos(8)
                  .Brancos(33)
                  .Fechar();

    const Currency zero;
    for (int i = 0; i < titulos; ++i) {
        const TgbTitulo& t = ACobranca.Titulos[i];
        exigeBanco(t);
        const TgbContaBancaria& c = t.Cedente.ContaBancaria;
        const QString movimento = caixaMovimento(t);
        const bool juros = t.ValorMoraJuros > zero;
        const bool desconto = t.ValorDesconto > zero;
        const bool protesto = DataPosterior(t.DataProtesto, t.DataVencimento);
        const bool baixa = DataPosterior(t.DataBaixa, t.DataVencimento);
        const auto dataOuZeros = [](const QDateTime& data) {
            return data.isValid() ? db::FormatDateTime(QStringLiteral("ddmmyyyy"), data) : QStringLiteral("00000000");
        };
        linhas << TgbLinhaCNAB(240, t.NossoNumero)
                      .N(caixaCodigo, 3)
                      .N(QStringLiteral("1"), 4)
                      .Literal(QStringLiteral("3"))
                      .N(QString::number(2 * i + 1), 5)
                      .Literal(QStringLiteral("P"))
                      .Literal(QStringLiteral(" "))
                      .Literal(movimento)
                      .N(c.CodigoAgencia, 5)
                      .N(c.DigitoAgencia, 1)
                      .N(c.NumeroConta, 12)
                      .N(c.DigitoConta, 1)
                      .Literal(caixaDigitoAgenciaConta(c))
                      .Brancos(9)
                      .N(t.NossoNumero, 11)
                      .Literal(QStringLiteral("111"))
                      .Literal(caixaEmissao(t))
                      .N(t.SeuNumero, 11)
                      .Brancos(4)
                      .Data(t.DataVencimento, QStringLiteral("ddmmyyyy"))
                      .V(t.ValorDocumento, 15)
                      .Zeros(5)
                      .Literal(QStringLiteral(" "))
                      .Literal(caixaEspecie240(t.EspecieDocumento))
                      .Literal(t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"))
                      .Data(t.DataDocumento, QStringLiteral("ddmmyyyy"))
                      .Literal(juros ? QStringLiteral("1") : QStringLiteral("4"))
                      .Literal(juros ? dataOuZeros(t.DataMoraJuros) : QStringLiteral("00000000"))
                      .V(juros ? t.ValorMoraJuros : zero, 15)
                      .Literal(desconto ? QStringLiteral("1") : QStringLiteral("0"))
                      .Literal(desconto ? dataOuZeros(t.DataDesconto) : QStringLiteral("00000000"))
                      .V(desconto ? t.ValorDesconto : zero, 15)
                      .V(t.ValorIOF, 15)
                      .V(t.ValorAbatimento, 15)
                      .X(t.SeuNumero, 25)
                      .Literal(protesto ? QStringLiteral("1") : QStringLiteral("3"))
                      .N(protesto ? QString::number(DiasEntreCNAB(t.DataVencimento, t.DataProtesto)) : QString(), 2)
                      .Literal(baixa ? QStringLiteral("1") : QStringLiteral("2"))
                      .N(baixa ? QString::number(DiasEntreCNAB(t.DataVencimento, t.DataBaixa)) : QString(), 3)
                      .Literal(QStringLiteral("09"))
                      .Brancos(10)
                      .Brancos(1)
                      .Fechar();
        const TgbEndereco& e = t.Sacado.Endereco;
        linhas << TgbLinhaCNAB(240, t.NossoNumero)
                      .N(caixaCodigo, 3)
                      .N(QStringLiteral("1"), 4)
                      .Literal(QStringLiteral("3"))
                      .N(QString::number(2 * i + 2), 5)
                      .Literal(QStringLiteral("Q"))
                      .Literal(QStringLiteral(" "))
                      .Literal(movimento)
                      .N(caixaInscricao(t.Sacado.TipoInscricao, "9"), 1)
                      .N(t.Sacado.NumeroCPFCGC, 15)
                      .X(t.Sacado.Nome, 40)
                      .X(e.Rua + u' ' + e.Numero + u' ' + e.Complemento, 40)
                      .X(e.Bairro, 15)
                      .X0(e.CEP(), 8)
                      .X(e.Cidade, 15)
                      .XB(e.Estado(), 2)
                      .Literal(QStringLiteral("0"))
                      .Zeros(15)
                      .Brancos(40)
                      .Brancos(3)
                      .Brancos(20)
                      .Brancos(8)
                      .Fechar();
    }
    linhas << TgbLinhaCNAB(240)
                  .N(caixaCodigo, 3)
                  .N(QStringLiteral("1"), 4)
                  .Literal(QStringLiteral("5"))
                  .Brancos(9)
                  .N(QString::number(2 + 2 * titulos), 6)
                  .Zeros(6)
                  .Zeros(17)
                  .Brancos(23)
                  .Zeros(6)
                  .Zeros(17)
                  .Brancos(31)
                  .Brancos(117)
                  .Fechar();
    linhas << TgbLinhaCNAB(240)
                  .N(caixaCodigo, 3)
                  .Literal(QStringLiteral("9999"))
                  .Literal(QStringLiteral("9"))
                  .Brancos(9)
                  .N(QStringLiteral("1"), 6)
                  .N(QString::number(2 * titulos + 4), 6)
                  .Brancos(6)
                  .Brancos(205)
                  .Fechar();
    Remessa = std::move(linhas);
    return true;
}

bool TgbBanco104::GerarRemessaCNAB400(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    Remessa.clear();
    ExigeTitulosRemessa(ACobranca);
    const TgbTitulo& primeiro = ACobranca.Titulos[0];
    const TgbContaBancaria& conta = primeiro.Cedente.ContaBancaria;
    QStringList linhas;
    linhas.reserve(ACobranca.Titulos.Count() + 2);
    linhas << TgbLinhaCNAB(400)
                  .Literal(QStringLiteral("01REMESSA01"))
                  .X(QStringLiteral("COBRANCA"), 15)
                  .N(conta.CodigoAgencia, 4)
                  .N(conta.NumeroConta, 11)
                  .X(conta.DigitoConta, 1)
                  .Brancos(4)
                  .X(primeiro.Cedente.Nome, 30)
                  .N(conta.Banco.Codigo(), 3)
                  .X(QStringLiteral("C ECON FEDERAL"), 15)
                  .Data(ACobranca.DataArquivo, QStringLiteral("ddmmyy"))
                  .Brancos(289)
                  .N(QString::number(ACobranca.NumeroArquivo), 5)
                  .Literal(QStringLiteral("000001"))
                  .Fechar();
    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TgbTitulo& t = ACobranca.Titulos[i];
        const TgbContaBancaria& c = t.Cedente.ContaBancaria;
        if (gbDir0(c.Banco.Codigo(), 3) != caixaCodigo)
            throw EgbCobranca(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(caixaCodigo, caixaNome));
        const TgbEndereco& e = t.Sacado.Endereco;
        linhas << TgbLinhaCNAB(400, t.NossoNumero)
                      .Literal(QStringLiteral("1"))
                      .N(QStringLiteral("0") + caixaInscricao(t.Cedente.TipoInscricao, "3"), 2)
                      .N(t.Cedente.NumeroCPFCGC, 14)
                      .N(c.CodigoAgencia, 4)
                      .N(c.NumeroConta, 11)
                      .X(c.DigitoConta, 1)
                      .Brancos(2)
                      .Literal(QStringLiteral("00"))
                      .X(t.SeuNumero, 25)
                      .N(t.NossoNumero, 10)
                      .N(t.DigitoNossoNumero(), 1)
                      .Brancos(3)
                      .X(InstrucoesCNAB(t), 30)
                      .N(t.Carteira, 2)
                      .Literal(QStringLiteral("01"))
                      .X(t.SeuNumero, 10)
                      .Data(t.DataVencimento, QStringLiteral("ddmmyy"))
                      .V(t.ValorDocumento, 13)
                      .N(c.Banco.Codigo(), 3)
                      .Zeros(5)
                      .Literal(QStringLiteral("09"))
                      .Literal(QStringLiteral("N"))
                      .Data(t.DataDocumento, QStringLiteral("ddmmyy"))
                      .Brancos(4)
                      .Zeros(13)
                      .Zeros(6)
                      .Zeros(13)
                      .Zeros(13)
                      .Zeros(13)
                      .N(QStringLiteral("0") + caixaInscricao(t.Sacado.TipoInscricao, "3"), 2)
                      .N(t.Sacado.NumeroCPFCGC, 14)
                      .X(t.Sacado.Nome, 40)
                      .X(e.Rua + u' ' + e.Numero + u' ' + e.Complemento, 40)
                      .X(e.Bairro, 12)
                      .X0(e.CEP(), 8)
                      .X(e.Cidade, 15)
                      .XB(e.Estado(), 2)
                      .Zeros(6)
                      .Zeros(10)
                      .Brancos(22)
                      .Literal(QStringLiteral("0000"))
                      .Literal(QStringLiteral("1"))
                      .N(QString::number(i + 2), 6)
                      .Fechar();
    }
    linhas << TrailerRemessaCNAB400(ACobranca.Titulos.Count());
    Remessa = std::move(linhas);
    return true;
}

bool TgbBanco104::LerRetornoCNAB240(TgbCobranca& ACobranca, const QStringList& Retorno) const
{
    const QString& header = caixaAbreRetorno(ACobranca, Retorno, 240, laCNAB240);
    if (CampoCNAB(header, 143, 143) != QLatin1String("2"))
        throw EgbCobranca(ACobranca.NomeArquivo +
                          QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    ExigeBancoRetorno(CampoCNAB(header, 1, 3), caixaCodigo, caixaNome);
    if (CampoCNAB(header, 8, 8) != QLatin1String("0"))
        throw EgbCobranca(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));

    // The assignor of the file header; each segment T starts a title from it, so that
    // a title without its segment U carries no amounts of the one before.
    TgbTitulo base;
    TgbCedente& cedente = base.Cedente;
    cedente.ContaBancaria.Banco.setCodigo(CampoCNAB(header, 1, 3));
    cedente.TipoInscricao = caixaInscricaoLida(CampoCNAB(header, 18, 18), "1", "2");
    cedente.NumeroCPFCGC = CampoCNAB(header, 19, 32);
    cedente.CodigoCedente = CampoCNAB(header, 33, 48);
    cedente.ContaBancaria.CodigoAgencia = CampoCNAB(header, 53, 57);
    cedente.ContaBancaria.DigitoAgencia = CampoCNAB(header, 58, 58);
    cedente.ContaBancaria.NumeroConta = CampoCNAB(header, 59, 70);
    cedente.ContaBancaria.DigitoConta = CampoCNAB(header, 71, 71);
    cedente.Nome = TrimTexto(CampoCNAB(header, 73, 102));

    const QString lote = Retorno.size() > 1 ? Retorno[1] : QString();
    if (CampoCNAB(lote, 9, 11) != QLatin1String("T01"))
        throw EgbCobranca(QStringLiteral("Este não é um lote de retorno de cobrança"));
    ACobranca.DataArquivo = DataCNAB(CampoCNAB(lote, 192, 199));
    ACobranca.NumeroArquivo = InteiroCNAB(CampoCNAB(lote, 184, 191), true);

    // The batch trailer and the file trailer, the last two lines, are not read. A line
    // of another segment, or a segment U without its T, is passed over.
    const qsizetype fim = Retorno.size() - 2;
    TgbTitulo t;
    for (qsizetype i = 2; i < fim; ++i) {
        const QString& l = Retorno[i];
        if (CampoCNAB(l, 14, 14) != QLatin1String("T"))
            continue;
        t.Assign(base);
        t.TipoOcorrencia = caixaOcorrencia240(InteiroCNAB(CampoCNAB(l, 16, 17)));
        t.NossoNumero = CampoCNAB(l, 47, 56);
        t.SeuNumero = CampoCNAB(l, 59, 69);
        t.DataVencimento = DataCNAB(CampoCNAB(l, 74, 81));
        t.ValorDocumento = ValorCNAB(CampoCNAB(l, 82, 96));
        t.Sacado.TipoInscricao = caixaInscricaoLida(CampoCNAB(l, 133, 133), "1", "2");
        t.Sacado.NumeroCPFCGC = CampoCNAB(l, 134, 148);
        t.Sacado.Nome = TrimTexto(CampoCNAB(l, 149, 188));
        t.ValorDespesaCobranca = ValorCNAB(CampoCNAB(l, 199, 213));
        t.MotivoRejeicaoComando = CampoCNAB(l, 214, 223);
        if (i + 1 < fim && CampoCNAB(Retorno[i + 1], 14, 14) == QLatin1String("U")) {
            const QString& u = Retorno[++i];
            t.ValorMoraJuros = ValorCNAB(CampoCNAB(u, 18, 32));
            t.ValorDesconto = ValorCNAB(CampoCNAB(u, 33, 47));
            t.ValorAbatimento = ValorCNAB(CampoCNAB(u, 48, 62));
            t.ValorIOF = ValorCNAB(CampoCNAB(u, 63, 77));
            t.ValorOutrasDespesas = ValorCNAB(CampoCNAB(u, 108, 122), true);
            t.ValorOutrosCreditos = ValorCNAB(CampoCNAB(u, 123, 137), true);
            t.DataCredito = DataCNAB(CampoCNAB(u, 146, 153));
        }
        ACobranca.Titulos.Add(t);
    }
    return true;
}

bool TgbBanco104::LerRetornoCNAB400(TgbCobranca& ACobranca, const QStringList& Retorno) const
{
    const QString& header = caixaAbreRetorno(ACobranca, Retorno, 400, laCNAB400);
    if (CampoCNAB(header, 1, 19) != QLatin1String("02RETORNO01COBRANCA"))
        throw EgbCobranca(ACobranca.NomeArquivo +
                          QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    ExigeBancoRetorno(CampoCNAB(header, 77, 79), caixaCodigo, caixaNome);

    TgbTitulo t;
    t.Cedente.Nome = TrimTexto(CampoCNAB(header, 47, 76));
    t.Cedente.ContaBancaria.Banco.setCodigo(CampoCNAB(header, 77, 79));
    ACobranca.DataArquivo = DataCNAB(CampoCNAB(header, 95, 100));
    ACobranca.NumeroArquivo = InteiroCNAB(CampoCNAB(header, 390, 394), true);
    for (qsizetype i = 1; i < Retorno.size() - 1; ++i) {
        const QString& l = Retorno[i];
        if (CampoCNAB(l, 1, 1) != QLatin1String("1"))
            continue;
        t.Cedente.TipoInscricao = caixaInscricaoLida(CampoCNAB(l, 2, 3), "01", "02");
        t.Cedente.NumeroCPFCGC = CampoCNAB(l, 4, 17);
        t.Cedente.ContaBancaria.CodigoAgencia = CampoCNAB(l, 18, 21);
        t.Cedente.ContaBancaria.NumeroConta = CampoCNAB(l, 22, 32);
        t.Cedente.ContaBancaria.DigitoConta = CampoCNAB(l, 33, 33);
        t.SeuNumero = CampoCNAB(l, 38, 62);
        t.NossoNumero = CampoCNAB(l, 63, 72);
        t.MotivoRejeicaoComando = CampoCNAB(l, 80, 82);
        t.TipoOcorrencia = caixaOcorrencia400(InteiroCNAB(t.MotivoRejeicaoComando));
        t.Carteira = CampoCNAB(l, 107, 108);
        LerValoresRetornoCNAB400(l, t);
        t.DataCredito = DataCNAB(CampoCNAB(l, 294, 299));
        t.Sacado.Nome = CampoCNAB(l, 325, 354);
        ACobranca.Titulos.Add(t);
    }
    return true;
}
