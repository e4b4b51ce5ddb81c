/*
 * Builds workbooks with libxlsxwriter and fills them from datasets. Cells go from a sheet to the
 * library with formats cached by the workbook, and a library error on a cell becomes an
 * EReportError naming the target path. The library writes to a temporary file beside the target,
 * which closing puts in the target's place; a workbook destroyed unclosed removes that file. The
 * dataset export picks its columns, writes the titles, walks the rows and closes last. For .xls it
 * makes an .xlsx in a temporary folder, converts it there and copies the result out.
 */
#include "platform/report/Xlsx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <utility>

#include <xlsxwriter.h>

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/report/FileReplace.h"
#include "platform/report/ReportError.h"
#include "platform/report/WordProcessor.h"

namespace report {

namespace {

[[noreturn]] void xlsxFailure(const QString& path, lxw_error error) {
    throw EReportError(QStringLiteral("Erro ao gerar a planilha \"%1\": %2")
                           .arg(path, QString::fromUtf8(lxw_strerror(error))));
}

// Delphi writes minutes as "n"; Excel reads "m" after hours as minutes.
QString excelFormatOf(const QString& pattern) {
    // "dd/mm/yyyy hh:nn:ss" becomes "dd/mm/yyyy hh:mm:ss": the first mm still means the month, the
    // second follows the hours.
    QString out = pattern;
    out.replace(QLatin1Char('n'), QLatin1Char('m'));
    out.replace(QLatin1Char('N'), QLatin1Char('M'));
    return out;
}

lxw_datetime lxwDateTime(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    // The milliseconds travel as a fraction of the seconds: 5 s and 250 ms give 5.25.
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

// Holds the dataset's controls disabled during a walk over its rows and, on every way out of the
// scope, exceptions included, returns to the starting row before enabling them again.
class XlsxWalkGuard {
public:
    explicit XlsxWalkGuard(db::DataSet& dataSet) : dataSet_(dataSet) {
        dataSet_.DisableControls();
        if (!dataSet_.IsEmpty()) bookmark_ = dataSet_.GetBookmark();
    }
    ~XlsxWalkGuard() {
        // This may run while a failed cell write unwinds the stack, when a second exception would
        // end the program. Catching it here also lets EnableControls balance the constructor's
        // DisableControls.
        try {
            if (bookmark_.valid() && dataSet_.BookmarkValid(bookmark_)) dataSet_.GotoBookmark(bookmark_);
        } catch (...) {
            // The caller's row is gone; the workbook stands.
        }
        dataSet_.EnableControls();
    }
    XlsxWalkGuard(const XlsxWalkGuard&) = delete;
    XlsxWalkGuard& operator=(const XlsxWalkGuard&) = delete;

private:
    db::DataSet& dataSet_;
    db::Bookmark bookmark_;
};

QString findConverter(const XlsxExportOptions& options) {
    if (options.converter) return *options.converter;
    return libreOfficeProgram();
}

}  // namespace

// --- sheet ---

void XlsxSheet::writeText(int row, int column, const QString& text, bool bold) {
    // The cell is stored as a string whatever it holds, so a code such as "00123" keeps its zeros.
    const lxw_error rc = worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                                text.toUtf8().constData(), workbook_->format({}, bold));
    if (rc != LXW_NO_ERROR) xlsxFailure(workbook_->path_, rc);
}

// The pattern goes to the library untranslated, unlike those of writeDate; an empty one without
// bold leaves the cell in the default format.
void XlsxSheet::writeNumber(int row, int column, double value, const QString& numberFormat, bool bold) {
    const lxw_error rc = worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                                value, workbook_->format(numberFormat, bold));
    if (rc != LXW_NO_ERROR) xlsxFailure(workbook_->path_, rc);
}

void XlsxSheet::writeDate(int row, int column, const QDateTime& value, const QString& dateFormat) {
    lxw_datetime dt = lxwDateTime(value);
    const lxw_error rc = worksheet_write_datetime(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                                  &dt, workbook_->format(excelFormatOf(dateFormat), false));
    if (rc != LXW_NO_ERROR) xlsxFailure(workbook_->path_, rc);
}

void XlsxSheet::writeDate(int row, int column, const QDate& value, const QString& dateFormat) {
    writeDate(row, column, value.startOfDay(), dateFormat);
}

