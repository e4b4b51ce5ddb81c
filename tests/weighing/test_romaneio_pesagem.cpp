// The weighing romaneio composed on a hand-made lot: every golden line below is
// written from the slip's rules (columns, masks, line steps), not from a run.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/data/Format.h"
#include "platform/report/RDprint.h"
#include "src/weighing/U_RomaneioPesagem.h"
#include "src/weighing/U_RomaneioPesagemEmail.h"
#include "src/weighing/U_RomaneioPesagemSemDestino.h"
#include "tests/weighing/FonteRomaneioFixa.h"

using namespace weighing;
using namespace weighing::teste;

namespace {

// An open 66 by 90 document for the units that draw on the caller's printer object. It is never
// closed here, so that its pages can be read after the print.
struct Documento {
    report::TRDprint rd;
    Documento() {
        rd.TamanhoQteLinhas = 66;
        rd.TamanhoQteColunas = 90;
        rd.Abrir();
    }
    QStringList pagina(int n) const { return rd.Documento()->pageLines(n); }
    int paginas() const { return rd.Documento()->pageCount(); }
};

// Checks esperado against the page from line primeira on and ignores what follows. A test of a
// whole page therefore compares the sizes as well, or extra lines at the end would go unseen. A
// page that is too short returns from this helper alone.
void comparaLinhas(const QStringList& obtido, const QStringList& esperado, int primeira = 1) {
    for (int i = 0; i < esperado.size(); ++i) {
        SCOPED_TRACE("linha " + std::to_string(primeira + i));
        ASSERT_LT(primeira - 1 + i, obtido.size());
        EXPECT_EQ(obtido[primeira - 1 + i].toStdString(), esperado[i].toStdString());
    }
}

const QStringList kCabecalhoPadrao = {
    "",
    linha({{1, "PECUARISTA:"}, {14, "JOSE DA SILVA"}, {65, "LOTE:"}, {70, "12"}}),
    linha({{1, "PROPRIEDADE:"}, {14, "FAZENDA BOA VISTA"}, {60, "SEQUENCIA:"}, {70, "2"}}),
    linha({{1, "CIDADE:"}, {14, "CAMPO GRANDE"}, {65, "OC:"}, {70, "26801"}}),
    linha({{1, "QUANTIDADE:"}, {14, "3"}, {65, "UF:"}, {70, "MS"}}),
    linha({{1, "ESPECIE:"}, {14, "BOI"}, {65, "DATA:"}, {70, "15/03/2026"}}),
    linha({{1, "DESTINO:"}, {14, "MI - MERCADO INTERNO"}, {65, "HORA:"}, {70, "07:30"}}),
    linha({{1, "OBS:"}, {14, "LOTE TESTE"}}),
};

// Two halves per carcass with their sum, 260.50 + 258.25 = 518.75, then species, typification and
// slaughter sequence, which prints as 0000 when there is none. The columns of the second half stay
// blank for a carcass weighed whole.
const QStringList kPesagensPadrao = {
    linha({{1, "0001"}, {9, "260,50"}, {32, "0002"}, {40, "258,25"}, {47, "="}, {49, "518,75"}, {58, "BOI"},
           {68, "M"}, {71, "0005"}}),
    // the typification "N" is never printed
    linha({{1, "0003"}, {9, "270,00"}, {32, "0004"}, {40, "271,40"}, {47, "="}, {49, "541,40"}, {58, "BOI"},
           {71, "0000"}}),
    // weighed whole: the running number, one weight, no typification found
    linha({{1, "0001"}, {9, "150,13"}, {47, "="}, {49, "150,13"}, {58, "VACA"}, {71, "0000"}}),
};

// The columns are parameters because the numbers are aligned on the right. The total ends at
// column 44 whether it is 1.060,15 from 37, 1060,15 from 38 or 150,13 from 39; the heads end at
// 26, as 00002,0 from 20 or 00002 from 22.
QString totaisEspecie(const char* cabecas, int colCabecas, const char* total, int colTotal, const char* media,
                      int colMedia) {
    return linha({{1, "QUANT. DE ANIMAIS:"}, {colCabecas, cabecas}, {29, "TOTAL:"}, {colTotal, total}, {47, "Kg"},
                  {51, "MEDIA:"}, {colMedia, media}, {69, "Kg"}});
}

const QString kTitClassif = linha({{1, "CLASSIFICACAO"}, {20, "QTD."}, {35, "PESO"}, {49, "MEDIA"}});
// Typification has no mean column, unlike the two tables around it.
const QString kTitTipif = linha({{1, "TIPIFICACAO"}, {20, "QTD."}, {35, "PESO"}});
const QString kTitQualid = linha({{1, "QUALIDADE"}, {20, "QTD."}, {35, "PESO"}, {49, "MEDIA"}});

// The plain layout from the closing separator of the weighings on (line 13).
const QStringList kPlanoDoSeparador = {
    tracos(74),
    "",
    linha({{35, "TOTAL GERAL"}}),
    "",
    "",
    "BOI",
    tracos(74),
    totaisEspecie("00002,0", 20, "1.060,15", 37, "530,08", 61),
    "",
    kTitClassif,
    tracos(74),
    linha({{1, "PESADO"}, {18, "0002,0"}, {31, "1.060,15"}, {48, "530,08"}}),
    "",
    kTitTipif,
    tracos(74),
    linha({{1, "MEDIA"}, {18, "0001,5"}, {33, "788,75"}}),
    linha({{1, "AUSENTE"}, {18, "0000,5"}, {33, "271,40"}}),
    "",
    kTitQualid,
    tracos(74),
    linha({{1, "NORMAL"}, {18, "0002,0"}, {31, "1.060,15"}, {48, "530,08"}}),
    "",
    "",
    "VACA",
    tracos(74),
    totaisEspecie("00001,0", 20, "150,13", 39, "150,13", 61),
    "",
    "",  // no classification rows: no heading
    kTitTipif,
    tracos(74),
    linha({{1, "ESCASSA"}, {18, "0001,0"}, {33, "150,13"}}),
    "",
    kTitQualid,
    tracos(74),
    linha({{1, "NORMAL"}, {18, "0001,0"}, {33, "150,13"}, {48, "150,13"}}),
    "",
    "",
    "RESUMO",
    tracos(74),
    totaisEspecie("00003,0", 20, "1.210,28", 37, "403,43", 61),
};

// Appends one line to a copy of the list, so that pages can be written as header + separator +
// weighings. Taking the list by value keeps the shared constants unchanged.
QStringList operator+(QStringList a, const QString& b) {
    a << b;
    return a;
}

}  // namespace

