// The report romaneios (layouts H and M) of the demo plant's slip lot 26800, read
// back from their prepared pages. The lot: 6 BOI (one in the class above 330 kg, one
// with its second half under another typification and quality, one typified "TF")
// and 3 VACA, weighed in halves, a sanitary VACA of 210 kg, price rows per class.

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include <QTemporaryDir>

#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "src/weighing/U_RomaneioDespacho.h"
#include "src/weighing/U_RomaneioRelatorio.h"
#include "tests/support/TestDatabase.h"

using namespace weighing;
using testsupport::TestDatabase;

namespace {

// A fixed report time passed as the now option to prepareReport, so that the prepared pages do not
// depend on when the tests run.
const QDateTime kEmissao(QDate(2026, 3, 16), QTime(8, 5));

class RomaneioRelatorio : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test constructs its own
    // TestDatabase from the Demo template and then opens a session on it.
    RomaneioRelatorio() : base(TestDatabase::Template::Demo) { sessao = base.openSession(); }
    // Supplies the two footer inputs the layouts need: a callback that returns a null image, and
    // the user name that layout H prints as "Usuário: OPERADOR".
    static RodapeRomaneio rodape() { return {[] { return QImage(); }, QStringLiteral("OPERADOR")}; }
    // Flattens the texts of all pages into one list in page order. Page boundaries are lost, so
    // the position-based checks below depend on the order in which a layout emits its cells.
    static QStringList textos(report::ReportLayout& r) {
        const report::PreparedReport p = report::prepareReport(r, {.now = kEmissao});
        QStringList t;
        for (int i = 0; i < p.pageCount(); ++i) t << p.pageTexts(i);
        return t;
    }
    // The texts that follow `rotulo` (its first occurrence from `desde`).
    static QStringList apos(const QStringList& t, const QString& rotulo, int quantos, int desde = 0) {
        // The match is on a whole cell and is case-sensitive, so "TOTAL" does not stop at "Total"
        // or "Total Geral". A negative start counts back from the end of the list, as Qt does.
        const int i = static_cast<int>(t.indexOf(rotulo, desde));
        // A missing label yields a one-element marker list, so the failed comparison names the
        // label. Near the end of the list mid returns fewer than quantos cells, which also shows
        // up as a mismatch.
        return i < 0 ? QStringList{QStringLiteral("<sem ") + rotulo + QStringLiteral(">")} : t.mid(i + 1, quantos);
    }
    void executa(const QString& sql) { base.exec(sql); }

    // Declared before sessao because members are destroyed in reverse order: the session closes
    // before the database it was opened from goes away.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
};

}  // namespace

TEST_F(RomaneioRelatorio, LayoutHNumbersTheBandsAndTotalsTheCarcasses) {
    // The class above 330 kg ends beyond 999.98 kg: no upper weight.
    executa(QStringLiteral("UPDATE orbex_pec.classificacao_pesagem SET peso_final = 9999 WHERE id_classificacao_pesagem = 104"));
    TRomaneioLayoutH h(*sessao, rodape());
    ASSERT_TRUE(h.Abre(26800));
    const QStringList t = textos(h.rbRelatorioRomaneioAbate);
    EXPECT_EQ(apos(t, QStringLiteral("OC:"), 1), QStringList{QStringLiteral("26800")});
    EXPECT_EQ(apos(t, QStringLiteral("Quantidade:"), 1), QStringList{QStringLiteral("9")});
    EXPECT_EQ(apos(t, QStringLiteral("Curral:"), 1), QStringList{QStringLiteral("C01, C02")});
    EXPECT_EQ(apos(t, QStringLiteral("Estabelecimento:"), 1), QStringList{QString()});
    // Carcass by carcass: category, typification, band pair, weights, class range.
    EXPECT_EQ(apos(t, QStringLiteral("Até"), 27),
              (QStringList{"BOI", "MEDIANA", "0001", "140,50", "0002", "139,00", "279,50", "330,50", "-",
                           "BOI", "NORMAL",  "0003", "128,00", "0004", "127,50", "255,50", "255,50", "330,00",
                           "BOI", "UNIFORME", "0005", "150,20", "0006", "149,60", "299,80", "255,50", "330,00"}));
    // Nine carcasses with two bands each make 0017 and 0018 the last pair. VACA stands two cells
    // before 0017, so the search starts three cells back and cannot stop at an earlier VACA row.
    EXPECT_EQ(apos(t, QStringLiteral("VACA"), 5, t.indexOf(QStringLiteral("0017")) - 3),
              (QStringList{"AUSENTE", "0017", "110,00", "0018", "109,00"}));
    // First halves, second halves and their sum: 1.171,70 + 1.163,60 = 2.335,30.
    EXPECT_EQ(apos(t, QStringLiteral("TOTAL"), 3), (QStringList{"1.171,70", "1.163,60", "2.335,30"}));
    // Species subtotals of the summary, then the species table and its totals.
    EXPECT_EQ(apos(t, QStringLiteral("289,00"), 3, t.indexOf(QStringLiteral("Total Geral"))),
              (QStringList{"289,00", "6,0", "1.711,30"}));
    // The last value is the mean per head: 2.335,30 / 9 = 259,478, printed as 259,48.
    EXPECT_EQ(apos(t, QStringLiteral("Quantidade de Animais"), 4), (QStringList{"9", "Total", "2.335,30 Kg", "259,48 Kg"}));
    EXPECT_TRUE(t.contains(QStringLiteral("Usuário: OPERADOR")));
    EXPECT_TRUE(t.contains(QStringLiteral("Página 1 de 1")));
}

