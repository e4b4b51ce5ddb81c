// The items of an order as the editor saves them: the checks before a post in their
// order, the price situation read from the quota, its releases and the origination
// table, the broker's commission, the order's totals and the discount-table links that
// follow the items' species, all inside the item's own transaction.
//
// Scenario map. Orders built per test on company 1 of the demo plant (species 1 BOI,
// 2 VACA and 4 NOVILHO have weighing classifications there; 3 NOVILHA loses its own in
// the test of the checks); breed "NE" (Nelore) is the only one. The editor is created without
// being shown and each item is saved as its dialog saves it (post, apply, commit).

#include <gtest/gtest.h>

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/purchase/U_OrdemCompraItens.h"
#include "tests/purchase/FixtureOrdemCompra.h"
#include "tests/support/OrdemCompraBuilder.h"

namespace {

using testsupport::GravacaoOrdemCompra;
using testsupport::OrdemCompraBuilder;
using testsupport::PrecoLote;

// Fixture that drives two objects at once: lista holds the order's row and detalhe, created by
// editor(), holds its items. Tests call editor() first, because itens(), item(), novoItem() and
// grava() all go through detalhe, while parametroCompra() needs the list that editor() opens.
// Results are read back from the database with doItem() and vinculos(), so they show what was
// really stored and not what the dataset still holds.
class ItensOrdemCompra : public GravacaoOrdemCompra {
protected:
    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        // The demo's breeds and tables stand aside: each test states the ones it needs,
        // and starts without a price regime or discount control.
        base.exec(QStringLiteral("delete from orbex_pec.raca"));
        // The link counts in the discount tests are exact, so no demo table may be left to join
        // in.
        base.exec(QStringLiteral("delete from orbex_pec.tabela_desconto"));
        // Both switches go off for every company; a test turns on what it needs with
        // parametroCompra(), which touches company 1 alone.
        base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set validar_cota_oc = 0, controle_desconto = 0"));
        // Key 900 is what the tests expect in id_raca once the code "NE" has been resolved.
        base.exec(QStringLiteral("insert into orbex_pec.raca (id_raca, codigo_raca, descricao) values (900, 'NE', 'NELORE')"));
    }
    void TearDown() override {
        // The editor goes before the parent's teardown because its MainTable points into lista.
        // The null check covers a test that stops before editor() has created anything.
        if (detalhe != nullptr) detalhe->Free();
        detalhe = nullptr;
        GravacaoOrdemCompra::TearDown();
    }
    // Opens the order in the list and builds the editor on top of it without showing it. Call it
    // once per test: TearDown frees the one editor that detalhe points to.
    TF_OrdemCompraDetalhe& editor(qint64 ordem) {
        abreLista(ordem);
        detalhe = ui::Create<TF_OrdemCompraDetalhe>(nullptr);
        // As the list hands its row over when it opens the editor.
        detalhe->MainTable = &lista->MainTable;
        // The company is set before Open because the query is read for that parameter value.
        detalhe->Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
        detalhe->Q_Parametros.Open();
        // Runs last, when the order's row and the company's parameters are already in place.
        detalhe->AtivaQuery();
        return *detalhe;
    }
    // Takes the text of an SQL SET list. The list keeps the row it read at Open, so the query is
    // closed and reopened for the new values to count. Calls add up: a later call that sets just
    // validar_cota_metodo leaves validar_cota_oc as the earlier one put it.
    void parametroCompra(const QString& sets) {
        base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set %1 where codigo_empresa = 1").arg(sets));
        lista->Q_Parametro_Compra.Close();
        lista->Q_Parametro_Compra.Open();
    }
    db::Query& itens() { return detalhe->Q_Item_Ordem_Compra_Gado; }
    // Names pass through UTF-8 because many fields have accents, such as "Média de Peso".
    db::Field& item(const char* nome) { return itens().FieldByName(QString::fromUtf8(nome)); }
    // Leaves a complete item in insert state without saving it, so a test can still spoil or
    // change one field before grava().
    void novoItem(int especie, double quantidade, double peso, double valor, const QString& forma = QStringLiteral("VI")) {
        itens().Append();
        item("CODIGO_RACA").SetAsString(QStringLiteral("NE"));
        item("Código").SetAsInteger(especie);
        item("Quantidade").SetAsFloat(quantidade);
        item("Média de Peso").SetAsFloat(peso);
        item("Valor Arroba").SetAsFloat(valor);
        item("FORMA_PAGAMENTO").SetAsString(forma);
    }
    // Saves the current item as its dialog does; the message of a refusal, empty when saved.
    QString grava() {
        // Messages pile up in seam over the whole test; the count taken here tells a message of
        // this save from an older one.
        const size_t antes = seam.messages.size();
        try {
            // Only EAbort counts as a refusal. Another exception leaves grava() and fails the
            // test.
            forms::GravaEmTransacao(itens(), {}, {});
        } catch (const db::EAbort&) {
            // An abort without a new message returns a marker, so it cannot be taken for the empty
            // string of a successful save.
            return seam.messages.size() > antes ? seam.messages.back().text : QStringLiteral("<abort sem mensagem>");
        }
        // A save that goes through but shows a message also returns a non-empty text. Comparing
        // grava() with QString() therefore proves both that the item was saved and that nothing
        // was shown.
        return seam.messages.size() > antes ? QStringLiteral("<mensagem ao gravar: ") + seam.messages.back().text + '>' : QString();
    }
    // Finds the row by order and species, so it suits orders with one item per species. When the
    // row is gone the result is a null QVariant, which the deletion test relies on.
    QVariant doItem(qint64 ordem, int especie, const char* coluna) {
        return valor(QStringLiteral("select %1 from orbex_pec.item_ordem_compra_gado where id_ordem_compra_gado = %2 and id_especie_gado = %3")
                         .arg(QString::fromUtf8(coluna))
                         .arg(ordem)
                         .arg(especie));
    }
    // Counts the discount tables linked to the order as the database has them, which also shows
    // whether a refused save was rolled back.
    qint64 vinculos(qint64 ordem) {
        return valor(QStringLiteral("select count(*) from orbex_pec.ordem_compra_tabela_desconto where id_ordem_compra_gado = %1").arg(ordem))
            .toLongLong();
    }

