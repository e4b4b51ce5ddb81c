// The editor of a shipping-list invoice and its item editor, opened by the list of the
// shipping list's invoices on its Q_Nota_Fiscal (headless, the modal seam scripted), on
// a small plant of their own on a fresh clone.
//
// Plant: packing company 902 ("FRIG", series 1) with shipping list 99720 and invoice
// 99721 (number 15); company 903 ("OUTR", series 2) with shipping list 99730 and invoice
// 99731 (number 16); customer 99701 in MS; category 99701 (freight of fixed value);
// products 99701 "Costela" (kilos, ICMS group 99701) and 99702 "Caixa" (units).
//   99721: 99722 3 x 10,00 weighing 12,345 (lots 5,000 and 7,345) and 99723 4 x 2,50:
//          method C 123,45 + 10,00 = 133,45.
//   99731: 99732 3 units x 10,00 = 30,00 and 99733 by weight at 4,00 with lots 5,000 and
//          6,500: 11,5 x 4,00 = 46,00; plain 76,00.
//   Both: discounts 5,00 promotional and 3,00 special, freight 7,00, IPI 1,50 and ICMS
//   substitution 2,00 in their tax lines.
//
// Scenarios: the totals by method (table); the discount grid's rows stored by the
// invoice's save, a failing save that keeps them pending and stores them once later,
// every discount deleted; the lots stored by the item's save with the net weight as their
// sum after each change, a lot the save cannot store kept in the grid, the lots gone with
// their item, the weighing check at closing and its absence under "METODO_C"; the item's
// defaults and the ICMS group refusal; the tax generation; the title generation's
// refusals and its titles, a title added by hand through the receivable-title editor;
// the "METODO_B" weight recalculation; the header's order and customer exits, the
// customer search by block and representative; the controls of an ordinary and of a
// distributed shipping list.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_Faturamento_Nota_Saida.h"
#include "src/outgoing/U_Faturamento_Nota_Saida_Item.h"
#include "src/outgoing/U_nota_faturada.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

const char* const kPlanta =
    "update orbex.config_orbex set calculo_faturamento = 'METODO_A', ativa_log_auditoria = 0, plano_contas_unificado = 0,"
    "  faturamento_manual = 1;"
    "insert into orbex_rh.funcionario (codigo_funcionario, username, alterar_nota_saida, cancelar_pedido) values (99701, 'OPERADOR', 1, 1);"
    "insert into orbex_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais, uf, cgc) values"
    "  (902, 'Frigorífico Teste', 'FRIG', 1058, 'MS', '22222222000122'), (903, 'Comércio Teste', 'OUTR', 1058, 'MS', '33333333000133');"
    "insert into orbex_ven.parametros (codigo_empresa, especie, serie, utiliza_selo_fiscal) values (902, 'NF', '1', 0), (903, 'NF', '2', 0);"
    "insert into orbex_mat.estado (uf, nome, codigo_regiao_uf) values ('MS', 'Mato Grosso do Sul', 'DE');"
    "insert into orbex_ven.entidade (id_entidade, codigo_entidade, ativa) values (99701, 99701, 1);"
    "insert into orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) values (99701, 99701, 'Açougue Central', 'MS');"
    "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, frete_valor_fixo) values (99701, 'Venda', 1);"
    "insert into orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza) values"
    "  (5101, 'Venda', 'Venda de produção', 'S', 'DE');"
    "insert into orbex_ven.grupo_icms (sequencial_grupo_icms, descricao) values (99701, 'Carnes');"
    "insert into orbex_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, codigo_natureza_operacao, destino,"
    "  codigo_situacao_tributaria, aliquota, sequencial_categoria_pedido, reducao) values (99701, 99701, 5101, 'DE', '020', 12, 99701, 10);"
    "insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_unidade_medida, peso_bruto,"
    "  sequencial_grupo_icms) values (99701, 99701, 'Costela', 'KG', 1, 99701), (99702, 99702, 'Caixa', 'UN', 0.5, null);"
    "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa) values (99720, 902), (99730, 903);"
    "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, especie, serie, nota_saida, origem, situacao,"
    "  data_emissao, data_saida, codigo_cliente, sequencial_categoria_pedido, sequencial_romaneio, frete, total_produtos,"
    "  valor_total, tipo_frete, peso_liquido) values"
    "  (99721, 902, 'NF', '1', 15, 'F', 'G', current_date, current_date, 99701, 99701, 99720, 7, 0, 0, 'C', 0),"
    "  (99731, 903, 'NF', '2', 16, 'F', 'G', current_date, current_date, 99701, 99701, 99730, 7, 0, 0, 'C', 0);"
    "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,"
    "  valor_unitario, tipo_unidade_medida, peso, desconto, codigo_natureza_operacao, aliquota_icms, aliquota_reducao) values"
    "  (99722, 99721, 99701, 3, 10, 'P', 12.345, 0, 5101, 12, 0), (99723, 99721, 99702, 4, 2.5, 'U', 0, 0, 5101, 12, 0),"
    "  (99732, 99731, 99702, 3, 10, 'U', 0, 0, 5101, 12, 0), (99733, 99731, 99701, 2, 4, 'P', 11.5, 0, 5101, 12, 0);"
    "insert into orbex_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote, peso) values"
    "  (99724, 99722, 1, 5), (99725, 99722, 2, 7.345), (99734, 99733, 3, 5), (99735, 99733, 4, 6.5);"
    "insert into orbex_mat.nota_saida_desconto (sequencial_nota_saida_desconto, sequencial_nota_saida, tipo, valor) values"
    "  (99726, 99721, 'PR', 5), (99727, 99721, 'ES', 3), (99736, 99731, 'PR', 5), (99737, 99731, 'ES', 3);"
    "insert into orbex_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto,"
    "  codigo_tipo_tributacao, codigo_natureza_operacao, imposto_debitado, origem) values"
    "  (99728, 99721, 2, 2, 1, 5101, 1.5, 'M'), (99729, 99721, 1, 1, 5, 5101, 2, 'M'),"
    "  (99738, 99731, 2, 2, 1, 5101, 1.5, 'M'), (99739, 99731, 1, 1, 5, 5101, 2, 'M');";

