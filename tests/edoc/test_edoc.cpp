// The console of electronic documents on a fresh clone of the demo plant, against the
// stand-in e-doc manager on 127.0.0.1 (tests/support/ManagerEdocTeste), headless with
// the scripted seam.
//
//   entries      the order's invoices, one NF-e and the notes of a shipping list, each
//                with documents and empty; the requests the manager receives (cookie,
//                certificate query, communication check)
//   settings     each missing setting's message; a failed load forgets the manager
//                loaded before
//   certificate  the strip on each side of the warning threshold, today, expired, an
//                empty reply and a manager exception
//   log          colours and bold; the installation abroad (5860) shows every line
//   failure      a manager refused, at HTTP 500 or too slow: the failure panel and the
//                no-control state, in bounded time
//   selection    ticked rows, an invoice and its return of equal numbers, a filtered
//                view, the first 50 of a shipping list, re-deliveries; the guards of
//                send and resolve
//   routines     the reply line of a note, the expired certificate, the TX2 kept, the
//                numbering refresh, the EPEC watch, the ICMS guides, the category flag

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// Compared as a whole against the dialog texts, so one changed character in the console's message
// fails the tests that use it.
const QString kAtencaoSemDocumento = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");
// Matched only as the ending of the panel's text, because what stands before it in the memo is
// left open by the tests.
const QString kFalhaManager =
    QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.");

class Console : public ::testing::Test {
protected:
    // Runs after the fixture's members are built, so the form is created with the session, the
    // dialog seam and the manager already in place.
    void SetUp() override { console = ui::Create<TF_eDoc>(nullptr); }
    void TearDown() override {
        // The form is released through the global F_eDoc and not through `console`; the null test
        // covers a form that is already gone. Clearing the global keeps the next test from
        // starting with a stale pointer. All this happens before the members are destroyed, while
        // the session is still there.
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    // The entry's dialog is answered at once; `mostrado` runs while it is shown.
    void aoMostrar(const std::function<void(TF_eDoc&)>& mostrado = {}) {
        // `mostrado` is captured by value because the handler runs later, when an entry shows the
        // form, and the default argument is a temporary that is gone by then. What the callback
        // itself captures by reference must live until that entry returns, as the tests' locals
        // do.
        seam.OnShowModal([this, mostrado](QWidget& janela) {
            EXPECT_EQ(&janela, console);
            // Expectations placed inside a callback are never evaluated if the form is not shown,
            // and nothing fails by itself. Checking this counter, or a captured local that starts
            // at the wrong value, is what proves that the callback ran.
            ++vezesMostrado;
            if (mostrado) mostrado(*console);
            // Returning a result here ends the modal call at once, so the entry goes on to its
            // closing steps and returns to the test.
            return int(ui::mrOk);
        });
    }

    // Rows of a key of the session's IN-list scratch table.
    static int chaves(int chave) {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ORBEX.CLAUSULA_IN WHERE CHAVE = :CHAVE")};
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        q.Open();
        return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
    }

    std::string cookieEsperado() const {
        // The CNPJ and the group must agree with those in the certificate query's address, since
        // both come from the same loaded settings. The closing semicolon is part of the expected
        // header.
        return "ManagerAPIWeb=cnpj=11222333000181&grupo=FRIGORIFICO_MS&usuario=faturamento.demo&senha=demo-edoc-senha;";
    }

    QStringList alvos() {
        QStringList lista;
        for (const auto& p : manager->pedidos()) lista << QString::fromStdString(p.alvo);
        return lista;
    }

    // The ids of `q`'s rows whose tick is 1, in the dataset's order.
    static QStringList marcadas(db::Query& q) {
        // A list and not a set, so an invoice present in two ticked rows would appear twice and
        // the order can be compared too.
        QStringList ids;
        // This moves the dataset's cursor and leaves it at the end. A callback that needs a
        // particular row afterwards has to position on it again.
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("SEL")).AsInteger() == 1)
                ids << q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsString();
        return ids;
    }

    // Declared first because the session and the manager are both built from it. Members are
    // initialised in declaration order and destroyed in reverse, so the clone outlives its users.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    // A plain pointer that owns nothing; TearDown() frees the form through the global.
    TF_eDoc* console = nullptr;
    int vezesMostrado = 0;
};

// ---- Entries ------------------------------------------------------------------------------