    // Null until editor() runs; owned by the fixture and released in TearDown.
    TF_OrdemCompraDetalhe* detalhe = nullptr;
};

// Each refusal comes from an otherwise valid item with one field spoiled, so the message can be
// traced to that field.
TEST_F(ItensOrdemCompra, ChecagensNaOrdemEAEspecieRepetida) {
    const qint64 ordem = OrdemCompraBuilder(base).item(1, 10, 18, 300).cria();
    editor(ordem);
    struct Caso {
        const char* campo;
        QVariant valor;
        const char* mensagem;
    } casos[] = {
        {"CODIGO_RACA", QVariant(), "ATENÇÃO: Raça não informada! "},
        {"CODIGO_RACA", QStringLiteral("  "), "ATENÇÃO: Raça não informada! "},
        {"Código", QVariant(), "ATENÇÃO: Espécie não informada! "},
        {"Quantidade", QVariant(), "ATENÇÃO: Quantidade não informada! "},
        {"Média de Peso", QVariant(), "ATENÇÃO: Média de peso não informada! "},
        {"Valor Arroba", QVariant(), "ATENÇÃO: Valor unitário não informado! "},
        {"CODIGO_RACA", QStringLiteral("XX"), "Atenção: Raça não cadastrada!"},
        {"Código", 77, "Atenção: Espécie não cadastrada!"},
        {"Código", 1, "Atenção: A espécie informada já foi cadastrada para esta ordem de compra."},
        // Species 3 has classifications of company 1 removed below.
        {"Código", 3, "Atenção! Não existe classificação pesagem para a Espécie Informada!"},
    };
    // Must come before the loop, whose last case expects species 3 to have no classification. The
    // base item uses species 2 and is not affected.
    base.exec(QStringLiteral("delete from orbex_pec.classificacao_pesagem where id_especie_gado = 3 and codigo_empresa = 1"));
    for (const Caso& c : casos) {
        novoItem(2, 5, 14, 280);
        // An empty QVariant clears the field; the two-blank breed shows that blanks count as not
        // informed.
        item(c.campo).SetValue(c.valor);
        EXPECT_EQ(grava(), QString::fromUtf8(c.mensagem)) << c.campo;
        // A refused item stays open in the dataset, so it is dropped before the next case appends
        // its own.
        itens().Cancel();
    }
    // The one row left is the builder's item: none of the ten refusals stored anything.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.item_ordem_compra_gado where id_ordem_compra_gado = %1").arg(ordem)).toInt(), 1);

    // The repeated species is an error; the others warnings.
    novoItem(1, 5, 14, 280);
    // The text was already checked in the loop; this save is repeated for the type of its message.
    grava();
    EXPECT_EQ(seam.messages.back().type, ui::MsgDlgType::Error);
    itens().Cancel();

    // Altering the item without changing its species passes; the breed key follows the code.
    itens().First();
    // The repeated-species check must not count the item against itself: species 1 is already in
    // the order, but in this very row.
    itens().Edit();
    item("CODIGO_RACA").SetAsString(QStringLiteral("NE"));
    item("Quantidade").SetAsFloat(12);
    EXPECT_EQ(grava(), QString());
    EXPECT_EQ(doItem(ordem, 1, "quantidade").toInt(), 12);
    EXPECT_EQ(doItem(ordem, 1, "id_raca").toInt(), 900);

    // A new item takes its defaults.
    novoItem(2, 5, 14, 280);
    EXPECT_EQ(grava(), QString());
    EXPECT_EQ(doItem(ordem, 2, "forma_pagamento").toString(), QStringLiteral("VI"));
    // With validar_cota_oc at 0 no quota is consulted and the item is stored as "O".
    EXPECT_EQ(doItem(ordem, 2, "situacao").toString(), QStringLiteral("O"));
    EXPECT_FALSE(doItem(ordem, 2, "usuario_criacao").toString().isEmpty());
}

