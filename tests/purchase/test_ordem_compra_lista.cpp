// The purchase-order list shown as a screen, as a host that shows it would: the show
// and its 29-day calendar window around the server's today, the calendar items (their
// day and row, notes, font by situation, the closed forecast's background), moving an
// item by the mouse and double-clicking it, the bottom toolbar by situation and its
// actions, and the totals panel.
//
// Scenario map. Company 1 of the demo plant, line 1, on the session of the login
// "operador" (an approver of company 1). The server's clock reads today 14:25. Each
// test builds its own orders (slaughtered today unless moved); the demo's orders
// around today are in the list too, so tests look at their own orders by key.

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

#include "src/purchase/U_JustificativaOrdemCompraGado.h"
#include "src/purchase/U_OrdemCompraEscala.h"
#include "src/purchase/U_LoginOrdemCompra.h"
#include "src/purchase/U_OrdemCompraJustificativaPreco.h"
#include "src/purchase/U_OrdemCompraPesquisa.h"
#include "tests/purchase/FixtureOrdemCompra.h"
#include "tests/support/OrdemCompraBuilder.h"
#include "tests/support/SenhaLogin.h"

namespace {

using testsupport::GravacaoOrdemCompra;
using testsupport::OrdemCompraBuilder;

// Read once when the program starts, while the SQL in the tests counts from the database's
// current_date. The expected dates match the stored ones as long as both name the same day.
const QDate kHoje = QDate::currentDate();
// The time is not midnight, so a window bound or a stored date built from this clock keeps 14:25
// unless the code cuts it off. The tests that compare a full date-time with midnight depend on
// this.
const QDateTime kAgoraServidor(kHoje, QTime(14, 25, 0));

// Base of the tests below and of the search and scheduling fixtures. A test normally sets the
// parameters, creates orders with ordem(), calls mostra(), and then drives the real buttons or
// sends mouse events. Results are read from two sides: campo() reads the list's current row and
// coluna() reads the database, so a row that shows a change the database lacks, or the reverse,
// fails. Orders created after mostra() appear once the list is opened again, as busca() does in
// the search fixture.
class ListaOrdemCompra : public GravacaoOrdemCompra {
protected:
    void SetUp() override {
        // The inherited set-up comes first: the statements below run on its database, and the
        // clock replaces whatever it has put in place.
        GravacaoOrdemCompra::SetUp();
        setServerClock([] { return kAgoraServidor; });
        // A known starting point for company 1, so that a test states just the setting it is about
        // and overrides it before mostra(). The limit of 10 days concerns dates changed on the
        // screen; ordem() writes its dates by SQL and can therefore place orders 14, 40 or 3000
        // days away.
        base.exec(QStringLiteral(
            "update orbex_pec.parametros set aprovacao_ordem_compra = 1, bloq_negociacao_oc_aprovada = 0,"
            "       dias_limite_abate = 10 where codigo_empresa = 1;"
            "update orbex_pec.parametro_ordem_compra_gado set utiliza_integracao_niceplanet = 0, validar_cota_oc = 1,"
            "       aprovacao_preco_acima_wf = 0, aceite_negociacao_futura = 0, utiliza_fechamento_previsao = 1"
            " where codigo_empresa = 1;"
            "delete from orbex_mat.integracao_recurso where nome_recurso = 'OrdemCompraAnimais'"));
    }

    // An order of company 1 in `situacao`, slaughtered `dias` from today, with one item
    // and its payment term.
    qint64 ordem(const char* situacao, int dias = 0, const std::function<void(OrdemCompraBuilder&)>& mais = {}) {
        // The callback runs after the situation and the first item are set and before cria()
        // writes the order, so it can add a second item or set further columns. The first item is
        // worth 20 × 18.5 × 310 = 114,700, a figure the totals tests build on.
        OrdemCompraBuilder b(base);
        b.situacao(QString::fromUtf8(situacao)).item(1, 20, 18.5, 310);
        if (mais) mais(b);
        const qint64 id = b.cria();
        // The dates are set after the insert and relative to the database's own day. Slaughter and
        // shipment fall on the same day; with dias = -14 both are two weeks ago.
        base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set data_abate = current_date + %1,"
                                 " data_embarque = current_date + %1 where id_ordem_compra_gado = %2")
                      .arg(dias)
                      .arg(id));
        // One term carries the full 100 percent, due 30 days from today whatever the order's
        // slaughter date is.
        base.exec(QStringLiteral("insert into orbex_pec.forma_pagamento_ordem_compra (id_forma_pagamento_ordem_compra,"
                                 " id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data, sequencial_especie_titulo,"
                                 " dias, forma_pagamento) values (nextval('orbex_pec.sq_forma_pagamento_ordem_compra'), %1,"
                                 " 3, 100, current_date + 30, 1, 30, 'PR')")
                      .arg(id));
        return id;
    }

    // The list shown as a screen (maximised, as it opens).
    void mostra() {
        // The list reads the database while it shows, so orders and parameters have to exist by
        // now. A test that shows it more than once frees it and sets the pointer to nullptr before
        // the next round.
        lista = ui::Create<TF_OrdemCompra>(nullptr);
        lista->Show();
        // Focus and pending layout events are settled here. The mouse helpers turn item rectangles
        // and column widths into points, which would be wrong if read before the window has its
        // final size.
        QApplication::setActiveWindow(lista);
        QApplication::processEvents();
    }
    ui::TPlannerModel& calendario() { return lista->DBPlanner2->Model(); }
    // The pointer refers to an item inside the calendar's model. Fetch it again after an action
    // that may rebuild the items, rather than keeping it; nullptr means that the order is not in
    // the calendar.
    const ui::TPlannerItem* itemDa(qint64 id) {
        // The key is tried as a double first. If the model holds it in another numeric type and
        // finds no match, the loop below compares the values as whole numbers.
        const int index = calendario().IndexOfKey(QVariant(static_cast<double>(id)));
        if (index >= 0) return &calendario().Item(index);
        // keys read as the column's type
        for (int i = 0; i < calendario().ItemCount(); ++i)
            if (calendario().Item(i).Key.toLongLong() == id) return &calendario().Item(i);
        return nullptr;
    }
    // Makes the order the list's current row, which is the row that campo() and the toolbar work
    // on. It returns false when the order is outside the window or the filters, and tests use that
    // as a result too.
    bool vaiPara(qint64 id) { return lista->MainTable.Locate(QStringLiteral("Número Ordem Compra"), id); }

    static void clica(ui::TSpeedButton* botao) {
        // A refused action ends with EAbort after its message. It is swallowed here so that the
        // test can go on to check what was left behind; other exceptions still fail the test.
        try {
            botao->Click();
        } catch (const db::EAbort&) {
        }
    }
    void login(std::optional<QString> senha = std::nullopt) {
        // Without an argument the operator's right password is typed. With one, that text is typed
        // as it is, which gives the wrong-password case.
        const QString digitada = senha ? *senha : testsupport::senhaDoLogin(QStringLiteral("operador"));
        // This registers the answer to a modal dialog and returns at once, so call it before the
        // click that opens the login. The password is captured by value because the handler runs
        // after this method has ended.
        seam.OnShowModal([digitada](QWidget& janela) {
            auto& dialogo = dynamic_cast<TF_LoginOrdemCompra&>(janela);
            dialogo.Edit2->SetText(digitada);
            dialogo.B_Ok->Click();
            // A refused password leaves the dialog open. Cancelling it then lets the modal call
            // end, so the caller carries on as it does when a user gives up.
            if (dialogo.isVisible()) dialogo.B_Cancel->Click();
            return static_cast<int>(ui::mrNone);
        });
    }
    QString historico(qint64 id) const {
        // The types are joined in the order they were recorded, for example "AP" after one
        // approval. An order without history gives an empty string, since string_agg over no rows
        // is null and coalesce replaces it.
        return valor(QStringLiteral("select coalesce(string_agg(tipo, ',' order by id_historico_aprovacao_compra), '')"
                                    "  from orbex_pec.historico_aprovacao_compra where id_ordem_compra_gado = %1")
                         .arg(id))
            .toString();
    }
    QVariant coluna(qint64 id, const char* nome) const {
        // Reads the stored value past the list's own copy of the row. The column name is pasted
        // into the SQL text, so pass constants from the test.
        return valor(QStringLiteral("select %1 from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %2")
                         .arg(QString::fromUtf8(nome))
                         .arg(id));
    }
    bool mostrou(const QString& texto) const { return seam.Texts().contains(texto); }

    // Mouse on the calendar's viewport.
    void mouse(QEvent::Type tipo, const QPoint& ponto, Qt::MouseButtons botoes) {
        QWidget* vp = lista->DBPlanner2->viewport();
        // A move carries no button of its own and reports the held one through `botoes`, as Qt
        // does. A drag is recognised from that state, so a move sent without the held button would
        // be a plain hover.
        QMouseEvent e(tipo, ponto, vp->mapToGlobal(ponto), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      botoes, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    }
    QPoint centroDoItem(qint64 id) {
        const ui::TPlannerItem* item = itemDa(id);
        // The expectation records the failure and the next line returns an empty point, because a
        // fatal assertion cannot be used in a function that returns a value.
        EXPECT_NE(item, nullptr);
        if (item == nullptr) return {};
        // The item's row brought into view.
        ui::TDBPlanner* p = lista->DBPlanner2;
        // The vertical bar counts pixels, so the row number is multiplied by the row height.
        // Scrolling has to come before ItemRect(), whose result depends on the scroll position.
        p->verticalScrollBar()->setValue(item->Position * p->PositionHeight);
        return p->ItemRect(calendario().IndexOfKey(item->Key)).center();
    }
    QPoint colunaDoDia(const QDate& dia, int y) {
        ui::TDBPlanner* p = lista->DBPlanner2;
        // The horizontal bar counts columns, not pixels. With the list just opened it stands at
        // 14, so the day after tomorrow is column 16 of the model and 16 - 14 = 2 on screen; its
        // centre lies two and a half column widths from the left edge.
        const int coluna = calendario().ColumnOf(dia) - p->horizontalScrollBar()->value();
        return QPoint(coluna * p->ColumnWidth + p->ColumnWidth / 2, y);
    }
    void arrasta(const QPoint& de, const QPoint& para) {
        // The halfway move gives the calendar a first movement with the button held before the one
        // that reaches the target day. The release reports no held button, because by then it is
        // up.
        mouse(QEvent::MouseButtonPress, de, Qt::LeftButton);
        mouse(QEvent::MouseMove, (de + para) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, para, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, para, Qt::NoButton);
    }
};