void XlsxSheet::writeHeader(int row, const QStringList& titles) {
    for (int c = 0; c < titles.size(); ++c) writeText(row, c, titles[c], true);
}

void XlsxSheet::setColumnWidth(int column, double width) {
    worksheet_set_column(sheet_, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), width, nullptr);
}

// --- workbook ---

XlsxWorkbook::XlsxWorkbook(const QString& path) : path_(path) {
    // libxlsxwriter writes by name at close; it writes a file beside the target
    // and the target is replaced only once that file is complete.
    QTemporaryFile temporary(QFileInfo(path).absoluteDir().filePath(QStringLiteral(".planilha-XXXXXX.xlsx")));
    // Opening the temporary file reserves a unique name and proves early that the folder accepts
    // files. Auto-removal is turned off because the file must outlive this local object; from then
    // on the workbook deletes it.
    if (!temporary.open())
        throw EReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, temporary.errorString()));
    temporaryPath_ = temporary.fileName();
    temporary.setAutoRemove(false);
    temporary.close();
    workbook_ = workbook_new(QFile::encodeName(temporaryPath_).constData());
    if (!workbook_) {
        // A constructor that throws gets no destructor call, so the file is removed by hand.
        QFile::remove(temporaryPath_);
        throw EReportError(QStringLiteral("Não foi possível criar a planilha \"%1\".").arg(path));
    }
}

XlsxWorkbook::~XlsxWorkbook() {
    // A workbook pointer still set means close() never ran; a path still set means no finished
    // file was handed over, which includes a close() that failed while writing.
    if (workbook_) lxw_workbook_free(workbook_);
    if (!temporaryPath_.isEmpty()) QFile::remove(temporaryPath_);
}

XlsxSheet XlsxWorkbook::addSheet(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    // Checked first because adding a sheet reports failure only as a null pointer, while
    // validation gives a reason for the message.
    const lxw_error valid = workbook_validate_sheet_name(workbook_, utf8.constData());
    if (valid != LXW_NO_ERROR)
        throw EReportError(QStringLiteral("Nome de planilha inválido: \"%1\" (%2).")
                               .arg(name, QString::fromUtf8(lxw_strerror(valid))));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_, utf8.constData());
    if (!sheet) throw EReportError(QStringLiteral("Não foi possível criar a planilha \"%1\".").arg(name));
    return XlsxSheet(*this, sheet);
}

// Returns one shared format for each pair of pattern and bold, so a column of 10,000 amounts adds
// a single format to the workbook. Null stands for the default format. The library's workbook owns
// the formats, so the cached pointers are good only until it is closed or freed.
lxw_format* XlsxWorkbook::format(const QString& numberFormat, bool bold) {
    if (numberFormat.isEmpty() && !bold) return nullptr;
    const auto key = std::make_pair(numberFormat, bold);
    auto found = formats_.find(key);
    if (found != formats_.end()) return found->second;
    lxw_format* f = workbook_add_format(workbook_);
    if (bold) format_set_bold(f);
    if (!numberFormat.isEmpty()) format_set_num_format(f, numberFormat.toUtf8().constData());
    formats_.emplace(key, f);
    return f;
}

void XlsxWorkbook::close() {
    if (!workbook_) return;
    lxw_workbook* workbook = workbook_;
    // workbook_close frees the workbook even when it fails, so the member is cleared first to keep
    // the destructor from freeing it again. It also makes a second close() do nothing.
    workbook_ = nullptr;
    const lxw_error rc = workbook_close(workbook);
    if (rc != LXW_NO_ERROR) xlsxFailure(path_, rc);
    const QString written = std::exchange(temporaryPath_, QString());
    detail::replaceFile(written, path_);
}

// --- dataset export ---