class FaturamentoNotaSaida : public ::testing::Test {
protected:
    void SetUp() override {
        base.exec(QString::fromUtf8(kPlanta));
        sessao = base.openSession();
        F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        if (lista != nullptr) lista->Free();
        RomaneioCorrente.Limpa();
        F_PesquisaGlobal->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
    }

    // The list of `romaneio` shown, its editor created with it.
    void abreLista(double romaneio, const QString& distribuir = {}) {
        base.exec(QStringLiteral("update orbex_ven.romaneio set distribuir = %1 where sequencial_romaneio = %2")
                      .arg(distribuir.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + distribuir + QLatin1Char('\''))
                      .arg(qint64(romaneio)));
        ASSERT_TRUE(RomaneioCorrente.Carrega(*sessao, romaneio));
        lista = ui::Create<TF_Nota_Faturada>(nullptr);
        if (F_Faturamento_Nota_Saida == nullptr) ui::Create<TF_Faturamento_Nota_Saida>(lista);
        lista->Show();
        ASSERT_GT(lista->Q_Nota_Fiscal.RecordCount(), 0);
    }
    // The editor on the list's current invoice: `dentro` works in it, then it saves.
    void naNota(const std::function<void(TF_Faturamento_Nota_Saida&)>& dentro, bool grava = true) {
        bool entrou = false;
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_Faturamento_Nota_Saida&>(janela);
            entrou = true;
            dentro(d);
            if (grava) d.B_Grava->Click();
            return int(ui::mrOk);
        });
        F_Faturamento_Nota_Saida->AlteraRegistro(lista->Q_Nota_Fiscal);
        ASSERT_TRUE(entrou);
    }
    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    double campoNota(const char* campo) const { return lista->Q_Nota_Fiscal.FieldByName(QString::fromLatin1(campo)).AsFloat(); }

    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
    ui::ScriptedSeam seam;
    TF_Nota_Faturada* lista = nullptr;
};

// Packing companies: products of method C, discounts but 'ES', IPI and substitution,
// freight when the category fixes it. Others: every discount; freight, or under
// "METODO_D" IPI instead.
TEST_F(FaturamentoNotaSaida, TotalsByMethod) {
    const struct {
        const char* nome;
        double romaneio;
        const char* metodo;
        int freteFixo;
        double produtos;
        double total;
    } casos[] = {
        {"frigorificoComFrete", 99720, "METODO_A", 1, 133.45, 133.45 - 5 + 1.5 + 2 + 7},
        {"frigorificoSemFrete", 99720, "METODO_A", 0, 133.45, 133.45 - 5 + 1.5 + 2},
        {"outraComFrete", 99730, "METODO_A", 1, 76, 76 - 8 + 7},
        {"outraMetodoD", 99730, "METODO_D", 1, 76, 76 - 8 + 1.5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        base.exec(QStringLiteral("update orbex.config_orbex set calculo_faturamento = '%1';"
                                 "update orbex_ven.categoria_pedido set frete_valor_fixo = %2")
                      .arg(QString::fromLatin1(c.metodo))
                      .arg(c.freteFixo));
        abreLista(c.romaneio);
        naNota([&](TF_Faturamento_Nota_Saida& d) {
            if (c.romaneio == 99730) {
                // The plain items: the lots' item shows their weight and its total on it.
                ASSERT_TRUE(d.Q_Item_Saida.Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 99733));
                EXPECT_DOUBLE_EQ(d.Q_Item_Saida.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 11.5);
                EXPECT_DOUBLE_EQ(d.Q_Item_Saida.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 46);
            }
            d.Atualiza_Totais();
        });
        const QString nota = c.romaneio == 99720 ? QStringLiteral("99721") : QStringLiteral("99731");
        EXPECT_NEAR(valor(QStringLiteral("select total_produtos from orbex_mat.nota_saida where sequencial_nota_saida = ") + nota).toDouble(),
                    c.produtos, 1e-9);
        EXPECT_NEAR(valor(QStringLiteral("select valor_total from orbex_mat.nota_saida where sequencial_nota_saida = ") + nota).toDouble(),
                    c.total, 1e-9);
        EXPECT_NEAR(valor(QStringLiteral("select quantidade_volumes from orbex_mat.nota_saida where sequencial_nota_saida = ") + nota).toDouble(),
                    c.romaneio == 99720 ? 7 : 5, 1e-9);
        lista->Free();
        lista = nullptr;
    }
}

