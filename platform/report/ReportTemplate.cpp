/*
 * Turns a report layout into JSON text and back, and keeps that text in a database table under the
 * layout's name. Both directions walk the same tree: layout, sections, groups, bands, items, with
 * one writer and one reader for each of the lower levels. The writers leave out many values that
 * equal the default, and the readers supply that default again, so a change to one half needs the
 * matching change in the other. Enumerations pass through name tables that both directions share.
 * A reader that meets something it does not know throws through invalid(), so the caller gets a
 * whole layout or none.
 */
#include "platform/report/ReportTemplate.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

#include "platform/data/Query.h"
#include "platform/report/ReportError.h"

namespace report {

namespace {

// Highest version the reader accepts. Raise it when the JSON changes in a way that this reader
// would misread, so that older programs refuse the template instead of loading it wrongly.
constexpr int kFormatVersion = 1;
// Compared exactly on loading: with another text here, templates already stored would be refused.
const QString kFormatName = QStringLiteral("orbex-relatorio");

// Common exit for every malformed template. Being noreturn, it lets valueOf and pageSizeFrom end
// in a call to it without a return statement after it.
[[noreturn]] void invalid(const QString& why) {
    throw EReportError(QStringLiteral("Modelo de relatório inválido: %1").arg(why));
}

// Names of enumerations as the template spells them.
template <typename E>
struct NameTable {
    E value;
    // This spelling is stored inside saved templates. Renaming one makes the templates that use it
    // unreadable, while adding a row is harmless to them.
    const char* name;
};

// An enumerator needs a row in its table before it can be stored: without one, nameOf writes an
// empty string and valueOf refuses that string on loading.
constexpr NameTable<Unit> kUnits[] = {
    {Unit::Millimetre, "mm"}, {Unit::Point, "pt"}, {Unit::Inch, "in"}, {Unit::Pixel96, "px"}};
constexpr NameTable<ItemKind> kKinds[] = {{ItemKind::Text, "text"}, {ItemKind::Line, "line"}, {ItemKind::Box, "box"},
                                          {ItemKind::Image, "image"}, {ItemKind::Barcode, "barcode"}};
constexpr NameTable<Source> kSources[] = {{Source::Fixed, "fixed"},
                                          {Source::Field, "field"},
                                          {Source::Calculated, "calculated"},
                                          {Source::System, "system"},
                                          {Source::Aggregate, "aggregate"}};
constexpr NameTable<AggregateKind> kAggregates[] = {{AggregateKind::Sum, "sum"},
                                                    {AggregateKind::Count, "count"},
                                                    {AggregateKind::Average, "average"},
                                                    {AggregateKind::Minimum, "min"},
                                                    {AggregateKind::Maximum, "max"}};
constexpr NameTable<BarcodeKind> kBarcodes[] = {
    {BarcodeKind::Interleaved2of5, "i2of5"}, {BarcodeKind::Code128, "code128"}, {BarcodeKind::QrCode, "qr"}};
constexpr NameTable<BandKind> kBandKinds[] = {
    {BandKind::Title, "title"},           {BandKind::PageHeader, "pageHeader"},
    {BandKind::ColumnHeader, "columnHeader"}, {BandKind::SectionHeader, "sectionHeader"},
    {BandKind::GroupHeader, "groupHeader"},   {BandKind::Detail, "detail"},
    {BandKind::GroupFooter, "groupFooter"},   {BandKind::SectionFooter, "sectionFooter"},
    {BandKind::Summary, "summary"},           {BandKind::PageFooter, "pageFooter"}};

// The array is taken by reference so that N is deduced and the loop covers the whole table. A
// value with no row gives an empty string, not an error.
template <typename E, size_t N>
QString nameOf(const NameTable<E> (&table)[N], E value) {
    for (const auto& entry : table)
        if (entry.value == value) return QString::fromLatin1(entry.name);
    return {};
}

// Inverse of nameOf. The fallback serves only an absent or null key; a name that is present but
// not in the table is an error, and `what` tells the user which setting it was.
template <typename E, size_t N>
E valueOf(const NameTable<E> (&table)[N], const QJsonValue& json, E fallback, const char* what) {
    if (json.isUndefined() || json.isNull()) return fallback;
    // A value that is not a string reads as an empty name, so "unit": 5 ends in the error below
    // and not in the fallback.
    const QString name = json.toString();
    for (const auto& entry : table)
        if (name == QLatin1String(entry.name)) return entry.value;
    invalid(QStringLiteral("%1 \"%2\" desconhecido").arg(QString::fromLatin1(what), name));
}

// The order is x, y, width, height, and rectFromJson relies on it.
QJsonArray rectToJson(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QRectF rectFromJson(const QJsonValue& json) {
    const QJsonArray a = json.toArray();
    // The rectangle is the one item setting without a default: a missing key reads as an empty
    // array and stops here. Only the count is checked; an element that is not a number reads as 0.
    if (a.size() != 4) invalid(QStringLiteral("posição de item sem quatro números"));
    return {a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()};
}

// Flags are tested one after another, and "left" is the answer when none of the three matches, so
// an alignment with no horizontal flag is also stored as "left".
QString horizontalName(Qt::Alignment a) {
    if (a & Qt::AlignRight) return QStringLiteral("right");
    if (a & Qt::AlignHCenter) return QStringLiteral("center");
    if (a & Qt::AlignJustify) return QStringLiteral("justify");
    return QStringLiteral("left");
}
// "middle" covers both AlignVCenter and an alignment with no vertical flag; alignmentFrom reads
// either back as AlignVCenter.
QString verticalName(Qt::Alignment a) {
    if (a & Qt::AlignTop) return QStringLiteral("top");
    if (a & Qt::AlignBottom) return QStringLiteral("bottom");
    return QStringLiteral("middle");
}
// Builds exactly one horizontal and one vertical flag. A missing part becomes "left" or "middle",
// the same words that the two name functions fall back to.
Qt::Alignment alignmentFrom(const QJsonValue& h, const QJsonValue& v) {
    Qt::Alignment a;
    const QString hs = h.toString(QStringLiteral("left"));
    if (hs == QLatin1String("left")) a |= Qt::AlignLeft;
    else if (hs == QLatin1String("right")) a |= Qt::AlignRight;
    else if (hs == QLatin1String("center")) a |= Qt::AlignHCenter;
    else if (hs == QLatin1String("justify")) a |= Qt::AlignJustify;
    else invalid(QStringLiteral("alinhamento \"%1\" desconhecido").arg(hs));
    const QString vs = v.toString(QStringLiteral("middle"));
    if (vs == QLatin1String("top")) a |= Qt::AlignTop;
    else if (vs == QLatin1String("bottom")) a |= Qt::AlignBottom;
    else if (vs == QLatin1String("middle")) a |= Qt::AlignVCenter;
    else invalid(QStringLiteral("alinhamento \"%1\" desconhecido").arg(vs));
    return a;
}

// The ARGB form keeps the transparency: half-transparent red is stored as #80ff0000. An invalid
// colour means "no colour" and becomes null, which colorFromJson answers with its fallback.
QJsonValue colorToJson(const QColor& c) { return c.isValid() ? QJsonValue(c.name(QColor::HexArgb)) : QJsonValue(); }
// The fallback decides what absence means: itemFromJson passes the item's default for the text
// colour, but an invalid colour for backgrounds, so that a missing background stays none.
QColor colorFromJson(const QJsonValue& json, const QColor& fallback) {
    if (json.isUndefined() || json.isNull()) return fallback;
    const QColor c = QColor::fromString(json.toString());
    if (!c.isValid()) invalid(QStringLiteral("cor \"%1\" inválida").arg(json.toString()));
    return c;
}

QJsonObject itemToJson(const Item& item) {
    // A fresh item supplies the values to compare with. itemFromJson also starts from a fresh
    // item, so a colour or line width left out here returns as the same default. Changing such a
    // default in Item therefore also changes stored templates that omitted it.
    const Item defaults;
    QJsonObject o;
    o[QStringLiteral("kind")] = nameOf(kKinds, item.kind);
    o[QStringLiteral("source")] = nameOf(kSources, item.source);
    if (!item.name.isEmpty()) o[QStringLiteral("name")] = item.name;
    o[QStringLiteral("rect")] = rectToJson(item.rect);
    if (!item.text.isEmpty()) o[QStringLiteral("text")] = item.text;
    if (!item.field.isEmpty()) o[QStringLiteral("field")] = item.field;
    if (!item.dataSetName.isEmpty()) o[QStringLiteral("dataSet")] = item.dataSetName;
    if (!item.displayFormat.isEmpty()) o[QStringLiteral("format")] = item.displayFormat;
    // Font and alignment are stored only where text is drawn: text items and items with
    // barcodeText set. For other items they are dropped and come back as the defaults.
    if (item.kind == ItemKind::Text || item.barcodeText) {
        o[QStringLiteral("font")] = QJsonObject{{QStringLiteral("family"), item.font.family},
                                                {QStringLiteral("size"), item.font.size},
                                                {QStringLiteral("bold"), item.font.bold},
                                                {QStringLiteral("italic"), item.font.italic},
                                                {QStringLiteral("underline"), item.font.underline}};
        o[QStringLiteral("align")] = horizontalName(item.alignment);
        o[QStringLiteral("valign")] = verticalName(item.alignment);
    }
    if (item.wordWrap) o[QStringLiteral("wordWrap")] = true;
    if (item.stretch) o[QStringLiteral("stretch")] = true;
    if (item.color != defaults.color) o[QStringLiteral("color")] = colorToJson(item.color);
    if (item.background.isValid()) o[QStringLiteral("background")] = colorToJson(item.background);
    // Stored as the number of the combined flags, not as names, so the flag values themselves are
    // part of the format.
    if (item.frame != FrameNone) o[QStringLiteral("frame")] = static_cast<int>(item.frame);
    if (item.lineWidth != defaults.lineWidth) o[QStringLiteral("lineWidth")] = item.lineWidth;
    if (!item.visible) o[QStringLiteral("visible")] = false;
    // An image item without a picture gets no "image" key. An empty one would fail to decode on
    // loading.
    if (item.kind == ItemKind::Image) {
        if (!item.image.isNull()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            // JSON cannot hold raw bytes, so the picture is encoded as PNG in memory and then
            // written as base64 text, which is about a third longer than the PNG.
            item.image.save(&buffer, "PNG");
            o[QStringLiteral("image")] = QString::fromLatin1(png.toBase64());
        }
        o[QStringLiteral("keepAspect")] = item.keepAspect;
    }
    if (item.kind == ItemKind::Barcode) {
        o[QStringLiteral("barcode")] = nameOf(kBarcodes, item.barcode);
        if (item.barcodeText) o[QStringLiteral("barcodeText")] = true;
    }
    // Written for aggregate items alone; on any other item the reader sets Sum, whatever the item
    // held before.
    if (item.source == Source::Aggregate) o[QStringLiteral("aggregate")] = nameOf(kAggregates, item.aggregate);
    return o;
}

// Mirror of itemToJson: each key it may leave out has its default here. Those that are true by
// default, visible and keepAspect, need an explicit toBool(true), because a plain toBool() gives
// false for a missing key.
Item itemFromJson(const QJsonObject& o) {
    Item item;
    item.kind = valueOf(kKinds, o[QStringLiteral("kind")], ItemKind::Text, "tipo de item");
    item.source = valueOf(kSources, o[QStringLiteral("source")], Source::Fixed, "origem de item");
    item.name = o[QStringLiteral("name")].toString();
    item.rect = rectFromJson(o[QStringLiteral("rect")]);
    item.text = o[QStringLiteral("text")].toString();
    item.field = o[QStringLiteral("field")].toString();
    item.dataSetName = o[QStringLiteral("dataSet")].toString();
    item.displayFormat = o[QStringLiteral("format")].toString();
    // Without the key the default font stays whole. With it, a missing family or size keeps the
    // default, while a missing bold, italic or underline reads as false.
    if (o.contains(QStringLiteral("font"))) {
        const QJsonObject f = o[QStringLiteral("font")].toObject();
        item.font.family = f[QStringLiteral("family")].toString(item.font.family);
        item.font.size = f[QStringLiteral("size")].toDouble(item.font.size);
        item.font.bold = f[QStringLiteral("bold")].toBool();
        item.font.italic = f[QStringLiteral("italic")].toBool();
        item.font.underline = f[QStringLiteral("underline")].toBool();
    }
    // One of the two keys is enough, and alignmentFrom fills in the other. With neither, the
    // item's default alignment is left alone instead of being forced to left and middle.
    if (o.contains(QStringLiteral("align")) || o.contains(QStringLiteral("valign")))
        item.alignment = alignmentFrom(o[QStringLiteral("align")], o[QStringLiteral("valign")]);
    item.wordWrap = o[QStringLiteral("wordWrap")].toBool();
    item.stretch = o[QStringLiteral("stretch")].toBool();
    item.color = colorFromJson(o[QStringLiteral("color")], item.color);
    item.background = colorFromJson(o[QStringLiteral("background")], QColor());
    // The mask drops bits that are not frame flags, so a number edited by hand cannot set an
    // unknown one. The cast to unsigned comes first so that the masking works on plain bits.
    item.frame = static_cast<unsigned>(o[QStringLiteral("frame")].toInt(FrameNone)) & FrameAll;
    item.lineWidth = o[QStringLiteral("lineWidth")].toDouble(item.lineWidth);
    item.visible = o[QStringLiteral("visible")].toBool(true);
    if (o.contains(QStringLiteral("image"))) {
        const QByteArray png = QByteArray::fromBase64(o[QStringLiteral("image")].toString().toLatin1());
        // Checked for any item that has the key, whatever its kind. A damaged picture stops the
        // whole load rather than leaving a blank space in the printed report.
        if (!item.image.loadFromData(png, "PNG")) invalid(QStringLiteral("imagem do item \"%1\" ilegível").arg(item.name));
    }
    item.keepAspect = o[QStringLiteral("keepAspect")].toBool(true);
    item.barcode = valueOf(kBarcodes, o[QStringLiteral("barcode")], BarcodeKind::Code128, "código de barras");
    item.barcodeText = o[QStringLiteral("barcodeText")].toBool();
    item.aggregate = valueOf(kAggregates, o[QStringLiteral("aggregate")], AggregateKind::Sum, "total");
    return item;
}

// The kind, name, height and items are always written; the flags and the background only when they
// differ from what bandFromJson assumes for a missing key.
QJsonObject bandToJson(const Band& band) {
    QJsonObject o;
    o[QStringLiteral("kind")] = nameOf(kBandKinds, band.kind);
    o[QStringLiteral("name")] = band.name;
    o[QStringLiteral("height")] = band.height;
    if (!band.visible) o[QStringLiteral("visible")] = false;
    if (band.background.isValid()) o[QStringLiteral("background")] = colorToJson(band.background);
    if (band.newPageBefore) o[QStringLiteral("newPageBefore")] = true;
    if (band.keepWithNext) o[QStringLiteral("keepWithNext")] = true;
    QJsonArray items;
    // The array keeps the order of the items in the band, and bandFromJson appends them in that
    // same order.
    for (const Item& item : band.items) items.append(itemToJson(item));
    o[QStringLiteral("items")] = items;
    return o;
}

// Fills a band that already sits in the layout instead of returning a new one, so the kind and
// name it has there serve as defaults. An absent or null key leaves the band untouched, which is
// how a band skipped by putBand comes back.
void bandFromJson(const QJsonValue& json, Band& band) {
    if (json.isUndefined() || json.isNull()) return;
    if (!json.isObject()) invalid(QStringLiteral("faixa \"%1\" não é um objeto").arg(band.name));
    const QJsonObject o = json.toObject();
    band.kind = valueOf(kBandKinds, o[QStringLiteral("kind")], band.kind, "tipo de faixa");
    band.name = o[QStringLiteral("name")].toString(band.name);
    // Unlike the name and kind, the height does not keep the band's present value: without the key
    // it becomes 0.
    band.height = o[QStringLiteral("height")].toDouble();
    band.visible = o[QStringLiteral("visible")].toBool(true);
    band.background = colorFromJson(o[QStringLiteral("background")], QColor());
    band.newPageBefore = o[QStringLiteral("newPageBefore")].toBool();
    band.keepWithNext = o[QStringLiteral("keepWithNext")].toBool();
    // Items are appended and the list is not cleared first, so the band should arrive empty. An
    // entry that is not an object turns into an empty one and is refused for its missing
    // rectangle.
    for (const QJsonValue& item : o[QStringLiteral("items")].toArray()) band.items.push_back(itemFromJson(item.toObject()));
}

// Leaves an undeclared band out of the JSON altogether, so that loading does not fill in a band
// the report never declared.
void putBand(QJsonObject& o, const QString& key, const Band& band) {
    if (band.declared()) o[key] = bandToJson(band);
}

// Stored by Qt's key, such as "A4", and not by the enumeration's number.
QString pageSizeKey(QPageSize::PageSizeId id) { return QPageSize::key(id); }

// Qt offers no lookup from key to id, so every id up to and including LastPageSize is tried. The
// comparison is exact: "A4" is found, "a4" is refused.
QPageSize::PageSizeId pageSizeFrom(const QString& key) {
    for (int id = 0; id <= QPageSize::LastPageSize; ++id)
        if (QPageSize::key(static_cast<QPageSize::PageSizeId>(id)) == key) return static_cast<QPageSize::PageSizeId>(id);
    invalid(QStringLiteral("tamanho de página \"%1\" desconhecido").arg(key));
}

}  // namespace

// Cannot fail on a missing band or an empty list: undeclared bands are skipped, and sections and
// groups are written even as empty arrays. Their order in the arrays is their order in the layout.
QByteArray layoutToJson(const ReportLayout& layout) {
    QJsonObject o;
    o[QStringLiteral("format")] = kFormatName;
    o[QStringLiteral("version")] = kFormatVersion;
    o[QStringLiteral("name")] = layout.name;
    o[QStringLiteral("title")] = layout.title;
    o[QStringLiteral("unit")] = nameOf(kUnits, layout.unit);
    // Stored as left, top, right, bottom, the argument order of the QMarginsF constructor that
    // layoutFromJson calls.
    const QMarginsF& m = layout.page.margins;
    o[QStringLiteral("page")] = QJsonObject{
        {QStringLiteral("size"), pageSizeKey(layout.page.size)},
        {QStringLiteral("orientation"), layout.page.orientation == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                                          : QStringLiteral("portrait")},
        {QStringLiteral("margins"), QJsonArray{m.left(), m.top(), m.right(), m.bottom()}}};
    o[QStringLiteral("copiesPerPage")] = layout.copiesPerPage;
    o[QStringLiteral("pageHeaderOnFirstPage")] = layout.pageHeaderOnFirstPage;
    o[QStringLiteral("pageFooterOnLastPage")] = layout.pageFooterOnLastPage;
    putBand(o, QStringLiteral("titleBand"), layout.titleBand);
    putBand(o, QStringLiteral("pageHeader"), layout.pageHeader);
    putBand(o, QStringLiteral("pageFooter"), layout.pageFooter);
    putBand(o, QStringLiteral("summary"), layout.summary);
    QJsonArray sections;
    for (const Section& s : layout.sections) {
        QJsonObject so;
        so[QStringLiteral("name")] = s.name;
        so[QStringLiteral("dataSet")] = s.dataSetName;
        if (s.newPageBefore) so[QStringLiteral("newPageBefore")] = true;
        // Only the unusual value is written for both flags: newPageBefore when true,
        // printWhenEmpty when false. The reader's defaults are the opposite ones.
        if (!s.printWhenEmpty) so[QStringLiteral("printWhenEmpty")] = false;
        putBand(so, QStringLiteral("header"), s.header);
        putBand(so, QStringLiteral("columnHeader"), s.columnHeader);
        QJsonArray groups;
        for (const Group& g : s.groups) {
            QJsonObject go;
            go[QStringLiteral("name")] = g.name;
            go[QStringLiteral("keyFields")] = QJsonArray::fromStringList(g.keyFields);
            putBand(go, QStringLiteral("header"), g.header);
            putBand(go, QStringLiteral("footer"), g.footer);
            groups.append(go);
        }
        so[QStringLiteral("groups")] = groups;
        putBand(so, QStringLiteral("detail"), s.detail);
        putBand(so, QStringLiteral("footer"), s.footer);
        sections.append(so);
    }
    o[QStringLiteral("sections")] = sections;
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// The format and version are checked before anything else is read, so foreign or newer text gives
// a clear message instead of an error about some detail inside it.
ReportLayout layoutFromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        invalid(QStringLiteral("JSON ilegível na posição %1 (%2)").arg(error.offset).arg(error.errorString()));
    // If the top level is an array, this is an empty object, and the format check below rejects
    // it.
    const QJsonObject o = document.object();
    if (o[QStringLiteral("format")].toString() != kFormatName) invalid(QStringLiteral("formato desconhecido"));
    // With kFormatVersion at 1, version 2 is refused. A missing version reads as 0 and passes.
    if (o[QStringLiteral("version")].toInt() > kFormatVersion)
        invalid(QStringLiteral("versão %1 mais nova que a deste sistema").arg(o[QStringLiteral("version")].toInt()));

    ReportLayout layout;
    layout.name = o[QStringLiteral("name")].toString();
    layout.title = o[QStringLiteral("title")].toString();
    layout.unit = valueOf(kUnits, o[QStringLiteral("unit")], Unit::Millimetre, "unidade");
    const QJsonObject page = o[QStringLiteral("page")].toObject();
    // A missing size means A4, but a size that is present and unknown is an error.
    layout.page.size = pageSizeFrom(page[QStringLiteral("size")].toString(QStringLiteral("A4")));
    // Any text other than "landscape", and a missing key too, gives portrait; no error is raised
    // here.
    layout.page.orientation = page[QStringLiteral("orientation")].toString() == QLatin1String("landscape")
                                  ? QPageLayout::Landscape
                                  : QPageLayout::Portrait;
    const QJsonArray margins = page[QStringLiteral("margins")].toArray();
    // Margins are taken only as a full set of four. With any other count the layout keeps its
    // default margins.
    if (margins.size() == 4)
        layout.page.margins = QMarginsF(margins[0].toDouble(), margins[1].toDouble(), margins[2].toDouble(),
                                        margins[3].toDouble());
    layout.copiesPerPage = o[QStringLiteral("copiesPerPage")].toInt(1);
    // 1, 2 and 3 are accepted; 0 and 4 are refused. A missing key has already become 1.
    if (layout.copiesPerPage < 1 || layout.copiesPerPage > 3)
        invalid(QStringLiteral("%1 vias por página").arg(layout.copiesPerPage));
    layout.pageHeaderOnFirstPage = o[QStringLiteral("pageHeaderOnFirstPage")].toBool(true);
    layout.pageFooterOnLastPage = o[QStringLiteral("pageFooterOnLastPage")].toBool(true);
    bandFromJson(o[QStringLiteral("titleBand")], layout.titleBand);
    bandFromJson(o[QStringLiteral("pageHeader")], layout.pageHeader);
    bandFromJson(o[QStringLiteral("pageFooter")], layout.pageFooter);
    bandFromJson(o[QStringLiteral("summary")], layout.summary);
    for (const QJsonValue& sv : o[QStringLiteral("sections")].toArray()) {
        const QJsonObject so = sv.toObject();
        // The dataset pointer is null because the JSON carries only its name; the report has to
        // bind it before data can be read. The reference is used only within this pass of the
        // loop, before the next addSection, and the group reference below likewise.
        Section& s = layout.addSection(nullptr, so[QStringLiteral("name")].toString());
        s.dataSetName = so[QStringLiteral("dataSet")].toString();
        s.newPageBefore = so[QStringLiteral("newPageBefore")].toBool();
        s.printWhenEmpty = so[QStringLiteral("printWhenEmpty")].toBool(true);
        bandFromJson(so[QStringLiteral("header")], s.header);
        bandFromJson(so[QStringLiteral("columnHeader")], s.columnHeader);
        for (const QJsonValue& gv : so[QStringLiteral("groups")].toArray()) {
            const QJsonObject go = gv.toObject();
            QStringList keys;
            // The sequence of the key fields is kept as stored.
            for (const QJsonValue& k : go[QStringLiteral("keyFields")].toArray()) keys << k.toString();
            Group& g = s.addGroup(go[QStringLiteral("name")].toString(), keys);
            bandFromJson(go[QStringLiteral("header")], g.header);
            bandFromJson(go[QStringLiteral("footer")], g.footer);
        }
        bandFromJson(so[QStringLiteral("detail")], s.detail);
        bandFromJson(so[QStringLiteral("footer")], s.footer);
    }
    return layout;
}

// Inserts or replaces in a single statement, so no earlier check for an existing row is needed.
void saveTemplate(db::Database& database, const ReportLayout& layout) {
    // A name of blanks alone is refused, but the name is stored untrimmed: "Vendas" and "Vendas "
    // are two templates.
    if (layout.name.trimmed().isEmpty())
        throw EReportError(QStringLiteral("O modelo de relatório precisa de um nome para ser gravado."));
    db::Query query(database);
    // The conflict clause needs a unique constraint or index on nome; PostgreSQL rejects the
    // statement without one. "excluded" is the row that was about to be inserted, so a replaced
    // template also gets the new time and user.
    query.SQL = {QStringLiteral("insert into orbex.relatorio_modelo (nome, conteudo, data_alteracao, usuario_alteracao)"),
                 QStringLiteral("values (:NOME, :CONTEUDO, localtimestamp(0), upper(session_user))"),
                 QStringLiteral("on conflict (nome) do update set conteudo = excluded.conteudo,"),
                 QStringLiteral("  data_alteracao = excluded.data_alteracao, usuario_alteracao = excluded.usuario_alteracao")};
    query.ParamByName(QStringLiteral("NOME")).SetAsString(layout.name);
    query.ParamByName(QStringLiteral("CONTEUDO")).SetAsString(QString::fromUtf8(layoutToJson(layout)));
    query.ExecSQL();
}

// Finds the template by the exact stored name, then hands its text to layoutFromJson, whose errors
// pass straight through to the caller.
ReportLayout loadTemplate(db::Database& database, const QString& name) {
    db::Query query(database);
    query.SQL = {QStringLiteral("select conteudo from orbex.relatorio_modelo where nome = :NOME")};
    query.ParamByName(QStringLiteral("NOME")).SetAsString(name);
    query.Open();
    if (query.IsEmpty())
        throw EReportError(QStringLiteral("Modelo de relatório \"%1\" não encontrado.").arg(name));
    ReportLayout layout = layoutFromJson(query.FieldByName(QStringLiteral("conteudo")).AsString().toUtf8());
    // The row's name wins over the one inside the JSON. After a row is renamed in the table, a
    // later saveTemplate then updates that row instead of bringing back the old name.
    layout.name = name;
    return layout;
}

}  // namespace report
