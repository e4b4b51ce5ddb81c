// The console's NF-e cancellation on a clone of the demo plant, against the stand-in
// e-doc manager, headless with the scripted seam.
//
//   selection   a return occurrence, a note not authorised, SCAN in another mode, the
//               SIGSIF tally closed, an ICMS guide: their messages, nothing sent
//   dialog      the justification's length; Sair sends nothing and marks nothing
//   confirmed   situation, protocol, date and the XML cut at its closing tag under the
//               replication switch; the package called with the dialog's values and
//               NULL reception and destination; the body's values as typed
//   refused     the manager's situation not cancelled: rolled back, the note in "P"
//   loop        the second of three failing stops the loop with its red line
//   manifest    a note in a live manifest is skipped with its warning
//   time-out    a manager too slow while the transaction is open: rolled back
//   printed     a company without NF-e cancels in the database only
//   reader      notes shipped with the barcode reader: the dialog's reason, reception
//               and destination rules in a table, the box transfer and its undo (an
//               undo that fails keeps the window open), the grid of several notes

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/cancel/U_eDocCancelamento.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/U_ExportacaoProdutosExpedidos.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

QString chave(int numero) {
    return QStringLiteral("5026121122233300018155001%1%2%3")
        .arg(numero, 9, 10, QLatin1Char('0'))
        .arg(QLatin1Char('1'))
        .arg(numero, 9, 10, QLatin1Char('0'));
}

// Carries &, =, % and + on purpose: these have a meaning in a form-encoded body, so a wrong
// encoding shows up when the received field is compared with this text. At 34 characters it is
// well above the dialog's minimum length.
const QString kJustificativa = QStringLiteral("Erro no peso & valor = 10% + frete");

// A copy of one line of the console's progress log, taken while the console is on screen, so that
// text and colour can still be checked after its modal call has returned.
struct LinhaLog {
    QString texto;
    ui::TColor cor;
};

// Holds everything one test needs. A test calls romaneio() to insert the notes, changes the rows
// if its case asks for it, then calls cancela(), which plays the whole session from opening the
// console to closing it. What the session leaves behind is read afterwards from the database, the
// manager's record of requests, the log and the messages.
class Cancelamento : public ::testing::Test {
public:
    // Creates the console, then a trigger that notes orbex.modo_replicacao at the moment a row
    // turns 'C'. The `is distinct from` test ignores updates of a note already cancelled and copes
    // with a NULL old value. The second argument of current_setting gives NULL instead of an error
    // when the setting does not exist. The function has to return new, since a BEFORE trigger that
    // returns NULL drops the update.
    void SetUp() override {
        console = ui::Create<TF_eDoc>(nullptr);
        // Where the replication switch stood when each note became cancelled.
        base.exec(QStringLiteral(
            "create table public.teste_replicacao (id_nota_fiscal numeric, modo varchar);"
            "grant all on public.teste_replicacao to public;"
            "create function public.teste_replicacao() returns trigger language plpgsql as $$ begin"
            "  if new.situacao = 'C' and old.situacao is distinct from 'C' then"
            "    insert into public.teste_replicacao values (new.id_nota_fiscal,"
            "      current_setting('orbex.modo_replicacao', true));"
            "  end if; return new; end $$;"
            "create trigger teste_replicacao before update on orbex_nfe.nota_fiscal"
            "  for each row execute function public.teste_replicacao();"));
    }
    // Runs before the fixture's members are destroyed, so the form goes while the session and the
    // database still exist. Clearing the global afterwards keeps the next test from meeting a
    // pointer to a freed form.
    void TearDown() override {
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    // A shipping list with `quantidade` authorised outgoing notes numbered from 4001,
    // each kept by the manager as authorised.
    void romaneio(int quantidade, const char* situacao = "A") {
        // Row n gets id 992000 + n, number 4000 + n and value 100 * n, so romaneio(3) gives 992001
        // to 992003 with 100, 200 and 300. They all hang on order 990001 and list 990001. The
        // creation times are one second apart, so no two notes share one. QString fills the lowest
        // marker first: `quantidade` goes to both %1 places and `situacao` to %2, whatever their
        // order in the text.
        base.exec(QStringLiteral(
                      "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) values (990001, 1, now());"
                      "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                      "  sequencial_romaneio, reentrega) values (990001, 5001, 1, 26501, 990001, 0);"
                      "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie,"
                      "  situacao, forma_emissao, valor_total, data_criacao, chave_acesso, numero_protocolo, data_autorizacao)"
                      "  select 992000 + n, 1, 4000 + n, '1', 'NFE', '%2', 1, 100 * n, now() + n * interval '1 second',"
                      "  '5026121122233300018155001' || lpad((4000 + n)::text, 9, '0') || '1' || lpad((4000 + n)::text, 9, '0'),"
                      "  '135260000000' || n, now() from generate_series(1, %1) n;"
                      "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal,"
                      "  sequencial_romaneio, sequencial_pedido, codigo_cliente, peso_bruto, data_saida)"
                      "  select 992000 + n, 1, 4000 + n, 992000 + n, 990001, 990001, 26501, 1234.5, date_trunc('day', now())"
                      "  from generate_series(1, %1) n;")
                      .arg(quantidade)
                      .arg(QString::fromLatin1(situacao)));
        // Tells the manager about the same notes, with the key and protocol the insert has just
        // written. A test that changes chave_acesso in the database later breaks this match, which
        // is how a note unknown to the manager is made.
        for (int n = 1; n <= quantidade; ++n) {
            edocfake::Documento d;
            d.chave = chave(4000 + n);
            d.numero = QString::number(4000 + n);
            d.serie = QStringLiteral("1");
            d.protocolo = QStringLiteral("135260000000%1").arg(n);
            manager->guardaDocumento(d);
        }
        // gerenciarRomaneio() takes no argument, so the list's number is put in place here. That
        // is why romaneio() has to run before cancela().
        InsereClausulaIn(14, 990001.0);
    }

