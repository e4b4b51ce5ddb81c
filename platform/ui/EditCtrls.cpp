/*
 * Reads typed text as dates and numbers that can be null, and shows such values back in the
 * Brazilian form. The date edit stores no value: its text is the value, parsed again at each read.
 * The number edit holds the value in value_ and treats the text as a view of it, plain while
 * focused and formatted otherwise. Both parse their text in DoExit() before the base's leave code,
 * so an EConvertError stops the leave. Text written by showValue() or the calendar goes in under
 * settingText_.
 */
#include "platform/ui/EditCtrls.h"

#include <QAction>
#include <QCalendarWidget>
#include <QPainter>
#include <QPixmap>

#include <cmath>

#include "platform/data/Format.h"
#include "platform/ui/Application.h"

namespace ui {

namespace {

QIcon dropDownIcon(const QPalette& palette) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::ButtonText));
    const QPointF arrow[] = {{2.5, 4.5}, {9.5, 4.5}, {6.0, 8.5}};
    painter.drawPolygon(arrow, 3);
    return QIcon(pixmap);
}

QString zeroDigits(int count) { return QString(count, QLatin1Char('0')); }

}  // namespace

// toStdString() writes UTF-8 and Message() reads what() back as UTF-8, so the accents in a message
// survive the trip.
EConvertError::EConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}

// ---------------------------------------------------------------------------------------
TDateEdit::TDateEdit(QWidget* parent, const QString& name) : TEdit(parent, name) {
    SetEditMask(QStringLiteral("!99/99/9999;1;_"));
    calendarAction_ = addAction(dropDownIcon(palette()), QLineEdit::TrailingPosition);
    connect(calendarAction_, &QAction::triggered, this, [this] { Guard([this] { DropDown(); }); });
}

void TDateEdit::SetDateKind(TDateTimeKind kind) {
    kind_ = kind;
    SetEditMask(kind == dtkDateTime ? QStringLiteral("!99/99/9999 99:99;1;_") : QStringLiteral("!99/99/9999;1;_"));
}

namespace {

// Emptiness is judged by digits, not by length: a text of nothing but slashes and blanks is empty,
// while one typed digit makes it a value that has to parse.
bool withoutDigits(const QString& text) {
    for (QChar c : text)
        if (c.isDigit())
            return false;
    return true;
}

// The typed text, trimmed; none while the edit holds no digit.
std::optional<QString> typedText(const QString& text) {
    if (withoutDigits(text))
        return std::nullopt;
    return text.trimmed();
}

}  // namespace

bool TDateEdit::IsEmpty() const { return withoutDigits(Text()); }

// The text is read once (it is worked out of the mask each time it is read).
std::optional<QDateTime> TDateEdit::parsed() const {
    if (kind_ != dtkDateTime) {
        const auto date = parsedDate();
        return date ? std::optional<QDateTime>(QDateTime(*date, QTime(0, 0))) : std::nullopt;
    }
    const auto value = typedText(Text());
    if (!value)
        return std::nullopt;
    if (auto dateTime = db::StrToDateTime(*value))
        return dateTime;
    // A date typed without a time counts as that day at 00:00; only text that fits neither form
    // raises the error.
    if (auto date = db::StrToDate(*value))
        return QDateTime(*date, QTime(0, 0));
    throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(*value));
}

// A date edit's date needs no time of day: the local midnight is not worked out for it.
std::optional<QDate> TDateEdit::parsedDate() const {
    const auto value = typedText(Text());
    if (!value)
        return std::nullopt;
    if (auto date = db::StrToDate(*value))
        return date;
    throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(*value));
}

QDate TDateEdit::Date() const {
    if (kind_ != dtkDateTime) {
        const auto date = parsedDate();
        return date ? *date : QDate();
    }
    const auto value = parsed();
    return value ? value->date() : QDate();
}

QDateTime TDateEdit::DateTime() const {
    const auto value = parsed();
    return value ? *value : QDateTime();
}

void TDateEdit::SetDate(const QDate& date) {
    SetText(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// MM is the month and mm the minutes, so the case matters. A date-only edit drops the time: 14:30
// on 5 March 2024 is shown as 05/03/2024.
void TDateEdit::SetDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid()) {
        SetText({});
        return;
    }
    SetText(dateTime.toString(kind_ == dtkDateTime ? QStringLiteral("dd/MM/yyyy HH:mm") : QStringLiteral("dd/MM/yyyy")));
}

void TDateEdit::SetReadOnly(bool readOnly) {
    TEdit::SetReadOnly(readOnly);
    calendarAction_->setEnabled(!readOnly);
}

