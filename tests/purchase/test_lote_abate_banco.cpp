// The stand-in database behind the slaughter lots of an order: the price rows made
// from the carcass weighings while the session asks for it, their regeneration
// after a per-lot live-weight negotiation, the release for billing and its undo,
// and the scalar functions the lot list reads.
//
// Fixture (company 1): carcass-weight order 9101 and live-weight order 9102, each
// with an item of species 9201 at 300.00 (and 9202 at 280.00); weight classes 9401
// (0–250 kg) and 9402 (250.001–400 kg) of species 9201; typifications 9501 (3 %)
// and 9502 (rendering plant); quality 9601; lots 9301 and 9302 of order 9101, 9303
// of order 9102; farmers 9701 "ANA PECUARISTA" and 9702 "BRUNO CRIADOR" with farms
// 9711 "FAZENDA ALFA" and 9712 "FAZENDA BETA"; a receipt of each into pens "12"
// and "C-07" (the second pen without a number), both pens in lot 9301 and a third
// pen row of the second receipt in no lot.

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "src/purchase/OrdemCompraLotes.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

namespace {

// Gives each test the seeded rows and two ways into the database: base runs set-up changes, reads
// results and takes the calls expected to fail, while sessao carries the statements whose outcome
// may depend on the session, such as its row-making setting or its user. The helpers turn result
// rows into a single string, so one comparison checks values, row count and order together.
// Because the same fixed keys are inserted before every test, base has to start each one without
// them.
class LoteAbateBanco : public ::testing::Test {
protected:
    // Rows are inserted parents first, so each key already exists when a later row names it. The
    // session is opened last and therefore starts with the whole fixture in place.
    void SetUp() override {
        // Some rows exist for one edge case. The second pen has no number, so its description must
        // stand in. The 5 heads of item 9812 are split into 3 for lot 9301 and 2 for no lot, which
        // gives that lot 10 + 3 = 13 heads. Lot 9302 gets no pens at all. Changing these
        // quantities changes expected texts in several tests.
        base.exec(QStringLiteral(
            "insert into orbex_pec.especie_gado (id_especie_gado, descricao, sexo) values (9201, 'BOI T', 'M'),"
            "  (9202, 'VACA T', 'F');"
            "insert into orbex_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, peso_morto) values"
            "  (9101, 1, 1), (9102, 1, 0);"
            "insert into orbex_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado,"
            "  id_especie_gado, valor_arroba) values (9151, 9101, 9201, 300), (9152, 9102, 9201, 300),"
            "  (9153, 9102, 9202, 280);"
            "insert into orbex_pec.classificacao_pesagem (id_classificacao_pesagem, descricao, codigo_empresa,"
            "  id_especie_gado, peso_inicial, peso_final) values (9401, 'LEVE', 1, 9201, 0, 250),"
            "  (9402, 'PESADO', 1, 9201, 250.001, 400);"
            "insert into orbex_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto, graxaria) values"
            "  (9501, 'MEDIANA', 3, 0), (9502, 'CONDENADA', 0, 1);"
            "insert into orbex_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) values (9601, 'BOA');"
            "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, sequencia) values"
            "  (9301, 9101, 1), (9302, 9101, 2), (9303, 9102, 1);"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome) values"
            "  (9701, 9701, 'ANA PECUARISTA'), (9702, 9702, 'BRUNO CRIADOR');"
            "insert into orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao) values"
            "  (9711, 9701, 'FAZENDA ALFA'), (9712, 9702, 'FAZENDA BETA');"
            "insert into orbex_pec.curral (id_curral, codigo_empresa, descricao, numero_curral) values"
            "  (9851, 1, 'CURRAL DOZE', '12'), (9852, 1, 'C-07', null);"
            "insert into orbex_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado,"
            "  id_entidade_proprietario, id_propriedade_rural) values (9801, 9101, 9701, 9711),"
            "  (9802, 9101, 9702, 9712), (9803, 9102, 9701, 9711);"
            "insert into orbex_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado,"
            "  id_especie_gado, id_curral, quantidade) values (9811, 9801, 9201, 9851, 10),"
            "  (9812, 9802, 9201, 9852, 5), (9813, 9803, 9201, 9851, 2), (9814, 9803, 9202, 9852, 1);"
            "insert into orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado,"
            "  quantidade) values (9861, 9301, 9811, 10), (9862, 9301, 9812, 3), (9863, null, 9812, 2),"
            "  (9864, 9303, 9813, 2), (9865, 9303, 9814, 1);"));
        sessao = base.openSession();
    }