    // Opens the shipping list's console, ticks every note, clicks "Cancela" and answers
    // the question (`sim`) and the dialog (`dialogo`, when it opens).
    void cancela(bool sim, const std::function<void(TF_eDocCancelamento&)>& dialogo,
                 const std::function<void(TF_eDoc&)>& antes = {}) {
        // Runs when the console is shown modally, which happens inside gerenciarRomaneio() below.
        // The callbacks are captured by copy, as the nested handler keeps its own `dialogo` for
        // the second window.
        seam.OnShowModal([this, sim, dialogo, antes](QWidget&) {
            // Goes before the notes are ticked, so a flag or a hidden tab set by the test already
            // counts for the selection as well as for the click.
            if (antes) antes(*console);
            console->b_SelecionarTodosClick(nullptr);
            // Registered from inside the first handler because the dialog opens while the console
            // is still showing. A test that expects no dialog passes an empty function and no
            // handler is set.
            if (dialogo)
                seam.OnShowModal([dialogo](QWidget& w) {
                    // The cast is not checked, so the next modal window after the click must be
                    // the cancellation dialog.
                    dialogo(static_cast<TF_eDocCancelamento&>(w));
                    return int(ui::mrOk);
                });
            // Marks where the messages of the click begin. Anything shown while the console was
            // opening or the notes were being ticked lies before this index and is left out by
            // mensagens().
            primeiraMensagem = seam.messages.size();
            // A "no" has to be queued before the click, because the question comes up during it.
            // For a "yes" nothing is queued: the confirmed tests rely on the seam's default
            // answer.
            if (!sim) seam.AnswerMessage(ui::mrNo);
            console->btnCancela->click();
            // Copied before the handler returns, while the console is still open. If the console
            // never opens, `log` stays empty, so tests that use log.back() in doubtful cases
            // assert first that it has lines.
            for (const auto& l : console->RichProgresso->Lines()) log.push_back({l.text, l.color});
            botoesDeVolta = console->btnCancela->isEnabled();
            return int(ui::mrOk);
        });
        // Blocks until the handler above has returned, so when cancela() ends the whole session is
        // over and its results can be checked.
        console->gerenciarRomaneio();
    }

    // The plain answer to the dialog: a valid justification, then OK. The confirming button is
    // B_Sair in spite of its name; leaving without cancelling is SpeedButton3 or Sair1Click.
    static void confirma(TF_eDocCancelamento& d) {
        d.MemoJustificativaCancelamento->SetText(kJustificativa);
        d.B_Sair->click();
    }

    // Texts shown since the click on "Cancela", in order. In a test that never calls cancela() the
    // start index is still 0, so the list holds all the messages.
    QStringList mensagens() const {
        QStringList t;
        for (size_t i = primeiraMensagem; i < seam.messages.size(); ++i) t << seam.messages[i].text;
        return t;
    }

    // `expressao` is pasted into the select as it stands, so a caller can pass a column, a to_char
    // or a coalesce. It must not hold a percent sign followed by a digit, because the second arg()
    // would take that for a marker.
    QString coluna(int id, const char* expressao) const {
        return base
            .scalar(QStringLiteral("select %1 from orbex_nfe.nota_fiscal where id_nota_fiscal = %2")
                        .arg(QString::fromLatin1(expressao))
                        .arg(id))
            .toString();
    }

    // The requests the manager received on one path. An empty result is how the tests prove that
    // nothing was sent.
    std::vector<edocfake::Pedido> pedidosA(const std::string& caminho) const { return manager.pedidosA(caminho); }

    QStringList textosLog() const {
        QStringList t;
        for (const auto& l : log) t << l.texto;
        return t;
    }

    // Declared first because the session and the manager are built from it. Members are destroyed
    // in reverse order, so the database outlives both.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    // Set in SetUp(). The fixture never deletes through this pointer; TearDown() frees the form
    // through F_eDoc.
    TF_eDoc* console = nullptr;
    std::vector<LinhaLog> log;
    size_t primeiraMensagem = 0;
    // Starts false, so a console that never opened fails the check instead of passing it by
    // default.
    bool botoesDeVolta = false;
};

// ---- Selection --------------------------------------------------------------------------------

struct CasoSelecao {
    // Becomes the suffix of the test's name, so it has to be unique in the list and keep to
    // letters, digits and underscores.
    const char* nome;
    const char* prepara;  // SQL run after the two authorised notes are in
    bool sigsifFechado;
    bool guiaICMS;
    // Compared as a whole list, so an extra message, a missing one or a different order fails the
    // case.
    QStringList esperadas;
};

// WithParamInterface is added to the fixture instead of using TestWithParam, which brings its own
// ::testing::Test base and would clash with the one in Cancelamento.
class SelecaoCancelamento : public Cancelamento, public ::testing::WithParamInterface<CasoSelecao> {};

// Question and dialog are both scripted to go ahead. If a selection rule did not stop the console,
// the cancellation would run to its end and show as a request and a changed situation.
TEST_P(SelecaoCancelamento, MensagensNaOrdemENadaEnviado) {
    const CasoSelecao& caso = GetParam();
    romaneio(2);
    // Has to follow romaneio(), since several cases update the notes it inserted.
    if (caso.prepara != nullptr) base.exec(QString::fromUtf8(caso.prepara));
    cancela(true, confirma, [&](TF_eDoc& c) {
        c.V_ValidaSigSifApuracaoFechamentoAbate = caso.sigsifFechado;
        c.V_ExistGuiaRecolhimento = caso.guiaICMS;
    });
    // None of the expected lists holds the "Deseja realmente Cancelar" question, so this also
    // proves that the console stopped before asking it.
    EXPECT_EQ(mensagens(), caso.esperadas);
    EXPECT_TRUE(pedidosA("/ManagerAPIWeb/nfe/cancela").empty());
    // Note 992001 is checked because it starts as 'A' in all five cases; in
    // "autorizada_e_digitacao" the other note is already 'D'.
    EXPECT_EQ(coluna(992001, "situacao"), "A");
    EXPECT_TRUE(botoesDeVolta);
}

// There are two notes, 4001 and 4002, in each case. In the first, a single inserted row naming
// 990001 blocks both, since they share order and list: one message per note, then a third because
// no note is left selected. In the second and third one bad note among the two is enough to stop
// them both. The last two need no SQL, just the console flags.
INSTANTIATE_TEST_SUITE_P(
    Casos, SelecaoCancelamento,
    ::testing::Values(
        CasoSelecao{"ocorrencia_em_todas", "insert into orbex_ven.boletim_ocorrencia_dev_item values (1, 1, 990001, 10, 5)",
                    false, false,
                    {"Nota fiscal [00004001] \r\ncontem Ocorrencia de Devolução não podendo ser cancelada!",
                     "Nota fiscal [00004002] \r\ncontem Ocorrencia de Devolução não podendo ser cancelada!",
                     "Atenção! Selecione uma nota para prosseguir! "}},
        CasoSelecao{"autorizada_e_digitacao", "update orbex_nfe.nota_fiscal set situacao = 'D' where id_nota_fiscal = 992002",
                    false, false,
                    {"Não é permitido o cancelamento da(s) nota(s) 4002 pois somente é permitido o cancelamento de "
                     "notas fiscais Autorizadas! "}},
        CasoSelecao{"scan_fora_do_modo", "update orbex_nfe.nota_fiscal set forma_emissao = 3 where id_nota_fiscal = 992001",
                    false, false,
                    {"Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada "
                     "transmitida em Contigência SCAN "}},
        CasoSelecao{"sigsif_fechado", nullptr, true, false,
                    {"Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. "
                     "Caso seja necessário reabra a apuração.!"}},
        CasoSelecao{"guia_icms", nullptr, false, true,
                    {"Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
                     "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de "
                     "prosseguir com o cancelamento."}}),
    [](const ::testing::TestParamInfo<CasoSelecao>& p) { return std::string(p.param.nome); });

