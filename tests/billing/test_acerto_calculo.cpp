// The settlement calculation without its window: the Funrural rate rule as one table
// (company switch, person type, incidence, exempt order, new or invoiced settlement),
// and the statements of the run on a small fixture whose values are worked by hand:
// the sub-total in each of its members (per species, expense spread, ICMS advance
// share, region 'DE', exempt gross-up in and out of SP, a partial batch, grouping by
// unit value, returns, batches already held), the in-state and out-of-state totals,
// the item count, the batches a settlement may still take and the invoice's species
// items.
//
// Fixture: company 1 (MS) buys by the arroba (15 kg) on carcass weight. Order 9001,
// batch 801 priced by carcass weight:
//   BOI   10 heads, 3000 kg at 300/@ = 3000 x 300 / 15 = 60000.00
//   VACA   5 heads, 1200 kg at 270/@ = 1200 x 270 / 15 = 21600.00
// plus a live-weight BOI row and a BOI row weighing 0, which never count. Batch 802
// (BOI, 2 heads, 450 kg at 300/@ = 9000.00) is already held by settlement 301.

#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "src/billing/ItemFaturamentoDetalheCalculo.h"
#include "tests/support/TestDatabase.h"

namespace {

TEST(AliquotaFunrural, RegraEmTabela) {
    // Company rates 1.5 (natural person) and 2.05 (legal entity); the farmer's own rate
    // 1.2 for an incidence other than 'R'; the invoiced settlement carries 2.3.
    testsupport::TestDatabase base;
    base.exec(QStringLiteral(
        "insert into orbex_pec.parametros (codigo_empresa, funrural_pessoa_fisica, funrural_pessoa_juridica)"
        "  values (1, 1.5, 2.05);"
        "insert into orbex_ven.entidade (id_entidade, codigo_entidade, tipo_entidade) values"
        "  (1, 101, 'F'), (2, 102, 'F'), (3, 103, 'J'), (4, 104, 'J');"
        "insert into orbex_pec.pecuarista (id_pecuarista, id_entidade, incidencia_funrural, aliquota_funrural) values"
        "  (1, 1, 'R', 9), (2, 2, 'P', 1.2), (3, 3, 'R', 9), (4, 4, 'P', 1.2)"));
    auto sessao = base.openSession();
    struct Caso {
        int chave;
        int entidade;  // 101 F/R, 102 F/P, 103 J/R, 104 J/P
        const char* tipo;
        int livre;
        const char* situacao;  // "N" new, "A" invoiced
        double esperada;
    };
    const Caso casos[] = {
        {1, 101, "F", 0, "N", 1.5},   {1, 103, "J", 0, "A", 2.05}, {1, 102, "F", 0, "A", 1.2},
        {1, 104, "J", 0, "N", 1.2},   {1, 101, "F", 1, "N", 0},    {1, 103, "J", 1, "A", 0},
        {0, 103, "J", 0, "N", 0},     {0, 104, "J", 0, "A", 0},    {0, 101, "F", 0, "N", 1.5},
        {0, 102, "F", 0, "N", 1.2},   {0, 101, "F", 0, "A", 2.3},  {0, 102, "F", 0, "A", 2.3},
        {0, 101, "F", 1, "N", 0},     {0, 102, "F", 1, "A", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.chave) + " " + std::to_string(c.entidade) + " " + std::to_string(c.livre) + c.situacao);
        // Two openings of the same settlement give the same rate.
        for (int abertura = 0; abertura < 2; ++abertura) {
            EntradaAliquotaFunrural e;
            e.utilizaAliquotaDesconto = c.chave;
            e.tipoEntidade = QString::fromLatin1(c.tipo);
            e.situacaoAcerto = QString::fromLatin1(c.situacao);
            e.aliquotaCadastro = AliquotaFunruralCadastro(*sessao, 1, c.entidade);
            e.aliquotaAcerto = 2.3;
            e.funruralLivre = c.livre;
            EXPECT_DOUBLE_EQ(AliquotaFunruralAcerto(e), c.esperada);
        }
    }
    EXPECT_DOUBLE_EQ(AliquotaFunruralCadastro(*sessao, 1, 999), 0);  // no farmer: 0
}

