#include "platform/data/PgValues.h"

#include <QDate>
#include <QDateTime>
#include <QStringDecoder>
#include <QTime>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace db::detail {
namespace {

// Digits of a fixed-width number; -1 when a character is not a digit.
int pgDigits(const char* p, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = p[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "YYYY-MM-DD" (years of more digits too); advances p past it.
QDate pgParseDate(const char*& p, const char* end) {
    int year = 0;
    int digits = 0;
    while (p < end && *p >= '0' && *p <= '9') {
        year = year * 10 + (*p - '0');
        ++p;
        ++digits;
    }
    if (digits < 4 || end - p < 6 || p[0] != '-' || p[3] != '-') return {};
    const int month = pgDigits(p + 1, 2);
    const int day = pgDigits(p + 4, 2);
    p += 6;
    if (p + 3 <= end && std::memcmp(p, " BC", 3) == 0) {
        year = 1 - year;
        p += 3;
    }
    return QDate(year, month, day);
}

// "HH:MM:SS[.ffffff]"; fractions beyond milliseconds are dropped.
QTime pgParseTime(const char*& p, const char* end) {
    if (end - p < 8 || p[2] != ':' || p[5] != ':') return {};
    const int hour = pgDigits(p, 2);
    const int minute = pgDigits(p + 3, 2);
    const int second = pgDigits(p + 6, 2);
    p += 8;
    int msec = 0;
    if (p < end && *p == '.') {
        ++p;
        int scale = 100;
        while (p < end && *p >= '0' && *p <= '9') {
            msec += (*p - '0') * scale;
            scale /= 10;
            ++p;
        }
    }
    if (hour == 24) return QTime(23, 59, 59, 999);
    return QTime(hour, minute, second, msec);
}

// The Julian day of a date of years 1 to 9999 in the proleptic Gregorian calendar, as
// QDate counts them; false for a day the calendar does not have (a 30th of February)
// and for years outside that range, which QDate's own constructor reads.
bool pgJulianDay(int year, int month, int day, qint64& julianDay) {
    static constexpr unsigned char monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (day > monthDays[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
    // Years counted from March, so that the leap day ends a year.
    const int early = month <= 2 ? 1 : 0;
    const qint64 y = year + 4800 - early;
    const int m = month + 12 * early - 3;
    julianDay = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
    return true;
}

// "YYYY-MM-DD", exactly the text the server writes for a date of years 1 to 9999
// (ISO date style): its Julian day. False for anything else, which pgParseDate reads.
bool pgPlainDate(const char* text, int length, qint64& julianDay) {
    if (length < 10 || text[4] != '-' || text[7] != '-') return false;
    return pgJulianDay(pgDigits(text, 4), pgDigits(text + 5, 2), pgDigits(text + 8, 2), julianDay);
}

// "YYYY-MM-DD HH:MM:SS[.ffffff]", exactly the text the server writes for a timestamp
// without zone: its milliseconds from the epoch, as pgParseDate and pgParseTime read
// it (fractions beyond milliseconds dropped). False for anything else (other lengths,
// BC, "24:00:00", 'infinity'), which the full parse reads.
bool pgPlainTimestamp(const char* text, int length, qint64& msecs) {
    qint64 julianDay = 0;
    if (length < 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':' || !pgPlainDate(text, 10, julianDay)) {
        return false;
    }
    const int hour = pgDigits(text + 11, 2);
    const int minute = pgDigits(text + 14, 2);
    const int second = pgDigits(text + 17, 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    int msec = 0;
    if (length > 19) {
        if (text[19] != '.' || length == 20) return false;
        int scale = 100;
        for (int i = 20; i < length; ++i) {
            const char c = text[i];
            if (c < '0' || c > '9') return false;
            msec += (c - '0') * scale;
            scale /= 10;
        }
    }
    constexpr qint64 epochJulianDay = 2440588;  // 1970-01-01
    constexpr qint64 msecsPerDay = 86400000;
    msecs = (julianDay - epochJulianDay) * msecsPerDay + ((hour * 60 + minute) * 60 + second) * 1000 + msec;
    return true;
}

int pgHexNibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Exact powers of ten as doubles: 10^22 is the last that a double holds exactly.
constexpr double pgPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The plain decimal text the server writes for numeric and most float values
// ("-1234.56"): when its digits fit a double exactly (up to 2^53) and it has at most
// 22 decimal places, digits divided by a power of ten is the correctly rounded value,
// the same double a full parse gives, at a fraction of the cost. False for anything
// else (exponents, NaN, Infinity, longer numbers), which the full parse reads.
bool pgParsePlainDecimal(const char* text, int length, double& value) {
    const char* p = text;
    const char* const end = text + length;
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    // Nineteen digits never overflow the 64 bits; leading zeros count among them, which
    // only sends the rare "0.000000000000000000001" to the full parse.
    const char* const first = p;
    std::uint64_t digits = 0;
    while (p < end && static_cast<unsigned char>(*p - '0') < 10) digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
    const auto whole = static_cast<int>(p - first);
    int places = 0;
    if (p < end && *p == '.') {
        const char* const fraction = ++p;
        while (p < end && static_cast<unsigned char>(*p - '0') < 10) digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
        places = static_cast<int>(p - fraction);
    }
    constexpr std::uint64_t exactLimit = std::uint64_t(1) << 53;
    if (p != end || whole + places == 0 || whole + places > 19 || places > 22 || digits > exactLimit) return false;
    const double magnitude = static_cast<double>(digits) / pgPowersOfTen[places];
    value = negative ? -magnitude : magnitude;
    return true;
}

double pgParseDouble(const char* text, int length) {
    double value = 0;
    if (pgParsePlainDecimal(text, length, value)) return value;
    const auto [ptr, ec] = std::from_chars(text, text + length, value);
    if (ec == std::errc() && ptr == text + length) return value;
    if (std::strncmp(text, "NaN", 3) == 0) return std::numeric_limits<double>::quiet_NaN();
    if (std::strncmp(text, "Infinity", 8) == 0) return std::numeric_limits<double>::infinity();
    if (std::strncmp(text, "-Infinity", 9) == 0) return -std::numeric_limits<double>::infinity();
    return QByteArray(text, length).toDouble();
}

QString pgString(const char* text, int length) {
    // Codes, plates, states and most names are ASCII: widened straight into the string
    // while their high bits are gathered, and only a text that has one set goes through
    // the UTF-8 decoder.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    QString value(length, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(value.data());
    unsigned high = 0;  // bytes or-ed together: 0x80 set when one is beyond ASCII
    int i = 0;
#if defined(__SSE2__)
    // Eight bytes at a time: their high bits gathered, their zero-extension stored.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= length; i += 8) {
        const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + i));
        if (_mm_movemask_epi8(eight) != 0) high = 0x80;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(eight, zero));
    }
#endif
    for (; i < length; ++i) {
        const unsigned c = bytes[i];
        high |= c;
        out[i] = static_cast<char16_t>(c);
    }
    if (!(high & 0x80)) return value;
    // Decoded over the widened bytes, in the same string: UTF-8 never takes more UTF-16
    // units than it has bytes (an invalid byte becomes one replacement character).
    // Portuguese letters are two-byte sequences, read here; a text with anything else
    // beyond ASCII goes to Qt's decoder, which with no state from before reads as
    // fromUtf8 does (a byte-order mark at the start skipped, an unfinished sequence at
    // the end replaced).
    int n = 0;
    for (int j = 0; j < length; ++n) {
        const unsigned c = bytes[j];
        if (c < 0x80) {
            out[n] = static_cast<char16_t>(c);
            ++j;
            continue;
        }
        // C0 and C1 would be overlong forms of ASCII; a lead byte needs its continuation.
        const unsigned next = j + 1 < length ? bytes[j + 1] : 0;
        if (c < 0xc2 || c > 0xdf || (next & 0xc0) != 0x80) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QChar* end = decoder.appendToBuffer(value.data(), QByteArrayView(text, length));
            value.resize(end - value.constData());
            return value;
        }
        out[n] = static_cast<char16_t>((c & 0x1f) << 6 | (next & 0x3f));
        j += 2;
    }
    value.resize(n);
    return value;
}

// Digits of a fixed width, zero-padded, written at out; returns the end.
char* pgPutDigits(char* out, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

// A date as the server reads it, "yyyy-MM-dd" (ISO), written by hand for years 1 to
// 9999; any other year as Qt writes it. Returns the end.
char* pgPutDate(char* out, QDate date) {
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999) {
        const QByteArray text = date.toString(Qt::ISODate).toLatin1();
        std::memcpy(out, text.constData(), static_cast<size_t>(text.size()));
        return out + text.size();
    }
    out = pgPutDigits(out, year, 4);
    *out++ = '-';
    out = pgPutDigits(out, month, 2);
    *out++ = '-';
    return pgPutDigits(out, day, 2);
}

// "HH:mm:ss", and ".zzz" when the time has milliseconds. Returns the end.
char* pgPutTime(char* out, QTime time) {
    out = pgPutDigits(out, time.hour(), 2);
    *out++ = ':';
    out = pgPutDigits(out, time.minute(), 2);
    *out++ = ':';
    out = pgPutDigits(out, time.second(), 2);
    if (const int msec = time.msec()) {
        *out++ = '.';
        out = pgPutDigits(out, msec, 3);
    }
    return out;
}

}  // namespace

