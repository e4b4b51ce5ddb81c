#pragma once

// Drawing prepared pages. One painter routine serves every output, so the
// preview shows what the printer and the PDF get.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "platform/report/ReportEngine.h"

class QPainter;
class QPrinter;

namespace report {

// Draws one page (0-based). The painter's device must have its origin at the
// paper's top-left corner (no margins) and report its resolution; positions and
// fonts follow the device's resolution.
void renderPage(const PreparedReport& report, int pageIndex, QPainter& painter);

// A page as a picture on white, at the given resolution in dots per inch.
QImage renderPageImage(const PreparedReport& report, int pageIndex, double dpi = 96);

// The content's size scaled into the target keeping its proportions, centred.
QRectF fitKeepingAspect(const QSizeF& content, const QRectF& target);

// How exportPdf writes its file. Durable: the file is replaced only when the whole
// file was written and flushed to disk. Scratch: a working copy that the caller reads
// back at once and that never outlives the process (the module's private folder):
// written without the flush to disk; a failed write removes what it wrote.
enum class PdfFile { Durable, Scratch };

// Writes the whole report as a PDF. Throws EReportError (Portuguese) when it cannot
// be written.
void exportPdf(const PreparedReport& report, const QString& path, PdfFile mode = PdfFile::Durable);

// Prints pages [fromPage, toPage] (1-based; 0 and 0 for all) on a printer that
// the caller chose (a print dialog, or a queue by name). Page size and
// orientation are the report's. Throws EReportError when printing cannot start.
void printReport(const PreparedReport& report, QPrinter& printer, int fromPage = 0, int toPage = 0);

// Prints on a CUPS queue by name (empty: the default printer).
void printReport(const PreparedReport& report, const QString& printerName, int copies = 1);

}  // namespace report
