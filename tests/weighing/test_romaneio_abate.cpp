// The slaughter romaneio in both layouts, read back from its text files.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/data/Format.h"
#include "platform/report/RDprint.h"
#include "src/weighing/U_RomaneioAbate.h"
#include "tests/weighing/FonteRomaneioFixa.h"

using namespace weighing;
using weighing::teste::linha;

namespace {

// Slaughter source held in memory for both layouts. List, summary and totals are separate fields
// that the printing doesn't reconcile, so a test may replace one and leave the others as they are.
struct FonteAbate : FonteRomaneioAbate {
    // The first date is the day of printing (IMPRESSO EM) and the second the day of slaughter
    // (DATA). Lot 12 prints with five digits, as 00012.
    CabecalhoRomaneioAbate cab{"FRIGORIFICO MODELO LTDA", 12, QDate(2026, 3, 20), QDate(2026, 3, 14),
                               "JOSE DA SILVA", "OPERADOR", "CARLOS CORRETOR", "FAZENDA BOA VISTA",
                               "CAMPO GRANDE", "26801"};
    // Gross bands and their sum come first, then the discounted ones, then arrobas of 15 kg. For
    // the first row 100 and 101 become 98 and 98.98, together 196.98, and 196.98 / 15 gives 13.13.
    std::vector<CarcacaAbate> lista = {
        // 2 % discount on bands of 100 and 101 kg
        {1, "BOI", 100, 101, 201, 98, 98.98, 196.98, 13.13, "MEDIA", "PESADO"},
        // no slaughter register: sequence 0, after the registered ones
        {0, "VACA", 80.5, 80.25, 160.75, 80.5, 80.25, 160.75, 10.72, "ESCASSA", "LEVE"},
    };
    // Each row carries the gross weight, the loss, the net weight and the means: 201 - 4.02 =
    // 196.98, and 13.13 arrobas per head.
    std::vector<ResumoAbate> linhas = {
        {"BOI", "MEDIA", "PESADO", 1, 201, 4.02, 196.98, 196.98, 13.13},
        {"VACA", "ESCASSA", "LEVE", 1, 160.75, 0, 160.75, 160.75, 10.72},
    };
    // Totals of the two rows above: 201 + 160.75 = 361.75 gross, less 4.02 leaves 357.73, and half
    // of that is the mean of 178.87.
    TotaisAbate tot{2, 361.75, 4.02, 357.73, 178.87};
    CabecalhoRomaneioAbate cabecalho() override { return cab; }
    std::vector<CarcacaAbate> carcacas() override { return lista; }
    std::vector<ResumoAbate> resumo() override { return linhas; }
    TotaisAbate totais() override { return tot; }
};

QString menos() { return QString(90, u'-'); }

// Reads a report back as lines. The last CRLF is removed before the split, or the list would end
// in an extra empty line. A file that can't be opened gives an empty list, which then fails the
// caller's comparison.
QStringList leArquivo(const QString& arquivo) {
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString texto = QString::fromLatin1(file.readAll());
    if (texto.endsWith("\r\n")) texto.chop(2);
    return texto.split("\r\n");
}

// The seven header lines shared by both layouts, closing rule included. Farmer, farm and city are
// parameters because the editor can replace them in layout I.
QStringList cabecalho(const char* pecuarista, const char* fazenda, const char* cidade) {
    return {
        linha({{2, "FRIGORIFICO MODELO LTDA"}}),
        linha({{25, "ROMANEIO DE ABATE"}}),
        linha({{1, "LOTE......:"}, {13, "00012"}, {20, "DATA:"}, {27, "14/03/2026"}, {50, "IMPRESSO EM:"},
               {63, "20/03/2026"}}),
        linha({{1, "PECUARISTA:"}, {13, pecuarista}, {50, "USUARIO....:"}, {63, "OPERADOR"}}),
        linha({{1, "FAZENDA...:"}, {13, fazenda}, {50, "CIDADE.....:"}, {63, cidade}}),
        linha({{1, "COMPRADOR.:"}, {13, "CARLOS CORRETOR"}, {50, "CONTRATO...:"}, {63, "26801"}}),
        menos(),
    };
}

}  // namespace

