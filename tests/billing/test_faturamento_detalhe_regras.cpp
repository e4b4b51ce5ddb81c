// The billing detail's rules that need no window, on a small fixture of the stand-in
// database: the payment-means check, which numbering an incoming invoice takes, every
// numbering path (a series' first invoice included), two sessions numbering at once,
// the unique index on the plant's own numbers, the written-off titles message and
// the colour names of the invoice legend.

#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "src/billing/AcertoDevolucoesRegras.h"
#include "src/billing/AcertoNotaEntrada.h"
#include "src/billing/FaturamentoDetalheRegras.h"
#include "tests/support/TestDatabase.h"

namespace {

const QString kSemDescricao = QStringLiteral(
    "Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar a Descrição do "
    "Meio de Pagamento na aba NF-e! Por favor, verifique!");
const QString kCurta = QStringLiteral(
    "Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente de \"OUTROS\"! "
    "Por favor, verifique!");
const QString kOutros =
    QStringLiteral("Atenção! A Descrição do Meio de Pagamento deverá ser diferente de \"OUTROS\"! Por favor, verifique!");

TEST(MeioPagamentoSefaz, SoOutrosPedeDescricaoValida) {
    struct Caso {
        const char* codigo;
        const char* descricao;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"99", "ab", {}},
        {"99", "CREDITO EM CONTA", {}},
        {"99", "a", {kCurta}},
        {"99", "", {kSemDescricao, kCurta}},
        {"99", "outras", {kOutros}},
        {"99", "OUTROS", {kOutros}},
        {"99", "Outros ", {}},
        {"16", "", {}},
        {"01", "outros", {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.codigo) + " '" + caso.descricao + "'");
        EXPECT_EQ(MensagensFormaPgtoSefaz(QString::fromUtf8(caso.codigo), QString::fromUtf8(caso.descricao)),
                  caso.mensagens);
    }
}

TEST(NumeracaoNotaEntrada, EscolheAPropriaOuADaSerie) {
    struct Caso {
        const char* calculo;
        int controla, nfe, ambiente;
        NumeracaoNF esperada;
    };
    const Caso casos[] = {
        {"METODO_A", 1, 0, 0, NumeracaoNF::Propria},
        {"METODO_A", 0, 0, 0, NumeracaoNF::Serie},
        {"METODO_C", 1, 0, 0, NumeracaoNF::Serie},
        {"METODO_C", 1, 1, 2, NumeracaoNF::Serie},  // NF-e in homologation
        {"METODO_C", 0, 1, 1, NumeracaoNF::Propria},  // NF-e in production
        {"METODO_C", 0, 2, 2, NumeracaoNF::Propria},
        {"", 1, 1, 2, NumeracaoNF::Propria},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.calculo) + " " + std::to_string(caso.controla) + std::to_string(caso.nfe) +
                     std::to_string(caso.ambiente));
        EXPECT_EQ(EscolheNumeracaoNF(QString::fromLatin1(caso.calculo), caso.controla, caso.nfe, caso.ambiente),
                  caso.esperada);
    }
}

class NumeracaoComBanco : public ::testing::Test {
protected:
    void SetUp() override {
        base.exec(QStringLiteral(
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie) values "
            "  (1, 1, 120, '1', 'NFE'), (2, 1, 999, '1', 'CTE'), (3, 2, 700, '1', 'NFE');"
            "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, origem,"
            "  acerto_pessoa_juridica) values"
            "  (1, 1, 115, '1', 'nfe', 'F', 0), (2, 1, 130, '1', 'NFE', 'E', 0), (3, 1, 200, '2', 'NFE', 'D', 0),"
            "  (4, 2, 500, '1', 'NFE', 'F', 0);"
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, emitente) values"
            "  (1, 1, 140, 0), (2, 1, 900, 1)"));
        sessao = base.openSession();
    }
    double numero(NumeracaoNF numeracao, const char* serie, const char* especie, bool producao = false,
                  const char* serieParametros = "1") {
        ParametrosNumeracaoNF p;
        p.empresa = 1;
        p.numeracao = numeracao;
        p.serieMateriaPrima = QString::fromLatin1(serie);
        p.especieMateriaPrima = QString::fromLatin1(especie);
        p.serieParametros = QString::fromLatin1(serieParametros);
        p.nfeProducao = producao;
        return ProximoNumeroNotaEntrada(*sessao, p);
    }

    testsupport::TestDatabase base;
    std::unique_ptr<db::Database> sessao;
};

