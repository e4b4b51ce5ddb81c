/*
 * Builds small in-memory tables and report layouts, prepares them into pages and checks what lands
 * where, down to the PDF or the rendered image. A layout keeps pointers to its tables and reads
 * them only during preparation, so tables and captured variables must live until then. Band sizes
 * are given in millimetres from the margins, while prepared items are in points from the page
 * corner, which is why the position checks multiply by 72 / 25.4 and add the 10 mm margin. Page
 * texts are compared in reading order, top to bottom and then left to right, not in the order the
 * items were added.
 */
#include "platform/report/ReportEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ReportTestSupport.h"
#include "platform/data/MemTable.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportRender.h"

namespace {

using report::AggregateKind;
using report::Band;
using report::ReportLayout;

// A fixed print time keeps the page footer predictable: {DATETIME} comes out as 15/03/2024 14:30
// on whatever day the tests run.
const QDateTime kPrintedAt(QDate(2024, 3, 15), QTime(14, 30));

// Weighings of a slaughter lot: species, farmer, date and value.
struct Row {
    QString especie;
    QString pecuarista;
    QDate data;
    double valor;
};

// The fields must be defined before CreateDataSet, and each row needs its own Append and Post
// pair. An empty list of rows still leaves an open table with its four fields, which is different
// from a closed one. The closing First puts the cursor back at the start after the appends.
void fillWeighings(db::MemTable& table, const std::vector<Row>& rows) {
    table.AddFieldDef(QStringLiteral("ESPECIE"), db::FieldType::String, 20);
    table.AddFieldDef(QStringLiteral("PECUARISTA"), db::FieldType::String, 60);
    table.AddFieldDef(QStringLiteral("DATA"), db::FieldType::Date);
    table.AddFieldDef(QStringLiteral("VALOR"), db::FieldType::Float);
    table.CreateDataSet();
    for (const Row& row : rows) {
        table.Append();
        table.FieldByName(QStringLiteral("ESPECIE")).SetAsString(row.especie);
        table.FieldByName(QStringLiteral("PECUARISTA")).SetAsString(row.pecuarista);
        table.FieldByName(QStringLiteral("DATA")).SetAsDate(row.data);
        table.FieldByName(QStringLiteral("VALOR")).SetAsFloat(row.valor);
        table.Post();
    }
    table.First();
}

// Names are numbered from 1, so species BOI gives "BOI 1", "BOI 2" and so on. The blank after the
// species matters: counting texts that start with "BOI " finds detail rows but neither the group
// header "BOI" nor the footer "Total BOI".
std::vector<Row> rowsOf(const QString& especie, int count, double valor) {
    std::vector<Row> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({especie, QStringLiteral("%1 %2").arg(especie).arg(i), QDate(2024, 3, 5), valor});
    return rows;
}

// A listing as the plant prints them: company and title on every page, column
// titles, one line per weighing, totals per species and overall, and a footer
// with the issue date and "Página N de M". Heights: header 20 mm, column titles
// 8 mm, group header 8 mm, detail 5 mm, group footer 8 mm, summary 10 mm,
// page footer 10 mm (A4 portrait, 10 mm margins: 277 mm between them).
ReportLayout weighingListing(db::DataSet* data, bool grouped) {
    ReportLayout layout;
    layout.title = QStringLiteral("Relatório de Pesagens");
    Band& header = layout.pageHeader;
    header.height = 20;
    header.addLabel(QStringLiteral("FRIGORÍFICO MODELO LTDA"), {0, 0, 120, 7}).bold().size(12);
    header.addLabel(QStringLiteral("Relatório de Pesagens"), {90, 8, 100, 7}).bold().size(11).alignRight();
    header.addLine(QLineF(0, 18, 190, 18), 1.0);

    report::Section& section = layout.addSection(data);
    // The column titles belong to the section, not to the page header, but they too are repeated
    // at the top of every page the section reaches. With the 20 mm page header they use 28 mm
    // before the first row.
    Band& titles = section.columnHeader;
    titles.height = 8;
    titles.addLabel(QStringLiteral("Pecuarista"), {0, 1, 90, 6}).bold();
    titles.addLabel(QStringLiteral("Data"), {95, 1, 30, 6}).bold();
    titles.addLabel(QStringLiteral("Valor (R$)"), {150, 1, 40, 6}).bold().alignRight();

    if (grouped) {
        report::Group& group = section.addGroup(QStringLiteral("Especie"), {QStringLiteral("ESPECIE")});
        group.header.height = 8;
        group.header.addField(QStringLiteral("ESPECIE"), {0, 1, 90, 6}).bold();
        group.footer.height = 8;
        // The label is worked out when the footer prints, from the row the context's data set
        // stands on. That has to be a row of the group being closed: read from the row after it,
        // BOI's footer would say "Total VACA".
        group.footer.addCalc(QStringLiteral("TotalEspecie"), {0, 1, 140, 6},
                             [](const report::PrintContext& c) {
                                 return QStringLiteral("Total %1").arg(
                                     c.dataSet->FieldByName(QStringLiteral("ESPECIE")).AsString());
                             })
            .bold();
        // The same kind of sum stands in the summary below, but here it covers one group only: it
        // starts again with each species, while the summary's runs over all rows.
        group.footer.addAggregate(AggregateKind::Sum, QStringLiteral("VALOR"), {150, 1, 40, 6},
                                  QStringLiteral("#,##0.00"))
            .bold();
    }
    Band& detail = section.detail;
    detail.height = 5;
    detail.addField(QStringLiteral("PECUARISTA"), {0, 0, 90, 5});
    detail.addField(QStringLiteral("DATA"), {95, 0, 30, 5});
    detail.addField(QStringLiteral("VALOR"), {150, 0, 40, 5}, QStringLiteral("#,##0.00")).alignRight();

    layout.summary.height = 10;
    layout.summary.addLine(QLineF(0, 1, 190, 1));
    layout.summary.addLabel(QStringLiteral("Total geral"), {0, 2, 100, 6}).bold();
    layout.summary.addAggregate(AggregateKind::Sum, QStringLiteral("VALOR"), {150, 2, 40, 6},
                                QStringLiteral("#,##0.00"))
        .bold();
    // Added after the sum but placed to its left, at 110 mm against 150 mm, so the page reads
    // label, count, sum: "Total geral", "60", "630,00". The expected texts in the tests rely on
    // this position.
    layout.summary.addAggregate(AggregateKind::Count, QStringLiteral("VALOR"), {110, 2, 30, 6}).named(
        QStringLiteral("Linhas"));

    layout.pageFooter.height = 10;
    layout.pageFooter.addLine(QLineF(0, 1, 190, 1));
    layout.pageFooter.addSystem(QStringLiteral("Emissão: {DATETIME}"), {0, 3, 80, 5}).size(8);
    // {PAGES} needs the final page count, which is unknown while page 1 is being laid out, so this
    // text can only be completed once all pages exist.
    layout.pageFooter.addSystem(QStringLiteral("Página {PAGE} de {PAGES}"), {140, 3, 50, 5}).size(8).alignRight();
    return layout;
}

// Goes through the fixed print time, so tests that compare whole pages can include the footer's
// date.
report::PreparedReport prepare(ReportLayout& layout) { return report::prepareReport(layout, {.now = kPrintedAt}); }

int countTexts(const QStringList& texts, const QString& prefix) {
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(prefix); }));
}

