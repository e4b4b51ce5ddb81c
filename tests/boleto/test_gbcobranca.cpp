// The boleto object model, its text and check-digit functions, the barcode with its
// typeable line, bar pattern and picture, and the failures of the bank-class lookup.
// Expected values are worked by hand from the rules or come from published examples;
// the picture is read back by zbarimg.

#include "src/boleto/classes/gbCobranca.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/report/Barcode.h"
#include "src/boleto/classes/gbCob237.h"
#include "src/frame/Rotinas.h"
#include "tests/frame/PrintQt.h"

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }
QDateTime dia(int ano, int mes, int d) { return QDateTime(QDate(ano, mes, d), QTime(0, 0)); }

// The worked example of bank 341: agency 57, account 12345, portfolio 109, nosso número
// 12345678, due 10/01/2024, R$ 100,00.
void titulo341(TgbTitulo& t)
{
    t.Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("341"));
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("57");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("12345");
    t.Carteira = QStringLiteral("109");
    t.NossoNumero = QStringLiteral("12345678");
    t.DataVencimento = dia(2024, 1, 10);
    t.ValorDocumento = Currency(100.0);
}

template <class F>
QString mensagemDe(F&& f)
{
    try {
        f();
    } catch (const EgbCobranca& e) {
        return e.Message();
    }
    return QStringLiteral("(nenhum erro)");
}

// Text and check digits ------------------------------------------------------------------

