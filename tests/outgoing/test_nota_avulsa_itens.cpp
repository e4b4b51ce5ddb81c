// The items, totals and tax lines of a manual outgoing invoice through its editor on a
// small plant of their own (company 901 on a fresh clone, headless, the modal seam
// scripted). The item editor is played by a record editor of the test's own that does
// to the item query what the item editor does (insert or edit the row, type the
// fields, save through the base editor) and records the focus the checks give it.
//
// Plant: company 901 "FRIG" in MS (country 55), customer 99601 in MS, sale category
// 99601; natures 5101 (outgoing, within the state, ST/DIEF codes 10 with tax and 20
// without), 6101 (outgoing, out of the state), 7101 (export), 1101 (incoming), 5656
// (outgoing fuel); products 99601 (material 99601, no ANP code) and 99602; stored
// invoice 99650 (number 650) with a header discount of 5.00.
//
// Scenarios: the header totals and the generated tax lines after each item save and
// after a deletion (a lower-case "kg" product and a unit product, a percentage and a
// value discount); every check before post with its message, box and focus; the ST/DIEF
// code of a new item; one item save in one transaction, in order, and a failure in the
// hook that leaves nothing; manual tax lines (the refused tax types, the state rules, a
// blank nature, the rounded tax value); generated lines locked under NF-e.

#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_DetailGrid2.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/outgoing/NotaAvulsaEditorItem.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Tributacao.h"
#include "tests/support/TestDatabase.h"

namespace {

using outgoing::CampoItem;
using testsupport::TestDatabase;

// Stands in for the item editor: the base record editor with the state the grid reads.
class EditorItemTeste : public TF_DetailGrid2, public outgoing::EditorItemNota {
public:
    // Hands the base editor a fixed object name. The owner defaults to null, as in SetUp, where
    // the object is released through Free() in TearDown instead of by an owner.
    explicit EditorItemTeste(QWidget* owner = nullptr) : TF_DetailGrid2(owner, QStringLiteral("F_EditorItemTeste")) {}

    TF_DetailGrid2& Formulario() override { return *this; }
    bool NaTela() const override { return naTela; }
    // This answer, like the other plain getters that return a member, comes from a public flag, so
    // a case can move the editor to another tab or mode by setting a bool. Nothing has to be drawn
    // for it.
    bool LancarItemValorTotal() const override { return lancarValorTotal; }
    bool NotaComplementar() const override { return false; }
    bool ControlePatrimonial() const override { return controlePatrimonial; }
    // Fixed at "T". The disposal case sets up a type classified 'V', which does not match it and
    // is refused.
    QString OperacaoControlePatrimonial() const override { return QStringLiteral("T"); }
    QString MetodoPisCofins() const override { return QStringLiteral("METODO_A"); }
    bool AbaImpostosVisivel() const override { return abaImpostos; }
    bool AbaIvaVisivel() const override { return abaIva; }
    int QuantidadeBens() const override { return bens; }
    // Notes that it was called and calculates nothing. The item totals therefore have to be typed,
    // as digitaItemKg and digitaItemUnidade do with VALOR_TOTAL.
    void Valor_Total() override { chamadas << QStringLiteral("Valor_Total"); }
    void Valor_Unitario() override { chamadas << QStringLiteral("Valor_Unitario"); }
    bool ValidaProdutoServico() override { return produtoValido; }
    void parametros_pis_cofins_metodo_b() override { chamadas << QStringLiteral("metodo_b"); }
    // Keeps the products total the grid hands over. The totals test expects the amount from before
    // the item being added: 0 for the first item and 124.68 for the second.
    void SetValorTotalProdutosNota(double valor) override { totalProdutosNota = valor; }
    // Remembers the requested field instead of moving any focus. A second request would replace
    // the first, so foco holds the last one asked for.
    void Foca(CampoItem campo) override { foco = campo; }
    // Goes back to the state in which an item from itemValido is accepted: taxes tab visible, no
    // assets, product valid. The cases share one editor and prepara changes its flags, so without
    // this a flag set by one case would decide the next. totalProdutosNota is left as it was.
    void reinicia() {
        naTela = true;
        lancarValorTotal = false;
        controlePatrimonial = false;
        abaImpostos = true;
        abaIva = false;
        bens = 0;
        produtoValido = true;
        foco.reset();
        chamadas.clear();
    }