ValueKind valueKindForOid(Oid type) {
    switch (type) {
    case oid::Int2:
    case oid::Int4:
    case oid::Int8:
    case oid::ObjectId:
        return ValueKind::Integer;
    case oid::Float4:
    case oid::Float8:
    case oid::Numeric:
        return ValueKind::Float;
    case oid::Bool:
        return ValueKind::Boolean;
    case oid::Date:
        return ValueKind::Date;
    case oid::Time:
        return ValueKind::Time;
    case oid::Timestamp:
        return ValueKind::DateTime;
    case oid::TimestampTz:
        return ValueKind::DateTimeTz;
    case oid::Bytea:
        return ValueKind::Bytes;
    default:
        return ValueKind::String;
    }
}

FieldType fieldTypeForOid(Oid type) {
    switch (valueKindForOid(type)) {
    case ValueKind::Integer:
        return FieldType::Integer;
    case ValueKind::Float:
        return FieldType::Float;
    case ValueKind::Boolean:
        return FieldType::Boolean;
    case ValueKind::Date:
        return FieldType::Date;
    case ValueKind::Time:
        return FieldType::Time;
    case ValueKind::DateTime:
    case ValueKind::DateTimeTz:
        return FieldType::DateTime;
    case ValueKind::Bytes:
        return FieldType::Blob;
    case ValueKind::String:
        break;
    }
    return FieldType::String;
}

