// The return invoices' rules that need no window: which numbering a new incoming and a
// new outgoing return invoice take, the six-zero skip, the observation of a value
// return, the refusals of a locked return invoice, and the outgoing numbering on a
// small fixture of the stand-in database with its unique index.

#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "src/billing/AcertoDevolucoesRegras.h"
#include "src/frame/NumeracaoNota.h"
#include "tests/support/TestDatabase.h"

namespace {

TEST(NumeracaoDevolucao, NotaDeEntradaPorMetodoNFeEControle) {
    struct Caso {
        const char* nome;
        const char* metodo;
        int nfe, ambiente, controla;
        const char* serie;
        bool proximo, materiaPrima;
    };
    const Caso casos[] = {
        {"metodo C sem NF-e: serie dos parametros", "METODO_C", 0, 0, 0, "1", true, false},
        {"metodo C serie 3: a chave", "METODO_C", 0, 0, 1, "3", false, false},
        {"metodo C em homologacao", "METODO_C", 1, 2, 1, "1", true, false},
        {"metodo C em producao: materia-prima", "METODO_C", 1, 1, 0, "3", true, true},
        {"controle de numeracao", "METODO_A", 0, 0, 1, "3", true, true},
        {"NF-e em producao", "METODO_A", 1, 1, 0, "1", true, true},
        {"sem controle: a chave", "METODO_A", 1, 2, 0, "1", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const NumeracaoNotaEntradaDevolucao n = EscolheNumeracaoNotaEntradaDevolucao(
            QString::fromLatin1(c.metodo), c.nfe, c.ambiente, c.controla, QString::fromLatin1(c.serie));
        EXPECT_EQ(n.proximoNumero, c.proximo);
        EXPECT_EQ(n.materiaPrima, c.materiaPrima);
    }
}

TEST(NumeracaoDevolucao, NotaDeSaidaPorNFeMetodoEControle) {
    using N = NumeracaoNotaSaidaDevolucao;
    struct Caso {
        int nfe, ambiente;
        const char* metodo;
        int controla;
        N esperada;
    };
    const Caso casos[] = {
        {1, 1, "METODO_A", 1, N::NFe},          {1, 2, "METODO_A", 1, N::Chave}, {0, 0, "METODO_I", 0, N::Chave},
        {0, 0, "METODO_C", 1, N::EspecieSerie}, {1, 2, "METODO_C", 0, N::NF},    {0, 0, "", 0, N::NF},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        EXPECT_EQ(EscolheNumeracaoNotaSaidaDevolucao(c.nfe, c.ambiente, QString::fromLatin1(c.metodo), c.controla), c.esperada);
    }
    EXPECT_TRUE(NumeraPelaSerieDevolucao(QStringLiteral("FRIG"), QStringLiteral("METODO_C")));
    EXPECT_TRUE(NumeraPelaSerieDevolucao(QStringLiteral("SOAP"), QStringLiteral("METODO_C")));
    EXPECT_TRUE(NumeraPelaSerieDevolucao(QStringLiteral("ATAC"), QString()));
    EXPECT_FALSE(NumeraPelaSerieDevolucao(QStringLiteral("ATAC"), QStringLiteral("METODO_C")));
}

TEST(NumeracaoDevolucao, NumeroDeSeisZerosFinaisEPulado) {
    const std::pair<double, double> casos[] = {{2000000, 2000001}, {1000000, 1000001}, {999999, 999999},
                                               {1000001, 1000001}, {1, 1},             {30000000, 30000001},
                                               // Only the six last digits all zero skip: not a round hundred thousand.
                                               {1500000, 1500000}, {1100000, 1100000}};
    for (const auto& [numero, esperado] : casos) EXPECT_EQ(PulaNumeroMilhao(numero), esperado) << numero;
}

TEST(DevolucaoValor, ObservacaoComNumeroEDiaDaNotaDoProdutor) {
    EXPECT_EQ(ObservacaoDevolucaoValor(QStringLiteral("1234"), QDate(2026, 12, 5)),
              QStringLiteral("DEVOLUCAO DE VALOR REF. NF. 1234 DO DIA 05/12/26"));
}

TEST(NotaDevolucaoBloqueada, MensagemPorSituacaoEOperacao) {
    struct Caso {
        const char* situacao;
        bool exclusao;
        QString esperada;
    };
    const Caso casos[] = {
        {"A", false, QStringLiteral("A NF de Devolução (77) já foi impressa, portanto não pode ser alterada.")},
        {"P", true, QStringLiteral("A NF de Devolução (77) já foi impressa, portanto não pode ser excluída.")},
        {"C", true, QStringLiteral("A NF de Devolução (77) está cancelada, portanto não pode ser excluída.")},
        {"G", false, QStringLiteral("A NF de Devolução (77) está denegada, portanto não pode ser alterada.")},
        {"D", false, QString()},
        {"R", true, QString()},
        {"X", true, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        EXPECT_EQ(MensagemNotaDevolucaoBloqueada(QString::fromLatin1(c.situacao), QStringLiteral("77"), c.exclusao), c.esperada);
    }
}

class NumeracaoSaidaComBanco : public ::testing::Test {
protected:
    void SetUp() override {
        // Company 1: outgoing "NF" up to 1999999 (series 5) and "NFE" 41 (series 2);
        // incoming 1500 ("NF", series 9), 45 ("nfe", series 2, origin D) and 5000 (origin
        // E, never counted). Company 2: outgoing "NF" 999998. Company 3: only an outgoing
        // return invoice of the return species, "NFE" 7.
        base.exec(QStringLiteral(
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, origem) values"
            "  (1, 1, 1999999, '5', 'NF', 'M'), (2, 1, 41, '2', 'NFE', 'M'), (3, 2, 999998, '1', 'NF', 'M'),"
            "  (4, 3, 7, '2', 'NFE', 'M');"
            "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, origem,"
            "  acerto_pessoa_juridica) values"
            "  (1, 1, 1500, '9', 'NF', 'F', 0), (2, 1, 45, '2', 'nfe', 'D', 0), (3, 1, 5000, '2', 'NFE', 'E', 0)"));
        sessao = base.openSession();
    }
    double numero(NumeracaoNotaSaidaDevolucao n, double empresa = 1, bool porSerie = false, const char* serieDev = "") {
        ParametrosNumeracaoSaidaDevolucao p;
        p.empresa = empresa;
        p.numeracao = n;
        p.especie = QStringLiteral("NFE");
        p.serie = QStringLiteral("2");
        p.serieDevolucao = QString::fromLatin1(serieDev);
        p.porSerieDevolucao = porSerie;
        p.sequencialNotaSaida = 777;
        return ProximoNumeroNotaSaidaDevolucao(*sessao, p);
    }

    testsupport::TestDatabase base;
    std::unique_ptr<db::Database> sessao;
};

TEST_F(NumeracaoSaidaComBanco, CadaCaminhoDaNumeracao) {
    using N = NumeracaoNotaSaidaDevolucao;
    // "NF": its outgoing invoices and every incoming one of origin F or D; 2000000 is skipped.
    EXPECT_EQ(numero(N::NF), 2000001);
    // "NF" of the return series: no outgoing "NF" of series 2, so the incoming 1500 leads.
    EXPECT_EQ(numero(N::NF, 1, true, "2"), 1501);
    // The return species and series over both, the species in any case.
    EXPECT_EQ(numero(N::EspecieSerie), 46);
    EXPECT_EQ(numero(N::Chave), 777);
    // NF-e in production: the company's one electronic numbering, never skipped.
    EXPECT_EQ(numero(N::NFe), 2000000);
    // 999999 is a number like any other.
    EXPECT_EQ(numero(N::NF, 2), 999999);
    // The return invoices the "NF" rule wrote in the return species count too.
    EXPECT_EQ(numero(N::NF, 3), 8);
}

TEST_F(NumeracaoSaidaComBanco, NumerosDasNotasManuaisSaoUnicos) {
    EXPECT_THROW(base.exec(QStringLiteral("insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida,"
                                          " serie, especie, origem) values (10, 1, 41, '2', 'nfe', 'M')")),
                 std::runtime_error);
    // Invoices of other origins (a shipping list's) keep their own numbers.
    EXPECT_NO_THROW(base.exec(QStringLiteral("insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida,"
                                             " serie, especie, origem) values (11, 1, 41, '2', 'NFE', 'R')")));
}

}  // namespace
