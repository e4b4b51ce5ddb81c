// The re-billing order of a goods return (headless, demo plant): the order record's
// defaults, checks and save with its occurrence; the order entry's returned products,
// compositions, item limit and price checks; its close.
//
// Fixture (db/demo/99_pedido_refaturamento.sql): agent 997701 (entity 997701) with
// clients 997702 (region 997701) and 997703 (blocked by its latest history row); the
// returned order 997701 and re-billing return 997701; price table 7701 (key 997701)
// over base table 7702; products 997701 (sold by the unit), 997702, 997703 (kit of
// 997704 and 997705), 997705 (released price 27) and 997706 (not in the base table).
// The order sequence stands at 997730; the company's entry is by region (the record's
// own tests set the entry's filter themselves), with the agent's categories.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/outgoing/PedidoDevolucao.h"
#include "src/outgoing/PedidoDevolucaoConsulta.h"
#include "src/outgoing/U_AprovacaoTituloPagarDetalhe.h"
#include "src/outgoing/U_DevolucaoDigitacaoPedido.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Joins the order's dataset, the rules that act on it and a list of returned products, and answers
// dialogs by script. Tests of the record call regras directly; tests of the entry work inside the
// form through naDigitacao. Both use the same Q_Pedido, so campo reads and writes the current
// order in either case.
class PedidoRefaturamento : public ::testing::Test {
public:
    void SetUp() override {
        // These columns stand for the work item of the return screen, which the entry reads when
        // it adds the returned products.
        devolvidos.AddFieldDef(QStringLiteral("SEQUENCIAL_PRODUTO"), db::FieldType::Float);
        devolvidos.AddFieldDef(QStringLiteral("TIPO_UNIDADE_MEDIDA"), db::FieldType::String, 1);
        devolvidos.AddFieldDef(QStringLiteral("QUANTIDADE"), db::FieldType::Float);
        devolvidos.AddFieldDef(QStringLiteral("QUANTIDADE_CAIXAS"), db::FieldType::Float);
        devolvidos.AddFieldDef(QStringLiteral("valor_unitario"), db::FieldType::Float);
        devolvidos.AddFieldDef(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), db::FieldType::String, 6);
        devolvidos.AddFieldDef(QStringLiteral("QUANTIDADE_FATURAMENTO"), db::FieldType::Float);
        devolvidos.AddFieldDef(QStringLiteral("VALOR_UNITARIO_FATURAMENTO"), db::FieldType::Float);
        devolvidos.AddFieldDef(QStringLiteral("VALOR_UNITARIO_TABELA"), db::FieldType::Float);
        devolvidos.CreateDataSet();
        // product, unit, quantity, boxes, unit value, billing unit, billing quantity and value, table value
        const struct {
            // One quantity serves both the stock and the billing columns, and so does one value.
            // The table value is 1,00 below the unit value in each row, so a test can tell which
            // of the two was copied.
            int produto;
            const char* unidade;
            double quantidade, caixas, valor;
            const char* unidadeFaturamento;
            double tabela;
        } linhas[] = {
            {997701, "U", 120, 12, 23.00, "CX", 22.00},
            {997702, "P", 48.5, 4, 31.00, nullptr, 30.00},
            {997703, "P", 10, 2, 19.00, "KG", 18.00},
            {997706, "P", 20, 2, 35.00, "KG", 34.00},
        };
        for (const auto& l : linhas) {
            devolvidos.Append();
            const auto f = [this](const char* nome) -> db::Field& { return devolvidos.FieldByName(QString::fromLatin1(nome)); };
            f("SEQUENCIAL_PRODUTO").SetAsFloat(l.produto);
            f("TIPO_UNIDADE_MEDIDA").SetAsString(QString::fromLatin1(l.unidade));
            f("QUANTIDADE").SetAsFloat(l.quantidade);
            f("QUANTIDADE_CAIXAS").SetAsFloat(l.caixas);
            f("valor_unitario").SetAsFloat(l.valor);
            // Product 997702 has no billing unit and its field stays null. The addition then gives
            // that item the value 0, which the closing tests rely on for their question about zero
            // prices.
            if (l.unidadeFaturamento != nullptr) f("UNIDADE_MEDIDA_FATURAMENTO").SetAsString(QString::fromLatin1(l.unidadeFaturamento));
            f("QUANTIDADE_FATURAMENTO").SetAsFloat(l.quantidade);
            f("VALOR_UNITARIO_FATURAMENTO").SetAsFloat(l.valor);
            f("VALOR_UNITARIO_TABELA").SetAsFloat(l.tabela);
            devolvidos.Post();
        }
    }
    void TearDown() override {
        // The dialogs are scripted and never seen, so a failed test prints the messages shown; an
        // unexpected refusal is often the quickest explanation.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
    }

    db::Field& campo(const char* nome) { return Q_Pedido.FieldByName(QString::fromLatin1(nome)); }
    // A new order on the returned order's dataset, typed as the user would.
    void novoPedido() {
        // The order opened first only gives Q_Pedido its dataset; the insert then starts a new
        // record and draws its number from the sequence. Each call therefore uses up a number, and
        // tests that call it more than once read regras.pedido instead of assuming 997731.
        regras.AbrePedido(997701);
        Q_Pedido.Insert();
        campo("CODIGO_REPRESENTANTE").SetAsFloat(997701);
        campo("CODIGO_ENTIDADE_REPRESENTANTE").SetAsFloat(997701);
        campo("CODIGO_CLIENTE").SetAsFloat(997702);
        campo("CODIGO_ENTIDADE_CLIENTE").SetAsFloat(997702);
        campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(997701);
        campo("NUMERO_TABELA").SetAsFloat(7701);
        campo("CODIGO_CONDICAO_PAGAMENTO").SetAsFloat(997701);
        campo("ID_ESPECIE_COBRANCA").SetAsFloat(997701);
    }
    QVariant scalar(const QString& sql) const { return base.scalar(sql); }
    int conta(const QString& sql) const { return base.scalar(sql).toInt(); }

    // The result holds a pointer to the fixture's own list, not a copy, so a test that empties or
    // moves devolvidos changes what the entry sees. Kind 1 is the re-billing, the default here; a
    // test passes 0 for another kind.
    DevolucaoEmAndamento devolucao(int tipo = 1) {
        DevolucaoEmAndamento d;
        d.codigoEmpresa = 1;
        d.tipoDevolucao = tipo;
        d.idDevolucaoPedido = 997701;
        d.placaVeiculo = QStringLiteral("QAB1C23");
        d.numeroLacre = QStringLiteral("L-7701");
        d.Q_WorkItemPedido = &devolvidos;
        return d;
    }
    // The order entry shown for a new order; `passos` works in it.
    void naDigitacao(const std::function<void(TF_DevolucaoDigitacaoPedido&)>& passos, int tipo = 1) {
        // NovoRegistro shows the form, which runs the scripted handler and with it the test's
        // steps, before it returns. The handler answers mrNone, so the form still closes in its
        // usual way afterwards and may ask its questions then. Steps that leave something unsaved
        // queue an answer as their last act.
        regras.AbrePedido(997701);
        auto* f = ui::Create<TF_DevolucaoDigitacaoPedido>(regras, devolucao(tipo), nullptr);
        seam.OnShowModal([&](QWidget& janela) {
            passos(dynamic_cast<TF_DevolucaoDigitacaoPedido&>(janela));
            return int(ui::mrNone);
        });
        f->NovoRegistro(Q_Pedido);
        f->Free();
    }
    // Types the header of the new order in the entry.
    void preencheCabecalho() {
        // Writes the fields directly, without the checks and look-ups that leaving each edit would
        // run, so names and descriptions stay empty. Unlike novoPedido it inserts nothing: the
        // entry has already started the order.
        for (const auto& [nome, valor] : {std::pair{"CODIGO_REPRESENTANTE", 997701.0}, {"CODIGO_ENTIDADE_REPRESENTANTE", 997701.0},
                                          {"CODIGO_CLIENTE", 997702.0}, {"CODIGO_ENTIDADE_CLIENTE", 997702.0},
                                          {"SEQUENCIAL_CATEGORIA_PEDIDO", 997701.0}, {"NUMERO_TABELA", 7701.0},
                                          {"CODIGO_CONDICAO_PAGAMENTO", 997701.0}, {"ID_ESPECIE_COBRANCA", 997701.0}})
            campo(nome).SetAsFloat(valor);
    }
    // Leaves the cursor on the product found, and callers use this to read further columns of the
    // same item. When the product is missing the test fails, but the value returned is that of
    // whatever row is current.
    double item(db::Query& itens, int produto, const char* coluna) {
        EXPECT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto)) << produto;
        return itens.FieldByName(QString::fromLatin1(coluna)).AsFloat();
    }

    TestDatabase base{TestDatabase::Template::Demo};
    // Members are initialised in the order declared, so the clone and its session exist before the
    // queries below take db::Data_Base(), and they are destroyed after those queries.
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    db::Query Q_Pedido{db::Data_Base()};
    db::UpdateSQL UPD_Pedido{db::Data_Base()};
    outgoing::RegrasPedidoDevolucao regras{Q_Pedido, UPD_Pedido, [] { return 1.0; }};
    db::MemTable devolvidos;
};

