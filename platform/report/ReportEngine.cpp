/*
 * Turns a report layout and its datasets into finished pages of positioned items, measured in
 * points. prepareReport hands the layout to a Paginator, which walks the sections row by row,
 * opens and closes groups as their keys change, and sends bands through one vertical cursor that
 * breaks the page when a band does not fit. For each printing, a band's items are copied, offered
 * to its event, filled with text, measured and only then emitted. Totals live beside the layout in
 * a map keyed by the address of the layout's own items, so those items must stay put during a run.
 * Page-number placeholders are filled last, when the page count is known.
 */
#include "platform/report/ReportEngine.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QAbstractTextDocumentLayout>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Format.h"

namespace report {

QSizeF PreparedReport::pageSizePoints() const {
    const QSizeF size = pageSize.size(QPageSize::Point);
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

// Gives a page's texts in reading order, top to bottom and then left to right, without boxes,
// images or barcodes. The index is zero-based, and at() throws std::out_of_range when the page
// does not exist.
QStringList PreparedReport::pageTexts(int pageIndex) const {
    std::vector<const PreparedItem*> texts;
    for (const PreparedItem& item : pages.at(static_cast<size_t>(pageIndex)).items)
        if (item.kind == ItemKind::Text) texts.push_back(&item);
    std::stable_sort(texts.begin(), texts.end(), [](const PreparedItem* a, const PreparedItem* b) {
        // Items whose tops lie within a point of each other share a line.
        if (std::abs(a->rect.top() - b->rect.top()) > 1.0) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    // Rich items are reduced to their plain characters, so the result holds no HTML tags.
    for (const PreparedItem* item : texts)
        out << (item->richText ? QTextDocumentFragment::fromHtml(item->text).toPlainText() : item->text);
    return out;
}

// The width is in the pixels of the document's own paint device, not in points. The zero margin
// makes the document's height that of the text alone, which richHeightPoints relies on.
void setUpRichText(QTextDocument& document, const QString& html, const FontSpec& font, double width) {
    document.setDocumentMargin(0);
    document.setDefaultFont(font.toQFont());
    document.setHtml(html);
    document.setTextWidth(width);
}

// Chooses the formatter by the variant's stored type, so a number held as a string is treated as
// text and its format as a mask. An invalid or null value gives an empty string, which is how a
// minimum without values prints blank.
QString formatValue(const QVariant& value, const QString& displayFormat) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return displayFormat.isEmpty() ? db::FloatToStr(value.toDouble()) : db::FormatFloat(displayFormat, value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return displayFormat.isEmpty() ? QString::number(value.toLongLong())
                                       : db::FormatFloat(displayFormat, value.toDouble());
    case QMetaType::QDate:
        return db::FormatDate(displayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : displayFormat, value.toDate());
    case QMetaType::QDateTime:
        return displayFormat.isEmpty() ? db::DateTimeToStr(value.toDateTime())
                                       : db::FormatDateTime(displayFormat, value.toDateTime());
    default:
        // A text's display format is an edit mask, as on a form's field.
        return displayFormat.isEmpty() ? value.toString() : db::FormatMaskText(displayFormat, value.toString());
    }
}

namespace {

// Wrapped texts are measured on a fine raster so that heights hold on paper.
double wrappedHeightPoints(const QString& text, const FontSpec& font, double widthPoints, Qt::Alignment alignment) {
    // The one-pixel image is never drawn on; it only gives the font metrics a resolution of 720
    // dots per inch. It is built once, on the first call.
    static const QImage reference = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(std::lround(720 / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    // At 720 dots per inch a point is 10 pixels, so a box 285 pixels high comes back as 28.5
    // points.
    constexpr double pixelsPerPoint = 720.0 / 72.0;
    const QFontMetricsF metrics(font.toQFont(), &reference);
    // The huge box height leaves the text free to wrap over as many lines as it needs; only the
    // width limits it.
    const QRectF box = metrics.boundingRect(QRectF(0, 0, widthPoints * pixelsPerPoint, 1e7),
                                            static_cast<int>(alignment) | Qt::TextWordWrap, text);
    return box.height() / pixelsPerPoint;
}

double richHeightPoints(const QString& html, const FontSpec& font, double widthPoints) {
    static QImage reference = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(std::lround(720 / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    constexpr double pixelsPerPoint = 720.0 / 72.0;
    QTextDocument document;
    // The paint device has to be set before the text is laid out, because the width passed next is
    // counted in this device's pixels.
    document.documentLayout()->setPaintDevice(&reference);
    setUpRichText(document, html, font, widthPoints * pixelsPerPoint);
    return document.size().height() / pixelsPerPoint;
}

// Running state of one total. For the values 10, null and 20 it ends with rows 3, values 2 and sum
// 30, so the count is 3, the average 15, the minimum 10 and the maximum 20.
struct Accumulator {
    double sum = 0;
    qint64 rows = 0;
    qint64 values = 0;
    double minimum = std::numeric_limits<double>::max();
    // lowest() is needed here because min() of a double is the smallest positive number, which
    // would hide negative maxima.
    double maximum = std::numeric_limits<double>::lowest();

    // A null pointer stands for a total without a field: only the row is counted. Null fields also
    // raise rows but not values, which keeps them out of the average.
    void add(const db::Field* field) {
        ++rows;
        if (!field || field->IsNull()) return;
        // A text or date column is counted, never read as a number.
        const db::FieldType tipo = field->DataType();
        if (tipo != db::FieldType::Integer && tipo != db::FieldType::Float && tipo != db::FieldType::Boolean) {
            ++values;
            return;
        }
        const double v = field->AsFloat();
        sum += v;
        ++values;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
    }
    // Without values the average is 0, while minimum and maximum are null variants, so that the
    // starting limits never reach the page.
    QVariant value(AggregateKind kind) const {
        switch (kind) {
        case AggregateKind::Sum: return sum;
        case AggregateKind::Count: return rows;
        case AggregateKind::Average: return values ? sum / static_cast<double>(values) : 0.0;
        case AggregateKind::Minimum: return values ? QVariant(minimum) : QVariant();
        case AggregateKind::Maximum: return values ? QVariant(maximum) : QVariant();
        }
        return {};
    }
};

// Keeps a dataset's controls quiet during the walk and puts it back on its row.
class WalkGuard {
public:
    explicit WalkGuard(db::DataSet& dataSet) : dataSet_(dataSet) {
        dataSet_.DisableControls();
        // An empty dataset has no row to return to, so the bookmark stays default-constructed.
        if (!dataSet_.IsEmpty()) bookmark_ = dataSet_.GetBookmark();
    }
    // Exceptions are swallowed because one leaving a destructor would end the program.
    // EnableControls stands after the try block so that it runs even when the return to the row
    // fails, balancing the constructor's DisableControls.
    ~WalkGuard() {
        try {
            if (bookmark_.valid() && dataSet_.BookmarkValid(bookmark_)) dataSet_.GotoBookmark(bookmark_);
        } catch (...) {
            // The row the caller stood on is gone; the walk's own result stands.
        }
        dataSet_.EnableControls();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    db::DataSet& dataSet_;
    db::Bookmark bookmark_;
};

// Serves a single run: run() moves the result out at its end. Cursor and sizes are kept in points,
// while the layout, event heights and spaceLeft use layout units; scale_ converts between them.
class Paginator {
public:
    // The time is fixed once here, so every page shows the same date and hour even if the walk
    // crosses midnight.
    Paginator(ReportLayout& layout, const PrepareOptions& options)
        : layout_(layout),
          scale_(pointsPerUnit(layout.unit)),
          now_(options.now.isValid() ? options.now : QDateTime::currentDateTime()) {
        out_.title = layout.title;
        out_.pageSize = QPageSize(layout.page.size);
        out_.orientation = layout.page.orientation;
        const double mm = pointsPerUnit(Unit::Millimetre);
        left_ = layout.page.margins.left() * mm;
        top_ = layout.page.margins.top() * mm;
        copies_ = std::max(layout.copiesPerPage, 1);
        copyHeight_ = layout.printableHeight() * scale_;
        width_ = layout.printableWidth() * scale_;
        // The reserve holds for all pages, the last one included, even if the layout then omits
        // the footer there.
        footerReserve_ = layout.pageFooter.declared() && layout.pageFooter.visible ? layout.pageFooter.height * scale_ : 0;
    }

    // The first page must exist before any band is placed, since emitBand writes to the last page
    // of the list.
    PreparedReport run() {
        startPage();
        placeBand(layout_.titleBand, contextFor(pageBandDataSet(), -1));
        for (size_t s = 0; s < layout_.sections.size(); ++s) runSection(static_cast<int>(s));
        section_ = -1;
        // With no current section, page bands printed during the summary fall back to the first
        // section's dataset.
        current_ = nullptr;
        placeBand(layout_.summary, contextFor(pageBandDataSet(), -1));
        finishPage(true);
        // The cut comes before the placeholders are filled, so a 12-page report limited to 5 shows
        // 5 as its page total.
        if (layout_.pageLimit > 0 && out_.pageCount() > layout_.pageLimit)
            out_.pages.resize(static_cast<size_t>(layout_.pageLimit));
        resolvePageTemplates();
        return std::move(out_);
    }

private:
    // One copy of a band on the page, with its own items, so that resolving texts leaves the
    // layout untouched.
    struct Instance {
        std::vector<Item> items;
        bool print = true;
        double height = 0;  // points
        PrintContext context;
    };

    PrintContext contextFor(db::DataSet* dataSet, int sectionIndex) const {
        PrintContext context;
        context.dataSet = dataSet;
        context.page = pageNumber_;
        context.sectionIndex = sectionIndex;
        context.recordNumber = record_;
        context.spaceLeft = spaceLeft();
        return context;
    }

    // Layout units between the cursor and the page footer of the current page.
    double spaceLeft() const { return std::max(0.0, copyHeight_ - footerReserve_ - y_) / scale_; }

    // Page header, page footer, title and summary have no dataset of their own. They borrow the
    // current section's, or the first section's, and get null when the layout has no sections.
    db::DataSet* pageBandDataSet() const {
        if (current_) return current_->dataSet;
        return layout_.sections.empty() ? nullptr : layout_.sections.front().dataSet;
    }

    void runSection(int index) {
        section_ = index;
        walkSection(layout_.sections[static_cast<size_t>(index)]);
    }

    // Also called for sub-reports, which leave section_ at the index of the top-level section they
    // belong to. Leaves current_, record_ and columnHeaderActive_ changed; runSubReports puts them
    // back for the master.
    void walkSection(Section& section) {
        current_ = &section;
        record_ = 0;
        if (!section.printWhenEmpty && (section.dataSet == nullptr || !section.dataSet->Active() || section.dataSet->IsEmpty()))
            return;
        // A sub-report walks once per master row: its totals are that row's own.
        resetAccumulators(section.footer);
        if (section.newPageBefore && pageHasBody()) newPage();
        placeBand(section.header, contextFor(section.dataSet, section_));
        // Off while the column header itself is placed: if that placement broke the page,
        // startPage would print the header too and it would appear twice.
        columnHeaderActive_ = false;
        placeBand(section.columnHeader, contextFor(section.dataSet, section_));
        columnHeaderActive_ = true;

        db::DataSet* data = section.dataSet;
        if (data && data->Active()) {
            // The guard ends with this block, before the section footer is placed. Fields in that
            // footer therefore show the row the dataset stood on before the walk, whereas its
            // totals cover all rows walked.
            WalkGuard guard(*data);
            walkRows(section, *data);
        }
        // A page break caused by the section footer should not repeat column titles with no rows
        // below them.
        columnHeaderActive_ = false;
        record_ = 0;
        placeBand(section.footer, contextFor(section.dataSet, section_));
    }

    // The sub-reports of a row, each reopened for it, then the row's section again.
    void runSubReports(Section& section, db::DataSet& data) { runSubReports(section, section.subReports, data); }

    void runSubReports(Section& section, std::vector<Section>& subReports, db::DataSet& data) {
        if (subReports.empty()) return;
        // Taken before the loop because walkSection resets record_, and the prepare callbacks need
        // the master's row number.
        const PrintContext master = contextFor(&data, section_);
        const int record = record_;
        const bool columnHeader = columnHeaderActive_;
        for (Section& sub : subReports) {
            if (sub.prepare) sub.prepare(master);
            walkSection(sub);
        }
        current_ = &section;
        record_ = record;
        columnHeaderActive_ = columnHeader;
    }

    // Field values come first and the callback's value last. Two rows belong to the same group
    // when these lists compare equal.
    static QVariantList keyOf(const Group& group, db::DataSet& data) {
        QVariantList key;
        for (const QString& name : group.keyFields) key << data.FieldByName(name).Value();
        if (group.keyOf) key << group.keyOf(data);
        return key;
    }

    // The outermost group whose key differs, or -1 when none does.
    static int firstChange(const std::vector<QVariantList>& a, const std::vector<QVariantList>& b) {
        // Both lists come from the same section, so they have equal length. From (A,1) to (A,2)
        // the result is 1; from (A,1) to (B,1) it is 0, which closes the inner group too although
        // its own key is unchanged.
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return static_cast<int>(i);
        return -1;
    }

    std::vector<QVariantList> keysOf(const Section& section, db::DataSet& data) const {
        std::vector<QVariantList> keys;
        for (const Group& group : section.groups) keys.push_back(keyOf(group, data));
        return keys;
    }

    // With two groups and the rows (A,1), (A,2), (B,2), the first row opens both levels, the
    // second reopens only the inner one, and the third reopens both. At the end of the data
    // closing stays 0, so all groups get their footers.
    void walkRows(Section& section, db::DataSet& data) {
        const int groups = static_cast<int>(section.groups.size());
        data.First();
        if (data.Eof()) return;
        std::vector<QVariantList> keys = keysOf(section, data);
        int opening = 0;  // groups opening on this row, from this level inward
        while (!data.Eof()) {
            ++record_;
            for (int g = opening; g < groups; ++g) {
                Group& group = section.groups[static_cast<size_t>(g)];
                resetAccumulators(group.footer);
                // The detail band is passed along so that a header with keepWithNext is not left
                // alone at the foot of a page.
                placeBand(group.header, contextFor(&data, section_), &section.detail);
            }
            // Group and section totals must include this row before any footer that may follow it
            // is placed.
            accumulateRow(section, data);
            // If this row does not fit, the old page is finished first. Its footer totals then
            // lack the row, which is added only after placement: with 30 rows on page one, row 31
            // counts on page two.
            placeBand(section.detail, contextFor(&data, section_));
            runSubReports(section, data);
            // Page totals count the row on the page it landed on.
            accumulateInto(layout_.pageFooter, data, true);

            // Whether a group ends can only be known from the following row, so the cursor moves
            // ahead to read its keys and may have to come back for the footers.
            data.Next();
            int closing = 0;
            std::vector<QVariantList> next;
            if (!data.Eof()) {
                next = keysOf(section, data);
                const int change = firstChange(keys, next);
                // When no key changed, closing equals the number of groups, so no footer prints
                // now and no header on the next row.
                closing = change < 0 ? groups : change;
            }
            if (closing < groups) {
                // Footers show the group's last row. At the end the cursor still
                // stands on it (Eof keeps the last row current); otherwise step back.
                const bool atEnd = data.Eof();
                if (!atEnd) data.Prior();
                // Footers close from the innermost group outward, the reverse of the order in
                // which headers open.
                for (int g = groups - 1; g >= closing; --g) {
                    Group& group = section.groups[static_cast<size_t>(g)];
                    placeBand(group.footer, contextFor(&data, section_));
                    // A group's sub-reports follow its footer while the cursor is still on the
                    // group's last row, so their prepare callbacks see that row.
                    runSubReports(section, group.subReports, data);
                }
                if (!atEnd) data.Next();
            }
            opening = closing;
            keys = std::move(next);
        }
    }

    void resetAccumulators(const Band& band) {
        for (const Item& item : band.items)
            if (item.source == Source::Aggregate) accumulators_[&item] = Accumulator{};
    }

    // A total that names no field counts rows. fieldMayBeMissing is set for the page footer and
    // the summary, which receive rows from differing datasets; for group and section footers a
    // missing field is an error in the layout and throws.
    void accumulateInto(const Band& band, db::DataSet& data, bool fieldMayBeMissing) {
        for (const Item& item : band.items) {
            if (item.source != Source::Aggregate) continue;
            const db::Field* field = item.field.isEmpty() ? nullptr : data.FindField(item.field);
            if (!field && !item.field.isEmpty()) {
                if (fieldMayBeMissing) continue;
                throw std::logic_error("report: the dataset has no field " + item.field.toStdString() +
                                       " for a total of band " + band.name.toStdString());
            }
            // The map creates a zeroed accumulator on first use. Summary totals depend on this, as
            // they are never reset and run through the whole report.
            accumulators_[&item].add(field);
        }
    }

    // Sub-report rows pass through here as well, so a summary total also takes them in when their
    // dataset has the field.
    void accumulateRow(const Section& section, db::DataSet& data) {
        for (const Group& group : section.groups) accumulateInto(group.footer, data, false);
        accumulateInto(section.footer, data, false);
        // The summary totals every section that has the field.
        accumulateInto(layout_.summary, data, true);
    }

    // --- pages ---

    bool pageHasBody() const { return y_ > bodyTop_ + 1e-6; }

    void startPage() {
        // Raised before the headers are placed so that their contexts carry the new, one-based
        // number.
        ++pageNumber_;
        out_.pages.emplace_back();
        y_ = 0;
        if (layout_.pageHeader.declared() && (pageNumber_ > 1 || layout_.pageHeaderOnFirstPage))
            placeFixed(layout_.pageHeader, contextFor(pageBandDataSet(), section_));
        if (columnHeaderActive_ && current_) {
            placeFixed(current_->columnHeader, contextFor(current_->dataSet, section_));
        }
        // Everything above this mark is repeated header. pageHasBody compares the cursor with it,
        // which stops a page holding only headers from being broken again.
        bodyTop_ = y_;
        // The previous page's footer has already printed these totals, because newPage finishes
        // the old page before starting the next.
        for (const Item& item : layout_.pageFooter.items)
            if (item.source == Source::Aggregate) accumulators_[&item] = Accumulator{};
    }

    // The footer sits at a fixed distance from the bottom, whatever the cursor position. Moving
    // the cursor down to it makes the footer's event see no space left.
    void finishPage(bool last) {
        if (!layout_.pageFooter.declared() || !layout_.pageFooter.visible || (last && !layout_.pageFooterOnLastPage)) return;
        const double bandTop = copyHeight_ - layout_.pageFooter.height * scale_;
        y_ = std::max(y_, bandTop);
        const auto instances = instantiate(layout_.pageFooter, contextFor(pageBandDataSet(), section_));
        emitBand(layout_.pageFooter, instances, bandTop);
    }

    void newPage() {
        finishPage(false);
        startPage();
    }

    // A band in the flow, as many times as it prints per row.
    void placeBand(Band& band, const PrintContext& context, const Band* keepWith = nullptr) {
        const int times = std::max(band.printsPerRow, 1);
        for (int n = 1; n <= times; ++n) {
            PrintContext printing = context;
            printing.bandCopy = n;
            // Only the first printing is kept with the next band; repeats of the same band may
            // break away from it.
            placeOnce(band, printing, n == 1 ? keepWith : nullptr);
        }
    }

    // One printing of a band in the flow: breaks the page when it does not fit.
    void placeOnce(Band& band, PrintContext context, const Band* keepWith) {
        if (!band.declared() || !band.visible) return;
        if (band.newPageBefore && pageHasBody() && context.bandCopy == 1) newPage();
        context.page = pageNumber_;
        context.spaceLeft = spaceLeft();
        // The height is not known until the event has run and stretched texts are measured, so the
        // band is built before testing whether it fits.
        auto instances = instantiate(band, context);
        double height = maxHeight(instances);
        // A band that no copy prints leaves no trace and breaks no page. One that prints with zero
        // height goes on, since its items may still be drawn.
        if (height <= 0 && std::none_of(instances.begin(), instances.end(), [](const Instance& i) { return i.print; }))
            return;
        const double limit = copyHeight_ - footerReserve_;
        // Only the declared height of the next band is counted, not its stretched one. With the
        // cursor at 660, a limit of 700, a header of 20 and a detail of 24, the sum is 704 and the
        // header moves to the next page.
        const double needed = height + (band.keepWithNext && keepWith ? keepWith->height * scale_ : 0);
        // A band taller than a whole page is placed anyway once the page has no body yet;
        // otherwise pages would be broken without end. The small tolerance absorbs rounding in the
        // sums.
        if (y_ + needed > limit + 1e-6 && pageHasBody()) {
            newPage();
            // Events learn the page they really print on, and the room it has.
            context.page = pageNumber_;
            context.spaceLeft = spaceLeft();
            // The event and the calculated items run a second time for the same printing here, so
            // a callback that counts or adds up on its own must allow for repeated calls.
            instances = instantiate(band, context);
            height = maxHeight(instances);
        }
        emitBand(band, instances, y_);
        y_ += height;
    }

    // Page header and column header: placed where the cursor stands, no breaking.
    void placeFixed(Band& band, PrintContext context) {
        if (!band.declared() || !band.visible) return;
        const auto instances = instantiate(band, context);
        emitBand(band, instances, y_);
        y_ += maxHeight(instances);
    }

    // All copies share one cursor, so the tallest printed copy decides how far it moves and the
    // copies stay level with each other.
    static double maxHeight(const std::vector<Instance>& instances) {
        double h = 0;
        for (const Instance& i : instances)
            if (i.print) h = std::max(h, i.height);
        return h;
    }

    std::vector<Instance> instantiate(Band& band, const PrintContext& base) {
        std::vector<Instance> instances;
        for (int copy = 1; copy <= copies_; ++copy) {
            Instance instance;
            instance.items = band.items;
            instance.context = base;
            instance.context.copy = copy;
            double height = band.height;
            if (band.beforePrint) {
                Band::Event event{instance.context, instance.items, true};
                band.beforePrint(event);
                instance.print = event.print;
                // A negative event height means the band keeps its declared one.
                if (event.height >= 0) height = event.height;
            }
            instance.height = instance.print ? height * scale_ : 0;
            // Texts are resolved after the event, and not at all for a copy it suppressed.
            if (instance.print) resolveTexts(band, instance);
            instances.push_back(std::move(instance));
        }
        return instances;
    }

    QString fieldText(const Band& band, const Item& item, db::DataSet* data) const {
        if (!data)
            throw std::logic_error("report: band " + band.name.toStdString() + " shows field " +
                                   item.field.toStdString() + " but has no dataset");
        // A closed or empty dataset gives a blank text; only having no dataset at all is treated
        // as a layout error.
        if (!data->Active() || data->IsEmpty()) return {};
        const db::Field& field = data->FieldByName(item.field);
        if (field.IsNull()) return {};
        if (item.displayFormat.isEmpty()) return field.DisplayText();
        switch (field.DataType()) {
        case db::FieldType::Integer:
        case db::FieldType::Float:
            return db::FormatFloat(item.displayFormat, field.AsFloat());
        case db::FieldType::Date:
        case db::FieldType::DateTime:
        case db::FieldType::Time:
            return db::FormatDateTime(item.displayFormat, field.AsDateTime());
        default:
            return db::FormatMaskText(item.displayFormat, field.AsString());
        }
    }

    // {PAGE} and {PAGES} are left in the text for resolvePageTemplates, as the total is unknown
    // during the walk. {COPY} counts from 1.
    QString systemText(const QString& templateText, const PrintContext& context) const {
        QString text = templateText;
        text.replace(QStringLiteral("{DATETIME}"), db::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), now_));
        text.replace(QStringLiteral("{DATE}"), db::FormatDateTime(QStringLiteral("dd/mm/yyyy"), now_));
        text.replace(QStringLiteral("{TIME}"), db::FormatDateTime(QStringLiteral("hh:nn"), now_));
        text.replace(QStringLiteral("{COPY}"), QString::number(context.copy));
        return text;
    }

    void resolveTexts(const Band& band, Instance& instance) {
        double bottom = instance.height;
        for (size_t i = 0; i < instance.items.size(); ++i) {
            Item& item = instance.items[i];
            if (!item.visible) continue;
            switch (item.source) {
            case Source::Fixed:
                break;
            case Source::Field:
                item.text = fieldText(band, item, item.dataSet ? item.dataSet : instance.context.dataSet);
                break;
            case Source::Calculated:
                if (!item.calc)
                    throw std::logic_error("report: calculated item " + item.name.toStdString() + " has no callback");
                item.text = formatValue(item.calc(instance.context), item.displayFormat);
                break;
            case Source::System:
                item.text = systemText(item.text, instance.context);
                break;
            case Source::Aggregate: {
                // The band's items were copied; the accumulator belongs to the layout's item.
                const Item* original = &band.items[i];
                const auto found = accumulators_.find(original);
                // A total that never received a row counts as zero rather than failing, as happens
                // in the summary of an empty report.
                const Accumulator acc = found == accumulators_.end() ? Accumulator{} : found->second;
                item.text = formatValue(acc.value(item.aggregate), item.displayFormat);
                break;
            }
            }
            if (item.kind == ItemKind::Text && item.wordWrap && item.stretch) {
                const double height = item.richText
                                          ? richHeightPoints(item.text, item.font, item.rect.width() * scale_)
                                          : wrappedHeightPoints(item.text, item.font, item.rect.width() * scale_, item.alignment);
                // Measured heights are points and item rectangles layout units. In a millimetre
                // layout, at about 2.835 points a unit, a 34-point text needs 12 mm. Items only
                // grow, never shrink.
                item.rect.setHeight(std::max(item.rect.height(), height / scale_));
                // With its top at 2 mm that item ends at 14 mm, so a 10 mm band grows to 14 mm.
                // Items placed below it within the band are not pushed down.
                bottom = std::max(bottom, (item.rect.top() + item.rect.height()) * scale_);
            }
        }
        instance.height = bottom;
    }

    void emitBand(const Band& band, const std::vector<Instance>& instances, double bandTop) {
        auto& page = out_.pages.back();
        for (const Instance& instance : instances) {
            if (!instance.print) continue;
            // Copies are stacked down the sheet: with a top margin of 28, a copy height of 400 and
            // a band at 100, copy 1 prints at 128 and copy 2 at 528.
            const QPointF origin(left_, top_ + (instance.context.copy - 1) * copyHeight_ + bandTop);
            // The fill is added ahead of the band's items so that they come after it in the page's
            // list. It spans the printable width and this copy's own height.
            if (band.background.isValid()) {
                PreparedItem fill;
                fill.kind = ItemKind::Box;
                fill.rect = QRectF(origin, QSizeF(width_, instance.height));
                fill.background = band.background;
                fill.lineWidth = 0;
                page.items.push_back(std::move(fill));
            }
            for (const Item& item : instance.items) {
                if (!item.visible) continue;
                page.items.push_back(prepared(item, origin, instance.context));
            }
        }
    }

    PreparedItem prepared(const Item& item, const QPointF& origin, const PrintContext& context) const {
        PreparedItem out;
        out.kind = item.kind;
        out.name = item.name;
        out.rect = QRectF(origin + item.rect.topLeft() * scale_, item.rect.size() * scale_);
        out.text = item.text;
        out.font = item.font;
        out.alignment = item.alignment;
        out.wordWrap = item.wordWrap;
        out.richText = item.richText;
        out.color = item.color;
        out.background = item.background;
        out.frame = item.frame;
        out.lineWidth = item.lineWidth;
        out.image = item.image;
        out.keepAspect = item.keepAspect;
        out.barcodeText = item.barcodeText;
        // Only system texts are held back; a fixed text containing {PAGE} prints it literally.
        if (item.kind == ItemKind::Text && item.source == Source::System &&
            (item.text.contains(QStringLiteral("{PAGE}")) || item.text.contains(QStringLiteral("{PAGES}")))) {
            out.pendingTemplate = item.text;
            out.text.clear();
        }
        db::DataSet* const source = item.dataSet ? item.dataSet : context.dataSet;
        const bool hasRow = source && source->Active() && !source->IsEmpty();
        // The symbol is built from the raw field value, or from the callback's value without its
        // display format, since characters added by a format would become part of the code. An
        // empty value yields no symbol.
        if (item.kind == ItemKind::Barcode) {
            QString data = item.text;
            if (item.source == Source::Field && hasRow)
                data = source->FieldByName(item.field).AsString();
            else if (item.source == Source::Calculated && item.calc)
                data = formatValue(item.calc(context), {});
            out.text = data;
            if (!data.isEmpty()) out.barcode = std::make_shared<const BarcodeSymbol>(encodeBarcode(item.barcode, data));
        }
        // Bytes that Qt cannot decode give a null image. Without a row the item keeps the image
        // set in the layout.
        if (item.kind == ItemKind::Image && item.source == Source::Field && hasRow)
            out.image = QImage::fromData(source->FieldByName(item.field).AsBytes());
        return out;
    }

    void resolvePageTemplates() {
        const QString total = QString::number(out_.pageCount());
        for (size_t p = 0; p < out_.pages.size(); ++p)
            for (PreparedItem& item : out_.pages[p].items) {
                if (item.pendingTemplate.isEmpty()) continue;
                item.text = item.pendingTemplate;
                item.text.replace(QStringLiteral("{PAGES}"), total);
                // On page 3 of 7, the template {PAGE}/{PAGES} becomes 3/7. The closing brace keeps
                // {PAGE} from matching inside {PAGES}.
                item.text.replace(QStringLiteral("{PAGE}"), QString::number(p + 1));
                item.pendingTemplate.clear();
            }
    }

    ReportLayout& layout_;
    double scale_;
    QDateTime now_;
    PreparedReport out_;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double copyHeight_ = 0;
    double footerReserve_ = 0;
    int copies_ = 1;
    int pageNumber_ = 0;
    // Measured from the top of a copy's printable area, without the page margin, which emitBand
    // adds.
    double y_ = 0;
    double bodyTop_ = 0;
    // Stays -1 while the title and the summary are placed.
    int section_ = -1;
    Section* current_ = nullptr;  // the section being walked, a sub-report's included
    // Counts from 1 within a walk and is 0 in the section's header and footer bands.
    int record_ = 0;
    bool columnHeaderActive_ = false;
    std::map<const Item*, Accumulator> accumulators_;
};

}  // namespace

PreparedReport prepareReport(ReportLayout& layout, const PrepareOptions& options) {
    Paginator paginator(layout, options);
    return paginator.run();
}

}  // namespace report
