// The monitoring of the order's farms in the purchase-order editor, end to end against
// a fake geo-monitoring service on 127.0.0.1 over HTTPS (its own test CA), on the
// demo plant; and the monitoring status that the order list shows.
//
// Scenario map (db/demo/80_monitoramento_solicitacoes.sql; company 1 uses the
// service, its unit "MS-CAMPO-GRANDE"; a farm is 77000 + its id at the service, a
// farmer 55000 + its entity):
//   24686  farm 303, nothing requested for the order: a new request with one farm
//   24681  farm 306 released (88306), received on farm 340 whose request 3340 is open
//   24682  farm 333, whose farmer the service does not know; a failed request
//   24685  farm 314 with request 3314 made outside any order, still being analysed
//   24562  approved (situation AP)
// The editor is opened by the list as the user opens it; the service's replies are
// scripted per path and every request it received is checked.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "src/purchase/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "tests/purchase/FixtureOrdemCompra.h"
#include "tests/support/FakeHttpServer.h"

namespace {

using testsupport::FakeHttpServer;
using testsupport::GravacaoOrdemCompra;
using testsupport::RecordedRequest;
using testsupport::ScriptedReply;

ScriptedReply json(std::string body) {
    ScriptedReply reply;
    reply.body = std::move(body);
    return reply;
}

const char* const kNova =
    R"({"error":false,"insert_id":4401,"status_solicitacao":"0","status":"Solicitação registrada",)"
    R"("data_solicitacao":"2026-12-18 10:30:00","data_conclusao":""})";

std::string consulta(const char* situacao) {
    return std::string(R"([{"status":"Em análise","status_solicitacao":")") + situacao +
           R"(","data_conclusao":"2026-12-18 16:45:10"}])";
}

std::string monitoramento(const char* id, const char* situacao) {
    return std::string(R"([{"id":)") + id + R"(,"situacao":")" + situacao +
           R"(","biomas":"Cerrado","latitude":"-20.4697","longitude":"-54.6201",)"
           R"("coordenadas_alteradas":0,"tipo_monitoramento":"TAC","data_monitoramento":"2026-12-18 16:40:00",)"
           R"("status":"Finalizado","latitudeDecimal":-20.4697,"longitudeDecimal":-54.6201,"id_smba":"SMBA-12",)"
           R"("blockChainHash":"0xabc","PDF":"https:\/\/geo.example\/r\/)" + id + R"(.pdf","parecer":"Liberado para compra"}])";
}

class MonitoramentoOrdemCompra : public GravacaoOrdemCompra {
protected:
    MonitoramentoOrdemCompra() : servico(tls()) {}