    // Sends the statement through sessao and not through base, so it runs under the setting made
    // by geraRegistros, and the release calls are recorded under the session's user. No parameters
    // are bound: values must already be written into the text.
    void executa(const QString& sql) {
        db::Query q(*sessao);
        q.SQL = {sql};
        q.ExecSQL();
    }
    // The third argument of set_config is false, so the value lasts for the rest of the session
    // and not just for the current transaction. It has to be set on sessao, the connection that
    // later writes the weighings; setting it through base would not reach them. It is a select
    // returning a row, hence Open and not ExecSQL.
    void geraRegistros(bool ligado) {
        db::Query q(*sessao);
        q.SQL = {QStringLiteral("select set_config('orbex_pec.g_gerar_registros', :v, false)")};
        q.ParamByName(QStringLiteral("v")).SetValue(ligado ? QStringLiteral("1") : QStringLiteral("0"));
        q.Open();
    }
    // The lot's price rows of a weight kind as "class/typification/species: heads,
    // heads settled, gross, net, yield, negotiated, adjusted", in key order.
    QString precos(int lote, const char* tipo = "M") const {
        // string_agg over no rows gives null, which becomes an empty string, so a lot without
        // price rows compares equal to QString(). Class, typification and the two prices may be
        // null and are shown as "-"; a null in one of the other columns would make the whole
        // concatenation null, and string_agg would then drop that row silently. Ordering by key
        // puts a kept row before one created later.
        return base
            .scalar(QStringLiteral(
                        "select string_agg(coalesce(id_classificacao_pesagem::text, '-') || '/' ||"
                        " coalesce(id_tipificacao_gado::text, '-') || '/' || id_especie_gado || ': ' || quantidade || ','"
                        " || quantidade_acerto || ',' || peso || ',' || peso_liquido || ',' || percentual_aproveitamento"
                        " || ',' || coalesce(valor_unitario_original::text, '-') || ',' || coalesce(valor_unitario::text, '-'),"
                        " ' | ' order by id_lote_abate_preco) from orbex_pec.lote_abate_preco"
                        " where id_lote_abate = %1 and tipo_peso = '%2'")
                        .arg(lote)
                        .arg(QLatin1String(tipo)))
            .toString();
    }
    // The rows of a lots-tab statement, each the columns' texts (pt-BR numbers) joined
    // by ";", the rows by " | ".
    QString abre(const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> parametros,
                 const QStringList& colunas) {
        // Runs on the session and binds each parameter by name before opening. No rows give an
        // empty string, but so does a single row whose one column is empty, so an emptiness check
        // is meaningful only when the row count is known. The semicolon keeps columns apart where
        // a value itself holds commas, as in "12, C-07".
        db::Query q(*sessao);
        q.SQL = sql;
        for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList valores;
            // Numbers pass through the query layer's text form, so 13001.99 reads "13001,99" and
            // 13200.00 reads "13200". Expected texts here therefore differ in style from those of
            // precos, which the server formats with a point and fixed decimals.
            for (const QString& c : colunas) valores << q.FieldByName(c).AsString();
            linhas << valores.join(QLatin1Char(';'));
        }
        return linhas.join(QStringLiteral(" | "));
    }
    // Returns the error text of a statement that should fail, or an empty string if it succeeds,
    // so a check with contains also fails when no error was raised. Other exception types are not
    // caught and end the test. The text is decoded as UTF-8 because the expected messages have
    // accents.
    QString erroDe(const QString& sql) const {
        try {
            base.exec(sql);
        } catch (const std::runtime_error& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    testsupport::TestDatabase base;
    // Declared after base so that it is destroyed first: the session closes while the database
    // object that opened it still exists.
    std::unique_ptr<db::Database> sessao;
};

// Follows one lot through insert, delete, update and release, each step building on the rows left
// by the one before. The order of the steps matters: the expected weights add up weighings made
// several steps earlier.
TEST_F(LoteAbateBanco, PesagensGeramLinhasDePrecoSoComASessaoPedindo) {
    // Flag off: a weighing changes no price row.
    executa(QStringLiteral("insert into orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado,"
                           " id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca, peso1, peso2)"
                           " values (1, 9301, 9201, 9401, 9501, 9601, 100, 110)"));
    EXPECT_EQ(precos(9301), QString());

    // Flag on: 210 + 120 kg in class 9401; the 310 kg carcass without a class falls in 9402.
    geraRegistros(true);
    // Weighing 2 has no second weight, which must count as zero and not make the sum null.
    // Weighing 3 has no class, so one is found from its weight: 150 + 160 = 310 kg lies between
    // 250.001 and 400.
    executa(QStringLiteral("insert into orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado,"
                           " id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca, peso1, peso2) values"
                           " (2, 9301, 9201, 9401, 9501, 9601, 120, null), (3, 9301, 9201, null, 9501, 9601, 150, 160)"));
    // The first row has 2 heads and 330 kg, so it includes the 210 kg weighed while the flag was
    // off: the rows are worked out from all weighings of the lot and not just increased by the new
    // ones. The 300 is the order item's price, and the agreed price stays empty until somebody
    // enters one.
    EXPECT_EQ(precos(9301), "9401/9501/9201: 2,2,330.000,330.000,100.0000,300.000000,- | "
                            "9402/9501/9201: 1,1,310.000,310.000,100.0000,300.000000,-");

    // A priced row keeps its key, price and discount: 2 % off 530 kg = 519.4 kg.
    const qint64 leve = base.scalar(QStringLiteral("select id_lote_abate_preco from orbex_pec.lote_abate_preco"
                                                   " where id_lote_abate = 9301 and id_classificacao_pesagem = 9401"))
                            .toLongLong();
    // Written through base, directly on the row, as an agreed price, a discount and its reason.
    // The following weighings must refresh heads and weights without overwriting these three
    // columns.
    base.exec(QStringLiteral("update orbex_pec.lote_abate_preco set valor_unitario = 310, desconto = 2,"
                             " justificativa_alteracao_valor = 'acordo' where id_lote_abate_preco = %1")
                  .arg(leve));
    executa(QStringLiteral("insert into orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado,"
                           " id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca, peso1, peso2)"
                           " values (4, 9301, 9201, 9401, 9501, 9601, 95, 105)"));
    // Weighing 3 was the last one in class 9402, so its price row has to disappear and not stay
    // behind with zero heads. The next query relies on this: it reads the lot's row without naming
    // a class.
    executa(QStringLiteral("delete from orbex_pec.carcaca_pesagem where id_carcaca_pesagem = 3"));
    EXPECT_EQ(precos(9301), "9401/9501/9201: 3,3,530.000,519.400,100.0000,300.000000,310.000000");
    // Comparing the key as well as the reason shows that the row was updated in place. Deleting it
    // and inserting a copy would give the same figures under a new key.
    EXPECT_EQ(base.scalar(QStringLiteral("select id_lote_abate_preco || justificativa_alteracao_valor"
                                         " from orbex_pec.lote_abate_preco where id_lote_abate = 9301"))
                  .toString(),
              QString::number(leve) + "acordo");

    // Moving a weighing to another class moves its row; a released lot is left as it is.
    executa(QStringLiteral("update orbex_pec.carcaca_pesagem set id_classificacao_pesagem = 9402 where id_carcaca_pesagem = 4"));
    // The discount belongs to the row and does not follow the weighing. Class 9401 keeps 2 %, 330
    // x 0.98 = 323.4 kg, while class 9402 gets a new row with no discount and no agreed price, so
    // its 200 kg gross equals its net. The new key is higher, which puts it second.
    EXPECT_EQ(precos(9301), "9401/9501/9201: 2,2,330.000,323.400,100.0000,300.000000,310.000000 | "
                            "9402/9501/9201: 1,1,200.000,200.000,100.0000,300.000000,-");
    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_liberacao_fat = localtimestamp where id_lote_abate = 9301"));
    // Removes every weighing of the lot with the flag still on. In an open lot a class without
    // weighings loses its row, as class 9402 did above; here the release date must keep both rows
    // and their figures.
    executa(QStringLiteral("delete from orbex_pec.carcaca_pesagem where id_lote_abate = 9301"));
    EXPECT_EQ(precos(9301), "9401/9501/9201: 2,2,330.000,323.400,100.0000,300.000000,310.000000 | "
                            "9402/9501/9201: 1,1,200.000,200.000,100.0000,300.000000,-");
}

// Calls the regeneration several times on the same lot, changing the farm weight between calls, to
// show which values are recalculated and which survive. Unlike the carcass rows, these come from
// an explicit call and the session setting is never switched on.
TEST_F(LoteAbateBanco, NegociacaoPorLoteRefazAsLinhasDePesoVivo) {
    // 1000 kg at the farm shared by heads (2 BOI, 1 VACA) and 30 kg of occurrences the
    // same way: 666.667 / 333.333 kg and 20 / 10 kg; yield 52 %:
    // 666.667 x 0.52 - 20 = 326.667 and 333.333 x 0.52 - 10 = 163.333.
    base.exec(QStringLiteral(
        "update orbex_pec.lote_abate set peso_fazenda = 1000, rendimento_negociado = 52 where id_lote_abate = 9303;"
        "insert into orbex_pec.registro_abate (id_registro_abate, id_lote_abate) values (1, 9303), (2, 9303);"
        "insert into orbex_pec.registro_abate_ocorrencia (id_registro_abate_ocorrencia, id_registro_abate,"
        "  desconto_quilos) values (1, 1, 12.5), (2, 2, 17.5);"));
    executa(QStringLiteral("call orbex_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(9303)"));
    // The yield is applied before the occurrences are taken off. BOI shows class 9401, whose range
    // holds its net weight per head, 326.667 / 2 = 163.333 kg; the gross 333.333 kg per head would
    // lie in 9402. VACA shows "-" because both classes belong to the other species. Live rows
    // carry no typification.
    EXPECT_EQ(precos(9303, "V"), "9401/-/9201: 2,2,666.667,326.667,52.0000,300.000000,- | "
                                 "-/-/9202: 1,1,333.333,163.333,52.0000,280.000000,-");
    // The 12.5 and 17.5 kg hang on two different slaughter records of the lot, so they must first
    // be summed to 30 and then shared by heads: 30 x 2 / 3 = 20 and 30 x 1 / 3 = 10.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(desconto_peso::text, ',' order by id_especie_gado)"
                                         " from orbex_pec.lote_abate_preco where id_lote_abate = 9303"))
                  .toString(),
              "20.000,10.000");

    // A new farm weight keeps the priced row: 800 x 0.52 - 20 = 396 and 400 x 0.52 - 10 = 198.
    base.exec(QStringLiteral("update orbex_pec.lote_abate_preco set valor_unitario = 290 where id_lote_abate = 9303"
                             " and id_especie_gado = 9201;"
                             "update orbex_pec.lote_abate set peso_fazenda = 1200 where id_lote_abate = 9303"));
    executa(QStringLiteral("call orbex_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(9303)"));
    // The gross weights follow the new 1200 kg, while the 290 entered for BOI is kept beside the
    // original 300. The occurrences are taken off once per run and do not pile up: the deduction
    // is still 20 and 10 kg.
    EXPECT_EQ(precos(9303, "V"), "9401/-/9201: 2,2,800.000,396.000,52.0000,300.000000,290.000000 | "
                                 "-/-/9202: 1,1,400.000,198.000,52.0000,280.000000,-");

    // No farm weight: no live rows. A carcass-weight order gets none either.
    base.exec(QStringLiteral("update orbex_pec.lote_abate set peso_fazenda = null where id_lote_abate = 9303;"
                             "update orbex_pec.lote_abate set peso_fazenda = 900 where id_lote_abate = 9301"));
    // Without a farm weight there is nothing to share, so the existing rows are removed, including
    // the one with an agreed price of 290. A price survives regeneration only as long as its row
    // does.
    executa(QStringLiteral("call orbex_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(9303)"));
    // Lot 9301 has a farm weight of 900 kg at this point, so the missing rows come from the order
    // being bought by carcass weight and not from a missing figure.
    executa(QStringLiteral("call orbex_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(9301)"));
    EXPECT_EQ(precos(9303, "V"), QString());
    EXPECT_EQ(precos(9301, "V"), QString());

    // A released lot is refused.
    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_liberacao_fat_wf = localtimestamp where id_lote_abate = 9303"));
    // Only the workflow's release date is set, so this shows that either kind of release is enough
    // to block regeneration. The check covers the start of the message and leaves its ending open.
    EXPECT_TRUE(erroDe(QStringLiteral("call orbex_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(9303)"))
                    .contains(QStringLiteral("O lote 9303 já foi liberado para o faturamento")));
}

