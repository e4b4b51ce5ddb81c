/*
 * Holds each value as a variant, where an invalid variant means NULL, and converts it on reading
 * to the type the caller asks for. The typed setters all go through SetValue, which marks the
 * parameter assigned, infers its type and folds empty values to NULL. The list owns its parameters
 * through pointers, so a reference to one survives growth and lasts until that parameter is
 * dropped.
 */
#include "platform/data/Params.h"

#include "platform/data/Errors.h"
#include "platform/data/Format.h"

#include <algorithm>
#include <cmath>

namespace db {
namespace {

FieldType paramTypeOfVariant(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    case QMetaType::QString:
        return FieldType::String;
    default:
        return FieldType::Unknown;
    }
}

}  // namespace

Param::Param(QString name, ParamDirection direction) : Direction(direction), name_(std::move(name)) {}

bool Param::IsNull() const { return !value_.isValid(); }

QString Param::AsString() const { return VarToStr(value_); }

double Param::AsFloat() const {
    // Text is read in the Brazilian form, so "1.234,56" gives 1234.56; text that is no number
    // gives 0, as NULL does.
    if (value_.typeId() == QMetaType::QString) return StrToFloat(value_.toString()).value_or(0.0);
    return value_.toDouble();
}

qint64 Param::AsInteger() const {
    switch (value_.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Rounds before the cast, which alone would cut 2.9 to 2. In the default rounding mode
        // halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
        return static_cast<qint64>(std::nearbyint(value_.toDouble()));
    case QMetaType::QString:
        return static_cast<qint64>(std::nearbyint(StrToFloat(value_.toString()).value_or(0.0)));
    default:
        return value_.toLongLong();
    }
}

QDateTime Param::AsDateTime() const {
    switch (value_.typeId()) {
    case QMetaType::QDate:
        // Built in UTC because a local midnight may not exist on a day when the clocks change.
        return QDateTime(value_.toDate(), QTime(0, 0), Qt::UTC);
    case QMetaType::QDateTime:
        return value_.toDateTime();
    case QMetaType::QString:
        return StrToDateTime(value_.toString()).value_or(QDateTime());
    default:
        return {};
    }
}

void Param::SetValue(const QVariant& value) {
    assigned_ = true;
    const FieldType type = paramTypeOfVariant(value);
    // An invalid variant has no type to infer, so the DataType set earlier stays and the NULL can
    // still carry it.
    if (type != FieldType::Unknown) DataType = type;
    // Zero, false and an empty byte array remain values.
    const bool empty = !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()) ||
                       (value.typeId() == QMetaType::QDate && !value.toDate().isValid()) ||
                       (value.typeId() == QMetaType::QDateTime && !value.toDateTime().isValid());
    value_ = empty ? QVariant() : value;
}

void Param::SetAsString(const QString& value) {
    SetValue(value);
    DataType = FieldType::String;
}

void Param::SetAsFloat(double value) { SetValue(value); }
void Param::SetAsInteger(qint64 value) { SetValue(value); }
void Param::SetAsBoolean(bool value) { SetValue(value); }

void Param::SetAsDate(const QDate& value) {
    SetValue(value);
    DataType = FieldType::Date;
}

void Param::SetAsDateTime(const QDateTime& value) {
    SetValue(value);
    DataType = FieldType::DateTime;
}

void Param::SetAsBytes(const QByteArray& value) {
    SetValue(value);
    DataType = FieldType::Blob;
}

// DataType is left alone, so the NULL keeps the earlier type.
void Param::Clear() {
    assigned_ = true;
    value_ = QVariant();
}

Param* Params::FindParam(const QString& name) const {
    for (const auto& item : items_) {
        if (item->Name().compare(name, Qt::CaseInsensitive) == 0) return item.get();
    }
    return nullptr;
}

Param& Params::ParamByName(const QString& name) const {
    if (Param* param = FindParam(name)) return *param;
    throw ELogicError(QStringLiteral("Parâmetro '%1' não encontrado.").arg(name));
}

Param& Params::Add(const QString& name, ParamDirection direction) {
    items_.push_back(std::make_unique<Param>(name, direction));
    return *items_.back();
}

void Params::Rebuild(const QStringList& names) {
    std::vector<std::unique_ptr<Param>> rebuilt;
    rebuilt.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names) {
        auto it = std::find_if(items_.begin(), items_.end(), [&](const std::unique_ptr<Param>& p) {
            // Entries already moved out are null, so a name repeated in the list must skip them;
            // it takes another match or gets a new Param.
            return p && p->Name().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (it != items_.end()) {
            rebuilt.push_back(std::move(*it));
        } else {
            rebuilt.push_back(std::make_unique<Param>(name));
        }
    }
    // Whatever was not moved is destroyed here: with A and B held, rebuilding to "b", "c" keeps B
    // under its old spelling, adds c and ends A.
    items_ = std::move(rebuilt);
}

}  // namespace db