    static FakeHttpServer::Options tls() {
        FakeHttpServer::Options options;
        options.tls = true;
        return options;
    }

    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        caAnterior = qgetenv("ORBEX_CA_FILE");
        qputenv("ORBEX_CA_FILE", QByteArray::fromStdString(servico.caFile()));
        base.exec(QStringLiteral("update orbex_mat.integracao_api set url = '%1' where id_integracao_api = 601")
                      .arg(QString::fromStdString(servico.url("/api"))));
        servico.setDefaultReply("/api/autenticacao", json(R"({"X-Token":"tk-1"})"));
        // The clock stays on the day of the service's recorded replies, while the demo's
        // orders are slaughtered around the day the demo was built: the slaughter-date
        // window is opened wide so that saving them does not depend on today.
        base.exec(QStringLiteral("update orbex_pec.parametros set dias_limite_abate = 36500"));
        setServerClock([] { return QDateTime(QDate(2026, 12, 18), QTime(10, 30, 5)); });
    }
    void TearDown() override {
        if (caAnterior.isNull())
            qunsetenv("ORBEX_CA_FILE");
        else
            qputenv("ORBEX_CA_FILE", caAnterior);
        GravacaoOrdemCompra::TearDown();
    }

    // Opens the order in the editor as the list does, runs `passos` on it and leaves
    // it without saving what the steps left pending. The messages of the steps alone
    // are kept in `mensagens`.
    void noEditor(qint64 ordem, const std::function<void(TF_OrdemCompraDetalhe&)>& passos) {
        abreLista(ordem);
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_OrdemCompraDetalhe&>(janela);
            if (prioridade) seam.OnShowModal(std::exchange(prioridade, nullptr));
            const size_t antes = seam.messages.size();
            passos(d);
            mensagens.assign(seam.messages.begin() + static_cast<std::ptrdiff_t>(antes), seam.messages.end());
            seam.AnswerMessage(ui::mrNo);
            try {
                d.B_Sair->Click();
            } catch (const db::EAbort&) {
            }
            return static_cast<int>(ui::mrNone);
        });
        lista->B_Altera->Click();
    }

    // The priority dialog's answer for the next new request, once the editor shows;
    // `propriedade` null keeps the first farm. What the dialog showed is kept.
    void respondePrioridade(int escolhida, const QString& observacao, const QVariant& propriedade = {}, bool solicita = true) {
        prioridade = [=, this](QWidget& janela) {
            auto& p = dynamic_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento&>(janela);
            prioridadeMostrada = p.rdgPrioridade->ItemIndex();
            observacaoMostrada = p.edtObservacao->Text();
            confirmadaAoMostrar = p.vConfirmaSolicitacao;
            escolhaVisivel = p.pnlPropriedade->Visible();
            fazendasOferecidas.clear();
            for (p.Q_Propriedade.First(); !p.Q_Propriedade.Eof(); p.Q_Propriedade.Next())
                fazendasOferecidas.push_back(p.Q_Propriedade.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).AsInteger());
            p.rdgPrioridade->SetItemIndex(escolhida);
            p.edtObservacao->SetText(observacao);
            p.Q_Propriedade.First();
            if (!propriedade.isNull()) p.cmbPropriedade->SetKeyValue(propriedade);
            if (solicita)
                p.btnSolicitar->Click();
            else
                p.B_Sair->Click();
            return static_cast<int>(ui::mrNone);
        };
    }

    std::vector<RecordedRequest> pedidos(const std::string& caminho) const {
        std::vector<RecordedRequest> r;
        for (const RecordedRequest& p : servico.requests())
            if (p.path == caminho) r.push_back(p);
        return r;
    }
    QString linha(const QString& colunas, const QString& onde) const {
        return valor(QStringLiteral("select concat_ws('|', %1) from orbex_pec.ordem_compra_monitoramento where %2").arg(colunas, onde))
            .toString();
    }
    QString ordem(const QString& colunas, qint64 numero) const {
        return valor(QStringLiteral("select concat_ws('|', %1) from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %2")
                         .arg(colunas)
                         .arg(numero))
            .toString();
    }
    qint64 contaLinhas(const QString& onde) const {
        return nova(QStringLiteral("select count(*) from orbex_pec.ordem_compra_monitoramento where ") + onde);
    }
    bool mostrou(const QString& texto) const {
        for (const ui::Message& m : mensagens)
            if (m.text == texto) return true;
        return false;
    }

    FakeHttpServer servico;
    QByteArray caAnterior;
    std::function<int(QWidget&)> prioridade;
    int prioridadeMostrada = -1;
    QString observacaoMostrada;
    bool confirmadaAoMostrar = true;
    bool escolhaVisivel = false;
    std::vector<qint64> fazendasOferecidas;
};

const QString kPendente = QStringLiteral("Operação não permitida! Já existe uma Solicitação Pendente");

// ---- New requests ------------------------------------------------------------------