void columnSizeForOid(Oid type, int typmod, int& size, int& scale) {
    size = 0;
    scale = 0;
    if (typmod < 4) return;
    if (type == oid::Varchar || type == oid::Bpchar) {
        size = typmod - 4;
    } else if (type == oid::Numeric) {
        size = ((typmod - 4) >> 16) & 0xffff;
        scale = (typmod - 4) & 0x7ff;
    }
}

bool integerFromText(const char* text, int length, qint64& value) {
    const auto [ptr, ec] = std::from_chars(text, text + length, value);
    return ec == std::errc() && ptr == text + length;
}

double floatFromText(const char* text, int length) { return pgParseDouble(text, length); }

QString stringFromText(const char* text, int length) { return pgString(text, length); }

QDate dateFromText(const char* text, int length) {
    qint64 julianDay = 0;
    if (length == 10 && pgPlainDate(text, length, julianDay)) return QDate::fromJulianDay(julianDay);
    const char* p = text;
    return pgParseDate(p, text + length);
}

QDateTime dateTimeFromText(ValueKind kind, const char* text, int length) {
    // The plant's dates are timestamps without zone in the server's own form: read by
    // their milliseconds, the same value as from the date and time below for a fraction
    // of QDate's and QDateTime's constructors.
    qint64 msecs = 0;
    if (kind == ValueKind::DateTime && pgPlainTimestamp(text, length, msecs)) return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    const char* end = text + length;
    const char* p = text;
    const QDate date = pgParseDate(p, end);
    if (!date.isValid() || p >= end || *p != ' ') return {};
    ++p;
    const QTime time = pgParseTime(p, end);
    if (!time.isValid()) return {};
    // Wall-clock values, as the plant's dates carry no zone: Qt::UTC keeps them
    // exactly as stored (local time would shift midnights that a DST change skipped).
    if (kind == ValueKind::DateTime || p >= end || (*p != '+' && *p != '-')) return QDateTime(date, time, Qt::UTC);
    const int sign = *p == '-' ? -1 : 1;
    ++p;
    int offset = pgDigits(p, 2) * 3600;
    p += 2;
    if (end - p >= 3 && *p == ':') {
        offset += pgDigits(p + 1, 2) * 60;
        p += 3;
    }
    if (end - p >= 3 && *p == ':') offset += pgDigits(p + 1, 2);
    return QDateTime(date, time, Qt::OffsetFromUTC, sign * offset);
}

