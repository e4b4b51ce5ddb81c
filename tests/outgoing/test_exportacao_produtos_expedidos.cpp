// The shipped-box transfer between two databases (headless): this database and a
// second one that it reaches through the link MASTER (postgres_fdw), as the plant
// reaches its master database. The four pairs of LOCAL and REMOTO orders moved by
// ">>", "<" and "<<"; the keys renewed across the databases; the item quantities
// recomputed on both sides; the control rows written and undone; the report of
// boxes left; a failure on the far side after the local step leaving both databases
// as they were; the order and item lookups here and over the link; the calls of the
// NF-e cancellation and of the goods return.
//
// Fixture (`planta`): products 99001 "PICANHA RESFRIADA", 99002 "ALCATRA RESFRIADA" and
// the kit 99003 made of 99001, client 99001, in both databases. Origin order 990001
// (items 9900011 of 99001 with boxes CX0001 and CX0002, 9900012 of 99002 with CX0003)
// and destination order 990002 (items 9900021 of 99001 and 9900022 of 99002), each in
// the database its side names. New box keys come from 5001 here and 7001 there.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "platform/data/Database.h"
#include "platform/data/DatabaseLink.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/outgoing/U_ExportacaoProdutosExpedidos.h"
#include "tests/support/InjecaoFalha.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

const QString kOrigem = QStringLiteral("LOCAL");
const QString kRemoto = QStringLiteral("REMOTO");

void referencias(const TestDatabase& db) {
    db.exec(QStringLiteral(
        "insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, romaneio_composicao) values"
        "  (99001, 99001, 'PICANHA RESFRIADA', 0), (99002, 99002, 'ALCATRA RESFRIADA', 0), (99003, 99003, 'KIT CHURRASCO', 0);"
        "insert into orbex_ven.composicao (sequencial_produto, sequencial_produto_filho) values (99003, 99001);"
        "insert into orbex_fin.cliente (codigo_cliente, razao_social) values (99001, 'FRIGORIFICO BOA CARNE');"
        "select setval('orbex_ven.sq_item_pedido_lote', %1, false);")
                .arg(QStringLiteral("5001")));
}

void pedidoOrigem(const TestDatabase& db) {
    db.exec(QStringLiteral(
        "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, situacao) values (990001, 5001, 99001, 'A');"
        "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_expedida,"
        "  peso_expedido, expedido) values (9900011, 990001, 99001, 2, 41.5, 1), (9900012, 990001, 99002, 1, 19.5, 1);"
        "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto,"
        "  peso, quantidade, id_lote, data_producao, usuario_criacao) values"
        "  (1, 9900011, 'CX0001', 99001, 20.5, 1, 71, '2026-12-01', 'EXPEDICAO'),"
        "  (2, 9900011, 'CX0002', 99001, 21.0, 1, 71, '2026-12-01', 'EXPEDICAO'),"
        "  (3, 9900012, 'CX0003', 99002, 19.5, 1, 72, '2026-12-02', 'EXPEDICAO');"));
}

void pedidoDestino(const TestDatabase& db) {
    db.exec(QStringLiteral(
        "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, situacao) values (990002, 5002, 99001, 'A');"
        "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) values"
        "  (9900021, 990002, 99001), (9900022, 990002, 99002);"));
}

// Leaves an edit as the user would: its exit handler, a refusal kept silent.
void sai(const std::function<void()>& saida) {
    try {
        saida();
    } catch (const db::EAbort&) {
    }
}

class Transferencia : public ::testing::Test {
protected:
    void SetUp() override {
        referencias(base);
        referencias(master);
        master.exec(QStringLiteral("select setval('orbex_ven.sq_item_pedido_lote', 7001, false)"));
        base.linkTo(master, QStringLiteral("MASTER"),
                    {QStringLiteral("orbex"), QStringLiteral("orbex_ven"), QStringLiteral("orbex_fin")}, true);
        sessao = base.openSession();
        tela = ui::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        if (tela) tela->Free();
    }