TEST_F(MonitoramentoOrdemCompra, NovaSolicitacaoDeUmaFazendaGravaALinhaComOQueOServicoRespondeu) {
    servico.setDefaultReply("/api/solicitacao", json(kNova));
    respondePrioridade(1, QStringLiteral("Lote de agosto"));
    QString legenda;
    noEditor(24686, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_TRUE(d.tabMonitoramento->TabVisible());
        EXPECT_TRUE(d.Q_OrdemCompraMonitoramento.IsEmpty());
        d.bNovaSolicitacao->Click();
        legenda = d.btnIntegracaoNicePlanet->Caption();
        EXPECT_EQ(d.Q_OrdemCompraMonitoramento.RecordCount(), 1);
        EXPECT_EQ(d.Q_OrdemCompraMonitoramento.FieldByName(QStringLiteral("DESCRICAO_SOLICITACAO")).AsString(), "Em Aberto");
        EXPECT_EQ(d.Q_OrdemCompraMonitoramento.FieldByName(QStringLiteral("PROPRIEDADE_RURAL")).AsString(), "Fazenda São José");
        EXPECT_EQ(lista->MainTable.FieldByName(QStringLiteral("PRIORIDADE_SOLICITACAO")).AsInteger(), 1);
    });
    // One farm: no choice, the order's normal priority offered.
    EXPECT_FALSE(escolhaVisivel);
    EXPECT_EQ(fazendasOferecidas, std::vector<qint64>{303});
    EXPECT_EQ(prioridadeMostrada, 0);

    const auto enviados = pedidos("/api/solicitacao");
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].method, "POST");
    EXPECT_EQ(enviados[0].header("X-Token"), "tk-1");
    EXPECT_EQ(enviados[0].body, R"({"pecuarista":"55203","propriedade":"77303","unidade_origem":"MS-CAMPO-GRANDE",)"
                                R"("prioridade":"1","observacoes":"Lote de agosto"})");
    EXPECT_EQ(linha(QStringLiteral("id_ordem_compra_gado, id_solicitacao, situacao_solicitacao, usuario_solicitacao, "
                                   "id_propriedade_rural, to_char(data_solicitacao, 'DD/MM/YYYY HH24:MI:SS'), "
                                   "coalesce(id_monitoramento, '-'), coalesce(mensagem, '-')"),
                    QStringLiteral("id_ordem_compra_gado = 24686")),
              "24686|4401|0|OPERADOR|303|18/12/2026 10:30:05|-|-");
    EXPECT_GT(nova(QStringLiteral("select min(id_ordem_compra_monitoramento) from orbex_pec.ordem_compra_monitoramento "
                                  "where id_ordem_compra_gado = 24686")),
              686);
    // No monitoring yet: the header button now reads the request back.
    EXPECT_EQ(legenda, "Consultar Monitoramento");
}

TEST_F(MonitoramentoOrdemCompra, DuasFazendasOferecemAEscolhaEARecusaAFazendaComSolicitacaoPendente) {
    servico.setDefaultReply("/api/solicitacao", json(kNova));
    // The receiving farm 340 has request 3340 open: refused without a call.
    respondePrioridade(0, QStringLiteral("x"), 340);
    noEditor(24681, [&](TF_OrdemCompraDetalhe& d) { d.bNovaSolicitacao->Click(); });
    EXPECT_TRUE(escolhaVisivel);
    EXPECT_EQ(fazendasOferecidas, (std::vector<qint64>{306, 340}));
    EXPECT_TRUE(mostrou(kPendente));
    EXPECT_TRUE(pedidos("/api/solicitacao").empty());

    // The bought farm's newest request is answered: a new one may be made.
    respondePrioridade(0, QStringLiteral("Renovação"), 306);
    noEditor(24681, [&](TF_OrdemCompraDetalhe& d) { d.bNovaSolicitacao->Click(); });
    const auto enviados = pedidos("/api/solicitacao");
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_NE(enviados[0].body.find(R"("propriedade":"77306")"), std::string::npos);
    EXPECT_EQ(linha(QStringLiteral("id_propriedade_rural, situacao_solicitacao"), QStringLiteral("id_solicitacao = '4401'")), "306|0");
}

