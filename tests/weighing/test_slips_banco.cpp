// The weighing report and the slaughter romaneio of the demo plant's slip lot 26800
// written to text files, the order's dates and the server's clock fixed. Products,
// order, sums and masks below are worked out by hand from db/demo/79_romaneios.sql.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/data/Database.h"
#include "platform/report/RDprint.h"
#include "src/frame/U_ORBEX.h"
#include "src/weighing/SlipsBanco.h"
#include "tests/support/TestDatabase.h"
#include "tests/weighing/FonteRomaneioFixa.h"

using namespace weighing;
using weighing::teste::linha;
using testsupport::TestDatabase;

namespace {

// Fixture for both report tests. GoogleTest builds a fresh one for each test, so each starts from
// its own pinned dates and clock, prints into its own temporary directory and reads the file back
// as a list of lines. The expected texts hold literal dates and times, so whatever a report prints
// from the database or the clock has to be fixed here first.
class SlipsBanco : public ::testing::Test {
protected:
    SlipsBanco() : base(TestDatabase::Template::Demo) {
        // Both rows must be updated before a test builds its data source. The headings expect
        // 15/03/2026, and the weighing report also prints 06:05 and 06:40 as start and end. The
        // same id, 26800, keys the lot and the purchase order.
        base.exec(QStringLiteral(
            "UPDATE orbex_pec.lote_abate SET data_inicio = '2026-03-15 06:05', data_fim = '2026-03-15 06:40'"
            " WHERE id_lote_abate = 26800;"
            "UPDATE orbex_pec.ordem_compra_gado SET data_abate = '2026-03-15' WHERE id_ordem_compra_gado = 26800"));
        sessao = base.openSession();
        // This instant supplies the romaneio's IMPRESSO EM date, 20/03/2026. It is kept different
        // from the slaughter date, so printing one in place of the other would fail the
        // comparison.
        setServerClock([] { return QDateTime(QDate(2026, 3, 20), QTime(9, 30)); });
    }
    // The clock override is set through a free function and is not a member, so it would outlive
    // the fixture and reach later tests in the same process if it were not cleared here.
    ~SlipsBanco() override { setServerClock(nullptr); }

    // Decodes one byte per character, as names such as "Rogério" and "Sítio" are expected in
    // Latin-1. A file that can't be opened gives an empty list, while an empty file gives a list
    // with one empty string; neither can match an expected report.
    QStringList leArquivo(const QString& arquivo) {
        QFile file(arquivo);
        if (!file.open(QIODevice::ReadOnly)) return {};
        QString texto = QString::fromLatin1(file.readAll());
        // Only the last line end is dropped, since split would otherwise add an empty entry after
        // it. Blank lines inside the report stay as "", and one extra blank line at the end would
        // still show up as a difference.
        if (texto.endsWith("\r\n")) texto.chop(2);
        return texto.split("\r\n");
    }

    TestDatabase base;
    // Declared after base, so it is destroyed first and the session is gone before the test
    // database goes.
    std::unique_ptr<db::Database> sessao;
    QTemporaryDir dir;
};

QString iguais(int n) { return QString(n, u'='); }

}  // namespace

