#include "platform/report/TextPreviewWindow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/report/RDprint.h"
#include "platform/report/TextPrinter.h"
#include "platform/ui/Dialogs.h"

namespace {

// A three-page slip whose pages name themselves; the fake lp keeps what it is sent.
class TextPreview : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile script(dir.filePath(QStringLiteral("lp")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ncat > '%1/data'\n").arg(dir.path()).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        printer.ProgramaImpressao = dir.filePath(QStringLiteral("lp"));
        printer.TamanhoQteLinhas = 10;
        printer.TamanhoQteColunas = 40;
        printer.TituloRelatorio = QStringLiteral("Certificado");
        printer.OpcoesPreview.Preview = true;
        printer.Abrir();
        for (int p = 1; p <= 3; ++p) {
            if (p > 1) printer.Novapagina();
            printer.Imp(2, 5, QStringLiteral("PAGINA %1").arg(p));
        }
        report::installTextPreviewWindow();
    }
    void TearDown() override {
        report::TRDprint::PreviewDialog = nullptr;
        report::TRDprint::SetupDialog = nullptr;
    }
    bool printed() const { return QFile::exists(dir.filePath(QStringLiteral("data"))); }

    QTemporaryDir dir;
    report::TRDprint printer;
    ui::ScriptedSeam seam;
};

TEST_F(TextPreview, PagesThroughTheDocumentAndShowsEachPageWholeWithoutPrinting) {
    struct Passo {
        void (report::TextPreviewWindow::*acao)();
        int pagina;
    } passos[] = {
        {nullptr, 1},
        {&report::TextPreviewWindow::nextPage, 2},
        {&report::TextPreviewWindow::lastPage, 3},
        {&report::TextPreviewWindow::nextPage, 3},  // none after the last
        {&report::TextPreviewWindow::priorPage, 2},
        {&report::TextPreviewWindow::firstPage, 1},
        {&report::TextPreviewWindow::priorPage, 1},  // none before the first
    };
    bool shown = false;
    seam.OnShowModal([&](QWidget& w) {
        auto& window = dynamic_cast<report::TextPreviewWindow&>(w);
        shown = true;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Visualização - Certificado"));
        EXPECT_EQ(window.pageCount(), 3);
        for (const Passo& p : passos) {
            if (p.acao) (window.*p.acao)();
            EXPECT_EQ(window.currentPage(), p.pagina);
            const QStringList linhas = window.pageText().split(QLatin1Char('\n'));
            EXPECT_EQ(linhas.size(), 10);  // the page's length, blank lines included
            EXPECT_EQ(linhas.value(1), QStringLiteral("    PAGINA %1").arg(p.pagina));
        }
        window.goToPage(99);
        EXPECT_EQ(window.currentPage(), 3);
        return int(ui::mrCancel);
    });
    printer.Fechar();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(printer.Aberto());
    EXPECT_FALSE(printed());
}

TEST_F(TextPreview, TheCallerSwitchesPrintAndSetupAndPrintSendsThePages) {
    struct Caso {
        bool imprimir;
        bool setup;
    } casos[] = {{true, true}, {false, true}, {true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.imprimir << c.setup);
        report::TRDprint p;
        p.OpcoesPreview = {true, c.imprimir, c.setup};
        p.Abrir();
        p.Imp(1, 1, QStringLiteral("X"));
        report::TextDocument doc;
        report::TextPreviewWindow window(p, doc);
        EXPECT_EQ(window.printButton()->isVisibleTo(&window), c.imprimir);
        EXPECT_EQ(window.setupButton()->isVisibleTo(&window), c.setup);
        p.Abandonar();
    }
    // "Configurar" runs the component's print dialog; "Imprimir" sends the pages.
    report::TRDprint::SetupDialog = [](report::TRDprint& p) {
        p.Impressora = QStringLiteral("EPSON_LX300");
        return true;
    };
    seam.OnShowModal([](QWidget& w) {
        auto& window = dynamic_cast<report::TextPreviewWindow&>(w);
        window.setupButton()->click();
        window.printButton()->click();
        return int(ui::mrOk);
    });
    printer.Fechar();
    ASSERT_TRUE(printed());
    EXPECT_EQ(printer.Impressora, QStringLiteral("EPSON_LX300"));
    QFile data(dir.filePath(QStringLiteral("data")));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    EXPECT_EQ(data.readAll().count('\x0c'), 3);  // one form feed per page
}

}  // namespace
