#include "src/boleto/classes/gbCob341.h"

#include "platform/data/Format.h"
#include "src/boleto/classes/gbCobCNAB.h"
#include "src/frame/Rotinas.h"

TgbBanco341::TgbBanco341()
    : TgbBancoBase(Arquivos::Layouts, QStringLiteral("341"), QStringLiteral("Banco Itaú S.A."))
{
}

QString TgbBanco341::GetNomeBanco() const { return QStringLiteral("Banco Itaú S.A."); }

QString TgbBanco341::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    return DigitoModulo10(gbDir0(c.CodigoAgencia, 4) + gbDir0(c.NumeroConta, 5) + gbDir0(t.Carteira, 3) + gbDir0(t.NossoNumero, 8));
}

QString TgbBanco341::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const auto& c = t.Cedente.ContaBancaria;
    const QString agenciaConta = gbDir0(c.CodigoAgencia, 4) + gbDir0(c.NumeroConta, 5);
    return gbDir0(t.Carteira, 3) + gbDir0(t.NossoNumero, 8) + CalcularDigitoNossoNumero(t) + agenciaConta +
           DigitoModulo10(agenciaConta) + QStringLiteral("000");
}

void TgbBanco341::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                                 QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const auto& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = gbDir0(c.CodigoAgencia, 4) + u'/' + gbDir0(t.Cedente.CodigoCedente, 5) + u'-' + t.Cedente.DigitoCodigoCedente;
    ANossoNumero = gbDir0(t.Carteira, 3) + u'/' + gbDir0(t.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = gbDir0(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = gbAparado(c.UsoBanco);
}

bool TgbBanco341::GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    return GerarRemessaCNAB400Itau(ACobranca, Remessa, QStringLiteral("341"), GetNomeBanco());
}

bool TgbBanco341::LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const
{
    return LerRetornoCNAB400Itau(ACobranca, Retorno, QStringLiteral("341"), GetNomeBanco());
}

// The CNAB 400 files ---------------------------------------------------------------------

namespace {

QString itauInscricao(TTipoInscricao tipo)
{
    switch (tipo) {
    case tiPessoaFisica: return QStringLiteral("01");
    case tiPessoaJuridica: return QStringLiteral("02");
    default: return QStringLiteral("03");
    }
}

QString itauOcorrencia(const TgbTitulo& t)
{
    switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaAlterarNumeroControle: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("18");
    case toRemessaDispensarJuros: return QStringLiteral("47");
    default:
        throw EgbCobranca(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                              .arg(t.NossoNumero, t.SeuNumero));
    }
}

QString itauEspecie(TEspecieDocumento especie)
{
    switch (especie) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: return QStringLiteral("01");
    case edNotaPromissoria:
    case edNotaPromissoriaRural: return QStringLiteral("02");
    case edNotaSeguro: return QStringLiteral("03");
    case edMensalidadeEscolar: return QStringLiteral("04");
    case edRecibo: return QStringLiteral("05");
    case edContrato: return QStringLiteral("06");
    case edCosseguros: return QStringLiteral("07");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return QStringLiteral("08");
    case edLetraCambio: return QStringLiteral("09");
    case edNotaDebito: return QStringLiteral("13");
    default: return QStringLiteral("99");
    }
}

TTipoOcorrencia itauOcorrenciaRetorno(int codigo)
{
    switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: return toRetornoRegistroRecusado;
    case 6:
    case 8: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 11: return toRetornoTituloEmSer;
    case 12: return toRetornoAbatimentoConcedido;
    case 13: return toRetornoAbatimentoCancelado;
    case 14: return toRetornoVencimentoAlterado;
    case 16:
    case 17: return toRetornoComandoRecusado;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 32: return toRetornoProtestado;
    case 34:
    case 45: return toRetornoDespesasProtesto;
    case 35:
    case 46: return toRetornoDespesasSustacaoProtesto;
    case 26: case 27: case 28: case 29: case 30: case 33: case 36: case 37: case 38: case 39: case 40: case 41:
    case 42: case 43: case 44: case 48: case 51: case 52: case 53: case 54: case 55: case 56:
        return toRetornoDebitoTarifas;
    default: return toRetornoOutrasOcorrencias;
    }
}

TEspecieDocumento itauEspecieRetorno(const QString& campo)
{
    if (TrimTexto(campo).isEmpty())
        return edOutros;
    switch (InteiroCNAB(campo)) {
    case 1: return edDuplicataMercantil;
    case 2: return edNotaPromissoria;
    case 3: return edNotaSeguro;
    case 4: return edMensalidadeEscolar;
    case 5: return edRecibo;
    case 6: return edContrato;
    case 7: return edCosseguros;
    case 8: return edDuplicataServico;
    case 9: return edLetraCambio;
    case 13: return edNotaDebito;
    default: return edOutros;
    }
}

}  // namespace

