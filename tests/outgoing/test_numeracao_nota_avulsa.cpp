/*
 * Checks how a manual outgoing invoice gets its number: when its category is entered, when its
 * species or series changes, and when it is saved. The tests insert invoices with saida and
 * entrada, adjust the request from entradaBase and compare what the numbering functions return
 * against the highest number already stored. A proposed number reserves nothing, so two sessions
 * can be offered the same one. ConfirmaNumeroNotaAvulsa therefore runs inside the saving
 * transaction, where the range's lock makes a second session wait until the first has committed.
 */
#include "src/outgoing/NumeracaoNotaAvulsa.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "tests/support/TestDatabase.h"

// The manual invoices' numbering on a fresh clone of the plant, company 901 (no rows
// in the template): every path of a category's numbering, the six-digit rule, the
// series refusal, and the save's confirmation under the range's lock with two real
// sessions.

namespace {

using namespace outgoing;
using testsupport::TestDatabase;

class NumeracaoNotaAvulsa : public ::testing::Test {
protected:
    // The three categories lead to different numbering: 9901 sets nothing of its own and falls
    // back on the request's species and series, 9902 brings its own pair NFe/9, and 9903 yields
    // documents without fiscal value under REC/U.
    void SetUp() override {
        base.insert("orbex_ven.parametros", {{"codigo_empresa", 901},
                                             {"serie_nfe_sai_produtor_rural", "920"},
                                             {"especie_nfse", "NFSE"},
                                             {"serie_nfse", "7"}});
        base.insert("orbex_ven.categoria_pedido", {{"sequencial_categoria_pedido", 9901}, {"descricao", "Venda"}});
        base.insert("orbex_ven.categoria_pedido", {{"sequencial_categoria_pedido", 9902}, {"descricao", "Específica"},
                                                   {"utiliza_serie_especifica", 1}, {"serie_especifica", "9"},
                                                   {"especie_especifica", "NFe"}});
        base.insert("orbex_ven.categoria_pedido", {{"sequencial_categoria_pedido", 9903}, {"descricao", "Recibo"},
                                                   {"gera_doc_sem_validade_fiscal", 1}, {"especie", "REC"},
                                                   {"serie", "U"}});
        sessao = base.openSession();
    }
    void saida(int chave, const char* especie, const char* serie, double numero) const {
        base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", chave}, {"codigo_empresa", 901},
                                             {"especie", especie}, {"serie", serie}, {"nota_saida", numero},
                                             {"origem", "M"}});
    }
    void entrada(int chave, const char* origem, const char* especie, const char* serie, double numero) const {
        base.insert("orbex_mat.nota_entrada", {{"sequencial_nota_entrada", chave}, {"codigo_empresa", 901},
                                               {"origem", origem}, {"especie", especie}, {"serie", serie},
                                               {"nota_entrada", numero}});
    }
    // A plain request on which each case changes only the flags that choose its path. The key 777
    // matches none of the numbers or maxima inserted, so a result of 777 can only be the key
    // itself.
    static EntradaNumeracaoCategoria entradaBase() {
        EntradaNumeracaoCategoria e;
        e.empresa = 901;
        e.sequencialNotaSaida = 777;
        e.categoria = 9901;
        e.especieParametros = QStringLiteral("NFe");
        e.serieParametros = QStringLiteral("1");
        e.especieNfse = QStringLiteral("NFSE");
        e.serieNfse = QStringLiteral("7");
        e.ramoAtividade = QStringLiteral("FRIG");
        return e;
    }

    TestDatabase base;
    // Declared after the database clone, so it is destroyed before it.
    std::unique_ptr<db::Database> sessao;
};