// ---- Dialog -----------------------------------------------------------------------------------

TEST_F(Cancelamento, JustificativaCurtaFicaNoDialogoESairNaoMarcaNada) {
    romaneio(1);
    // Starts true so that the test fails if the dialog never opens and the lambda never runs.
    bool confirmadaComCatorze = true;
    cancela(true, [&](TF_eDocCancelamento& d) {
        // 14 characters are refused, nothing is handed over; then Sair.
        d.MemoJustificativaCancelamento->SetText(QStringLiteral("12345678901234"));
        d.B_Sair->click();
        // Read between the two clicks, while the dialog is still open: it shows that the refusal
        // itself handed nothing to the console, before leaving could have cleared anything.
        confirmadaComCatorze = console->vCancelamentoConfirmado || !console->vJustificativaCancelamento.isEmpty();
        d.SpeedButton3->click();
    });
    EXPECT_FALSE(confirmadaComCatorze);
    EXPECT_TRUE(mensagens().contains(QStringLiteral("A justificativa deve conter mais de 15 caracteres!")));
    EXPECT_FALSE(console->vCancelamentoConfirmado);
    EXPECT_EQ(console->vReimprimeNota, 0);
    EXPECT_EQ(coluna(992001, "situacao"), "A");
    EXPECT_TRUE(pedidosA("/ManagerAPIWeb/nfe/cancela").empty());
    // The tests use this table as the record of calls to the database package, one row per call. A
    // rolled back call leaves no row.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_nfe.cancelar_nfe_chamada")).toInt(), 0);
    // This is the first line a confirmed cancellation writes to the log, so its absence shows that
    // the work on the notes never began.
    EXPECT_FALSE(textosLog().contains(QStringLiteral("Configurando Cancelamento...")));
}

TEST_F(Cancelamento, QuinzeCaracteresPassamEOkEntregaMotivoDSemRecepcaoNemDestino) {
    romaneio(1);
    cancela(true, [](TF_eDocCancelamento& d) {
        // Exactly 15 characters, the shortest justification accepted; the test above has 14
        // refused.
        d.MemoJustificativaCancelamento->SetText(QStringLiteral("123456789012345"));
        d.B_Sair->click();
    });
    EXPECT_TRUE(console->vCancelamentoConfirmado);
    // The demo note has no reader data, and the test chooses no reason, so "D" is what the dialog
    // hands over by default.
    EXPECT_EQ(console->vMotivoCancelamentoNota, "D");
    // Zero stands for "none" here and in the destination below. The confirmed test shows both
    // reaching the package as NULL.
    EXPECT_EQ(console->vIdRecepcaoProduto, 0);
    EXPECT_EQ(console->vSequencialPedidoDestino, 0);
    EXPECT_EQ(coluna(992001, "situacao"), "C");
}

TEST_F(Cancelamento, ConfirmadaChamaOPacoteUmaVezSo) {
    // The database cancellation runs inside the request's transaction; marking the
    // note cancelled afterwards does not undo its stock a second time.
    romaneio(1);
    cancela(true, confirma);
    EXPECT_EQ(coluna(992001, "situacao"), "C");
    // Zero rows would mean the package was skipped, two that marking the note cancelled had called
    // it again.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_nfe.cancelar_nfe_chamada")).toInt(), 1);
}

TEST_F(Cancelamento, EscSaiSemConfirmar) {
    romaneio(1);
    cancela(true, [](TF_eDocCancelamento& d) {
        d.MemoJustificativaCancelamento->SetText(kJustificativa);
        // The justification is valid at this point, so the way of leaving is the one thing that
        // keeps the note from being cancelled.
        d.Sair1Click(nullptr);
    });
    EXPECT_FALSE(console->vCancelamentoConfirmado);
    EXPECT_EQ(coluna(992001, "situacao"), "A");
}

TEST_F(Cancelamento, NaoNaPerguntaNaoAbreODialogo) {
    romaneio(1);
    // No dialog is scripted, as none may open after a "no". The exact message list below also
    // rules out anything shown after the question.
    cancela(false, {});
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?")});
    EXPECT_EQ(coluna(992001, "situacao"), "A");
    EXPECT_TRUE(pedidosA("/ManagerAPIWeb/nfe/cancela").empty());
}

// ---- Confirmed --------------------------------------------------------------------------------

TEST_F(Cancelamento, ConfirmadaGravaSituacaoProtocoloDataEXmlSobReplicacao) {
    romaneio(1);
    cancela(true, confirma);

    EXPECT_EQ(coluna(992001, "situacao"), "C");
    edocfake::Documento doc;
    // The protocol, date and XML of the cancellation are produced by the manager, so the expected
    // values are read back from it. The assert ends the test if the document is missing, because
    // the lines below would otherwise compare against an empty one.
    ASSERT_TRUE(manager->documento(chave(4001), doc));
    EXPECT_EQ(coluna(992001, "protocolo_cancelamento"), doc.protocoloCancelamento);
    // The manager gives the date as text, so the column is formatted the same way in SQL before
    // the two are compared.
    EXPECT_EQ(coluna(992001, "to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"), doc.dtCancelamento);
    EXPECT_EQ(coluna(992001, "xml_cancelamento"), doc.xmlCancelamento);
    // The equality above would still hold if both sides carried something after the document; this
    // fixes where the stored text ends.
    EXPECT_TRUE(coluna(992001, "xml_cancelamento").endsWith(QStringLiteral("</procCancNFe>")));
    // The switch was on while the note became cancelled, and is off again.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(modo, ',') from public.teste_replicacao")).toString(), "1");
    // Asks that some user was recorded, without tying the test to a particular one.
    EXPECT_NE(base.scalar(QStringLiteral("select count(*) from orbex_nfe.nota_fiscal where id_nota_fiscal = 992001"
                                         " and usuario_cancelamento is not null")).toInt(), 0);

    // The body as typed: the same keys in order, the justification unchanged.
    const auto pedidos = pedidosA("/ManagerAPIWeb/nfe/cancela");
    // An assert and not an expect, since the lines below index the first request.
    ASSERT_EQ(pedidos.size(), 1u);
    QStringList nomes;
    for (const auto& [n, v] : pedidos[0].campos) nomes << n;
    // Compares names and order together, so a field added, dropped or moved in the body fails
    // here.
    EXPECT_EQ(nomes, (QStringList{"ChaveNota", "Justificativa", "CNPJ", "Grupo"}));
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("ChaveNota")), chave(4001));
    // Fails if the + came back as a space or the & cut the field short.
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("Justificativa")), kJustificativa);
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("CNPJ")), "11222333000181");

    // The package with the dialog's values; no reception nor destination: NULL.
    db::Query q(*sessao);
    // The NULL tests are made in SQL, so a NULL reception or destination cannot be mistaken for a
    // stored 0.
    q.SQL = {QStringLiteral("select id_nota_fiscal, reimprime_nota, justificativa, motivo_cancelamento,"
                            " id_recepcao_fisica is null sem_recepcao, sequencia_pedido_destino is null sem_destino"
                            " from orbex_nfe.cancelar_nfe_chamada order by id_chamada")};
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.FieldByName(QStringLiteral("id_nota_fiscal")).AsInteger(), 992001);
    EXPECT_EQ(q.FieldByName(QStringLiteral("reimprime_nota")).AsInteger(), 0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("justificativa")).AsString(), kJustificativa);
    EXPECT_EQ(q.FieldByName(QStringLiteral("motivo_cancelamento")).AsString(), "D");
    EXPECT_TRUE(q.FieldByName(QStringLiteral("sem_recepcao")).AsBoolean());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("sem_destino")).AsBoolean());

    // The full log of one successful note, in order. The empty entry is a blank line that the
    // console writes before the manager's answer.
    EXPECT_EQ(textosLog(), (QStringList{"Configurando Cancelamento...", "Carregando dados Cancelamento...",
                                        "Recebendo Retorno...", "", "Evento registrado e vinculado a NF-e"}));
    EXPECT_EQ(log.back().cor, ui::clGreen);
    EXPECT_TRUE(botoesDeVolta);
}

