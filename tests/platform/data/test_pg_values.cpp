// The result text the server sends, read as values: numbers as the C library reads
// them (strtod is the reference, bit for bit), text as Qt's UTF-8 decoder reads it,
// dates and timestamps as QDate and QDateTime make them from their parts.

#include "platform/data/PgValues.h"

#include "tests/support/QtPrint.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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
        // What the decoder makes of bytes that are no text: a byte-order mark first and
        // later on, an unfinished sequence at the end, stray and overlong bytes, an encoded
        // surrogate, and four-byte characters that take two units each.
        "\xef\xbb\xbf" "CARGA", "CARGA \xef\xbb\xbf" "VIVA", "\xef\xbb\xbf", "CARGA \xc3", "CARGA \xe2\x82",
        "\xff\xfe", "a\x80" "b", "\xc0\xaf", "\xed\xa0\x80" "x", "\xf0\x9f\x90\x82\xf0\x9f\x90\x82",
        "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
        // Two-byte sequences at their edges, and what only looks like one.
        "\xc2\x80", "\xdf\xbf", "SA\xc3\x8d" "DA", "Sa\xc3\xad" "da", "\xc1\xbf", "\xc3" "A", "\xc3\xc3\xa9",
        "\xc3\xa9\xe2\x82\xac", "\xe2\x82\xac\xc3\xa9", "\xc3\xa9\xf0\x9f\x90\x82", "\xdf\xc0",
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

TEST(PgValues, DatesReadAsQDateMakesThemFromTheirParts) {
    // Every month and day around the edges of the calendar, in years of each leap rule;
    // QDate is the reference, an invalid one reading NULL.
    const int years[] = {1, 4, 99, 100, 400, 1582, 1899, 1900, 1969, 1970, 1999, 2000, 2023, 2024, 2100, 2400, 9999};
    for (int year : years) {
        for (int month = 0; month <= 13; ++month) {
            for (int day = 0; day <= 32; ++day) {
                char text[40];  // room for any int, so the compiler sees no truncation
                std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
                const QDate want(year, month, day);
                EXPECT_EQ(db::detail::dateFromText(text, 10), want) << text;
                const QVariant value = db::detail::valueFromText(db::detail::ValueKind::Date, text, 10);
                EXPECT_EQ(value.isValid(), want.isValid()) << text;
                if (want.isValid()) {
                    EXPECT_EQ(value.toDate(), want) << text;
                }
            }
        }
    }
    // Other forms than the server's plain date still read by the full parse.
    struct Case {
        const char* text;
        QDate date;
    };
    const Case cases[] = {
        {"12024-03-05", QDate(12024, 3, 5)}, {"0002-03-05 BC", QDate(-1, 3, 5)}, {"0000-01-01", QDate()},
        {"2024-3-05", QDate()}, {"2024-03-0x", QDate()}, {"infinity", QDate()}, {"2024-03-05 00:00:00", QDate(2024, 3, 5)},
    };
    for (const Case& c : cases) EXPECT_EQ(db::detail::dateFromText(c.text, static_cast<int>(std::strlen(c.text))), c.date) << c.text;
}