// ---- The order record -------------------------------------------------------------------------

TEST_F(PedidoRefaturamento, ANewOrderIsSavedWithItsDefaultsCompletionsAndOccurrence) {
    novoPedido();
    // The sequence stands at 997730, so the first new order is 997731. The number is given on
    // insert, before anything is stored.
    EXPECT_EQ(regras.pedido, 997731);
    EXPECT_EQ(campo("NUMERO_PEDIDO").AsString(), QStringLiteral("997731"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.ocorrencia_pedido where sequencial_pedido = 997731")), 0)
        << "nothing is written before the save";
    regras.GravaPedido();
    // In PostgreSQL a null joined with || makes the whole text null, so this one comparison also
    // proves that none of the joined columns was left empty. Table number 7701 has become its key
    // 997701, and the region, which was not typed, is the client's.
    EXPECT_EQ(scalar(QStringLiteral("select numero_pedido || '|' || codigo_empresa || '|' || usuario_digitacao || '|' || mercado"
                                    " || '|' || situacao || '|' || forma_pedido || '|' || sequencial_tabela_preco || '|' ||"
                                    " sequencial_condicao_pagamento || '|' || sequencial_regiao_venda || '|' || pedido_cliente"
                                    " || '|' || desconto_promocional::int || '|' || ordem_carregamento || '|' ||"
                                    " (data_emissao = current_date) || '|' || (id_equipe_venda is null)"
                                    " from orbex_ven.pedido where sequencial_pedido = 997731"))
                  .toString(),
              QStringLiteral("997731|1|OPERADOR|I|A|2|997701|997701|997701|S/N|0|0|true|true"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || '|' || max(usuario_ult_alt_pedido) || '|' || max(codigo_empresa)"
                                    " from orbex_ven.ocorrencia_pedido where sequencial_pedido = 997731"))
                  .toString(),
              QStringLiteral("1|OPERADOR|1"));
    // Listed for the manual export (the session's own scratch rows).
    db::Query clausula(db::Data_Base());
    // Read through the test's own session rather than with base.scalar, because the scratch rows
    // belong to the session that wrote them.
    clausula.SQL = {QStringLiteral("select count(*) n from orbex.clausula_in where chave = 0 and numero = 997731")};
    clausula.Open();
    EXPECT_EQ(clausula.FieldByName(QStringLiteral("n")).AsInteger(), 1);
    // Saved again, the order keeps its one occurrence.
    Q_Pedido.Edit();
    campo("OBSERVACAO").SetAsString(QStringLiteral("Entregar pela manhã"));
    regras.GravaPedido();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.ocorrencia_pedido where sequencial_pedido = 997731")), 1);
    // No question came up although the order itself is now one of this client's orders of the day:
    // a stored order does not count itself as another.
    EXPECT_TRUE(seam.Texts().isEmpty());
}

TEST_F(PedidoRefaturamento, AnOrderThatFailsItsChecksLeavesNoOrderAndNoOccurrence) {
    novoPedido();
    campo("CODIGO_CLIENTE").SetAsFloat(997703);
    campo("CODIGO_ENTIDADE_CLIENTE").SetAsFloat(997703);
    // The refusal shows its message first and then raises EAbort, so the caller only has to stop;
    // the tests check both halves.
    EXPECT_THROW(regras.GravaPedido(), db::EAbort);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!")});
    // The record is still being inserted after the refusal, so the user can correct it and save
    // again under the same number.
    EXPECT_EQ(Q_Pedido.State(), db::DataSetState::Insert);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.pedido where sequencial_pedido = 997731")), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.ocorrencia_pedido where sequencial_pedido = 997731")), 0);
    // Cancelled, it never gets one.
    Q_Pedido.Cancel();
    // Counts the whole table, not just this order, so an occurrence written under any other number
    // would show as well.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.ocorrencia_pedido")), 0);
}

