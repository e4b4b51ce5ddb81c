// The NF-e text of one invoice from hand-written query rows. Every expected record
// was written out by hand from the layout: identifier and "|", each field and "|",
// a carriage return; a missing value as one blank except the issuer's name, its
// CNPJ and the number; accents and quotes gone from the whole text.
//
// Fixtures:
//   settlement()  mode "FE": invoice 1234 of a farmer's settlement, two species items,
//                 a description item and the additional-cost line, own carrier
//   service()     mode "FE": invoice 1300 of a legal-entity supplier without settlement,
//                 one description item, IPI records on, no carrier
//   devolucao()   mode "A": outgoing return 57 referring to two incoming invoices (one
//                 with its stored access key, one without), two receivable titles
//   romaneio()    mode "F": invoice 5001 of shipping list 77 with a delivery place and
//                 a seal, numbered 120 by the form number, no receivable title

#include "src/incoming/NFeTexto.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "tests/support/QtPrint.h"

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

NFeRow row(std::initializer_list<std::pair<const char*, const char*>> fields)
{
    NFeRow r;
    for (const auto& [name, value] : fields)
        r.insert(QString::fromLatin1(name), u8(value));
    return r;
}

NFeRow& merge(NFeRow& into, const NFeRow& from)
{
    for (auto it = from.cbegin(); it != from.cend(); ++it)
        into.insert(it.key(), it.value());
    return into;
}

QString records(std::initializer_list<const char*> lines)
{
    QString text;
    for (const char* line : lines)
        text += QString::fromLatin1(line) + u'\r';
    return text;
}

QStringList split(const QString& text)
{
    QStringList lines = text.split(u'\r');
    EXPECT_EQ(lines.takeLast(), QString()) << "the text ends with a carriage return";
    return lines;
}

// The issuer of every fixture; modes "A" and "F" add the municipal registration.
NFeRow company()
{
    return row({{"xNome", "Frigorífico Modelo Ltda"},
                {"xFant", "Frigo \"Modelo\""},
                {"IE", "0960012345"},
                {"CNPJ", "12345678000195"},
                {"xLgr", "Rua das Indústrias"},
                {"nro", "100"},
                {"xBairro", "Distrito Industrial"},
                {"cMun", "4314902"},
                {"xMun", "Porto Alegre"},
                {"UF", "RS"},
                {"CEP", "90000000"},
                {"cPais", "1058"},
                {"xPais", "BRASIL"},
                {"fone", "5133334444"}});
}
const char* const companyC_FE = "C|Frigorifico Modelo Ltda|Frigo  Modelo |0960012345| | | |";
const char* const companyC_AF = "C|Frigorifico Modelo Ltda|Frigo  Modelo |0960012345| |123456|1011201|";
const char* const companyC02 = "C02|12345678000195|";
const char* const companyC05 =
    "C05|Rua das Industrias|100| |Distrito Industrial|4314902|Porto Alegre|RS|90000000|1058|BRASIL|5133334444|";

// The farmer at his farm, the recipient of the settlement and of its return.
NFeRow farmer()
{
    return row({{"xNomedest", "João da Silva"},
                {"IEdest", "0150001234"},
                {"TAG_E02_03", "03"},
                {"CNPJdest", "12345678909"},
                {"xLgrdest", "Estrada Geral"},
                {"nrodest", "SN"},
                {"xBairrodest", "Interior"},
                {"cMundest", "4300406"},
                {"xMundest", "Alegrete"},
                {"UFdest", "RS"},
                {"CEPdest", "97540000"},
                {"cPaisdest", "1058"},
                {"xPaisdest", "BRASIL"},
                {"fonedest", "5534261234"}});
}
const char* const farmerE = "E|Joao da Silva|0150001234| |";
const char* const farmerE03 = "E03|12345678909|";
const char* const farmerE05 = "E05|Estrada Geral|SN| |Interior|4300406|Alegrete|RS|97540000|1058|BRASIL|5534261234|";

// A species or description item of a settlement: ICMS deferred (51), no IPI
// records, PIS and COFINS without incidence (07).
NFeRow cattleItem(const char* n, const char* cProd, const char* xProd, const char* uCom, const char* qCom,
                  const char* vUnCom, const char* vProd)
{
    return row({{"nItem", n},
                {"cProd", cProd},
                {"xProd", xProd},
                {"NCM", "01022990"},
                {"CFOP", "1101"},
                {"uCom", uCom},
                {"qCom", qCom},
                {"vUnCom", vUnCom},
                {"vProd", vProd},
                {"uTrib", uCom},
                {"qTrib", qCom},
                {"vUnTrib", vUnCom},
                {"TAG_N", "07"},
                {"orig", "0"},
                {"CST", "51"},
                {"modBC", "3"},
                {"vBC", "0.00"},
                {"pICMS", "12.00"},
                {"vICMS", "0.00"},
                {"CRIA_TAG_O", "NAO"},
                {"cEnq", "999"},
                {"TAG_O07_O08", "08"},
                {"CST_IPI", "52"},
                {"TAG_Q", "04"},
                {"CST_PIS", "07"},
                {"vBC_PIS", "0.00"},
                {"pPIS", "0.00"},
                {"vPIS", "0.00"},
                {"TAG_S", "04"},
                {"CST_CONFINS", "07"},
                {"vBC_COFINS", "0.00"},
                {"pCOFINS", "0.00"},
                {"vCOFINS", "0.00"}});
}

