// The weighing report composed on hand-made lots: two columns, the last page's
// split, the summary sections, and the text file's own column for the right side.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/data/Format.h"
#include "platform/report/RDprint.h"
#include "src/weighing/U_RelatorioPesagens.h"
#include "tests/weighing/FonteRomaneioFixa.h"

using namespace weighing;
using weighing::teste::linha;

namespace {

// Report source held in memory: ImprimeRelatorioPesagens and the e-mail entry take header,
// carcasses and summary through the three overrides. The fields stay public so that a test can
// change them before it prints.
struct FonteRelatorio : FonteRelatorioPesagens {
    CabecalhoRelatorioPesagens cab{QDate(2026, 3, 14), "CARLOS CORRETOR", "JOSE DA SILVA", 12, "07:30", ""};
    // Each row holds sequence, product, the two half weights and their total: 260.5 + 258.25 =
    // 518.75. The report shows one decimal, so these come out as 258,3 and 518,8. The product is
    // padded to 20 characters because the weights follow it directly, at column 26 of the row.
    std::vector<CarcacaRelatorio> lista = {
        {1, QString("BOI PESADO").leftJustified(20), 260.5, 258.25, 518.75},
        {2, QString("BOI PESADO").leftJustified(20), 240, 241.4, 481.4},
        {3, QString("VACA LEVE").leftJustified(20), 150.2, 149.8, 300},
        {4, QString("BOI PESADO TF").leftJustified(20), 120, 118, 238},
    };
    // The summary is supplied ready-made and isn't derived from lista, so a test that replaces one
    // has to replace the other. Each row repeats the totals of its own section (1000.2 + 300 =
    // 1300.2 for 3 heads) and the grand total (1300.2 + 238 = 1538.2 for 4 heads); the flag puts a
    // row in the second section.
    std::vector<ResumoRelatorio> linhas = {
        {"BOI PESADO", false, 2, 1000.2, 500.1, 2, 3, 1300.2, 433.4, 4, 1538.2, 384.6},
        {"VACA LEVE", false, 1, 300, 300, 2, 3, 1300.2, 433.4, 4, 1538.2, 384.6},
        {"BOI PESADO-TF", true, 1, 238, 238, 1, 1, 238, 238, 4, 1538.2, 384.6},
    };
    CabecalhoRelatorioPesagens cabecalho() override { return cab; }
    std::vector<CarcacaRelatorio> carcacas() override { return lista; }
    std::vector<ResumoRelatorio> resumo() override { return linhas; }
};

const QString kTitulo = "SEQ  PRODUTO             PESO KGS";
// A full row is 46 characters wide, with its total in columns 42 to 46. On the printed page the
// right column begins at 41, so a left row ends at the equals sign there.
const QString kLinha1 = "001  BOI PESADO          260,5 + 258,3 = 518,8";
const QString kLinha2 = "002  BOI PESADO          240,0 + 241,4 = 481,4";
const QString kLinha3 = "003  VACA LEVE           150,2 + 149,8 = 300,0";
const QString kLinha4 = "004  BOI PESADO TF       120,0 + 118,0 = 238,0";

QString iguais(int n) { return QString(n, u'='); }

// The page from the closing rule on, with the head-count mask of the entry.
QStringList resumo(const char* um, const char* dois, const char* tres, const char* quatro) {
    // The arguments are the texts for 1, 2, 3 and 4 heads. They are passed in because the printed
    // page writes 0001,0 and the text file 0001, while the rest of this block is the same in both.
    return {
        iguais(80),
        linha({{20, "RESUMO DE PESAGENS"}}),
        iguais(80),
        linha({{1, "TIPO"}, {21, "QTD.ANIMAIS"}, {41, "PESO KGS"}, {60, " MEDIA"}}),
        iguais(80),
        linha({{1, "BOI PESADO"}, {25, dois}, {41, "01000,2"}, {60, "0500,1"}}),
        linha({{1, "VACA LEVE"}, {25, um}, {41, "00300,0"}, {60, "0300,0"}}),
        QString(80, u'-'),
        linha({{1, "TOTAIS:"}, {25, tres}, {41, "01300,2"}, {60, "0433,4"}}),
        iguais(80),
        linha({{10, "RESUMO DE ANIMAIS SEQUESTRADOS"}}),
        iguais(80),
        linha({{1, "TIPO"}, {21, "QTD.ANIMAIS"}, {41, "PESO KGS"}, {60, " MEDIA"}}),
        iguais(80),
        linha({{1, "BOI PESADO-TF"}, {25, um}, {41, "00238,0"}, {60, "0238,0"}}),
        QString(80, u'-'),
        linha({{1, "TOTAIS:"}, {25, um}, {41, "00238,0"}, {60, "0238,0"}}),
        iguais(80),
        linha({{1, "TOTAL GERAL:"}, {25, quatro}, {41, "01538,2"}, {60, "0384,6"}}),
        QString(80, u'*'),
    };
}

// The fifth line comes from the caller because it depends on the end time: TERMINO appears there
// when the lot has one.
QStringList cabecalho(const QString& linha5) {
    return {
        linha({{20, "RELATORIO DE PESAGENS"}}),
        "",
        linha({{1, "DATA......:"}, {14, "14/03/2026"}, {60, "LOTE...:"}, {70, "0012"}}),
        linha({{1, "FORNECEDOR:"}, {14, "CARLOS CORRETOR"}, {60, "INICIO.:"}, {70, "07:30"}}),
        linha5,
    };
}

}  // namespace