void TDateEdit::DropDown() {
    if (isReadOnly())
        return;
    auto* calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    // A calendar is built for each opening and deletes itself once closed.
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setGridVisible(true);
    calendar->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QDate current;
    // Half-typed text must not keep the calendar from opening: the error is dropped, current stays
    // invalid and today is selected instead.
    try {
        current = Date();
    } catch (const EConvertError&) {
    }
    calendar->setSelectedDate(current.isValid() ? current : QDate::currentDate());
    connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](const QDate& date) {
        calendar->close();
        Guard([this, date] {
            // The flag covers setText() alone; userEdited() and OnChange are then called by hand,
            // so a picked day still counts as the user's edit.
            settingText_ = true;
            setText(date.toString(QStringLiteral("dd/MM/yyyy")));
            settingText_ = false;
            userEdited();
            if (OnChange)
                OnChange(this);
        });
    });
    calendar->move(mapToGlobal(QPoint(0, height())));
    calendar->show();
}

void TDateEdit::DoExit() {
    parsed();  // an impossible date refuses the leave
    TEdit::DoExit();
}

// ---------------------------------------------------------------------------------------
TNumEdit::TNumEdit(QWidget* parent, const QString& name) : TEdit(parent, name) {
    SetAlignment(taRightJustify);
}

QString TNumEdit::format() const {
    if (!displayFormat_.isEmpty())
        return displayFormat_;
    return decimals_ > 0 ? QStringLiteral("#,##0.") + zeroDigits(decimals_) : QStringLiteral("#,##0");
}

// With two decimals 1234.5 is shown as "1234,50" while editing and as "1.234,50" otherwise, unless
// a display format is set. No value leaves the text empty.
void TNumEdit::showValue(std::optional<double> value, bool editing) {
    // Showing the same value another way is no change: no OnChange.
    QString shown;
    if (value)
        shown = db::FormatFloat(editing ? (decimals_ > 0 ? QStringLiteral("0.") + zeroDigits(decimals_) : QStringLiteral("0"))
                                        : format(),
                                *value);
    settingText_ = true;
    setText(shown);
    settingText_ = false;
}

std::optional<double> TNumEdit::parsed() const {
    const QString typed = text().trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    if (auto number = db::StrToFloat(typed))
        return number;
    throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(typed));
}

double TNumEdit::Value() const { return Number().value_or(0.0); }

std::optional<double> TNumEdit::Number() const { return value_; }

void TNumEdit::SetValue(double value) { SetNumber(value); }

// The optionals are compared, so going from null to 0 is a change and setting null twice is not.
// value_ is stored before OnChange runs, so a handler that reads Number() gets the new value. The
// text is written even without a change, which replaces anything half typed.
void TNumEdit::SetNumber(std::optional<double> value) {
    const bool changed = value != value_;
    value_ = value;
    showValue(value, hasFocus());
    if (changed && OnChange)
        OnChange(this);
}

bool TNumEdit::IsEmpty() const { return !value_.has_value(); }

void TNumEdit::SetDecimalPlaces(int places) {
    decimals_ = std::max(0, places);
    showValue(value_, hasFocus());
}

void TNumEdit::SetDisplayFormat(const QString& format) {
    displayFormat_ = format;
    showValue(value_, hasFocus());
}

// selectAll() has to follow showValue(), since setText() drops the selection.
void TNumEdit::DoEnter() {
    showValue(value_, true);
    selectAll();
    TEdit::DoEnter();
}

void TNumEdit::DoExit() {
    value_ = parsed();  // text that is no number refuses the leave
    showValue(value_, false);
    TEdit::DoExit();
}

// Control characters below 32, such as Backspace, and digits pass. Point and comma both become a
// comma, accepted once and only with decimals: in "12,5" a second one is dropped. A minus is
// accepted once, at the very start, if negatives are allowed. A dropped key is handed back as a
// null QChar.
void TNumEdit::KeyPressDefault(QChar& key) {
    if (key.unicode() < 32 || key.isDigit())
        return;
    if (key == QLatin1Char('.') || key == QLatin1Char(','))
        key = decimals_ > 0 && !text().contains(QLatin1Char(',')) ? QChar(QLatin1Char(',')) : QChar();
    else if (key == QLatin1Char('-'))
        key = allowNegative_ && !text().contains(QLatin1Char('-')) && cursorPosition() == 0 ? key : QChar();
    else
        key = QChar();
}

// Keeps value_ in step with the typing, before the focus leaves. Cleared text means null, not 0;
// text that does not parse keeps the last good number until DoExit() judges it.
void TNumEdit::userEdited() {
    TEdit::userEdited();
    const QString typed = text().trimmed();
    if (typed.isEmpty()) {
        value_.reset();
        return;
    }
    if (auto number = db::StrToFloat(typed))
        value_ = number;
}

TCurrencyEdit::TCurrencyEdit(QWidget* parent, const QString& name) : TNumEdit(parent, name) {
    SetDecimalPlaces(2);
}

}  // namespace ui