TEST_F(NumeracaoComBanco, CadaCaminhoDaNumeracao) {
    // Own numbering: incoming (origins F and D) and outgoing invoices of the series and
    // species, the species in any case.
    EXPECT_EQ(numero(NumeracaoNF::Propria, "1", "NFE"), 121);
    EXPECT_EQ(numero(NumeracaoNF::Propria, "1", "nfe"), 121);
    EXPECT_EQ(numero(NumeracaoNF::Propria, "2", "NFE"), 201);
    EXPECT_EQ(numero(NumeracaoNF::Propria, "1", "CTE"), 1000);
    // A series or species without invoices starts at 1.
    EXPECT_EQ(numero(NumeracaoNF::Propria, "3", "NFE"), 1);
    // NF-e in production: the company's one electronic numbering.
    EXPECT_EQ(numero(NumeracaoNF::Propria, "1", "NFE", true), 1000);
    base.exec(QStringLiteral("delete from orbex_mat.nota_saida where sequencial_nota_saida = 2"));
    EXPECT_EQ(numero(NumeracaoNF::Propria, "1", "NFE", true), 201);
    // Series numbering: incoming invoices of origin F or D of the parameters' series.
    EXPECT_EQ(numero(NumeracaoNF::Serie, "x", "NFE", false, "1"), 116);
    EXPECT_EQ(numero(NumeracaoNF::Serie, "x", "NFE", false, "2"), 201);
    // The first invoice of a series has number 1 (no failure for the missing MAX).
    EXPECT_EQ(numero(NumeracaoNF::Serie, "x", "NFE", false, "9"), 1);
}

TEST_F(NumeracaoComBanco, DuasSessoesNumerandoAoMesmoTempoRecebemNumerosDiferentes) {
    auto outra = base.openSession(QStringLiteral("Outra"));
    ParametrosNumeracaoNF p;
    p.empresa = 1;
    p.numeracao = NumeracaoNF::Propria;
    p.serieMateriaPrima = QStringLiteral("1");
    p.especieMateriaPrima = QStringLiteral("NFE");
    auto insere = [](db::Database& base, double numero, int chave) {
        db::Query q(base);
        q.SQL = {QStringLiteral("insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
                                "serie, especie, origem) values (:chave, 1, :numero, '1', 'NFE', 'F')")};
        q.ParamByName(QStringLiteral("chave")).SetAsInteger(chave);
        q.ParamByName(QStringLiteral("numero")).SetAsFloat(numero);
        q.ExecSQL();
    };

    sessao->StartTransaction();
    const double primeiro = ProximoNumeroNotaEntrada(*sessao, p);

    std::atomic<double> segundo{0};
    std::string erro;
    std::thread outraEstacao([&] {
        try {
            outra->StartTransaction();
            segundo = ProximoNumeroNotaEntrada(*outra, p);
            insere(*outra, segundo, 11);
            outra->Commit();
        } catch (const std::exception& e) {
            erro = e.what();
        }
    });
    // The other workstation waits for this one's numbering lock.
    EXPECT_TRUE(base.waitForLockWait());
    EXPECT_EQ(segundo.load(), 0);
    insere(*sessao, primeiro, 10);
    sessao->Commit();
    outraEstacao.join();

    EXPECT_TRUE(erro.empty()) << erro;
    EXPECT_EQ(primeiro, 121);
    EXPECT_EQ(segundo.load(), 122);
}

TEST_F(NumeracaoComBanco, EspecieGuardadaEmMinusculasContaComoAsOutras) {
    // The greatest number of the series is an incoming invoice stored as "nfe".
    base.exec(QStringLiteral("insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie,"
                             " especie, origem, acerto_pessoa_juridica) values (5, 1, 150, '1', 'nfe', 'D', 0)"));
    EXPECT_EQ(numero(NumeracaoNF::Propria, "1", "NFE"), 151);
    // And an outgoing one, for the return invoices numbered by species and series.
    base.exec(QStringLiteral("insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie)"
                             " values (4, 1, 160, '1', 'nfe')"));
    ParametrosNumeracaoSaidaDevolucao p;
    p.empresa = 1;
    p.numeracao = NumeracaoNotaSaidaDevolucao::EspecieSerie;
    p.especie = QStringLiteral("NFE");
    p.serie = QStringLiteral("1");
    EXPECT_EQ(ProximoNumeroNotaSaidaDevolucao(*sessao, p), 161);
    EXPECT_EQ(numero(NumeracaoNF::Propria, "1", "NFE"), 161);
}

