// The manual invoice's item editor through the real screens on a small plant of its
// own (company 901 "FRIG" in MS, headless, the modal seam scripted): the list opens
// the invoice editor, whose item buttons open the item editor on Q_Item_Servico; the
// item is typed field by field (each field left as the user leaves it) and saved, and
// the stored row is read back.
//
// Plant: customers 99611 (MS, contributor), 99612 (SP, Simples Nacional), 99613 (SP,
// contributor buying as final consumer), 99614 (SP, not an ICMS contributor), 99615
// (GO, a region without group rows), 99616 (SP, natural person); categories 99611 sale,
// 99612 price complement, 99613 service invoice, 99614 items by their total; products
// 99611 (beef, KG) and 99612 (boxes, UN) of ICMS group 99611, service 99613 (unit SV);
// CFOPs 5101 (within the state) and 6101 (out of the state). The group's row for the
// region "SE" (SP) has Simples Nacional and final-consumer values, an internal
// destination rate of 18, a poverty fund of 2 and the double DIFAL base, and two
// presumed-credit benefits (SP 3 %, MS 1 %).
//
// The items grid's own events (defaults at insert, checks before post) are another
// unit's; the fixture gives a new item its key and zeros as that grid does.

#include <QDate>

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
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;
using Editor = TF_Nota_Avulsa_Detalhe_Item;