TEST(GbTexto, AjustarTexto)
{
    struct Caso {
        const char* nome;
        const char* texto;
        int largura;
        bool esquerda;
        char16_t preenchimento;
        const char* esperado;
    };
    const Caso casos[] = {
        {"zeros on the left", "12", 5, false, u'0', "00012"},
        {"overlong keeps the last", "1234567", 5, false, u'0', "34567"},
        {"empty", "", 5, false, u'0', "00000"},
        {"trimmed before fitting", "  12  ", 4, false, u'0', "0012"},
        {"left keeps the first", "abcdef", 3, true, u' ', "ABC"},
        {"accents folded, upper-cased", "ação é", 10, true, u' ', "ACAO E    "},
        {"every accented vowel", "àáâãä çèéêë ìíîï ñòóôõö ùúûü", 28, true, u' ', "AAAAA CEEEE IIII NOOOOO UUUU"},
        {"allowed signs stay", "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>", 31, true, u' ', "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"},
        {"other signs become blanks", "R$ 1,50 €", 9, true, u' ', "R$ 1,50  "},
        {"ordinal sign becomes a blank", "Nº 5", 4, true, u' ', "N  5"},
        {"a fill that is a sign becomes a blank", "12", 4, false, u'*', "  12"},
        {"a letter fill is upper-cased", "1", 3, false, u'x', "XX1"},
        {"left with zeros", "1", 3, true, u'0', "100"},
        {"width 0", "123", 0, false, u'0', ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(AjustarTexto(u8(c.texto), c.largura, c.esquerda, QChar(c.preenchimento)), u8(c.esperado));
    }
}

TEST(GbTexto, RetirarZerosEsquerda)
{
    EXPECT_EQ(RetirarZerosEsquerda(QStringLiteral("000123")), QStringLiteral("123"));
    EXPECT_EQ(RetirarZerosEsquerda(QStringLiteral("  12")), QStringLiteral("12"));
    EXPECT_EQ(RetirarZerosEsquerda(QStringLiteral("0000")), QString());
    EXPECT_EQ(RetirarZerosEsquerda(QStringLiteral("00-5")), QStringLiteral("-5"));
    EXPECT_EQ(RetirarZerosEsquerda(QStringLiteral("1020")), QStringLiteral("1020"));
}

TEST(GbTexto, AplicarMascaraUsesTheEditMaskFormatter)
{
    EXPECT_EQ(AplicarMascara(QStringLiteral("00000000-0;0"), QStringLiteral("800123456")), QStringLiteral("80012345-6"));
}

TEST(GbDigitos, ModulosOfPublishedExamplesAndTheirSwitches)
{
    // A bank-document guide's examples: modulo 10 of 0123 006789-6 and modulo 11 of 018 520 0005.
    EXPECT_EQ(DigitoModulo10(QStringLiteral("01230067896")), QStringLiteral("3"));
    EXPECT_EQ(DigitoModulo11(QStringLiteral("0185200005")), QStringLiteral("5"));
    EXPECT_EQ(DigitoModulo11Base9(QStringLiteral("0185200005")), QStringLiteral("5"));
    EXPECT_EQ(DigitoModulo10(QStringLiteral("0")), QStringLiteral("0"));
    // Remainder itself with the switch on (1111 with top weight 3: 2+3+2+3 = 10).
    EXPECT_EQ(DigitoModulo11(QStringLiteral("1111"), 3, true), QStringLiteral("10"));
    // Remainder 1 gives 0 with the switch off (6: 12 mod 11 = 1).
    EXPECT_EQ(DigitoModulo11(QStringLiteral("6")), QStringLiteral("0"));
    // The frame's DigitoModulo skips a non-digit; the library's digits refuse it.
    EXPECT_EQ(DigitoModulo(QStringLiteral("0123.0067896"), 10), 3);
    EXPECT_THROW(DigitoModulo10(QStringLiteral("0123.0067896")), EConvertError);
    EXPECT_THROW(DigitoModulo11(QStringLiteral("12A")), EConvertError);
}

TEST(GbDigitos, FactorOfTheDueDateRestartsAt1000On22February2025)
{
    struct Caso {
        const char* nome;
        QDateTime data;
        const char* fator;
    };
    const Caso casos[] = {
        {"base date", dia(1997, 10, 7), "0"},
        {"first 1000", dia(2000, 7, 3), "1000"},
        {"last day of the first cycle", dia(2025, 2, 21), "9999"},
        {"restart", dia(2025, 2, 22), "1000"},
        {"day after the restart", dia(2025, 2, 23), "1001"},
        {"second restart, day 19000", dia(2049, 10, 14), "1000"},
        {"before the base date", dia(1997, 10, 6), "-1"},
        {"empty date is day 0 of 1899", QDateTime(), "-35710"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TextoFatorVencimento(c.data), u8(c.fator));
    }
}

// The object model -------------------------------------------------------------------------

TEST(GbModelo, StartValues)
{
    TgbTitulo t;
    EXPECT_EQ(t.LocalPagamento, u8("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 0);
    EXPECT_FALSE(t.DataVencimento.isValid());
    EXPECT_EQ(t.ValorDocumento, Currency());
    EXPECT_TRUE(t.Instrucoes.isEmpty());
    EXPECT_TRUE(t.Cedente.ContaBancaria.Banco.Codigo().isEmpty());
    TgbCobranca cobranca;
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
    // The stored ordinals: the last of each long enumeration.
    EXPECT_EQ(int(edWarrant), 30);
    EXPECT_EQ(int(toRemessaOutrasOcorrencias), 13);
    EXPECT_EQ(int(toRetornoAcertoDepositaria), 69);
    EXPECT_EQ(int(toRetornoOutrasOcorrencias), 70);
}

TEST(GbModelo, CurrencyIsExactInCents)
{
    EXPECT_EQ(Currency(1234.56).Centavos(), 123456);
    EXPECT_EQ(Currency(0.1).Unidades() + Currency(0.2).Unidades(), Currency(0.3).Unidades());
    EXPECT_EQ(Currency(1.005).Centavos(), 101);  // halves of a cent away from zero
    EXPECT_EQ(Currency(99999999.99).Centavos(), 9999999999LL);
}

TEST(GbModelo, StateAndPostalCodeAreCut)
{
    TgbEndereco e;
    e.setEstado(QStringLiteral("SPX"));
    e.setCEP(QStringLiteral("123456789"));
    EXPECT_EQ(e.Estado(), QStringLiteral("SP"));
    EXPECT_EQ(e.CEP(), QStringLiteral("12345678"));
}

TEST(GbModelo, BankCodeDigitAndName)
{
    const std::pair<const char*, const char*> codigos[] = {
        {"1", "001"}, {"0", ""}, {"00", ""}, {"000", ""}, {"1234", "234"}, {"ab", "0AB"}, {" 341 ", "341"},
    };
    for (const auto& [escrito, guardado] : codigos) {
        SCOPED_TRACE(escrito);
        TgbBanco b;
        b.setCodigo(u8(escrito));
        EXPECT_EQ(b.Codigo(), u8(guardado));
    }
    const std::pair<const char*, const char*> digitos[] = {{"001", "9"}, {"237", "2"}, {"341", "7"}, {"104", "0"}, {"", ""}};
    for (const auto& [codigo, digito] : digitos) {
        TgbBanco b;
        b.setCodigo(u8(codigo));
        EXPECT_EQ(b.Digito(), u8(digito)) << codigo;
    }
}

// Assign copies the listed fields and leaves the others as they were.
TEST(GbModelo, AssignCopiesExactlyItsFields)
{
    TgbTitulo origem;
    origem.TipoOcorrencia = toRetornoLiquidado;
    origem.OcorrenciaOriginal = QStringLiteral("06");
    origem.NossoNumero = QStringLiteral("123");
    origem.Carteira = QStringLiteral("09");
    origem.EspecieDocumento = edDuplicataMercantil;
    origem.DataVencimento = dia(2024, 1, 10);
    origem.DataBaixa = dia(2024, 2, 1);
    origem.ValorDocumento = Currency(10.5);
    origem.ValorCobrado = Currency(11.0);
    origem.DescontoAbatimento = Currency(0.5);
    origem.Instrucoes = {QStringLiteral("linha 1"), QStringLiteral("linha 2")};
    origem.Parcela = QStringLiteral("2");
    origem.TipoIdentificadorBoleto = 1;
    origem.CobrancaRegistrada = 0;
    origem.GeraObsevacaoPadraoVariaveis = 1;
    origem.DataJuliana = QStringLiteral("4010");
    origem.ChaveASBACE = QStringLiteral("chave");
    origem.Sacado.Nome = QStringLiteral("Sacado");
    origem.Sacado.Endereco.setEstado(QStringLiteral("GO"));
    origem.SacadoAvalista.TipoInscricao = tiPessoaJuridica;
    auto& conta = origem.Cedente.ContaBancaria;
    conta.Banco.setCodigo(QStringLiteral("237"));
    conta.CodigoAgencia = QStringLiteral("1234");
    conta.DigitoContrato = QStringLiteral("4");
    conta.BancoCorrespondente = QStringLiteral("422");
    conta.CIP = QStringLiteral("130");
    conta.BoletoResponsabilidade = QStringLiteral("S");
    conta.ImprimirDigitoBoleto = 1;
    conta.NossoNumeroRegraPadrao = 1;
    origem.Cedente.CodigoCedente = QStringLiteral("7654321");
    origem.Cedente.Cedente7posicoes = true;
    origem.Cedente.IdentificacaoEmpresa = QStringLiteral("EMP");
    origem.Cedente.CodigoEmpresaBanco = QStringLiteral("5555");

    TgbTitulo copia;
    copia.Assign(origem);
    EXPECT_EQ(copia.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(copia.OcorrenciaOriginal, QStringLiteral("06"));
    EXPECT_EQ(copia.NossoNumero, QStringLiteral("123"));
    EXPECT_EQ(copia.EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(copia.DataBaixa, dia(2024, 2, 1));
    EXPECT_EQ(copia.ValorCobrado, Currency(11.0));
    EXPECT_EQ(copia.DescontoAbatimento, Currency(0.5));
    EXPECT_EQ(copia.Instrucoes, origem.Instrucoes);
    EXPECT_EQ(copia.Parcela, QStringLiteral("2"));
    EXPECT_EQ(copia.TipoIdentificadorBoleto, 1);
    EXPECT_EQ(copia.CobrancaRegistrada, 0);
    EXPECT_EQ(copia.GeraObsevacaoPadraoVariaveis, 1);
    EXPECT_EQ(copia.Sacado.Nome, QStringLiteral("Sacado"));
    EXPECT_EQ(copia.Sacado.Endereco.Estado(), QStringLiteral("GO"));
    EXPECT_EQ(copia.SacadoAvalista.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(copia.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("237"));
    EXPECT_EQ(copia.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("1234"));
    EXPECT_EQ(copia.Cedente.ContaBancaria.DigitoContrato, QStringLiteral("4"));
    EXPECT_EQ(copia.Cedente.CodigoCedente, QStringLiteral("7654321"));
    EXPECT_TRUE(copia.Cedente.Cedente7posicoes);
    // Not copied.
    EXPECT_TRUE(copia.DataJuliana.isEmpty());
    EXPECT_TRUE(copia.ChaveASBACE.isEmpty());
    EXPECT_TRUE(copia.Cedente.ContaBancaria.BancoCorrespondente.isEmpty());
    EXPECT_TRUE(copia.Cedente.ContaBancaria.CIP.isEmpty());
    EXPECT_TRUE(copia.Cedente.ContaBancaria.BoletoResponsabilidade.isEmpty());
    EXPECT_EQ(copia.Cedente.ContaBancaria.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(copia.Cedente.ContaBancaria.NossoNumeroRegraPadrao, 0);
    EXPECT_TRUE(copia.Cedente.IdentificacaoEmpresa.isEmpty());
    EXPECT_TRUE(copia.Cedente.CodigoEmpresaBanco.isEmpty());
}

class TituloEspecial : public TgbTitulo {};

TEST(GbModelo, TitleListOwnsCopiesAndItsOwnItems)
{
    TgbTituloList lista;
    TgbTitulo origem;
    origem.NossoNumero = QStringLiteral("1");
    origem.ChaveASBACE = QStringLiteral("chave");
    EXPECT_EQ(lista.Add(origem), 0);
    origem.NossoNumero = QStringLiteral("2");
    EXPECT_EQ(lista[0].NossoNumero, QStringLiteral("1"));
    EXPECT_TRUE(lista[0].ChaveASBACE.isEmpty());
    EXPECT_EQ(lista.IndexOf(&origem), -1);

    auto especial = std::make_unique<TituloEspecial>();
    TgbTitulo* ponteiro = especial.get();
    lista.Insert(0, std::move(especial));
    EXPECT_EQ(lista.IndexOf(ponteiro), 0);
    EXPECT_EQ(lista.FindInstanceOf<TituloEspecial>(true, 0), 0);
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(true, 0), 1);
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(false, 0), 0);
    EXPECT_EQ(lista.FindInstanceOf<TituloEspecial>(true, 1), -1);
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(false, lista.Count()), -1);
    EXPECT_EQ(lista.Remove(ponteiro), 0);
    EXPECT_EQ(lista.Count(), 1);
}

TEST(GbModelo, ModuloHsbcSumsWithTheDecimalComma)
{
    TgbTitulo t;
    EXPECT_EQ(t.ModuloHsbc(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3,5")), QStringLiteral("6,5"));
    EXPECT_EQ(t.ModuloHsbc(QStringLiteral("0,1"), QStringLiteral("0,2"), QStringLiteral("0")), QStringLiteral("0,3"));
    EXPECT_THROW(t.ModuloHsbc(QStringLiteral("um"), QStringLiteral("2"), QStringLiteral("3")), EConvertError);
}

// The barcode ---------------------------------------------------------------------------------

TEST(GbCodigoBarra, WorkedExampleOfBank341)
{
    TgbTitulo t;
    titulo341(t);
    const auto codigo = t.CodigoBarra();
    EXPECT_EQ(codigo->Codigo, QStringLiteral("34191959100000100001091234567800057123457000"));
    EXPECT_EQ(codigo->LinhaDigitavel(), QStringLiteral("34191.09123 34567.800056 71234.570001 1 95910000010000"));
}

TEST(GbCodigoBarra, FieldsOfTheCode)
{
    TgbTitulo t;
    titulo341(t);
    t.Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("001"));
    t.Cedente.CodigoConvenio = QStringLiteral("1234567");
    t.DataVencimento = dia(2000, 7, 3);
    t.ValorDocumento = Currency();
    auto codigo = t.CodigoBarra()->Codigo;
    EXPECT_EQ(codigo.left(4), QStringLiteral("0019"));
    EXPECT_EQ(codigo.mid(5, 14), QStringLiteral("1000" "0000000000"));
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(codigo));

    t.ValorDocumento = Currency(1234.56);
    EXPECT_EQ(t.CodigoBarra()->Codigo.mid(9, 10), QStringLiteral("0000123456"));
    // Due from the restart on, the factor starts again.
    t.DataVencimento = dia(2025, 2, 22);
    EXPECT_EQ(t.CodigoBarra()->Codigo.mid(5, 4), QStringLiteral("1000"));
    // No due date: the day count of 30/12/1899 keeps its last four characters.
    t.DataVencimento = QDateTime();
    EXPECT_EQ(t.CodigoBarra()->Codigo.mid(5, 4), QStringLiteral("5710"));
}

// Nosso número 11 makes the modulo 11 of the 43 digits leave remainder 1: the digit is 1.
TEST(GbCodigoBarra, GeneralDigitOfRemainderOneIsOne)
{
    TgbTitulo t;
    titulo341(t);
    t.NossoNumero = QStringLiteral("11");
    EXPECT_EQ(t.CodigoBarra()->Codigo, QStringLiteral("34191959100000100001090000001150057123457000"));
}

// The line is cut from the code by position, whatever its length; a code with a letter
// has no group digits and gives no line.
TEST(GbCodigoBarra, LineOfCodesThatAreNotBarcodes)
{
    TgbCobCodBar codigo;
    codigo.Codigo = QStringLiteral("34191959100000100001091234567800057123457000") + QStringLiteral("9");
    EXPECT_EQ(codigo.LinhaDigitavel(), QStringLiteral("34191.09123 34567.800056 71234.570001 1 95910000010000"));
    codigo.Codigo = QStringLiteral("3419195910000010000109123456780005712345700A");
    EXPECT_THROW(codigo.LinhaDigitavel(), EConvertError);
}

TEST(GbCodigoBarra, AsbaceKeyIsWrittenOnEveryRead)
{
    TgbTitulo t;
    titulo341(t);
    t.ChaveASBACE = QStringLiteral("de outro banco");
    t.CodigoBarra();
    EXPECT_TRUE(t.ChaveASBACE.isEmpty());
}

TEST(GbCodigoBarra, ValuesTheCodeCannotHoldAreRefused)
{
    struct Caso {
        const char* nome;
        std::int64_t unidades;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"one hundred million", 1000000000000LL,
         "O valor 100.000.000,00 do título de nosso número \"12345678\" não cabe no código de barras do boleto: "
         "o valor do documento deve estar entre 0,00 e 99.999.999,99."},
        {"half a cent below that rounds up to it", 999999999950LL,
         "O valor 100.000.000,00 do título de nosso número \"12345678\" não cabe no código de barras do boleto: "
         "o valor do documento deve estar entre 0,00 e 99.999.999,99."},
        {"negative", -100LL,
         "O valor -0,01 do título de nosso número \"12345678\" não cabe no código de barras do boleto: "
         "o valor do documento deve estar entre 0,00 e 99.999.999,99."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TgbTitulo t;
        titulo341(t);
        t.ValorDocumento = Currency::FromUnidades(c.unidades);
        EXPECT_EQ(mensagemDe([&] { t.CodigoBarra(); }), u8(c.mensagem));
    }
    TgbTitulo maior;
    titulo341(maior);
    maior.ValorDocumento = Currency(99999999.99);
    EXPECT_EQ(maior.CodigoBarra()->Codigo.mid(9, 10), QStringLiteral("9999999999"));
}

TEST(GbCodigoBarra, LookupMessagesNameTheCode)
{
    // A class that publishes only its name, and one that publishes nothing.
    RegistrarClasseBanco(QStringLiteral("TgbBanco998"), [] { return std::make_unique<TgbBanco237>(); },
                         {QStringLiteral("GetNomeBanco")});
    RegistrarClasseBanco(QStringLiteral("TgbBanco997"), [] { return std::make_unique<TgbBanco237>(); }, {});
    struct Caso {
        const char* codigo;
        const char* nome;
        const char* digito;
        const char* codigoBarra;
    };
    const Caso casos[] = {
        {"999", "O banco 999 não está disponível", "Os boletos para o banco 999 não estão disponíveis",
         "Os boletos para o banco 999 não estão disponíveis"},
        {"", "O banco 000 não está disponível", "Os boletos para o banco 000 não estão disponíveis",
         "Os boletos para o banco 000 não estão disponíveis"},
        // Bank 229 has no class; its boletos would carry 237.
        {"229", "O banco 229 não está disponível", "Os boletos para o banco 237 não estão disponíveis",
         "Os boletos para o banco 237 não estão disponíveis"},
        {"998", "BRADESCO S.A.", "O cálculo do dígito do nosso número para o banco 998 não está disponível",
         "A geração de código de barras para títulos do banco 998 não está disponível"},
        {"997", "O nome do banco 997 não está disponível",
         "O cálculo do dígito do nosso número para o banco 997 não está disponível",
         "A geração de código de barras para títulos do banco 997 não está disponível"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        TgbTitulo t;
        titulo341(t);
        t.Cedente.ContaBancaria.Banco.setCodigo(u8(c.codigo));
        const QString nome = mensagemDe([&] { t.Cedente.ContaBancaria.Banco.Nome(); });
        EXPECT_EQ(nome == QLatin1String("(nenhum erro)") ? t.Cedente.ContaBancaria.Banco.Nome() : nome, u8(c.nome));
        EXPECT_EQ(mensagemDe([&] { t.DigitoNossoNumero(); }), u8(c.digito));
        EXPECT_EQ(mensagemDe([&] { t.CodigoBarra(); }), u8(c.codigoBarra));
        // The page fill skips a bank without the operation and keeps its own texts.
        QString a = "?A", n = "?N", cart = "?C", e = "?E", u = "?U";
        EXPECT_FALSE(FormatarBoletoTitulo(t, a, n, cart, e, u));
        EXPECT_EQ(a + n + cart + e + u, QStringLiteral("?A?N?C?E?U"));
    }
    RemoverClasseBanco(QStringLiteral("TgbBanco998"));
    RemoverClasseBanco(QStringLiteral("TgbBanco997"));
}

// Bars ----------------------------------------------------------------------------------------

TEST(GbBarras, PatternOfShortCodes)
{
    // 1 = 10001 (bars), 2 = 01001 (spaces), interleaved.
    EXPECT_EQ(GerarPadraoBarras(QStringLiteral("12")), QStringLiteral("0000" "1001000011" "100"));
    // An odd count gets a leading 0 (00110): pairs 01 and 23.
    EXPECT_EQ(GerarPadraoBarras(QStringLiteral("123")), QStringLiteral("0000" "0100101001" "0111000010" "100"));
    EXPECT_EQ(GerarPadraoBarras(QStringLiteral("12a4")), QStringLiteral("Erro"));
    EXPECT_EQ(GerarPadraoBarras(QStringLiteral("1 2")), QStringLiteral("Erro"));
}

// The bars of a pattern as (start, width) in narrow units.
std::vector<std::pair<int, int>> barrasDoPadrao(const QString& padrao)
{
    std::vector<std::pair<int, int>> barras;
    int x = 0;
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const int w = padrao[i] == u'1' ? 3 : 1;
        if (i % 2 == 0)
            barras.emplace_back(x, w);
        x += w;
    }
    return barras;
}

// The pages draw the bars with the report layer; both must be the same symbol.
TEST(GbBarras, SameBarsAsTheReportLayer)
{
    for (const QString& codigo : {QStringLiteral("1234"), QStringLiteral("123"),
                                 QStringLiteral("34191959100000100001091234567800057123457000")}) {
        SCOPED_TRACE(qPrintable(codigo));
        const report::BarcodeSymbol simbolo = report::encodeBarcode(report::BarcodeKind::Interleaved2of5, codigo);
        ASSERT_FALSE(simbolo.bars.empty());
        double estreita = simbolo.bars.front().width();
        double inicio = simbolo.bars.front().x();
        for (const QRectF& r : simbolo.bars) {
            estreita = std::min(estreita, r.width());
            inicio = std::min(inicio, r.x());
        }
        std::vector<std::pair<int, int>> doRelatorio;
        for (const QRectF& r : simbolo.bars)
            doRelatorio.emplace_back(int(std::lround((r.x() - inicio) / estreita)), int(std::lround(r.width() / estreita)));
        std::sort(doRelatorio.begin(), doRelatorio.end());
        EXPECT_EQ(doRelatorio, barrasDoPadrao(GerarPadraoBarras(codigo)));
    }
}

TEST(GbBarras, PictureOfTheBars)
{
    TgbCobCodBar codigo;
    codigo.Codigo = QStringLiteral("12");
    const QImage imagem = codigo.Imagem();
    // 0000 1001000011 100: 4 + (3+1+1+3+1+1+1+1+3+3) + (3+1+1) = 27 pixels.
    ASSERT_EQ(imagem.size(), QSize(27, 50));
    QString linha;
    for (int x = 0; x < imagem.width(); ++x)
        linha += qGray(imagem.pixel(x, 0)) < 128 ? u'#' : u'.';
    EXPECT_EQ(linha, QStringLiteral("#.#." "###.#...#.#.###..." "###.#"));
    for (int y = 0; y < 50; ++y)
        ASSERT_EQ(imagem.pixel(4, y), qRgb(0, 0, 0)) << y;

    codigo.Codigo = QStringLiteral("12A");
    EXPECT_EQ(codigo.Imagem().width(), 0);
}

TEST(GbBarras, PictureDecodesToTheSameDigits)
{
    TgbTitulo t;
    titulo341(t);
    const auto codigo = t.CodigoBarra();
    const QImage barras = codigo->Imagem();
    ASSERT_EQ(barras.width(), 4 + 44 * 9 + 5);
    // Scaled up with a quiet zone, as a printed page would carry it.
    const int escala = 3;
    const int margem = 20 * escala;
    QImage pagina(barras.width() * escala + 2 * margem, barras.height() * escala + 2 * margem, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    for (int y = 0; y < barras.height() * escala; ++y)
        for (int x = 0; x < barras.width() * escala; ++x)
            pagina.setPixel(margem + x, margem + y, barras.pixel(x / escala, y / escala));
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("barras.png"));
    ASSERT_TRUE(pagina.save(arquivo, "PNG"));

    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Si25.enable"), arquivo});
    ASSERT_TRUE(zbar.waitForStarted()) << "zbarimg is missing (scripts/install-deps.sh installs zbar-tools)";
    ASSERT_TRUE(zbar.waitForFinished(30000));
    EXPECT_EQ(QString::fromLatin1(zbar.readAllStandardOutput()).trimmed(), codigo->Codigo);
}

}  // namespace
