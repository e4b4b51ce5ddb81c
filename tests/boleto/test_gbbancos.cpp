// The rules of the 27 bank classes, one row per bank and per account or title switch
// that changes a bank's results: the nosso-número digit, the 25-character free field
// and the five texts of the page, all on one base title that each row adjusts. The
// digits were worked out by hand from the rules (a modulo-10 or modulo-11 sum of the
// fields as fitted); every barcode built from the rows must also pass the module's own
// barcode and typeable-line checks and convert back from its line.

#include "src/boleto/classes/gbCobranca.h"

#include <gtest/gtest.h>

#include <functional>

#include "src/boleto/classes/gbCobRegras.h"
#include "src/frame/Rotinas.h"
#include "src/payables/CodigoBarras.h"
#include "tests/boleto/TituloBase.h"
#include "tests/frame/PrintQt.h"

namespace {

using boleto_teste::tituloBase;

QString u8(const char* text) { return QString::fromUtf8(text); }

struct LinhaBanco {
    const char* nome;
    const char* banco;
    std::function<void(TgbTitulo&)> ajuste;
    const char* digito;
    const char* campoLivre;
    // The five boxes, each passed in as "?A", "?N", "?C", "?E", "?U" to show what stays.
    const char* agenciaCedente;
    const char* nossoNumero;
    const char* carteira;
    const char* especie;
    const char* usoBanco;
};

const auto nada = [](TgbTitulo&) {};

const LinhaBanco linhas[] = {
    {"001 agreement of 7", "001", nada, "7", "000000" "00000000123456789" "09",
     "1234-5/07654321-8", "00000000123456789", "09", "DM", "CIP"},
    {"001 agreement of 6, digit printed", "001",
     [](TgbTitulo& t) { t.Cedente.CodigoConvenio = "123456"; t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1; },
     "7", "00123456789" "1234" "07654321" "09", "1234-5/07654321-8", "00123456789-7", "09", "DM", "CIP"},
    {"004", "004", nada, "5", "1234" "0123456" "7" "3456789" "5" "09" "000",
     "1234-5/7654321-8", "3456789-5", "09", "DM", "CIP"},
    {"021", "021", nada, "92", "23456789" "00001234567" "4" "021" "18",
     "1234/00007654321-8", "23456789-92", "09", "DM", "CIP"},
    // The key's first digit 9 gives remainder 1: it is raised to 0 and the second is 6.
    {"021 key digit raised", "021", [](TgbTitulo& t) { t.NossoNumero = "7"; }, "87", "00000007" "00001234567" "4" "021" "06",
     "1234/00007654321-8", "00000007-87", "09", "DM", "CIP"},
    {"033 nosso número of 12", "033", nada, "7", "9" "7654321" "000123456789" "7" "0" "009",
     "1234/7654321", "000123456789-7", "009", "DM", "CIP"},
    {"033 nosso número of 7", "033", [](TgbTitulo& t) { t.NossoNumero = "1234567"; }, "9",
     "9" "7654321" "00000" "1234567" "9" "0" "009", "1234/7654321", "1234567-9", "009", "DM", "CIP"},
    // 17 digits 12345678901234567 reordered: 345, 1, 678, 2, 901234567.
    {"104 assignor of six and its digit", "104", [](TgbTitulo& t) { t.NossoNumero = "12345678901234567"; }, "5",
     "6543218" "34516782901234567" "0", "1234/654321-8", "12345678901234567-5", "9 ", "RC", "?U"},
    {"104 assignor of seven positions", "104",
     [](TgbTitulo& t) { t.NossoNumero = "12345678901234567"; t.Cedente.Cedente7posicoes = true; }, "5",
     "7654321" "34516782901234567" "4", "1234/7654321-8", "12345678901234567-5", "9 ", "RC", "?U"},
    {"104 assignor 123456 digit 7", "104",
     [](TgbTitulo& t) {
         t.NossoNumero = "12345678901234567";
         t.Cedente.CodigoCedente = "123456";
         t.Cedente.DigitoCodigoCedente = "7";
     },
     "5", "1234567" "34516782901234567" "5", "1234/123456-7", "12345678901234567-5", "9 ", "RC", "?U"},
    {"212", "212", nada, "4", "1234" "009" "1234567" "0123456789" "4",
     "01234/076543218", "12345/009/0123456789-4", "009", "DM", "CIP"},
    {"224", "224", nada, "4", "1234" "009" "1234567" "0123456789" "4",
     "1234/0076543218", "1234/009/0123456789-4", "009", "DM", " CIP "},
    {"237", "237", nada, "5", "1234" "09" "00123456789" "0123456" "0",
     "1234-5/7654321-8", "09/00123456789-5", "09", "DM", " CIP "},
    {"237 remainder 1 prints P", "237", [](TgbTitulo& t) { t.NossoNumero = "2"; }, "P",
     "1234" "09" "00000000002" "0123456" "0", "1234-5/7654321-8", "09/00000000002-P", "09", "DM", " CIP "},
    {"237 standard nosso-número print", "237",
     [](TgbTitulo& t) { t.NossoNumero = "20240000123"; t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1; }, "P",
     "1234" "09" "20240000123" "0123456" "0", "1234-5/7654321-8", "009/2024/0000123-P", "009", "DM", "0000CIP"},
    {"237 assignor code of 9", "237", [](TgbTitulo& t) { t.Cedente.CodigoCedente = "987654321"; }, "5",
     "1234" "09" "00123456789" "0123456" "0", "1234-5/987654321-8", "09/00123456789-5", "09", "DM", " CIP "},
    {"237 through 229", "237", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "229"; }, "5",
     "1234" "09" "00123456789" "7654321" "0", "1234-5/7654321-8", "09/00123456789-5", "09", "DM", " CIP "},
    {"237 through 707", "237", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "707"; }, "5",
     "1234" "09" "00123456789" "7654321" "0", "1234-5/7654321-8", "09/00123456789-5", "09", "DM", " CIP "},
    {"237 through 320", "237",
     [](TgbTitulo& t) {
         t.Cedente.ContaBancaria.BancoCorrespondente = "320";
         t.Cedente.ContaBancaria.CodigoAgenciaCorrespondente = "45";
     },
     "0", "1234" "09" "00123456789" "0123456" "0", "1234-5/7654321-8", "09/00123456789-0", "09", "DM", " CIP "},
    // Year 26 of the fixed clock, Safra's digit 9 of 23456789 in the field and the digit,
    // 7 of the whole 123456789 on the page.
    {"237 through 422", "237", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "422"; }, "6",
     "1234" "09" "26" "23456789" "9" "0123456" "0", "1234-5/7654321-8", "09/26234567897-6", "09", "DM", "CIP"},
    {"237 through 422 without use box", "237",
     [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "422"; t.Cedente.ContaBancaria.UsoBanco = "  "; }, "6",
     "1234" "09" "26" "23456789" "9" "0123456" "0", "1234-5/7654321-8", "09/26234567897-6", "09", "DM", "CIP130"},
    {"246", "246", nada, "4", "1234" "009" "1234567" "0123456789" "4",
     "01234/076543218", "12345/009/0123456789-4", "009", "DM", "CIP"},
    {"275", "275", nada, "5", "1234" "0123456" "7" "0000123456789",
     "1234/0123456-7", "000000123456789-5", "9", "", "CIP"},
    {"329", "329", nada, "5", "1234" "09" "00123456789" "0123456" "0",
     "1234/7654321-8", "00123456789-5", "009", "DM", "0000CIP"},
    {"329 blank use box unchanged", "329", [](TgbTitulo& t) { t.Cedente.ContaBancaria.UsoBanco = "   "; }, "5",
     "1234" "09" "00123456789" "0123456" "0", "1234/7654321-8", "00123456789-5", "009", "DM", "?U"},
    {"341", "341", nada, "5", "009" "23456789" "5" "1234" "23456" "3" "000",
     "1234/54321-8", "009/23456789-5", "009", "DM", "CIP"},
    {"347", "347", nada, "1", "1234" "7654321" "3" "0000123456789",
     "1234.7654321.3", "0000123456789", "9 ", "05", "CIP"},
    {"356", "356", nada, "5", "1234" "0123456" "5" "0000123456789",
     "1234/0123456-0", "3456789", "09", "DM", "CIP"},
    {"399", "399", nada, "2", "0123456789" "2" "1234" "23456" "07" "001",
     "1234/23456-07", "0123456789-2", "?C", "", "CIP"},
    {"399 through 637, account digit of one", "399", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "637"; },
     "2", "0123456789" "2" "1234" "123456" "7" "001", "1234/123456-7", "0123456789-2", "?C", "", "CIP"},
    {"399 through 637, account digit of two", "399",
     [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "637"; t.Cedente.ContaBancaria.DigitoConta = "07"; },
     "2", "0123456789" "2" "1234" "23456" "07" "001", "1234/23456-07", "0123456789-2", "?C", "", "CIP"},
    // Unregistered: 123456789 loses 789 before it is fitted to 13; Julian date 4010.
    {"399 unregistered", "399", [](TgbTitulo& t) { t.CobrancaRegistrada = 0; t.DataJuliana = "4010"; }, "7",
     "7654321" "0000000123456" "4010" "2", "?A", "?N", "?C", "", "?U"},
    {"409", "409", nada, "7", "04" "240110" "1234" "5" "0123456789" "7" "3",
     "1234-5/654321-8", "1/01234567897/3", "9  ", "DM", "CIP"},
    {"422", "422", nada, "9", "7" "01234" "00123456" "8" "23456789" "9" "2",
     "01234/07654321-8", "23456789-9", "09", "DM", "CIP"},
    {"453", "453", nada, "3", "0" "234" "02" "0000123" "4" "3456789" "3" "000",
     "1234 01.0123456-7", "3456789-3", "CV", "DM", "0000000CIP"},
    {"457", "457", nada, "5", "1234" "09" "00123456789" "0123456" "0",
     "1234-5/7654321-8", "09/00123456789-5", "09", "DM", " CIP "},
    {"479", "479", nada, "9", "007654321" "00000123456789" "9" "8",
     "1234/7654321", "     123456789-9", "9  ", "DM", "CIP"},
    {"604", "604", nada, "4", "1234" "009" "1234567" "0123456789" "4",
     "12345/076543218", "12345/009/0123456789-4", "009", "DM", "CIP"},
    {"643", "643", nada, "4", "1234" "009" "1234567" "0123456789" "4",
     "1234/7654321", "1234/009/01234567894", "009", "DM", " CIP "},
    {"653", "653", nada, "9", "30000" "23456789" "00005555" "0000",
     "1234/007654321-8", "23456789", "009", "DM", "CIP"},
    {"707", "707", nada, "4", "1234" "009" "1234567" "0123456789" "4",
     "1234-5/7654321-8", "12345/009/0123456789-4", "009", "DM", " CIP "},
    {"745", "745", nada, "7", "3" "009" "001234567" "00123456789" "7",
     "1234/001234567", "0123456789-7", "?C", "?E", "CIP"},
    {"748", "748", nada, "3", "1" "9" "234567893" "1234" "07" "54321" "10" "5",
     "1234.07.54321", "12/345678-3", "009", "DM", "0000CIP"},
    {"748 unregistered", "748", [](TgbTitulo& t) { t.CobrancaRegistrada = 0; }, "3",
     "3" "9" "234567893" "1234" "07" "54321" "10" "9", "1234.07.54321", "12/345678-3", "009", "DM", "0000CIP"},
    {"748 assignor of zeros takes the account", "748", [](TgbTitulo& t) { t.Cedente.CodigoCedente = "00000"; }, "3",
     "1" "9" "234567893" "1234" "07" "23456" "10" "6", "1234.07.00000", "12/345678-3", "009", "DM", "0000CIP"},
    {"756 parcel 1 filled on the right", "756", nada, "4", "9" "1234" "09" "654321" "8" "3456789" "4" "100",
     "1234/6543218", "3456789", "9", "DM", "CIP"},
    {"756 parcel 001, digit printed", "756",
     [](TgbTitulo& t) { t.Parcela = "001"; t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1; }, "4",
     "9" "1234" "09" "654321" "8" "3456789" "4" "001", "1234/6543218", "3456789-4", "9", "DM", "CIP"},
};