void exportDataSetToXlsx(db::DataSet& dataSet, const QString& path, const XlsxExportOptions& options) {
    // The position in this list is the sheet column, so hidden fields leave no gap: with the
    // second of three hidden, the third lands in column 1.
    std::vector<db::Field*> fields;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        db::Field& field = dataSet.Fields(i);
        if (!options.visibleOnly || field.Visible) fields.push_back(&field);
    }

    XlsxWorkbook workbook(path);
    XlsxSheet sheet = workbook.addSheet(options.sheetName);
    std::vector<double> widths(fields.size(), 8.0);
    for (size_t c = 0; c < fields.size(); ++c) {
        const QString title = fields[c]->DisplayLabel.isEmpty() ? fields[c]->FieldName() : fields[c]->DisplayLabel;
        sheet.writeText(0, static_cast<int>(c), title, true);
        widths[c] = std::max(widths[c], title.size() + 2.0);
    }

    // A closed dataset still gives a workbook, with the title row alone.
    if (dataSet.Active()) {
        XlsxWalkGuard guard(dataSet);
        int row = 1;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next(), ++row) {
            for (size_t c = 0; c < fields.size(); ++c) {
                const db::Field& field = *fields[c];
                // Skipped before any conversion, so a NULL is not written as a zero or an empty
                // date.
                if (field.IsNull()) continue;
                const int column = static_cast<int>(c);
                switch (field.DataType()) {
                case db::FieldType::Float:
                    sheet.writeNumber(row, column, field.AsFloat(), field.DisplayFormat);
                    break;
                case db::FieldType::Integer:
                    sheet.writeNumber(row, column, static_cast<double>(field.AsInteger()),
                                      field.DisplayFormat.isEmpty() ? QStringLiteral("0") : field.DisplayFormat);
                    break;
                case db::FieldType::Date:
                    sheet.writeDate(row, column, field.AsDateTime(),
                                    field.DisplayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : field.DisplayFormat);
                    break;
                case db::FieldType::DateTime:
                    sheet.writeDate(row, column, field.AsDateTime(),
                                    field.DisplayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss")
                                                                  : field.DisplayFormat);
                    break;
                default:
                    sheet.writeText(row, column, field.DisplayText());
                    break;
                }
                // Measured on the displayed text, even for numbers and dates, plus 2 for margin. A
                // text of 100 characters counts as 60, one of 3 leaves the initial 8; titles are
                // not capped.
                widths[c] = std::max(widths[c], std::min(field.DisplayText().size() + 2.0, 60.0));
            }
        }
    }
    for (size_t c = 0; c < fields.size(); ++c) sheet.setColumnWidth(static_cast<int>(c), widths[c]);
    workbook.close();
}

void exportDataSetToSpreadsheet(db::DataSet& dataSet, const QString& path, const XlsxExportOptions& options) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx")) {
        exportDataSetToXlsx(dataSet, path, options);
        return;
    }
    if (suffix != QLatin1String("xls"))
        throw EReportError(QStringLiteral("Formato de planilha não suportado: \"%1\". Salve a planilha no formato .xlsx.")
                               .arg(QFileInfo(path).fileName()));

    const QString converter = findConverter(options);
    if (converter.isEmpty())
        throw EReportError(QStringLiteral("Não é possível gerar planilhas no formato .xls neste computador, pois nenhum "
                                          "conversor (LibreOffice) está instalado. Salve a planilha no formato .xlsx."));

    // Deleted with its contents when the function ends, also by an exception, so neither the
    // intermediate .xlsx nor a partial .xls remains.
    QTemporaryDir work;
    if (!work.isValid())
        throw EReportError(QStringLiteral("Não foi possível criar uma pasta temporária para gerar \"%1\".").arg(path));
    const QString base = QFileInfo(path).completeBaseName();
    const QString xlsx = work.filePath(base + QStringLiteral(".xlsx"));
    exportDataSetToXlsx(dataSet, xlsx, options);

    QProcess process;
    process.start(converter, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("xls"),
                              QStringLiteral("--outdir"), work.path(), xlsx});
    const bool finished = process.waitForStarted(30000) && process.waitForFinished(180000);
    const QString produced = work.filePath(base + QStringLiteral(".xls"));
    // The exit code alone does not prove that a file was written, so the expected .xls is looked
    // for too.
    if (!finished || process.exitCode() != 0 || !QFile::exists(produced)) {
        // After a timeout the converter may still be working in the folder about to be deleted, so
        // it is stopped first.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(1000);
        }
        throw EReportError(QStringLiteral("O LibreOffice não conseguiu converter a planilha para .xls. Salve a "
                                          "planilha no formato .xlsx."));
    }
    // The target is first touched here, so a failed conversion leaves an earlier file alone.
    detail::copyOver(produced, path);
}

}  // namespace report
