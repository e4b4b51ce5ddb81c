// Numbers and dates as the plant's users read and type them, whatever the locale
// of the machine: every expected text below was worked out by hand.

#include "platform/data/Format.h"

#include <QLocale>

#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The default locale is process-wide state, so it is set once for the whole suite. A case written
// as a plain TEST outside this fixture would run under whatever locale is in force then.
class FormatTest : public ::testing::Test {
protected:
    // A locale whose separators are the other way round proves that none is used.
    static void SetUpTestSuite() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Sets the C locale whatever was in force before, so later suites in the same process do not
    // inherit US English.
    static void TearDownTestSuite() { QLocale::setDefault(QLocale::c()); }
};

// One row of the table: the pattern and the whole expected text are UTF-8 and go through
// QString::fromUtf8.
struct FloatCase {
    const char* pattern;
    double value;
    const char* text;
};

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The double nearest 1.005 lies
// slightly below it, yet the text must be 1,01, so rounding has to start from the decimal reading
// of the number and not from its exact binary value. A negative that rounds to zero loses its
// sign, as -0.001 does.
TEST_F(FormatTest, FormatFloatFollowsDelphiPatterns) {
    const FloatCase cases[] = {
        {"#,##0.00", 1234.5, "1.234,50"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"#,##0.00", 0, "0,00"},
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0", 999.5, "1.000"},
        {"0.000", 2.5, "2,500"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.00", 0.125, "0,13"},
        {"0.00", 1.005, "1,01"},
        {"0.00", -0.001, "0,00"},
        {"0.000##", 1.5, "1,500"},
        {"0.000##", 1.23456, "1,23456"},
        {"0.000##", 1.234567, "1,23457"},
        {"R$ #,##0.00", 1234.5, "R$ 1.234,50"},
        {"'R$' 0.00", 3, "R$ 3,00"},
        {"00000", 42, "00042"},
        {"Total:,0", 1234, "Total:1.234"},
        {"#,##0.00;(#,##0.00)", -5, "(5,00)"},
        {"#,##0.00;-#,##0.00;Zero", 0, "Zero"},
        {"#.##", 0.5, ",5"},
        {"000-000", 12345, "012-345"},
        {"", 1234.5, "1234,5"},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + std::to_string(c.value));
        EXPECT_EQ(db::FormatFloat(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.text));
    }
}

// A stored text shown through a form's edit mask: literals put in (or taken from a
// value that keeps them), the blank where the value runs out, case modifiers.
TEST_F(FormatTest, FormatMaskTextShowsStoredTextsThroughEditMasks) {
    // With ;0 the stored text has no literals, so the mask adds them: 8001234 fills seven of eight
    // places, then come a blank, the dash and a blank. Characters beyond the last place are
    // dropped. In the >LL-0000 case the c lands on a digit place and is still shown, so places are
    // filled without checking the kind of character.
    const struct {
        const char* mask;
        const char* value;
        const char* text;
    } cases[] = {
        {"00000000-0;0", "800123456", "80012345-6"},
        {"00000000-0;0", "8001234", "8001234_-_"},
        {"00000000-0;0", "80012345678", "80012345-6"},
        {"00000000-0;0; ", "8001", "8001    - "},
        {"99/99/9999;1;_", "01/02/2027", "01/02/2027"},
        {"999.999.999-99;1;_", "123.456.789-01", "123.456.789-01"},
        {">LL-0000;0", "abc1234", "AB-C123"},
        {"\\A-00;0", "12", "A-12"},
        {"", "texto", "texto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(db::FormatMaskText(QString::fromUtf8(c.mask), QString::fromUtf8(c.value)), QString::fromUtf8(c.text));
    }
    // The leading ! stays in the mask part; only the two fields after the semicolons are split
    // off.
    const db::EditMask partes = db::SplitEditMask(QStringLiteral("!99/99/9999;1;*"));
    EXPECT_EQ(partes.mask, QStringLiteral("!99/99/9999"));
    EXPECT_TRUE(partes.saveLiterals);
    EXPECT_EQ(partes.blank, QLatin1Char('*'));
}

// The sum 0.1 + 0.2 differs from 0.3 only past the fifteenth digit, so it prints as 0,3. Fifteen
// integer digits still print plainly, while 1e15 has sixteen and turns to an exponent; on the
// small side the change falls between 0.0001 and 0.00001.
TEST_F(FormatTest, FloatToStrGivesFifteenSignificantDigits) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {1.5, "1,5"},       {-1234.25, "-1234,25"},
        {0.1 + 0.2, "0,3"}, {1e20, "1E20"},     {1e15, "1E15"},
        {0.00001, "1E-5"},  {0.0001, "0,0001"}, {123456789012345.0, "123456789012345"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(db::FloatToStr(value), QString::fromUtf8(text));
    }
}

