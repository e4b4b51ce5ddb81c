#include "platform/report/Xlsx.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ReportTestSupport.h"
#include "platform/data/MemTable.h"
#include "platform/report/ReportError.h"

namespace {

class XlsxExport : public ::testing::Test {
protected:
    void SetUp() override {
        table.AddFieldDef(QStringLiteral("NOME"), db::FieldType::String, 40);
        table.AddFieldDef(QStringLiteral("VALOR"), db::FieldType::Float);
        table.AddFieldDef(QStringLiteral("CABECAS"), db::FieldType::Integer);
        table.AddFieldDef(QStringLiteral("DATA_ABATE"), db::FieldType::Date);
        table.AddFieldDef(QStringLiteral("OCULTO"), db::FieldType::String, 10);
        table.CreateDataSet();
        table.FieldByName(QStringLiteral("NOME")).DisplayLabel = QStringLiteral("Pecuarista");
        table.FieldByName(QStringLiteral("VALOR")).DisplayLabel = QStringLiteral("Valor Líquido");
        table.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("#,##0.00");
        table.FieldByName(QStringLiteral("DATA_ABATE")).DisplayLabel = QStringLiteral("Data Abate");
        table.FieldByName(QStringLiteral("OCULTO")).Visible = false;
    }
    void addRow(const QString& nome, const QVariant& valor, qint64 cabecas, const QDate& data) {
        table.Append();
        table.FieldByName(QStringLiteral("NOME")).SetAsString(nome);
        if (!valor.isNull()) table.FieldByName(QStringLiteral("VALOR")).SetAsFloat(valor.toDouble());
        table.FieldByName(QStringLiteral("CABECAS")).SetAsInteger(cabecas);
        table.FieldByName(QStringLiteral("DATA_ABATE")).SetAsDate(data);
        table.FieldByName(QStringLiteral("OCULTO")).SetAsString(QStringLiteral("segredo"));
        table.Post();
    }
    QString sheetXml() { return reporttest::zipPart(path(), QStringLiteral("xl/worksheets/sheet1.xml")); }
    QString stringsXml() { return reporttest::zipPart(path(), QStringLiteral("xl/sharedStrings.xml")); }
    QString path() const { return dir.filePath(QStringLiteral("relatorio.xlsx")); }

    QTemporaryDir dir;
    db::MemTable table;
};

TEST_F(XlsxExport, TheWorkbookHoldsTitlesAndTypedRows) {
    addRow(QStringLiteral("José da Conceição"), 1234.56, 12, QDate(2024, 3, 5));
    addRow(QStringLiteral("Ana"), QVariant(), 3, QDate(2024, 1, 1));
    report::exportDataSetToXlsx(table, path());

    const QString strings = stringsXml();
    for (const char* text : {"Pecuarista", "Valor Líquido", "CABECAS", "Data Abate", "José da Conceição", "Ana"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(strings.contains(QStringLiteral("OCULTO")));
    EXPECT_FALSE(strings.contains(QStringLiteral("segredo")));

    const QString sheet = sheetXml();
    // Numbers are numbers, and 05/03/2024 is Excel's day 45356 (01/01/2024 is 45292,
    // plus 31 days of January and 29 of February, plus 4).
    EXPECT_TRUE(sheet.contains(QRegularExpression(QStringLiteral("<c r=\"B2\"[^>]*><v>1234.56</v></c>"))));
    EXPECT_TRUE(sheet.contains(QRegularExpression(QStringLiteral("<c r=\"C2\"[^>]*><v>12</v></c>"))));
    EXPECT_TRUE(sheet.contains(QRegularExpression(QStringLiteral("<c r=\"D2\"[^>]*><v>45356</v></c>"))));
    EXPECT_TRUE(sheet.contains(QRegularExpression(QStringLiteral("<c r=\"D3\"[^>]*><v>45292</v></c>"))));
    // A NULL value leaves its cell out; the title row is the first row.
    EXPECT_FALSE(sheet.contains(QStringLiteral("r=\"B3\"")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<row r=\"1\"")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("r=\"E1\"")));

    const QString workbook = reporttest::zipPart(path(), QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(workbook.contains(QStringLiteral("name=\"Relatório\"")));
    const QString styles = reporttest::zipPart(path(), QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"dd/mm/yyyy\"")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<b/>")));
}

TEST_F(XlsxExport, ADataSetWithoutRowsGivesOnlyTheTitleRow) {
    report::exportDataSetToXlsx(table, path());
    const QString sheet = sheetXml();
    EXPECT_TRUE(sheet.contains(QStringLiteral("<row r=\"1\"")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("<row r=\"2\"")));
}

TEST_F(XlsxExport, AnExistingFileIsReplaced) {
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antigo");
    old.close();
    addRow(QStringLiteral("Novo"), 1.0, 1, QDate(2024, 1, 1));
    report::exportDataSetToXlsx(table, path());
    EXPECT_TRUE(stringsXml().contains(QStringLiteral("Novo")));
}

TEST_F(XlsxExport, AFailedExportLeavesTheEarlierFileAndNoTemporaryFile) {
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antigo");
    old.close();
    report::XlsxExportOptions options;
    options.sheetName = QStringLiteral("nome[inválido]");
    EXPECT_THROW(report::exportDataSetToXlsx(table, path(), options), report::EReportError);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("antigo"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("relatorio.xlsx")});
}

TEST_F(XlsxExport, XlsWithoutAConverterIsRefusedOfferingXlsx) {
    addRow(QStringLiteral("Ana"), 1.0, 1, QDate(2024, 1, 1));
    report::XlsxExportOptions options;
    options.converter = QString();
    const QString xls = dir.filePath(QStringLiteral("relatorio.xls"));
    try {
        report::exportDataSetToSpreadsheet(table, xls, options);
        FAIL() << "expected the refusal";
    } catch (const report::EReportError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Não é possível gerar planilhas no formato .xls neste computador, pois "
                                                  "nenhum conversor (LibreOffice) está instalado. Salve a planilha no "
                                                  "formato .xlsx."));
    }
    EXPECT_FALSE(QFile::exists(xls));
}