NFeInvoice settlement()
{
    NFeInvoice nf;
    nf.mode = QStringLiteral("FE");
    nf.header = row({{"SEQUENCIAL_NOTA", "1234"},
                     {"CODIGO_EMPRESA", "1"},
                     {"id_nota_fiscal", "88"},
                     {"ID_ACERTO", "321"},
                     {"versao", "4.00"},
                     {"id", "NFe43261212345678000195550010000012341000012341"},
                     {"cUF", "43"},
                     {"cNF", "000001234"},
                     {"natOp", "1101 COMPRA PARA INDUSTRIALIZAÇÃO"},
                     {"indPag", "1"},
                     {"mod", "55"},
                     {"serie", "1"},
                     {"nNF", "1234"},
                     {"dEmi", "2026-12-15"},
                     {"dSaiEnt", "2026-12-15"},
                     {"tpNF", "0"},
                     {"cMunFG", "4314902"},
                     {"tpImp", "1"},
                     {"tpEmis", "1"},
                     {"cDV", "1"},
                     {"tpAmb", "2"},
                     {"finNFe", "1"},
                     {"procEmi", "3"},
                     {"verProc", "4.01"},
                     {"vBC_ICMS", "1200.00"},
                     {"vICMS", "144.00"},
                     {"vBCST_ICMS", "0.00"},
                     {"vST", "0.00"},
                     {"vProd", "50700.00"},
                     {"vDesc", "0.00"},
                     {"vIPI", "0.00"},
                     {"vPIS", "0.00"},
                     {"vCOFINS", "0.00"},
                     {"vOutro", "0.00"},
                     {"vNF", "50700.00"},
                     {"modFrete", "1"},
                     {"xNome_TRANS", "Transportes Pampa Ltda"},
                     {"IE_TRANS", "ISENTO"},
                     {"xEnder_TRANS", "Av. Brasil 500"},
                     {"UF_TRANS", "RS"},
                     {"xMun_TRANS", "Alegrete"},
                     {"CPF_CNPJ_TRANS", "X04|98765432000110"},
                     {"placa", "IAB1234"},
                     {"UF_placa", "RS"},
                     {"qVol", "15"},
                     {"esp", "BOVINOS"},
                     {"pesoL", "6750.000"},
                     {"pesoB", "7020.000"},
                     {"infCpl", "ICMS rec. na origem: 1.200,00. Adiantamento: 5.000,00. NFP n. 4567 de 10/12/2026; "}});
    merge(nf.header, company());
    merge(nf.header, farmer());

    NFeRow description = cattleItem("3", "7", "Bonificação de qualidade", "", "1.0000", "500.0000", "500.00");
    merge(description, row({{"TAG_N", "06"}, {"CST", "41"}}));
    NFeRow cost = cattleItem("4", "CFOP1101", "DESPESAS ACESSORIAS-ADICIONAL DE CUSTO", "UN", "1.0000",
                             "1200.0000", "1200.00");
    cost.remove(QStringLiteral("NCM"));
    merge(cost, row({{"TAG_N", "02"}, {"CST", "00"}, {"vBC", "1200.00"}, {"vICMS", "144.00"}, {"CST_IPI", "02"}}));
    nf.items = {cattleItem("1", "1", "BOI", "CB", "10.0000", "3500.0000", "35000.00"),
                cattleItem("2", "2", "VACA", "CB", "5.0000", "2800.0000", "14000.00"), description, cost};

    nf.complement = u8("Diferimento do ICMS; Total NFP.: 49.500,00; Desdobramento da(s) NPR(s).: "
                       "Vlr.: 25.350,00 Venc.: 15/01/2027; Vlr.: 25.350,00 Venc.: 15/02/2027;");
    return nf;
}

NFeInvoice service()
{
    NFeInvoice nf;
    nf.mode = QStringLiteral("FE");
    nf.header = row({{"versao", "4.00"},
                     {"id", "NFe43261212345678000195550010000013001000013000"},
                     {"cUF", "43"},
                     {"cNF", "000001300"},
                     {"natOp", "1933 AQUISIÇÃO DE SERVIÇO"},
                     {"indPag", "2"},
                     {"mod", "55"},
                     {"serie", "1"},
                     {"nNF", "1300"},
                     {"dEmi", "2026-12-10"},
                     {"dSaiEnt", "2026-12-11"},
                     {"tpNF", "0"},
                     {"cMunFG", "4314902"},
                     {"tpImp", "1"},
                     {"tpEmis", "1"},
                     {"cDV", "0"},
                     {"tpAmb", "1"},
                     {"finNFe", "1"},
                     {"procEmi", "3"},
                     {"verProc", "4.01"},
                     {"xNomedest", "Análises Veterinárias Sul Ltda"},
                     {"IEdest", "1240098765"},
                     {"TAG_E02_03", "02"},
                     {"CNPJdest", "11222333000181"},
                     {"xLgrdest", "Rua Sete de Setembro"},
                     {"nrodest", "45"},
                     {"xBairrodest", "Centro"},
                     {"cMundest", "4314902"},
                     {"xMundest", "Porto Alegre"},
                     {"UFdest", "RS"},
                     {"CEPdest", "90010000"},
                     {"cPaisdest", "1058"},
                     {"xPaisdest", "BRASIL"},
                     {"vBC_ICMS", "0.00"},
                     {"vICMS", "0.00"},
                     {"vBCST_ICMS", "0.00"},
                     {"vST", "0.00"},
                     {"vProd", "850.00"},
                     {"vDesc", "0.00"},
                     {"vIPI", "0.00"},
                     {"vPIS", "14.03"},
                     {"vCOFINS", "64.60"},
                     {"vOutro", "0.00"},
                     {"vNF", "850.00"},
                     {"modFrete", "1"},
                     {"CPF_CNPJ_TRANS", "X05| "},
                     {"qVol", "1"},
                     {"infAdFisco", "Laudo 77/2026"},
                     {"infCpl", "IRRF: 12,75. "}});
    merge(nf.header, company());
    nf.items = {row({{"nItem", "1"},
                     {"cProd", "12"},
                     {"xProd", "Análise laboratorial de carcaças"},
                     {"NCM", "00000000"},
                     {"CFOP", "1933"},
                     {"uCom", "UN"},
                     {"qCom", "1.0000"},
                     {"vUnCom", "850.0000"},
                     {"vProd", "850.00"},
                     {"uTrib", "UN"},
                     {"qTrib", "1.0000"},
                     {"vUnTrib", "850.0000"},
                     {"TAG_N", "06"},
                     {"orig", "0"},
                     {"CST", "40"},
                     {"modBC", "3"},
                     {"vBC", "0.00"},
                     {"pICMS", "0.00"},
                     {"vICMS", "0.00"},
                     {"CRIA_TAG_O", "SIM"},
                     {"cEnq", "999"},
                     {"TAG_O07_O08", "08"},
                     {"CST_IPI", "53"},
                     {"vIPI", "0.00"},
                     {"vBCIPI", "0.00"},
                     {"pIPI", "0.00"},
                     {"TAG_Q", "02"},
                     {"CST_PIS", "01"},
                     {"vBC_PIS", "850.00"},
                     {"pPIS", "1.65"},
                     {"vPIS", "14.03"},
                     {"qBCProd", "1.0000"},
                     {"vAliqProd", "14.0300"},
                     {"TAG_S", "02"},
                     {"CST_CONFINS", "01"},
                     {"vBC_COFINS", "850.00"},
                     {"pCOFINS", "7.60"},
                     {"vCOFINS", "64.60"},
                     {"qBCProd_COFINS", "1.0000"},
                     {"vAliqProd_COFINS", "64.6000"}})};
    nf.complement = u8("Serviço tomado; Total NFP.: 0,00;");
    return nf;
}