// Alternates allowed calls, sent through the session, with refused ones, sent through base by
// erroDe. The log check at the end depends on this split and on the exact order of the calls.
TEST_F(LoteAbateBanco, LiberacaoParaFaturamentoEDesfazer) {
    const QString liberar = QStringLiteral("call orbex_pec.pkg_lote_abate__liberar_faturamento(%1)");
    const QString desfazer = QStringLiteral("call orbex_pec.pkg_lote_abate__desfazer_liberacao_faturamento(%1)");
    // Shows both release dates as true or false and the user, or "-" if null, in one text. That
    // way a call that sets the wrong date, or an undo that forgets the user, is noticed.
    const QString estado = QStringLiteral(
        "select (data_liberacao_fat is not null)::text || '/' || (data_liberacao_fat_wf is not null)::text || '/' ||"
        " coalesce(usuario_liberacao_fat, '-') from orbex_pec.lote_abate where id_lote_abate = %1");

    const QString ordemLiberada = QStringLiteral(
        "select data_liberacao_fat is not null from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = 9101");
    executa(liberar.arg(9301));
    // The release made here fills its own date and the user, and leaves the workflow date empty.
    EXPECT_EQ(base.scalar(estado.arg(9301)).toString(), "true/false/OPERADOR");
    // The order is released with its first lot (the billing window lists it from then on).
    EXPECT_TRUE(base.scalar(ordemLiberada).toBool());
    EXPECT_TRUE(erroDe(liberar.arg(9301)).contains(QStringLiteral("O lote 9301 já foi liberado para o faturamento.")));
    // Lot 9302 has never been released, so an undo is refused with an error instead of passing
    // without effect.
    EXPECT_TRUE(erroDe(desfazer.arg(9302)).contains(QStringLiteral("O lote 9302 não está liberado para o faturamento.")));
    EXPECT_TRUE(erroDe(liberar.arg(123456)).contains(QStringLiteral("Lote de abate 123456 não encontrado.")));

    // In a settlement that is not cancelled the release stays; a cancelled one does not hold it.
    base.exec(QStringLiteral(
        "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, cancelado) values (9901, 9101, 0), (9902, 9101, 1);"
        "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values (9911, 9901, 9301);"));
    EXPECT_TRUE(erroDe(desfazer.arg(9301)).contains(QStringLiteral("O lote 9301 já está em um acerto")));
    // The refused undo must leave date and user as they were, not half cleared.
    EXPECT_EQ(base.scalar(estado.arg(9301)).toString(), "true/false/OPERADOR");
    // The link row is moved to the cancelled settlement and not deleted, so the lot is still
    // listed in one. What frees the undo is the cancelled flag of that settlement, not the absence
    // of a link.
    base.exec(QStringLiteral("update orbex_pec.acerto_lote set id_acerto = 9902 where id_acerto_lote = 9911"));
    executa(desfazer.arg(9301));
    EXPECT_EQ(base.scalar(estado.arg(9301)).toString(), "false/false/-");
    // Lot 9302 is not released at this point, so undoing 9301 leaves the order without a released
    // lot and its own date has to go too.
    EXPECT_FALSE(base.scalar(ordemLiberada).toBool());

    // Released through the workflow: not again here, and the undo clears it.
    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_liberacao_fat_wf = localtimestamp where id_lote_abate = 9302"));
    // Checks just that the call fails, without fixing the wording. Lot 9302 has the workflow date
    // alone, which is enough to refuse a second release.
    EXPECT_FALSE(erroDe(liberar.arg(9302)).isEmpty());
    // Two released lots: undoing one keeps the order released, undoing the last does not.
    executa(liberar.arg(9301));
    executa(desfazer.arg(9302));
    EXPECT_EQ(base.scalar(estado.arg(9302)).toString(), "false/false/-");
    // The order's date depends on its remaining lots: 9301 is still released after 9302 is undone,
    // so the date stays until the next undo.
    EXPECT_TRUE(base.scalar(ordemLiberada).toBool());
    executa(desfazer.arg(9301));
    EXPECT_FALSE(base.scalar(ordemLiberada).toBool());
    // Lists the five calls that succeeded, in the order made. The five refused ones, such as the
    // release of lot 123456, went through base and must not show up under this user. A new executa
    // call above needs its own entry here.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(rotina || ' ' || argumentos, ',' order by id_log_chamada_pacote)"
                                         " from orbex_pec.log_chamada_pacote where usuario = 'OPERADOR'"))
                  .toString(),
              "PKG_LOTE_ABATE.LIBERAR_FATURAMENTO 9301,PKG_LOTE_ABATE.DESFAZER_LIBERACAO_FATURAMENTO 9301,"
              "PKG_LOTE_ABATE.LIBERAR_FATURAMENTO 9301,PKG_LOTE_ABATE.DESFAZER_LIBERACAO_FATURAMENTO 9302,"
              "PKG_LOTE_ABATE.DESFAZER_LIBERACAO_FATURAMENTO 9301");
}

