// The print button's dispatch on the demo plant's slip lots, with a stand-in print
// program that keeps what reaches the queue.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/data/Database.h"
#include "src/weighing/U_RomaneioDespacho.h"
#include "tests/support/TestDatabase.h"

using namespace weighing;
using testsupport::TestDatabase;

namespace {

// Runs the print button's dispatch against a demo database and records what it causes: bytes sent
// to print, setup dialogs, saves and messages.
class RomaneioDespacho : public ::testing::Test {
protected:
    RomaneioDespacho() : base(TestDatabase::Template::Demo) {
        sessao = base.openSession();
        fila = dir.filePath("fila.prn");
        programa = dir.filePath("lp");
        QFile script(programa);
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral("#!/bin/sh\ncat > '%1'\n").arg(fila).toUtf8());
        // Closed before use because the text must have reached the disk, and Linux refuses to run
        // a file that is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Returning true accepts the dialog. A false would cancel the print, and the counter shows
        // how often it was asked.
        report::TRDprint::SetupDialog = [this](report::TRDprint&) {
            ++dialogos;
            return true;
        };
    }
    // The hook is static and its lambda holds this fixture's address, so it must be cleared before
    // the fixture dies or a later print would call into a dead object.
    ~RomaneioDespacho() override { report::TRDprint::SetupDialog = nullptr; }

    // One press of the button, with callbacks that count the saves and collect the messages
    // instead of showing them.
    ResultadoRomaneio imprime(TRomaneioDados& dados, const QString& layout, double lote) {
        dados.RDprint1.ProgramaImpressao = programa;
        dados.CodigoEmpresa = 1;
        DespachoRomaneio acoes;
        acoes.gravaPendentes = [this] { ++gravacoes; };
        acoes.mensagem = [this](const QString& m) { mensagens << m; };
        return SpeedButton3Click(dados, layout, lote, QDateTime(QDate(2026, 3, 15), QTime()), acoes);
    }
    // Returns no bytes when nothing was printed, so a contains() check fails instead of crashing.
    QByteArray impresso() const {
        QFile f(fila);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
    QTemporaryDir dir;
    QString fila, programa;
    int dialogos = 0, gravacoes = 0;
    QStringList mensagens;
};

}  // namespace

