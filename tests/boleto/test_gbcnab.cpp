// The CNAB remittance and return files of the boleto classes. The remittances are
// compared byte for byte with files laid out by hand, field by field, from the bank
// layouts (tests/boleto/cnab/remessa*.rem); the return fixtures (retorno*.ret) hold
// hand-placed values that the tests expect back title by title, field by field.
//
// The titles of the remittances (the same ones serve banks 341 and 653):
//   assignor "Frigorífico Boa Carne Ltda", CNPJ 12345678000195, agency 0057, account
//   12345-7; file of 18/12/2026 10:30:15, number 7;
//   1: TIT-0001, nosso número 12345678, portfolio 109, register, "NF 1001/1", due
//      10/01/2027, R$ 1.234,56, trade bill, interest 0,41; payer João (CPF) in São Paulo;
//   2: TIT-0002, nosso número 123456789 (its last 8 digits go), write-off, due
//      15/01/2027, R$ 99,90, invoice (species 99), accepted, discount 5,00 until
//      05/01/2027, IOF 0,38, rebate 1,50; payer with a 35-character name in Curitiba,
//      postal code "8000";
//   3: nosso número 42, portfolio 9, protest, due 28/02/2027, R$ 250.000,00,
//      promissory note; payer of inscription type other, in Belo Horizonte.
// Bank 104 (agency 1234-5, account 12345678-9, assignor code 123456): CNAB 240 of
// two titles (register with interest and protest and write-off days; grant discount
// issued by the bank, with rebate) and the same as a test remittance; CNAB 400 of two
// titles with instruction lines.

#include "src/boleto/classes/gbCobranca.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "src/boleto/classes/gbCob104.h"
#include "src/boleto/classes/gbCobCNAB.h"
#include "src/frame/Rotinas.h"

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }
QDateTime dia(int ano, int mes, int d) { return QDateTime(QDate(ano, mes, d), QTime(0, 0)); }
Currency reais(std::int64_t centavos) { return Currency::FromUnidades(centavos * 100); }

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString fixture(const char* nome) { return QStringLiteral(ORBEX_SOURCE_DIR "/tests/boleto/cnab/") + QString::fromLatin1(nome); }

template <class F>
QString mensagemDe(F&& f)
{
    try {
        f();
    } catch (const EgbCobranca& e) {
        return e.Message();
    } catch (const EConvertError& e) {
        return QStringLiteral("EConvertError: ") + e.Message();
    }
    return QStringLiteral("(nenhum erro)");
}

void cedente(TgbTitulo& t, const char* banco)
{
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Cedente.Nome = u8("Frigorífico Boa Carne Ltda");
    t.Cedente.ContaBancaria.Banco.setCodigo(QString::fromLatin1(banco));
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("0057");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("12345");
    t.Cedente.ContaBancaria.DigitoConta = QStringLiteral("7");
}

void sacado(TgbTitulo& t, TTipoInscricao tipo, const char* doc, const char* nome, const char* rua, const char* numero,
            const char* complemento, const char* bairro, const char* cep, const char* cidade, const char* uf)
{
    t.Sacado.TipoInscricao = tipo;
    t.Sacado.NumeroCPFCGC = QString::fromLatin1(doc);
    t.Sacado.Nome = u8(nome);
    t.Sacado.Endereco.Rua = u8(rua);
    t.Sacado.Endereco.Numero = u8(numero);
    t.Sacado.Endereco.Complemento = u8(complemento);
    t.Sacado.Endereco.Bairro = u8(bairro);
    t.Sacado.Endereco.setCEP(QString::fromLatin1(cep));
    t.Sacado.Endereco.Cidade = u8(cidade);
    t.Sacado.Endereco.setEstado(QString::fromLatin1(uf));
}

void cobrancaItau(TgbCobranca& c, const char* banco)
{
    c.DataArquivo = QDateTime(QDate(2026, 12, 18), QTime(10, 30, 15));
    c.NumeroArquivo = 7;
    TgbTitulo t1;
    cedente(t1, banco);
    t1.SeuNumero = QStringLiteral("TIT-0001");
    t1.NossoNumero = QStringLiteral("12345678");
    t1.Carteira = QStringLiteral("109");
    t1.TipoOcorrencia = toRemessaRegistrar;
    t1.NumeroDocumento = QStringLiteral("NF 1001/1");
    t1.DataVencimento = dia(2027, 1, 10);
    t1.ValorDocumento = reais(123456);
    t1.EspecieDocumento = edDuplicataMercantil;
    t1.AceiteDocumento = adNao;
    t1.DataDocumento = dia(2026, 12, 18);
    t1.ValorMoraJuros = reais(41);
    sacado(t1, tiPessoaFisica, "12345678901", "João da Silva Açougue", "Rua das Flores", "100", "Sala 2", "Centro",
           "01310100", "São Paulo", "SP");
    c.Titulos.Add(t1);

    TgbTitulo t2;
    cedente(t2, banco);
    t2.SeuNumero = QStringLiteral("TIT-0002");
    t2.NossoNumero = QStringLiteral("123456789");
    t2.Carteira = QStringLiteral("109");
    t2.TipoOcorrencia = toRemessaBaixar;
    t2.NumeroDocumento = QStringLiteral("NF 1002");
    t2.DataVencimento = dia(2027, 1, 15);
    t2.ValorDocumento = reais(9990);
    t2.EspecieDocumento = edFatura;
    t2.AceiteDocumento = adSim;
    t2.DataDocumento = dia(2026, 12, 18);
    t2.DataDesconto = dia(2027, 1, 5);
    t2.ValorDesconto = reais(500);
    t2.ValorIOF = reais(38);
    t2.ValorAbatimento = reais(150);
    sacado(t2, tiPessoaJuridica, "98765432000110", "Supermercado Irmãos Pereira e Filho", "Avenida Brasil", "2500", "",
           "Jardim América do Sul", "8000", "Curitiba", "PR");
    c.Titulos.Add(t2);

    TgbTitulo t3;
    cedente(t3, banco);
    t3.NossoNumero = QStringLiteral("42");
    t3.Carteira = QStringLiteral("9");
    t3.TipoOcorrencia = toRemessaProtestar;
    t3.DataVencimento = dia(2027, 2, 28);
    t3.ValorDocumento = reais(25000000);
    t3.EspecieDocumento = edNotaPromissoria;
    t3.DataDocumento = dia(2026, 12, 18);
    sacado(t3, tiOutro, "", "Cooperativa do Vale", "Estrada Velha", "Km 3", "", "Zona Rural", "30130110",
           "Belo Horizonte", "MG");
    c.Titulos.Add(t3);
}

void cedenteCaixa(TgbTitulo& t)
{
    cedente(t, "104");
    t.Cedente.CodigoCedente = QStringLiteral("123456");
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234");
    t.Cedente.ContaBancaria.DigitoAgencia = QStringLiteral("5");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("12345678");
    t.Cedente.ContaBancaria.DigitoConta = QStringLiteral("9");
}

