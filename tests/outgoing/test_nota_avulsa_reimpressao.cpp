#include "src/outgoing/NotaAvulsaReimpressao.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "tests/support/TestDatabase.h"

// The release of a manual invoice for a new print on a fresh clone, company 901: the
// NF-e's and the invoice's situations that refuse it, the update right, and the audit
// row of every release (with the module's audit switch off).

namespace {

using namespace outgoing;
using testsupport::TestDatabase;

class NotaAvulsaReimpressao : public ::testing::Test {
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

TEST_F(NotaAvulsaReimpressao, RefusedByTheSituationsOfTheInvoiceAndItsNfe) {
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

TEST_F(NotaAvulsaReimpressao, NeedsTheUpdateRight) {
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

TEST_F(NotaAvulsaReimpressao, AMissingInvoiceChangesNothing) {
    const LiberacaoReimpressao r = LiberaNotaParaReimpressao(*sessao, 990099);
    EXPECT_FALSE(r.liberada);
    EXPECT_FALSE(r.recusa.isEmpty());
    EXPECT_EQ(registrosAuditoria(), 0);
}

}  // namespace