    bool naTela = true;
    bool lancarValorTotal = false;
    bool controlePatrimonial = false;
    bool abaImpostos = true;
    bool abaIva = false;
    int bens = 0;
    bool produtoValido = true;
    // Starts at -1 so that the 0 expected on the first item proves the setter ran. A start at 0
    // would look the same as no call.
    double totalProdutosNota = -1;
    // Empty means that no focus was asked for, which is itself the expected result when the editor
    // refuses the product.
    std::optional<CampoItem> foco;
    // Method names in call order. Tests compare the whole list, so an extra call fails as well as
    // a missing one.
    QStringList chamadas;
};

// What the item editor types into a new item that passes every check.
void itemValido(db::Query& i) {
    // Returns the query's own field by reference, so the setters below write into the current row.
    // The lambda holds a reference to the query and must not outlive this function.
    auto f = [&i](const char* c) -> db::Field& { return i.FieldByName(QString::fromLatin1(c)); };
    // Product 99602 has no material. The fuel case has to switch to 99601 to reach a material
    // whose ANP code is 0.
    f("CODIGO_PRODUTO").SetAsInteger(99602);
    f("CODIGO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("UN"));
    f("QUANTIDADE").SetAsFloat(1);
    f("VALOR_UNITARIO").SetAsFloat(10);
    f("VALOR_TOTAL").SetAsFloat(10);
    // Outgoing and within the state, which is what an invoice stored with state MS asks for. The
    // nature cases replace it with 1101 or 6101 to be refused.
    f("CODIGO_NATUREZA_OPERACAO").SetAsInteger(5101);
    // The plant inserts no tax situations, so this code and the three below must be ones that the
    // checks accept on the fresh clone.
    f("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QStringLiteral("000"));
    f("SITUACAO_TRIBUTARIA_IPI").SetAsString(QStringLiteral("50"));
    f("SITUACAO_TRIBUTARIA_PIS").SetAsString(QStringLiteral("1"));
    // Equal to the PIS situation on purpose: without the taxes tab a difference between the two is
    // refused.
    f("SITUACAO_TRIBUTARIA_COFINS").SetAsString(QStringLiteral("1"));
}

// Builds the plant and the forms for each test and offers the two steps the tests are made of.
// naNota opens the stored invoice, runs the test's code inside it and saves; proximoItem, called
// inside naNota, scripts the next showing of the item editor. GoogleTest makes a new fixture
// object per test, so the database, the scripted answers and the recorded messages start afresh
// each time.
class NotaAvulsaItens : public ::testing::Test {
protected:
    // The order counts: rows first, then the session, then the company on that session, and the
    // forms last. When the list form is shown, the plant and the company are already in place.
    void SetUp() override {
        // The invoice starts with totals of 0, no items and no tax lines, and utiliza_nfe is 0.
        // These are the conditions under which the first generation asks for confirmation. The
        // 5.00 discount is a row of its own, so it enters the header total next to the item
        // discounts and is also spread over the items.
        base.exec(QStringLiteral(
            "insert into orbex_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais, uf) values (901, 'Planta Teste', 'FRIG', 1058, 'MS');"
            "insert into orbex_fin.indice (codigo_indice, descricao) values (1, 'Real');"
            "update orbex.config_orbex set moeda_nacional = 1, calculo_faturamento = null, ativa_log_auditoria = 0;"
            "insert into orbex_ven.parametros (codigo_empresa, especie, serie, utiliza_nfe, identificacao_ambiente_nfe, controla_numeracao_nota)"
            "  values (901, 'NFe', '1', 0, 2, 0);"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, ativa) values (99601, 99601, 1);"
            "insert into orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf) values"
            "  (99601, 99601, 'Casa de Carnes Pioneira', '11111111000111', 'MS');"
            "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permite_nota_avulsa, operacao,"
            "  nota_complemento, cupom_fiscal_referenciado, nfe_produtor_rural, gera_doc_sem_validade_fiscal, permissao_empresa)"
            "  values (99601, 'Venda Avulsa', 1, 'V', 0, 0, 0, 0, 0);"
            "insert into orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza,"
            "  operacao_st_dief, operacao_st_dief_sem, cfop_combustivel) values"
            "  (5101, 'Venda', 'Venda de produção', 'S', 'DE', 10, 20, 0),"
            "  (6101, 'Venda FE', 'Venda fora do estado', 'S', 'FE', 30, 40, 0),"
            "  (7101, 'Exportação', 'Venda para o exterior', 'S', 'EI', null, null, 0),"
            "  (1101, 'Compra', 'Compra para industrialização', 'E', 'DE', null, null, 0),"
            "  (5656, 'Combustível', 'Venda de combustível', 'S', 'DE', null, null, 1),"
            "  (5102, 'Revenda', 'Venda de mercadoria', 'S', 'DE', null, null, 0);"
            "insert into orbex_mat.material (codigo_material, descricao, codigo_produto_anp) values (99601, 'Miúdos', 0);"
            "insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_material) values"
            "  (99601, 99601, 'Fígado bovino', 99601), (99602, 99602, 'Caixa de papelão', null);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, especie, serie, nota_saida, origem, uf,"
            "  data_emissao, data_saida, codigo_indice, codigo_cliente, sequencial_categoria_pedido, total_produtos, valor_total)"
            "  values (99650, 901, 'NFe', '1', 650, 'M', 'MS', current_date, current_date, 1, 99601, 99601, 0, 0);"
            "insert into orbex_mat.nota_saida_desconto (sequencial_nota_saida_desconto, sequencial_nota_saida, descricao, valor)"
            "  values (99650, 99650, 'Promocional', 5.00);"));
        sessao = base.openSession();
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(901)")};
        empresa.ExecSQL();
        F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
        lista = ui::Create<TF_Nota_Avulsa>(nullptr);
        lista->Show();
        // One editor serves the whole test. naNota lends it to each invoice window it opens, and
        // its flags and recorded calls carry over from one showing to the next until reinicia is
        // called.
        editor = ui::Create<EditorItemTeste>(nullptr);
    }
    // Frees the editor and the list before the two search forms, which were created ahead of them.
    // The forms go while the session and the database, both fixture members, are still alive.
    void TearDown() override {
        // Adds the recorded message boxes to a failing test's report, joined with "|". A check
        // that refused unexpectedly shows there as its text instead of just a wrong count.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        editor->Free();
        lista->Free();
        F_PesquisaGlobal->Free();
        F_PesquisaGlobal2->Free();
        // The globals would otherwise still point at freed forms once the test is over.
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
    }

    // Asks the test database and not a dataset of the forms. An expectation built on it speaks
    // about the rows in the tables, whereas cabecalho speaks about the header held in memory.
    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    // The editor on invoice 99650 through "&Altera": `dentro` works in it, then it saves.
    void naNota(const std::function<void(TF_Nota_Avulsa_Detalhe&)>& dentro) {
        // Expectations inside `dentro` count for nothing if the window does not open. This flag
        // turns a click that shows no window into a failure instead of a silent pass.
        bool entrou = false;
        // Registered before the click, because the click shows the window and runs this callback
        // before it returns. That is also why capturing by reference is sound here.
        seam.OnShowModal([&](QWidget& janela) {
            // The cast is to a reference, so a window of another type throws std::bad_cast instead
            // of being used as the invoice editor.
            auto& d = dynamic_cast<TF_Nota_Avulsa_Detalhe&>(janela);
            // Set before `dentro` runs, so that the item buttons clicked there open the test's
            // editor.
            d.EditorItem = editor;
            entrou = true;
            dentro(d);
            // Saves the header after the test's code has run, which is why stored totals are
            // checked after naNota returns. An ASSERT that fails inside `dentro` leaves just that
            // lambda; this click still happens.
            d.B_Grava->Click();
            return int(ui::mrOk);
        });
        // "&Altera" works on the list's current row, so the list is moved to the plant's invoice
        // first. A failed ASSERT here returns from naNota and not from the calling test.
        ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99650));
        lista->B_Altera->Click();
        ASSERT_TRUE(entrou);
    }
    // The item editor's next showing: `digita` types into the item, then it saves.
    void proximoItem(const std::function<void(db::Query&)>& digita, QString* erro = nullptr) {
        // Must be called before the click that opens the item editor. `digita` and the pointer are
        // captured by value because this function has returned by the time the window shows; the
        // string behind `erro` has to live until then.
        seam.OnShowModal([this, digita, erro](QWidget& janela) {
            auto& e = dynamic_cast<EditorItemTeste&>(janela);
            digita(*e.MainTable);
            try {
                e.Grava();
            } catch (const db::EDatabaseError& x) {
                // Keeps the database's text for the test, then cancels the row being edited.
                // Without a pointer the error is dropped, and the test has to notice the failure
                // through its other expectations.
                if (erro != nullptr) *erro = x.Message();
                e.MainTable->Cancel();
            }
            // The result is mrOk after a failed save too. The caller cannot tell the two apart
            // from it, so a failure shows through `erro` and the stored rows.
            return int(ui::mrOk);
        });
    }
    // Reads the header row in memory, where amounts are not yet cut to cents: 107.212 here becomes
    // 107.21 in the table. It goes through the global list form, so it is of use just while that
    // form exists.
    static double cabecalho(const char* campo) { return F_Nota_Avulsa->Q_Nota_Saida.FieldByName(QString::fromLatin1(campo)).AsFloat(); }
    // The generated lines as "type/nature/rate/base/value", in type order.
    QString linhasGeradas() const {
        // origem = 'A' leaves manual lines out. trim_scale shortens the rate alone, so 12.00 reads
        // 12 while base and value keep their cents, as in "1/5101/12/112.21/13.47". With no
        // generated line string_agg gives null, which becomes the empty string that the refused
        // reprocessing expects.
        return valor(QStringLiteral(
                         "select string_agg(codigo_tipo_imposto || '/' || codigo_natureza_operacao::int || '/' || trim_scale(aliquota) || '/'"
                         " || base_calculo || '/' || imposto_debitado, ' ' order by codigo_tipo_imposto, aliquota)"
                         " from orbex_fis.tributacao_saida where sequencial_nota_saida = 99650 and origem = 'A'"))
            .toString();
    }
    // Null while no message has been shown, so the case loops assert that the count grew before
    // they dereference it. It points into the seam's own list; read it at once and don't keep it
    // across further messages.
    const ui::Message* ultima() const { return seam.messages.empty() ? nullptr : &seam.messages.back(); }

