// The undo of billing of a shipping list ("Desfazer Faturamento" of the tab
// "Romaneio") and the reclassification webhook it posts, on a clone of the demo plant
// against the stand-in e-doc manager and a fake webhook service on 127.0.0.1.
//
// Fixture: shipping list 995401 with five invoices: 995401 typed (order 995401, with
// retained ICMS-ST controls), 995402 and 995405 typed re-deliveries (orders 995402 and
// 995405; 995402 with a control), 995403 authorised with a billed order, 995404
// authorised without one. Orders 995401 and 995402 hold boxes of items taken from an
// entry movement of a product with an EFD item type, so the list reports a
// reclassification; one item of order 995401 stays the product it was.
//
// Map: the reclassification document of a billing (header of the earlier order, items
// of both, the unchanged item left out, the id a number, "delete" posted) and the cases
// that send nothing or fail; the selection check; the re-delivery question; each row's
// webhook, package call and ICMS-ST controls given back and deleted (a re-delivery
// keeps its own); a webhook refusal stops at its row.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/data/Database.h"
#include "platform/net/Json.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"
#include "src/integration/ReclassificacaoWebhook.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;
using namespace std::chrono_literals;

namespace {

const char* const kRomaneio = R"(
INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) VALUES (995401, 1, now());
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
       reentrega, data_emissao) VALUES
  (995401, 95401, 1, 26501, 995401, 0, '2026-12-10 08:00:00'), (995402, 95402, 1, 26501, 995401, 1, '2026-12-05 09:30:00'),
  (995403, 95403, 1, 26501, 995401, 0, '2026-12-11 08:00:00'), (995404, 95404, 1, 26501, 995401, 0, '2026-12-11 08:00:00'),
  (995405, 95405, 1, 26501, 995401, 1, '2026-12-12 08:00:00');
INSERT INTO orbex_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido,
       sequencial_romaneio_reentrega, situacao) VALUES (995402, 995402, 995401, 'F'), (995405, 995405, 995401, 'F');
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,
       forma_emissao, valor_total)
  SELECT 995400 + n, 1, 95400 + n, '1', 'NFE', CASE WHEN n IN (3, 4) THEN 'A' ELSE 'D' END, 1, 100 * n
    FROM generate_series(1, 5) n;
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal, sequencial_romaneio,
       sequencial_pedido, codigo_cliente, peso_bruto, sequencial_pedido_faturado)
  SELECT 995400 + n, 1, 95400 + n, 995400 + n, 995401, 995400 + n, 26501, 500, CASE WHEN n = 3 THEN 995403 END
    FROM generate_series(1, 5) n;
-- The entry product (material of an EFD item type) and the products its goods left as.
INSERT INTO orbex_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES (995401, '04', 'Produto Acabado');
INSERT INTO orbex_mat.material (codigo_material, descricao, id_tipo_item_efd) VALUES (995401, 'CARCACA BOVINA', 995401);
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_material) VALUES
  (995401, 95401, 'CARCACA BOVINA', 995401), (995402, 95402, 'DIANTEIRO BOVINO', NULL),
  (995403, 95403, 'TRASEIRO BOVINO', NULL);
INSERT INTO orbex_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, codigo_almoxarifado, operacao)
  VALUES (995401, 995401, 3, 'E');
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada)
  VALUES (995401, 995401, 995402, 995401), (995402, 995402, 995403, 995401), (995403, 995401, 995401, 995401);
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso,
       codigo_almoxarifado) VALUES
  (995401, 995401, 995402, 25.125, 3), (995402, 995401, 995402, 24.5, 3), (995403, 995402, 995403, 31.25, 3),
  (995404, 995403, 995401, 80, 3);
-- Retained ICMS-ST: entry 7001 (100 units of material 3001) used by the typed invoice and
-- two invoices of other lists; entry 7002 (40 units) used by the re-delivery and the
-- authorised invoice.
INSERT INTO orbex_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, quantidade, codigo_material)
  VALUES (995401, 7001, 100, 3001), (995402, 7002, 40, 3001);
