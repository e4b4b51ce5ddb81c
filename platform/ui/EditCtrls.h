#pragma once

// Date and number edits in Brazilian Portuguese: "dd/mm/yyyy" dates with a calendar
// drop-down, numbers typed "1234,56" and shown "1.234,56" once the focus leaves.
// An empty edit is a null value.

#include "platform/ui/StdCtrls.h"

#include <QDate>
#include <QDateTime>

#include <optional>
#include <stdexcept>

namespace ui {

// A value the user typed that is not a value of its kind ("'31/02/2024' não é uma data
// válida"); refuses the leave of the edit that holds it.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

enum TDateTimeKind { dtkDate, dtkDateTime };

class TDateEdit : public TEdit {
public:
    TDateEdit(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::DateEdit; }

    TDateTimeKind DateKind() const { return kind_; }
    void SetDateKind(TDateTimeKind kind);
    // Invalid when empty; an incomplete or impossible text raises EConvertError.
    QDate Date() const;
    QDateTime DateTime() const;
    void SetDate(const QDate& date);
    void SetDateTime(const QDateTime& dateTime);
    bool IsEmpty() const;
    void SetReadOnly(bool readOnly) override;
    // Opens the calendar below the edit (the drop-down button does the same).
    void DropDown();

protected:
    void DoExit() override;
    // The text as a value: nullopt for an empty edit; EConvertError when not a date.
    std::optional<QDateTime> parsed() const;

private:
    std::optional<QDate> parsedDate() const;  // parsed() of a date kind, without its time

    TDateTimeKind kind_ = dtkDate;
    class QAction* calendarAction_ = nullptr;
};

class TNumEdit : public TEdit {
public:
    TNumEdit(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::NumEdit; }

    // 0 when empty.
    double Value() const;
    std::optional<double> Number() const;  // nullopt when empty
    void SetValue(double value);
    void SetNumber(std::optional<double> value);
    bool IsEmpty() const;
    // Decimal places typed (0: integers only); the display format shows the value when
    // the edit has no focus ("#,##0.00"); empty shows it with DecimalPlaces.
    int DecimalPlaces() const { return decimals_; }
    void SetDecimalPlaces(int places);
    QString DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format);
    void SetAllowNegative(bool allow) { allowNegative_ = allow; }

protected:
    void DoEnter() override;
    void DoExit() override;
    void KeyPressDefault(QChar& key) override;
    void userEdited() override;
    // Shows the value formatted (no focus) or for typing (focus).
    void showValue(std::optional<double> value, bool editing);
    // The typed text as a number; EConvertError when it is not one.
    std::optional<double> parsed() const;
    QString format() const;
    std::optional<double> value_;

private:
    int decimals_ = 2;
    QString displayFormat_;
    bool allowNegative_ = true;
};

class TCurrencyEdit : public TNumEdit {
public:
    TCurrencyEdit(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::CurrencyEdit; }
};

}  // namespace ui