TEST_F(RomaneioRelatorio, LayoutHNamesTheEstablishmentOfThePlant) {
    // Company codes against the establishment name expected for each; 57 stands for a code without
    // a name, which must give an empty text.
    const std::pair<int, const char*> casos[] = {{50, "CENTRAL"}, {54, "PLANTA 4"}, {55, "PLANTA 5"}, {56, "PLANTA 35"}, {57, ""}};
    for (const auto& [empresa, nome] : casos) {
        SCOPED_TRACE(empresa);
        executa(QStringLiteral("UPDATE orbex_pec.ordem_compra_gado SET codigo_empresa = %1 WHERE id_ordem_compra_gado = 26800").arg(empresa));
        // A new layout is built after each update, so no round can see data loaded for the
        // previous company.
        TRomaneioLayoutH h(*sessao, rodape());
        ASSERT_TRUE(h.Abre(26800));
        EXPECT_EQ(h.Q_RomaneioAbate.FieldByName(QStringLiteral("ESTABELECIMENTO")).AsString(), QString::fromLatin1(nome));
    }
}

TEST_F(RomaneioRelatorio, WithBandDeclassificationEachHalfCountsUnderItsOwnTypificationAndTheSpeciesStillAddUp) {
    // The switch has to be set before Abre, which loads the summary that is read below.
    executa(QStringLiteral("UPDATE orbex_pec.parametros SET utiliza_desclassificacao_banda = 1 WHERE codigo_empresa = 1"));
    TRomaneioLayoutH h(*sessao, rodape());
    ASSERT_TRUE(h.Abre(26800));
    db::Query& r = h.Q_ResumoRomaneioAbate;
    // Locate moves the cursor to the ESCASSA row and the field reads below depend on that
    // position, hence the ASSERT.
    ASSERT_TRUE(r.Locate(QStringLiteral("TIPIFICACAO"), QStringLiteral("ESCASSA")));
    // The second half of the UNIFORME carcass: half a head of 149.6 kg.
    EXPECT_EQ(r.FieldByName(QStringLiteral("DESCRICAO_ESPECIE")).AsString(), QStringLiteral("BOI"));
    // One of two halves counts as 0.5 head. Its 149.6 kg is band 0006, the second half of the
    // 299,80 kg carcass.
    EXPECT_DOUBLE_EQ(r.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 0.5);
    EXPECT_DOUBLE_EQ(r.FieldByName(QStringLiteral("PESO")).AsFloat(), 149.6);
    // The species and lot figures are repeated on the typification row. They must equal those of
    // the unsplit lot, 6 heads and 1711.3 kg, so splitting a carcass neither adds nor loses a
    // head.
    EXPECT_DOUBLE_EQ(r.FieldByName(QStringLiteral("QUANTIDADE_ESPECIE")).AsFloat(), 6);
    EXPECT_DOUBLE_EQ(r.FieldByName(QStringLiteral("PESO_ESPECIE")).AsFloat(), 1711.3);
    EXPECT_DOUBLE_EQ(r.FieldByName(QStringLiteral("PESO_TOTAL")).AsFloat(), 2335.3);
    EXPECT_DOUBLE_EQ(r.FieldByName(QStringLiteral("MEDIA_TOTAL")).AsFloat(), 259.48);
}

TEST_F(RomaneioRelatorio, NoCarcassOrNoCurrencyIndexMeansNothingToPreview) {
    TRomaneioLayoutH h(*sessao, rodape());
    EXPECT_FALSE(h.Abre(999999));
    TRomaneioLayoutM m(*sessao, rodape());
    EXPECT_FALSE(m.Abre(999999));
    // Other tests open this same lot successfully, so changing its index code to 99 is what makes
    // Abre return false here.
    executa(QStringLiteral("UPDATE orbex_pec.ordem_compra_gado SET codigo_indice = 99 WHERE id_ordem_compra_gado = 26800"));
    EXPECT_FALSE(h.Abre(26800));
}