TEST_F(PedidoRefaturamento, EachRecordCheckStopsTheSaveWithItsMessage) {
    // A case first prepares the database, then starts a valid order and spoils one thing in it.
    // Exactly one message is expected, so a check that lets the save run on to the next one fails
    // the test too.
    const struct {
        const char* caso;
        QString preparo;  // SQL run first
        std::function<void(PedidoRefaturamento&)> muda;
        QString mensagem;
    } casos[] = {
        {"another agent's client", {}, [](PedidoRefaturamento& t) {
             // Code and entity change together, so the agent is consistent in itself and only the
             // link to client 997702 is wrong.
             t.campo("CODIGO_REPRESENTANTE").SetAsFloat(997704);
             t.campo("CODIGO_ENTIDADE_REPRESENTANTE").SetAsFloat(997704);
         }, QStringLiteral("Esse Cliente não é desse Representante!")},
        {"no region anywhere", QStringLiteral("update orbex_fin.cliente set sequencial_regiao_venda = null where codigo_cliente = 997702"),
         [](PedidoRefaturamento&) {},
         QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\n Cadastre uma região para o cliente ou informe uma região \n"
                        " na tela de seleção de pedidos.")},
        {"the client's category under the agent's filter", {}, [](PedidoRefaturamento& t) {
             // Category 997702 belongs to the client and 997701 to the agent. With the demo's
             // filter of 0 the agent's categories count, so the client's is refused; the next case
             // sets the filter to 1 and the roles are reversed, with a message that names the
             // client.
             t.campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(997702);
         }, QStringLiteral("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!")},
        {"the agent's category under the client's filter",
         QStringLiteral("update orbex_ven.parametros set filtro_categoria_pedido = 1 where codigo_empresa = 1"), [](PedidoRefaturamento&) {},
         QStringLiteral("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!")},
        {"a category of another company",
         QStringLiteral("update orbex_ven.categoria_pedido set permissao_empresa = 1 where sequencial_categoria_pedido = 997701"),
         [](PedidoRefaturamento&) {},
         QStringLiteral("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!")},
        {"a price table not the agent's",
         QStringLiteral("delete from orbex_ven.tabela_preco_representante where sequencial_tabela_preco = 997701"),
         [](PedidoRefaturamento& t) { t.regras.tabelaPrecoHabilitada = true; },
         QStringLiteral("Essa Tabela de Preço não pertence a este Representante!")},
        {"a condition not allowed for the client's situation", {}, [](PedidoRefaturamento& t) {
             // Condition 997702 exists but is not among those of the client's situation, where
             // only 997701 is allowed.
             t.campo("CODIGO_CONDICAO_PAGAMENTO").SetAsFloat(997702);
         }, QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!")},
        {"a species not the agent's", {}, [](PedidoRefaturamento& t) { t.campo("ID_ESPECIE_COBRANCA").SetAsFloat(997702); },
         QStringLiteral("Essa Espécie de Pagamento não é desse Representante!")},
        {"a species not the client's", {}, [](PedidoRefaturamento& t) { t.regras.especie_pagamento_cliente = 1; },
         QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!")},
        {"an agent outside the order's region",
         QStringLiteral("insert into orbex_fin.regiao_venda values (997702, 'Região Norte')"), [](PedidoRefaturamento& t) {
             // The region check belongs to entry by region, so the filter is set by hand. The
             // region typed was inserted just before and exists; what is missing is the agent in
             // it.
             t.regras.vFiltro_digitacao_pedido = QStringLiteral("R");
             t.campo("SEQUENCIAL_REGIAO_VENDA").SetAsFloat(997702);
         }, QStringLiteral("Este não é um agente válido! ")},
        {"a section not the client's",
         QStringLiteral("insert into orbex_ven.secao_comercial values (997701, 'Varejo'), (997702, 'Atacado');"
                        " insert into orbex_ven.secao_comercial_cliente values (997701, 997702, 997701)"),
         [](PedidoRefaturamento& t) { t.campo("ID_SECAO_COMERCIAL").SetAsFloat(997702); },
         QStringLiteral("Seção inválida para o cliente informado !")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        seam.messages.clear();
        if (!c.preparo.isEmpty()) base.exec(c.preparo);
        novoPedido();
        c.muda(*this);
        EXPECT_THROW(regras.GravaPedido(), db::EAbort);
        EXPECT_EQ(seam.Texts(), QStringList{c.mensagem});
        // The number is asked of regras because each round draws a new one from the sequence.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.pedido where sequencial_pedido = %1").arg(regras.pedido)), 0);
        Q_Pedido.Cancel();
        // The same statements undo the preparation of whichever case ran, so a new case with its
        // own SQL must add its reverse here. The price table's link may still be present, hence
        // the insert that ignores a conflict.
        if (!c.preparo.isEmpty()) {
            // Each case starts from the demo plant again.
            base.exec(QStringLiteral("update orbex_fin.cliente set sequencial_regiao_venda = 997701 where codigo_cliente = 997702;"
                                     " update orbex_ven.parametros set filtro_categoria_pedido = 0 where codigo_empresa = 1;"
                                     " update orbex_ven.categoria_pedido set permissao_empresa = 0 where sequencial_categoria_pedido = 997701;"
                                     " insert into orbex_ven.tabela_preco_representante values (997701, 997701) on conflict do nothing;"
                                     " delete from orbex_ven.secao_comercial_cliente; delete from orbex_ven.secao_comercial;"
                                     " delete from orbex_fin.regiao_venda where id_regiao_venda = 997702"));
        }
        // These settings live in the rules object, which is shared by the whole loop; left as they
        // were, they would switch on checks in the cases that follow.
        regras.vFiltro_digitacao_pedido.clear();
        regras.especie_pagamento_cliente = 0;
        regras.tabelaPrecoHabilitada = false;
    }
}

TEST_F(PedidoRefaturamento, TheCategoryFilterOfBothAcceptsTheClientsCategory) {
    // Category 997702 is the client's and not the agent's. Under a filter of 0 it is refused,
    // while 2 and 3 both let it pass, so with these values belonging to the client is enough.
    for (int filtro : {2, 3}) {
        SCOPED_TRACE(filtro);
        base.exec(QStringLiteral("update orbex_ven.parametros set filtro_categoria_pedido = %1 where codigo_empresa = 1").arg(filtro));
        novoPedido();
        campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(997702);
        regras.GravaPedido();
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.pedido where sequencial_pedido = %1 and"
                                       " sequencial_categoria_pedido = 997702")
                            .arg(regras.pedido)),
                  1);
        // Another order of the client that day would ask first.
        base.exec(QStringLiteral("delete from orbex_ven.pedido where sequencial_pedido = %1").arg(regras.pedido));
    }
    EXPECT_TRUE(seam.Texts().isEmpty());
}

TEST_F(PedidoRefaturamento, ASectionOfTheClientStaysAndAClientWithoutSectionsLosesIt) {
    novoPedido();
    // Section 997799 does not exist. As the client has no sections at all, the typed value is
    // dropped without a message instead of being refused.
    campo("ID_SECAO_COMERCIAL").SetAsFloat(997799);
    regras.GravaPedido();
    EXPECT_TRUE(scalar(QStringLiteral("select id_secao_comercial from orbex_ven.pedido where sequencial_pedido = 997731")).isNull());
    base.exec(QStringLiteral("insert into orbex_ven.secao_comercial values (997701, 'Varejo');"
                             " insert into orbex_ven.secao_comercial_cliente values (997701, 997702, 997701)"));
    // The first order has to go, or saving a second one for the same client on the same day would
    // raise a question that has no scripted answer.
    base.exec(QStringLiteral("delete from orbex_ven.pedido where sequencial_pedido = 997731"));
    novoPedido();
    campo("ID_SECAO_COMERCIAL").SetAsFloat(997701);
    regras.GravaPedido();
    // This is the second order of the test, so it has number 997732. The client now has a section
    // and the typed one is among them, so it is kept.
    EXPECT_EQ(scalar(QStringLiteral("select id_secao_comercial from orbex_ven.pedido where sequencial_pedido = 997732")).toInt(), 997701);
}

TEST_F(PedidoRefaturamento, OnlyANewOrderAsksAboutAnotherOrderOfTheClientThatDay) {
    // Order 997702 belongs to the same client; moving its issue date to today makes it the other
    // order that the question is about.
    base.exec(QStringLiteral("update orbex_ven.pedido set data_emissao = localtimestamp(0) where sequencial_pedido = 997702"));
    const QString pergunta = QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?");
    novoPedido();
    seam.AnswerMessage(ui::mrNo);
    EXPECT_THROW(regras.GravaPedido(), db::EAbort);
    EXPECT_EQ(seam.Texts(), QStringList{pergunta});
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.pedido where sequencial_pedido = 997731")), 0);
    // After the No the record is still in insert, so the same order is saved again and the
    // question returns. This time it is answered with Yes, and the order is stored.
    seam.AnswerMessage(ui::mrYes);
    regras.GravaPedido();
    EXPECT_EQ(seam.Texts(), (QStringList{pergunta, pergunta}));
    // The stored order saved again asks nothing.
    Q_Pedido.Edit();
    campo("OBSERVACAO").SetAsString(QStringLiteral("x"));
    regras.GravaPedido();
    // The count stays at the two questions from before, so the third save asked nothing.
    EXPECT_EQ(seam.Texts().size(), 2);
}