TEST_F(Console, OrdemDeCompraCarregaOsParametrosEConfereOManager) {
    // The locals start at the opposite of what is expected (`painelFalha` true, `enviaHabilitado`
    // false), so a callback that never ran would fail the checks below.
    QString url;
    bool painelFalha = true;
    bool enviaHabilitado = false;
    // Visibility and enabled state are read while the form is shown, because the entry goes on
    // changing the form's state after the dialog closes.
    aoMostrar([&](TF_eDoc& c) {
        url = c.ServerURL();
        painelFalha = c.pnlStatusComunicacaoManager->isVisibleTo(&c);
        enviaHabilitado = c.btnEnvia->isEnabled();
        EXPECT_EQ(c.PageControl1->ActivePage(), c.TabSheetOrdemCompra);
        EXPECT_FALSE(c.TabSheetNFe->TabVisible());
        EXPECT_TRUE(c.Panel4->isVisibleTo(&c));
        EXPECT_FALSE(c.TimerStandBy.Enabled());
    });
    console->gerenciarOrdemCompra(24550);
    EXPECT_EQ(vezesMostrado, 1);
    EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(u'|').toStdString();
    // The address is host and port only, with no trailing slash; the request targets below supply
    // the path.
    EXPECT_EQ(url, QStringLiteral("http://127.0.0.1:%1").arg(manager->porta()));
    EXPECT_EQ(console->delimitador(), "|");
    EXPECT_FALSE(painelFalha);
    EXPECT_TRUE(enviaHabilitado);
    EXPECT_FALSE(console->FSemControle());
    // A year to go is past the company's 30 days: no warning.
    EXPECT_EQ(console->lblInfoCertificado->Caption(), "");
    EXPECT_EQ(console->ComboBoxMotivoContingencia->Items(),
              (QStringList{"Falha de comunicação com a SEFAZ", "Instabilidade do ambiente autorizador"}));
    const auto pedidos = manager->pedidos();
    // ASSERT and not EXPECT, because the next lines index the three requests and would read past
    // the end of a shorter list.
    ASSERT_EQ(pedidos.size(), 3u);
    // The certificate is asked about before the communication check, and both go out before the
    // status request of the showing. Changing that order in the console breaks these three
    // comparisons.
    EXPECT_EQ(pedidos[0].alvo, "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=FRIGORIFICO_MS&CNPJ=11222333000181");
    EXPECT_EQ(pedidos[1].alvo, "/ManagerAPIWeb/nfe/modo");
    // The show asks the service's status, which sets the mode box and the labels.
    EXPECT_EQ(pedidos[2].alvo, "/ManagerAPIWeb/nfe/status");
    EXPECT_EQ(console->comboModo->Text(), "Normal");
    EXPECT_EQ(console->lblSefaz->Caption(), "Serviço em Operação");
    for (const auto& p : pedidos) {
        EXPECT_EQ(p.metodo, "GET");
        EXPECT_EQ(p.cabecalho("Cookie"), cookieEsperado());
    }
    // The order's flags live only while its dialog is open.
    EXPECT_FALSE(console->V_ExistGuiaRecolhimento);
    EXPECT_FALSE(console->V_ValidaSigSifApuracaoFechamentoAbate);
}

TEST_F(Console, OrdemSemDocumentoAvisaSemPerguntarAoManager) {
    // The handler is installed even though no showing is expected, so that an unwanted one is
    // counted instead of going unnoticed.
    aoMostrar();
    console->gerenciarOrdemCompra(24547);
    EXPECT_EQ(vezesMostrado, 0);
    EXPECT_EQ(seam.Texts(), QStringList{kAtencaoSemDocumento});
    // The order's documents are looked for before the first request goes out, so an order without
    // any costs the manager nothing.
    EXPECT_TRUE(manager->pedidos().empty());
}

TEST_F(Console, OrdemComGuiasDeICMSBloqueiaOCancelamentoEnquantoAberta) {
    // The row ties the guide to order 24550 and to incoming-note sequence 1, the pair that
    // existeGuiaRecolhimentoICMS() is asked about below.
    base.exec(QStringLiteral("insert into orbex_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms,"
                             " id_ordem_compra_gado, sequencial_nota_entrada, numero_guia) values (990001, 24550, 1, 'G-1')"));
    bool guia = false;
    // Copied during the showing because the entry resets the flag before it returns; read
    // afterwards, it would be false with or without a guide.
    aoMostrar([&](TF_eDoc& c) { guia = c.V_ExistGuiaRecolhimento; });
    console->gerenciarOrdemCompra(24550);
    EXPECT_TRUE(guia);
    EXPECT_FALSE(console->V_ExistGuiaRecolhimento);
    // The company's switch decides first; a guide without number does not count.
    EXPECT_TRUE(console->existeGuiaRecolhimentoICMS(24550, 1));
    // Same order, but sequence 2 has no guide: the match is on the pair and not on the order
    // alone.
    EXPECT_FALSE(console->existeGuiaRecolhimentoICMS(24550, 2));
    // The update has no WHERE, which is acceptable only because the clone belongs to this test.
    // The guide's row stays and loses its number, which is enough to turn the answer for sequence
    // 1 from true to false.
    base.exec(QStringLiteral("update orbex_pec.ordem_compra_guia_rec_icms set numero_guia = null"));
    EXPECT_FALSE(console->existeGuiaRecolhimentoICMS(24550, 1));
}

TEST_F(Console, NFeMostraANotaEDevolveSuaSituacao) {
    // Day and month differ on purpose. The stored 2026-03-02 has to come out as 02/03/2026, so a
    // swapped order would show in the protocol text expected below.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'C', protocolo_cancelamento = '135260000000099',"
                             " data_cancelamento = '2026-03-02 10:20:30', usuario_cancelamento = 'OPERADOR'"
                             " where id_nota_fiscal = 700035"));
    QString protocolo;
    bool cancelamento = false;
    // The dataset's field is read while the form is shown and kept in a local, so the check does
    // not depend on the query staying open after the entry.
    aoMostrar([&](TF_eDoc& c) {
        EXPECT_EQ(c.PageControl1->ActivePage(), c.TabSheetNFe);
        EXPECT_FALSE(c.Panel4->isVisibleTo(&c));
        cancelamento = c.GroupCancelamento->isVisibleTo(&c);
        protocolo = c.Q_NFe.FieldByName(QStringLiteral("PROTOCOLO_CANCELAMENTO_NOTA")).AsString();
    });
    // The entry returns the note's situation as it stands when the dialog closes, with code and
    // description: 'C' becomes "Cancelada".
    const TNFe nfe = console->gerenciarNFe(700035);
    EXPECT_EQ(vezesMostrado, 1);
    EXPECT_TRUE(cancelamento);
    EXPECT_EQ(protocolo, "135260000000099 - 02/03/2026 10:20:30");
    EXPECT_EQ(nfe.id_nota, 700035);
    EXPECT_EQ(nfe.situacao, "C");
    EXPECT_EQ(nfe.descricao_situacao, "Cancelada");
    EXPECT_EQ(console->Height(), 605);
    // The same three requests as the entry by purchase order: certificate, mode and status.
    EXPECT_EQ(manager->pedidos().size(), 3u);
}