TEST_F(Cancelamento, RecusadaDesfazEDeixaEmProcessamento) {
    romaneio(1);
    edocfake::Documento recusa;
    // The manager answers properly but still reports the note as authorised. That situation, and
    // not a failed request, is what makes this a refusal.
    recusa.situacao = QStringLiteral("AUTORIZADA");
    recusa.cstat = QStringLiteral("501");
    recusa.motivo = QStringLiteral("Rejeição: Prazo de cancelamento superior ao previsto na Legislação");
    // Scripted for this key alone, and before cancela(), because the request goes out during the
    // click.
    manager->roteiroCancelamento(chave(4001), recusa);
    cancela(true, confirma);
    // 'P' stays while the package's row and the justification below are gone, so this mark is not
    // part of what the rollback undoes.
    EXPECT_EQ(coluna(992001, "situacao"), "P");
    EXPECT_EQ(coluna(992001, "coalesce(protocolo_cancelamento, '')"), "");
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_nfe.cancelar_nfe_chamada")).toInt(), 0);
    EXPECT_EQ(coluna(992001, "coalesce(justificativa_cancelamento, '')"), "");
    EXPECT_TRUE(textosLog().contains(recusa.motivo));
}

TEST_F(Cancelamento, SegundaDeTresFalhandoParaOLacoComLinhaVermelha) {
    romaneio(3);
    // The manager does not hold the second note's key.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set chave_acesso = '%1' where id_nota_fiscal = 992002")
                  .arg(chave(4999)));
    cancela(true, confirma);
    // Stays cancelled although the next note fails: the work on a note already finished is not
    // undone by a later one.
    EXPECT_EQ(coluna(992001, "situacao"), "C");
    EXPECT_EQ(coluna(992002, "situacao"), "P");
    // Still 'A' and not 'P', which shows that the loop stopped before touching the third note.
    EXPECT_EQ(coluna(992003, "situacao"), "A");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().cor, ui::clRed);
    EXPECT_TRUE(log.back().texto.contains(QStringLiteral("Documento não encontrado"))) << log.back().texto.toStdString();
    EXPECT_TRUE(mensagens().contains(QStringLiteral(
        "Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
        "\"Progresso\" !")));
    // One request for the note that worked and one for the key the manager does not know. A third
    // would mean that the loop went on.
    EXPECT_EQ(pedidosA("/ManagerAPIWeb/nfe/cancela").size(), 2u);
}

TEST_F(Cancelamento, NotaEmManifestoAtivoEPuladaComAviso) {
    romaneio(2);
    // Manifest 1 is in situation 'A' and holds note 992001; manifest 2 is in 'C' and holds 992002.
    // The same run therefore covers a note that is held and one that is free, and shows that a
    // skipped note does not stop the loop as a failure does.
    base.exec(QStringLiteral("insert into orbex_fis.mdfe (id_mdfe, codigo_empresa, numero_documento, serie, situacao_mdfe)"
                             " values (1, 1, 10, '1', 'A'), (2, 1, 11, '1', 'C');"
                             "insert into orbex_fis.mdfe_documento values (1, 1, 992001, null), (2, 2, 992002, null);"));
    cancela(true, confirma);
    EXPECT_TRUE(mensagens().contains(QStringLiteral(
        "Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação "
        "\"Autorizada\"!")));
    EXPECT_EQ(coluna(992001, "situacao"), "A");
    // A cancelled manifest does not hold its note.
    EXPECT_EQ(coluna(992002, "situacao"), "C");
}

TEST_F(Cancelamento, ManagerLentoComTransacaoAbertaDesfazPeloTempoLimite) {
    romaneio(1);
    // Ten times shorter than the 3000 ms delay of the queued answer, so the client gives up well
    // before the answer comes.
    console->IdHTTP1.TotalTimeout = std::chrono::milliseconds(300);
    manager->enfileiraResposta("/ManagerAPIWeb/nfe/cancela", {200, "x|135|ok", "text/html", std::chrono::milliseconds(3000)});
    cancela(true, confirma);
    // The same outcome as a refusal: the note is left in 'P' and the package call made inside the
    // transaction is gone.
    EXPECT_EQ(coluna(992001, "situacao"), "P");
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_nfe.cancelar_nfe_chamada")).toInt(), 0);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().cor, ui::clRed);
}

