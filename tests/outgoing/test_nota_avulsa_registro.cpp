#include "src/outgoing/NotaAvulsaRegistro.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "tests/support/TestDatabase.h"

// The manual invoice list's rules on stored invoices, on a fresh clone, company 901:
// the release for a new print (the NF-e's and the invoice's situations that refuse it,
// the update right, the audit row of every release with the module's audit switch
// off), the deletion's checks and title removal, and the tax lines of the list's close.

namespace {

using namespace outgoing;
using testsupport::TestDatabase;

class NotaAvulsaRegistro : public ::testing::Test {
protected:
    void SetUp() override {
        base.exec(QStringLiteral("update orbex.config_orbex set ativa_log_auditoria = 1"));
        sessao = base.openSession();
    }
    void nota(int chave, const QVariant& situacao, const QVariant& situacaoNfe) const {
        QVariant idNfe;
        if (!situacaoNfe.isNull()) {
            base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", chave}, {"situacao", situacaoNfe}});
            idNfe = chave;
        }
        base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", chave}, {"codigo_empresa", 901},
                                             {"especie", "NF"}, {"serie", "1"}, {"nota_saida", chave - 990000},
                                             {"origem", "M"}, {"situacao", situacao}, {"id_nota_fiscal", idNfe}});
    }
    QString situacao(int chave) const {
        return base.scalar(QStringLiteral("select coalesce(situacao, '-') from orbex_mat.nota_saida "
                                          "where sequencial_nota_saida = %1").arg(chave)).toString();
    }
    int registrosAuditoria() const {
        return base.scalar(QStringLiteral("select count(*) from orbex.log_orbex where form = 'F_Nota_Avulsa' "
                                          "and action = 'REIMPRESSAO'")).toInt();
    }

    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
};

TEST_F(NotaAvulsaRegistro, ReleaseRefusedByTheSituationsOfTheInvoiceAndItsNfe) {
    struct Caso {
        const char* nome;
        int chave;
        QVariant situacao, situacaoNfe;
        bool liberada;
        const char* depois;
    };
    const Caso casos[] = {
        {"emitida em papel, sem NF-e", 990001, "I", QVariant(), true, "G"},
        {"emitida, NF-e rejeitada", 990002, "I", "R", true, "G"},
        {"emitida, NF-e autorizada", 990003, "I", "A", false, "I"},
        {"emitida, NF-e cancelada", 990004, "I", "C", false, "I"},
        {"cancelada", 990005, "C", QVariant(), false, "C"},
        {"denegada", 990006, "R", QVariant(), false, "R"},
        {"aberta", 990007, QVariant(), QVariant(), true, "G"},
    };
    int liberadas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        nota(c.chave, c.situacao, c.situacaoNfe);
        const LiberacaoReimpressao r = LiberaNotaParaReimpressao(*sessao, c.chave);
        EXPECT_EQ(r.liberada, c.liberada);
        EXPECT_EQ(r.recusa.isEmpty(), c.liberada) << r.recusa.toStdString();
        EXPECT_EQ(situacao(c.chave), QString::fromLatin1(c.depois));
        if (c.liberada)
            ++liberadas;
        EXPECT_EQ(registrosAuditoria(), liberadas);
        EXPECT_FALSE(sessao->InTransaction());
    }
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex.log_orbex where form = 'F_Nota_Avulsa' "
                                         "and observacao like 'Nota 1 espécie NF série 1 (sequencial 990001, "
                                         "situação I)%'")).toInt(),
              1);
}

TEST_F(NotaAvulsaRegistro, ReleaseNeedsTheUpdateRight) {
    nota(990011, "I", QVariant());
    base.exec(QStringLiteral("insert into orbex.usuario_permissao (usuario, no_update) values ('OPERADOR', 1)"));
    const LiberacaoReimpressao r = LiberaNotaParaReimpressao(*sessao, 990011);
    EXPECT_FALSE(r.liberada);
    EXPECT_TRUE(r.recusa.contains(QStringLiteral("permissão"))) << r.recusa.toStdString();
    EXPECT_EQ(situacao(990011), QStringLiteral("I"));
    EXPECT_EQ(registrosAuditoria(), 0);

    base.exec(QStringLiteral("update orbex.usuario_permissao set no_update = 0 where usuario = 'OPERADOR'"));
    EXPECT_TRUE(LiberaNotaParaReimpressao(*sessao, 990011).liberada);
    EXPECT_EQ(situacao(990011), QStringLiteral("G"));
    EXPECT_EQ(registrosAuditoria(), 1);
}

TEST_F(NotaAvulsaRegistro, ReleaseOfAMissingInvoiceChangesNothing) {
    const LiberacaoReimpressao r = LiberaNotaParaReimpressao(*sessao, 990099);
    EXPECT_FALSE(r.liberada);
    EXPECT_FALSE(r.recusa.isEmpty());
    EXPECT_EQ(registrosAuditoria(), 0);
}