// NF-e in production: the settlement's invoice (series 1) and an outgoing return
// invoice (series 2) draw from the company's one numbering, so the second workstation
// waits for the first one's commit and takes the next number.
TEST_F(NumeracaoComBanco, NotaDoAcertoEDevolucaoDeSaidaEmProducaoNaoRepetemNumero) {
    auto outra = base.openSession(QStringLiteral("Outra"));
    ParametrosNumeracaoNF acerto;
    acerto.empresa = 1;
    acerto.numeracao = NumeracaoNF::Propria;
    acerto.serieMateriaPrima = QStringLiteral("1");
    acerto.especieMateriaPrima = QStringLiteral("NFE");
    acerto.nfeProducao = true;
    ParametrosNumeracaoSaidaDevolucao devolucao;
    devolucao.empresa = 1;
    devolucao.numeracao = NumeracaoNotaSaidaDevolucao::NFe;
    devolucao.especie = QStringLiteral("NFE");
    devolucao.serie = QStringLiteral("2");

    sessao->StartTransaction();
    const double primeiro = ProximoNumeroNotaEntrada(*sessao, acerto);

    std::atomic<double> segundo{0};
    std::string erro;
    std::thread outraEstacao([&] {
        try {
            outra->StartTransaction();
            segundo = ProximoNumeroNotaSaidaDevolucao(*outra, devolucao);
            db::Query q(*outra);
            q.SQL = {QStringLiteral("insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie,"
                                    " especie, origem) values (11, 1, :numero, '2', 'NFE', 'M')")};
            q.ParamByName(QStringLiteral("numero")).SetAsFloat(segundo);
            q.ExecSQL();
            outra->Commit();
        } catch (const std::exception& e) {
            erro = e.what();
        }
    });
    EXPECT_TRUE(base.waitForLockWait());
    EXPECT_EQ(segundo.load(), 0);
    db::Query insere(*sessao);
    insere.SQL = {QStringLiteral("insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie,"
                                 " especie, origem) values (10, 1, :numero, '1', 'NFE', 'F')")};
    insere.ParamByName(QStringLiteral("numero")).SetAsFloat(primeiro);
    insere.ExecSQL();
    sessao->Commit();
    outraEstacao.join();

    EXPECT_TRUE(erro.empty()) << erro;
    // The greatest number of the company is the outgoing 999 of species "CTE".
    EXPECT_EQ(primeiro, 1000);
    EXPECT_EQ(segundo.load(), 1001);
}

TEST_F(NumeracaoComBanco, OsNumerosPropriosSaoUnicosOsDosPecuaristasNao) {
    const QString insere = QStringLiteral(
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, origem, "
        "acerto_pessoa_juridica) values (%1, 1, 115, '1', '%2', '%3', %4)");
    // Two farmers' invoices may carry the plant's number.
    EXPECT_NO_THROW(base.exec(insere.arg(20).arg(QStringLiteral("NFE"), QStringLiteral("F")).arg(1)));
    EXPECT_NO_THROW(base.exec(insere.arg(21).arg(QStringLiteral("NFE"), QStringLiteral("F")).arg(1)));
    // Another of the plant's own, in any case of the species: refused.
    EXPECT_THROW(base.exec(insere.arg(22).arg(QStringLiteral("NFE"), QStringLiteral("D")).arg(0)), std::runtime_error);
}

TEST(TitulosBaixados, MensagemListaChaveEData) {
    EXPECT_EQ(MensagemTitulosBaixados({{QStringLiteral("80012"), QStringLiteral("05/03/2026")},
                                       {QStringLiteral("80013"), QStringLiteral("06/03/2026")}}),
              QStringLiteral("Atenção!\r\rO Acerto não pode ser modificado. Existem títulos a pagar baixados.\r"
                             "Chave     Data Baixa\r80012    05/03/2026\r80013    06/03/2026\r"));
}

TEST(NomesDeCores, NomesENumerosComoABaseOsEscreve) {
    struct Caso {
        const char* nome;
        ui::TColor cor;
    };
    const Caso casos[] = {
        {"clGreen", 0x008000},   {"CLRED", 0x0000FF},     {"clWindowText", ui::clWindowText},
        {"277905", 277905},      {"$00043D91", 0x043D91}, {"0x800080", 0x800080},
        {"verde", ui::clNone},   {"", ui::clNone},        {"12ab", ui::clNone},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(ui::StringToColor(QString::fromLatin1(caso.nome), ui::clNone), caso.cor);
    }
}