TEST_F(Cancelamento, NotaImpressaCanceladaSoNoBancoComOsValoresDoDialogo) {
    // The print panel of a company without NF-e hands each note to this routine.
    romaneio(2);
    // With 992002 in 'D', the two calls below cover one note that is accepted and one that is
    // turned away with a message.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'D' where id_nota_fiscal = 992002"));
    // This test does not go through cancela(), so the console is never shown and the query has to
    // be given its parameter and opened by hand.
    console->Q_Parametros.GetParams().Items(0).SetValue(1);
    console->Q_Parametros.Open();
    // Stands in for the dialog's result. The last argument says whether the user confirmed. The
    // reason is "N" and not the default "D", so the value found in the package's row can only come
    // from this call.
    console->dadosCancelamento(kJustificativa, QStringLiteral("N"), 0, 0, 0, true);
    console->cancelarNotaImpressa(992001);
    console->cancelarNotaImpressa(992002);
    EXPECT_TRUE(pedidosA("/ManagerAPIWeb/nfe/cancela").empty());
    // One row for two calls: 992001 went through and 992002 was stopped by its situation.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_nfe.cancelar_nfe_chamada")).toInt(), 1);
    EXPECT_EQ(base.scalar(QStringLiteral("select motivo_cancelamento from orbex_nfe.cancelar_nfe_chamada")).toString(), "N");
    EXPECT_EQ(coluna(992001, "justificativa_cancelamento"), kJustificativa);
    // primeiraMensagem is still 0 here, so this list covers the whole test and also shows that the
    // accepted note raised no message.
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral(
                               "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!")});
    // Not confirmed: nothing.
    console->dadosCancelamento(kJustificativa, QStringLiteral("D"), 0, 0, 0, false);
    // Back to 'A' so that the situation no longer blocks the note. What stops it now is the
    // confirmation flag, set to false just above.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = 992002"));
    console->cancelarNotaImpressa(992002);
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_nfe.cancelar_nfe_chamada")).toInt(), 1);
}


// ---- Notes shipped with the reader --------------------------------------------------------------

// Note 4001 (and 4002 when `duas`) of order 990001 (the second on 990002) shipped with
// the reader: three boxes of product 99001 on the order's item. Destination 990101
// (approved, on a shipping list not shipped, an item of the same product, no boxes);
// reception 990201 closed for note 4001, 990203 closed for note 4002, 990202 open.
void leitor(TestDatabase& base, bool duas) {
    // romaneio() must have run, as the item_saida_produto rows are selected from the notes it
    // inserted: 992001 gives item 990001, and 992002 gives 990002 if it exists. Order 990002 is in
    // situation 'F' and not 'A', which makes it the unacceptable destination of one case.
    // Reception 990202 is open because its data_encerramento is null.
    base.exec(QStringLiteral(
        // The company asks no reception unless a case says so (the demo's asks one).
        "update orbex_ven.parametros set exige_recepcao_cancelamento = 0, realiza_recepcao_auto = 0"
        "  where codigo_empresa = 1;"
        "insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto) values"
        "  (99001, 99001, 'PICANHA RESFRIADA'), (99002, 99002, 'ALCATRA RESFRIADA');"
        "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
        "  modo_embarque) select 990000 + sequencial_nota_saida - 992000, sequencial_nota_saida, 99001, 'L'"
        "  from orbex_mat.nota_saida where sequencial_nota_saida between 992001 and 992002;"
        "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) values (990101, 1, now());"
        "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
        "  sequencial_romaneio, situacao) values (990101, 5101, 1, 26501, 990101, 'A'), (990002, 5002, 1, 26501, 990001, 'F');"
        "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) values"
        "  (9900011, 990001, 99001), (9900021, 990002, 99001), (9901011, 990101, 99001);"
        "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa,"
        "  sequencial_produto, peso, quantidade) values (1, 9900011, 'CX0001', 99001, 20.5, 1),"
        "  (2, 9900011, 'CX0002', 99001, 21.0, 1), (3, 9900011, 'CX0003', 99001, 19.5, 1);"
        "insert into orbex_ven.recepcao_produto (id_recepcao_produto, numero_recepcao, codigo_empresa, tipo_recepcao,"
        "  data_recepcao, data_encerramento, sequencial_nota_saida) values"
        "  (990201, 201, 1, 'N', now(), now(), 992001), (990202, 202, 1, 'N', now(), null, 992001),"
        "  (990203, 203, 1, 'N', now(), now(), 992002);"
        "insert into orbex_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto)"
        "  values (1, 990201, 99001), (2, 990202, 99001), (3, 990203, 99001);"));
    // Moves the second note to order 990002 and gives that order one box, CX0004. The notes then
    // have three boxes and one, so a transfer to the wrong destination shows in the counts.
    if (duas)
        base.exec(QStringLiteral("update orbex_mat.nota_saida set sequencial_pedido = 990002 where sequencial_nota_saida = 992002;"
                                 "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,"
                                 "  numero_caixa, sequencial_produto) values (4, 9900021, 'CX0004', 99001)"));
}

// Leaves an edit as the user would: its exit handler, a refusal kept silent.
void sai(const std::function<void()>& saida) {
    // The exit handlers refuse a value by raising EAbort, which is swallowed here. Any other
    // exception goes through and fails the test.
    try {
        saida();
    } catch (const db::EAbort&) {
    }
}

struct CasoLeitor {
    const char* nome;
    // Run after leitor(), so it can override what that function set. Null when the case needs
    // nothing more.
    const char* prepara;
    std::function<void(TF_eDocCancelamento&)> acao;  // after the justification, before OK and Sair
    QString mensagem;                                // shown by the dialog (empty: none of its own)
    bool confirmada;
    // Expected whether or not the cancellation is confirmed: the refused cases also find their
    // reason on the console.
    const char* motivo;
    // The reception handed to the console, 0 when there is none. A refused case expects 0 even if
    // a number was typed along the way.
    int recepcao;
    int destino;
};

class DialogoLeitor : public Cancelamento, public ::testing::WithParamInterface<CasoLeitor> {};

TEST_P(DialogoLeitor, RegrasDoMotivoRecepcaoEDestino) {
    const CasoLeitor& caso = GetParam();
    romaneio(1);
    leitor(base, false);
    if (caso.prepara != nullptr) base.exec(QString::fromUtf8(caso.prepara));
    bool motivoVisivel = false;
    cancela(true, [&](TF_eDocCancelamento& d) {
        // Read inside the dialog, as panel visibility means nothing once it has closed. A single
        // reader note gets the reason and destination panels, and not the grid meant for several
        // notes.
        motivoVisivel = d.pnlMotivoCancelamento->Visible() && d.pnlPedidoDestino->Visible() &&
                        !d.pnlDocumentosItensLeitor->Visible();
        d.MemoJustificativaCancelamento->SetText(kJustificativa);
        if (caso.acao) caso.acao(d);
        d.B_Sair->click();
        // An accepted OK has closed the dialog already. After a refusal it is still open and has
        // to be left by the other button, or the scripted session would end with it on screen.
        if (d.Visible()) d.SpeedButton3->click();
    });
    EXPECT_TRUE(motivoVisivel);
    const QStringList vistas = mensagens();
    if (!caso.mensagem.isEmpty()) {
        // Looks for the message among the others, because the list also holds the initial question
        // and some cases raise more than one refusal.
        EXPECT_TRUE(vistas.contains(caso.mensagem)) << vistas.join(u'|').toStdString();
    }
    EXPECT_EQ(console->vCancelamentoConfirmado, caso.confirmada);
    EXPECT_EQ(console->vMotivoCancelamentoNota, QString::fromLatin1(caso.motivo));
    EXPECT_EQ(console->vIdRecepcaoProduto, caso.recepcao);
    EXPECT_EQ(console->vSequencialPedidoDestino, caso.destino);
    EXPECT_EQ(coluna(992001, "situacao"), caso.confirmada ? "C" : "A");
}