// An outgoing product line of the return: ICMS in full (00), PIS and COFINS of
// other operations (99).
NFeRow returnItem(const char* n, const char* cProd, const char* xProd, const char* qCom, const char* vUnCom,
                  const char* vProd)
{
    return row({{"nItem", n},
                {"cProd", cProd},
                {"xProd", xProd},
                {"NCM", "01022990"},
                {"CFOP", "5202"},
                {"uCom", "KG"},
                {"qCom", qCom},
                {"vUnCom", vUnCom},
                {"vProd", vProd},
                {"uTrib", "KG"},
                {"qTrib", qCom},
                {"vUnTrib", vUnCom},
                {"TAG_N", "02"},
                {"orig", "0"},
                {"CST", "00"},
                {"modBC", "3"},
                {"pICMS", "12.00"},
                {"CRIA_TAG_O", "NAO"},
                {"TAG_Q", "05"},
                {"CST_PIS", "99"},
                {"vBC_PIS", "0.00"},
                {"pPIS", "0.00"},
                {"vPIS", "0.00"},
                {"TAG_S", "05"},
                {"CST_CONFINS", "99"},
                {"vBC_COFINS", "0.00"},
                {"pCOFINS", "0.00"},
                {"vCOFINS", "0.00"}});
}

NFeInvoice devolucao()
{
    NFeInvoice nf;
    nf.mode = QStringLiteral("A");
    nf.header = row({{"SEQUENCIAL_NOTA", "57"},
                     {"versao", "4.00"},
                     {"id", "NFe43261212345678000195550010000000571000000571"},
                     {"cUF", "43"},
                     {"cNF", "000000057"},
                     {"natOp", "5202 DEVOLUCAO DE COMPRA PARA COMERCIALIZACAO"},
                     {"indPag", "0"},
                     {"mod", "55"},
                     {"serie", "1"},
                     {"nNF", "57"},
                     {"dEmi", "2026-12-16"},
                     {"dSaiEnt", "2026-12-16"},
                     {"tpNF", "1"},
                     {"cMunFG", "4314902"},
                     {"tpImp", "1"},
                     {"tpEmis", "1"},
                     {"cDV", "1"},
                     {"tpAmb", "2"},
                     {"finNFe", "1"},
                     {"procEmi", "3"},
                     {"verProc", "4.01"},
                     {"IM", "123456"},
                     {"CNAE", "1011201"},
                     {"vBC_ICMS", "13230.15"},
                     {"vICMS", "1587.62"},
                     {"vBCST_ICMS", "0.00"},
                     {"vST", "0.00"},
                     {"vProd", "14700.00"},
                     {"vDesc", "10.00"},
                     {"vIPI", "0.00"},
                     {"vPIS", "0.00"},
                     {"vCOFINS", "0.00"},
                     {"vOutro", "0.00"},
                     {"vNF", "14690.00"},
                     {"modFrete", "0"},
                     {"xNome_TRANS", "Frigorífico Modelo Ltda"},
                     {"IE_TRANS", "0960012345"},
                     {"xEnder_TRANS", "Rua das Indústrias 100"},
                     {"UF_TRANS", "RS"},
                     {"xMun_TRANS", "Porto Alegre"},
                     {"CPF_CNPJ_TRANS", "X04|12345678000195"},
                     {"placa", "IXY9K88"},
                     {"UF_placa", "RS"},
                     {"qVol", "3"},
                     {"esp", "BOVINOS"},
                     {"pesoL", "1430.000"},
                     {"pesoB", "1430.000"},
                     {"infAdFisco", "Devolução parcial"},
                     {"infCpl", "Observação do corpo. "}});
    merge(nf.header, company());
    merge(nf.header, farmer());

    NFeRow first = returnItem("1", "100", "BOI GORDO (2)", "980.0000", "10.5000", "10290.00");
    merge(first, row({{"vBC", "10290.00"}, {"vICMS", "1234.80"}}));
    NFeRow second = returnItem("2", "101", "VACA GORDA (1)", "450.0000", "9.8000", "4410.00");
    merge(second, row({{"vDesc", "10.00"},
                       {"TAG_N", "04"},
                       {"CST", "20"},
                       {"pRedBC", "33.33"},
                       {"vBC", "2940.15"},
                       {"vICMS", "352.82"}}));
    nf.items = {first, second};

    nf.references = {row({{"refNFe", "43261212345678000195550010000012341000012341"},
                          {"cUF", "43"},
                          {"AAMM", "2612"},
                          {"CNPJ", "12345678000195"},
                          {"mod", "01"},
                          {"serie", "1"},
                          {"nNF", "1234"},
                          {"observacao", " Nota fiscal Nro. 1234 emitida em: 15/12/2026"}}),
                     row({{"refNFe", " "},
                          {"cUF", "43"},
                          {"AAMM", "2611"},
                          {"CNPJ", "12345678000195"},
                          {"mod", "01"},
                          {"serie", "1"},
                          {"nNF", "1180"},
                          {"observacao", " Nota fiscal Nro. 1180 emitida em: 20/11/2026"}})};
    nf.titles = {row({{"NFAT", "57"},
                      {"VOrig", "14690.00"},
                      {"VLiq", "14690.00"},
                      {"NDup", "57/1"},
                      {"DVenc", "2027-01-15"},
                      {"VDup", "7345.00"}}),
                 row({{"NFAT", "57"},
                      {"VOrig", "14690.00"},
                      {"VDesc", " "},
                      {"VLiq", "14690.00"},
                      {"NDup", "57/2"},
                      {"DVenc", "2027-02-15"},
                      {"VDup", "7345.00"}})};
    nf.complement = u8("Saída devolução referente a: Nota fiscal Nro. 1234 emitida em: 15/12/2026 "
                       "Nota fiscal Nro. 1180 emitida em: 20/11/2026");
    return nf;
}