// Googletest builds a new fixture for each test, so the table starts without fields and every test
// defines its own, mostly through fillWeighings. The temporary folder and the PDFs in it go away
// with the fixture.
class ReportEngine : public ::testing::Test {
protected:
    QString pdfPath(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
    db::MemTable table;
};

TEST_F(ReportEngine, PdfHoldsTitleValuesInBrazilianFormatAndPageNumbers) {
    // Chosen to show the number format at its edges: a value with a thousands point, one that
    // needs its second decimal filled in (987654.3 prints as 987.654,30), and their sum 988.888,86
    // in the summary. The names carry accents so that the PDF text has to keep them.
    fillWeighings(table, {{QStringLiteral("BOI"), QStringLiteral("José da Silva"), QDate(2024, 3, 5), 1234.56},
                          {QStringLiteral("BOI"), QStringLiteral("Ana Conceição"), QDate(2024, 12, 31), 987654.3}});
    ReportLayout layout = weighingListing(&table, false);
    const report::PreparedReport prepared = prepare(layout);
    ASSERT_EQ(prepared.pageCount(), 1);
    report::exportPdf(prepared, pdfPath("listagem.pdf"));

    const QString text = reporttest::pdfText(pdfPath("listagem.pdf"));
    for (const char* expected : {"FRIGORÍFICO MODELO LTDA", "Relatório de Pesagens", "José da Silva", "05/03/2024",
                                 "1.234,56", "Ana Conceição", "31/12/2024", "987.654,30", "988.888,86",
                                 "Emissão: 15/03/2024 14:30", "Página 1 de 1"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << text.toStdString();
    }
    // Numbers stand right-aligned in their column: both values end where the title ends.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Gives the character column just past the needle in the first line that holds it, or -1 if no
    // line does. Comparing ends rather than starts is what shows right alignment, since the two
    // values differ in length: 8 characters against 10.
    auto endOf = [&](const QString& needle) -> qsizetype {
        for (const QString& line : lines)
            if (line.contains(needle)) return line.indexOf(needle) + needle.size();
        return -1;
    };
    // One character of slack, because the extracted text sets positions given in points onto whole
    // character columns.
    EXPECT_NEAR(endOf(QStringLiteral("1.234,56")), endOf(QStringLiteral("987.654,30")), 1);
}

TEST_F(ReportEngine, PaginatesWithThePageHeaderOnEveryPageAndGroupFootersWithTotals) {
    // The rows go in species by species, so each species forms one group: 25 + 20 + 15 = 60 rows.
    std::vector<Row> rows = rowsOf(QStringLiteral("BOI"), 25, 10.5);
    for (const Row& r : rowsOf(QStringLiteral("VACA"), 20, 10.5)) rows.push_back(r);
    for (const Row& r : rowsOf(QStringLiteral("NOVILHA"), 15, 10.5)) rows.push_back(r);
    fillWeighings(table, rows);
    ReportLayout layout = weighingListing(&table, true);
    const report::PreparedReport prepared = prepare(layout);

    // Page 1: header and titles to 28 mm, BOI (8 + 125 + 8) to 169 mm, VACA's header to
    // 177 mm, and 18 lines of VACA reach 267 mm, where the footer's 10 mm begin.
    ASSERT_EQ(prepared.pageCount(), 2);
    // Page 2 has room to spare: titles to 28 mm, the last 2 VACA rows and their footer to 46 mm,
    // NOVILHA (8 + 75 + 8) to 137 mm and the summary to 147 mm, well short of the 267 mm where the
    // page footer begins.
    const QStringList first = prepared.pageTexts(0);
    const QStringList second = prepared.pageTexts(1);
    EXPECT_EQ(countTexts(first, QStringLiteral("BOI ")), 25);
    EXPECT_EQ(countTexts(first, QStringLiteral("VACA ")), 18);
    EXPECT_EQ(countTexts(second, QStringLiteral("VACA ")), 2);
    EXPECT_EQ(countTexts(second, QStringLiteral("NOVILHA ")), 15);
    // The page header and the column titles open every page.
    for (const QStringList& page : {first, second}) {
        ASSERT_GE(page.size(), 5);
        // The comparison is exact and starts at index 0, so nothing may print above the header, on
        // page 2 either. A repeated group header would not be noticed here, because it would come
        // sixth.
        EXPECT_EQ(page.mid(0, 5), (QStringList{QStringLiteral("FRIGORÍFICO MODELO LTDA"), QStringLiteral("Relatório de Pesagens"),
                                               QStringLiteral("Pecuarista"), QStringLiteral("Data"),
                                               QStringLiteral("Valor (R$)")}));
    }
    // The VACA group continues on page 2 without a second group header ("VACA").
    EXPECT_EQ(countTexts(second, QStringLiteral("VACA")), 2);

    report::exportPdf(prepared, pdfPath("grupos.pdf"));
    const QStringList pages = reporttest::pdfPages(pdfPath("grupos.pdf"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Página 1 de 2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Página 2 de 2")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Relatório de Pesagens")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Relatório de Pesagens")));
    // 25 × 10,50; 20 × 10,50; 15 × 10,50; 60 × 10,50.
    const QRegularExpression totalBoi(QStringLiteral("Total BOI\\s+262,50"));
    // The label and the sum are separate items far apart on the line, so the extracted text has a
    // run of blanks of unknown length between them; \s+ accepts any.
    EXPECT_TRUE(pages[0].contains(totalBoi)) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("Total VACA\\s+210,00"))));
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("Total NOVILHA\\s+157,50"))));
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("Total geral\\s+60\\s+630,00"))));
}

// The end of a group shows only when the next row has another species, or when the rows run out.
// By then the reading has moved past the group, yet the footer must still print values of its last
// row: "b" for BOI, not "c".
TEST_F(ReportEngine, GroupFootersShowTheGroupsLastRow) {
    fillWeighings(table, {{QStringLiteral("BOI"), QStringLiteral("a"), QDate(2024, 1, 1), 1},
                          {QStringLiteral("BOI"), QStringLiteral("b"), QDate(2024, 1, 2), 2},
                          {QStringLiteral("VACA"), QStringLiteral("c"), QDate(2024, 1, 3), 4}});
    ReportLayout layout = weighingListing(&table, true);
    report::Band& footer = layout.sections[0].groups[0].footer;
    // Added last but placed at 100 mm, between the label at 0 and the sum at 150, so it is the
    // text right after the label. That is what the index + 1 and + 2 checks below count on.
    footer.addField(QStringLiteral("PECUARISTA"), {100, 1, 20, 6}).named(QStringLiteral("Ultimo"));
    const QStringList texts = prepare(layout).pageTexts(0);
    const int boiFooter = static_cast<int>(texts.indexOf(QStringLiteral("Total BOI")));
    const int vacaFooter = static_cast<int>(texts.indexOf(QStringLiteral("Total VACA")));
    // Both indexes must be found before they are used: with -1, the + 1 below would read the first
    // text of the page and report a misleading difference.
    ASSERT_GE(boiFooter, 0);
    ASSERT_GE(vacaFooter, 0);
    EXPECT_EQ(texts[boiFooter + 1], QStringLiteral("b"));
    // BOI's values are 1 + 2 = 3,00. VACA then starts from zero and gives 4,00, not the running
    // total 7,00.
    EXPECT_EQ(texts[boiFooter + 2], QStringLiteral("3,00"));
    EXPECT_EQ(texts[vacaFooter + 1], QStringLiteral("c"));
    EXPECT_EQ(texts[vacaFooter + 2], QStringLiteral("4,00"));
}