// Takes one order through three regimes in turn: quota with method "G", quota with method "F",
// then the origination table. Each uses a different species, so the items do not collide with the
// one-species rule.
TEST_F(ItensOrdemCompra, SituacaoPelaCotaPelasLiberacoesEPelaOriginacao) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    // A farm with a postal code gives the order its state.
    base.exec(QStringLiteral("update orbex_pec.propriedade_rural set cep = (select min(cep) from orbex_fin.cep) where id_propriedade_rural ="
                             " (select id_propriedade_rural from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1)").arg(ordem));
    // Opened after the farm received its postal code, so that the UF read below from the list's
    // row is already filled.
    editor(ordem);
    // The quota of the order's slaughter day for species 1 of the order's state.
    base.exec(QStringLiteral("insert into orbex_pec.cota_compra_gado values (901, 1, (select data_abate from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1))").arg(ordem));
    const QString uf = lista->MainTable.FieldByName(QStringLiteral("UF")).AsString();
    ASSERT_FALSE(uf.isEmpty());
    // Cash 300 and term 310 for species 1 alone; the lack of a row for species 2 is what the
    // method "F" step depends on.
    base.exec(QStringLiteral("insert into orbex_pec.item_cota_compra_gado values (901, 901, 1, '%1', 300, 310)").arg(uf));
    parametroCompra(QStringLiteral("validar_cota_oc = 1, validar_cota_metodo = 'G', cota_abate_data_digitacao = 0"));
    novoItem(1, 10, 18, 300.01);
    EXPECT_EQ(grava(), QStringLiteral("Valor ultrapassa a Cota! O Valor à Vista permitido é 300,00"));
    // Written while the refused item is still open. The next save already quotes 1.305,50, so
    // releases are looked up at each save and not kept from an earlier one.
    base.exec(QStringLiteral("insert into orbex_pec.liberacao_cota values (901, 1, %1, 1, 'VI', (select data_abate from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1), 1305.5)").arg(ordem));
    // The same item is corrected and saved again, since a refusal leaves it in insert state. One
    // cent above the release is refused, and the exact value passes.
    item("Valor Arroba").SetAsFloat(1305.51);
    EXPECT_EQ(grava(), QStringLiteral("Valor ultrapassa a Cota! O Valor à Vista permitido é 1.305,50"));
    item("Valor Arroba").SetAsFloat(1305.5);
    EXPECT_EQ(grava(), QString());
    // "L" and not "O": 1305.5 is far above the quota's 300 and is accepted through the release
    // alone.
    EXPECT_EQ(doItem(ordem, 1, "situacao").toString(), QStringLiteral("L"));

    // Another method: no quota for species 2 waits for a release.
    parametroCompra(QStringLiteral("validar_cota_metodo = 'F'"));
    novoItem(2, 5, 14, 280);
    EXPECT_EQ(grava(), QString());
    EXPECT_EQ(doItem(ordem, 2, "situacao").toString(), QStringLiteral("A"));

    // The origination table: base 300, margin 15.
    base.exec(QStringLiteral("insert into orbex_pec.preco_originacao values (901, 1, 'TABELA MS', now() - interval '1 day', now() + interval '1 day', 'A', 0)"));
    base.exec(QStringLiteral("insert into orbex_pec.preco_originacao_item values (901, 901, 4, 300, 15)"));
    // The order's row is put in edit and given the table's key without a post here.
    lista->MainTable.Edit();
    lista->MainTable.FieldByName(QStringLiteral("id_preco_originacao")).SetAsInteger(901);
    parametroCompra(QStringLiteral("validar_cota_oc = 2"));
    // The margin is an amount added to the base: 300 + 15 = 315, the highest price still inside
    // it. One cent more would give "AM".
    novoItem(4, 5, 14, 315);
    EXPECT_EQ(grava(), QString());
    EXPECT_EQ(doItem(ordem, 4, "situacao").toString(), QStringLiteral("DM"));
    novoItem(5, 5, 14, 100);
    // The refusal quotes the species by code and name, so the name is filled by hand here, where
    // no dialog looks it up. The price of 100 plays no part: species 5 has no row in table 901.
    item("Espécie do Gado").SetAsString(QStringLiteral("TOURO"));
    EXPECT_EQ(grava(), QStringLiteral("Atenção! Espécie 5-TOURO não localizada na Tabela de Preço Originação 901 - TABELA MS"));
}