// ---- Show, window and items ---------------------------------------------------------------

TEST_F(ListaOrdemCompra, MostraAJanelaDe29DiasEmTornoDaDataDoServidor) {
    // The first pair sits on the two edges of the window and the next pair one day outside them:
    // 14 days before, today and 14 days after make 29.
    const qint64 primeiro = ordem("PE", -14), ultimo = ordem("FE", 14);
    const qint64 antes = ordem("PE", -15), depois = ordem("PE", 15);
    // Created in this order, `a` has the lower number and is expected one row above `b`.
    const qint64 a = ordem("AP", 3), b = ordem("PE", 3);
    mostra();
    EXPECT_EQ(lista->form, QStringLiteral("O"));
    EXPECT_EQ(lista->cxDatePeriodo->Date(), kHoje);
    EXPECT_TRUE(lista->Q_Permissao.Active());
    // Just the date part is compared, since the bounds may carry the clock's time of day.
    EXPECT_EQ(lista->MainTable.ParamByName(QStringLiteral("DATA_INICIO")).Value().toDateTime().date(), kHoje.addDays(-14));
    EXPECT_EQ(lista->MainTable.ParamByName(QStringLiteral("DATA_FIM")).Value().toDateTime().date(), kHoje.addDays(14));
    ui::TPlannerModel& m = calendario();
    EXPECT_EQ(m.ColumnCount(), 29);
    EXPECT_EQ(m.ColumnDate(14), kHoje);
    // Today opens at the left edge of the view: column 14 is the first visible one and the bar,
    // which counts columns, stands at 14. The days before it are reached by scrolling back.
    EXPECT_EQ(m.FirstVisibleColumn(), 14);
    EXPECT_EQ(lista->DBPlanner2->horizontalScrollBar()->value(), 14);
    EXPECT_FALSE(vaiPara(antes));
    EXPECT_FALSE(vaiPara(depois));
    ASSERT_NE(itemDa(primeiro), nullptr);
    ASSERT_NE(itemDa(ultimo), nullptr);
    EXPECT_EQ(itemDa(primeiro)->Day, kHoje.addDays(-14));
    // Columns are numbered from 0, so the last of the 29 days is column 28.
    EXPECT_EQ(m.ColumnOf(itemDa(ultimo)->Day), 28);
    // Two orders of one day stack in the order of their numbers.
    ASSERT_NE(itemDa(a), nullptr);
    ASSERT_NE(itemDa(b), nullptr);
    EXPECT_EQ(itemDa(b)->Position, itemDa(a)->Position + 1);
    // The toolbar follows the current row as it moves.
    ASSERT_TRUE(vaiPara(a));
    // Approved orders can have the approval undone, while a pending one has to be closed before it
    // can be approved. Moving from `a` to `b` must therefore switch the fourth button off without
    // the list being opened again.
    EXPECT_TRUE(lista->SpeedButton4->Enabled());
    EXPECT_EQ(lista->SpeedButton4->Hint(), QStringLiteral("Desfazer aprovação"));
    ASSERT_TRUE(vaiPara(b));
    EXPECT_FALSE(lista->SpeedButton4->Enabled());
    EXPECT_TRUE(lista->SpeedButton1->Enabled());
}