// A discount posted in the grid is stored by the invoice's save with the totals it
// changes; when that save fails nothing is stored and the row waits in the grid, and
// the next save stores it once.
TEST_F(FaturamentoNotaSaida, DiscountRowsStoredByTheInvoiceSave) {
    abreLista(99730, QStringLiteral("C"));
    base.exec(QStringLiteral(
        "create function pg_temp.recusa() returns trigger language plpgsql as $$ begin"
        "  if new.valor = 13.13 then raise exception 'desconto recusado'; end if; return new; end $$;"
        "create trigger recusa_desconto before insert or update on orbex_mat.nota_saida_desconto"
        "  for each row execute function pg_temp.recusa()"));
    naNota([&](TF_Faturamento_Nota_Saida& d) {
        EXPECT_TRUE(d.B_Adiciona_Desconto->Enabled());
        d.B_Adiciona_Desconto->Click();
        d.Q_Desconto_Nota.FieldByName(QStringLiteral("DESCRICAO_TIPO")).SetAsString(QStringLiteral("Concedido"));
        d.Q_Desconto_Nota.FieldByName(QStringLiteral("VALOR")).SetAsFloat(13.13);
        EXPECT_THROW(d.Q_Desconto_Nota.Post(), db::EDatabaseError);
        EXPECT_TRUE(d.Q_Desconto_Nota.UpdatesPending());
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_saida_desconto where sequencial_nota_saida = 99731")).toInt(), 2);
        EXPECT_NEAR(valor(QStringLiteral("select valor_total from orbex_mat.nota_saida where sequencial_nota_saida = 99731")).toDouble(), 0, 1e-9);

        d.Q_Desconto_Nota.Edit();
        d.Q_Desconto_Nota.FieldByName(QStringLiteral("VALOR")).SetAsFloat(13);
        d.Q_Desconto_Nota.Post();
        EXPECT_FALSE(d.Q_Desconto_Nota.UpdatesPending());
        // 76 - (5 + 3 + 13) + 7 freight, stored with the row.
        EXPECT_NEAR(valor(QStringLiteral("select valor_total from orbex_mat.nota_saida where sequencial_nota_saida = 99731")).toDouble(), 62, 1e-9);
        EXPECT_DOUBLE_EQ(d.Q_Total_Desconto.FieldByName(QStringLiteral("TOTAL")).AsFloat(), 21);

        // Deleting one: stored with its totals.
        ASSERT_TRUE(d.Q_Desconto_Nota.Locate(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"), 99736));
        seam.AnswerMessage(ui::mrYes);
        d.B_Exclui_Desconto->Click();
        EXPECT_NEAR(valor(QStringLiteral("select valor_total from orbex_mat.nota_saida where sequencial_nota_saida = 99731")).toDouble(), 67, 1e-9);
    });
    EXPECT_EQ(valor(QStringLiteral("select string_agg(tipo || '=' || valor, ',' order by valor) from orbex_mat.nota_saida_desconto"
                                   " where sequencial_nota_saida = 99731"))
                  .toString(),
              QStringLiteral("ES=3.00,CO=13.00"));
}

// The lots posted or deleted in the item editor are stored by the item's save, and the
// invoice's net weight is their sum after each change (a deletion lowers it); closing
// checks the weighings against the quantity.
TEST_F(FaturamentoNotaSaida, LotsStoredByTheItemSaveAndNetWeightTheirSum) {
    abreLista(99720, QStringLiteral("C"));
    naNota([&](TF_Faturamento_Nota_Saida& d) {
        ASSERT_TRUE(d.Q_Item_Saida.Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 99722));
        seam.OnShowModal([&](QWidget& janela) {
            auto& e = dynamic_cast<TF_Faturamento_Nota_Saida_Item&>(janela);
            EXPECT_FALSE(e.DBEditCodigoProduto->Enabled());
            EXPECT_FALSE(e.DBEditDesconto->Visible());
            EXPECT_EQ(e.Q_Item_Lote.RecordCount(), 2);
            e.B_Adiciona_Lote->Click();
            e.Q_Item_Lote.FieldByName(QStringLiteral("ID_LOTE")).SetAsInteger(9);
            e.Q_Item_Lote.FieldByName(QStringLiteral("PESO")).SetAsFloat(2);
            e.Q_Item_Lote.Post();
            EXPECT_FALSE(e.Q_Item_Lote.UpdatesPending());
            EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_ven.item_saida_produto_lote where id_item_saida_produto = 99722")).toInt(), 3);
            EXPECT_NEAR(campoNota("PESO_LIQUIDO"), 14.345, 1e-9);

            EXPECT_TRUE(e.Q_Item_Lote.Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE"), 99724));
            seam.AnswerMessage(ui::mrYes);
            e.B_Exclui_Lote->Click();
            EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_ven.item_saida_produto_lote where id_item_saida_produto = 99722")).toInt(), 2);
            EXPECT_NEAR(campoNota("PESO_LIQUIDO"), 9.345, 1e-9);

            // Weighings 9,345 against a quantity of 3: closing is refused, the item in edit.
            e.B_Grava->Click();
            EXPECT_EQ(seam.Texts().last(), QStringLiteral("O total de pesagens ( 9,345 ), não confere com a quantidade do item ( 3,000 ) !"));
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(e.MainTable->State(), db::DataSetState::Edit);
            e.MainTable->FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(9.345);
            seam.AnswerMessage(ui::mrYes);  // "Dados alterados. Deseja gravar o registro?"
            return int(ui::mrOk);
        });
        d.B_Modifica_Item->Click();
    });
    EXPECT_NEAR(valor(QStringLiteral("select peso_liquido from orbex_mat.nota_saida where sequencial_nota_saida = 99721")).toDouble(), 9.345, 1e-9);
    EXPECT_NEAR(valor(QStringLiteral("select quantidade from orbex_ven.item_saida_produto where id_item_saida_produto = 99722")).toDouble(), 9.345, 1e-9);
}

// A new item takes its defaults; a product without a row of its ICMS group is refused,
// one with it takes the group's nature, rate and reduction and the reference price.
TEST_F(FaturamentoNotaSaida, NewItemDefaultsAndIcmsGroup) {
    base.exec(QStringLiteral("update orbex.config_orbex set tabela_pauta = 99701;"
                             "insert into orbex_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto, preco)"
                             "  values (99701, 99701, 99701, 0), (99702, 99701, 99701, 21.5)"));
    abreLista(99730, QStringLiteral("C"));
    naNota([&](TF_Faturamento_Nota_Saida& d) {
        seam.OnShowModal([&](QWidget& janela) {
            auto& e = dynamic_cast<TF_Faturamento_Nota_Saida_Item&>(janela);
            db::Query& i = *e.MainTable;
            EXPECT_TRUE(e.DBEditCodigoProduto->Enabled());
            EXPECT_EQ(i.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("P"));
            EXPECT_EQ(i.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger(), 99731);
            i.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetAsInteger(99702);
            i.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(2);
            i.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(3.5);
            EXPECT_THROW(i.Post(), db::EAbort);
            EXPECT_EQ(seam.Texts().last(), QStringLiteral("Grupo Icms não encontrado para o produto!"));
            // The refused post left the first product's reference price (it has none: 0).
            EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA")).AsFloat(), 0);
            i.FieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA")).SetValue(QVariant());
            i.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetAsInteger(99701);
            e.DBEditCodigoProdutoExit(e.DBEditCodigoProduto);
            EXPECT_EQ(i.FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString(), QStringLiteral("Costela"));
            e.Valor_Total();
            EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 7);
            e.B_Grava->Click();
            return int(ui::mrOk);
        });
        d.B_Adiciona_Item->Click();
        EXPECT_DOUBLE_EQ(d.Q_Item_Saida.RecordCount(), 3);
    });
    EXPECT_EQ(valor(QStringLiteral("select codigo_natureza_operacao::int || '/' || trim_scale(aliquota_icms) || '/' || trim_scale(aliquota_reducao)"
                                   " || '/' || trim_scale(valor_unitario_pauta) from orbex_ven.item_saida_produto"
                                   " where sequencial_nota_saida = 99731 and sequencial_produto = 99701 and id_item_saida_produto <> 99733"))
                  .toString(),
              QStringLiteral("5101/12/10/21.5"));
}

// "Gerar" saves the invoice, writes its tax lines and shows its nature of operation.
TEST_F(FaturamentoNotaSaida, TaxGeneration) {
    abreLista(99730);
    naNota([&](TF_Faturamento_Nota_Saida& d) {
        d.B_Gerar->Click();
        // ICMS 12 % on 30,00 + 46,00 (the weight 11,5 x 4,00), less nothing.
        ASSERT_TRUE(d.Q_Tributacao_Saida.Locate(QStringLiteral("CODIGO_TIPO_IMPOSTO;CODIGO_TIPO_TRIBUTACAO"), {1, 1}));
        EXPECT_DOUBLE_EQ(d.Q_Tributacao_Saida.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat(), 76);
        EXPECT_DOUBLE_EQ(d.Q_Tributacao_Saida.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).AsFloat(), 9.12);
        EXPECT_EQ(d.Q_Tributacao_Saida.FieldByName(QStringLiteral("DESCRICAO_TRIBUTACAO")).AsString(), QStringLiteral("Tributado"));
        EXPECT_EQ(d.DBEditNatureza->Text(), QStringLiteral("5101"));
        EXPECT_EQ(d.DBEditDescricaoNatureza->Text(), QStringLiteral("Venda de produção"));
    });
}