TEST(NotaEntradaAcerto, NumeroSerieEEspecieDaNotaNova) {
    struct Caso {
        const char* metodo;
        int nfe, ambiente;
        const char* serie;
        int controla;
        double contabiliza;
        bool proximo, materiaPrima;
    };
    const Caso casos[] = {
        {"METODO_C", 0, 0, "1", 0, 0, true, false},   // the cattle series numbers it
        {"METODO_C", 1, 2, "3", 1, 1, false, false},  // series "3" in homologation: the key
        {"METODO_C", 1, 2, "1", 0, 0, true, false},
        {"METODO_C", 1, 1, "1", 0, 1, true, true},    // NF-e in production, accounted category
        {"METODO_C", 1, 1, "1", 0, 0, false, false},  // not accounted: the key
        {"METODO_A", 1, 2, "1", 1, 1, true, true},    // numbering control, accounted
        {"METODO_A", 1, 2, "1", 1, 0, false, false},
        {"METODO_A", 0, 0, "3", 0, 1, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.metodo) + " " + std::to_string(c.nfe) + std::to_string(c.ambiente) + " " + c.serie + " " +
                     std::to_string(c.controla) + " " + std::to_string(c.contabiliza));
        EntradaNumeracaoNotaAcerto e;
        e.calculoFaturamento = QString::fromLatin1(c.metodo);
        e.utilizaNfe = c.nfe;
        e.tipoAmbiente = c.ambiente;
        e.serieParametros = QString::fromLatin1(c.serie);
        e.controlaNumeracaoNota = c.controla;
        e.contabilizaCategoria = c.contabiliza;
        const NumeracaoNotaAcerto n = EscolheNumeracaoNotaAcerto(e);
        EXPECT_EQ(n.proximoNumero, c.proximo);
        EXPECT_EQ(n.materiaPrima, c.materiaPrima);
    }
}

TEST(NotaEntradaAcerto, ValoresDoCabecalhoNovoEAlterado) {
    // Gross 1000, net 900, Funrural 15, ICMS of origin 50 and its freight 10, a
    // complement debit of 20 (only an altered invoice takes it off).
    struct Caso {
        const char* nome;
        int destaca;
        double deduz, bonusF, bonusQ;
        bool rateia, alterada;
        CabecalhoNotaAcerto esperado;  // total, products, accessory expenses, discounts, ICMS
    };
    const Caso casos[] = {
        {"sem destaque", 0, 0, 0, 0, false, false, {1000, 1000, 0, 0, 50}},
        {"desconto com despesas", 1, 0, 0, 0, true, false, {1000, 955, 60, 15, 50}},
        {"destacado com bonus", 2, 0, 5, 7, false, false, {1027, 1015, 0, 0, 50}},
        {"bonus negativo nao soma", 0, 0, -5, 0, false, false, {1000, 1000, 0, 0, 50}},
        {"deduz adiantamento, nova", 1, 1, 0, 0, true, false, {1000, 900, 60, 0, 50}},
        {"deduz adiantamento, alterada", 1, 1, 0, 0, true, true, {980, 820, 60, 0, 50}},
        {"destacado, alterada", 2, 0, 0, 0, false, true, {995, 995, 0, 0, 50}},
        {"sem destaque com despesas, alterada", 0, 0, 0, 0, true, true, {980, 920, 60, 0, 50}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaCabecalhoNotaAcerto e;
        e.valorBruto = 1000;
        e.valorLiquido = 900;
        e.funrural = 15;
        e.bonusFidelidade = c.bonusF;
        e.bonusQualidade = c.bonusQ;
        e.icmsOrigem = 50;
        e.icmsOrigemFrete = 10;
        e.debitoComplemento = 20;
        e.destacaFunrural = c.destaca;
        e.deduzAdiantamento = c.deduz;
        e.rateiaDespesas = c.rateia;
        const CabecalhoNotaAcerto r = CalculaCabecalhoNotaAcerto(e, c.alterada);
        EXPECT_DOUBLE_EQ(r.valorTotal, c.esperado.valorTotal);
        EXPECT_DOUBLE_EQ(r.totalProdutos, c.esperado.totalProdutos);
        EXPECT_DOUBLE_EQ(r.despesasAcessorias, c.esperado.despesasAcessorias);
        EXPECT_DOUBLE_EQ(r.descontos, c.esperado.descontos);
        EXPECT_DOUBLE_EQ(r.valorIcms, c.esperado.valorIcms);
    }
}

}  // namespace