// Turns back on the rule that leitor() switches off for company 1, so it has to run after it.
const char* kExige = "update orbex_ven.parametros set exige_recepcao_cancelamento = 1 where codigo_empresa = 1";

// Most of these cases end in a refusal. Their action triggers the message under test and usually
// empties the field afterwards, so the OK that follows is refused too, for a missing value, and
// the console is left with 0. An empty action means that the dialog is confirmed as it opened.
INSTANTIATE_TEST_SUITE_P(
    Casos, DialogoLeitor,
    ::testing::Values(
        CasoLeitor{"desistencia_sem_exigencia", nullptr, {}, {}, true, "D", 0, 0},
        CasoLeitor{"desistencia_exige_recepcao", kExige, {},
                   "ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e a "
                   "mesma se encontra sem preenchimento! Por favor, verifique!",
                   false, "D", 0, 0},
        CasoLeitor{"recepcao_aberta", kExige,
                   [](TF_eDocCancelamento& d) {
                       // 990202 belongs to the right note but has no closing date.
                       d.edtRecepcaoFisica->SetText(QStringLiteral("990202"));
                       sai([&] { d.edtRecepcaoFisicaExit(nullptr); });
                       // Without a reception the rule set by kExige refuses the OK as well, so the
                       // case ends unconfirmed.
                       d.edtRecepcaoFisica->Clear();
                   },
                   "Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!",
                   false, "D", 0, 0},
        CasoLeitor{"recepcao_encerrada", kExige,
                   [](TF_eDocCancelamento& d) {
                       d.edtRecepcaoFisica->SetText(QStringLiteral("990201"));
                       // Called without sai() because this reception is closed and must be
                       // accepted; an abort here would be a real failure.
                       d.edtRecepcaoFisicaExit(nullptr);
                   },
                   {}, true, "D", 990201, 0},
        CasoLeitor{"novo_sem_destino", nullptr, [](TF_eDocCancelamento& d) { d.rdbNovoFaturamento->SetChecked(true); },
                   "ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo se "
                   "encontra sem preenchimento! Por favor, verifique!",
                   false, "N", 0, 0},
        CasoLeitor{"destino_igual_origem", nullptr,
                   [](TF_eDocCancelamento& d) {
                       d.rdbNovoFaturamento->SetChecked(true);
                       // 990001 is the order the note itself came from.
                       d.edtPedidoDestino->SetText(QStringLiteral("990001"));
                       d.edtPedidoDestinoExit(nullptr);
                       // In this case the handler shows its message and empties the field by
                       // itself, without raising, so neither sai() nor Clear() is needed.
                       EXPECT_EQ(d.edtPedidoDestino->Text(), "");
                   },
                   "O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ", false, "N", 0, 0},
        CasoLeitor{"destino_invalido", nullptr,
                   [](TF_eDocCancelamento& d) {
                       d.rdbNovoFaturamento->SetChecked(true);
                       // 990002 exists and has a shipping list, but its situation is 'F' and not
                       // approved.
                       d.edtPedidoDestino->SetText(QStringLiteral("990002"));
                       sai([&] { d.edtPedidoDestinoExit(nullptr); });
                       d.edtPedidoDestino->Clear();
                   },
                   "Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na "
                   "situação de Aprovado! Por favor, verifique!",
                   false, "N", 0, 0},
        CasoLeitor{"destino_romaneio_expedido",
                   "update orbex_ven.romaneio set expedido = 1 where sequencial_romaneio = 990101;"
                   "insert into orbex_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio) values (990102, 1, 990101);"
                   "insert into orbex_ven.item_pedido values (9901021, 990102, 99001);"
                   "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) values (9, 9901021)",
                   [](TF_eDocCancelamento& d) {
                       d.rdbNovoFaturamento->SetChecked(true);
                       // The same destination that works elsewhere. Here its list is marked as
                       // shipped and also carries a box of another order, 990102.
                       d.edtPedidoDestino->SetText(QStringLiteral("990101"));
                       sai([&] { d.edtPedidoDestinoExit(nullptr); });
                   },
                   "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!",
                   false, "N", 0, 0},
        CasoLeitor{"destino_com_similares", "insert into orbex_ven.grupo_produto values (1, 99002, 99001)",
                   [](TF_eDocCancelamento& d) {
                       d.rdbNovoFaturamento->SetChecked(true);
                       // The case's extra row ties product 99002 to 99001, the product of the
                       // boxes, and that is enough for the automatic transfer to be refused.
                       d.edtPedidoDestino->SetText(QStringLiteral("990101"));
                       sai([&] { d.edtPedidoDestinoExit(nullptr); });
                       d.edtPedidoDestino->Clear();
                   },
                   "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                   "transferência de produtos Expedidos manualmente! ",
                   false, "N", 0, 0},
        CasoLeitor{"novo_sem_transferir", nullptr,
                   [](TF_eDocCancelamento& d) {
                       d.rdbNovoFaturamento->SetChecked(true);
                       d.edtPedidoDestino->SetText(QStringLiteral("990101"));
                       d.edtPedidoDestinoExit(nullptr);
                       // The destination is valid, but the three boxes are still on order 990001,
                       // so this OK gives the message under test. Emptying the field next makes
                       // the test's own OK fail as well, for lack of a destination.
                       d.B_Sair->click();
                       d.edtPedidoDestino->Clear();
                   },
                   "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                   "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.",
                   false, "N", 0, 0}),
    [](const ::testing::TestParamInfo<CasoLeitor>& p) { return std::string(p.param.nome); });

// Boxes hang on order items and not on orders, hence the join. After leitor(), order 990001 has 3
// and order 990101 has 0.
int caixasNoPedido(TestDatabase& base, int pedido) {
    return base
        .scalar(QStringLiteral("select count(*) from orbex_ven.item_pedido_lote l join orbex_ven.item_pedido i"
                               " on i.sequencial_item_pedido = l.sequencial_item_pedido where i.sequencial_pedido = %1")
                    .arg(pedido))
        .toInt();
}

// Fills the dialog for a new invoicing to order 990101 and asks for the transfer. The reason comes
// first, since the destination belongs to it, and the exit handler runs before the button, as it
// would for a user leaving the field. It is not wrapped in sai(), so a refused destination fails
// the test.
void transfereParaNovoPedido(TF_eDocCancelamento& d) {
    d.MemoJustificativaCancelamento->SetText(kJustificativa);
    d.rdbNovoFaturamento->SetChecked(true);
    d.edtPedidoDestino->SetText(QStringLiteral("990101"));
    d.edtPedidoDestinoExit(nullptr);
    d.btnTranferenciaExpedicao->click();
}

