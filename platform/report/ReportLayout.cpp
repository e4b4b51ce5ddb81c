/*
 * Builds a report's declaration in memory: factories append sections, groups, bands and items with
 * the kinds and names later steps rely on, and the bind calls find them again by name, ignoring
 * case. Sections nest through the sub-reports of sections and groups, so a recursive walk flattens
 * the tree into the band list that binding searches. The add calls return references into vectors,
 * valid only until the same vector grows again, so finish the chained setters before adding a
 * sibling. Datasets and callbacks are only stored here, not read or called.
 */
#include "platform/report/ReportLayout.h"

#include <algorithm>
#include <stdexcept>

namespace report {

QFont FontSpec::toQFont() const {
    QFont font(family);
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Lengths convert through points: multiply by the source unit's factor, then divide by the
// target's. 10 mm is 10 * 72 / 25.4, about 28.35 points, and 96 pixels make 72 points. The return
// after the switch is reached only by a value outside the enum.
double pointsPerUnit(Unit unit) {
    switch (unit) {
    case Unit::Millimetre: return 72.0 / 25.4;
    case Unit::Point: return 1.0;
    case Unit::Inch: return 72.0;
    case Unit::Pixel96: return 72.0 / 96.0;
    }
    return 1.0;
}

// The first match wins when two items share a name. A missing name throws here, where
// Band::findItem() returns null, so an event can use the reference without a check.
Item& Band::Event::item(const QString& itemName) {
    for (Item& it : items)
        if (it.name.compare(itemName, Qt::CaseInsensitive) == 0) return it;
    throw std::logic_error("report: the band has no item named " + itemName.toStdString());
}

namespace {
Item& appendItem(Band& band, ItemKind kind, Source source, const QRectF& rect) {
    Item item;
    item.kind = kind;
    item.source = source;
    item.rect = rect;
    band.items.push_back(std::move(item));
    return band.items.back();
}
}  // namespace

Item& Band::addLabel(const QString& text, const QRectF& rect) {
    Item& item = appendItem(*this, ItemKind::Text, Source::Fixed, rect);
    item.text = text;
    return item;
}

Item& Band::addField(const QString& field, const QRectF& rect, const QString& displayFormat) {
    Item& item = appendItem(*this, ItemKind::Text, Source::Field, rect);
    item.field = field;
    item.displayFormat = displayFormat;
    return item;
}

Item& Band::addCalc(const QString& itemName, const QRectF& rect, std::function<QVariant(const PrintContext&)> calc,
                    const QString& displayFormat) {
    Item& item = appendItem(*this, ItemKind::Text, Source::Calculated, rect);
    item.name = itemName;
    item.calc = std::move(calc);
    item.displayFormat = displayFormat;
    return item;
}

Item& Band::addSystem(const QString& templateText, const QRectF& rect) {
    Item& item = appendItem(*this, ItemKind::Text, Source::System, rect);
    item.text = templateText;
    return item;
}

Item& Band::addAggregate(AggregateKind kind, const QString& field, const QRectF& rect, const QString& displayFormat) {
    Item& item = appendItem(*this, ItemKind::Text, Source::Aggregate, rect);
    item.aggregate = kind;
    item.field = field;
    item.displayFormat = displayFormat;
    item.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return item;
}

Item& Band::addLine(const QLineF& line, double widthPoints) {
    // The rectangle only carries the two end points and must not be normalized: a line from (0, 5)
    // to (40, 0) has height -5, and its bottomRight() is still (40, 0).
    Item& item = appendItem(*this, ItemKind::Line, Source::Fixed, QRectF(line.p1(), line.p2()));
    item.lineWidth = widthPoints;
    return item;
}

Item& Band::addBox(const QRectF& rect, double widthPoints) {
    Item& item = appendItem(*this, ItemKind::Box, Source::Fixed, rect);
    item.lineWidth = widthPoints;
    return item;
}

Item& Band::addImage(const QImage& image, const QRectF& rect, bool keepAspect) {
    Item& item = appendItem(*this, ItemKind::Image, Source::Fixed, rect);
    item.image = image;
    item.keepAspect = keepAspect;
    return item;
}

Item& Band::addBarcode(BarcodeKind kind, const QRectF& rect, const QString& fixedData, const QString& field,
                       std::function<QVariant(const PrintContext&)> calc) {
    // The source is chosen before calc is moved away below. When several inputs are given, a
    // callback wins over a field and a field over the fixed data.
    const Source source = calc ? Source::Calculated : (!field.isEmpty() ? Source::Field : Source::Fixed);
    Item& item = appendItem(*this, ItemKind::Barcode, source, rect);
    item.barcode = kind;
    item.text = fixedData;
    item.field = field;
    item.calc = std::move(calc);
    return item;
}

// The pointer goes into the items vector, so adding an item to the band may invalidate it.
Item* Band::findItem(const QString& itemName) {
    for (Item& it : items)
        if (it.name.compare(itemName, Qt::CaseInsensitive) == 0) return &it;
    return nullptr;
}

// The bands take their names from the group, and bindEvent() looks for exactly these: a group
// "Client" gets "ClientHeader" and "ClientFooter". Add groups outermost first, since their order
// in the vector is their nesting.
Group& Section::addGroup(const QString& groupName, const QStringList& keys) {
    Group group;
    group.name = groupName;
    group.keyFields = keys;
    group.header.kind = BandKind::GroupHeader;
    group.header.name = groupName + QStringLiteral("Header");
    group.footer.kind = BandKind::GroupFooter;
    group.footer.name = groupName + QStringLiteral("Footer");
    groups.push_back(std::move(group));
    return groups.back();
}

ReportLayout::ReportLayout() {
    titleBand.kind = BandKind::Title;
    titleBand.name = QStringLiteral("Title");
    pageHeader.kind = BandKind::PageHeader;
    pageHeader.name = QStringLiteral("PageHeader");
    pageFooter.kind = BandKind::PageFooter;
    pageFooter.name = QStringLiteral("PageFooter");
    summary.kind = BandKind::Summary;
    summary.name = QStringLiteral("Summary");
}

namespace {

// A Band starts as BandKind::Detail, so each band of a new section needs its kind set here.
// dataSetName stays empty; a section meant for bindDataSet() must have it filled in separately.
Section novaSecao(db::DataSet* dataSet, const QString& sectionName) {
    Section section;
    section.dataSet = dataSet;
    section.name = sectionName;
    section.header.kind = BandKind::SectionHeader;
    section.header.name = section.name + QStringLiteral("Header");
    section.columnHeader.kind = BandKind::ColumnHeader;
    section.columnHeader.name = section.name + QStringLiteral("ColumnHeader");
    section.detail.kind = BandKind::Detail;
    section.detail.name = section.name + QStringLiteral("Detail");
    section.footer.kind = BandKind::SectionFooter;
    section.footer.name = section.name + QStringLiteral("Footer");
    return section;
}

// Sub-reports are walked recursively, right after the detail or the group footer they belong to.
// Group footers come in declared order, outermost first, so for them the list does not follow the
// printing order. The pointers hold only while no section, group or sub-report is added.
void bandasDaSecao(Section& s, std::vector<Band*>& bands) {
    bands.push_back(&s.header);
    bands.push_back(&s.columnHeader);
    for (Group& g : s.groups) bands.push_back(&g.header);
    bands.push_back(&s.detail);
    for (Section& sub : s.subReports) bandasDaSecao(sub, bands);
    for (Group& g : s.groups) {
        bands.push_back(&g.footer);
        for (Section& sub : g.subReports) bandasDaSecao(sub, bands);
    }
    bands.push_back(&s.footer);
}

}  // namespace

Section& Section::addSubReport(db::DataSet* data, const QString& subName) {
    // The number is taken before the new section goes in, so the first unnamed sub-report of
    // "Items" is "ItemsSub1" and its detail band "ItemsSub1Detail".
    subReports.push_back(novaSecao(
        data, subName.isEmpty() ? name + QStringLiteral("Sub%1").arg(subReports.size() + 1) : subName));
    return subReports.back();
}

Section& Group::addSubReport(db::DataSet* data, const QString& subName) {
    subReports.push_back(novaSecao(
        data, subName.isEmpty() ? name + QStringLiteral("Sub%1").arg(subReports.size() + 1) : subName));
    return subReports.back();
}

Section& ReportLayout::addSection(db::DataSet* dataSet, const QString& sectionName) {
    sections.push_back(novaSecao(
        dataSet, sectionName.isEmpty() ? QStringLiteral("Section%1").arg(sections.size() + 1) : sectionName));
    return sections.back();
}

// QPageLayout turns the paper to its orientation, and its own margins are zero so that the
// report's are subtracted just once. A4 portrait with 10 mm margins gives 210 - 20 = 190 mm, or
// about 538.6 when the unit is points.
double ReportLayout::printableWidth() const {
    const QPageLayout layout(QPageSize(page.size), page.orientation, QMarginsF(), QPageLayout::Millimeter);
    const double widthMm = layout.fullRect(QPageLayout::Millimeter).width() - page.margins.left() - page.margins.right();
    return widthMm * pointsPerUnit(Unit::Millimetre) / pointsPerUnit(unit);
}

double ReportLayout::printableHeight() const {
    const QPageLayout layout(QPageSize(page.size), page.orientation, QMarginsF(), QPageLayout::Millimeter);
    const double heightMm =
        layout.fullRect(QPageLayout::Millimeter).height() - page.margins.top() - page.margins.bottom();
    // The margins come off the sheet once, before it is cut into copies: A4 portrait with 10 mm
    // margins leaves 277 mm, so two copies get 138.5 mm each. A copy count of zero or less counts
    // as one.
    return heightMm * pointsPerUnit(Unit::Millimetre) / pointsPerUnit(unit) / std::max(copiesPerPage, 1);
}

std::vector<Band*> ReportLayout::allBands() {
    std::vector<Band*> bands{&pageHeader, &titleBand};
    for (Section& s : sections) bandasDaSecao(s, bands);
    bands.push_back(&summary);
    bands.push_back(&pageFooter);
    return bands;
}

// The cast lets both overloads share one walk; that walk changes nothing in the layout, and
// callers get the bands back as const.
std::vector<const Band*> ReportLayout::allBands() const {
    std::vector<const Band*> out;
    for (Band* b : const_cast<ReportLayout*>(this)->allBands()) out.push_back(b);
    return out;
}

void ReportLayout::bindDataSet(const QString& dataSetName, db::DataSet* dataSet) {
    bool found = false;
    // A std::function, because the lambda has to call itself by name to reach sub-reports at any
    // depth.
    std::function<void(std::vector<Section>&)> liga = [&](std::vector<Section>& secoes) {
        for (Section& s : secoes) {
            if (s.dataSetName.compare(dataSetName, Qt::CaseInsensitive) == 0) {
                s.dataSet = dataSet;
                found = true;
            }
            liga(s.subReports);
            for (Group& g : s.groups) liga(g.subReports);
        }
    };
    liga(sections);
    // Items may name a dataset of their own, apart from their section's. Those without a name are
    // passed over and keep what they have.
    for (Band* band : allBands())
        for (Item& item : band->items)
            if (!item.dataSetName.isEmpty() && item.dataSetName.compare(dataSetName, Qt::CaseInsensitive) == 0) {
                item.dataSet = dataSet;
                found = true;
            }
    if (!found) throw std::logic_error("report: no section reads a dataset named " + dataSetName.toStdString());
}

void ReportLayout::bindCalc(const QString& itemName, std::function<QVariant(const PrintContext&)> calc) {
    bool found = false;
    for (Band* band : allBands())
        for (Item& item : band->items)
            if (item.name.compare(itemName, Qt::CaseInsensitive) == 0) {
                // Copied, not moved, because several items may share the name and each one needs
                // the callback. The item's source is left as it is.
                item.calc = calc;
                found = true;
            }
    if (!found) throw std::logic_error("report: no item named " + itemName.toStdString());
}

void ReportLayout::bindEvent(const QString& bandName, std::function<void(Band::Event&)> event) {
    for (Band* band : allBands())
        if (band->name.compare(bandName, Qt::CaseInsensitive) == 0) {
            // Only the first band of that name gets the event, replacing any it had, and
            // allBands() order decides which is first: if section "Items" has a group "Items",
            // "ItemsHeader" is the section's header.
            band->beforePrint = std::move(event);
            return;
        }
    throw std::logic_error("report: no band named " + bandName.toStdString());
}

}  // namespace report