void cobrancaCaixa240(TgbCobranca& c)
{
    c.LayoutArquivo = laCNAB240;
    c.DataArquivo = QDateTime(QDate(2026, 12, 18), QTime(10, 30, 15));
    c.NumeroArquivo = 7;
    TgbTitulo t1;
    cedenteCaixa(t1);
    t1.TipoOcorrencia = toRemessaRegistrar;
    t1.NossoNumero = QStringLiteral("10000000001");
    t1.EmissaoBoleto = ebClienteEmite;
    t1.SeuNumero = QStringLiteral("5001");
    t1.DataVencimento = dia(2027, 1, 20);
    t1.ValorDocumento = reais(150000);
    t1.EspecieDocumento = edDuplicataMercantil;
    t1.AceiteDocumento = adNao;
    t1.DataDocumento = dia(2026, 12, 18);
    t1.ValorMoraJuros = reais(50);
    t1.DataProtesto = dia(2027, 1, 25);
    t1.DataBaixa = dia(2027, 2, 19);
    sacado(t1, tiPessoaFisica, "12345678901", "Maria Oliveira", "Rua A", "10", "", "Centro", "70040010", "Brasília", "DF");
    c.Titulos.Add(t1);

    TgbTitulo t2;
    cedenteCaixa(t2);
    t2.TipoOcorrencia = toRemessaConcederDesconto;
    t2.NossoNumero = QStringLiteral("10000000002");
    t2.EmissaoBoleto = ebBancoEmite;
    t2.SeuNumero = QStringLiteral("5002");
    t2.DataVencimento = dia(2027, 1, 20);
    t2.ValorDocumento = reais(20000);
    t2.EspecieDocumento = edFatura;
    t2.AceiteDocumento = adSim;
    t2.DataDocumento = dia(2026, 12, 18);
    t2.DataDesconto = dia(2027, 1, 10);
    t2.ValorDesconto = reais(1000);
    t2.ValorAbatimento = reais(200);
    t2.DataProtesto = dia(2027, 1, 20);
    sacado(t2, tiOutro, "11222333000181", "Açougue Central", "Rua do Comércio", "55", "Loja 1", "Setor Comercial Sul",
           "74000", "Goiânia", "GO");
    c.Titulos.Add(t2);
}

void cobrancaCaixa400(TgbCobranca& c)
{
    c.LayoutArquivo = laCNAB400;
    c.DataArquivo = QDateTime(QDate(2026, 12, 18), QTime(10, 30, 15));
    c.NumeroArquivo = 7;
    TgbTitulo t1;
    cedenteCaixa(t1);
    // Occurrence, species and acceptance are fixed in this layout, whatever the title holds.
    t1.TipoOcorrencia = toRemessaProtestar;
    t1.EspecieDocumento = edFatura;
    t1.AceiteDocumento = adSim;
    t1.SeuNumero = QStringLiteral("TIT-0001");
    t1.NossoNumero = QStringLiteral("12345");
    t1.Carteira = QStringLiteral("14");
    t1.Instrucoes = QStringList{u8("Não receber após 30 dias"), u8("Juros de 1% ao mês")};
    t1.DataVencimento = dia(2027, 1, 20);
    t1.ValorDocumento = reais(150000);
    t1.DataDocumento = dia(2026, 12, 18);
    t1.ValorMoraJuros = reais(50);
    t1.ValorDesconto = reais(10);
    sacado(t1, tiPessoaFisica, "12345678901", "Maria Oliveira", "Rua A", "10", "", "Centro", "70040010", "Brasília", "DF");
    c.Titulos.Add(t1);

    TgbTitulo t2;
    cedenteCaixa(t2);
    t2.SeuNumero = QStringLiteral("TIT-0002");
    t2.NossoNumero = QStringLiteral("67890");
    t2.Carteira = QStringLiteral("14");
    t2.DataVencimento = dia(2027, 1, 20);
    t2.ValorDocumento = reais(20000);
    t2.DataDocumento = dia(2026, 12, 18);
    sacado(t2, tiOutro, "11222333000181", "Açougue Central", "Rua do Comércio", "55", "Loja 1", "Setor Comercial Sul",
           "74000", "Goiânia", "GO");
    c.Titulos.Add(t2);
}

class GbCnab : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }
    QString caminho(const char* nome) const { return pasta.filePath(QString::fromLatin1(nome)); }
    QTemporaryDir pasta;
};

// Remittances ---------------------------------------------------------------------