TEST_F(Console, NFeInexistenteOuDeTerceiroAvisa) {
    // The note still exists but is no longer one the company issued, so the loop covers two
    // different reasons for finding nothing: 700035 has the wrong issuer and 999999 has no row.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set emitente = 1 where id_nota_fiscal = 700035"));
    aoMostrar();
    for (int id : {700035, 999999}) {
        const TNFe nfe = console->gerenciarNFe(id);
        // With nothing to manage the caller gets an id of 0 and an empty situation, and can tell
        // this from a real note by the id.
        EXPECT_EQ(nfe.id_nota, 0);
        EXPECT_EQ(nfe.situacao, "");
    }
    EXPECT_EQ(vezesMostrado, 0);
    EXPECT_EQ(seam.Texts(), (QStringList{kAtencaoSemDocumento, kAtencaoSemDocumento}));
}

TEST_F(Console, NFeDeEmpresaSemNFeMostraOPainelDeImpressaoSemManager) {
    // With this switch off, the entry shows the printing panel in place of the operations panel.
    base.exec(QStringLiteral("update orbex_ven.parametros set utiliza_nfe = 0"));
    bool impressao = false;
    bool operacoes = true;
    aoMostrar([&](TF_eDoc& c) {
        impressao = c.Pnl_Impressao->isVisibleTo(&c);
        operacoes = c.Panel1->isVisibleTo(&c);
        EXPECT_FALSE(c.BtnCancelaFormulario->isEnabled());
    });
    console->gerenciarNFe(700035);
    EXPECT_TRUE(impressao);
    EXPECT_FALSE(operacoes);
    // The company's settings are not loaded: nothing reaches a manager, and the check of
    // the showing finds none.
    EXPECT_TRUE(alvos().isEmpty());
    // Having no manager configured ends in the same no-control state as a manager that does not
    // answer.
    EXPECT_TRUE(console->FSemControle());
}

// ---- Settings -----------------------------------------------------------------------------

struct Ausente {
    const char* coluna;
    const char* mensagem;
};

// Combines the console fixture with a parameter, so SetUp() and the clone are made anew for each
// case.
class ParametroAusente : public Console, public ::testing::WithParamInterface<Ausente> {};

TEST_P(ParametroAusente, AvisaEEsqueceOManagerCarregadoAntes) {
    aoMostrar();
    console->gerenciarOrdemCompra(24550);
    // Proves that a manager was really loaded; without it, the later check for an empty address
    // could pass on a form that had never loaded one.
    ASSERT_FALSE(console->ServerURL().isEmpty());
    // The count after a good load is the baseline; the calls made after the failed load must leave
    // it unchanged.
    const size_t antes = manager->pedidos().size();
    // The column name is put into the text because SQL parameters can carry values but not
    // identifiers. It comes only from the fixed list of cases below.
    base.exec(QStringLiteral("update orbex_nfe.parametros set %1 = null").arg(QString::fromLatin1(GetParam().coluna)));
    // A null variant gives no CNPJ, unlike the test further down that passes one.
    console->carregarParametrosEdoc(QVariant());
    ASSERT_EQ(seam.messages.size(), 1u);
    // The general sentence and the specific one are joined by a lone carriage return, which is
    // part of the expected text.
    EXPECT_EQ(seam.messages[0].text,
              QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r") +
                  QString::fromUtf8(GetParam().mensagem));
    EXPECT_EQ(seam.messages[0].caption, "Gerenciador e-Doc");
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
    EXPECT_EQ(console->ServerURL(), "");
    EXPECT_EQ(console->delimitador(), "");
    // Nothing more reaches the manager with the credentials loaded before.
    console->VerificaVencimentoCertificado(QStringLiteral("nfe"));
    console->verificarComunicacaoManager();
    EXPECT_EQ(manager->pedidos().size(), antes);
    // The check still runs to its end without an address: it sends nothing and leaves the form in
    // the no-control state.
    EXPECT_TRUE(console->FSemControle());
}

// Each case nulls one column on its own clone while the other five stay set, so the message can
// come only from that column.
INSTANTIATE_TEST_SUITE_P(Casos, ParametroAusente,
                         ::testing::Values(Ausente{"edoc_host", "Atenção! Host não configurado!"},
                                           Ausente{"edoc_porta", "Atenção! Porta não configurada!"},
                                           Ausente{"edoc_grupo", "Atenção! Grupo não configurado!"},
                                           Ausente{"edoc_usuario", "Atenção! Usuario não configurado!"},
                                           Ausente{"edoc_senha", "Atenção! Senha não configurada!"},
                                           Ausente{"edoc_delimitador", "Atenção! Delimitador não configurado!"}),
                         [](const auto& p) { return std::string(p.param.coluna); });

TEST_F(Console, CnpjDadoSubstituiODaEmpresaNoCookie) {
    aoMostrar();
    console->gerenciarOrdemCompra(24550);
    // The second load replaces the first one's CNPJ; group, user and password are still the
    // company's, as the cookie below shows.
    console->carregarParametrosEdoc(QStringLiteral("99888777000166"));
    console->verificarComunicacaoManager();
    // Only the latest request is looked at, because the earlier ones were sent by the entry with
    // the company's own CNPJ.
    EXPECT_EQ(manager->pedidos().back().cabecalho("Cookie"),
              "ManagerAPIWeb=cnpj=99888777000166&grupo=FRIGORIFICO_MS&usuario=faturamento.demo&senha=demo-edoc-senha;");
}

// ---- Certificate --------------------------------------------------------------------------

struct Vencimento {
    const char* nome;
    int dias;            // from today; ignored when `resposta` is given
    const char* resposta; // the manager's reply as it stands
    bool limiarNulo;      // the company's threshold left null (50)
    const char* faixa;
    bool vermelho;
};

class Certificado : public Console, public ::testing::WithParamInterface<Vencimento> {};

