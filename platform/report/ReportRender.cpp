/*
 * Draws prepared pages on a paint device, so that PDF, printer and preview image share one drawing
 * path: renderPage() takes the device's resolution from the painter and hands each item, in page
 * order, to drawItem(), later items covering earlier ones. Positions count from the paper's
 * corner, so devices are set up without margins. PDF export first asks standardFacePdf() for a
 * finished document and paints through QPdfWriter only when it gives none. Failures to open, write
 * or start a job surface as EReportError.
 */
#include "platform/report/ReportRender.h"

#include <QAbstractTextDocumentLayout>
#include <QPalette>
#include <QTextDocument>

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QFile>
#include <QSaveFile>

#include <cmath>

#include "platform/report/PdfWriter.h"
#include "platform/report/ReportError.h"

namespace report {

namespace {

// Turns points into device dots, separately for each axis: at 600 dpi a point is 8.33 dots. A pen
// width has no axis, so length() takes the mean; at 300 by 600 dpi one point becomes 6.25 dots.
class DeviceScale {
public:
    explicit DeviceScale(const QPaintDevice& device)
        : x_(device.logicalDpiX() / 72.0), y_(device.logicalDpiY() / 72.0) {}
    QPointF point(const QPointF& p) const { return {p.x() * x_, p.y() * y_}; }
    QRectF rect(const QRectF& r) const { return {r.x() * x_, r.y() * y_, r.width() * x_, r.height() * y_}; }
    double length(double points) const { return points * (x_ + y_) / 2; }

private:
    double x_;
    double y_;
};

QPen penOf(const DeviceScale& scale, double widthPoints, const QColor& color) {
    QPen pen(color);
    // Thin rules never drop below one dot: 0.5 points at 96 dpi would be 0.67. A width of zero
    // therefore still draws, which is why a box without a border has to skip its outline itself.
    pen.setWidthF(std::max(scale.length(widthPoints), 1.0));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void drawFrame(QPainter& painter, const DeviceScale& scale, const PreparedItem& item, const QRectF& r) {
    if (item.frame == FrameNone) return;
    painter.setPen(penOf(scale, item.lineWidth, item.color));
    if (item.frame & FrameLeft) painter.drawLine(r.topLeft(), r.bottomLeft());
    if (item.frame & FrameTop) painter.drawLine(r.topLeft(), r.topRight());
    if (item.frame & FrameRight) painter.drawLine(r.topRight(), r.bottomRight());
    if (item.frame & FrameBottom) painter.drawLine(r.bottomLeft(), r.bottomRight());
}

// Painter state carries over from item to item, so each case sets the pen, font or brush it
// depends on. Backgrounds are filled first and frames drawn last, to keep the rules on top.
void drawItem(QPainter& painter, const DeviceScale& scale, const PreparedItem& item) {
    switch (item.kind) {
    case ItemKind::Box: {
        const QRectF r = scale.rect(item.rect);
        if (item.background.isValid()) painter.fillRect(r, item.background);
        if (item.lineWidth > 0) {
            painter.setPen(penOf(scale, item.lineWidth, item.color));
            // drawRect() also fills with the current brush, which would cover the background just
            // painted.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
        }
        return;
    }
    case ItemKind::Line:
        painter.setPen(penOf(scale, item.lineWidth, item.color));
        painter.drawLine(scale.point(item.rect.topLeft()), scale.point(item.rect.bottomRight()));
        return;
    case ItemKind::Text: {
        const QRectF r = scale.rect(item.rect);
        if (item.background.isValid()) painter.fillRect(r, item.background);
        if (item.richText) {
            QTextDocument document;
            // The layout must know the device before the text is set up, because the width passed
            // next is in device dots and the fonts have to be measured at the same resolution.
            document.documentLayout()->setPaintDevice(painter.device());
            setUpRichText(document, item.text, item.font, r.width());
            painter.save();
            // The document draws from its own origin, so the painter moves to the item's corner;
            // restore() undoes that before the frame is drawn in page coordinates.
            painter.translate(r.topLeft());
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette.setColor(QPalette::Text, item.color);
            context.clip = QRectF(QPointF(0, 0), r.size());
            document.documentLayout()->draw(&painter, context);
            painter.restore();
            drawFrame(painter, scale, item, r);
            return;
        }
        painter.setFont(item.font.toQFont());
        painter.setPen(item.color);
        int flags = static_cast<int>(item.alignment);
        if (item.wordWrap) flags |= Qt::TextWordWrap;
        // Text keeps a point away from a framed side, so the rule does not touch it.
        const double inset = scale.length(1.0);
        // Only the text is narrowed; the background and the frame keep the full rectangle.
        const QRectF textRect = r.adjusted(item.frame & FrameLeft ? inset : 0, 0, item.frame & FrameRight ? -inset : 0, 0);
        painter.drawText(textRect, flags, item.text);
        drawFrame(painter, scale, item, r);
        return;
    }
    case ItemKind::Image: {
        if (item.image.isNull()) return;
        const QRectF r = scale.rect(item.rect);
        painter.drawImage(item.keepAspect ? fitKeepingAspect(QSizeF(item.image.size()), r) : r, item.image);
        return;
    }
    case ItemKind::Barcode: {
        if (!item.barcode) return;
        QRectF r = scale.rect(item.rect);
        if (item.barcodeText) {
            // Taken from the full height before r shrinks. Of 50 dots, the bars get the upper 39
            // and the text the lower 10, leaving a gap of 1.
            const QRectF textRect(r.left(), r.bottom() - r.height() * 0.2, r.width(), r.height() * 0.2);
            r.setHeight(r.height() * 0.78);
            painter.setFont(item.font.toQFont());
            painter.setPen(item.color);
            painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter, item.text);
        }
        // Bars keep hard edges on raster devices; a reader needs them.
        painter.setRenderHint(QPainter::Antialiasing, false);
        paintBarcode(painter, *item.barcode, r, item.color);
        // Back to the setting renderPage() made, for the items that follow.
        painter.setRenderHint(QPainter::Antialiasing, true);
        return;
    }
    }
}

void configureLayout(QPagedPaintDevice& device, const PreparedReport& report) {
    device.setPageLayout(QPageLayout(report.pageSize, report.orientation, QMarginsF(0, 0, 0, 0)));
}

}  // namespace

// Scales the content to the largest size that fits and centres it: 200 x 100 in a 50 x 50 target
// becomes 50 x 25, 12.5 below the top. Content without area has no proportions to keep and gets
// the whole target.
QRectF fitKeepingAspect(const QSizeF& content, const QRectF& target) {
    if (content.isEmpty()) return target;
    const QSizeF size = content.scaled(target.size(), Qt::KeepAspectRatio);
    return {target.x() + (target.width() - size.width()) / 2, target.y() + (target.height() - size.height()) / 2,
            size.width(), size.height()};
}

// The index is 0-based, and one out of range, negative included, throws std::out_of_range from
// at(). The painter must already be active, since its device gives the scale; its state is
// restored for the caller.
void renderPage(const PreparedReport& report, int pageIndex, QPainter& painter) {
    const PreparedPage& page = report.pages.at(static_cast<size_t>(pageIndex));
    const DeviceScale scale(*painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const PreparedItem& item : page.items) drawItem(painter, scale, item);
    painter.restore();
}

QImage renderPageImage(const PreparedReport& report, int pageIndex, double dpi) {
    const QSizeF points = report.pageSizePoints();
    QImage image(static_cast<int>(std::lround(points.width() * dpi / 72)),
                 static_cast<int>(std::lround(points.height() * dpi / 72)), QImage::Format_RGB32);
    // Drawing is scaled by the image's own resolution, so this must be set before the painter
    // starts, or the content would not match the pixel size. At 150 dpi it is 5906 dots per metre,
    // and 612 points become 1275 pixels.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds undefined pixels, and the page's items do not cover all of it.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPage(report, pageIndex, painter);
    painter.end();
    return image;
}

namespace {

// The report as PDF into an open file; false when a write failed.
bool writePdf(const PreparedReport& report, QIODevice& file, const QString& path) {
    if (const std::optional<QByteArray> pdf = standardFacePdf(report)) return file.write(*pdf) == pdf->size();
    QPdfWriter writer(&file);
    writer.setResolution(600);
    writer.setTitle(report.title);
    writer.setCreator(QStringLiteral("Orbex"));
    configureLayout(writer, report);
    QPainter painter;
    if (!painter.begin(&writer))
        throw EReportError(QStringLiteral("Não foi possível gerar o PDF \"%1\".").arg(path));
    for (int p = 0; p < report.pageCount(); ++p) {
        // begin() has already opened the first page; another one here would put a blank sheet in
        // front.
        if (p > 0) writer.newPage();
        renderPage(report, p, painter);
    }
    // Ending the painter writes the PDF's closing part, so it has to happen before the caller
    // checks the file.
    painter.end();
    // Write errors below QPdfWriter do not show here; exportPdf() finds them through the file's
    // error state or commit().
    return true;
}

}  // namespace

void exportPdf(const PreparedReport& report, const QString& path, PdfFile mode) {
    // The reason is read from the file when this is called, so call it before close(), which
    // clears the error. Filling both places in one arg() keeps a "%2" inside the path from being
    // replaced.
    const auto falha = [&path](const QFileDevice& file) {
        return EReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, file.errorString()));
    };
    if (mode == PdfFile::Scratch) {
        // A working copy read back at once: no flush to disk; a failed write leaves no
        // partial file behind.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw falha(file);
        try {
            if (!writePdf(report, file, path) || !file.flush() || file.error() != QFileDevice::NoError) throw falha(file);
        } catch (...) {
            // Windows does not delete an open file, so it is closed first. Errors thrown while
            // painting pass through here too.
            file.close();
            QFile::remove(path);
            throw;
        }
        file.close();
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(). Any throw
    // before that leaves an existing file at the path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw falha(file);
    if (!writePdf(report, file, path)) throw falha(file);
    if (!file.commit()) throw falha(file);
}