TEST_F(LoteAbateBanco, FuncoesDaListaDeLotes) {
    // Two weighings have the rendering-plant typification and one has an ordinary one, so the
    // count for lot 9301 must be 2 and not 3. The currency row may already exist, hence the
    // conflict clause; the index discount is given for class 9401 alone, leaving 9402 for the
    // fallback case.
    base.exec(QStringLiteral(
        "insert into orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_tipificacao_gado,"
        "  peso1) values (11, 9301, 9201, 9502, 100), (12, 9301, 9201, 9502, 90), (13, 9301, 9201, 9501, 120);"
        "insert into orbex_fin.indice (codigo_indice, descricao, cifra) values (9001, 'DOLAR T', 'US$')"
        "  on conflict (codigo_indice) do nothing;"
        "insert into orbex_pec.classificacao_pesagem_indice (id_classificacao_pesagem, codigo_indice, valor_desconto)"
        "  values (9401, 9001, 1.25);"));
    // Each pair is an SQL expression and its result as text. Where null is the expected result,
    // coalesce turns it into "nulo", so that it cannot be mistaken for an empty string. The text
    // form also fixes the scale: a stored discount reads "1.2500", while a missing one reads plain
    // "0".
    const struct {
        const char* expressao;
        const char* esperado;
    } casos[] = {
        {"orbex_pec.pkg_lote_abate__currais(9301)", "12, C-07"},
        {"coalesce(orbex_pec.pkg_lote_abate__currais(9302), 'nulo')", "nulo"},
        {"orbex_pec.pkg_lote_abate__nome_pecuarista_lote(9301)", "ANA PECUARISTA, BRUNO CRIADOR"},
        {"coalesce(orbex_pec.pkg_lote_abate__nome_pecuarista_lote(9302), 'nulo')", "nulo"},
        {"orbex_pec.pkg_lote_abate__nome_pecuarista(9101)", "ANA PECUARISTA, BRUNO CRIADOR"},
        {"orbex_pec.pkg_lote_abate__propriedade_rural_lote(9301)", "FAZENDA ALFA, FAZENDA BETA"},
        {"orbex_pec.pkg_lote_abate__propriedade_rural(9102)", "FAZENDA ALFA"},
        {"orbex_pec.pkg_lote_abate__quantidade_graxaria(9301)", "2"},
        {"orbex_pec.pkg_lote_abate__quantidade_graxaria(9302)", "0"},
        {"orbex_fin.pkg_indice__cifra_moeda(9001)", "US$"},
        {"coalesce(orbex_fin.pkg_indice__cifra_moeda(9999), 'nulo')", "nulo"},
        {"orbex_pec.pkg_classificacao_pesagem__valor_desconto_por_indice(9401, 9001)", "1.2500"},
        {"orbex_pec.pkg_classificacao_pesagem__valor_desconto_por_indice(9402, 9001)", "0"},
    };
    for (const auto& c : casos) {
        db::Query q(*sessao);
        // The cast lets one loop compare names, counts and amounts alike, with the server's own
        // formatting and not the pt-BR one. Its double colon must pass the query layer without
        // being taken for a named parameter.
        q.SQL = {QStringLiteral("select (%1)::text as r").arg(QLatin1String(c.expressao))};
        q.Open();
        EXPECT_EQ(q.FieldByName(QStringLiteral("r")).AsString(), QString::fromUtf8(c.esperado)) << c.expressao;
    }
}