TEST_F(MonitoramentoOrdemCompra, SegundaSolicitacaoDaMesmaFazendaERecusadaEnquantoAPrimeiraEstaAberta) {
    servico.setDefaultReply("/api/solicitacao", json(kNova));
    respondePrioridade(1, QStringLiteral("Primeira"));
    noEditor(24686, [&](TF_OrdemCompraDetalhe& d) {
        d.bNovaSolicitacao->Click();
        // The same dialog again: unconfirmed, without the last observation, with the
        // priority the order took.
        respondePrioridade(0, QStringLiteral("Segunda"));
        seam.OnShowModal(std::exchange(prioridade, nullptr));
        d.bNovaSolicitacao->Click();
    });
    EXPECT_FALSE(confirmadaAoMostrar);
    EXPECT_EQ(observacaoMostrada, QString());
    EXPECT_EQ(prioridadeMostrada, 1);
    EXPECT_TRUE(mostrou(kPendente));
    EXPECT_EQ(pedidos("/api/solicitacao").size(), 1u);
    EXPECT_EQ(contaLinhas(QStringLiteral("id_ordem_compra_gado = 24686")), 1);
}

TEST_F(MonitoramentoOrdemCompra, CancelarAPrioridadeNaoChamaOServicoNemMudaAOrdem) {
    respondePrioridade(1, QStringLiteral("x"), {}, false);
    noEditor(24686, [&](TF_OrdemCompraDetalhe& d) {
        d.bNovaSolicitacao->Click();
        EXPECT_EQ(lista->MainTable.FieldByName(QStringLiteral("PRIORIDADE_SOLICITACAO")).AsInteger(), 0);
        EXPECT_TRUE(d.Q_OrdemCompraMonitoramento.Active());
    });
    EXPECT_TRUE(servico.requests().empty());
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(contaLinhas(QStringLiteral("id_ordem_compra_gado = 24686")), 0);
}

TEST_F(MonitoramentoOrdemCompra, SolicitacaoFalhaFicaRegistradaENaoImpedeANova) {
    // The farmer of farm 333 is not registered at the service: the request fails
    // before reaching it and is recorded without a request id.
    respondePrioridade(0, QStringLiteral("Primeira"));
    noEditor(24682, [&](TF_OrdemCompraDetalhe& d) { d.btnIntegracaoNicePlanet->Click(); });
    EXPECT_TRUE(pedidos("/api/solicitacao").empty());
    EXPECT_EQ(contaLinhas(QStringLiteral("id_ordem_compra_gado = 24682 and id_solicitacao is null and situacao_solicitacao = 3 "
                                         "and mensagem like 'Vínculo não localizado para a propriedade CAR %'")),
              2);  // the demo's failed request and this one

    // Once the farmer is registered, the same farm is not taken as pending.
    base.exec(QStringLiteral("update orbex_pec.pecuarista set id_integracao = '55233' where id_entidade = 233"));
    servico.setDefaultReply("/api/solicitacao", json(kNova));
    respondePrioridade(0, QStringLiteral("Segunda"));
    noEditor(24682, [&](TF_OrdemCompraDetalhe& d) { d.btnIntegracaoNicePlanet->Click(); });
    EXPECT_FALSE(mostrou(kPendente));
    ASSERT_EQ(pedidos("/api/solicitacao").size(), 1u);
    EXPECT_EQ(linha(QStringLiteral("id_ordem_compra_gado, situacao_solicitacao, id_propriedade_rural"),
                    QStringLiteral("id_solicitacao = '4401'")),
              "24682|0|333");
}

TEST_F(MonitoramentoOrdemCompra, PendenteRecusaANovaSolicitacaoDaFazendaAindaEmAnalise) {
    // Request 3314 was made outside any order for farm 314 and is being analysed.
    respondePrioridade(0, QStringLiteral("x"));
    noEditor(24685, [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_EQ(d.Q_OrdemCompraMonitoramento.RecordCount(), 1);
        d.bNovaSolicitacao->Click();
    });
    EXPECT_TRUE(mostrou(kPendente));
    EXPECT_TRUE(servico.requests().empty());
}