void printReport(const PreparedReport& report, QPrinter& printer, int fromPage, int toPage) {
    if (report.pageCount() == 0) return;
    // Pages are 1-based, and zero or less leaves that end open. With 10 pages, 3 and 0 print pages
    // 3 to 10, and a start of 12 is pulled back to 10.
    const int first = fromPage > 0 ? std::min(fromPage, report.pageCount()) : 1;
    const int last = toPage > 0 ? std::min(toPage, report.pageCount()) : report.pageCount();
    // Puts the origin at the paper's corner, where the prepared positions start, rather than at
    // the corner of the printable area.
    printer.setFullPage(true);
    printer.setDocName(report.title);
    configureLayout(printer, report);
    QPainter painter;
    if (!painter.begin(&printer))
        throw EReportError(QStringLiteral("Não foi possível iniciar a impressão na impressora \"%1\".")
                               .arg(printer.printerName()));
    for (int p = first; p <= last; ++p) {
        if (p > first) printer.newPage();
        renderPage(report, p - 1, painter);
    }
    painter.end();
}

// An empty name means the system's default printer. The printer is looked up before anything is
// painted, so a wrong name or a missing default gives its own message instead of a failed start;
// the name must match exactly, case included.
void printReport(const PreparedReport& report, const QString& printerName, int copies) {
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.isEmpty()) {
        if (!QPrinterInfo::availablePrinterNames().contains(printerName))
            throw EReportError(QStringLiteral("A impressora \"%1\" não foi encontrada.").arg(printerName));
        printer.setPrinterName(printerName);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        throw EReportError(QStringLiteral("Não há impressora padrão configurada neste computador."));
    }
    printer.setCopyCount(std::max(copies, 1));
    printReport(report, printer);
}

}  // namespace report
