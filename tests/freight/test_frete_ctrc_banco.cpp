// The freight bills' stand-in database: the table's own defaults of a new bill and the
// freight package's routines, called through the module's session as the screens call
// them.
//
// Fixture: shipping list 997461 of company 1 with invoices 997461 (number 7461, items of
// 1000 kg), 997462 (7462, 3000 kg) and 997463 (7463, not chosen); bill 997460 (no. 40)
// of company 1 and bill 997459 (no. 90) of company 2 already numbered.

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// GoogleTest builds a new fixture object for each test, so every test has its own database object
// and session. Rows are seeded and results read through base, while the statements under test run
// through sessao.
class FreteCTRCBanco : public ::testing::Test {
protected:
    // The invoice weights come from their items: 400 + 600 = 1000 kg for 997461 and 3000 kg for
    // 997462, a 1:3 split that the generation test relies on. The two companies' last numbers, 40
    // and 90, lie far apart so that a new number shows which company's sequence it continued. The
    // seeded bills name no shipping list, which lets a test delete generated bills by list without
    // touching them.
    void SetUp() override {
        base.exec(QStringLiteral(
            "insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc) values (997460, 1, 40), (997459, 2, 90);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_romaneio, valor_total)"
            "  values (997461, 1, 7461, 997461, 1000.00), (997462, 1, 7462, 997461, 3000.00), (997463, 1, 7463, 997461, 500.00);"
            "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, peso)"
            "  values (997461, 997461, 1, 400), (997462, 997461, 1, 600), (997463, 997462, 1, 3000), (997464, 997463, 1, 500);"
            "insert into orbex_fro.equipamento (id_equipamento, placa, uf, descricao) values (997461, 'HRT 4B51', 'MS', 'CAMINHAO BAU')"));
    }
    // Runs one statement through the module's session and discards any result, so a "select" of a
    // routine serves here just for its side effects. A database error leaves as
    // db::EDatabaseError, which the refusal checks depend on.
    void executa(const QString& sql) {
        db::Query q(*sessao);
        q.SQL = {sql};
        q.ExecSQL();
    }
    // Joins the logged arguments of every call to the routine, in call order, with ';' between
    // calls. With no logged call string_agg gives null and the result is an empty string. Earlier
    // calls are included, so a test that loops over cases has to empty the log table first.
    QString log(const char* rotina) const {
        return base.scalar(QStringLiteral("select string_agg(argumentos, ';' order by id_log_chamada_pacote) from orbex_pec.log_chamada_pacote"
                                          " where rotina = '%1'").arg(QLatin1String(rotina)))
            .toString();
    }

    // Must stay declared before sessao: the session is opened from it during member
    // initialisation, and the reverse order of destruction closes the session before the database
    // object goes.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao = base.openSession();
};

// The insert names three columns, so everything else compared here is filled in by the database.
// In SQL a null operand makes the whole || chain null, so the match also proves that none of these
// columns was left empty. The creation time is tested for presence alone, since its value depends
// on the clock.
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
    // An unknown bill has to raise an error instead of passing as an update of no rows. The log
    // check that follows expects 997460 alone, so the refused call must leave no entry.
    EXPECT_THROW(executa(QStringLiteral("select orbex_pec.pkg_frete_ctrc__cancela_frete(123)")), db::EDatabaseError);
    EXPECT_EQ(log("PKG_FRETE_CTRC.CANCELA_FRETE"), QStringLiteral("997460"));
}