// The title generation refuses each missing or unknown value with its warning, then
// generates the condition's titles linked to the invoice and locks its fields.
TEST_F(FaturamentoNotaSaida, TitleGeneration) {
    base.exec(QStringLiteral(
        "insert into orbex_fin.especie_titulo (sequencial_especie_titulo, descricao, codigo_especie) values (99701, 'Duplicata', 'DPL');"
        "insert into orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, sequencial_especie_titulo) values (99701, 'Carteira', 'CA', 99701);"
        "insert into orbex_fin.representante (codigo_representante, nome) values (99701, 'Vendedor Sul');"
        "insert into orbex_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) values (99701, 30, '0/30');"
        "insert into orbex_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, quantidade_dias) values"
        "  (99701, 99701, 0), (99702, 99701, 30)"));
    abreLista(99730);
    naNota([&](TF_Faturamento_Nota_Saida& d) {
        d.Atualiza_Totais();
        const struct {
            const char* representante;
            const char* especie;
            const char* condicao;
            const char* aviso;
        } recusas[] = {{"0", "99701", "30", "Agente de Vendas deve ser informado!"},
                       {"99701", "", "30", "Espécie de cobrança deve ser informada!"},
                       {"99701", "99701", "0", "Condição de Pagamento deve ser informada!"},
                       {"99701", "99701", "77", "Condição de Pagamento não cadastrada!"}};
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.aviso);
            d.EditRepresentante->SetText(QString::fromLatin1(r.representante));
            d.EditEspecieCobranca->SetText(QString::fromLatin1(r.especie));
            d.EditCondicao->SetText(QString::fromLatin1(r.condicao));
            EXPECT_THROW(d.B_Gerar_TitulosClick(d.B_Gerar_Titulos), db::EAbort);
            ASSERT_FALSE(seam.messages.empty());
            EXPECT_EQ(seam.messages.back().text, QString::fromUtf8(r.aviso));
            EXPECT_EQ(seam.messages.back().type, ui::MsgDlgType::Warning);
        }
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.titulo_receber")).toInt(), 0);
        d.EditCondicao->SetText(QStringLiteral("30"));
        d.B_Gerar_Titulos->Click();
        EXPECT_EQ(d.Q_Titulos.RecordCount(), 2);
        EXPECT_FALSE(d.B_Gerar_Titulos->Enabled());
        EXPECT_EQ(d.EditNomeRepresentante->Text(), QStringLiteral("Vendedor Sul"));
    });
    // 76 - 8 + 7 = 75,00 in two.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(t.numero_titulo || '=' || t.valor || '/' || t.codigo_representante, ','"
                                   " order by t.numero_titulo) from orbex_fin.titulo_receber t"
                                   " join orbex_fin.relacionamento_titulo_receber r on r.sequencial_titulo_receber = t.sequencial_titulo_receber"
                                   " where r.sequencial_nota_saida = 99731"))
                  .toString(),
              QStringLiteral("16-1=37.50/99701,16-2=37.50/99701"));
}