TEST(RomaneioAbate, LayoutJPrintsDiscountedBandsDestinationAndLoss) {
    FonteAbate f;
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("ROMANEIO_DE_ABATE_ACERTO_OC26801LOTE_26801.txt");
    report::TRDprint rd;
    rd.ProgramaImpressao = "/bin/false";
    ImprimeRomaneioAbateDestino(rd, false, arquivo, f);
    // The entry sets the type size and the 90 columns itself; the test hands it an untouched
    // printer object.
    EXPECT_EQ(rd.FonteTamanhoPadrao, report::S12cpp);
    EXPECT_EQ(rd.TamanhoQteColunas, 90);
    EXPECT_FALSE(rd.Aberto());
    QStringList esperado = cabecalho("JOSE DA SILVA", "FAZENDA BOA VISTA", "CAMPO GRANDE");
    // The first BANDA1, BANDA2 and PESO are gross and the second three are discounted. A carcass
    // with sequence 0 still gets its line, as 000, and the list order is kept.
    esperado << linha({{1, "SEQ"}, {5, "DESCRICAO"}, {15, "BANDA1"}, {22, "BANDA2"}, {29, "PESO"}, {36, "BANDA1"},
                       {43, "BANDA2"}, {50, "PESO"}, {57, "@/CAB"}, {63, "DESTINO"}, {73, "CLASSIFICACAO"}})
             << menos()
             << linha({{1, "001"}, {5, "BOI"}, {15, "100,00"}, {22, "101,00"}, {29, "201,00"}, {36, "098,00"},
                       {43, "098,98"}, {50, "196,98"}, {57, "13,13"}, {63, "MEDIA"}, {73, "PESADO"}})
             << linha({{1, "000"}, {5, "VACA"}, {15, "080,50"}, {22, "080,25"}, {29, "160,75"}, {36, "080,50"},
                       {43, "080,25"}, {50, "160,75"}, {57, "10,72"}, {63, "ESCASSA"}, {73, "LEVE"}})
             << menos() << "" << linha({{36, "RESUMO DO ROMANEIO"}})
             << linha({{1, "ESPECIE"}, {9, "DESTINO"}, {19, "CLASSIFICACAO"}, {37, "CBCS"}, {42, "PESO BRUTO"},
                       {54, "QUEBRA"}, {62, "PESO LIQUIDO"}, {76, "MED. KG"}, {84, "MED. @"}})
             << linha({{1, "BOI"}, {9, "MEDIA"}, {19, "PESADO"}, {37, "0001"}, {42, "0201,00"}, {54, "004,02"},
                       {62, "0196,98"}, {76, "196,98"}, {84, "13,13"}})
             << linha({{1, "VACA"}, {9, "ESCASSA"}, {19, "LEVE"}, {37, "0001"}, {42, "0160,75"}, {54, "000,00"},
                       {62, "0160,75"}, {76, "160,75"}, {84, "10,72"}})
             << menos()
             << linha({{19, "TOTAL:"}, {37, "0002"}, {42, "0361,75"}, {54, "004,02"}, {62, "0357,73"},
                       {76, "178,87"}});
    EXPECT_EQ(leArquivo(arquivo), esperado);
}

