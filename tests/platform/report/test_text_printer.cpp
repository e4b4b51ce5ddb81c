#include "platform/report/TextPrinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/report/RDprint.h"
#include "platform/report/ReportError.h"

namespace {

QByteArray goldenFile(const char* name) {
    QFile file(QStringLiteral(REPORT_GOLDEN_DIR "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "golden file missing: " << file.fileName().toStdString();
    return file.readAll();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A weighing-slip-like page: fields at columns, an accented name, an overlay,
// a cut-off write and a second page.
report::TextDocument romaneioDocument() {
    report::TextDocument doc({.lines = 10, .columns = 40});
    doc.write(1, 5, QStringLiteral("ROMANEIO DE ABATE"));
    doc.write(3, 1, QStringLiteral("PECUARISTA:"));
    doc.write(3, 14, QStringLiteral("João Conceição"));
    doc.write(3, 30, QStringLiteral("LOTE:"));
    doc.write(4, 1, QStringLiteral("----------"));
    doc.write(5, 1, QStringLiteral("ABCDEFGHIJ"));
    doc.write(5, 4, QStringLiteral("xy"));
    doc.write(6, 1, QStringLiteral("ABCDEFGHIJ"));
    doc.write(6, 4, QStringLiteral("xy"), {}, report::TextWrite::CutRest);
    doc.newPage();
    doc.write(2, 3, QStringLiteral("FIM"));
    return doc;
}

TEST(TextDocument, PlainTextMatchesGoldenFileByteForByte) {
    const QByteArray bytes = romaneioDocument().toBytes(
        {.encoding = report::TextEncoding::Windows1252, .lineEnd = report::LineEnd::CrLf, .printerCodes = false});
    EXPECT_EQ(bytes, goldenFile("romaneio_plain_cp1252_crlf.txt"));
}

TEST(TextDocument, PrinterCodesMatchGoldenFileByteForByte) {
    report::TextDocument doc({.lines = 5, .columns = 20, .pitch = report::Pitch::Cpi10, .linesPerInch = 6});
    doc.write(1, 1, QStringLiteral("TITULO"), report::TextFont::boldFont());
    doc.write(2, 1, QStringLiteral("A"));
    doc.write(2, 5, QStringLiteral("comp"), report::TextFont::condensed(report::Pitch::Cpi17));
    doc.setLinesPerInch(8);
    doc.write(3, 1, QStringLiteral("obs"));
    doc.setLinesPerInch(6);
    doc.write(4, 2, QStringLiteral("Pão"));
    const QByteArray bytes =
        doc.toBytes({.encoding = report::TextEncoding::Ascii, .lineEnd = report::LineEnd::CrLf, .printerCodes = true});
    EXPECT_EQ(bytes.toHex(' '), goldenFile("escp_ascii_crlf.bin").toHex(' '));
}

TEST(TextDocument, SaveToFileWritesTheSameBytesAsToBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ROMANEIO_DE_ABATE.txt"));
    const report::TextOutputOptions options{.encoding = report::TextEncoding::Utf8, .lineEnd = report::LineEnd::Lf};
    const report::TextDocument doc = romaneioDocument();
    doc.saveToFile(path, options);
    EXPECT_EQ(readAll(path), doc.toBytes(options));
    EXPECT_TRUE(readAll(path).startsWith("    ROMANEIO DE ABATE\n\nPECUARISTA:  Jo\xc3\xa3o Concei\xc3\xa7\xc3\xa3o  LOTE:\n"));
}

TEST(TextDocument, FontsLeaveNoTraceInPlainText) {
    report::TextDocument doc({.lines = 3, .columns = 30});
    doc.write(1, 1, QStringLiteral("RESUMO"), report::TextFont::expandedFont());
    doc.write(1, 10, QStringLiteral("TOTAL"), report::TextFont::condensed(report::Pitch::Cpi17, true));
    EXPECT_EQ(doc.toBytes({.lineEnd = report::LineEnd::Lf}), QByteArray("RESUMO   TOTAL\n"));
}

TEST(TextDocument, LineZeroLandsOnLineOneAndLinesPastThePageAreRefused) {
    report::TextDocument doc({.lines = 51, .columns = 170});
    doc.write(0, 1, QStringLiteral("x"));
    EXPECT_EQ(doc.pageLines(1), QStringList{QStringLiteral("x")});
    EXPECT_THROW(doc.write(52, 1, QStringLiteral("y")), std::out_of_range);
}

TEST(TextDocument, ControlCharactersBecomeBlanks) {
    report::TextDocument doc({.lines = 2, .columns = 20});
    doc.write(1, 1, QStringLiteral("A\r\nB\tC\x0c"));
    EXPECT_EQ(doc.pageLines(1), QStringList{QStringLiteral("A  B C ")});
}

TEST(TextDocument, LastPageEndsAtItsLastWrittenLineAndEarlierPagesArePadded) {
    report::TextDocument doc({.lines = 4, .columns = 10});
    doc.write(2, 1, QStringLiteral("um"));
    doc.newPage();
    doc.write(1, 1, QStringLiteral("dois"));
    EXPECT_EQ(doc.toBytes({.lineEnd = report::LineEnd::Lf}), QByteArray("\num\n\n\ndois\n"));
    EXPECT_EQ(doc.pageCount(), 2);
}

TEST(TextDocument, SetupWithoutLinesOrWithOddSpacingIsRefused) {
    EXPECT_THROW(report::TextDocument({.lines = 0}), std::invalid_argument);
    EXPECT_THROW(report::TextDocument({.linesPerInch = 7}), std::invalid_argument);
}

struct EncodingCase {
    const char* name;
    report::TextEncoding encoding;
    QString text;
    QByteArray expected;
};

class TextEncodingCases : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(TextEncodingCases, EncodesAsThePrinterExpects) {
    EXPECT_EQ(report::encodeText(GetParam().text, GetParam().encoding).toHex(' '), GetParam().expected.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, TextEncodingCases,
    ::testing::Values(
        EncodingCase{"cp1252_accents", report::TextEncoding::Windows1252, QStringLiteral("Ação"), QByteArray("A\xe7\xe3o")},
        EncodingCase{"cp1252_euro_and_dash", report::TextEncoding::Windows1252, QStringLiteral("€ – “x”"),
                     QByteArray("\x80 \x96 \x93x\x94")},
        EncodingCase{"latin1_has_no_euro", report::TextEncoding::Latin1, QStringLiteral("€5 é"), QByteArray("EUR5 \xe9")},
        EncodingCase{"utf8", report::TextEncoding::Utf8, QStringLiteral("Não"), QByteArray("N\xc3\xa3o")},
        EncodingCase{"ascii_transliterated", report::TextEncoding::Ascii, QStringLiteral("Conceição nº 5ª"),
                     QByteArray("Conceicao no 5a")},
        EncodingCase{"ascii_unknown_becomes_question_mark", report::TextEncoding::Ascii, QStringLiteral("猫"),
                     QByteArray("?")}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Bank files come back in the code page they were written in: the typographic
// characters of 0x80..0x9F, the Latin-1 half, and the five unassigned bytes as the
// control codes of their number.
TEST(TextDecoding, Windows1252ReadsBackWhatWasWritten) {
    EXPECT_EQ(report::decodeText(QByteArray("A\xe7\xe3o \x80 \x96 \x93x\x94 \x81\x9d"), report::TextEncoding::Windows1252),
              QStringLiteral("Ação € – “x” \u0081\u009d"));
    EXPECT_EQ(report::decodeText(QByteArray("\x80\xe9"), report::TextEncoding::Latin1), QStringLiteral("\u0080é"));
    EXPECT_EQ(report::decodeText(QByteArray("N\xc3\xa3o"), report::TextEncoding::Utf8), QStringLiteral("Não"));
}

class RawPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fakeLp = dir.filePath(QStringLiteral("lp"));
        writeScript(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/args'\ncat > '%1/data'\n").arg(dir.path()));
    }
    void writeScript(const QString& body) {
        QFile script(fakeLp);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(body.toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QTemporaryDir dir;
    QString fakeLp;
};

TEST_F(RawPrinting, SendsTheBytesToLpAsARawJobOnTheQueue) {
    const QByteArray data("\x1b@ROMANEIO\r\n\x0c", 14);
    report::sendRaw(data, {.queue = QStringLiteral("EPSON_LX300"), .title = QStringLiteral("Romaneio de Abate"),
                           .copies = 2, .program = fakeLp});
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("args"))),
              QByteArray("-d\nEPSON_LX300\n-o\nraw\n-n\n2\n-t\nRomaneio de Abate\n"));
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("data"))), data);
}

TEST_F(RawPrinting, QueueNamesThatCouldBeReadAsOptionsAreRefused) {
    for (const QString& queue : {QStringLiteral("-o"), QStringLiteral("a b"), QStringLiteral("x;rm -rf /"),
                                 QStringLiteral("fila/outra")}) {
        SCOPED_TRACE(queue.toStdString());
        EXPECT_THROW(report::sendRaw("x", {.queue = queue, .program = fakeLp}), report::EReportError);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("args"))));
}