TEST_F(RomaneioDespacho, LayoutNamesAreReadInAnyCaseAndUnknownOnesPrintTheDefault) {
    // marca is a text the chosen layout must print; together with the width and the destination
    // line it tells which romaneio ran.
    struct Caso {
        const char* layout;
        int colunas;
        bool destino;    // the default romaneio's destination line
        const char* marca;
    };
    const Caso casos[] = {
        {"layout_k", 90, false, "OBS:"},
        {"Layout_G", 80, false, "RELATORIO DE PESAGENS"},
        {"LAYOUT_X", 90, true, "TOTAL GERAL"},
        {"", 90, true, "TOTAL GERAL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout);
        // The output of the previous case has to go, or it could satisfy the checks of a print
        // that sent nothing.
        QFile::remove(fila);
        TRomaneioDados dados(*sessao);
        EXPECT_EQ(imprime(dados, c.layout, 26800), ResultadoRomaneio::Impresso);
        EXPECT_FALSE(dados.RDprint1.Aberto());
        EXPECT_EQ(dados.RDprint1.TamanhoQteColunas, c.colunas);
        const QByteArray bytes = impresso();
        EXPECT_TRUE(bytes.contains(c.marca));
        EXPECT_EQ(bytes.contains("DESTINO:"), c.destino);
        // The dispatch leaves the id of the last listed weighing here.
        EXPECT_EQ(dados.ultima_cabeca, 26808);
        EXPECT_TRUE(mensagens.isEmpty());
    }
    // Four prints, each with one dialog and one save of pending edits.
    EXPECT_EQ(dialogos, 4);
    EXPECT_EQ(gravacoes, 4);
}

TEST_F(RomaneioDespacho, EmptyWeighingListShowsTheMessageAndOpensNothing) {
    // The slaughter romaneios and the report fetch data of their own, so the empty case is tried
    // across several layouts.
    for (const char* layout : {"", "LAYOUT_G", "LAYOUT_I", "LAYOUT_M", "LAYOUT_N"}) {
        SCOPED_TRACE(layout);
        mensagens.clear();
        TRomaneioDados dados(*sessao);
        EXPECT_EQ(imprime(dados, layout, 999999), ResultadoRomaneio::SemDados);
        // Comparing the whole list also proves that the message is shown once.
        EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Não há dados para impressão do relatório!")});
        EXPECT_FALSE(dados.RDprint1.Aberto());
    }
    EXPECT_EQ(dialogos, 0);
    EXPECT_FALSE(QFile::exists(fila));
}

TEST_F(RomaneioDespacho, FailureHalfWayClosesTheDocumentAndPrintsNothing) {
    // the summaries read the sanitary slaughters: without their table the print
    // fails after the header and the weighing lines were placed
    base.exec(QStringLiteral("DROP TABLE orbex_pec.abate_sanitario"));
    TRomaneioDados dados(*sessao);
    EXPECT_ANY_THROW(imprime(dados, QString(), 26800));
    // The document was already open when the exception came, so it must be closed on the way out
    // while the exception still reaches the caller.
    EXPECT_FALSE(dados.RDprint1.Aberto());
    EXPECT_FALSE(QFile::exists(fila));
    EXPECT_EQ(dialogos, 0);
}

TEST_F(RomaneioDespacho, SlaughterRomaneiosFrameThemselvesAtTwelveCharactersPerInch) {
    for (const char* layout : {"LAYOUT_I", "layout_j"}) {
        SCOPED_TRACE(layout);
        QFile::remove(fila);
        TRomaneioDados dados(*sessao);
        EXPECT_EQ(imprime(dados, layout, 26800), ResultadoRomaneio::Impresso);
        EXPECT_EQ(dados.RDprint1.FonteTamanhoPadrao, report::S12cpp);
        EXPECT_TRUE(impresso().contains("ROMANEIO DE ABATE"));
    }
    // layout I lists only registered carcasses: 26808 has no register
    TRomaneioDados dados(*sessao);
    imprime(dados, "LAYOUT_I", 26800);
    EXPECT_EQ(dados.ultima_cabeca, 26807);
}

TEST_F(RomaneioDespacho, EmailEntriesByLotWriteTheirFilesOnTheirOwnQueries) {
    const QString romaneio = dir.filePath("ROMANEIO_DE_ABATE_ACERTO_OC26800LOTE_26800.txt");
    const QString pesagens = dir.filePath("pesagens.txt");
    const QString abate = dir.filePath("abate.txt");
    report::TRDprint rd;
    rd.ProgramaImpressao = programa;
    // These entries take the lot's id and need no TRomaneioDados from the caller. The program set
    // above would leave its file behind if one of them printed.
    ImprimeRomaneioPesagemEmail(rd, false, romaneio, 26800, 1);
    ImprimeRelatorioPesagensEmail(rd, false, pesagens, 26800);
    ImprimeRomaneioAbate(rd, false, abate, 26800);
    // Returns line n, counted from 1, or an empty text when the file or the line is missing.
    auto linha = [](const QString& arquivo, int n) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return QString::fromLatin1(f.readAll()).split("\r\n").value(n - 1);
    };
    // the e-mail's header (date beside the head count) and whole head counts
    EXPECT_TRUE(linha(romaneio, 5).startsWith("QUANTIDADE:  10"));
    EXPECT_TRUE(linha(romaneio, 5).contains("DATA:"));
    EXPECT_EQ(linha(pesagens, 1).trimmed(), "RELATORIO DE PESAGENS");
    // layout I without the editor: its own header's farmer
    EXPECT_TRUE(linha(abate, 4).startsWith("PECUARISTA: Pedro Henrique Rezende"));
    EXPECT_FALSE(QFile::exists(fila));
    EXPECT_EQ(dialogos, 0);
}