TEST_F(NumeracaoNotaAvulsa, EveryPathOfACategorysNumbering) {
    // The maxima differ from range to range, so a wrong number tells which range was read: 46
    // comes from NFe/1 with its incoming 45, 71 from the incoming 70, and 91 would mean that the
    // supplier's invoice had been counted.
    saida(990001, "NFe", "1", 40);
    saida(990002, "NF", "2", 60);
    saida(990003, "NFe", "9", 5);
    saida(990004, "NFe", "920", 3);
    saida(990005, "NFSE", "7", 8);
    saida(990006, "REC", "U", 7);
    entrada(990011, "D", "NFe", "1", 45);
    entrada(990012, "F", "NFe", "3", 70);
    entrada(990013, "C", "NFe", "1", 90);  // a supplier's invoice takes no number of the plant

    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambdas below capture nothing; a case
        // that needed a capture would not compile here.
        void (*ajuste)(EntradaNumeracaoCategoria&);
        const char* especie;
        const char* serie;  // nullptr: the series is not written
        double numero;
    };
    // The species and series written are not always those of the range searched. The rural
    // producer's invoice keeps series 1 but takes 3 + 1 = 4 from series 920, and the species NF
    // cases write NFe. With series 2, the outgoing maximum is 60 but the incoming 70 of series 3
    // wins, which gives 71.
    const Caso casos[] = {
        {"specific series of the category through the generator",
         [](EntradaNumeracaoCategoria& e) { e.categoria = 9902; }, "NFe", "9", 6},
        {"NF-e: the company's one range",
         [](EntradaNumeracaoCategoria& e) { e.utilizaNfe = 1; e.tipoAmbiente = 1; }, "NFe", "1", 71},
        {"NF-e of a rural producer: its series' range",
         [](EntradaNumeracaoCategoria& e) { e.utilizaNfe = 1; e.tipoAmbiente = 1; e.nfeProdutorRural = 1; }, "NFe", "1", 4},
        {"NF-e of a service: the NFS-e species and series",
         [](EntradaNumeracaoCategoria& e) { e.utilizaNfe = 1; e.notaServicoEletronica = 1; },
         "NFSE", "7", 9},
        {"METODO_A without NF-e: the key",
         [](EntradaNumeracaoCategoria& e) { e.ramoAtividade = QStringLiteral("AGRI"); e.calculoFaturamento = QStringLiteral("METODO_A"); },
         "NFe", nullptr, 777},
        {"controlled: species and series over the incoming 'D' and 'F' too",
         [](EntradaNumeracaoCategoria& e) { e.controlaNumeracaoNota = 1; }, "NFe", "1", 46},
        {"species NF of the parameters' series (FRIG), the incoming of the whole company",
         [](EntradaNumeracaoCategoria& e) { e.serieParametros = QStringLiteral("2"); }, "NFe", "2", 71},
        {"species NF of any series (another line of business under a method)",
         [](EntradaNumeracaoCategoria& e) { e.ramoAtividade = QStringLiteral("AGRI"); e.calculoFaturamento = QStringLiteral("METODO_B"); },
         "NFe", nullptr, 71},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaNumeracaoCategoria e = entradaBase();
        c.ajuste(e);
        const NumeracaoCategoria r = ValidarCategoriaComValidacao(*sessao, e);
        EXPECT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
        EXPECT_TRUE(r.escreveEspecie);
        EXPECT_EQ(r.especie, QString::fromLatin1(c.especie));
        // A path that leaves the series alone reports it through this flag, so r.serie has a
        // meaning only when the flag is set.
        EXPECT_EQ(r.escreveSerie, c.serie != nullptr);
        if (c.serie) {
            EXPECT_EQ(r.serie, QString::fromLatin1(c.serie));
        }
        EXPECT_TRUE(r.escreveNumero);
        EXPECT_EQ(r.numero, c.numero);
    }

    // The category without fiscal validation needs only company and category: REC/U stands at 7,
    // so the next is 8.
    const NumeracaoCategoria sem = ValidarCategoriaSemValidacao(*sessao, 901, 9903);
    EXPECT_EQ(sem.especie, QStringLiteral("REC"));
    EXPECT_EQ(sem.serie, QStringLiteral("U"));
    EXPECT_EQ(sem.numero, 8);
}

TEST_F(NumeracaoNotaAvulsa, FirstNumberAndTheSixDigitRule) {
    // An empty range starts at 1.
    EXPECT_EQ(ProximoNumeroMaximo(*sessao, FaixaEspecieSerie(901, "NFe", "1")), 1);
    saida(990001, "NFe", "1", 999999);
    // 999999 + 1 would be 1000000, whose last six digits are all zero, so that number is skipped
    // and 1000001 follows. The lower-case species finds the same range.
    EXPECT_EQ(ProximoNumeroMaximo(*sessao, FaixaEspecieSerie(901, "nfe", "1")), 1000001);
    saida(990002, "NFe", "1", 1000001);
    EXPECT_EQ(ProximoNumeroMaximo(*sessao, FaixaEspecieSerie(901, "NFe", "1")), 1000002);
    // The rule holds at the next million too, and for a maximum that comes from an incoming
    // invoice: 1999999 leads to 2000001, not 2000000.
    entrada(990011, "F", "NFe", "1", 1999999);
    EXPECT_EQ(ProximoNumeroMaximo(*sessao, FaixaEspecieSerie(901, "NFe", "1")), 2000001);
}

TEST_F(NumeracaoNotaAvulsa, ChangingSpeciesOrSeriesAndBackRestoresTheSavedNumber) {
    saida(990001, "NFe", "1", 40);
    saida(990002, "NFe", "2", 7);
    entrada(990011, "D", "NFe", "2", 9);
    // The arguments are the pair now chosen, then the saved pair with its number. NFe/2 has 7
    // outgoing and 9 incoming, so 10 is proposed.
    EXPECT_EQ(NumeraNotaPorEspecieSerie(*sessao, 901, "NFe", "2", "NFe", "1", 40), 10);
    // Back at the saved pair: its number, even where the maximum has moved on.
    saida(990003, "NFe", "1", 41);
    EXPECT_EQ(NumeraNotaPorEspecieSerie(*sessao, 901, "NFe", "1", "NFe", "1", 40), 40);
    // NF/1 differs from the saved pair in the species alone, which is enough to number it anew;
    // its range is empty, hence 1.
    EXPECT_EQ(NumeraNotaPorEspecieSerie(*sessao, 901, "NF", "1", "NFe", "1", 40), 1);
}