// Screen-driven fixture. A test stores an invoice with nota(), drives the nested editors with
// item(), and reads the saved row back with gravado() or valor(). The lambda given to item() runs
// inside the modal callbacks, so its checks see the live editor and dataset; checks written after
// item() see what reached the database.
class NotaAvulsaItemTela : public ::testing::Test {
protected:
    // The plant must be in the database before the session and the forms exist, and the company
    // call must run on that same session before the list is created. Changing this order would let
    // the forms load against missing configuration.
    void SetUp() override {
        // Own rows use keys around 99611. Shared tables (states, CFOPs, tax situations) are
        // written with "on conflict do update", so a row already there is brought to the values
        // the tests count on. Customer 99617, of state EX, serves the CFOP test. Material 99611
        // has stock in warehouse 99611 alone, while material 99612 has it in both. Category 99611
        // has group rows for DE and SE; 99612 and 99614 have one for DE alone, so their invoices
        // need the MS customer.
        base.exec(QStringLiteral(
            "insert into orbex_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais, uf) values (901, 'Planta Teste', 'FRIG', 1058, 'MS');"
            "insert into orbex_fin.indice (codigo_indice, descricao) values (1, 'Real');"
            "update orbex.config_orbex set moeda_nacional = 1, codigo_pais_empresa = 1058, calculo_faturamento = null,"
            "  metodo_pis_cofins = 'METODO_A', ativa_log_auditoria = 0;"
            "insert into orbex_ven.parametros (codigo_empresa, especie, serie, utiliza_nfe, identificacao_ambiente_nfe, controla_numeracao_nota)"
            "  values (901, 'NFe', '1', 0, 2, 0);"
            "insert into orbex_mat.estado (uf, nome, codigo_regiao_uf) values ('MS', 'Mato Grosso do Sul', 'DE'),"
            "  ('SP', 'São Paulo', 'SE'), ('GO', 'Goiás', 'CO'), ('EX', 'Exterior', 'EX')"
            "  on conflict (uf) do update set codigo_regiao_uf = excluded.codigo_regiao_uf;"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, ativa, tipo_entidade, rg_inscricao, simples_nacional, nao_contribuinte_icms) values"
            "  (99611, 99611, 1, 'J', '283000111', 0, 0), (99612, 99612, 1, 'J', '110000222', 1, 0),"
            "  (99613, 99613, 1, 'J', '110000333', 0, 0), (99614, 99614, 1, 'J', null, 0, 1),"
            "  (99615, 99615, 1, 'J', '100000555', 0, 0), (99616, 99616, 1, 'F', null, 0, 0),"
            "  (99617, 99617, 1, 'J', null, 0, 0);"
            "insert into orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf, consumidor_final) values"
            "  (99611, 99611, 'Casa de Carnes Pioneira', '11111111000111', 'MS', 0),"
            "  (99612, 99612, 'Mercadinho Simples', '22222222000122', 'SP', 0),"
            "  (99613, 99613, 'Restaurante Consumidor', '33333333000133', 'SP', 1),"
            "  (99614, 99614, 'Associação Não Contribuinte', '44444444000144', 'SP', 0),"
            "  (99615, 99615, 'Frigorífico Goiano', '55555555000155', 'GO', 0),"
            "  (99616, 99616, 'João Consumidor', '12345678901', 'SP', 0),"
            "  (99617, 99617, 'Importadora do Uruguai', null, 'EX', 0);"
            "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permite_nota_avulsa, operacao,"
            "  nota_complemento, nota_servico_eletronica, lancar_item_valor_total) values"
            "  (99611, 'Venda Avulsa', 1, 'V', 0, 0, 0), (99612, 'Complemento de Preço', 1, 'V', 1, 0, 0),"
            "  (99613, 'Prestação de Serviço', 1, 'V', 0, 1, 0), (99614, 'Venda pelo Total', 1, 'V', 0, 0, 1);"
            "insert into orbex_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) values"
            "  (5101, 'Venda de produção do estabelecimento', 'S', 'DE'), (6101, 'Venda de produção fora do estado', 'S', 'FE')"
            "  on conflict (codigo_natureza_operacao) do update set nome = excluded.nome, operacao = 'S', tipo_natureza = excluded.tipo_natureza;"
            "insert into orbex_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao,"
            "  substituicao_tributaria, diferimento) values"
            "  ('000', 'Tributada integralmente', 1, 0, 0, 0), ('020', 'Com redução de base', 1, 1, 0, 0),"
            "  ('010', 'Tributada com ST', 1, 0, 1, 0), ('040', 'Isenta', 2, 0, 0, 0),"
            "  ('070', 'Com redução e ST', 1, 1, 1, 0)"
            "  on conflict (codigo_situacao_tributaria) do update set descricao = excluded.descricao,"
            "  codigo_tipo_tributacao = excluded.codigo_tipo_tributacao, codigo_tipo_reducao = excluded.codigo_tipo_reducao,"
            "  substituicao_tributaria = excluded.substituicao_tributaria, diferimento = excluded.diferimento;"
            "insert into orbex_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao) values"
            "  (50, 'Saída tributada', 1, 'S'), (53, 'Saída não tributada', 2, 'S')"
            "  on conflict (codigo_situacao_ipi) do update set descricao = excluded.descricao, codigo_tipo_tributacao ="
            "  excluded.codigo_tipo_tributacao, operacao = 'S';"
            "insert into orbex_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao) values"
            "  (1, 'Operação tributável', 'S', 1), (6, 'Alíquota zero', 'S', 2), (7, 'Isenta', 'S', 2), (49, 'Outras', 'S', 4)"
            "  on conflict (codigo_situacao_pis_cofins) do update set descricao = excluded.descricao, operacao = 'S',"
            "  codigo_tipo_tributacao = excluded.codigo_tipo_tributacao;"
            "insert into orbex_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao, codigo_ncm,"
            "  codigo_situacao_ipi, aliquota_ipi, codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins,"
            "  codigo_situacao_pc_fisica, aliquota_pis_fisica, aliquota_cofins_fisica) values"
            "  (99611, '02013000', 'Carne bovina desossada', '02013000', 53, 0, 1, 1.65, 7.6, 7, 0, 0);"
            "insert into orbex_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) values"
            "  (99611, 'Câmara de Expedição', 901), (99612, 'Almoxarifado Geral', 901);"
            "insert into orbex_mat.material (codigo_material, descricao, tipo_material, codigo_unidade_medida, codigo_almoxarifado,"
            "  id_classificacao_fiscal) values"
            "  (99611, 'Contrafilé resfriado', 'P', 'KG', 99611, 99611), (99612, 'Caixa de miúdos', 'P', 'UN', 99611, 99611),"
            "  (99613, 'Desossa terceirizada', 'S', 'SV', 99612, null), (99614, 'Serviço sem unidade', 'S', null, 99612, null);"
            "insert into orbex_mat.estoque (codigo_almoxarifado, codigo_material) values (99611, 99611), (99611, 99612), (99612, 99612);"
            "insert into orbex_ven.grupo_icms (sequencial_grupo_icms, descricao) values (99611, 'Carnes');"
            "insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_unidade_medida,"
            "  id_classificacao_fiscal, sequencial_grupo_icms, codigo_material, quantidade_caixa, natureza, tributa_ipi) values"
            "  (99611, 99611, 'CONTRAFILE RESFRIADO', 'KG', 99611, 99611, 99611, 1, 'P', 0),"
            "  (99612, 99612, 'CAIXA DE MIUDOS', 'UN', 99611, 99611, 99612, 1, 'P', 0);"
            "insert into orbex_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, codigo_natureza_operacao, destino,"
            "  codigo_situacao_tributaria, aliquota, sequencial_categoria_pedido, cst_consumidor_final, aliquota_consumidor_final,"
            "  reducao_consumidor_final, cst_simples_nacional, aliquota_simples_nacional, reducao_simples_nacional,"
            "  possui_excec_simples_nacional, aliquota_interna_dest_difal, tipo_fundo_pobreza_difal, aliquota_fundo_pobreza_difal,"
            "  forma_difal_consumidor_final) values"
            "  (99611, 99611, 5101, 'DE', '000', 12, 99611, null, null, null, null, null, null, 0, null, null, null, null),"
            "  (99612, 99611, 6101, 'SE', '000', 12, 99611, '020', 18, 10, '040', 0, 0, 1, 18, 'G', 2, 'D'),"
            "  (99613, 99611, 5101, 'DE', '000', 12, 99614, null, null, null, null, null, null, 0, null, null, null, null),"
            "  (99614, 99611, 5101, 'DE', '000', 12, 99612, null, null, null, null, null, null, 0, null, null, null, null);"
            "insert into orbex_ven.grupo_icms_beneficio_fiscal (sequencial_item_grupo_icms, codigo_empresa, beneficio_fiscal, uf,"
            "  aliquota_credito_presumido, codigo_ajuste, codigo_ajuste_apuracao, id_historico_icms, observacao) values"
            "  (99612, 901, 'CP', 'MS', 1, 'MS020001', 'MS020002', 1, 'Crédito presumido MS'),"
            "  (99612, 901, 'CP', 'SP', 3, 'SP020001', 'SP020002', 2, 'Crédito presumido SP');"));
        sessao = base.openSession();
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(901)")};
        empresa.ExecSQL();
        // The two search forms are globals named by the screens' own headers. They are created
        // here by hand because no application frame does it in a headless run, and they come
        // before the list.
        F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
        lista = ui::Create<TF_Nota_Avulsa>(nullptr);
        lista->Show();
    }
    // TearDown also runs after a failed SetUp or test body. When something failed, the messages
    // collected by the seam are added to the report, since an unexpected refusal usually shows up
    // there and not in the failed comparison.
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        // lista is still null when SetUp stopped before creating it; the calls below would then go
        // through a null pointer.
        if (lista == nullptr) return;
        lista->Free();
        F_PesquisaGlobal->Free();
        F_PesquisaGlobal2->Free();
        // The globals outlive the fixture object, so they are reset after Free(); otherwise the
        // next test would start with pointers to destroyed forms.
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
    }

    // A stored manual invoice of company 901 issued today.
    void nota(int chave, int cliente, int categoria, double totalProdutos = 0, const QVariant& referencia = {}) const {
        // The state is copied from the customer's row, so a test chooses the side of the state
        // line through the customer alone. The document number is derived from the key: 99661
        // gives 661. The default total of 0 suits tests that add their items through the editor;
        // referencia is filled for a price complement.
        const QString hoje = QDate::currentDate().toString(Qt::ISODate);
        const QString uf = base.scalar(QStringLiteral("select uf from orbex_fin.cliente where codigo_cliente = %1").arg(cliente)).toString();
        base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", chave}, {"codigo_empresa", 901}, {"especie", "NFe"},
                                             {"serie", "1"}, {"nota_saida", chave - 99000}, {"origem", "M"}, {"data_emissao", hoje},
                                             {"data_saida", hoje}, {"codigo_indice", 1}, {"codigo_cliente", cliente}, {"uf", uf},
                                             {"sequencial_categoria_pedido", categoria}, {"total_produtos", totalProdutos},
                                             {"valor_total", totalProdutos}, {"id_nota_fiscal_referencia", referencia}});
        // The list is closed and shown again so that it loads the row just inserted behind its
        // back; item() then has to find that row with Locate.
        lista->Q_Nota_Saida.Close();
        lista->FormShow(lista);
    }

    // The invoice editor on invoice `chave`; its item command `botao` opens the item
    // editor, which `preenche` drives; then the item is saved (B_Grava) unless
    // `preenche` returns false, when it is left without saving.
    void item(int chave, ui::TSpeedButton* TF_Nota_Avulsa_Detalhe::*botao, const std::function<bool(Editor&, db::Query&)>& preenche) {
        // A failed ASSERT here returns from this helper and not from the test, so the calling test
        // goes on and its later checks on the stored row fail as well.
        ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave));
        // Two modal windows are nested. This callback receives the invoice editor and, before
        // clicking the item button, installs a second callback for the item editor, because the
        // click does not return until that inner window is closed. The lambdas hold references to
        // this call's arguments, which works since everything happens within the B_Altera click
        // below.
        seam.OnShowModal([&, botao](QWidget& janela) {
            // A dynamic_cast to a reference throws std::bad_cast when another kind of window
            // opens, so a wrong form stops the test at once instead of being driven as if it were
            // the editor.
            auto& d = dynamic_cast<TF_Nota_Avulsa_Detalhe&>(janela);
            seam.OnShowModal([&](QWidget& w) {
                auto& e = dynamic_cast<Editor&>(w);
                if (preenche(e, *e.MainTable)) {
                    e.B_Grava->Click();
                } else {
                    // Cancel drops the row still being inserted or edited. Tests of defaults and
                    // refusals take this way, so an incomplete item never goes through the checks
                    // of B_Grava.
                    e.MainTable->Cancel();
                }
                return int(ui::mrOk);
            });
            (d.*botao)->Click();
            // The invoice itself is left without saving: the open edit is cancelled and then its
            // cached changes are dropped. An item saved by B_Grava is still found in the table
            // afterwards, so the tests can read it although the invoice editor ends with mrCancel.
            d.MainTable->Cancel();
            d.MainTable->CancelUpdates();
            return int(ui::mrCancel);
        });
        // The click blocks until both callbacks have returned. When item() comes back, the lambda
        // has already run and the database can be queried.
        lista->B_Altera->Click();
    }
    // The field entered (the one before it left), typed and left, as the user tabs
    // through the editor.
    static void digita(Editor& e, ui::TDBEdit* edit, const char* campo, const QVariant& valor) {
        // The order matters: the enter handler must see the old value and the exit handler the new
        // one, because lookups and recalculations hang on the exit. The value goes into the
        // dataset field and not into the edit's text, so field name and edit must belong together.
        // Refusals that raise EAbort are tested by calling OnExit directly inside EXPECT_THROW
        // instead of through this helper.
        e.SetActiveControl(edit);
        // Without this check, an edit that could not take the focus would still get its value
        // through the field, and the test would go on without the handlers it means to exercise.
        ASSERT_EQ(e.ActiveControl(), edit);
        e.MainTable->FieldByName(QString::fromLatin1(campo)).SetValue(valor);
        e.SetActiveControl(nullptr);
    }
    // The PIS/COFINS situation the user types on the taxes page (METODO_A asks it).
    static void pisCofins(Editor& e) { digita(e, e.DBEditSituacaoPis, "SITUACAO_TRIBUTARIA_PIS", "01"); }
    static double num(db::Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsFloat(); }
    static QString txt(db::Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); }
    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    double gravado(const char* coluna, int nota) const {
        return valor(QStringLiteral("select %1 from orbex_mat.item_nota_servico where sequencial_nota_saida = %2 order by"
                                    " sequencial_item_nota_servico limit 1")
                         .arg(QString::fromLatin1(coluna))
                         .arg(nota))
            .toDouble();
    }
    // Calling back() on an empty vector is undefined, so having no message gives an empty string;
    // the comparison then fails with a readable difference.
    QString ultimaMensagem() const { return seam.messages.empty() ? QString() : seam.messages.back().text; }

    // Members are destroyed in reverse order, so the seam and the session go before the database
    // they work with. Keep base declared first. The list is a raw pointer because it is released
    // with Free() in TearDown, while all of these still exist.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
    ui::ScriptedSeam seam;
    TF_Nota_Avulsa* lista = nullptr;
};

