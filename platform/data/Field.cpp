/*
 * Converts field values between the variants held by the dataset, the typed accessors, and the
 * text that users see and type. Several accessors first try a typed read from the owner's impl()
 * when the field's type matches theirs, and otherwise convert the variant from Value(). The
 * setters, Clear and SetText all end in SetValue, which hands the value to the dataset. An invalid
 * QVariant stands for null throughout. Text that coerceToType or SetText fails to parse raises
 * EDatabaseError with the field's label, while locateMatches treats an unreadable key as no match.
 */
#include "platform/data/Field.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSetImpl.h"
#include "platform/data/Format.h"

#include <cmath>

namespace db {
namespace {

// Dates as the plant's programs count them: days since 30/12/1899, time as a fraction.
const QDate fieldSerialEpoch(1899, 12, 30);

// Uses the date and time as they stand, without any zone conversion: 01/01/1900 12:00 is 2 days
// after the epoch plus half a day, so 2.5.
double fieldToSerial(const QDateTime& value) {
    return static_cast<double>(fieldSerialEpoch.daysTo(value.date())) + value.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime fieldFromSerial(double serial) {
    // floor, not truncation, keeps the time fraction from going negative before the epoch: -0.25
    // gives day -1 and fraction 0.75, which is 29/12/1899 18:00, and fieldToSerial turns that back
    // into -0.25.
    const double days = std::floor(serial);
    const int msecs = static_cast<int>(std::llround((serial - days) * 86400000.0));
    // A fraction just short of midnight can round to 86400000, which addMSecs would wrap to 00:00
    // of the same day. The cap makes it 23:59:59.999 instead.
    return QDateTime(fieldSerialEpoch.addDays(static_cast<qint64>(days)), QTime(0, 0).addMSecs(std::min(msecs, 86399999)),
                     Qt::UTC);
}

// Bool is left out on purpose of the conversions: those that accept it test for it separately, and
// the date conversions refuse it.
bool fieldIsNumber(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString fieldLabel(const Field& field) { return field.DisplayLabel.isEmpty() ? field.FieldName() : field.DisplayLabel; }

[[noreturn]] void fieldBadText(const QString& text, const QString& label, const char* what) {
    // The three-argument arg() substitutes in one pass, so a "%2" typed by the user stays as it
    // is.
    throw EDatabaseError(QStringLiteral("'%1' não é %2 para o campo '%3'.").arg(text, QString::fromUtf8(what), label));
}

std::optional<QTime> fieldParseTime(const QString& text) {
    const QStringList parts = text.trimmed().split(u':');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    // ok3 starts true because seconds are optional: "8:30" has no third part to convert and reads
    // as 08:30:00.
    bool ok1 = false, ok2 = false, ok3 = true;
    const int h = parts[0].toInt(&ok1);
    const int m = parts[1].toInt(&ok2);
    const int s = parts.size() == 3 ? parts[2].toInt(&ok3) : 0;
    const QTime time(h, m, s);
    // toInt gives 0 on failure, so without the flags "x:30" would pass as 00:30. isValid refuses
    // out-of-range parts such as "24:00".
    if (!ok1 || !ok2 || !ok3 || !time.isValid()) return std::nullopt;
    return time;
}

std::optional<bool> fieldParseBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Only the first character decides: "Sim", "Yes" and "true" are true, "Não" and "false" are
    // false. Any other first character gives no result, which the callers turn into an error.
    const QChar c = t[0].toUpper();
    if (c == u'T' || c == u'Y' || c == u'S' || c == u'1') return true;
    if (c == u'F' || c == u'N' || c == u'0') return false;
    return std::nullopt;
}

}  // namespace

// Returns null or a value suited to the requested type. Each case passes a matching variant
// through first, then tries the conversions it knows; a source type it does not know breaks out to
// the refusal at the end.
QVariant coerceToType(const QVariant& value, FieldType type, const QString& label) {
    if (!value.isValid()) return {};
    const int t = value.typeId();
    // Empty text counts as null for every type, strings included, so a coerced value never
    // distinguishes the two. Text of blanks only is not empty here and goes on to the conversions.
    if (t == QMetaType::QString && value.toString().isEmpty()) return {};
    switch (type) {
    case FieldType::String:
    case FieldType::Memo: {
        if (t == QMetaType::QString) return value;
        const QString text = VarToStr(value);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case FieldType::Integer:
        if (t == QMetaType::LongLong) return value;
        // nearbyint follows the current rounding mode, by default halves to even: 2.5 becomes 2
        // and 3.5 becomes 4.
        if (t == QMetaType::Double || t == QMetaType::Float) return static_cast<qint64>(std::nearbyint(value.toDouble()));
        if (fieldIsNumber(t) || t == QMetaType::Bool) return static_cast<qint64>(value.toLongLong());
        if (t == QMetaType::QString) {
            const QString text = value.toString().trimmed();
            bool ok = false;
            const qint64 v = text.toLongLong(&ok);
            if (ok) return v;
            // Second chance for text that toLongLong refuses but StrToFloat reads as a whole
            // number. A fractional part is refused here, whereas a double with one is rounded
            // above.
            const std::optional<double> f = StrToFloat(text);
            if (f && *f == std::trunc(*f)) return static_cast<qint64>(*f);
            fieldBadText(value.toString(), label, "um número inteiro válido");
        }
        break;
    case FieldType::Float:
        if (t == QMetaType::Double) return value;
        if (fieldIsNumber(t) || t == QMetaType::Bool) return value.toDouble();
        if (t == QMetaType::QString) {
            const std::optional<double> f = StrToFloat(value.toString());
            if (!f) fieldBadText(value.toString(), label, "um número válido");
            return *f;
        }
        if (t == QMetaType::QDate) return fieldToSerial(QDateTime(value.toDate(), QTime(0, 0), Qt::UTC));
        if (t == QMetaType::QDateTime) return fieldToSerial(value.toDateTime());
        break;
    case FieldType::Date:
        // A QVariant can be valid while the date inside it is not; such a value becomes null
        // instead of being stored.
        if (t == QMetaType::QDate) return value.toDate().isValid() ? value : QVariant();
        if (t == QMetaType::QDateTime) return value.toDateTime().isValid() ? QVariant(value.toDateTime().date()) : QVariant();
        if (t == QMetaType::QString) {
            const std::optional<QDateTime> dt = StrToDateTime(value.toString());
            if (!dt) fieldBadText(value.toString(), label, "uma data válida");
            // A time typed after the date is accepted and dropped.
            return dt->date();
        }
        // Numbers are taken as day serials, so 2.5 gives 01/01/1900 here and the same day at 12:00
        // for a DateTime field.
        if (fieldIsNumber(t)) return fieldFromSerial(value.toDouble()).date();
        break;
    case FieldType::DateTime:
        if (t == QMetaType::QDateTime) return value.toDateTime().isValid() ? value : QVariant();
        if (t == QMetaType::QDate) {
            return value.toDate().isValid() ? QVariant(QDateTime(value.toDate(), QTime(0, 0), Qt::UTC)) : QVariant();
        }
        if (t == QMetaType::QString) {
            const std::optional<QDateTime> dt = StrToDateTime(value.toString());
            if (!dt) fieldBadText(value.toString(), label, "uma data válida");
            return *dt;
        }
        if (fieldIsNumber(t)) return fieldFromSerial(value.toDouble());
        break;
    case FieldType::Time:
        if (t == QMetaType::QTime) return value;
        if (t == QMetaType::QDateTime) return value.toDateTime().time();
        if (t == QMetaType::QString) {
            const std::optional<QTime> time = fieldParseTime(value.toString());
            if (!time) fieldBadText(value.toString(), label, "uma hora válida");
            return *time;
        }
        break;
    case FieldType::Boolean:
        if (t == QMetaType::Bool) return value;
        if (fieldIsNumber(t)) return value.toDouble() != 0;
        if (t == QMetaType::QString) {
            const std::optional<bool> b = fieldParseBool(value.toString());
            if (!b) fieldBadText(value.toString(), label, "um valor lógico válido");
            return *b;
        }
        break;
    case FieldType::Blob:
        if (t == QMetaType::QByteArray) return value;
        if (t == QMetaType::QString) return value.toString().toUtf8();
        break;
    case FieldType::Unknown:
        return value;
    }
    // Reached by the breaks above, when the source type has no conversion to the target, such as a
    // QTime given to a Date field.
    fieldBadText(VarToStr(value), label, "um valor válido");
}

// Adds only the field's own type and label, so the error text names the column as the user knows
// it.
QVariant coerceToField(const QVariant& value, const Field& field) { return coerceToType(value, field.DataType(), fieldLabel(field)); }

bool locateMatches(const QVariant& fieldValue, const QVariant& wanted, FieldType type, LocateOptions options) {
    const bool wantedNull =
        !wanted.isValid() || (wanted.typeId() == QMetaType::QString && wanted.toString().isEmpty());
    // A null field matches only a null or empty key, and such a key matches nothing else. The
    // comparisons below can therefore rely on both sides holding a value.
    if (!fieldValue.isValid()) return wantedNull;
    if (wantedNull) return false;
    switch (type) {
    case FieldType::Integer:
    case FieldType::Float: {
        double w = 0;
        if (wanted.typeId() == QMetaType::QString) {
            const std::optional<double> f = StrToFloat(wanted.toString());
            bool ok = f.has_value();
            w = ok ? *f : wanted.toString().trimmed().toDouble(&ok);
            if (!ok) return false;
        } else {
            w = wanted.toDouble();
        }
        // Exact comparison, without tolerance for rounding differences between two doubles.
        return fieldValue.toDouble() == w;
    }
    case FieldType::Date:
    case FieldType::DateTime: {
        // Brings both sides to a QDateTime, a plain date becoming midnight; a date key thus finds
        // a DateTime value only at 00:00. Other types and unreadable text give an invalid value,
        // which the validity test turns into no match.
        const auto asDateTime = [](const QVariant& v) -> QDateTime {
            switch (v.typeId()) {
            case QMetaType::QDate:
                return QDateTime(v.toDate(), QTime(0, 0), Qt::UTC);
            case QMetaType::QDateTime:
                return v.toDateTime();
            case QMetaType::QString:
                return StrToDateTime(v.toString()).value_or(QDateTime());
            default:
                return {};
            }
        };
        const QDateTime a = asDateTime(fieldValue);
        const QDateTime b = asDateTime(wanted);
        // Wall-clock comparison: a value typed in local time matches the stored one.
        return a.isValid() && b.isValid() && a.date() == b.date() && a.time() == b.time();
    }
    case FieldType::Boolean:
        return fieldValue.toBool() == wanted.toBool();
    case FieldType::Time:
        return fieldValue.toTime() == wanted.toTime();
    case FieldType::Blob:
        return fieldValue.toByteArray() == wanted.toByteArray();
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown:
        break;
    }
    const QString a = VarToStr(fieldValue);
    const QString b = VarToStr(wanted);
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The search options act only on this text comparison. With partialKey the stored value must
    // begin with the key: "AB" finds "ABC", but "ABC" does not find "AB".
    return options.partialKey ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
}

Field::Field(DataSet& owner, int index, QString name, FieldType type, int size, int scale, bool calculated)
    : owner_(owner), index_(index), name_(std::move(name)), type_(type), size_(size), scale_(scale), calculated_(calculated) {
    if (type == FieldType::Integer || type == FieldType::Float) Alignment = Qt::AlignRight;
}

QVariant Field::Value() const { return owner_.impl().fieldValue(*this); }

bool Field::IsNull() const {
    // A negative answer means the typed check could not tell, and the variant decides; otherwise 1
    // means null.
    const int null = owner_.impl().readNull(index_);
    return null >= 0 ? null == 1 : !Value().isValid();
}

QString Field::AsString() const {
    if (type_ == FieldType::String) {
        QString text;
        // The typed read runs only when the field's own type matches the accessor. Unsupported is
        // not an error: it leaves the switch and the value is read again as a variant. The other
        // typed accessors follow the same pattern.
        switch (owner_.impl().readString(index_, text)) {
        case TypedRead::Value:
            return text;
        case TypedRead::Null:
            return {};
        case TypedRead::Unsupported:
            break;
        }
    }
    const QVariant v = Value();
    if (v.typeId() == QMetaType::QString) return v.toString();
    return VarToStr(v);
}

double Field::AsFloat() const {
    if (type_ == FieldType::Float) {
        double value = 0;
        switch (owner_.impl().readFloat(index_, value)) {
        case TypedRead::Value:
            return value;
        case TypedRead::Null:
            // Null reads as 0, so a caller that must tell null from zero has to ask IsNull.
            return 0;
        case TypedRead::Unsupported:
            break;
        }
    }
    const QVariant v = Value();
    switch (v.typeId()) {
    // UnknownType is the type of an invalid QVariant, that is, null.
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::QString: {
        const std::optional<double> f = StrToFloat(v.toString());
        // Text that is no number raises an error instead of quietly reading as 0.
        if (!f) fieldBadText(v.toString(), fieldLabel(*this), "um número válido");
        return *f;
    }
    case QMetaType::QDate:
        return fieldToSerial(QDateTime(v.toDate(), QTime(0, 0), Qt::UTC));
    case QMetaType::QDateTime:
        return fieldToSerial(v.toDateTime());
    default:
        return v.toDouble();
    }
}

qint64 Field::AsInteger() const {
    if (type_ == FieldType::Integer) {
        qint64 value = 0;
        switch (owner_.impl().readInteger(index_, value)) {
        case TypedRead::Value:
            return value;
        case TypedRead::Null:
            return 0;
        case TypedRead::Unsupported:
            break;
        }
    }
    const QVariant v = Value();
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::Double:
    case QMetaType::Float:
        // Halves to the even neighbour, as the plant's programs convert.
        return static_cast<qint64>(std::nearbyint(v.toDouble()));
    case QMetaType::QString:
        // Shares the whole-number rule of coerceToType, so text with a fraction is refused
        // although a double is rounded. Empty text comes back as null and reads as 0.
        return coerceToType(v, FieldType::Integer, fieldLabel(*this)).toLongLong();
    default:
        return v.toLongLong();
    }
}

bool Field::AsBoolean() const {
    if (type_ == FieldType::Boolean) {
        bool value = false;
        switch (owner_.impl().readBool(index_, value)) {
        case TypedRead::Value:
            return value;
        case TypedRead::Null:
            return false;
        case TypedRead::Unsupported:
            break;
        }
    }
    const QVariant v = Value();
    if (!v.isValid()) return false;
    if (v.typeId() == QMetaType::QString) {
        const std::optional<bool> b = fieldParseBool(v.toString());
        // Null has already returned false above; text with no recognised first letter, empty text
        // included, raises an error.
        if (!b) fieldBadText(v.toString(), fieldLabel(*this), "um valor lógico válido");
        return *b;
    }
    return v.toBool();
}

QDate Field::AsDate() const {
    if (type_ == FieldType::Date) {
        QDate value;
        // Value and Null share this return. The variable starts as an invalid QDate, so a null
        // that leaves it untouched reaches the caller as an invalid date. AsDateTime works alike.
        if (owner_.impl().readDate(index_, value) != TypedRead::Unsupported) return value;
    }
    const QVariant v = Value();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate();
    case QMetaType::QDateTime:
        return v.toDateTime().date();
    case QMetaType::UnknownType:
        return {};
    default:
        // Text and numbers go through the shared conversion: text that cannot be parsed raises an
        // error, and a null result becomes an invalid date.
        return coerceToType(v, FieldType::Date, fieldLabel(*this)).toDate();
    }
}

QDateTime Field::AsDateTime() const {
    if (type_ == FieldType::DateTime) {
        QDateTime value;
        if (owner_.impl().readDateTime(index_, value) != TypedRead::Unsupported) return value;
    }
    const QVariant v = Value();
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0), Qt::UTC);
    case QMetaType::UnknownType:
        return {};
    default:
        return coerceToType(v, FieldType::DateTime, fieldLabel(*this)).toDateTime();
    }
}