    // Declared ahead of the session because members are destroyed in reverse order: the session
    // closes before the database it belongs to goes away.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
    // Scripts windows and message boxes ahead of the clicks that raise them, and records what was
    // shown. Tests compare counts before and after a step, since the record grows over the whole
    // test.
    ui::ScriptedSeam seam;
    // Raw pointers to forms made by ui::Create and released by Free() in TearDown, so nothing else
    // should delete them.
    TF_Nota_Avulsa* lista = nullptr;
    EditorItemTeste* editor = nullptr;
};

// Item 1: 12.345 kg (unit written "kg") at 10.10 with 10 %: gross Truncar(124.6845) =
// 124.68, discount 12.468, stored total 112.21; ICMS 12 % on 112.21 = 13.47.
void digitaItemKg(db::Query& i) {
    // The valid item goes in first, since the lines below replace its product, unit and amounts.
    // The other way round it would put them back to 99602, "UN" and 10.
    itemValido(i);
    auto f = [&i](const char* c) -> db::Field& { return i.FieldByName(QString::fromLatin1(c)); };
    f("CODIGO_PRODUTO").SetAsInteger(99601);
    f("CODIGO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("kg"));
    // The quantity does not enter the amount of a kilogram item: 3 x 10.10 would be 30.30, not
    // 124.68. It comes back in the header as 3 volumes, while the 12.345 comes back as gross
    // weight.
    f("QUANTIDADE").SetAsFloat(3);
    f("PESO").SetAsFloat(12.345);
    f("VALOR_UNITARIO").SetAsFloat(10.10);
    f("DESCONTO_PERCENTUAL").SetAsFloat(10);
    f("VALOR_TOTAL").SetAsFloat(112.21);
    f("ICMS").SetAsFloat(12);
    f("BASE_CALCULO_ICMS").SetAsFloat(112.21);
    f("VALOR_ICMS_NFE").SetAsFloat(13.47);
}

// Item 2: 4 UN at 25.50 less 2.00: gross 102.00, total 100.00; ICMS 12 % on 100.00 =
// 12.00; IPI 10 %: the item's 10.00 on 100.00, the header's 10.20 on 4 x 25.50.
void digitaItemUnidade(db::Query& i) {
    // Keeps product 99602, unit "UN" and nature 5101 from the valid item. The nature and the 12 %
    // rate match those of item 1, so both items fall into a single ICMS line.
    itemValido(i);
    auto f = [&i](const char* c) -> db::Field& { return i.FieldByName(QString::fromLatin1(c)); };
    f("QUANTIDADE").SetAsFloat(4);
    f("VALOR_UNITARIO").SetAsFloat(25.50);
    // A discount by value, where item 1 has one by percentage. Together they take the header total
    // through both ways of giving a discount.
    f("DESCONTO_VALOR").SetAsFloat(2);
    f("VALOR_TOTAL").SetAsFloat(100);
    f("ICMS").SetAsFloat(12);
    f("BASE_CALCULO_ICMS").SetAsFloat(100);
    f("VALOR_ICMS_NFE").SetAsFloat(12);
    f("IPI").SetAsFloat(10);
    f("IPI_VALOR").SetAsFloat(10);
    f("BASE_CALCULO_IPI").SetAsFloat(100);
}

// Adds two items and deletes one, checking the header, the generated lines and the apportioned
// discount on the way. After the editor has closed, it checks what was stored.
TEST_F(NotaAvulsaItens, TotalsAndGeneratedLinesAfterEachSaveAndDeletion) {
    naNota([&](TF_Nota_Avulsa_Detalhe& d) {
        // First item: no lines yet and no NF-e, so the generation asks first.
        seam.AnswerMessage(ui::mrYes);
        // The answer and the typing are both prepared before the click, because the click runs the
        // whole save, question included, before it returns.
        proximoItem(digitaItemKg);
        d.B_Adiciona_Item->Click();
        ASSERT_EQ(d.Q_Item_Servico.RecordCount(), 1);
        // One question for the whole save, although a save generates the lines twice, as the
        // transaction test shows with "item linhas rateio linhas".
        EXPECT_EQ(seam.Texts().count(QStringLiteral("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?")), 1);
        // The editor received the products total as it stood before this item, so it is 0 here and
        // 124.68 on the second item.
        EXPECT_DOUBLE_EQ(editor->totalProdutosNota, 0);
        EXPECT_EQ(editor->chamadas, QStringList{QStringLiteral("Valor_Total")});
        // P 124.68; D 5.00 of the header + 10 % of 124.68 = 17.468; total 107.212.
        EXPECT_NEAR(cabecalho("TOTAL_PRODUTOS"), 124.68, 1e-9);
        EXPECT_NEAR(cabecalho("DESCONTO_VALOR"), 17.468, 1e-9);
        EXPECT_NEAR(cabecalho("VALOR_IPI"), 0, 1e-9);
        EXPECT_NEAR(cabecalho("VALOR_TOTAL"), 107.212, 1e-9);
        EXPECT_NEAR(cabecalho("PESO_BRUTO"), 12.345, 1e-9);
        EXPECT_NEAR(cabecalho("QUANTIDADE_VOLUMES"), 3, 1e-9);
        // One line for the item: 12 % of 112.21 is 13.4652, stored as 13.47.
        EXPECT_EQ(linhasGeradas(), QStringLiteral("1/5101/12/112.21/13.47"));
        // A single item takes the whole header discount. Once there are two, the same 5.00 is
        // split between them.
        EXPECT_EQ(valor(QStringLiteral("select valor_desconto_rateio from orbex_mat.item_nota_servico where sequencial_nota_saida = 99650")).toDouble(), 5.00);

        // Second item: lines exist, no question.
        const int mensagens = int(seam.messages.size());
        proximoItem(digitaItemUnidade);
        d.B_Adiciona_Item->Click();
        ASSERT_EQ(d.Q_Item_Servico.RecordCount(), 2);
        // An unchanged count shows that no box of any kind appeared during the second save.
        EXPECT_EQ(int(seam.messages.size()), mensagens);
        EXPECT_NEAR(editor->totalProdutosNota, 124.68, 1e-9);
        // P 124.68 + 102.00; D 17.468 + 2.00; IPI 10.20; total 10.20 + 226.68 - 19.468.
        EXPECT_NEAR(cabecalho("TOTAL_PRODUTOS"), 226.68, 1e-9);
        EXPECT_NEAR(cabecalho("DESCONTO_VALOR"), 19.468, 1e-9);
        EXPECT_NEAR(cabecalho("VALOR_IPI"), 10.2, 1e-9);
        EXPECT_NEAR(cabecalho("VALOR_TOTAL"), 217.412, 1e-9);
        EXPECT_NEAR(cabecalho("QUANTIDADE_VOLUMES"), 7, 1e-9);
        // The ICMS of both items is gathered by nature and rate: 112.21 + 100.00 = 212.21 and
        // 13.47 + 12.00 = 25.47. The IPI of the second item has a type of its own and so a line of
        // its own.
        EXPECT_EQ(linhasGeradas(), QStringLiteral("1/5101/12/212.21/25.47 2/5101/10/100.00/10.00"));
        // 500 cents over 112.21 and 100.00: 264.39 and 235.61, the odd cent to the larger fraction.
        EXPECT_EQ(valor(QStringLiteral("select string_agg(valor_desconto_rateio::text, ' ' order by sequencial_item_nota_servico)"
                                       " from orbex_mat.item_nota_servico where sequencial_nota_saida = 99650")).toString(),
                  QStringLiteral("2.64 2.36"));
        // After the save the grid stands on item 1, not on the one just added. The deletion
        // further down therefore has to move to the last row first.
        EXPECT_EQ(d.Q_Item_Servico.FieldByName(QStringLiteral("CONTADOR")).AsInteger(), 1);
        // The category is closed while the invoice has items. The ST/DIEF test shows it opening
        // again when the last one is deleted.
        EXPECT_FALSE(d.DBEditCategoria->Enabled());

        // The unit item deleted.
        d.Q_Item_Servico.Last();
        // Answers the confirmation that the delete button asks for.
        seam.AnswerMessage(ui::mrYes);
        d.B_Exclui_Item->Click();
        ASSERT_EQ(d.Q_Item_Servico.RecordCount(), 1);
        // The three header amounts return to what they were after the first save: 124.68, no IPI,
        // and 107.212 with the whole 5.00 discount still taken off.
        EXPECT_NEAR(cabecalho("TOTAL_PRODUTOS"), 124.68, 1e-9);
        EXPECT_NEAR(cabecalho("VALOR_IPI"), 0, 1e-9);
        EXPECT_NEAR(cabecalho("VALOR_TOTAL"), 107.212, 1e-9);
        // Same text as after the first save. The IPI line is gone and the ICMS line has lost the
        // share of the deleted item.
        EXPECT_EQ(linhasGeradas(), QStringLiteral("1/5101/12/112.21/13.47"));

        // The hook is the empty one between commands.
        editor->OnCommit(false);
        // Calling the hook by hand outside a command leaves the total as it was.
        EXPECT_NEAR(cabecalho("VALOR_TOTAL"), 107.212, 1e-9);
    });
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.item_nota_servico where sequencial_nota_saida = 99650")).toInt(), 1);
    // The 107.212 seen in memory is stored as 107.21. The closing save inside naNota wrote it, so
    // this check has to stand after that call.
    EXPECT_EQ(valor(QStringLiteral("select valor_total from orbex_mat.nota_saida where sequencial_nota_saida = 99650")).toDouble(), 107.21);
    EXPECT_EQ(valor(QStringLiteral("select total_produtos from orbex_mat.nota_saida where sequencial_nota_saida = 99650")).toDouble(), 124.68);
}

// Each case starts from an item that passes and spoils it in one respect, so the message and the
// focus can be put down to that change. The row is posted straight on the item query, which runs
// the checks without showing the item editor.
TEST_F(NotaAvulsaItens, EachCheckBeforePostRefusesWithItsMessageBoxAndFocus) {
    // Rows for three of the cases: a cost object that exists but is inactive, a disposal type
    // classified 'V' and a warehouse with no stock of any material. They have to exist, so that
    // the refusal is about their state and not about an unknown code.
    base.exec(QStringLiteral(
        "insert into orbex_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) values (1, 'Inativo', 0);"
        "insert into orbex_fis.tipo_baixa_bem (id_tipo_baixa_bem, descricao, classificacao) values (1, 'Venda', 'V');"
        "insert into orbex_mat.almoxarifado (codigo_almoxarifado, descricao) values (3, 'Expedição');"));
    struct Caso {
        const char* nome;
        // Gets both the editor and the query, because some checks depend on the editor's tabs and
        // modes and others on the row alone.
        std::function<void(EditorItemTeste&, db::Query&)> prepara;
        const char* mensagem;  // "" : accepted
        ui::MsgDlgType tipo;
        const char* titulo;    // "" : the kind's default
        // The field depends on the tabs as well as on the error. A bad ICMS situation focuses
        // SituacaoIcmsImpostos with the taxes tab and SituacaoIcmsComplemento without it; with
        // abaIva on, both message and focus change to the Rubro.
        std::optional<CampoItem> foco;
    };
    // Makes a prepara that sets one field. Name and value are captured by value because the result
    // is stored in the table of cases; the name is a string literal, so its pointer stays valid.
    auto campo = [](const char* c, QVariant v) {
        return [c, v](EditorItemTeste&, db::Query& i) { i.FieldByName(QString::fromLatin1(c)).SetValue(v); };
    };
    using T = ui::MsgDlgType;
    // The first four cases fix the limits of the deferred percentage: 0 and 100 pass, -0.5 and
    // 100.01 are refused. Cases that do not set abaImpostos run with the taxes tab visible.
    const Caso casos[] = {
        {"diferido de 100 % passa", campo("ICMS_DIFERIDO", 100), "", T::Error, "", std::nullopt},
        {"diferido de 0 % passa", campo("ICMS_DIFERIDO", 0), "", T::Error, "", std::nullopt},
        {"diferido acima de 100 %", campo("ICMS_DIFERIDO", 100.01),
         "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", T::Error, "Atenção", CampoItem::IcmsDiferido},
        {"diferido negativo", campo("ICMS_DIFERIDO", -0.5),
         "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!", T::Error, "Atenção",
         CampoItem::IcmsDiferido},
        {"situação do ICMS na aba de impostos", campo("CODIGO_SITUACAO_TRIBUTARIA", "999"),
         "Situação tributária do ICMS não informada ou inválida!", T::Error, "", CampoItem::SituacaoIcmsImpostos},
        {"rubro na aba IVA",
         [](EditorItemTeste& e, db::Query& i) { e.abaImpostos = false; e.abaIva = true; i.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).Clear(); },
         "Rubro não informado ou inválido!", T::Error, "", CampoItem::Rubro},
        {"situação do ICMS no complemento",
         [](EditorItemTeste& e, db::Query& i) { e.abaImpostos = false; i.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).Clear(); },
         "Situação tributária do ICMS não informada ou inválida!", T::Error, "", CampoItem::SituacaoIcmsComplemento},
        {"situação do IPI", campo("SITUACAO_TRIBUTARIA_IPI", "5x"), "Situação tributária do IPI não informada ou inválida!", T::Error, "",
         CampoItem::SituacaoIpi},
        {"natureza de entrada", campo("CODIGO_NATUREZA_OPERACAO", 1101), "Natureza de Operação inexistente !", T::Error, "",
         CampoItem::CfopImpostos},
        {"natureza de fora do estado, CFOP no complemento",
         [](EditorItemTeste& e, db::Query& i) { e.abaImpostos = false; i.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetAsInteger(6101); },
         "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!", T::Error, "", CampoItem::CfopComplemento},
        {"objeto de custo inativo",
         [](EditorItemTeste& e, db::Query& i) { e.controlePatrimonial = true; i.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM")).SetAsInteger(1); },
         "Objeto de Custo não está ativo! ", T::Error, "", CampoItem::ObjetoCusto},
        {"baixa que não é de transferência",
         [](EditorItemTeste& e, db::Query& i) { e.controlePatrimonial = true; i.FieldByName(QStringLiteral("ID_TIPO_BAIXA_BEM")).SetAsInteger(1); },
         "É necessário informar um Tipo de Baixa de Transferência! ", T::Error, "", CampoItem::TipoBaixa},
        {"produto recusado pelo editor", [](EditorItemTeste& e, db::Query&) { e.produtoValido = false; }, "", T::Error, "", std::nullopt},
        {"PIS não cadastrado", campo("SITUACAO_TRIBUTARIA_PIS", "77"), "Situação Tributária do PIS/COFINS não cadastrada!", T::Error, "",
         CampoItem::SituacaoPisCofins},
        {"COFINS diferente sem a aba de impostos",
         [](EditorItemTeste& e, db::Query& i) { e.abaImpostos = false; i.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS")).SetAsString(QStringLiteral("50")); },
         "Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!", T::Warning, "", CampoItem::SituacaoPisCofins},
        {"PIS vazio", campo("SITUACAO_TRIBUTARIA_PIS", QVariant()), "É necessário informar a situação tributária de PIS/COFINS!", T::Error, "",
         CampoItem::SituacaoPisCofins},
        {"combustível sem código ANP",
         [](EditorItemTeste&, db::Query& i) {
             // Both changes are needed. Product 99601 leads to a material with ANP code 0, and
             // nature 5656 is the one marked as fuel; with 5101 the missing code would not matter.
             i.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetAsInteger(99601);
             i.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetAsInteger(5656);
         },
         "A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um código ANP cadastrado. "
         "Por favor verifique!",
         T::Error, "", CampoItem::CfopImpostos},
        {"almoxarifado sem estoque do material", campo("CODIGO_ALMOXARIFADO", 3),
         "Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque.", T::Warning, "",
         CampoItem::Almoxarifado},
        {"mais bens que a quantidade", [](EditorItemTeste& e, db::Query&) { e.bens = 2; },
         "A quantidade de bens não pode ser menor que a quantidade total de itens!", T::Warning, "", CampoItem::Quantidade},
    };
    naNota([&](TF_Nota_Avulsa_Detalhe& d) {
        db::Query& i = d.Q_Item_Servico;
        // A new item's defaults: numbered one above the items shown.
        base.exec(QStringLiteral("insert into orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida) values"
                                 " (99651, 99650), (99653, 99650)"));
        // The two rows were inserted directly in the table, so the query has to be reopened before
        // it can count them.
        i.Close();
        i.Open();
        i.Insert();
        // The number comes from the count of items, two shown and so 3, and not from their keys,
        // 99651 and 99653.
        EXPECT_EQ(i.FieldByName(QStringLiteral("CONTADOR")).AsInteger(), 3);
        EXPECT_EQ(i.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger(), 99650);
        EXPECT_EQ(i.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("P"));
        EXPECT_EQ(i.FieldByName(QStringLiteral("MODALIDADE_ICMS")).AsInteger(), 3);
        // The key is already there on insert, before any post.
        EXPECT_GT(i.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).AsInteger(), 0);
        // Drops the row that was used to look at the defaults, so that the loop begins with no row
        // half typed.
        i.Cancel();
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            editor->reinicia();
            // Messages pile up across the cases, so each case is judged by how many were added
            // since this point.
            const size_t antes = seam.messages.size();
            i.Insert();
            itemValido(i);
            // Comes after itemValido, which would otherwise write valid values over the change
            // being tested.
            c.prepara(*editor, i);
            // An empty message alone does not mean accepted. The case of the product refused by
            // the editor has none either, and just produtoValido tells it apart.
            const bool aceito = QString::fromUtf8(c.mensagem).isEmpty() && editor->produtoValido;
            if (aceito) {
                EXPECT_NO_THROW(i.Post());
                EXPECT_EQ(seam.messages.size(), antes);
                continue;
            }
            // A refused post ends in EAbort after the message. The row stays in insert state, so
            // the user can correct the item instead of typing it again.
            EXPECT_THROW(i.Post(), db::EAbort);
            EXPECT_EQ(i.State(), db::DataSetState::Insert);
            if (*c.mensagem == '\0') {
                // When ValidaProdutoServico returns false, the post stops without a box of its
                // own.
                EXPECT_EQ(seam.messages.size(), antes);
            } else {
                // ASSERT and not EXPECT, because the next lines read the last message and need the
                // one from this case.
                ASSERT_EQ(seam.messages.size(), antes + 1);
                EXPECT_EQ(ultima()->text, QString::fromUtf8(c.mensagem));
                EXPECT_EQ(ultima()->type, c.tipo);
                // The caption is compared for the two deferred percentage refusals, which set one.
                // For the others the default is left unchecked.
                if (*c.titulo != '\0') {
                    EXPECT_EQ(ultima()->caption, QString::fromUtf8(c.titulo));
                }
            }
            // Compares optionals, so a focus requested where none is expected fails too.
            EXPECT_EQ(editor->foco, c.foco);
            // The refused post left the row in insert state. It is dropped here before the next
            // case inserts its own.
            i.Cancel();
        }
        // With the taxes tab the COFINS situation follows the PIS one.
        editor->reinicia();
        i.Insert();
        itemValido(i);
        // The same difference that was refused without the taxes tab. Here the post goes through
        // and replaces 50 with the PIS situation, 1.
        i.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS")).SetAsString(QStringLiteral("50"));
        i.Post();
        EXPECT_EQ(i.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS")).AsString(), QStringLiteral("1"));
        // The description comes from the nature's nome column; its descricao is just "Venda".
        EXPECT_EQ(i.FieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).AsString(), QStringLiteral("Venda de produção"));
        EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA")).AsFloat(), 0);
    });
}