bool GerarRemessaCNAB400Itau(TgbCobranca& ACobranca, QStringList& Remessa, const QString& codigo, const QString& nome)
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
                  .Literal(QStringLiteral("00"))
                  .N(conta.NumeroConta, 5)
                  .X(conta.DigitoConta, 1)
                  .Brancos(8)
                  .X(primeiro.Cedente.Nome, 30)
                  .N(conta.Banco.Codigo(), 3)
                  .X(nome, 15)
                  .Data(ACobranca.DataArquivo, QStringLiteral("ddmmyy"))
                  .Brancos(294)
                  .Literal(QStringLiteral("000001"))
                  .Fechar();
    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TgbTitulo& t = ACobranca.Titulos[i];
        const TgbContaBancaria& c = t.Cedente.ContaBancaria;
        if (gbDir0(c.Banco.Codigo(), 3) != codigo)
            throw EgbCobranca(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(codigo, nome));
        const TgbEndereco& e = t.Sacado.Endereco;
        linhas << TgbLinhaCNAB(400, t.NossoNumero)
                      .Literal(QStringLiteral("1"))
                      .N(itauInscricao(t.Cedente.TipoInscricao), 2)
                      .N(t.Cedente.NumeroCPFCGC, 14)
                      .N(c.CodigoAgencia, 4)
                      .Literal(QStringLiteral("00"))
                      .N(c.NumeroConta, 5)
                      .X(c.DigitoConta, 1)
                      .Brancos(8)
                      .X(t.SeuNumero, 25)
                      .N(t.NossoNumero, 8)
                      .Zeros(13)
                      .N(t.Carteira, 3)
                      .Brancos(21)
                      .Literal(QStringLiteral("I"))
                      .Literal(itauOcorrencia(t))
                      .X(t.NumeroDocumento, 10)
                      .Data(t.DataVencimento, QStringLiteral("ddmmyy"))
                      .V(t.ValorDocumento, 13)
                      .N(c.Banco.Codigo(), 3)
                      .Zeros(5)
                      .Literal(itauEspecie(t.EspecieDocumento))
                      .Literal(t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"))
                      .Data(t.DataDocumento, QStringLiteral("ddmmyy"))
                      .Brancos(4)
                      .V(t.ValorMoraJuros, 13)
                      .Literal(t.DataDesconto.isValid() ? db::FormatDateTime(QStringLiteral("ddmmyy"), t.DataDesconto)
                                                        : QStringLiteral("000000"))
                      .V(t.ValorDesconto, 13)
                      .V(t.ValorIOF, 13)
                      .V(t.ValorAbatimento, 13)
                      .N(itauInscricao(t.Sacado.TipoInscricao), 2)
                      .N(t.Sacado.NumeroCPFCGC, 14)
                      .X(t.Sacado.Nome, 30)
                      .Brancos(10)
                      .X(e.Rua + u' ' + e.Numero + u' ' + e.Complemento, 40)
                      .X(e.Bairro, 12)
                      .X0(e.CEP(), 8)
                      .X(e.Cidade, 15)
                      .XB(e.Estado(), 2)
                      .Brancos(43)
                      .N(QString::number(i + 2), 6)
                      .Fechar();
    }
    linhas << TrailerRemessaCNAB400(ACobranca.Titulos.Count());
    Remessa = std::move(linhas);
    return true;
}

bool LerRetornoCNAB400Itau(TgbCobranca& ACobranca, const QStringList& Retorno, const QString& codigo, const QString& nome)
{
    ACobranca.Titulos.Clear();
    ExigeLinhasRetorno(Retorno);
    const QString& header = Retorno[0];
    if (CampoCNAB(header, 1, 19) != QLatin1String("02RETORNO01COBRANCA"))
        throw EgbCobranca(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    ExigeBancoRetorno(CampoCNAB(header, 77, 79), codigo, nome);

    TgbTitulo t;
    t.Cedente.Nome = TrimTexto(CampoCNAB(header, 47, 76));
    t.Cedente.ContaBancaria.Banco.setCodigo(CampoCNAB(header, 77, 79));
    ACobranca.DataArquivo = DataCNAB(CampoCNAB(header, 95, 100));
    ACobranca.NumeroArquivo = InteiroCNAB(CampoCNAB(header, 109, 113), true);
    t.Sacado.TipoInscricao = tiOutro;
    for (qsizetype i = 1; i < Retorno.size() - 1; ++i) {
        const QString& l = Retorno[i];
        if (CampoCNAB(l, 1, 1) != QLatin1String("1"))
            continue;
        const QString inscricao = CampoCNAB(l, 2, 3);
        t.Cedente.TipoInscricao = inscricao == QLatin1String("01")   ? tiPessoaFisica
                                  : inscricao == QLatin1String("02") ? tiPessoaJuridica
                                                                     : tiOutro;
        t.Cedente.NumeroCPFCGC = CampoCNAB(l, 4, 17);
        t.Cedente.ContaBancaria.CodigoAgencia = CampoCNAB(l, 18, 21);
        t.Cedente.ContaBancaria.NumeroConta = CampoCNAB(l, 24, 28);
        t.Cedente.CodigoCedente = t.Cedente.ContaBancaria.NumeroConta;
        t.Cedente.ContaBancaria.DigitoConta = CampoCNAB(l, 29, 29);
        t.Cedente.DigitoCodigoCedente = t.Cedente.ContaBancaria.DigitoConta;
        t.SeuNumero = CampoCNAB(l, 38, 62);
        t.NossoNumero = CampoCNAB(l, 63, 70);
        t.Carteira = CampoCNAB(l, 83, 85);
        t.TipoOcorrencia = itauOcorrenciaRetorno(InteiroCNAB(CampoCNAB(l, 109, 110)));
        LerValoresRetornoCNAB400(l, t);
        t.EspecieDocumento = itauEspecieRetorno(CampoCNAB(l, 174, 175));
        t.DataCredito = DataCNAB(CampoCNAB(l, 296, 301));
        t.Sacado.Nome = CampoCNAB(l, 325, 354);
        ACobranca.Titulos.Add(t);
    }
    return true;
}