    const TestDatabase& lado(const QString& link) const { return link == kOrigem ? base : master; }
    void planta(const QString& linkOrigem, const QString& linkDestino) {
        pedidoOrigem(lado(linkOrigem));
        pedidoDestino(lado(linkDestino));
    }
    // The two orders and both lists with every box, as the user leaves the four edits.
    void abre(double origem = 990001, double destino = 990002) {
        tela->Show();
        tela->nedtPedOrigem->SetValue(origem);
        sai([&] { tela->nedtPedOrigemExit(nullptr); });
        tela->nedtPedDestino->SetValue(destino);
        sai([&] { tela->nedtPedDestinoExit(nullptr); });
        tela->Edt_ItemOrigem->SetValue(0);
        sai([&] { tela->Edt_ItemOrigemExit(nullptr); });
        tela->Edt_ItemDestino->SetValue(0);
        sai([&] { tela->Edt_ItemDestinoExit(nullptr); });
    }
    // "key:item:label" of the boxes of an order, in label order.
    static QString caixas(const TestDatabase& db, int pedido) {
        return db.scalar(QStringLiteral("select string_agg(l.id_item_pedido_lote || ':' || l.sequencial_item_pedido || ':' ||"
                                        "  l.numero_caixa, ',' order by l.numero_caixa) from orbex_ven.item_pedido_lote l"
                                        "  join orbex_ven.item_pedido i on i.sequencial_item_pedido = l.sequencial_item_pedido"
                                        " where i.sequencial_pedido = %1")
                             .arg(pedido))
            .toString();
    }
    // "item:shipped:quantity:weight" of an order's items.
    static QString itens(const TestDatabase& db, int pedido) {
        return db.scalar(QStringLiteral("select string_agg(sequencial_item_pedido || ':' || expedido || ':' ||"
                                        "  quantidade_expedida::numeric(15,1) || ':' || peso_expedido::numeric(15,1), ','"
                                        "  order by sequencial_item_pedido) from orbex_ven.item_pedido where sequencial_pedido = %1")
                             .arg(pedido))
            .toString();
    }
    QString controles() const {
        return base.scalar(QStringLiteral("select string_agg(numero_caixa || ':' || sequencial_pedido_origem || '>' ||"
                                          "  sequencial_pedido_destino, ',' order by numero_caixa) from orbex_ven.controle_etiqueta"))
            .toString();
    }
    QString estado() const {
        return QStringList{caixas(base, 990001), caixas(base, 990002), caixas(master, 990001), caixas(master, 990002),
                           itens(base, 990001),  itens(base, 990002),  itens(master, 990001),  itens(master, 990002),
                           controles()}
            .join(QLatin1Char('|'));
    }

    TestDatabase base;
    TestDatabase master;
    std::unique_ptr<db::Database> sessao;
    ui::ScriptedSeam seam;
    TF_ExportacaoProdutosExpedidos* tela = nullptr;
};

// ---- The four pairs ----------------------------------------------------------------------------

struct Par {
    const char* nome;
    QString origem;
    QString destino;
};

void PrintTo(const Par& p, std::ostream* os) { *os << p.nome; }

class QuatroPares : public Transferencia, public ::testing::WithParamInterface<Par> {};

