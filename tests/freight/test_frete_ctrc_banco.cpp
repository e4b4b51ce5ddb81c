// The freight bills' stand-in database: the table's own defaults of a new bill and the
// freight package's routines, called through the module's session as the screens call
// them.
//
// Fixture: shipping list 997461 of company 1 with invoices 997461 (number 7461, items of
// 1000 kg), 997462 (7462, 3000 kg) and 997463 (7463, not chosen); bill 997460 (no. 40)
// of company 1 and bill 997459 (no. 90) of company 2 already numbered.

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

class FreteCTRCBanco : public ::testing::Test {
protected:
    void SetUp() override {
        base.exec(QStringLiteral(
            "insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc) values (997460, 1, 40), (997459, 2, 90);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_romaneio, valor_total)"
            "  values (997461, 1, 7461, 997461, 1000.00), (997462, 1, 7462, 997461, 3000.00), (997463, 1, 7463, 997461, 500.00);"
            "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, peso)"
            "  values (997461, 997461, 1, 400), (997462, 997461, 1, 600), (997463, 997462, 1, 3000), (997464, 997463, 1, 500);"
            "insert into orbex_fro.equipamento (id_equipamento, placa, uf, descricao) values (997461, 'HRT 4B51', 'MS', 'CAMINHAO BAU')"));
    }
    void executa(const QString& sql) {
        db::Query q(*sessao);
        q.SQL = {sql};
        q.ExecSQL();
    }
    QString log(const char* rotina) const {
        return base.scalar(QStringLiteral("select string_agg(argumentos, ';' order by id_log_chamada_pacote) from orbex_pec.log_chamada_pacote"
                                          " where rotina = '%1'").arg(QLatin1String(rotina)))
            .toString();
    }

    TestDatabase base;
    std::unique_ptr<db::Database> sessao = base.openSession();
};

TEST_F(FreteCTRCBanco, ANewBillIsPendingWithItsCreationStamped) {
    executa(QStringLiteral("insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc) values (997470, 1, 41)"));
    EXPECT_EQ(base.scalar(QStringLiteral("select situacao || '|' || usuario_inclusao || '|' || (data_inclusao is not null) || '|' || liberado"
                                         " || '|' || situacao_cte from orbex_pec.frete_ctrc where id_frete_ctrc = 997470"))
                  .toString(),
              QStringLiteral("P|OPERADOR|true|0|D"));
}

TEST_F(FreteCTRCBanco, CancellingMarksTheBillAndRefusesAnUnknownOne) {
    executa(QStringLiteral("select orbex_pec.pkg_frete_ctrc__cancela_frete(997460)"));
    EXPECT_EQ(base.scalar(QStringLiteral("select situacao || '|' || usuario_cancelamento || '|' || (data_cancelamento is not null)"
                                         " from orbex_pec.frete_ctrc where id_frete_ctrc = 997460"))
                  .toString(),
              QStringLiteral("C|OPERADOR|true"));
    EXPECT_THROW(executa(QStringLiteral("select orbex_pec.pkg_frete_ctrc__cancela_frete(123)")), db::EDatabaseError);
    EXPECT_EQ(log("PKG_FRETE_CTRC.CANCELA_FRETE"), QStringLiteral("997460"));
}

TEST_F(FreteCTRCBanco, GenerationBillsTheChosenInvoicesOnceWithTheirShareOfTheWeight) {
    executa(QStringLiteral("delete from orbex.clausula_in where chave = 1"));
    executa(QStringLiteral("insert into orbex.clausula_in (chave, numero) values (1, 997461), (1, 997462)"));
    // 4200 kg considered over 4000 kg of invoices: 1050 and 3150 kg at 80.00 a ton.
    const QString gera = QStringLiteral(
        "select orbex_pec.pkg_frete_ctrc__gerar_frete(997461, 101, 0, 1, 1, 'frete da carga', 55, 4200, 80, 4000, 1)");
    executa(gera);
    executa(gera);
    EXPECT_EQ(base.scalar(QStringLiteral(
                              "select string_agg(sequencial_nota_saida || ':' || numero_ctrc || ':' || peso_frete || ':' || valor_subtotal"
                              " || ':' || valor_total || ':' || situacao || ':' || observacao || ':' || quempaga || ':' || transportadora,"
                              " ',' order by numero_ctrc) from orbex_pec.frete_ctrc where sequencial_romaneio = 997461"))
                  .toString(),
              QStringLiteral("997461:41:1050.000:84.00:84.00:P:FRETE DA CARGA:1:55,997462:42:3150.000:252.00:252.00:P:FRETE DA CARGA:1:55"));
    EXPECT_EQ(log("PKG_FRETE_CTRC.GERAR_FRETE"),
              QStringLiteral("997461|101|0|1|1|frete da carga|55|4200|80|4000|1;997461|101|0|1|1|frete da carga|55|4200|80|4000|1"));
}

TEST_F(FreteCTRCBanco, TitleGenerationRecordsItsTenArgumentsInOrder) {
    executa(QStringLiteral("select orbex_pec.pkg_frete_ctrc__gera_nota(997460, 12, 'frete pago', timestamp '2027-01-15 00:00:00', 0,"
                           " 3, timestamp '2027-01-20 00:00:00', null, 0, 441)"));
    EXPECT_EQ(log("PKG_FRETE_CTRC.GERA_NOTA"), QStringLiteral("997460|12|frete pago|15/01/2027|0|3|20/01/2027||0|441"));
    EXPECT_THROW(executa(QStringLiteral("select orbex_pec.pkg_frete_ctrc__gera_nota(123, 0, null, localtimestamp, 0, 0, localtimestamp,"
                                        " null, 0, 0)")),
                 db::EDatabaseError);
}

TEST_F(FreteCTRCBanco, CteNumberAndVehicleDescription) {
    EXPECT_EQ(base.scalar(QStringLiteral("select orbex_mat.gerar_numero_cte(1) || '|' || orbex_mat.gerar_numero_cte(2) || '|'"
                                         " || orbex_mat.gerar_numero_cte(3)"))
                  .toString(),
              QStringLiteral("41|91|1"));
    EXPECT_EQ(base.scalar(QStringLiteral("select orbex_fro.descricao_equipamento(997461)")).toString(), QStringLiteral("CAMINHAO BAU - HRT 4B51"));
    EXPECT_TRUE(base.scalar(QStringLiteral("select orbex_fro.descricao_equipamento(1)")).isNull());
}

}  // namespace