QByteArray Field::AsBytes() const {
    const QVariant v = Value();
    // Text becomes UTF-8 bytes, as it does when coerceToType fills a Blob, so both directions
    // agree.
    if (v.typeId() == QMetaType::QString) return v.toString().toUtf8();
    return v.toByteArray();
}

QVariant Field::OldValue() const { return owner_.impl().fieldOldValue(*this); }

void Field::SetValue(const QVariant& value) { owner_.impl().setFieldValue(*this, value); }
void Field::SetAsString(const QString& value) { SetValue(value); }
void Field::SetAsFloat(double value) { SetValue(value); }
void Field::SetAsInteger(qint64 value) { SetValue(value); }
void Field::SetAsBoolean(bool value) { SetValue(value); }
// Wrapping an invalid date directly would make a QVariant that is valid and so not null; the test
// turns it into a real null.
void Field::SetAsDate(const QDate& value) { SetValue(value.isValid() ? QVariant(value) : QVariant()); }
void Field::SetAsDateTime(const QDateTime& value) { SetValue(value.isValid() ? QVariant(value) : QVariant()); }
void Field::SetAsBytes(const QByteArray& value) { SetValue(value); }
void Field::Clear() { SetValue(QVariant()); }

QString Field::DisplayText() const { return DisplayTextFor(Value()); }