TEST_P(QuatroPares, MoveTudoUmaDeVoltaEORestoDeVolta) {
    const Par& par = GetParam();
    planta(par.origem, par.destino);
    const TestDatabase& dbOrigem = lado(par.origem);
    const TestDatabase& dbDestino = lado(par.destino);
    const bool entreBancos = par.origem != par.destino;
    abre();
    ASSERT_EQ(tela->Q_Origem.RecordCount(), 3);
    EXPECT_EQ(tela->Q_Origem.FieldByName(QStringLiteral("TIPO")).AsString(), par.origem);
    EXPECT_EQ(tela->lb_ClienteOrigem->Caption(), QStringLiteral("FRIGORIFICO BOA CARNE"));
    EXPECT_EQ(tela->lb_ItemOrigem->Caption(), QStringLiteral("<Todos>"));
    ASSERT_TRUE(tela->Q_Destino.Active());
    EXPECT_TRUE(tela->btnTransfereTodos->Enabled());
    EXPECT_FALSE(tela->btnRetornaTodos->Enabled());

    // ">>": every box onto the destination's item of its product.
    seam.AnswerMessage(ui::mrYes);
    tela->btnTransfereTodos->click();
    EXPECT_EQ(seam.messages.back().text,
              QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"));
    EXPECT_EQ(caixas(dbOrigem, 990001), QString());
    // The same database keeps the keys; the other database gives its own.
    const QString chegaram = entreBancos ? (par.destino == kOrigem ? QStringLiteral("5001:9900021:CX0001,5002:9900021:CX0002,"
                                                                                    "5003:9900022:CX0003")
                                                                   : QStringLiteral("7001:9900021:CX0001,7002:9900021:CX0002,"
                                                                                    "7003:9900022:CX0003"))
                                         : QStringLiteral("1:9900021:CX0001,2:9900021:CX0002,3:9900022:CX0003");
    EXPECT_EQ(caixas(dbDestino, 990002), chegaram);
    // A box written into the other database keeps its data, released, written by this user.
    EXPECT_EQ(dbDestino.scalar(QStringLiteral("select id_lote || ':' || coalesce(liberado::text, '-') || ':' ||"
                                              "  usuario_criacao || ':' || data_producao::date || ':' || peso"
                                              " from orbex_ven.item_pedido_lote where numero_caixa = 'CX0001'"))
                  .toString(),
              entreBancos ? QStringLiteral("71:1:orbex_user:2026-12-01:20.500") : QStringLiteral("71:-:EXPEDICAO:2026-12-01:20.500"));
    EXPECT_EQ(itens(dbDestino, 990002), QStringLiteral("9900021:1:2.0:41.5,9900022:1:1.0:19.5"));
    EXPECT_EQ(itens(dbOrigem, 990001), QStringLiteral("9900011:0:0.0:0.0,9900012:0:0.0:0.0"));
    EXPECT_EQ(controles(), QStringLiteral("CX0001:990001>990002,CX0002:990001>990002,CX0003:990001>990002"));
    EXPECT_EQ(tela->Q_Origem.RecordCount(), 0);
    EXPECT_EQ(tela->Q_Destino.RecordCount(), 3);
    EXPECT_EQ(tela->Q_Destino.FieldByName(QStringLiteral("TIPO")).AsString(), par.destino);

    // "<" with the first box selected: it goes back and undoes its control row.
    tela->Q_Destino.First();
    tela->GridDestino->SetCurrentRowSelected(true);
    seam.AnswerMessage(ui::mrYes);
    tela->btnRetorna->click();
    EXPECT_EQ(seam.messages.back().text,
              QStringLiteral("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?"));
    EXPECT_EQ(dbOrigem.scalar(QStringLiteral("select numero_caixa from orbex_ven.item_pedido_lote l join orbex_ven.item_pedido i"
                                             " on i.sequencial_item_pedido = l.sequencial_item_pedido where i.sequencial_pedido = 990001"))
                  .toString(),
              QStringLiteral("CX0001"));
    EXPECT_EQ(controles(), QStringLiteral("CX0002:990001>990002,CX0003:990001>990002"));
    EXPECT_EQ(itens(dbOrigem, 990001), QStringLiteral("9900011:1:1.0:20.5,9900012:0:0.0:0.0"));
    EXPECT_EQ(itens(dbDestino, 990002), QStringLiteral("9900021:1:1.0:21.0,9900022:1:1.0:19.5"));

    // "<<": the rest goes back; no control row is left.
    seam.AnswerMessage(ui::mrYes);
    tela->btnRetornaTodos->click();
    EXPECT_EQ(caixas(dbDestino, 990002), QString());
    EXPECT_EQ(dbOrigem.scalar(QStringLiteral("select count(*) from orbex_ven.item_pedido_lote")).toInt(), 3);
    EXPECT_EQ(itens(dbOrigem, 990001), QStringLiteral("9900011:1:2.0:41.5,9900012:1:1.0:19.5"));
    EXPECT_EQ(itens(dbDestino, 990002), QStringLiteral("9900021:0:0.0:0.0,9900022:0:0.0:0.0"));
    EXPECT_EQ(controles(), QString());
    // Nothing stays behind in the other database.
    if (entreBancos) {
        EXPECT_EQ(dbDestino.scalar(QStringLiteral("select count(*) from orbex_ven.item_pedido_lote")).toInt(), 0);
    }
    EXPECT_EQ(sessao->InTransaction(), false);
}

INSTANTIATE_TEST_SUITE_P(Pares, QuatroPares,
                         ::testing::Values(Par{"LocalLocal", kOrigem, kOrigem}, Par{"LocalRemoto", kOrigem, kRemoto},
                                           Par{"RemotoLocal", kRemoto, kOrigem}, Par{"RemotoRemoto", kRemoto, kRemoto}),
                         [](const ::testing::TestParamInfo<Par>& i) { return std::string(i.param.nome); });

// ---- Boxes left behind -------------------------------------------------------------------------

TEST_F(Transferencia, CaixasSemItemNoDestinoFicamEAsMovidasTemControle) {
    planta(kOrigem, kRemoto);
    // The destination has no item of 99002; the origin two boxes of it in a row.
    master.exec(QStringLiteral("delete from orbex_ven.item_pedido where sequencial_item_pedido = 9900022"));
    base.exec(QStringLiteral("insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa,"
                             "  sequencial_produto, peso) values (4, 9900012, 'CX0004', 99002, 18.0)"));
    abre();
    seam.AnswerMessage(ui::mrYes);
    tela->btnTransfereTodos->click();
    EXPECT_EQ(seam.messages.back().text,
              QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r"
                             "00099002 - ALCATRA RESFRIADA"));
    EXPECT_EQ(caixas(base, 990001), QStringLiteral("3:9900012:CX0003,4:9900012:CX0004"));
    EXPECT_EQ(caixas(master, 990002), QStringLiteral("7001:9900021:CX0001,7002:9900021:CX0002"));
    // The boxes that moved are recorded all the same.
    EXPECT_EQ(controles(), QStringLiteral("CX0001:990001>990002,CX0002:990001>990002"));
    // The item the boxes left is recomputed; the one whose boxes stayed is untouched.
    EXPECT_EQ(itens(base, 990001), QStringLiteral("9900011:0:0.0:0.0,9900012:1:1.0:19.5"));
}

