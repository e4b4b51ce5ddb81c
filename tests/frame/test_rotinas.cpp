/*
 * Checks text padding and trimming, digit and accent filtering, amounts and dates in words, number
 * parsing, decimal rounding, sums in cents, check digits and digests against literal results. Most
 * tests walk a local table of inputs and expected values, and SCOPED_TRACE or a streamed value
 * tells which row failed. Accented literals mostly go through utf8, so the comparison is between
 * QString characters and not bytes. The tests share nothing but constant strings and can run in
 * any order; those that need a damaged barcode or typeable line change a copy. Refusals are tested
 * too, and the exception type matters, because some routines answer false where others throw.
 */
#include "src/frame/Rotinas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <QFileInfo>

#include "tests/frame/PrintQt.h"

namespace {

// Reads up to the terminating zero, so a text with a zero character inside cannot be passed
// through here.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Text -------------------------------------------------------------------------

struct AlignCase {
    const char* name;
    // All the alignment routines share this signature, which lets one table drive them. A default
    // argument would not apply through the pointer, so every row gives its width.
    QString (*routine)(const QString&, int);
    const char* text;
    // Total width wanted, in characters. It may be smaller than the text or negative.
    int width;
    const char* expected;
};

// The fill is counted from the text as given, but the trimmed text is what gets placed. " ab " has
// 4 characters, so width 5 leaves one blank, and the result " ab" is only 3 wide. Callers that
// need an exact width must trim first.
TEST(RotinasAlinhamento, FillsByTheGivenTextAndPlacesTheTrimmedOne)
{
    // The cutting variants decide by the trimmed length: " abcd " trims to 4 and fits width 4
    // whole. Text that is short enough falls back to the plain rule. Centring puts blanks only in
    // front, (7 - 2) / 2 = 2 for "ab" in 7, and adds none behind.
    const AlignCase cases[] = {
        {"right: three blanks then ab", AlinhaDireita, "ab", 5, "   ab"},
        {"right: surrounding blanks count in the fill", AlinhaDireita, " ab ", 5, " ab"},
        {"right: never cut", AlinhaDireita, "abcdef", 4, "abcdef"},
        {"right cut: first four of six", AlinhaDireitaCorta, "abcdef", 4, "abcd"},
        {"right cut: trimmed text is measured", AlinhaDireitaCorta, " abcd ", 4, "abcd"},
        {"right cut: short text as plain", AlinhaDireitaCorta, " ab ", 5, " ab"},
        {"left: blanks after", AlinhaEsquerda, "ab", 5, "ab   "},
        {"left: never cut", AlinhaEsquerda, "abcdef", 4, "abcdef"},
        {"left: surrounding blanks count in the fill", AlinhaEsquerda, "  ab", 5, "ab "},
        {"left cut: first four of six", AlinhaEsquerdaCorta, "abcdef", 4, "abcd"},
        {"left cut: exact width untouched", AlinhaEsquerdaCorta, "abcd", 4, "abcd"},
        {"left cut: short text as plain", AlinhaEsquerdaCorta, "ab", 4, "ab  "},
        {"centre: half the spare width before", Centraliza, "ab", 7, "  ab"},
        {"centre: odd spare rounds down", Centraliza, "abc", 6, " abc"},
        {"centre: longer text unchanged", Centraliza, "abcdefgh", 4, "abcdefgh"},
        {"zeros: pads on the left", ZerosEsquerda, "12", 5, "00012"},
        {"zeros: never cut", ZerosEsquerda, "123456", 5, "123456"},
        {"zeros: blank counted then dropped", ZerosEsquerda, " 12", 5, "0012"},
        {"negative width: no fill", AlinhaDireita, "ab", -3, "ab"},
        {"empty text", AlinhaEsquerda, "", 3, "   "},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are decoded the same way, so widths count characters even if a row with
        // accents is added.
        EXPECT_EQ(c.routine(utf8(c.text), c.width), utf8(c.expected));
    }
}

// Tabs stop the trimming from either side, so a general whitespace trim such as QString::trimmed
// would fail here.
TEST(RotinasTrim, OnlyTheBlankIsTrimmed)
{
    EXPECT_EQ(TrimEsquerda(QStringLiteral("   a")), QStringLiteral("a"));
    EXPECT_EQ(TrimDireita(QStringLiteral("a   ")), QStringLiteral("a"));
    EXPECT_EQ(TrimTexto(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(TrimTexto(QStringLiteral("\t a \t")), QStringLiteral("\t a \t"));
    // The last blank goes, then the tab ends the trimming and protects the blank before it.
    EXPECT_EQ(TrimDireita(QStringLiteral("a \t ")), QStringLiteral("a \t"));
    EXPECT_EQ(TrimTexto(QStringLiteral("    ")), QString());
}

TEST(RotinasTexto, RepetitionDigitsAndDeletion)
{
    EXPECT_EQ(RepeteCaractere('*', 3), QStringLiteral("***"));
    // The number is a character code: 0xE7 is ç in Latin-1 and in Unicode. Treating it as a UTF-8
    // byte would not give a character.
    EXPECT_EQ(RepeteCaractere(0xE7, 2), utf8("çç"));
    EXPECT_EQ(RepeteCaractere('*', 0), QString());
    // A negative count acts like zero instead of failing, so callers can pass a computed
    // difference.
    EXPECT_EQ(RepeteCaractere('*', -2), QString());
    EXPECT_EQ(RepeteTexto(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
    EXPECT_EQ(RepeteTexto(QStringLiteral("ab"), 0), QString());

    // The last character is an Arabic-Indic three, which QChar::isDigit accepts. Only '0' to '9'
    // may pass the filter.
    EXPECT_EQ(SomenteNumeros(utf8("12.345-6/7 x٣")), QStringLiteral("1234567"));
    EXPECT_EQ(SomenteNumeros(QStringLiteral("abc")), QString());

    // Positions count from 1: starting at 2, three characters "bcd" are removed.
    EXPECT_EQ(ApagaTexto(QStringLiteral("abcdef"), 2, 3), QStringLiteral("aef"));
    // A count that runs past the end removes just what is there, here "ef".
    EXPECT_EQ(ApagaTexto(QStringLiteral("abcdef"), 5, 10), QStringLiteral("abcd"));
    EXPECT_EQ(ApagaTexto(QStringLiteral("abcdef"), 1, 1), QStringLiteral("bcdef"));
    // Position 0, a position after the last character and a count of 0 all leave the text as it
    // is, with no exception.
    EXPECT_EQ(ApagaTexto(QStringLiteral("abcdef"), 0, 2), QStringLiteral("abcdef"));
    EXPECT_EQ(ApagaTexto(QStringLiteral("abcdef"), 7, 1), QStringLiteral("abcdef"));
    EXPECT_EQ(ApagaTexto(QStringLiteral("abcdef"), 2, 0), QStringLiteral("abcdef"));
}

// Replacement is one character for one character, so the length never changes in these rows: Æ
// becomes a single A, and a symbol becomes a blank instead of vanishing. Fixed-width records can
// rely on that.
TEST(RotinasTexto, RemoveAcentos)
{
    struct Case {
        const char* name;
        QString text;
        QString expected;
    };
    // Characters without an entry pass through untouched, as the row with Ü and the euro sign
    // shows, so the result is not guaranteed to be plain ASCII.
    const Case cases[] = {
        {"word", utf8("Ação"), QStringLiteral("Acao")},
        {"double quote and apostrophe become blanks", utf8("a\"b'c"), QStringLiteral("a b c")},
        {"upper-case vowels", utf8("ÀÁÂÃÄÅÆ ÈÉÊË ÌÍÎÏ ÒÓÔÕÖØ ÙÚÛ"), QStringLiteral("AAAAAAA EEEE IIII OOOOOO UUU")},
        {"lower-case vowels", utf8("àáâãäåæ èéêë ìíîï òóôõöø ùúû"), QStringLiteral("aaaaaaa eeee iiii oooooo uuu")},
        {"consonants", utf8("ÇçÑñÐßŠŽžŸÿýÝƒ"), QStringLiteral("CcNnDbSZzYyyYf")},
        {"symbols", utf8("£¤©¬±¶¼½¾¿Þ÷þ”†‡"), QString(16, u' ')},
        {"superscripts and ordinals", utf8("²³ªº°§µ¡¢¥¦"), QStringLiteral("23aooouIcya")},
        {"the ligatures as the table has them", utf8("Œœ"), QStringLiteral("RS")},
        {"not in the table", utf8("×Üðüš€"), utf8("×Üðüš€")},
        {"empty", QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RemoveAcentos(c.text), c.expected);
    }
}

// Numbers and dates ------------------------------------------------------------

TEST(RotinasExtenso, DayOfTheMonthInWords)
{
    // The rows cover the ways a day is built: a single word up to 20 and for 30, and tens plus " e
    // " plus unit for 21, 29 and 31. Both words of a pair take a capital.
    const struct {
        int dia;
        const char* texto;
    } casos[] = {{1, "Um"}, {3, "Três"}, {10, "Dez"}, {14, "Quatorze"}, {16, "Dezesseis"}, {19, "Dezenove"},
                 {20, "Vinte"}, {21, "Vinte e Um"}, {29, "Vinte e Nove"}, {30, "Trinta"}, {31, "Trinta e Um"}};
    for (const auto& c : casos)
        EXPECT_EQ(DiaExtenso(c.dia), utf8(c.texto)) << c.dia;
    // Valid days run from 1 to 31; both neighbours of that range must throw instead of reading
    // outside a word list.
    EXPECT_THROW(DiaExtenso(0), std::out_of_range);
    EXPECT_THROW(DiaExtenso(32), std::out_of_range);
}

// The amount is brought to whole cents before any word is chosen: 0.001 becomes 0 and reads "zero
// reais", while 0.999 becomes 100 cents and reads "um real", not "cem centavos".
TEST(RotinasExtenso, AmountInReaisAndCentavos)
{
    // The last group is joined by "e" when it is below 100 or a whole hundred: 1001 gives "mil e
    // um", 1100 "mil e cem", but 1234 "mil duzentos e trinta e quatro". "De" depends on the whole
    // part alone, so 2000000.5 keeps "dois milhões de reais" before its cents.
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {0, "zero reais"},
        {0.001, "zero reais"},
        {0.01, "um centavo"},
        {0.5, "cinquenta centavos"},
        {0.999, "um real"},
        {1, "um real"},
        {1.01, "um real e um centavo"},
        {2.5, "dois reais e cinquenta centavos"},
        {15, "quinze reais"},
        {21, "vinte e um reais"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {110.1, "cento e dez reais e dez centavos"},
        {999.99, "novecentos e noventa e nove reais e noventa e nove centavos"},
        {1000, "mil reais"},
        {1001, "mil e um reais"},
        {1100, "mil e cem reais"},
        {1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {9475, "nove mil quatrocentos e setenta e cinco reais"},
        {22552.06, "vinte e dois mil quinhentos e cinquenta e dois reais e seis centavos"},
        {100000, "cem mil reais"},
        {1000000, "um milhão de reais"},
        {1000001, "um milhão e um reais"},
        {1200000, "um milhão e duzentos mil reais"},
        {2000000.5, "dois milhões de reais e cinquenta centavos"},
        {2345678.9, "dois milhões trezentos e quarenta e cinco mil seiscentos e setenta e oito reais e noventa centavos"},
        {1000000000, "um bilhão de reais"},
        {-3.2, "menos três reais e vinte centavos"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValorPorExtenso(c.valor), utf8(c.texto)) << c.valor;
    // The words stop at the billions, so 1e12 is the first amount refused.
    EXPECT_THROW(ValorPorExtenso(1e12), std::out_of_range);
}

// The component that the receipts carry: the reais by default, another currency's
// words where a form names them, with the same joining and "de" before whole millions.
TEST(RotinasExtenso, ComponentWithTheCurrencyWords)
{
    // A default object must already speak of reais, with no field set.
    const TExtenso reais;
    EXPECT_EQ(reais.Extenso(1100), QStringLiteral("mil e cem reais"));
    EXPECT_EQ(reais.Extenso(0.35), QStringLiteral("trinta e cinco centavos"));
    TExtenso dolares;
    dolares.Moeda = utf8("dólar");
    // The plural is a field of its own because it cannot be derived by adding an s: "dólar"
    // becomes "dólares".
    dolares.MoedaPlural = utf8("dólares");
    // Singular is for exactly one whole unit, even when cents follow, and zero takes the plural.
    // The words for cents stay "centavo" and "centavos" whatever the currency.
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {0, "zero dólares"},
        {1, "um dólar"},
        {1.01, "um dólar e um centavo"},
        {40.4, "quarenta dólares e quarenta centavos"},
        {3000000, "três milhões de dólares"},
        {1000100, "um milhão e cem dólares"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(dolares.Extenso(c.valor), utf8(c.texto)) << c.valor;
}

// Spanish, for a company abroad: short forms before the currency and "mil", no joining
// word between groups, "mil millones", "de" after whole millions, cents after " con ".
TEST(RotinasExtenso, AmountInSpanish)
{
    TExtenso guaranies;
    guaranies.Idioma = TIdioma::Espanhol;
    guaranies.Moeda = utf8("guaraní");
    guaranies.MoedaPlural = utf8("guaraníes");
    // The shortened forms hold inside larger numbers too: 21 is "veintiún" and 21000 "veintiún
    // mil". Above a million the count of millions is itself spelled with "mil", so 1500000000 is
    // read as 1500 millions, "mil quinientos millones". The last row is the largest amount in
    // cents below the limit, which a double still holds finely enough to keep .99.
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {0, "cero guaraníes"},
        {0.01, "un centavo"},
        {0.5, "cincuenta centavos"},
        {1, "un guaraní"},
        {15, "quince guaraníes"},
        {16, "dieciséis guaraníes"},
        {21, "veintiún guaraníes"},
        {31, "treinta y un guaraníes"},
        {100, "cien guaraníes"},
        {101, "ciento un guaraníes"},
        {500, "quinientos guaraníes"},
        {1000, "mil guaraníes"},
        {1001, "mil un guaraníes"},
        {2500.75, "dos mil quinientos guaraníes con setenta y cinco centavos"},
        {21000, "veintiún mil guaraníes"},
        {100000, "cien mil guaraníes"},
        {1000000, "un millón de guaraníes"},
        {1000001, "un millón un guaraníes"},
        {2300000, "dos millones trescientos mil guaraníes"},
        {1000000000, "mil millones de guaraníes"},
        {1500000000, "mil quinientos millones de guaraníes"},
        {-3.2, "menos tres guaraníes con veinte centavos"},
        {999999999999.99, "novecientos noventa y nueve mil novecientos noventa y nueve millones novecientos noventa y "
                          "nueve mil novecientos noventa y nueve guaraníes con noventa y nueve centavos"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(guaranies.Extenso(c.valor), utf8(c.texto)) << c.valor;
    // The upper limit is the same as in Portuguese.
    EXPECT_THROW(guaranies.Extenso(1e12), std::out_of_range);
}

// The Spanish day words carry no stray character ("Trece" is just the word).
TEST(RotinasExtenso, DayAndMonthInSpanish)
{
    // A day stands alone, so it keeps the full forms "Uno" and "Veintiuno", where an amount before
    // its currency has "un" and "veintiún". Only the first letter is a capital: "Treinta y uno".
    const struct {
        int dia;
        const char* texto;
    } casos[] = {{1, "Uno"}, {3, "Tres"}, {12, "Doce"}, {13, "Trece"}, {14, "Catorce"}, {16, "Dieciséis"},
                 {20, "Veinte"}, {21, "Veintiuno"}, {22, "Veintidós"}, {29, "Veintinueve"}, {30, "Treinta"},
                 {31, "Treinta y uno"}};
    for (const auto& c : casos)
        EXPECT_EQ(DiaExtenso(c.dia, TIdioma::Espanhol), utf8(c.texto)) << c.dia;
    EXPECT_THROW(DiaExtenso(0, TIdioma::Espanhol), std::out_of_range);
    EXPECT_THROW(DiaExtenso(32, TIdioma::Espanhol), std::out_of_range);
    EXPECT_EQ(MesExtenso(1, TIdioma::Espanhol), QStringLiteral("Enero"));
    EXPECT_EQ(MesExtenso(9, TIdioma::Espanhol), QStringLiteral("Septiembre"));
    EXPECT_EQ(MesExtenso(12, TIdioma::Espanhol), QStringLiteral("Diciembre"));
}

// Months count from 1 to 12, and the text keeps its accents, as in "Março".
TEST(RotinasDatas, MonthNamesAndDecomposition)
{
    EXPECT_EQ(MesExtenso(1), QStringLiteral("Janeiro"));
    EXPECT_EQ(MesExtenso(3), utf8("Março"));
    EXPECT_EQ(MesExtenso(12), QStringLiteral("Dezembro"));
    EXPECT_THROW(MesExtenso(0), std::out_of_range);
    EXPECT_THROW(MesExtenso(13), std::out_of_range);

    TDataHoraDecomposta parts;
    // A leap day with a different number in each part, so that two swapped fields would show.
    DecompoeDataHora(parts, QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7, 123)));
    EXPECT_EQ(parts.Ano, 2024);
    EXPECT_EQ(parts.Mes, 2);
    EXPECT_EQ(parts.Dia, 29);
    EXPECT_EQ(parts.Hora, 13);
    EXPECT_EQ(parts.Minuto, 45);
    EXPECT_EQ(parts.Segundo, 7);
    EXPECT_EQ(parts.Milissegundo, 123);

    // The same object is reused with values from the call above still in it. An invalid date and
    // time must overwrite them with zeros, not leave them standing.
    DecompoeDataHora(parts, QDateTime());
    EXPECT_EQ(parts.Ano, 0);
    EXPECT_EQ(parts.Milissegundo, 0);
}

// Dots, dashes, slashes and blanks are dropped first, then zeros are added on the left up to 15
// digits: "12.34-56" keeps 6 digits and gains 9 zeros. Text with no digit left becomes 15 zeros.
TEST(RotinasNumeros, FormataNumero15)
{
    EXPECT_EQ(FormataNumero15(QStringLiteral("12.34-56")), QStringLiteral("000000000123456"));
    EXPECT_EQ(FormataNumero15(QStringLiteral("-./ ")), QStringLiteral("000000000000000"));
    EXPECT_EQ(FormataNumero15(QStringLiteral("00042")), QStringLiteral("000000000000042"));
    // A CNPJ has 14 digits and so gets a single zero in front.
    EXPECT_EQ(FormataNumero15(QStringLiteral("12.345.678/0001-95")), QStringLiteral("012345678000195"));
    // Longer numbers are kept whole, so 15 is a minimum width and not a guaranteed one.
    EXPECT_EQ(FormataNumero15(QStringLiteral("12345678901234567")), QStringLiteral("12345678901234567"));
}

// Dots are dropped wherever they stand and the comma marks the decimals. A number written with a
// decimal point therefore changes its value: "1.5" is read as 15.
TEST(RotinasNumeros, StrToFloatBRReadsBrazilianNumbers)
{
    struct Case {
        const char* name;
        const char* text;
        double expected;
    };
    // No row expects this value from a valid text, so a refused text cannot be mistaken for a
    // parsed one.
    const double fallback = -999.0;
    const Case cases[] = {
        {"thousands and decimals", "1.234,56", 1234.56},
        {"decimals only", "0,5", 0.5},
        {"negative integer", "-3", -3.0},
        {"surrounding blanks", " 12,5 ", 12.5},
        {"comma first", ",25", 0.25},
        {"trailing comma", "7,", 7.0},
        {"a dot is always a thousands separator", "1.5", 15.0},
        {"exponent", "1,5E3", 1500.0},
        {"empty", "", fallback},
        {"letters", "abc", fallback},
        {"two commas", "1,2,3", fallback},
        {"plus sign", "+2,5", 2.5},
        {"sign alone", "-", fallback},
        {"trailing text", "12,5kg", fallback},
        {"infinity", "1E999", fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exact equality is intended: the parsed value must be the same double that the literal
        // gives. The fallback covers the whole text, so "12,5kg" does not yield 12.5, and "1E999"
        // does not yield infinity.
        EXPECT_EQ(StrToFloatBR(QString::fromUtf8(c.text), fallback), c.expected);
    }
}

TEST(RotinasNvl, NullTakesTheDefault)
{
    EXPECT_EQ(Nvl(QVariant(), QVariant(5)), QVariant(5));
    // This variant has a type but no value, so a test for an invalid variant alone would miss it.
    EXPECT_EQ(Nvl(QVariant(QMetaType::fromType<double>()), QVariant(1.5)), QVariant(1.5));
    // Zero is a value and must not be replaced by the default.
    EXPECT_EQ(Nvl(QVariant(0), QVariant(5)), QVariant(0));
    EXPECT_EQ(Nvl(QVariant(QStringLiteral("x")), QVariant(QStringLiteral("y"))), QVariant(QStringLiteral("x")));
}

// Rounding ---------------------------------------------------------------------

struct RoundCase {
    const char* name;
    double value;
    // Places kept after the decimal point; asking for more than the value has changes nothing.
    int decimals;
    double expected;
};

TEST(RotinasArredonda, HalvesGoToTheEvenNeighbourOfTheDecimalTheUserSees)
{
    // A carry may run through all the digits: in 9.995 the last 9 kept is odd, goes up and gives
    // 10.00. Negative rows mirror the positive ones, since evenness does not depend on the sign.
    const RoundCase cases[] = {
        {"0.125 to 0.12", 0.125, 2, 0.12},
        {"0.375 to 0.38", 0.375, 2, 0.38},
        {"2.5 to 2", 2.5, 0, 2.0},
        {"1.5 to 2", 1.5, 0, 2.0},
        {"0.5 to 0", 0.5, 0, 0.0},
        {"3.5 to 4", 3.5, 0, 4.0},
        {"0.015 to 0.02", 0.015, 2, 0.02},
        {"2.675 to 2.68 (binary 2.67499...)", 2.675, 2, 2.68},
        {"0.005 to 0.00", 0.005, 2, 0.0},
        {"1.005 to 1.00 (binary 1.00499...)", 1.005, 2, 1.0},
        {"1.0051 above the half", 1.0051, 2, 1.01},
        {"0.994 below the half", 0.994, 2, 0.99},
        {"9.995 carries into the units", 9.995, 2, 10.0},
        {"99.5 carries into a new digit", 99.5, 0, 100.0},
        {"1.0015 to three places", 1.0015, 3, 1.002},
        {"1.0005 to three places", 1.0005, 3, 1.0},
        {"sum with binary noise", 0.1 + 0.2, 2, 0.3},
        {"large money value", 123456789.125, 2, 123456789.12},
        {"fewer places than asked", 3.1, 2, 3.1},
        {"integer", 42.0, 2, 42.0},
        {"many places asked", 0.1, 255, 0.1},
        {"huge value", 1e22, 2, 1e22},
        {"-0.125 to -0.12", -0.125, 2, -0.12},
        {"-0.375 to -0.38", -0.375, 2, -0.38},
        {"-2.5 to -2", -2.5, 0, -2.0},
        {"-1.5 to -2", -1.5, 0, -2.0},
        {"-0.015 to -0.02", -0.015, 2, -0.02},
        {"-2.675 to -2.68", -2.675, 2, -2.68},
        {"-1234.5678 to -1234.57", -1234.5678, 2, -1234.57},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The two routines take their arguments in opposite order. Numbers convert silently
        // between int and double, so a swap would compile and round the wrong value.
        EXPECT_EQ(Arredonda(c.decimals, c.value), c.expected);
        EXPECT_EQ(roundDecimal(c.value, c.decimals, RoundingMode::HalfEven), c.expected);
    }
}

// Only exact ties differ from the half-even mode: 0.125 gives 0.13 here and 0.12 there, while
// 0.375 gives 0.38 in both. Away from zero means that -0.125 goes down to -0.13.
TEST(RotinasArredonda, HalvesGoAwayFromZeroInTheDatabaseMode)
{
    const RoundCase cases[] = {
        {"0.125 to 0.13", 0.125, 2, 0.13},
        {"0.375 to 0.38", 0.375, 2, 0.38},
        {"2.5 to 3", 2.5, 0, 3.0},
        {"1.5 to 2", 1.5, 0, 2.0},
        {"0.005 to 0.01", 0.005, 2, 0.01},
        {"1.005 to 1.01", 1.005, 2, 1.01},
        {"2.675 to 2.68", 2.675, 2, 2.68},
        {"0.124 to 0.12", 0.124, 2, 0.12},
        {"-0.125 to -0.13", -0.125, 2, -0.13},
        {"-2.5 to -3", -2.5, 0, -3.0},
        {"-0.005 to -0.01", -0.005, 2, -0.01},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(roundDecimal(c.value, c.decimals, RoundingMode::HalfAwayFromZero), c.expected);
    }
}

// A share of an amount in cents, halves to the even cent, at exact decimal ties that
// binary floating point misses on either side (12.5 * 27.24 / 100 is 3.4049999...).
TEST(RotinasArredonda, ShareOfAnAmountInCentsAtExactTies)
{
    struct Caso {
        const char* nome;
        double valor, percentual;
        qint64 centavos;
        const char* texto;
    };
    // In cents the first row is 2724 * 37.5 / 100 = 1021.5, whose even neighbour is 1022; the
    // second is 340.5, whose even neighbour is 340. Percentages carry up to four decimals here, as
    // in 33.3333 % of 3000 cents = 999.999, which rounds to 1000.
    const Caso casos[] = {
        {"37,5 % de 27,24 = 10,215", 27.24, 37.5, 1022, "10.22"},
        {"12,5 % de 27,24 = 3,405", 27.24, 12.5, 340, "3.40"},
        {"50 % de 27,24", 27.24, 50, 1362, "13.62"},
        {"25 % de 0,30 = 0,075", 0.30, 25, 8, "0.08"},
        {"25 % de 0,10 = 0,025", 0.10, 25, 2, "0.02"},
        {"50 % de 1,01 = 0,505", 1.01, 50, 50, "0.50"},
        {"50 % de 1,03 = 0,515", 1.03, 50, 52, "0.52"},
        {"33,3333 % de 30,00 = 9,99999", 30, 33.3333, 1000, "10.00"},
        {"33,33 % de 80.376,89", 80376.89, 33.33, 2678962, "26789.62"},
        {"33,34 % de -100,00", -100, 33.34, -3334, "-33.34"},
        {"12,5 % de -27,24 = -3,405", -27.24, 12.5, -340, "-3.40"},
        {"0,0001 % de 1.000.000.000,00", 1000000000.0, 0.0001, 100000, "1000.00"},
        {"100 % de 92.233.720.368,54 (a 64-bit product would overflow)", 92233720368.54, 100, 9223372036854,
         "92233720368.54"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(PercentualEmCentavos(c.valor, c.percentual), c.centavos);
        // The text has a point and two decimals, unlike the comma that StrToFloatBR reads. Passing
        // it there would drop the point and multiply the amount by 100.
        EXPECT_EQ(CentavosDecimal(c.centavos), QString::fromLatin1(c.texto));
        EXPECT_EQ(CentavosValor(c.centavos), QString::fromLatin1(c.texto).toDouble());
    }
    EXPECT_EQ(Centavos(80376.89), 8037689);
    // This sum is 0.30000000000000004 as a double; rounding to the nearest cent removes the noise.
    EXPECT_EQ(Centavos(0.1 + 0.2), 30);
    // Integer division of -5 by 100 gives 0 and loses the sign, so the minus must be written
    // separately from the whole part.
    EXPECT_EQ(CentavosDecimal(-5), QStringLiteral("-0.05"));
    EXPECT_EQ(CentavosDecimal(0), QStringLiteral("0.00"));
}

// ProporcaoEmCentavos takes the amount, the part and the total, and rounds ties to the even cent.
// RateiaCentavos spreads an amount over all parts so that no cent is lost.
TEST(RotinasCentavos, ProportionalSharesAddUpToTheAmount)
{
    EXPECT_EQ(ProporcaoEmCentavos(5000, 18000, 98000), 918);  // 9,1836...
    EXPECT_EQ(ProporcaoEmCentavos(5, 1, 2), 2);               // 0,025 -> 0,02
    EXPECT_EQ(ProporcaoEmCentavos(15, 1, 2), 8);              // 0,075 -> 0,08
    EXPECT_EQ(ProporcaoEmCentavos(-15, 1, 2), -8);
    // A negative total turns the sign of the share: 100 * 1 / -3 is -33.33, rounded to -33.
    EXPECT_EQ(ProporcaoEmCentavos(100, 1, -3), -33);
    // A total of zero gives a share of zero instead of a division by zero.
    EXPECT_EQ(ProporcaoEmCentavos(100, 5, 0), 0);
    struct Caso {
        const char* nome;
        qint64 centavos;
        // Parallel lists: the share at an index belongs to the part at the same index.
        std::vector<qint64> partes, cotas;
    };
    // Rounding each third of 1000 alone would give 333 three times and lose a cent. The expected
    // shares are the steps between rounded running totals 333, 667 and 1000, hence 333, 334, 333.
    // A part of zero gets nothing, even between two others.
    const Caso casos[] = {
        {"10,00 em tres partes iguais", 1000, {1, 1, 1}, {333, 334, 333}},
        {"0,05 em duas partes iguais", 5, {7, 7}, {2, 3}},
        {"-10,00 em tres partes iguais", -1000, {1, 1, 1}, {-333, -334, -333}},
        {"partes desiguais", 10001, {300, 0, 700}, {3000, 0, 7001}},
        {"partes que somam zero", 500, {0, 0}, {0, 0}},
        {"nenhuma parte", 500, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::vector<qint64> cotas = RateiaCentavos(c.centavos, c.partes);
        EXPECT_EQ(cotas, c.cotas);
        qint64 soma = 0;
        for (qint64 cota : cotas)
            soma += cota;
        // Parts that add up to zero leave nothing to share by, so the sum is compared only where
        // the row expects some non-zero share.
        if (!c.partes.empty() && c.cotas != std::vector<qint64>(c.partes.size(), 0)) {
            EXPECT_EQ(soma, c.centavos);
        }
    }
}

TEST(RotinasArredonda, EdgeValues)
{
    const double rounded = Arredonda(2, -0.001);
    // Equality holds for -0.0 as well, which is why the sign bit is tested separately below.
    EXPECT_EQ(rounded, 0.0);
    EXPECT_FALSE(std::signbit(rounded)) << "a value rounded to nothing must not print as -0,00";
    EXPECT_FALSE(std::signbit(Arredonda(2, -0.0)));

    // NaN is not equal to itself, so it needs isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(Arredonda(2, std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(Arredonda(2, std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    // Multiplying this value by 100 to round it would overflow to infinity; it must come back
    // unchanged.
    EXPECT_EQ(Arredonda(2, std::numeric_limits<double>::max()), std::numeric_limits<double>::max());
    EXPECT_EQ(Arredonda(2, std::numeric_limits<double>::denorm_min()), 0.0);
    // A negative number of places is a caller's error, not a request to round to tens.
    EXPECT_THROW(roundDecimal(1.0, -1, RoundingMode::HalfEven), std::invalid_argument);
}

// Check digits -----------------------------------------------------------------

// A Banco do Brasil boleto: barcode and the typeable line of the same document.
const QString kBarcode = QStringLiteral("00193373700000001000500940144816060680935031");
// 47 digits in three fields, closed by check digits at positions 10, 21 and 32. Position 33
// repeats the general digit of the barcode, and the last 14 hold due date factor and amount.
const QString kTypeableLine = QStringLiteral("00190500954014481606906809350314337370000000100");
// The NF-e access key of the published example invoice; its check digit is 5.
const QString kAccessKey = QStringLiteral("52060433009911002506550120000007800267301615");

// The general digit is the fifth character. The other 43 weigh 2 to 9 from the right and add up to
// 712; the remainder by 11 is 8, and 11 - 8 = 3.
TEST(RotinasDigitos, BoletoBarcode)
{
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(kBarcode));
    QString wrongDigit = kBarcode;
    wrongDigit[4] = u'4';
    EXPECT_FALSE(ValidaCodigoBarrasBoleto(wrongDigit));
    QString changedValue = kBarcode;
    // This digit weighs 3, so the sum grows by 6 to 718, the remainder becomes 3 and the digit
    // would have to be 8.
    changedValue[18] = u'2';
    EXPECT_FALSE(ValidaCodigoBarrasBoleto(changedValue));

    // Remainders 0, 1 and 10 give the digit 1. All-zero digits weigh 0: remainder 0.
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(QStringLiteral("00001") + QString(39, u'0')));
    // The same zero sum still demands the digit 1, so a barcode made only of zeros is refused.
    EXPECT_FALSE(ValidaCodigoBarrasBoleto(QString(44, u'0')));
    // Missing positions of a partial read count as 0.
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(QStringLiteral("00001")));

    EXPECT_FALSE(ValidaCodigoBarrasBoleto(kBarcode + u'0'));
    // Four characters do not reach the check digit, so there is nothing to compare, and the answer
    // is false.
    EXPECT_FALSE(ValidaCodigoBarrasBoleto(QStringLiteral("0001")));
    QString letter = kBarcode;
    letter[10] = u'x';
    // Wrong length answers false, but a character that is not a digit throws, so callers must be
    // ready for both.
    EXPECT_THROW(ValidaCodigoBarrasBoleto(letter), EConvertError);
}

TEST(RotinasDigitos, BoletoTypeableLine)
{
    // The first field, 001905009, weighs 2 and 1 from the right with the digits of products added:
    // 9 + 5 + 9 + 2 = 25, and 30 - 25 = 5 is its tenth character.
    EXPECT_TRUE(ValidaLinhaDigitavel(kTypeableLine));
    for (int position : {10, 21, 32}) {
        SCOPED_TRACE(position);
        QString wrong = kTypeableLine;
        // Positions count from 1 and indexes from 0. The replacement is chosen so that it differs
        // from the digit already there.
        wrong[position - 1] = wrong[position - 1] == u'0' ? u'1' : u'0';
        EXPECT_FALSE(ValidaLinhaDigitavel(wrong));
    }
    QString generalDigit = kTypeableLine;
    generalDigit[32] = u'9';
    EXPECT_TRUE(ValidaLinhaDigitavel(generalDigit)) << "the general digit is not examined";

    EXPECT_FALSE(ValidaLinhaDigitavel(kTypeableLine.left(46)));
    QString dotted = kTypeableLine;
    // Replacing a digit keeps the length at 47, so the text gets past the length test and fails on
    // the conversion.
    dotted[5] = u'.';
    EXPECT_THROW(ValidaLinhaDigitavel(dotted), EConvertError);
}

// Weights are 2, 7, 6, 5, 4, 3, 2 from the left, so a shorter text must be filled with zeros on
// the left before weighing. A remainder of 0 or 1 gives 0; any other is subtracted from 11.
TEST(RotinasDigitos, DigitoVerificador7)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // 0000123: 1*4 + 2*3 + 3*2 = 16, remainder 5, digit 6.
    // 1234567: 2+14+18+20+20+18+14 = 106, remainder 7, digit 4.
    // 0000005: 10, remainder 10, digit 1. 0000006: 12, remainder 1, digit 0.
    const Case cases[] = {{"123", "6"}, {"1234567", "4"}, {"5", "1"}, {"6", "0"}, {"0", "0"}, {"", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DigitoVerificador7(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
    }
    EXPECT_THROW(DigitoVerificador7(QStringLiteral("12a")), EConvertError);
    // Eight digits exceed the seven weights and are refused instead of being cut.
    EXPECT_THROW(DigitoVerificador7(QStringLiteral("12345678")), EConvertError);
}

TEST(RotinasDigitos, DocumentosCnpjCpf)
{
    // CPF 529.982.247-25: 5*10+2*9+9*8+9*7+8*6+2*5+2*4+4*3+7*2 = 295, 2950 mod 11 = 2;
    // with the 2: 347, 3470 mod 11 = 5. CNPJ 11.222.333/0001-81: weights 5432 98765432
    // give 102, remainder 3, digit 8; weights 65432 98765432 give 120, remainder 10, digit 1.
    struct Caso {
        const char* documento;
        bool cnpj;
        bool valido;
    };
    // Punctuation is ignored, but a letter or a wrong number of digits makes the document invalid
    // without an exception. The wrong rows change the first and the second check digit separately,
    // so each must be compared on its own.
    const Caso casos[] = {
        {"52998224725", false, true},     {"529.982.247-25", false, true}, {"52998224726", false, false},
        {"52998224715", false, false},    {"5299822472", false, false},    {"529982247250", false, false},
        {"529x98224725", false, false},   {"", false, false},              {"11222333000181", true, true},
        {"11.222.333/0001-81", true, true}, {"11222333000182", true, false}, {"11222333000171", true, false},
        {"1122233300018", true, false},   {"52998224725", true, false},    {"11222333000181", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        const QString d = QString::fromUtf8(c.documento);
        EXPECT_EQ(c.cnpj ? ValidaCNPJ(d) : ValidaCPF(d), c.valido);
    }
}

// The second argument is the highest weight before the cycle returns to 2. The third asks for the
// bare remainder, which can have two characters, instead of the check digit.
TEST(RotinasDigitos, Modulo11OfAnAccessKey)
{
    // The last of the 44 digits is the check digit itself and has to stay out of the sum.
    EXPECT_EQ(Modulo11(kAccessKey.left(43), 9, false), kAccessKey.right(1));
    // The remainder of that key is 6 (11 - 6 = 5).
    EXPECT_EQ(Modulo11(kAccessKey.left(43), 9, true), QStringLiteral("6"));
    // "12": 2*2 + 1*3 = 7, digit 4. "6": 12, remainder 1, digit 0.
    EXPECT_EQ(Modulo11(QStringLiteral("12"), 9, false), QStringLiteral("4"));
    EXPECT_EQ(Modulo11(QStringLiteral("6"), 9, false), QStringLiteral("0"));
    // Highest weight 3: "1111" weighs 2, 3, 2, 3 = 10.
    EXPECT_EQ(Modulo11(QStringLiteral("1111"), 3, true), QStringLiteral("10"));
    // The dash is not skipped here, unlike in DigitoModulo, so callers must strip punctuation
    // first.
    EXPECT_THROW(Modulo11(QStringLiteral("12-3"), 9, false), EConvertError);
}

TEST(RotinasDigitos, DigitoModulo)
{
    struct Case {
        const char* text;
        int modulus;
        int expected;
    };
    // Nine digits are needed to see the modulus 11 weights start over: the eighth from the right
    // weighs 9 and the ninth weighs 2 again.
    const Case cases[] = {
        // modulus 10: products' digits added, weights 2, 1 from the right
        {"123", 10, 0},    // 6 + 2 + 2 = 10
        {"7", 10, 5},      // 14 -> 1 + 4 = 5
        {"5", 10, 9},      // 10 -> 1, 10 - 1
        {"1-2a3", 10, 0},  // non-digits skipped
        // modulus 11: weights 2..9
        {"1", 11, 9},            // 2
        {"6", 11, 0},            // 12, remainder 1 gives 0
        {"123456789", 11, 7},    // 202, remainder 4
        {"0", 11, 0},            // sum 0
        {"", 11, 0},
        {"123", 7, 0},           // other moduli give 0
    };
    for (const Case& c : cases) {
        // The modulus belongs in the trace because the same digits appear under more than one.
        SCOPED_TRACE(std::string(c.text) + " mod " + std::to_string(c.modulus));
        EXPECT_EQ(DigitoModulo(QString::fromUtf8(c.text), c.modulus), c.expected);
    }
}

// Digests and encodings ---------------------------------------------------------

TEST(RotinasDigest, Sha1RendersAsLowerCaseHex)
{
    QByteArray digest;
    SHA1Texto(QStringLiteral("abc"), digest);
    EXPECT_EQ(digest.size(), 20);
    EXPECT_EQ(DigestHex(digest), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));

    // The array still holds the digest of "abc"; the call must replace its contents, not append to
    // them.
    SHA1Texto(QString(), digest);
    EXPECT_EQ(DigestHex(digest), QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));

    // SHA-1 gives 20 bytes, and one byte less is refused instead of rendering a shorter text.
    EXPECT_THROW(DigestHex(QByteArray(19, '\0')), std::invalid_argument);
}

// Characters are taken as single bytes and cut into groups of six bits. No "=" is added at the
// end, and the digits come before the capitals, so a standard Base64 decoder would not read the
// result back.
TEST(RotinasDigest, Codifica64)
{
    struct Case {
        const char* name;
        QString text;
        const char* expected;
    };
    // "abc" splits into 24, 22, 9 and 35. With 0-9 first and A at 10, these are O, M, 9 and Z.
    const Case cases[] = {
        {"three letters, digits-first alphabet", QStringLiteral("abc"), "OM9Z"},
        {"one letter: two bits left over", QStringLiteral("a"), "OG"},     // 011000 01(0000)
        {"two letters: four bits left over", QStringLiteral("ab"), "OM8"},  // ... 0010(00)
        {"all ones give the last symbol", QString(3, QChar(0xFF)), "////"},
        {"62 is the plus sign", QString::fromLatin1("\xFB\xEF\xBE"), "++++"},
        {"empty", QString(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Codifica64(c.text), QString::fromLatin1(c.expected));
    }
}

// On Linux /proc/self/exe is a link to the running program, and canonicalFilePath follows it to
// the real file.
TEST(RotinasModulo, NomeModuloIsTheBinaryOfThisCode)
{
    // Linked statically into this test, the routines belong to the test program.
    EXPECT_EQ(NomeModulo(), QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(NomeModulo()).isAbsolute());
}

}  // namespace