TEST_F(RomaneioRelatorio, LayoutMTotalsEachSpeciesInKilosAndArrobas) {
    TRomaneioLayoutM m(*sessao, rodape());
    ASSERT_TRUE(m.Abre(26800));
    const QStringList t = textos(m.ppLayout_M);
    EXPECT_EQ(apos(t, QStringLiteral("Quantidade:"), 1), QStringList{QStringLiteral("0009.0")});
    // The expected hour is not the 08:05 of kEmissao.
    EXPECT_EQ(apos(t, QStringLiteral("Hora:"), 1), QStringList{QStringLiteral("06:05")});
    // Species footers: heads, mean kg, total and mean arrobas (truncated to four
    // places, then rounded to three), total kg.
    EXPECT_EQ(apos(t, QStringLiteral("Qtd. de Animais:"), 9),
              (QStringList{"6", "Média Kg:", "285,22", "Total @:", "114,086", "Total Kg:", "1.711,30", "Média por cabeça @:", "19,014"}));
    // The lot footer uses the same label as the species footers and comes after them, so the last
    // occurrence is taken. With 15 kg to the arroba, 2.335,30 / 9 / 15 = 17,29852, cut to 17,2985
    // and rounded to 17,299.
    const int lote = static_cast<int>(t.lastIndexOf(QStringLiteral("Qtd. de Animais:")));
    EXPECT_EQ(t.mid(lote + 1, 9),
              (QStringList{"9", "Média Kg:", "259,48", "Total @:", "155,687", "Total Kg:", "2.335,30", "Média por cabeça @:", "17,299"}));
    // The classes of BOI with the lot's prices and their product total.
    EXPECT_EQ(apos(t, QStringLiteral("Valor@"), 14),
              (QStringList{"BOI DE 255,5 A 330 KG", "0005.0", "1.405,80", "281,16", "93,720", "18,744", "315,000",
                           "BOI ACIMA DE 330 KG", "0001.0", "279,50", "279,50", "18,633", "18,633", "318,000"}));
    // Sums the two class rows: 5 + 1 heads, 1.405,80 + 279,50 kg and 93,720 + 18,633 arrobas. The
    // weight is 26 kg below the species footer's 1.711,30, and "Total Geral" is likewise 26 kg
    // below the lot's 2.335,30, so the two sets of totals are not interchangeable.
    EXPECT_EQ(apos(t, QStringLiteral("Total Produto:"), 3), (QStringList{"0006.0", "1.685,30", "112,353"}));
    // VACA's typifications hold its sanitary slaughter as a whole head.
    const int vaca = static_cast<int>(t.indexOf(QStringLiteral("2-VACA"), t.indexOf(QStringLiteral("Total Produto:"))));
    EXPECT_EQ(apos(t, QStringLiteral("MEDIANA"), 2, vaca), (QStringList{"0002.0", "405,50"}));
    EXPECT_EQ(apos(t, QStringLiteral("Total Geral:"), 3), (QStringList{"0009.0", "2.309,30", "153,953"}));
    // The value is computed from unrounded arrobas. For BOI, 1.405,80 / 15 × 315 = 29.521,80 and
    // 279,50 / 15 × 318 = 5.925,40, together 35.447,20; the printed 18,633 would give only
    // 35.447,094.
    EXPECT_EQ(apos(t, QStringLiteral("Valor T."), 4), (QStringList{"BOI", "35.447,200", "VACA", "12.064,000"}));
    // Both species together: 35.447,200 + 12.064,000.
    EXPECT_EQ(apos(t, QStringLiteral("Total Romaneio"), 1), QStringList{QStringLiteral("47.511,200")});
    // No condemned carcass: the fixed zeros, no species under "Condenados".
    EXPECT_EQ(apos(t, QStringLiteral("Condenados"), 3), (QStringList{"Total Condenados:", "0", "0,0"}));
}