// Under "METODO_B" deleting an item recomputes the invoice's weights in the database
// (the remaining item weighs its lots) and the list reads them again.
TEST_F(FaturamentoNotaSaida, MethodBRecomputesTheWeights) {
    base.exec(QStringLiteral("update orbex.config_orbex set calculo_faturamento = 'METODO_B'"));
    abreLista(99730, QStringLiteral("C"));
    naNota([&](TF_Faturamento_Nota_Saida& d) {
        ASSERT_TRUE(d.Q_Item_Saida.Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 99732));
        seam.AnswerMessage(ui::mrYes);
        d.B_Exclui_Item->Click();
        EXPECT_EQ(d.Q_Item_Saida.RecordCount(), 1);
        EXPECT_NEAR(campoNota("PESO_LIQUIDO"), 11.5, 1e-9);
        EXPECT_EQ(lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger(), 99731);
    });
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_ven.item_saida_produto where id_item_saida_produto = 99732")).toInt(), 0);
    EXPECT_NEAR(valor(QStringLiteral("select peso_bruto from orbex_mat.nota_saida where sequencial_nota_saida = 99731")).toDouble(), 11.5, 1e-9);
    // 46,00 - 8,00 + 7,00 freight (the plain totals of any method but "METODO_D").
    EXPECT_NEAR(valor(QStringLiteral("select valor_total from orbex_mat.nota_saida where sequencial_nota_saida = 99731")).toDouble(), 45, 1e-9);
}