TEST_F(Transferencia, ProdutoRepetidoNoRelatorioSoDepoisDeOutro) {
    planta(kOrigem, kOrigem);
    // The destination takes only the kit (made of 99001). In label order: CX0000 and
    // CX0005 of 99002 stay (one line), CX0001 and CX0002 go to the kit, CX0006 of 99004
    // stays, CX0009 of 99002 stays (listed again after another product).
    base.exec(QStringLiteral("insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto) values"
                             "  (99004, 99004, 'MAMINHA RESFRIADA');"
                             "delete from orbex_ven.item_pedido where sequencial_pedido = 990002;"
                             "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
                             "  values (9900023, 990002, 99003);"
                             "update orbex_ven.item_pedido_lote set numero_caixa = 'CX0000' where id_item_pedido_lote = 3;"
                             "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa,"
                             "  sequencial_produto, peso) values (4, 9900012, 'CX0005', 99002, 18.0),"
                             "  (5, 9900012, 'CX0006', 99004, 17.0), (6, 9900012, 'CX0009', 99002, 16.0)"));
    abre();
    seam.AnswerMessage(ui::mrYes);
    tela->btnTransfereTodos->click();
    EXPECT_EQ(seam.messages.back().text,
              QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r"
                             "00099002 - ALCATRA RESFRIADA\r00099004 - MAMINHA RESFRIADA\r00099002 - ALCATRA RESFRIADA"));
    EXPECT_EQ(caixas(base, 990002), QStringLiteral("1:9900023:CX0001,2:9900023:CX0002"));
}

// ---- A failure on the far side -----------------------------------------------------------------

struct CasoFalha {
    const char* nome;
    QString origem;
    QString destino;
    const char* tabela;  // of the far database
    const char* evento;
};