TEST_F(ReportEngine, AReportWithNoRowsPrintsItsHeadersAndNoDetail) {
    fillWeighings(table, {});
    ReportLayout layout = weighingListing(&table, true);
    const report::PreparedReport prepared = prepare(layout);
    ASSERT_EQ(prepared.pageCount(), 1);
    // With no rows there is no species, so neither a group header nor a group footer appears. The
    // column titles and the summary stay, with a count of 0 and a sum of 0,00 rather than blanks.
    EXPECT_EQ(prepared.pageTexts(0),
              (QStringList{QStringLiteral("FRIGORÍFICO MODELO LTDA"), QStringLiteral("Relatório de Pesagens"),
                           QStringLiteral("Pecuarista"), QStringLiteral("Data"), QStringLiteral("Valor (R$)"),
                           QStringLiteral("Total geral"), QStringLiteral("0"), QStringLiteral("0,00"),
                           QStringLiteral("Emissão: 15/03/2024 14:30"), QStringLiteral("Página 1 de 1")}));

    report::exportPdf(prepared, pdfPath("vazio.pdf"));
    const QString text = reporttest::pdfText(pdfPath("vazio.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Pecuarista")));
    EXPECT_FALSE(text.contains(QStringLiteral("Total BOI")));
}

TEST_F(ReportEngine, AClosedDataSetPrintsLikeAnEmptyOne) {
    fillWeighings(table, rowsOf(QStringLiteral("BOI"), 3, 1));
    // The three rows were posted before closing, so a count of 0 shows that preparation treats the
    // closed table as having none, and neither reopens it nor throws.
    table.Close();
    ReportLayout layout = weighingListing(&table, false);
    EXPECT_EQ(countTexts(prepare(layout).pageTexts(0), QStringLiteral("BOI ")), 0);
}