// Follows one item through an insert and two edits, reading the code from the table after each.
// Then it deletes the item and checks which controls open or close.
TEST_F(NotaAvulsaItens, TheStDiefCodeOfANewItemIsStoredAndKeptWhileTheNatureStays) {
    // Has no item key in its condition, which works as long as the invoice has a single item, as
    // it does here.
    const QString codigo = QStringLiteral("select operacao_st_dief from orbex_mat.item_nota_servico where sequencial_nota_saida = 99650");
    naNota([&](TF_Nota_Avulsa_Detalhe& d) {
        seam.AnswerMessage(ui::mrYes);
        proximoItem([](db::Query& i) { itemValido(i); });
        d.B_Adiciona_Item->Click();
        // 5101 without ST tax: its code without tax, written by the insert.
        EXPECT_EQ(valor(codigo).toString(), QStringLiteral("20"));
        // The nature stays: so does the code, whatever the item's tax.
        proximoItem([](db::Query& i) {
            i.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(2);
            i.FieldByName(QStringLiteral("VALOR_ICMS_ST")).SetAsFloat(5);
        });
        d.B_Modifica_Item->Click();
        EXPECT_EQ(valor(codigo).toString(), QStringLiteral("20"));
        // Proves that the edit reached the table. Without it, an unchanged code could just as well
        // mean that nothing was saved.
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("select quantidade from orbex_mat.item_nota_servico where sequencial_nota_saida = 99650")).toDouble(), 2);
        // A nature that has no code clears it.
        proximoItem([](db::Query& i) { i.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetAsInteger(5102); });
        d.B_Modifica_Item->Click();
        // The column becomes null, as both code columns of nature 5102 are. The previous 20 does
        // not survive the change.
        EXPECT_TRUE(valor(codigo).isNull());

        // The last item deleted: the category may change again, nothing to alter.
        EXPECT_FALSE(d.DBEditCategoria->Enabled());
        seam.AnswerMessage(ui::mrYes);
        d.B_Exclui_Item->Click();
        EXPECT_TRUE(d.DBEditCategoria->Enabled());
        // With no item left there is no row for these two buttons to work on, so both are closed.
        EXPECT_FALSE(d.B_Modifica_Item->Enabled());
        EXPECT_FALSE(d.B_Exclui_Item->Enabled());
    });
}