// Reads the lot list before and after changes to settlements and pens, to separate the conditions
// that hide a lot from those that merely change a column.
TEST_F(LoteAbateBanco, ListaDeLotesComColunasDerivadasEFiltro) {
    // Lot 9302 started slaughter with no heads in its pens: a carcass-weight order hides it.
    base.exec(QStringLiteral(
        "update orbex_pec.lote_abate set data_inicio = localtimestamp where id_lote_abate in (9302, 9303);"
        "update orbex_pec.lote_abate set data_liberacao_fat_wf = localtimestamp, data_encerramento = localtimestamp,"
        "  usuario_encerramento = 'ANA' where id_lote_abate = 9301;"
        "update orbex_pec.propriedade_rural set habilitado_ue = 1 where id_propriedade_rural = 9711;"
        "insert into orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_tipificacao_gado, peso1)"
        "  values (31, 9301, 9201, 9502, 100);"
        "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, cancelado) values (9901, 9101, 0, 0);"
        "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values (9911, 9901, 9301);"));
    const QStringList colunas = {"ID_LOTE_ABATE", "CURRAL", "PECUARISTA", "PROCEDENCIA", "PROPRIEDADE_RURAL", "QUANTIDADE",
                                 "SITUACAO", "EXISTE_ACERTO", "EXISTE_ACERTO_ATIVO", "PROPRIEDADE_HABILITADO_UE",
                                 "quantidade_graxaria"};
    const QString lista = abre(ordem_compra::SqlLoteAbate(), {{"ID_ORDEM_COMPRA", 9101}}, colunas);
    // The 13 heads are 10 + 3 from the two pens. PROCEDENCIA names both farms, PROPRIEDADE_RURAL a
    // single one. The settlement is neither closed nor cancelled, so EXISTE_ACERTO is 0 while
    // EXISTE_ACERTO_ATIVO is 1.
    EXPECT_EQ(lista, "9301;12, C-07;ANA PECUARISTA, BRUNO CRIADOR;FAZENDA ALFA, FAZENDA BETA;FAZENDA ALFA;13;ABATIDO;0;1;1;1");
    // Lot 9301 has just the workflow date, and it is the one row returned, so a text here means
    // that the list's release date also covers releases made by the workflow.
    EXPECT_FALSE(abre(ordem_compra::SqlLoteAbate(), {{"ID_ORDEM_COMPRA", 9101}}, {"DATA_LIBERACAO_FAT"}).isEmpty());
    // The same lot of a live-weight order is listed: 9303 has heads; a closed settlement counts.
    base.exec(QStringLiteral("update orbex_pec.acerto set encerrado = 1 where id_acerto = 9901;"
                             "update orbex_pec.lote_abate_curral set id_lote_abate = 9302 where id_lote_abate_curral = 9863;"));
    // Closing the settlement turns EXISTE_ACERTO to 1 for lot 9301. Lot 9302 now holds the 2 heads
    // that were in no lot, so it appears although its start date is still set. Lot 9301 stays at
    // 13 because that pen row was never part of it.
    EXPECT_EQ(abre(ordem_compra::SqlLoteAbate(), {{"ID_ORDEM_COMPRA", 9101}}, {"ID_LOTE_ABATE", "QUANTIDADE", "SITUACAO", "EXISTE_ACERTO"}),
              "9301;13;ABATIDO;1 | 9302;2;CURRAL;0");
    base.exec(QStringLiteral("update orbex_pec.lote_abate_curral set id_lote_abate = null where id_lote_abate = 9303"));
    // Lot 9303 has lost both pen rows and has a start date, the combination that hid lot 9302. In
    // a live-weight order it is listed all the same, with a quantity of 0 instead of an empty
    // value.
    EXPECT_EQ(abre(ordem_compra::SqlLoteAbate(), {{"ID_ORDEM_COMPRA", 9102}}, {"ID_LOTE_ABATE", "QUANTIDADE", "SITUACAO"}),
              "9303;0;CURRAL");
}

