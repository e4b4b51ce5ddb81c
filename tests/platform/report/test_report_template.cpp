/*
 * Checks that a report layout survives being written to JSON and read back, that the reloaded
 * layout can be printed, and that unusable JSON is refused with a clear message. The first test
 * works on a layout stuffed with settings and compares both the JSON text and selected values. The
 * second builds a small layout, reloads it, binds tables and a callback by name, and only then
 * prepares the report. The last test runs once per malformed document and compares the start of
 * the error message.
 */
#include "platform/report/ReportTemplate.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/data/MemTable.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"

namespace {

// A layout that uses every kind of item and band setting a template must carry.
report::ReportLayout fullLayout() {
    report::ReportLayout layout;
    layout.name = QStringLiteral("ACERTO_RECIBO");
    layout.title = QStringLiteral("Recibo");
    layout.unit = report::Unit::Pixel96;
    layout.page.size = QPageSize::Letter;
    layout.page.orientation = QPageLayout::Landscape;
    // Four different margins make a swap of two sides during reading show up as different text
    // when the layout is written again.
    layout.page.margins = QMarginsF(5, 6, 7, 8);
    layout.copiesPerPage = 2;
    layout.pageHeaderOnFirstPage = false;
    layout.pageHeader.height = 40;
    layout.pageHeader.background = QColor(QStringLiteral("#c0c0c0"));
    // One solid colour lets the round-trip test read a single pixel to learn whether the picture
    // data came through.
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    layout.pageHeader.addImage(logo, {0, 0, 80, 40}, false).named(QStringLiteral("Logo"));
    layout.pageHeader.addLabel(QStringLiteral("Título do Relatório"), {100, 0, 400, 20})
        .bold()
        .italic()
        .size(13)
        .family(QStringLiteral("Courier New"))
        .alignRight()
        .framed(report::FrameLeft | report::FrameRight);
    // No data set pointer is given here, so the section is tied to its data by dataSetName alone,
    // which is text and can be stored in JSON.
    report::Section& section = layout.addSection(nullptr, QStringLiteral("Linhas"));
    section.dataSetName = QStringLiteral("Q_AcertoFormaPagamento");
    section.newPageBefore = true;
    section.printWhenEmpty = false;
    report::Group& group = section.addGroup(QStringLiteral("Linha"), {QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO")});
    group.header.height = 10;
    group.header.newPageBefore = true;
    group.header.keepWithNext = true;
    group.footer.height = 12;
    group.footer.addAggregate(report::AggregateKind::Average, QStringLiteral("VALOR"), {0, 0, 100, 12}, QStringLiteral("#,##0.00"));
    section.detail.height = 30;
    section.detail.addField(QStringLiteral("VALOR"), {0, 0, 100, 20}, QStringLiteral("#,##0.00;-#,##0.00"))
        .wrap()
        .fill(Qt::yellow);
    section.detail.addCalc(QStringLiteral("Extenso"), {0, 20, 300, 10}, {});
    section.detail.addBarcode(report::BarcodeKind::Interleaved2of5, {0, 0, 415, 49}, {}, QStringLiteral("BARRAS"));
    // Applies to the item added last, so this must stay directly after addBarcode.
    section.detail.items.back().barcodeText = true;
    section.detail.addLine(QLineF(0, 29, 700, 29), 2);
    section.detail.addBox({0, 0, 700, 30}, 0.25).visible = false;
    layout.pageFooter.height = 15;
    layout.pageFooter.addSystem(QStringLiteral("Página {PAGE} de {PAGES}"), {0, 0, 200, 15});
    return layout;
}

TEST(ReportTemplate, JsonKeepsEverySettingOfTheLayout) {
    const QByteArray json = report::layoutToJson(fullLayout());
    const report::ReportLayout back = report::layoutFromJson(json);
    // Written again, the read layout gives the same text: nothing was lost on the way.
    EXPECT_EQ(report::layoutToJson(back), json);
    // Equal text cannot reveal a setting that the writer leaves out, because it would be missing
    // from both texts. These checks therefore compare the read values with what fullLayout set.
    EXPECT_EQ(back.unit, report::Unit::Pixel96);
    EXPECT_EQ(back.page.size, QPageSize::Letter);
    EXPECT_EQ(back.copiesPerPage, 2);
    // Stops the test here if the section count is wrong, before sections[0] is indexed below.
    ASSERT_EQ(back.sections.size(), 1u);
    EXPECT_EQ(back.sections[0].dataSetName, QStringLiteral("Q_AcertoFormaPagamento"));
    EXPECT_FALSE(back.sections[0].printWhenEmpty);
    EXPECT_EQ(back.sections[0].groups[0].keyFields, QStringList{QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO")});
    // Items keep the order in which they were added: index 0 is the logo and index 1 the title
    // label. Inserting an item earlier in fullLayout shifts these indexes, as it does for the
    // barcode at detail index 2.
    const report::Item& title = back.pageHeader.items[1];
    EXPECT_EQ(title.text, QStringLiteral("Título do Relatório"));
    // fullLayout asks only for right alignment, yet vertical centring is expected to be kept
    // beside it.
    EXPECT_EQ(title.alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(title.frame, unsigned(report::FrameLeft | report::FrameRight));
    EXPECT_EQ(back.pageHeader.items[0].image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(back.sections[0].detail.items[2].barcode, report::BarcodeKind::Interleaved2of5);
}

TEST(ReportTemplate, ALoadedTemplatePrintsOnceItsDataSetAndCallbacksAreBound) {
    report::ReportLayout layout;
    layout.name = QStringLiteral("LISTA");
    report::Section& section = layout.addSection(nullptr);
    section.dataSetName = QStringLiteral("Q_Lista");
    section.detail.height = 5;
    section.detail.addField(QStringLiteral("NOME"), {0, 0, 50, 5});
    section.detail.addCalc(QStringLiteral("Dobro"), {60, 0, 30, 5}, {}, QStringLiteral("#,##0.00"));
    // This field takes its value from a data set of its own, named Q_Empresa, instead of the
    // section's Q_Lista.
    section.detail.addField(QStringLiteral("RAZAO_SOCIAL"), {100, 0, 50, 5}).from(nullptr, QStringLiteral("Q_Empresa"));
    // The reloaded layout knows its data sets and the calculation only by name, so the bindings
    // below must come before prepareReport.
    report::ReportLayout loaded = report::layoutFromJson(report::layoutToJson(layout));

    db::MemTable table;
    table.AddFieldDef(QStringLiteral("NOME"), db::FieldType::String, 20);
    table.AddFieldDef(QStringLiteral("VALOR"), db::FieldType::Float);
    table.CreateDataSet();
    table.Append();
    table.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Ana"));
    table.FieldByName(QStringLiteral("VALOR")).SetAsFloat(600.25);
    table.Post();
    db::MemTable empresa;
    empresa.AddFieldDef(QStringLiteral("RAZAO_SOCIAL"), db::FieldType::String, 60);
    empresa.CreateDataSet();
    empresa.Append();
    empresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QStringLiteral("PLANTA 4"));
    empresa.Post();
    // The layout spells this name Q_Lista; binding it in lower case shows that letter case does
    // not matter.
    loaded.bindDataSet(QStringLiteral("q_lista"), &table);
    loaded.bindDataSet(QStringLiteral("Q_Empresa"), &empresa);
    loaded.bindCalc(QStringLiteral("Dobro"), [](const report::PrintContext& c) {
        // The context gives the callback the section's table. For the single row it returns 600.25
        // * 2 = 1200.5, which the item's format prints as "1.200,50".
        return c.dataSet->FieldByName(QStringLiteral("VALOR")).AsFloat() * 2;
    });
    // One row gives one text per detail item, in the order they were added: field, calculation,
    // then the field from the second table.
    EXPECT_EQ(report::prepareReport(loaded).pageTexts(0), (QStringList{QStringLiteral("Ana"), QStringLiteral("1.200,50"), QStringLiteral("PLANTA 4")}));
    // Neither Q_Outro nor Nada occurs in the layout, and binding such a name must throw instead of
    // being silently ignored.
    EXPECT_THROW(loaded.bindDataSet(QStringLiteral("Q_Outro"), &table), std::logic_error);
    EXPECT_THROW(loaded.bindCalc(QStringLiteral("Nada"), {}), std::logic_error);
}

// One refused document. The name becomes part of the test's name, so it must be unique and use
// only letters, digits and underscores; message is the UTF-8 start of the expected error text.
struct BadTemplate {
    const char* name;
    QByteArray json;
    const char* message;
};

class BadTemplates : public ::testing::TestWithParam<BadTemplate> {};

TEST_P(BadTemplates, AreRefusedWithAMessage) {
    try {
        report::layoutFromJson(GetParam().json);
        // FAIL returns from the test without throwing, so the handler below does not catch it.
        FAIL() << "expected a refusal";
    } catch (const report::EReportError& error) {
        // Qt words the JSON parser's own complaint; ours comes before it.
        EXPECT_TRUE(error.message().startsWith(QString::fromUtf8(GetParam().message))) << error.message().toStdString();
    }
}

// From the unknown item kind on, the documents carry the right format and version 1, so that the
// one bad value causes the refusal. Messages that quote a value, such as version 9 or size "A99",
// also check that the offending value reaches the user.
INSTANTIATE_TEST_SUITE_P(
    Json, BadTemplates,
    ::testing::Values(
        BadTemplate{"not_json", "{ nada", "Modelo de relatório inválido: JSON ilegível na posição "},
        BadTemplate{"other_format", R"({"format": "outro", "version": 1})", "Modelo de relatório inválido: formato desconhecido"},
        BadTemplate{"newer_version", R"({"format": "orbex-relatorio", "version": 9})",
                    "Modelo de relatório inválido: versão 9 mais nova que a deste sistema"},
        BadTemplate{"unknown_item_kind",
                    R"({"format": "orbex-relatorio", "version": 1, "sections": [{"detail": {"height": 5,
                        "items": [{"kind": "circle", "rect": [0, 0, 1, 1]}]}}]})",
                    "Modelo de relatório inválido: tipo de item \"circle\" desconhecido"},
        BadTemplate{"page_size", R"({"format": "orbex-relatorio", "version": 1, "page": {"size": "A99"}})",
                    "Modelo de relatório inválido: tamanho de página \"A99\" desconhecido"},
        BadTemplate{"four_copies", R"({"format": "orbex-relatorio", "version": 1, "copiesPerPage": 4})",
                    "Modelo de relatório inválido: 4 vias por página"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