class GbBancos : public ::testing::Test {
protected:
    void SetUp() override { setRelogioBoleto([] { return QDate(2026, 12, 18); }); }
    void TearDown() override { setRelogioBoleto({}); }
};

TEST_F(GbBancos, DigitFreeFieldAndPageTextsOfEveryBankAndSwitch)
{
    for (const LinhaBanco& l : linhas) {
        SCOPED_TRACE(l.nome);
        TgbTitulo t;
        tituloBase(t, l.banco);
        l.ajuste(t);
        EXPECT_EQ(t.DigitoNossoNumero(), u8(l.digito));

        const auto codigo = t.CodigoBarra();
        EXPECT_EQ(codigo->Codigo.size(), 44);
        EXPECT_EQ(codigo->Codigo.mid(19), u8(l.campoLivre));
        EXPECT_EQ(codigo->Codigo.left(3), u8(l.banco));
        EXPECT_EQ(codigo->Codigo.mid(5, 14), QStringLiteral("9591" "0000010000"));

        QString a = "?A", n = "?N", c = "?C", e = "?E", u = "?U";
        ASSERT_TRUE(FormatarBoletoTitulo(t, a, n, c, e, u));
        EXPECT_EQ(a, u8(l.agenciaCedente));
        EXPECT_EQ(n, u8(l.nossoNumero));
        EXPECT_EQ(c, u8(l.carteira));
        EXPECT_EQ(e, u8(l.especie));
        EXPECT_EQ(u, u8(l.usoBanco));
    }
}