// A sub-report of advances under an order: with rows it prints its title, lines and
// total; without rows (or closed) none of its bands print, while the order's own do.
TEST_F(ReportEngine, ASectionShownOnlyWithRowsPrintsNothingWhenEmpty) {
    db::MemTable ordem;
    ordem.AddFieldDef(QStringLiteral("NUMERO"), db::FieldType::Integer);
    ordem.CreateDataSet();
    ordem.Append();
    ordem.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(26701);
    ordem.Post();
    // Returns the layout by value, but its sections still point at ordem and at the table passed
    // in. Both must outlive the call to prepare, not just this lambda.
    auto montaLayout = [&](db::DataSet* linhas) {
        ReportLayout layout;
        report::Section& principal = layout.addSection(&ordem);
        principal.detail.height = 5;
        principal.detail.addField(QStringLiteral("NUMERO"), {0, 0, 40, 5});
        report::Section& adiantamentos = layout.addSection(linhas);
        // Applies to the whole section: without rows its header and footer are dropped along with
        // the detail. The order's own section and the layout's summary are not affected.
        adiantamentos.printWhenEmpty = false;
        adiantamentos.header.height = 5;
        adiantamentos.header.addLabel(QStringLiteral("Adiantamentos"), {0, 0, 60, 5});
        adiantamentos.detail.height = 5;
        adiantamentos.detail.addField(QStringLiteral("VALOR"), {0, 0, 40, 5}, QStringLiteral("#,##0.00"));
        adiantamentos.footer.height = 5;
        adiantamentos.footer.addLabel(QStringLiteral("Total Adiantamento"), {0, 0, 60, 5});
        layout.summary.height = 5;
        layout.summary.addLabel(QStringLiteral("Fim"), {0, 0, 40, 5});
        return layout;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        // Closes the table after it was filled. The "closed" case therefore has the same row as
        // the first one and must still print like "empty".
        bool close;
        QStringList expected;
    } cases[] = {
        {"with rows", {{QStringLiteral("BOI"), QStringLiteral("A"), QDate(2024, 3, 5), 1500}}, false,
         {QStringLiteral("26701"), QStringLiteral("Adiantamentos"), QStringLiteral("1.500,00"), QStringLiteral("Total Adiantamento"),
          QStringLiteral("Fim")}},
        {"empty", {}, false, {QStringLiteral("26701"), QStringLiteral("Fim")}},
        {"closed", {{QStringLiteral("BOI"), QStringLiteral("A"), QDate(2024, 3, 5), 1500}}, true,
         {QStringLiteral("26701"), QStringLiteral("Fim")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that each case defines its fields on a new table, and before
        // the layout so that it is still alive when the layout reads it.
        db::MemTable linhas;
        fillWeighings(linhas, c.rows);
        if (c.close) linhas.Close();
        ReportLayout layout = montaLayout(&linhas);
        EXPECT_EQ(prepare(layout).pageTexts(0), c.expected);
    }
}

TEST_F(ReportEngine, TheDataSetStaysOnItsRow) {
    fillWeighings(table, rowsOf(QStringLiteral("BOI"), 5, 1));
    // Preparing walks all five rows. A screen that shares the table must find it where it was, so
    // the test starts from a middle row: ending on 1 or 5 would give away a missing restore.
    table.SetRecNo(3);
    ReportLayout layout = weighingListing(&table, true);
    prepare(layout);
    EXPECT_EQ(table.RecNo(), 3);
    // If preparing switches the table's controls off while it walks the rows, it has to switch
    // them on again before returning, or bound views would stop following the table.
    EXPECT_FALSE(table.ControlsDisabled());
}

TEST_F(ReportEngine, TwoCopiesPrintOnTheUpperAndLowerHalfOfEachPage) {
    fillWeighings(table, {{QStringLiteral("BOI"), QStringLiteral("José"), QDate(2024, 3, 5), 100},
                          {QStringLiteral("BOI"), QStringLiteral("Maria"), QDate(2024, 3, 6), 200}});
    ReportLayout layout;
    // Each half holds 277 / 2 = 138.5 mm, so the 60 mm detail fits in both.
    layout.copiesPerPage = 2;
    report::Section& section = layout.addSection(&table);
    section.detail.height = 60;
    // One row per page. The first row must not force a break of its own: two rows have to give two
    // pages, with no blank page in front.
    section.detail.newPageBefore = true;
    // The label has no text of its own; the event fills it in for each copy, finding it by this
    // name.
    section.detail.addLabel(QString(), {150, 0, 40, 6}).named(QStringLiteral("Via"));
    section.detail.addField(QStringLiteral("PECUARISTA"), {0, 10, 100, 6});
    section.detail.addField(QStringLiteral("VALOR"), {150, 10, 40, 6}, QStringLiteral("#,##0.00")).alignRight();
    section.detail.addLabel(QStringLiteral("Chave: 7788"), {0, 20, 60, 6}).named(QStringLiteral("Chave"));
    section.detail.beforePrint = [](Band::Event& event) {
        // Runs for each copy, with context.copy counting from 1. Both items are assigned on every
        // run, so the result does not depend on whether changes made for one copy are still there
        // for the next. An event that only ever hid an item would depend on it.
        event.item(QStringLiteral("Via")).text = event.context.copy == 1 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via");
        event.item(QStringLiteral("Chave")).visible = event.context.copy == 2;
    };
    const report::PreparedReport prepared = prepare(layout);

    // One payment line per page, each in two copies.
    ASSERT_EQ(prepared.pageCount(), 2);
    EXPECT_EQ(prepared.pageTexts(0), (QStringList{QStringLiteral("1ª Via"), QStringLiteral("José"), QStringLiteral("100,00"),
                                                  QStringLiteral("2ª Via"), QStringLiteral("José"), QStringLiteral("100,00"),
                                                  QStringLiteral("Chave: 7788")}));
    // Index 1 because the first text in reading order is the copy label at the top of the band;
    // the name follows 10 mm lower.
    EXPECT_EQ(prepared.pageTexts(1)[1], QStringLiteral("Maria"));
    // The second copy starts half the printable height (277 / 2 mm) below the first.
    const double mm = 72.0 / 25.4;
    double firstTop = -1, secondTop = -1;
    for (const report::PreparedItem& item : prepared.pages[0].items) {
        if (item.text == QStringLiteral("1ª Via")) firstTop = item.rect.top();
        if (item.text == QStringLiteral("2ª Via")) secondTop = item.rect.top();
    }
    EXPECT_NEAR(firstTop, 10 * mm, 0.01);
    // 138.5 mm is about 392.6 points. The distance comes from the page being split in two and not
    // from the band, which is only 60 mm high.
    EXPECT_NEAR(secondTop - firstTop, 138.5 * mm, 0.01);
}

// Three copies (the freight letter's page): three strips of a third of the printable
// height each, every band once in each.
TEST_F(ReportEngine, ThreeCopiesPrintInThreeStripsOfThePage) {
    fillWeighings(table, {{QStringLiteral("BOI"), QStringLiteral("José"), QDate(2024, 3, 5), 100}});
    ReportLayout layout;
    layout.copiesPerPage = 3;
    report::Section& section = layout.addSection(&table);
    section.detail.height = 40;
    section.detail.addLabel(QString(), {150, 0, 40, 6}).named(QStringLiteral("Via"));
    section.detail.addField(QStringLiteral("PECUARISTA"), {0, 10, 100, 6});
    section.detail.beforePrint = [](Band::Event& event) {
        // The same counter as with two copies, here running to 3, so the label can be built from
        // the number instead of being chosen case by case.
        event.item(QStringLiteral("Via")).text = QStringLiteral("%1ª Via").arg(event.context.copy);
    };
    const report::PreparedReport prepared = prepare(layout);
    ASSERT_EQ(prepared.pageCount(), 1);
    EXPECT_EQ(prepared.pageTexts(0), (QStringList{QStringLiteral("1ª Via"), QStringLiteral("José"), QStringLiteral("2ª Via"),
                                                  QStringLiteral("José"), QStringLiteral("3ª Via"), QStringLiteral("José")}));
    const double mm = 72.0 / 25.4;
    QList<double> topos;
    // The names repeat in every strip, so the copy labels are the texts that mark where each strip
    // starts. They are collected in item order, which is expected to be strip 1, 2, 3.
    for (const report::PreparedItem& item : prepared.pages[0].items)
        if (item.text.endsWith(QStringLiteral("Via"))) topos << item.rect.top();
    ASSERT_EQ(topos.size(), 3);
    // 277 mm between the margins: 92.33 mm per copy.
    EXPECT_NEAR(topos[1] - topos[0], 277.0 / 3 * mm, 0.01);
    // About 261.7 points, the same as the first gap. The third strip is checked separately because
    // an error in the division could add up from strip to strip.
    EXPECT_NEAR(topos[2] - topos[1], 277.0 / 3 * mm, 0.01);
}

// A band printed several times per row: each printing under the previous one, each
// told its number, the whole run on the page that the first printing opened; the
// page breaks between printings when they no longer fit.
TEST_F(ReportEngine, ABandPrintedSeveralTimesPerRowKnowsItsCopyNumber) {
    fillWeighings(table, {{QStringLiteral("BOI"), QStringLiteral("José"), QDate(2024, 3, 5), 100},
                          {QStringLiteral("BOI"), QStringLiteral("Maria"), QDate(2024, 3, 6), 200}});
    ReportLayout layout;
    report::Section& section = layout.addSection(&table);
    section.detail.height = 100;
    // Unlike copiesPerPage, which splits the page into strips, this repeats one band inside the
    // normal flow: row 1 twice, then row 2 twice. The number of the repetition is bandCopy, not
    // copy.
    section.detail.printsPerRow = 2;
    section.detail.addField(QStringLiteral("PECUARISTA"), {0, 0, 100, 6});
    section.detail.addCalc(QStringLiteral("Via"), {150, 0, 40, 6},
                           [](const report::PrintContext& c) { return QStringLiteral("%1ª Via").arg(c.bandCopy); });
    std::vector<std::pair<int, int>> printings;  // row and copy, as the event saw them
    section.detail.beforePrint = [&printings](Band::Event& event) {
        // An event can run more often than its band is printed. Row 2 would start at 200 mm and
        // end at 300 mm, past the 277 mm available, so its first run is discarded and repeated on
        // page 2. Handlers that count or add up have to allow for this.
        printings.emplace_back(event.context.recordNumber, event.context.bandCopy);
    };
    const report::PreparedReport prepared = prepare(layout);

    // The second row's first printing breaks the page: its event runs again there.
    EXPECT_EQ(printings, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 1}, {2, 2}}));
    // 277 mm a page: two printings of 100 mm fit, the third breaks the page.
    ASSERT_EQ(prepared.pageCount(), 2);
    EXPECT_EQ(prepared.pageTexts(0), (QStringList{QStringLiteral("José"), QStringLiteral("1ª Via"), QStringLiteral("José"),
                                                  QStringLiteral("2ª Via")}));
    EXPECT_EQ(prepared.pageTexts(1), (QStringList{QStringLiteral("Maria"), QStringLiteral("1ª Via"), QStringLiteral("Maria"),
                                                  QStringLiteral("2ª Via")}));
    const double mm = 72.0 / 25.4;
    std::vector<double> tops;
    for (const report::PreparedItem& item : prepared.pages[0].items)
        if (item.text.endsWith(QStringLiteral("Via"))) tops.push_back(item.rect.top());
    ASSERT_EQ(tops.size(), 2u);
    // The second printing lies a full band height lower, 100 mm or about 283.5 points, with
    // nothing in between.
    EXPECT_NEAR(tops[1] - tops[0], 100 * mm, 0.01);
}