TEST_F(MonitoramentoOrdemCompra, FazendaSemCarAvisaSemChamarOServico) {
    base.exec(QStringLiteral("update orbex_pec.propriedade_rural set numero_car = null where id_propriedade_rural = 303"));
    respondePrioridade(0, QStringLiteral("x"));
    noEditor(24686, [&](TF_OrdemCompraDetalhe& d) { d.btnIntegracaoNicePlanet->Click(); });
    EXPECT_TRUE(mostrou(QStringLiteral("É Necessário informar o número do car, verifique o cadastro da propriedade rural!")));
    EXPECT_TRUE(servico.requests().empty());
    EXPECT_EQ(contaLinhas(QStringLiteral("id_ordem_compra_gado = 24686")), 0);
}

TEST_F(MonitoramentoOrdemCompra, ServicoQueNaoRespondeTerminaEmFalhaRegistrada) {
    qputenv("ORBEX_SMGEO_TEMPO_TOTAL", "1");
    ScriptedReply lento = json(kNova);
    lento.delay = std::chrono::milliseconds(10000);
    servico.setDefaultReply("/api/solicitacao", lento);
    respondePrioridade(0, QStringLiteral("x"));
    noEditor(24686, [&](TF_OrdemCompraDetalhe& d) { d.bNovaSolicitacao->Click(); });
    qunsetenv("ORBEX_SMGEO_TEMPO_TOTAL");
    EXPECT_EQ(pedidos("/api/solicitacao").size(), 1u);
    EXPECT_EQ(contaLinhas(QStringLiteral("id_ordem_compra_gado = 24686 and id_solicitacao is null and situacao_solicitacao = 3 "
                                         "and mensagem is not null")),
              1);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0].type, ui::MsgDlgType::Warning);
}

// ---- Read-backs --------------------------------------------------------------------

TEST_F(MonitoramentoOrdemCompra, LeituraQueContinuaAbertaSoAtualizaSituacaoEMensagem) {
    servico.setDefaultReply("/api/solicitacao/consulta/3340", json(consulta("1")));
    servico.setDefaultReply("/api/monitoramento/3340", json("[]"));
    noEditor(24681, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_EQ(d.btnSolicitacaoReceb->Caption(), "Consultar Monitoramento");
        d.btnSolicitacaoReceb->Click();
    });
    const auto lidos = servico.requests();
    ASSERT_EQ(lidos.size(), 3u);
    EXPECT_EQ(lidos[1].method, "GET");
    EXPECT_EQ(lidos[1].path, "/api/solicitacao/consulta/3340");
    EXPECT_EQ(lidos[2].path, "/api/monitoramento/3340");
    EXPECT_EQ(linha(QStringLiteral("situacao_solicitacao, coalesce(id_monitoramento, '-'), mensagem"),
                    QStringLiteral("id_ordem_compra_monitoramento = 682")),
              "1|-|Monitoramento não localizado!");
    EXPECT_EQ(ordem(QStringLiteral("coalesce(numero_monitoramento_tac, '-'), coalesce(numero_monit_tac_receb, '-')"), 24681),
              "88306|-");
}