// "Re&processar" and the accessory expenses' exit: the generation asks only without
// NF-e and without lines; the expenses spread the discounts and enter the total.
TEST_F(NotaAvulsaItens, ReprocessingAndTheExpensesExit) {
    // The item goes straight into the table, so no save has generated lines for it. Each line
    // found later comes from the reprocessing. Its 12 % of 100 gives the expected
    // "1/5101/12/100.00/12.00".
    base.exec(QStringLiteral(
        "insert into orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_unidade_medida,"
        "  quantidade, valor_unitario, valor_total, codigo_natureza_operacao, icms, base_calculo_icms, valor_icms_nfe)"
        "  values (99651, 99650, 'P', 'UN', 4, 25, 100, 5101, 12, 100, 12)"));
    const QString pergunta = QStringLiteral("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?");
    struct Caso {
        const char* nome;
        int nfe;
        bool linhaManual;
        // The answer held ready for the question. It is scripted in each case, also in those where
        // no question should come.
        int resposta;
        bool pergunta;
        const char* geradas;
    };
    const Caso casos[] = {
        {"sem NF-e nem linhas, recusado", 0, false, ui::mrNo, true, ""},
        {"sem NF-e nem linhas, aceito", 0, false, ui::mrYes, true, "1/5101/12/100.00/12.00"},
        {"sem NF-e com uma linha", 0, true, ui::mrYes, false, "1/5101/12/100.00/12.00"},
        {"com NF-e", 1, false, ui::mrYes, false, "1/5101/12/100.00/12.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes the lines of the case before, which would otherwise suppress the question in
        // this one.
        base.exec(QStringLiteral("delete from orbex_fis.tributacao_saida;"
                                 "update orbex_ven.parametros set utiliza_nfe = %1 where codigo_empresa = 901")
                      .arg(c.nfe));
        // This line has no origem, so linhasGeradas does not show it. Its presence alone is enough
        // for the generation not to ask.
        if (c.linhaManual)
            base.exec(QStringLiteral(
                "insert into orbex_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto,"
                "  codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) values (99652, 99650, 10, 10, 1, 5101, 1, 1, 0.01)"));
        naNota([&](TF_Nota_Avulsa_Detalhe& d) {
            // The page is switched in code and its change handler called right after, the two
            // steps a click on the tab would bring about.
            d.PageControl1->SetActivePage(d.TabTributacao);
            d.PageControl1Change(d.PageControl1);
            EXPECT_TRUE(d.B_Reprocessar->Visible());
            const int antes = int(seam.Texts().count(pergunta));
            seam.AnswerMessage(c.resposta);
            d.B_Reprocessar->Click();
            // Compared with the count from before the click, since the seam still holds the
            // questions of earlier cases.
            EXPECT_EQ(seam.Texts().count(pergunta) - antes, c.pergunta ? 1 : 0);
            // A refusal leaves no generated line; the other three cases end with the same single
            // line, with or without a question.
            EXPECT_EQ(linhasGeradas(), QString::fromLatin1(c.geradas));
            // Checked in each case, so that the refused question does not leave a transaction open
            // either.
            EXPECT_FALSE(db::Data_Base().InTransaction());
        });
    }

    // 7.00 of expenses: the header discount of 5.00 goes to the item and the total is
    // 100.00 - 5.00 + 7.00.
    naNota([&](TF_Nota_Avulsa_Detalhe& d) {
        // The last case left utiliza_nfe at 1 and a generated line behind, the two conditions
        // under which the generation does not ask. No answer is scripted here.
        F_Nota_Avulsa->Q_Nota_Saida.FieldByName(QStringLiteral("DESPESAS_ACESSORIAS")).SetAsFloat(7);
        d.DBEditDespesasExit(d.DBEditDespesas);
        EXPECT_NEAR(cabecalho("TOTAL_PRODUTOS"), 100, 1e-9);
        EXPECT_NEAR(cabecalho("DESCONTO_VALOR"), 5, 1e-9);
        EXPECT_NEAR(cabecalho("VALOR_TOTAL"), 102, 1e-9);
        // The invoice's sole item takes the whole 5.00, just as the first item does in the totals
        // test.
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor_desconto_rateio from orbex_mat.item_nota_servico where sequencial_item_nota_servico = 99651")).toDouble(), 5);
    });
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor_total from orbex_mat.nota_saida where sequencial_nota_saida = 99650")).toDouble(), 102);
}

TEST_F(NotaAvulsaItens, AServiceInvoiceSkipsTheTaxChecksAndMakesServiceItems) {
    // Changed before naNota opens the invoice, so the editor meets the category already marked as
    // a service invoice.
    base.exec(QStringLiteral("update orbex_ven.categoria_pedido set nota_servico_eletronica = 1 where sequencial_categoria_pedido = 99601"));
    naNota([&](TF_Nota_Avulsa_Detalhe& d) {
        db::Query& i = d.Q_Item_Servico;
        i.Insert();
        i.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetAsInteger(1101);  // no check looks at it
        // On a goods invoice anything above 100 is refused with a message. Passing with 150 shows
        // that this check is skipped as well.
        i.FieldByName(QStringLiteral("ICMS_DIFERIDO")).SetAsFloat(150);
        i.Post();
        EXPECT_EQ(i.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("S"));
        // Covers the whole test so far, the opening of the editor included, and not just the post.
        EXPECT_TRUE(seam.messages.empty());
    });
}

// One item save: before post, post (the row), after post (apply, the lines), the hook
// (apportionment, totals, lines), commit; every statement in one transaction. A failure
// in the hook takes the row and the lines back with it.
TEST_F(NotaAvulsaItens, OneItemSaveIsOneTransactionInOrderAndAFailedHookLeavesNothing) {
    // Three triggers log item inserts, apportionment updates and line inserts, each with its
    // transaction number; the serial gives the order. The function is a security definer, so it
    // can write the log whatever role the session has. The manual line is there so that the
    // generation does not ask for confirmation, and the final truncate removes the "linhas" event
    // that inserting it logged.
    base.exec(QStringLiteral(
        "create table public.ordem_gravacao (n serial, evento text, transacao bigint);"
        "create function public.anota_gravacao() returns trigger language plpgsql security definer as $$"
        " begin insert into public.ordem_gravacao (evento, transacao) values (tg_argv[0], txid_current()); return null; end $$;"
        "create trigger anota_item after insert on orbex_mat.item_nota_servico for each row execute function public.anota_gravacao('item');"
        "create trigger anota_rateio after update of valor_desconto_rateio on orbex_mat.item_nota_servico"
        "  for each statement execute function public.anota_gravacao('rateio');"
        "create trigger anota_linhas after insert on orbex_fis.tributacao_saida for each statement execute function public.anota_gravacao('linhas');"
        "insert into orbex_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto,"
        "  codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem)"
        "  values (99650, 99650, 10, 10, 1, 5101, 100, 1, 1, null);"
        "truncate public.ordem_gravacao;"));
    // Declared outside the callback because proximoItem keeps its address until the item editor is
    // shown.
    QString erro;
    naNota([&](TF_Nota_Avulsa_Detalhe& d) {
        proximoItem(digitaItemKg);
        d.B_Adiciona_Item->Click();
        // Lines are generated twice in one save: once after the row is stored and again in the
        // hook, after the discount has been spread.
        EXPECT_EQ(valor(QStringLiteral("select string_agg(evento, ' ' order by n) from public.ordem_gravacao")).toString(),
                  QStringLiteral("item linhas rateio linhas"));
        EXPECT_EQ(valor(QStringLiteral("select count(distinct transacao) from public.ordem_gravacao")).toInt(), 1);

        // The apportionment of the next save fails: nothing of that save stays.
        base.exec(QStringLiteral(
            "create function public.recusa_rateio() returns trigger language plpgsql as $$"
            " begin raise exception 'rateio recusado'; end $$;"
            "create trigger recusa_rateio before update of valor_desconto_rateio on orbex_mat.item_nota_servico"
            "  for each statement execute function public.recusa_rateio();"));
        // The lines of the item that was saved. After either failure the table has to show exactly
        // these again.
        const QString antes = linhasGeradas();
        proximoItem(digitaItemUnidade, &erro);
        seam.AnswerMessage(ui::mrNo);  // the editor's closing: the failed item is not saved again
        d.B_Adiciona_Item->Click();
        EXPECT_EQ(ultima()->text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        // The refused row must not stay waiting in the query's cache, where a later apply would
        // send it again.
        EXPECT_FALSE(d.Q_Item_Servico.UpdatesPending());
        EXPECT_TRUE(erro.contains(QStringLiteral("rateio recusado"))) << erro.toStdString();
        // The row had already been inserted when the apportionment failed, so a count of 1 shows
        // that the rollback took it back.
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.item_nota_servico where sequencial_nota_saida = 99650")).toInt(), 1);
        EXPECT_EQ(linhasGeradas(), antes);
        EXPECT_FALSE(db::Data_Base().InTransaction());

        // The hook fails after reading the items again (its second generation): the
        // grid shows the items as stored once the command is over, not the rolled-back ones.
        base.exec(QStringLiteral(
            "drop trigger recusa_rateio on orbex_mat.item_nota_servico;"
            "create function public.recusa_segunda_geracao() returns trigger language plpgsql as $$"
            " begin if current_setting('teste.geracao', true) = '1' then raise exception 'geração recusada'; end if;"
            " perform set_config('teste.geracao', '1', true); return null; end $$;"
            "create trigger recusa_segunda_geracao after insert on orbex_fis.tributacao_saida"
            "  for each statement execute function public.recusa_segunda_geracao();"));
        // The new trigger lets the first generation of a transaction through and marks it with a
        // setting; the second finds '1' and fails. The setting is local to the transaction, so the
        // mark does not reach the next save. The earlier trigger was dropped because it would fail
        // at the apportionment, before the second generation.
        erro.clear();
        proximoItem(digitaItemUnidade, &erro);
        seam.AnswerMessage(ui::mrNo);
        d.B_Adiciona_Item->Click();
        EXPECT_TRUE(erro.contains(QStringLiteral("geração recusada"))) << erro.toStdString();
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.item_nota_servico where sequencial_nota_saida = 99650")).toInt(), 1);
        // The count is the grid's own and not the table's: the failed item had been read into the
        // query before the rollback and must be gone from it.
        EXPECT_EQ(d.Q_Item_Servico.RecordCount(), 1);
        EXPECT_EQ(linhasGeradas(), antes);
    });
}

// Goes through the refusals of a typed tax line, then checks the two lines that pass, the tax
// calculation and the description filled in on post. The line editor is used without being shown:
// its handlers are called directly on the invoice's tax query.
TEST_F(NotaAvulsaItens, ManualTaxLinesTheirRefusalsAndTheRoundedTax) {
    struct Caso {
        const char* nome;
        // Decides the kind of nature required: DE for the company's own state, FE for another
        // state and EI for "EX". The same 5101 is therefore right for MS and refused for SP and
        // EX.
        const char* ufNota;
        // A QVariant and not an int, so that a case can leave the nature blank.
        QVariant natureza;
        int tipo;
        const char* mensagem;  // "" : saved
    };
    const Caso casos[] = {
        {"ICMS", "MS", 5101, 1, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
        {"IPI", "MS", 5101, 2, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
        {"PIS", "MS", 5101, 3, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
        {"COFINS", "MS", 5101, 4, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
        {"ICMS ST", "MS", 5101, 11, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
        {"tipo não listado para o país", "MS", 5101, 12, "Tipo imposto inválido !"},
        {"natureza em branco", "MS", QVariant(), 10, "Natureza de Operação inexistente !"},
        {"natureza de entrada", "MS", 1101, 10, "Natureza de Operação inexistente !"},
        {"mesmo estado pede DE", "MS", 6101, 10, "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
        {"outro estado pede FE", "SP", 5101, 10, "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"},
        {"exterior pede EI", "EX", 5101, 10, "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"},
        {"exterior com EI", "EX", 7101, 10, ""},
        {"outro estado com FE", "SP", 6101, 9, ""},
    };
    naNota([&](TF_Nota_Avulsa_Detalhe& d) {
        db::Query& t = d.Q_Tributacao;
        TF_Nota_Avulsa_Detalhe_Tributacao& linha = *d.F_Tributacao;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Changes the stored invoice while its editor is open, and the header in memory is not
            // touched. The expected refusals follow the state in the table.
            base.exec(QStringLiteral("update orbex_mat.nota_saida set uf = '%1' where sequencial_nota_saida = 99650").arg(QString::fromLatin1(c.ufNota)));
            const size_t antes = seam.messages.size();
            t.Insert();
            // The line editor is not opened here, so it is given the query by hand.
            linha.MainTable = &t;
            t.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetValue(c.natureza);
            t.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(c.tipo);
            if (*c.mensagem == '\0') {
                // Accepted lines stay in the query and are written together by the ApplyUpdates
                // after the loop.
                EXPECT_NO_THROW(t.Post());
                EXPECT_EQ(seam.messages.size(), antes);
                continue;
            }
            EXPECT_THROW(t.Post(), db::EAbort);
            ASSERT_EQ(seam.messages.size(), antes + 1);
            EXPECT_EQ(ultima()->text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(ultima()->type, ui::MsgDlgType::Error);
            t.Cancel();
        }
        // Writes the two accepted lines first and then clears the cache of pending changes, so
        // they are not sent a second time.
        t.ApplyUpdates();
        t.CommitUpdates();
        // Just the two accepted cases were stored, in the order they were posted, and none of the
        // refused ones.
        EXPECT_EQ(valor(QStringLiteral("select string_agg(codigo_natureza_operacao::int || '/' || tipo_imposto, ' ' order by id_tributacao_saida)"
                                       " from orbex_fis.tributacao_saida where sequencial_nota_saida = 99650")).toString(),
                  QStringLiteral("7101/10 6101/9"));

        // The tax value from base and rate, to the cent, halves to even; the kinds'
        // descriptions as a posted line gets them.
        t.Insert();
        linha.MainTable = &t;
        // The last case left the invoice in SP, so the nature has to be one for out of the state.
        // 5101 would make the posts further down fail.
        t.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetAsInteger(6101);
        t.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(10);
        t.FieldByName(QStringLiteral("BASE_CALCULO")).SetAsFloat(1234.56);
        t.FieldByName(QStringLiteral("ALIQUOTA")).SetAsFloat(7);
        linha.DBEdit5Exit(linha.DBEdit5);
        // 1234.56 x 7 % = 86.4192, to the cent 86.42.
        EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).AsFloat(), 86.42);
        t.FieldByName(QStringLiteral("BASE_CALCULO")).SetAsFloat(0);
        linha.DBEdit5Exit(linha.DBEdit5);
        // With a base of 0 the handler leaves the tax alone: 86.42 stays and is not replaced by 0.
        EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).AsFloat(), 86.42);
        const struct {
            int codigo;
            const char* descricao;
        } tipos[] = {{1, "Tributado"}, {2, "Isentas"}, {3, "Outras"}, {4, ""}, {5, "Substituicao"}};
        for (const auto& k : tipos) {
            SCOPED_TRACE(k.codigo);
            t.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetAsInteger(k.codigo);
            // The description is filled in on post, so each code needs a post of its own. The Edit
            // at the end of the round reopens the line for the next code.
            t.Post();
            EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO_TIPO_TRIBUTACAO")).AsString(), QString::fromLatin1(k.descricao));
            t.Edit();
        }
        t.Cancel();
        // Cancel drops the open edit, but the line itself was posted in the loop and is still
        // pending. It has to be discarded too, or it would remain for the save that naNota does on
        // closing.
        t.CancelUpdates();
    });
}

// Works on one unposted line, changing its tax type and taxation and calling the handlers by hand.
// HabilitaDesabilita looks at the line's current values, so it is called again after each change
// of fields.
TEST_F(NotaAvulsaItens, TheTaxLineEditorsTaxationRules) {
    naNota([&](TF_Nota_Avulsa_Detalhe& d) {
        db::Query& t = d.Q_Tributacao;
        TF_Nota_Avulsa_Detalhe_Tributacao& linha = *d.F_Tributacao;
        t.Insert();
        linha.MainTable = &t;
        t.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(10);
        // The rate and the tax start at non-zero values, so that the zeroing below can be seen.
        t.FieldByName(QStringLiteral("ALIQUOTA")).SetAsFloat(3);
        t.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).SetAsFloat(9);
        // "Isentas": rate and tax zeroed and closed; the substitution item closed for a type other than 1.
        t.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetAsInteger(2);
        linha.HabilitaDesabilita();
        EXPECT_EQ(linha.LabelBase->Caption(), QStringLiteral("Valor Isentas"));
        EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("ALIQUOTA")).AsFloat(), 0);
        EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).AsFloat(), 0);
        EXPECT_FALSE(linha.DBEdit5->Enabled());
        EXPECT_FALSE(linha.DBEdit8->Enabled());
        // Items are counted from 0, so 3 is the fourth entry of the group. Its place differs from
        // the code stored in the field, which is 5 for substitution.
        EXPECT_FALSE(linha.AdrockDBRadioGroup2->ItemEnabled(3));
        // "Outras" on an IPI line opens the corresponding ICMS rate.
        t.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(2);
        t.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetAsInteger(3);
        linha.HabilitaDesabilita();
        EXPECT_EQ(linha.LabelBase->Caption(), QStringLiteral("Valor Outras"));
        EXPECT_TRUE(linha.DBEdit8->Enabled());
        // Substitution on an ICMS line: rate closed in grey, tax open.
        t.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(1);
        t.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetAsInteger(5);
        linha.HabilitaDesabilita();
        // The entry closed for types 10 and 2 opens again for type 1, so its state follows the tax
        // type and not the taxation chosen.
        EXPECT_TRUE(linha.AdrockDBRadioGroup2->ItemEnabled(3));
        EXPECT_EQ(linha.LabelBase->Caption(), QStringLiteral("Base Cálculo"));
        EXPECT_FALSE(linha.DBEdit5->Enabled());
        EXPECT_EQ(linha.DBEdit5->Color(), ui::clGray);
        EXPECT_TRUE(linha.DBEdit6->Enabled());
        // Leaving the taxation on anything but "Tributado" zeroes the rate.
        t.FieldByName(QStringLiteral("ALIQUOTA")).SetAsFloat(4);
        // The taxation is still 5 at this point, so the rate of 4 just set has to go back to 0.
        linha.AdrockDBRadioGroup2Exit(linha.AdrockDBRadioGroup2);
        EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("ALIQUOTA")).AsFloat(), 0);
        EXPECT_TRUE(linha.DBEdit5->ReadOnly());
        // A tax type other than 1 moves a substitution back to "Tributado".
        t.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(9);
        linha.DBEdit3Exit(linha.DBEdit3);
        // Taxation 5 was still on the line when the type became 9. The handler changes it to 1 and
        // also fills in the description of the tax type.
        EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsInteger(), 1);
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO_TIPO_IMPOSTO")).AsString(), QStringLiteral("IRRF"));
        // The line was not posted, so cancelling it is enough to keep it out of the closing save.
        t.Cancel();
    });
}

