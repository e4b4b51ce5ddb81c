// The result text the server sends, read as values: numbers as the C library reads
// them (strtod is the reference, bit for bit), text as Qt's UTF-8 decoder reads it.

#include "platform/data/PgValues.h"

#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// The same double, told apart from -0.0 and compared bit by bit (NaN equals NaN).
::testing::AssertionResult sameDouble(const char* text, double got, double want) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, &got, sizeof a);
    std::memcpy(&b, &want, sizeof b);
    if (a == b || (std::isnan(got) && std::isnan(want))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" read as " << got << " (bits " << std::hex << a
                                         << "), strtod gives " << want << " (bits " << b << ")";
}

double reference(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST(PgValues, DecimalTextsReadAsTheCorrectlyRoundedDouble) {
    const char* const texts[] = {
        "0", "-0", "0.000", "-0.00", "1", "-1", "10.5", "1234.56", "-1234.56", "0.1", "0.2", "0.3", "-0.05",
        "0.0000000000000000000001",      // 22 places, the last exact power of ten
        "0.00000000000000000000001",     // 23 places
        "1.0000000000000000000000",      // 22 places of zeros
        "9007199254740992",              // 2^53, the last integer a double holds with its neighbours
        "9007199254740993",              // 2^53 + 1: rounds to even
        "9007199254740995",              // rounds up
        "900719925474099.3", "1234567890123456.7", "12345678901234567890.123", "99999999999999999999999999",
        "3.141592653589793238462643383279", "123456789012345.678901",
        "1e10", "1.5e-7", "-2.5E+3", "1.7976931348623157e308", "4.9e-324",  // float8 with exponents
        "NaN", "Infinity", "-Infinity",
    };
    for (const char* text : texts) {
        const int length = static_cast<int>(std::strlen(text));
        EXPECT_TRUE(sameDouble(text, db::detail::floatFromText(text, length), reference(text)));
        const QVariant value = db::detail::valueFromText(db::detail::ValueKind::Float, text, length);
        EXPECT_EQ(value.typeId(), QMetaType::Double) << text;
        EXPECT_TRUE(sameDouble(text, value.toDouble(), reference(text)));
    }
}

TEST(PgValues, RandomDecimalsOfEveryWidthReadAsStrtodReadsThem) {
    // Digits 1 to 20 and 0 to 24 places, both signs: inside and just outside what the
    // short road takes, so both roads are compared with the reference.
    std::mt19937_64 random(20241229);
    for (int n = 0; n < 200000; ++n) {
        const int digits = 1 + static_cast<int>(random() % 20);
        const int places = static_cast<int>(random() % 25);
        std::string text;
        if (random() % 2) text += '-';
        std::string all;
        for (int i = 0; i < digits + places; ++i) all += static_cast<char>('0' + random() % 10);
        text += all.substr(0, static_cast<size_t>(digits));
        if (places > 0) text += '.' + all.substr(static_cast<size_t>(digits));
        const double got = db::detail::floatFromText(text.data(), static_cast<int>(text.size()));
        ASSERT_TRUE(sameDouble(text.c_str(), got, reference(text)));
    }
}

TEST(PgValues, TextThatIsNotAPlainDecimalStillReadsAsBefore) {
    // The server never writes these for a number, but the rule for them stays.
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"+5", 5}, {"-", 0}, {".", 0}, {"1.2.3", 0}, {"12a", 0}, {" 1", 1}};
    for (const Case& c : cases) {
        const int length = static_cast<int>(std::strlen(c.text));
        EXPECT_TRUE(sameDouble(c.text, db::detail::floatFromText(c.text, length), QByteArray(c.text).toDouble()));
        EXPECT_TRUE(sameDouble(c.text, db::detail::floatFromText(c.text, length), c.value));
    }
}

TEST(PgValues, AnIntegerColumnBeyondSixtyFourBitsReadsAsADouble) {
    const char* text = "123456789012345678901234";
    const QVariant value = db::detail::valueFromText(db::detail::ValueKind::Integer, text, static_cast<int>(std::strlen(text)));
    EXPECT_EQ(value.typeId(), QMetaType::Double);
    EXPECT_TRUE(sameDouble(text, value.toDouble(), reference(text)));
    const QVariant small = db::detail::valueFromText(db::detail::ValueKind::Integer, "-42", 3);
    EXPECT_EQ(small.typeId(), QMetaType::LongLong);
    EXPECT_EQ(small.toLongLong(), -42);
}

TEST(PgValues, TextReadsAsQtsUtf8DecoderReadsIt) {
    // Lengths around the eight-byte steps of the ASCII check, and a character beyond
    // ASCII in the first step, in a later step and in the tail.
    const char* const texts[] = {
        "A", "MS", "CAIXAS", "HRT 4B51", "CARGA 123", "CARGA 1234567890", "CARGA 12345678901",
        "\x7f\x01 limites do ASCII", "S\xc3\x83O PAULO", "CARGA DE A\xc3\x87OUGUE", "CAIXAS DE CARNE BOVINA \xc3\xa9",
        "\xc3\xa7", "ma\xc3\xa7\xc3\xa3", "carga \xf0\x9f\x90\x82 viva", "12345678\xc3\xa9", "1234567\xc3\xa9",
    };
    for (const char* text : texts) {
        const int length = static_cast<int>(std::strlen(text));
        const QString want = QString::fromUtf8(text, length);
        EXPECT_EQ(db::detail::stringFromText(text, length), want) << text;
        const QVariant value = db::detail::valueFromText(db::detail::ValueKind::String, text, length);
        EXPECT_EQ(value.typeId(), QMetaType::QString) << text;
        EXPECT_EQ(value.toString(), want) << text;
    }
    // A text that stops short of a step reads only its own bytes.
    const char buffer[] = "CAIXAS\xc3\xa9";
    EXPECT_EQ(db::detail::stringFromText(buffer, 6), QStringLiteral("CAIXAS"));
}

}  // namespace