NFeInvoice romaneio()
{
    NFeInvoice nf;
    nf.mode = QStringLiteral("F");
    nf.number = 120;
    nf.header = row({{"SEQUENCIAL_NOTA", "901"},
                     {"SEQUENCIAL_ROMANEIO", "77"},
                     {"sequencial_local_entrega", "5"},
                     {"versao", "4.00"},
                     {"id", "NFe43261212345678000195550020000050011000009017"},
                     {"cUF", "43"},
                     {"cNF", "000000901"},
                     {"natOp", "5101 VENDA DE PRODUCAO DO ESTABELECIMENTO"},
                     {"indPag", "1"},
                     {"mod", "55"},
                     {"serie", "2"},
                     {"nNF", "5001"},
                     {"dEmi", "2026-12-17"},
                     {"dSaiEnt", "2026-12-17"},
                     {"tpNF", "1"},
                     {"cMunFG", "4314902"},
                     {"tpImp", "1"},
                     {"tpEmis", "1"},
                     {"cDV", "7"},
                     {"tpAmb", "2"},
                     {"finNFe", "1"},
                     {"procEmi", "3"},
                     {"verProc", "4.01"},
                     {"IM", "123456"},
                     {"CNAE", "1011201"},
                     {"xNomedest", "Supermercados Gaúcho S/A"},
                     {"IEdest", "0240011223"},
                     {"TAG_E02_03", "02"},
                     {"CNPJdest", "33444555000166"},
                     {"xLgrdest", "Av. Sertório"},
                     {"nrodest", "1500"},
                     {"xBairrodest", "Sarandi"},
                     {"cMundest", "4314902"},
                     {"xMundest", "Porto Alegre"},
                     {"UFdest", "RS"},
                     {"CEPdest", "91110000"},
                     {"cPaisdest", "1058"},
                     {"xPaisdest", "BRASIL"},
                     {"fonedest", "5130301234"},
                     {"CNPJentr", "33444555000166"},
                     {"xLgrentr", "Rua do Depósito"},
                     {"nroentr", "20"},
                     {"xBairroentr", "Navegantes"},
                     {"cMunentr", "4314902"},
                     {"xMunentr", "Porto Alegre"},
                     {"UFentr", "RS"},
                     {"vBC_ICMS", "7500.00"},
                     {"vICMS", "900.00"},
                     {"vBCST_ICMS", "9000.00"},
                     {"vST", "630.00"},
                     {"vProd", "7500.00"},
                     {"vFrete", "150.00"},
                     {"vDesc", "0.00"},
                     {"vIPI", "0.00"},
                     {"vPIS", "123.75"},
                     {"vCOFINS", "57.00"},
                     {"vOutro", "0.00"},
                     {"vNF", "8280.00"},
                     {"modFrete", "1"},
                     {"xNome_TRANS", "Transportes Pampa Ltda"},
                     {"IE_TRANS", "0961234567"},
                     {"xEnder_TRANS", "Av. Brasil 500"},
                     {"UF_TRANS", "RS"},
                     {"xMun_TRANS", "Alegrete"},
                     {"CPF_CNPJ_TRANS", "X04|98765432000110"},
                     {"placa", "IAB1234"},
                     {"UF_placa", "RS"},
                     {"qVol", "25"},
                     {"esp", "CAIXAS"},
                     {"marca", "FRIGOMODELO"},
                     {"pesoL", "312.500"},
                     {"pesoB", "325.000"},
                     {"nLacre", "000123"},
                     {"infCpl", "Romaneio: 77. Nro lacre: 000123. "}});
    merge(nf.header, company());
    nf.items = {row({{"nItem", "1"},
                     {"infAdProd", "Pauta Fiscal: Prod.: 3001 Valor Pauta: 25.00."},
                     {"cProd", "3001"},
                     {"xProd", "CARNE BOVINA TRASEIRO (12)"},
                     {"NCM", "02013000"},
                     {"CFOP", "5101"},
                     {"uCom", "KG"},
                     {"qCom", "312.5000"},
                     {"vUnCom", "24.0000"},
                     {"vProd", "7500.00"},
                     {"uTrib", "KG"},
                     {"qTrib", "312.5000"},
                     {"vUnTrib", "24.0000"},
                     {"TAG_N", "03"},
                     {"orig", "0"},
                     {"CST", "10"},
                     {"modBC", "3"},
                     {"vBC", "7500.00"},
                     {"pICMS", "12.00"},
                     {"vICMS", "900.00"},
                     {"modBCST", "4"},
                     {"vBCST", "9000.00"},
                     {"pICMSST", "17.00"},
                     {"vICMSST", "630.00"},
                     {"CRIA_TAG_O", "SIM"},
                     {"cEnq", "999"},
                     {"TAG_O07_O08", "07"},
                     {"CST_IPI", "99"},
                     {"vIPI", "0.00"},
                     {"vBCIPI", "0.00"},
                     {"pIPI", "0.00"},
                     {"TAG_Q", "02"},
                     {"CST_PIS", "01"},
                     {"vBC_PIS", "7500.00"},
                     {"pPIS", "1.65"},
                     {"vPIS", "123.75"},
                     {"TAG_S", "03"},
                     {"CST_CONFINS", "03"},
                     {"vBC_COFINS", "7500.00"},
                     {"pCOFINS", "7.60"},
                     {"vCOFINS", "57.00"},
                     {"qBCProd_COFINS", "312.5000"},
                     {"vAliqProd_COFINS", "0.1824"}})};
    nf.complement = u8("VALOR DO ICMS DESCONTADO R$ 900,00 ");
    return nf;
}

QString written(const NFeInvoice& nf)
{
    const NFeText result = writeNFeText(nf);
    EXPECT_TRUE(result.written) << "refused at item " << result.refusal.item.toStdString();
    return result.text;
}

// Whole invoices --------------------------------------------------------------------

TEST(NFeTexto, SettlementInvoiceWithSpeciesDescriptionAndAdditionalCostItems)
{
    const QString expected = records({
        "A|4.00|NFe43261212345678000195550010000012341000012341|",
        "B|43|000001234|1101 COMPRA PARA INDUSTRIALIZACAO|1|55|1|1234|2026-12-15|2026-12-15|0|4314902|1|1|1|2|1|3|4.01|",
        companyC_FE, companyC02, companyC05,
        farmerE, farmerE03, farmerE05,
        "H|1| |",
        "I|1| |BOI|01022990| | |1101|CB|10.0000|3500.0000|35000.00| |CB|10.0000|3500.0000| | | |",
        "M|", "N|", "N07|0|51|3| |0.00|12.00|0.00|",
        "Q|", "Q04|07|", "S|", "S04|07|",
        "H|2| |",
        "I|2| |VACA|01022990| | |1101|CB|5.0000|2800.0000|14000.00| |CB|5.0000|2800.0000| | | |",
        "M|", "N|", "N07|0|51|3| |0.00|12.00|0.00|",
        "Q|", "Q04|07|", "S|", "S04|07|",
        "H|3| |",
        "I|7| |Bonificacao de qualidade|01022990| | |1101| |1.0000|500.0000|500.00| | |1.0000|500.0000| | | |",
        "M|", "N|", "N06|0|41|",
        "Q|", "Q04|07|", "S|", "S04|07|",
        "H|4| |",
        "I|CFOP1101| |DESPESAS ACESSORIAS-ADICIONAL DE CUSTO| | | |1101|UN|1.0000|1200.0000|1200.00| |UN|1.0000|1200.0000| | | |",
        "M|", "N|", "N02|0|00|3|1200.00|12.00|144.00|",
        "Q|", "Q04|07|", "S|", "S04|07|",
        "W|",
        "W02|1200.00|144.00|0.00|0.00|50700.00| | |0.00| |0.00|0.00|0.00|0.00|50700.00|",
        "X|1|",
        "X03|Transportes Pampa Ltda| |Av. Brasil 500|RS|Alegrete|",
        "X04|98765432000110|",
        "X18|IAB1234|RS| |",
        "X26|15|BOVINOS| | |6750.000|7020.000|",
        "Z| |ICMS rec. na origem: 1.200,00. Adiantamento: 5.000,00. NFP n. 4567 de 10/12/2026; Diferimento do ICMS; "
        "Total NFP.: 49.500,00; Desdobramento da(s) NPR(s).: Vlr.: 25.350,00 Venc.: 15/01/2027; Vlr.: 25.350,00 "
        "Venc.: 15/02/2027;|",
    });
    EXPECT_EQ(split(written(settlement())), split(expected));
    EXPECT_EQ(written(settlement()), expected);
}