TEST_F(RawPrinting, WithoutAQueueTheDefaultDestinationTakesTheJob) {
    report::sendRaw("x", {.program = fakeLp});
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("args"))), QByteArray("-o\nraw\n"));
}

TEST_F(RawPrinting, ARefusedJobReportsWhatLpSaid) {
    writeScript(QStringLiteral("#!/bin/sh\ncat > /dev/null\necho 'lp: The printer or class does not exist.' >&2\nexit 1\n"));
    try {
        report::sendRaw("x", {.queue = QStringLiteral("NAO_EXISTE"), .program = fakeLp});
        FAIL() << "expected a refusal";
    } catch (const report::EReportError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("A impressora \"NAO_EXISTE\" recusou a impressão: lp: The printer or class does not exist."));
    }
}

TEST_F(RawPrinting, AMissingProgramIsReportedInPortuguese) {
    try {
        report::sendRaw("x", {.queue = QStringLiteral("FILA"), .program = dir.filePath(QStringLiteral("nao-existe"))});
        FAIL() << "expected a failure";
    } catch (const report::EReportError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Não foi possível enviar a impressão para a impressora \"FILA\"")))
            << error.message().toStdString();
    }
}

class RDprintComponent : public RawPrinting {
protected:
    void TearDown() override { report::TRDprint::SetupDialog = nullptr; }
    void openSlip(report::TRDprint& printer) {
        printer.TamanhoQteLinhas = 66;
        printer.TamanhoQteColunas = 90;
        printer.TamanhoQteLPP = report::Seis;
        printer.ProgramaImpressao = fakeLp;
        printer.Abrir();
        printer.Imp(1, 1, QStringLiteral("PECUARISTA: FULANO DE TAL"));
        printer.Imp(1, 13, QStringLiteral("JOSÉ"));  // the component's texts cut the rest of the line
        printer.ImpF(2, 20, QStringLiteral("RELATORIO DE PESAGENS"), report::expandido | report::negrito);
    }
    bool printed() const { return QFile::exists(dir.filePath(QStringLiteral("data"))); }
};