TEST_F(PedidoRefaturamento, BySalesTeamTheUsersOnlyTeamIsTakenAndOtherwiseTheSaveStops) {
    // The typed value is a team's code, 71 or 72, while the order stores its key, 997701 or
    // 997702. The cases rely on the two being different.
    base.exec(QStringLiteral("insert into orbex_ven.equipe_venda values (997701, 71, 'Equipe Sul'), (997702, 72, 'Equipe Norte')"));
    const QString usuario = QStringLiteral("O usuário \"OPERADOR\"");
    const struct {
        const char* caso;
        QString equipesDoUsuario;  // rows of equipe_venda_usuario
        QVariant codigoDigitado;
        QString mensagem;  // empty: saved with team 997701
        // Whether the save moves the focus to the team's edit. It does so where typing another
        // team can help, and not for a user without any team, who has nothing to choose.
        bool foca;
    } casos[] = {
        {"no team", {}, {}, usuario + QStringLiteral(" não possui permissão de cadastro de pedidos\nem nenhuma Equipe de Venda. "
                                                    "Complemente o cadastro de Equipe de Vendas por usuários."), false},
        {"one team", QStringLiteral("(997701, 'OPERADOR')"), {}, {}, false},
        {"two teams", QStringLiteral("(997701, 'OPERADOR'), (997702, 'OPERADOR')"), {},
         usuario + QStringLiteral(" possui permissão de cadastro de pedidos \nem várias Equipes de Vendas. "
                                  "Informe a Equipe de Vendas para continuar."), true},
        {"two teams, one typed", QStringLiteral("(997701, 'OPERADOR'), (997702, 'OPERADOR')"), 71, {}, false},
        {"a team not the user's", QStringLiteral("(997702, 'OPERADOR')"), 71,
         usuario + QStringLiteral(" não possui permissão de cadastro de pedidos\nna Equipe de Venda informada ou a equipe de venda "
                                  "não existe.\n\nInforme uma Equipe de Venda válida!"), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        base.exec(QStringLiteral("delete from orbex_ven.equipe_venda_usuario"));
        if (!c.equipesDoUsuario.isEmpty())
            base.exec(QStringLiteral("insert into orbex_ven.equipe_venda_usuario values ") + c.equipesDoUsuario);
        seam.messages.clear();
        bool focou = false;
        regras.vFiltro_digitacao_pedido = QStringLiteral("E");
        // The rules know nothing of the form and ask for the focus through this callback, so here
        // a flag is enough to see it.
        regras.focaEquipeVenda = [&focou] { focou = true; };
        novoPedido();
        // An empty value leaves the team untyped. With a single team the save fills it in by
        // itself; with two it stops and asks for one.
        campo("CODIGO_EQUIPE_VENDA").SetValue(c.codigoDigitado);
        if (c.mensagem.isEmpty()) {
            regras.GravaPedido();
            EXPECT_EQ(scalar(QStringLiteral("select id_equipe_venda from orbex_ven.pedido where sequencial_pedido = %1").arg(regras.pedido))
                          .toInt(),
                      997701);
            EXPECT_EQ(campo("DESCRICAO_EQUIPE_VENDA").AsString(), QStringLiteral("Equipe Sul"));
            EXPECT_TRUE(seam.Texts().isEmpty());
            // Removed so that the next accepted case does not meet the question about another
            // order on the same day.
            base.exec(QStringLiteral("delete from orbex_ven.pedido where sequencial_pedido = %1").arg(regras.pedido));
        } else {
            EXPECT_THROW(regras.GravaPedido(), db::EAbort);
            EXPECT_EQ(seam.Texts(), QStringList{c.mensagem});
            Q_Pedido.Cancel();
        }
        EXPECT_EQ(focou, c.foca);
    }
}

TEST_F(PedidoRefaturamento, TheOrderSequenceIsTakenOnlyAsAQualifiedName) {
    // The sequence starts at 997745, far from the usual 997731, so the number drawn shows which
    // sequence was used. The parameter spells the name in mixed case, which is accepted.
    base.exec(QStringLiteral("create sequence orbex_ven.sq_pedido_refaturado_demo start 997745;"
                             " grant usage, select, update on orbex_ven.sq_pedido_refaturado_demo to orbex_user"));
    base.exec(QStringLiteral("update orbex_ven.parametros set sq_pedido = 'Orbex_Ven.Sq_Pedido_Refaturado_Demo' where codigo_empresa = 1"));
    regras.AbrePedido(997701);
    Q_Pedido.Insert();
    EXPECT_EQ(regras.pedido, 997745);
    Q_Pedido.Cancel();
    const QString injetado = QStringLiteral("orbex_ven.sq_pedido'); delete from orbex_ven.pedido; --");
    // The name contains a quote, so it is written between $$ marks, where PostgreSQL takes quotes
    // as they are.
    base.exec(QStringLiteral("update orbex_ven.parametros set sq_pedido = $$%1$$ where codigo_empresa = 1").arg(injetado));
    try {
        // Caught by hand rather than with EXPECT_THROW because the message matters: the whole text
        // is reported as a sequence that does not exist.
        Q_Pedido.Insert();
        ADD_FAILURE() << "a name that is not an identifier was used";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Sequence ") + injetado + QStringLiteral(" não existe!"));
    }
    // The orders are still there, so no part of the text was run as a statement.
    EXPECT_GT(conta(QStringLiteral("select count(*) from orbex_ven.pedido")), 0);
}

// ---- The order entry ---------------------------------------------------------------------------

TEST_F(PedidoRefaturamento, LeavingTheHeaderFieldsLooksUpAndChecksThem) {
    // The handlers are called one after another on a single order, in the order a user would leave
    // the fields. The agent comes first because the checks on client, category, table and species
    // compare against him.
    naDigitacao([&](TF_DevolucaoDigitacaoPedido& e) {
        // By region: the agent's own code and name from the typed entity.
        campo("CODIGO_ENTIDADE_REPRESENTANTE").SetAsFloat(997701);
        e.SaiRepresentante();
        EXPECT_EQ(campo("CODIGO_REPRESENTANTE").AsInteger(), 997701);
        EXPECT_EQ(campo("NOME_FANTASIA_REPRESENTANTE").AsString(), QStringLiteral("Representações Vale Sul"));
        EXPECT_EQ(campo("FORMA_PEDIDO").AsString(), QStringLiteral("2"));
        // The agent grants the promotional discount; the special one needs the client too.
        EXPECT_TRUE(e.TabSheet_Descontos->TabVisible());
        EXPECT_TRUE(e.DBEdit_DescontoPromocional->Visible());
        EXPECT_FALSE(e.DBEdit_DescontoFinanceiro->Visible());
        EXPECT_FALSE(e.DBEdit_DescontoEspecial->Visible());

        // A blocked client is refused and nothing of it is taken.
        campo("CODIGO_ENTIDADE_CLIENTE").SetAsFloat(997703);
        EXPECT_THROW(e.SaiCliente(), db::EAbort);
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!")});
        EXPECT_TRUE(campo("CODIGO_CLIENTE").IsNull());

        seam.messages.clear();
        campo("CODIGO_ENTIDADE_CLIENTE").SetAsFloat(997702);
        e.SaiCliente();
        EXPECT_EQ(campo("CODIGO_CLIENTE").AsInteger(), 997702);
        EXPECT_EQ(campo("NOME_FANTASIA_CLIENTE").AsString(), QStringLiteral("Mercado Bom Preço"));
        // The one condition of the client's situation; the client allows the special discount.
        EXPECT_EQ(campo("CODIGO_CONDICAO_PAGAMENTO").AsInteger(), 997701);
        EXPECT_EQ(campo("DESCRICAO_CONDICAO_PAGAMENTO").AsString(), QStringLiteral("28 dias (refaturamento)"));
        // The special discount was hidden after the agent alone and appears only now, so both
        // agent and client have to allow it.
        EXPECT_TRUE(e.DBEdit_DescontoEspecial->Visible());
        EXPECT_EQ(e.especie_pagamento_cliente, 0);
        // Credit: 50.000,00 - 4.200,00 open - 6.353,50 of the client's two orders not invoiced.
        EXPECT_EQ(e.Q_Credito_Cliente.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Cliente em dia"));
        EXPECT_EQ(e.Q_Credito_Cliente.FieldByName(QStringLiteral("LIMITE_DEBITO")).AsFloat(), 4200);
        EXPECT_DOUBLE_EQ(e.Q_Credito_Cliente.FieldByName(QStringLiteral("SALDO")).AsFloat(), 50000 - 4200 - 6353.5);
        // 50.000,00 - 4.200,00 - 6.353,50 = 39.446,50, shown with the Brazilian separators
        // whatever the form of the number in the dataset.
        EXPECT_EQ(e.DBText_Saldo->Caption(), QStringLiteral("39.446,50"));
        EXPECT_TRUE(seam.Texts().isEmpty());

        const struct {
            const char* caso;
            const char* campo;
            QVariant valor;
            // The handler that runs when the field is left. A refused case has no description to
            // compare, so that column is null and is not read.
            std::function<void()> sai;
            QString mensagem;  // empty: accepted
            const char* descricao;
            QString esperado;
        } campos[] = {
            {"the client's category", "SEQUENCIAL_CATEGORIA_PEDIDO", 997702, [&] { e.SaiCategoria(); },
             QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!"), nullptr, {}},
            {"the agent's category", "SEQUENCIAL_CATEGORIA_PEDIDO", 997701, [&] { e.SaiCategoria(); }, {}, "DESCRICAO_CATEGORIA",
             QStringLiteral("Venda refaturada")},
            {"the base table, not the agent's", "NUMERO_TABELA", 7702, [&] { e.SaiTabelaPreco(); },
             QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), nullptr, {}},
            {"the agent's table", "NUMERO_TABELA", 7701, [&] { e.SaiTabelaPreco(); }, {}, "DESCRICAO_TABELA_PRECO",
             QStringLiteral("Tabela Vale Sul")},
            {"a cash condition", "CODIGO_CONDICAO_PAGAMENTO", 997702, [&] { e.SaiCondicaoPagamento(); },
             QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), nullptr, {}},
            {"the client's own species", "ID_ESPECIE_COBRANCA", 997702, [&] { e.SaiEspeciePagamento(); },
             QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"), nullptr, {}},
            {"the agent's species", "ID_ESPECIE_COBRANCA", 997701, [&] { e.SaiEspeciePagamento(); }, {}, "DESCRICAO_ESPECIE_COBRANCA",
             QStringLiteral("Boleto refaturamento")},
        };
        for (const auto& c : campos) {
            SCOPED_TRACE(c.caso);
            seam.messages.clear();
            // SetValue only puts the value into the record; the look-up and the check happen in
            // the handler called below, as when the user leaves the edit.
            campo(c.campo).SetValue(c.valor);
            if (c.mensagem.isEmpty()) {
                c.sai();
                EXPECT_TRUE(seam.Texts().isEmpty());
                EXPECT_EQ(campo(c.descricao).AsString(), c.esperado);
            } else {
                EXPECT_THROW(c.sai(), db::EAbort);
                EXPECT_EQ(seam.Texts(), QStringList{c.mensagem});
            }
        }
        seam.AnswerMessage(ui::mrNo);  // the close's question: not saved
    });
}

TEST_F(PedidoRefaturamento, EachFieldsSearchListsWhatTheOrderAllows) {
    // The search form is a global that the buttons use, so it has to exist before the first click.
    // It is freed and set back to null at the end, so that no later test finds a dangling pointer.
    F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
    naDigitacao([&](TF_DevolucaoDigitacaoPedido& e) {
        preencheCabecalho();
        // The searches filter by region and by the client's situation. Both would normally be
        // filled on leaving the header fields, which preencheCabecalho skips, so they are set
        // here.
        campo("SEQUENCIAL_REGIAO_VENDA").SetAsFloat(997701);
        campo("SEQUENCIAL_SITUACAO_CLIENTE").SetAsFloat(997701);
        const struct {
            const char* caso;
            ui::TSpeedButton* botao;
            const char* coluna;
            // The codes expected, sorted and joined by commas; empty where the plant has no rows.
            // The blocked client 997703 is listed among the agent's clients: the block stops him
            // when the field is left or the order saved, not in the search.
            QString esperados;
        } casos[] = {
            {"the user's regions", e.SpeedButton2, "Código", QStringLiteral("997701")},
            {"the region's agents", e.b_representante, "Código", QStringLiteral("997701")},
            {"the agent's clients of the region", e.B_Cliente, "Código", QStringLiteral("997702,997703")},
            {"the agent's categories", e.B_Categoria, "Código", QStringLiteral("997701")},
            {"the agent's price tables", e.B_TabelaPreco, "Número", QStringLiteral("7701")},
            {"the conditions of the client's situation", e.B_CondicaoPagamento, "Código", QStringLiteral("997701")},
            {"the agent's species", e.B_EspeciePagamento, "Código", QStringLiteral("997701")},
            {"the client's sections", e.b_secao, "Código", QString()},
            {"the user's sales teams", e.b_EquipeVenda, "Código", QString()},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            QStringList codigos;
            // A second handler within the one that runs the entry: this one serves the search
            // window that the click below opens, and is set anew for each button.
            seam.OnShowModal([&](QWidget& janela) {
                auto& pesquisa = dynamic_cast<TF_PesquisaGlobal2&>(janela);
                pesquisa.B_Pesquisa->Click();
                // The column titles carry accents and are read as UTF-8; through fromLatin1, as
                // used for the plain field names elsewhere, Código would not be found.
                for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
                    codigos << pesquisa.Query.FieldByName(QString::fromUtf8(c.coluna)).AsString();
                // Cancelled, the search hands nothing back, so the header stays as it was for the
                // next button.
                return int(ui::mrCancel);
            });
            c.botao->Click();
            codigos.sort();
            EXPECT_EQ(codigos.join(QLatin1Char(',')), c.esperados);
        }
        EXPECT_TRUE(seam.Texts().isEmpty());
        seam.AnswerMessage(ui::mrNo);
    });
    F_PesquisaGlobal2->Free();
    F_PesquisaGlobal2 = nullptr;
}

TEST_F(PedidoRefaturamento, AddingItemsCopiesTheReturnedProductsOnceAndLinksTheOrderToTheReturn) {
    naDigitacao([&](TF_DevolucaoDigitacaoPedido& e) {
        EXPECT_TRUE(e.Panel_Regiao->Visible());
        EXPECT_FALSE(e.Panel_EquipeVenda->Visible());
        EXPECT_EQ(regras.vFiltro_digitacao_pedido, QStringLiteral("R"));
        // The two buttons depend on the items: adding is open while returned products are still
        // missing from the order, and a composition needs an item to replace.
        EXPECT_TRUE(e.b_adiciona->Enabled());
        EXPECT_FALSE(e.b_Composicao->Enabled());
        preencheCabecalho();
        // The first addition also stores the order itself, which is why the link to the return and
        // the occurrence can be counted further down without any other save.
        e.b_adicionaClick(e.b_adiciona);
        db::Query& itens = e.Q_Item_Pedido;
        EXPECT_EQ(itens.RecordCount(), 4);
        // By the unit: its boxes; by weight: its quantity; no billing unit: no value.
        EXPECT_EQ(item(itens, 997701, "QUANTIDADE"), 12);
        EXPECT_EQ(itens.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("UN"));
        EXPECT_EQ(item(itens, 997701, "VALOR_UNITARIO"), 23);
        EXPECT_EQ(item(itens, 997702, "QUANTIDADE"), 48.5);
        EXPECT_EQ(item(itens, 997702, "VALOR_UNITARIO"), 0);
        // A re-billing keeps the table value the return gave.
        EXPECT_EQ(item(itens, 997703, "VALOR_UNITARIO_TABELA"), 18);
        // 12 boxes x 10 kg x 23,00 + 10 kg x 19,00 + 20 kg x 35,00
        EXPECT_DOUBLE_EQ(itens.FieldByName(QStringLiteral("VALOR_TOTAL_GERAL")).AsFloat(), 2760 + 190 + 700);
        // The weight brings the units back to kilos: 12 boxes of 10 kg make 120, and with 48,5, 10
        // and 20 the order weighs 198,5.
        EXPECT_DOUBLE_EQ(e.Q_Peso.FieldByName(QStringLiteral("PESO")).AsFloat(), 120 + 48.5 + 10 + 20);
        // Leaving the quantity shows the line's new total before the item is saved.
        const struct {
            // For the unit product 11,5 x 10 kg x 23,00 = 2645,00. By weight, 2,333 x 19,00 =
            // 44,327 is rounded to 44,33, so the total shown already has two decimals.
            int produto;
            double quantidade, total;
        } totais[] = {{997701, 11.5, 2645.00}, {997703, 2.333, 44.33}};
        for (const auto& t : totais) {
            ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), t.produto));
            itens.Edit();
            itens.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(t.quantidade);
            // The handler works on the selected column, so the quantity has to be selected before
            // the exit is called by hand.
            e.DBGrid1->SetSelectedIndex(3);
            e.DBGrid1->OnColExit(e.DBGrid1);
            EXPECT_DOUBLE_EQ(itens.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), t.total) << t.produto;
            // Nothing of the trial is stored; the checks below still count on the items as they
            // were added.
            itens.Cancel();
        }
        EXPECT_FALSE(e.b_adiciona->Enabled());
        EXPECT_TRUE(e.b_Composicao->Enabled());
        // Each group is shipping mode, dispatched flag and permission to load the day's
        // production, in product order. Only 997701 has the last flag set, so it comes from the
        // product and is not one constant for all items.
        EXPECT_EQ(scalar(QStringLiteral("select string_agg(modo_embarque || expedido || permite_carregar_producao_dia, ',' order by"
                                        " sequencial_produto) from orbex_ven.item_pedido where sequencial_pedido = 997731"))
                      .toString(),
                  QStringLiteral("B11,B10,B10,B10"));
        // A deleted item comes back alone with the next addition.
        ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 997703));
        // Deletes the current item, here the kit 997703. With one returned product missing again,
        // the addition is open once more.
        e.SpeedButton4Click(e.SpeedButton4);
        EXPECT_TRUE(e.b_adiciona->Enabled());
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.item_pedido where sequencial_pedido = 997731")), 3);
        e.b_adicionaClick(e.b_adiciona);
        EXPECT_EQ(scalar(QStringLiteral("select string_agg(sequencial_produto::text, ',' order by sequencial_produto)"
                                        " from orbex_ven.item_pedido where sequencial_pedido = 997731"))
                      .toString(),
                  QStringLiteral("997701,997702,997703,997706"));
        // Two additions were made, yet there is one link and one occurrence: the second addition
        // finds both in place and does not repeat them.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_refaturado"
                                       " where id_devolucao_pedido = 997701 and sequencial_pedido = 997731")),
                  1);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.ocorrencia_pedido where sequencial_pedido = 997731")), 1);
        EXPECT_TRUE(seam.Texts().isEmpty());
    });
}

