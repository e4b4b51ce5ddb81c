/*
 * Drives the preview window over a fixed three-page report and checks paging, zoom, saving and
 * printing with no user at the screen. Where a test meets a dialog, a ui::ScriptedSeam declared
 * beforehand supplies the answer: a file name, or a callback that receives the form and returns
 * its modal result. Output goes to a temporary folder and is read back page by page, so the tests
 * judge the text that reached the file.
 */
#include "platform/report/PreviewWindow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include "ReportTestSupport.h"
#include "platform/report/ReportEngine.h"
#include "platform/ui/Dialogs.h"

namespace {

// The single text on each page names that page's number, so the text alone tells which pages were
// written and in what order.
report::PreparedReport threePages() {
    report::PreparedReport prepared;
    prepared.title = QStringLiteral("Romaneio");
    for (int p = 1; p <= 3; ++p) {
        report::PreparedItem item;
        item.text = QStringLiteral("Romaneio página %1").arg(p);
        item.rect = QRectF(72, 72, 300, 20);
        prepared.pages.push_back({{item}});
    }
    return prepared;
}

TEST(PreviewWindow, PagesForwardAndBackWithinTheReport) {
    report::PreviewWindow window(threePages());
    EXPECT_EQ(window.pageCount(), 3);
    EXPECT_EQ(window.currentPage(), 1);
    window.nextPage();
    window.nextPage();
    EXPECT_EQ(window.currentPage(), 3);
    window.nextPage();  // no page after the last
    EXPECT_EQ(window.currentPage(), 3);
    window.priorPage();
    EXPECT_EQ(window.currentPage(), 2);
    window.firstPage();
    window.priorPage();  // none before the first
    EXPECT_EQ(window.currentPage(), 1);
    window.lastPage();
    EXPECT_EQ(window.currentPage(), 3);
    // An out-of-range number must not become the current page: 99 still leaves the window on 3.
    window.viewer().goToPage(99);
    EXPECT_EQ(window.currentPage(), 3);
}

TEST(PreviewWindow, ZoomStepsAndLimits) {
    report::PreviewWindow window(threePages());
    report::PageViewer& viewer = window.viewer();
    // Starting from 100, the steps go to 125, back to 100 and down to 75; a request for 1000 is
    // held at 400.
    viewer.setZoomPercent(100);
    viewer.zoomIn();
    EXPECT_EQ(viewer.zoomPercent(), 125);
    viewer.zoomOut();
    viewer.zoomOut();
    EXPECT_EQ(viewer.zoomPercent(), 75);
    viewer.setZoomPercent(1000);
    EXPECT_EQ(viewer.zoomPercent(), 400);
    viewer.setZoomMode(report::ZoomMode::PageWidth);
    EXPECT_EQ(viewer.zoomMode(), report::ZoomMode::PageWidth);
    EXPECT_GE(viewer.zoomPercent(), 10);
}

TEST(PreviewWindow, IsShownThroughTheSeamAndDrivenFromTheScript) {
    ui::ScriptedSeam seam;
    int pageSeen = 0;
    seam.OnShowModal([&](QWidget& form) {
        // The reference cast throws std::bad_cast for a form of another type, so it also checks
        // what is being shown.
        auto& window = dynamic_cast<report::PreviewWindow&>(form);
        window.lastPage();
        pageSeen = window.currentPage();
        return int(ui::mrCancel);
    });
    report::PreviewWindow::execute(threePages());
    EXPECT_EQ(pageSeen, 3);
    EXPECT_EQ(seam.shownForms, std::vector<QString>{QStringLiteral("PreviewWindow")});
}

TEST(PreviewWindow, SaveAsPdfWritesEveryPageUnderTheChosenName) {
    QTemporaryDir dir;
    ui::ScriptedSeam seam;
    // The answer has no extension, yet the file is read as romaneio.pdf: saveAsPdf has to append
    // it.
    seam.AnswerFile(dir.filePath(QStringLiteral("romaneio")));
    report::PreviewWindow window(threePages());
    window.saveAsPdf();
    const QStringList pages = reporttest::pdfPages(dir.filePath(QStringLiteral("romaneio.pdf")));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[2].trimmed(), QStringLiteral("Romaneio página 3"));
    EXPECT_TRUE(seam.messages.empty());
}

TEST(PreviewWindow, PrintsThePagesChosenInThePrintDialog) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("impresso.pdf"));
    ui::ScriptedSeam seam;
    seam.OnShowModal([&](QWidget& form) {
        auto& dialog = dynamic_cast<QPrintDialog&>(form);
        QPrinter* printer = dialog.printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(out);
        printer->setPrintRange(QPrinter::PageRange);
        // Both ends are included: pages 2 and 3 make a file of two pages.
        printer->setFromTo(2, 3);
        return int(ui::mrOk);
    });
    report::PreviewWindow window(threePages());
    window.print();
    const QStringList pages = reporttest::pdfPages(out);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].trimmed(), QStringLiteral("Romaneio página 2"));
}

TEST(PreviewWindow, ACancelledPrintDialogPrintsNothing) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("impresso.pdf"));
    ui::ScriptedSeam seam;
    seam.OnShowModal([&](QWidget& form) {
        QPrinter* printer = dynamic_cast<QPrintDialog&>(form).printer();
        // The output is directed to the file even here, so a print that ignored mrCancel would
        // leave it behind.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(out);
        return int(ui::mrCancel);
    });
    report::PreviewWindow window(threePages());
    window.print();
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