QVariant valueFromText(ValueKind kind, const char* text, int length) {
    const char* end = text + length;
    switch (kind) {
    case ValueKind::Integer: {
        qint64 value = 0;
        if (integerFromText(text, length, value)) return QVariant(value);
        return QVariant(pgParseDouble(text, length));
    }
    case ValueKind::Float:
        return QVariant(pgParseDouble(text, length));
    case ValueKind::String:
        return QVariant(pgString(text, length));
    case ValueKind::Boolean:
        return QVariant(length > 0 && text[0] == 't');
    case ValueKind::Date: {
        const QDate date = dateFromText(text, length);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case ValueKind::Time: {
        const char* p = text;
        const QTime time = pgParseTime(p, end);
        return time.isValid() ? QVariant(time) : QVariant();
    }
    case ValueKind::DateTime:
    case ValueKind::DateTimeTz: {
        const QDateTime dt = dateTimeFromText(kind, text, length);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case ValueKind::Bytes: {
        if (length >= 2 && text[0] == '\\' && text[1] == 'x') {
            QByteArray bytes((length - 2) / 2, Qt::Uninitialized);
            char* out = bytes.data();
            for (const char* p = text + 2; p + 1 < end; p += 2) *out++ = char(pgHexNibble(p[0]) << 4 | pgHexNibble(p[1]));
            return bytes;
        }
        size_t size = 0;
        unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
        QByteArray bytes(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(size));
        PQfreemem(raw);
        return bytes;
    }
    }
    return {};
}

QVariant valueAt(const PGresult* result, const ValueKind* kinds, int row, int column) {
    PGresult* r = const_cast<PGresult*>(result);
    const char* text = PQgetvalue(r, row, column);
    if (text == nullptr) return {};  // a field out of the result's range, as libpq reads it
    const ValueKind kind = kinds[column];
    if (*text == '\0') {
        // An empty text reads NULL whatever it is, and the server writes none for a
        // number, a truth value, a date or a time: only a bytea (in the escape output
        // format) can be an empty value, so only a bytea asks libpq.
        if (kind != ValueKind::Bytes || PQgetisnull(r, row, column)) return {};
        return valueFromText(kind, text, 0);
    }
    const int length = static_cast<int>(std::strlen(text));
    switch (kind) {
    case ValueKind::String:
        return QVariant(pgString(text, length));
    case ValueKind::Float:
        return QVariant(pgParseDouble(text, length));
    default:
        return valueFromText(kind, text, length);
    }
}

QString columnName(const char* name) {
    // Names are nearly always ASCII: read and raised byte by byte, without Qt's
    // Unicode case tables.
    const std::size_t n = std::strlen(name);
    bool ascii = true;
    bool upper = false;
    for (std::size_t i = 0; i < n && ascii; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        ascii = c < 0x80;
        upper = upper || (c >= 'A' && c <= 'Z');
    }
    if (!ascii) {
        QString text = QString::fromUtf8(name, static_cast<qsizetype>(n));
        for (QChar c : text) {
            if (c.isUpper()) return text;
        }
        return text.toUpper();
    }
    QString text(static_cast<qsizetype>(n), Qt::Uninitialized);
    QChar* out = text.data();
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        out[i] = QChar(char16_t(!upper && c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c));
    }
    return text;
}

QString nameKey(const QString& name) {
    const qsizetype n = name.size();
    const QChar* c = name.constData();
    qsizetype first = 0;
    for (; first < n; ++first) {
        const char16_t u = c[first].unicode();
        if (u >= 0x80) return name.toCaseFolded();
        if (u >= u'A' && u <= u'Z') break;
    }
    if (first == n) return name;
    QString key = name;
    QChar* k = key.data();
    for (qsizetype i = first; i < n; ++i) {
        const char16_t u = k[i].unicode();
        if (u >= 0x80) return name.toCaseFolded();
        if (u >= u'A' && u <= u'Z') k[i] = QChar(char16_t(u + (u'a' - u'A')));
    }
    return key;
}

Oid oidForFieldType(FieldType type) {
    switch (type) {
    case FieldType::Integer:
        return oid::Int8;
    case FieldType::Float:
        return oid::Numeric;
    case FieldType::Boolean:
        return oid::Bool;
    case FieldType::Date:
        return oid::Date;
    case FieldType::DateTime:
        return oid::Timestamp;
    case FieldType::Time:
        return oid::Time;
    case FieldType::Blob:
        return oid::Bytea;
    case FieldType::Unknown:
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    return oid::Unknown;
}

void BoundParams::reserve(int count) {
    types_.reserve(static_cast<size_t>(count));
    data_.reserve(static_cast<size_t>(count));
    lengths_.reserve(static_cast<size_t>(count));
    formats_.reserve(static_cast<size_t>(count));
    null_.reserve(static_cast<size_t>(count));
}

void BoundParams::addNull(FieldType type) {
    types_.push_back(oidForFieldType(type));
    data_.emplace_back();
    lengths_.push_back(0);
    formats_.push_back(0);
    null_.push_back(true);
}

void BoundParams::add(const QVariant& value, FieldType typeWhenNull) {
    if (!value.isValid()) {
        addNull(typeWhenNull);
        return;
    }
    Oid type = oid::Unknown;
    QByteArray text;
    int format = 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        type = oid::Bool;
        text = value.toBool() ? QByteArrayLiteral("t") : QByteArrayLiteral("f");
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar:
        type = oid::Int8;
        text = QByteArray::number(value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        type = oid::Numeric;
        const double v = value.toDouble();
        if (std::isnan(v)) {
            text = QByteArrayLiteral("NaN");
        } else if (std::isinf(v)) {
            text = v > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
        } else {
            text = QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
        }
        break;
    }
    case QMetaType::QString: {
        const QString s = value.toString();
        if (s.isEmpty()) {
            addNull(typeWhenNull == FieldType::Unknown ? FieldType::String : typeWhenNull);
            return;
        }
        text = s.toUtf8();
        break;
    }
    case QMetaType::QByteArray:
        type = oid::Bytea;
        text = value.toByteArray();
        format = 1;
        break;
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        if (!d.isValid()) {
            addNull(FieldType::Date);
            return;
        }
        type = oid::Date;
        char buffer[64];
        text = QByteArray(buffer, pgPutDate(buffer, d) - buffer);
        break;
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid()) {
            addNull(FieldType::DateTime);
            return;
        }
        type = oid::Timestamp;
        char buffer[80];
        char* end = pgPutDate(buffer, dt.date());
        *end++ = ' ';
        end = pgPutTime(end, dt.time());
        text = QByteArray(buffer, end - buffer);
        break;
    }
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        if (!t.isValid()) {
            addNull(FieldType::Time);
            return;
        }
        type = oid::Time;
        char buffer[16];
        text = QByteArray(buffer, pgPutTime(buffer, t) - buffer);
        break;
    }
    default: {
        const QString s = value.toString();
        if (s.isEmpty()) {
            addNull(typeWhenNull);
            return;
        }
        text = s.toUtf8();
        break;
    }
    }
    types_.push_back(type);
    lengths_.push_back(static_cast<int>(text.size()));
    data_.push_back(std::move(text));
    formats_.push_back(format);
    null_.push_back(false);
}

void BoundParams::finish() {
    pointers_.resize(data_.size());
    for (size_t i = 0; i < data_.size(); ++i) {
        // A bytea of length zero still needs a non-null pointer, or it would be NULL.
        pointers_[i] = null_[i] ? nullptr : (data_[i].isNull() ? "" : data_[i].constData());
    }
}

}  // namespace db::detail