TEST_P(Certificado, FaixaDoCertificado) {
    const Vencimento& v = GetParam();
    // Done before the entry, which is when the settings are read.
    if (v.limiarNulo) base.exec(QStringLiteral("update orbex_nfe.parametros set qtd_dias_notificacao = null"));
    // The date is counted from the day of the run, so the cases do not age. The time is fixed at
    // 18:00:00 and the case for today expects the same text at any hour, so the strip must compare
    // dates and not moments.
    const QString data = QDate::currentDate().addDays(v.dias).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 18:00:00");
    manager->defineVencimentoCertificado(v.resposta != nullptr ? QString::fromUtf8(v.resposta) : data);
    aoMostrar();
    console->gerenciarOrdemCompra(24550);
    EXPECT_EQ(console->lblInfoCertificado->Caption().toStdString(), v.faixa);
    // Compares two truth values: red is required where the case says so and forbidden where it
    // does not, while any other colour passes as "not red".
    EXPECT_EQ(console->lblInfoDataCertificado->FontColor() == ui::clRed, v.vermelho);
    // The date label repeats the reply as sent. The case with a literal reply has no date to
    // compare.
    if (v.resposta == nullptr) {
        EXPECT_EQ(console->lblInfoDataCertificado->Caption(), data);
    }
    // In all of these cases the warning stays in the strip; none of them opens a dialog.
    EXPECT_TRUE(seam.Texts().isEmpty());
}

// The pairs pin the comparison as strictly below the threshold: with 50 in force, 49 days warn and
// 50 do not; with the company's 30, 29 warn and 30 do not. The empty reply gets a text of its own
// but no red date.
INSTANTIATE_TEST_SUITE_P(
    Casos, Certificado,
    ::testing::Values(Vencimento{"QuarentaENoveDiasComLimiarNulo", 49, nullptr, true,
                                 "Faltam 49 Dia(s) para vencer o Certificado Digital!", true},
                      Vencimento{"CinquentaDiasComLimiarNulo", 50, nullptr, true, "", false},
                      Vencimento{"VinteENoveDiasDaEmpresa", 29, nullptr, false,
                                 "Faltam 29 Dia(s) para vencer o Certificado Digital!", true},
                      Vencimento{"TrintaDiasDaEmpresa", 30, nullptr, false, "", false},
                      Vencimento{"Hoje", 0, nullptr, false, "O Certificado Digital Vence Hoje!", true},
                      Vencimento{"Vencido", -3, nullptr, false, "O Certificado Digital expirou!", true},
                      Vencimento{"RespostaVazia", 0, "", false, "Data de Validade do Certificado não encontrada!", false}),
    [](const auto& p) { return std::string(p.param.nome); });

TEST_F(Console, ExcecaoDoManagerNoCertificadoNaoImpedeAEntrada) {
    // The reply has three fields split by the delimiter `|`. The dialog drops the first and joins
    // the other two with a space, after its own sentence and a carriage return.
    manager->defineVencimentoCertificado(QStringLiteral("EXCEPTION|EspdManNFeException|Certificado não encontrado"));
    aoMostrar();
    console->gerenciarOrdemCompra(24550);
    // The form is still shown: a certificate that cannot be found is reported but does not end the
    // entry.
    EXPECT_EQ(vezesMostrado, 1);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o "
                                                       "cadastro no Manager eDoc!\rEspdManNFeException Certificado não "
                                                       "encontrado")});
    EXPECT_EQ(console->lblInfoCertificado->Caption(), "");
}

// ---- Log ----------------------------------------------------------------------------------

TEST_F(Console, LogEmCoresEONegritoForaDoPreto) {
    console->exibirLog(QStringLiteral("Enviando lote"), ui::clBlack);
    console->exibirLog(QStringLiteral("NFe: 120 : Rejeição"), ui::clRed);
    // An empty text is kept as a blank line, which is why the log has four lines and its plain
    // text has two line breaks in a row.
    console->exibirLog(QString(), ui::clBlack);
    console->exibirLog(QStringLiteral("NFe: 121 : Autorizado"), ui::clGreen);
    const auto& linhas = console->RichProgresso->Lines();
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[0].color, ui::clBlack);
    EXPECT_EQ(linhas[0].style, 0u);
    EXPECT_EQ(linhas[1].color, ui::clRed);
    // Bold follows the colour: the black line has no style, while the red and the green ones are
    // bold.
    EXPECT_EQ(linhas[1].style, unsigned(ui::fsBold));
    EXPECT_EQ(linhas[2].text, "");
    EXPECT_EQ(linhas[3].style, unsigned(ui::fsBold));
    EXPECT_EQ(console->RichProgresso->toPlainText(), "Enviando lote\nNFe: 120 : Rejeição\n\nNFe: 121 : Autorizado");
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(Console, NoParaguaiCadaLinhaDoLogViraAviso) {
    // Set before the first log call, so the form meets the new country code from the start.
    base.exec(QStringLiteral("update orbex.config_orbex set codigo_pais_empresa = 5860"));
    console->exibirLog(QStringLiteral("Falha no envio"), ui::clRed);
    console->exibirLog(QString(), ui::clBlack);
    // Two log calls but one dialog: the empty line is not turned into a notice.
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo "
                                                    "o erro retornado.\rFalha no envio"));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
}

// ---- Failure panel ------------------------------------------------------------------------

enum class Falha { Recusa, Erro500, Lento };

class ManagerFora : public Console, public ::testing::WithParamInterface<Falha> {};

