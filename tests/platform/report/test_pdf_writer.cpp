// The PDF written with the standard faces: the page a viewer shows must be the
// page the painter draws (preview and printer), its text must read back exactly,
// and what the standard faces cannot hold must still reach the file, through the
// painter.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "platform/report/Barcode.h"
#include "platform/report/PdfWriter.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportRender.h"
#include "tests/platform/report/ReportTestSupport.h"

namespace {

using report::FontSpec;
using report::ItemKind;
using report::PreparedItem;
using report::PreparedReport;

PreparedItem text(const QRectF& rect, const QString& value, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                  FontSpec font = {}) {
    PreparedItem item;
    item.kind = ItemKind::Text;
    item.rect = rect;
    item.text = value;
    item.alignment = alignment;
    item.font = font;
    return item;
}

FontSpec face(const char* family, double size, bool bold = false, bool italic = false) {
    FontSpec font;
    font.family = QString::fromLatin1(family);
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    return font;
}

// A page with every kind of item the reports place: texts of each face and
// alignment, a wrapped paragraph, a framed cell on a shaded ground, rules, a box,
// a picture with a transparent part and a boleto's bars with their digits.
PreparedReport samplePage(bool withParagraph = true) {
    PreparedReport report;
    report.title = QStringLiteral("Relação de Títulos");
    report::PreparedPage page;
    page.items.push_back(text({40, 40, 515, 24}, QStringLiteral("FRIGORÍFICO MODELO LTDA"), Qt::AlignHCenter | Qt::AlignVCenter,
                              face("Arial", 16, true)));
    page.items.push_back(text({40, 70, 250, 14}, QStringLiteral("Emissão: 15/03/2024 — Página 1"), Qt::AlignLeft | Qt::AlignTop,
                              face("Times New Roman", 10, false, true)));
    page.items.push_back(text({300, 70, 255, 14}, QStringLiteral("Total: R$ 1.234.567,89"), Qt::AlignRight | Qt::AlignBottom,
                              face("Courier New", 10, true)));
    FontSpec underline = face("Arial", 9);
    underline.underline = true;
    page.items.push_back(text({40, 90, 200, 12}, QStringLiteral("Observações (a) \\ b"), Qt::AlignLeft | Qt::AlignVCenter, underline));
    PreparedItem paragraph = text({40, 110, 220, 80},
                                  QStringLiteral("O vendedor entrega o gado na balança da planta, em jejum de doze horas, "
                                                 "e recebe o valor apurado no acerto conforme o romaneio de abate."),
                                  Qt::AlignLeft | Qt::AlignTop, face("Arial", 10));
    paragraph.wordWrap = true;
    // Where a paragraph breaks depends on the resolution the painter hints its
    // glyphs at; the file breaks it where the report measured it.
    if (withParagraph) page.items.push_back(paragraph);
    PreparedItem cell = text({300, 110, 120, 20}, QStringLiteral("Pecuarista"), Qt::AlignLeft | Qt::AlignVCenter, face("Arial", 9, true));
    cell.frame = report::FrameLeft | report::FrameTop | report::FrameRight | report::FrameBottom;
    cell.background = QColor(200, 200, 200);
    page.items.push_back(cell);
    PreparedItem rule;
    rule.kind = ItemKind::Line;
    rule.rect = QRectF(40, 200, 515, 0);
    rule.lineWidth = 1.5;
    page.items.push_back(rule);
    PreparedItem box;
    box.kind = ItemKind::Box;
    box.rect = QRectF(300, 140, 120, 50);
    box.lineWidth = 1;
    box.background = QColor(230, 230, 255);
    page.items.push_back(box);
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.fillRect(QRect(0, 0, 20, 20), Qt::darkBlue);
    }
    PreparedItem image;
    image.kind = ItemKind::Image;
    image.rect = QRectF(450, 110, 100, 50);
    image.image = picture;
    page.items.push_back(image);
    PreparedItem bars;
    bars.kind = ItemKind::Barcode;
    bars.rect = QRectF(40, 220, 300, 60);
    bars.barcode = std::make_shared<report::BarcodeSymbol>(
        report::encodeBarcode(report::BarcodeKind::Interleaved2of5, QStringLiteral("23791100000001000001234567890123456789012345")));
    bars.barcodeText = true;
    bars.text = QStringLiteral("23791.23456 78901.234567");
    bars.font = face("Arial", 8);
    page.items.push_back(bars);
    report.pages.push_back(std::move(page));
    return report;
}