// A band whose event sets its height: a filler that closes the page above the page
// footer, whatever the rows before it took; a second event shrinks its band to 0.
TEST_F(ReportEngine, ABandEventSetsTheHeightOfItsPrinting) {
    fillWeighings(table, rowsOf(QStringLiteral("BOI"), 3, 10));
    ReportLayout layout;
    // The page footer is there to prove that spaceLeft already leaves its 10 mm out; without one,
    // the room and the whole page would be the same.
    layout.pageFooter.height = 10;
    layout.pageFooter.addLabel(QStringLiteral("rodapé"), {0, 0, 50, 6});
    report::Section& section = layout.addSection(&table);
    section.detail.height = 20;
    section.detail.addField(QStringLiteral("PECUARISTA"), {0, 0, 100, 6});
    section.detail.beforePrint = [](Band::Event& event) {
        // The height decides only how far the next band moves down, not whether the items print.
        // To drop the row altogether an event clears event.print instead.
        if (event.context.recordNumber == 2) event.height = 0;  // the row's text still prints
    };
    section.footer.height = 5;
    section.footer.addBox({0, 0, 190, 5}).named(QStringLiteral("Moldura"));
    double room = -1;
    section.footer.beforePrint = [&room](Band::Event& event) {
        // The space is measured where this footer is about to start, after the rows: 277 - 10 - 40
        // = 227 mm.
        room = event.context.spaceLeft;
        event.height = event.context.spaceLeft;
        // Setting the band's height does not resize the items in it. Without this line the band
        // would fill the page while the frame stayed 5 mm high.
        event.item(QStringLiteral("Moldura")).rect.setHeight(event.context.spaceLeft);
    };
    layout.summary.height = 8;
    layout.summary.addLabel(QStringLiteral("fim"), {0, 0, 50, 6});
    const report::PreparedReport prepared = prepare(layout);

    // 277 mm less the 10 mm footer and the rows: 20 + 0 + 20 mm.
    EXPECT_NEAR(room, 277 - 10 - 40, 1e-6);
    const double mm = 72.0 / 25.4;
    const auto& page = prepared.pages[0].items;
    const auto box = std::find_if(page.begin(), page.end(), [](const report::PreparedItem& i) { return i.kind == report::ItemKind::Box; });
    ASSERT_NE(box, page.end());
    // The frame starts 50 mm from the top of the sheet, the 10 mm margin plus two rows of 20 mm,
    // and ends at 277 mm, exactly where the page footer begins.
    EXPECT_NEAR(box->rect.top(), (10 + 40) * mm, 0.01);
    EXPECT_NEAR(box->rect.bottom(), (10 + 267) * mm, 0.01);
    // The second row's text stands where the third row starts.
    double second = -1, third = -1;
    for (const report::PreparedItem& item : page) {
        if (item.text == QStringLiteral("BOI 2")) second = item.rect.top();
        if (item.text == QStringLiteral("BOI 3")) third = item.rect.top();
    }
    // Row 2 took no height, so row 3 starts at the same point and the two texts lie on each other.
    // This is the visible effect of height 0 with items still printing.
    EXPECT_NEAR(second, third, 0.01);
    // The filler took the page: the summary opens the next one.
    ASSERT_EQ(prepared.pageCount(), 2);
    EXPECT_EQ(prepared.pageTexts(1), (QStringList{QStringLiteral("fim"), QStringLiteral("rodapé")}));
}

TEST_F(ReportEngine, BandEventsHideRowsAndChangeFonts) {
    fillWeighings(table, {{QStringLiteral("BOI"), QStringLiteral("zero"), QDate(2024, 1, 1), 0},
                          {QStringLiteral("BOI"), QStringLiteral("grande"), QDate(2024, 1, 1), 5000},
                          {QStringLiteral("BOI"), QStringLiteral("pequeno"), QDate(2024, 1, 1), 10}});
    ReportLayout layout = weighingListing(&table, false);
    // The shared listing leaves this item unnamed, and events look items up by name. Index 2 is
    // the value, after the farmer and the date, so the index must follow if the listing's detail
    // items change order.
    layout.sections[0].detail.items[2].named(QStringLiteral("Valor"));
    layout.sections[0].detail.beforePrint = [](Band::Event& event) {
        const double valor = event.context.dataSet->FieldByName(QStringLiteral("VALOR")).AsFloat();
        event.print = valor != 0;
        // Assigned for every row and not only switched on. The 10,00 row comes right after the
        // 5.000,00 one, so bold carried over from it would show up there.
        event.item(QStringLiteral("Valor")).font.bold = valor > 1000;
    };
    const report::PreparedReport prepared = prepare(layout);
    const QStringList texts = prepared.pageTexts(0);
    EXPECT_FALSE(texts.contains(QStringLiteral("zero")));
    EXPECT_TRUE(texts.contains(QStringLiteral("grande")));
    for (const report::PreparedItem& item : prepared.pages[0].items) {
        if (item.text == QStringLiteral("5.000,00")) {
            EXPECT_TRUE(item.font.bold);
        }
        if (item.text == QStringLiteral("10,00")) {
            EXPECT_FALSE(item.font.bold);
        }
    }
    // Hidden rows take no room: "pequeno" sits right under "grande".
    double grande = 0, pequeno = 0;
    for (const report::PreparedItem& item : prepared.pages[0].items) {
        if (item.text == QStringLiteral("grande")) grande = item.rect.top();
        if (item.text == QStringLiteral("pequeno")) pequeno = item.rect.top();
    }
    // One detail height, 5 mm or about 14.2 points. The hidden row comes first, so this gap shows
    // that the visible rows follow each other closely.
    EXPECT_NEAR(pequeno - grande, 5 * 72.0 / 25.4, 0.01);
}

TEST_F(ReportEngine, AStretchingMemoPushesTheNextBandDown) {
    // Each run of five x becomes "texto ", giving 60 short words. The blanks matter: they are the
    // places where the text can wrap.
    fillWeighings(table, {{QStringLiteral("BOI"), QString(300, QLatin1Char('x')).replace(QStringLiteral("xxxxx"), QStringLiteral("texto ")),
                           QDate(2024, 1, 1), 1},
                          {QStringLiteral("BOI"), QStringLiteral("curto"), QDate(2024, 1, 1), 2}});
    ReportLayout layout;
    report::Section& section = layout.addSection(&table);
    section.detail.height = 5;
    // Aligned to the top so that the text starts at the item's upper edge however far the item
    // grows.
    section.detail.addField(QStringLiteral("PECUARISTA"), {0, 0, 40, 5}).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    const report::PreparedReport prepared = prepare(layout);
    double first = 0, second = 0, firstHeight = 0;
    for (const report::PreparedItem& item : prepared.pages[0].items) {
        if (item.text.startsWith(QStringLiteral("texto"))) {
            first = item.rect.top();
            firstHeight = item.rect.height();
        }
        if (item.text == QStringLiteral("curto")) second = item.rect.top();
    }
    // 300 characters do not fit one 40 mm line: the memo and its band grow.
    EXPECT_GT(firstHeight, 3 * 5 * 72.0 / 25.4);
    // The item starts at the top of its band and is the only one in it, so the band must have
    // grown to exactly the item's height for the next row to begin there.
    EXPECT_NEAR(second - first, firstHeight, 0.01);
}