// A KG product priced by weight with a percentage discount, a unit product with a value
// discount, then the first item altered: the value mode left on the second item still
// holds on the third opening.
TEST_F(NotaAvulsaItemTela, ProductsByUnitPriceWithBothDiscountModesAndTheModeSurvivingBetweenItems) {
    nota(99661, 99611, 99611);
    item(99661, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
        // The category decides which tax pages show. An ordinary sale has the taxes page, without
        // the complement and ISS pages that the other categories bring up.
        EXPECT_TRUE(e.tsImpostos->TabVisible());
        EXPECT_FALSE(e.tsComplemento->TabVisible());
        EXPECT_FALSE(e.tsISS->TabVisible());
        // Leaving the product code fills the whole item: description, unit, classification and
        // warehouse from the product and its material, then CFOP, situation and rate from the ICMS
        // group's row. For this MS customer that is the row of region DE, giving 5101, 000 and 12.
        digita(e, e.DBEdit9, "CODIGO_PRODUTO", 99611);
        EXPECT_EQ(txt(q, "DESCRICAO"), "CONTRAFILE RESFRIADO");
        EXPECT_EQ(txt(q, "CODIGO_UNIDADE_MEDIDA"), "KG");
        EXPECT_EQ(txt(q, "UNIDADE_MEDIDA"), "QUILOGRAMA");
        EXPECT_EQ(txt(q, "CODIGO_NCM"), "02013000");
        EXPECT_EQ(num(q, "CODIGO_ALMOXARIFADO"), 99611);
        EXPECT_EQ(txt(q, "DESCRICAO_ALMOXARIFADO"), "Câmara de Expedição");
        EXPECT_EQ(num(q, "CODIGO_NATUREZA_OPERACAO"), 5101);
        EXPECT_EQ(txt(q, "CODIGO_SITUACAO_TRIBUTARIA"), "000");
        EXPECT_EQ(num(q, "ICMS"), 12);
        EXPECT_FALSE(e.tsDifal->TabVisible());  // a CFOP of 5 has no DIFAL
        digita(e, e.DBEdit2, "QUANTIDADE", 2);
        digita(e, e.DBEdit7, "PESO", 10.005);
        digita(e, e.DBEdit3, "VALOR_UNITARIO", 20);
        EXPECT_DOUBLE_EQ(num(q, "VALOR_TOTAL"), 200.10);  // by weight: 10.005 x 20, two decimals halves up
        EXPECT_EQ(num(q, "DESCONTO_VALOR"), 0);           // no discount field left yet
        // Leaving this edit makes the percentage the leading value. 10 % of 200.10 is 20.01, which
        // leaves 180.09 as total and as ICMS base. The in-memory results are compared with a small
        // tolerance, since they come from floating-point subtraction.
        digita(e, e.txtPercentualDesconto, "DESCONTO_PERCENTUAL", 10);
        EXPECT_EQ(e.campoDesconto, "PERC");
        EXPECT_NEAR(num(q, "DESCONTO_VALOR"), 20.01, 1e-9);
        EXPECT_NEAR(num(q, "VALOR_TOTAL"), 180.09, 1e-9);
        EXPECT_NEAR(num(q, "BASE_CALCULO_ICMS"), 180.09, 1e-9);
        EXPECT_NEAR(num(q, "VALOR_ICMS_NFE"), 21.61, 1e-9);  // 21.6108 to the cent
        // The situation is filled in last, before B_Grava is clicked by item(). With METODO_A the
        // product lookup does not supply it.
        pisCofins(e);
        return true;
    });
    EXPECT_EQ(gravado("valor_total", 99661), 180.09);
    EXPECT_EQ(gravado("desconto_valor", 99661), 20.01);
    EXPECT_EQ(gravado("valor_icms_nfe", 99661), 21.61);
    EXPECT_EQ(valor(QStringLiteral("select codigo_almoxarifado from orbex_mat.item_nota_servico where sequencial_nota_saida = 99661")).toInt(),
              99611);

    item(99661, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
        digita(e, e.DBEdit9, "CODIGO_PRODUTO", 99612);
        digita(e, e.DBEdit2, "QUANTIDADE", 3);
        digita(e, e.DBEdit3, "VALOR_UNITARIO", 50);
        EXPECT_EQ(num(q, "VALOR_TOTAL"), 150);  // by quantity; the percentage mode on a new item's 0 %
        // Leaving the value edit makes the value lead and the percentage follow: 15 of 150 is 10
        // %, and 135 remains.
        digita(e, e.txtValorDesconto, "DESCONTO_VALOR", 15);
        EXPECT_EQ(e.campoDesconto, "VALOR");
        EXPECT_DOUBLE_EQ(num(q, "DESCONTO_PERCENTUAL"), 10);
        EXPECT_EQ(num(q, "VALOR_TOTAL"), 135);
        pisCofins(e);
        return true;
    });
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.item_nota_servico where sequencial_nota_saida = 99661")).toInt(), 2);

    // The first item again: a new unit price with the value mode of the last item.
    lista->Q_Nota_Saida.Close();
    // Reloads the list after two items were added through the editor, so that the invoice is
    // opened again from fresh data.
    lista->FormShow(lista);
    // This opens the first item, which was saved with a percentage discount. The editor still has
    // the value mode, so the new gross of 10.005 x 30 = 300.15 keeps the discount of 20.01 and the
    // percentage drops to about 6.67. In percentage mode the 10 % would have stayed and the
    // discount would have grown to about 30.
    item(99661, &TF_Nota_Avulsa_Detalhe::B_Modifica_Item, [&](Editor& e, db::Query& q) {
        EXPECT_EQ(e.campoDesconto, "VALOR");
        EXPECT_EQ(num(q, "CODIGO_PRODUTO"), 99611);
        digita(e, e.DBEdit3, "VALOR_UNITARIO", 30);
        EXPECT_NEAR(num(q, "DESCONTO_VALOR"), 20.01, 1e-9);
        EXPECT_NEAR(num(q, "DESCONTO_PERCENTUAL"), 20.01 * 100 / 300.15, 1e-9);
        EXPECT_NEAR(num(q, "VALOR_TOTAL"), 280.14, 1e-9);
        pisCofins(e);
        return true;
    });
    EXPECT_EQ(gravado("valor_total", 99661), 280.14);
}

// An invoice whose category takes the items' totals: the unit price follows the total.
TEST_F(NotaAvulsaItemTela, UnitPriceFromTheTypedTotal) {
    nota(99662, 99611, 99614);
    item(99662, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
        // The flag comes from lancar_item_valor_total of category 99614 and swaps the roles of two
        // edits: the total becomes the typed value and the unit price is closed, being a result.
        EXPECT_EQ(e.v_lancar_item_valor_total, 1);
        EXPECT_FALSE(e.DBEdit3->Enabled());
        EXPECT_TRUE(e.DBEdit16->Enabled());
        digita(e, e.DBEdit9, "CODIGO_PRODUTO", 99612);
        digita(e, e.DBEdit2, "QUANTIDADE", 4);
        // The quantity has to be there before the total is left, because it is the divisor: 250 /
        // 4 = 62.5. The product is sold by unit (UN), so the weight plays no part here.
        digita(e, e.DBEdit16, "VALOR_TOTAL", 250);
        EXPECT_DOUBLE_EQ(num(q, "VALOR_UNITARIO"), 62.5);
        pisCofins(e);
        return true;
    });
    EXPECT_EQ(gravado("valor_unitario", 99662), 62.5);
    EXPECT_EQ(gravado("valor_total", 99662), 250);
}