// The figures follow from the three weighings: 518.75 + 541.40 = 1060.15 for two BOI, a mean of
// 530,08, and 1210.28 / 3 = 403,43 over all. Typification counts halves, so MEDIA has 1.5 heads
// with 518.75 + 270.00 = 788.75 and AUSENTE the remaining half of 271.40.
TEST(RomaneioPesagem, PlainLayoutPrintsHeaderWeighingsSpeciesTablesAndResume) {
    FonteFixa f;
    Documento d;
    FaixaPesagens faixa;
    ImprimeRomaneioPesagem(d.rd, f, faixa);
    const QStringList esperado = kCabecalhoPadrao + tracos(74) + kPesagensPadrao + kPlanoDoSeparador;
    EXPECT_EQ(d.paginas(), 1);
    // comparaLinhas doesn't notice extra lines, so the length is checked here.
    EXPECT_EQ(d.pagina(1).size(), esperado.size());
    comparaLinhas(d.pagina(1), esperado);
}

TEST(RomaneioPesagem, LayoutAPrintsCompanyAndTwoWeighingsPerLineWithOddClosingLine) {
    FonteFixa f;
    f.layout = "LAYOUT_A";
    Documento d;
    FaixaPesagens faixa;
    ImprimeRomaneioPesagem(d.rd, f, faixa);
    QStringList esperado = {linha({{29, "FRIGORIFICO MODELO LTDA"}})};
    esperado += kCabecalhoPadrao;
    // The second weighing of a pair repeats the first one's fields 39 columns to the right, and
    // the species is cut to two letters.
    esperado << tracos(74)
             << linha({{1, "0001"}, {6, "260,50"}, {13, "0002"}, {18, "258,25"}, {25, "="}, {27, "518,75"},
                       {34, "BO"}, {37, "M"}, {40, "0003"}, {45, "270,00"}, {52, "0004"}, {57, "271,40"}, {64, "="},
                       {66, "541,40"}, {73, "BO"}})
             << linha({{1, "0001"}, {6, "150,13"}, {25, "="}, {27, "150,13"}, {34, "VA"}});
    // The third weighing leaves the pair open: one more line before the separator,
    // and from there on the page is the plain layout's.
    esperado += kPlanoDoSeparador;
    EXPECT_EQ(d.pagina(1).size(), esperado.size());
    comparaLinhas(d.pagina(1), esperado);
}