TEST_F(GbCnab, RemittancesMatchTheFilesLaidOutByHand)
{
    struct Caso {
        const char* nome;
        void (*monta)(TgbCobranca&);
        TTipoMovimento movimento;
        const char* esperado;
    };
    const Caso casos[] = {
        {"341 of three titles", [](TgbCobranca& c) { cobrancaItau(c, "341"); }, tmRetorno, "remessa341.rem"},
        {"653 of three titles", [](TgbCobranca& c) { cobrancaItau(c, "653"); }, tmRetornoTeste, "remessa653.rem"},
        {"104 CNAB 240 of two titles", cobrancaCaixa240, tmOutro, "remessa104_240.rem"},
        {"104 CNAB 240 test remittance", cobrancaCaixa240, tmRemessaTeste, "remessa104_240_teste.rem"},
        {"104 CNAB 400 of two titles", cobrancaCaixa400, tmRemessa, "remessa104_400.rem"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TgbCobranca c;
        caso.monta(c);
        c.TipoMovimento = caso.movimento;
        c.NomeArquivo = caminho(caso.esperado);
        QFile antigo(c.NomeArquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("arquivo anterior, mais longo que uma linha de remessa ...");
        antigo.close();
        EXPECT_TRUE(c.GerarRemessa());
        const QByteArray esperado = lerArquivo(fixture(caso.esperado));
        ASSERT_FALSE(esperado.isEmpty());
        const QByteArray gravado = lerArquivo(c.NomeArquivo);
        const QList<QByteArray> linhasEsperadas = esperado.split('\n');
        const QList<QByteArray> linhasGravadas = gravado.split('\n');
        ASSERT_EQ(linhasGravadas.size(), linhasEsperadas.size());
        for (qsizetype i = 0; i < linhasEsperadas.size(); ++i)
            EXPECT_EQ(linhasGravadas[i].toStdString(), linhasEsperadas[i].toStdString()) << "line " << i + 1;
        EXPECT_EQ(gravado, esperado);
        // The test remittance stays a test; any other movement becomes a remittance.
        EXPECT_EQ(c.TipoMovimento, caso.movimento == tmRemessaTeste ? tmRemessaTeste : tmRemessa);
    }
}

TEST_F(GbCnab, Bank104DayCountsKeepTheirLastDigitsAndInterestWithoutDate)
{
    TgbCobranca c;
    cobrancaCaixa240(c);
    TgbTitulo& t = c.Titulos[0];
    t.DataProtesto = t.DataVencimento.addDays(123);  // 9(2): "23"
    t.DataBaixa = t.DataVencimento.addDays(1030);    // 9(3): "030"
    QStringList linhas;
    ASSERT_TRUE(CriarClasseBanco(QStringLiteral("TgbBanco104"), QStringLiteral("GerarRemessa"))->GerarRemessa(c, linhas));
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(linhas[2].mid(220, 7), QStringLiteral("1231030"));
    // Interest without its date: code 1, eight zeros, the amount.
    EXPECT_EQ(linhas[2].mid(117, 24), QStringLiteral("100000000000000000000050"));
}

TEST_F(GbCnab, Bank104OtherLayoutWritesNothing)
{
    TgbCobranca c;
    cobrancaCaixa240(c);
    c.LayoutArquivo = laOutro;
    c.NomeArquivo = caminho("nada.rem");
    EXPECT_FALSE(c.GerarRemessa());
    EXPECT_FALSE(QFile::exists(c.NomeArquivo));
}

TEST_F(GbCnab, BankWithoutFilesWritesNothing)
{
    TgbCobranca c;
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("237"));
    c.Titulos.Add(t);
    c.NomeArquivo = caminho("237.rem");
    EXPECT_FALSE(c.GerarRemessa());
    EXPECT_FALSE(QFile::exists(c.NomeArquivo));
}

// An amount below zero, or wider than its field, would reach the bank as another
// value: the whole remittance fails, naming the title, and no file is written.
TEST_F(GbCnab, AmountsTheFieldCannotHoldFailTheRemittance)
{
    struct Caso {
        const char* nome;
        void (*monta)(TgbCobranca&);
        int titulo;
        Currency TgbTitulo::*campo;
        Currency valor;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"341 negative document value", [](TgbCobranca& c) { cobrancaItau(c, "341"); }, 1, &TgbTitulo::ValorDocumento,
         reais(-1), "O valor -0,01 do título de nosso número \"123456789\" não cabe no arquivo remessa: o campo de 13 "
                    "dígitos aceita valores entre 0,00 e 99.999.999.999,99."},
        {"341 rebate of 14 digits", [](TgbCobranca& c) { cobrancaItau(c, "341"); }, 2, &TgbTitulo::ValorAbatimento,
         reais(10000000000000LL), "O valor 100.000.000.000,00 do título de nosso número \"42\" não cabe no arquivo "
                                  "remessa: o campo de 13 dígitos aceita valores entre 0,00 e 99.999.999.999,99."},
        {"653 negative interest", [](TgbCobranca& c) { cobrancaItau(c, "653"); }, 0, &TgbTitulo::ValorMoraJuros,
         reais(-500), "O valor -5,00 do título de nosso número \"12345678\" não cabe no arquivo remessa: o campo de 13 "
                      "dígitos aceita valores entre 0,00 e 99.999.999.999,99."},
        {"104 CNAB 240 IOF of 16 digits", cobrancaCaixa240, 1, &TgbTitulo::ValorIOF, reais(1000000000000000LL),
         "O valor 10.000.000.000.000,00 do título de nosso número \"10000000002\" não cabe no arquivo remessa: o campo "
         "de 15 dígitos aceita valores entre 0,00 e 9.999.999.999.999,99."},
        {"104 CNAB 400 negative value", cobrancaCaixa400, 0, &TgbTitulo::ValorDocumento, reais(-150000),
         "O valor -1.500,00 do título de nosso número \"12345\" não cabe no arquivo remessa: o campo de 13 dígitos "
         "aceita valores entre 0,00 e 99.999.999.999,99."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TgbCobranca c;
        caso.monta(c);
        c.Titulos[caso.titulo].*caso.campo = caso.valor;
        c.NomeArquivo = caminho("valor.rem");
        EXPECT_EQ(mensagemDe([&] { c.GerarRemessa(); }), u8(caso.mensagem));
        EXPECT_FALSE(QFile::exists(c.NomeArquivo));
    }
    // The widest value a field holds still goes.
    TgbCobranca c;
    cobrancaItau(c, "341");
    c.Titulos[0].ValorDocumento = reais(9999999999999LL);
    c.NomeArquivo = caminho("maximo.rem");
    EXPECT_TRUE(c.GerarRemessa());
    EXPECT_EQ(lerArquivo(c.NomeArquivo).mid(402 + 126, 13), QByteArray("9999999999999"));
}

// Returns --------------------------------------------------------------------------

TEST_F(GbCnab, Return341ReadTitleByTitle)
{
    TgbCobranca c;
    c.NomeArquivo = fixture("retorno341.ret");
    c.TipoMovimento = tmOutro;
    c.Titulos.Add(TgbTitulo());  // replaced by the file's titles
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    EXPECT_EQ(c.NumeroArquivo, 42);
    EXPECT_EQ(c.DataArquivo, dia(2026, 12, 18));
    ASSERT_EQ(c.Titulos.Count(), 3);  // the record of type 4 is passed over

    struct Esperado {
        TTipoOcorrencia ocorrencia;
        const char* seuNumero;
        const char* nossoNumero;
        std::int64_t valor, despesa, desconto, juros, outros;
        TEspecieDocumento especie;
        QDateTime credito;
        const char* sacado;
    };
    const Esperado esperados[] = {
        {toRetornoLiquidado, "TIT-0001                 ", "12345678", 123456, 250, 100, 41, 123, edDuplicataMercantil,
         dia(2026, 12, 21), "JOAO DA SILVA ACOUGUE         "},
        // A confirmation carries no credit date; its blank species is "other".
        {toRetornoRegistroConfirmado, "TIT-0002                 ", "23456789", 9990, 0, 0, 0, 0, edOutros, QDateTime(),
         "SUPERMERCADO IRMAOS PEREIRA E "},
        {toRetornoDebitoTarifas, "                         ", "00000042", 25000000, 750, 0, 0, 0, edNotaDebito,
         QDateTime(), "COOPERATIVA DO VALE           "},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TgbTitulo& t = c.Titulos[i];
        const Esperado& e = esperados[i];
        EXPECT_EQ(t.TipoOcorrencia, e.ocorrencia);
        EXPECT_EQ(t.SeuNumero, QString::fromLatin1(e.seuNumero));
        EXPECT_EQ(t.NossoNumero, QString::fromLatin1(e.nossoNumero));
        EXPECT_EQ(t.Carteira, QStringLiteral("109"));
        EXPECT_EQ(t.ValorDocumento, reais(e.valor));
        EXPECT_EQ(t.ValorDespesaCobranca, reais(e.despesa));
        EXPECT_EQ(t.ValorIOF, reais(0));
        EXPECT_EQ(t.ValorAbatimento, reais(0));
        EXPECT_EQ(t.ValorDesconto, reais(e.desconto));
        EXPECT_EQ(t.ValorMoraJuros, reais(e.juros));
        EXPECT_EQ(t.ValorOutrosCreditos, reais(e.outros));
        EXPECT_EQ(t.EspecieDocumento, e.especie);
        EXPECT_EQ(t.DataCredito, e.credito);
        EXPECT_EQ(t.Sacado.Nome, QString::fromLatin1(e.sacado));
        EXPECT_EQ(t.Sacado.TipoInscricao, tiOutro);
        EXPECT_EQ(t.Cedente.Nome, QStringLiteral("FRIGORIFICO BOA CARNE LTDA"));
        EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaJuridica);
        EXPECT_EQ(t.Cedente.NumeroCPFCGC, QStringLiteral("12345678000195"));
        EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("341"));
        EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("0057"));
        EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, QStringLiteral("12345"));
        EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, QStringLiteral("7"));
        EXPECT_EQ(t.Cedente.CodigoCedente, QStringLiteral("12345"));
        EXPECT_EQ(t.Cedente.DigitoCodigoCedente, QStringLiteral("7"));
    }
}

