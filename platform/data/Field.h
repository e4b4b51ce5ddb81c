#pragma once

// A column of a dataset. A Field is one per column, not per row: its value is the
// value of the dataset's current row. Values are QVariant: numbers double,
// integers qint64, dates QDate, dates with time QDateTime, text QString, binary
// QByteArray; NULL is a null (invalid) QVariant, kept as NULL. As on the plant's
// server, an empty text is NULL: it is stored as NULL and read as NULL.
// Dates with time carry no zone, as on the plant's server: the layer gives them as
// Qt::UTC wall-clock values (date() and time() are what is stored) and binds any
// QDateTime by its own date() and time().

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace db {

class DataSet;

enum class FieldType { Unknown, String, Memo, Integer, Float, Boolean, Date, DateTime, Time, Blob };

class Field {
public:
    Field(DataSet& owner, int index, QString name, FieldType type, int size = 0, int scale = 0,
          bool calculated = false);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    DataSet& Owner() const { return owner_; }
    int Index() const { return index_; }
    // The name the screens use: a result column's name that is all in lower case (an
    // unquoted name on this server) is given in upper case, as the plant's server gave
    // it; a repeated name gets "_1", "_2". Lookups by name ignore case.
    const QString& FieldName() const { return name_; }
    // The result column's name exactly as the server gave it: what must be quoted to
    // name the column in SQL again ("NOME" of a quoted alias and nome of an unquoted
    // column both read as FieldName() NOME). A field that is no column of a result
    // (calculated, of an in-memory dataset, not placed) gives FieldName().
    const QString& ServerName() const { return serverName_.isEmpty() ? name_ : serverName_; }
    FieldType DataType() const { return type_; }
    int Size() const { return size_; }
    int Scale() const { return scale_; }
    bool Calculated() const { return calculated_; }
    bool IsBlob() const { return type_ == FieldType::Blob || type_ == FieldType::Memo; }

    // Reading the current row. Getters of a NULL give "", 0, an invalid date, false.
    QVariant Value() const;
    QVariant AsVariant() const { return Value(); }
    bool IsNull() const;
    QString AsString() const;
    double AsFloat() const;
    qint64 AsInteger() const;
    bool AsBoolean() const;
    QDate AsDate() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;
    // The value before the current edit (the row as read, or as last applied).
    QVariant OldValue() const;
    // The value that the dataset's cached updates have not yet applied: Value() in edit and
    // insert states, otherwise the stored one.
    QVariant NewValue() const { return Value(); }

    // Writing the current row; the dataset must be in edit or insert state (ELogicError
    // otherwise) unless the field is calculated and the dataset is calculating.
    // An empty text is stored as NULL.
    void SetValue(const QVariant& value);
    void SetAsString(const QString& value);
    void SetAsFloat(double value);
    void SetAsInteger(qint64 value);
    void SetAsBoolean(bool value);
    void SetAsDate(const QDate& value);
    void SetAsDateTime(const QDateTime& value);
    void SetAsBytes(const QByteArray& value);
    void Clear();

    // Presentation, formatted in Brazilian Portuguese whatever the machine's locale.
    // DisplayFormat uses the Delphi-style patterns ("#,##0.00", "0.000", "dd/mm/yyyy",
    // "dd/mm/yyyy hh:nn"); empty gives the type's default ("1234,5" for floats, never grouped,
    // "dd/mm/yyyy" for dates, "dd/mm/yyyy hh:nn:ss" for date-times with a time).
    QString DisplayFormat;
    QString EditFormat;
    QString EditMask;
    QString DisplayLabel;  // title of grid columns; the field name when empty
    int DisplayWidth = 0;
    bool Visible = true;
    bool ReadOnly = false;
    bool Required = false;
    Qt::Alignment Alignment = Qt::AlignLeft;

    QString DisplayText() const;  // NULL gives ""
    // The display text of any value of this field (a grid's row other than the current one).
    QString DisplayTextFor(const QVariant& value) const;
    QString Text() const;         // for editing (EditFormat, else unformatted pt-BR)
    // Parses pt-BR input ("1.234,56", "dd/mm/yyyy") into the field's type and stores it;
    // text that is not a value of the type raises EDatabaseError with a Portuguese message.
    void SetText(const QString& text);

    // Runs when the value changes through a setter (after it is stored).
    std::function<void(Field&)> OnChange;
    // Runs before a value is stored; raise to refuse it.
    std::function<void(Field&, const QVariant& newValue)> OnValidate;

private:
    friend struct FieldAccess;  // the dataset places its fields when it opens
    DataSet& owner_;
    int index_;
    QString name_;
    QString serverName_;
    FieldType type_;
    int size_;
    int scale_;
    bool calculated_;
};

}  // namespace db