TEST_F(PedidoRefaturamento, NewStoresTheOrderAndStartsAnotherWithTheEntryOpenedAgain) {
    naDigitacao([&](TF_DevolucaoDigitacaoPedido& e) {
        preencheCabecalho();
        e.b_adicionaClick(e.b_adiciona);
        e.Q_Item_Pedido.Cancel();
        // The delivery date's box switches its edit.
        e.CheckBox_DataEntrega->SetChecked(true);
        EXPECT_TRUE(e.DBDateEdit_DataEntrega->Enabled());
        campo("DATA_ENTREGA").SetValue(QDateTime(QDate::currentDate().addDays(3), QTime(0, 0)));
        e.CheckBox_DataEntrega->SetChecked(false);
        EXPECT_FALSE(e.DBDateEdit_DataEntrega->Enabled());
        EXPECT_TRUE(campo("DATA_ENTREGA").IsNull());
        // Entry by sales team: its panel instead of the region's.
        base.exec(QStringLiteral("update orbex_ven.parametros set filtro_digitacao_pedido = 'E' where codigo_empresa = 1"));
        // Stored by the addition, the order is saved again without the same-day question.
        e.B_NovoClick(e.B_Novo);
        // The new order is started at once in the same window, with the next number of the
        // sequence; 997731 was used by the one just stored.
        EXPECT_EQ(Q_Pedido.State(), db::DataSetState::Insert);
        EXPECT_EQ(regras.pedido, 997732);
        EXPECT_TRUE(e.b_adiciona->Enabled());
        EXPECT_FALSE(e.b_Composicao->Enabled());
        // The parameter was changed while the entry was open, so these panels prove that it is
        // read again for each new order and not only when the form is created.
        EXPECT_TRUE(e.Panel_EquipeVenda->Visible());
        EXPECT_FALSE(e.Panel_Regiao->Visible());
        EXPECT_EQ(e.Q_Item_Pedido.RecordCount(), 0);
        // The date typed and then cleared did not reach the table.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.pedido where sequencial_pedido = 997731"
                                       " and data_entrega is null and observacao is null")),
                  1);
        EXPECT_EQ(seam.Texts(), QStringList{});
        seam.AnswerMessage(ui::mrNo);
    });
}