TEST_P(ManagerFora, PainelDeFalhaESemControle) {
    // The fault is set before the entry, so the very first request, the certificate query, already
    // meets it.
    switch (GetParam()) {
    case Falha::Recusa: manager->recusa(); break;
    case Falha::Erro500: manager->falhaComErro500(true); break;
    case Falha::Lento: manager->respondeDevagar(std::chrono::seconds(5)); break;
    }
    // These limits must be set before the entry sends anything. The slow manager holds its reply
    // for 5 seconds, so the 700 ms total limit is what ends that case.
    console->IdHTTP1.ConnectTimeout = std::chrono::seconds(2);
    console->IdHTTP1.TotalTimeout = std::chrono::milliseconds(700);
    // The three flags start at the opposite of what is expected, so they also prove that the
    // callback ran.
    bool painel = false;
    bool progresso = true;
    bool envia = true;
    QString texto;
    aoMostrar([&](TF_eDoc& c) {
        painel = c.pnlStatusComunicacaoManager->isVisibleTo(&c);
        // Joined by "or" and expected false, so a single group left visible, or below a single
        // button left enabled, is enough to fail.
        progresso = c.GroupBoxProgresso->isVisibleTo(&c) || c.GroupBoxGerenciador->isVisibleTo(&c);
        envia = c.btnEnvia->isEnabled() || c.btnResolve->isEnabled() || c.btnCancela->isEnabled();
        texto = c.MemoMensagemFalhaComunicacao->Text();
    });
    QElapsedTimer relogio;
    relogio.start();
    console->gerenciarOrdemCompra(24550);
    // The bound lies under the 5-second delay, so waiting out even one slow reply would break it.
    // It still leaves room for five requests cut at 700 ms, which take 3500 ms.
    EXPECT_LT(relogio.elapsed(), 4000);
    EXPECT_EQ(vezesMostrado, 1);
    EXPECT_TRUE(painel);
    EXPECT_FALSE(progresso);
    EXPECT_FALSE(envia);
    EXPECT_TRUE(texto.endsWith(kFalhaManager)) << texto.toStdString();
    EXPECT_TRUE(console->FSemControle());
    // The certificate's query failed first, with its own dialog.
    ASSERT_EQ(seam.messages.size(), 1u);
    // Only the beginning is compared, because what follows the carriage return depends on how the
    // request failed.
    EXPECT_TRUE(seam.messages[0].text.startsWith(
        QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r")));
}

INSTANTIATE_TEST_SUITE_P(Casos, ManagerFora, ::testing::Values(Falha::Recusa, Falha::Erro500, Falha::Lento),
                         [](const auto& p) {
                             // The names are written out because the enum has no text of its own
                             // and test names must be made of letters and digits.
                             return std::string(p.param == Falha::Recusa    ? "Recusado"
                                                : p.param == Falha::Erro500 ? "Http500"
                                                                             : "Lento");
                         });

TEST_F(Console, TextoLongoDoPainelEmLetraMiuda) {
    // The change falls at 100 characters: 99 still get 12-point bold, while 100 get 8-point
    // regular.
    console->exibirFalhaComunicacao(true, QString(99, u'x'));
    EXPECT_EQ(console->MemoMensagemFalhaComunicacao->font().pointSize(), 12);
    EXPECT_TRUE(console->MemoMensagemFalhaComunicacao->font().bold());
    // The short message is set out over three lines, whereas the long one below stands alone in
    // the memo.
    EXPECT_EQ(console->MemoMensagemFalhaComunicacao->Lines().size(), 3);
    console->exibirFalhaComunicacao(true, QString(100, u'x'));
    EXPECT_EQ(console->MemoMensagemFalhaComunicacao->font().pointSize(), 8);
    EXPECT_FALSE(console->MemoMensagemFalhaComunicacao->font().bold());
    EXPECT_EQ(console->MemoMensagemFalhaComunicacao->Text(), QString(100, u'x'));
    console->exibirFalhaComunicacao(false, {});
    // Hiding the panel also gives the buttons back, so the same call both enters and leaves the
    // failure state.
    EXPECT_TRUE(console->btnEnvia->isEnabled());
}

// ---- Selection ----------------------------------------------------------------------------

// Order 24552 gets a return invoice numbered as its settlement's incoming invoice.
class SelecaoOrdem : public Console {
protected:
    void SetUp() override {
        // The base SetUp() comes first to create the form; the rows are then added before any
        // entry opens its queries.
        Console::SetUp();
        // The new note is in situation 'D', and the existing outgoing note 90001 is pointed at it,
        // which is how it becomes the order's return.
        base.exec(QStringLiteral(
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,"
            " forma_emissao) values (990050, 1, 18257, '1', 'NFE', 'D', 1);"
            "update orbex_mat.nota_saida set id_nota_fiscal = 990050, nota_saida = 18257 where sequencial_nota_saida = 90001"));
    }
};

TEST_F(SelecaoOrdem, NotaEDevolucaoDeMesmoNumeroInvertemCadaUmaUmaVez) {
    QStringList antes, invertidas, selecionadas, todas, nenhuma;
    aoMostrar([&](TF_eDoc& c) {
        antes = marcadas(c.Q_OrdemCompra);
        // Inverting has to go by id. Matched by number, the pair sharing 18257 could be flipped
        // twice and end as it began, or only one of the two would change.
        c.b_InverterSelecao->Click();
        invertidas = marcadas(c.Q_OrdemCompra);
        // The loop has no First(), so it relies on selecionarNFe() leaving the query on its first
        // row. The comparison with `invertidas` then checks content, order and the absence of
        // repeats.
        for (db::Query& q = c.selecionarNFe(); !q.Eof(); q.Next())
            selecionadas << q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsString();
        c.b_SelecionarTodos->Click();
        todas = marcadas(c.Q_OrdemCompra);
        c.b_DesmarcarTodos->Click();
        nenhuma = marcadas(c.Q_OrdemCompra);
    });
    console->gerenciarOrdemCompra(24552);
    // Typed notes come ticked: only the return.
    EXPECT_EQ(antes, QStringList{"990050"});
    EXPECT_FALSE(invertidas.contains("990050"));
    EXPECT_TRUE(invertidas.contains("700035"));
    EXPECT_EQ(selecionadas, invertidas);
    // One note was ticked before inverting, so the inverted set is every row but that one, and
    // ticking all gives exactly one more.
    EXPECT_EQ(todas.size(), invertidas.size() + 1);
    EXPECT_TRUE(nenhuma.isEmpty());
}

TEST_F(SelecaoOrdem, VistaFiltradaMarcaSoOQueMostra) {
    QStringList selecionadas;
    aoMostrar([&](TF_eDoc& c) {
        // The filter hides the return, which was already ticked when the form opened. It must
        // still be missing from the selection, so hidden ticks do not count and "select all" does
        // not reach past the view.
        c.Q_OrdemCompra.OnFilterRecord = [](db::DataSet& d) { return d.FieldByName(QStringLiteral("TIPO")).AsString() == u"E"; };
        c.Q_OrdemCompra.SetFiltered(true);
        c.b_SelecionarTodos->Click();
        for (db::Query& q = c.selecionarNFe(); !q.Eof(); q.Next())
            selecionadas << q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsString();
    });
    console->gerenciarOrdemCompra(24552);
    EXPECT_FALSE(selecionadas.isEmpty());
    EXPECT_FALSE(selecionadas.contains("990050"));
    EXPECT_TRUE(selecionadas.contains("700035"));
}

TEST_F(SelecaoOrdem, GuardasDoEnvioEDaResolucao) {
    QStringList textos;
    // Each flag starts at the opposite of its expected result, so a validation that was skipped
    // fails its check below.
    bool semNada = true, resolve = true, envia = false, contingencia = true;
    aoMostrar([&](TF_eDoc& c) {
        c.b_DesmarcarTodos->Click();
        // Each change of the ticks in this test is followed by selecionarNFe() before the next
        // validation, so the guards judge the current ticks.
        c.selecionarNFe();
        semNada = c.validarSelecaoNFe(QStringLiteral("E"));
        // Inverting and then clearing leaves nothing ticked, whatever the state before, so the row
        // ticked by hand below is the only one selected.
        c.b_InverterSelecao->Click();
        c.b_DesmarcarTodos->Click();
        // A failed ASSERT leaves only this callback, not the test; the flags not yet assigned then
        // fail outside.
        ASSERT_TRUE(c.Q_OrdemCompra.Locate(QStringLiteral("ID_NOTA_FISCAL"), 990050));
        c.Q_OrdemCompra.Edit();
        c.Q_OrdemCompra.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
        c.Q_OrdemCompra.Post();
        c.selecionarNFe();
        // The note is still being typed (situation 'D'), so resolving it is refused and sending it
        // is allowed.
        resolve = c.validarSelecaoNFe(QStringLiteral("R"));
        envia = c.validarSelecaoNFe(QStringLiteral("E"));
        // This mode needs a reason. With the reason box emptied, the same selection that has just
        // passed for sending is refused.
        c.comboModo->SetItemIndex(3);
        c.ComboBoxMotivoContingencia->SetText(QString());
        contingencia = c.validarSelecaoNFe(QStringLiteral("E"));
    });
    console->gerenciarOrdemCompra(24552);
    EXPECT_FALSE(semNada);
    EXPECT_FALSE(resolve);
    EXPECT_TRUE(envia);
    EXPECT_FALSE(contingencia);
    // Four validations but three texts, because the accepted one is silent. The first and the last
    // end in a space that belongs to the message.
    EXPECT_EQ(seam.Texts(),
              (QStringList{QStringLiteral("Atenção! Selecione uma nota para prosseguir! "),
                           QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\r\nUtilize o botão "
                                          "enviar caso tenha NFe em Digitação."),
                           QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")}));
}

// A shipping list of 51 typed notes of one client, and a re-delivery order whose note
// belongs to this list only once its finished control names it.
class SelecaoRomaneio : public Console {
protected:
    void SetUp() override {
        Console::SetUp();
        // The series makes 52 notes, 991001 to 991052. Notes 1 to 51 go to the ordinary order
        // 990001 and note 52 to the re-delivery order 990002, although all of them carry the same
        // shipping list number.
        base.exec(QStringLiteral(
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) values (990001, 1, now());"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
            "  sequencial_romaneio, reentrega) values (990001, 5001, 1, 26501, 990001, 0), (990002, 5002, 1, 26501, 990001, 1);"
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,"
            "  forma_emissao, valor_total) select 991000 + n, 1, 3000 + n, '1', 'NFE', 'D', 1, 100 * n"
            "  from generate_series(1, 52) n;"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal,"
            "  sequencial_romaneio, sequencial_pedido, codigo_cliente, peso_bruto)"
            "  select 991000 + n, 1, 3000 + n, 991000 + n, 990001, case when n = 52 then 990002 else 990001 end, 26501,"
            "  1234.5 from generate_series(1, 52) n;"));
        // gerenciarRomaneio() takes no argument; it finds its shipping lists under key 14 of the
        // scratch table, so the key must be filled before the entry is called.
        InsereClausulaIn(14, 990001.0);
    }
};

TEST_F(SelecaoRomaneio, SimMarcaAsCinquentaPrimeirasNaoMarcaTodas) {
    QStringList sim, nao;
    int linhas = 0;
    // The answers are queued in the order of the two clicks below: yes to the first question, no
    // to the second.
    seam.AnswerMessage(ui::mrYes);
    seam.AnswerMessage(ui::mrNo);
    aoMostrar([&](TF_eDoc& c) {
        linhas = c.Q_Romaneio.RecordCount();
        EXPECT_EQ(c.PageControl1->ActivePage(), c.TabSheetRomaneio);
        EXPECT_TRUE(c.btnExportaRomaneioExcel->isVisibleTo(&c));
        EXPECT_TRUE(c.btnTermoCompromisso->isVisibleTo(&c));
        c.b_SelecionarTodos->Click();
        sim = marcadas(c.Q_Romaneio);
        // Starts from the 50 rows already ticked. Answering no must also tick the 51st, 991051,
        // which the first click left out.
        c.b_SelecionarTodos->Click();
        nao = marcadas(c.Q_Romaneio);
    });
    console->gerenciarRomaneio();
    EXPECT_EQ(vezesMostrado, 1);
    // The re-delivery's note is not this list's.
    EXPECT_EQ(linhas, 51);
    // ASSERT, because first() and last() below need a list that is not empty.
    ASSERT_EQ(sim.size(), 50);
    EXPECT_EQ(sim.first(), "991001");
    EXPECT_EQ(sim.last(), "991050");
    EXPECT_EQ(nao.size(), 51);
    EXPECT_EQ(seam.Texts(), (QStringList{QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"),
                                         QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?")}));
    EXPECT_EQ(seam.messages[0].caption, "Atenção");
    EXPECT_EQ(seam.messages[0].buttons, unsigned(ui::mbYes | ui::mbNo));
    // The list's key is cleared at the end.
    EXPECT_EQ(chaves(14), 0);
}

TEST_F(SelecaoRomaneio, ReentregaDaListaEOEnvioDeMaisDeCinquenta) {
    // The control row in situation 'F' names list 990001 for the re-delivery order, which brings
    // in note 991052 and takes the list from 51 rows to 52.
    base.exec(QStringLiteral("insert into orbex_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido,"
                             " sequencial_romaneio_reentrega, situacao) values (990001, 990002, 990001, 'F')"));
    int linhas = 0;
    bool envia = true, resolve = true;
    int reentregas = 0;
    // Answering no ticks all 52 notes, two over the limit for sending.
    seam.AnswerMessage(ui::mrNo);
    aoMostrar([&](TF_eDoc& c) {
        linhas = c.Q_Romaneio.RecordCount();
        EXPECT_EQ(c.Q_Romaneio.FieldByName(QStringLiteral("QTDE_REENTREGA")).AsInteger(), 1);
        c.b_SelecionarTodos->Click();
        c.selecionarNFe();
        // Read after selecionarNFe(), with every row ticked, so the single re-delivery of the list
        // must be counted.
        reentregas = c.V_QtdeReentradaSelecionado;
        envia = c.validarSelecaoNFe(QStringLiteral("E"));
        // Resolving is refused for a different reason than sending: the notes are in situation
        // 'D', not in processing.
        resolve = c.validarSelecaoNFe(QStringLiteral("R"));
    });
    console->gerenciarRomaneio();
    EXPECT_EQ(linhas, 52);
    EXPECT_EQ(reentregas, 1);
    EXPECT_FALSE(envia);
    EXPECT_FALSE(resolve);
    // The first text is the question asked by "select all", so the comparison starts from the
    // second.
    EXPECT_EQ(seam.Texts().mid(1), (QStringList{QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"),
                                                QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!"
                                                               "\r\nUtilize o botão enviar caso tenha NFe em Digitação.")}));
}

TEST_F(Console, RomaneioVazioNaoMostraENaoPerguntaAoManager) {
    // The list number has no row, so the entry finds nothing to show. The key must be cleared on
    // this path as well.
    InsereClausulaIn(14, 990999.0);
    aoMostrar();
    console->gerenciarRomaneio();
    EXPECT_EQ(vezesMostrado, 0);
    EXPECT_TRUE(manager->pedidos().empty());
    EXPECT_EQ(chaves(14), 0);
}

// ---- Routines -----------------------------------------------------------------------------

struct LinhaRetorno {
    const char* nome;
    const char* situacao;
    const char* forma;
    const char* texto;
    ui::TColor cor;
};

class RetornoNota : public Console, public ::testing::WithParamInterface<LinhaRetorno> {};

TEST_P(RetornoNota, LinhaDoLog) {
    // Number, code and description are the same in all cases, so only the situation and the form
    // of emission can change the line.
    edoc::TRetornoManager r;
    r.situacao = QString::fromLatin1(GetParam().situacao);
    r.descricaoFormaEmissao = QString::fromLatin1(GetParam().forma);
    r.numero_documento = QStringLiteral("4410");
    // The code arrives with a space on each side. The expected lines therefore have two spaces
    // after 204, and these are not a slip to tidy up.
    r.codigoRetorno = QStringLiteral(" 204 ");
    r.descricaoRetorno = QStringLiteral("Rejeição: Duplicidade");
    console->exibirRetornoNota(r, QStringLiteral("NFe"));
    ASSERT_EQ(console->RichProgresso->Lines().size(), 1u);
    EXPECT_EQ(console->RichProgresso->Lines()[0].text.toStdString(), GetParam().texto);
    EXPECT_EQ(console->RichProgresso->Lines()[0].color, GetParam().cor);
}

// Green lines leave the code out, while red and black ones show it. Situation 'P' takes both
// paths: with EPEC it counts as a success, and with a normal emission it is red with its code.
INSTANTIATE_TEST_SUITE_P(
    Casos, RetornoNota,
    ::testing::Values(LinhaRetorno{"Cancelada", "C", "", "NFe: 4410 : Rejeição: Duplicidade", ui::clGreen},
                      LinhaRetorno{"EPECEmProcessamento", "P", "EPEC", "NFe: 4410 : Rejeição: Duplicidade", ui::clGreen},
                      LinhaRetorno{"EmProcessamento", "P", "Normal", "NFe: 4410 : Código 204  Rejeição: Duplicidade", ui::clRed},
                      LinhaRetorno{"Denegada", "G", "", "NFe: 4410 : Código 204  Rejeição: Duplicidade", ui::clRed},
                      LinhaRetorno{"Encerrada", "E", "", "NFe: 4410 : Código 204  Rejeição: Duplicidade", ui::clBlack},
                      LinhaRetorno{"Autorizada", "A", "", "NFe: 4410 : Rejeição: Duplicidade", ui::clGreen}),
    [](const auto& p) { return std::string(p.param.nome); });

TEST_F(Console, CertificadoVencidoNaRespostaMostraOPainel) {
    // The phrase sits in the middle of the reply, so the check must search for it and not compare
    // the beginning.
    const QString resposta = QStringLiteral("Falha: o Certificado vencido em 01/02/2026 00:00:00 pela AC do emissor");
    EXPECT_TRUE(console->verificarCertificadoVencido(resposta));
    EXPECT_TRUE(console->pnlStatusComunicacaoManager->isVisibleTo(console));
    EXPECT_FALSE(console->btnEnvia->isEnabled());
    // "Atenção! " and the 43 characters from the phrase on, as the reply wrote them.
    EXPECT_EQ(console->MemoMensagemFalhaComunicacao->Lines().last(),
              QStringLiteral("Atenção! Certificado vencido em 01/02/2026 00:00:00 "));
    // A reply without the phrase does more than return false: it also hides the panel and enables
    // the buttons again, undoing the effect of the first call.
    EXPECT_FALSE(console->verificarCertificadoVencido(QStringLiteral("107|Serviço em Operação")));
    EXPECT_FALSE(console->pnlStatusComunicacaoManager->isVisibleTo(console));
    EXPECT_TRUE(console->btnEnvia->isEnabled());
}

TEST_F(Console, TX2GuardadoENumeracaoDaNotaAtualizada) {
    // The lines are stored as one text joined by CR and LF, with no line break after the last.
    console->gravarTX2NFe(700035, {QStringLiteral("formato=tx2"), QStringLiteral("INCLUIR")});
    EXPECT_EQ(base.scalar(QStringLiteral("select arquivo_tx2 from orbex_nfe.nota_fiscal where id_nota_fiscal = 700035")),
              QStringLiteral("formato=tx2\r\nINCLUIR"));
    // A note that does not exist stores nothing and raises nothing.
    console->gravarTX2NFe(-1, {QStringLiteral("x")});

    aoMostrar([&](TF_eDoc& c) {
        // Changed while the form is open, so the order's dataset still holds the old number,
        // series and key until atualizarNumeracaoNota() brings in the new ones.
        base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set numero_documento = 18999, serie = '3',"
                                 " chave_acesso = '50260111222333000181550030000189991000189990'"
                                 " where id_nota_fiscal = 700035"));
        db::Query& selecao = c.selecionarNFe();
        // The note is not among the ticked ones, so it has to be put into the selection by hand;
        // if it were there already, the next step would prove nothing.
        ASSERT_FALSE(selecao.Locate(QStringLiteral("ID_NOTA_FISCAL"), 700035));
        // The selection query reads its ids from key 1 of the scratch table. Closing and opening
        // it again is what makes it see the added id.
        InsereClausulaIn(1, 700035.0);
        selecao.Close();
        selecao.Open();
        c.atualizarNumeracaoNota(selecao);
        EXPECT_EQ(selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger(), 18999);
        ASSERT_TRUE(c.Q_OrdemCompra.Locate(QStringLiteral("ID_NOTA_FISCAL"), 700035));
        // The refresh must reach the grid's dataset as well as the selection, or the form would go
        // on showing the old number.
        EXPECT_EQ(c.Q_OrdemCompra.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger(), 18999);
        EXPECT_EQ(c.Q_OrdemCompra.FieldByName(QStringLiteral("SERIE")).AsString(), "3");
        EXPECT_EQ(c.Q_OrdemCompra.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(),
                  "50260111222333000181550030000189991000189990");
    });
    console->gerenciarOrdemCompra(24552);
    EXPECT_EQ(vezesMostrado, 1);
}

TEST_F(Console, VigiaDoEPEC) {
    aoMostrar();
    console->gerenciarOrdemCompra(24550);
    base.exec(QStringLiteral("update orbex_nfe.parametros set ativa_controle_epec = 1, controle_epec_intervalo = 15"));
    // The query stays open after the entry with the values read then. Closing it makes the next
    // use read the settings just changed.
    console->Q_Parametros.Close();
    console->HabilitarControleContingenciaEPEC(true);
    EXPECT_TRUE(console->TimerStandBy.Enabled());
    // The setting is in minutes and the timer in milliseconds: 15 * 60 * 1000 = 900000.
    EXPECT_EQ(console->TimerStandBy.Interval(), 900000);
    console->HabilitarControleContingenciaEPEC(false);
    EXPECT_FALSE(console->TimerStandBy.Enabled());
    base.exec(QStringLiteral("update orbex_nfe.parametros set controle_epec_intervalo = null"));
    console->Q_Parametros.Close();
    // Without an interval the routine shows its message and aborts by exception, and the timer
    // must still be off afterwards.
    EXPECT_THROW(console->HabilitarControleContingenciaEPEC(true), db::EAbort);
    EXPECT_FALSE(console->TimerStandBy.Enabled());
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos "
                                                  "Parametros da NFe. Por favor Verique!"));
}

TEST_F(Console, ConsultasDaNota) {
    // The flag is found through a chain: note 990060, the outgoing note that points at it, and
    // that note's order category 990001, where the flag is 1.
    base.exec(QStringLiteral(
        "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, situacao, tipo_documento,"
        " modelo_documento) values (990060, 1, 1, 'D', 1, null);"
        "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal)"
        " values (990001, 'ENTREGA', 1);"
        "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, sequencial_categoria_pedido)"
        " values (990060, 1, 990060, 990001)"));
    // The note was stored with a null model, and the answer falls back to "55".
    EXPECT_EQ(console->modeloDocumentoNota(990060), "55");
    EXPECT_EQ(console->tipoDocumentoNota(990060), 1);
    EXPECT_EQ(console->geraDocumentoSemValidadeFiscal(990060), 1);
    // A note without a flagged category answers 0, so callers get a number in both cases.
    EXPECT_EQ(console->geraDocumentoSemValidadeFiscal(700035), 0);
}

}  // namespace
