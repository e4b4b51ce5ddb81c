/*
 * Checks joining, splitting and extracting pages on real PDFs, which the tests make with exportPdf
 * in a temporary folder. Each page carries its report's name and number, so reading the text back
 * with pdftotext shows which page ended up where, while pdfPageCount gives the module's own count.
 * Failures are checked for the message shown to the user and for what is left on disk: an output
 * must be whole or absent, and an existing target must survive a replacement that fails.
 */
#include "platform/report/PdfTools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ReportTestSupport.h"
#include "platform/report/FileReplace.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportRender.h"

namespace {

// A PDF of `pages` pages, each saying "<name> página N".
QString writeReport(const QTemporaryDir& dir, const QString& name, int pages) {
    // One text item per page, at the same place on each, so the text alone tells the pages apart.
    // The file takes its name from the report's, and a second call with the same name writes to
    // the same path.
    report::PreparedReport prepared;
    for (int p = 1; p <= pages; ++p) {
        report::PreparedItem item;
        item.text = QStringLiteral("%1 página %2").arg(name).arg(p);
        item.rect = QRectF(72, 72, 300, 20);
        prepared.pages.push_back({{item}});
    }
    const QString path = dir.filePath(name + QStringLiteral(".pdf"));
    report::exportPdf(prepared, path);
    return path;
}

// GoogleTest makes a new fixture for each test, so each has an empty folder, removed with its
// files at the end.
class PdfTools : public ::testing::Test {
protected:
    QTemporaryDir dir;
};

TEST_F(PdfTools, MergeJoinsThePagesInTheOrderGiven) {
    const QString acerto = writeReport(dir, QStringLiteral("Acerto"), 2);
    const QString recibo = writeReport(dir, QStringLiteral("Recibo"), 1);
    const QString merged = dir.filePath(QStringLiteral("mesclado.pdf"));
    // Recibo is written second but passed first, so neither the time of creation nor the alphabet
    // can give the expected order by chance.
    report::mergePdfs({recibo, acerto}, merged);
    EXPECT_EQ(report::pdfPageCount(merged), 3);
    const QStringList pages = reporttest::pdfPages(merged);
    // Fatal, since the lines below index three pages.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].trimmed(), QStringLiteral("Recibo página 1"));
    EXPECT_EQ(pages[1].trimmed(), QStringLiteral("Acerto página 1"));
    EXPECT_EQ(pages[2].trimmed(), QStringLiteral("Acerto página 2"));
}

// The module's own files and files drawn through the painter (another page tree)
// mixed in any order keep the order given, page by page.
TEST_F(PdfTools, MergeKeepsTheOrderOfPlainAndPaintedFilesMixed) {
    // Writes a one-page file from a rich text item, which is what sends it through the painter.
    // The tags are markup and do not show in the text read back.
    auto painted = [this](const QString& name) {
        report::PreparedReport prepared;
        report::PreparedItem item;
        item.text = QStringLiteral("<b>%1</b> página 1").arg(name);
        item.richText = true;
        item.rect = QRectF(72, 72, 300, 20);
        prepared.pages.push_back({{item}});
        const QString path = dir.filePath(name + QStringLiteral(".pdf"));
        report::exportPdf(prepared, path);
        return path;
    };
    struct Case {
        const char* order;  // P a plain file of two pages, Q one drawn through the painter
    };
    // The painted file comes first, in the middle, last and alternating with plain ones. QPP, for
    // example, must give 1 + 2 + 2 = 5 pages: F0's only page, then both of F1, then both of F2.
    for (const Case c : {Case{"PPP"}, Case{"QPP"}, Case{"PQP"}, Case{"PPQ"}, Case{"QPQP"}}) {
        SCOPED_TRACE(c.order);
        QStringList files;
        QStringList expected;
        for (int i = 0; c.order[i] != 0; ++i) {
            // Named by position, so two files of the same kind can still be told apart. The names
            // repeat from case to case, and each round writes its files anew before merging.
            const QString name = QStringLiteral("F%1").arg(i);
            if (c.order[i] == 'P') {
                files << writeReport(dir, name, 2);
                expected << name + QStringLiteral(" página 1") << name + QStringLiteral(" página 2");
            } else {
                files << painted(name);
                expected << name + QStringLiteral(" página 1");
            }
        }
        const QString merged = dir.filePath(QStringLiteral("mesclado.pdf"));
        report::mergePdfs(files, merged);
        EXPECT_EQ(report::pdfPageCount(merged), expected.size());
        QStringList pages = reporttest::pdfPages(merged);
        // The "-layout" option pads the text with blanks to keep its place on the page, and these
        // may differ between the two kinds of file; only the words matter here.
        for (QString& page : pages) page = page.simplified();
        EXPECT_EQ(pages, expected);
    }
}

TEST_F(PdfTools, MergeMayWriteOverOneOfItsInputs) {
    const QString a = writeReport(dir, QStringLiteral("A"), 1);
    const QString b = writeReport(dir, QStringLiteral("B"), 1);
    // The output is also the first input, so its pages must be read before the new file takes its
    // place.
    report::mergePdfs({a, b}, a);
    EXPECT_EQ(reporttest::pdfPages(a).size(), 2);
}

TEST_F(PdfTools, AMissingInputIsNamedAndTheOutputIsNotTouched) {
    const QString a = writeReport(dir, QStringLiteral("A"), 1);
    const QString missing = dir.filePath(QStringLiteral("nao-existe.pdf"));
    const QString out = dir.filePath(QStringLiteral("saida.pdf"));
    try {
        // The first input is good and the second is missing, so the failure must not leave a file
        // holding only the first one's page.
        report::mergePdfs({a, missing}, out);
        FAIL() << "expected a failure";
    } catch (const report::EReportError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("O arquivo PDF \"%1\" não foi encontrado.").arg(missing));
    }
    EXPECT_FALSE(QFile::exists(out));
}