// Covers the lookups one by one and then their effect on saved items.
TEST_F(ItensOrdemCompra, ComissaoDoAssessorPorEspecie) {
    // Broker 9101 is paid per species: BOI 1,5 %, VACA 2 %; species 3 has no rate.
    base.exec(QStringLiteral("insert into orbex_pec.tipo_comissao values (91, 'POR ESPÉCIE', 'P', 'E', 1)"));
    base.exec(QStringLiteral("insert into orbex_pec.tipo_comissao_especie values (911, 91, 1, 1.5), (912, 91, 2, 2)"));
    const qint64 assessor = valor(QStringLiteral("select min(id_entidade) from orbex_pec.assessor_pecuario")).toLongLong();
    base.exec(QStringLiteral("update orbex_pec.assessor_pecuario set id_tipo_comissao = 91 where id_entidade = %1").arg(assessor));
    // The order stores the broker's id_entidade, while ComissaoEspecie() is asked by
    // codigo_entidade, so both are needed.
    const QString codigo = valor(QStringLiteral("select codigo_entidade from orbex_ven.entidade where id_entidade = %1").arg(assessor)).toString();
    const qint64 ordem = OrdemCompraBuilder(base).coluna(QStringLiteral("id_entidade_acessor"), assessor).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);

    const TComissaoEspecie c = d.ComissaoEspecie(codigo);
    EXPECT_EQ(c.idEspecieComissao, 91);
    EXPECT_EQ(c.utiliza, 1);
    EXPECT_EQ(c.permite_alterar_aliquota, 1);
    // Without a broker code the flags come back as zero instead of an error.
    const TComissaoEspecie vazio = d.ComissaoEspecie(QString());
    EXPECT_EQ(vazio.utiliza, 0);
    EXPECT_EQ(vazio.permite_alterar_aliquota, 0);
    EXPECT_DOUBLE_EQ(d.aliquotaComissaoEspecie(91, 2), 2);
    try {
        // A species without a rate throws instead of returning 0, which would pass for a real
        // rate. The line after it is reached only if nothing was thrown.
        d.aliquotaComissaoEspecie(91, 3);
        ADD_FAILURE() << "sem alíquota";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos "
                                 "itens no Tipo de Comissão [91]"));
    }

    // An empty rate is filled from the species; a typed one is kept.
    novoItem(1, 10, 18, 300);
    EXPECT_EQ(grava(), QString());
    EXPECT_DOUBLE_EQ(doItem(ordem, 1, "aliquota_comissao").toDouble(), 1.5);
    novoItem(2, 5, 14, 280);
    // The typed 0.75 must survive although the species' own rate is 2.
    item("ALIQUOTA_COMISSAO").SetAsFloat(0.75);
    EXPECT_EQ(grava(), QString());
    EXPECT_DOUBLE_EQ(doItem(ordem, 2, "aliquota_comissao").toDouble(), 0.75);
}

TEST_F(ItensOrdemCompra, TotaisDaOrdemAoIncluirEExcluir) {
    const qint64 ordem = OrdemCompraBuilder(base).item(1, 10, 18, 300).cria();
    // The pauta value is per head: 10 head at 2000 give 20000 of the order's total.
    base.exec(QStringLiteral("update orbex_pec.item_ordem_compra_gado set valor_pauta = 2000 where id_ordem_compra_gado = %1").arg(ordem));
    // Clearing the postal code leaves the order without a state, and so the ICMS total at zero.
    // Done before the editor opens the order.
    base.exec(QStringLiteral("update orbex_pec.propriedade_rural set aliquota_funrural = 1.5, cep = null where id_propriedade_rural ="
                             " (select id_propriedade_rural from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1)").arg(ordem));
    TF_OrdemCompraDetalhe& d = editor(ordem);
    // Reads the order's row in the list, where CalculaTotais() leaves its results.
    auto total = [this](const char* c) { return lista->MainTable.FieldByName(QString::fromUtf8(c)).AsFloat(); };

    novoItem(2, 5, 14, 280);
    item("Valor Pauta").SetAsFloat(1500);
    ASSERT_EQ(grava(), QString());
    // Called by hand because grava() saves the item alone; the item buttons recompute the totals
    // themselves.
    d.CalculaTotais();
    // 10 × 18 × 300 + 5 × 14 × 280; pauta 10 × 2000 + 5 × 1500; Funrural 1,5 % of it; no state, no ICMS.
    EXPECT_DOUBLE_EQ(total("Valor Total"), 73600);
    EXPECT_DOUBLE_EQ(total("TOTAL_PAUTA"), 27500);
    EXPECT_DOUBLE_EQ(total("CABECA"), 15);
    EXPECT_DOUBLE_EQ(total("VALOR_FUNRURAL"), 412.5);
    EXPECT_DOUBLE_EQ(total("VALOR_ICMS"), 0);

    // The first item is the builder's BOI. What remains is 5 × 14 × 280 = 19600, pauta 5 × 1500 =
    // 7500 and 1.5 % of that, 112.5.
    itens().First();
    forms::ExcluiEmTransacao(itens(), {}, {});
    d.CalculaTotais();
    EXPECT_DOUBLE_EQ(total("Valor Total"), 19600);
    EXPECT_DOUBLE_EQ(total("TOTAL_PAUTA"), 7500);
    EXPECT_DOUBLE_EQ(total("CABECA"), 5);
    EXPECT_DOUBLE_EQ(total("VALOR_FUNRURAL"), 112.5);
}