// Formats any value by this field's type and DisplayFormat, not just the current one; DisplayText
// passes the current value. Null shows as empty text.
QString Field::DisplayTextFor(const QVariant& value) const {
    if (!value.isValid()) return {};
    switch (type_) {
    case FieldType::Integer:
    case FieldType::Float:
        // Without a format a number shows as typed, never grouped: most are codes and
        // document numbers ("Nota Entrada 7731"); screens give money its format.
        if (!DisplayFormat.isEmpty()) return FormatFloat(DisplayFormat, value.toDouble());
        if (type_ == FieldType::Float) return FloatToStr(value.toDouble());
        return QString::number(value.toLongLong());
    case FieldType::Date: {
        // Accepts either variant type, since toDate or toDateTime is chosen by what the value
        // really holds.
        const QDate date = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
        return DisplayFormat.isEmpty() ? DateToStr(date) : FormatDate(DisplayFormat, date);
    }
    case FieldType::DateTime: {
        const QDateTime dt = value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0), Qt::UTC)
                                                                : value.toDateTime();
        return DisplayFormat.isEmpty() ? DateTimeToStr(dt) : FormatDateTime(DisplayFormat, dt);
    }
    case FieldType::Time: {
        const QTime time = value.toTime();
        if (DisplayFormat.isEmpty()) return time.toString(QStringLiteral("HH:mm:ss"));
        // FormatDateTime needs a full date and time, so the epoch day fills in the date; a format
        // with date parts would show 30/12/1899.
        return FormatDateTime(DisplayFormat, QDateTime(fieldSerialEpoch, time, Qt::UTC));
    }
    case FieldType::Boolean: {
        // A format of exactly two parts gives the texts for true and false: "Sim;Não" shows "Sim"
        // for true. An empty format splits into a single part and falls through to VarToStr.
        const QStringList texts = DisplayFormat.split(u';');
        if (texts.size() == 2) return value.toBool() ? texts[0] : texts[1];
        return VarToStr(value);
    }
    case FieldType::Blob:
        return QStringLiteral("(BLOB)");
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown:
        break;
    }
    return VarToStr(value);
}