TEST_F(Cancelamento, TransferenciaDasCaixasConfirmadaVaiAoPacote) {
    romaneio(1);
    leitor(base, false);
    bool marcada = false;
    cancela(true, [&](TF_eDocCancelamento& d) {
        transfereParaNovoPedido(d);
        // The checkbox is the dialog's own sign that no box was left behind, so it is read before
        // OK closes the window.
        marcada = d.ckbRealizaTransferencia->Checked();
        d.B_Sair->click();
    });
    EXPECT_TRUE(marcada);
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Transferência Concluída")));
    EXPECT_EQ(caixasNoPedido(base, 990001), 0);
    EXPECT_EQ(caixasNoPedido(base, 990101), 3);
    // ">>" of the cancellation: one control row per box, from the note's order.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(numero_caixa || ':' || sequencial_pedido_origem || '>'"
                                         " || sequencial_pedido_destino, ',' order by numero_caixa)"
                                         " from orbex_ven.controle_etiqueta")).toString(),
              "CX0001:990001>990101,CX0002:990001>990101,CX0003:990001>990101");
    // The destination's item must also be marked as shipped, now that it holds boxes that were.
    EXPECT_EQ(base.scalar(QStringLiteral("select expedido from orbex_ven.item_pedido where sequencial_item_pedido = 9901011"))
                  .toInt(), 1);
    EXPECT_EQ(coluna(992001, "situacao"), "C");
    // Reads as reason, reception and destination. The dash stands for the NULL reception, since
    // none was given.
    EXPECT_EQ(base.scalar(QStringLiteral("select motivo_cancelamento || ':' || coalesce(id_recepcao_fisica::text, '-') || ':'"
                                         " || sequencia_pedido_destino from orbex_nfe.cancelar_nfe_chamada")).toString(),
              "N:-:990101");
}

TEST_F(Cancelamento, ProdutoQueODestinoNaoTemFicaEATransferenciaNaoTermina) {
    // The destination sells another product: the boxes stay, one line per product.
    romaneio(1);
    leitor(base, false);
    // The destination's single item now sells 99002, while the boxes are of 99001, so there is no
    // item to receive them.
    base.exec(QStringLiteral("update orbex_ven.item_pedido set sequencial_produto = 99002 where sequencial_item_pedido = 9901011"));
    // Starts true so that the check below fails unless the dialog was opened and left the box
    // unticked.
    bool marcada = true;
    cancela(true, [&](TF_eDocCancelamento& d) {
        transfereParaNovoPedido(d);
        marcada = d.ckbRealizaTransferencia->Checked();
        d.SpeedButton3->click();
    });
    EXPECT_FALSE(marcada);
    const QStringList vistas = mensagens();
    // One line per product even with three boxes, the code padded to eight digits: 99001 appears
    // as 00099001.
    EXPECT_TRUE(vistas.contains(QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não "
                                               "puderam ser transferidos.\r00099001 - PICANHA RESFRIADA")))
        << vistas.join(u'|').toStdString();
    EXPECT_TRUE(vistas.contains(QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da "
                                               "expedição pra serem transferidos para o Pedido de Destino! Por favor, "
                                               "clique novamente em \"Transferência Expedição\"")));
    // All three boxes are still on the note's order, so a transfer that cannot finish moves none
    // of them here.
    EXPECT_EQ(caixasNoPedido(base, 990001), 3);
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_ven.controle_etiqueta")).toInt(), 0);
}

TEST_F(Cancelamento, SairDepoisDaTransferenciaDevolveAsCaixas) {
    romaneio(1);
    leitor(base, false);
    int caixasNoDestino = 0;
    cancela(true, [&](TF_eDocCancelamento& d) {
        transfereParaNovoPedido(d);
        // Counted while the dialog is open, because leaving it moves the boxes back. Without this
        // count, a transfer that never happened would look the same as one that was undone.
        caixasNoDestino = caixasNoPedido(base, 990101);
        // Leaving after a transfer triggers the undo, and the dialog closes because all the boxes
        // could be returned.
        d.SpeedButton3->click();
        EXPECT_FALSE(d.Visible());
    });
    EXPECT_EQ(caixasNoDestino, 3);
    EXPECT_EQ(caixasNoPedido(base, 990001), 3);
    EXPECT_EQ(caixasNoPedido(base, 990101), 0);
    // Moving back undid the control rows.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_ven.controle_etiqueta")).toInt(), 0);
    EXPECT_FALSE(console->vCancelamentoConfirmado);
    EXPECT_EQ(coluna(992001, "situacao"), "A");
}

TEST_F(Cancelamento, DesfazerQueFalhaMantemAJanelaAberta) {
    // A composed product: the boxes are moved by hand, item by item, and the undo only
    // checks that none is left on the destination.
    romaneio(1);
    leitor(base, false);
    // The order's item is a composed product whose boxes are of its component 99001.
    base.exec(QStringLiteral("insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto,"
                             " romaneio_composicao) values (99003, 99003, 'KIT CHURRASCO', 1);"
                             "update orbex_ven.item_pedido set sequencial_produto = 99003 where sequencial_item_pedido = 9900011"));
    bool abertaAposSair = false;
    QString aviso;
    cancela(true, [&](TF_eDocCancelamento& d) {
        // The transfer button opens a further modal window, so its handler must be in place before
        // transfereParaNovoPedido() clicks it.
        seam.OnShowModal([](QWidget& w) {
            auto& t = static_cast<TF_ExportacaoProdutosExpedidos&>(w);
            EXPECT_TRUE(t.Edt_ItemOrigem->Enabled());
            // The origin is the kit, 99003, as sold on the order; the destination is 99001, the
            // product on order 990101. The exit handlers are called after each value, as they
            // would be for a user moving through the fields, before the boxes are moved.
            t.Edt_ItemOrigem->SetValue(99003);
            t.Edt_ItemOrigemExit(nullptr);
            t.Edt_ItemDestino->SetValue(99001);
            t.Edt_ItemDestinoExit(nullptr);
            t.btnTransfereTodos->click();
            return int(ui::mrOk);
        });
        transfereParaNovoPedido(d);
        EXPECT_TRUE(d.ckbRealizaTransferencia->Checked());
        // Only a message newer than this count is taken as the warning. If leaving raised none,
        // `aviso` stays empty and the comparison below fails.
        const size_t antes = seam.messages.size();
        d.SpeedButton3->click();
        // The boxes are still on the destination, so the dialog must stay open; closing it would
        // leave them there with the note not cancelled.
        abertaAposSair = d.Visible();
        if (seam.messages.size() > antes) aviso = seam.messages.back().text;
        // The boxes brought back by hand: now it closes.
        base.exec(QStringLiteral("update orbex_ven.item_pedido_lote set sequencial_item_pedido = 9900011"));
        // With all the boxes back on item 9900011 the same check finds nothing left on the
        // destination.
        d.SpeedButton3->click();
        EXPECT_FALSE(d.Visible());
    });
    EXPECT_TRUE(abertaAposSair);
    EXPECT_EQ(aviso, QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra "
                                    "serem transferidos para o Pedido de Destino! Por favor, clique novamente em "
                                    "\"Transferência Expedição\" de todos os Pedidos de Destino"));
    EXPECT_FALSE(console->vCancelamentoConfirmado);
}