TEST_F(ItensOrdemCompra, TabelasDeDescontoSeguemAsEspeciesDosItens) {
    // Company 1's tables: two rows on BOI classifications, one on VACA.
    base.exec(QStringLiteral("insert into orbex_pec.tabela_desconto values (9001, 1, 101, 1, 1, 2), (9002, 1, 102, 1, 1, 1),"
                             " (9003, 1, 111, 1, 1, 3)"));
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    editor(ordem);
    // Turned on before the first save, since the links are made as each item is saved.
    parametroCompra(QStringLiteral("controle_desconto = 1"));

    novoItem(1, 10, 18, 300);
    ASSERT_EQ(grava(), QString());
    // BOI brings 9001 and 9002; 9003 belongs to VACA and waits for an item of that species.
    EXPECT_EQ(vinculos(ordem), 2);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select percentual_desconto from orbex_pec.ordem_compra_tabela_desconto"
                                          " where id_ordem_compra_gado = %1 and id_tabela_desconto = 9001").arg(ordem)).toDouble(), 2);

    // A refused save leaves the links as they were: the VACA item is stopped by its
    // justification after its tables were linked in the same transaction.
    detalhe->vJustificativaVisivel = true;
    novoItem(2, 5, 14, 280);
    EXPECT_EQ(grava(), QStringLiteral("É necessário informar uma Justificativa para a inclusão do item!"));
    // Still BOI's two: the link to 9003 was undone together with the refused item.
    EXPECT_EQ(vinculos(ordem), 2);
    // The item is still open after the refusal, so filling the one missing field is enough to save
    // it and bring the count to 2 + 1.
    item("JUSTIFICATIVA").SetAsString(QStringLiteral("Aditivo negociado com o pecuarista"));
    ASSERT_EQ(grava(), QString());
    EXPECT_EQ(vinculos(ordem), 3);
    // Back to false so that the edits below are saved without the flag set by this test.
    detalhe->vJustificativaVisivel = false;

    // Moving the VACA item to NOVILHA unlinks VACA's table; BOI's stay.
    itens().Last();
    itens().Edit();
    // Species 3 keeps its classifications in this test, so the save passes, and it has no discount
    // table of its own: 3 − 1 leaves 2.
    item("Código").SetAsInteger(3);
    ASSERT_EQ(grava(), QString());
    EXPECT_EQ(vinculos(ordem), 2);

    // Deleting the BOI item removes its tables.
    itens().First();
    forms::ExcluiEmTransacao(itens(), {}, {});
    // Zero and not one, because the remaining item is the NOVILHA, which has no tables.
    EXPECT_EQ(vinculos(ordem), 0);
}

// The opposite of the plain species change: the old species' table must stay when another item of
// the order still has that species.
TEST_F(ItensOrdemCompra, TrocaDeEspecieGuardaAsTabelasQueOutroItemUsa) {
    base.exec(QStringLiteral("insert into orbex_pec.tabela_desconto values (9001, 1, 101, 1, 1, 2), (9003, 1, 111, 1, 1, 3)"));
    // Two BOI items saved before the one-species rule (written directly), both linked.
    const qint64 ordem = OrdemCompraBuilder(base).item(1, 10, 18, 300).item(1, 4, 17, 300).cria();
    // Gives the directly written items a registered breed, so the edited one passes the breed
    // check without typing it.
    base.exec(QStringLiteral("update orbex_pec.item_ordem_compra_gado set id_raca = 900 where id_ordem_compra_gado = %1").arg(ordem));
    // These items did not go through the editor, so the link that saving would have made is
    // written here.
    base.exec(QStringLiteral("insert into orbex_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto, id_tabela_desconto,"
                             " id_ordem_compra_gado, percentual_desconto) values (9101, 9001, %1, 2)").arg(ordem));
    editor(ordem);
    parametroCompra(QStringLiteral("controle_desconto = 1"));
    itens().Last();
    itens().Edit();
    // One BOI becomes VACA: 9003 is added, and 9001 stays for the other BOI. Unlinking by the old
    // species alone would lose it.
    item("Código").SetAsInteger(2);
    ASSERT_EQ(grava(), QString());
    EXPECT_EQ(valor(QStringLiteral("select string_agg(id_tabela_desconto::text, ',' order by id_tabela_desconto)"
                                   " from orbex_pec.ordem_compra_tabela_desconto where id_ordem_compra_gado = %1").arg(ordem)).toString(),
              QStringLiteral("9001,9003"));
}