TEST(NFeTexto, ServiceInvoiceOfALegalEntityWithoutCarrier)
{
    const QString expected = records({
        "A|4.00|NFe43261212345678000195550010000013001000013000|",
        "B|43|000001300|1933 AQUISICAO DE SERVICO|2|55|1|1300|2026-12-10|2026-12-11|0|4314902|1|1|0|1|1|3|4.01|",
        companyC_FE, companyC02, companyC05,
        "E|Analises Veterinarias Sul Ltda|1240098765| |",
        "E02|11222333000181|",
        "E05|Rua Sete de Setembro|45| |Centro|4314902|Porto Alegre|RS|90010000|1058|BRASIL| |",
        "H|1| |",
        "I|12| |Analise laboratorial de carcacas|00000000| | |1933|UN|1.0000|850.0000|850.00| |UN|1.0000|850.0000| | | |",
        "M|", "N|", "N06|0|40|",
        "O| | | | |999|", "O08|53|",
        "Q|", "Q02|01|850.00|1.65|14.03|", "R|14.03|", "R02|850.00|1.65|",
        "S|", "S02|01|850.00|7.60|64.60|",
        "W|",
        "W02|0.00|0.00|0.00|0.00|850.00| | |0.00| |0.00|14.03|64.60|0.00|850.00|",
        "X|1|",
        "X03| | | | | |",
        "X05| |",
        "X18| | | |",
        "X26|1| | | | | |",
        "Z|Laudo 77/2026|IRRF: 12,75. Servico tomado; Total NFP.: 0,00;|",
    });
    EXPECT_EQ(split(written(service())), split(expected));
    EXPECT_EQ(written(service()), expected);
}

TEST(NFeTexto, OutgoingReturnWithReferencesAndBilling)
{
    const QString expected = records({
        "A|4.00|NFe43261212345678000195550010000000571000000571|",
        "B|43|000000057|5202 DEVOLUCAO DE COMPRA PARA COMERCIALIZACAO|0|55|1|57|2026-12-16|2026-12-16|1|4314902|1|1|1|2|1|3|4.01|",
        "B13|43261212345678000195550010000012341000012341|",
        "B14|43|2611|12345678000195|01|1|1180|",
        companyC_AF, companyC02, companyC05,
        farmerE, farmerE03, farmerE05,
        "H|1| |",
        "I|100| |BOI GORDO (2)|01022990| | |5202|KG|980.0000|10.5000|10290.00| |KG|980.0000|10.5000| | | |",
        "M|", "N|", "N02|0|00|3|10290.00|12.00|1234.80|",
        "Q|", "Q05|99|0.00|", "Q07|0.00|0.00|", "R|0.00|", "R02|0.00|0.00|",
        "S|", "S05|99|0.00|", "S07|0.00|0.00|",
        "H|2| |",
        "I|101| |VACA GORDA (1)|01022990| | |5202|KG|450.0000|9.8000|4410.00| |KG|450.0000|9.8000| | |10.00|",
        "M|", "N|", "N04|0|20|3|33.33|2940.15|12.00|352.82|",
        "Q|", "Q05|99|0.00|", "Q07|0.00|0.00|", "R|0.00|", "R02|0.00|0.00|",
        "S|", "S05|99|0.00|", "S07|0.00|0.00|",
        "W|",
        "W02|13230.15|1587.62|0.00|0.00|14700.00| | |10.00| |0.00|0.00|0.00|0.00|14690.00|",
        "X|0|",
        "X03|Frigorifico Modelo Ltda|0960012345|Rua das Industrias 100|RS|Porto Alegre|",
        "X04|12345678000195|",
        "X18|IXY9K88|RS| |",
        "X26|3|BOVINOS| | |1430.000|1430.000|",
        "Y|",
        "Y02|57|14690.00| |14690.00|",
        "Y07|57/1|2027-01-15|7345.00|",
        "Y07|57/2|2027-02-15|7345.00|",
        "Z|Devolucao parcial|Observacao do corpo. Saida devolucao referente a: Nota fiscal Nro. 1234 emitida em: "
        "15/12/2026 Nota fiscal Nro. 1180 emitida em: 20/11/2026|",
    });
    EXPECT_EQ(split(written(devolucao())), split(expected));
    EXPECT_EQ(written(devolucao()), expected);
}

TEST(NFeTexto, ShippingListInvoiceWithDeliveryPlaceSealAndFormNumber)
{
    const QString expected = records({
        "A|4.00|NFe43261212345678000195550020000050011000009017|",
        "B|43|000000901|5101 VENDA DE PRODUCAO DO ESTABELECIMENTO|1|55|2|120|2026-12-17|2026-12-17|1|4314902|1|1|7|2|1|3|4.01|",
        companyC_AF, companyC02, companyC05,
        "E|Supermercados Gaucho S/A|0240011223| |",
        "E02|33444555000166|",
        "E05|Av. Sertorio|1500| |Sarandi|4314902|Porto Alegre|RS|91110000|1058|BRASIL|5130301234|",
        "G|33444555000166|Rua do Deposito|20| |Navegantes|4314902|Porto Alegre|RS|",
        "H|1|Pauta Fiscal: Prod.: 3001 Valor Pauta: 25.00.|",
        "I|3001| |CARNE BOVINA TRASEIRO (12)|02013000| | |5101|KG|312.5000|24.0000|7500.00| |KG|312.5000|24.0000| | | |",
        "M|", "N|", "N03|0|10|3|7500.00|12.00|900.00|4| | |9000.00|17.00|630.00|",
        "O| | | | |999|", "O07|99|0.00|", "O10|0.00|0.00|",
        "Q|", "Q02|01|7500.00|1.65|123.75|", "R|123.75|", "R02|7500.00|1.65|",
        "S|", "S03|03|312.5000|0.1824|57.00|",
        "W|",
        "W02|7500.00|900.00|9000.00|630.00|7500.00|150.00| |0.00| |0.00|123.75|57.00|0.00|8280.00|",
        "X|1|",
        "X03|Transportes Pampa Ltda|0961234567|Av. Brasil 500|RS|Alegrete|",
        "X04|98765432000110|",
        "X18|IAB1234|RS| |",
        "X26|25|CAIXAS|FRIGOMODELO| |312.500|325.000|",
        "X33|000123|",
        "Y|",
        "Y02|||||",
        "Z| |Romaneio: 77. Nro lacre: 000123. VALOR DO ICMS DESCONTADO R$ 900,00 |",
    });
    EXPECT_EQ(split(written(romaneio())), split(expected));
    EXPECT_EQ(written(romaneio()), expected);
}

// Records by rule -------------------------------------------------------------------

QString recordStarting(const QString& text, const char* prefix)
{
    for (const QString& line : text.split(u'\r'))
        if (line.startsWith(QString::fromLatin1(prefix)))
            return line;
    return QStringLiteral("<no record %1>").arg(QString::fromLatin1(prefix));
}