// A service invoice: the type is forced to service, the ISS page computes its tax, an
// unknown service or one without unit is refused where the user typed it.
TEST_F(NotaAvulsaItemTela, ServiceOnAServiceInvoiceWithItsIss) {
    nota(99663, 99611, 99613);
    item(99663, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
        // The service category sets the type on the new item and locks the choice. From then on
        // the same code edit works on CODIGO_MATERIAL instead of CODIGO_PRODUTO.
        EXPECT_EQ(txt(q, "TIPO"), "S");
        EXPECT_FALSE(e.rgTipo->Enabled());
        EXPECT_EQ(e.LabelCodigo->Caption(), "Serviço");
        EXPECT_TRUE(e.tsISS->TabVisible());
        EXPECT_FALSE(e.tsImpostos->TabVisible());
        EXPECT_FALSE(e.tsComplemento->TabVisible());
        // Material 99611 exists but is of type P, so as a service it counts as unknown. Material
        // 99614 is a service whose unit is null, which gets its own message.
        const struct {
            int codigo;
            const char* mensagem;
        } recusas[] = {
            {99611, "Código de serviço inexistente. Por favor informe um serviço válido!"},
            {99614, "ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de serviços!"},
        };
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.codigo);
            // The handlers are called directly so that the EAbort from the exit can be caught at
            // this point. The enter call comes first, as it would when the user steps into the
            // edit, and is repeated for each refused code.
            e.DBEdit9->OnEnter(e.DBEdit9->Widget());
            q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).SetAsInteger(r.codigo);
            EXPECT_THROW(e.DBEdit9->OnExit(e.DBEdit9->Widget()), db::EAbort);
            EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(r.mensagem));
        }
        digita(e, e.DBEdit9, "CODIGO_MATERIAL", 99613);
        EXPECT_EQ(txt(q, "DESCRICAO"), "Desossa terceirizada");
        EXPECT_EQ(txt(q, "CODIGO_UNIDADE_MEDIDA"), "SV");
        // A service is identified by its material, so the product key has to stay empty after the
        // lookup.
        EXPECT_TRUE(q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).IsNull());
        digita(e, e.DBEdit2, "QUANTIDADE", 2);
        digita(e, e.DBEdit3, "VALOR_UNITARIO", 150);
        // The ISS rate is typed after quantity and price because its base is the item's total: 2 x
        // 150 = 300, and 5 % of that is 15.
        digita(e, e.DBEditAliquotaIss, "ISS", 5);
        EXPECT_EQ(num(q, "BASE_CALCULO_ISS"), 300);
        EXPECT_EQ(num(q, "VALOR_ISS"), 15);
        return true;
    });
    EXPECT_EQ(gravado("valor_iss", 99663), 15);
    // Type and code are checked in one string. In SQL a null on either side makes the whole
    // concatenation null, so a missing value fails the comparison too.
    EXPECT_EQ(valor(QStringLiteral("select tipo || '/' || codigo_material from orbex_mat.item_nota_servico where sequencial_nota_saida = 99663"))
                  .toString(),
              "S/99613");
}

// The ICMS group's row for the customer's region gives a new item its situation, rate
// and reduction by Simples Nacional, exception and final consumer; the presumed
// credit of the customer's state is the one taken; a region without a row is refused.
TEST_F(NotaAvulsaItemTela, IcmsGroupDefaultsByCustomer) {
    // Gives the SE row a general deferral of 10 and one of 30 for Simples Nacional, while the
    // final consumer's stays empty. The three sources can thus be told apart in the expected
    // values below.
    base.exec(QStringLiteral("update orbex_ven.item_grupo_icms set icms_diferido = 10, icms_diferido_simples_nacional = 30"
                             " where sequencial_item_grupo_icms = 99612"));
    // The cases share one database and their SQL accumulates, so the order counts: the Simples
    // Nacional exception is switched off after the case that needs it, and the final-consumer
    // values are emptied after the case that reads them. A new case has to fit the state left by
    // those before it.
    const struct {
        const char* nome;
        const char* preparo;  // SQL before the item
        int cliente;
        const char* situacao;
        double aliquota;
        double reducao;
        double diferido;
    } casos[] = {
        {"contribuinte", "select 1", 99611, "000", 12, 0, 0},  // MS: the row of region DE
        {"simples nacional com exceção", "select 1", 99612, "040", 0, 0, 30},
        {"consumidor final", "select 1", 99613, "020", 18, 10, 10},  // no deferral of its own: the general one
        {"não contribuinte: os valores gerais", "select 1", 99614, "000", 12, 0, 10},
        {"simples nacional sem exceção: os valores gerais",
         "update orbex_ven.item_grupo_icms set possui_excec_simples_nacional = 0 where sequencial_item_grupo_icms = 99612", 99612, "000",
         12, 0, 10},
        {"consumidor final sem valores próprios: os gerais",
         "update orbex_ven.item_grupo_icms set cst_consumidor_final = null, aliquota_consumidor_final = null,"
         " icms_diferido_consumidor_final = 5 where sequencial_item_grupo_icms = 99612",
         99613, "000", 12, 0, 5},  // its reduction of 10 taken, then cleared: "000" allows none
    };
    // Incremented before use, so the cases get 99671 onwards and each has an invoice of its own;
    // the refused region after the loop takes the next key.
    int chave = 99670;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        base.exec(QString::fromUtf8(c.preparo));
        nota(++chave, c.cliente, 99611);
        item(chave, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
            digita(e, e.DBEdit9, "CODIGO_PRODUTO", 99611);
            EXPECT_EQ(txt(q, "CODIGO_SITUACAO_TRIBUTARIA"), c.situacao);
            EXPECT_EQ(num(q, "ICMS"), c.aliquota);
            EXPECT_EQ(num(q, "REDUCAO_BASE_ICMS"), c.reducao);
            EXPECT_EQ(num(q, "ICMS_DIFERIDO"), c.diferido);
            // The editor keeps the group's deferral in a member besides the dataset field; both
            // have to agree after the product is identified.
            EXPECT_EQ(e.vicmsDiferidoGrupoICMS, c.diferido);
            // 99611 is the one MS customer among the cases; the others are in SP. This single
            // condition therefore decides the CFOP, the DIFAL page and whether the SE row's
            // benefits apply.
            const bool foraDoEstado = c.cliente != 99611;
            EXPECT_EQ(num(q, "CODIGO_NATUREZA_OPERACAO"), foraDoEstado ? 6101 : 5101);
            EXPECT_EQ(e.tsDifal->TabVisible(), foraDoEstado);
            if (foraDoEstado) {
                // Both benefits belong to the same group row, 1 % for the company's state MS and 3
                // % for the customer's state SP. Reading 3 with the SP adjustment code shows that
                // the customer's state won.
                EXPECT_EQ(num(q, "ALIQUOTA_CREDITO_PRESUMIDO"), 3);  // the benefit of SP before MS's
                EXPECT_EQ(txt(q, "COD_AJUSTE_CREDITO_PRESUMIDO"), "SP020001");
                EXPECT_EQ(num(q, "PERCENTUAL_ICMS_INTER_PART"), 100);
                EXPECT_EQ(num(q, "PERCENTUAL_COMBATE_POBREZA"), 2);
            }
            // The case ends at the defaults, so the item is dropped. Saving would bring in
            // quantity, price and PIS/COFINS checks that have nothing to do with it.
            return false;
        });
    }
    // GO belongs to region CO, for which the group has no row. The message names the group, that
    // region and the category, the three keys used to look for the row.
    nota(++chave, 99615, 99611);
    item(chave, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
        e.DBEdit9->OnEnter(e.DBEdit9->Widget());
        q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetAsInteger(99611);
        EXPECT_THROW(e.DBEdit9->OnExit(e.DBEdit9->Widget()), db::EAbort);
        EXPECT_EQ(ultimaMensagem(), "Verifique o Grupo de ICMS: 99611. Não localizado Item para o Destino: CO e Categoria: 99611");
        return false;
    });
}