// RecalculaComissaoItens() acts when the broker differs from vAssessorAnterior and the order's
// status allows it; the test tries each condition separately.
TEST_F(ItensOrdemCompra, NovoAssessorDeOrdemEmModificacaoRecalculaAsComissoes) {
    base.exec(QStringLiteral("insert into orbex_pec.tipo_comissao values (91, 'POR ESPÉCIE', 'P', 'E', 0)"));
    base.exec(QStringLiteral("insert into orbex_pec.tipo_comissao_especie values (911, 91, 1, 1.5), (912, 91, 2, 2)"));
    const qint64 assessor = valor(QStringLiteral("select min(id_entidade) from orbex_pec.assessor_pecuario")).toLongLong();
    base.exec(QStringLiteral("update orbex_pec.assessor_pecuario set id_tipo_comissao = 91 where id_entidade = %1").arg(assessor));
    const qint64 codigo = valor(QStringLiteral("select codigo_entidade from orbex_ven.entidade where id_entidade = %1").arg(assessor)).toLongLong();
    const qint64 ordem = OrdemCompraBuilder(base).situacao(QStringLiteral("FE")).coluna(QStringLiteral("id_modifica_oc"), 7)
                             .item(1, 10, 18, 300).item(2, 5, 14, 280).cria();
    // A rate of 0.5 matches neither species' rate, so a changed value can come only from the
    // recalculation.
    base.exec(QStringLiteral("update orbex_pec.item_ordem_compra_gado set id_raca = 900, aliquota_comissao = 0.5 where id_ordem_compra_gado = %1").arg(ordem));
    TF_OrdemCompraDetalhe& d = editor(ordem);
    // Zero stands for another previous broker, which makes the code set below a change.
    d.vAssessorAnterior = 0;
    edita();
    campo("Código Assessor").SetAsInteger(codigo);
    d.RecalculaComissaoItens();
    EXPECT_TRUE(d.DBGrid13->ColumnByField(QStringLiteral("ALIQUOTA_COMISSAO"))->Visible());
    EXPECT_DOUBLE_EQ(doItem(ordem, 1, "aliquota_comissao").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(doItem(ordem, 2, "aliquota_comissao").toDouble(), 2);
    // The method remembers the broker it worked for, which is why the next call leaves the items
    // alone.
    EXPECT_EQ(d.vAssessorAnterior, codigo);

    // The same broker again changes nothing; a pending order is not recalculated.
    base.exec(QStringLiteral("update orbex_pec.item_ordem_compra_gado set aliquota_comissao = 0.5 where id_ordem_compra_gado = %1").arg(ordem));
    d.RecalculaComissaoItens();
    EXPECT_DOUBLE_EQ(doItem(ordem, 1, "aliquota_comissao").toDouble(), 0.5);
    // Clears the remembered broker again, so that the pending status, and not the same-broker
    // rule, is what stops this call.
    d.vAssessorAnterior = 0;
    campo("Situação").SetAsString(QStringLiteral("PE"));
    d.RecalculaComissaoItens();
    EXPECT_DOUBLE_EQ(doItem(ordem, 1, "aliquota_comissao").toDouble(), 0.5);
}

// The check returns true when the negotiation may go on and false, with a message, when the closed
// lot bars it.
TEST_F(ItensOrdemCompra, LoteEncerradoBarraANegociacaoSoComEspecieNegociada) {
    const qint64 ordem = OrdemCompraBuilder(base).item(1, 10, 18, 300).lote({PrecoLote{}}).cria();
    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_encerramento = current_date, usuario_encerramento = 'SUPERVISOR'"
                             " where id_ordem_compra_gado = %1").arg(ordem));
    TF_OrdemCompraDetalhe& d = editor(ordem);
    base.exec(QStringLiteral("update orbex_pec.parametros set validar_especie_negociada_oc = 0 where codigo_empresa = 1"));
    // This switch is in the editor's own Q_Parametros, which parametroCompra() does not reload, so
    // it is reopened here by hand after each change.
    d.Q_Parametros.Close();
    d.Q_Parametros.Open();
    EXPECT_TRUE(d.validarLoteEncerradoComNegociacaoOC());
    base.exec(QStringLiteral("update orbex_pec.parametros set validar_especie_negociada_oc = 1 where codigo_empresa = 1"));
    d.Q_Parametros.Close();
    d.Q_Parametros.Open();
    EXPECT_FALSE(d.validarLoteEncerradoComNegociacaoOC());
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("Atenção!! O Lote já foi encerrado."));
    EXPECT_EQ(seam.messages.back().caption, QStringLiteral("Atenção"));
    // The closing date stays and only the user is cleared: a lot without a closing user does not
    // bar the negotiation, even with the switch on.
    base.exec(QStringLiteral("update orbex_pec.lote_abate set usuario_encerramento = null where id_ordem_compra_gado = %1").arg(ordem));
    EXPECT_TRUE(d.validarLoteEncerradoComNegociacaoOC());
}