TEST_F(NumeracaoNotaAvulsa, SeriesMissingFromTheParametersIsRefusedButForAService) {
    EntradaNumeracaoCategoria e = entradaBase();
    e.serieParametros.clear();
    NumeracaoCategoria r = ValidarCategoriaComValidacao(*sessao, e);
    EXPECT_EQ(r.recusa, QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                                       "Faturamento, para a empresa 901."));
    EXPECT_TRUE(r.escreveEspecie);  // written before the refusal, as the row keeps it
    EXPECT_FALSE(r.escreveNumero);
    // A service takes its series from the NFS-e parameters, so the empty general series no longer
    // matters.
    e.notaServicoEletronica = 1;
    e.utilizaNfe = 1;
    r = ValidarCategoriaComValidacao(*sessao, e);
    EXPECT_TRUE(r.recusa.isEmpty());
    EXPECT_EQ(r.serie, QStringLiteral("7"));
}

TEST_F(NumeracaoNotaAvulsa, ConfirmationRecomputesATakenNumberAndRefusesATypedOne) {
    saida(990001, "NFe", "1", 10);
    const FaixaMaximo faixa = FaixaEspecieSerie(901, "NFe", "1");
    // The confirmations share one transaction, which is rolled back at the end because nothing is
    // to be kept.
    sessao->StartTransaction();
    EXPECT_EQ(ConfirmaNumeroNotaAvulsa(*sessao, faixa, 11, 990002, false).numero, 11);
    EXPECT_EQ(ConfirmaNumeroNotaAvulsa(*sessao, faixa, 10, 990001, false).numero, 10);  // its own number
    // Number 10 belongs to invoice 990001. Invoice 990002 gets 11 when the 10 was only proposed,
    // but a refusal when the user typed it, since a typed number is not replaced silently.
    EXPECT_EQ(ConfirmaNumeroNotaAvulsa(*sessao, faixa, 10, 990002, false).numero, 11);
    const NumeroConfirmado digitado = ConfirmaNumeroNotaAvulsa(*sessao, faixa, 10, 990002, true);
    EXPECT_EQ(digitado.recusa, QStringLiteral("O número 10 já pertence a outra nota da espécie NFe e série 1 desta "
                                              "empresa. Informe outro número!"));
    sessao->Rollback();
}

// Two workstations save a new invoice of one range at once: the second waits for the
// first one's lock and, finding its number taken, gets the next one.
TEST_F(NumeracaoNotaAvulsa, TwoSessionsSavingAtOnceGetDifferentNumbers) {
    saida(990001, "NFe", "1", 10);
    auto outra = base.openSession(QStringLiteral("Outra"));
    const FaixaMaximo faixa = FaixaEspecieSerie(901, "NFe", "1");
    auto grava = [](db::Database& s, int chave, double numero) {
        db::Query q(s);
        q.SQL = {QStringLiteral("insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie,"
                                " especie, origem) values (:chave, 901, :numero, '1', 'NFe', 'M')")};
        q.ParamByName(QStringLiteral("chave")).SetAsInteger(chave);
        q.ParamByName(QStringLiteral("numero")).SetAsFloat(numero);
        q.ExecSQL();
    };
    // Both read 11 when the category was entered.
    const double lido = ProximoNumeroMaximo(*sessao, faixa);
    ASSERT_EQ(lido, 11);

    sessao->StartTransaction();
    const double primeiro = ConfirmaNumeroNotaAvulsa(*sessao, faixa, lido, 990002, false).numero;
    // Atomic because the main thread reads it while the other is still running; 0 means not
    // confirmed yet. The error text needs no such care, as it is read only after the join.
    std::atomic<double> segundo{0};
    std::string erro;
    std::thread outraEstacao([&] {
        // An exception that left the thread's function would end the whole test program, so its
        // text is kept and checked after the join.
        try {
            outra->StartTransaction();
            segundo = ConfirmaNumeroNotaAvulsa(*outra, faixa, lido, 990003, false).numero;
            grava(*outra, 990003, segundo);
            outra->Commit();
        } catch (const std::exception& ex) {
            erro = ex.what();
        }
    });
    // From here to the join only EXPECT is used: an ASSERT would return while the thread is still
    // joinable, and destroying it then ends the program.
    EXPECT_TRUE(base.waitForLockWait());
    EXPECT_EQ(segundo.load(), 0);
    // The number must be stored before the commit lets the other session go on; otherwise that
    // session would find 11 still free and take it as well.
    grava(*sessao, 990002, primeiro);
    sessao->Commit();
    outraEstacao.join();

    EXPECT_TRUE(erro.empty()) << erro;
    EXPECT_EQ(primeiro, 11);
    EXPECT_EQ(segundo.load(), 12);
}

}  // namespace
