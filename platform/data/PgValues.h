#pragma once

// Private to the data layer: values between libpq's text form and QVariant.
//
// Results are read in text form (one result format for the whole statement is all
// PQexecParams offers); bytea arrives hex-encoded and is decoded here. Parameters
// go in text form with a type OID, except bytea, which goes binary.

#include "platform/data/Field.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QVariant>

#include <libpq-fe.h>

#include <cstring>
#include <memory>
#include <vector>

namespace db {
class Param;
}

namespace db::detail {

struct PGresultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using ResultPtr = std::unique_ptr<PGresult, PGresultDeleter>;

namespace oid {
constexpr Oid Unknown = 0;  // "let the server infer", as the plant's server converts text implicitly
constexpr Oid Bool = 16;
constexpr Oid Bytea = 17;
constexpr Oid Char = 18;
constexpr Oid Name = 19;
constexpr Oid Int8 = 20;
constexpr Oid Int2 = 21;
constexpr Oid Int4 = 23;
constexpr Oid Text = 25;
constexpr Oid ObjectId = 26;
constexpr Oid Float4 = 700;
constexpr Oid Float8 = 701;
constexpr Oid UnknownLiteral = 705;
constexpr Oid Bpchar = 1042;
constexpr Oid Varchar = 1043;
constexpr Oid Date = 1082;
constexpr Oid Time = 1083;
constexpr Oid Timestamp = 1114;
constexpr Oid TimestampTz = 1184;
constexpr Oid Numeric = 1700;
}  // namespace oid

// How a result column's text becomes a value.
enum class ValueKind : unsigned char { Integer, Float, String, Boolean, Date, Time, DateTime, DateTimeTz, Bytes };

ValueKind valueKindForOid(Oid type);
FieldType fieldTypeForOid(Oid type);
// Size and scale of a column from its type modifier (varchar(n), numeric(p,s)).
void columnSizeForOid(Oid type, int typmod, int& size, int& scale);

// One non-null value of a result in text form.
QVariant valueFromText(ValueKind kind, const char* text, int length);

// The value of a text-form result's field, `kinds` holding each column's kind: NULL and
// an empty text (which the plant's server never stores) read as an invalid QVariant.
// A listing reads every value of every row through it: the value's kind is dispatched
// here once, to the readers of text and numbers inlined beside it. A value in text
// form never holds a NUL byte, so strlen finds its end for less than libpq's checked
// PQgetlength; only an empty text of a bytea asks whether it is NULL (the server writes
// no empty text for numbers, truth values, dates and times, and an empty text is NULL).
QVariant valueAt(const PGresult* result, const ValueKind* kinds, int row, int column);

// Whether valueAt reads NULL, without making the value: 1 NULL, 0 a value, -1 when
// only the parse can tell (a date or time whose text is not one reads NULL).
inline int nullAt(const PGresult* result, const ValueKind* kinds, int row, int column) {
    PGresult* r = const_cast<PGresult*>(result);
    const char* text = PQgetvalue(r, row, column);
    if (text == nullptr) return 1;
    const ValueKind kind = kinds[column];
    switch (kind) {
    case ValueKind::Date:
    case ValueKind::Time:
    case ValueKind::DateTime:
    case ValueKind::DateTimeTz:
        return *text == '\0' && PQgetisnull(r, row, column) ? 1 : -1;
    default:
        break;
    }
    if (*text != '\0') return 0;
    return kind == ValueKind::String || PQgetisnull(r, row, column) ? 1 : 0;
}

// The typed pieces of valueFromText, for reads that skip the QVariant.
bool integerFromText(const char* text, int length, qint64& value);
double floatFromText(const char* text, int length);
QString stringFromText(const char* text, int length);
QDate dateFromText(const char* text, int length);
QDateTime dateTimeFromText(ValueKind kind, const char* text, int length);

// Result column names: all lower case becomes upper case, as the plant's server
// names unquoted columns; anything else stays as the server gives it.
QString columnName(const char* name);

// The key under which a dataset finds a field and a statement a parameter: the name
// case-folded. Names are nearly always ASCII, whose folding is lower-casing A to Z;
// those are folded here without Qt's full Unicode folding, and a name already in
// lower case is returned shared.
QString nameKey(const QString& name);

// Parameters of one statement, in $n order.
class BoundParams {
public:
    void reserve(int count);
    void addNull(FieldType type);
    // An empty text binds as NULL, as on the plant's server.
    void add(const QVariant& value, FieldType typeWhenNull = FieldType::Unknown);

    int count() const { return static_cast<int>(types_.size()); }
    const Oid* types() const { return types_.data(); }
    const char* const* values() const { return pointers_.data(); }
    const int* lengths() const { return lengths_.data(); }
    const int* formats() const { return formats_.data(); }
    // Pointers into the stored texts; call after the last add.
    void finish();

private:
    std::vector<Oid> types_;
    std::vector<QByteArray> data_;
    std::vector<const char*> pointers_;
    std::vector<int> lengths_;
    std::vector<int> formats_;
    std::vector<bool> null_;
};

Oid oidForFieldType(FieldType type);

}  // namespace db::detail