TEST_F(ListaOrdemCompra, CorDaFontePelaSituacaoEFundoDaPrevisaoFechadaSoComOParametro) {
    struct Caso {
        const char* situacao;
        ui::TColor fonte;
    };
    // The font depends on the situation alone: the same six colours are expected in both rounds,
    // whether or not the closed forecast greys the background.
    const Caso casos[] = {{"PE", ui::clBlack}, {"FE", ui::clRed},    {"RE", ui::clGreen},
                          {"AP", ui::clBlue},  {"AC", ui::clPurple}, {"CA", ui::clFuchsia}};
    std::vector<qint64> ids;
    // The keys are kept in the order of the table, so ids[i] belongs to casos[i]. They share one
    // day because a forecast is closed per line and day.
    for (const Caso& c : casos) ids.push_back(ordem(c.situacao, 2));
    // This order lies on a day for which the test closes no forecast. It must stay white in both
    // rounds, which shows that the grey comes from the forecast of the item's own day.
    const qint64 aberta = ordem("PE", 4);
    base.exec(QStringLiteral("insert into orbex_pec.escala_abate_previsao (id_linha_producao, data_abate, situacao, usuario)"
                             " values (1, current_date + 2, 'F', 'SUPERVISOR')"));
    // In the first round the company uses forecast closing: the button shows and the items of the
    // closed day turn grey. In the second the forecast row is still there, but the setting is off,
    // so the button is hidden and the same items are white.
    for (int chave : {1, 0}) {
        SCOPED_TRACE(chave);
        base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set utiliza_fechamento_previsao = %1"
                                 " where codigo_empresa = 1")
                      .arg(chave));
        mostra();
        EXPECT_EQ(lista->btnFecharPrevisao->Visible(), chave == 1);
        for (size_t i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(casos[i].situacao);
            const ui::TPlannerItem* item = itemDa(ids[i]);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->FontColor, casos[i].fonte);
            EXPECT_EQ(item->Color, chave == 1 ? ui::clBtnFace : ui::clWhite);
        }
        ASSERT_NE(itemDa(aberta), nullptr);
        EXPECT_EQ(itemDa(aberta)->Color, ui::clWhite);
        // The next round needs a newly created list, so that the changed setting takes part in its
        // opening.
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(ListaOrdemCompra, NotaDoItemComLinhasCortadasEMercadoFuturoPorEstado) {
    struct Caso {
        const char* nome;
        int futuro;
        const char* estado;  // nullptr: no answer
        const char* fundo;   // nullptr: no futures line
    };
    // An unanswered negotiation gets the same colour as a pending one, so a null answer must not
    // fall through to the case without a futures line. That line appears by the negotiation flag,
    // not by the answer.
    const Caso casos[] = {
        {"sem_mercado_futuro", 0, nullptr, nullptr},
        {"aceita", 1, "A", "#9EBD79"},
        {"recusada", 1, "R", "#BD7176"},
        {"pendente", 1, "P", "#FFF493"},
        {"sem_resposta", 1, nullptr, "#FFF493"},
    };
    std::vector<qint64> ids;
    for (const Caso& c : casos) {
        // The callback captures the case by reference, which is fine because ordem() runs it
        // before returning. The answer column is left alone when there is none, so that it stays
        // as the builder leaves it.
        ids.push_back(ordem("PE", 1, [&](OrdemCompraBuilder& b) {
            b.coluna(QStringLiteral("negociacao_mercado_futuro"), c.futuro).coluna(QStringLiteral("cabeca"), 20);
            if (c.estado != nullptr) b.coluna(QStringLiteral("situacao_negociacao_m_futuro"), QString::fromUtf8(c.estado));
        }));
    }
    // A farmer's name of 26 characters: "Pec: " and its first 20 make the line's 25.
    base.exec(QStringLiteral("update orbex_ven.entidade set nome = 'JOSÉ DA SILVA PEREIRA NETO' where id_entidade ="
                             " (select id_entidade_proprietario from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1)")
                  .arg(ids[0]));
    mostra();
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(casos[i].nome);
        const ui::TPlannerItem* item = itemDa(ids[i]);
        ASSERT_NE(item, nullptr);
        const QStringList linhas = item->Notes.split(QStringLiteral("\r\n"));
        // Five lines are common to the orders and the futures line is a sixth at the end. The
        // count is fatal because the checks below index into the list.
        ASSERT_EQ(linhas.size(), casos[i].fundo != nullptr ? 6 : 5);
        // No monitoring request for these orders.
        EXPECT_EQ(linhas[0], QStringLiteral("<P align=\"center\" bgcolor=\"clSilver\"><B><FONT color=\"clYellow\">Não Solicitado"
                                            "</FONT></B></P>"));
        EXPECT_EQ(linhas[1], QStringLiteral("<P align=\"left\">O.C: Nº %1</P>").arg(ids[i]));
        EXPECT_EQ(linhas[4], QStringLiteral("<P align=\"left\">Cabeças: 20</P>"));
        if (casos[i].fundo != nullptr) {
            EXPECT_EQ(linhas[5], QStringLiteral("<P align=\"center\" bgcolor=\"%1\"><B><FONT color=\"clBlack\">Mercado Futuro"
                                                "</FONT></B></P>")
                                     .arg(QString::fromUtf8(casos[i].fundo)));
        }
    }
    // The cut counts characters and not bytes: É takes two bytes in UTF-8 but counts once, so the
    // 20 characters kept end in "PEREIR".
    EXPECT_EQ(itemDa(ids[0])->Notes.split(QStringLiteral("\r\n"))[2], QStringLiteral("<P align=\"left\">Pec: JOSÉ DA SILVA PEREIR</P>"));
}

// ---- The calendar by the mouse ----------------------------------------------------------

TEST_F(ListaOrdemCompra, ArrastarParaOutroDiaGravaADataDeAbateDepoisDasChecagens) {
    // The order starts tomorrow and moves to the day after, well inside the limit of 10 days set
    // for the company.
    const qint64 id = ordem("PE", 1);
    mostra();
    const QPoint de = centroDoItem(id);
    arrasta(de, colunaDoDia(kHoje.addDays(2), de.y()));
    EXPECT_EQ(coluna(id, "data_abate").toDateTime().date(), kHoje.addDays(2));
    // A drop that was stored leaves the table browsing with nothing waiting. A row still in edit,
    // or a cached update, would mean that the calendar moved ahead of the database.
    EXPECT_EQ(lista->MainTable.State(), db::DataSetState::Browse);
    EXPECT_FALSE(lista->MainTable.UpdatesPending());
    ASSERT_NE(itemDa(id), nullptr);
    EXPECT_EQ(itemDa(id)->Day, kHoje.addDays(2));
}

TEST_F(ListaOrdemCompra, ArrastarParaUmaDataRecusadaNaoGravaNadaEOItemFicaNoDia) {
    // The company allows slaughter up to 1 day from today: the day after is refused.
    base.exec(QStringLiteral("update orbex_pec.parametros set dias_limite_abate = 1 where codigo_empresa = 1"));
    const qint64 id = ordem("PE", 1);
    mostra();
    // Earlier messages are dropped, so that the text found below can come from the drag alone.
    seam.messages.clear();
    const QPoint de = centroDoItem(id);
    arrasta(de, colunaDoDia(kHoje.addDays(2), de.y()));
    // The message states both ends of the range, today minus and plus the limit. With a limit of 1
    // that is yesterday to tomorrow, and the target lies one day past it.
    EXPECT_TRUE(mostrou(QStringLiteral("A Data do Abate deve estar entre: ") + kHoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")) +
                        QStringLiteral(" A ") + kHoje.addDays(1).toString(QStringLiteral("dd/MM/yyyy"))));
    // The refusal is checked in four places: the stored date, the table's state, the calendar item
    // and the field of the current row. A date changed in the row before the check and not put
    // back would show in the last one.
    EXPECT_EQ(coluna(id, "data_abate").toDateTime().date(), kHoje.addDays(1));
    EXPECT_EQ(lista->MainTable.State(), db::DataSetState::Browse);
    EXPECT_FALSE(lista->MainTable.UpdatesPending());
    ASSERT_NE(itemDa(id), nullptr);
    EXPECT_EQ(itemDa(id)->Day, kHoje.addDays(1));
    ASSERT_TRUE(vaiPara(id));
    EXPECT_EQ(campo("Data Abate").AsDateTime().date(), kHoje.addDays(1));
}

TEST_F(ListaOrdemCompra, DuploCliqueAbreODetalheNaOrdem) {
    const qint64 id = ordem("PE", 2);
    mostra();
    // Stays empty if the dialog does not open. It then reads as 0, which is no order's key, so the
    // test fails instead of passing unnoticed.
    QVariant aberta;
    seam.OnShowModal([&](QWidget& janela) {
        auto& d = dynamic_cast<TF_OrdemCompraDetalhe&>(janela);
        aberta = campo("Número Ordem Compra").Value();
        // If the detail has put the shared table into another state, the edit is dropped before
        // leaving, so that closing does not have a pending change to deal with.
        if (lista->MainTable.State() != db::DataSetState::Browse) lista->MainTable.Cancel();
        try {
            d.B_Sair->Click();
        } catch (const db::EAbort&) {
        }
        return static_cast<int>(ui::mrNone);
    });
    // The position is worked out before the double click is sent, and centroDoItem() scrolls the
    // item's row into view on the way.
    QTest::mouseDClick(lista->DBPlanner2->viewport(), Qt::LeftButton, {}, centroDoItem(id));
    EXPECT_EQ(aberta.toLongLong(), id);
}

