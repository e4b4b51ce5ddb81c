// The boleto and collection code rules of the payment-modality editor, without a window
// or a database. The boleto vectors are Banco do Brasil's published example (its barcode
// and typeable line); the collection barcodes are built by hand by the FEBRABAN
// collection rules, the arithmetic of their digits written beside them.

#include "src/payables/CodigoBarras.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "src/frame/Rotinas.h"
#include "tests/frame/PrintQt.h"

namespace {

// Expected messages carry accented letters, so they are decoded as UTF-8 before being compared
// with what the code under test returns.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The message of the refusal `action` raises; empty when it raises none.
QString recusa(const std::function<void()>& action)
{
    // Only ECodigoRecusado is turned into text. A different exception, such as EConvertError,
    // passes through and fails the calling test, so a conversion error can't be mistaken for a
    // refusal message.
    try {
        action();
    } catch (const ECodigoRecusado& e) {
        return e.Mensagem();
    }
    return {};
}

// Positions count from 1: bank 1-3, currency 4, check digit 5, due factor 6-9, value in cents
// 10-19, free field 20-44. The digit is modulo 11 with weights 2 to 9 from the right, skipping
// position 5: the sum is 712, the remainder 8, and 11 - 8 = 3.
const QString kBarra = QStringLiteral("00193373700000001000500940144816060680935031");
// The same boleto in its 47-digit form: three fields ending in their own modulo 10 digits at
// positions 10, 21 and 32, the general digit at 33, then factor and value at 34-47. Field 1,
// 001905009, sums 25 and gives 5; field 2 sums 31 and gives 9; field 3 sums 36 and gives 4.
const QString kLinha = QStringLiteral("00190500954014481606906809350314337370000000100");

// These texts are compared character by character, including accents and the \r between sentences,
// so a rewording in the module has to be repeated here.
const char* const kQuantidadeBarra = "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
const char* const kBarraIncorreta =
    "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";
const char* const kQuantidadeLinha = "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
const char* const kLinhaIncorreta = "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!";

// Replaces one character, with the position counted from 1 as in the layouts. The text is taken by
// value, so the shared constants stay intact; the position must lie within the text.
QString troca(QString texto, int posicao, QChar c)
{
    texto[posicao - 1] = c;
    return texto;
}

// Boleto codes -------------------------------------------------------------------

TEST(CodigoBoleto, ChecksOnLeavingTheFieldByLayout)
{
    struct Case {
        const char* name;
        QString code;
        int layout;
        const char* expected;  // nullptr: accepted
    };
    // Each altered code differs from a valid one in one place, so the expected message points at a
    // single rule. Position 19, for instance, has weight 3: changing its 0 to 2 lifts the sum from
    // 712 to 718, remainder 3, which calls for digit 8 while the code still carries 3. For the
    // line, 31 characters stop just before the digit at position 32 and count as a wrong quantity,
    // whereas 40 reach it and are refused as an incorrect line.
    const Case cases[] = {
        {"barcode: published example", kBarra, tlCodigoBarra, nullptr},
        {"barcode: wrong check digit", troca(kBarra, 5, u'4'), tlCodigoBarra, kBarraIncorreta},
        {"barcode: changed value", troca(kBarra, 19, u'2'), tlCodigoBarra, kBarraIncorreta},
        {"barcode: 45 digits", kBarra + u'0', tlCodigoBarra, kQuantidadeBarra},
        {"barcode: too short for position 5", QStringLiteral("0019"), tlCodigoBarra, kQuantidadeBarra},
        {"barcode: empty", QString(), tlCodigoBarra, kQuantidadeBarra},
        {"barcode: a letter is refused, not a conversion error", troca(kBarra, 11, u'x'), tlCodigoBarra,
         kBarraIncorreta},
        // A partial read is checked with its missing positions as 0: "00001" weighs 0,
        // remainder 0, digit 1.
        {"barcode: five characters", QStringLiteral("00001"), tlCodigoBarra, nullptr},
        {"line: published example", kLinha, tlLinhaDigitavel, nullptr},
        {"line: wrong digit of field 1", troca(kLinha, 10, u'6'), tlLinhaDigitavel, kLinhaIncorreta},
        {"line: wrong digit of field 2", troca(kLinha, 21, u'8'), tlLinhaDigitavel, kLinhaIncorreta},
        {"line: wrong digit of field 3", troca(kLinha, 32, u'5'), tlLinhaDigitavel, kLinhaIncorreta},
        {"line: the general digit is not checked", troca(kLinha, 33, u'9'), tlLinhaDigitavel, nullptr},
        {"line: 48 digits", kLinha + u'0', tlLinhaDigitavel, kQuantidadeLinha},
        {"line: too short for the third field digit", kLinha.left(31), tlLinhaDigitavel, kQuantidadeLinha},
        {"line: long enough to read but not 47", kLinha.left(40), tlLinhaDigitavel, kLinhaIncorreta},
        {"line: a dot is refused, not a conversion error", troca(kLinha, 6, u'.'), tlLinhaDigitavel,
         kLinhaIncorreta},
        {"line: a barcode under the line layout", kBarra, tlLinhaDigitavel, kLinhaIncorreta},
        {"any index but 0 is the line layout", kLinha, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<QString> result;
        // The optional is declared outside the macro so that it can be inspected afterwards. An
        // exception ends the whole test here, since a bad code must come back as a message and not
        // as a throw.
        ASSERT_NO_THROW(result = RecusaCodigoBoleto(c.code, c.layout));
        if (c.expected == nullptr)
            EXPECT_FALSE(result.has_value()) << result.value_or(QString()).toStdString();
        else
            EXPECT_EQ(result.value_or(QString()), utf8(c.expected));
    }
}

// The conversion rearranges pieces and drops the three field digits: positions 1-4, then 33, then
// 34-47, then 5-9, 11-20 and 22-31. With the ten characters 0019050095 only 1-4 and 5-9 exist, so
// the result is 0019 followed by 05009, and the 5 at position 10 is dropped as a field digit.
TEST(CodigoBoleto, TypeableLineToBarcode)
{
    // 001 9 | 3 | 3737 0000000100 | 05009 | 4014481606 | 0680935031
    EXPECT_EQ(LinhaDigitavelParaCodigoBarra(kLinha), kBarra);
    // Nothing is validated: a wrong field digit does not reach the barcode, and the
    // general digit is copied whatever it is.
    EXPECT_EQ(LinhaDigitavelParaCodigoBarra(troca(kLinha, 21, u'8')), kBarra);
    // Position 33 of the line lands on position 5 of the barcode, hence the same replacement on
    // both sides.
    EXPECT_EQ(LinhaDigitavelParaCodigoBarra(troca(kLinha, 33, u'7')), troca(kBarra, 5, u'7'));
    // A short line gives what it has, never reads past its end.
    EXPECT_EQ(LinhaDigitavelParaCodigoBarra(QStringLiteral("0019050095")), QStringLiteral("001905009"));
    EXPECT_EQ(LinhaDigitavelParaCodigoBarra(QString()), QString());
}

// The split of a code by layout ---------------------------------------------------

const std::vector<TColunaModalidade> kColunas = {
    {QStringLiteral("VALOR_DOCUMENTO"), TTipoColunaBoleto::PontoFlutuante},
    {QStringLiteral("FATOR_VENCIMENTO"), TTipoColunaBoleto::PontoFlutuante},
    {QStringLiteral("NOSSO_NUMERO"), TTipoColunaBoleto::Texto},
    {QStringLiteral("CARTEIRA"), TTipoColunaBoleto::Texto},
    {QStringLiteral("CAMPO_LIVRE"), TTipoColunaBoleto::Texto},
    {QStringLiteral("MOEDA"), TTipoColunaBoleto::Texto},
    {QStringLiteral("CODIGO_BANCO"), TTipoColunaBoleto::Inteiro},
    {QStringLiteral("DIGITO_CODIGO_BARRA"), TTipoColunaBoleto::Texto},
};

// Builds one layout row: order, field, start position counted from 1, and length. The one name
// fills both text members of the row.
TLinhaLeiauteBoleto linha(int ordem, const char* campo, int posicao, int tamanho)
{
    return {ordem, QString::fromUtf8(campo), QString::fromUtf8(campo), posicao, tamanho};
}

// Compares the split's result with the expected pairs, in order as well as in content, so a test
// must list the columns in the sequence in which the split returns them.
void esperaValores(const std::vector<TValorCampoBoleto>& obtidos,
                   const std::vector<std::pair<const char*, QVariant>>& esperados)
{
    // The sizes must match before the loop indexes both vectors. A failure here leaves this helper
    // only; the calling test carries on.
    ASSERT_EQ(obtidos.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(esperados[i].first);
        EXPECT_EQ(obtidos[i].NOME_CAMPO, QString::fromUtf8(esperados[i].first));
        // The type is checked apart from the value because QVariant's equality converts between
        // numeric types: an integer 1 and a floating-point 1.0 would compare equal, hiding a
        // column filled with the wrong type.
        EXPECT_EQ(obtidos[i].Valor.typeId(), esperados[i].second.typeId());
        EXPECT_EQ(obtidos[i].Valor, esperados[i].second);
    }
}

// Covers the whole barcode with one row per column, so each column receives a single piece
// converted to its declared type.
TEST(DivideCodigoBoleto, BarcodeLayoutFillsEveryColumnItNames)
{
    const std::vector<TLinhaLeiauteBoleto> leiaute = {
        linha(1, "CODIGO_BANCO", 1, 3),  linha(2, "MOEDA", 4, 1),
        linha(3, "DIGITO_CODIGO_BARRA", 5, 1), linha(4, "FATOR_VENCIMENTO", 6, 4),
        linha(5, "VALOR_DOCUMENTO", 10, 10), linha(6, "CAMPO_LIVRE", 20, 25),
    };
    // The furthest position is start plus length minus 1: the last row gives 20 + 25 - 1 = 44,
    // exactly the length of the barcode.
    EXPECT_EQ(PosicaoMaxima(leiaute), 44);
    // The factor and the value are both floating-point columns, yet only the value is read as
    // cents: 0000000100 becomes 1.0 while 3737 stays 3737.0. Text columns keep their leading
    // zeros, and the integer bank code 001 becomes 1.
    esperaValores(DivideCodigoBoleto(kBarra, leiaute, kColunas),
                  {{"CODIGO_BANCO", QVariant(qint64(1))},
                   {"MOEDA", QVariant(QStringLiteral("9"))},
                   {"DIGITO_CODIGO_BARRA", QVariant(QStringLiteral("3"))},
                   {"FATOR_VENCIMENTO", QVariant(3737.0)},
                   {"VALOR_DOCUMENTO", QVariant(1.0)},  // 0000000100 cents
                   {"CAMPO_LIVRE", QVariant(QStringLiteral("0500940144816060680935031"))}});
}

TEST(DivideCodigoBoleto, PiecesOfOneColumnJoinInOrdem)
{
    // Rows given out of order: ORDEM decides. Positions 5-9 and 11-20 of the line are
    // the free field's first 15 digits without field 1's check digit.
    const std::vector<TLinhaLeiauteBoleto> leiaute = {
        linha(2, "NOSSO_NUMERO", 11, 10),
        linha(1, "NOSSO_NUMERO", 5, 5),
        linha(3, "VALOR_DOCUMENTO", 38, 10),
    };
    // The row that reaches furthest is the value's, 38 + 10 - 1 = 47, the full length of a
    // typeable line.
    EXPECT_EQ(PosicaoMaxima(leiaute), 47);
    // Keeps the line up to the end of its due factor and puts a new value in positions 38-47, so
    // that the cents are visible in the result.
    const QString line = kLinha.left(37) + QStringLiteral("0000012345");
    // Two rows for one column yield one entry: 05009 from the row of order 1, then 4014481606 from
    // the row of order 2, although the latter comes first in the vector.
    esperaValores(DivideCodigoBoleto(line, leiaute, kColunas),
                  {{"NOSSO_NUMERO", QVariant(QStringLiteral("050094014481606"))},
                   {"VALOR_DOCUMENTO", QVariant(123.45)}});
}

TEST(DivideCodigoBoleto, NumberColumnsContinueFromTheirValue)
{
    // A floating-point column goes on from its value written "0.##" (1.23 reads "1,23",
    // then "45" is appended); an integer one from its number, so leading zeros are gone.
    const QString code = QStringLiteral("0010000012345");
    // The lowercase name in the first row shows that columns are matched without regard to case;
    // both spellings feed the same entry, which is expected back in uppercase.
    const std::vector<TLinhaLeiauteBoleto> leiaute = {
        linha(1, "valor_documento", 4, 8),  // "00000123": 1.23
        linha(2, "VALOR_DOCUMENTO", 12, 2),
        linha(3, "CODIGO_BANCO", 1, 3),     // "001": 1
        linha(4, "CODIGO_BANCO", 3, 1),     // "1" + "1"
        linha(5, "CARTEIRA", 4, 0),         // no piece: cleared, stays empty
    };
    // The second value piece is appended to the decimal text and not added as cents: "1,23" and
    // "45" make 1,2345. The bank goes from 1 to "11", not to "0011" as a text column would. The
    // zero-length row still produces an entry, holding an invalid QVariant.
    esperaValores(DivideCodigoBoleto(code, leiaute, kColunas),
                  {{"VALOR_DOCUMENTO", QVariant(1.2345)},
                   {"CODIGO_BANCO", QVariant(qint64(11))},
                   {"CARTEIRA", QVariant()}});
}

// A refusal leaves by exception, so no partial list of values reaches the caller. The cases cover
// a code too short for its layout, an unknown column, and text in a numeric column.
TEST(DivideCodigoBoleto, RefusalsLeaveTheRecordAsItWas)
{
    const std::vector<TLinhaLeiauteBoleto> ateFim = {linha(1, "CAMPO_LIVRE", 20, 25)};
    // The row needs position 20 + 25 - 1 = 44 and the code has 43, one short; both numbers appear
    // in the message.
    EXPECT_EQ(recusa([&] { DivideCodigoBoleto(kBarra.left(43), ateFim, kColunas); }),
              utf8("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                   "banco!\rExistem campos parametrizados que vão até a posição 44 e o código de barras informado "
                   "possui apenas 43 posições."));
    // The boundary from the other side: with the 44th digit present the same layout is accepted.
    EXPECT_EQ(DivideCodigoBoleto(kBarra, ateFim, kColunas).size(), 1u);

    // A name outside the record stops the split before any piece is taken, even when
    // the rows before it name real columns.
    const std::vector<TLinhaLeiauteBoleto> nomeEstranho = {
        linha(1, "MOEDA", 4, 1), linha(2, "MOEDA; drop table x", 5, 1)};
    // The column name comes from the bank's layout parameters, so it is matched against the known
    // columns; here the odd text is quoted in the message and never becomes a field of the record.
    EXPECT_EQ(recusa([&] { DivideCodigoBoleto(kBarra, nomeEstranho, kColunas); }),
              utf8("Atenção! O leiaute deste tipo de código de barras indica o campo \"MOEDA; drop table x\", que "
                   "não existe na modalidade de pagamento.\rVerifique a parametrização do banco!"));

    // A piece that is not a number reaches the error window as a conversion error.
    const std::vector<TLinhaLeiauteBoleto> valor = {linha(1, "VALOR_DOCUMENTO", 1, 5)};
    // Both layouts fit inside the five characters, so the length refusal can't come first. They
    // take "12a45" into a floating-point column and "12a" into an integer one, and each must raise
    // EConvertError.
    EXPECT_THROW(DivideCodigoBoleto(QStringLiteral("12a45"), valor, kColunas), EConvertError);
    EXPECT_THROW(DivideCodigoBoleto(QStringLiteral("12a45"), {linha(1, "CODIGO_BANCO", 1, 3)}, kColunas),
                 EConvertError);

    // A bank without layout rows is no error: the furthest position is 0, so no length can be
    // insufficient, and there is nothing to fill.
    EXPECT_TRUE(DivideCodigoBoleto(kBarra, {}, kColunas).empty());
    EXPECT_EQ(PosicaoMaxima({}), 0);
}

// Collection barcodes of utilities and taxes ---------------------------------------

// Segment 2, value identifier 6 (modulo 10), value 123,45, company 0123, free field
// from position 20 starting 20250115. General digit over the other 43 digits: sum 131,
// 10 - 1 = 9. Blocks: 82690000001 sums 23 (digit 7), 23450123202 36 (4),
// 50115123456 29 (1), 78901234567 48 (2).
const QString kModulo10 = QStringLiteral("82690000001234501232025011512345678901234567");
// Segment 6 (company of 8 digits, free field from position 24), value identifier 8
// (modulo 11), value 100,00, due 29/02/2024. Block 86840000001: 1*2 + 4*9 + 8*2 + 6*3 +
// 8*4 = 104, remainder 5, digit 6; 00001234567: 112, remainder 2, digit 9;
// 82024022912: 153, remainder 10, digit 1; 34567890123: 270, remainder 6, digit 5.
// Positions 20-27 read 56782024, no date: only the segment's own position gives one.
const QString kSegmento6 = QStringLiteral("86840000001000012345678202402291234567890123");
// Value identifier 7 (modulo 10), value 50,00, a free field starting 20251301 (month 13).
const QString kSemData = QStringLiteral("85720000000500000012025130100000000000000000");

// A 44-digit code is cut into four groups of 11, each followed by its own check digit, which makes
// blocks of 12. The value is read from positions 5-15 as cents. The date starts at position 20, or
// at 24 for segment 6, and is kept when it exists in the calendar and isn't earlier than the issue
// date.
TEST(CodigoArrecadacao, DecomposesBlocksValueAndDueDate)
{
    struct Case {
        const char* name;
        QString code;
        QDate emissao;
        const char* blocos[4];
        double valor;
        QDate vencimento;
    };
    // The month 13 code also covers a block whose modulo 10 remainder is 0: 50000001202 sums 1 + 1
    // + 4 + 4 = 10, so its digit is 0 and not 10. In segment 6 the date 20240229 is valid because
    // 2024 is a leap year.
    const Case cases[] = {
        {"modulo 10, date after the issue", kModulo10, QDate(2025, 1, 10),
         {"826900000017", "234501232024", "501151234561", "789012345672"}, 123.45, QDate(2025, 1, 15)},
        {"due on the issue date", kModulo10, QDate(2025, 1, 15),
         {"826900000017", "234501232024", "501151234561", "789012345672"}, 123.45, QDate(2025, 1, 15)},
        {"due before the issue date: no date", kModulo10, QDate(2025, 1, 16),
         {"826900000017", "234501232024", "501151234561", "789012345672"}, 123.45, QDate()},
        {"no issue date admits any date", kModulo10, QDate(),
         {"826900000017", "234501232024", "501151234561", "789012345672"}, 123.45, QDate(2025, 1, 15)},
        {"segment 6, modulo 11", kSegmento6, QDate(2024, 2, 1),
         {"868400000016", "000012345679", "820240229121", "345678901235"}, 100.0, QDate(2024, 2, 29)},
        {"identifier 7, month 13", kSemData, QDate(2025, 1, 1),
         {"857200000001", "500000012020", "513010000000", "000000000000"}, 50.0, QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCodBarFEBRABAN r;
        ASSERT_NO_THROW(r = DecompoeCodigoBarraArrecadacao(c.code, c.emissao));
        EXPECT_EQ(r.codigoBarra, c.code);
        EXPECT_EQ(r.linhaDigitavelBloco1, QString::fromLatin1(c.blocos[0]));
        EXPECT_EQ(r.linhaDigitavelBloco2, QString::fromLatin1(c.blocos[1]));
        EXPECT_EQ(r.linhaDigitavelBloco3, QString::fromLatin1(c.blocos[2]));
        EXPECT_EQ(r.linhaDigitavelBloco4, QString::fromLatin1(c.blocos[3]));
        EXPECT_DOUBLE_EQ(r.Valor, c.valor);
        EXPECT_EQ(r.DataVencimento, c.vencimento);
        // The separate date test must agree with the decomposition: it answers true exactly where
        // the decomposed record has a valid date.
        EXPECT_EQ(CodigoBarraTemVencimento(c.code, c.emissao), c.vencimento.isValid());
    }
}

// Remainders 0 and 1 would give 11 and 10, which don't fit in one digit, so both are written as 0.
// This differs from the boleto barcode, where remainder 0 gives digit 1.
TEST(CodigoArrecadacao, GeneralDigitByModulo11Remainders)
{
    // Value identifier 8, value 1,00, company 0001, free field 20250115 then zeros; only
    // the last digit changes. Sums over the 43 digits: 142 (remainder 10, digit 1),
    // 154 (remainder 0, digit 0), 144 (remainder 1, digit 0).
    struct Case {
        const char* code;
        const char* bloco4;
    };
    // The last digit has weight 2: 6 adds 12 to the sum of 142 and 1 adds 2. Block 4 follows the
    // same rule by itself: a sum of 0 gives digit 0, 12 leaves 1 and gives 0, and 2 leaves 2 and
    // gives 9.
    const Case cases[] = {
        {"81810000000010000012025011500000000000000000", "000000000000"},
        {"81800000000010000012025011500000000000000006", "000000000060"},
        {"81800000000010000012025011500000000000000001", "000000000019"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TCodBarFEBRABAN r;
        ASSERT_NO_THROW(r = DecompoeCodigoBarraArrecadacao(QString::fromLatin1(c.code), QDate(2025, 1, 1)));
        EXPECT_EQ(r.linhaDigitavelBloco4, QString::fromLatin1(c.bloco4));
        EXPECT_DOUBLE_EQ(r.Valor, 1.0);
        EXPECT_EQ(r.DataVencimento, QDate(2025, 1, 15));
    }
}

// Unlike the boleto check, a letter among the 44 characters is reported as a wrong quantity of
// digits, not as a wrong check digit.
TEST(CodigoArrecadacao, RefusedCodes)
{
    const QString digito = utf8("Atenção! Dígito Verificador não confere!");
    const QString quantidade = utf8(kQuantidadeBarra);
    struct Case {
        const char* name;
        QString code;
        QString expected;
    };
    // Position 4 is the general digit and position 15 the last digit of the value. The altered
    // value keeps the old general digit, so the mismatch is found by recalculation.
    const Case cases[] = {
        {"wrong general digit, modulo 10", troca(kModulo10, 4, u'8'), digito},
        {"wrong general digit, modulo 11", troca(kSegmento6, 4, u'5'), digito},
        {"changed value", troca(kModulo10, 15, u'6'), digito},
        {"45 digits", kModulo10 + u'0', quantidade},
        {"40 digits", kModulo10.left(40), quantidade},
        {"a letter among 44", troca(kModulo10, 30, u'A'), quantidade},
        {"empty", QString(), quantidade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted code makes recusa return an empty text, which also fails the comparison, so
        // a missing refusal can't go unnoticed.
        EXPECT_EQ(recusa([&] { DecompoeCodigoBarraArrecadacao(c.code, QDate(2025, 1, 1)); }), c.expected);
    }
}

// The date test answers yes or no and raises nothing for a code of the wrong length, so it can be
// asked about a code that is still incomplete.
TEST(CodigoArrecadacao, DueDateTestNeedsFortyFourCharacters)
{
    // The null issue date admits any date, so in these three lines the length alone causes the
    // negative answer.
    EXPECT_FALSE(CodigoBarraTemVencimento(kModulo10.left(43), QDate()));
    EXPECT_FALSE(CodigoBarraTemVencimento(kModulo10 + u'0', QDate()));
    EXPECT_FALSE(CodigoBarraTemVencimento(QString(), QDate()));
    // The general digit is not its concern: a wrong one still carries its date.
    EXPECT_TRUE(CodigoBarraTemVencimento(troca(kModulo10, 4, u'8'), QDate()));
    // Day 00 is no date.
    EXPECT_FALSE(CodigoBarraTemVencimento(troca(troca(kModulo10, 26, u'0'), 27, u'0'), QDate()));
}

}  // namespace

// The serial reader's rules -------------------------------------------------------------

#include "src/payables/LeitorCodBar.h"

// The reader's target field depends on the bank and, for some banks, on the modality; for bank 237
// the layout matters as well. An empty name means that no field takes the reading.
TEST(LeitorCodBar, CampoDoBancoEDaModalidade)
{
    struct Caso {
        int banco;
        const char* leiaute;
        const char* modalidade;
        const char* campo;
    };
    // Modality 11 leads to a different field from the others in banks 33, 41, 637 and 756, but not
    // in bank 1. For bank 237 that distinction holds under CNAB 240; with an empty layout or
    // PAGFOR the field is ed_Codigo_Barra. The names are compared with case, so edt and Edt must
    // be kept as written.
    const Caso casos[] = {
        {1, "", "11", "edtCodBarBB"},
        {1, "", "31", "edtCodBarBB"},
        {33, "", "11", "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {33, "", "30", "edtCodBarSantander"},
        {41, "", "11", "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
        {41, "", "30", "edtBanrisulCodBarraTT"},
        {237, "CNAB 240", "31", "edtCodBarBradesco"},
        {237, "CNAB 240", "11", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {237, "", "11", "ed_Codigo_Barra"},
        {237, "PAGFOR", "31", "ed_Codigo_Barra"},
        {341, "", "30", "edtCodBarItau"},
        {356, "", "30", "edtCodBarReal"},
        {399, "", "31", "edtCodBarHSBC"},
        {409, "", "30", "edtCodBarUnb"},
        {637, "", "11", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
        {637, "", "30", "edtSofisaCodBarraTT"},
        {745, "", "081", "edtCodBarCtb"},
        {756, "", "11", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
        {756, "", "30", "EdtCodBarraSicoob"},
        {104, "", "30", ""},
        {0, "", "", ""},
    };
    // There is no trace scope here, so the bank and modality are streamed into the failure message
    // to identify the row.
    for (const Caso& c : casos)
        EXPECT_EQ(payables::CampoDoLeitor(c.banco, QString::fromLatin1(c.leiaute), QString::fromLatin1(c.modalidade)),
                  QString::fromLatin1(c.campo))
            << c.banco << "/" << c.modalidade;
}

// A typed block can't be checked alone: the third digit of block 1 tells whether the digits follow
// modulo 10 or modulo 11. That is why block 1 has to be filled in before the others.
TEST(CodigoArrecadacao, BlocosDigitadosEOCodigoComposto)
{
    // The blocks of kModulo10 (value identifier 6: modulo 10) and kSegmento6 (8: modulo 11).
    const QString b1 = QStringLiteral("826900000017"), b2 = QStringLiteral("234501232024"), b3 = QStringLiteral("501151234561"),
                  b4 = QStringLiteral("789012345672");
    const QString tamanho = utf8("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
    const QString primeiro = utf8("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
    const QString digito = utf8("Atenção! Dígito Verificardo não confere!");
    struct Case {
        const char* name;
        QString bloco;
        QString bloco1;
        const QString* mensagem;  // nullptr: accepted
        bool erro;
    };
    // Block 000012345679 shows the dependence on block 1. By modulo 11 its first 11 digits sum
    // 112, remainder 2, digit 9, which matches; by modulo 10 they sum 26 and call for 4. The erro
    // flag is true for a digit that doesn't match and false for a wrong length or a missing block
    // 1. An empty block is accepted even when block 1 is empty too.
    const Case cases[] = {
        {"block 2 right, modulo 10", b2, b1, nullptr, false},
        {"block 4 right, modulo 10", b4, b1, nullptr, false},
        {"block 2 of the modulo 11 barcode", QStringLiteral("000012345679"), QStringLiteral("868400000016"), nullptr, false},
        {"the same block read by modulo 10 is wrong", QStringLiteral("000012345679"), b1, &digito, true},
        {"11 digits", b2.left(11), b1, &tamanho, false},
        {"13 digits", b2 + u'0', b1, &tamanho, false},
        {"block 3 before block 1", b3, QString(), &primeiro, false},
        {"wrong digit", b3.left(11) + u'0', b1, &digito, true},
        {"a letter as the digit counts as 0", b2.left(11) + u'X', b1, &digito, true},
        {"empty block: nothing", QString(), QString(), nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TBlocoRecusado> r = RecusaBlocoArrecadacao(c.bloco, c.bloco1);
        if (c.mensagem == nullptr) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        // Ends the test if the refusal is missing, because the next lines read through the
        // optional.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->mensagem, *c.mensagem);
        EXPECT_EQ(r->erro, c.erro);
    }
    // Composing drops the twelfth character of each block and joins the four groups of 11 into the
    // 44 digits, undoing the decomposition.
    EXPECT_EQ(CodigoBarraDosBlocos({b1, b2, b3, b4}), kModulo10);
    // One short or empty block makes the whole result empty, so a partly typed line never yields a
    // partial barcode.
    EXPECT_EQ(CodigoBarraDosBlocos({b1, b2, b3, b4.left(11)}), QString());
    EXPECT_EQ(CodigoBarraDosBlocos({b1, b2, QString(), b4}), QString());
}

// The bank, and for 237 also the layout, selects the set of editor fields for collection codes; an
// empty optional means the combination has none.
TEST(CodigoArrecadacao, MembrosPorBanco)
{
    // The same field that CampoDoLeitor gives for bank 237, CNAB 240 and modality 11, so a reading
    // and a typed code meet in one place.
    EXPECT_EQ(MembroArrecadacao(237, QStringLiteral("CNAB 240"))->campo, QStringLiteral("edtCodBarraBradescoCtaTriComCodigoBarra"));
    EXPECT_FALSE(MembroArrecadacao(237, QStringLiteral("PAGFOR")).has_value());
    EXPECT_TRUE(MembroArrecadacao(33, {})->santander);
    EXPECT_EQ(MembroArrecadacao(41, {})->blocos.first(), QStringLiteral("EdtLinDig1BanrisulCtaTriComCodigoBarra"));
    EXPECT_TRUE(MembroArrecadacao(637, {})->focoNoCodigo);
    EXPECT_FALSE(MembroArrecadacao(756, {})->focoNoCodigo);
    EXPECT_FALSE(MembroArrecadacao(1, {}).has_value());
}