// A presumed-credit benefit without one of its four settings stops the identification
// with the message of the first one missing; the values copied before stay.
TEST_F(NotaAvulsaItemTela, PresumedCreditWithoutItsSettingsIsRefused) {
    const struct {
        const char* coluna;
        const char* falta;
    } casos[] = {
        {"codigo_ajuste", ", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD"},
        {"codigo_ajuste_apuracao", ", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD "},
        {"id_historico_icms", ", porém não foi informado o Histórico da Apuração e EFD"},
        {"observacao", ", porém não foi informado a Observação da Apuração e EFD"},
    };
    int chave = 99680;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        // The four settings are filled again before one is emptied, so each case lacks exactly one
        // and does not depend on the case before. Without the first statement the column emptied
        // earlier would keep giving the first message.
        base.exec(QStringLiteral("update orbex_ven.grupo_icms_beneficio_fiscal set codigo_ajuste = 'SP020001', codigo_ajuste_apuracao = 'SP020002',"
                                 " id_historico_icms = 2, observacao = 'Crédito presumido SP' where uf = 'SP';"
                                 "update orbex_ven.grupo_icms_beneficio_fiscal set %1 = null where uf = 'SP'")
                      .arg(QString::fromLatin1(c.coluna)));
        nota(++chave, 99612, 99611);
        item(chave, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
            e.DBEdit9->OnEnter(e.DBEdit9->Widget());
            q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetAsInteger(99611);
            EXPECT_THROW(e.DBEdit9->OnExit(e.DBEdit9->Widget()), db::EAbort);
            EXPECT_EQ(ultimaMensagem(), QStringLiteral("ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de SP") +
                                            QString::fromUtf8(c.falta) + QStringLiteral("Por favor, corrija a parametrização ou contacte o Suporte!"));
            // The rate of 3 was copied before the settings were checked, and the refusal does not
            // undo it. The dataset is still in Insert, so the user stays on the same unsaved item.
            EXPECT_EQ(num(q, "ALIQUOTA_CREDITO_PRESUMIDO"), 3);
            EXPECT_EQ(q.State(), db::DataSetState::Insert);
            return false;
        });
    }
}

// A situation with ST opens the ST edits; one without clears the ST values; with ST and
// no ST rate the withheld ST is cleared too.
TEST_F(NotaAvulsaItemTela, SubstitutionSituationsOpenAndClearTheirFields) {
    nota(99664, 99611, 99611);
    item(99664, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
        digita(e, e.DBEdit9, "CODIGO_PRODUTO", 99611);
        EXPECT_FALSE(e.DBEditAliquotaST->Enabled());
        // The ST edits are closed under situation 000, so the values are put straight into the
        // fields. They are consistent with each other: 17 % of 300 is 51.
        q.FieldByName(QStringLiteral("ALIQUOTA_ICMS_ST")).SetAsFloat(17);
        q.FieldByName(QStringLiteral("BASE_CALCULO_ICMS_ST")).SetAsFloat(300);
        q.FieldByName(QStringLiteral("VALOR_ICMS_ST")).SetAsFloat(51);
        q.FieldByName(QStringLiteral("VALOR_ICMS_ST_RETIDO")).SetAsFloat(9);
        // 010 has ST and a rate of 17 is present, so nothing is cleared on the way in: the ST of
        // 51 and the withheld 9 must both survive.
        digita(e, e.DBEdit25, "CODIGO_SITUACAO_TRIBUTARIA", "010");
        EXPECT_EQ(txt(q, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Tributada com ST");
        EXPECT_TRUE(e.DBEditAliquotaST->Enabled());
        EXPECT_TRUE(e.DBEditValorSTRetido->Enabled());
        EXPECT_EQ(num(q, "VALOR_ICMS_ST"), 51);
        EXPECT_EQ(num(q, "VALOR_ICMS_ST_RETIDO"), 9);
        EXPECT_EQ(num(q, "MODALIDADE_ICMS_ST"), 3);  // from the ICMS modality

        digita(e, e.DBEdit25, "CODIGO_SITUACAO_TRIBUTARIA", "000");
        EXPECT_FALSE(e.DBEditAliquotaST->Enabled());
        // These four are cleared when ST ends. The withheld ST is not part of the list; its
        // clearing depends on the rate and is covered by the next step.
        for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"}) {
            SCOPED_TRACE(c);
            EXPECT_EQ(num(q, c), 0);
        }

        // Sets up the remaining combination, a withheld value with no ST rate. Going back to 010
        // then has to clear the 9, whereas the same change with a rate of 17 kept it.
        q.FieldByName(QStringLiteral("VALOR_ICMS_ST_RETIDO")).SetAsFloat(9);
        q.FieldByName(QStringLiteral("ALIQUOTA_ICMS_ST")).SetAsFloat(0);
        digita(e, e.DBEdit25, "CODIGO_SITUACAO_TRIBUTARIA", "010");
        EXPECT_EQ(num(q, "VALOR_ICMS_ST_RETIDO"), 0);

        // 040 has taxation type 2 in the plant, unlike the type 1 of the other situations used
        // here. The rate goes to 0 and its edit closes, so no rate can be typed for an untaxed
        // item.
        digita(e, e.DBEdit25, "CODIGO_SITUACAO_TRIBUTARIA", "040");  // not taxed: no ICMS
        EXPECT_EQ(num(q, "ICMS"), 0);
        EXPECT_FALSE(e.DBEditAliquotaIcms->Enabled());
        return false;
    });
}

// Under METODO_A the rates are typed: a PIS/COFINS situation of kind 2 zeroes the rates
// and values and keeps the bases, one of another kind zeroes the bases too; an IPI
// situation that is not taxed clears the IPI.
TEST_F(NotaAvulsaItemTela, MethodASituationsAndIpi) {
    nota(99669, 99611, 99611);
    item(99669, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
        digita(e, e.DBEdit9, "CODIGO_PRODUTO", 99612);
        digita(e, e.DBEdit2, "QUANTIDADE", 1);
        digita(e, e.DBEdit3, "VALOR_UNITARIO", 100);
        // The PIS situation leads and is copied to COFINS. 01 is of kind 1, so the two rate edits
        // open. The plant stores the code as the number 1, and the typed form has a leading zero.
        digita(e, e.DBEditSituacaoPis, "SITUACAO_TRIBUTARIA_PIS", "01");
        EXPECT_EQ(txt(q, "SITUACAO_TRIBUTARIA_COFINS"), "01");
        EXPECT_TRUE(e.DBEditAliquotaPis->Enabled());
        // Quantity and price were left before, so the base is already 100 and each rate appears
        // unchanged as its tax: 1.65 % gives 1.65 and 7.6 % gives 7.6.
        digita(e, e.DBEditAliquotaPis, "ALIQUOTA_PERCENTUAL_PIS", 1.65);
        digita(e, e.DBEditAliquotaCofins, "ALIQUOTA_PERCENTUAL_COFINS", 7.6);
        EXPECT_DOUBLE_EQ(num(q, "VALOR_PIS_NFE"), 1.65);
        EXPECT_DOUBLE_EQ(num(q, "VALOR_COFINS_NFE"), 7.6);
        const struct {
            const char* situacao;
            double base;  // both bases after it
        } casos[] = {{"06", 100}, {"49", 0}};
        // 06 is kind 2 and 49 is kind 4. 06 goes first because its point is that the base of 100
        // survives; 49 then takes that base away. The rates and tax values are 0 in both cases.
        for (const auto& c : casos) {
            SCOPED_TRACE(c.situacao);
            digita(e, e.DBEditSituacaoPis, "SITUACAO_TRIBUTARIA_PIS", c.situacao);
            EXPECT_FALSE(e.DBEditAliquotaPis->Enabled());
            EXPECT_FALSE(e.DBEditAliquotaCofins->Enabled());
            for (const char* campo : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
                EXPECT_EQ(num(q, campo), 0) << campo;
            EXPECT_EQ(num(q, "BASE_CALCULO_PIS"), c.base);
            EXPECT_EQ(num(q, "BASE_CALCULO_COFINS"), c.base);
        }
        // 77 is set without giving the edit the focus and the exit handler is called by hand, so
        // the EAbort can be caught. The focus changes that follow start from no active control and
        // do not run the PIS exit again.
        q.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).SetAsString(QStringLiteral("77"));
        EXPECT_THROW(e.DBEditSituacaoPisExit(e.DBEditSituacaoPis), db::EAbort);
        EXPECT_EQ(ultimaMensagem(), "Situação Tributária não cadastrada!");

        // The IPI repeats the pattern with its own situations. 50 is type 1 and opens the rate, so
        // 10 % of 100 gives 10; 53 is type 2, closes the edit and clears both rate and value.
        digita(e, e.DBEditSituacaoIpi, "SITUACAO_TRIBUTARIA_IPI", "50");
        EXPECT_EQ(txt(q, "DESCRICAO_SITUACAO_IPI"), "Saída tributada");
        EXPECT_TRUE(e.DBEditAliquotaIpi->Enabled());
        digita(e, e.DBEditAliquotaIpi, "IPI", 10);
        EXPECT_DOUBLE_EQ(num(q, "IPI_VALOR"), 10);
        digita(e, e.DBEditSituacaoIpi, "SITUACAO_TRIBUTARIA_IPI", "53");
        EXPECT_FALSE(e.DBEditAliquotaIpi->Enabled());
        EXPECT_EQ(num(q, "IPI"), 0);
        EXPECT_EQ(num(q, "IPI_VALOR"), 0);
        return false;
    });
}