// Checks that asking for the weight of some heads picks weighings by a fixed order, so the same
// request gives the same sum each time.
TEST_F(LoteAbateBanco, PesoDasCarcacasSempreAsMesmasPesagens) {
    // The three matching carcasses weigh 100, 110 and 120 kg, so a different choice would give a
    // different sum. The fourth has the highest key but another typification; its 999 kg would
    // stand out if that filter failed.
    base.exec(QStringLiteral(
        "insert into orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem,"
        "  id_tipificacao_gado, id_qualidade_carcaca, peso1, peso2) values"
        "  (21, 9301, 9201, 9401, 9501, 9601, 50, 50), (22, 9301, 9201, 9401, 9501, 9601, 60, 50),"
        "  (23, 9301, 9201, 9401, 9501, 9601, 120, null), (24, 9301, 9201, 9401, 9502, 9601, 999, 0)"));
    // The highest keys first: 2 heads = 120 + 110; more heads than weighings = all three.
    for (const auto& [cabecas, peso] : {std::pair{2, "230"}, std::pair{1, "120"}, std::pair{5, "330"},
                                        std::pair{0, "0"}}) {
        // With 0 heads the answer must be "0" and not empty. For 1 head the result is weighing 23
        // alone, whose missing second weight counts as zero.
        EXPECT_EQ(abre(ordem_compra::SqlBuscaPeso(),
                       {{"classificacao_pesagem", 9401}, {"tipificacao_gado", 9501}, {"especie_gado", 9201},
                        {"id_lote_abate", 9301}, {"id_qualidade_carcaca", 9601}, {"quantidade_cabecas", cabecas}},
                       {"PESO"}),
                  QString::fromLatin1(peso))
            << cabecas;
    }
}