TEST_F(XlsxExport, SpreadsheetByExtensionWritesXlsxAndRefusesOthers) {
    addRow(QStringLiteral("Ana"), 1.0, 1, QDate(2024, 1, 1));
    report::exportDataSetToSpreadsheet(table, path());
    EXPECT_TRUE(stringsXml().contains(QStringLiteral("Ana")));
    EXPECT_THROW(report::exportDataSetToSpreadsheet(table, dir.filePath(QStringLiteral("relatorio.csv"))),
                 report::EReportError);
}

TEST(XlsxWorkbook, WritesSheetsWithBoldHeadersAndTypedCells) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("livro.xlsx"));
    {
        report::XlsxWorkbook workbook(path);
        report::XlsxSheet sheet = workbook.addSheet(QStringLiteral("Resumo"));
        sheet.writeHeader(0, {QStringLiteral("Espécie"), QStringLiteral("Peso"), QStringLiteral("Abate")});
        sheet.writeText(1, 0, QStringLiteral("BOI"));
        sheet.writeNumber(1, 1, 15.5, QStringLiteral("0.000"));
        sheet.writeDate(1, 2, QDateTime(QDate(1900, 3, 1), QTime(12, 0)), QStringLiteral("dd/mm/yyyy hh:nn"));
        workbook.addSheet(QStringLiteral("Outra"));
        workbook.close();
    }
    const QString sheet = reporttest::zipPart(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sheet.contains(QRegularExpression(QStringLiteral("<c r=\"B2\"[^>]*><v>15.5</v></c>"))));
    // 01/03/1900 at noon: day 61 (Excel counts a 29/02/1900 that never was), half a day.
    EXPECT_TRUE(sheet.contains(QRegularExpression(QStringLiteral("<c r=\"C2\"[^>]*><v>61.5</v></c>"))));
    const QString styles = reporttest::zipPart(path, QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"dd/mm/yyyy hh:mm\"")));
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"0.000\"")));
    EXPECT_TRUE(reporttest::zipPart(path, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("name=\"Outra\"")));
}

TEST(XlsxWorkbook, NothingIsWrittenWithoutClose) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("livro.xlsx"));
    {
        report::XlsxWorkbook workbook(path);
        workbook.addSheet(QStringLiteral("A")).writeText(0, 0, QStringLiteral("x"));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