// A company of country 5860 in the national currency: the IVA sub-page alone under
// flat buttons, the base net of the tax, no decimals.
TEST_F(NotaAvulsaItemTela, IvaLayoutInTheNationalCurrency) {
    // The country is changed before the editors are opened, since it decides their layout. The
    // plant sets moeda_nacional to 1 and nota() stores codigo_indice 1, which makes this an
    // invoice in the national currency.
    base.exec(QStringLiteral("update orbex.config_orbex set codigo_pais_empresa = 5860"));
    nota(99665, 99611, 99611);
    item(99665, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
        EXPECT_TRUE(e.tsComplemento->TabVisible());
        EXPECT_FALSE(e.tsImpostos->TabVisible());
        EXPECT_FALSE(e.tsISS->TabVisible());
        EXPECT_FALSE(e.tsPatrimonio->TabVisible());
        EXPECT_EQ(e.pcComplemento->ActivePage(), e.tsIVA);
        EXPECT_EQ(e.pcComplemento->TabStyle(), ui::TTabStyle::FlatButtons);
        for (ui::TTabSheet* t : {e.tsCompICMS, e.tsCompICMSST, e.tsCompIPI, e.tsCompPIS, e.tsCompCOFINS, e.tsCompOutros})
            EXPECT_FALSE(t->TabVisible()) << t->Caption().toStdString();
        digita(e, e.DBEdit9, "CODIGO_PRODUTO", 99612);
        // In this layout the edit called edtRubro works on the ICMS situation field. 999 is not
        // registered, so leaving it aborts; the valid code typed next allows the item to go on.
        q.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).SetAsString(QStringLiteral("999"));
        EXPECT_THROW(e.edtRubro->OnExit(e.edtRubro->Widget()), db::EAbort);
        EXPECT_EQ(ultimaMensagem(), "Rubro inválido ou não cadastrado!");
        digita(e, e.edtRubro, "CODIGO_SITUACAO_TRIBUTARIA", "000");
        digita(e, e.DBEdit2, "QUANTIDADE", 1);
        digita(e, e.DBEdit3, "VALOR_UNITARIO", 1100.4);
        digita(e, e.DBEditAliquotaIva, "ICMS", 10);
        EXPECT_EQ(num(q, "VALOR_ICMS_NFE"), 110);  // 110.04 without decimals
        // The price contains the tax: 1100.4 less its 10 % leaves about 990.4, held as 990 because
        // this currency has no decimals. In the other layouts the base would be the full item
        // total.
        EXPECT_EQ(num(q, "BASE_CALCULO_ICMS"), 990);
        return true;
    });
    EXPECT_EQ(gravado("base_calculo_icms", 99665), 990);
}

// A price complement: its page, the taxes copied from the complemented NF-e's item,
// and the ICMS typed by hand kept through the recalculation.
TEST_F(NotaAvulsaItemTela, ComplementaryInvoiceKeepsTypedValues) {
    // The complemented NF-e must exist before the item is typed, because the tax values come from
    // its line for the same product and not from the group or the classification. Its codes are
    // stored short, '0' and '1', and must arrive in the item as 000 and 01.
    base.exec(QStringLiteral(
        "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao)"
        "  values (99666, 901, 77, '1', 'NFe', 'A');"
        "insert into orbex_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, cfop, cst_icms, aliquota_icms, cst_ipi,"
        "  aliquota_ipi, cst_pis, cst_cofins, aliquota_pis, aliquota_cofins) values"
        "  (99666, 99666, '99611', '5101', '0', 12, '53', 0, '1', '1', 1.65, 7.6)"));
    // The last argument is the reference to the NF-e above. The invoice and the NF-e both have the
    // number 99666, but they are rows of different tables.
    nota(99666, 99611, 99612, 0, 99666);
    item(99666, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
        EXPECT_TRUE(e.tsComplemento->TabVisible());
        EXPECT_FALSE(e.tsImpostos->TabVisible());
        EXPECT_EQ(e.pcComplemento->TabStyle(), ui::TTabStyle::Tabs);
        EXPECT_FALSE(e.tsIVA->TabVisible());
        digita(e, e.DBEdit9, "CODIGO_PRODUTO", 99611);
        EXPECT_EQ(num(q, "CODIGO_NATUREZA_OPERACAO"), 5101);
        EXPECT_EQ(txt(q, "CODIGO_SITUACAO_TRIBUTARIA"), "000");
        EXPECT_EQ(txt(q, "SITUACAO_TRIBUTARIA_PIS"), "01");
        EXPECT_EQ(txt(q, "DESCRICAO_SITUACAO_PIS"), "Operação tributável");
        EXPECT_EQ(num(q, "ALIQUOTA_PERCENTUAL_COFINS"), 7.6);
        EXPECT_TRUE(e.DBEditBaseIcmsComp->Enabled());
        EXPECT_TRUE(e.DBEditValorIcmsComp->Enabled());
        // Base and tax are deliberately not what the rate would give from the item, whose total is
        // 0. If the recalculation triggered by leaving the unit price overwrote them, the checks
        // below would find other values than 500 and 60.
        digita(e, e.DBEditBaseIcmsComp, "BASE_CALCULO_ICMS", 500);
        digita(e, e.DBEditValorIcmsComp, "VALOR_ICMS_NFE", 60);
        digita(e, e.DBEdit3, "VALOR_UNITARIO", 0);
        EXPECT_EQ(num(q, "BASE_CALCULO_ICMS"), 500);
        EXPECT_EQ(num(q, "VALOR_ICMS_NFE"), 60);
        // A situation with ST and reduction: the complementary ST reduction is required.
        digita(e, e.DBEdit47, "CODIGO_SITUACAO_TRIBUTARIA", "070");
        EXPECT_TRUE(e.DBEditReducaoSTComp->Enabled());
        // The first save is refused because the ST reduction is still missing, and the item must
        // remain in Insert so that the user can complete it. After the 20 is typed the lambda
        // returns true, and item() clicks B_Grava a second time, which now stores the row.
        EXPECT_THROW(e.B_Grava->Click(), db::EAbort);
        EXPECT_EQ(ultimaMensagem(), "Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada.");
        EXPECT_EQ(q.State(), db::DataSetState::Insert);
        digita(e, e.DBEditReducaoSTComp, "REDUCAO_BASE_ICMS_ST", 20);
        return true;
    });
    EXPECT_EQ(gravado("base_calculo_icms", 99666), 500);
    EXPECT_EQ(gravado("valor_icms_nfe", 99666), 60);
    EXPECT_EQ(gravado("reducao_base_icms_st", 99666), 20);
}

// With the invoice's CFOP check on, the CFOP must be of the recipient's side of the
// state line; a CFOP of 6 opens the DIFAL page, one of 5 closes it.
TEST_F(NotaAvulsaItemTela, CfopChecksAgainstTheStates) {
    // The refused cases cover each side of the state line, a customer abroad and a CFOP that is
    // not registered. A null message marks an accepted case and selects the other half of the
    // lambda.
    const struct {
        const char* nome;
        int cliente;
        int cfop;
        const char* mensagem;  // null: accepted
    } casos[] = {
        {"dentro do estado com CFOP de fora", 99611, 6101, "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
        {"fora do estado com CFOP de dentro", 99612, 5101, "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"},
        {"exterior com CFOP de fora", 99617, 6101, "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"},
        {"CFOP inexistente", 99611, 5999, "Natureza de Operação inexistente !"},
        {"fora do estado com CFOP de fora", 99612, 6101, nullptr},
        {"dentro do estado com CFOP de dentro", 99611, 5101, nullptr},
    };
    int chave = 99720;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        nota(++chave, c.cliente, 99611);
        item(chave, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
            // The check is switched on by hand on the open invoice editor, after it was created
            // and before the CFOP is left, so the result does not depend on what the plant
            // configures. No product is typed; customer and CFOP are enough for this rule.
            F_Nota_Avulsa_Detalhe->valida_cfop = 1;
            e.DBEditCFOPEnter(e.DBEditCFOP);
            q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetAsInteger(c.cfop);
            if (c.mensagem != nullptr) {
                EXPECT_THROW(e.DBEditCFOPExit(e.DBEditCFOP), db::EAbort);
                EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(c.mensagem));
                return false;
            }
            e.DBEditCFOPExit(e.DBEditCFOP);
            // Integer division keeps the first digit: 6101 / 1000 is 6 and 5101 / 1000 is 5.
            EXPECT_EQ(e.tsDifal->TabVisible(), c.cfop / 1000 == 6);
            // Checked before the upper-case comparison, because an empty text equals its own
            // upper-case form and would pass it. The plant stores the name in mixed case, so the
            // comparison shows that the editor converts it.
            EXPECT_FALSE(txt(q, "DESCRICAO_NATUREZA_OPERACAO").isEmpty());
            EXPECT_EQ(txt(q, "DESCRICAO_NATUREZA_OPERACAO"), txt(q, "DESCRICAO_NATUREZA_OPERACAO").toUpper());
            return false;
        });
    }
}

