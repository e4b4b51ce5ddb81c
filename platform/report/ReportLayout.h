#pragma once

// The declared layout of a banded report: page, bands and the items placed on
// them. A report unit prepares its datasets (bound parameters, groups and totals
// computed in SQL or plain code) and declares the layout once; the engine
// (ReportEngine.h) walks the datasets and paginates, and one renderer draws the
// pages to PDF, printer and preview alike.
//
// Structure of a report:
//   page header        on every page (optionally not on the first)
//   title              once, on the first page, under the page header
//   sections, in order, each over a dataset of its own:
//     header           once, before the section's rows
//     column header    at the top of every page while the section runs
//     group headers    when a group's key changes (outermost first)
//     detail           once per row
//     group footers    when a group's key is about to change (innermost first),
//                      each followed by its own sub-reports
//     sub-reports      after each detail: sections of their own, reopened per row
//     footer           once, after the rows
//   summary            once, after the last section
//   page footer        at the bottom of every page (optionally not on the last)
// A report with no rows still prints its page header, title, section headers,
// column headers, footers and summary; only details and groups need rows (unless
// a section says printWhenEmpty = false).
//
// Copies: with copiesPerPage = 2 (or 3) the page is cut into two (three) equal
// strips, and every band prints once in each (the band events learn which copy they
// print); promissory notes and receipts print "1ª Via" and "2ª Via" so, freight
// letters three copies a page.
//
// Positions are in the layout's unit, relative to the band's top-left corner;
// font sizes are points. Items are values: a band event receives copies of its
// band's items and may change their texts, fonts and visibility for that one
// printing; it never runs a query.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

#include "platform/report/Barcode.h"

namespace db {
class DataSet;
}

namespace report {

enum class Unit { Millimetre, Point, Inch, Pixel96 };
// Points (1/72 inch) per unit.
double pointsPerUnit(Unit unit);

enum class BandKind { Title, PageHeader, ColumnHeader, SectionHeader, GroupHeader, Detail, GroupFooter,
                      SectionFooter, Summary, PageFooter };

enum class ItemKind { Text, Line, Box, Image, Barcode };

// Where the content of a text, barcode or image item comes from.
enum class Source {
    Fixed,       // the item's text (or image)
    Field,       // a field of the section's dataset, by name
    Calculated,  // a callback of the report unit
    System,      // a template with {PAGE}, {PAGES}, {DATE}, {TIME}, {DATETIME}, {COPY}
    Aggregate,   // a total of a field over the group, the section or the report
};

enum class AggregateKind { Sum, Count, Average, Minimum, Maximum };

// Sides of a text item's frame.
enum Frame : unsigned { FrameNone = 0, FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
    // The font that measures and paints with these settings.
    QFont toQFont() const;
};

// What a calculated item or a band event may read while its band is printed.
struct PrintContext {
    db::DataSet* dataSet = nullptr;  // the section's dataset on its current row; null in page bands
    int page = 1;                    // the page being filled (1-based)
    int copy = 1;                    // 1 to copiesPerPage
    int sectionIndex = -1;
    int recordNumber = 0;            // 1-based row of the section, 0 outside the rows
    // A band printed several times in a row (Band::printsPerRow): which printing this
    // is, 1-based; 1 for every other band.
    int bandCopy = 1;
    // Layout units left below the band's top on the page (of one copy), above the
    // page footer: what a filler band sets as its height.
    double spaceLeft = 0;
};

class Item {
public:
    ItemKind kind = ItemKind::Text;
    Source source = Source::Fixed;
    QString name;  // to reach the item from band events and to bind callbacks after loading
    QRectF rect;   // layout units, relative to the band (a line goes from top-left to bottom-right)

    QString text;     // Fixed: the text (or barcode data); System: the template
    QString field;    // Field and Aggregate: the dataset field's name
    // Field items read their band's dataset unless they name another one (a
    // header showing the company's row above the settlement's lines).
    db::DataSet* dataSet = nullptr;  // not owned
    QString dataSetName;             // for templates; bindDataSet() fills dataSet
    QString displayFormat;  // "#,##0.00", "dd/mm/yyyy", ...; empty: the field's own display text
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    bool stretch = false;  // grows downward with its wrapped text, and the band with it
    // The text is HTML (headings, bold runs, paragraphs), laid out by QTextDocument at
    // the item's width; the item grows with it like a stretching text.
    bool richText = false;
    QColor color = Qt::black;
    QColor background;     // invalid: transparent
    unsigned frame = FrameNone;
    double lineWidth = 0.5;  // points: lines, boxes and frames
    bool visible = true;

    QImage image;        // Image with Source::Fixed
    bool keepAspect = true;
    BarcodeKind barcode = BarcodeKind::Code128;
    bool barcodeText = false;  // human-readable text under the bars

    AggregateKind aggregate = AggregateKind::Sum;
    std::function<QVariant(const PrintContext&)> calc;