TEST(RomaneioPesagem, LayoutBPrintsPiecesLineWideTablesAndNoQuality) {
    FonteFixa f;
    f.layout = "LAYOUT_B";
    Documento d;
    FaixaPesagens faixa;
    ImprimeRomaneioPesagem(d.rd, f, faixa);
    const QString titTipifB = linha({{1, "TIPIFICACAO"}, {24, "QTD."}, {42, "PESO"}});
    QStringList esperado = kCabecalhoPadrao + tracos(74) + kPesagensPadrao;
    // Pieces are two per head, so 3 animals give 6, and the mean is 403.43 / 15 = 26,90 arrobas.
    // The tables have wider columns and drop the thousands point, while the closing RESUMO keeps
    // it in 1.210,28.
    esperado << tracos(74)
             // the weight text starts at column 20 and cuts the pieces text's last digit
             << linha({{1, "Total Pecas: 00006,"}, {28, "1210,28"}, {37, "Kg"}, {42, "Media Arroba:"}, {59, "26,90"}})
             << "" << linha({{35, "TOTAL GERAL"}}) << "" << ""
             << "BOI" << tracos(74) << totaisEspecie("00002,0", 20, "1060,15", 38, "530,08", 61) << ""
             << linha({{1, "CLASSIFICACAO"}, {24, "QTD."}, {42, "PESO"}, {62, "MEDIA"}}) << tracos(74)
             << linha({{1, "PESADO"}, {22, "0002,0"}, {39, "1060,15"}, {61, "530,08"}}) << ""
             << titTipifB << tracos(74)
             << linha({{1, "MEDIA"}, {22, "0001,5"}, {40, "788,75"}})
             << linha({{1, "AUSENTE"}, {22, "0000,5"}, {40, "271,40"}}) << "" << ""
             << "VACA" << tracos(74) << totaisEspecie("00001,0", 20, "150,13", 39, "150,13", 61) << "" << ""
             << titTipifB << tracos(74) << linha({{1, "ESCASSA"}, {22, "0001,0"}, {40, "150,13"}}) << "" << ""
             << "RESUMO" << tracos(74) << totaisEspecie("00003,0", 20, "1.210,28", 37, "403,43", 61);
    EXPECT_EQ(d.pagina(1).size(), esperado.size());
    comparaLinhas(d.pagina(1), esperado);
}

TEST(RomaneioPesagem, LayoutDPrintsOneTableAndWideSeparators) {
    FonteFixa f;
    f.layout = "LAYOUT_D";
    Documento d;
    FaixaPesagens faixa;
    ImprimeRomaneioPesagem(d.rd, f, faixa);
    QStringList esperado = kCabecalhoPadrao + tracos(80) + kPesagensPadrao;
    // A single table replaces the tables per species, with one line for each combination of
    // species, classification, typification and quality. The two halves of a carcass can fall on
    // different lines: 788.75 / 1.5 = 525,83 and 271.40 / 0.5 would not apply, as that mean is
    // 271,40.
    esperado << tracos(80)
             << linha({{1, "Total Pecas: 00006,"}, {28, "1210,28"}, {37, "Kg"}, {42, "Media Arroba:"}, {59, "26,90"}})
             << "" << linha({{35, "TOTAL GERAL"}}) << ""
             << linha({{1, "ESPECIE"}, {16, "CLASSIFICACAO"}, {31, "TIPIFICACAO"}, {43, "QUALIDADE"}, {55, "QTD."},
                       {65, "PESO"}, {74, "MEDIA"}})
             << tracos(80)
             << linha({{1, "BOI"}, {16, "PESADO"}, {31, "MEDIA"}, {43, "NORMAL"}, {53, "0001,5"}, {63, "788,75"},
                       {73, "525,83"}})
             << linha({{1, "BOI"}, {16, "PESADO"}, {31, "AUSENTE"}, {43, "NORMAL"}, {53, "0000,5"}, {63, "271,40"},
                       {73, "271,40"}})
             << linha({{1, "VACA"}, {31, "ESCASSA"}, {43, "NORMAL"}, {53, "0001,0"}, {63, "150,13"}, {73, "150,13"}})
             << "" << "" << "RESUMO" << tracos(80) << totaisEspecie("00003,0", 20, "1.210,28", 37, "403,43", 61);
    EXPECT_EQ(d.pagina(1).size(), esperado.size());
    comparaLinhas(d.pagina(1), esperado);
}

TEST(RomaneioPesagem, LowerCaseCarcassLayoutPrintsAsPlain) {
    FonteFixa f;
    // The source's layout name is matched with its case, so this one falls through to the plain
    // layout. The dispatch, in contrast, accepts its layout names in any case.
    f.layout = "layout_a";
    Documento d;
    FaixaPesagens faixa;
    ImprimeRomaneioPesagem(d.rd, f, faixa);
    comparaLinhas(d.pagina(1), kCabecalhoPadrao + tracos(74) + kPesagensPadrao);
}