TEST(NFeTexto, MissingValuesAreOneBlankButIssuerNameCnpjAndNumberStayEmpty)
{
    NFeInvoice nf = service();
    for (const char* name : {"xNome", "CNPJ", "nNF", "xFant", "cUF", "natOp", "xLgr", "fone", "vNF"})
        nf.header.remove(QString::fromLatin1(name));
    const QString text = written(nf);
    EXPECT_EQ(recordStarting(text, "B|"),
              "B| |000001300| |2|55|1||2026-12-10|2026-12-11|0|4314902|1|1|0|1|1|3|4.01|");
    EXPECT_EQ(recordStarting(text, "C|"), "C|| |0960012345| | | |");
    EXPECT_EQ(recordStarting(text, "C02|"), "C02||");
    EXPECT_EQ(recordStarting(text, "C05|"),
              "C05| |100| |Distrito Industrial|4314902|Porto Alegre|RS|90000000|1058|BRASIL| |");
    EXPECT_EQ(recordStarting(text, "W02|"), "W02|0.00|0.00|0.00|0.00|850.00| | |0.00| |0.00|14.03|64.60|0.00| |");

    // The form number replaces the stored number, also when that one is missing.
    nf.number = 7;
    EXPECT_EQ(recordStarting(written(nf), "B|"),
              "B| |000001300| |2|55|1|7|2026-12-10|2026-12-11|0|4314902|1|1|0|1|1|3|4.01|");
}

TEST(NFeTexto, FieldNamesAreMatchedWithoutRegardToCase)
{
    // The server folds unquoted aliases to lower case.
    NFeInvoice lower = romaneio();
    for (NFeRow* r : {&lower.header, &lower.items.first()}) {
        NFeRow folded;
        for (auto it = r->cbegin(); it != r->cend(); ++it)
            folded.insert(it.key().toLower(), it.value());
        *r = folded;
    }
    EXPECT_EQ(written(lower), written(romaneio()));
}

TEST(NFeTexto, RecordsThatBelongToSomeModesOnly)
{
    // References only in mode "A"; delivery place and seal only in "F"; billing in "A" and "F".
    NFeInvoice incoming = settlement();
    incoming.references = devolucao().references;
    incoming.titles = devolucao().titles;
    merge(incoming.header, row({{"sequencial_local_entrega", "5"}, {"CNPJentr", "1"}, {"nLacre", "9"}}));
    const QString fe = written(incoming);
    for (const char* id : {"B13|", "B14|", "G|", "X33|", "Y|", "Y02|", "Y07|"})
        EXPECT_FALSE(fe.contains(u'\r' + QString::fromLatin1(id))) << id;

    NFeInvoice manual = devolucao();
    merge(manual.header, row({{"sequencial_local_entrega", "5"}, {"CNPJentr", "1"}, {"nLacre", "9"}}));
    const QString a = written(manual);
    EXPECT_FALSE(a.contains(QStringLiteral("\rG|")));
    EXPECT_FALSE(a.contains(QStringLiteral("\rX33|")));

    NFeInvoice shipping = romaneio();
    shipping.references = devolucao().references;
    EXPECT_FALSE(written(shipping).contains(QStringLiteral("\rB1")));

    // A shipping list invoice without delivery place writes no G.
    for (const char* none : {"", " "}) {
        shipping.header.insert(QStringLiteral("sequencial_local_entrega"), QString::fromLatin1(none));
        EXPECT_FALSE(written(shipping).contains(QStringLiteral("\rG|"))) << '"' << none << '"';
    }
    shipping.header.remove(QStringLiteral("sequencial_local_entrega"));
    EXPECT_FALSE(written(shipping).contains(QStringLiteral("\rG|")));

    // Titles: the first one's totals in Y02, one Y07 each.
    NFeInvoice billed = romaneio();
    billed.titles = devolucao().titles;
    EXPECT_TRUE(written(billed).contains(
        QStringLiteral("\rY|\rY02|57|14690.00| |14690.00|\rY07|57/1|2027-01-15|7345.00|\rY07|57/2|2027-02-15|7345.00|\rZ|")));
}

TEST(NFeTexto, CarrierRegistrationAndDocument)
{
    struct Case {
        const char* name;
        const char* ie;
        const char* document;
        const char* x03;
        const char* documentRecord;
    };
    const Case cases[] = {
        {"exempt carrier", "ISENTO", "X04|98765432000110", "X03|Transportes Pampa Ltda| |Av. Brasil 500|RS|Alegrete|",
         "X04|98765432000110|"},
        {"registered carrier", "0961234567", "X05|12345678909",
         "X03|Transportes Pampa Ltda|0961234567|Av. Brasil 500|RS|Alegrete|", "X05|12345678909|"},
        {"no document column", "", "", "X03|Transportes Pampa Ltda| |Av. Brasil 500|RS|Alegrete|", "X05| |"},
        {"blank document column", "isento", " ", "X03|Transportes Pampa Ltda|isento|Av. Brasil 500|RS|Alegrete|",
         "X05| |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NFeInvoice nf = settlement();
        merge(nf.header, row({{"IE_TRANS", c.ie}, {"CPF_CNPJ_TRANS", c.document}}));
        const QString text = written(nf);
        EXPECT_TRUE(text.contains(u'\r' + QString::fromLatin1(c.x03) + u'\r' + QString::fromLatin1(c.documentRecord)
                                  + QStringLiteral("\rX18|")))
            << text.toStdString();
    }
}

TEST(NFeTexto, ReferenceWithAStoredKeyIsB13AndWithoutItB14)
{
    NFeInvoice nf = devolucao();
    nf.references = {row({{"refNFe", ""}, {"cUF", "43"}, {"AAMM", "2611"}, {"CNPJ", "12345678000195"},
                          {"mod", "01"}, {"serie", "1"}, {"nNF", "1180"}}),
                     row({{"refNFe", "43261212345678000195550010000012341000012341"}, {"cUF", "43"}}),
                     row({{"AAMM", "2610"}, {"nNF", "990"}})};
    EXPECT_TRUE(written(nf).contains(QStringLiteral(
        "\rB14|43|2611|12345678000195|01|1|1180|\rB13|43261212345678000195550010000012341000012341|\rB14| |2610| | | |990|\rC|")));
}

TEST(NFeTexto, AccentsAndQuotesAreReplacedButSeparatorsKept)
{
    NFeInvoice nf = service();
    merge(nf.header, row({{"xNomedest", "Açougue D'Ávila \"Irmãos\" Ltda"}, {"infAdFisco", "Nº 5 – ½"}}));
    const QString text = written(nf);
    EXPECT_EQ(recordStarting(text, "E|"), "E|Acougue D Avila  Irmaos  Ltda|1240098765| |");
    EXPECT_EQ(recordStarting(text, "Z|"), u8("Z|No 5 –  |IRRF: 12,75. Servico tomado; Total NFP.: 0,00;|"));
}

TEST(NFeTexto, SeparatorsInFreeTextBecomeBlanksAndKeepEveryField)
{
    // The same invoice with clean values and with "|", CR, LF and tab in a name, a
    // description, the additional information and the complement: one blank stands for
    // each such character, and the records keep their count and their fields' places.
    NFeInvoice limpa = settlement();
    merge(limpa.header, row({{"xNomedest", "Joao  da Silva"}, {"infCpl", "Lote 7  curral 2 "}}));
    merge(limpa.items[0], row({{"xProd", "BOI  GORDO"}, {"infAdProd", "Brinco 1 2"}}));
    limpa.complement = QStringLiteral(" Ref.  NFP 45 ");
    NFeInvoice suja = settlement();
    merge(suja.header, row({{"xNomedest", "Joao\r\nda Silva"}, {"infCpl", "Lote 7||curral 2\t"}}));
    merge(suja.items[0], row({{"xProd", "BOI|\rGORDO"}, {"infAdProd", "Brinco 1\n2"}}));
    suja.complement = QStringLiteral("|Ref.\r\nNFP 45|");

    const QStringList esperadas = split(written(limpa));
    const QStringList linhas = split(written(suja));
    ASSERT_EQ(linhas.size(), esperadas.size());
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(esperadas[i].toStdString());
        EXPECT_EQ(linhas[i].count(u'|'), esperadas[i].count(u'|'));
        EXPECT_EQ(linhas[i], esperadas[i]);
    }
    EXPECT_EQ(recordStarting(written(suja), "E|"), "E|Joao  da Silva|0150001234| |");
    EXPECT_EQ(recordStarting(written(suja), "H|1|"), "H|1|Brinco 1 2|");
}