TEST_F(NotaAvulsaItens, GeneratedLinesAreLockedUnderNfe) {
    // One generated line, marked 'A', and one manual line without origem, both on the same
    // invoice. The lock has to tell them apart row by row.
    base.exec(QStringLiteral(
        "insert into orbex_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto,"
        "  codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) values"
        "  (99651, 99650, 1, 1, 1, 5101, 100, 12, 12, 'A'), (99652, 99650, 10, 10, 1, 5101, 100, 1, 1, null)"));
    for (const int nfe : {1, 0}) {
        SCOPED_TRACE(nfe);
        // Set before naNota opens the editor, so each pass opens the invoice with its own setting.
        base.exec(QStringLiteral("update orbex_ven.parametros set utiliza_nfe = %1 where codigo_empresa = 901").arg(nfe));
        naNota([&](TF_Nota_Avulsa_Detalhe& d) {
            db::Query& t = d.Q_Tributacao;
            ASSERT_TRUE(t.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_SAIDA"), 99651));
            // The three controls follow the row the query stands on. They are read right after the
            // Locate, and change again when it moves to the manual line.
            EXPECT_EQ(d.B_Modifica_Tributacao->Enabled(), nfe == 0);
            EXPECT_EQ(d.B_Exclui_Tributacao->Enabled(), nfe == 0);
            EXPECT_EQ(d.ModificaTributacao1->Enabled(), nfe == 0);
            if (nfe == 1) {
                // Neither the grid's double click nor the menu's shortcut reaches it.
                const size_t formas = seam.shownForms.size();
                const size_t mensagens = seam.messages.size();
                d.DBGridTributacao->OnDblClick(d.DBGridTributacao);
                d.ExcluiTributacao1->Click();
                // Calls the handler directly and so gets past the disabled button. The refusal
                // must therefore lie in the handler too, and not just in the button's state.
                d.B_Exclui_TributacaoClick(d.B_Exclui_Tributacao);
                EXPECT_EQ(seam.shownForms.size(), formas);
                // The attempts end without any box, neither a confirmation nor an explanation.
                EXPECT_EQ(seam.messages.size(), mensagens);
            }
            // Holds on the second pass as well, so the closing save of the first pass has not
            // removed the generated line.
            EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fis.tributacao_saida where id_tributacao_saida = 99651")).toInt(), 1);
            ASSERT_TRUE(t.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_SAIDA"), 99652));
            // The manual line stays open to change and deletion in both passes, with NF-e and
            // without.
            EXPECT_TRUE(d.B_Modifica_Tributacao->Enabled());
            EXPECT_TRUE(d.B_Exclui_Tributacao->Enabled());
        });
    }
}

}  // namespace