// An ordinary shipping list keeps the items, discounts and header fixed; a distributed
// one without distributed lots opens them; the stamp fields follow the parameters.
TEST_F(FaturamentoNotaSaida, ControlsOfOrdinaryAndDistributedLists) {
    abreLista(99730);
    naNota(
        [&](TF_Faturamento_Nota_Saida& d) {
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{d.B_Adiciona_Item, d.B_Exclui_Desconto, d.DBEditCliente, d.DBEditFrete})
                EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
            EXPECT_FALSE(d.DBEditSeloNumero->Visible());
            EXPECT_EQ(d.DBGridTitulos->Columns(5)->TitleCaption(), QStringLiteral("Empenho"));
            EXPECT_EQ(d.EditCondicao->Text(), QStringLiteral("0"));
        },
        false);
    lista->Free();
    lista = nullptr;
    base.exec(QStringLiteral("update orbex_ven.parametros set utiliza_selo_fiscal = 1; update orbex.config_orbex set plano_contas_unificado = 1"));
    abreLista(99730, QStringLiteral("C"));
    naNota(
        [&](TF_Faturamento_Nota_Saida& d) {
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{d.B_Adiciona_Item, d.B_Exclui_Desconto, d.DBEditCliente, d.DBEditFrete})
                EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
            EXPECT_TRUE(d.DBEditSeloNumero->Visible());
            EXPECT_EQ(d.DBGridTitulos->Columns(5)->TitleCaption(), QStringLiteral("Conta Contábil"));
        },
        false);
}

}  // namespace

