// The printed boleto: the four page layouts filled with a title and written as PDF
// files (read back with pdftotext, pdfinfo and, for the bars, pdftoppm and zbarimg),
// the fill's rules on the filled layout, the file name and folder, the pictures.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Dialogs.h"
#include "src/boleto/classes/gbBoleto.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/boleto/TituloBase.h"

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

QString executa(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForStarted() || !p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString semBrancos(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

class GbBoleto : public testing::Test {
protected:
    void SetUp() override
    {
        setRelogioBoleto([] { return QDate(2023, 12, 12); });
        setRelogioDataHoraBoleto([] { return QDateTime(QDate(2026, 12, 18), QTime(13, 45, 7)); });
        setImpressorasBoleto([this] { return impressoras; });
        setImpressaoBoleto([this](const report::PreparedReport& r, const QString& impressora) {
            impressoes << impressora + QStringLiteral(":") + QString::number(r.pageCount());
        });
    }
    void TearDown() override
    {
        setRelogioBoleto({});
        setRelogioDataHoraBoleto({});
        setImpressorasBoleto({});
        setImpressaoBoleto({});
    }
    QStringList impressoras;
    QStringList impressoes;
};

struct Forma {
    const char* nome;
    const char* banco;
    int cobrancaRegistrada;
    std::function<void(TgbTitulo&)> ajuste;
    const char* classe;
    const char* codigoBanco;
    const char* agenciaCodigo;
    const char* nossoNumero;
    const char* legendaLocal;
};

const auto nada = [](TgbTitulo&) {};

// Agency and nosso-número texts as each bank's rules print them (derived by hand
// in the bank tables); bank check digits of the FEBRABAN list.
const Forma formas[] = {
    {"general layout, 341", "341", 1, nada, "TBoleto", "341-7", "1234/54321-8", "009/23456789-5",
     "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
    // The taller payer's receipt of bank 104 leaves no room for the registration slip on
    // the same page: the delivery receipt goes with it instead.
    {"bank 104", "104", 1,
     [](TgbTitulo& t) {
         t.NossoNumero = "12345678901234567";
         t.ImprimeFichaRegistro = tNao;
         t.ImprimeComprovanteEntrega = aSim;
     },
     "TBoleto104", "104-0",
     "1234/654321-8", "12345678901234567-5", "Local de Pagamento"},
    {"bank 021", "021", 1, nada, "TBoleto021", "021-3", "1234/00007654321-8", "23456789-92",
     "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
    {"399 unregistered", "399", 0,
     [](TgbTitulo& t) {
         t.DataJuliana = "4010";
         t.ImprimeFichaRegistro = tNao;
         t.ImprimeComprovanteEntrega = aSim;
     },
     "TBoletoSemRegistro", "399-9", "7654321",
     "123456789", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
};

}  // namespace

// Each layout written as a PDF: one A4 page in the private folder, named by the clock,
// holding the title's texts, and bars that scan as the title's 44 digits.
TEST_F(GbBoleto, EachLayoutWritesOneA4PageThatReadsAndScans)
{
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nome);
        TgbTitulo t;
        boleto_teste::tituloPagina(t, f.banco);
        t.CobrancaRegistrada = f.cobrancaRegistrada;
        f.ajuste(t);
        EXPECT_EQ(CriarFormularioBoleto(t)->NomeClasse, u8(f.classe));

        QStringList mensagem{QStringLiteral("de antes")};
        const QString pdf = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagem);
        EXPECT_EQ(pdf, QDir(PastaArquivosPrivados()).filePath(QStringLiteral("Tit") + t.NossoNumero +
                                                              QStringLiteral("4711" "18122026134507.pdf")));
        ASSERT_TRUE(QFileInfo(pdf).isFile());
        EXPECT_EQ(QFile::permissions(pdf) & 0x0077, QFileDevice::Permissions());  // nobody but the user
        EXPECT_EQ(QFileInfo(PastaArquivosPrivados()).permissions() & 0x0077, QFileDevice::Permissions());
        EXPECT_TRUE(QFileInfo(pdf).permissions().testFlag(QFileDevice::ReadOwner));
        EXPECT_EQ(mensagem, (QStringList{u8("Cobrar juros de R$ 0,33 por dia de atraso para pagamento a partir de 11/01/2024"),
                                         u8("Não receber após 30 dias do vencimento")}));

        const QString info = executa(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

        const QString texto = semBrancos(executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
        const auto codigo = t.CodigoBarra();
        for (const QString& esperado :
             {codigo->LinhaDigitavel(), u8(f.codigoBanco), u8(f.agenciaCodigo), u8(f.nossoNumero), u8(f.legendaLocal),
              u8("Cobrar juros de R$ 0,33 por dia de atraso para pagamento a partir de 11/01/2024"),
              u8("Não receber após 30 dias do vencimento"), u8("PECUÁRIA TRÊS IRMÃOS LTDA"), u8("CNPJ: 12.345.678/0001-95"),
              QStringLiteral("100,00"), QStringLiteral("10/01/2024")})
            EXPECT_TRUE(texto.contains(semBrancos(esperado))) << esperado.toStdString();
        EXPECT_EQ(texto.contains(QStringLiteral("FichadeRegistro")), t.ImprimeFichaRegistro == tSim);
        EXPECT_EQ(texto.contains(QStringLiteral("ComprovantedeEntrega")), t.ImprimeComprovanteEntrega == aSim);

        QTemporaryDir pasta;
        executa(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf,
                                            pasta.filePath(QStringLiteral("p"))});
        const QStringList paginas = QDir(pasta.path()).entryList({QStringLiteral("p*.png")});
        ASSERT_EQ(paginas.size(), 1);
        const QString lido = executa(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"),
                                                                 QStringLiteral("-Si25.enable"), pasta.filePath(paginas.first())});
        EXPECT_EQ(lido.trimmed(), codigo->Codigo);
    }
}

// The name part is a file name: a document number with folders stays in the folder.
TEST_F(GbBoleto, DocumentNumberCannotLeaveThePrivateFolder)
{
    TgbTitulo t;
    boleto_teste::tituloPagina(t, "341");
    t.NumeroDocumento = QStringLiteral("../../x/1");
    QStringList mensagem;
    const QString pdf = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagem);
    EXPECT_EQ(QFileInfo(pdf).dir().path(), PastaArquivosPrivados());
    EXPECT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("Tit123456789..-..-x-118122026134507.pdf"));
}