// A contract page: HTML paragraphs grow their item and push the next band down, read
// back as plain text and drawn into the PDF; pages past the limit are dropped.
TEST_F(ReportEngine, RichTextGrowsWithItsParagraphsAndThePageLimitCutsPages) {
    fillWeighings(table, {{QStringLiteral("BOI"), QStringLiteral("a"), QDate(2024, 1, 1), 1},
                          {QStringLiteral("BOI"), QStringLiteral("b"), QDate(2024, 1, 1), 2}});
    QString html = QStringLiteral("<p align=\"center\"><b>CONTRATO</b></p>");
    // With the title this makes 13 paragraphs. The bold word in the middle of each shows that tags
    // vanish from the plain text without splitting the sentence.
    for (int i = 1; i <= 12; ++i) html += QStringLiteral("<p>Cláusula %1: o <b>VENDEDOR</b> entrega o gado.</p>").arg(i);
    ReportLayout layout;
    report::Section& section = layout.addSection(&table);
    section.detail.height = 5;
    section.detail.addLabel(html, {0, 0, 100, 5}).html().named(QStringLiteral("Contrato"));
    section.footer.height = 5;
    section.footer.addLabel(QStringLiteral("Fim"), {0, 0, 20, 5});
    const report::PreparedReport prepared = prepare(layout);
    ASSERT_GE(prepared.pageCount(), 1);
    const QStringList texts = prepared.pageTexts(0);
    ASSERT_GE(texts.size(), 1);
    EXPECT_EQ(texts.front().split(QLatin1Char('\n')).value(0), QStringLiteral("CONTRATO"));
    EXPECT_EQ(texts.front().split(QLatin1Char('\n')).value(3), QStringLiteral("Cláusula 3: o VENDEDOR entrega o gado."));
    // Thirteen paragraphs of 9 pt are far taller than the 5 mm the item was given, and
    // the second row starts where the first one's text ends.
    double first = -1, firstHeight = 0, second = -1;
    for (const report::PreparedItem& item : prepared.pages[0].items) {
        // The item's text is the whole contract, the same in both rows, so its name identifies it.
        // The first match gives the start and the height, the second only the start.
        if (item.name != QStringLiteral("Contrato")) continue;
        if (first < 0) {
            first = item.rect.top();
            firstHeight = item.rect.height();
        } else if (second < 0) {
            second = item.rect.top();
        }
    }
    // 13 × 9 = 117 points is what the lines need even without any spacing, against the 14.2 points
    // of the 5 mm given to the item.
    EXPECT_GT(firstHeight, 13 * 9.0);
    EXPECT_NEAR(second - first, firstHeight, 0.01);
    report::exportPdf(prepared, pdfPath("contrato.pdf"));
    EXPECT_TRUE(reporttest::pdfText(pdfPath("contrato.pdf")).contains(QStringLiteral("Cláusula 12: o VENDEDOR entrega o gado.")));

    // Each row on a page of its own: three pages (two rows and the footer's), cut to one.
    section.detail.height = 280;
    // A band of 280 mm is taller than the 277 mm available and still prints, one to a page,
    // instead of breaking pages for ever. The same layout is prepared again here after a change,
    // so the earlier preparation must leave nothing behind in it.
    const report::PreparedReport tall = prepare(layout);
    ASSERT_GE(tall.pageCount(), 2);
    layout.pageLimit = 1;
    const report::PreparedReport cut = prepare(layout);
    ASSERT_EQ(cut.pageCount(), 1);
    // The limit only drops later pages. The texts can be compared directly because this layout
    // prints no {PAGES}, which would differ between the two.
    EXPECT_EQ(cut.pageTexts(0), tall.pageTexts(0));
}

TEST_F(ReportEngine, ABarcodeFromAFieldIsDrawnOnThePage) {
    table.AddFieldDef(QStringLiteral("CODIGO_BARRAS"), db::FieldType::String, 44);
    table.CreateDataSet();
    table.Append();
    // Interleaved 2 of 5 encodes digits in pairs, so the code must have an even number of them: 44
    // digits make 22 pairs.
    table.FieldByName(QStringLiteral("CODIGO_BARRAS")).SetAsString(QStringLiteral("23797552000003700003381260007827139500006330"));
    table.Post();
    ReportLayout layout;
    report::Section& section = layout.addSection(&table);
    section.detail.height = 20;
    section.detail.addBarcode(report::BarcodeKind::Interleaved2of5, {0, 0, 103, 13}, {}, QStringLiteral("CODIGO_BARRAS"));
    const report::PreparedReport prepared = prepare(layout);

    // Drawn at 150 dpi, where a millimetre is about 5.9 pixels. The item's corner is then near
    // pixel (59, 59) and the bars cover about 608 × 76 pixels.
    const QImage page = report::renderPageImage(prepared, 0, 150);
    // The bars occupy 103 × 13 mm from the margin corner (10 mm, 10 mm).
    const double px = 150 / 25.4;
    const QImage bars = page.copy(QRect(QPoint(int(10 * px), int(10 * px)), QSize(int(103 * px), int(13 * px))));
    int dark = 0;
    // Looks along a single row of pixels at half the height, which crosses every bar once.
    for (int x = 0; x < bars.width(); ++x)
        if (qGray(bars.pixel(x, bars.height() / 2)) < 128) ++dark;
    // Between a quarter and three quarters of the width must be dark, roughly 152 to 456 of 608
    // pixels. An empty area fails the first limit and a solid block the second, without fixing the
    // exact bar widths.
    EXPECT_GT(dark, bars.width() / 4);
    EXPECT_LT(dark, bars.width() * 3 / 4);
    // Nothing is drawn to the right of the item.
    const QImage outside = page.copy(QRect(QPoint(int(120 * px), int(10 * px)), QSize(int(50 * px), int(13 * px))));
    // The item ends at 10 + 103 = 113 mm and the strip examined runs from 120 to 170 mm. The 7 mm
    // between them keep softened bar edges out of the count, so even one dark pixel is an error.
    int stray = 0;
    for (int y = 0; y < outside.height(); ++y)
        for (int x = 0; x < outside.width(); ++x)
            if (qGray(outside.pixel(x, y)) < 128) ++stray;
    EXPECT_EQ(stray, 0);
}

TEST_F(ReportEngine, AnInvalidBarcodeFailsTheReportInPortuguese) {
    fillWeighings(table, rowsOf(QStringLiteral("BOI"), 1, 1));
    ReportLayout layout;
    report::Section& section = layout.addSection(&table);
    section.detail.height = 20;
    // The field holds "BOI 1", and letters cannot be encoded in this symbology. The error comes
    // from preparing the report, so no page is drawn first.
    section.detail.addBarcode(report::BarcodeKind::Interleaved2of5, {0, 0, 103, 13}, {}, QStringLiteral("PECUARISTA"));
    EXPECT_THROW(prepare(layout), report::EReportError);
}