// Every barcode of the table is one that the module accepts when a payer types or scans it.
TEST_F(GbBancos, EveryBarcodePassesTheModulesOwnChecks)
{
    for (const LinhaBanco& l : linhas) {
        SCOPED_TRACE(l.nome);
        TgbTitulo t;
        tituloBase(t, l.banco);
        l.ajuste(t);
        const auto codigo = t.CodigoBarra();
        const QString linha = codigo->LinhaDigitavel();
        EXPECT_EQ(linha.size(), 54);
        const QString digitos = SomenteNumeros(linha);
        EXPECT_TRUE(ValidaCodigoBarrasBoleto(codigo->Codigo));
        EXPECT_TRUE(ValidaLinhaDigitavel(digitos));
        EXPECT_EQ(LinhaDigitavelParaCodigoBarra(digitos), codigo->Codigo);
        EXPECT_EQ(t.ChaveASBACE, QString::fromLatin1(l.banco) == QLatin1String("021") ? codigo->Codigo.mid(19) : QString());
    }
}

TEST_F(GbBancos, NamesOfTheBanks)
{
    const std::pair<const char*, const char*> nomes[] = {
        {"001", "Banco do Brasil SA"}, {"004", "BANCO DO NORDESTE"}, {"021", "BANESTES"}, {"033", "Santander"},
        {"104", "Caixa Econ. Federal"}, {"212", " Banco Original S/A"}, {"224", "BANCO FIBRA"}, {"237", "BRADESCO S.A."},
        {"246", "ABC do Brasil"}, {"275", "Banco Real S.A."}, {"329", "QI SCD"}, {"341", "Banco Itaú S.A."},
        {"347", "SUDAMERIS"}, {"356", "Banco Real ABN AMRO"}, {"399", "HSBC"}, {"409", "UNIBANCO"},
        {"422", "Banco Safra"}, {"453", "BANCO RURAL"}, {"457", "UY3"}, {"479", "Bank Boston"},
        {"604", "BANCO INDUSTRIAL DO BRASIL"}, {"643", "Banco Pine S/A"}, {"653", "Banco Indusval S. A. - Voiter"},
        {"707", "DAYCOVAL"}, {"745", "CITIBANK"}, {"748", "SICREDI"}, {"756", "SICOOB"},
    };
    for (const auto& [codigo, nome] : nomes) {
        SCOPED_TRACE(codigo);
        TgbBanco banco;
        banco.setCodigo(u8(codigo));
        EXPECT_EQ(banco.Nome(), u8(nome));
    }
}