TEST_F(MonitoramentoOrdemCompra, LeituraRespondidaPeloBotaoDoRecebimentoGravaONumeroDaFazendaRecebedora) {
    servico.setDefaultReply("/api/solicitacao/consulta/3340", json(consulta("2")));
    servico.setDefaultReply("/api/monitoramento/3340", json(monitoramento("88340", "1")));
    QString legenda;
    noEditor(24681, [&](TF_OrdemCompraDetalhe& d) {
        d.btnSolicitacaoReceb->Click();
        legenda = d.btnSolicitacaoReceb->Caption();
        // The monitoring of the current request is listed below.
        EXPECT_EQ(d.Q_Monitoramento.RecordCount(), 1);
        EXPECT_EQ(d.Q_Monitoramento.FieldByName(QStringLiteral("DESCRICAO_MONITORAMENTO")).AsString(), "Liberado");
    });
    EXPECT_EQ(linha(QStringLiteral("situacao_solicitacao, id_monitoramento, situacao_monitoramento, "
                                   "to_char(data_conclusao, 'DD/MM/YYYY HH24:MI:SS'), bioma, latitude_decimal, tipo_monitoramento, "
                                   "blockchainhash, link_pdf_resultado, id_ordem_compra_gado"),
                    QStringLiteral("id_ordem_compra_monitoramento = 682")),
              "2|88340|1|18/12/2026 16:45:10|Cerrado|-20.46970000|TAC|0xabc|https://geo.example/r/88340.pdf|24681");
    // The number goes to the farm the request was for; the bought farm keeps its own.
    EXPECT_EQ(ordem(QStringLiteral("numero_monitoramento_tac, numero_monit_tac_receb"), 24681), "88306|88340");
    EXPECT_EQ(legenda, "Solicitar Monitoramento");
}

TEST_F(MonitoramentoOrdemCompra, LeituraPeloCabecalhoAdotaASolicitacaoFeitaForaDaOrdem) {
    servico.setDefaultReply("/api/solicitacao/consulta/3314", json(consulta("2")));
    servico.setDefaultReply("/api/monitoramento/3314", json(monitoramento("88314", "3")));
    noEditor(24685, [&](TF_OrdemCompraDetalhe& d) { d.btnIntegracaoNicePlanet->Click(); });
    EXPECT_EQ(linha(QStringLiteral("id_ordem_compra_gado, situacao_solicitacao, id_monitoramento, situacao_monitoramento"),
                    QStringLiteral("id_ordem_compra_monitoramento = 686")),
              "24685|2|88314|3");
    EXPECT_EQ(ordem(QStringLiteral("numero_monitoramento_tac"), 24685), "88314");
    EXPECT_EQ(valor(QStringLiteral("select orbex_pec.pkg_ordem_compra_monitoramento__status_monitoramento(24685)")).toString(),
              "Bloqueado");
}