// Goes through the real buttons, so what other tests call by hand, such as CalculaTotais(), has to
// happen by itself here.
TEST_F(ItensOrdemCompra, BotoesDeItemPeloDialogoComTotaisEAuditoria) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    // Filled inside the handler and checked after the click; it would stay 0 if the dialog never
    // opened.
    int alturas = 0;
    // Registered before the click because the handler runs during the dialog's modal call and
    // plays the user. The cast to a reference throws if some other window opens.
    seam.OnShowModal([&](QWidget& janela) {
        auto& dialogo = dynamic_cast<TF_OrdemCompraItens&>(janela);
        alturas = dialogo.ClientHeight();
        EXPECT_FALSE(dialogo.mmJustificativa->Visible());
        EXPECT_TRUE(dialogo.DBEdit5->Enabled());
        // The payment form is already there before anything is typed, since this item does not
        // come from novoItem().
        EXPECT_EQ(item("FORMA_PAGAMENTO").AsString(), QStringLiteral("VI"));
        item("CODIGO_RACA").SetAsString(QStringLiteral("NE"));
        item("Código").SetAsInteger(1);
        // Leaving the species field looks up its name; the handler is called directly as no focus
        // moves in the test.
        dialogo.DBEdit1Exit(nullptr);
        EXPECT_EQ(item("Espécie do Gado").AsString(), QStringLiteral("BOI"));
        item("Quantidade").SetAsFloat(10);
        item("Média de Peso").SetAsFloat(18);
        item("Valor Arroba").SetAsFloat(300);
        dialogo.B_Grava->Click();
        return static_cast<int>(ui::mrOk);
    });
    d.SpeedButton6->Click();
    EXPECT_EQ(alturas, 256);
    EXPECT_EQ(doItem(ordem, 1, "quantidade").toInt(), 10);
    // 10 × 18 × 300 = 54000, with no call to CalculaTotais() in the test.
    EXPECT_DOUBLE_EQ(campo("Valor Total").AsFloat(), 54000);
    EXPECT_DOUBLE_EQ(campo("CABECA").AsFloat(), 10);
    // In the list's own formats.
    EXPECT_EQ(d.DBEdtCabeca->Text(), QStringLiteral("10,00"));
    EXPECT_EQ(d.DBEdtValorTotal->Text(), QStringLiteral("54.000,00"));

    // Deleting asks, writes the item as it was to the audit log and recomputes the totals.
    seam.AnswerMessage(ui::mrYes);
    d.SpeedButton13->Click();
    EXPECT_TRUE(doItem(ordem, 1, "quantidade").isNull());
    EXPECT_DOUBLE_EQ(campo("Valor Total").AsFloat(), 0);
    // Quantity, weight and price are those the row had before it was deleted.
    EXPECT_EQ(d.Auditoria, QStringLiteral("Espécie: BOI - Quantidade: 10 - Peso: 18 - Valor: 300"));
}

TEST_F(ItensOrdemCompra, EspecieInativaNoDialogo) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    editor(ordem);
    base.exec(QStringLiteral("update orbex_pec.especie_gado set ativo = 0 where id_especie_gado = 5"));
    auto* dialogo = ui::Create<TF_OrdemCompraItens>(nullptr);
    itens().Append();
    item("Código").SetAsInteger(5);
    // Filled beforehand so that the null expected after the abort shows the name was cleared.
    item("Espécie do Gado").SetAsString(QStringLiteral("TOURO"));
    EXPECT_THROW(dialogo->DBEdit1Exit(nullptr), db::EAbort);
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("Atenção! Esta espécie TOURO está inativado no sistema!"));
    EXPECT_TRUE(item("Espécie do Gado").IsNull());
    // Code 0 is treated as no species: no abort, and the name stays empty.
    item("Código").SetAsInteger(0);
    dialogo->DBEdit1Exit(nullptr);
    EXPECT_TRUE(item("Espécie do Gado").IsNull());
    // The open item is cancelled before the dialog is freed, leaving the items out of insert
    // state.
    itens().Cancel();
    dialogo->Free();
}