void PrintTo(const CasoFalha& c, std::ostream* os) { *os << c.nome; }

class FalhaRemota : public Transferencia, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhaRemota, DeixaOsDoisBancosComoEstavam) {
    const CasoFalha& caso = GetParam();
    planta(caso.origem, caso.destino);
    abre();
    const QString antes = estado();
    testsupport::InjetaFalha(master, QString::fromUtf8(caso.tabela), QString::fromUtf8(caso.evento));
    seam.AnswerMessage(ui::mrYes);
    tela->btnTransfereTodos->click();
    EXPECT_TRUE(seam.messages.back().text.contains(QStringLiteral("falha injetada"))) << seam.messages.back().text.toStdString();
    EXPECT_FALSE(sessao->InTransaction());
    testsupport::RetiraFalhas(master);
    EXPECT_EQ(estado(), antes);
    // The lists still show the boxes where they are, and the move works afterwards.
    EXPECT_EQ(tela->Q_Origem.RecordCount(), 3);
    seam.AnswerMessage(ui::mrYes);
    tela->btnTransfereTodos->click();
    EXPECT_EQ(caixas(lado(caso.origem), 990001), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Falhas, FalhaRemota,
    ::testing::Values(
        // The boxes are written over there and deleted here; the far item then fails.
        CasoFalha{"LocalRemotoNoItem", kOrigem, kRemoto, "orbex_ven.item_pedido", "before update"},
        // The boxes are written here; their deletion over there fails.
        CasoFalha{"RemotoLocalNaCaixa", kRemoto, kOrigem, "orbex_ven.item_pedido_lote", "before delete"},
        // The boxes change item over there; the recalculation called over there fails.
        CasoFalha{"RemotoRemotoNaChamada", kRemoto, kRemoto, "orbex_ven.item_pedido", "before update"}),
    [](const ::testing::TestParamInfo<CasoFalha>& i) { return std::string(i.param.nome); });

// ---- Lookups -----------------------------------------------------------------------------------

struct CasoBusca {
    const char* nome;
    const char* preparaMaster;  // over the origin and destination placed in the master database
    double origem;
    double destino;
    double produtoOrigem;
    QString mensagem;  // empty: accepted, both lists open
};

void PrintTo(const CasoBusca& c, std::ostream* os) { *os << c.nome; }

class Buscas : public Transferencia, public ::testing::WithParamInterface<CasoBusca> {};

TEST_P(Buscas, PedidosEItensAquiOuPeloLink) {
    const CasoBusca& caso = GetParam();
    planta(kRemoto, kRemoto);
    if (caso.preparaMaster != nullptr) master.exec(QString::fromUtf8(caso.preparaMaster));
    tela->Show();
    tela->nedtPedOrigem->SetValue(caso.origem);
    sai([&] { tela->nedtPedOrigemExit(nullptr); });
    tela->nedtPedDestino->SetValue(caso.destino);
    sai([&] { tela->nedtPedDestinoExit(nullptr); });
    tela->Edt_ItemOrigem->SetValue(caso.produtoOrigem);
    sai([&] { tela->Edt_ItemOrigemExit(nullptr); });
    tela->Edt_ItemDestino->SetValue(caso.produtoOrigem);
    sai([&] { tela->Edt_ItemDestinoExit(nullptr); });
    if (caso.mensagem.isEmpty()) {
        EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(tela->Q_Origem.Active() && tela->Q_Destino.Active());
        EXPECT_EQ(tela->Q_Origem.FieldByName(QStringLiteral("TIPO")).AsString(), kRemoto);
    } else {
        ASSERT_FALSE(seam.messages.empty());
        EXPECT_EQ(seam.messages.front().text, caso.mensagem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Buscas,
    ::testing::Values(
        CasoBusca{"AmbosNoMaster", nullptr, 990001, 990002, 0, {}},
        CasoBusca{"OrigemEmLugarNenhum", nullptr, 990009, 990002, 0, QStringLiteral("Pedido Inexistente ou já Faturado!")},
        CasoBusca{"OrigemFaturadaNoMaster", "update orbex_ven.pedido set situacao = 'F' where sequencial_pedido = 990001",
                  990001, 990002, 0, QStringLiteral("Pedido Inexistente ou já Faturado!")},
        CasoBusca{"DestinoCanceladoNoMaster", "update orbex_ven.pedido set situacao = 'C' where sequencial_pedido = 990002",
                  990001, 990002, 0, QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!")},
        CasoBusca{"OrigemIgualAoDestino", nullptr, 990001, 990001, 0,
                  QStringLiteral("Pedido de Origem e Destino iguais, verifique!")},
        CasoBusca{"CompostoDoMasterComTodos",
                  "update orbex_ven.produto set romaneio_composicao = 1 where sequencial_produto = 99002", 990001, 990002, 0,
                  QStringLiteral("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!")},
        CasoBusca{"CompostoVirtualDoMasterComTodos",
                  "update orbex_ven.produto set codigo_material = 99002 where sequencial_produto = 99002;"
                  "insert into orbex_mat.material_composicao_virtual (codigo_material) values (99002)",
                  990001, 990002, 0,
                  QStringLiteral("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!")},
        CasoBusca{"CompostoDoMasterComUmProduto",
                  "update orbex_ven.produto set romaneio_composicao = 1 where sequencial_produto = 99002", 990001, 990002,
                  99001, {}},
        CasoBusca{"SimilarDoMasterComTodos",
                  "insert into orbex_ven.grupo_produto (id_grupo_produto, sequencial_produto, produto_substituido)"
                  "  values (1, 99009, 99001)",
                  990001, 990002, 0,
                  QStringLiteral("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!")},
        CasoBusca{"ProdutoForaDoPedido", nullptr, 990001, 990002, 99003, QStringLiteral("Item Pedido inexistente!")}),
    [](const ::testing::TestParamInfo<CasoBusca>& i) { return std::string(i.param.nome); });

TEST_F(Transferencia, PedidoFaturadoAquiNaoEmprestaSeusItensAoDoMaster) {
    // Order 990001 exists here invoiced, with a box of its own, and open in the master.
    planta(kRemoto, kRemoto);
    pedidoOrigem(base);
    base.exec(QStringLiteral("update orbex_ven.pedido set situacao = 'F' where sequencial_pedido = 990001"));
    abre();
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tela->Q_Origem.FieldByName(QStringLiteral("TIPO")).AsString(), kRemoto);
    seam.AnswerMessage(ui::mrYes);
    tela->btnTransfereTodos->click();
    EXPECT_EQ(caixas(master, 990002), QStringLiteral("1:9900021:CX0001,2:9900021:CX0002,3:9900022:CX0003"));
    EXPECT_EQ(caixas(base, 990001), QStringLiteral("1:9900011:CX0001,2:9900011:CX0002,3:9900012:CX0003"));
}

TEST_F(Transferencia, CaixaMovidaPorOutraEstacaoRecusaAPressaInteira) {
    planta(kOrigem, kRemoto);
    abre();
    // Another workstation moved CX0002 after the list was read.
    base.exec(QStringLiteral("update orbex_ven.item_pedido_lote set sequencial_item_pedido = 9900012 where id_item_pedido_lote = 2"));
    const QString antes = estado();
    seam.AnswerMessage(ui::mrYes);
    tela->btnTransfereTodos->click();
    EXPECT_EQ(seam.messages.back().text,
              QStringLiteral("A caixa CX0002 não está mais no pedido de origem (outra estação já a transferiu). "
                             "Nenhuma caixa foi transferida."));
    EXPECT_EQ(estado(), antes);
}

// ---- The callers' entries ----------------------------------------------------------------------

TEST_F(Transferencia, CancelamentoMoveTudoParaOMasterEODesfazerTraz) {
    // The NF-e cancellation's new order lives in the master database.
    planta(kOrigem, kRemoto);
    bool somenteLeitura = false;
    seam.OnShowModal([&](QWidget&) {
        somenteLeitura = !tela->btnTransfereTodos->Enabled() && !tela->nedtPedOrigem->Enabled();
        return int(ui::mrOk);
    });
    tela->SetarPedidoOrigemDestino(990001, 990002);
    EXPECT_TRUE(somenteLeitura);
    EXPECT_TRUE(tela->vFinalizadaTransferencia);
    EXPECT_EQ(caixas(master, 990002), QStringLiteral("7001:9900021:CX0001,7002:9900021:CX0002,7003:9900022:CX0003"));
    // The cancelled order keeps its items as shipped.
    EXPECT_EQ(itens(base, 990001), QStringLiteral("9900011:1:2.0:41.5,9900012:1:1.0:19.5"));
    EXPECT_EQ(controles(), QStringLiteral("CX0001:990001>990002,CX0002:990001>990002,CX0003:990001>990002"));
    tela->Free();
    tela = ui::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
    EXPECT_TRUE(tela->DesfazerTransferenciaPedidoOrigemDestino(990001, 990002));
    EXPECT_EQ(caixas(master, 990002), QString());
    EXPECT_EQ(caixas(base, 990001), QStringLiteral("5001:9900011:CX0001,5002:9900011:CX0002,5003:9900012:CX0003"));
    EXPECT_EQ(controles(), QString());
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
}

class CancelamentoComposto : public Transferencia, public ::testing::WithParamInterface<Par> {};

TEST_P(CancelamentoComposto, DeixaOUsuarioEODesfazerSoConfereOnde) {
    // The new order here or in the master database; the undo counts the boxes left
    // where the new order is.
    const QString destino = GetParam().destino;
    planta(kOrigem, destino);
    base.exec(QStringLiteral("update orbex_ven.produto set romaneio_composicao = 1 where sequencial_produto = 99002"));
    seam.OnShowModal([&](QWidget&) {
        // Item by item: the product 99001 only.
        EXPECT_TRUE(tela->Edt_ItemOrigem->Enabled());
        tela->Edt_ItemOrigem->SetValue(99001);
        sai([&] { tela->Edt_ItemOrigemExit(nullptr); });
        tela->Edt_ItemDestino->SetValue(99001);
        sai([&] { tela->Edt_ItemDestinoExit(nullptr); });
        tela->btnTransfereTodos->click();
        return int(ui::mrOk);
    });
    tela->SetarPedidoOrigemDestino(990001, 990002);
    // CX0003 of the composed product's item stays: not finished.
    EXPECT_FALSE(tela->vFinalizadaTransferencia);
    EXPECT_EQ(caixas(lado(destino), 990002), destino == kOrigem ? QStringLiteral("1:9900021:CX0001,2:9900021:CX0002")
                                                                : QStringLiteral("7001:9900021:CX0001,7002:9900021:CX0002"));
    tela->Free();
    tela = ui::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
    EXPECT_FALSE(tela->DesfazerTransferenciaPedidoOrigemDestino(990001, 990002));
    EXPECT_TRUE(seam.messages.back().text.startsWith(
        QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição")));
    // Once nothing hangs on the new order any more, the undo passes.
    lado(destino).exec(QStringLiteral("delete from orbex_ven.item_pedido_lote where sequencial_item_pedido = 9900021"));
    tela->Free();
    tela = ui::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
    EXPECT_TRUE(tela->DesfazerTransferenciaPedidoOrigemDestino(990001, 990002));
}

INSTANTIATE_TEST_SUITE_P(Destinos, CancelamentoComposto,
                         ::testing::Values(Par{"Local", kOrigem, kOrigem}, Par{"NoMaster", kOrigem, kRemoto}),
                         [](const ::testing::TestParamInfo<Par>& i) { return std::string(i.param.nome); });

TEST_F(Transferencia, DevolucaoIntegralPerguntaEMoveTudo) {
    planta(kRemoto, kOrigem);
    seam.AnswerMessage(ui::mrNo);
    EXPECT_FALSE(tela->TransferirTodasDevolucao(990001, 990002));
    EXPECT_EQ(caixas(master, 990001), QStringLiteral("1:9900011:CX0001,2:9900011:CX0002,3:9900012:CX0003"));
    seam.AnswerMessage(ui::mrYes);
    EXPECT_TRUE(tela->TransferirTodasDevolucao(990001, 990002));
    EXPECT_FALSE(tela->Visible());
    EXPECT_EQ(caixas(base, 990002), QStringLiteral("5001:9900021:CX0001,5002:9900021:CX0002,5003:9900022:CX0003"));
    // The returned order keeps its items as shipped; the new order's are recomputed.
    EXPECT_EQ(itens(master, 990001), QStringLiteral("9900011:1:2.0:41.5,9900012:1:1.0:19.5"));
    EXPECT_EQ(itens(base, 990002), QStringLiteral("9900021:1:2.0:41.5,9900022:1:1.0:19.5"));
    EXPECT_EQ(controles(), QStringLiteral("CX0001:990001>990002,CX0002:990001>990002,CX0003:990001>990002"));
}

TEST_F(Transferencia, DevolucaoParcialMostraATelaComOsPedidosTravados) {
    planta(kOrigem, kOrigem);
    bool travados = false;
    seam.OnShowModal([&](QWidget&) {
        travados = !tela->nedtPedOrigem->Enabled() && !tela->nedtPedDestino->Enabled() &&
                   tela->lb_ClienteDestino->Caption() == QStringLiteral("FRIGORIFICO BOA CARNE");
        return int(ui::mrOk);
    });
    tela->TransferirDevolucao(990001, 990002);
    EXPECT_TRUE(tela->executandoDevolucao);
    EXPECT_TRUE(travados);
}

// ---- The link layer ----------------------------------------------------------------------------

TEST_F(Transferencia, OLinkChamaSoRotinasDaListaNaSessaoRemota) {
    planta(kOrigem, kRemoto);
    const std::optional<db::DatabaseLink> link = db::DatabaseLink::Find(*sessao, QStringLiteral("master"));
    ASSERT_TRUE(link.has_value());
    EXPECT_FALSE(db::DatabaseLink::Find(*sessao, QStringLiteral("OUTRO")).has_value());
    EXPECT_THROW(db::DatabaseLink::Find(*sessao, QStringLiteral("x; drop")), db::ELinkRefused);
    // A call inside a transaction sees its uncommitted rows over there and rolls back with it.
    sessao->StartTransaction();
    db::Query q(*sessao);
    q.SQL = {QStringLiteral("INSERT INTO ") + link->Table(QStringLiteral("ORBEX_VEN.ITEM_PEDIDO_LOTE")) +
             QStringLiteral(" (id_item_pedido_lote, sequencial_item_pedido, peso, quantidade) SELECT ") +
             link->NextValueSql(QStringLiteral("ORBEX_VEN.SQ_ITEM_PEDIDO_LOTE")) + QStringLiteral(", 9900021, 10, 1")};
    q.ExecSQL();
    link->Call(*sessao, QStringLiteral("orbex_ven.pkg_item_pedido_lote.atualiza_item_pedido"), 9900021);
    q.SQL = {QStringLiteral("SELECT quantidade_expedida FROM ") + link->Table(QStringLiteral("ORBEX_VEN.ITEM_PEDIDO")) +
             QStringLiteral(" WHERE sequencial_item_pedido = 9900021")};
    q.Open();
    EXPECT_EQ(q.Fields(0).AsFloat(), 1.0);
    q.Close();
    EXPECT_EQ(itens(master, 990002), QStringLiteral("9900021:0:0.0:0.0,9900022:0:0.0:0.0"));
    // A routine outside the far list is refused by the far database.
    try {
        link->Call(*sessao, QStringLiteral("orbex.configura_link_banco"));
        ADD_FAILURE() << "a rotina fora da lista foi aceita";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("A rotina \"ORBEX.CONFIGURA_LINK_BANCO\" não pode ser chamada por um link de banco de dados.")))
            << e.what();
    }
    sessao->Rollback();
    EXPECT_EQ(master.scalar(QStringLiteral("select count(*) from orbex_ven.item_pedido_lote")).toInt(), 0);
    EXPECT_THROW(link->Call(*sessao, QStringLiteral("x'); drop table y; --")), db::ELinkRefused);
}

}  // namespace
