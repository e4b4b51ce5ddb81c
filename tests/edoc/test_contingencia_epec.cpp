// The EPEC contingency watch of the console on a clone of the demo plant: the alert
// bar counts the company's EPEC NF-e in processing in the mode Normal and is left as it
// stands in any other mode. The EPEC dialog: its counters, and a transmission of the
// ticked notes only, regenerated first by "Resolver", through the console's resolve.

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/epec/U_eDocContingenciaEPEC.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

class ContingenciaEPEC : public ::testing::Test {
public:
    void SetUp() override {
        console = ui::Create<TF_eDoc>(nullptr);
        base.exec(QStringLiteral(
            // The demo's own EPEC note is not these tests'.
            "update orbex_nfe.nota_fiscal set forma_emissao = 1, situacao = 'A' where id_nota_fiscal = 984011;"
            "update orbex_nfe.parametros set ativa_controle_epec = 1, controle_epec_intervalo = 5 where codigo_empresa = 1;"
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) values (990001, 1, now());"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
            "  sequencial_romaneio, reentrega) values (990001, 5001, 1, 26501, 990001, 0);"
            // Two EPEC notes waiting, one authorised, one of another company, one without key.
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie,"
            "  situacao, forma_emissao, data_criacao, chave_acesso) values"
            "  (995001, 1, 6001, '1', 'NFE', 'P', 4, now(), '50261211222333000181550010000060014000060013'),"
            "  (995002, 1, 6002, '1', 'NFE', 'P', 4, now(), '50261211222333000181550010000060024000060023'),"
            "  (995003, 1, 6003, '1', 'NFE', 'A', 4, now(), '50261211222333000181550010000060034000060033'),"
            "  (995004, 2, 6004, '1', 'NFE', 'P', 4, now(), '50261299888777000166550010000060044000060043'),"
            "  (995005, 1, 6005, '1', 'NFE', 'P', 4, now(), null);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal,"
            "  sequencial_romaneio, sequencial_pedido, codigo_cliente, data_saida)"
            "  values (995001, 1, 6001, 995001, 990001, 990001, 26501, date_trunc('day', now()));"));
        InsereClausulaIn(14, 990001.0);
    }
    void TearDown() override {
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
};