TEST(PgValues, TimestampsReadAsQDateTimeMakesThemFromTheirParts) {
    const auto utc = [](int y, int mo, int d, int h, int mi, int s, int ms) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
    };
    struct Case {
        const char* text;
        QDateTime value;
    };
    const Case cases[] = {
        {"2024-03-05 14:07:09", utc(2024, 3, 5, 14, 7, 9, 0)},
        {"2024-03-05 00:00:00", utc(2024, 3, 5, 0, 0, 0, 0)},
        {"2024-02-29 23:59:59", utc(2024, 2, 29, 23, 59, 59, 0)},
        {"1969-12-31 23:59:59.999", utc(1969, 12, 31, 23, 59, 59, 999)},
        {"1970-01-01 00:00:00", utc(1970, 1, 1, 0, 0, 0, 0)},
        {"0001-01-01 00:00:00", utc(1, 1, 1, 0, 0, 0, 0)},
        {"9999-12-31 23:59:59.5", utc(9999, 12, 31, 23, 59, 59, 500)},
        {"2024-03-05 14:07:09.1", utc(2024, 3, 5, 14, 7, 9, 100)},
        {"2024-03-05 14:07:09.12", utc(2024, 3, 5, 14, 7, 9, 120)},
        {"2024-03-05 14:07:09.123", utc(2024, 3, 5, 14, 7, 9, 123)},
        {"2024-03-05 14:07:09.123999", utc(2024, 3, 5, 14, 7, 9, 123)},  // beyond milliseconds dropped
        {"2024-03-05 14:07:09.", utc(2024, 3, 5, 14, 7, 9, 0)},
        {"2024-03-05 24:00:00", utc(2024, 3, 5, 23, 59, 59, 999)},         // the server's end of a day
        {"2024-03-05 14:07:09+03", utc(2024, 3, 5, 14, 7, 9, 0)},          // a zone on a column without one
        {"12024-03-05 14:07:09", utc(12024, 3, 5, 14, 7, 9, 0)},
        {"2023-02-29 10:00:00", QDateTime()},
        {"2024-03-05 14:60:00", QDateTime()},
        {"2024-03-05 14:07:60", QDateTime()},
        {"2024-03-05 1:07:09", QDateTime()},
        {"2024-03-05T14:07:09", QDateTime()},
        {"2024-03-05 14:07:09.1x", utc(2024, 3, 5, 14, 7, 9, 100)},
        {"infinity", QDateTime()},
        {"-infinity", QDateTime()},
    };
    for (const Case& c : cases) {
        const int length = static_cast<int>(std::strlen(c.text));
        const QDateTime got = db::detail::dateTimeFromText(db::detail::ValueKind::DateTime, c.text, length);
        EXPECT_EQ(got.isValid(), c.value.isValid()) << c.text;
        if (!c.value.isValid()) continue;
        EXPECT_EQ(got, c.value) << c.text;
        EXPECT_EQ(got.timeSpec(), Qt::UTC) << c.text;
        EXPECT_EQ(got.offsetFromUtc(), 0) << c.text;
        EXPECT_EQ(got.date(), c.value.date()) << c.text;
        EXPECT_EQ(got.time(), c.value.time()) << c.text;
        EXPECT_EQ(got.toMSecsSinceEpoch(), c.value.toMSecsSinceEpoch()) << c.text;
        EXPECT_EQ(got.toString(Qt::ISODateWithMs), c.value.toString(Qt::ISODateWithMs)) << c.text;
        const QVariant value = db::detail::valueFromText(db::detail::ValueKind::DateTime, c.text, length);
        EXPECT_EQ(value.typeId(), QMetaType::QDateTime) << c.text;
        EXPECT_EQ(value.toDateTime(), c.value) << c.text;
    }
    // Any moment of the years the server writes plainly, with and without a fraction.
    std::mt19937_64 random(20261230);
    for (int n = 0; n < 100000; ++n) {
        const int y = 1 + static_cast<int>(random() % 9999);
        const int mo = 1 + static_cast<int>(random() % 12);
        const int d = 1 + static_cast<int>(random() % static_cast<unsigned>(QDate(y, mo, 1).daysInMonth()));
        const int h = static_cast<int>(random() % 24);
        const int mi = static_cast<int>(random() % 60);
        const int s = static_cast<int>(random() % 60);
        const int us = n % 2 ? static_cast<int>(random() % 1000000) : -1;
        char text[40];
        if (us < 0) {
            std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
        } else {
            std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%06d", y, mo, d, h, mi, s, us);
        }
        const QDateTime want = utc(y, mo, d, h, mi, s, us < 0 ? 0 : us / 1000);
        const QDateTime got = db::detail::dateTimeFromText(db::detail::ValueKind::DateTime, text, static_cast<int>(std::strlen(text)));
        ASSERT_EQ(got, want) << text;
        ASSERT_EQ(got.timeSpec(), Qt::UTC) << text;
        ASSERT_EQ(got.time(), want.time()) << text;
    }
}

TEST(PgValues, DatesAndTimesBindAsTheirIsoText) {
    // The text Qt's ISO forms give, years beyond four digits and before Christ included.
    const QDate dates[] = {QDate(1, 1, 1),      QDate(9, 2, 3),      QDate(1999, 12, 31), QDate(2024, 2, 29),
                           QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-44, 3, 15)};
    const QTime times[] = {QTime(0, 0), QTime(23, 59, 59, 999), QTime(14, 7, 9), QTime(14, 7, 9, 5), QTime(14, 7, 9, 50)};
    const auto timeText = [](QTime t) {
        return t.toString(t.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss")).toLatin1();
    };
    const auto bound = [](const QVariant& value, Oid& type) {
        db::detail::BoundParams params;
        params.add(value);
        params.finish();
        type = params.types()[0];
        return QByteArray(params.values()[0], params.lengths()[0]);
    };
    Oid type = 0;
    for (const QDate& date : dates) {
        EXPECT_EQ(bound(QVariant(date), type), date.toString(Qt::ISODate).toLatin1()) << date.toString().toStdString();
        EXPECT_EQ(type, db::detail::oid::Date);
        for (const QTime& time : times) {
            const QByteArray want = date.toString(Qt::ISODate).toLatin1() + ' ' + timeText(time);
            EXPECT_EQ(bound(QVariant(QDateTime(date, time, Qt::UTC)), type), want);
            EXPECT_EQ(type, db::detail::oid::Timestamp);
        }
    }
    for (const QTime& time : times) {
        EXPECT_EQ(bound(QVariant(time), type), timeText(time));
        EXPECT_EQ(type, db::detail::oid::Time);
    }
}

}  // namespace