// A finished file takes the target's place in one step: when that step fails the old
// file is still there, whole, and no half-written file is left beside it.
TEST_F(PdfTools, AReplacementThatFailsLeavesTheOldFileWhole) {
    const QString alvo = writeReport(dir, QStringLiteral("Antigo"), 1);
    // The bytes are kept, not just the page count, so that any change to the old file shows. The
    // lambda closes the file before the replacement is tried.
    const QByteArray antigo = [&] { QFile f(alvo); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // Written on another file system, the new file cannot be renamed over the target.
    QTemporaryDir outroDisco(QStringLiteral("/dev/shm/orbex-XXXXXX"));
    if (!outroDisco.isValid()) GTEST_SKIP() << "no second file system (/dev/shm) here";
    // Two pages against the target's one, so the new file could not be taken for the old.
    const QString novo = writeReport(outroDisco, QStringLiteral("Novo"), 2);

    // Called directly, because the merge writes its new file beside the target and would not meet
    // this failure.
    EXPECT_THROW(report::detail::replaceFile(novo, alvo), report::EReportError);

    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antigo);
    // The new file is removed even though the replacement failed, so the caller has nothing to
    // clean up.
    EXPECT_FALSE(QFile::exists(novo));

    // Beside the target, the same step replaces it.
    report::mergePdfs({alvo, alvo}, alvo);
    // The target is both inputs and the output at once: its single page, taken twice, gives two.
    EXPECT_EQ(report::pdfPageCount(alvo), 2);
    // Hidden files are listed too, so a temporary file with a leading dot would be counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "only the target is left";
}

TEST_F(PdfTools, AFileThatIsNotAPdfIsRefused) {
    const QString fake = dir.filePath(QStringLiteral("falso.pdf"));
    QFile file(fake);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("isto não é um PDF");
    // Closed before the merge so that the text is on disk and not in the buffer; otherwise the
    // file could be read as empty.
    file.close();
    try {
        report::mergePdfs({fake}, dir.filePath(QStringLiteral("saida.pdf")));
        FAIL() << "expected a failure";
    } catch (const report::EReportError& error) {
        // Only the start is compared: what follows the colon is the detail of the reading error,
        // whose wording is not fixed here.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Não foi possível ler o arquivo PDF \"%1\": ").arg(fake)));
    }
}

TEST_F(PdfTools, SplitWritesOneFilePerPage) {
    const QString source = writeReport(dir, QStringLiteral("Nota"), 3);
    // The "%1" goes to splitPdf unfilled, as the place for each page's number; the numbers start
    // at 1, so three pages give parte-1.pdf to parte-3.pdf.
    const QStringList parts = report::splitPdf(source, dir.filePath(QStringLiteral("parte-%1.pdf")));
    ASSERT_EQ(parts.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts[i], dir.filePath(QStringLiteral("parte-%1.pdf").arg(i + 1)));
        const QStringList pages = reporttest::pdfPages(parts[i]);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages[0].trimmed(), QStringLiteral("Nota página %1").arg(i + 1));
    }
}

TEST_F(PdfTools, ExtractRefusesPagesTheFileDoesNotHave) {
    const QString source = writeReport(dir, QStringLiteral("Nota"), 2);
    try {
        // Pages count from 1 and both ends are included. The range starts on a page that exists
        // and ends past the last, and it is refused whole, not cut down to page 2.
        report::extractPages(source, 2, 3, dir.filePath(QStringLiteral("x.pdf")));
        FAIL() << "expected a refusal";
    } catch (const report::EReportError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("O arquivo PDF \"%1\" tem 2 página(s); não há as páginas 2 a 3.").arg(source));
    }
    // The last page alone, with first and last equal, is the closest valid range to the one
    // refused.
    report::extractPages(source, 2, 2, dir.filePath(QStringLiteral("x.pdf")));
    EXPECT_EQ(reporttest::pdfPages(dir.filePath(QStringLiteral("x.pdf"))).front().trimmed(), QStringLiteral("Nota página 2"));
}

}  // namespace