// Lines taken from a return fixture and patched at the code's positions.
QStringList linhasDe(const char* nome)
{
    QString texto = QString::fromLatin1(lerArquivo(fixture(nome)));
    texto.chop(2);
    return texto.split(QStringLiteral("\r\n"));
}

TEST_F(GbCnab, ReturnOccurrenceAndSpeciesTablesOf341And653)
{
    const std::pair<const char*, TTipoOcorrencia> ocorrencias[] = {
        {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado}, {"06", toRetornoLiquidado},
        {"08", toRetornoLiquidado}, {"09", toRetornoBaixado}, {"11", toRetornoTituloEmSer},
        {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado}, {"14", toRetornoVencimentoAlterado},
        {"16", toRetornoComandoRecusado}, {"17", toRetornoComandoRecusado},
        {"19", toRetornoRecebimentoInstrucaoProtestar}, {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
        {"23", toRetornoEncaminhadoACartorio}, {"32", toRetornoProtestado}, {"34", toRetornoDespesasProtesto},
        {"45", toRetornoDespesasProtesto}, {"35", toRetornoDespesasSustacaoProtesto},
        {"46", toRetornoDespesasSustacaoProtesto}, {"26", toRetornoDebitoTarifas}, {"30", toRetornoDebitoTarifas},
        {"33", toRetornoDebitoTarifas}, {"36", toRetornoDebitoTarifas}, {"44", toRetornoDebitoTarifas},
        {"48", toRetornoDebitoTarifas}, {"51", toRetornoDebitoTarifas}, {"56", toRetornoDebitoTarifas},
        {"01", toRetornoOutrasOcorrencias}, {"31", toRetornoOutrasOcorrencias}, {"47", toRetornoOutrasOcorrencias},
        {"57", toRetornoOutrasOcorrencias}, {"99", toRetornoOutrasOcorrencias},
    };
    const std::pair<const char*, TEspecieDocumento> especies[] = {
        {"01", edDuplicataMercantil}, {"02", edNotaPromissoria}, {"03", edNotaSeguro}, {"04", edMensalidadeEscolar},
        {"05", edRecibo}, {"06", edContrato}, {"07", edCosseguros}, {"08", edDuplicataServico}, {"09", edLetraCambio},
        {"13", edNotaDebito}, {"10", edOutros}, {"99", edOutros}, {"  ", edOutros},
    };
    for (const char* banco : {"341", "653"}) {
        QStringList linhas = linhasDe("retorno341.ret");
        linhas[0].replace(76, 3, QString::fromLatin1(banco));
        const auto classe = CriarClasseBanco(QStringLiteral("TgbBanco") + QString::fromLatin1(banco), QStringLiteral("LerRetorno"));
        TgbCobranca c;
        for (const auto& [codigo, tipo] : ocorrencias) {
            SCOPED_TRACE(std::string(banco) + " occurrence " + codigo);
            linhas[1].replace(108, 2, QString::fromLatin1(codigo));
            ASSERT_TRUE(classe->LerRetorno(c, linhas));
            EXPECT_EQ(c.Titulos[0].TipoOcorrencia, tipo);
        }
        for (const auto& [codigo, especie] : especies) {
            SCOPED_TRACE(std::string(banco) + " species " + codigo);
            linhas[1].replace(173, 2, QString::fromLatin1(codigo));
            ASSERT_TRUE(classe->LerRetorno(c, linhas));
            EXPECT_EQ(c.Titulos[0].EspecieDocumento, especie);
        }
    }
}

TEST_F(GbCnab, Return104Cnab240PassesOverOtherSegmentsAndLoneU)
{
    TgbCobranca c;
    c.NomeArquivo = fixture("retorno104_240.ret");
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laCNAB240);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    EXPECT_EQ(c.NumeroArquivo, 7);
    EXPECT_EQ(c.DataArquivo, dia(2026, 12, 18));
    // T U, T alone, a segment Y, a U without its T, T U: three titles.
    ASSERT_EQ(c.Titulos.Count(), 3);

    struct Esperado {
        TTipoOcorrencia ocorrencia;
        const char* nossoNumero;
        const char* seuNumero;
        QDateTime vencimento;
        std::int64_t valor;
        TTipoInscricao tipoSacado;
        const char* documento;
        const char* nome;
        std::int64_t despesa;
        const char* motivo;
        std::int64_t juros, desconto, abatimento, iof, outrasDespesas, outrosCreditos;
        QDateTime credito;
    };
    const Esperado esperados[] = {
        {toRetornoLiquidado, "1000000000", "00000005001", dia(2027, 1, 20), 150000, tiPessoaFisica, "000012345678901",
         "MARIA OLIVEIRA", 250, "          ", 50, 0, 200, 0, 110, 0, dia(2027, 1, 22)},
        // Without its segment U the title carries none of the amounts of its neighbours.
        {toRetornoRegistroRecusado, "0000000002", "00000005002", dia(2027, 1, 20), 20000, tiPessoaJuridica,
         "011222333000181", "ACOUGUE CENTRAL", 0, "0809      ", 0, 0, 0, 0, 0, 0, QDateTime()},
        // A credit date of zeros is no date.
        {toRetornoBaixado, "0000000003", "00000005003", dia(2027, 2, 28), 25000000, tiOutro, "000000000000000",
         "COOPERATIVA DO VALE", 0, "          ", 0, 0, 0, 0, 0, 12345, QDateTime()},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TgbTitulo& t = c.Titulos[i];
        const Esperado& e = esperados[i];
        EXPECT_EQ(t.TipoOcorrencia, e.ocorrencia);
        EXPECT_EQ(t.NossoNumero, QString::fromLatin1(e.nossoNumero));
        EXPECT_EQ(t.SeuNumero, QString::fromLatin1(e.seuNumero));
        EXPECT_EQ(t.DataVencimento, e.vencimento);
        EXPECT_EQ(t.ValorDocumento, reais(e.valor));
        EXPECT_EQ(t.Sacado.TipoInscricao, e.tipoSacado);
        EXPECT_EQ(t.Sacado.NumeroCPFCGC, QString::fromLatin1(e.documento));
        EXPECT_EQ(t.Sacado.Nome, QString::fromLatin1(e.nome));
        EXPECT_EQ(t.ValorDespesaCobranca, reais(e.despesa));
        EXPECT_EQ(t.MotivoRejeicaoComando, QString::fromLatin1(e.motivo));
        EXPECT_EQ(t.ValorMoraJuros, reais(e.juros));
        EXPECT_EQ(t.ValorDesconto, reais(e.desconto));
        EXPECT_EQ(t.ValorAbatimento, reais(e.abatimento));
        EXPECT_EQ(t.ValorIOF, reais(e.iof));
        EXPECT_EQ(t.ValorOutrasDespesas, reais(e.outrasDespesas));
        EXPECT_EQ(t.ValorOutrosCreditos, reais(e.outrosCreditos));
        EXPECT_EQ(t.DataCredito, e.credito);
        EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaJuridica);
        EXPECT_EQ(t.Cedente.NumeroCPFCGC, QStringLiteral("12345678000195"));
        EXPECT_EQ(t.Cedente.CodigoCedente, QStringLiteral("0000000000123456"));
        EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("01234"));
        EXPECT_EQ(t.Cedente.ContaBancaria.DigitoAgencia, QStringLiteral("5"));
        EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, QStringLiteral("000012345678"));
        EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, QStringLiteral("9"));
        EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("104"));
        EXPECT_EQ(t.Cedente.Nome, QStringLiteral("FRIGORIFICO BOA CARNE LTDA"));
    }
}