TEST(NFeTexto, SeparatorInAKeyNumberOrAmountRefusesTheInvoice)
{
    struct Case {
        const char* name;
        int item;  // -1: the header
        const char* field;
        const char* value;
        const char* nItem;
    };
    const Case cases[] = {
        {"recipient's CNPJ", -1, "CNPJdest", "11222333|000181", ""},
        {"invoice number", -1, "nNF", "1234\r", ""},
        {"access key", -1, "id", "NFe4326121234567800019555\n0010000012341000012341", ""},
        {"invoice total", -1, "vNF", "50700.00|1", ""},
        {"item amount", 1, "vProd", "14000\t.00", "2"},
        {"item code", 0, "cProd", "1|", "1"},
        {"carrier's document after its identifier", -1, "CPF_CNPJ_TRANS", "X04|98765432|000110", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NFeInvoice nf = settlement();
        NFeRow& alvo = c.item < 0 ? nf.header : nf.items[c.item];
        alvo.insert(QString::fromLatin1(c.field), u8(c.value));
        const NFeText result = writeNFeText(nf);
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.text, QString());
        EXPECT_EQ(result.refusal.field, QString::fromLatin1(c.field));
        EXPECT_EQ(result.refusal.situation, u8(c.value));
        EXPECT_EQ(result.refusal.item, QString::fromLatin1(c.nItem));
        EXPECT_EQ(result.refusal.tax, QString());
    }
    // A reference's key and a title's number are judged alike.
    NFeInvoice devolucaoRef = devolucao();
    devolucaoRef.references[0].insert(QStringLiteral("refNFe"), QStringLiteral("4326|12"));
    EXPECT_EQ(writeNFeText(devolucaoRef).refusal.field, QStringLiteral("refNFe"));
    NFeInvoice devolucaoTit = devolucao();
    devolucaoTit.titles[1].insert(QStringLiteral("VDup"), QStringLiteral("10\n0.00"));
    EXPECT_EQ(writeNFeText(devolucaoTit).refusal.field, QStringLiteral("VDup"));
}

TEST(NFeTexto, ComplementFollowsABlankInfCpl)
{
    NFeInvoice nf = service();
    nf.header.remove(QStringLiteral("infCpl"));
    EXPECT_EQ(recordStarting(written(nf), "Z|"), "Z|Laudo 77/2026| Servico tomado; Total NFP.: 0,00;|");
    nf.complement.clear();
    EXPECT_EQ(recordStarting(written(nf), "Z|"), "Z|Laudo 77/2026| |");
}

// Items and their taxes -------------------------------------------------------------

// The records of the single item of an invoice, from H to the last S record.
QStringList itemRecords(const NFeRow& item)
{
    NFeInvoice nf = settlement();
    nf.items = {item};
    const QStringList lines = split(written(nf));
    const qsizetype from = lines.indexOf(QStringLiteral("H|9| |"));
    const qsizetype to = lines.indexOf(QStringLiteral("W|"));
    if (from < 0 || to < from)
        return {QStringLiteral("<no item>")};
    return lines.mid(from, to - from);
}

// Every ICMS, IPI, PIS and COFINS value distinct, so each field's place shows.
NFeRow taxedItem()
{
    return row({{"nItem", "9"},
                {"cProd", "55"},
                {"xProd", "NOVILHO"},
                {"NCM", "01022990"},
                {"CFOP", "1101"},
                {"uCom", "CB"},
                {"qCom", "10.0000"},
                {"vUnCom", "100.0000"},
                {"vProd", "1000.00"},
                {"uTrib", "CB"},
                {"qTrib", "10.0000"},
                {"vUnTrib", "100.0000"},
                {"orig", "0"},
                {"modBC", "3"},
                {"pRedBC", "33.33"},
                {"vBC", "1000.00"},
                {"pICMS", "12.00"},
                {"vICMS", "120.00"},
                {"modBCST", "4"},
                {"vBCST", "200.00"},
                {"pICMSST", "17.00"},
                {"vICMSST", "34.00"},
                {"CRIA_TAG_O", "NAO"},
                {"cEnq", "999"},
                {"vIPI", "50.00"},
                {"vBCIPI", "1000.00"},
                {"pIPI", "5.00"},
                {"vBC_PIS", "1000.00"},
                {"pPIS", "1.65"},
                {"vPIS", "16.50"},
                {"qBCProd", "10.0000"},
                {"vAliqProd", "1.6500"},
                {"vBC_COFINS", "1000.00"},
                {"pCOFINS", "7.60"},
                {"vCOFINS", "76.00"},
                {"qBCProd_COFINS", "10.0000"},
                {"vAliqProd_COFINS", "7.6000"},
                {"TAG_N", "02"},
                {"CST", "00"},
                {"TAG_O07_O08", "07"},
                {"CST_IPI", "50"},
                {"TAG_Q", "04"},
                {"CST_PIS", "07"},
                {"TAG_S", "04"},
                {"CST_CONFINS", "07"}});
}