class CalculoAcerto : public ::testing::Test {
protected:
    void SetUp() override {
        base.exec(QStringLiteral(
            "insert into orbex_pec.parametros (codigo_empresa, imprime_despesas_acessorias_oc, soma_devolucao_nota_entrada)"
            "  values (1, 1, 0);"
            "insert into orbex_pec.parametro_ordem_compra_gado (codigo_empresa, unidade_compra) values (1, 'A');"
            "insert into orbex_mat.estado (uf, nome, codigo_regiao_uf) values"
            "  ('MS', 'Mato Grosso do Sul', 'CO'), ('SP', 'São Paulo', 'SE'), ('GO', 'Goiás', 'DE');"
            "insert into orbex_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, peso_morto, funrural_livre)"
            "  values (9001, 1, 1, 0);"
            "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado) values (801, 9001), (802, 9001);"
            "insert into orbex_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_especie_gado_nota,"
            "  quantidade, quantidade_acerto, peso, peso_liquido, valor_unitario) values"
            "  (1, 801, 'M', 9102, 10, 10, 3000, 3000, 300),"
            "  (2, 801, 'M', 9101, 5, 5, 1200, 1200, 270),"
            "  (3, 801, 'V', 9102, 10, 10, 5000, 5000, 100),"
            "  (4, 801, 'M', 9102, 1, 1, 0, 0, 300),"
            "  (5, 802, 'M', 9102, 2, 2, 450, 450, 300);"
            "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado) values (301, 9001);"
            "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values (1, 301, 802);"
            "insert into orbex_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_acerto,"
            "  numero_nota_fiscal_produtor, serie, especie, aliquota_icms, valor_icms, valor_icms_frete_rec_origem) values"
            "  (1, 9001, 301, 3101, 'U', 'NFP', 12, 500, 40), (2, 9001, null, 3102, 'U', 'NFP', 12, 300, 0),"
            "  (3, 9001, null, 3103, 'U', 'NFP', 7, 70, 0)"));
        sessao = base.openSession();
    }

    struct SubTotal {
        double nota = 0, semAdianta = 0, cabecasLote = 0, cabecasNota = 0, funrural = 0;
        bool linha = false;
    };
    struct Parametros {
        double lote = 801, aliquota = 1.5, situacao = 1, despesa = 0;
        const char* uf = "MS";
        double adiantamentoIcms = 0, quantidadeItem = 2, acerto = 0, incentivo = 0, ratear = 0;
    };
    SubTotal subTotal(const Parametros& p) {
        db::Query q(*sessao);
        q.SQL = SqlCalculaSubTotal();
        q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(p.lote);
        q.ParamByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsFloat(p.aliquota);
        q.ParamByName(QStringLiteral("SITUACAO")).SetAsFloat(p.situacao);
        q.ParamByName(QStringLiteral("DESPESA")).SetAsFloat(p.despesa);
        q.ParamByName(QStringLiteral("UF")).SetAsString(QString::fromLatin1(p.uf));
        q.ParamByName(QStringLiteral("ADIANTAMENTO_ICMS")).SetAsFloat(p.adiantamentoIcms);
        q.ParamByName(QStringLiteral("QUANTIDADE_ITEM")).SetAsFloat(p.quantidadeItem);
        q.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(p.acerto);
        q.ParamByName(QStringLiteral("VALOR_INCENTIVO")).SetAsFloat(p.incentivo);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(1);
        q.ParamByName(QStringLiteral("RATEAR_ITENS_VALOR_UN")).SetAsFloat(p.ratear);
        q.Open();
        SubTotal s;
        if (q.IsEmpty()) return s;
        s.linha = true;
        s.nota = q.FieldByName(QStringLiteral("SUBTOTAL_NOTA")).AsFloat();
        s.semAdianta = q.FieldByName(QStringLiteral("subtotalSemAdianta")).AsFloat();
        s.cabecasLote = q.FieldByName(QStringLiteral("QUANTIDADE_CABECAS_LOTE")).AsFloat();
        s.cabecasNota = q.FieldByName(QStringLiteral("QUANTIDADE_CABECAS_NOTA")).AsFloat();
        s.funrural = q.FieldByName(QStringLiteral("FUNRURAL")).AsFloat();
        return s;
    }

    testsupport::TestDatabase base;
    std::unique_ptr<db::Database> sessao;
};