TEST_F(GbCnab, Return104Cnab400ReadTitleByTitle)
{
    TgbCobranca c;
    c.NomeArquivo = fixture("retorno104_400.ret");
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.NumeroArquivo, 12);
    EXPECT_EQ(c.DataArquivo, dia(2026, 12, 18));
    ASSERT_EQ(c.Titulos.Count(), 2);
    const TgbTitulo& a = c.Titulos[0];
    EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringLiteral("021"));
    EXPECT_EQ(a.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(a.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("1234"));
    EXPECT_EQ(a.Cedente.ContaBancaria.NumeroConta, QStringLiteral("00012345678"));
    EXPECT_EQ(a.Cedente.ContaBancaria.DigitoConta, QStringLiteral("9"));
    EXPECT_EQ(a.SeuNumero, QStringLiteral("TIT-0001                 "));
    EXPECT_EQ(a.NossoNumero, QStringLiteral("0000012345"));
    EXPECT_EQ(a.Carteira, QStringLiteral("14"));
    EXPECT_EQ(a.ValorDocumento, reais(150000));
    EXPECT_EQ(a.ValorDespesaCobranca, reais(180));
    EXPECT_EQ(a.ValorDesconto, reais(500));
    EXPECT_EQ(a.ValorMoraJuros, reais(33));
    EXPECT_EQ(a.DataCredito, dia(2026, 12, 21));
    EXPECT_EQ(a.Sacado.Nome, QStringLiteral("MARIA OLIVEIRA                "));
    const TgbTitulo& b = c.Titulos[1];
    EXPECT_EQ(b.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(b.MotivoRejeicaoComando, QStringLiteral("099"));
    EXPECT_EQ(b.Cedente.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(b.ValorDocumento, reais(20000));
    EXPECT_EQ(b.ValorDespesaCobranca, reais(0));
    EXPECT_EQ(b.DataCredito, QDateTime());
}

TEST_F(GbCnab, ReturnOccurrenceTablesOf104)
{
    const std::pair<int, TTipoOcorrencia> cnab240[] = {
        {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {30, toRetornoRegistroRecusado},
        {6, toRetornoLiquidado}, {17, toRetornoLiquidado}, {9, toRetornoBaixado},
        {12, toRetornoRecebimentoInstrucaoConcederAbatimento}, {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
        {14, toRetornoRecebimentoInstrucaoAlterarVencimento}, {19, toRetornoRecebimentoInstrucaoProtestar},
        {20, toRetornoRecebimentoInstrucaoSustarProtesto}, {23, toRetornoEncaminhadoACartorio},
        {24, toRetornoRetiradoDeCartorio}, {25, toRetornoProtestado}, {26, toRetornoComandoRecusado},
        {27, toRetornoRecebimentoInstrucaoAlterarDados}, {28, toRetornoDebitoTarifas},
        {36, toRetornoRecebimentoInstrucaoConcederDesconto}, {37, toRetornoRecebimentoInstrucaoCancelarDesconto},
        {43, toRetornoProtestoOuSustacaoEstornado}, {44, toRetornoBaixaOuLiquidacaoEstornada},
        {45, toRetornoDadosAlterados}, {1, toRetornoOutrasOcorrencias}, {99, toRetornoOutrasOcorrencias},
    };
    const std::pair<int, TTipoOcorrencia> cnab400[] = {
        {1, toRetornoRegistroConfirmado}, {2, toRetornoBaixado}, {23, toRetornoBaixado}, {24, toRetornoBaixado},
        {3, toRetornoAbatimentoConcedido}, {4, toRetornoAbatimentoCancelado}, {5, toRetornoVencimentoAlterado},
        {6, toRetornoDadosAlterados}, {12, toRetornoDadosAlterados}, {30, toRetornoDadosAlterados},
        {20, toRetornoTituloEmSer}, {21, toRetornoLiquidado}, {22, toRetornoLiquidado}, {25, toRetornoProtestado},
        {26, toRetornoEncaminhadoACartorio}, {27, toRetornoProtestoSustado}, {28, toRetornoProtestoOuSustacaoEstornado},
        {29, toRetornoProtestoOuSustacaoEstornado}, {31, toRetornoDebitoTarifas}, {32, toRetornoDebitoTarifas},
        {33, toRetornoBaixaOuLiquidacaoEstornada}, {99, toRetornoRegistroRecusado}, {13, toRetornoOutrasOcorrencias},
        {100, toRetornoOutrasOcorrencias},
    };
    const auto classe = CriarClasseBanco(QStringLiteral("TgbBanco104"), QStringLiteral("LerRetorno"));
    TgbCobranca c;
    QStringList linhas = linhasDe("retorno104_240.ret");
    for (const auto& [codigo, tipo] : cnab240) {
        SCOPED_TRACE("CNAB 240 " + std::to_string(codigo));
        linhas[2].replace(15, 2, QString::number(codigo).rightJustified(2, u'0'));
        ASSERT_TRUE(classe->LerRetorno(c, linhas));
        EXPECT_EQ(c.Titulos[0].TipoOcorrencia, tipo);
    }
    linhas = linhasDe("retorno104_400.ret");
    for (const auto& [codigo, tipo] : cnab400) {
        SCOPED_TRACE("CNAB 400 " + std::to_string(codigo));
        linhas[1].replace(79, 3, QString::number(codigo).rightJustified(3, u'0'));
        ASSERT_TRUE(classe->LerRetorno(c, linhas));
        EXPECT_EQ(c.Titulos[0].TipoOcorrencia, tipo);
    }
}

TEST_F(GbCnab, ReturnFilesTooShortOrOfBanksWithoutLayouts)
{
    // One or two lines: false, no titles.
    for (const char* conteudo : {"", "02RETORNO01COBRANCA\r\n", "linha 1\r\nlinha 2\r\n"}) {
        SCOPED_TRACE(conteudo);
        TgbCobranca c;
        c.NomeArquivo = caminho("curto.ret");
        QFile f(c.NomeArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        c.Titulos.Add(TgbTitulo());
        EXPECT_FALSE(c.LerRetorno());
        EXPECT_EQ(c.Titulos.Count(), 0);
    }
    // A valid header of bank 237, which reads nothing.
    QStringList linhas = linhasDe("retorno341.ret");
    linhas[0].replace(76, 3, QStringLiteral("237"));
    TgbCobranca c;
    c.NomeArquivo = caminho("237.ret");
    QFile f(c.NomeArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    f.close();
    c.LayoutArquivo = laOutro;
    EXPECT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.Titulos.Count(), 0);
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
}

// The sound form of dates in a return: blanks or zeros are no date; anything else that
// is not a date stops the reading, keeping the titles read before it.
TEST_F(GbCnab, ReturnDates)
{
    struct Caso {
        const char* texto;
        QDateTime data;
        const char* erro;
    };
    const Caso casos[] = {
        {"211226", dia(2026, 12, 21), nullptr}, {"010170", dia(1970, 1, 1), nullptr}, {"311269", dia(2069, 12, 31), nullptr},
        {"22012027", dia(2027, 1, 22), nullptr}, {"      ", QDateTime(), nullptr}, {"000000", QDateTime(), nullptr},
        {"00000000", QDateTime(), nullptr},
        {"320127", QDateTime(), "'320127' não é uma data válida"},
        {"21 226", QDateTime(), "'21 226' não é uma data válida"},
        {"000001", QDateTime(), "'000001' não é uma data válida"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        if (caso.erro) {
            try {
                DataCNAB(QString::fromLatin1(caso.texto));
                ADD_FAILURE() << "no failure";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), u8(caso.erro));
            }
        } else {
            EXPECT_EQ(DataCNAB(QString::fromLatin1(caso.texto)), caso.data);
        }
    }
    // A bad credit date on the third title: the two before it stay.
    QStringList linhas = linhasDe("retorno341.ret");
    linhas[4].replace(295, 6, QStringLiteral("310227"));
    TgbCobranca c;
    const auto classe = CriarClasseBanco(QStringLiteral("TgbBanco341"), QStringLiteral("LerRetorno"));
    EXPECT_EQ(mensagemDe([&] { classe->LerRetorno(c, linhas); }), u8("EConvertError: '310227' não é uma data válida"));
    EXPECT_EQ(c.Titulos.Count(), 2);
    // A number field that holds none.
    linhas = linhasDe("retorno341.ret");
    linhas[1].replace(152, 13, QStringLiteral("00000001234,5"));
    EXPECT_EQ(mensagemDe([&] { classe->LerRetorno(c, linhas); }),
              u8("EConvertError: '00000001234,5' não é um valor de ponto flutuante válido"));
}

// Every failure message ---------------------------------------------------------------

TEST_F(GbCnab, FailureMessages)
{
    const QString retorno341 = linhasDe("retorno341.ret").join(QStringLiteral("\r\n"));
    const QStringList linhas240 = linhasDe("retorno104_240.ret");
    const QStringList linhas400 = linhasDe("retorno104_400.ret");
    struct Caso {
        const char* nome;
        std::function<void(TgbCobranca&, const QString&)> acao;  // the collection and a file path
        const char* mensagem;                                    // "%1" stands for the path
    };
    const auto gravar = [](const QString& caminho, const QString& texto) {
        QFile f(caminho);
        if (f.open(QIODevice::WriteOnly))
            f.write(texto.toLatin1());
    };
    const auto com = [](const QStringList& linhas, int linha, int posicao, const char* texto) {
        QStringList l = linhas;
        l[linha].replace(posicao - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
        return l;
    };
    const auto banco = [](const char* codigo, const char* metodo) {
        return CriarClasseBanco(QStringLiteral("TgbBanco") + QString::fromLatin1(codigo), QString::fromLatin1(metodo));
    };
    const auto remessaCom = [](void (*monta)(TgbCobranca&), std::function<void(TgbCobranca&)> muda) {
        return [monta, muda](TgbCobranca& c, const QString& caminho) {
            monta(c);
            muda(c);
            c.NomeArquivo = caminho;
            c.GerarRemessa();
        };
    };
    const auto itau = [](TgbCobranca& c) { cobrancaItau(c, "341"); };
    const auto indusval = [](TgbCobranca& c) { cobrancaItau(c, "653"); };
    const Caso casos[] = {
        // The collection.
        {"empty remittance", [](TgbCobranca& c, const QString&) { c.GerarRemessa(); },
         "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"},
        {"remittance of a bank without a class",
         remessaCom(itau, [](TgbCobranca& c) { c.Titulos[0].Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("999")); }),
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"remittance of a class without the operation",
         [](TgbCobranca& c, const QString& caminho) {
             RegistrarClasseBanco(QStringLiteral("TgbBanco998"), [] { return CriarClasseBanco(QStringLiteral("TgbBanco237"), QStringLiteral("GerarRemessa")); },
                                  {QStringLiteral("GetNomeBanco")});
             TgbTitulo t;
             t.Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("998"));
             c.Titulos.Add(t);
             c.NomeArquivo = caminho;
             c.GerarRemessa();
         },
         "A geração de arquivo remessa para o banco 998 não está disponível"},
        {"remittance of bank 001", remessaCom(itau, [](TgbCobranca& c) { c.Titulos[0].Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("1")); }),
         "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA"},
        {"missing return file", [](TgbCobranca& c, const QString& caminho) { c.NomeArquivo = caminho; c.LerRetorno(); },
         "O arquivo %1 não foi localizado"},
        {"return of 240 without the return mark",
         [&](TgbCobranca& c, const QString& caminho) {
             gravar(caminho, com(linhas240, 0, 143, "1").join(QStringLiteral("\r\n")));
             c.NomeArquivo = caminho;
             c.LerRetorno();
         },
         "%1 não é um arquivo de retorno de cobrança com layout CNAB240"},
        {"return of 400 without the header",
         [&](TgbCobranca& c, const QString& caminho) {
             gravar(caminho, QString(retorno341).replace(0, 2, QStringLiteral("01")));
             c.NomeArquivo = caminho;
             c.LerRetorno();
         },
         "%1 não é um arquivo de retorno de cobrança com layout CNAB400"},
        {"return of lines of 399",
         [&](TgbCobranca& c, const QString& caminho) {
             gravar(caminho, QString(399, u'0') + QStringLiteral("\r\nb\r\nc\r\n"));
             c.NomeArquivo = caminho;
             try {
                 c.LerRetorno();
             } catch (...) {
                 EXPECT_EQ(c.LayoutArquivo, laOutro);
                 throw;
             }
         },
         "%1 não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"},
        {"return of a bank without a class",
         [&](TgbCobranca& c, const QString& caminho) {
             gravar(caminho, QString(retorno341).replace(76, 3, QStringLiteral("999")));
             c.NomeArquivo = caminho;
             c.LerRetorno();
         },
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"return of a class without the operation",
         [&](TgbCobranca& c, const QString& caminho) {
             RegistrarClasseBanco(QStringLiteral("TgbBanco997"), [] { return CriarClasseBanco(QStringLiteral("TgbBanco237"), QStringLiteral("GerarRemessa")); },
                                  {QStringLiteral("GerarRemessa")});
             gravar(caminho, QString(retorno341).replace(76, 3, QStringLiteral("997")));
             c.NomeArquivo = caminho;
             c.LerRetorno();
         },
         "O processamento de arquivo retorno do banco 997 não está disponível"},
        // Banks 341 and 653.
        {"341 title of another bank",
         remessaCom(itau, [](TgbCobranca& c) { c.Titulos[2].Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("653")); }),
         "Titulo não pertence ao banco 341 - Banco Itaú S.A."},
        {"653 title of bank 341",
         remessaCom(indusval, [](TgbCobranca& c) { c.Titulos[1].Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("341")); }),
         "Titulo não pertence ao banco 653 - Banco Indusval S. A. - Voiter"},
        {"341 occurrence without a code",
         remessaCom(itau, [](TgbCobranca& c) { c.Titulos[1].TipoOcorrencia = toRemessaConcederDesconto; }),
         "Ocorrência inválida em remessa - Nosso número: 123456789 / Seu número: TIT-0002"},
        {"341 empty return", [&](TgbCobranca& c, const QString&) { QStringList l; banco("341", "LerRetorno")->LerRetorno(c, l); },
         "O retorno está vazio. Não há dados para processar"},
        {"341 reading a CNAB 240 file",
         [&](TgbCobranca& c, const QString& caminho) {
             gravar(caminho, com(linhas240, 0, 1, "341").join(QStringLiteral("\r\n")));
             c.NomeArquivo = caminho;
             c.LerRetorno();
         },
         "%1 não é um arquivo de retorno de cobrança"},
        {"341 reading a return of bank 237",
         [&](TgbCobranca& c, const QString&) {
             QStringList l = QString(retorno341).replace(76, 3, QStringLiteral("237")).split(QStringLiteral("\r\n"));
             banco("341", "LerRetorno")->LerRetorno(c, l);
         },
         "Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A."},
        {"653 reading a return of bank 341",
         [&](TgbCobranca& c, const QString&) {
             QStringList l = retorno341.split(QStringLiteral("\r\n"));
             banco("653", "LerRetorno")->LerRetorno(c, l);
         },
         "Este não é um retorno de cobrança do banco 653 - Banco Indusval S. A. - Voiter"},
        // Bank 104.
        {"104 CNAB 240 without titles",
         [&](TgbCobranca& c, const QString&) { c.LayoutArquivo = laCNAB240; QStringList l; banco("104", "GerarRemessa")->GerarRemessa(c, l); },
         "Não há títulos para gerar remessa"},
        {"104 CNAB 240 first title of another bank",
         [&](TgbCobranca& c, const QString&) {
             cobrancaCaixa240(c);
             c.Titulos[0].Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("341"));
             QStringList l;
             banco("104", "GerarRemessa")->GerarRemessa(c, l);
         },
         "O título (Nosso Número: 10000000001) não pertence ao banco 104 (Caixa Econ. Federal)"},
        {"104 CNAB 240 later title of another bank",
         remessaCom(cobrancaCaixa240, [](TgbCobranca& c) { c.Titulos[1].Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("341")); }),
         "O título (Nosso Número: 10000000002) não pertence ao banco 104 (Caixa Econ. Federal)"},
        {"104 CNAB 240 occurrence without a code",
         remessaCom(cobrancaCaixa240, [](TgbCobranca& c) { c.Titulos[0].TipoOcorrencia = toRemessaAlterarNumeroControle; }),
         "Ocorrência inválida em remessa - Nosso número: 10000000001 / Seu número: 5001"},
        {"104 CNAB 240 unknown issuer",
         remessaCom(cobrancaCaixa240, [](TgbCobranca& c) { c.Titulos[1].EmissaoBoleto = static_cast<TEmissaoBoleto>(4); }),
         "Identificação inválida de emissão de boleto em remessa - Nosso número: 10000000002 / Seu número: 5002"},
        {"104 CNAB 400 title of another bank",
         remessaCom(cobrancaCaixa400, [](TgbCobranca& c) { c.Titulos[1].Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("341")); }),
         "Titulo não pertence ao banco 104 - Caixa Econ. Federal"},
        {"104 CNAB 400 without titles",
         [&](TgbCobranca& c, const QString&) { QStringList l; banco("104", "GerarRemessa")->GerarRemessa(c, l); },
         "Não há títulos para gerar remessa"},
        {"104 empty return", [&](TgbCobranca& c, const QString&) { QStringList l; banco("104", "LerRetorno")->LerRetorno(c, l); },
         "O retorno está vazio. Não há dados para processar"},
        {"104 return of lines of 300",
         [&](TgbCobranca& c, const QString&) {
             QStringList l{QString(300, u' '), QString(300, u' '), QString(300, u' ')};
             try {
                 banco("104", "LerRetorno")->LerRetorno(c, l);
             } catch (...) {
                 EXPECT_EQ(c.LayoutArquivo, laOutro);
                 throw;
             }
         },
         "Tamanho de registro inválido: 300"},
        {"104 CNAB 240 without the return mark",
         [&](TgbCobranca& c, const QString&) {
             c.NomeArquivo = QStringLiteral("retorno.ret");
             QStringList l = com(linhas240, 0, 143, "1");
             banco("104", "LerRetorno")->LerRetorno(c, l);
         },
         "retorno.ret não é um arquivo de retorno de cobrança com layout CNAB240"},
        {"104 CNAB 240 of another bank",
         [&](TgbCobranca& c, const QString&) {
             QStringList l = com(linhas240, 0, 1, "033");
             banco("104", "LerRetorno")->LerRetorno(c, l);
         },
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
        {"104 CNAB 240 header record",
         [&](TgbCobranca& c, const QString&) {
             QStringList l = com(linhas240, 0, 8, "1");
             banco("104", "LerRetorno")->LerRetorno(c, l);
         },
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
        {"104 CNAB 240 batch of another service",
         [&](TgbCobranca& c, const QString&) {
             QStringList l = com(linhas240, 1, 9, "R01");
             banco("104", "LerRetorno")->LerRetorno(c, l);
         },
         "Este não é um lote de retorno de cobrança"},
        {"104 CNAB 400 without the header",
         [&](TgbCobranca& c, const QString&) {
             c.NomeArquivo = QStringLiteral("retorno.ret");
             QStringList l = com(linhas400, 0, 3, "REMESSA");
             banco("104", "LerRetorno")->LerRetorno(c, l);
         },
         "retorno.ret não é um arquivo de retorno de cobrança com layout CNAB400"},
        {"104 CNAB 400 of another bank",
         [&](TgbCobranca& c, const QString&) {
             QStringList l = com(linhas400, 0, 77, "341");
             banco("104", "LerRetorno")->LerRetorno(c, l);
         },
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TgbCobranca c;
        const QString arquivo = caminho("falha.txt");
        QFile::remove(arquivo);
        EXPECT_EQ(mensagemDe([&] { caso.acao(c, arquivo); }), u8(caso.mensagem).replace(QStringLiteral("%1"), arquivo));
        // A failed remittance writes no file (the returns' cases write the file they read).
        if (!QString::fromLatin1(caso.nome).contains(QStringLiteral("return")) &&
            !QString::fromLatin1(caso.nome).contains(QStringLiteral("reading"))) {
            EXPECT_FALSE(QFile::exists(arquivo));
        }
    }
    RemoverClasseBanco(QStringLiteral("TgbBanco998"));
    RemoverClasseBanco(QStringLiteral("TgbBanco997"));
}

// The report -------------------------------------------------------------------------

TEST_F(GbCnab, ReportOfAReadReturn)
{
    TgbCobranca c;
    c.NomeArquivo = fixture("retorno104_400.ret");
    ASSERT_TRUE(c.LerRetorno());
    c.Titulos[0].Instrucoes = QStringList{u8("Não protestar"), QStringLiteral("Cobrar juros")};
    c.Titulos[0].Sacado.TipoInscricao = tiPessoaFisica;
    c.Titulos[0].Sacado.NumeroCPFCGC = QStringLiteral("12345678901");
    c.Titulos[0].Sacado.Endereco.Rua = QStringLiteral("Rua A");
    c.Titulos[0].Sacado.Endereco.Numero = QStringLiteral("10");
    c.Titulos[0].Sacado.Endereco.Bairro = QStringLiteral("Centro");
    c.Titulos[0].Sacado.Endereco.Cidade = u8("Brasília");
    c.Titulos[0].Sacado.Endereco.setEstado(QStringLiteral("DF"));
    c.Titulos[0].Sacado.Endereco.setCEP(QStringLiteral("70040010"));
    c.Titulos[0].DataDesconto = dia(2027, 1, 10);
    c.Titulos[1].Cedente.CodigoCedente = QStringLiteral(" 123456 ");
    c.Titulos[1].Cedente.DigitoCodigoCedente = QStringLiteral("7");
    c.Titulos[1].ValorMoraJuros = reais(12);
    c.Titulos[1].DataProtesto = dia(2027, 2, 5);
    c.Titulos[1].TipoOcorrencia = toRetornoLiquidadoEmCartorio;
    const QStringList esperado = {
        QString(80, u'='),
        QString(),
        QStringLiteral("Nome do arquivo  : ") + c.NomeArquivo,
        u8("Número do arquivo: 12"),
        QStringLiteral("Data do arquivo  : 18/12/2026"),
        QStringLiteral("Layout do arquivo: CNAB400"),
        QStringLiteral("Tipo de movimento: Retorno"),
        QString(),
        QString(80, u'='),
        QString(),
        u8("Tipo ocorrência  : O título foi liquidado"),
        u8("Motivo rejeição  : 021"),
        u8("Seu número       : TIT-0001                 "),
        u8("Nosso número     : 0000012345"),
        QStringLiteral("Carteira         : 14"),
        u8("Data crédito     : 21/12/2026"),
        QStringLiteral("Valor documento  : 1.500,00"),
        u8("Despesa cobrança : 1,80"),
        u8("Desconto até     : 10/01/2027"),
        QStringLiteral("Vr. desconto/dia : 5,00"),
        QStringLiteral("Valor mora/juros : 0,33"),
        // 1.500,00 - 1,80 - 5,00 + 0,33
        u8("Valor do crédito : 1.493,53"),
        QStringLiteral("CEDENTE"),
        QStringLiteral(" Nome / CNPJ     : FRIGORIFICO BOA CARNE LTDA / 12.345.678/0001-95"),
        QStringLiteral(" Banco/Ag./Conta : 104-0 - Caixa Econ. Federal / 1234 / 00012345678-9"),
        QStringLiteral("SACADO"),
        QStringLiteral(" Nome / CPF      : MARIA OLIVEIRA") + QString(16, u' ') + QStringLiteral(" /    .123.456.789-01"),
        u8(" Endereço        : Rua A 10  - Centro - Brasília - DF - 70040-010"),
        u8("<INSTRUÇÕES>     :"),
        u8("Não protestar\r\nCobrar juros"),
        QString(),
        QString(80, u'-'),
        QString(),
        u8("Tipo ocorrência  : Outra ocorrência não identificada"),
        u8("Motivo rejeição  : 099"),
        u8("Seu número       : TIT-0002                 "),
        u8("Nosso número     : 0000067890"),
        QStringLiteral("Carteira         : 14"),
        QStringLiteral("Valor documento  : 200,00"),
        QStringLiteral("Valor mora/juros : 0,12"),
        QStringLiteral("Protestar em     : 05/02/2027"),
        QStringLiteral("CEDENTE"),
        QStringLiteral(" Nome / CPF      : FRIGORIFICO BOA CARNE LTDA / 123.456.780.001-95"),
        QStringLiteral(" Banco/Ag./Conta : 104-0 - Caixa Econ. Federal / 1234 / 00012345678-9"),
        u8(" Código cedente  : 123456-7"),
        QStringLiteral("SACADO"),
        QStringLiteral(" Nome / CPF      : ACOUGUE CENTRAL") + QString(15, u' ') + QStringLiteral(" /    .   .   .   -  "),
        QString(),
        QString(80, u'-'),
    };
    const QStringList relatorio = c.Relatorio();
    for (qsizetype i = 0; i < std::max(relatorio.size(), esperado.size()); ++i)
        EXPECT_EQ(relatorio.value(i).toStdString(), esperado.value(i).toStdString()) << "line " << i + 1;
}

TEST_F(GbCnab, ReportOfANewCollectionHasTheFileBlockOnly)
{
    TgbCobranca c;
    c.LayoutArquivo = laOutro;
    c.TipoMovimento = tmRemessaTeste;
    c.NumeroArquivo = 3;
    c.DataArquivo = QDateTime(QDate(2026, 12, 18), QTime(10, 30, 15));
    const QStringList esperado = {QString(80, u'='),
                                  QString(),
                                  QStringLiteral("Nome do arquivo  : "),
                                  u8("Número do arquivo: 3"),
                                  QStringLiteral("Data do arquivo  : 18/12/2026 10:30:15"),
                                  QStringLiteral("Layout do arquivo: Outro"),
                                  QStringLiteral("Tipo de movimento: Remessa - Teste"),
                                  QString(),
                                  QString(80, u'=')};
    EXPECT_EQ(c.GerarRelatorio(), esperado);
}

}  // namespace