TEST_F(LoteAbateBanco, TotaisDoLoteComFunruralEBonus) {
    // Carcass rows of lot 9301 by the arroba: BOI 250.5 kg x 310 / 15 = 5177.00 (10 heads);
    // VACA 300 x 301 / 15 = 6020.00 and 100.1 x 300.15 / 15 = 2003.001, gross 8023.00
    // (6 heads); a live row does not count. Gross 13200.00. Funrural 1.5 % per row:
    // 77.655 -> 77.66, 90.30, 30.045015 -> 30.05: 198.01.
    base.exec(QStringLiteral(
        "insert into orbex_pec.parametro_ordem_compra_gado (codigo_empresa, unidade_compra) values (1, 'A')"
        "  on conflict (codigo_empresa) do update set unidade_compra = 'A';"
        "insert into orbex_pec.parametros (codigo_empresa, imprime_inss) values (1, 0)"
        "  on conflict (codigo_empresa) do update set imprime_inss = 0;"
        "insert into orbex_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_especie_gado_nota,"
        "  quantidade_acerto, peso_liquido, valor_unitario) values (1, 9301, 'M', 9201, 10, 250.5, 310),"
        "  (2, 9301, 'M', 9202, 5, 300, 301), (3, 9301, 'M', 9202, 1, 100.1, 300.15), (4, 9301, 'V', 9202, 9, 1000, 300);"
        "insert into orbex_pec.bonus_pecuarista (id_bonus_pecuarista, id_ordem_compra_gado, bonus_fidelidade) values (1, 9101, 2);"
        "insert into orbex_pec.bonus_pecuarista_lote (id_bonus_pecuarista_lote, id_bonus_pecuarista, id_lote_abate, bonus_ue,"
        "  bonus_peso, bonus_acabamento, bonus_idade) values (1, 1, 9301, 1, 0.5, null, 0.25);"
        "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, cancelado, valor_funrural) values"
        "  (9901, 9101, 0, 300), (9902, 9101, 1, 999);"
        "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values (1, 9901, 9301), (2, 9901, 9302),"
        "  (3, 9902, 9301);"));
    const QStringList colunas = {"TOTAL_GERAL", "TOTAL_CABECAS", "VALOR_FUNRURAL", "BONUS_FIDELIDADE", "BONUS_UE",
                                 "BONUS_QUALIDADE", "VALOR_LIQUIDO"};
    // Varies the three bonus switches and keeps lot, order, company and the 1.5 % rate fixed, so
    // differences between calls come from the switches or from data changed in between.
    auto totais = [&](int programa, int participa, int ue) {
        return abre(ordem_compra::SqlTotalLAPreco(),
                    {{"id_lote_abate", 9301}, {"id_ordem_compra_gado", 9101}, {"codigo_empresa", 1},
                     {"aliquota_funrural", 1.5}, {"programa_bonus", programa}, {"participa_programa_bonus", participa},
                     {"propriedade_habilitado_ue", ue}},
                    colunas);
    };
    // Net of Funrural 13001.99: fidelity 2 % = 260.0398 -> 260.04, EU 1 % = 130.0199 -> 130.02,
    // quality 0.75 % = 97.514925 -> 97.51.
    EXPECT_EQ(totais(0, 1, 1), "13200;16;198,01;0;0;0;13001,99");
    EXPECT_EQ(totais(1, 0, 1), "13200;16;198,01;0;0;0;13001,99");
    EXPECT_EQ(totais(1, 1, 0), "13200;16;198,01;260,04;0;97,51;13359,54");
    // Each bonus is taken from the same 13001.99 and rounded separately, not compounded: 13001.99
    // + 260.04 + 130.02 + 97.51 = 13489.56. The quality rate is 0.5 + 0.25, with the null
    // finishing bonus counted as zero.
    EXPECT_EQ(totais(1, 1, 1), "13200;16;198,01;260,04;130,02;97,51;13489,56");
    // Settlement Funrural printed: 300 shared by its two lots = 150; net 13050.00, fidelity 261.00.
    base.exec(QStringLiteral("update orbex_pec.parametros set imprime_inss = 1 where codigo_empresa = 1"));
    // The 999 of the cancelled settlement is ignored. Quality is 13050 x 0.75 % = 97.875, rounded
    // to 97.88, so the net is 13050 + 261 + 97.88 = 13408.88.
    EXPECT_EQ(totais(1, 1, 0), "13200;16;150;261;0;97,88;13408,88");
    // A free-Funrural order takes nothing from its settlements: back to the rows' 198.01.
    base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set funrural_livre = 1 where id_ordem_compra_gado = 9101"));
    // The printing parameter is still on here, so the order's free-Funrural flag must win over it.
    EXPECT_EQ(totais(0, 0, 0), "13200;16;198,01;0;0;0;13001,99");

    // The weight totals and the advances of the lot.
    base.exec(QStringLiteral("update orbex_pec.lote_abate_preco set peso = peso_liquido + 1, quantidade = quantidade_acerto + 1;"
                             "update orbex_pec.lote_abate_preco set peso = 0 where id_lote_abate_preco = 3;"
                             "update orbex_pec.acerto set valor_adiantamento = 500 where id_acerto in (9901, 9902)"));
    // Row 3 has weight 0 and drops out of all three figures, as does the live row: 10 + 5 = 15
    // settled heads, 251.5 + 301 = 552.5 kg and 11 + 6 = 17 heads in total.
    EXPECT_EQ(abre(ordem_compra::SqlTotalLoteAbatePreco(), {{"ID_LOTE_ABATE", 9301}, {"ID_ORDEM_COMPRA_GADO", 9101}},
                   {"QUANTIDADE", "PESO", "QUANTIDADE_TOTAL"}),
              "15;552,5;17");
    // Settlement 9901 also covers lot 9302, yet its advance is shown whole and not shared between
    // lots as Funrural is. The 500 of the cancelled one is left out; with it the sum would be
    // 1000.
    EXPECT_EQ(abre(ordem_compra::SqlAdiantamentoAcerto(), {{"ID_LOTE_ABATE", 9301}}, {"ADIANTAMENTO"}), "500");
    // A lot without any settlement gives "0", not an empty value.
    EXPECT_EQ(abre(ordem_compra::SqlAdiantamentoAcerto(), {{"ID_LOTE_ABATE", 9303}}, {"ADIANTAMENTO"}), "0");
}

