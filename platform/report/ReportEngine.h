#pragma once

// The report engine: walks a layout's datasets once, runs its band events and
// calculated items, totals its aggregates and cuts the bands into pages. The
// result, a PreparedReport, is plain data (every text resolved, every position
// in points on the page), so the same pages go to PDF, printer and preview
// (ReportRender.h) and tests can read them without drawing.

#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextDocument>
#include <QStringList>

#include <memory>
#include <vector>

#include "platform/report/Barcode.h"
#include "platform/report/ReportLayout.h"

namespace report {

// One drawable thing on a prepared page. Positions are points from the paper's
// top-left corner.
struct PreparedItem {
    ItemKind kind = ItemKind::Text;
    QString name;
    QRectF rect;  // a line runs from rect.topLeft() to rect.bottomRight()
    QString text;
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    bool richText = false;  // text is HTML
    QColor color = Qt::black;
    QColor background;
    unsigned frame = FrameNone;
    double lineWidth = 0.5;
    QImage image;
    bool keepAspect = true;
    std::shared_ptr<const BarcodeSymbol> barcode;
    bool barcodeText = false;
    QString pendingTemplate;  // a system text waiting for the page count
};

struct PreparedPage {
    std::vector<PreparedItem> items;
};

class PreparedReport {
public:
    QString title;
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::vector<PreparedPage> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    // The paper's size in points, in the report's orientation.
    QSizeF pageSizePoints() const;
    // The texts of a page (0-based) in reading order: top to bottom, then left to
    // right, one entry per text item (a rich text as its plain text).
    QStringList pageTexts(int pageIndex) const;
};

struct PrepareOptions {
    // The clock of {DATE}, {TIME} and {DATETIME}; invalid: the workstation's clock.
    QDateTime now;
};

// Walks and paginates. The datasets are left on the rows they were on (their
// controls are not told of the walk). Errors of band events and calculated items
// propagate; a field name that the dataset lacks raises std::logic_error, a
// barcode that cannot be drawn EReportError.
PreparedReport prepareReport(ReportLayout& layout, const PrepareOptions& options = {});

// The text an item shows for a value: with a display format, numbers through
// db::FormatFloat, dates through db::FormatDateTime (Brazilian Portuguese) and texts
// through db::FormatMaskText (the format is an edit mask); without one, numbers in the shortest pt-BR form and dates as "dd/mm/yyyy".
QString formatValue(const QVariant& value, const QString& displayFormat);

// The document that lays out a rich text item's HTML in its font, at a width in the
// device's pixels.
void setUpRichText(QTextDocument& document, const QString& html, const FontSpec& font, double width);

}  // namespace report