TEST_F(SlipsBanco, WeighingReportInProductOrderWithBothSections) {
    FonteRelatorioPesagensBanco fonte(*sessao, 26800);
    report::TRDprint rd;
    const QString arquivo = dir.filePath("pesagens.txt");
    ImprimeRelatorioPesagensEmail(rd, false, arquivo, fonte);
    const QString titulo = "SEQ  PRODUTO             PESO KGS";
    const QString titulos = linha({{1, "TIPO"}, {21, "QTD.ANIMAIS"}, {41, "PESO KGS"}, {60, " MEDIA"}});
    // The nine carcasses fill the left column with 001 to 005 and the right with 006 to 009. Names
    // are cut to 18 characters, so products may look alike. Averages round to one decimal: 428,5 /
    // 2 = 214,25 prints as 0214,3. The condemned carcass stays out of the first total and joins
    // only the last: 2046,3 + 289,0 = 2335,3, and 2335,3 / 9 gives 0259,5.
    const QStringList esperado = {
        linha({{20, "RELATORIO DE PESAGENS"}}),
        "",
        linha({{1, "DATA......:"}, {14, "15/03/2026"}, {60, "LOTE...:"}, {70, "0001"}}),
        linha({{1, "FORNECEDOR:"}, {14, "Rogério Alves Pedroso"}, {60, "INICIO.:"}, {70, "06:05"}}),
        linha({{1, "PECUARISTA:"}, {14, "Pedro Henrique Rezende"}, {60, "TERMINO:"}, {70, "06:40"}}),
        iguais(40) + "       " + iguais(40),
        titulo + QString(14, u' ') + titulo,
        iguais(40) + "       " + iguais(40),
        // normal carcasses by product and weight down, then REGULAR, then condemned
        "001  BOI BOI ACIMA DE 3  140,5 + 139,0 = 279,5 006  VACA VACA DE 180,5  110,0 + 109,0 = 219,0",
        "002  BOI BOI DE 255,5 A  160,0 + 158,5 = 318,5 007  VACA VACA DE 180,5  105,0 + 104,5 = 209,5",
        "003  BOI BOI DE 255,5 A  150,2 + 149,6 = 299,8 008  VACA REGULAR        098,0 + 097,5 = 195,5",
        "004  BOI BOI DE 255,5 A  135,0 + 134,0 = 269,0 009  BOI REGULAR TF      145,0 + 144,0 = 289,0",
        "005  BOI BOI DE 255,5 A  128,0 + 127,5 = 255,5",
        iguais(80),
        linha({{20, "RESUMO DE PESAGENS"}}),
        iguais(80),
        titulos,
        iguais(80),
        linha({{1, "BOI BOI ACIMA DE 3"}, {25, "0001"}, {41, "00279,5"}, {60, "0279,5"}}),
        linha({{1, "BOI BOI DE 255,5 A"}, {25, "0004"}, {41, "01142,8"}, {60, "0285,7"}}),
        linha({{1, "VACA VACA DE 180,5"}, {25, "0002"}, {41, "00428,5"}, {60, "0214,3"}}),
        linha({{1, "VACA REGULAR"}, {25, "0001"}, {41, "00195,5"}, {60, "0195,5"}}),
        QString(80, u'-'),
        linha({{1, "TOTAIS:"}, {25, "0008"}, {41, "02046,3"}, {60, "0255,8"}}),
        iguais(80),
        linha({{10, "RESUMO DE ANIMAIS SEQUESTRADOS"}}),
        iguais(80),
        titulos,
        iguais(80),
        linha({{1, "BOI REGULAR-TF"}, {25, "0001"}, {41, "00289,0"}, {60, "0289,0"}}),
        QString(80, u'-'),
        linha({{1, "TOTAIS:"}, {25, "0001"}, {41, "00289,0"}, {60, "0289,0"}}),
        iguais(80),
        linha({{1, "TOTAL GERAL:"}, {25, "0009"}, {41, "02335,3"}, {60, "0259,5"}}),
        QString(80, u'*'),
    };
    // The file is read while rd is still in scope, so the report must have written everything out
    // by the time the print call returns.
    EXPECT_EQ(leArquivo(arquivo), esperado);
}