// The page as poppler shows it, in grey, at the given resolution.
QImage viewerPage(const QString& pdf, int dpi) {
    const QString prefix = pdf + QStringLiteral(".pagina");
    reporttest::runTool(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// Of the 6 × 6 pixel blocks that hold ink in either picture, the share whose mean
// greys differ by more than a fifth of the scale: glyph edges differ between two
// rasterisers, a misplaced word does not.
double differingBlocks(const QImage& a, const QImage& b) {
    constexpr int block = 6;
    int differing = 0;
    int total = 0;
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    for (int top = 0; top + block <= height; top += block)
        for (int left = 0; left + block <= width; left += block) {
            double sumA = 0;
            double sumB = 0;
            for (int y = top; y < top + block; ++y)
                for (int x = left; x < left + block; ++x) {
                    sumA += a.constScanLine(y)[x];
                    sumB += b.constScanLine(y)[x];
                }
            if (std::min(sumA, sumB) / (block * block) > 250) continue;
            ++total;
            if (std::abs(sumA - sumB) / (block * block) > 51) ++differing;
        }
    return total == 0 ? 1.0 : double(differing) / total;
}

class PdfWriter : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(PdfWriter, TheViewerShowsThePageThePainterDraws) {
    const PreparedReport report = samplePage(false);
    ASSERT_TRUE(report::standardFacePdf(report).has_value());
    report::exportPdf(report, path("pagina.pdf"));

    const QImage viewer = viewerPage(path("pagina.pdf"), 150);
    const QImage painter = report::renderPageImage(report, 0, 150).convertToFormat(QImage::Format_Grayscale8);
    // The two round the paper's 595.3 points to whole pixels differently.
    ASSERT_LE(std::abs(viewer.width() - painter.width()), 1);
    ASSERT_LE(std::abs(viewer.height() - painter.height()), 1);
    EXPECT_LT(differingBlocks(viewer, painter), 0.04);

    // The same page with its title a few points lower is told apart.
    PreparedReport moved = report;
    moved.pages[0].items[0].rect.translate(0, 6);
    EXPECT_GT(differingBlocks(viewer, report::renderPageImage(moved, 0, 150).convertToFormat(QImage::Format_Grayscale8)), 0.06);
}

TEST_F(PdfWriter, TextReadsBackAsWrittenWithTheCodePagesCharactersAndEscapes) {
    const PreparedReport report = samplePage();
    report::exportPdf(report, path("texto.pdf"));
    const QString pageText = reporttest::pdfText(path("texto.pdf"));
    for (const char* expected : {"FRIGORÍFICO MODELO LTDA", "Emissão: 15/03/2024 — Página 1", "Total: R$ 1.234.567,89",
                                 "Observações (a) \\ b", "apurado no acerto conforme o romaneio de", "23791.23456 78901.234567"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(pageText.contains(QString::fromUtf8(expected))) << pageText.toStdString();
    }
    // The document's title survives in the information dictionary.
    const QString info = QString::fromUtf8(reporttest::runTool(QStringLiteral("pdfinfo"), {path("texto.pdf")}));
    EXPECT_TRUE(info.contains(QStringLiteral("Relação de Títulos"))) << info.toStdString();
}

TEST_F(PdfWriter, WhatTheStandardFacesCannotHoldGoesThroughThePainter) {
    struct Case {
        const char* name;
        QString text;
        const char* family;
        bool rich;
    };
    const Case cases[] = {
        {"arrow outside the code page", QStringLiteral("Peso → 450 kg"), "Arial", false},
        {"face without a standard twin", QStringLiteral("Peso 450 kg"), "DejaVu Sans", false},
        {"rich text", QStringLiteral("<b>Peso</b> 450 kg"), "Arial", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreparedReport report;
        report::PreparedPage page;
        PreparedItem item = text({40, 40, 300, 20}, c.text, Qt::AlignLeft | Qt::AlignVCenter, face(c.family, 10));
        item.richText = c.rich;
        page.items.push_back(item);
        report.pages.push_back(page);
        EXPECT_FALSE(report::standardFacePdf(report).has_value());
        report::exportPdf(report, path("pintor.pdf"));
        EXPECT_TRUE(reporttest::pdfText(path("pintor.pdf")).contains(c.rich ? QStringLiteral("Peso 450 kg") : c.text));
    }
}

// A picture's streams are encoded once and reused by later files; a picture drawn
// again after it changed is the changed one, in this file and in the next.
TEST_F(PdfWriter, APictureChangedBetweenTwoFilesIsDrawnAsItNowIs) {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    auto pageWith = [](const QImage& image) {
        PreparedReport report;
        report::PreparedPage page;
        PreparedItem item;
        item.kind = ItemKind::Image;
        item.rect = QRectF(100, 100, 200, 100);
        item.image = image;
        page.items.push_back(item);
        report.pages.push_back(std::move(page));
        return report;
    };
    // The grey in the middle of the picture as the viewer shows the file, at 72 dpi.
    auto middle = [this](const PreparedReport& report, const char* name) {
        report::exportPdf(report, path(name));
        return qGray(viewerPage(path(name), 72).pixel(200, 150));
    };
    EXPECT_LT(middle(pageWith(picture), "preta.pdf"), 40);
    EXPECT_LT(middle(pageWith(picture), "preta-outra-vez.pdf"), 40);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    EXPECT_GT(middle(pageWith(picture), "branca.pdf"), 215);
    picture.fill(Qt::black);
    EXPECT_LT(middle(pageWith(picture), "preta-de-novo.pdf"), 40);
}

TEST_F(PdfWriter, AReportWithoutPagesIsAFileOfOneBlankPage) {
    const PreparedReport empty;
    report::exportPdf(empty, path("vazio.pdf"));
    const QString info = QString::fromUtf8(reporttest::runTool(QStringLiteral("pdfinfo"), {path("vazio.pdf")}));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
}

}  // namespace

// A working copy (PdfFile::Scratch) is the same PDF as the durable file, written over
// a longer file of the same name; a file it cannot write raises and leaves nothing.
TEST_F(PdfWriter, AScratchCopyIsTheSamePdfAndAFailedOneLeavesNoFile) {
    PreparedReport pintor;
    {
        report::PreparedPage page;
        page.items.push_back(text({40, 40, 300, 20}, QStringLiteral("Peso → 450 kg"), Qt::AlignLeft | Qt::AlignVCenter,
                                  face("Arial", 10)));
        pintor.pages.push_back(page);
    }
    struct Case {
        const char* name;
        PreparedReport report;
    };
    const Case cases[] = {{"standard faces", samplePage()}, {"painter", pintor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report::exportPdf(c.report, path("duravel.pdf"));
        {
            QFile antigo(path("rascunho.pdf"));
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write(QByteArray(200000, 'x'));
        }
        report::exportPdf(c.report, path("rascunho.pdf"), report::PdfFile::Scratch);
        EXPECT_EQ(reporttest::pdfText(path("rascunho.pdf")), reporttest::pdfText(path("duravel.pdf")));
        if (report::standardFacePdf(c.report))
            EXPECT_EQ(QFileInfo(path("rascunho.pdf")).size(), QFileInfo(path("duravel.pdf")).size());
        else
            EXPECT_LT(QFileInfo(path("rascunho.pdf")).size(), 200000);
    }
    const QString semPasta = path("nao-existe/boleto.pdf");
    EXPECT_THROW(report::exportPdf(samplePage(), semPasta, report::PdfFile::Scratch), report::EReportError);
    EXPECT_FALSE(QFileInfo::exists(semPasta));
}