TEST_F(RDprintComponent, ATextFileOnlyIsNotPrintedWhenClosed) {
    report::TRDprint printer;
    openSlip(printer);
    const QString file = dir.filePath(QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC12LOTE_3.txt"));
    printer.gerarTXT(file);
    printer.Fechar();
    EXPECT_FALSE(printer.Aberto());
    EXPECT_EQ(readAll(file), QByteArray("PECUARISTA: JOS\xc9\r\n                   RELATORIO DE PESAGENS\r\n"));
    EXPECT_FALSE(printed());
}

TEST_F(RDprintComponent, ConfirmedSetupSendsThePagesToTheChosenQueue) {
    report::TRDprint::SetupDialog = [](report::TRDprint& p) {
        p.Impressora = QStringLiteral("EPSON_FX");
        return true;
    };
    report::TRDprint printer;
    openSlip(printer);
    ASSERT_TRUE(printer.Setup());
    printer.Fechar();
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("args"))), QByteArray("-d\nEPSON_FX\n-o\nraw\n"));
    const QByteArray data = readAll(dir.filePath(QStringLiteral("data")));
    EXPECT_TRUE(data.startsWith("\x1b@\x1b" "2\x1b" "C\x42\x1bP\x12PECUARISTA: JOSE\r\n")) << data.toHex(' ').toStdString();
    EXPECT_TRUE(data.endsWith("\x0c\x1b@"));
}

TEST_F(RDprintComponent, CancelledSetupAbandonsTheDocument) {
    report::TRDprint::SetupDialog = [](report::TRDprint&) { return false; };
    report::TRDprint printer;
    openSlip(printer);
    EXPECT_FALSE(printer.Setup());
    printer.Fechar();
    EXPECT_FALSE(printed());
}

TEST_F(RDprintComponent, LineSpacingChangedWhileOpenGoesWithTheLinesWritten) {
    report::TRDprint printer;
    printer.TamanhoQteLinhas = 48;
    printer.TamanhoQteColunas = 100;
    printer.ProgramaImpressao = fakeLp;
    printer.Abrir();
    printer.Imp(39, 1, QStringLiteral("A"));
    printer.TamanhoQteLPP = report::Oito;
    printer.ImpF(40, 59, QStringLiteral("OBS"), report::comp20);
    printer.TamanhoQteLPP = report::Seis;
    printer.Imp(47, 1, QStringLiteral("B"));
    printer.Fechar();
    const QByteArray data = readAll(dir.filePath(QStringLiteral("data")));
    // Column 59 of a 10 cpi grid is 58 tenths of an inch in: 348 sixtieths (0x15c).
    // Lines 41 to 46, left empty, keep the spacing of line 40; line 47 goes back to 6.
    EXPECT_TRUE(data.contains("A\r\n\x1b" "0\x1b$\x5c\x01\x1bM\x0fOBS\x1bP\x12\r\n"
                              "\r\n\r\n\r\n\r\n\r\n\r\n\x1b" "2B\r\n\x0c"))
        << data.toHex(' ').toStdString();
}

}  // namespace