// Text for editing, the counterpart of SetText. It uses EditFormat for numbers and ignores
// DisplayFormat. SetText parses numbers with StrToFloat, so an EditFormat has to produce text that
// StrToFloat accepts if an unchanged value is to survive the round trip.
QString Field::Text() const {
    const QVariant v = Value();
    if (!v.isValid()) return {};
    switch (type_) {
    case FieldType::Integer:
    case FieldType::Float:
        if (!EditFormat.isEmpty()) return FormatFloat(EditFormat, v.toDouble());
        return type_ == FieldType::Float ? FloatToStr(v.toDouble()) : QString::number(v.toLongLong());
    case FieldType::Date:
        return DateToStr(AsDate());
    case FieldType::DateTime:
        return DateTimeToStr(AsDateTime());
    default:
        return AsString();
    }
}

void Field::SetText(const QString& text) {
    const QString t = text.trimmed();
    switch (type_) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown:
        // Text types keep the input untrimmed, so leading and trailing blanks reach the dataset;
        // the types below use the trimmed copy.
        SetValue(text);
        return;
    case FieldType::Blob:
        SetValue(text.toUtf8());
        return;
    default:
        break;
    }
    // For the remaining types, input that is empty or only blanks clears the field. This must come
    // before the parsing, which would otherwise have to deal with empty text.
    if (t.isEmpty()) {
        Clear();
        return;
    }
    switch (type_) {
    case FieldType::Integer:
    case FieldType::Float: {
        const std::optional<double> f = StrToFloat(t);
        // A typed fraction is refused for an Integer field rather than rounded, unlike AsInteger,
        // which rounds a stored double.
        if (!f || (type_ == FieldType::Integer && *f != std::trunc(*f))) {
            fieldBadText(text, fieldLabel(*this), type_ == FieldType::Integer ? "um número inteiro válido" : "um número válido");
        }
        if (type_ == FieldType::Integer) {
            SetValue(static_cast<qint64>(*f));
        } else {
            SetValue(*f);
        }
        return;
    }
    case FieldType::Date: {
        const std::optional<QDate> d = StrToDate(t);
        if (!d) fieldBadText(text, fieldLabel(*this), "uma data válida");
        SetValue(*d);
        return;
    }
    case FieldType::DateTime: {
        const std::optional<QDateTime> dt = StrToDateTime(t);
        if (!dt) fieldBadText(text, fieldLabel(*this), "uma data válida");
        SetValue(*dt);
        return;
    }
    default:
        // Time and Boolean arrive here: their trimmed text is passed on unparsed, so this method
        // raises no error of its own for them.
        SetValue(t);
        return;
    }
}

}  // namespace db