TEST_F(ListaOrdemCompra, ExcluirTiraOItemDoCalendario) {
    const qint64 id = ordem("PE", 2);
    mostra();
    ASSERT_TRUE(vaiPara(id));
    ASSERT_NE(itemDa(id), nullptr);
    // The answer to the confirmation is queued before the click, because the question is asked and
    // answered while Click() is still running.
    seam.AnswerMessage(ui::mrYes);
    try {
        lista->B_Exclui->Click();
    } catch (const db::EAbort&) {
    }
    EXPECT_EQ(nova(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1").arg(id)), 0);
    // The item has to go without the test opening the list again, so the deletion itself must
    // update the calendar.
    EXPECT_EQ(itemDa(id), nullptr);
}

// ---- The bottom toolbar -----------------------------------------------------------------

TEST_F(ListaOrdemCompra, BotoesPelaSituacaoComESemACondicaoDeAprovar) {
    struct Caso {
        const char* situacao;
        bool aprovacao;  // APROVACAO_ORDEM_COMPRA of the company (the operator is an approver)
        bool fechar, cancelar, aprovar;
        const char* dicas[4];
        int desfaz;  // the button with the undo picture: 1..4, 0 none
    };
    const char* F = "Fecha Ordem Compra";
    const char* C = "Cancela Aprovação";
    const char* K = "Calcula Ordem Compra";
    const char* A = "Aprova Ordem Compra";
    // Closing is open to pending and closed orders, cancelling to pending and cancelled ones.
    // Approving needs a closed or approved order and also the company's parameter: "FE" and "AP"
    // appear twice to show the button going off without it. The hint still follows the situation,
    // so an approved order keeps the undo hint on a disabled button.
    const Caso casos[] = {
        {"PE", true, true, true, false, {F, C, K, A}, 0},
        {"FE", true, true, false, true, {"Desfazer fechamento", C, K, A}, 1},
        {"FE", false, true, false, false, {"Desfazer fechamento", C, K, A}, 1},
        {"CA", true, false, true, false, {F, "Desfazer cancelamento", K, A}, 2},
        {"AC", true, false, false, false, {F, C, "Desfazer calculo de acerto", A}, 3},
        {"AP", true, false, false, true, {F, C, K, "Desfazer aprovação"}, 4},
        {"AP", false, false, false, false, {F, C, K, "Desfazer aprovação"}, 4},
        {"RE", true, false, false, false, {F, C, K, A}, 0},
    };
    const char* imagens[] = {"ImageFechar", "ImageCancelar", "ImageCalcular", "ImageAprovar"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + (c.aprovacao ? " aprova" : ""));
        base.exec(QStringLiteral("update orbex_pec.parametros set aprovacao_ordem_compra = %1 where codigo_empresa = 1")
                      .arg(c.aprovacao ? 1 : 0));
        const qint64 id = ordem(c.situacao, 1);
        mostra();
        ASSERT_TRUE(vaiPara(id));
        ui::TSpeedButton* botoes[] = {lista->SpeedButton1, lista->SpeedButton2, lista->SpeedButton3, lista->SpeedButton4};
        EXPECT_EQ(botoes[0]->Enabled(), c.fechar);
        EXPECT_EQ(botoes[1]->Enabled(), c.cancelar);
        // The calculate button stays disabled in these cases, even for "AC", where its hint and
        // picture are those of an undo.
        EXPECT_FALSE(botoes[2]->Enabled());
        EXPECT_EQ(botoes[3]->Enabled(), c.aprovar);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(botoes[i]->Hint(), QString::fromUtf8(c.dicas[i])) << i;
            // The picture is compared by the name kept in a property of the button. desfaz counts
            // from 1, so a value of 2 expects the return picture on botoes[1] and the normal ones
            // elsewhere.
            EXPECT_EQ(botoes[i]->property(kPropriedadeImagem).toString(),
                      QString::fromUtf8(c.desfaz == i + 1 ? "ImageRetorna" : imagens[i]))
                << i;
        }
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(ListaOrdemCompra, AcoesDaBarraEspelhamNaLinhaEGravamOHistorico) {
    struct Caso {
        const char* nome;
        const char* de;
        int botao;  // 1 Fechar, 2 Cancelar, 4 Aprovar
        const char* para;
        const char* descricao;
        bool fechamento;  // today and the operator; else both empty (approval keeps them)
        const char* historico;
    } casos[] = {
        {"fecha", "PE", 1, "FE", "Fechada", true, ""},
        {"reabre", "FE", 1, "PE", "Pendente", false, ""},
        {"cancela", "PE", 2, "CA", "Cancelada", false, ""},
        {"desfaz_cancelamento", "CA", 2, "PE", "Pendente", false, ""},
        {"aprova", "FE", 4, "AP", "Aprovada", false, "AP"},
        {"desfaz_aprovacao", "AP", 4, "FE", "Fechada", true, "CA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 id = ordem(c.de, 1);
        mostra();
        ASSERT_TRUE(vaiPara(id));
        // Both directions of the approval button ask for the login, so the answer is queued for
        // either.
        if (c.botao == 4) login();
        // A reason is asked for when an order is cancelled, not when the cancellation is undone;
        // no handler is registered for the latter. The captures by reference hold because the
        // dialog opens within this round's click.
        if (c.botao == 2 && QLatin1String(c.de) != QLatin1String("CA"))
            seam.OnShowModal([&](QWidget& janela) {
                auto& dialogo = dynamic_cast<TF_JustificativaOrdemCompraGado&>(janela);
                edita();  // as typing into the memo does
                campo("JUSTIFICATIVA_CANCELAMENTO").SetAsString(QStringLiteral("Desistência do pecuarista"));
                dialogo.B_Sair->Click();
                return static_cast<int>(ui::mrNone);
            });
        ui::TSpeedButton* botao = c.botao == 1 ? lista->SpeedButton1 : c.botao == 2 ? lista->SpeedButton2 : lista->SpeedButton4;
        // Checked before the click, so that a disabled button is reported as such and not as a
        // wrong situation further down.
        ASSERT_TRUE(botao->Enabled());
        clica(botao);
        EXPECT_EQ(coluna(id, "situacao").toString(), QString::fromUtf8(c.para));
        // The action may have left another row current, so the order is located again before its
        // fields are read.
        ASSERT_TRUE(vaiPara(id));
        EXPECT_EQ(campo("Situação").AsString(), QString::fromUtf8(c.para));
        EXPECT_EQ(campo("Descrição Situação").AsString(), QString::fromUtf8(c.descricao));
        // The closing stamp is expected after a closing and after an undone approval, and must be
        // cleared when the order goes back to pending or is cancelled.
        if (c.fechamento) {
            EXPECT_EQ(campo("DATA_FECHAMENTO").AsDateTime().date(), kHoje);
            EXPECT_EQ(campo("USUARIO_FECHAMENTO").AsString(), UsuarioBanco());
        } else if (QLatin1String(c.para) != QLatin1String("AP")) {
            EXPECT_TRUE(campo("DATA_FECHAMENTO").IsNull());
            EXPECT_TRUE(campo("USUARIO_FECHAMENTO").IsNull());
        }
        EXPECT_EQ(historico(id), QString::fromUtf8(c.historico));
        // The mirrored row is what the database holds: nothing waits to be written.
        EXPECT_FALSE(lista->MainTable.UpdatesPending());
        // The toolbar follows the new situation.
        const bool fechada = QLatin1String(c.para) == QLatin1String("FE");
        EXPECT_EQ(lista->SpeedButton1->Hint(), fechada ? QStringLiteral("Desfazer fechamento") : QStringLiteral("Fecha Ordem Compra"));
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(ListaOrdemCompra, FecharComItemAcimaDaTabelaEJustificativaVaziaNaoGravaMaisNada) {
    const qint64 id = ordem("PE", 1);
    // An item in situation "AM" makes the closing ask for a justification of the price first,
    // through a dialog that the handler below answers.
    base.exec(QStringLiteral("update orbex_pec.item_ordem_compra_gado set situacao = 'AM' where id_ordem_compra_gado = %1").arg(id));
    mostra();
    ASSERT_TRUE(vaiPara(id));
    seam.OnShowModal([&](QWidget& janela) {
        auto& dialogo = dynamic_cast<TF_OrdemCompraJustificativaPreco&>(janela);
        // Blanks alone count as no justification: the text is not empty, yet the closing must be
        // refused.
        dialogo.MemoJustificativa->SetText(QStringLiteral("  "));
        dialogo.B_Sair->Click();
        return static_cast<int>(ui::mrNone);
    });
    seam.messages.clear();
    clica(lista->SpeedButton1);
    EXPECT_TRUE(mostrou(QStringLiteral("Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços")));
    // The refusal comes midway, so the table is left in edit with the situation still pending. The
    // check that the justification column is null shows that the blanks did not reach the
    // database.
    EXPECT_EQ(lista->MainTable.State(), db::DataSetState::Edit);
    EXPECT_EQ(campo("Situação").AsString(), QStringLiteral("PE"));
    EXPECT_TRUE(coluna(id, "justificativa_acima_tabela").isNull());
    EXPECT_EQ(historico(id), QString());
    // Drops the edit left open by the refusal before the list is torn down.
    lista->MainTable.Cancel();
}

TEST_F(ListaOrdemCompra, FecharComOWorkflowDePrecoAprovaDeUmaVez) {
    // Both settings are needed here: the price workflow replaces the separate approval step, and
    // the approval parameter is what makes an order need one.
    base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set aprovacao_preco_acima_wf = 1 where codigo_empresa = 1;"
                             "update orbex_pec.parametros set aprovacao_ordem_compra = 1 where codigo_empresa = 1"));
    const qint64 id = ordem("PE", 1);
    mostra();
    ASSERT_TRUE(vaiPara(id));
    // One click takes the order from pending to approved. No login answer is registered, since
    // this path does not ask for one, yet the history must still record the approval.
    clica(lista->SpeedButton1);
    EXPECT_EQ(coluna(id, "situacao").toString(), QStringLiteral("AP"));
    EXPECT_EQ(campo("Situação").AsString(), QStringLiteral("AP"));
    EXPECT_EQ(historico(id), QStringLiteral("AP"));
}

TEST_F(ListaOrdemCompra, AprovarPedeLoginEAPermissaoDoUsuarioDaSessao) {
    struct Caso {
        const char* nome;
        bool senhaCerta;
        bool aprovador;
        const char* mensagem;
    } casos[] = {
        {"senha_errada", false, true, "Usuário e Senha não conferem!"},
        {"sem_permissao", true, false, "Usuário sem permissão para esta operação!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.aprovador)
            base.exec(QStringLiteral("delete from orbex_pec.permissao_aprovacao where codigo_empresa = 1 and usuario = 'OPERADOR'"));
        const qint64 id = ordem("FE", 1);
        mostra();
        ASSERT_TRUE(vaiPara(id));
        login(c.senhaCerta ? std::nullopt : std::optional<QString>(QStringLiteral("nao-e-a-senha")));
        // Enabled by hand so that the click reaches the check inside the action, whatever the
        // toolbar decided from the permission. The action must refuse without relying on a
        // disabled button.
        lista->SpeedButton4->SetEnabled(true);
        seam.messages.clear();
        clica(lista->SpeedButton4);
        EXPECT_TRUE(mostrou(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(coluna(id, "situacao").toString(), QStringLiteral("FE"));
        EXPECT_EQ(campo("Situação").AsString(), QStringLiteral("FE"));
        EXPECT_EQ(historico(id), QString());
        lista->Free();
        lista = nullptr;
    }
}

// ---- Totals -------------------------------------------------------------------------------

TEST_F(ListaOrdemCompra, TotaisComAsMesmasCondicoesDaLista) {
    // The second item adds 10 × 17 × 290 = 49,300 to the first. The head count is a column of the
    // order, set to 30 to agree with its items of 20 and 10.
    const qint64 id = ordem("PE", 1, [](OrdemCompraBuilder& b) {
        b.item(2, 10, 17, 290).coluna(QStringLiteral("cabeca"), 30);
    });
    mostra();
    // The list is closed to change its parameter and opened again before AbreTotais(), so that
    // list and totals work with the same conditions.
    lista->MainTable.Close();
    lista->MainTable.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(id);
    lista->MainTable.Open();
    lista->AbreTotais();
    // 20 × 18,5 @ × 310 + 10 × 17 @ × 290 = 114.700 + 49.300.
    EXPECT_EQ(lista->Q_TotalOrdemCompra.FieldByName(QStringLiteral("QUANTIDADE_ORDENS")).AsInteger(), 1);
    EXPECT_EQ(lista->Q_TotalOrdemCompra.FieldByName(QStringLiteral("CABECAS")).AsFloat(), 30);
    EXPECT_EQ(lista->Q_TotalOrdemCompra.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 164000.0);
    EXPECT_EQ(lista->DBText4->Caption(), QStringLiteral("164.000,00"));
    // An order not in the situations listed counts nothing.
    lista->MainTable.Close();
    // The query has six situation slots. Filling them all with "RE" shuts out the pending order,
    // although its number is still set from the first half of the test.
    for (int i = 1; i <= 6; ++i) lista->MainTable.ParamByName(QStringLiteral("SITUACAO%1").arg(i)).SetAsString(QStringLiteral("RE"));
    lista->MainTable.Open();
    lista->AbreTotais();
    EXPECT_EQ(lista->Q_TotalOrdemCompra.FieldByName(QStringLiteral("QUANTIDADE_ORDENS")).AsInteger(), 0);
    // With no order counted the sum must read as zero.
    EXPECT_EQ(lista->Q_TotalOrdemCompra.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 0);
}

TEST_F(ListaOrdemCompra, TotaisFormatadosJaNaPrimeiraAbertura) {
    // A base date far from the demo's orders, so that the window holds only these two.
    const QDate base = kHoje.addDays(3000);
    // Replaces the clock from SetUp and has to come before mostra(), which takes the window's
    // centre from it. The orders at 3000 and 3001 days then fall on the centre and the day after.
    setServerClock([base] { return QDateTime(base, QTime(14, 25, 0)); });
    ordem("PE", 3000, [](OrdemCompraBuilder& b) { b.coluna(QStringLiteral("cabeca"), 1200); });
    ordem("AP", 3001, [](OrdemCompraBuilder& b) {
        b.item(2, 10, 17, 290).coluna(QStringLiteral("cabeca"), 3006);
    });
    // The show's Localiza opens the totals once: they show formatted from the start.
    mostra();
    // The captions are compared as shown, with a dot for thousands and a comma for decimals: 1200
    // + 3006 heads read "4.206". The numbers alone would not reveal a format applied after the
    // first opening.
    EXPECT_EQ(lista->DBText1->Caption(), QStringLiteral("2"));
    EXPECT_EQ(lista->DBText2->Caption(), QStringLiteral("4.206"));
    // 20 × 18,5 @ × 310 twice + 10 × 17 @ × 290 = 2 × 114.700 + 49.300.
    EXPECT_EQ(lista->DBText4->Caption(), QStringLiteral("278.700,00"));
}

// ---- The search dialog -----------------------------------------------------------------

class PesquisaOrdemCompra : public ListaOrdemCompra {
protected:
    void SetUp() override {
        ListaOrdemCompra::SetUp();
        // List and dialog are open before the test body creates its orders. That works because
        // busca() runs the query again.
        mostra();
        lista->B_Pesquisa_Principal->Click();
        // The click fills the global pointer; the fixture borrows the dialog and does not free it.
        // The fatal checks stop the test body from running with a null or hidden dialog.
        p = F_OrdemCompraPesquisa;
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->isVisible());
    }
    // Runs the search; the keys of the orders listed.
    std::vector<qint64> busca() {
        // The search button opens the list again with the dialog's criteria. The walk leaves the
        // table past its last row, so locate an order before reading its fields.
        p->SpeedButton1->Click();
        std::vector<qint64> ids;
        for (lista->MainTable.First(); !lista->MainTable.Eof(); lista->MainTable.Next())
            ids.push_back(campo("Número Ordem Compra").AsInteger());
        return ids;
    }
    static bool tem(const std::vector<qint64>& ids, qint64 id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    qint64 codigoDoPecuarista(qint64 ordem) const {
        // The dialog takes the farmer's code, which is not the internal id that the order stores;
        // this query goes from one to the other.
        return valor(QStringLiteral("select e.codigo_entidade from orbex_ven.entidade e join orbex_pec.ordem_compra_gado o"
                                    " on o.id_entidade_proprietario = e.id_entidade where o.id_ordem_compra_gado = %1")
                         .arg(ordem))
            .toLongLong();
    }
    // Types a code into a field and leaves it, as the user does; false when refused.
    bool digita(ui::TNumEdit* edit, double codigo) {
        // Setting the value does not check it. The check of the code runs when the field is left,
        // so the exit handler is called directly, which spares the test from moving the focus. A
        // refusal arrives as EAbort and becomes false.
        edit->SetValue(codigo);
        try {
            edit->OnExit(edit);
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }

    TF_OrdemCompraPesquisa* p = nullptr;
};

TEST_F(PesquisaOrdemCompra, CadaCriterioSozinho) {
    const qint64 a = ordem("PE", 1), b = ordem("FE", 2);
    // This order has items 1 and 2. It separates a search that looks through the items from one
    // that looks at the first alone.
    const qint64 vaca = ordem("PE", 3, [](OrdemCompraBuilder& o) { o.item(2, 5, 16, 280); });
    // Takes the entity with the lowest id among those related to type 6, so the test does not
    // depend on a fixed key of the demo.
    const qint64 assessorId = nova(QStringLiteral("select e.id_entidade from orbex_ven.entidade e join orbex_ven.relacionamento_entidade r"
                                                  " on r.id_entidade = e.id_entidade join orbex_ven.tipo_entidade t"
                                                  " on t.id_tipo_entidade = r.id_tipo_entidade where t.codigo_tipo_entidade = 6"
                                                  " order by e.id_entidade limit 1"));
    const qint64 assessorCodigo =
        nova(QStringLiteral("select codigo_entidade from orbex_ven.entidade where id_entidade = %1").arg(assessorId));
    // The adviser is first removed from the orders that have him and then given to `a` alone.
    // Without the first step a demo order could turn up too and break the exact comparison below.
    base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set id_entidade_acessor = null"
                             " where id_entidade_acessor = %1;"
                             "update orbex_pec.ordem_compra_gado set id_entidade_acessor = %1 where id_ordem_compra_gado = %2")
                  .arg(assessorId)
                  .arg(a));
    // Without any criterion, every order of the situations ticked (cancelled ones not).
    std::vector<qint64> todos = busca();
    EXPECT_TRUE(tem(todos, a) && tem(todos, b) && tem(todos, vaca));

    p->NumEdit6->SetValue(static_cast<double>(b));
    EXPECT_EQ(busca(), std::vector<qint64>{b});
    // Zero switches a criterion off. Each one is reset before the next is tried, because criteria
    // left set would be combined.
    p->NumEdit6->SetValue(0);

    ASSERT_TRUE(digita(p->NumEdit4, static_cast<double>(assessorCodigo)));
    EXPECT_EQ(busca(), std::vector<qint64>{a});
    ASSERT_TRUE(digita(p->NumEdit4, 0));
    EXPECT_EQ(p->Label6->Caption(), QStringLiteral("<Todos>"));

    ASSERT_TRUE(digita(p->NumEdit5, static_cast<double>(codigoDoPecuarista(b))));
    // The exact match holds as long as the farmer of `b` has no other order among those listed.
    EXPECT_EQ(busca(), std::vector<qint64>{b});
    ASSERT_TRUE(digita(p->NumEdit5, 0));

    // Searches for orders that have an item 2. The order `vaca` qualifies through its second item,
    // although its first is 1.
    p->DBLookupComboBox1->SetKeyValue(2);
    const std::vector<qint64> vacas = busca();
    EXPECT_TRUE(tem(vacas, vaca));
    EXPECT_FALSE(tem(vacas, a));
    p->DBLookupComboBox1->SetKeyValue(0);
    EXPECT_TRUE(tem(busca(), a));
    // The totals follow the same criteria.
    p->NumEdit6->SetValue(static_cast<double>(a));
    // The result is not needed here; the call reruns the search, which must also refresh the
    // totals without AbreTotais() being called by the test.
    busca();
    EXPECT_EQ(lista->Q_TotalOrdemCompra.FieldByName(QStringLiteral("QUANTIDADE_ORDENS")).AsInteger(), 1);
}

TEST_F(PesquisaOrdemCompra, SituacoesTodasDesmarcadasNaoListamNada) {
    const qint64 pendente = ordem("PE", 1), cancelada = ordem("CA", 1);
    // With no situation ticked the filter must match nothing. Treating an empty choice as no
    // filter would list everything instead.
    for (ui::TCheckBox* c : {p->CheckBox1, p->CheckBox2, p->CheckBox3, p->CheckBox4, p->CheckBox5, p->CheckBox6})
        c->SetChecked(false);
    EXPECT_TRUE(busca().empty());
    // "Canceladas" alone: the cancelled orders only.
    p->CheckBox6->SetChecked(true);
    const std::vector<qint64> ids = busca();
    EXPECT_TRUE(tem(ids, cancelada));
    EXPECT_FALSE(tem(ids, pendente));
    for (lista->MainTable.First(); !lista->MainTable.Eof(); lista->MainTable.Next())
        EXPECT_EQ(campo("Situação").AsString(), QStringLiteral("CA"));
}

TEST_F(PesquisaOrdemCompra, PeriodoSoComSelecionarData) {
    const qint64 hoje = ordem("PE", 0), amanha = ordem("PE", 1);
    EXPECT_FALSE(p->RadioGroup1->Enabled());
    // The show put today into both dates; without the box they filter nothing.
    EXPECT_EQ(p->AdrockDateTimeEdit1->Date(), kHoje);
    // Both orders are found although the two dates hold today, so the dates count for nothing
    // until the box is ticked.
    std::vector<qint64> ids = busca();
    EXPECT_TRUE(tem(ids, hoje) && tem(ids, amanha));
    p->CheckBox7->SetChecked(true);
    EXPECT_TRUE(p->RadioGroup1->Enabled());
    EXPECT_EQ(p->AdrockDateTimeEdit1->Date(), kHoje);
    EXPECT_EQ(p->RadioGroup1->ItemIndex(), 1);  // "Abate"
    // Now both bounds are today: the order for today stays and the one for tomorrow drops out.
    ids = busca();
    EXPECT_TRUE(tem(ids, hoje));
    EXPECT_FALSE(tem(ids, amanha));
    // An empty bound: both bounds are the server's today.
    p->AdrockDateTimeEdit2->SetDate(QDate());
    ids = busca();
    EXPECT_TRUE(tem(ids, hoje));
    EXPECT_FALSE(tem(ids, amanha));
}

TEST_F(PesquisaOrdemCompra, PecuaristaNotaAchaOrdemDeOutroPecuarista) {
    // Two orders with different farmers. The search below uses the farmer of the second and must
    // find the first, through the invoice of its settlement.
    const qint64 ordemA = ordem("RE", 1), ordemB = ordem("PE", 2);
    const qint64 fornecedor = entidadeDaOrdem(base, ordemB);
    // A settlement of order A whose invoice came from order B's farmer, and a
    // complement invoice of order B's farmer on order B itself (not counted).
    for (const auto& [o, tipo] : {std::pair<qint64, const char*>{ordemA, "F"}, {ordemB, "C"}}) {
        // The invoice is numbered by max + 1 and read back by max, and currval returns the
        // settlement number just drawn in this session. The statements therefore have to run in
        // this order and on one connection.
        base.exec(QStringLiteral("insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, cancelado)"
                                 " values (nextval('orbex_pec.sq_acerto'), %1, localtimestamp(0), 0);"
                                 "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor)"
                                 " values ((select coalesce(max(sequencial_nota_entrada), 0) + 1 from orbex_mat.nota_entrada), 1, %2);"
                                 "insert into orbex_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota,"
                                 " sequencial_nota_entrada) values ((select coalesce(max(id_acerto_nota_fiscal), 0) + 1"
                                 " from orbex_pec.acerto_nota_fiscal), currval('orbex_pec.sq_acerto'), '%3',"
                                 " (select max(sequencial_nota_entrada) from orbex_mat.nota_entrada))")
                      .arg(o)
                      .arg(fornecedor)
                      .arg(QString::fromLatin1(tipo)));
    }
    ASSERT_TRUE(digita(p->NumEdit1, static_cast<double>(codigoDoPecuarista(ordemB))));
    // The order that belongs to this farmer must stay out: its invoice is of type "C", and this
    // field looks at invoices, not at the order's own farmer.
    EXPECT_EQ(busca(), std::vector<qint64>{ordemA});
}

TEST_F(PesquisaOrdemCompra, OsDoisCamposDePecuaristaSeDesabilitam) {
    const qint64 codigo = codigoDoPecuarista(ordem("PE", 1));
    // The two fields exclude each other: filling one disables the other and its search button, and
    // zero frees them again. The test goes through it in both directions, as each field has its
    // own exit handler.
    ASSERT_TRUE(digita(p->NumEdit5, static_cast<double>(codigo)));
    EXPECT_FALSE(p->NumEdit1->Enabled());
    EXPECT_FALSE(p->SpeedButton4->Enabled());
    ASSERT_TRUE(digita(p->NumEdit5, 0));
    EXPECT_TRUE(p->NumEdit1->Enabled());
    ASSERT_TRUE(digita(p->NumEdit1, static_cast<double>(codigo)));
    EXPECT_FALSE(p->NumEdit5->Enabled());
    EXPECT_FALSE(p->SpeedButton3->Enabled());
    ASSERT_TRUE(digita(p->NumEdit1, 0));
    // A code that is no farmer: refused, and the other field stays disabled.
    const qint64 assessor = nova(QStringLiteral("select e.codigo_entidade from orbex_ven.entidade e"
                                                " where not exists (select 1 from orbex_ven.relacionamento_entidade r"
                                                "  join orbex_ven.tipo_entidade t on t.id_tipo_entidade = r.id_tipo_entidade"
                                                "  where r.id_entidade = e.id_entidade and t.codigo_tipo_entidade = 5)"
                                                " order by 1 limit 1"));
    seam.messages.clear();
    EXPECT_FALSE(digita(p->NumEdit5, static_cast<double>(assessor)));
    EXPECT_TRUE(mostrou(QStringLiteral("O Código selecionado não é um pecuarista válido! ")));
    EXPECT_FALSE(p->NumEdit1->Enabled());
    EXPECT_TRUE(p->Label7->Caption().isEmpty());
}

TEST_F(PesquisaOrdemCompra, TextoComAspasEPontoEVirgulaNaoAchaNadaENadaMuda) {
    const qint64 antes = nova(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado"));
    // The field has to be on the visible page before it can take the focus.
    p->PageControl1->SetActivePage(p->TabSheet1);
    p->NumEdit6->SetFocus();
    // Sent as key presses to the inner widget, so the text goes through the edit's own handling of
    // keys, which SetValue() would bypass. Whatever remains of it must act as a value in the
    // search and not as part of the SQL.
    QTest::keyClicks(p->NumEdit6->Widget(), QStringLiteral("9'; delete from orbex_pec.ordem_compra_gado; --"));
    EXPECT_TRUE(busca().empty());
    EXPECT_EQ(nova(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado")), antes);
}

// ---- The scheduling dialogs ----------------------------------------------------------------

class EscalaOrdemCompra : public ListaOrdemCompra {
protected:
    // A day no demo order uses.
    static constexpr int kDia = 40;
    // Forty days ahead also lies outside the list's 29-day window; these tests open the dialogs
    // directly and do not need the list.
    QDate dia() const { return kHoje.addDays(kDia); }
    QString previsao() const {
        // Gives "F" for a closed forecast, "P" for a reopened one and "-" when the day has no row,
        // because max() over no rows is null.
        return valor(QStringLiteral("select coalesce(max(situacao), '-') from orbex_pec.escala_abate_previsao"
                                    " where id_linha_producao = 1 and data_abate = current_date + %1")
                         .arg(kDia))
            .toString();
    }
    // Clicks the dialog's button as the user does; the silent abort of a refusal stays inside.
    static void clicaNoDialogo(ui::TSpeedButton* b) {
        try {
            b->Click();
        } catch (const db::EAbort&) {
        }
    }
    void fechaPrevisao(const QString& caption) {
        auto* d = ui::Create<TF_OrdemCompraFecharPrevisaoEscala>(nullptr);
        // Day, line and caption are set before Show(), in the way the list's button prepares the
        // dialog. The caption is what differs between a call that closes and one that reopens.
        d->vDataAbate = QDateTime(dia(), QTime(0, 0));
        d->vIdLinhaProducao = 1;
        d->btnFechar->SetCaption(caption);
        d->Show();
        clicaNoDialogo(d->btnFechar);
        d->Free();
    }
    void reprograma(qint64 id, const QDate& abate, const QDate& embarque) {
        auto* d = ui::Create<TF_OrdemCompraReprogramar>(nullptr, static_cast<double>(id));
        d->Show();
        // The dates are entered after Show(), so they replace whatever the dialog filled in while
        // opening. An invalid QDate leaves the field empty.
        d->edtDataAbate->SetDate(abate);
        d->edtDataEmbarque->SetDate(embarque);
        // Cleared first, so that a success of the previous case cannot pass for one of this case.
        resultado = ui::mrNone;
        // No abort is caught here: a refusal in this dialog has to end with its message and a
        // normal return. The result is read before Free(), as the dialog is gone afterwards.
        d->btnReprogramar->Click();
        resultado = d->ModalResult();
        d->Free();
    }
    int resultado = 0;
};

TEST_F(EscalaOrdemCompra, FechaAPrevisaoSoComTodasAsOrdensDoDiaFechadasAprovadasRecebidasOuCanceladas) {
    const QString kTodas = QStringLiteral("É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! ");
    const QString kNenhuma = QStringLiteral("Não possui ordem de compra para esta data informada!");
    struct Caso {
        std::vector<const char*> situacoes;
        const QString* recusa;  // nullptr: closed
    };
    // One unfinished order is enough to refuse the day, even beside an approved or closed one.
    // Cancelled orders do not stand in the way, although the message does not name them. A day
    // without orders has a message of its own.
    const Caso casos[] = {
        {{"AP", "FE"}, nullptr}, {{"RE", "CA"}, nullptr}, {{"AP", "PE"}, &kTodas},
        {{"FE", "AC"}, &kTodas}, {{}, &kNenhuma},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacoes.size());
        // The cases share one day, so the forecast is removed and the orders of the previous case
        // are moved to day 100. Otherwise a pending order from one case would spoil the next.
        base.exec(QStringLiteral("delete from orbex_pec.escala_abate_previsao where data_abate = current_date + %1;"
                                 "update orbex_pec.ordem_compra_gado set data_abate = current_date + 100"
                                 " where data_abate = current_date + %1")
                      .arg(kDia));
        for (const char* sit : c.situacoes) ordem(sit, kDia);
        seam.messages.clear();
        fechaPrevisao(QStringLiteral("&Fechar Previsão Abate"));
        // The question is expected in the refused cases too, so it comes before the check of the
        // orders.
        EXPECT_TRUE(mostrou(QStringLiteral("Deseja Fechar a Previsão da Escala de Abate?")));
        if (c.recusa != nullptr) {
            EXPECT_TRUE(mostrou(*c.recusa));
            EXPECT_EQ(previsao(), QStringLiteral("-"));
        } else {
            EXPECT_EQ(previsao(), QStringLiteral("F"));
        }
    }
}

TEST_F(EscalaOrdemCompra, ReabrirRecusadoQuandoAEscalaDeUmLoteJaFechou) {
    // The order is approved so that its day can be closed, and it has a lot because the later
    // refusal depends on the lot's closing date.
    const qint64 id = ordem("AP", kDia, [](OrdemCompraBuilder& b) { b.lote({testsupport::PrecoLote{}}); });
    fechaPrevisao(QStringLiteral("&Fechar Previsão Abate"));
    ASSERT_EQ(previsao(), QStringLiteral("F"));
    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_fechamento = localtimestamp(0) where id_ordem_compra_gado = %1").arg(id));
    seam.messages.clear();
    fechaPrevisao(QStringLiteral("&Reabrir Previsão Abate"));
    EXPECT_TRUE(mostrou(QStringLiteral("Não é permitido reabrir a previsão de abate, pois a escala já está fechada! ")));
    EXPECT_EQ(previsao(), QStringLiteral("F"));
    // With the lot open again the same call succeeds. The result "P" shows that the forecast row
    // is kept and changed, since a deleted row would read "-".
    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_fechamento = null where id_ordem_compra_gado = %1").arg(id));
    fechaPrevisao(QStringLiteral("&Reabrir Previsão Abate"));
    EXPECT_EQ(previsao(), QStringLiteral("P"));
}

TEST_F(EscalaOrdemCompra, OBotaoDaListaPassaODiaALinhaEOTextoEDepoisRecarrega) {
    const qint64 id = ordem("AP", 1);
    // If the day already has a forecast, that row stays as it is. The caption checked after the
    // show confirms that the day counts as closed.
    base.exec(QStringLiteral("insert into orbex_pec.escala_abate_previsao (id_linha_producao, data_abate, situacao, usuario)"
                             " values (1, current_date + 1, 'F', 'SUPERVISOR') on conflict do nothing"));
    mostra();
    ASSERT_TRUE(vaiPara(id));
    EXPECT_EQ(lista->btnFecharPrevisao->Caption(), QStringLiteral("&Reabrir Previsão Abate"));
    // Runs while the list's button waits for the dialog, so it sees what the list handed over:
    // day, line, caption and hint, all for reopening.
    seam.OnShowModal([&](QWidget& janela) {
        auto& d = dynamic_cast<TF_OrdemCompraFecharPrevisaoEscala&>(janela);
        EXPECT_EQ(d.vDataAbate.date(), kHoje.addDays(1));
        EXPECT_EQ(d.vIdLinhaProducao, 1);
        EXPECT_EQ(d.btnFechar->Caption(), QStringLiteral("&Reabrir Previsão Abate"));
        EXPECT_EQ(d.btnFechar->Hint(), QStringLiteral("Reabrir previsão de Escala de Abate por linha"));
        EXPECT_EQ(d.edtDataAbate->Date(), kHoje.addDays(1));
        clicaNoDialogo(d.btnFechar);
        return static_cast<int>(ui::mrNone);
    });
    lista->btnFecharPrevisao->Click();
    EXPECT_EQ(valor(QStringLiteral("select situacao from orbex_pec.escala_abate_previsao where id_linha_producao = 1"
                                   " and data_abate = current_date + 1"))
                  .toString(),
              QStringLiteral("P"));
    // The list was reloaded: the order's row reads the reopened forecast.
    ASSERT_TRUE(vaiPara(id));
    EXPECT_EQ(campo("SITUACAO_ESCALA_OC").AsString(), QStringLiteral("P"));
    // The caption has turned round without the list being shown again, so the reload also
    // refreshed the button for the current row.
    EXPECT_EQ(lista->btnFecharPrevisao->Caption(), QStringLiteral("&Fechar Previsão Abate"));
}

TEST_F(EscalaOrdemCompra, ReprogramarHojeAceitoOntemEIniciadoOuAceitoRecusados) {
    struct Caso {
        const char* nome;
        int abate, embarque;  // days from today; 99: empty
        int aceiteEmpresa;
        const char* futuro;  // the order's futures answer, nullptr none
        bool iniciado;
        const char* recusa;  // nullptr: moved
    };
    // The last three rows separate the conditions of the futures refusal: the company must use the
    // acceptance and the answer must be "A". With either one missing the order moves. In "depois"
    // the shipment falls two days before the slaughter, which is allowed.
    const Caso casos[] = {
        {"hoje", 0, 0, 0, nullptr, false, nullptr},
        {"depois", 5, 3, 0, nullptr, false, nullptr},
        {"ontem", -1, 0, 0, nullptr, false, "A Nova Data de Abate não pode ser menor que HOJE!"},
        {"sem_abate", 99, 0, 0, nullptr, false, "É obrigatório informar a Nova Data de Abate!"},
        {"embarque_ontem", 2, -1, 0, nullptr, false, "A Data Embarque não pode ser menor que HOJE!"},
        {"sem_embarque", 2, 99, 0, nullptr, false, "É obrigatório informar a Data Embarque!"},
        {"abate_iniciado", 2, 2, 0, nullptr, true, "Operação não permitida! O Abate da Ordem de Compra já foi iniciado!"},
        {"futuro_aceito", 2, 2, 1, "A", false, "Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!"},
        {"futuro_aceito_sem_aceite_na_empresa", 2, 2, 0, "A", false, nullptr},
        {"futuro_pendente", 2, 2, 1, "P", false, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set aceite_negociacao_futura = %1 where codigo_empresa = 1")
                      .arg(c.aceiteEmpresa));
        // The order starts 7 days ahead, a day that no case asks for, so an unchanged date cannot
        // be mistaken for a move.
        const qint64 id = ordem("PE", 7, [&](OrdemCompraBuilder& b) {
            b.lote({testsupport::PrecoLote{}});
            if (c.futuro != nullptr)
                b.coluna(QStringLiteral("negociacao_mercado_futuro"), 1)
                    .coluna(QStringLiteral("situacao_negociacao_m_futuro"), QString::fromUtf8(c.futuro));
        });
        // A slaughter counts as started once a record exists for one of the order's lots; that is
        // why each order here is given a lot.
        if (c.iniciado)
            base.exec(QStringLiteral("insert into orbex_pec.registro_abate (id_registro_abate, id_lote_abate)"
                                     " select coalesce((select max(id_registro_abate) from orbex_pec.registro_abate), 0) + 1,"
                                     " min(id_lote_abate) from orbex_pec.lote_abate where id_ordem_compra_gado = %1")
                          .arg(id));
        seam.messages.clear();
        reprograma(id, c.abate == 99 ? QDate() : kHoje.addDays(c.abate), c.embarque == 99 ? QDate() : kHoje.addDays(c.embarque));
        if (c.recusa != nullptr) {
            EXPECT_TRUE(mostrou(QString::fromUtf8(c.recusa)));
            EXPECT_EQ(coluna(id, "data_abate").toDateTime().date(), kHoje.addDays(7));
            // The caller learns from this result whether to reload, so a refusal must not report
            // mrOk.
            EXPECT_NE(resultado, static_cast<int>(ui::mrOk));
        } else {
            EXPECT_TRUE(mostrou(QStringLiteral("Deseja mover a ordem de compra para nova data informada?")));
            // Compared with the time included: the stored values must be midnight, not the 14:25
            // of the server's clock.
            EXPECT_EQ(coluna(id, "data_abate").toDateTime(), QDateTime(kHoje.addDays(c.abate), QTime(0, 0)));
            EXPECT_EQ(coluna(id, "data_embarque").toDateTime(), QDateTime(kHoje.addDays(c.embarque), QTime(0, 0)));
            EXPECT_EQ(resultado, static_cast<int>(ui::mrOk));
        }
    }
}

}  // namespace