TEST_F(CalculoAcerto, SubTotalPorEspecieComDespesaAdiantamentoERegiao) {
    struct Caso {
        const char* nome;
        Parametros p;
        SubTotal esperado;
    };
    Parametros comDespesa;
    comDespesa.despesa = 816;
    comDespesa.adiantamentoIcms = 100;
    comDespesa.uf = "SP";
    comDespesa.incentivo = 10;
    Parametros regiaoDE = comDespesa;
    regiaoDE.uf = "GO";
    Parametros parcial;
    parcial.situacao = 0;
    Parametros agrupado = comDespesa;
    agrupado.ratear = 1;
    agrupado.incentivo = 0;
    Parametros comLoteDoAcerto;
    comLoteDoAcerto.acerto = 301;
    const Caso casos[] = {
        // BOI 60000 - 1.5% = 59100; VACA 21600 - 324 = 21276; Funrural 900 + 324.
        {"simples", Parametros{}, {80376, 80376, 15, 15, 1224, true}},
        // Expense 816 spread 600/216: BOI 59400, VACA 21384; the advance 100 shared by 2
        // items (X = 50): BOI (59450 - 891.75) = 58558.25, VACA (21434 - 321.51) = 21112.49
        // = 79670.74 + incentive 10; without the share 58509 + 21063.24 = 79572.24 + 10;
        // Funrural (59450 + 21434) - 79670.74 = 1213.26.
        {"despesa e adiantamento", comDespesa, {79680.74, 79582.24, 15, 15, 1213.26, true}},
        // Region 'DE' takes no share: 79572.24 both; Funrural 80784 - 79572.24 = 1211.76.
        {"regiao DE", regiaoDE, {79582.24, 79582.24, 15, 15, 1211.76, true}},
        // Partial batch: BOI 10 - 10 = 0 heads, VACA 0: nothing to invoice of it.
        {"lote parcial", parcial, {0, 0, 15, 0, 0, true}},
        // Grouped by unit value: expense and advance ignored; 81600 - 1224 = 80376.
        {"agrupado por valor unitario", agrupado, {80376, 80376, 15, 15, 1224, true}},
        // Batch 802 already held: BOI 9000 - 135 more; Funrural 1224 + 135 = 1359.
        {"lote ja no acerto", comLoteDoAcerto, {89241, 89241, 17, 17, 1359, true}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const SubTotal s = subTotal(c.p);
        ASSERT_TRUE(s.linha);
        EXPECT_NEAR(s.nota, c.esperado.nota, 0.005);
        EXPECT_NEAR(s.semAdianta, c.esperado.semAdianta, 0.005);
        EXPECT_DOUBLE_EQ(s.cabecasLote, c.esperado.cabecasLote);
        EXPECT_DOUBLE_EQ(s.cabecasNota, c.esperado.cabecasNota);
        EXPECT_NEAR(s.funrural, c.esperado.funrural, 0.005);
    }
}

TEST_F(CalculoAcerto, LoteParcialFaturaORestoDasCabecas) {
    // 6 of the 10 BOI settled before: this settlement invoices the other 4, at
    // 60000 / 4 = 15000 each, the same 60000 - 900 = 59100 (VACA fully settled: 0).
    base.exec(QStringLiteral("update orbex_pec.lote_abate_preco set quantidade_acerto = 6 where id_lote_abate_preco = 1"));
    Parametros p;
    p.situacao = 0;
    const SubTotal s = subTotal(p);
    EXPECT_NEAR(s.nota, 59100, 0.005);
    EXPECT_DOUBLE_EQ(s.cabecasNota, 4);
    // Whole: the 6 settled heads at 10000 carry the whole value; VACA 21276 with them.
    p.situacao = 1;
    EXPECT_NEAR(subTotal(p).nota, 80376, 0.005);
    EXPECT_DOUBLE_EQ(subTotal(p).cabecasNota, 11);
}

TEST_F(CalculoAcerto, OrdemIsentaTemValorBrutoEmRelacaoAAliquota) {
    base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set funrural_livre = 1"));
    Parametros p;
    p.aliquota = 2;
    p.adiantamentoIcms = 100;
    p.uf = "SP";
    // SP: 60000 / 98 x 100 = 61224.4898, 21600 / 98 x 100 = 22040.8163; no Funrural, the
    // share 50 each: 61274.49 + 22090.82 = 83365.31; without it 61224.49 + 22040.82.
    SubTotal s = subTotal(p);
    EXPECT_NEAR(s.nota, 83365.31, 0.005);
    EXPECT_NEAR(s.semAdianta, 83265.31, 0.005);
    EXPECT_NEAR(s.funrural, 0, 0.005);
    // Elsewhere the advance is inside the gross-up: (60000 + 100) / 98 x 100 - 100 =
    // 61226.5306, (21600 + 100) / 98 x 100 - 100 = 22042.8571; + 50 each.
    p.uf = "MS";
    s = subTotal(p);
    EXPECT_NEAR(s.nota, 61276.53 + 22092.86, 0.005);
    EXPECT_NEAR(s.semAdianta, 61226.53 + 22042.86, 0.005);
    // Rate 0 (what the run passes an exempt order) leaves the values as they are.
    p.aliquota = 0;
    p.adiantamentoIcms = 0;
    EXPECT_NEAR(subTotal(p).nota, 81600, 0.005);
}

TEST_F(CalculoAcerto, DevolucoesSomamQuandoAEmpresaPede) {
    base.exec(QStringLiteral(
        "insert into orbex_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, id_especie_gado, quantidade, valor_unitario)"
        "  values (1, 301, 9102, 2, 1500.5), (2, 301, null, 7, 100)"));
    Parametros p;
    p.acerto = 301;
    EXPECT_NEAR(subTotal(p).nota, 89241, 0.005);  // switch off: returns ignored
    base.exec(QStringLiteral("update orbex_pec.parametros set soma_devolucao_nota_entrada = 1"));
    // Only the return with a species: 2 x 1500.5 = 3001 on the invoice, not on the net.
    const SubTotal s = subTotal(p);
    EXPECT_NEAR(s.nota, 89241 + 3001, 0.005);
    EXPECT_NEAR(s.semAdianta, 89241, 0.005);
    EXPECT_DOUBLE_EQ(s.cabecasLote, 19);
    base.exec(QStringLiteral("update orbex_pec.acerto set acerto_pessoa_juridica = 1"));
    EXPECT_NEAR(subTotal(p).nota, 89241, 0.005);
}

TEST_F(CalculoAcerto, SemPrecoNaoHaLinha) {
    Parametros p;
    p.lote = 0;
    EXPECT_FALSE(subTotal(p).linha);
}

TEST_F(CalculoAcerto, TotaisDentroEForaDoEstado) {
    auto abre = [&](db::Query& q, double foraEstado, double acerto) {
        q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(801);
        q.ParamByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsFloat(1.5);
        q.ParamByName(QStringLiteral("SUBTOTAL_NOTA")).SetAsFloat(80376);
        q.ParamByName(QStringLiteral("FUNRURAL")).SetAsFloat(1224);
        q.ParamByName(QStringLiteral("ADIANTAMENTO")).SetAsFloat(1000);
        q.ParamByName(QStringLiteral("BONUS_FIDELIDADE")).SetAsFloat(10);
        q.ParamByName(QStringLiteral("BONUS_QUALIDADE")).SetAsFloat(20);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(1);
        if (q.GetParams().FindParam(QStringLiteral("VALOR_INCENTIVO")))
            q.ParamByName(QStringLiteral("VALOR_INCENTIVO")).SetAsFloat(0);
        if (q.GetParams().FindParam(QStringLiteral("FORA_ESTADO")))
            q.ParamByName(QStringLiteral("FORA_ESTADO")).SetAsFloat(foraEstado);
        if (q.GetParams().FindParam(QStringLiteral("ID_ACERTO"))) q.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(acerto);
        q.Open();
    };
    db::Query dentro(*sessao);
    dentro.SQL = SqlCalculaAcerto();
    abre(dentro, 0, 0);
    // One row per ICMS rate of the order's producer invoices (7 and 12), 7 first.
    ASSERT_EQ(dentro.RecordCount(), 2);
    dentro.Last();
    EXPECT_DOUBLE_EQ(dentro.FieldByName(QStringLiteral("Valor Bruto")).AsFloat(), 81600);  // 60000 + 21600
    EXPECT_DOUBLE_EQ(dentro.FieldByName(QStringLiteral("ICMS Origem")).AsFloat(), 0);
    EXPECT_DOUBLE_EQ(dentro.FieldByName(QStringLiteral("SUBTOTAL")).AsFloat(), 80376);
    EXPECT_DOUBLE_EQ(dentro.FieldByName(QStringLiteral("Desconto")).AsFloat(), 1224);
    EXPECT_DOUBLE_EQ(dentro.FieldByName(QStringLiteral("Adiantamentos")).AsFloat(), 1000);
    EXPECT_DOUBLE_EQ(dentro.FieldByName(QStringLiteral("Total Liquido")).AsFloat(), 80406);  // + 10 + 20
    EXPECT_EQ(dentro.FieldByName(QStringLiteral("NFP")).AsString(), "NFP 3101/U, NFP 3102/U, NFP 3103/U");
    dentro.Close();
    // Out of the state with the accessory expenses printed: the rate-12 invoices' ICMS
    // 500 + 300 and freight ICMS 40 enter the sub-total and the net.
    abre(dentro, 1, 0);
    dentro.Last();
    EXPECT_DOUBLE_EQ(dentro.FieldByName(QStringLiteral("ICMS Origem")).AsFloat(), 800);
    EXPECT_DOUBLE_EQ(dentro.FieldByName(QStringLiteral("SUBTOTAL")).AsFloat(), 81216);
    EXPECT_DOUBLE_EQ(dentro.FieldByName(QStringLiteral("Total Liquido")).AsFloat(), 81246);

    db::Query fora(*sessao);
    fora.SQL = SqlForaDoEstado();
    abre(fora, 0, 301);
    // Only the invoice linked to settlement 301 (rate 12); ICMS is not in these totals.
    ASSERT_EQ(fora.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(fora.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).AsFloat(), 12);
    EXPECT_DOUBLE_EQ(fora.FieldByName(QStringLiteral("ICMS Frete")).AsFloat(), 0);
    EXPECT_DOUBLE_EQ(fora.FieldByName(QStringLiteral("SUBTOTAL")).AsFloat(), 80376);
    EXPECT_DOUBLE_EQ(fora.FieldByName(QStringLiteral("Total Liquido")).AsFloat(), 80406);
    fora.Close();
    abre(fora, 0, 0);
    EXPECT_EQ(fora.RecordCount(), 2);
}

TEST_F(CalculoAcerto, QuantidadeDeItensPorEspecieELote) {
    db::Query q(*sessao);
    q.SQL = SqlQuantidadeItens();
    auto conta = [&](double lote, double acerto) {
        q.Close();
        q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(lote);
        q.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(acerto);
        q.Open();
        return q.FieldByName(QStringLiteral("QUANTIDADE_ITEM")).AsInteger();
    };
    EXPECT_EQ(conta(801, 0), 2);    // BOI and VACA of 801 (the live-weight row does not count)
    EXPECT_EQ(conta(801, 301), 3);  // and BOI of 802
}

TEST_F(CalculoAcerto, LotesQueOAcertoAindaPodeTomar) {
    // 801 whole and free, received on farm 1 (10 + 5 heads); 802 partial, held by the
    // live settlement 301; 803 whole, held only by the cancelled 302; 804 not released;
    // 805 whole, held by 301; 806 received on farm 2 (3 heads); 807 not slaughtered yet.
    base.exec(QStringLiteral(
        "insert into orbex_pec.especie_gado (id_especie_gado, descricao, sexo) values (9101, 'VACA', 'F'), (9102, 'BOI', 'M');"
        "update orbex_pec.lote_abate set data_liberacao_fat = '2026-12-10', data = '2026-12-09', situacao_lote = 'C';"
        "update orbex_pec.lote_abate set integral = 0 where id_lote_abate = 802;"
        "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, situacao_lote, data_liberacao_fat, integral)"
        "  values (803, 9001, 'C', '2026-12-10', 1), (804, 9001, 'C', null, 1), (805, 9001, 'C', '2026-12-10', 1),"
        "         (806, 9001, 'C', '2026-12-10', 1), (807, 9001, 'A', '2026-12-10', 1);"
        "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, cancelado) values (302, 9001, 1);"
        "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values (2, 302, 803), (3, 301, 805);"
        "insert into orbex_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural)"
        "  values (1, 9001, 1), (2, 9001, 2);"
        "insert into orbex_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado) values (1, 1), (2, 2);"
        "insert into orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, quantidade)"
        "  values (1, 801, 1, 10), (2, 801, 1, 5), (3, 806, 2, 3);"
        "insert into orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate) values (1, 801)"));
    db::Query conta(*sessao);
    conta.SQL = SqlContaLotes();
    conta.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(1);
    conta.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(9001);
    conta.Open();
    QStringList lotes;
    for (conta.First(); !conta.Eof(); conta.Next()) {
        EXPECT_EQ(conta.FieldByName(QStringLiteral("QTDE")).AsInteger(), 3);
        lotes << conta.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsString();
    }
    EXPECT_EQ(lotes, QStringList({"801", "802", "803"}));

    db::Query pesquisa(*sessao);
    pesquisa.SQL = SqlPesquisaLotes();
    pesquisa.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(1);
    pesquisa.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(9001);
    pesquisa.Open();
    QStringList linhas;
    for (pesquisa.First(); !pesquisa.Eof(); pesquisa.Next())
        linhas << pesquisa.FieldByName(QStringLiteral("Lote")).AsString() + u'|' +
                      pesquisa.FieldByName(QStringLiteral("Especie")).AsString() + u'|' +
                      pesquisa.FieldByName(QStringLiteral("Quantidade")).AsString();
    linhas.sort();
    // Not held by a live settlement: 801, 803, 806, 807 (the search does not look at the
    // farm nor the batch's state); heads received 10 + 5 + 3 = 18 on every row.
    EXPECT_EQ(linhas, QStringList({"801|BOI, VACA|18", "803||18", "806||18", "807||18"}));

    // Without any carcass weighing nothing is offered.
    base.exec(QStringLiteral("delete from orbex_pec.carcaca_pesagem"));
    conta.Close();
    conta.Open();
    EXPECT_TRUE(conta.IsEmpty());
}

TEST_F(CalculoAcerto, ItensDaNotaPorEspecie) {
    base.exec(QStringLiteral(
        "insert into orbex_pec.especie_gado (id_especie_gado, descricao, sexo) values"
        "  (9101, 'VACA', 'F'), (9102, 'BOI', 'M'), (9103, 'NOVILHA', 'F')"));
    struct P {
        double aliquota = 1.5, situacao = 1, destaca = 0, despesa = 0;
        const char* uf = "MS";
        double adiantamento = 0, ocorrencia = 0;
    };
    auto itens = [&](const P& p) {
        db::Query q(*sessao);
        q.SQL = SqlCalculaItensNota();
        q.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(0);
        q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(801);
        q.ParamByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsFloat(p.aliquota);
        q.ParamByName(QStringLiteral("SITUACAO")).SetAsFloat(p.situacao);
        q.ParamByName(QStringLiteral("DESTACA_FUNRURAL")).SetAsFloat(p.destaca);
        q.ParamByName(QStringLiteral("DESPESA")).SetAsFloat(p.despesa);
        q.ParamByName(QStringLiteral("UF")).SetAsString(QString::fromLatin1(p.uf));
        q.ParamByName(QStringLiteral("ADIANTAMENTO_ICMS")).SetAsFloat(p.adiantamento);
        q.ParamByName(QStringLiteral("VALOR_OCORRENCIA")).SetAsFloat(p.ocorrencia);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(1);
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName(QStringLiteral("ESPECIE_GADO")).AsString() + u'|' +
                          q.FieldByName(QStringLiteral("UNIDADE_MEDIDA_NOTA_ENTRADA")).AsString() + u'|' +
                          QString::number(q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()) + u'|' +
                          QString::number(q.FieldByName(QStringLiteral("SUBTOTAL")).AsFloat(), 'f', 2) + u'|' +
                          QString::number(q.FieldByName(QStringLiteral("VALOR UNITARIO")).AsFloat(), 'f', 6);
        return linhas;
    };
    // VACA 21600 - 1.5% = 21276 (/ 5 = 4255.2); BOI 60000 - 900 = 59100 (/ 10 = 5910).
    EXPECT_EQ(itens(P{}), QStringList({"VACA|CB|5|21276.00|4255.200000", "BOI|CB|10|59100.00|5910.000000"}));
    // The ICMS advance 100 shared by value: VACA round(100 x 21600 / 81600) = 26.47, BOI
    // 73.53; the Funrural is taken on value + share: 21600 - 21626.47 x 1.5% = 21275.60295,
    // 60000 - 60073.53 x 1.5% = 59098.89705.
    P icms;
    icms.uf = "SP";
    icms.adiantamento = 100;
    EXPECT_EQ(itens(icms), QStringList({"VACA|CB|5|21275.60|4255.120590", "BOI|CB|10|59098.90|5909.889705"}));
    // Region 'DE': no share at all.
    P regiaoDE = icms;
    regiaoDE.uf = "GO";
    EXPECT_EQ(itens(regiaoDE), QStringList({"VACA|CB|5|21276.00|4255.200000", "BOI|CB|10|59100.00|5910.000000"}));
    // Expenses 816 in proportion (216 and 600), then the Funrural: 21384 - 320.76, 59400 - 891.
    P despesa;
    despesa.despesa = 816;
    EXPECT_EQ(itens(despesa), QStringList({"VACA|CB|5|21063.24|4212.648000", "BOI|CB|10|58509.00|5850.900000"}));
    // Funrural highlighted on the invoice: not deducted from the items.
    P destaca;
    destaca.destaca = 2;
    EXPECT_EQ(itens(destaca), QStringList({"VACA|CB|5|21600.00|4320.000000", "BOI|CB|10|60000.00|6000.000000"}));
    // The company adds the ICMS share to the items: 21275.60295 + 26.47, 59098.89705 + 73.53.
    base.exec(QStringLiteral("update orbex_pec.parametros set ratear_icms_itens = 1"));
    EXPECT_EQ(itens(icms), QStringList({"VACA|CB|5|21302.07|4260.414590", "BOI|CB|10|59172.43|5917.242705"}));
    base.exec(QStringLiteral("update orbex_pec.parametros set ratear_icms_itens = 0"));

    // Partial batch: 6 of 10 BOI settled before, this invoice takes the other 4 at the
    // whole value (59100 / 4 = 14775); VACA settled whole keeps its 5.
    base.exec(QStringLiteral("update orbex_pec.lote_abate_preco set quantidade_acerto = 6 where id_lote_abate_preco = 1"));
    P parcial;
    parcial.situacao = 0;
    EXPECT_EQ(itens(parcial), QStringList({"VACA|CB|5|21276.00|4255.200000", "BOI|CB|4|59100.00|14775.000000"}));
    base.exec(QStringLiteral("update orbex_pec.lote_abate_preco set quantidade_acerto = 10 where id_lote_abate_preco = 1"));

    // Rendering heads join their species' item at value 0 in heads: BOI 12, 59100 / 12.
    base.exec(QStringLiteral("update orbex_pec.lote_abate set qtde_graxa_boi = 2, id_especie_graxa_macho = 9102 "
                             "where id_lote_abate = 801"));
    EXPECT_EQ(itens(P{}), QStringList({"VACA|CB|5|21276.00|4255.200000", "BOI|CB|12|59100.00|4925.000000"}));
    base.exec(QStringLiteral("update orbex_pec.lote_abate set qtde_graxa_boi = 0 where id_lote_abate = 801"));

    // A debit of 100 over three species of one head each: 100 x round(1/3, 2) = 33 each;
    // the first row takes 100 - 66 = 34, so the discounts add up to 100 exactly.
    base.exec(QStringLiteral(
        "update orbex_pec.lote_abate_preco set quantidade = 1, quantidade_acerto = 1 where id_lote_abate_preco in (1, 2);"
        "insert into orbex_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_especie_gado_nota,"
        "  quantidade, quantidade_acerto, peso, peso_liquido, valor_unitario) values (6, 801, 'M', 9103, 1, 1, 600, 600, 300)"));
    P debito;
    debito.aliquota = 0;
    debito.ocorrencia = 100;
    // 21600 - 34, 60000 - 33, 12000 (600 x 300 / 15) - 33.
    EXPECT_EQ(itens(debito), QStringList({"VACA|CB|1|21566.00|21566.000000", "BOI|CB|1|59967.00|59967.000000",
                                          "NOVILHA|CB|1|11967.00|11967.000000"}));
}

TEST_F(CalculoAcerto, ItensGravadosNaNotaNovaEAlterada) {
    base.exec(QStringLiteral(
        "insert into orbex_pec.especie_gado (id_especie_gado, descricao, sexo) values (9101, 'VACA', 'F'), (9102, 'BOI', 'M');"
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) values (501, 1)"));
    db::Query itens(*sessao);
    itens.SQL = SqlCalculaItensNota();
    auto abre = [&](double lote, double acerto) {
        itens.Close();
        itens.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(acerto);
        itens.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(lote);
        itens.ParamByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsFloat(1.5);
        itens.ParamByName(QStringLiteral("SITUACAO")).SetAsFloat(1);
        itens.ParamByName(QStringLiteral("DESTACA_FUNRURAL")).SetAsFloat(0);
        itens.ParamByName(QStringLiteral("DESPESA")).SetAsFloat(0);
        itens.ParamByName(QStringLiteral("UF")).SetAsString(QStringLiteral("MS"));
        itens.ParamByName(QStringLiteral("ADIANTAMENTO_ICMS")).SetAsFloat(0);
        itens.ParamByName(QStringLiteral("VALOR_OCORRENCIA")).SetAsFloat(0);
        itens.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(1);
        itens.Open();
    };
    const QString gravados = QStringLiteral(
        "select string_agg(id_especie_gado || '|' || quantidade::numeric(10) || '|' || valor_total::numeric(15,2) || '|' ||"
        " coalesce(codigo_unidade_medida, '') || '|' || incentivo_precoce, ',' order by id_especie_gado, incentivo_precoce)"
        " from orbex_pec.item_especie_nota where sequencial_nota_entrada = 501");
    // New invoice of batch 801: VACA 21276, BOI 59100; the taxes follow the items (one
    // ICMS line at rate 0 over 80376).
    abre(801, 0);
    GravaItensEspecieNota(itens, 501, 1, ModoItensNota::Novo);
    EXPECT_EQ(base.scalar(gravados).toString(), "9101|5|21276.00|CB|0,9102|10|59100.00|CB|0");
    EXPECT_EQ(base.scalar(QStringLiteral("select base_calculo::numeric(15,2)::text from orbex_mat.tributacao_entrada "
                                         "where sequencial_nota_entrada = 501 and codigo_tipo_imposto = 1")).toString(),
              "80376.00");

    // The incentive item of BOI stays whatever happens to the species items.
    base.exec(QStringLiteral("insert into orbex_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada,"
                             "  id_especie_gado, quantidade, valor_total, incentivo_precoce) values (99, 501, 9102, 1, 50, 1)"));
    // Altered with batch 802 (settlement 301) instead of 801: BOI is overwritten with
    // 802's 2 heads, 9000 - 135 = 8865; VACA is no longer settled and goes.
    abre(0, 301);
    GravaItensEspecieNota(itens, 501, 1, ModoItensNota::Alteracao);
    EXPECT_EQ(base.scalar(gravados).toString(), "9102|2|8865.00|CB|0,9102|1|50.00||1");
    // The last batch removed: only the incentive item is left.
    abre(0, 0);
    GravaItensEspecieNota(itens, 501, 1, ModoItensNota::Alteracao);
    EXPECT_EQ(base.scalar(gravados).toString(), "9102|1|50.00||1");
}

TEST_F(CalculoAcerto, ItensAgrupadosPorValorUnitario) {
    // Invoiced by the kilogram and grouped: BOI at 300 (3000 kg, 10 heads) = 900000 and a
    // second BOI row at 20 (500 kg, 2 heads) = 10000; VACA at 270 (1200 kg) = 324000; the
    // return of 100 kg of BOI at 20 joins the BOI-at-20 item with one head: 12000.
    base.exec(QStringLiteral(
        "update orbex_pec.parametros set unidade_medida_nota_entrada = 'kg', agrupar_itens_valor_unitario = 1,"
        "  soma_devolucao_nota_entrada = 1;"
        "insert into orbex_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_especie_gado_nota,"
        "  quantidade, quantidade_acerto, peso, peso_liquido, valor_unitario) values (7, 801, 'M', 9102, 2, 2, 500, 500, 20);"
        "insert into orbex_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, id_especie_gado, quantidade, valor_unitario)"
        "  values (1, 301, 9102, 100, 20);"
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) values (501, 1);"
        "delete from orbex_pec.acerto_lote"));
    db::Query itens(*sessao);
    itens.SQL = SqlCalculaItensNotaValorUnitario();
    itens.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(301);
    itens.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(801);
    itens.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(1);
    itens.Open();
    GravaItensAgrupadosNota(itens, 501, ModoItensNota::Novo);
    const QString gravados = QStringLiteral(
        "select string_agg(id_especie_gado || '|' || valor_unitario::numeric(10,2) || '|' || codigo_unidade_medida || '|' ||"
        " quantidade::numeric(10) || '|' || valor_total::numeric(15,2) || '|' || quantidade_cabecas::numeric(10), ','"
        " order by id_especie_gado, valor_unitario) from orbex_pec.item_especie_nota where sequencial_nota_entrada = 501");
    const QString esperado = QStringLiteral("9101|270.00|KG|1200|324000.00|5,9102|20.00|KG|600|12000.00|3,"
                                            "9102|300.00|KG|3000|900000.00|10");
    EXPECT_EQ(base.scalar(gravados).toString(), esperado);
    // Altered: rebuilt from scratch, not added to.
    GravaItensAgrupadosNota(itens, 501, ModoItensNota::Alteracao);
    EXPECT_EQ(base.scalar(gravados).toString(), esperado);
    // Without grouping the statement gives nothing.
    base.exec(QStringLiteral("update orbex_pec.parametros set agrupar_itens_valor_unitario = 0"));
    itens.Close();
    itens.Open();
    EXPECT_TRUE(itens.IsEmpty());
}

TEST_F(CalculoAcerto, BonusDoPecuaristaSobreOValorDaNota) {
    // Loyalty 1.5% of the order; batch 801: UE 0.75% (the batch is UE-enabled), weight
    // 0.5%, finish 0.25%, age 0.125%; the settlement already carries 10.00 and 20.00.
    base.exec(QStringLiteral(
        "update orbex_pec.ordem_compra_gado set participa_programa_bonus = 1;"
        "update orbex_pec.lote_abate set habilitado_ue = 1 where id_lote_abate = 801;"
        "update orbex_pec.acerto set valor_bonus_fidelidade = 10, valor_bonus_qualidade = 20;"
        "insert into orbex_pec.bonus_pecuarista (id_bonus_pecuarista, id_ordem_compra_gado, bonus_fidelidade) values (1, 9001, 1.5);"
        "insert into orbex_pec.bonus_pecuarista_lote (id_bonus_pecuarista_lote, id_bonus_pecuarista, id_lote_abate,"
        "  bonus_peso, bonus_acabamento, bonus_idade, bonus_ue) values (1, 1, 801, 0.5, 0.25, 0.125, 0.75)"));
    auto bonus = [&](double acerto) {
        db::Query q(*sessao);
        q.SQL = SqlBonus();
        q.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(acerto);
        q.ParamByName(QStringLiteral("VALOR_BRUTO_NOTA")).SetAsFloat(80376.33);
        q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(801);
        q.Open();
        if (q.IsEmpty()) return QString();
        return QString::number(q.FieldByName(QStringLiteral("BONUS_FIDELIDADE")).AsFloat(), 'f', 2) + u'|' +
               QString::number(q.FieldByName(QStringLiteral("BONUS_QUALIDADE")).AsFloat(), 'f', 2) + u'|' +
               QString::number(q.FieldByName(QStringLiteral("PERC_BONUS_FIDELIDADE")).AsFloat(), 'f', 4) + u'|' +
               QString::number(q.FieldByName(QStringLiteral("PERC_BONUS_QUALIDADE")).AsFloat(), 'f', 4);
    };
    // 80376.33 x 1.5% = 1205.64495 -> 1205.64; x 0.75% = 602.822475 -> 602.82; loyalty
    // 1808.46. x 0.5% = 401.88165 -> 401.88; x 0.25% = 200.940825 -> 200.94; x 0.125% =
    // 100.4704125 -> 100.47; quality 703.29. Settlement 301 holds 802 already: + 10, + 20.
    EXPECT_EQ(bonus(0), "1808.46|703.29|2.2500|0.8750");
    EXPECT_EQ(bonus(301), "1818.46|723.29|2.2500|0.8750");
    // Not UE-enabled: the UE part goes.
    base.exec(QStringLiteral("update orbex_pec.lote_abate set habilitado_ue = 0"));
    EXPECT_EQ(bonus(0), "1205.64|703.29|1.5000|0.8750");
    // An order out of the programme: all 0.
    base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set participa_programa_bonus = 0"));
    EXPECT_EQ(bonus(301), "0.00|0.00|0.0000|0.0000");
    // No bonus row for the order: no row.
    base.exec(QStringLiteral("delete from orbex_pec.bonus_pecuarista"));
    EXPECT_EQ(bonus(0), QString());
}

TEST_F(CalculoAcerto, BaseDoBonusSoDoLoteNovo) {
    auto base_ = [&](double lote, const char* uf, double adiantamento) {
        db::Query q(*sessao);
        q.SQL = SqlCalculaSubTotalBonus();
        q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(lote);
        q.ParamByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsFloat(1.5);
        q.ParamByName(QStringLiteral("SITUACAO")).SetAsFloat(1);
        q.ParamByName(QStringLiteral("DESPESA")).SetAsFloat(0);
        q.ParamByName(QStringLiteral("UF")).SetAsString(QString::fromLatin1(uf));
        q.ParamByName(QStringLiteral("ADIANTAMENTO_ICMS")).SetAsFloat(adiantamento);
        q.ParamByName(QStringLiteral("QUANTIDADE_ITEM")).SetAsFloat(2);
        q.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(301);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(1);
        q.Open();
        return q.FieldByName(QStringLiteral("SUBTOTAL_NOTA")).Value();
    };
    // 801 is new to settlement 301: 59100 + 21276.
    EXPECT_DOUBLE_EQ(base_(801, "MS", 0).toDouble(), 80376);
    // The advance share X = 50 only raises the Funrural: 60000 - 60050 x 1.5% = 59099.25,
    // 21600 - 21650 x 1.5% = 21275.25.
    EXPECT_DOUBLE_EQ(base_(801, "SP", 100).toDouble(), 80374.50);
    // 802 is already held: nothing.
    EXPECT_TRUE(base_(802, "MS", 0).isNull());
}

}  // namespace