namespace {

// A title added by hand opens the receivable-title editor on a new title of the
// invoice: a packing company's carries the invoice's total and the number "15-1" (the
// invoice, "-" and the titles so far plus one); its new commands and type choice are
// switched off. Without a representative the editor does not open.
TEST_F(FaturamentoNotaSaida, TitleAddedByHandThroughTheTitleEditor) {
    base.exec(QStringLiteral(
        "insert into orbex_fin.especie_titulo (sequencial_especie_titulo, descricao, codigo_especie) values (99701, 'Duplicata', 'DPL');"
        "insert into orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, sequencial_especie_titulo) values (99701, 'Carteira', 'CA', 99701);"
        "insert into orbex_fin.representante (codigo_representante, nome) values (99701, 'Vendedor Sul')"));
    abreLista(99720);
    naNota([&](TF_Faturamento_Nota_Saida& d) {
        d.Atualiza_Totais();
        d.EditEspecieCobranca->SetText(QStringLiteral("99701"));
        EXPECT_THROW(d.B_Adiciona_TituloClick(d.B_Adiciona_Titulo), db::EAbort);
        EXPECT_EQ(seam.Texts().last(), QStringLiteral("Agente de Vendas deve ser informado!"));
        d.EditRepresentante->SetText(QStringLiteral("99701"));
        bool abriu = false;
        seam.OnShowModal([&](QWidget& janela) {
            auto& t = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
            abriu = true;
            db::DataSet& titulo = *t.MainTable;
            auto campo = [&titulo](const char* nome) { return titulo.FieldByName(QString::fromLatin1(nome)).AsString(); };
            EXPECT_EQ(campo("NUMERO_TITULO"), QStringLiteral("15-1"));
            EXPECT_DOUBLE_EQ(titulo.FieldByName(QStringLiteral("VALOR")).AsFloat(), 133.45 - 5 + 1.5 + 2 + 7);
            EXPECT_EQ(campo("ORIGEM"), QStringLiteral("F"));
            EXPECT_EQ(campo("CODIGO_CLIENTE"), QStringLiteral("99701"));
            EXPECT_EQ(campo("CODIGO_EMPRESA"), QStringLiteral("902"));
            EXPECT_EQ(campo("ID_ESPECIE_COBRANCA"), QStringLiteral("99701"));
            EXPECT_EQ(campo("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("99701"));
            EXPECT_EQ(campo("CODIGO_REPRESENTANTE"), QStringLiteral("99701"));
            EXPECT_FALSE(t.B_Novo->Visible());
            EXPECT_FALSE(t.AdrockDBRadioGroup1->Enabled());
            titulo.Cancel();
            return int(ui::mrCancel);
        });
        d.B_Adiciona_Titulo->Click();
        EXPECT_TRUE(abriu);
        EXPECT_TRUE(d.Q_Titulos.Active());
    });
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.titulo_receber")).toInt(), 0);
}

}  // namespace

namespace {

// The header's exits: a packing company's order must be on the shipping list; an order
// found gives its category and locks the category field, none frees it; a blocked
// customer is refused, another gets its name. Closing resets the list's add mark and
// shows its total again.
TEST_F(FaturamentoNotaSaida, HeaderExitsOrderAndCustomer) {
    base.exec(QStringLiteral(
        "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido, codigo_cliente,"
        "  sequencial_romaneio) values (99741, 99741, 902, 99701, 99701, 99720), (99742, 99742, 902, 99701, 99701, 99730);"
        "insert into orbex_fin.cliente (codigo_cliente, razao_social, uf) values (99702, 'Mercado Fechado', 'MS');"
        "insert into orbex_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) values"
        "  (99701, 99702, current_date - 2, 'L'), (99702, 99702, current_date - 1, 'B');"
        "update orbex_mat.nota_saida set valor_total = 120.5 where sequencial_nota_saida = 99721"));
    abreLista(99720, QStringLiteral("C"));
    lista->novo_registro = 1;
    naNota(
        [&](TF_Faturamento_Nota_Saida& d) {
            db::Query& nota = *d.MainTable;
            auto f = [&nota](const char* c) -> db::Field& { return nota.FieldByName(QString::fromLatin1(c)); };
            f("NUMERO_PEDIDO").SetAsInteger(99742);
            EXPECT_THROW(d.DBEditPedidoExit(d.DBEditPedido), db::EAbort);
            EXPECT_EQ(seam.Texts().last(), QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!"));

            f("NUMERO_PEDIDO").SetAsInteger(99741);
            d.DBEditPedidoExit(d.DBEditPedido);
            EXPECT_EQ(f("SEQUENCIAL_PEDIDO").AsInteger(), 99741);
            EXPECT_EQ(f("DESCRICAO_CATEGORIA").AsString(), QStringLiteral("Venda"));
            EXPECT_FALSE(d.DBEditCategoria->Enabled());

            f("NUMERO_PEDIDO").SetValue(QVariant());
            d.DBEditPedidoExit(d.DBEditPedido);
            EXPECT_EQ(f("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(), 0);
            EXPECT_TRUE(f("DESCRICAO_CATEGORIA").IsNull());
            EXPECT_TRUE(d.DBEditCategoria->Enabled());

            f("CODIGO_CLIENTE").SetAsInteger(99702);
            EXPECT_THROW(d.DBEditClienteExit(d.DBEditCliente), db::EAbort);
            EXPECT_EQ(seam.messages.back().text, QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"));
            EXPECT_EQ(seam.messages.back().type, ui::MsgDlgType::Error);
            f("CODIGO_CLIENTE").SetAsInteger(99701);
            d.DBEditClienteExit(d.DBEditCliente);
            EXPECT_EQ(f("RAZAO_SOCIAL").AsString(), QStringLiteral("Açougue Central"));
            nota.Cancel();
        },
        false);
    EXPECT_EQ(lista->novo_registro, 0);
    EXPECT_EQ(lista->L_Total->Caption(), QStringLiteral("120,50"));
}

}  // namespace

namespace {

// A lot the item's save cannot store stays in the grid and nothing of it is stored; the
// next save stores it once. Deleting the item removes its lots with it.
TEST_F(FaturamentoNotaSaida, LotKeptWhenTheItemSaveFailsAndGoneWithItsItem) {
    abreLista(99720, QStringLiteral("C"));
    base.exec(QStringLiteral(
        "create function pg_temp.recusa_lote() returns trigger language plpgsql as $$ begin"
        "  if new.peso = 66.6 then raise exception 'pesagem recusada'; end if; return new; end $$;"
        "create trigger recusa_lote before insert or update on orbex_ven.item_saida_produto_lote"
        "  for each row execute function pg_temp.recusa_lote()"));
    naNota([&](TF_Faturamento_Nota_Saida& d) {
        EXPECT_TRUE(d.Q_Item_Saida.Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 99722));
        seam.OnShowModal([&](QWidget& janela) {
            auto& e = dynamic_cast<TF_Faturamento_Nota_Saida_Item&>(janela);
            e.B_Adiciona_Lote->Click();
            e.Q_Item_Lote.FieldByName(QStringLiteral("PESO")).SetAsFloat(66.6);
            EXPECT_THROW(e.Q_Item_Lote.Post(), db::EDatabaseError);
            EXPECT_TRUE(e.Q_Item_Lote.UpdatesPending());
            EXPECT_EQ(e.Q_Item_Lote.RecordCount(), 3);
            EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_ven.item_saida_produto_lote where id_item_saida_produto = 99722")).toInt(), 2);
            EXPECT_NEAR(campoNota("PESO_LIQUIDO"), 0, 1e-9);
            e.Q_Item_Lote.Edit();
            e.Q_Item_Lote.FieldByName(QStringLiteral("PESO")).SetAsFloat(6.6);
            e.Q_Item_Lote.Post();
            EXPECT_FALSE(e.Q_Item_Lote.UpdatesPending());
            EXPECT_NEAR(campoNota("PESO_LIQUIDO"), 18.945, 1e-9);
            e.MainTable->FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(18.945);
            seam.AnswerMessage(ui::mrYes);  // "Dados alterados. Deseja gravar o registro?"
            return int(ui::mrOk);
        });
        d.B_Modifica_Item->Click();
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_ven.item_saida_produto_lote where id_item_saida_produto = 99722")).toInt(), 3);

        EXPECT_TRUE(d.Q_Item_Saida.Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 99722));
        seam.AnswerMessage(ui::mrYes);  // "Deseja excluir registro?"
        d.B_Exclui_Item->Click();
    });
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_ven.item_saida_produto_lote where id_item_saida_produto = 99722")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_ven.item_saida_produto where id_item_saida_produto = 99722")).toInt(), 0);
    // What is left: 4 x 2,50 - 5,00 + 1,50 + 2,00 + 7,00 freight.
    EXPECT_NEAR(valor(QStringLiteral("select valor_total from orbex_mat.nota_saida where sequencial_nota_saida = 99721")).toDouble(), 15.5, 1e-9);
}

}  // namespace

namespace {

// Every discount deleted: the discount total is 0 and the invoice's total has none.
TEST_F(FaturamentoNotaSaida, AllDiscountsDeletedGiveATotalOfZero) {
    abreLista(99720, QStringLiteral("C"));
    naNota([&](TF_Faturamento_Nota_Saida& d) {
        while (!d.Q_Desconto_Nota.IsEmpty()) {
            seam.AnswerMessage(ui::mrYes);
            d.B_Exclui_Desconto->Click();
        }
        EXPECT_DOUBLE_EQ(d.Q_Total_Desconto.FieldByName(QStringLiteral("TOTAL")).AsFloat(), 0);
    });
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_saida_desconto where sequencial_nota_saida = 99721")).toInt(), 0);
    EXPECT_NEAR(valor(QStringLiteral("select valor_total from orbex_mat.nota_saida where sequencial_nota_saida = 99721")).toDouble(),
                133.45 + 1.5 + 2 + 7, 1e-9);
}

// Under "METODO_C" the item editor closes without checking the weighings.
TEST_F(FaturamentoNotaSaida, MethodCClosesTheItemWithoutTheWeighingCheck) {
    base.exec(QStringLiteral("update orbex.config_orbex set calculo_faturamento = 'METODO_C'"));
    abreLista(99720, QStringLiteral("C"));
    naNota([&](TF_Faturamento_Nota_Saida& d) {
        EXPECT_TRUE(d.Q_Item_Saida.Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 99722));
        seam.OnShowModal([&](QWidget& janela) {
            auto& e = dynamic_cast<TF_Faturamento_Nota_Saida_Item&>(janela);
            e.MainTable->FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(1);
            e.B_Grava->Click();
            EXPECT_FALSE(e.isVisible());
            return int(ui::mrOk);
        });
        d.B_Modifica_Item->Click();
    });
    EXPECT_FALSE(seam.Texts().join(QLatin1Char('|')).contains(QStringLiteral("O total de pesagens")));
    EXPECT_NEAR(valor(QStringLiteral("select quantidade from orbex_ven.item_saida_produto where id_item_saida_produto = 99722")).toDouble(), 1, 1e-9);
}

}  // namespace