INSERT INTO orbex_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_entrada, codigo_material,
       sequencial_nota_saida, unidades_utilizadas, unidades_disponiveis) VALUES
  (995401, 7001, 3001, 995401, 30, 70), (995402, 7001, 3001, 995499, 20.125, 50), (995403, 7001, 3001, 995498, 10.25, 40),
  (995404, 7002, 3001, 995402, 15, 10), (995405, 7002, 3001, 995403, 5, 35);
)";

class DesfazerFaturamento : public ::testing::Test {
protected:
    void SetUp() override {
        base.exec(QString::fromUtf8(kRomaneio));
        base.exec(QStringLiteral(
                      "UPDATE orbex_mat.integracao_api SET url = '%1/webhooks/', usuario = 'webhook.estoque', senha = 'S3nh@'"
                      " WHERE nome = 'TalvenorWebhooks';"
                      "DELETE FROM orbex_mat.integracao_recurso WHERE nome_recurso = 'Reclassificacao';"
                      "INSERT INTO orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                      "  stored_procedure) SELECT 995401, id_integracao_api, 'Reclassificacao', 'reclassificacao'"
                      "  FROM orbex_mat.integracao_api WHERE nome = 'TalvenorWebhooks';")
                      .arg(QString::fromStdString(servico.baseUrl())));
        servico.setDefaultReply({200, R"({"status":"OK","message":"Reclassificação recebida"})", "application/json", {}, 0ms});
        console = ui::Create<TF_eDoc>(nullptr);
    }
    void TearDown() override {
        if (console != nullptr) console->Free();
    }

    // The console on the shipping list; `marcadas` are the invoices ticked (by id).
    void desfaz(const QList<int>& marcadas) {
        InsereClausulaIn(14, 995401.0);
        seam.OnShowModal([this, marcadas](QWidget&) {
            db::Query& q = console->Q_Romaneio;
            for (q.First(); !q.Eof(); q.Next()) {
                q.Edit();
                q.FieldByName(QStringLiteral("SEL")).SetAsInteger(marcadas.contains(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger()) ? 1 : 0);
                q.Post();
            }
            try {
                console->btnDesfazer->Click();
            } catch (const std::exception& e) {
                falha = QString::fromUtf8(e.what());
            }
            return int(ui::mrOk);
        });
        console->gerenciarRomaneio();
    }

    QString chamadas() const {
        return base.scalar(QStringLiteral("SELECT COALESCE(string_agg(sequencial_romaneio || ':' || sequencial_pedido, ','"
                                          " ORDER BY id_chamada), '') FROM orbex_ven.pkg_nota_saida_chamada"))
            .toString();
    }
    QString controles() const {
        return base.scalar(QStringLiteral("SELECT string_agg(id_controle_icmsst_retido || '=' || unidades_disponiveis::numeric(15,3),"
                                          " ',' ORDER BY id_controle_icmsst_retido) FROM orbex_ven.controle_icmsst_retido"
                                          " WHERE id_controle_icmsst_retido BETWEEN 995400 AND 995499"))
            .toString();
    }
    std::vector<testsupport::RecordedRequest> webhooks() const {
        std::vector<testsupport::RecordedRequest> r;
        for (const auto& p : servico.requests())
            if (p.path == "/webhooks/reclassificacao") r.push_back(p);
        return r;
    }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    testsupport::FakeHttpServer servico;
    TF_eDoc* console = nullptr;
    QString falha;
};

const char* const kPergunta = "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?";
const char* const kReentrega =
    "Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?";
const char* const kConcluido = "Processamento Concluído!";
const char* const kControlesIntactos = "995401=70.000,995402=50.000,995403=40.000,995404=10.000,995405=35.000";

}  // namespace

// ---- The reclassification document --------------------------------------------------------