TEST_F(ContingenciaEPEC, BarraContaAsPendentesNoModoNormal) {
    bool visivel = false;
    QString texto;
    bool timer = false;
    seam.OnShowModal([&](QWidget& w) {
        visivel = console->pnlAlerta->isVisibleTo(&w);
        texto = console->lblContingencia->Caption();
        timer = console->TimerStandBy.Enabled();
        // One authorised later: the timer's next tick counts one.
        base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = 995002"));
        console->TimerStandByTimer(nullptr);
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(timer);
    EXPECT_EQ(texto, "Documentos em Contingência não Autorizados: 2 (Transmitir)");
    EXPECT_EQ(console->lblContingencia->Caption(), "Documentos em Contingência não Autorizados: 1 (Transmitir)");
}

TEST_F(ContingenciaEPEC, NenhumaPendenteEscondeABarra) {
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal in (995001, 995002)"));
    bool visivel = true;
    seam.OnShowModal([&](QWidget& w) {
        visivel = console->pnlAlerta->isVisibleTo(&w);
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();
    EXPECT_FALSE(visivel);
}

TEST_F(ContingenciaEPEC, OutroModoDeixaABarraComoEsta) {
    manager->defineModo(QStringLiteral("EPEC"));
    bool visivel = true;
    QString texto;
    seam.OnShowModal([&](QWidget& w) {
        edoc::TFormaEmissao forma;
        console->formaEmissaoSelecionada(forma);
        EXPECT_EQ(forma.codigo, 4);
        visivel = console->pnlAlerta->isVisibleTo(&w);
        texto = console->lblContingencia->Caption();
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();
    EXPECT_FALSE(visivel);
    EXPECT_EQ(texto, "Documentos em Contingência não Autorizados: %s (Transmitir)");
}

TEST_F(ContingenciaEPEC, DialogoTransmiteSoAsMarcadasERegeraAsNotas) {
    // Note 6001 of an outgoing invoice with two items; the manager authorised it.
    base.exec(QStringLiteral(
        "update orbex_nfe.nota_fiscal set sequencial_nota = 995001, origem = 'F' where id_nota_fiscal = 995001;"
        "update orbex_nfe.nota_fiscal set sequencial_nota = 995002, origem = 'FE' where id_nota_fiscal = 995002;"
        "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto)"
        "  values (995101, 995001, 1), (995102, 995001, 1);"));
    edocfake::Documento d;
    d.chave = QStringLiteral("50261211222333000181550010000060014000060013");
    d.numero = QStringLiteral("6001");
    d.serie = QStringLiteral("1");
    d.protocolo = QStringLiteral("135260000006001");
    manager->guardaDocumento(d);

    QStringList contadoresAoAbrir;
    QStringList contadoresDepois;
    std::vector<ui::TRichEdit::Line> log;
    seam.OnShowModal([&](QWidget&) {
        seam.OnShowModal([&](QWidget& w) {
            auto& e = static_cast<TF_eDocContingenciaEPEC&>(w);
            const auto contadores = [&e] {
                return QStringList{e.lblTransmQTD->Caption(), e.lblAutorizadosQTD->Caption(), e.lblErrosQTD->Caption()};
            };
            contadoresAoAbrir = contadores();
            // Every note ticked, then inverted to none, then only 6001.
            e.b_SelecionarTodos->click();
            e.b_InverterSelecao->click();
            EXPECT_TRUE(e.Q_Nota.Locate(QStringLiteral("ID_NOTA_FISCAL"), 995001));
            e.Q_Nota.Edit();
            e.Q_Nota.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            e.Q_Nota.Post();
            e.b_Resolver->click();
            contadoresDepois = contadores();
            log = e.RichProgresso->Lines();
            return int(ui::mrOk);
        });
        console->btnContingencia->click();
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();

    // Every company's EPEC notes waiting (four), none authorised.
    EXPECT_EQ(contadoresAoAbrir, (QStringList{"0 / 4", "0", "4"}));
    // 6001 authorised stays in the list; the other three were not touched.
    EXPECT_EQ(contadoresDepois, (QStringList{"1 / 4", "1", "3"}));
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(id_nota_fiscal || situacao, ',' order by id_nota_fiscal)"
                                         " from orbex_nfe.nota_fiscal where id_nota_fiscal between 995001 and 995005")).toString(),
              "995001A,995002P,995003A,995004P,995005P");
    for (const auto& p : manager.pedidosA("/ManagerAPIWeb/nfe/resolve"))
        EXPECT_EQ(p.campo(QStringLiteral("chaveNota")), d.chave);
    // The regeneration of the ticked note only: the note, then each item of its invoice.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(rotina || ':' || codigo || ':' || origem || ':' || parametro, ','"
                                         " order by id_chamada) from orbex_nfe.gerar_nfe_chamada")).toString(),
              "GERAR_NFE:995001:F:1,GERAR_ITEM_NFE:995101:F:1,GERAR_ITEM_NFE:995102:F:1");
    // The console's log copied below, the first line in red, the last in black.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front().text, "Aguarde o processamento em vermelho");
    EXPECT_EQ(log.front().color, ui::clRed);
    EXPECT_EQ(log.back().text, "Processo Concluído");
    EXPECT_EQ(log.back().color, ui::clBlack);
    bool copiouConsole = false;
    for (const auto& l : log) copiouConsole = copiouConsole || l.text == u"Consultando NFe ...";
    EXPECT_TRUE(copiouConsole);
}

TEST_F(ContingenciaEPEC, RegeracaoDeUmaNotaDeEntradaLevaEspeciesEDescricoes) {
    // An "FE" note takes its species items and its described items.
    base.exec(QStringLiteral(
        "insert into orbex_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada) values (7001, 880001);"
        "insert into orbex_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada) values (7101, 880001);"
        "insert into orbex_ven.devolucao_cliente values (1, 880002);"
        "insert into orbex_ven.devolucao_cliente_nota values (11, 1);"
        "insert into orbex_ven.devolucao_cliente_item values (111, 11), (112, 11);"));
    auto* dialogo = ui::Create<TF_eDocContingenciaEPEC>(console);
    dialogo->regerarNFe(880001, QStringLiteral("FE"));
    dialogo->regerarNFe(880002, QStringLiteral("DS"));
    dialogo->regerarNFe(880001, QStringLiteral("FEA"));
    dialogo->Free();
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(codigo || origem, ',' order by id_chamada)"
                                         " from orbex_nfe.gerar_nfe_chamada")).toString(),
              "880001FE,7001FE,7101FE,880002DS,111DS,112DS,880001FEA,7001FEA");
    // The replication switch is off again.
    db::Query modo(db::Data_Base());
    modo.SQL = {QStringLiteral("select current_setting('orbex.modo_replicacao', true) modo")};
    modo.Open();
    EXPECT_EQ(modo.FieldByName(QStringLiteral("modo")).AsString(), "0");
}

}  // namespace