TEST(RelatorioPesagens, PrintedPageKeepsTheRightColumnAt41AndBothSummarySections) {
    FonteRelatorio f;
    report::TRDprint rd;
    rd.TamanhoQteColunas = 80;
    // This entry draws on a document the caller has opened, and leaves it open, so the page can be
    // read back below.
    rd.Abrir();
    ImprimeRelatorioPesagens(rd, f);
    QStringList esperado = cabecalho(linha({{1, "PECUARISTA:"}, {14, "JOSE DA SILVA"}}));  // no end time
    // the right column at 41 cuts what the left rows hold from there on
    esperado << iguais(80) << kTitulo.leftJustified(40) + kTitulo << iguais(80)
             << kLinha1.left(40) + kLinha3 << kLinha2.left(40) + kLinha4;
    esperado += resumo("0001,0", "0002,0", "0003,0", "0004,0");
    EXPECT_EQ(rd.Documento()->pageCount(), 1);
    EXPECT_EQ(rd.Documento()->pageLines(1), esperado);
}

TEST(RelatorioPesagens, TextFileStartsTheRightColumnAfterTheLeftRowsAndCountsWholeHeads) {
    FonteRelatorio f;
    // With an end time set, the fifth header line gains its right half.
    f.cab.horaFim = "09:10";
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("pesagens.txt");
    report::TRDprint rd;
    rd.ProgramaImpressao = "/bin/false";
    // The false argument asks for the file instead of the printer. This entry opens and closes the
    // document and sets the 80 columns itself, which the two checks below confirm.
    ImprimeRelatorioPesagensEmail(rd, false, arquivo, f);
    EXPECT_FALSE(rd.Aberto());
    EXPECT_EQ(rd.TamanhoQteColunas, 80);

    QStringList esperado =
        cabecalho(linha({{1, "PECUARISTA:"}, {14, "JOSE DA SILVA"}, {60, "TERMINO:"}, {70, "09:10"}}));
    // The right column begins at 48 here: a 40-character rule plus 7 blanks, a 33-character title
    // plus 14, and a 46-character row plus 1 all make 47.
    esperado << iguais(40) + QString(7, u' ') + iguais(40) << kTitulo + QString(14, u' ') + kTitulo
             << iguais(40) + QString(7, u' ') + iguais(40) << kLinha1 + " " + kLinha3 << kLinha2 + " " + kLinha4;
    esperado += resumo("0001", "0002", "0003", "0004");
    QFile file(arquivo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing raw bytes also covers the CRLF line ends, including the one after the last line.
    EXPECT_EQ(file.readAll().toStdString(), (esperado.join("\r\n") + "\r\n").toLatin1().toStdString());
}

TEST(RelatorioPesagens, ColumnsSplitHalfOnOnePageAndTheLastPageByItsOwnRows) {
    // Where a carcass must appear; page, line and column count from 1.
    struct Onde {
        int carcaca, pagina, linha, coluna;
    };
    struct Caso {
        int n;
        int paginas;
        std::vector<Onde> onde;
        int paginaFecho, linhaFecho;
    };
    const Caso casos[] = {
        // 7: rows 1-4 left, 5-7 right, the closing rule under row 4
        {7, 1, {{1, 1, 9, 1}, {4, 1, 12, 1}, {5, 1, 9, 41}, {7, 1, 11, 41}}, 1, 13},
        // 120: 56 + 56 on page 1, then 4 + 4 under a repeated header
        {120, 2, {{56, 1, 64, 1}, {57, 1, 9, 41}, {112, 1, 64, 41}, {113, 2, 9, 1}, {116, 2, 12, 1},
                  {117, 2, 9, 41}, {120, 2, 12, 41}}, 2, 13},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        FonteRelatorio f;
        f.lista.clear();
        for (int i = 1; i <= c.n; ++i) f.lista.push_back({double(i), QString("BOI").leftJustified(20), 100, 100, 200});
        // One summary row stands for the whole lot, so its own figures, its section's totals and
        // the grand totals are equal: 7 heads weigh 1400 with a mean of 200.
        f.linhas = {{"BOI", false, double(c.n), 200.0 * c.n, 200, 1, double(c.n), 200.0 * c.n, 200, double(c.n),
                     200.0 * c.n, 200}};
        report::TRDprint rd;
        rd.TamanhoQteColunas = 80;
        rd.Abrir();
        ImprimeRelatorioPesagens(rd, f);
        // Stops here on a wrong page count, as the pages read below might not exist.
        ASSERT_EQ(rd.Documento()->pageCount(), c.paginas);
        for (const Onde& o : c.onde) {
            SCOPED_TRACE(o.carcaca);
            const QStringList linhas = rd.Documento()->pageLines(o.pagina);
            // Three characters at the expected spot are enough to identify a carcass, since its
            // sequence is printed with three digits.
            EXPECT_EQ(linhas[o.linha - 1].mid(o.coluna - 1, 3), db::FormatFloat("000", o.carcaca));
        }
        const QStringList fecho = rd.Documento()->pageLines(c.paginaFecho);
        EXPECT_EQ(fecho[c.linhaFecho - 1], iguais(80));
        EXPECT_EQ(fecho[0], linha({{20, "RELATORIO DE PESAGENS"}}));
        // linhaFecho counts from 1 and the list from 0, so this index is the line just below the
        // closing rule.
        EXPECT_EQ(fecho[c.linhaFecho], linha({{20, "RESUMO DE PESAGENS"}}));
    }
}