TEST(RomaneioAbate, LayoutIPrintsTheEditorsHeaderCutAndGrossArrobas) {
    FonteAbate f;
    f.linhas = {
        {"BOI", "MEDIA", "PESADO", 1, 201, 4.02, 196.98, 196.98, 13.13},
        {"BOI", "AUSENTE", "PESADO", 1, 160.75, 0, 160.75, 160.75, 10.72},
    };
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("abate.txt");
    report::TRDprint rd;
    // The editor's three values replace the source's own. Farmer and city are longer than their
    // fields: the farmer is cut to 36 characters, ending at column 48 before the label at 50, and
    // the city to 24.
    ImprimeRomaneioAbate(rd, false, arquivo, f,
                         CabecalhoDoDetalhe{"JOAO PEREIRA DOS SANTOS FILHO DE OLIVEIRA", "FAZENDA SANTA RITA",
                                            "SAO GABRIEL DO OESTE MATO GROSSO"});
    QStringList esperado =
        cabecalho("JOAO PEREIRA DOS SANTOS FILHO DE OLI", "FAZENDA SANTA RITA", "SAO GABRIEL DO OESTE MAT");
    // This layout shows gross weights, and its summary arrobas come from them: 201 / 15 = 13,40,
    // 160.75 / 15 = 10,72 and 361.75 / 15 = 24,12. The means still come from net figures: 178,87
    // kg, and 178.87 / 15 = 11,92 arrobas.
    esperado << linha({{1, "SEQ"}, {5, "DESCRICAO"}, {15, "BANDA1"}, {22, "BANDA2"}, {29, "PESO"}, {36, "@/CAB"},
                       {44, "CLASSIFICACAO"}})
             << menos()
             << linha({{1, "001"}, {5, "BOI"}, {15, "100,00"}, {22, "101,00"}, {29, "201,00"}, {36, "13,13"},
                       {44, "PESADO"}})
             << linha({{1, "000"}, {5, "VACA"}, {15, "080,50"}, {22, "080,25"}, {29, "160,75"}, {36, "10,72"},
                       {44, "LEVE"}})
             << menos() << "" << linha({{36, "RESUMO DO ROMANEIO"}})
             << linha({{1, "ESPECIE"}, {9, "CLASSIFICACAO"}, {27, "CBCS"}, {32, "PESO BRUTO"}, {46, "@"},
                       {54, "MED. KG"}, {62, "MED. @"}})
             // two groups differing only in destination: same species and class
             << linha({{1, "BOI"}, {9, "PESADO"}, {27, "0001"}, {32, "0201,00"}, {46, "13,40"}, {54, "196,98"},
                       {62, "13,13"}})
             << linha({{1, "BOI"}, {9, "PESADO"}, {27, "0001"}, {32, "0160,75"}, {46, "10,72"}, {54, "160,75"},
                       {62, "10,72"}})
             << menos()
             << linha({{9, "TOTAL:"}, {27, "0002"}, {32, "0361,75"}, {46, "24,12"}, {54, "178,87"}, {62, "11,92"}});
    EXPECT_EQ(leArquivo(arquivo), esperado);
}

TEST(RomaneioAbate, LayoutIWithoutTheEditorTakesItsOwnHeader) {
    FonteAbate f;
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("abate.txt");
    report::TRDprint rd;
    // Without editor values the header falls back on the source's cabecalho().
    ImprimeRomaneioAbate(rd, false, arquivo, f, std::nullopt);
    const QStringList linhas = leArquivo(arquivo);
    const QStringList esperado = cabecalho("JOSE DA SILVA", "FAZENDA BOA VISTA", "CAMPO GRANDE");
    // Ends the test at once if the file was not read or is shorter than the header.
    ASSERT_GE(linhas.size(), 7);
    EXPECT_EQ(linhas.mid(0, 7), esperado);
}

TEST(RomaneioAbate, SecondPageRepeatsTheHeaderWithoutColumnTitles) {
    FonteAbate f;
    f.lista.clear();
    for (int i = 1; i <= 55; ++i)
        f.lista.push_back({double(i), "BOI", 100, 100, 200, 100, 100, 200, 13.33, "MEDIA", "PESADO"});
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("abate.txt");
    report::TRDprint rd;
    ImprimeRomaneioAbateDestino(rd, false, arquivo, f);
    const QStringList linhas = leArquivo(arquivo);
    // Builds the expected line of carcass i. The temporary byte array behind constData() lives
    // until the end of the full expression, so it has to stay inside this call to linha; a pointer
    // kept from an earlier statement would dangle.
    auto carcaca = [](int i) {
        return linha({{1, db::FormatFloat("000", i).toLatin1().constData()}, {5, "BOI"}, {15, "100,00"},
                      {22, "100,00"}, {29, "200,00"}, {36, "100,00"}, {43, "100,00"}, {50, "200,00"},
                      {57, "13,33"}, {63, "MEDIA"}, {73, "PESADO"}});
    };
    // Covers the highest index used below, 66 + 8, because reading past the end of the list would
    // abort the program.
    ASSERT_GT(linhas.size(), 66 + 9);
    // page 1: carcasses 1 to 54 on lines 10 to 63, then the page is filled to 66 lines
    EXPECT_EQ(linhas[62], carcaca(54));
    EXPECT_EQ(linhas[63], "");
    // Since page 1 fills exactly 66 lines, page 2 begins at index 66.
    EXPECT_EQ(linhas.mid(66, 7), cabecalho("JOSE DA SILVA", "FAZENDA BOA VISTA", "CAMPO GRANDE"));
    // Carcass 55 follows the seven header lines directly, with neither titles nor their rule
    // between.
    EXPECT_EQ(linhas[66 + 7], carcaca(55));
    // The closing rule comes right after the last carcass.
    EXPECT_EQ(linhas[66 + 8], menos());
}