TEST_F(ReportEngine, AFieldTheDataSetLacksIsAMistakeOfTheLayout) {
    fillWeighings(table, rowsOf(QStringLiteral("BOI"), 1, 1));
    ReportLayout layout;
    layout.addSection(&table).detail.addField(QStringLiteral("NAO_EXISTE"), {0, 0, 10, 5});
    layout.sections[0].detail.height = 5;
    // A wrong field name lies in the program and not in the data, hence std::logic_error here and
    // EReportError for the bad barcode. The table has a row, so the field really is asked for.
    EXPECT_THROW(prepare(layout), std::logic_error);
}

TEST_F(ReportEngine, AnItemMayReadAnotherDataSetThanItsBand) {
    fillWeighings(table, rowsOf(QStringLiteral("BOI"), 2, 1));
    db::MemTable empresa;
    empresa.AddFieldDef(QStringLiteral("RAZAO_SOCIAL"), db::FieldType::String, 60);
    empresa.CreateDataSet();
    empresa.Append();
    empresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QStringLiteral("FRIGORÍFICO PLANTA 4"));
    empresa.Post();
    ReportLayout layout;
    layout.pageHeader.height = 10;
    // A page header belongs to no section, so from() tells the item which table to read.
    layout.pageHeader.addField(QStringLiteral("RAZAO_SOCIAL"), {0, 0, 100, 6}).from(&empresa);
    report::Section& section = layout.addSection(&table);
    section.detail.height = 5;
    section.detail.addField(QStringLiteral("PECUARISTA"), {0, 0, 50, 5});
    // While the section walks its own two rows, empresa stays on its single row, so the same
    // company name prints beside "BOI 1" and "BOI 2".
    section.detail.addField(QStringLiteral("RAZAO_SOCIAL"), {60, 0, 50, 5}).from(&empresa);
    EXPECT_EQ(prepare(layout).pageTexts(0),
              (QStringList{QStringLiteral("FRIGORÍFICO PLANTA 4"), QStringLiteral("BOI 1"), QStringLiteral("FRIGORÍFICO PLANTA 4"),
                           QStringLiteral("BOI 2"), QStringLiteral("FRIGORÍFICO PLANTA 4")}));
}

// A text's display format is an edit mask: a document stored as digits prints with
// its separator, from a field as from a calculated item.
TEST_F(ReportEngine, ATextWithADisplayFormatPrintsThroughItsEditMask) {
    db::MemTable empresa;
    empresa.AddFieldDef(QStringLiteral("CGC"), db::FieldType::String, 20);
    empresa.CreateDataSet();
    empresa.Append();
    empresa.FieldByName(QStringLiteral("CGC")).SetAsString(QStringLiteral("800123456"));
    empresa.Post();
    ReportLayout layout;
    report::Section& section = layout.addSection(&empresa);
    section.detail.height = 5;
    // The mask takes the digits from left to right and inserts its hyphen before the last one:
    // 800123456 becomes 80012345-6. On a number the format would be a pattern such as #,##0.00
    // instead.
    section.detail.addField(QStringLiteral("CGC"), {0, 0, 40, 5}, QStringLiteral("00000000-0;0"));
    // The return type is spelled out as QVariant; the mask applies because the value inside it is
    // a string, as it would be from a string field.
    section.detail.addCalc(QStringLiteral("Calculado"), {50, 0, 40, 5}, [](const report::PrintContext&) -> QVariant {
        return QStringLiteral("123456789");
    }).format(QStringLiteral("00000000-0;0"));
    // The same field without a format prints the stored digits, which shows that the mask changes
    // the printed text and not the table.
    section.detail.addField(QStringLiteral("CGC"), {100, 0, 40, 5});
    EXPECT_EQ(prepare(layout).pageTexts(0),
              (QStringList{QStringLiteral("80012345-6"), QStringLiteral("12345678-9"), QStringLiteral("800123456")}));
}