// Banks without file layouts: either both operations fail naming the bank, or both
// answer false and write nothing.
TEST_F(GbBancos, RemittanceAndReturnOfBanksWithoutLayouts)
{
    struct Caso {
        const char* codigo;
        const char* remessa;  // null: answers false
        const char* retorno;
    };
    const Caso casos[] = {
        {"001", "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA",
         "Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA"},
        {"004", "Geração de arquivo remessa não está disponível para o banco 004 - BANCO DO NORDESTE",
         "Processamento de arquivo retorno não está disponível para o banco 004 - BANCO DO NORDESTE"},
        {"021", "Geração de arquivo remessa não está disponível para o banco 021 - BANESTES",
         "Processamento de arquivo retorno não está disponível para o banco 021 - BANESTES"},
        {"033", "Geração de arquivo remessa não está disponível para o banco 033 - Santander",
         "Processamento de arquivo retorno não está disponível para o banco 033 - Santander"},
        {"212", "Geração de arquivo remessa não está disponível para o banco 212 -  Banco Original S/A",
         "Processamento de arquivo retorno não está disponível para o banco 212 -  Banco Original S/A"},
        {"224", nullptr, nullptr},
        {"237", nullptr, nullptr},
        {"246", "Geração de arquivo remessa não está disponível para o banco 246 - ABC do Brasil",
         "Processamento de arquivo retorno não está disponível para o banco 246 - ABC do Brasil"},
        {"275", "Geração de arquivo remessa não está disponível para o banco 356 - Banco Real S.A.",
         "Processamento de arquivo retorno não está disponível para o banco 356 - Banco Real S.A."},
        {"329", nullptr, nullptr},
        {"347", "Geração de arquivo remessa não está disponível para o banco 347 - SUDAMERIS",
         "Processamento de arquivo remessa não está disponível para o banco 347 - SUDAMERIS"},
        {"356", "Geração de arquivo remessa não está disponível para o banco 356 - Banco Real ABN AMRO",
         "Processamento de arquivo retorno não está disponível para o banco 356 - Banco Real ABN AMRO"},
        {"399", "Geração de arquivo remessa não está disponível para o banco 399 - HSBC",
         "Processamento de arquivo retorno não está disponível para o banco 399 - HSBC"},
        {"409", "Geração de arquivo remessa não está disponível para o banco 409 - UNIBANCO",
         "Processamento de arquivo retorno não está disponível para o banco 409 - UNIBANCO"},
        {"422", "Geração de arquivo remessa não está disponível para o banco 422 - Banco Safra",
         "Processamento de arquivo retorno não está disponível para o banco 422 - Banco Safra"},
        {"453", "Geração de arquivo remessa não está disponível para o banco 453 - BANCO RURAL",
         "Processamento de arquivo retorno não está disponível para o banco 453 - BANCO RURAL"},
        {"457", nullptr, nullptr},
        {"479", "Geração de arquivo remessa não está disponível para o banco 479 - Bank Boston",
         "Processamento de arquivo retorno não está disponível para o banco 479 - Bank Boston"},
        {"604", "Geração de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL",
         "Processamento de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL"},
        {"643", "Geração de arquivo remessa não está disponível para o banco 643 - Banco Pine S/A",
         "Processamento de arquivo retorno não está disponível para o banco 643 - Banco Pine S/A"},
        {"707", nullptr, nullptr},
        {"745", "Geração de arquivo remessa não está disponível para o banco 745 - CITIBANK",
         "Processamento de arquivo retorno não está disponível para o banco 745 - CITIBANK"},
        {"748", nullptr, nullptr},
        {"756", nullptr, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        TgbCobranca cobranca;
        QStringList linhasArquivo{QStringLiteral("linha que fica")};
        const auto classe = CriarClasseBanco(QStringLiteral("TgbBanco") + caso.codigo, QStringLiteral("GerarRemessa"));
        ASSERT_TRUE(classe);
        if (!caso.remessa) {
            EXPECT_FALSE(classe->GerarRemessa(cobranca, linhasArquivo));
            EXPECT_FALSE(classe->LerRetorno(cobranca, linhasArquivo));
            EXPECT_EQ(linhasArquivo, QStringList{QStringLiteral("linha que fica")});
            continue;
        }
        try {
            classe->GerarRemessa(cobranca, linhasArquivo);
            ADD_FAILURE() << "GerarRemessa did not fail";
        } catch (const EgbCobranca& e) {
            EXPECT_EQ(e.Message(), u8(caso.remessa));
        }
        try {
            classe->LerRetorno(cobranca, linhasArquivo);
            ADD_FAILURE() << "LerRetorno did not fail";
        } catch (const EgbCobranca& e) {
            EXPECT_EQ(e.Message(), u8(caso.retorno));
        }
    }
}

TEST_F(GbBancos, SpeciesTables)
{
    const std::pair<TEspecieDocumento, const char*> caixa[] = {
        {edApoliceSeguro, "AP"}, {edCheque, "CH"}, {edDuplicataMercantil, "DM"}, {edDuplicataMercantialIndicacao, "DMI"},
        {edDuplicataRural, "DR"}, {edDuplicataServico, "DS"}, {edDuplicataServicoIndicacao, "DSI"}, {edFatura, "FAT"},
        {edLetraCambio, "LC"}, {edMensalidadeEscolar, "ME"}, {edNotaCreditoComercial, "NCC"},
        {edNotaCreditoExportacao, "NCE"}, {edNotaCreditoIndustrial, "NCI"}, {edNotaCreditoRural, "NCR"},
        {edNotaDebito, "ND"}, {edNotaPromissoria, "NP"}, {edNotaPromissoriaRural, "NPR"}, {edNotaSeguro, "NS"},
        {edParcelaConsorcio, "PC"}, {edRecibo, "RC"}, {edTriplicataMercantil, "TM"}, {edTriplicataServico, "TS"},
        {edAluguel, ""}, {edContrato, ""}, {edOutros, ""}, {edWarrant, ""},
    };
    const std::pair<TEspecieDocumento, const char*> sudameris[] = {
        {edDuplicataMercantil, "01"}, {edDuplicataMercantialIndicacao, "01"}, {edDuplicataServico, "08"},
        {edDuplicataServicoIndicacao, "08"}, {edNotaSeguro, "03"}, {edRecibo, "05"}, {edFatura, ""},
    };
    const std::pair<TEspecieDocumento, const char*> citibank[] = {
        {edDuplicataMercantil, "DM"}, {edDuplicataMercantialIndicacao, "DMI"}, {edFatura, "?E"},
    };
    const auto especie = [](const char* banco, TEspecieDocumento e) {
        TgbTitulo t;
        tituloBase(t, banco);
        t.EspecieDocumento = e;
        QString a, n, c, especieTexto = QStringLiteral("?E"), u;
        FormatarBoletoTitulo(t, a, n, c, especieTexto, u);
        return especieTexto;
    };
    for (const auto& [e, texto] : caixa)
        EXPECT_EQ(especie("104", e), u8(texto)) << int(e);
    for (const auto& [e, texto] : sudameris)
        EXPECT_EQ(especie("347", e), u8(texto)) << int(e);
    for (const auto& [e, texto] : citibank)
        EXPECT_EQ(especie("745", e), u8(texto)) << int(e);
}

// Bank 237 through Safra prints the current year: the same title gets another digit
// and free field in another year.
TEST_F(GbBancos, Bank237Through422ReadsTheYearOfTheClock)
{
    TgbTitulo t;
    tituloBase(t, "237");
    t.Cedente.ContaBancaria.BancoCorrespondente = QStringLiteral("422");
    setRelogioBoleto([] { return QDate(2027, 1, 2); });
    // 09 27 23456789 9: remainder 10 of the Bradesco rule gives 1.
    EXPECT_EQ(t.DigitoNossoNumero(), QStringLiteral("1"));
    EXPECT_EQ(t.CodigoBarra()->Codigo.mid(19), QStringLiteral("1234" "09" "27" "23456789" "9" "0123456" "0"));
}

// Examples the banks and bank-document guides publish.
TEST_F(GbBancos, PublishedExamples)
{
    // Sicoob's nosso-número digit: cooperative 0001, client 1-9, nosso número 21 gives 8.
    EXPECT_EQ(CalcularDigito756(QStringLiteral("0001"), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("21")),
              QStringLiteral("8"));
    // A nosso número of a lone "." passes through.
    EXPECT_EQ(CalcularDigito756(QStringLiteral("0001"), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral(".")),
              QStringLiteral("."));
}

TEST_F(GbBancos, SpecialDigits)
{
    // Bradesco: portfolio 19, nosso número 2: 1*2 + 9*7 + 2*2 = 69, remainder 3, digit 8.
    EXPECT_EQ(DigitoRegraBradesco(QStringLiteral("19" "00000000002")), QStringLiteral("8"));
    // Safra: remainder 0 gives 1, remainder 1 gives 0 (0000 0011: 1*3 + 1*2 = 5, 11 - 5 = 6).
    EXPECT_EQ(DigitoModulo11Safra(QStringLiteral("00000011")), QStringLiteral("6"));
    EXPECT_EQ(DigitoModulo11Safra(QStringLiteral("00000000")), QStringLiteral("1"));
    EXPECT_EQ(DigitoModulo11Safra(QStringLiteral("00000006")), QStringLiteral("0"));  // 12 mod 11 = 1
    // Bank 453: weights 0,1,9,7,3,...; the first digit weighs nothing.
    EXPECT_EQ(DigitoModulo10Pesos1973(QStringLiteral("9")), 0);
    EXPECT_EQ(DigitoModulo10Pesos1973(QStringLiteral("0111")), (1 + 9 + 7) % 10);
    // A nosso número with letters is a conversion failure, never a digit.
    TgbTitulo t;
    tituloBase(t, "341");
    t.NossoNumero = QStringLiteral("12A45678");
    EXPECT_THROW(t.DigitoNossoNumero(), EConvertError);
    EXPECT_THROW(t.CodigoBarra(), EConvertError);
}

}  // namespace