// The warehouse must hold stock of the item's material in the invoice's company.
TEST_F(NotaAvulsaItemTela, WarehouseWithoutStockOfTheMaterialIsRefused) {
    nota(99668, 99611, 99611);
    item(99668, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
        // Without a product there is no material to look for in the warehouse, so the exit aborts
        // and asks for the product first.
        q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetAsInteger(99612);
        EXPECT_THROW(e.edtAlmoxarifadoExit(e.edtAlmoxarifado), db::EAbort);
        EXPECT_EQ(ultimaMensagem(), "É Necessário Informar o Produtos!");
        digita(e, e.DBEdit9, "CODIGO_PRODUTO", 99611);
        // Warehouse 99612 belongs to the same company but has no stock row for material 99611.
        // Unlike the missing product, this refusal shows a message and empties code and
        // description without raising EAbort, so the normal typing helper can be used.
        digita(e, e.edtAlmoxarifado, "CODIGO_ALMOXARIFADO", 99612);
        EXPECT_EQ(seam.messages.back().caption, " Atenção ");
        EXPECT_EQ(ultimaMensagem(), "Almoxarifado não localizado ou inativo!\nVerifique se o código foi digitado corretamente.");
        EXPECT_TRUE(q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).IsNull());
        EXPECT_TRUE(q.FieldByName(QStringLiteral("DESCRICAO_ALMOXARIFADO")).IsNull());
        digita(e, e.edtAlmoxarifado, "CODIGO_ALMOXARIFADO", 99611);
        EXPECT_EQ(txt(q, "DESCRICAO_ALMOXARIFADO"), "Câmara de Expedição");
        return false;
    });
}

// "Calcular" of the DIFAL: the double base for a contributor buying as final consumer,
// the single base for a non-contributor; the question before a recalculation; the
// re-basing after a quantity change; a combined rate of 100 % refused with the item
// still in edit.
TEST_F(NotaAvulsaItemTela, DifalBothBasesAndTheRebasing) {
    // Expected amounts for a price of 1000 with an ICMS of 120 and destination rates of 18 plus 2.
    // Double base: (1000 - 120) / (1 - 0.20) = 1100; 20 % of it less 120 is 100, split into 80 and
    // 20. Single base: 18 % of 1000 less 120 is 60, and 2 % is 20. The group row says D, yet the
    // non-contributor has to come out as U.
    struct Caso {
        const char* nome;
        int cliente;
        double base, destino, origem, fcp;
        const char* forma;
    };
    const Caso casos[] = {
        {"base dupla", 99613, 1100, 80, 0, 20, "D"},
        {"base única", 99614, 1000, 60, 0, 20, "U"},
    };
    int chave = 99690;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        nota(++chave, c.cliente, 99611);
        item(chave, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
            digita(e, e.DBEdit9, "CODIGO_PRODUTO", 99612);
            // Customer 99613 buys as final consumer and would get situation 020, rate 18 and a
            // reduction of 10 from the group. Typing 000 and 12 brings both customers to the same
            // starting point, an ICMS of 120.
            digita(e, e.DBEdit25, "CODIGO_SITUACAO_TRIBUTARIA", "000");
            digita(e, e.DBEditAliquotaIcms, "ICMS", 12);
            digita(e, e.DBEdit2, "QUANTIDADE", 1);
            digita(e, e.DBEdit3, "VALOR_UNITARIO", 1000);
            EXPECT_EQ(num(q, "VALOR_ICMS_NFE"), 120);
            // The number of messages is remembered because the count, and not the last text,
            // proves that the first calculation asked nothing.
            const size_t antes = seam.messages.size();
            e.btnCalcularDifal->Click();
            EXPECT_EQ(seam.messages.size(), antes);  // nothing computed yet: no question
            EXPECT_DOUBLE_EQ(num(q, "BASE_CALCULO_ICMS_UF_DESTINO"), c.base);
            EXPECT_DOUBLE_EQ(num(q, "VALOR_ICMS_INTER_UF_DESTINO"), c.destino);
            EXPECT_DOUBLE_EQ(num(q, "VALOR_ICMS_INTER_UF_REM"), c.origem);
            EXPECT_DOUBLE_EQ(num(q, "VALOR_COMBATE_POBREZA"), c.fcp);
            EXPECT_EQ(txt(q, "FORMA_CALCULO_DIFAL"), c.forma);
            seam.AnswerMessage(ui::mrNo);
            // The 1 is a marker no calculation here would give. After "No" it must still be there,
            // and after "Yes" it must have been replaced by the calculated amount.
            q.FieldByName(QStringLiteral("VALOR_ICMS_INTER_UF_DESTINO")).SetAsFloat(1);
            e.btnCalcularDifal->Click();
            EXPECT_EQ(ultimaMensagem(), "Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.");
            EXPECT_EQ(num(q, "VALOR_ICMS_INTER_UF_DESTINO"), 1);  // "No" leaves it
            seam.AnswerMessage(ui::mrYes);
            e.btnCalcularDifal->Click();
            EXPECT_DOUBLE_EQ(num(q, "VALOR_ICMS_INTER_UF_DESTINO"), c.destino);
            pisCofins(e);
        return true;
        });
        // Reads the saved row to make sure the DIFAL amounts, the typed rate of 12 and the absence
        // of a reduction were stored as shown in the editor.
        EXPECT_EQ(gravado("valor_icms_inter_uf_destino", chave), c.destino);
        EXPECT_EQ(gravado("valor_combate_pobreza", chave), c.fcp);
        EXPECT_EQ(gravado("icms", chave), 12);
        EXPECT_EQ(gravado("reducao_base_icms", chave), 0);
    }

    // Quantity 1 -> 2 on the double-base item: the base follows the new full value,
    // (2,000 - 240) / (1 - 0.20).
    lista->Q_Nota_Saida.Close();
    lista->FormShow(lista);
    // 99691 is the first key of the loop, the double-base invoice. Its item already has a
    // calculated DIFAL, so leaving the quantity is enough to move the base; the button is not
    // clicked.
    item(99691, &TF_Nota_Avulsa_Detalhe::B_Modifica_Item, [&](Editor& e, db::Query& q) {
        digita(e, e.DBEdit2, "QUANTIDADE", 2);
        EXPECT_DOUBLE_EQ(num(q, "BASE_CALCULO_ICMS_UF_DESTINO"), 2200);
        // The destination's rate at 100 % with the poverty fund: no base exists.
        q.FieldByName(QStringLiteral("ALIQ_ICMS_INTERNA_UF_DESTINO")).SetAsFloat(100);
        // Since amounts exist, the recalculation asks first and needs a "Yes" to get as far as the
        // check. With 100 plus the fund of 2 the divisor would be 1 - 1.02, below zero. The
        // refusal must leave the item in Edit with the former base of 2200.
        seam.AnswerMessage(ui::mrYes);
        EXPECT_THROW(e.btnCalcularDifal->Click(), db::EAbort);
        EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("Não é possível calcular o DIFAL")));
        EXPECT_EQ(q.State(), db::DataSetState::Edit);
        EXPECT_DOUBLE_EQ(num(q, "BASE_CALCULO_ICMS_UF_DESTINO"), 2200);
        return false;
    });
}

