// The line of FRETENFE.TXT, written out by hand from the layout: each text field
// trimmed and padded (by the length before trimming) or cut to its width, quoted
// but for the first two, the carrier's city without its opening quote, the three
// numbers with '.' before the decimals, CR LF.

#include "src/incoming/ExportacaoFrete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/QtPrint.h"

namespace {

QString blanks(int n)
{
    return QString(n, u' ');
}

FreightExportData oneInvoice()
{
    FreightExportData d;
    d.CODIGO_EMPRESA = QStringLiteral("1");
    d.NOTA_ENTRADA = QStringLiteral("4521");
    d.RAZAO_SOCIAL_FORNECEDOR = QStringLiteral("AGROPECUARIA BOA VISTA LTDA");
    d.ENDERECO_FORNECEDOR = QStringLiteral("RODOVIA BR 290 KM 12");
    d.CIDADE_FORNECEDOR = QStringLiteral("ALEGRETE");
    d.INSCRICAO_ESTADUAL_FORNECEDOR = QStringLiteral("0150001234");
    d.CNPJ_FORNECEDOR = QStringLiteral("12.345.678/0001-95");
    d.PLACA_VEICULO = QStringLiteral("IAB1234");
    d.UF_FORNECEDOR = QStringLiteral("RS");
    d.ESPECIE_VOLUMES = QStringLiteral("CABECAS");
    d.TIPO_FRETE = QStringLiteral("1");
    d.UF_TRANSPORTADORA = QStringLiteral("RS");
    d.CIDADE_TRANSPORTADORA = QStringLiteral("SAO GABRIEL");
    d.DATA_EMISSAO = QDate(2026, 12, 15);
    d.SOMA_QUANTIDADE_VOLUMES = 15;
    d.SOMA_PESO_LIQUIDO = 6750.5;
    d.SOMA_VALOR_TOTAL = 49500.0;
    return d;
}

// The fields from UF_FORNECEDOR to the end, shared by both goldens.
QString tail(const char* numbers)
{
    return QStringLiteral("\"RS\",\"CABECAS") + blanks(13) + QStringLiteral("\",\"LENHA") + blanks(15)
           + QStringLiteral("\",\"1\",\"RS\",SAO GABRIEL") + blanks(9) + QStringLiteral("\",\"15/12/2026\",")
           + QString::fromLatin1(numbers) + QStringLiteral("\r\n");
}

TEST(ExportacaoFrete, OneInvoiceCarriesTheSupplierAndCarrierPlate)
{
    const QString expected = QStringLiteral("1 ,4521  ,\"AGROPECUARIA BOA VISTA LTDA") + blanks(13)
                             + QStringLiteral("\",\"RODOVIA BR 290 KM 12") + blanks(20)
                             + QStringLiteral("\",\"ALEGRETE") + blanks(12)
                             + QStringLiteral("\",\"0150001234") + blanks(10)
                             + QStringLiteral("\",\"12.345.678/0001-95\",\"IAB1234 \",") + tail("15,6750.5,49500");
    EXPECT_EQ(freightExportLine(oneInvoice()), expected);
}

TEST(ExportacaoFrete, TwoInvoicesWriteDiversosWhereTheSupplierWas)
{
    FreightExportData d = oneInvoice();
    d.invoiceCount = 2;
    d.SOMA_PESO_LIQUIDO = 13501.25;
    d.SOMA_VALOR_TOTAL = 99000.1;
    // The padding counts the opening quote: 40 and 20 characters from it, then the
    // closing quote; the two document fields are blanks; the plate is cut to 8.
    const QString expected = QStringLiteral("1 ,4521  ,\"DIVERSOS") + blanks(31) + QStringLiteral("\",\"DIVERSOS")
                             + blanks(31) + QStringLiteral("\",\"DIVERSOS") + blanks(11) + QStringLiteral("\",\"")
                             + blanks(19) + QStringLiteral("\",\"") + blanks(17) + QStringLiteral("\",\"DIVERSO\",")
                             + tail("15,13501.25,99000.1");
    EXPECT_EQ(freightExportLine(d), expected);

    d.invoiceCount = 5;
    EXPECT_EQ(freightExportLine(d), expected);
}

TEST(ExportacaoFrete, PaddingCutsLongTextAndCountsTheBlanksAroundShortText)
{
    FreightExportData d = oneInvoice();
    d.CODIGO_EMPRESA = QStringLiteral("12");
    d.NOTA_ENTRADA = QStringLiteral("1234567");
    d.RAZAO_SOCIAL_FORNECEDOR = QStringLiteral("COOPERATIVA AGROPECUARIA MISTA DOS PRODUTORES");
    d.CIDADE_FORNECEDOR = QStringLiteral(" ALEGRETE ");  // 10 characters: 10 blanks of fill
    d.PLACA_VEICULO = QString();
    d.CIDADE_TRANSPORTADORA = QStringLiteral("SANTANA DO LIVRAMENTO RS");
    d.DATA_EMISSAO = QDate();
    d.SOMA_QUANTIDADE_VOLUMES.reset();
    const QString line = freightExportLine(d);
    EXPECT_TRUE(line.startsWith(QStringLiteral("12,123456,\"COOPERATIVA AGROPECUARIA MISTA DOS PRODU\",")));
    EXPECT_TRUE(line.contains(QStringLiteral(",\"ALEGRETE") + blanks(10) + QStringLiteral("\",")));
    EXPECT_TRUE(line.contains(QStringLiteral("\",\"") + blanks(8) + QStringLiteral("\",\"RS\",")));
    EXPECT_TRUE(line.endsWith(QStringLiteral(",SANTANA DO LIVRAMENT\",\"") + blanks(10)
                              + QStringLiteral("\",,6750.5,49500\r\n")));
}

TEST(ExportacaoFrete, NumbersAreTheShortestTextWithAPoint)
{
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {15, "15"},
        {6750.5, "6750.5"},
        {1234567.891, "1234567.891"},
        {0.1 + 0.2, "0.3"},
        {-2.75, "-2.75"},
        {0.000125, "0.000125"},
        {1e15, "1E15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(freightNumber(c.value), QString::fromLatin1(c.expected));
    }
}

}  // namespace