TEST_F(PedidoRefaturamento, AUserWhoIsAnAgentTypesHisOwnOrdersUnlessHisKindMayTypeOthers) {
    // The demo's login is employee 4 of entity 264.
    base.exec(QStringLiteral("update orbex_ven.parametros set filtro_digitacao_pedido = 'E' where codigo_empresa = 1;"
                             " insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, nome_fantasia)"
                             " select 264, 997749, 'Operador Vendas', 'Operador' where not exists"
                             " (select 1 from orbex_ven.entidade where id_entidade = 264);"
                             " insert into orbex_fin.representante (codigo_representante, nome, id_entidade, tipo_agente)"
                             " values (997749, 'Operador Vendas', 264, 'V')"));
    const QVariant entidade = scalar(QStringLiteral("select codigo_entidade from orbex_ven.entidade where id_entidade = 264"));
    const struct {
        const char* tipo;
        bool editavel;
    } casos[] = {{"V", false}, {"S", true}, {"G", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        base.exec(QStringLiteral("update orbex_fin.representante set tipo_agente = '%1' where codigo_representante = 997749")
                      .arg(QString::fromLatin1(c.tipo)));
        // The agent is filled in as soon as the entry opens, without any typing. For kind V both
        // the edit and its search are locked; for S and G the same default can be changed.
        naDigitacao([&](TF_DevolucaoDigitacaoPedido& e) {
            EXPECT_TRUE(e.vRepresentanteDigitando);
            EXPECT_EQ(e.vTipoRepresentante, QString::fromLatin1(c.tipo));
            EXPECT_EQ(campo("CODIGO_REPRESENTANTE").AsInteger(), 997749);
            EXPECT_EQ(campo("CODIGO_ENTIDADE_REPRESENTANTE").AsVariant().toInt(), entidade.toInt());
            EXPECT_EQ(e.DBEdit_Representante->ReadOnly(), !c.editavel);
            EXPECT_EQ(e.b_representante->Enabled(), c.editavel);
            seam.AnswerMessage(ui::mrNo);
        });
    }
}

TEST_F(PedidoRefaturamento, OtherReturnKindsLeaveTheTableValueOutOfTheAddition) {
    naDigitacao(
        [&](TF_DevolucaoDigitacaoPedido& e) {
            preencheCabecalho();
            e.b_adicionaClick(e.b_adiciona);
            EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.item_pedido where sequencial_pedido = 997731")), 4);
            // max ignores nulls, so a null result means that none of the four items received a
            // table value, although the returned list holds one for each.
            EXPECT_TRUE(scalar(QStringLiteral("select max(valor_unitario_tabela) from orbex_ven.item_pedido"
                                              " where sequencial_pedido = 997731"))
                            .isNull());
        },
        0);
}

TEST_F(PedidoRefaturamento, TheItemLimitRefusesAnAdditionBeyondItButNeverAnEditOfAStoredItem) {
    base.exec(QStringLiteral("update orbex.config_orbex set limite_itens_pedido = 3"));
    naDigitacao([&](TF_DevolucaoDigitacaoPedido& e) {
        preencheCabecalho();
        EXPECT_EQ(e.LimiteItensPedido, 3);
        // Four returned products against a limit of three: the addition is refused as a whole. Not
        // even the first three are stored, and neither is the order that an addition normally
        // saves first.
        EXPECT_THROW(e.b_adicionaClick(e.b_adiciona), db::EAbort);
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Quantidade de itens maior que a quantidade permitida.")});
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.item_pedido where sequencial_pedido = 997731")), 0);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.pedido where sequencial_pedido = 997731")), 0);
        EXPECT_TRUE(e.b_adiciona->Enabled());
        // Four products fit a limit of four; every later edit passes, at the limit too.
        e.LimiteItensPedido = 4;
        e.b_adicionaClick(e.b_adiciona);
        EXPECT_EQ(e.Q_Item_Pedido.RecordCount(), 4);
        // The order now holds more items than the limit allows. Changing one does not add to them,
        // so the edit has to pass even here.
        e.LimiteItensPedido = 3;
        seam.messages.clear();
        ASSERT_TRUE(e.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 997701));
        e.Q_Item_Pedido.Edit();
        e.Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(10);
        e.Q_Item_Pedido.Post();
        EXPECT_TRUE(seam.Texts().isEmpty());
        // A composition that would grow the order beyond the limit is refused too.
        ASSERT_TRUE(e.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 997703));
        // The kit gives way to its two components, so the order would grow from 4 to 5 items,
        // above the limit of 4. One less in the count, for the item replaced, is already included.
        e.LimiteItensPedido = 4;
        EXPECT_THROW(e.b_ComposicaoClick(e.b_Composicao), db::EAbort);
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Quantidade de itens maior que a quantidade permitida.")});
        // The refusal leaves the stored order alone: the earlier quantity of 10 is still there,
        // and so are all four items, the kit included.
        EXPECT_EQ(scalar(QStringLiteral("select quantidade from orbex_ven.item_pedido where sequencial_pedido = 997731 and"
                                        " sequencial_produto = 997701"))
                      .toDouble(),
                  10);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.item_pedido where sequencial_pedido = 997731")), 4);
    });
}