TEST_F(Cancelamento, VariasNotasComLeitorPedemARecepcaoPorLinha) {
    romaneio(2);
    leitor(base, true);
    // After leitor(), which sets the rule to 0.
    base.exec(QString::fromUtf8(kExige));
    bool grade = false;
    cancela(true, [&](TF_eDocCancelamento& d) {
        // With several reader notes and the reception rule on, the single reception field gives
        // way to the grid, where each note has its own.
        grade = d.pnlDocumentosItensLeitor->Visible() && !d.pnlRecepcaoFisica->Visible() && d.vVariosDocumentosComLeitor;
        d.MemoJustificativaCancelamento->SetText(kJustificativa);
        // Clicked with the receptions still empty. The refusal names note 4001, the first one
        // without a reception, and the dialog stays open for the rest.
        d.B_Sair->click();
        // The selection query of the console is also the data behind the dialog's grid, so editing
        // its rows is the same as typing in the grid.
        db::Query& s = console->Q_NFeSelecionada;
        for (s.First(); !s.Eof(); s.Next()) {
            // Each row needs its own Edit and Post, and the Post must come before Next so that the
            // value is kept when the cursor moves.
            s.Edit();
            s.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"))
                .SetAsInteger(s.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger() == 992001 ? 990201 : 990203);
            s.Post();
        }
        d.B_Sair->click();
    });
    EXPECT_TRUE(grade);
    EXPECT_TRUE(mensagens().contains(QStringLiteral(
        "ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada para "
        "Documento Nº 4001,\r e a mesma se encontra sem preenchimento! Por favor, verifique!")));
    // Each note must reach the package with its own reception; a shared value would give the same
    // number twice.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(id_nota_fiscal || ':' || id_recepcao_fisica, ','"
                                         " order by id_nota_fiscal) from orbex_nfe.cancelar_nfe_chamada")).toString(),
              "992001:990201,992002:990203");
}

TEST_F(Cancelamento, VariasNotasNovoFaturamentoTransferemLinhaALinha) {
    romaneio(2);
    leitor(base, true);
    // A second destination on a list of its own, 990103, with an item of the same product, so that
    // the two notes can go to different orders.
    base.exec(QStringLiteral(
        "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) values (990103, 1, now());"
        "insert into orbex_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, situacao)"
        "  values (990103, 1, 26501, 990103, 'A');"
        "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
        "  values (9901031, 990103, 99001)"));
    bool gradeSoComNovo = false;
    QStringList finalizadas;
    cancela(true, [&](TF_eDocCancelamento& d) {
        // Without the reception rule the grid is the answer of "Novo Faturamento" only.
        gradeSoComNovo = !d.pnlDocumentosItensLeitor->Visible();
        d.MemoJustificativaCancelamento->SetText(kJustificativa);
        d.rdbNovoFaturamento->SetChecked(true);
        // Choosing the new invoicing brings up the grid with its transfer column, while the
        // reception column stays hidden because the rule is off. The earlier value is kept in the
        // condition, so both moments must be right.
        gradeSoComNovo = gradeSoComNovo && d.pnlDocumentosItensLeitor->Visible() && d.vVariosDocumentosComLeitor &&
                         d.colBotaoTransferencia->Visible() && !d.colRecepcaoFisica->Visible();
        db::Query& s = console->Q_NFeSelecionada;
        // Note 992001 goes to order 990101 and 992002 to 990103.
        for (s.First(); !s.Eof(); s.Next()) {
            s.Edit();
            s.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"))
                .SetAsInteger(s.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger() == 992001 ? 990101 : 990103);
            s.Post();
        }
        // OK before the transfers stays open.
        d.B_Sair->click();
        // transferirLinha() works on the current row, so moving the cursor is what makes it handle
        // one note after the other.
        for (s.First(); !s.Eof(); s.Next()) d.transferirLinha();
        for (s.First(); !s.Eof(); s.Next())
            finalizadas << s.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).AsString();
        d.B_Sair->click();
    });
    EXPECT_TRUE(gradeSoComNovo);
    // Both rows must carry the finished mark, otherwise the second OK would be refused like the
    // first.
    EXPECT_EQ(finalizadas, (QStringList{"1", "1"}));
    EXPECT_TRUE(mensagens().contains(QStringLiteral(
        "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos "
        "para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.")));
    // The three boxes of note 4001 are here and the single one of note 4002 is on 990103, so no
    // box followed the other note's destination.
    EXPECT_EQ(caixasNoPedido(base, 990101), 3);
    EXPECT_EQ(caixasNoPedido(base, 990103), 1);
    // Each note's own destination reaches the package.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(id_nota_fiscal || ':' || motivo_cancelamento || ':'"
                                         " || sequencia_pedido_destino, ',' order by id_nota_fiscal)"
                                         " from orbex_nfe.cancelar_nfe_chamada")).toString(),
              "992001:N:990101,992002:N:990103");
}

TEST_F(Cancelamento, SemAAbaDeRomaneioSoAJustificativa) {
    romaneio(1);
    leitor(base, false);
    bool escondidos = false;
    cancela(
        true,
        [&](TF_eDocCancelamento& d) {
            // The note was shipped with the reader and would normally show these panels; with the
            // shipping list tab hidden all four must be gone.
            escondidos = !d.pnlMotivoCancelamento->Visible() && !d.pnlRecepcaoFisica->Visible() &&
                         !d.pnlPedidoDestino->Visible() && !d.pnlDocumentosItensLeitor->Visible();
            // The justification is enough here, as there is no visible field for a reason, a
            // reception or a destination.
            confirma(d);
        },
        [](TF_eDoc& c) { c.TabSheetRomaneio->SetTabVisible(false); });
    EXPECT_TRUE(escondidos);
    EXPECT_TRUE(console->vCancelamentoConfirmado);
    // The reason cannot be chosen in this form of the dialog, and the console still receives the
    // default one.
    EXPECT_EQ(console->vMotivoCancelamentoNota, "D");
}

}  // namespace
