#pragma once

// Excel workbooks through libxlsxwriter: a small writer (sheets, bold header
// rows, typed cells) and the export of a dataset's rows. The file appears only
// when the whole workbook was written; a failure leaves an earlier file of that
// name as it was.
//
// Number and date formats are the module's Delphi-style patterns ("#,##0.00",
// "dd/mm/yyyy hh:nn"); the workbook stores them as Excel formats, which Excel
// shows in the reader's own locale, so a Brazilian workstation reads "1.234,56".

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <utility>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace db {
class DataSet;
}

namespace report {

class XlsxWorkbook;

// A sheet of a workbook; rows and columns are 0-based. Writers throw
// EReportError when the cell cannot take the value (a text over 32767 characters,
// a cell outside the sheet).
class XlsxSheet {
public:
    void writeText(int row, int column, const QString& text, bool bold = false);
    void writeNumber(int row, int column, double value, const QString& numberFormat = {}, bool bold = false);
    void writeDate(int row, int column, const QDateTime& value, const QString& dateFormat = QStringLiteral("dd/mm/yyyy"));
    void writeDate(int row, int column, const QDate& value, const QString& dateFormat = QStringLiteral("dd/mm/yyyy"));
    // A bold row of titles.
    void writeHeader(int row, const QStringList& titles);
    // Width in characters of the default font.
    void setColumnWidth(int column, double width);

private:
    friend class XlsxWorkbook;
    XlsxSheet(XlsxWorkbook& workbook, lxw_worksheet* sheet) : workbook_(&workbook), sheet_(sheet) {}
    XlsxWorkbook* workbook_;
    lxw_worksheet* sheet_;
};

class XlsxWorkbook {
public:
    // Nothing is written until close(). Throws EReportError when the folder of
    // the path cannot take a file.
    explicit XlsxWorkbook(const QString& path);
    ~XlsxWorkbook();  // without close() nothing is written
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // Sheet names follow Excel's rules (at most 31 characters, none of []:*?/\);
    // a name that breaks them raises EReportError.
    XlsxSheet addSheet(const QString& name);
    // Writes the file, replacing one of the same name. Throws EReportError.
    void close();

private:
    friend class XlsxSheet;
    lxw_format* format(const QString& numberFormat, bool bold);

    QString path_;
    QString temporaryPath_;
    lxw_workbook* workbook_ = nullptr;
    std::map<std::pair<QString, bool>, lxw_format*> formats_;
};

struct XlsxExportOptions {
    QString sheetName = QStringLiteral("Relatório");
    bool visibleOnly = true;  // only the fields shown (Field::Visible)
    // The converter for ".xls": nullopt searches for LibreOffice ("libreoffice",
    // "soffice") on the PATH; an empty text means there is none.
    std::optional<QString> converter;
};

// The dataset's rows as a workbook: a bold title row (each field's display label,
// else its name), then one row per record: floats as numbers in the field's
// display format, integers as whole numbers, dates and date-times as Excel dates,
// everything else as its display text; NULL leaves the cell empty. The dataset
// is left on the row it was on.
void exportDataSetToXlsx(db::DataSet& dataSet, const QString& path, const XlsxExportOptions& options = {});

// By the file's extension: ".xlsx" as above; ".xls" through LibreOffice when it is
// installed, otherwise EReportError with a Portuguese message offering ".xlsx"
// (no workbook of another format is ever written under an ".xls" name). Other
// extensions are refused.
void exportDataSetToSpreadsheet(db::DataSet& dataSet, const QString& path, const XlsxExportOptions& options = {});

}  // namespace report