TEST_F(LoteAbateBanco, LinhasDePrecoComOsValoresDoLote) {
    // Two carcass rows by the arroba: 250.5 kg x 310 / 15 = 5177.0000 (BOI) and 100.1 x
    // 300.15 / 15 = 2003.0010 (VACA); gross ROUND(7180.001, 2) = 7180.00. Calculated price
    // 300 - 2 % (6.00) + 1.50 = 295.50, and 300 + 1.5 % (4.50) = 304.50. Net: 7180.00 -
    // expenses 100 - advances 50 - row Funrural 107.71 - IRRF 12.34 - CSLL 5 = 6904.95.
    // Shares 5177 / 7180.001 = 72.10 % and 27.90 %. A live row and a row without heads
    // are not listed.
    base.exec(QStringLiteral(
        "insert into orbex_pec.parametro_ordem_compra_gado (codigo_empresa, unidade_compra) values (1, 'A')"
        "  on conflict (codigo_empresa) do update set unidade_compra = 'A';"
        "insert into orbex_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,"
        "  id_tipificacao_gado, id_especie_gado_nota, quantidade, peso_liquido, valor_unitario, valor_unitario_original,"
        "  desconto, tipo_bonus, valor_bonus, valor_desconto_funrural) values"
        "  (1, 9301, 'M', 9401, 9501, 9201, 10, 250.5, 310, 300, 2, 'V', 1.5, 77.66),"
        "  (2, 9301, 'M', 9402, 9501, 9202, 2, 100.1, 300.15, 300, null, 'P', 1.5, 30.05),"
        "  (3, 9301, 'V', 9401, 9501, 9201, 4, 900, 300, 300, 0, null, null, 0),"
        "  (4, 9301, 'M', 9401, 9502, 9201, 0, 0, 300, 300, 0, null, null, 0);"
        "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, cancelado, valor_despesas) values"
        "  (9901, 9101, 0, 100), (9902, 9101, 1, 999);"
        "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values (1, 9901, 9301), (2, 9902, 9301);"
        "insert into orbex_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota, sequencial_nota_entrada)"
        "  values (1, 9901, 'F', 7701), (2, 9901, 'C', 7702);"
        "insert into orbex_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
        "  codigo_tipo_imposto, imposto_creditado) values (1, 7701, 5, 12.34), (2, 7701, 11, 5), (3, 7702, 5, 1000);"
        "insert into orbex_fin.indice (codigo_indice, descricao, cifra) values (1, 'REAL', 'R$')"
        "  on conflict (codigo_indice) do update set cifra = 'R$';"));
    // Desconto and DESCONTO EFETUADO are different things: the first is the typification's 3 %,
    // the second the discount entered on the row, 2 for the first row and 0 where it is null.
    const QStringList colunas = {"ID_LOTE_ABATE_PRECO", "TIPIFICACAO", "Desconto", "DESCONTO EFETUADO", "QUANTIDADE_ACERTO",
                                 "UNITARIO_CALCULADO", "TOTAL", "TOTAL_GERAL", "VALOR_FUNRURAL", "VALOR_TOTAL_GERAL",
                                 "PERCENTUAL_ESPECIE", "PERCENTUAL_TOTAL", "UNIDADE_BONUS", "QUANTIDADE_TOTAL", "TIPO_PESO"};
    // Row totals use the agreed price, 310, and not the calculated 295.50. They keep four
    // decimals, whereas the gross is rounded, so the gross, Funrural and net repeat the lot's
    // values on each row. The advance comes in as a parameter. Taxes are taken from the note of
    // kind F; the 1000 on the other note would otherwise wreck the net.
    EXPECT_EQ(abre(ordem_compra::SqlLoteAbatePreco(),
                   {{"ID_LOTE_ABATE", 9301}, {"TIPO_PESO", "M"}, {"ID_ORDEM_COMPRA_GADO", 9101}, {"CODIGO_EMPRESA", 1},
                    {"ADIANTAMENTO", 50}},
                   colunas),
              "1;MED;3;2;10;295,5;5177;7180;107,71;6904,95;72,1;72,1;R$;12;Morto | "
              "2;MED;3;0;2;304,5;2003,001;7180;107,71;6904,95;27,9;27,9;%;12;Morto");
}

// Compares the real yield, slaughtered weight over net farm weight, in an ordinary case and in the
// one where the divisor becomes zero.
TEST_F(LoteAbateBanco, NegociacaoPorLoteRendimentoSemDividirPorZero) {
    // 510 kg slaughtered over 1000 - 30 = 970 kg: 52.58 %. With 30 kg at the farm and 30
    // of discounts the yield is 0 instead of a division by zero.
    base.exec(QStringLiteral(
        "update orbex_pec.lote_abate set peso_fazenda = 1000, rendimento_negociado = 52 where id_lote_abate = 9303;"
        "insert into orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, peso1, peso2) values"
        "  (41, 9303, 9201, 250, 260), (42, 9303, 9201, 0, null);"
        "insert into orbex_pec.registro_abate (id_registro_abate, id_lote_abate) values (1, 9303);"
        "insert into orbex_pec.registro_abate_ocorrencia (id_registro_abate_ocorrencia, id_registro_abate, desconto_quilos)"
        "  values (1, 1, 30);"));
    const QStringList colunas = {"ID_LOTE_ABATE", "PESO_FAZENDA", "PESO_ABATE", "DESCONTO_QUILOS", "PESO_FAZENDA_LIQUIDO",
                                 "RENDIMENTO"};
    // The 510 kg are 250 + 260; weighing 42, with zero and null, adds nothing and must not blank
    // the sum. The yield is 510 / 970, so the negotiated 52 % plays no part in it.
    EXPECT_EQ(abre(ordem_compra::SqlLoteAbateNegociacao(), {{"ID_ORDEM_COMPRA", 9102}}, colunas),
              "9303;1000;510;30;970;52,58");
    // Now 30 - 30 leaves a net farm weight of 0 while 510 kg were still slaughtered. The row must
    // stay in the list with a yield of 0, since an error here would stop the whole statement.
    base.exec(QStringLiteral("update orbex_pec.lote_abate set peso_fazenda = 30 where id_lote_abate = 9303"));
    EXPECT_EQ(abre(ordem_compra::SqlLoteAbateNegociacao(), {{"ID_ORDEM_COMPRA", 9102}}, colunas),
              "9303;30;510;30;0;0");
}

}  // namespace