// "I" prints on the workstation's PDF printer unless the origin is "A"; "X" only writes.
TEST_F(GbBoleto, OperationAndOriginChooseWhatFollowsTheFile)
{
    impressoras = {QStringLiteral("Laser_Expedicao"), QStringLiteral("Cups-pdf-Virtual"), QStringLiteral("OutroPDF")};
    int consultas = 0;
    setImpressorasBoleto([this, &consultas] {
        ++consultas;
        return impressoras;
    });
    TgbTitulo t;
    boleto_teste::tituloPagina(t, "341");
    QStringList mensagem;
    t.GerarPDF(QStringLiteral("X"), QStringLiteral("M"), mensagem);
    EXPECT_TRUE(impressoes.isEmpty());
    // Only a print looks for the PDF printer.
    EXPECT_EQ(consultas, 0);
    t.GerarPDF(QStringLiteral("Imprimir"), QStringLiteral("M"), mensagem);
    t.GerarPDF(QStringLiteral("I"), QStringLiteral("A"), mensagem);
    EXPECT_EQ(impressoes, (QStringList{QStringLiteral("Cups-pdf-Virtual:1"), QStringLiteral(":1")}));
    EXPECT_EQ(consultas, 1);
}

// Optional bands: each appears only when switched on; a band switched off takes no
// room, so the compensation slip follows the bands above it.
TEST_F(GbBoleto, OptionalBandsOnlyWhenSwitchedOn)
{
    struct Caso {
        TImprimeComprovanteEntrega entrega;
        TImprimeFichaRegistro ficha;
        int paginas;
        double topoCompensacao;  // pixels from the page's top
    };
    const Caso casos[] = {{aNao, tNao, 1, 19 + 367}, {aSim, tNao, 1, 19 + 187 + 367}, {aNao, tSim, 1, 19 + 367 + 339},
                          {aSim, tSim, 2, 19}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.entrega) * 10 + int(c.ficha));
        TgbTitulo t;
        boleto_teste::tituloPagina(t, "341");
        t.ImprimeComprovanteEntrega = c.entrega;
        t.ImprimeFichaRegistro = c.ficha;
        const report::PreparedReport r = t.BoletoPreenchido()->Preparar();
        ASSERT_EQ(r.pageCount(), c.paginas);
        const QString textos = r.pageTexts(0).join(QLatin1Char('|'));
        EXPECT_EQ(textos.contains(QStringLiteral("Comprovante de Entrega")), c.entrega == aSim);
        EXPECT_EQ(textos.contains(QStringLiteral("Ficha de Registro")), c.ficha == tSim);
        const report::PreparedPage& ultima = r.pages.back();
        const auto barras = std::find_if(ultima.items.begin(), ultima.items.end(),
                                         [](const report::PreparedItem& i) { return i.name == QLatin1String("imgCodigoBarras3"); });
        ASSERT_NE(barras, ultima.items.end());
        EXPECT_NEAR(barras->rect.top(), (c.topoCompensacao + 316) * 0.75, 1.0);
        EXPECT_NEAR(barras->rect.width(), 415 * 0.75, 0.5);
        EXPECT_NEAR(barras->rect.height(), 49 * 0.75, 0.5);
    }
}