TEST(RomaneioPesagem, HeaderRulesForObservationsAndMissingStart) {
    // The observation holds 75 characters per line. The B marks the last place on the first line
    // and the C the first character that has to move to the second, under column 14.
    const QString obs75 = QString(74, u'A') + "B";
    const QString obs76 = obs75 + "C";
    struct Caso {
        const char* nome;
        QString obs, dataInicio, horaInicio;
        QStringList linhas6a10;
    };
    const Caso casos[] = {
        {"75 caracteres numa linha", obs75, "15/03/2026", "07:30",
         {linha({{1, "ESPECIE:"}, {14, "BOI"}, {65, "DATA:"}, {70, "15/03/2026"}}),
          linha({{1, "DESTINO:"}, {14, "MI - MERCADO INTERNO"}, {65, "HORA:"}, {70, "07:30"}}),
          "OBS:         " + obs75, tracos(74), kPesagensPadrao[0]}},
        {"76 caracteres em duas", obs76, "15/03/2026", "07:30",
         {linha({{1, "ESPECIE:"}, {14, "BOI"}, {65, "DATA:"}, {70, "15/03/2026"}}),
          linha({{1, "DESTINO:"}, {14, "MI - MERCADO INTERNO"}, {65, "HORA:"}, {70, "07:30"}}),
          "OBS:         " + obs75, "             C", tracos(74)}},
        {"sem inicio: data do abate e 00:00", "LOTE TESTE", "   ", "",
         {linha({{1, "ESPECIE:"}, {14, "BOI"}, {65, "DATA:"}, {70, "14/03/2026"}}),
          linha({{1, "DESTINO:"}, {14, "MI - MERCADO INTERNO"}, {65, "HORA:"}, {70, "00:00"}}),
          linha({{1, "OBS:"}, {14, "LOTE TESTE"}}), tracos(74), kPesagensPadrao[0]}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FonteFixa f;
        f.cab.observacoes = c.obs;
        // A start date of blanks counts as missing: the header then takes the slaughter date,
        // 14/03/2026, and 00:00 as the time.
        f.cab.dataInicio = c.dataInicio;
        f.cab.horaInicio = c.horaInicio;
        Documento d;
        FaixaPesagens faixa;
        ImprimeRomaneioPesagem(d.rd, f, faixa);
        comparaLinhas(d.pagina(1), c.linhas6a10, 6);
    }
}

// The first weighing always comes from the list. The last one is taken from it only if the caller
// passed 0, so 102 stays 102 although the list goes on to 103.
TEST(RomaneioPesagem, RangeKeepsTheDispatchLastWeighingAndSetsTheFirst) {
    struct Caso {
        double ultimaAntes;
        FaixaPesagens esperada;
    };
    for (const Caso& c : {Caso{0, {101, 103}}, Caso{102, {101, 102}}}) {
        FonteFixa f;
        Documento d;
        FaixaPesagens faixa{0, c.ultimaAntes};
        ImprimeRomaneioPesagem(d.rd, f, faixa);
        EXPECT_EQ(faixa.primeira, c.esperada.primeira);
        EXPECT_EQ(faixa.ultima, c.esperada.ultima);
        // Makes sure there was a request, since front() on an empty vector is undefined.
        ASSERT_FALSE(f.faixasPedidas.empty());
        // The source records the ranges it is asked for. The first request must already carry the
        // final range, or the summaries would cover other weighings than the caller is told.
        EXPECT_EQ(f.faixasPedidas.front().primeira, c.esperada.primeira);
        EXPECT_EQ(f.faixasPedidas.front().ultima, c.esperada.ultima);
    }
}

TEST(RomaneioPesagem, WeighingThatFindsLine64StartsANewPageWithoutHeading) {
    // Weighing i has carcass numbers 2i - 1 and 2i, so the number on a line tells which weighing
    // it is: 54 prints 0107 and 0108.
    auto pesagem = [](int i) {
        return PesagemLinha{double(i), "BOI", double(2 * i - 1), 100, double(2 * i), 100, 200, 0, "", 0};
    };
    auto plano = [](int i) {
        // The byte arrays have names because linha receives bare pointers into them, which must
        // stay valid during the call.
        const QByteArray c1 = db::FormatFloat("0000", 2 * i - 1).toLatin1(), c2 = db::FormatFloat("0000", 2 * i).toLatin1();
        return linha({{1, c1.constData()}, {9, "100,00"}, {32, c2.constData()}, {40, "100,00"}, {47, "="},
                      {49, "200,00"}, {58, "BOI"}, {71, "0000"}});
    };
    // Half a line of layout A, 35 characters wide. With the four blanks added below, the second
    // half starts at column 40.
    auto segmento = [](int i) {
        return QString("%1 100,00 %2 100,00 = 200,00 BO")
            .arg(db::FormatFloat("0000", 2 * i - 1), db::FormatFloat("0000", 2 * i));
    };
    {
        // plain: lines 10 to 63 hold weighings 1 to 54; the 55th opens page 2 at line 2
        FonteFixa f;
        f.lista.clear();
        for (int i = 1; i <= 55; ++i) f.lista.push_back(pesagem(i));
        Documento d;
        FaixaPesagens faixa;
        ImprimeRomaneioPesagem(d.rd, f, faixa);
        EXPECT_EQ(d.pagina(1).size(), 63);
        EXPECT_EQ(d.pagina(1)[62], plano(54));
        comparaLinhas(d.pagina(2), {"", plano(55), tracos(74)});
    }
    {
        // layout A: lines 11 to 63 hold 106 weighings in pairs; 107 to 109 on page 2
        FonteFixa f;
        f.layout = "LAYOUT_A";
        f.lista.clear();
        for (int i = 1; i <= 109; ++i) f.lista.push_back(pesagem(i));
        Documento d;
        FaixaPesagens faixa;
        ImprimeRomaneioPesagem(d.rd, f, faixa);
        EXPECT_EQ(d.pagina(1)[62], segmento(105) + "    " + segmento(106));
        comparaLinhas(d.pagina(2), {"", segmento(107) + "    " + segmento(108), segmento(109), tracos(74)});
    }
}

TEST(RomaneioPesagemSemDestino, HeaderWithoutDestinationAndPlainFormats) {
    FonteFixa f;
    Documento d;
    FaixaPesagens faixa;
    ImprimeRomaneioPesagemSemDestino(d.rd, f, faixa);
    const QStringList esperado = {
        "",
        linha({{1, "PECUARISTA:"}, {14, "JOSE DA SILVA"}, {65, "LOTE:"}, {70, "12"}}),
        linha({{1, "PROPRIEDADE:"}, {14, "FAZENDA BOA VISTA"}, {65, "OC:"}, {70, "26801"}}),
        linha({{1, "CIDADE:"}, {14, "CAMPO GRANDE"}, {65, "UF:"}, {70, "MS"}}),
        linha({{1, "QUANTIDADE:"}, {14, "3"}, {35, "DATA:"}, {41, "15/03/2026"}, {65, "HORA:"}, {70, "07:30"}}),
        linha({{1, "ESPECIE:"}, {14, "BOI"}}),
        linha({{1, "OBS:"}, {14, "LOTE TESTE"}}),
        tracos(74),
        linha({{1, "0001"}, {9, "260,50"}, {32, "0002"}, {40, "258,25"}, {47, "="}, {49, "518,75"}, {58, "BOI"},
               {69, "M"}}),
        linha({{1, "0003"}, {9, "270,00"}, {32, "0004"}, {40, "271,40"}, {47, "="}, {49, "541,40"}, {58, "BOI"}}),
        linha({{1, "0001"}, {9, "150,13"}, {47, "="}, {49, "150,13"}, {58, "VACA"}}),
        tracos(74), "", linha({{35, "TOTAL GERAL"}}), "", "", "BOI", tracos(74),
        totaisEspecie("00002,0", 20, "1060,15", 38, "530,08", 61), "", kTitClassif, tracos(74),
        linha({{1, "PESADO"}, {18, "0002,0"}, {32, "1060,15"}, {48, "530,08"}}),
    };
    comparaLinhas(d.pagina(1), esperado);
    // The thousands point is missing in the closing totals as well, so the weight starts at column
    // 38.
    EXPECT_EQ(d.pagina(1).last(), totaisEspecie("00003,0", 20, "1210,28", 38, "403,43", 61));

    // layout B: whole classification quantities, typification quantities as before
    f.layout = "LAYOUT_B";
    // A second document, because the first already holds the plain print.
    Documento b;
    FaixaPesagens faixaB;
    ImprimeRomaneioPesagemSemDestino(b.rd, f, faixaB);
    comparaLinhas(b.pagina(1),
                  {linha({{1, "PESADO"}, {24, "0002"}, {39, "1060,15"}, {61, "530,08"}}), "",
                   linha({{1, "TIPIFICACAO"}, {24, "QTD."}, {42, "PESO"}}), tracos(74),
                   linha({{1, "MEDIA"}, {22, "0001,5"}, {40, "788,75"}})},
                  24);
}

TEST(RomaneioPesagemEmail, TextFileIsWindows1252WithCrLfAndWholeCounts) {
    FonteFixa f;
    f.cab.pecuarista = QString::fromUtf8("JOÃO DA SILVA");
    // Replaces the half-head rows of species 1, BOI, with one row of 2 whole heads, the way the
    // real source supplies them for the e-mail.
    f.tipif[1] = {{"MEDIA", 2, 1060.15, 0}};  // this print counts per head
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("ROMANEIO_DE_ABATE_ACERTO_OC26801LOTE_26801.txt");
    report::TRDprint rd;
    rd.ProgramaImpressao = "/bin/false";  // a print attempt would fail the test
    ImprimeRomaneioPesagemEmail(rd, false, arquivo, f);
    EXPECT_FALSE(rd.Aberto());
    // The entry sets its own page width; the caller gave none.
    EXPECT_EQ(rd.TamanhoQteColunas, 90);

    const QStringList linhas = {
        "",
        linha({{1, "PECUARISTA:"}, {14, "JOÃO DA SILVA"}, {65, "LOTE:"}, {70, "12"}}),
        linha({{1, "PROPRIEDADE:"}, {14, "FAZENDA BOA VISTA"}, {65, "OC:"}, {70, "26801"}}),
        linha({{1, "CIDADE:"}, {14, "CAMPO GRANDE"}, {65, "UF:"}, {70, "MS"}}),
        linha({{1, "QUANTIDADE:"}, {14, "3"}, {35, "DATA:"}, {41, "15/03/2026"}, {65, "HORA:"}, {70, "07:30"}}),
        linha({{1, "ESPECIE:"}, {14, "BOI"}}),
        linha({{1, "DESTINO:"}, {14, "MI - MERCADO INTERNO"}}),
        linha({{1, "OBS:"}, {14, "LOTE TESTE"}}),
        tracos(74),
        linha({{1, "0001"}, {9, "260,50"}, {32, "0002"}, {40, "258,25"}, {47, "="}, {49, "518,75"}, {58, "BOI"},
               {69, "M"}}),
        linha({{1, "0003"}, {9, "270,00"}, {32, "0004"}, {40, "271,40"}, {47, "="}, {49, "541,40"}, {58, "BOI"}}),
        linha({{1, "0001"}, {9, "150,13"}, {47, "="}, {49, "150,13"}, {58, "VACA"}}),
        tracos(74), "", linha({{35, "TOTAL GERAL"}}), "", "", "BOI", tracos(74),
        totaisEspecie("00002", 22, "1060,15", 38, "530,08", 61), "", kTitClassif, tracos(74),
        linha({{1, "PESADO"}, {20, "0002"}, {32, "1060,15"}, {48, "530,08"}}), "", kTitTipif, tracos(74),
        linha({{1, "MEDIA"}, {20, "0002"}, {32, "1060,15"}}), "", kTitQualid, tracos(74),
        linha({{1, "NORMAL"}, {20, "0002"}, {32, "1060,15"}, {48, "530,08"}}), "", "", "VACA", tracos(74),
        totaisEspecie("00001", 22, "150,13", 39, "150,13", 61), "", "", kTitTipif, tracos(74),
        linha({{1, "ESCASSA"}, {20, "0001"}, {33, "150,13"}}), "", kTitQualid, tracos(74),
        linha({{1, "NORMAL"}, {20, "0001"}, {33, "150,13"}, {48, "150,13"}}), "", "", "RESUMO", tracos(74),
        totaisEspecie("00003", 22, "1210,28", 38, "403,43", 61),
    };
    // For the characters used here Latin-1 and Windows-1252 have the same bytes; the two differ
    // only between 0x80 and 0x9F.
    QByteArray esperado = linhas.join("\r\n").toLatin1() + "\r\n";
    QFile file(arquivo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray obtido = file.readAll();
    // The accented letter must be the single byte C3 with the O right after it. In UTF-8 another
    // byte would stand between them, so this also tells the encodings apart.
    EXPECT_TRUE(obtido.contains("JO\xC3O DA SILVA"));
    EXPECT_EQ(obtido.toStdString(), esperado.toStdString());
}

// The pieces text has no comma after its number here, so it is 18 characters long and the weight
// field beside it cuts nothing off, unlike on the printed page.
TEST(RomaneioPesagemEmail, LayoutBPiecesTextEndsAtColumn18) {
    FonteFixa f;
    f.layout = "LAYOUT_B";
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("romaneio.txt");
    report::TRDprint rd;
    ImprimeRomaneioPesagemEmail(rd, false, arquivo, f);
    QFile file(arquivo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting on the line feed alone leaves the carriage return at the end of each line, which
    // is why the expected text ends in one.
    const QList<QByteArray> linhas = file.readAll().split('\n');
    EXPECT_EQ(QString::fromLatin1(linhas[13]),
              linha({{1, "Total Pecas: 00006"}, {28, "1210,28"}, {37, "Kg"}, {42, "Media Arroba:"}, {59, "26,90"}}) +
                  "\r");
}

TEST(RomaneioPesagemEmail, PrinterModeRunsSetupAndAFailureClosesTheDocumentWritingNothing) {
    // Installs a dialog with a chosen answer for one block and counts its calls. The hook is
    // static and keeps this object's address, so the destructor has to clear it, and the object
    // must not be copied or moved.
    struct Dialogo {
        explicit Dialogo(bool ok) {
            report::TRDprint::SetupDialog = [this, ok](report::TRDprint&) {
                ++chamadas;
                return ok;
            };
        }
        ~Dialogo() { report::TRDprint::SetupDialog = nullptr; }
        int chamadas = 0;
    };
    {
        // cancelled print dialog: nothing reaches the queue (the program would fail)
        Dialogo dialogo(false);
        FonteFixa f;
        report::TRDprint rd;
        rd.ProgramaImpressao = "/bin/false";
        // True selects the printer, where no file name is needed. A cancelled dialog is an
        // ordinary end and not an error, so nothing is thrown and the document is closed.
        EXPECT_NO_THROW(ImprimeRomaneioPesagemEmail(rd, true, QString(), f));
        EXPECT_EQ(dialogo.chamadas, 1);
        EXPECT_FALSE(rd.Aberto());
    }
    {
        Dialogo dialogo(true);
        FonteFixa f;
        // Makes the source throw when the totals are requested, after the print has begun.
        f.falhaNosTotais = true;
        QTemporaryDir dir;
        const QString arquivo = dir.filePath("romaneio.txt");
        report::TRDprint rd;
        rd.ProgramaImpressao = "/bin/false";
        // The exception has to pass through to the caller, yet the document is closed and no
        // partial file is left. The dialog belongs to printer mode, so it isn't asked here even
        // though it would accept.
        EXPECT_THROW(ImprimeRomaneioPesagemEmail(rd, false, arquivo, f), std::runtime_error);
        EXPECT_FALSE(rd.Aberto());
        EXPECT_FALSE(QFile::exists(arquivo));
        EXPECT_EQ(dialogo.chamadas, 0);
    }
}

TEST(RomaneioPesagem, ModuleMasksFollowTheDigitRules) {
    struct Caso {
        const char* mascara;
        double valor;
        const char* texto;
    };
    // Zeros set the least number of digits and never cut the whole part: 12345 under 0000 stays
    // 12345, and 1234.567 under 00.00 gives 1234,57. Halves round away from zero, as 2.5 to 3 and
    // 0.125 to 000,13. Places marked # stay empty when unused, and the decimal sign is a comma.
    const Caso casos[] = {
        {"0", 2.5, "3"},              {"000", 7, "007"},           {"0000", 12345, "12345"},
        {"00000", 3, "00003"},        {"000.0", 12.25, "012,3"},   {"0000.0", 1.5, "0001,5"},
        {"00000.0", 6, "00006,0"},    {"00.00", 1234.567, "1234,57"}, {"000.00", 0.125, "000,13"},
        {"0000.00", 5, "0005,00"},    {"########0.00", 0, "0,00"}, {"########0.00", 1234567.891, "1234567,89"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mascara);
        EXPECT_EQ(db::FormatFloat(c.mascara, c.valor), QString::fromLatin1(c.texto));
    }
}

// Each weighing gets its arrobas, 518.75 / 15 = 34,58. The species total is cut, not rounded:
// 1060.15 / 15 = 70.676 prints as 70,67, while the mean per head rounds to 35,34. One
// classification with two prices takes two lines that repeat the same heads and weight, so those
// lines must not be added up.
TEST(RomaneioPesagemPreco, PricedRomaneioPrintsArrobasAndOneLinePerPrice) {
    FonteFixa f;
    Documento d;
    FaixaPesagens faixa;
    ImprimeRomaneioPesagemPreco(d.rd, f, faixa);
    const QString titTipif = linha({{1, "TIPIFICACAO"}, {20, "QTD."}, {35, "PESO"}});
    const QStringList esperado = {
        linha({{29, "FRIGORIFICO MODELO LTDA"}}),
        "",
        linha({{1, "PECUARISTA:"}, {14, "JOSE DA SILVA"}, {65, "LOTE:"}, {70, "12"}}),
        linha({{1, "PROPRIEDADE:"}, {14, "FAZENDA BOA VISTA"}, {65, "OC:"}, {70, "26801"}}),
        linha({{1, "CIDADE:"}, {14, "CAMPO GRANDE"}, {65, "UF:"}, {70, "MS"}}),
        linha({{1, "QUANTIDADE:"}, {14, "3"}, {35, "DATA:"}, {41, "15/03/2026"}, {65, "HORA:"}, {70, "07:30"}}),
        linha({{1, "ESPECIE:"}, {14, "BOI"}}),
        linha({{1, "DESTINO:"}, {14, "MI - MERCADO INTERNO"}}),
        linha({{1, "OBS:"}, {14, "LOTE TESTE"}}),
        tracos(74),
        linha({{1, "Seq."}, {7, "Especie"}, {20, "Banda A"}, {29, "Peso A"}, {38, "Banda B"}, {46, "Peso B"},
               {53, "="}, {56, "Total(KG)"}, {68, "Peso @"}}),
        tracos(74),
        linha({{1, "1"}, {7, "BOI"}, {20, "0001"}, {29, "260,50"}, {38, "0002"}, {46, "258,25"}, {53, "="},
               {56, "518,75"}, {68, "34,58 @"}}),
        linha({{1, "2"}, {7, "BOI"}, {20, "0003"}, {29, "270,00"}, {38, "0004"}, {46, "271,40"}, {53, "="},
               {56, "541,40"}, {68, "36,09 @"}}),
        linha({{1, "0001"}, {6, "150,13"}, {53, "="}, {56, "150,13"}, {68, "10,01 @"}}),
        tracos(74),
        "",
        linha({{35, "TOTAL GERAL"}}),
        "",
        "",
        "BOI",
        tracos(74),
        totaisEspecie("00002,0", 20, "1060,15", 38, "530,08", 61),
        // the values at 35 and 63 cut the labels before them (":" and "B.:")
        linha({{29, "TOTAL@"}, {40, "70,67"}, {47, "@"}, {51, "MÉDIA POR CA"}, {67, "35,34@"}}),
        "",
        linha({{1, "CLASSIFICACAO"}, {20, "QTD."}, {32, "PESO"}, {43, "MEDIA"}, {54, "MEDIA@"}, {66, "VALOR@"}}),
        tracos(74),
        linha({{1, "PESADO"}, {20, "0002"}, {29, "1060,15"}, {42, "530,08"}, {55, "35,34"}, {66, "310,50"}}),
        linha({{1, "PESADO"}, {20, "0002"}, {29, "1060,15"}, {42, "530,08"}, {55, "35,34"}, {66, "305,00"}}),
        "",
        titTipif,
        tracos(74),
        linha({{1, "MEDIA"}, {18, "0001,5"}, {33, "788,75"}}),
        linha({{1, "AUSENTE"}, {18, "0000,5"}, {33, "271,40"}}),
        "",
        kTitQualid,
        tracos(74),
        linha({{1, "NORMAL"}, {18, "0002,0"}, {32, "1060,15"}, {48, "530,08"}}),
        "",
        "",
        "VACA",
        tracos(74),
        totaisEspecie("00001,0", 20, "150,13", 39, "150,13", 61),
        linha({{29, "TOTAL@"}, {40, "10,00"}, {47, "@"}, {51, "MÉDIA POR CA"}, {67, "10,01@"}}),
        "",
        "",  // no price rows for this species: no classification table
        titTipif,
        tracos(74),
        linha({{1, "ESCASSA"}, {18, "0001,0"}, {33, "150,13"}}),
        "",
        kTitQualid,
        tracos(74),
        linha({{1, "NORMAL"}, {18, "0001,0"}, {33, "150,13"}, {48, "150,13"}}),
        "",
        "",
        "RESUMO",
        tracos(74),
        totaisEspecie("00003,0", 20, "1210,28", 38, "403,43", 61),
    };
    EXPECT_EQ(d.pagina(1).size(), esperado.size());
    comparaLinhas(d.pagina(1), esperado);
    // This unit reports the printed range to its caller just as the plain one does.
    EXPECT_EQ(faixa.primeira, 101);
    EXPECT_EQ(faixa.ultima, 103);
}

TEST(RomaneioPesagem, EachRomaneioUnitContinuesOnPageTwoWithoutHeading) {
    // Weighing k has carcass numbers 2k-1 and 2k and item k; the first weighing line
    // follows each unit's header: line 10 (default and e-mail), 9 (no destination),
    // 13 (priced, under its titles). The one that finds line 64 opens page 2 at line 2.
    enum Unidade { Padrao, SemDestino, Email, Preco };
    // primeiraLinha is the line of the first weighing, and from it the page's capacity follows.
    struct Caso {
        const char* nome;
        Unidade unidade;
        int primeiraLinha;
    };
    const Caso casos[] = {
        {"padrao", Padrao, 10}, {"sem destino", SemDestino, 9}, {"email", Email, 10}, {"preco", Preco, 13}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int naPagina1 = 63 - c.primeiraLinha + 1;
        FonteFixa f;
        f.lista.clear();
        // One weighing more than page 1 holds, so exactly one goes over to page 2.
        for (int i = 1; i <= naPagina1 + 1; ++i)
            f.lista.push_back({double(i), "BOI", double(2 * i - 1), 100, double(2 * i), 100, 200, 0, "", 0, double(i), 13.33});
        QStringList pagina1, pagina2;
        // The e-mail unit opens and closes its own document, so its pages are read from the file.
        // There page 1 is filled up to 66 lines, and the split at 66 separates the two.
        if (c.unidade == Email) {
            QTemporaryDir dir;
            report::TRDprint rd;
            ImprimeRomaneioPesagemEmail(rd, false, dir.filePath("r.txt"), f);
            QFile file(dir.filePath("r.txt"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QStringList linhas = QString::fromLatin1(file.readAll()).split("\r\n");
            pagina1 = linhas.mid(0, 66);
            pagina2 = linhas.mid(66);
        } else {
            Documento d;
            FaixaPesagens faixa;
            if (c.unidade == Padrao) ImprimeRomaneioPesagem(d.rd, f, faixa);
            if (c.unidade == SemDestino) ImprimeRomaneioPesagemSemDestino(d.rd, f, faixa);
            if (c.unidade == Preco) ImprimeRomaneioPesagemPreco(d.rd, f, faixa);
            // Reading page 2 below depends on it being there.
            ASSERT_EQ(d.paginas(), 2);
            pagina1 = d.pagina(1);
            pagina2 = d.pagina(2);
        }
        // The priced unit starts its lines with the item number, the others with the first carcass
        // number. With 54 on the page that is 2 * 54 - 1, printed as 0107, and the next page
        // starts with 0109.
        const QString ultima = c.unidade == Preco ? linha({{1, db::FormatFloat("0", naPagina1).toLatin1().constData()},
                                                           {7, "BOI"}})
                                                  : db::FormatFloat("0000", 2 * naPagina1 - 1);
        const QString seguinte = c.unidade == Preco
                                     ? linha({{1, db::FormatFloat("0", naPagina1 + 1).toLatin1().constData()}, {7, "BOI"}})
                                     : db::FormatFloat("0000", 2 * naPagina1 + 1);
        EXPECT_TRUE(pagina1[62].startsWith(ultima)) << pagina1[62].toStdString();
        EXPECT_EQ(pagina2[0], "");
        EXPECT_TRUE(pagina2[1].startsWith(seguinte)) << pagina2[1].toStdString();
        // The separator directly after it shows that a single weighing was carried over.
        EXPECT_EQ(pagina2[2], tracos(74));
    }
}