// PIS/COFINS under METODO_B: each rule wins over the later ones; a rule whose row has
// no situation clears the columns with its message and the next exit looks again; a
// product without classification is refused.
TEST_F(NotaAvulsaItemTela, MethodBRulesAndTheirMessages) {
    // Under this method the rates come from registered rules looked up when the product is
    // identified, so the user's rate edits stay closed. It is set before the item editor opens.
    base.exec(QStringLiteral("update orbex.config_orbex set metodo_pis_cofins = 'METODO_B'"));
    struct Caso {
        const char* nome;
        int cliente;
        const char* preparo;  // SQL before the item
        const char* situacao;  // expected, or null for the message
        double pis;
        const char* mensagem;
    };
    // The cases build on each other. The first ones add rows from rule 4 up to rule 1, so each new
    // rule has to win over those already present. The later ones empty or delete them from rule 1
    // down, so each message can appear once nothing stronger is left. 99611 is the MS customer
    // with CFOP 5101, and 99616 the natural person in SP with 6101. Reordering them changes which
    // rule applies.
    const Caso casos[] = {
        {"regra 4: a classificação", 99611, "select 1", "1", 1.65, nullptr},
        {"regra 4: pessoa física", 99616, "select 1", "7", 0, nullptr},
        {"regra 3: por CFOP", 99611,
         "insert into orbex_fis.classificacao_fiscal_pc values (5101, 99611, 6, 0, 0, null, null)", "6", 0, nullptr},
        {"regra 2: consumidor final por CFOP", 99616,
         "insert into orbex_fis.classificacao_fiscal_pc_fisica values (6101, 99611, 1, 0.65, 3, null, null)", "1", 0.65, nullptr},
        {"regra 1: o cliente", 99616,
         "insert into orbex_fis.classificacao_fiscal_cliente values (99616, 99611, 49, 0.5, 2, null, null)", "49", 0.5, nullptr},
        {"regra 1 sem situação", 99611, "insert into orbex_fis.classificacao_fiscal_cliente values (99611, 99611, null, 1, 1, null, null)",
         nullptr, 0,
         "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: 99611na Aba "
         "\"Clientes\" para o cliente: 99611"},
        {"regra 2 sem situação", 99616, "delete from orbex_fis.classificacao_fiscal_cliente; update orbex_fis.classificacao_fiscal_pc_fisica"
         " set codigo_situacao_pis_cofins = null",
         nullptr, 0,
         "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: 99611na Aba "
         "(PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: 6101"},
        {"regra 3 sem situação", 99611, "update orbex_fis.classificacao_fiscal_pc set codigo_situacao_pis_cofins = null", nullptr, 0,
         "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: 99611 para variação "
         "por cfop: 5101"},
        {"regra 4 sem situação", 99611,
         "delete from orbex_fis.classificacao_fiscal_pc; update orbex_fis.classificacao_fiscal set codigo_situacao_pis_cofins = null",
         nullptr, 0, "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: 99611"},
        {"regra 4 sem situação, pessoa física", 99616,
         "delete from orbex_fis.classificacao_fiscal_pc_fisica; update orbex_fis.classificacao_fiscal set codigo_situacao_pc_fisica = null",
         nullptr, 0,
         "O Código da situação tributária para (PIS/COFINS - Consumidor Final/Pessoa Física) deve ser preenchido no cadastro de "
         "classificação fiscal: 99611"},
        {"sem classificação", 99611, "update orbex_ven.produto set id_classificacao_fiscal = null", nullptr, 0,
         "Classificação Fiscal não informada para o produto selecionado, deve ser informada no Cadastro do produto! Verifique "
         "também se o almoxarifado padrão está preenchido!"},
    };
    int chave = 99700;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        base.exec(QString::fromUtf8(c.preparo));
        nota(++chave, c.cliente, 99611);
        item(chave, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
            e.DBEdit9->OnEnter(e.DBEdit9->Widget());
            q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetAsInteger(99611);
            // A case with an expected situation is accepted, so the exit must not throw; the
            // others have to end in EAbort with their message.
            if (c.situacao != nullptr) {
                e.DBEdit9->OnExit(e.DBEdit9->Widget());
                EXPECT_EQ(txt(q, "SITUACAO_TRIBUTARIA_PIS"), c.situacao);
                EXPECT_EQ(txt(q, "SITUACAO_TRIBUTARIA_COFINS"), c.situacao);
                EXPECT_DOUBLE_EQ(num(q, "ALIQUOTA_PERCENTUAL_PIS"), c.pis);
                EXPECT_FALSE(e.DBEditAliquotaPis->Enabled());  // the rules give the rates
                return false;
            }
            // A situation is put in beforehand so that the clearing can be seen; on a new item the
            // field might be empty anyway.
            q.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).SetAsString(QStringLiteral("01"));
            EXPECT_THROW(e.DBEdit9->OnExit(e.DBEdit9->Widget()), db::EAbort);
            EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(c.mensagem));
            EXPECT_TRUE(q.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).IsNull());
            // The editor compares the code with old_produto to decide whether to look it up.
            // Resetting it to "0" makes the same code count as changed, so a second exit checks
            // again instead of letting the unfinished item through.
            EXPECT_EQ(e.old_produto, "0");
            return false;
        });
    }
    // The classification back: the next exit of the code edit, without entering it
    // again, looks the product and its rules up again.
    base.exec(QStringLiteral("update orbex_ven.produto set id_classificacao_fiscal = 99611;"
                             "update orbex_fis.classificacao_fiscal set codigo_situacao_pis_cofins = 1"));
    nota(++chave, 99611, 99611);
    item(chave, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query& q) {
        // Reproduces the state a refusal leaves, old_produto at "0", and calls the exit without
        // the enter handler, which might set that member anew. With the rows of the stronger rules
        // deleted or out of reach, rule 4 answers with situation 1.
        e.old_produto = QStringLiteral("0");
        q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetAsInteger(99611);
        e.DBEdit9->OnExit(e.DBEdit9->Widget());
        EXPECT_EQ(txt(q, "SITUACAO_TRIBUTARIA_PIS"), "1");
        return false;
    });
}

// The item buttons: deleting asks, and "Sim" removes the row.
TEST_F(NotaAvulsaItemTela, DeletingAnItemThroughTheInvoiceEditor) {
    nota(99667, 99611, 99611);
    item(99667, &TF_Nota_Avulsa_Detalhe::B_Adiciona_Item, [&](Editor& e, db::Query&) {
        digita(e, e.DBEdit9, "CODIGO_PRODUTO", 99612);
        digita(e, e.DBEdit2, "QUANTIDADE", 1);
        digita(e, e.DBEdit3, "VALOR_UNITARIO", 10);
        pisCofins(e);
        return true;
    });
    // Makes sure the row is there before the deletion; otherwise the count of 0 at the end would
    // also hold if the item had never been saved.
    ASSERT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.item_nota_servico where sequencial_nota_saida = 99667")).toInt(), 1);
    lista->Q_Nota_Saida.Close();
    lista->FormShow(lista);
    ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99667));
    // The delete button opens no item editor, so item() does not fit here. This callback replaces
    // the one left by the call above and drives the invoice editor alone.
    seam.OnShowModal([&](QWidget& janela) {
        auto& d = dynamic_cast<TF_Nota_Avulsa_Detalhe&>(janela);
        // The messages from adding the item are dropped, so that index 0 below is the first
        // question asked by the deletion.
        seam.messages.clear();
        seam.AnswerMessage(ui::mrYes);
        d.B_Exclui_Item->Click();
        // The deletion asks first; the tax lines of a company without NF-e are then made
        // again after their own question.
        const QStringList textos = seam.Texts();
        // value() gives an empty string for an index outside the list, so a missing question shows
        // as a failed comparison instead of a crash.
        EXPECT_EQ(textos.value(0), "Deseja excluir registro?");
        EXPECT_EQ(textos.value(textos.size() - 1), "Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?");
        d.MainTable->Cancel();
        return int(ui::mrCancel);
    });
    lista->B_Altera->Click();
    // The deletion is already in the database although the invoice editor was cancelled
    // afterwards, just as a saved item is.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.item_nota_servico where sequencial_nota_saida = 99667")).toInt(), 0);
}

}  // namespace