namespace {

// The customer search lists customers that are not blocked and, unless "METODO_C", for an
// invoice of an order only those of the order's representative; the chosen one is set
// with its name.
TEST_F(FaturamentoNotaSaida, CustomerSearchByBlockAndRepresentative) {
    base.exec(QStringLiteral(
        "insert into orbex_fin.representante (codigo_representante, nome) values (99701, 'Vendedor Sul');"
        "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido, codigo_cliente,"
        "  codigo_representante, sequencial_romaneio) values (99741, 99741, 902, 99701, 99701, 99701, 99720);"
        "update orbex_mat.nota_saida set sequencial_pedido = 99741 where sequencial_nota_saida = 99721;"
        "insert into orbex_fin.cliente (codigo_cliente, razao_social, uf) values (99702, 'Mercado Fechado', 'MS'), (99703, 'Outra Praça', 'MS');"
        "insert into orbex_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) values"
        "  (99701, 99702, current_date, 'B');"
        "insert into orbex_fin.cliente_representante (codigo_cliente, codigo_representante) values (99701, 99701), (99702, 99701)"));
    const struct {
        const char* metodo;
        const char* codigos;
    } casos[] = {{"METODO_A", "99701"}, {"METODO_C", "99701,99703"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.metodo);
        base.exec(QStringLiteral("update orbex.config_orbex set calculo_faturamento = '%1'").arg(QString::fromLatin1(c.metodo)));
        abreLista(99720, QStringLiteral("C"));
        naNota(
            [&](TF_Faturamento_Nota_Saida& d) {
                QStringList codigos;
                seam.OnShowModal([&](QWidget& janela) {
                    auto& pesquisa = dynamic_cast<TF_PesquisaGlobal2&>(janela);
                    pesquisa.B_Pesquisa->Click();
                    for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
                        codigos << pesquisa.Query.FieldByName(QStringLiteral("Código")).AsString();
                    pesquisa.Query.Locate(QStringLiteral("Código"), 99701);
                    pesquisa.B_OK->Click();
                    return int(ui::mrOk);
                });
                d.b_cliente->Click();
                codigos.sort();
                EXPECT_EQ(codigos.join(QLatin1Char(',')), QString::fromLatin1(c.codigos));
                EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("Açougue Central"));
                d.MainTable->Cancel();
            },
            false);
        lista->Free();
        lista = nullptr;
    }
}

}  // namespace