TEST_F(RomaneioRelatorio, LayoutMListsCondemnedCarcassesApartFromTheTypifications) {
    // Here 26800 is the key of a row in tipificacao_gado, not the lot number. The TF line expected
    // below shows which carcass it marks as condemned.
    executa(QStringLiteral("UPDATE orbex_pec.tipificacao_gado SET graxaria = 1 WHERE id_tipificacao_gado = 26800"));
    TRomaneioLayoutM m(*sessao, rodape());
    ASSERT_TRUE(m.Abre(26800));
    const QStringList t = textos(m.ppLayout_M);
    const int condenados = static_cast<int>(t.indexOf(QStringLiteral("Condenados")));
    // Also stops the test when the heading is missing, since indexOf then gives -1 and the slices
    // below would read from the wrong place.
    ASSERT_GT(condenados, 0);
    // The twelfth cell is the label "Total Condenados:", so its values start at offset 13. The
    // arrobas of the single head are 289,00 / 15 = 19,267.
    EXPECT_EQ(t.mid(condenados + 1, 12),
              (QStringList{"1-BOI", "Classificação", "Qtd", "Peso", "Media@", "BOI DE 255,5 A 330 KG", "TF", "0001.0",
                           "289,00", "19,267", "-", "Total Condenados:"}));
    EXPECT_EQ(t.mid(condenados + 13, 2), (QStringList{"0001.0", "289,00"}));
    // The condemned carcass left BOI's typification table.
    const int tipificacao = static_cast<int>(t.indexOf(QStringLiteral("Tipificação")));
    // Limits the check to the cells between the first typification heading and the next quality
    // heading. TF still appears under "Condenados", so searching the whole list would always find
    // it.
    const int qualidade = static_cast<int>(t.indexOf(QStringLiteral("Qualidade"), tipificacao));
    EXPECT_FALSE(t.mid(tipificacao, qualidade - tipificacao).contains(QStringLiteral("TF")));
}

TEST_F(RomaneioRelatorio, ThePrintButtonPreviewsLayoutsHAndMOrSaysThereIsNoData) {
    // The two spellings differ in case on purpose of the check: the layout name must be recognised
    // in lower and in upper case.
    for (const char* layout : {"layout_h", "LAYOUT_M"}) {
        SCOPED_TRACE(layout);
        TRomaneioDados dados(*sessao);
        QStringList mensagens, previas;
        DespachoRomaneio acoes;
        acoes.mensagem = [&](const QString& m) { mensagens << m; };
        // Records only the title, so no preview window is needed. Both layouts carry the same
        // title, which is why one expectation serves both rounds.
        acoes.previa = [&](report::ReportLayout& r) { previas << r.title; };
        // The weighings are reopened for the lot before each click, so that dados and the lot
        // number passed to SpeedButton3Click agree.
        dados.ReabrePesagemCarcaca(26800);
        EXPECT_EQ(SpeedButton3Click(dados, QString::fromLatin1(layout), 26800, QDateTime(), acoes), ResultadoRomaneio::Visualizado);
        EXPECT_EQ(previas, QStringList{QStringLiteral("Romaneio de Abate")});
        EXPECT_TRUE(mensagens.isEmpty());
        // A lot without weighings: the message, no preview.
        dados.ReabrePesagemCarcaca(999999);
        EXPECT_EQ(SpeedButton3Click(dados, QString::fromLatin1(layout), 999999, QDateTime(), acoes), ResultadoRomaneio::SemDados);
        EXPECT_EQ(mensagens, QStringList{MensagemSemDados()});
        // Still the one preview from the first click; the lists are created anew for each layout
        // but shared by both clicks.
        EXPECT_EQ(previas.size(), 1);
    }
}

TEST_F(RomaneioRelatorio, ThePdfOfLayoutsHAndMCarriesTheirLines) {
    // Removes the directory and the PDFs in it when the test ends.
    QTemporaryDir pasta;
    TRomaneioLayoutH h(*sessao, rodape());
    ASSERT_TRUE(h.Abre(26800));
    const QString pdfH = pasta.filePath(QStringLiteral("h.pdf"));
    report::exportPdf(report::prepareReport(h.rbRelatorioRomaneioAbate, {.now = kEmissao}), pdfH);
    // The text is read back from the written file, so this covers the export as well as the
    // prepared pages. These are substring searches, unlike the whole-cell matches of apos.
    const QString textoH = reporttest::pdfText(pdfH);
    for (const char* linha : {"Romaneio de Abate", "0017", "0018", "2.335,30", "Quantidade de Animais"})
        EXPECT_TRUE(textoH.contains(QString::fromUtf8(linha))) << linha;
    TRomaneioLayoutM m(*sessao, rodape());
    ASSERT_TRUE(m.Abre(26800));
    const QString pdfM = pasta.filePath(QStringLiteral("m.pdf"));
    report::exportPdf(report::prepareReport(m.ppLayout_M, {.now = kEmissao}), pdfM);
    const QStringList paginas = reporttest::pdfPages(pdfM);
    // Must be an ASSERT, because both pages are indexed next.
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("1-BOI")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Total Condenados:")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("47.511,200")));
}