// An approved order is altered under three restraints: an authorisation before the dialog, locked
// fields on an existing item and a justification on a new one.
TEST_F(ItensOrdemCompra, AditivoDeOrdemAprovadaPedeAutorizacaoTravaEJustifica) {
    const qint64 ordem = OrdemCompraBuilder(base).situacao(QStringLiteral("AP")).item(1, 10, 18, 300).cria();
    base.exec(QStringLiteral("update orbex_pec.item_ordem_compra_gado set id_raca = 900 where id_ordem_compra_gado = %1").arg(ordem));
    // Changed before editor() opens Q_Parametros, so no reopening is needed.
    base.exec(QStringLiteral("update orbex_pec.parametros set validar_especie_negociada_oc = 0 where codigo_empresa = 1"));
    TF_OrdemCompraDetalhe& d = editor(ordem);
    // Method "F" never refuses a price, so the refusal further down can only concern the
    // justification.
    parametroCompra(QStringLiteral("validar_cota_oc = 1, validar_cota_metodo = 'F'"));
    ASSERT_TRUE(habilitaBotaoInclui());

    // Altering asks for the re-authentication first; a refusal opens no item dialog.
    QStringList mostradas;
    // Cancels whatever window appears and notes its name, to show that one window was opened and
    // that it was not the item dialog.
    seam.OnShowModal([&](QWidget& janela) {
        mostradas << janela.objectName();
        return static_cast<int>(ui::mrCancel);
    });
    EXPECT_THROW(d.SpeedButton11->Click(), db::EAbort);
    ASSERT_EQ(mostradas.size(), 1);
    EXPECT_EQ(dynamic_cast<TF_OrdemCompraItens*>(F_OrdemCompraItens), nullptr);
    EXPECT_NE(mostradas.front(), QStringLiteral("F_OrdemCompraItens"));

    // The altered item keeps breed, species and weight; the quantity stays open.
    itens().Edit();
    auto* dialogo = ui::Create<TF_OrdemCompraItens>(nullptr);
    dialogo->FormShow(nullptr);
    EXPECT_FALSE(dialogo->DBEdit5->Enabled());
    EXPECT_FALSE(dialogo->DBEdit1->Enabled());
    EXPECT_FALSE(dialogo->DBEdit3->Enabled());
    EXPECT_FALSE(dialogo->B_Novo->Enabled());
    EXPECT_TRUE(dialogo->DBEdit2->Enabled());
    EXPECT_TRUE(dialogo->DBEdit4->Enabled());
    EXPECT_FALSE(dialogo->mmJustificativa->Visible());
    EXPECT_EQ(dialogo->ClientHeight(), 256);
    itens().Cancel();

    // A new item of the approved order shows the justification, 344 pixels high.
    itens().Append();
    // The same dialog is shown again, now over an insert, and has to reopen the fields it locked
    // for the edit.
    dialogo->FormShow(nullptr);
    EXPECT_TRUE(dialogo->DBEdit5->Enabled());
    EXPECT_TRUE(dialogo->mmJustificativa->Visible());
    EXPECT_EQ(dialogo->ClientHeight(), 344);
    // The dialog raises the flag in the editor, and the item's save reads it there; this is the
    // link the discount test sets by hand.
    EXPECT_TRUE(d.vJustificativaVisivel);
    item("CODIGO_RACA").SetAsString(QStringLiteral("NE"));
    item("Código").SetAsInteger(2);
    item("Quantidade").SetAsFloat(5);
    item("Média de Peso").SetAsFloat(14);
    item("Valor Arroba").SetAsFloat(280);
    EXPECT_EQ(grava(), QStringLiteral("É necessário informar uma Justificativa para a inclusão do item!"));
    itens().Cancel();
    dialogo->Free();
    // The flag does not outlive the dialog; otherwise later saves would still ask for a
    // justification.
    EXPECT_FALSE(d.vJustificativaVisivel);
}

TEST_F(ItensOrdemCompra, PesquisasDeRacaEEspecieDoDialogo) {
    // The search window is a global shared between tests, so it is created only when none exists
    // yet.
    if (F_PesquisaGlobal5 == nullptr) F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    editor(ordem);
    base.exec(QStringLiteral("update orbex_pec.especie_gado set ativo = 0 where id_especie_gado = 5"));
    auto* dialogo = ui::Create<TF_OrdemCompraItens>(nullptr);
    itens().Append();
    // Starts at -1 to tell a search that never ran from one that found nothing.
    int linhas = -1;
    // Prepares the answer to the next search, so it is called before each key or click. The word
    // is captured by value because the handler runs after this call has returned.
    auto procura = [&](const QString& palavra) {
        seam.OnShowModal([&linhas, palavra](QWidget& janela) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(janela);
            pesquisa.Word_Search->SetText(palavra);
            pesquisa.B_Localiza->Click();
            linhas = pesquisa.Query.RecordCount();
            // OK is answered only when there is a row to choose; an empty result is cancelled.
            return static_cast<int>(linhas > 0 ? ui::mrOk : ui::mrCancel);
        });
    };
    int tecla = ui::VK_F3;
    procura(QStringLiteral("NEL"));
    // F3 in the breed field opens the search; the choice fills both the code and the description.
    dialogo->DBEdit5->OnKeyDown(nullptr, tecla, 0);
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(item("CODIGO_RACA").AsString(), QStringLiteral("NE"));
    EXPECT_EQ(item("DESCRICAO_RACA").AsString(), QStringLiteral("NELORE"));

    procura(QStringLiteral("VACA"));
    dialogo->DBEdit1->OnKeyDown(nullptr, tecla, 0);
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(item("Código").AsInteger(), 2);
    EXPECT_EQ(item("Espécie do Gado").AsString(), QStringLiteral("VACA"));

    // An inactive species is not offered.
    procura(QStringLiteral("TOURO"));
    // The button leads to the same species search as F3. TOURO exists but is inactive, hence zero
    // rows.
    dialogo->SpeedButton12->Click();
    EXPECT_EQ(linhas, 0);
    // The cancelled search leaves the species chosen before, VACA, untouched.
    EXPECT_EQ(item("Código").AsInteger(), 2);
    itens().Cancel();
    dialogo->Free();
}

}  // namespace
