#pragma once

// Numbers and dates as the plant's users read and type them (Brazilian Portuguese:
// "1.234,56", "dd/mm/yyyy"), whatever the machine's or the server's locale.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace db {

// Delphi-style numeric patterns: "0", "0.00", "#,##0.00", "#,##0.00;-#,##0.00",
// "0.000##", "R$ #,##0.00", "00000" (zero padding), "Total:,0" (literal text kept).
QString FormatFloat(const QString& pattern, double value);
// Delphi-style date patterns: dd, mm, yyyy, yy, hh, nn, ss, "dd/mm/yyyy hh:nn".
QString FormatDateTime(const QString& pattern, const QDateTime& value);
QString FormatDate(const QString& pattern, const QDate& value);

QString FloatToStr(double value);           // shortest form, "," as decimal separator
QString DateToStr(const QDate& value);      // "dd/mm/yyyy"
QString DateTimeToStr(const QDateTime& value);  // "dd/mm/yyyy hh:nn:ss" (no time when midnight)

// Parsing typed text; nullopt when the text is not a value.
std::optional<double> StrToFloat(const QString& text);  // "1.234,56", "1234,56", "-3"
std::optional<QDate> StrToDate(const QString& text);    // "dd/mm/yyyy", "dd/mm/yy"
std::optional<QDateTime> StrToDateTime(const QString& text);

// Edit masks as the forms declare them: "mask;save literals;blank", the last two
// sections optional ("00000000-0;0", "!99/99/9999;1;_").
struct EditMask {
    QString mask;              // places and literals
    bool saveLiterals = true;  // the stored value carries the literals
    QChar blank = u'_';        // shown where a place has no character
};
EditMask SplitEditMask(const QString& editMask);
// A stored text shown through an edit mask. Without saved literals the value's
// characters fill the places in order and the literals go in between
// ("800123456" through "00000000-0;0" reads "80012345-6"); with saved literals each
// position of the mask takes the value's character at the same position. Places left
// without a character show the blank; characters beyond the mask are not shown.
QString FormatMaskText(const QString& editMask, const QString& value);

// The text of a value as the process would write it (VarToStr): numbers in pt-BR,
// dates "dd/mm/yyyy", NULL "".
QString VarToStr(const QVariant& value);

}  // namespace db