TEST(NFeTexto, ItemOpensWithHIMAndN)
{
    EXPECT_EQ(itemRecords(taxedItem()).mid(0, 4),
              (QStringList{"H|9| |",
                           "I|55| |NOVILHO|01022990| | |1101|CB|10.0000|100.0000|1000.00| |CB|10.0000|100.0000| | | |",
                           "M|", "N|"}));
}

TEST(NFeTexto, IcmsRecordFieldsFollowTheSituation)
{
    struct Case {
        const char* tag;
        const char* cst;
        const char* expected;
    };
    const Case cases[] = {
        {"02", "00", "N02|0|00|3|1000.00|12.00|120.00|"},
        {"03", "10", "N03|0|10|3|1000.00|12.00|120.00|4| | |200.00|17.00|34.00|"},
        {"04", "20", "N04|0|20|3|33.33|1000.00|12.00|120.00|"},
        {"05", "30", "N05|0|30|4| | |200.00|17.00|34.00|"},
        {"06", "40", "N06|0|40|"},
        {"06", "41", "N06|0|41|"},
        {"06", "50", "N06|0|50|"},
        {"07", "51", "N07|0|51|3|33.33|1000.00|12.00|120.00|"},
        {"08", "60", "N08|0|60|200.00|34.00|"},
        {"09", "70", "N09|0|70|3|33.33|1000.00|12.00|120.00|4| | |200.00|17.00|34.00|"},
        {"10", "90", "N10|0|90|3|33.33|1000.00|12.00|120.00|4| | |200.00|17.00|34.00|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cst);
        NFeRow item = taxedItem();
        merge(item, row({{"TAG_N", c.tag}, {"CST", c.cst}}));
        const QStringList lines = itemRecords(item);
        ASSERT_GE(lines.size(), 6);
        EXPECT_EQ(lines[4], QString::fromLatin1(c.expected));
        EXPECT_EQ(lines[5], QStringLiteral("Q|")) << "the ICMS record ends its own line";
    }
}

TEST(NFeTexto, IpiPisAndCofinsRecordsFollowTheirSituations)
{
    struct Case {
        const char* name;
        const char* criaTagO;
        const char* tagO;
        const char* cstIpi;
        const char* tagQ;
        const char* cstPis;
        const char* tagS;
        const char* cstCofins;
        QStringList expected;  // from the record after the ICMS one
    };
    const Case cases[] = {
        {"no IPI records, PIS and COFINS by rate", "NAO", "07", "50", "02", "01", "02", "02",
         {"Q|", "Q02|01|1000.00|1.65|16.50|", "R|16.50|", "R02|1000.00|1.65|", "S|", "S02|02|1000.00|7.60|76.00|"}},
        {"IPI taxed, PIS and COFINS by quantity", "SIM", "07", "50", "03", "03", "03", "03",
         {"O| | | | |999|", "O07|50|50.00|", "O10|1000.00|5.00|", "Q|", "Q03|03|10.0000|1.6500|16.50|", "R|16.50|",
          "R02|1000.00|1.65|", "S|", "S03|03|10.0000|7.6000|76.00|"}},
        {"IPI 00 and 49 are taxed too", "SIM", "07", "00", "04", "07", "04", "07",
         {"O| | | | |999|", "O07|00|50.00|", "O10|1000.00|5.00|", "Q|", "Q04|07|", "S|", "S04|07|"}},
        {"IPI 49", "SIM", "07", "49", "04", "07", "04", "07",
         {"O| | | | |999|", "O07|49|50.00|", "O10|1000.00|5.00|", "Q|", "Q04|07|", "S|", "S04|07|"}},
        {"IPI other, PIS and COFINS without incidence", "SIM", "08", "52", "04", "07", "04", "07",
         {"O| | | | |999|", "O08|52|", "Q|", "Q04|07|", "S|", "S04|07|"}},
        {"other operations 99", "NAO", "07", "50", "05", "99", "05", "99",
         {"Q|", "Q05|99|16.50|", "Q07|1000.00|1.65|", "R|16.50|", "R02|1000.00|1.65|", "S|", "S05|99|76.00|",
          "S07|1000.00|7.60|"}},
        {"PIS 04 still writes R, COFINS 06 alone", "NAO", "07", "50", "04", "04", "04", "06",
         {"Q|", "Q04|04|", "R|16.50|", "R02|1000.00|1.65|", "S|", "S04|06|"}},
        {"PIS 08 and 09, COFINS 08", "NAO", "07", "50", "04", "09", "04", "08",
         {"Q|", "Q04|09|", "R|16.50|", "R02|1000.00|1.65|", "S|", "S04|08|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NFeRow item = taxedItem();
        merge(item, row({{"CRIA_TAG_O", c.criaTagO},
                         {"TAG_O07_O08", c.tagO},
                         {"CST_IPI", c.cstIpi},
                         {"TAG_Q", c.tagQ},
                         {"CST_PIS", c.cstPis},
                         {"TAG_S", c.tagS},
                         {"CST_CONFINS", c.cstCofins}}));
        EXPECT_EQ(itemRecords(item).mid(5), c.expected);
    }
}

TEST(NFeTexto, UncoveredSituationLeavesTheInvoiceWithoutText)
{
    struct Case {
        const char* name;
        const char* field;
        const char* value;
        const char* tax;
    };
    const Case cases[] = {
        {"ICMS 45", "CST", "45", "ICMS"},
        {"ICMS 02", "CST", "02", "ICMS"},
        {"ICMS missing", "CST", "", "ICMS"},
        {"PIS 05", "CST_PIS", "05", "PIS"},
        {"PIS 49", "CST_PIS", "49", "PIS"},
        {"PIS not a number", "CST_PIS", "X7", "PIS"},
        {"COFINS 10", "CST_CONFINS", "10", "COFINS"},
        {"COFINS missing", "CST_CONFINS", "", "COFINS"},
        {"IPI not a number with IPI records on", "CST_IPI", "5O", "IPI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NFeInvoice nf = settlement();
        NFeRow& third = nf.items[2];
        third.insert(QStringLiteral("CRIA_TAG_O"), QStringLiteral("SIM"));
        third.insert(QString::fromLatin1(c.field), QString::fromLatin1(c.value));
        const NFeText result = writeNFeText(nf);
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.text, QString());
        EXPECT_EQ(result.refusal.item, QStringLiteral("3"));
        EXPECT_EQ(result.refusal.tax, QString::fromLatin1(c.tax));
        EXPECT_EQ(result.refusal.situation, QString::fromLatin1(c.value));
    }

    // Without IPI records the IPI situation is never read.
    NFeInvoice nf = settlement();
    nf.items[2].insert(QStringLiteral("CST_IPI"), QStringLiteral("5O"));
    EXPECT_TRUE(writeNFeText(nf).written);
}

TEST(NFeTexto, UnknownModeIsAProgrammingError)
{
    NFeInvoice nf = settlement();
    nf.mode = QStringLiteral("fe");
    EXPECT_THROW(writeNFeText(nf), std::invalid_argument);
}

}  // namespace