// The instruction lines: bank 329 puts the title's lines first, every other bank after
// the standard lines; the standard lines only with the switch on and a value set.
TEST_F(GbBoleto, InstructionOrderAndStandardLines)
{
    struct Caso {
        const char* nome;
        const char* banco;
        std::function<void(TgbTitulo&)> ajuste;
        QStringList linhas;
    };
    const QDateTime d15(QDate(2024, 1, 15), QTime(0, 0));
    const Caso casos[] = {
        {"switch off", "237", [](TgbTitulo& t) { t.GeraObsevacaoPadraoVariaveis = 0; t.ValorDesconto = Currency(5.0); },
         {u8("Não receber após 30 dias do vencimento")}},
        {"switch on, nothing set", "237",
         [](TgbTitulo& t) { t.ValorMoraJuros = Currency(); }, {u8("Não receber após 30 dias do vencimento")}},
        {"every standard line", "237",
         [d15](TgbTitulo& t) {
             t.DataProtesto = d15;
             t.ValorAbatimento = Currency(1234.5);
             t.ValorDesconto = Currency(2.0);
             t.DataDesconto = QDateTime(QDate(2024, 1, 5), QTime(0, 0));
             t.DataMoraJuros = QDateTime();
         },
         {u8("Protestar em 15/01/2024"), u8("Conceder abatimento de R$ 1.234,50 para pagamento até 10/01/2024"),
          u8("Conceder desconto de R$ 2,00 para pagamento até 05/01/2024"), u8("Cobrar juros de R$ 0,33 por dia de atraso"),
          u8("Não receber após 30 dias do vencimento")}},
        {"discount without date, abatement with its own", "237",
         [d15](TgbTitulo& t) {
             t.ValorDesconto = Currency(2.0);
             t.ValorAbatimento = Currency(3.0);
             t.DataAbatimento = d15;
             t.ValorMoraJuros = Currency();
         },
         {u8("Conceder abatimento de R$ 3,00 para pagamento até 15/01/2024"), u8("Conceder desconto de R$ 2,00"),
          u8("Não receber após 30 dias do vencimento")}},
        {"329 first", "329", nada,
         {u8("Não receber após 30 dias do vencimento"),
          u8("Cobrar juros de R$ 0,33 por dia de atraso para pagamento a partir de 11/01/2024")}},
        {"correspondent 320", "237",
         [](TgbTitulo& t) {
             t.ValorMoraJuros = Currency();
             t.Cedente.ContaBancaria.BancoCorrespondente = "320";
             t.Cedente.RazaoSocial = "Boa Carne Ltda";
             t.Cedente.NumeroCPFCGC = "11222333000181";
             t.Cedente.Endereco.Rua = "Rod. BR 153";
             t.Cedente.Endereco.Numero = "km 5";
             t.Cedente.Endereco.setCEP("74000000");
             t.Cedente.Endereco.Bairro = "Distrito";
             t.Cedente.Endereco.Cidade = "Anápolis";
             t.Cedente.Endereco.setEstado("GO");
         },
         {u8("Não receber após 30 dias do vencimento"),
          u8("Titulo cedido fiduciariamente, não pagar diretamente a Boa Carne Ltda"),
          u8("Boa Carne Ltda CNPJ: 11222333000181"), u8("Rod. BR 153, km 5 - 74000000 Distrito Anápolis GO")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TgbTitulo t;
        boleto_teste::tituloPagina(t, c.banco);
        c.ajuste(t);
        auto f = t.BoletoPreenchido();
        for (const char* nome : {"txtInstrucoes", "txtInstrucoes2", "txtInstrucoes3"})
            EXPECT_EQ(f->Item(u8(nome)).text, c.linhas.join(QLatin1Char('\n'))) << nome;
    }
}

// Field rules of the general layout.
TEST_F(GbBoleto, FieldRulesOfTheGeneralLayout)
{
    struct Caso {
        const char* nome;
        const char* banco;
        std::function<void(TgbTitulo&)> ajuste;
        std::vector<std::pair<const char*, const char*>> textos;
    };
    const Caso casos[] = {
        {"341 registered prints portfolio and values", "341",
         [](TgbTitulo& t) { t.DescontoAbatimento = Currency(1.5); t.ValorCobrado = Currency(98.5); t.ValorOutrosCreditos = Currency(2); },
         {{"txtCarteira", "009"}, {"txtValorDescontoAbatimento3", "1,50"}, {"txtValorCobrado2", "98,50"},
          {"txtValorMoraMultaB", "2,00"}, {"lblOutrasDeducoes3", "(-) Outras Deduções"}, {"txtEspecieMoeda", "R$"}}},
        {"341 unregistered prints neither", "341",
         [](TgbTitulo& t) {
             t.CobrancaRegistrada = 0;
             t.DescontoAbatimento = Currency(1.5);
             t.ValorCobrado = Currency(98.5);
             t.ValorOutrosCreditos = Currency(2);
         },
         {{"txtCarteira", ""}, {"txtValorDescontoAbatimento3", ""}, {"txtValorCobrado2", ""}, {"txtValorMoraMultaB", ""},
          {"lblOutrasDeducoes3", ""}, {"lblOutrosAcrescimos", ""}}},
        {"033 portfolio 101 prints RCR", "033",
         [](TgbTitulo& t) {
             t.Carteira = "101";
             t.ImprimeComprovanteEntrega = aSim;
         },
         {{"txtCarteira3", "RCR"}, {"txtNomeBanco3", ""}, {"txtNomeBancoEntrega", "Santander"}}},
        {"399 registered in the general layout", "399", nada,
         {{"txtEspecieMoeda3", "REAL"}, {"txtEspecieDocumento3", "PD"}, {"txtAgenciaCodigoCedente", "1234/23456-07"},
          {"txtCodigoBaixa3", "0123456789-2"}, {"txtNomeBanco", "HSBC"},
          {"lblLocalPagamento3", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"}}},
        {"bank with a logo: nothing in the generic caption", "756", nada,
         {{"lblLocalPagamento3", "Local de Pagamento (Pagável preferencialmente em qualquer Agência )"}, {"txtNomeBanco3", ""}}},
        {"237 through 229", "237", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "229"; },
         {{"txtCodigoBanco3", "237-2"}, {"lblLocalPagamento", "Local de Pagamento"}}},
        {"237 through 707", "237", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "707"; },
         {{"txtCodigoBanco2", "237-4"}, {"lblLocalPagamento2", "Local de Pagamento"},
          {"txtNomeCedente", "FRIGORÍFICO BOA CARNE LTDA / BANCO DAYCOVAL S.A"}}},
        {"637 adds the CNPJ when filled", "399",
         [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "637"; t.Cedente.NumeroCPFCGC = "11222333000181"; },
         {{"txtNomeCedente3", "FRIGORÍFICO BOA CARNE LTDA      CNPJ: 11222333000181"}}},
        {"637 without a CNPJ", "399", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "637"; },
         {{"txtNomeCedente3", "FRIGORÍFICO BOA CARNE LTDA"}}},
        {"payer of another kind, guarantor always as CNPJ", "748",
         [](TgbTitulo& t) {
             t.Sacado.TipoInscricao = tiOutro;
             t.Sacado.NumeroCPFCGC = "EX-99";
             t.SacadoAvalista.Nome = "Avalista Sa";
             t.SacadoAvalista.NumeroCPFCGC = "11222333000181";
         },
         {{"txtSacadoCPFCGC", "EX-99"}, {"txtSacadoAvalistaNome3", "AVALISTA SA"},
          {"txtSacadoAvalistaCPFCGC", "CNPJ: 11.222.333/0001-81"}, {"txtCodigoBanco", "748-X"}}},
        {"payer person, no guarantor", "001",
         [](TgbTitulo& t) { t.Sacado.TipoInscricao = tiPessoaFisica; t.Sacado.NumeroCPFCGC = "12345678909"; },
         {{"txtSacadoCPFCGC2", "CPF: 123.456.789-09"}, {"lblSacadoAvalista3", ""}, {"txtSacadoAvalistaNome", ""},
          {"lblLocalPagamento", "Local de Pagamento"},
          {"txtSacadoRuaNumeroComplemento", "RUA DAS PALMEIRAS, 100   "},
          {"txtSacadoCEPBairroCidadeEstado", "74000-100    CENTRO    GOIÂNIA    GO"}}},
        {"guarantor's responsibility", "001", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BoletoResponsabilidade = "S"; },
         {{"lblInstrucoes3", "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                             "Sacador/Avalista.)"}}},
        {"unregistered 399 through the general layout (the picture)", "399",
         [](TgbTitulo& t) { t.CobrancaRegistrada = 0; t.DataJuliana = "4010"; }, {{"txtCodigoBaixa", ""}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TgbTitulo t;
        boleto_teste::tituloPagina(t, c.banco);
        c.ajuste(t);
        TBoleto form;
        auto f = c.banco == std::string_view("399") && t.CobrancaRegistrada == 0 ? nullptr : t.BoletoPreenchido();
        if (!f) {
            // The general layout of an unregistered 399 title is only reached by the picture.
            EXPECT_FALSE(t.ImagemBoleto().isNull());
            continue;
        }
        for (const auto& [nome, esperado] : c.textos)
            EXPECT_EQ(f->Item(u8(nome)).text, u8(esperado)) << nome;
    }
}

// The beneficiary's address moves the name; the receipt's typeable line replaces its caption.
TEST_F(GbBoleto, AddressAndReceiptLineRules)
{
    for (const bool comEndereco : {true, false}) {
        for (const bool linha : {true, false}) {
            SCOPED_TRACE(int(comEndereco) * 10 + int(linha));
            TgbTitulo t;
            boleto_teste::tituloPagina(t, "237");
            if (comEndereco)
                t.Cedente.EnderecoCedente = u8("Rod. BR 153, km 5 - Anápolis GO");
            t.Cedente.LinhaDigitavelRecibPagador = linha ? "1" : "0";
            auto f = t.BoletoPreenchido();
            const double nomeTop[] = {0, comEndereco ? 61.0 : 71.0, comEndereco ? 59.0 : 68.0, comEndereco ? 63.0 : 72.0};
            const double legendaTop[] = {0, comEndereco ? 63.0 : 61.0, comEndereco ? 61.0 : 59.0, comEndereco ? 65.0 : 61.0};
            const char* suf[] = {"", "", "2", "3"};
            for (int b = 1; b <= 3; ++b) {
                const report::Item& nome = f->Item(QStringLiteral("txtNomeCedente") + u8(suf[b]));
                const report::Item& endereco = f->Item(QStringLiteral("txtEnderecoCedente") + u8(suf[b]));
                EXPECT_EQ(nome.rect.top(), nomeTop[b]) << b;
                EXPECT_EQ(nome.rect.left(), comEndereco ? 48.0 : 8.0) << b;
                EXPECT_EQ(f->Item(QStringLiteral("lblNomeCedente") + u8(suf[b])).rect.top(), legendaTop[b]) << b;
                EXPECT_EQ(endereco.visible, comEndereco) << b;
                EXPECT_EQ(endereco.text, comEndereco ? t.Cedente.EnderecoCedente : QString()) << b;
            }
            const QString linhaDigitavel = t.CodigoBarra()->LinhaDigitavel();
            EXPECT_EQ(f->Item(QStringLiteral("txtLinhaDigitavel")).visible, linha);
            EXPECT_EQ(f->Item(QStringLiteral("txtLinhaDigitavel")).text, linha ? linhaDigitavel : QString());
            EXPECT_EQ(f->Item(QStringLiteral("lblReciboSacado")).visible, !linha);
            EXPECT_EQ(f->Item(QStringLiteral("lblReciboPagador")).visible, linha);
            EXPECT_EQ(f->Item(QStringLiteral("lblReciboPagador")).text, linha ? QStringLiteral("Recibo Pagador") : QString());
            EXPECT_EQ(f->Item(QStringLiteral("txtLinhaDigitavel3")).text, linhaDigitavel);
        }
    }
}

// The three other layouts' own rules.
TEST_F(GbBoleto, OwnRulesOfTheOtherLayouts)
{
    {
        TgbTitulo t;
        boleto_teste::tituloPagina(t, "104");
        t.NossoNumero = "12345678901234567";
        t.Cedente.ContaBancaria.BoletoResponsabilidade = "S";
        auto f = t.BoletoPreenchido();
        EXPECT_EQ(f->Item("txtLinhaDigitavel4").text, t.CodigoBarra()->LinhaDigitavel());
        EXPECT_EQ(f->Item("lblInstrucoes").text, u8("Instruções (Texto de Responsabilidade do Sacador/Avalista)"));
        EXPECT_EQ(f->Item("lblInstrucoes2").text, u8("Instruções (Texto de Responsabilidade do Sacador/Avalista.)"));
        EXPECT_EQ(f->Item("txtNomeBanco3").text, QString());
        EXPECT_TRUE(f->Item("imgNomeBanco3").visible);
        EXPECT_FALSE(f->TemItem("txtCIP"));
        EXPECT_EQ(f->Item("lblLocalPagamento3").text, u8("Local de Pagamento"));
    }
    {
        TgbTitulo t;
        boleto_teste::tituloPagina(t, "021");
        t.Cedente.EnderecoCedente = "Rua A";
        auto f = t.BoletoPreenchido();
        const QString chave = u8("CHAVE ASBACE: ") + t.CodigoBarra()->Codigo.mid(19);
        EXPECT_EQ(f->Item("txtChaveASBACE1").text, chave);
        EXPECT_EQ(f->Item("txtChaveASBACE3").text, chave);
        EXPECT_FALSE(f->Item("txtEnderecoCedente3").visible);  // never on the compensation slip
        EXPECT_EQ(f->Item("txtNomeCedente3").rect.top(), 72.0);
        EXPECT_TRUE(f->Item("txtEnderecoCedente").visible);
        EXPECT_FALSE(f->TemItem("txtNomeBanco"));
        EXPECT_EQ(f->Item("txtCodigoBanco3").text, u8("021-3"));
    }
    {
        TgbTitulo t;
        boleto_teste::tituloPagina(t, "399");
        t.CobrancaRegistrada = 0;
        t.DataJuliana = "4010";
        t.Cedente.NumeroCPFCGC = "11222333000181";
        t.Cedente.Endereco.Rua = "Rod. BR 153";
        t.Cedente.Endereco.Complemento = "74000-000 GO";
        t.Parcela = "2/3";
        auto f = t.BoletoPreenchido();
        EXPECT_EQ(f->Titulo, u8("Cobrança - 4711 - HSBC - Sacado: Pecuária Três Irmãos Ltda"));
        EXPECT_EQ(f->Item("txtNomeCedente2").text, u8("FRIGORÍFICO BOA CARNE LTDA CNPJ: 11222333000181"));
        EXPECT_EQ(f->Item("txtParcela3").text, u8("2/3"));
        EXPECT_EQ(f->Item("txtCedenteRuaNumeroComplementoBairro").text, u8("Rod. BR 153"));
        EXPECT_EQ(f->Item("txtCedenteCEPEstado").text, u8("74000-000 GO"));
        for (const char* vazio : {"txtAceite", "txtEspecieDocumento2", "txtDataProcessamento3", "txtCodigoBaixa"})
            EXPECT_EQ(f->Item(u8(vazio)).text, QString()) << vazio;
        EXPECT_EQ(f->Item("txtNomeBanco").text, u8("HSBC"));
        EXPECT_TRUE(f->Item("imgNomeBanco03").visible);
        EXPECT_FALSE(f->TemItem("txtEnderecoCedente"));
    }
}

// An empty or zero nosso número is refused before anything is printed or written.
TEST_F(GbBoleto, BlankOrZeroNossoNumeroIsRefused)
{
    for (const char* nn : {"", "0", "0000"}) {
        SCOPED_TRACE(nn);
        TgbTitulo t;
        boleto_teste::tituloPagina(t, "341");
        t.NossoNumero = u8(nn);
        QStringList mensagem{QStringLiteral("de antes")};
        try {
            t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagem);
            ADD_FAILURE() << "no refusal";
        } catch (const EgbCobranca& e) {
            EXPECT_EQ(e.Message(), u8("Nosso Número em branco ou Inválido (") + u8(nn) + u8(")!"));
        }
        EXPECT_FALSE(QFileInfo::exists(QDir(PastaArquivosPrivados()).filePath(u8("Tit") + u8(nn) + u8("4711" "18122026134507.pdf"))));
    }
    TgbTitulo t;
    boleto_teste::tituloPagina(t, "341");
    t.NossoNumero = "12A";
    EXPECT_THROW(t.BoletoPreenchido(), EConvertError);
}

// The pictures: the page in black and white, and its compensation slip cut and stretched.
TEST_F(GbBoleto, PicturesOfThePageAndOfTheSlip)
{
    TgbTitulo t;
    boleto_teste::tituloPagina(t, "341");
    const QImage pagina = t.ImagemBoleto();
    // A4 at 96 dpi: 793.7 by 1122.5 pixels.
    EXPECT_NEAR(pagina.width(), 794, 1);
    EXPECT_NEAR(pagina.height(), 1123, 1);
    EXPECT_EQ(pagina.format(), QImage::Format_Mono);
    const QImage ficha = t.ImagemFichaCompensacao();
    EXPECT_EQ(ficha.size(), QSize(pagina.width(), pagina.height() - 719));
    EXPECT_EQ(ficha.format(), QImage::Format_Mono);
}

// The preview goes through the modal seam, alone or after the file ("V"); the printout
// goes to the default printer; every band on gives a PDF of two pages.
TEST_F(GbBoleto, PreviewPrintoutAndTwoPages)
{
    ui::ScriptedSeam seam;
    TgbTitulo t;
    boleto_teste::tituloPagina(t, "104");
    t.NossoNumero = QStringLiteral("12345678901234567");
    t.Visualizar();
    EXPECT_EQ(seam.shownForms.size(), 1u);
    QStringList mensagem;
    const QString pdf = t.GerarPDF(QStringLiteral("V"), QStringLiteral("A"), mensagem);
    EXPECT_EQ(seam.shownForms.size(), 2u);
    t.Imprimir();
    EXPECT_EQ(impressoes, QStringList{QStringLiteral(":2")});

    t.ImprimeComprovanteEntrega = aSim;
    const QString duasPaginas = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagem);
    EXPECT_EQ(duasPaginas, pdf);  // the same second: the same file, written again
    EXPECT_TRUE(executa(QStringLiteral("pdfinfo"), {duasPaginas}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
}