    // Chainable setters for declaring layouts in code.
    Item& named(const QString& n) { name = n; return *this; }
    Item& bold(bool on = true) { font.bold = on; return *this; }
    Item& italic(bool on = true) { font.italic = on; return *this; }
    Item& size(double points) { font.size = points; return *this; }
    Item& family(const QString& f) { font.family = f; return *this; }
    Item& align(Qt::Alignment a) { alignment = a; return *this; }
    Item& alignRight() { alignment = Qt::AlignRight | Qt::AlignVCenter; return *this; }
    Item& alignCenter() { alignment = Qt::AlignHCenter | Qt::AlignVCenter; return *this; }
    Item& wrap(bool grow = true) { wordWrap = true; stretch = grow; return *this; }
    Item& html() { richText = true; wordWrap = true; stretch = true; return *this; }
    Item& format(const QString& f) { displayFormat = f; return *this; }
    Item& framed(unsigned sides = FrameAll) { frame = sides; return *this; }
    Item& fill(const QColor& c) { background = c; return *this; }
    Item& pen(double points) { lineWidth = points; return *this; }
    Item& from(db::DataSet* data, const QString& dataName = {}) { dataSet = data; dataSetName = dataName; return *this; }
};

class Band {
public:
    BandKind kind = BandKind::Detail;
    QString name;
    double height = 0;  // layout units; stretching items may make a printing taller
    bool visible = true;
    QColor background;  // invalid: transparent
    bool newPageBefore = false;  // group headers and section headers: start on a fresh page
    bool keepWithNext = false;   // group headers: not alone at the bottom of a page
    // Flow bands (headers, details, footers, summary): printed this many times in a
    // row each time the band prints, one printing under the other, each numbered in
    // PrintContext::bandCopy (a receipt's "1ª Via", "2ª Via" down the page).
    int printsPerRow = 1;
    std::vector<Item> items;
    // Runs before each printing of the band (once per copy): may hide the band
    // (print = false) or change its items' texts, fonts and visibility.
    struct Event {
        PrintContext context;
        std::vector<Item>& items;
        bool print = true;
        // The height of this printing in layout units; negative: the band's own.
        // Stretching items may still make it taller. A filler band sets
        // context.spaceLeft to close the page.
        double height = -1;
        Item& item(const QString& name);  // std::logic_error when the band has none
    };
    std::function<void(Event&)> beforePrint;

    Item& addLabel(const QString& text, const QRectF& rect);
    Item& addField(const QString& field, const QRectF& rect, const QString& displayFormat = {});
    Item& addCalc(const QString& name, const QRectF& rect, std::function<QVariant(const PrintContext&)> calc,
                  const QString& displayFormat = {});
    Item& addSystem(const QString& templateText, const QRectF& rect);
    Item& addAggregate(AggregateKind kind, const QString& field, const QRectF& rect,
                       const QString& displayFormat = {});
    Item& addLine(const QLineF& line, double widthPoints = 0.5);
    Item& addBox(const QRectF& rect, double widthPoints = 0.5);
    Item& addImage(const QImage& image, const QRectF& rect, bool keepAspect = true);
    // Data from the item's text (Fixed), a field (Field) or a callback (Calculated):
    // pass exactly one of fixedData / field / calc.
    Item& addBarcode(BarcodeKind kind, const QRectF& rect, const QString& fixedData, const QString& field = {},
                     std::function<QVariant(const PrintContext&)> calc = {});

    Item* findItem(const QString& name);
    bool declared() const { return height > 0 || !items.empty(); }
};

struct Section;

struct Group {
    QString name;
    // The group changes when any of these fields changes, or when keyOf (if set)
    // gives another value.
    QStringList keyFields;
    std::function<QVariant(db::DataSet&)> keyOf;
    Band header;
    Band footer;
    // Sections printed after each printing of the footer, reopened by their `prepare`
    // for the group (the dataset stands on the group's last row): a group's own
    // summaries from other queries.
    std::vector<Section> subReports;

    Section& addSubReport(db::DataSet* dataSet, const QString& name = {});
};

struct Section {
    QString name;
    QString dataSetName;  // for templates kept in the database; bindDataSet() fills dataSet
    db::DataSet* dataSet = nullptr;  // not owned
    Band header;
    Band columnHeader;
    std::vector<Group> groups;  // outermost first
    Band detail;
    Band footer;
    bool newPageBefore = false;
    // Sub-reports: sections printed after each printing of this section's detail,
    // each first reopened for the row by its `prepare` (a query's parameters set
    // from the master's row; the engine itself never runs one).
    std::vector<Section> subReports;
    std::function<void(const PrintContext&)> prepare;
    // False: a section whose dataset is closed or has no rows prints nothing at all,
    // not even its header and footer (a sub-report shown only with rows).
    bool printWhenEmpty = true;

    Group& addGroup(const QString& name, const QStringList& keyFields);
    // Sub-reports live in the vector above: adding one may move the others.
    Section& addSubReport(db::DataSet* dataSet, const QString& name = {});
};

struct PageSetup {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10};  // millimetres
};

class ReportLayout {
public:
    ReportLayout();

    QString name;   // the template's name in the database
    QString title;  // document title (PDF metadata, print job)
    Unit unit = Unit::Millimetre;
    PageSetup page;
    int copiesPerPage = 1;  // 1, 2 or 3 copies, one under the other
    bool pageHeaderOnFirstPage = true;
    bool pageFooterOnLastPage = true;
    // Pages past this many are dropped from the prepared report (0: no limit).
    int pageLimit = 0;

    Band titleBand;
    Band pageHeader;
    Band pageFooter;
    Band summary;
    std::vector<Section> sections;

    Section& addSection(db::DataSet* dataSet, const QString& name = {});

    // The width and height between the margins, in the layout's unit (of one copy).
    double printableWidth() const;
    double printableHeight() const;

    // After a template is loaded: gives its sections and items their datasets and
    // its calculated items and band events their callbacks, by name. Throw
    // std::logic_error when nothing has that name.
    void bindDataSet(const QString& dataSetName, db::DataSet* dataSet);
    void bindCalc(const QString& itemName, std::function<QVariant(const PrintContext&)> calc);
    void bindEvent(const QString& bandName, std::function<void(Band::Event&)> event);

    // Every band of the layout, for walks over it.
    std::vector<Band*> allBands();
    std::vector<const Band*> allBands() const;
};

}  // namespace report
