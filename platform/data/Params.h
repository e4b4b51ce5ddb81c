#pragma once

// Parameters of a statement or a routine. A query's parameters are parsed from its
// text (":name", case-insensitive) and always sent bound, never pasted into the text.

#include "platform/data/Field.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace db {

enum class ParamDirection { Input, Output, InputOutput, Result };

class Param {
public:
    explicit Param(QString name, ParamDirection direction = ParamDirection::Input);

    const QString& Name() const { return name_; }
    ParamDirection Direction = ParamDirection::Input;
    // The type the value is sent as; set by the setters, or by the caller for a NULL
    // that must carry a type.
    FieldType DataType = FieldType::Unknown;

    // True once a value (NULL included) was given. Sending an unassigned input
    // parameter is a logic error of the caller.
    bool Assigned() const { return assigned_; }

    QVariant Value() const { return value_; }
    bool IsNull() const;
    QString AsString() const;
    double AsFloat() const;
    qint64 AsInteger() const;
    QDateTime AsDateTime() const;

    // An empty text is NULL, as on the plant's original server.
    void SetValue(const QVariant& value);
    void SetAsString(const QString& value);
    void SetAsFloat(double value);
    void SetAsInteger(qint64 value);
    void SetAsBoolean(bool value);
    void SetAsDate(const QDate& value);
    void SetAsDateTime(const QDateTime& value);
    void SetAsBytes(const QByteArray& value);
    void Clear();  // NULL, assigned

private:
    QString name_;
    QVariant value_;
    bool assigned_ = false;
};

class Params {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    Param& Items(int index) const { return *items_.at(static_cast<size_t>(index)); }
    // ELogicError naming the parameter and the statement's owner when unknown.
    Param& ParamByName(const QString& name) const;
    Param* FindParam(const QString& name) const;
    Param& Add(const QString& name, ParamDirection direction = ParamDirection::Input);
    void Clear() { items_.clear(); }
    // Makes the list exactly these names, in this order: a name already present keeps
    // its Param (value, type, direction), others are dropped, new ones start unassigned.
    void Rebuild(const QStringList& names);

private:
    std::vector<std::unique_ptr<Param>> items_;
};

}  // namespace db