TEST_F(NotaAvulsaRegistro, DeletionWaitsForItemsThenTitlesAndTakesTheLinkedTitles) {
    nota(990021, QVariant(), QVariant());
    nota(990022, QVariant(), QVariant());
    EXPECT_TRUE(ImpedimentoExclusaoNotaAvulsa(*sessao, 990021).isEmpty());

    base.insert("orbex_mat.item_nota_servico", {{"sequencial_item_nota_servico", 990031},
                                                {"sequencial_nota_saida", 990021}});
    auto titulo = [&](int chave, int nota) {
        base.insert("orbex_fin.titulo_receber", {{"sequencial_titulo_receber", chave}, {"codigo_empresa", 901},
                                                 {"valor", 10}});
        base.insert("orbex_fin.relacionamento_titulo_receber", {{"id_relacionamento_titulo_receb", chave},
                                                                {"sequencial_titulo_receber", chave},
                                                                {"sequencial_nota_saida", nota}});
    };
    titulo(990041, 990021);
    titulo(990042, 990021);
    titulo(990043, 990022);
    EXPECT_EQ(ImpedimentoExclusaoNotaAvulsa(*sessao, 990021),
              QStringLiteral("Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois "
                             "excluir a nota."));
    base.exec(QStringLiteral("delete from orbex_mat.item_nota_servico where sequencial_item_nota_servico = 990031"));
    EXPECT_EQ(ImpedimentoExclusaoNotaAvulsa(*sessao, 990021),
              QStringLiteral("Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e "
                             "depois excluir a nota."));

    // Inside the deletion's transaction: a rollback keeps the titles, a commit takes
    // the invoice's own only.
    auto titulos = [&] {
        return base.scalar(QStringLiteral("select string_agg(sequencial_titulo_receber::text, ',' order by 1) "
                                          "from orbex_fin.titulo_receber where sequencial_titulo_receber "
                                          "between 990041 and 990043")).toString();
    };
    sessao->StartTransaction();
    ExcluiTitulosNotaAvulsa(*sessao, 990021);
    sessao->Rollback();
    EXPECT_EQ(titulos(), QStringLiteral("990041,990042,990043"));
    sessao->StartTransaction();
    ExcluiTitulosNotaAvulsa(*sessao, 990021);
    sessao->Commit();
    EXPECT_EQ(titulos(), QStringLiteral("990043"));
    EXPECT_TRUE(ImpedimentoExclusaoNotaAvulsa(*sessao, 990021).isEmpty());
    EXPECT_FALSE(ImpedimentoExclusaoNotaAvulsa(*sessao, 990022).isEmpty());
}

TEST_F(NotaAvulsaRegistro, ClosingTheListGeneratesTheTaxLinesOfABrazilianInvoiceWithoutThem) {
    base.insert("orbex_fis.pais", {{"id_pais", 9955}, {"codigo_pais", "55"}, {"nome", "Brasil"}});
    base.insert("orbex_fis.pais", {{"id_pais", 9958}, {"codigo_pais", "5860"}, {"nome", "Paraguai"}});
    base.insert("orbex_fis.empresa", {{"codigo_empresa", 901}, {"razao_social", "Frigorífico"}, {"id_pais", 9955}});
    base.insert("orbex_fis.empresa", {{"codigo_empresa", 902}, {"razao_social", "Filial"}, {"id_pais", 9958}});
    nota(990051, QVariant(), QVariant());
    base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", 990052}, {"codigo_empresa", 902},
                                         {"especie", "NF"}, {"serie", "1"}, {"nota_saida", 52}, {"origem", "M"}});
    for (int nota : {990051, 990052})
        base.insert("orbex_mat.item_nota_servico", {{"sequencial_item_nota_servico", nota}, {"sequencial_nota_saida", nota},
                                                    {"codigo_natureza_operacao", 5101}, {"icms", 12},
                                                    {"base_calculo_icms", 100}, {"valor_icms_nfe", 12}});
    auto linhas = [&](int nota) {
        return base.scalar(QStringLiteral("select count(*) from orbex_fis.tributacao_saida "
                                          "where sequencial_nota_saida = %1").arg(nota)).toInt();
    };
    EXPECT_TRUE(GeraTributacaoAoFecharLista(*sessao, 990051));
    EXPECT_FALSE(sessao->InTransaction());
    EXPECT_EQ(linhas(990051), 1);  // committed: seen by another connection
    // With lines already there nothing runs again; another country's invoice gets none.
    EXPECT_FALSE(GeraTributacaoAoFecharLista(*sessao, 990051));
    EXPECT_FALSE(GeraTributacaoAoFecharLista(*sessao, 990052));
    EXPECT_EQ(linhas(990052), 0);
    EXPECT_FALSE(GeraTributacaoAoFecharLista(*sessao, 990099));
}

}  // namespace