TEST_F(PedidoRefaturamento, ACompositionReplacesTheItemByItsComponents) {
    naDigitacao([&](TF_DevolucaoDigitacaoPedido& e) {
        preencheCabecalho();
        e.b_adicionaClick(e.b_adiciona);
        ASSERT_TRUE(e.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 997701));
        // A product without components is refused before anything is removed, so the item stays.
        EXPECT_THROW(e.b_ComposicaoClick(e.b_Composicao), db::EAbort);
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Este produto não possui composição!")});
        EXPECT_EQ(e.Q_Item_Pedido.RecordCount(), 4);
        ASSERT_TRUE(e.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 997703));
        e.b_ComposicaoClick(e.b_Composicao);
        // Four items, less the kit, plus its two components make five.
        EXPECT_EQ(e.Q_Item_Pedido.RecordCount(), 5);
        // Quantity and value 0, the unit of the returned list's current row (its last
        // after the addition).
        EXPECT_EQ(scalar(QStringLiteral("select string_agg(sequencial_produto || ':' || quantidade::int || ':' ||"
                                        " valor_unitario::int || ':' || tipo_unidade_medida || ':' || permite_carregar_producao_dia,"
                                        " ',' order by sequencial_produto) from orbex_ven.item_pedido where sequencial_pedido = 997731"
                                        " and sequencial_produto in (997703, 997704, 997705)"))
                      .toString(),
                  QStringLiteral("997704:0:0:P:0,997705:0:0:P:1"));
    });
}

TEST_F(PedidoRefaturamento, EachItemIsPricedAgainstThePriceListWhenItIsPosted) {
    // With a base table its price is the floor, not the minimum of the order's own table: 997701
    // passes at 21,00 although its own minimum is 21,50. A promotion or a released price lowers
    // that floor. Without a base table the own minimum counts; 7,125 is exact in binary, so those
    // two cases settle the tie, which goes down to 7,12.
    const struct {
        const char* caso;
        QString preparo;
        int produto;
        double valor;
        QString mensagem;  // empty: stored
    } casos[] = {
        {"over the base table, at its price", {}, 997701, 21.00, {}},
        {"below the base price, nothing released", {}, 997702, 27.99, QStringLiteral("Valor unitário não pode ser menor que 28,00 !")},
        {"below the base price, above the released price", {}, 997705, 27.50, {}},
        {"below the released price", {}, 997705, 26.50, QStringLiteral("Valor unitário não pode ser menor que 27,00 !")},
        {"below the base price, under a promotion",
         QStringLiteral("update orbex_ven.item_preco set preco_promocao = 26.40 where sequencial_item_preco = 997702"), 997702, 26.40, {}},
        {"below a promotion", QStringLiteral("update orbex_ven.item_preco set preco_promocao = 26.40 where sequencial_item_preco = 997702"),
         997702, 26.39, QStringLiteral("Valor unitário não pode ser menor que 26,40 !")},
        {"missing from the base table", {}, 997706, 40,
         QStringLiteral("O Produto 997706 não está informado na Tabela Base 7702 .Verifique!")},
        {"without a base table, 7,125 counts as 7,12",
         QStringLiteral("update orbex_ven.tabela_preco set sequencial_tabela_base = null where sequencial_tabela_preco = 997701;"
                        " update orbex_ven.item_preco set preco_minimo = 7.12 where sequencial_item_preco = 997701"),
         997701, 7.125, {}},
        {"without a base table, 7,125 is below 7,13",
         QStringLiteral("update orbex_ven.tabela_preco set sequencial_tabela_base = null where sequencial_tabela_preco = 997701;"
                        " update orbex_ven.item_preco set preco_minimo = 7.13 where sequencial_item_preco = 997701"),
         997701, 7.125, QStringLiteral("Valor unitário não pode ser menor que 7,13 !")},
        {"not in the order's table", QStringLiteral("delete from orbex_ven.item_preco where sequencial_item_preco = 997702"), 997702, 40,
         QStringLiteral("Este produto não pertence à esta tabela! ")},
    };
    // Run before each case rather than after it, so a case does not depend on how the one before
    // ended. A case that touches another price row must add it here.
    const QString restaura = QStringLiteral(
        "update orbex_ven.tabela_preco set sequencial_tabela_base = 997702 where sequencial_tabela_preco = 997701;"
        " update orbex_ven.item_preco set preco_minimo = 21.50 where sequencial_item_preco = 997701;"
        " update orbex_ven.item_preco set preco_promocao = 0 where sequencial_item_preco = 997702;"
        " insert into orbex_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto, preco, preco_minimo)"
        " values (997702, 997701, 997702, 31.00, 28.90) on conflict do nothing");
    // Each starts with a table value of 5, unlike any minimum in use, so that the later comparison
    // shows the value was really replaced.
    base.exec(QStringLiteral("insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                             " quantidade, valor_unitario, tipo_unidade_medida, valor_unitario_tabela) values"
                             " (997741, 997702, 997701, 1, 30, 'P', 5), (997742, 997702, 997705, 1, 30, 'P', 5),"
                             " (997743, 997702, 997706, 1, 40, 'P', 5)"));
    regras.AbrePedido(997702);
    auto* e = ui::Create<TF_DevolucaoDigitacaoPedido>(regras, devolucao(0), nullptr);
    Q_Pedido.Edit();
    // The form is created but never shown, so the order whose items are to be listed is set by
    // hand.
    e->Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(997702);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        base.exec(restaura);
        if (!c.preparo.isEmpty()) base.exec(c.preparo);
        seam.messages.clear();
        db::Query& itens = e->Q_Item_Pedido;
        // Opened again because the preparation changed the database behind the dataset, and the
        // case before may have stored a new value.
        itens.Close();
        itens.Open();
        ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), c.produto));
        itens.Edit();
        itens.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(c.valor);
        // Read before the post, so the row can still be found even if posting moves the cursor.
        const double chave = itens.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
        if (c.mensagem.isEmpty()) {
            itens.Post();
            EXPECT_TRUE(seam.Texts().isEmpty());
            EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select valor_unitario from orbex_ven.item_pedido where sequencial_item_pedido = %1")
                                        .arg(chave))
                                 .toDouble(),
                             c.valor);
            // The table value becomes the price list's minimum.
            EXPECT_EQ(scalar(QStringLiteral("select (valor_unitario_tabela = valor_unitario_minimo) from orbex_ven.item_pedido"
                                            " where sequencial_item_pedido = %1")
                                 .arg(chave))
                          .toBool(),
                      true);
        } else {
            // The check runs inside the post and stops it. The item stays in edit with the typed
            // value, so the user can correct it; the test cancels instead, to leave the item clean
            // for the next case.
            EXPECT_THROW(itens.Post(), db::EAbort);
            EXPECT_EQ(seam.Texts(), QStringList{c.mensagem});
            EXPECT_EQ(itens.State(), db::DataSetState::Edit);
            itens.Cancel();
        }
    }
    Q_Pedido.Cancel();
    e->Free();
}

TEST_F(PedidoRefaturamento, ClosingANewOrderWithoutItemsRemovesItAndItsLink) {
    naDigitacao([&](TF_DevolucaoDigitacaoPedido& e) {
        preencheCabecalho();
        // With no returned products the addition still stores the order and its link to the
        // return, but no item. That is exactly the state the close has to clean up.
        devolvidos.EmptyDataSet();
        e.b_adicionaClick(e.b_adiciona);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_refaturado where sequencial_pedido = 997731")), 1);
        e.Close();
    });
    // Checked after the form is gone. The close asked nothing, as an order without items has
    // nothing the user could lose.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.pedido where sequencial_pedido = 997731")), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_refaturado where sequencial_pedido = 997731")), 0);
}