TEST_F(MonitoramentoOrdemCompra, BotaoConsultarLeALinhaAtualEVoltaParaEla) {
    servico.setDefaultReply("/api/solicitacao/consulta/3340", json(consulta("2")));
    servico.setDefaultReply("/api/monitoramento/3340", json(monitoramento("88340", "2")));
    qint64 atual = 0;
    noEditor(24681, [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_EQ(d.Q_OrdemCompraMonitoramento.RecordCount(), 2);
        ASSERT_EQ(d.Q_OrdemCompraMonitoramento.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO")).AsInteger(), 682);
        d.btnAtualizaSolicitacao->Click();
        atual = d.Q_OrdemCompraMonitoramento.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO")).AsInteger();
    });
    EXPECT_EQ(atual, 682);
    // The order's CAR is sent for the read-back; only the two reads are made.
    EXPECT_EQ(pedidos("/api/solicitacao/consulta/3340").size(), 1u);
    EXPECT_EQ(linha(QStringLiteral("situacao_solicitacao, id_monitoramento, situacao_monitoramento"),
                    QStringLiteral("id_ordem_compra_monitoramento = 682")),
              "2|88340|2");
    EXPECT_EQ(ordem(QStringLiteral("numero_monitoramento_tac, numero_monit_tac_receb"), 24681), "88306|88340");
}

TEST_F(MonitoramentoOrdemCompra, ListaDoMonitoramentoPartilhaInclusaoEGravacaoDasSolicitacoes) {
    const qint64 antes = contaLinhas(QStringLiteral("true"));
    noEditor(24681, [&](TF_OrdemCompraDetalhe& d) {
        db::Query& lista = d.Q_OrdemCompraMonitoramento;
        ASSERT_EQ(lista.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO")).AsInteger(), 682);
        // A change of the request list left pending (its own post would store it at once)...
        db::DataSetEvent aposGravar = std::move(lista.AfterPost);
        lista.AfterPost = nullptr;
        lista.Edit();
        lista.FieldByName(QStringLiteral("MENSAGEM")).SetAsString(QStringLiteral("Revisada pelo comprador"));
        lista.Post();
        lista.AfterPost = std::move(aposGravar);
        ASSERT_TRUE(lista.UpdatesPending());
        // ...is stored by a post of the monitoring list, whose new row is keyed and
        // signed as a request of the order.
        db::Query& monitoramento = d.Q_Monitoramento;
        monitoramento.Insert();
        EXPECT_EQ(monitoramento.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO")).AsInteger(),
                  nova(QStringLiteral("select last_value from orbex_pec.sq_ordem_compra_monitoramento")));
        EXPECT_EQ(monitoramento.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).AsInteger(), 24681);
        EXPECT_EQ(monitoramento.FieldByName(QStringLiteral("USUARIO_SOLICITACAO")).AsString(), "OPERADOR");
        monitoramento.Post();
        EXPECT_FALSE(lista.UpdatesPending());
    });
    EXPECT_EQ(linha(QStringLiteral("mensagem"), QStringLiteral("id_ordem_compra_monitoramento = 682")),
              "Revisada pelo comprador");
    // The monitoring list only shows rows: its own row is not stored.
    EXPECT_EQ(contaLinhas(QStringLiteral("true")), antes);
}

// ---- Visibility and the closing check ------------------------------------------------

TEST_F(MonitoramentoOrdemCompra, ChaveDesligadaEscondeTudoEOFechamentoNaoPedeONumero) {
    base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set utiliza_integracao_niceplanet = 0 "
                             "where codigo_empresa = 1"));
    noEditor(24686, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(d.pnlNumeroMonitoramentoTac->Visible());
        EXPECT_FALSE(d.tbPropriedadeRecebimento->TabVisible());
        EXPECT_FALSE(d.tabMonitoramento->TabVisible());
        EXPECT_TRUE(d.ValidaNumeroMonitoramentoTac());
    });
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(MonitoramentoOrdemCompra, ChaveLigadaOFechamentoPedeONumeroDaFazenda) {
    struct Caso {
        qint64 ordem;
        const char* numero;  // typed in the field; null keeps the stored one
        bool valido;
    } casos[] = {{24686, nullptr, false}, {24686, "   ", false}, {24686, "4471", true}, {24681, nullptr, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ordem);
        bool valido = !c.valido;
        noEditor(c.ordem, [&](TF_OrdemCompraDetalhe& d) {
            EXPECT_TRUE(d.pnlNumeroMonitoramentoTac->Visible());
            if (c.numero != nullptr) d.DBEdtNumeroTAC->SetText(QString::fromLatin1(c.numero));
            valido = d.ValidaNumeroMonitoramentoTac();
        });
        EXPECT_EQ(valido, c.valido);
        if (c.valido) {
            EXPECT_TRUE(mensagens.empty());
        } else {
            ASSERT_EQ(mensagens.size(), 1u);
            EXPECT_EQ(mensagens[0].text, "Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" ");
            EXPECT_EQ(mensagens[0].type, ui::MsgDlgType::Warning);
        }
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(MonitoramentoOrdemCompra, CamposDoNumeroSoSaoDigitadosNaOrdemPendente) {
    for (const auto& [ordem, pendente] : {std::pair{qint64{24681}, true}, std::pair{qint64{24562}, false}}) {
        SCOPED_TRACE(ordem);
        noEditor(ordem, [&, pendente = pendente](TF_OrdemCompraDetalhe& d) {
            EXPECT_TRUE(d.tbPropriedadeRecebimento->TabVisible());
            EXPECT_EQ(d.DBEdtNumeroTAC->Enabled(), pendente);
            EXPECT_EQ(d.edtMonitTacReceb->Enabled(), pendente);
        });
        lista->Free();
        lista = nullptr;
    }
}

// ---- The status the order list shows ------------------------------------------------

TEST_F(MonitoramentoOrdemCompra, SituacaoDaOrdemEAPiorDasSuasFazendas) {
    // Order 24686: farm 303, received on farm 340. Each case adds requests in order
    // (farm, request id or null, request status, verdict) to a clean order.
    struct Solicitacao {
        int fazenda;
        const char* id;
        int situacao;
        const char* veredito;
    };
    struct Caso {
        std::vector<Solicitacao> solicitacoes;
        bool recebimento;
        const char* esperado;
    } casos[] = {
        {{}, false, "Não Solicitado"},
        {{{303, "1", 0, "null"}}, false, "Em Análise"},
        {{{303, "1", 1, "null"}}, false, "Em Análise"},
        {{{303, "1", 2, "1"}}, false, "Liberado"},
        {{{303, "1", 2, "2"}}, false, "Alerta"},
        {{{303, "1", 2, "3"}}, false, "Bloqueado"},
        {{{303, "1", 2, "null"}}, false, "Em Análise"},
        {{{303, "1", 3, "0"}}, false, "Dados Insuficientes"},
        // A failed request after an answered one leaves the answer standing.
        {{{303, "1", 2, "1"}, {303, nullptr, 3, "0"}}, false, "Liberado"},
        {{{303, nullptr, 3, "0"}}, false, "Não Solicitado"},
        // The newest request of the farm counts.
        {{{303, "1", 2, "3"}, {303, "2", 2, "1"}}, false, "Liberado"},
        // Both farms: released only when both are.
        {{{303, "1", 2, "1"}}, true, "Não Solicitado"},
        {{{303, "1", 2, "1"}, {340, "2", 1, "null"}}, true, "Em Análise"},
        {{{303, "1", 2, "1"}, {340, "2", 2, "1"}}, true, "Liberado"},
        {{{303, "1", 0, "null"}, {340, "2", 2, "3"}}, true, "Bloqueado"},
        {{{303, "1", 2, "2"}, {340, "2", 3, "0"}}, true, "Alerta"},
        // A request of another farm (an earlier farm of the order) is not the order's.
        {{{306, "1", 2, "1"}}, false, "Não Solicitado"},
    };
    int chave = 5000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        base.exec(QStringLiteral("delete from orbex_pec.ordem_compra_monitoramento where id_ordem_compra_gado = 24686;"
                                 "update orbex_pec.ordem_compra_gado set id_propriedade_rural_receb = %1 "
                                 "where id_ordem_compra_gado = 24686")
                      .arg(c.recebimento ? QStringLiteral("340") : QStringLiteral("0")));
        for (const Solicitacao& s : c.solicitacoes)
            base.exec(QStringLiteral("insert into orbex_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, "
                                     "id_ordem_compra_gado, id_propriedade_rural, id_solicitacao, situacao_solicitacao, "
                                     "situacao_monitoramento) values (%1, 24686, %2, %3, %4, %5)")
                          .arg(++chave)
                          .arg(s.fazenda)
                          .arg(s.id != nullptr ? QStringLiteral("'%1'").arg(QString::fromLatin1(s.id)) : QStringLiteral("null"))
                          .arg(s.situacao)
                          .arg(QString::fromLatin1(s.veredito)));
        EXPECT_EQ(valor(QStringLiteral("select orbex_pec.pkg_ordem_compra_monitoramento__status_monitoramento(24686)")).toString(),
                  QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(valor(QStringLiteral("select orbex_pec.pkg_ordem_compra_monitoramento__status_monitoramento(999999)")).toString(),
              "Não Solicitado");
}

}  // namespace