TEST_F(ReportEngine, PrintingToAPrinterDrawsTheSamePages) {
    // Rows have 239 mm on a page, between the titles' 28 mm and the footer at 267 mm. That is room
    // for 47 of 5 mm, so the other 13, "BOI 60" among them, go to page 2.
    fillWeighings(table, rowsOf(QStringLiteral("BOI"), 60, 2));
    ReportLayout layout = weighingListing(&table, false);
    const report::PreparedReport prepared = prepare(layout);
    ASSERT_EQ(prepared.pageCount(), 2);

    // The PDF format makes QPrinter write a file, so the printing path runs without a printer
    // installed.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath("impressora.pdf"));
    // First and last page count from 1 and are both included, so 2, 2 prints one page. It still
    // says "Página 2 de 2", because the numbers were fixed during preparation and do not follow
    // the range.
    report::printReport(prepared, printer, 2, 2);
    const QStringList pages = reporttest::pdfPages(pdfPath("impressora.pdf"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Página 2 de 2")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("BOI 60")));
}

TEST_F(ReportEngine, LandscapePagesAreWiderThanTall) {
    fillWeighings(table, rowsOf(QStringLiteral("BOI"), 1, 2));
    ReportLayout layout = weighingListing(&table, false);
    layout.page.orientation = QPageLayout::Landscape;
    const report::PreparedReport prepared = prepare(layout);
    // Half a point of tolerance, since 297 mm is 841.9 points and paper sizes are often held as
    // whole points.
    EXPECT_NEAR(prepared.pageSizePoints().width(), 297 * 72.0 / 25.4, 0.5);
    const QImage image = report::renderPageImage(prepared, 0, 50);
    EXPECT_GT(image.width(), image.height());
}

}  // namespace

namespace {

// Species of a lot (master) and, per species, its classifications: the detail
// table of each species is reopened for it, as a query with the species bound.
TEST(ReportEngineSubReports, EachMasterRowPrintsItsOwnSubReportWithItsTotals) {
    db::MemTable especies;
    especies.AddFieldDef(QStringLiteral("ESPECIE"), db::FieldType::String, 20);
    especies.CreateDataSet();
    for (const char* e : {"BOI", "VACA", "NOVILHA"}) {
        especies.Append();
        especies.FieldByName(QStringLiteral("ESPECIE")).SetAsString(QString::fromLatin1(e));
        especies.Post();
    }
    // Left on the middle row to show two things: the report still begins with BOI, and the table
    // is back on row 2 at the end.
    especies.SetRecNo(2);
    // NOVILHA has an entry with an empty list, not a missing one: at() in the callback throws
    // std::out_of_range for an unknown key.
    const std::map<QString, std::vector<std::pair<QString, double>>> classes{
        {QStringLiteral("BOI"), {{QStringLiteral("B1"), 10}, {QStringLiteral("B2"), 5}}},
        {QStringLiteral("VACA"), {{QStringLiteral("V1"), 7}}},
        {QStringLiteral("NOVILHA"), {}}};
    db::MemTable classificacao;
    classificacao.AddFieldDef(QStringLiteral("CLASSE"), db::FieldType::String, 20);
    classificacao.AddFieldDef(QStringLiteral("PESO"), db::FieldType::Float);
    classificacao.CreateDataSet();

    ReportLayout layout;
    report::Section& master = layout.addSection(&especies);
    master.detail.height = 6;
    master.detail.addField(QStringLiteral("ESPECIE"), {0, 0, 50, 6}).bold();
    report::Section& sub = master.addSubReport(&classificacao);
    std::vector<QString> preparadas;
    // Called once for each master row, before the sub-report's bands, with the context's data set
    // being the master and standing on that row. It is the place to load the matching detail rows.
    sub.prepare = [&](const report::PrintContext& c) {
        const QString especie = c.dataSet->FieldByName(QStringLiteral("ESPECIE")).AsString();
        preparadas.push_back(especie);
        // Removes the previous species' rows and keeps the fields. Left in place, BOI's 15 would
        // be added to VACA's 7 and its total would print 22,00.
        classificacao.EmptyDataSet();
        for (const auto& [classe, peso] : classes.at(especie)) {
            classificacao.Append();
            classificacao.FieldByName(QStringLiteral("CLASSE")).SetAsString(classe);
            classificacao.FieldByName(QStringLiteral("PESO")).SetAsFloat(peso);
            classificacao.Post();
        }
    };
    // Printing when empty is left as it is by default, so NOVILHA, which has no rows, still shows
    // this header and a total of 0,00.
    sub.header.height = 5;
    sub.header.addLabel(QStringLiteral("Classificação"), {10, 0, 40, 5});
    sub.detail.height = 5;
    sub.detail.addField(QStringLiteral("CLASSE"), {10, 0, 40, 5});
    sub.detail.addField(QStringLiteral("PESO"), {60, 0, 30, 5}, QStringLiteral("#,##0.00"));
    sub.footer.height = 5;
    sub.footer.addLabel(QStringLiteral("Total Produto:"), {10, 0, 40, 5});
    // Starts again for every master row: 10 + 5 = 15,00 for BOI, 7,00 for VACA and 0,00 for
    // NOVILHA.
    sub.footer.addAggregate(AggregateKind::Sum, QStringLiteral("PESO"), {60, 0, 30, 5}, QStringLiteral("#,##0.00"));
    master.footer.height = 5;
    // Belongs to the master section, so it counts the 3 species and ignores the rows of the
    // sub-report printed between them.
    master.footer.addAggregate(AggregateKind::Count, QStringLiteral("ESPECIE"), {0, 0, 30, 5});

    const report::PreparedReport prepared = report::prepareReport(layout, {.now = kPrintedAt});
    // The order and the absence of repeats both matter: a prepare that ran twice for a row would
    // reload the table, which for a real query costs a second trip to the data.
    EXPECT_EQ(preparadas, (std::vector<QString>{QStringLiteral("BOI"), QStringLiteral("VACA"), QStringLiteral("NOVILHA")}));
    const QString t = QStringLiteral("Classificação"), p = QStringLiteral("Total Produto:");
    EXPECT_EQ(prepared.pageTexts(0),
              (QStringList{QStringLiteral("BOI"), t, QStringLiteral("B1"), QStringLiteral("10,00"), QStringLiteral("B2"),
                           QStringLiteral("5,00"), p, QStringLiteral("15,00"), QStringLiteral("VACA"), t,
                           QStringLiteral("V1"), QStringLiteral("7,00"), p, QStringLiteral("7,00"),
                           QStringLiteral("NOVILHA"), t, p, QStringLiteral("0,00"), QStringLiteral("3")}));
    EXPECT_EQ(especies.RecNo(), 2);
}

}  // namespace

namespace {

// Lines of two lots grouped by lot; after each lot's footer, the lot's own summary
// from another table, reopened for the lot whose footer was just printed.
TEST(ReportEngineSubReports, AGroupFooterIsFollowedByItsGroupsSubReport) {
    db::MemTable linhas;
    linhas.AddFieldDef(QStringLiteral("LOTE"), db::FieldType::Integer);
    linhas.AddFieldDef(QStringLiteral("PESO"), db::FieldType::Float);
    linhas.CreateDataSet();
    // The loop ends with the cursor on the last row, and nothing calls First. The expected texts
    // still begin with lot 1, so the report has to go to the start by itself.
    for (const auto& [lote, peso] : std::vector<std::pair<int, double>>{{1, 10}, {1, 5}, {2, 7}}) {
        linhas.Append();
        linhas.FieldByName(QStringLiteral("LOTE")).SetAsInteger(lote);
        linhas.FieldByName(QStringLiteral("PESO")).SetAsFloat(peso);
        linhas.Post();
    }
    db::MemTable resumo;
    resumo.AddFieldDef(QStringLiteral("QUALIDADE"), db::FieldType::String, 20);
    resumo.CreateDataSet();

    ReportLayout layout;
    report::Section& s = layout.addSection(&linhas);
    s.detail.height = 5;
    s.detail.addField(QStringLiteral("PESO"), {0, 0, 30, 5}, QStringLiteral("#,##0.00"));
    report::Group& lote = s.addGroup(QStringLiteral("Lote"), {QStringLiteral("LOTE")});
    lote.header.height = 5;
    lote.header.addField(QStringLiteral("LOTE"), {0, 0, 30, 5});
    lote.footer.height = 5;
    lote.footer.addAggregate(AggregateKind::Sum, QStringLiteral("PESO"), {0, 0, 30, 5}, QStringLiteral("#,##0.00"));
    // Hung on the group and not on the section, so it runs after each lot's footer instead of
    // after each line.
    report::Section& sub = lote.addSubReport(&resumo);
    std::vector<int> preparados;
    sub.prepare = [&](const report::PrintContext& c) {
        // Lot 1 is known to be finished only once the first line of lot 2 has been seen. The data
        // set must nevertheless stand on a line of lot 1 here, or the summary for lot 2 would be
        // loaded under lot 1's footer.
        const int l = c.dataSet->FieldByName(QStringLiteral("LOTE")).AsInteger();
        preparados.push_back(l);
        resumo.EmptyDataSet();
        resumo.Append();
        resumo.FieldByName(QStringLiteral("QUALIDADE")).SetAsString(QStringLiteral("Q%1").arg(l));
        resumo.Post();
    };
    sub.detail.height = 5;
    sub.detail.addField(QStringLiteral("QUALIDADE"), {40, 0, 30, 5});

    const report::PreparedReport prepared = report::prepareReport(layout, {.now = kPrintedAt});
    EXPECT_EQ(preparados, (std::vector<int>{1, 2}));
    // Lot 1 reads as header, 10,00, 5,00, total 15,00 and then its own summary Q1. In lot 2 the
    // value 7,00 appears twice, once as the line and once as the total; its footer is triggered by
    // the end of the data, as no other lot follows.
    EXPECT_EQ(prepared.pageTexts(0), (QStringList{"1", "10,00", "5,00", "15,00", "Q1", "2", "7,00", "7,00", "Q2"}));
}

}  // namespace