TEST_F(DesfazerFaturamento, TheBillingOfAShippingListIsPostedAsItsReclassification) {
    TReclassificacao reclassificacao;
    EXPECT_EQ(reclassificacao.Post_Reclassificacao(QStringLiteral("995401"), QStringLiteral("D"), QStringLiteral("FAT"),
                                                   QStringLiteral("N")),
              QStringLiteral("OK"));
    const auto pedidos = webhooks();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    // The header is the earlier order's; the items are the boxes of both orders, grouped,
    // without the item that left as the product it entered.
    const net::Json esperado = net::parseJson(R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":995401,
        "dados":{"codigo_empresa":1,"data":"2026-12-05 09:30:00","documento":"ROM995401","itens":[
          {"codigo_produto_origem":"95402","codigo_almoxarifado_origem":3,"id_endereco_origem":" ",
           "codigo_produto_destino":"95401","codigo_almoxarifado_destino":3,"id_endereco_destino":" ",
           "quantidade":2,"peso":49.625},
          {"codigo_produto_origem":"95403","codigo_almoxarifado_origem":3,"id_endereco_origem":" ",
           "codigo_produto_destino":"95401","codigo_almoxarifado_destino":3,"id_endereco_destino":" ",
           "quantidade":1,"peso":31.25}]}})");
    EXPECT_EQ(net::toJsonText(net::parseJson(pedidos[0].body)), net::toJsonText(esperado));
}

TEST_F(DesfazerFaturamento, WhatSendsNothingAndWhatFails) {
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* id;
        const char* resultado;
    };
    const Caso casos[] = {
        {"no order that reclassifies", "", "26501", "OK"},
        {"id not a number", "", "ROM-1", "OK"},
        {"every item stays its product", "UPDATE orbex_ven.item_pedido_lote SET sequencial_produto = 995401", "995401",
         "Não foi encontrado o item para a Reclassificacao informada: 995401"},
        {"resource off", "DELETE FROM orbex_mat.integracao_recurso WHERE nome_recurso = 'Reclassificacao'", "995401", "OK"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo) base.exec(QString::fromUtf8(c.preparo));
        const size_t antes = webhooks().size();
        TReclassificacao reclassificacao;
        EXPECT_EQ(reclassificacao.Post_Reclassificacao(QString::fromLatin1(c.id), QStringLiteral("D"), QStringLiteral("FAT"),
                                                       QStringLiteral("N")),
                  QString::fromUtf8(c.resultado));
        EXPECT_EQ(webhooks().size(), antes);
    }
}

// ---- The console -----------------------------------------------------------------------------

TEST_F(DesfazerFaturamento, TheSelectionCheckRefusesBeforeAnyQuestion) {
    struct Caso {
        QList<int> marcadas;
        const char* aviso;
    };
    const Caso casos[] = {
        {{}, "Selecione uma nota para prosseguir!"},
        {{995401, 995404}, "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso);
        seam.messages.clear();
        desfaz(c.marcadas);
        EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(c.aviso)});
        EXPECT_EQ(chamadas(), QString());
        EXPECT_TRUE(webhooks().empty());
        EXPECT_EQ(controles(), QString::fromLatin1(kControlesIntactos));
    }
}

TEST_F(DesfazerFaturamento, EachTickedInvoiceIsUndoneWithItsWebhookPackageAndControls) {
    // Both re-deliveries ticked: no question about them. The authorised invoice with a
    // billed order passes.
    desfaz({995401, 995402, 995403, 995405});
    EXPECT_EQ(falha, QString());
    EXPECT_EQ(seam.Texts(), (QStringList{QString::fromUtf8(kPergunta), QString::fromUtf8(kConcluido)}));
    EXPECT_EQ(chamadas(), QStringLiteral("995401:995401,995401:995402,995401:995403,995401:995405"));
    // One webhook per invoice, each the list's reclassification being undone.
    const auto pedidos = webhooks();
    ASSERT_EQ(pedidos.size(), 4u);
    for (const auto& p : pedidos) {
        const net::Json corpo = net::parseJson(p.body);
        EXPECT_EQ(corpo["operacao"], "delete");
        EXPECT_EQ(corpo["dados"]["documento"], "ROM995401");
    }
    // Each invoice's units go back to the first control of another invoice of the same
    // entry (100 less the others' 30.375; 40 less 15) and its own controls go; the
    // re-delivery keeps its control.
    EXPECT_EQ(controles(), QStringLiteral("995402=69.625,995403=40.000,995404=25.000"));
    // The processed invoices are ticked again.
    int marcadas = 0;
    for (console->Q_Romaneio.First(); !console->Q_Romaneio.Eof(); console->Q_Romaneio.Next())
        marcadas += console->Q_Romaneio.FieldByName(QStringLiteral("SEL")).AsInteger();
    EXPECT_EQ(marcadas, 4);
}