TEST_F(SlipsBanco, SlaughterRomaneioWithDiscountsRegisterOrderAndGroups) {
    FonteRomaneioAbateBanco fonte(*sessao, 26800);
    report::TRDprint rd;
    const QString arquivo = dir.filePath("abate.txt");
    ImprimeRomaneioAbateDestino(rd, false, arquivo, fonte);
    const QStringList linhas = leArquivo(arquivo);
    // b1, b2 and p are the two bands and their sum before discount; d1, d2 and dp are the same
    // after it. The arroba figure is the discounted weight over 15 kg: 283,22 / 15 = 18,88, where
    // the gross 289,00 would give 19,27.
    auto carcaca = [](const char* seq, const char* esp, const char* b1, const char* b2, const char* p, const char* d1,
                      const char* d2, const char* dp, const char* arroba, const char* destino, const char* classe) {
        // classe is cut to 17 characters, and a cut that lands on a space keeps it, hence the
        // trailing blank in "BOI ACIMA DE 330 ".
        return linha({{1, seq}, {5, esp}, {15, b1}, {22, b2}, {29, p}, {36, d1}, {43, d2}, {50, dp}, {57, arroba},
                      {63, destino}, {73, classe}});
    };
    // The count is fixed at 0001 because every group in this lot holds a single carcass, which
    // also makes media equal to liquido. quebra is gross less net: 318,50 - 312,13 = 6,37.
    auto grupo = [](const char* esp, const char* dest, const char* classe, const char* bruto, const char* quebra,
                    const char* liquido, const char* media, const char* arroba) {
        return linha({{1, esp}, {9, dest}, {19, classe}, {37, "0001"}, {42, bruto}, {54, quebra}, {62, liquido},
                      {76, media}, {84, arroba}});
    };
    const QString menos(90, u'-');
    // BOI MEDIANA "BOI DE 255,5 A 33" appears twice in the summary because a discounted carcass
    // does not share a group with an undiscounted one. The total takes both discounts, 6,37 + 5,78
    // = 12,15, leaving 2323,15 net, and 2323,15 / 9 = 258,13.
    const QStringList esperado = {
        linha({{2, "Frigorífico Modelo Ltda"}}),
        linha({{25, "ROMANEIO DE ABATE"}}),
        linha({{1, "LOTE......:"}, {13, "00001"}, {20, "DATA:"}, {27, "15/03/2026"}, {50, "IMPRESSO EM:"},
               {63, "20/03/2026"}}),
        linha({{1, "PECUARISTA:"}, {13, "Pedro Henrique Rezende"}, {50, "USUARIO....:"}, {63, "OPERADOR"}}),
        linha({{1, "FAZENDA...:"}, {13, "Sítio Bela Vista"}, {50, "CIDADE.....:"}, {63, "Campo Grande"}}),
        linha({{1, "COMPRADOR.:"}, {13, "Rogério Alves Pedroso"}, {50, "CONTRATO...:"}, {63, "26800"}}),
        menos,
        linha({{1, "SEQ"}, {5, "DESCRICAO"}, {15, "BANDA1"}, {22, "BANDA2"}, {29, "PESO"}, {36, "BANDA1"},
               {43, "BANDA2"}, {50, "PESO"}, {57, "@/CAB"}, {63, "DESTINO"}, {73, "CLASSIFICACAO"}}),
        menos,
        carcaca("001", "BOI", "140,50", "139,00", "279,50", "140,50", "139,00", "279,50", "18,63", "MEDIANA",
                "BOI ACIMA DE 330 "),
        carcaca("002", "BOI", "128,00", "127,50", "255,50", "128,00", "127,50", "255,50", "17,03", "NORMAL",
                "BOI DE 255,5 A 33"),
        carcaca("003", "BOI", "150,20", "149,60", "299,80", "150,20", "149,60", "299,80", "19,99", "UNIFORME",
                "BOI DE 255,5 A 33"),
        // 2 % off each band and the total
        carcaca("004", "BOI", "145,00", "144,00", "289,00", "142,10", "141,12", "283,22", "18,88", "TF",
                "BOI DE 255,5 A 33"),
        carcaca("005", "BOI", "160,00", "158,50", "318,50", "156,80", "155,33", "312,13", "20,81", "MEDIANA",
                "BOI DE 255,5 A 33"),
        carcaca("006", "BOI", "135,00", "134,00", "269,00", "135,00", "134,00", "269,00", "17,93", "MEDIANA",
                "BOI DE 255,5 A 33"),
        carcaca("007", "VACA", "105,00", "104,50", "209,50", "105,00", "104,50", "209,50", "13,97", "ESCASSA",
                "VACA DE 180,5 A 2"),
        carcaca("008", "VACA", "098,00", "097,50", "195,50", "098,00", "097,50", "195,50", "13,03", "MEDIANA",
                "VACA DE 180,5 A 2"),
        // without a register: sequence 000, last
        carcaca("000", "VACA", "110,00", "109,00", "219,00", "110,00", "109,00", "219,00", "14,60", "AUSENTE",
                "VACA DE 180,5 A 2"),
        menos,
        "",
        linha({{36, "RESUMO DO ROMANEIO"}}),
        linha({{1, "ESPECIE"}, {9, "DESTINO"}, {19, "CLASSIFICACAO"}, {37, "CBCS"}, {42, "PESO BRUTO"},
               {54, "QUEBRA"}, {62, "PESO LIQUIDO"}, {76, "MED. KG"}, {84, "MED. @"}}),
        grupo("BOI", "MEDIANA", "BOI ACIMA DE 330 ", "0279,50", "000,00", "0279,50", "279,50", "18,63"),
        grupo("BOI", "MEDIANA", "BOI DE 255,5 A 33", "0269,00", "000,00", "0269,00", "269,00", "17,93"),
        grupo("BOI", "MEDIANA", "BOI DE 255,5 A 33", "0318,50", "006,37", "0312,13", "312,13", "20,81"),
        grupo("BOI", "NORMAL", "BOI DE 255,5 A 33", "0255,50", "000,00", "0255,50", "255,50", "17,03"),
        grupo("BOI", "TF", "BOI DE 255,5 A 33", "0289,00", "005,78", "0283,22", "283,22", "18,88"),
        grupo("BOI", "UNIFORME", "BOI DE 255,5 A 33", "0299,80", "000,00", "0299,80", "299,80", "19,99"),
        grupo("VACA", "AUSENTE", "VACA DE 180,5 A 2", "0219,00", "000,00", "0219,00", "219,00", "14,60"),
        grupo("VACA", "ESCASSA", "VACA DE 180,5 A 2", "0209,50", "000,00", "0209,50", "209,50", "13,97"),
        grupo("VACA", "MEDIANA", "VACA DE 180,5 A 2", "0195,50", "000,00", "0195,50", "195,50", "13,03"),
        menos,
        linha({{19, "TOTAL:"}, {37, "0009"}, {42, "2335,30"}, {54, "012,15"}, {62, "2323,15"}, {76, "258,13"}}),
    };
    // Compares the whole list, so line order, line count and column padding all count.
    EXPECT_EQ(linhas, esperado);
}