TEST_F(PedidoRefaturamento, AZeroPricedItemAsksBeforeTheCloseRemovesTheOrder) {
    const QString pergunta = QStringLiteral(
        "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?");
    naDigitacao([&](TF_DevolucaoDigitacaoPedido& e) {
        preencheCabecalho();
        e.b_adicionaClick(e.b_adiciona);
        // The company's name filled on leaving its field is a change the base offers to
        // save; not saving it, the close goes on to the items.
        seam.AnswerMessage(ui::mrNo);
        seam.AnswerMessage(ui::mrNo);
        e.Close();
        EXPECT_EQ(seam.Texts(), (QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?"), pergunta}));
        // The second No keeps the entry open with its items untouched, so the user can still type
        // the missing price.
        EXPECT_TRUE(e.Visible());
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.item_pedido where sequencial_pedido = 997731")), 4);
        // A changed item is posted (and checked) before the walk.
        ASSERT_TRUE(e.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 997701));
        e.Q_Item_Pedido.Edit();
        e.Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(11);
        // One answer is enough this time: the header is no longer reported as changed, and only
        // the question about the zero price returns. The open edit on 997701 is posted without a
        // question.
        seam.AnswerMessage(ui::mrYes);
        e.Close();
        EXPECT_EQ(seam.Texts(), (QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?"), pergunta, pergunta}));
    });
    // The Yes removes the items, the order and the link to the return, so the return is free to be
    // billed in another order.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.item_pedido where sequencial_pedido = 997731")), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.pedido where sequencial_pedido = 997731")), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_refaturado where sequencial_pedido = 997731")), 0);
}

TEST_F(PedidoRefaturamento, TheCloseRemovesItemsAndOrderTogetherOrNothing) {
    naDigitacao([&](TF_DevolucaoDigitacaoPedido& e) {
        preencheCabecalho();
        e.b_adicionaClick(e.b_adiciona);
        // The order's row cannot go: its items must stay.
        base.exec(QStringLiteral("create function public.recusa_pedido() returns trigger language plpgsql as"
                                 " $$ begin raise exception 'pedido preso'; end $$;"
                                 " create trigger recusa before delete on orbex_ven.pedido for each row execute function public.recusa_pedido()"));
        // No to saving the header, then Yes to leaving, so the close goes on to delete and meets
        // the trigger.
        seam.AnswerMessage(ui::mrNo);
        seam.AnswerMessage(ui::mrYes);
        EXPECT_ANY_THROW(e.Close());
        // The items and the link have to survive the failed delete of the order, which they do
        // only if all deletes share one transaction. Deleted one by one, the order would be left
        // empty.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.item_pedido where sequencial_pedido = 997731")), 4);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_refaturado where sequencial_pedido = 997731")),
                  1);
        // Dropped before the form closes for good, or a delete at that point would fail again for
        // a reason the test no longer looks at.
        base.exec(QStringLiteral("drop trigger recusa on orbex_ven.pedido"));
        // Priced, the order stays when the entry closes.
        for (e.Q_Item_Pedido.First(); !e.Q_Item_Pedido.Eof(); e.Q_Item_Pedido.Next())
            base.exec(QStringLiteral("update orbex_ven.item_pedido set valor_unitario = 40 where sequencial_item_pedido = %1")
                          .arg(e.Q_Item_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat()));
        // The prices were written past the dataset, so it is read again; with the old rows the
        // close would still see the zero and ask. No answer is queued here because no question is
        // expected.
        e.Q_Item_Pedido.Close();
        e.Q_Item_Pedido.Open();
    });
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.pedido where sequencial_pedido = 997731")), 1);
}

TEST_F(PedidoRefaturamento, SavingGivesTheOrderAShippingListWithTheReturnsTruck) {
    naDigitacao([&](TF_DevolucaoDigitacaoPedido& e) {
        preencheCabecalho();
        e.b_adicionaClick(e.b_adiciona);
        e.Q_Item_Pedido.Cancel();
        // Every item priced in the database and read again.
        base.exec(QStringLiteral("update orbex_ven.item_pedido set valor_unitario = 40 where sequencial_pedido = 997731"));
        // Without this the save would still work on the zero prices read before the update.
        e.Q_Item_Pedido.Close();
        e.Q_Item_Pedido.Open();
        e.Memo_ObsRomaneio->SetText(QStringLiteral("Recarregar na doca 3"));
        e.B_GravaClick(e.B_Grava);
        EXPECT_TRUE(e.efetivado);
    });
    // The join goes through the key stored on the order, so the row appears only if the order was
    // really tied to its shipping list. Plate and seal come from the return, the remark from the
    // memo and the region from the client. As before, a null in any column would empty the whole
    // text.
    EXPECT_EQ(scalar(QStringLiteral("select r.codigo_empresa || '|' || r.placa_veiculo || '|' || r.numero_lacre || '|' || r.observacoes"
                                    " || '|' || r.liberado || '|' || r.usuario_visto || '|' || r.sequencial_regiao_venda || '|' ||"
                                    " p.ordem_carregamento || '|' || (r.data_saida = p.data_emissao)"
                                    " from orbex_ven.pedido p join orbex_ven.romaneio r on r.sequencial_romaneio = p.sequencial_romaneio"
                                    " where p.sequencial_pedido = 997731"))
                  .toString(),
              QStringLiteral("1|QAB1C23|L-7701|Recarregar na doca 3|1|OPERADOR|997701|0|true"));
}

TEST_F(PedidoRefaturamento, TheReturnDetailsShowTheOrderForReadingAndItsCloseRemovesNothing) {
    // A zero price is what makes the ordinary entry ask and remove the order on closing; here it
    // must have no effect.
    base.exec(QStringLiteral("update orbex_ven.item_pedido set valor_unitario = 0 where sequencial_item_pedido = 997702"));
    // Installs the function behind AbrePedidoConsulta, through which the details screen opens the
    // order without depending on the entry. It is static, so it is set back to null below and does
    // not leak into other tests.
    outgoing::InstalaConsultaPedidoDevolucao();
    QStringList vistos;
    seam.OnShowModal([&](QWidget& janela) {
        auto& e = dynamic_cast<TF_DevolucaoDigitacaoPedido&>(janela);
        vistos << e.MainTable->FieldByName(QStringLiteral("NOME_FANTASIA_CLIENTE")).AsString()
               << QString::number(e.Q_Item_Pedido.RecordCount());
        // A sample of what reading means: edits are read-only, and saving, adding and searching
        // are off. Only leaving stays open.
        EXPECT_TRUE(e.DBEdit_Cliente->ReadOnly());
        EXPECT_FALSE(e.B_Grava->Enabled());
        EXPECT_FALSE(e.b_adiciona->Enabled());
        EXPECT_FALSE(e.B_Cliente->Enabled());
        EXPECT_FALSE(e.B_CondicaoPagamento->Enabled());
        EXPECT_TRUE(e.B_Sair->Enabled());
        e.Close();
        return int(ui::mrCancel);
    });
    TF_AprovacaoTituloPagarDetalhe::AbrePedidoConsulta(nullptr, 997701);
    TF_AprovacaoTituloPagarDetalhe::AbrePedidoConsulta = nullptr;
    // The list is filled inside the handler, so this also proves that the window was shown at all;
    // otherwise it would be empty and the checks above would not have run.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Mercado Bom Preço"), QStringLiteral("4")}));
    EXPECT_TRUE(seam.Texts().isEmpty());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.item_pedido where sequencial_pedido = 997701")), 4);
}

TEST_F(PedidoRefaturamento, FromTheHistoryScreenReturnShowsTheDetailsOfTheEntrysOrder) {
    regras.AbrePedido(997701);
    auto* e = ui::Create<TF_DevolucaoDigitacaoPedido>(regras, devolucao(), nullptr);
    outgoing::LigaDetalhesDevolucao(*e);
    QVariant pedidoMostrado;
    // Starts at a value the screen does not give, so an unopened window cannot pass for a correct
    // one.
    int historico = -1;
    seam.OnShowModal([&](QWidget& janela) {
        auto& d = dynamic_cast<TF_AprovacaoTituloPagarDetalhe&>(janela);
        pedidoMostrado = d.pedido_digitacao;
        historico = d.titulo_historico;
        return int(ui::mrCancel);
    });
    // The entry is shown directly and not through NovoRegistro, so it has to be given its order by
    // hand.
    e->MainTable = &Q_Pedido;
    Q_Pedido.Edit();
    e->Show();
    EXPECT_TRUE(e->b_devolucao->Visible());
    // The click opens the details as a modal window. The handler above reads which order and which
    // mode it was given, then cancels it.
    e->b_devolucaoClick(e->b_devolucao);
    EXPECT_EQ(pedidoMostrado.toInt(), 997701);
    EXPECT_EQ(historico, 1);
    Q_Pedido.Cancel();
    // Q_Pedido belongs to the test, so the form is detached from it before being freed.
    e->MainTable = nullptr;
    e->Free();
}

}  // namespace