TEST_F(DesfazerFaturamento, AReDeliveryLeftOutIsAskedAbout) {
    struct Caso {
        const char* nome;
        int resposta;
        const char* chamadas;
    };
    const Caso casos[] = {
        {"no: nothing undone", ui::mrNo, ""},
        {"yes: the ticked ones undone", ui::mrYes, "995401:995401,995401:995402"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        seam.messages.clear();
        seam.AnswerMessage(ui::mrYes);
        seam.AnswerMessage(c.resposta);
        desfaz({995401, 995402});
        EXPECT_EQ(seam.Texts().mid(0, 2), (QStringList{QString::fromUtf8(kPergunta), QString::fromUtf8(kReentrega)}));
        EXPECT_EQ(chamadas(), QString::fromLatin1(c.chamadas));
    }
}

TEST_F(DesfazerFaturamento, AWebhookRefusalStopsAtItsRow) {
    servico.enqueueReply({200, R"({"status":"OK","message":"ok"})", "application/json", {}, 0ms});
    servico.enqueueReply({200, R"({"status":"Erro","message":"Estoque do romaneio bloqueado"})", "application/json", {}, 0ms});
    desfaz({995401, 995403});
    EXPECT_EQ(falha, QStringLiteral("Erro ao comunicar com o WebHooks \r\nEstoque do romaneio bloqueado"));
    // The first invoice stays undone; the second is rolled back (its package not called,
    // its controls as they were).
    EXPECT_EQ(chamadas(), QStringLiteral("995401:995401"));
    EXPECT_EQ(webhooks().size(), 2u);
    EXPECT_EQ(controles(), QStringLiteral("995402=69.625,995403=40.000,995404=10.000,995405=35.000"));
    // The re-deliveries left out were asked about (and the undo continued); no
    // "Processamento Concluído!" after a failure.
    EXPECT_EQ(seam.Texts(), (QStringList{QString::fromUtf8(kPergunta), QString::fromUtf8(kReentrega)}));
    EXPECT_TRUE(console->btnEnvia->isEnabled());
}

TEST_F(DesfazerFaturamento, AnInvoiceChangedByAnotherWorkstationIsNotUndone) {
    // Checked as typed, then sent by another workstation before its row is processed: the
    // row, locked and read again, is refused before the webhook and the package.
    InsereClausulaIn(14, 995401.0);
    seam.OnShowModal([this](QWidget&) {
        base.exec(QStringLiteral("UPDATE orbex_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 995401"));
        EXPECT_TRUE(console->Q_Romaneio.Locate(QStringLiteral("ID_NOTA_FISCAL"), 995401));
        try {
            console->desfazerFaturamentoNota();
            ADD_FAILURE() << "undone";
        } catch (const std::runtime_error& e) {
            falha = QString::fromUtf8(e.what());
        }
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();
    EXPECT_EQ(falha, QStringLiteral("Atenção! A nota 95401 do romaneio 995401 foi alterada por outra estação; o faturamento "
                                    "não foi desfeito."));
    EXPECT_EQ(chamadas(), QString());
    EXPECT_TRUE(webhooks().empty());
    EXPECT_EQ(controles(), QString::fromLatin1(kControlesIntactos));
}