TEST_F(FormatTest, StrToFloatReadsBrazilianNumbers) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1.234,56", 1234.56}, {"1234,56", 1234.56}, {"-3", -3.0},        {" 12 ", 12.0},        {"1.234", 1234.0},
        {",5", 0.5},           {"1,5E3", 1500.0},    {"1.5", std::nullopt}, {"12.34", std::nullopt}, {"1,2,3", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt},   {"-", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(db::StrToFloat(QString::fromUtf8(text)), value);
    }
}

TEST_F(FormatTest, DatesBothWays) {
    // Day, month, minute and second are single digits, so padded and unpadded patterns give
    // different texts.
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9, 42), Qt::UTC);
    // The letters mm mean the month in dd/mm but the minutes after hh, as in hh:mm giving 14:07;
    // nn means minutes in either place. Month and day names come out in Portuguese under the US
    // locale.
    const std::pair<const char*, const char*> patterns[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"dd/mm/yyyy hh:nn", "05/03/2024 14:07"},
        {"hh:mm", "14:07"},
        {"d/m/yy", "5/3/24"},
        {"yyyymmdd", "20240305"},
        {"dd 'de' mmmm 'de' yyyy", "05 de março de 2024"},
        {"ddd dd/mmm", "ter 05/mar"},
        {"hh:nn:ss.zzz", "14:07:09.042"},
    };
    for (const auto& [pattern, text] : patterns) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(db::FormatDateTime(QString::fromUtf8(pattern), moment), QString::fromUtf8(text));
    }
    EXPECT_EQ(db::FormatDate(QStringLiteral("dd/mm/yyyy"), QDate(1999, 12, 31)), QStringLiteral("31/12/1999"));
    EXPECT_EQ(db::DateToStr(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    // At midnight the time is left out altogether.
    EXPECT_EQ(db::DateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), QStringLiteral("05/03/2024"));
    EXPECT_EQ(db::DateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), QStringLiteral("05/03/2024 14:07:09"));
    EXPECT_EQ(db::DateToStr(QDate()), QString());

    EXPECT_EQ(db::StrToDate(QStringLiteral("05/03/2024")), QDate(2024, 3, 5));
    // Two-digit years are spread over two centuries: 24 becomes 2024 and 75 becomes 1975. The
    // turning point lies somewhere between and is not fixed here.
    EXPECT_EQ(db::StrToDate(QStringLiteral("5/3/24")), QDate(2024, 3, 5));
    EXPECT_EQ(db::StrToDate(QStringLiteral("05/03/75")), QDate(1975, 3, 5));
    EXPECT_EQ(db::StrToDate(QStringLiteral("31/02/2024")), std::nullopt);
    EXPECT_EQ(db::StrToDate(QStringLiteral("2024-03-05")), std::nullopt);
    // QDateTime compares moments, so the expected value must be UTC too; a local 14:07 would fail
    // on a machine in another zone.
    EXPECT_EQ(db::StrToDateTime(QStringLiteral("05/03/2024 14:07")), QDateTime(QDate(2024, 3, 5), QTime(14, 7), Qt::UTC));
    EXPECT_EQ(db::StrToDateTime(QStringLiteral("05/03/2024 25:00")), std::nullopt);
}

// The type held by the QVariant picks the form: doubles get the decimal comma, dates the day-first
// form, and an invalid variant gives an empty text.
TEST_F(FormatTest, VarToStrWritesValuesAsTheProcessWould) {
    EXPECT_EQ(db::VarToStr(QVariant()), QString());
    EXPECT_EQ(db::VarToStr(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(db::VarToStr(qint64(42)), QStringLiteral("42"));
    EXPECT_EQ(db::VarToStr(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    EXPECT_EQ(db::VarToStr(true), QStringLiteral("True"));
    EXPECT_EQ(db::VarToStr(QStringLiteral("texto")), QStringLiteral("texto"));
}

}  // namespace