TEST_F(FreteCTRCBanco, GenerationBillsTheChosenInvoicesOnceWithTheirShareOfTheWeight) {
    // Company 1's last bill is 40, company 2's 90: a company that numbers on its own
    // (or issues electronic bills in production) goes on from its own, one that shares
    // the numbering from the highest of all the sharing companies, as the editor does.
    struct Caso {
        const char* nome;
        const char* parametros;
        const char* numeros;
    };
    // Each case is a SET list for the parameters of both companies and the two numbers expected
    // for company 1. The "case codigo_empresa" expressions switch a flag on for company 1 and
    // leave company 2 at 0. Numbering of its own goes on from 40 to 41 and 42; shared numbering
    // goes on from 90 to 91 and 92.
    const Caso casos[] = {
        {"numeração própria", "controla_ctrc_empresa = case codigo_empresa when 1 then 1 else 0 end, utiliza_cte = 0", "41,42"},
        {"CT-e em produção", "controla_ctrc_empresa = 0, utiliza_cte = case codigo_empresa when 1 then 1 else 0 end,"
                             " identificacao_ambiente_cte = 1",
         "41,42"},
        {"numeração compartilhada", "controla_ctrc_empresa = 0, utiliza_cte = 0", "91,92"},
    };
    // The chosen invoices are handed over in this table under key 1, not as arguments. Invoice
    // 997463 is on the same shipping list but not entered here, so it must get no bill.
    executa(QStringLiteral("delete from orbex.clausula_in where chave = 1"));
    executa(QStringLiteral("insert into orbex.clausula_in (chave, numero) values (1, 997461), (1, 997462)"));
    base.exec(QStringLiteral("insert into orbex_ven.parametros (codigo_empresa) values (1), (2)"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Puts the numbering back to 40 and 90 and frees both invoices for billing again;
        // otherwise the next case would find the bills of the previous one. The log is emptied
        // because log() joins all the calls it finds.
        base.exec(QStringLiteral("delete from orbex_pec.frete_ctrc where sequencial_romaneio = 997461;"
                                 "delete from orbex_pec.log_chamada_pacote;"
                                 "update orbex_ven.parametros set %1 where codigo_empresa in (1, 2)")
                      .arg(QLatin1String(caso.parametros)));
        // 4200 kg considered over 4000 kg of invoices: 1050 and 3150 kg at 80.00 a ton.
        const QString gera = QStringLiteral(
            "select orbex_pec.pkg_frete_ctrc__gerar_frete(997461, 101, 0, 1, 1, 'frete da carga', 55, 4200, 80, 4000, 1)");
        // The same generation runs twice on purpose: the second run must add no bill, while both
        // calls appear in the log.
        executa(gera);
        executa(gera);
        const QStringList numeros = QString::fromLatin1(caso.numeros).split(u',');
        // The subtotals follow from the shared weight: 1050 kg is 1.05 t x 80.00 = 84.00, and 3150
        // kg gives 252.00. The note is stored in capitals although it was passed, and is logged,
        // in small letters.
        EXPECT_EQ(base.scalar(QStringLiteral(
                                  "select string_agg(sequencial_nota_saida || ':' || numero_ctrc || ':' || peso_frete || ':' || valor_subtotal"
                                  " || ':' || valor_total || ':' || situacao || ':' || observacao || ':' || quempaga || ':' || transportadora,"
                                  " ',' order by numero_ctrc) from orbex_pec.frete_ctrc where sequencial_romaneio = 997461"))
                      .toString(),
                  QStringLiteral("997461:%1:1050.000:84.00:84.00:P:FRETE DA CARGA:1:55,997462:%2:3150.000:252.00:252.00:P:FRETE DA CARGA:1:55")
                      .arg(numeros[0], numeros[1]));
        EXPECT_EQ(log("PKG_FRETE_CTRC.GERAR_FRETE"),
                  QStringLiteral("997461|101|0|1|1|frete da carga|55|4200|80|4000|1;997461|101|0|1|1|frete da carga|55|4200|80|4000|1"));
    }
}

TEST_F(FreteCTRCBanco, TitleGenerationRecordsItsArgumentsCreatesTheDocumentsAndTheUndoRemovesThem) {
    // Bill 997460 of 250.00, paid by the sender, customer 997460; freight supplier 997460.
    base.exec(QStringLiteral(
        "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome) values (997460, 997460, 'PAGADOR');"
        "insert into orbex_fin.cliente (codigo_cliente, id_entidade) values (997460, 997460);"
        "insert into orbex_mat.fornecedor (codigo_fornecedor, razao_social) values (997460, 'TRANSPORTADORA');"
        "insert into orbex_ven.parametros (codigo_empresa) values (1) on conflict do nothing;"
        "update orbex_ven.parametros set fornecedor_titulo_frete = 997460, especie_nota_frete = 'CTRC', serie_nota_frete = 'U'"
        "  where codigo_empresa = 1;"
        "update orbex_pec.frete_ctrc set valor_total = 250.00, quempaga = 0, id_entidade_remetente = 997460,"
        "  data_emissao = date '2027-01-05' where id_frete_ctrc = 997460"));
    // Describes the bill's linked documents as "incoming invoice|payable title|receivable title".
    // A part reads '-' when the bill has no link, but also when the linked row is gone or one of
    // the columns shown is null.
    const QString documentos = QStringLiteral(
        "select coalesce((select n.nota_entrada || '/' || n.valor_total from orbex_mat.nota_entrada n"
        "   where n.sequencial_nota_entrada = f.sequencial_nota_entrada), '-') || '|' ||"
        " coalesce((select t.origem || '/' || t.valor || '/' || to_char(t.data_vencimento, 'DD/MM/YYYY') || '/' || t.codigo_empenho"
        "   from orbex_fin.titulo_pagar t where t.sequencial_titulo_pagar = f.sequencial_titulo_pagar), '-') || '|' ||"
        " coalesce((select r.codigo_cliente || '/' || r.valor || '/' || r.id_especie_cobranca || '/' || to_char(r.data_vencimento, 'DD/MM/YYYY')"
        "   from orbex_fin.titulo_receber r where r.sequencial_titulo_receber = f.sequencial_titulo_receber), '-')"
        " from orbex_pec.frete_ctrc f where f.id_frete_ctrc = 997460");
    // Each case pairs the SQL arguments with their logged form, where a null is empty and dates
    // read DD/MM/YYYY, and with the documents expected. The first date comes back as the payable
    // title's due date and the second as the receivable's; the last argument, 441, returns as
    // codigo_empenho, and the sixth, 3, as id_especie_cobranca.
    const struct {
        int configurado;  // gerar_titulo_frete_ctrc
        const char* chamada;
        const char* argumentos;
        const char* documentos;
    } casos[] = {
        // The affiliated bill's payable side without configured titles: an incoming invoice and its title.
        {0, "997460, 12, 'frete pago', timestamp '2027-01-15 00:00:00', 0, 0, timestamp '2027-01-20 00:00:00', null, 0, 441",
         "997460|12|frete pago|15/01/2027|0|0|20/01/2027||0|441", "40/250.00|M/250.00/15/01/2027/441|-"},
        // Configured titles: a payable title; and the receivable title.
        {1, "997460, null, null, timestamp '2027-01-15 00:00:00', null, 3, timestamp '2027-01-20 00:00:00', 'receber', 55, 441",
         "997460|||15/01/2027||3|20/01/2027|receber|55|441", "-|D/250.00/15/01/2027/441|997460/250.00/3/20/01/2027"},
        // Only the receivable side.
        {0, "997460, 0, null, timestamp '2027-01-15 00:00:00', 0, 3, timestamp '2027-01-20 00:00:00', null, 0, 0",
         "997460|0||15/01/2027|0|3|20/01/2027||0|0", "-|-|997460/250.00/3/20/01/2027"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.argumentos);
        base.exec(QStringLiteral("delete from orbex_pec.log_chamada_pacote; update orbex.config_orbex set gerar_titulo_frete_ctrc = %1")
                      .arg(c.configurado));
        executa(QStringLiteral("select orbex_pec.pkg_frete_ctrc__gera_nota(%1)").arg(QLatin1String(c.chamada)));
        // Compared before the second generation is tried, while the log holds this one call.
        EXPECT_EQ(log("PKG_FRETE_CTRC.GERA_NOTA"), QLatin1String(c.argumentos));
        EXPECT_EQ(base.scalar(documentos).toString(), QLatin1String(c.documentos));
        // A second generation is refused while the documents exist.
        EXPECT_THROW(executa(QStringLiteral("select orbex_pec.pkg_frete_ctrc__gera_nota(%1)").arg(QLatin1String(c.chamada))),
                     db::EDatabaseError);
        // Besides being tested itself, the undo clears the way for the next case, which uses the
        // same bill and would be refused while documents exist.
        executa(QStringLiteral("select orbex_pec.pkg_frete_ctrc__desfazer_nota(997460)"));
        EXPECT_EQ(base.scalar(documentos).toString(), QStringLiteral("-|-|-"));
        // The text above would also read '-' if the undo merely cleared the bill's links, so the
        // rows are counted by supplier and customer to show that they were really deleted.
        EXPECT_EQ(base.scalar(QStringLiteral("select (select count(*) from orbex_mat.nota_entrada where codigo_fornecedor = 997460) +"
                                             " (select count(*) from orbex_fin.titulo_pagar where codigo_fornecedor = 997460) +"
                                             " (select count(*) from orbex_fin.titulo_receber where codigo_cliente = 997460)"))
                      .toInt(),
                  0);
    }
    EXPECT_THROW(executa(QStringLiteral("select orbex_pec.pkg_frete_ctrc__gera_nota(123, 0, null, localtimestamp, 0, 0, localtimestamp,"
                                        " null, 0, 0)")),
                 db::EDatabaseError);
}

// The paid title is inserted and linked by hand, so the test does not depend on the generation.
// After the refusal both the title and the bill's link to it must remain, which would expose an
// undo that stopped halfway.
TEST_F(FreteCTRCBanco, TheUndoKeepsATitleAlreadyPaid) {
    base.exec(QStringLiteral(
        "insert into orbex_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, valor, valor_pago, data_baixa)"
        "  values (997460, 1, 100, 100, current_date);"
        "update orbex_pec.frete_ctrc set sequencial_titulo_pagar = 997460 where id_frete_ctrc = 997460"));
    EXPECT_THROW(executa(QStringLiteral("select orbex_pec.pkg_frete_ctrc__desfazer_nota(997460)")), db::EDatabaseError);
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 997460")).toInt(), 1);
    EXPECT_EQ(base.scalar(QStringLiteral("select sequencial_titulo_pagar from orbex_pec.frete_ctrc where id_frete_ctrc = 997460")).toInt(),
              997460);
}

TEST_F(FreteCTRCBanco, CteNumberAndVehicleDescription) {
    // Companies 1 and 2 go on from their last bills, 40 and 90; company 3 has no bill and starts
    // at 1.
    EXPECT_EQ(base.scalar(QStringLiteral("select orbex_mat.gerar_numero_cte(1) || '|' || orbex_mat.gerar_numero_cte(2) || '|'"
                                         " || orbex_mat.gerar_numero_cte(3)"))
                  .toString(),
              QStringLiteral("41|91|1"));
    EXPECT_EQ(base.scalar(QStringLiteral("select orbex_fro.descricao_equipamento(997461)")).toString(), QStringLiteral("CAMINHAO BAU - HRT 4B51"));
    // An unknown vehicle gives null here, unlike the package routines above, which raise an error
    // for an unknown bill.
    EXPECT_TRUE(base.scalar(QStringLiteral("select orbex_fro.descricao_equipamento(1)")).isNull());
}

}  // namespace
