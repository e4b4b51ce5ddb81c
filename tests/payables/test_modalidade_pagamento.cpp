// The payment-modality editor through the title editor, on the demo plant
// (db/demo/71_modalidades.sql): title 95001 of the diesel supplier 39001 (Bradesco
// account 237 / 1234-3 / 12345-5, PIX key by e-mail) already carries a credit of
// 500,00 and a boleto of 100,00; 95002 of 39002 a PIX of 300,00. Bradesco's layout is
// Pagfor unless a test switches it to "CNAB 240".

#include <functional>
#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/boleto/U_Banco.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Texto.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "tests/support/ParTerminal.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testsupport::TestDatabase;
using Editor = TF_Titulo_Pagar_Detalhe_Modalidade;

// Each test gets its own demo database, session and scripted dialog seam. A test describes its
// work as steps and passes them to `noTitulo`, which opens the real forms and runs the steps
// inside their modal calls. What the steps observe is kept in locals and compared after the forms
// have closed, mostly with rows read back from the database. The static helpers stand in for the
// user's typing, leaving of fields, choosing and saving.
class ModalidadePagamento : public ::testing::Test {
protected:
    // The company is set on the session before any form exists. The two search forms are reached
    // through global pointers, so they are created anew for each test and set back to null in
    // `TearDown`; otherwise a later test could meet the freed forms of an earlier one.
    void SetUp() override {
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(1)")};
        empresa.ExecSQL();
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
    }
    // Runs after failed tests too. `lista` is still null in a test that never calls `noTitulo`,
    // such as the one for the fixed lists, hence the check before `Free`. The search forms come
    // from `SetUp` and are freed without one.
    void TearDown() override {
        // Adds the recorded dialog texts to a test that has already failed. An unexpected refusal
        // mostly shows up only as a wrong count or field, and its message tells which rule spoke.
        // Because of `HasFailure` a passing test is not turned into a failing one here.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        if (lista != nullptr) lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal5 = nullptr;
        F_PesquisaGlobal2 = nullptr;
    }

    // Asks the database through `banco` instead of reading the editor's dataset, so an assertion
    // built on it checks what was stored and not what the form still holds.
    QVariant sql(const QString& texto) const { return banco.scalar(texto); }
    // A column of the title's record recorded last (demo records have the lowest keys).
    QVariant coluna(qint64 titulo, const char* nome) const {
        // The column name becomes part of the SQL text, so pass only constants from the tests. The
        // highest key wins: after a test saves a credit and then a PIX record on 95001, this reads
        // the PIX one. To reach the earlier record a query needs another condition, as the credit
        // check does with `valor = 150`.
        return sql(QStringLiteral("select %1 from orbex_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = %2 "
                                  "order by id_titulo_pagar_modalidade desc limit 1")
                       .arg(QString::fromLatin1(nome))
                       .arg(titulo));
    }
    QString textoSql(const QString& texto) const { return sql(texto).toString(); }
    // The demo plant gives 2 for title 95001 and 1 for 95002. The counts expected in the tests
    // start from there: still 2 when everything was refused or cancelled, 3 after one record was
    // stored, 4 after two.
    qint64 modalidades(qint64 titulo) const {
        return sql(QStringLiteral("select count(*) from orbex_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = %1").arg(titulo))
            .toLongLong();
    }

    // The title opened for alteration through the protocol's list; in its editor each
    // step of `passos` opens the modality editor with the given button and drives it.
    struct Passo {
        // True presses `SpeedButton1` for a new record, false presses `SpeedButton2` to modify the
        // current one.
        bool novo = true;
        // Runs while the modality editor is open, with the title editor below it. It may capture
        // the test's locals by reference, because `noTitulo` returns only after the steps have
        // run.
        std::function<void(Editor&, TF_Titulo_Pagar_Detalhe&)> acao;
        // Zero means no search, so the title editor's current record is used. That is enough for
        // 95002, which has a single record; 95001 has two, and the steps that modify one of them
        // name its key.
        qint64 modalidade = 0;  // the record made current before "Modifica"
    };
    // Nests two scripted windows. The click on `B_Altera` opens the title editor, whose handler
    // walks through the steps; every step registers a handler for the modality editor and then
    // clicks the button that opens it. Handlers must be registered before their click, since the
    // click returns only when the window has closed. Call it once per test: a second call would
    // overwrite `lista`, and `TearDown` would free only the later form.
    void noTitulo(qint64 chave, const std::vector<Passo>& passos) {
        lista = ui::Create<TF_Titulo_Pagar>(nullptr);
        lista->Q_Empresa.Open();
        db::Query& q = lista->Q_TituloPagar;
        // The list query is narrowed to the one title by its key before it is opened, so the title
        // to be altered is the current row when `B_Altera` is clicked.
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        q.Open();
        // `passos` is captured by copy, so the handler does not depend on the caller's vector,
        // which is often a temporary braced list.
        seam.OnShowModal([this, passos](QWidget& janela) {
            // The cast to a reference throws `std::bad_cast` when some other window appears first.
            // An unexpected dialog therefore breaks the test at once instead of being driven as if
            // it were the title editor.
            auto& titulo = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(janela);
            for (const Passo& p : passos) {
                // Registered anew for each step, with that step's action copied into it. The steps
                // share one opening of the title editor, so a later step sees the records saved by
                // the earlier ones.
                seam.OnShowModal([&titulo, acao = p.acao](QWidget& m) {
                    auto& editor = dynamic_cast<Editor&>(m);
                    acao(editor, titulo);
                    // What was not saved is given up before the editor closes.
                    if (editor.MainTable->State() != db::DataSetState::Browse) editor.MainTable->Cancel();
                    // Closing with cancel does not undo a record that `grava` has already stored;
                    // the tests for saved records count on that.
                    return static_cast<int>(ui::mrCancel);
                });
                // The search must come before the click, because "Modifica" works on whichever
                // record is current in the title editor's dataset.
                if (p.modalidade != 0) titulo.Q_Titulo_Modalidade.Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), p.modalidade);
                if (p.novo) {
                    titulo.SpeedButton1->Click();
                } else {
                    titulo.SpeedButton2->Click();
                }
            }
            return static_cast<int>(ui::mrCancel);
        });
        lista->B_Altera->Click();
    }
    // The names are plain ASCII, so `fromLatin1` is enough. The field belongs to the record being
    // edited, so what is set here is the same value that the bound controls show and the save
    // checks.
    static db::Field& campo(Editor& e, const char* nome) { return e.MainTable->FieldByName(QString::fromLatin1(nome)); }
    // The paying bank typed and left.
    static void banco_(Editor& e, int codigo) {
        // Setting the field from code moves no focus, so the exit handler is called by hand. That
        // handler picks the bank's tab and may throw `EAbort` for a refused bank. Use this before
        // filling other fields, since leaving the bank field lays a new record out again.
        campo(e, "CODIGO_BANCO_MODALIDADE").SetAsInteger(codigo);
        e.DBEdit2Exit(e.DBEdit2);
    }
    // An item picked in a chooser, which then holds the focus.
    static void escolhe(Editor& e, ui::TDBComboBox* chooser, int item) {
        // The chooser takes the focus first, as it would under a user's click, then the index is
        // set and `OnChange` is called directly. `item` is a position in the list and not a
        // payment code; `itemDoCodigo` turns a code into a position.
        e.SetActiveControl(chooser);
        chooser->SetItemIndex(item);
        chooser->OnChange(chooser);
    }
    // Save; a refusal leaves the editor open with its record.
    static bool grava(Editor& e) {
        // Only `EAbort`, the form's way of refusing, becomes false. Other exceptions pass through
        // and break the test, so a database error is not mistaken for a refusal. The refusal's
        // text stays in `seam`.
        try {
            e.B_Grava->Click();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    // Returns the names of the visible bank tabs in page order. Comparing the whole list with one
    // name proves two things together: the expected tab is shown, and the tab of the bank tried
    // before it is gone.
    QStringList visiveis(Editor& e) {
        QStringList r;
        for (int i = 0; i < e.PageControl1->PageCount(); ++i)
            if (e.PageControl1->Pages(i)->TabVisible()) r << e.PageControl1->Pages(i)->Name();
        return r;
    }

    // Declared before the session and the seam. Members are destroyed in reverse order, so the
    // database outlives the connection opened from it.
    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    // Answers modal windows with the registered handlers and records messages and shown forms.
    // Messages pile up for the whole test, so a step that wants only its own texts clears
    // `messages` first.
    ui::ScriptedSeam seam;
    // Owned by the fixture: created in `noTitulo`, freed in `TearDown`, null until then.
    TF_Titulo_Pagar* lista = nullptr;
};

// One new record goes through 13 cases in the same open editor, so the tabs are also checked when
// going from one bank to the next. The record is never saved, which the final count of 2 confirms.
TEST_F(ModalidadePagamento, OBancoPagadorEscolheAAbaEOBancoSemRemessaERecusado) {
    struct Caso {
        int banco;
        const char* leiaute;  // Bradesco's layout set before leaving the field
        const char* aba;      // "" when none
    };
    // Bank 237 comes three times. The first case writes "PAGFOR", the second writes nothing and so
    // runs with that same layout, and the third switches to "CNAB 240" and must get the other tab.
    // An empty layout means "leave the table as it is", not "no layout".
    const Caso casos[] = {
        {237, "PAGFOR", "TabBradesco"},        {237, "", "TabBradesco"},     {237, "CNAB 240", "TabBradescoCNAB240"},
        {341, "", "TabItau"},                  {1, "", "TabBrasil"},         {399, "", "TabHSBC"},
        {356, "", "TabReal"},                  {409, "", "TabUnibanco"},     {745, "", "TabCitibank"},
        {33, "", "TabSantander"},              {756, "", "TbSSicoob"},       {637, "", "tabSofisa"},
        {41, "", "tabBanrisul"},
    };
    QStringList erros;
    ui::MsgDlgType tipo = ui::MsgDlgType::Information;
    noTitulo(95001, {{true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          // A new record comes with its defaults and the supplier's account.
                          EXPECT_EQ(campo(e, "MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("01"));
                          EXPECT_EQ(campo(e, "DESCRICAO_MODALIDADE").AsString(), QStringLiteral("Crédito Conta Corrente"));
                          EXPECT_EQ(campo(e, "CODIGO_BANCO_FORNECEDOR").AsInteger(), 237);
                          EXPECT_EQ(campo(e, "CONTA_CORRENTE_FORNECEDOR").AsString(), QStringLiteral("12345"));
                          EXPECT_EQ(campo(e, "TIPO_CONTA").AsString(), QStringLiteral("1"));
                          // Before a bank has been typed no bank tab is offered, even though the
                          // record already carries the supplier's own bank 237. The tab follows
                          // the paying bank, not the supplier's.
                          EXPECT_TRUE(visiveis(e).isEmpty());
                          for (const Caso& c : casos) {
                              // The layout is changed in the database while the editor is open,
                              // before the bank field is left. The expected tab can only appear if
                              // leaving the field reads the layout again.
                              if (c.banco == 237 && *c.leiaute)
                                  banco.exec(QStringLiteral("update orbex_fin.banco set leiaute_pagfor = '%1' where codigo_banco = 237")
                                                 .arg(QString::fromLatin1(c.leiaute)));
                              banco_(e, c.banco);
                              EXPECT_EQ(visiveis(e), QStringList{QString::fromLatin1(c.aba)}) << c.banco << " " << c.leiaute;
                          }
                          // Caixa takes no electronic payments: refused, no tab left.
                          campo(e, "CODIGO_BANCO_MODALIDADE").SetAsInteger(104);
                          // The field is set on its own line and only the exit sits inside the
                          // macro, so the expected exception must come from leaving the field and
                          // not from setting it.
                          EXPECT_THROW(e.DBEdit2Exit(e.DBEdit2), db::EAbort);
                          EXPECT_TRUE(visiveis(e).isEmpty());
                          // The layout remembered from the last accepted bank has to go as well,
                          // or later steps could treat the refused bank as if it had one.
                          EXPECT_TRUE(e.leiaute_pagfor.isEmpty());
                          // `seam` was not cleared on the way, so the single text expected below
                          // also proves that the 13 accepted cases raised no message.
                          erros = seam.Texts();
                          if (!seam.messages.empty()) tipo = seam.messages.back().type;
                      }}});
    EXPECT_THAT(erros, ElementsAre(QStringLiteral("Banco não Localizado! Por favor, verifique!")));
    EXPECT_EQ(tipo, ui::MsgDlgType::Error);
    EXPECT_EQ(modalidades(95001), 2);
}

// Two steps save two records on the same title, one through bank 237's "Pagfor" page and one
// through bank 341's PIX page. Their values, 150 and 50, come on top of the 600 already there, and
// both saves have to pass the check against the title's value.
TEST_F(ModalidadePagamento, CreditoPagforEPixItauSaoGravadosComOQueOEscolhedorImplica) {
    noTitulo(95001, {{true,
                      [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          banco_(e, 237);
                          escolhe(e, e.DBComboBox1, 0);
                          // The choice must activate its own page and hide the pages of the other
                          // forms. The next step checks the same for PIX, where the credit page
                          // disappears.
                          EXPECT_EQ(e.PageControl2->ActivePage(), e.TabSheet_cc);
                          EXPECT_FALSE(e.TabSheet_doc->TabVisible());
                          campo(e, "VALOR").SetAsFloat(150);
                          EXPECT_TRUE(grava(e));
                      }},
                     {true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          banco_(e, 341);
                          escolhe(e, e.dbFormaLancamentoItau, 21);
                          EXPECT_EQ(e.pgFormaLancItau->ActivePage(), e.tbPIX);
                          EXPECT_FALSE(e.TabCreditoCCItau->TabVisible());
                          campo(e, "VALOR").SetAsFloat(50);
                          EXPECT_TRUE(grava(e));
                      }}});
    // Two demo records plus the two saved here.
    EXPECT_EQ(modalidades(95001), 4);
    // The PIX record: the supplier's key, purpose "Fornecedores", account type "01", no bank.
    EXPECT_EQ(coluna(95001, "modalidade_pagamento").toString(), QStringLiteral("45"));
    EXPECT_EQ(coluna(95001, "codigo_banco_modalidade").toInt(), 341);
    EXPECT_EQ(coluna(95001, "chave_pix").toString(), QStringLiteral("FINANCEIRO@POSTORODOVIA.COM.BR"));
    EXPECT_EQ(coluna(95001, "tipo_chave").toString(), QStringLiteral("02"));
    EXPECT_EQ(coluna(95001, "finalidade_doc").toString(), QStringLiteral("20"));
    EXPECT_EQ(coluna(95001, "tipo_conta").toString(), QStringLiteral("01"));
    // A PIX record is addressed by its key, so the supplier's bank, which a new record starts
    // with, has to be emptied before it is stored.
    EXPECT_TRUE(coluna(95001, "codigo_banco_fornecedor").isNull());
    EXPECT_DOUBLE_EQ(coluna(95001, "valor").toDouble(), 50);
    // The newest record is the PIX one, so the credit is found by its value. `concat_ws` leaves
    // out nulls but keeps empty strings: nine columns are asked for and eight values come back,
    // the last being 150.00, so `instrucao` was stored as null and not as an empty text.
    const QVariant credito = sql(QStringLiteral(
        "select concat_ws('|', modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, tipo_documento, "
        "codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor, valor, instrucao) "
        "from orbex_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 95001 and valor = 150"));
    EXPECT_EQ(credito.toString().toStdString(), "01|Crédito Conta Corrente|237|05|237|1234|12345|150.00");
    // Neither save showed a message, not even a warning that would have let it go on.
    EXPECT_TRUE(seam.Texts().isEmpty());
}

// Two workstations add a record to title 95001, each fitting what is left of the
// title: the other one is storing its record when this one saves. This save waits for
// the title's lock, then sums the other's record and is refused.
TEST_F(ModalidadePagamento, DuasEstacoesNaoPagamOTituloDuasVezes) {
    // A second, independent connection. Its open transaction plays the other workstation and can
    // hold a row lock that this workstation's save has to wait for.
    auto outra = banco.openSession(QStringLiteral("Outra"));
    auto executa = [&](const QString& texto) {
        db::Query q(*outra);
        q.SQL = {texto};
        q.ExecSQL();
    };
    double resto = 0;
    bool gravou = true;
    QStringList textos;
    noTitulo(95001, {{true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          banco_(e, 237);
                          escolhe(e, e.DBComboBox1, 0);
                          // The value a new record proposes. Reading it before the other side
                          // inserts matters, because both records are meant to claim this same
                          // remainder.
                          resto = campo(e, "VALOR").AsFloat();
                          outra->StartTransaction();
                          // The other side locks the title's row first and then inserts, all
                          // uncommitted. At this moment the record exists but this workstation
                          // cannot see it, so a save that summed without waiting for the lock
                          // would miss it.
                          executa(QStringLiteral("SELECT 1 FROM orbex_fin.titulo_pagar WHERE sequencial_titulo_pagar = 95001 FOR UPDATE"));
                          executa(QStringLiteral("INSERT INTO orbex_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade,"
                                                 " sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento)"
                                                 " VALUES (96299, 95001, %1, 1, '31')")
                                      .arg(resto, 0, 'f', 2));
                          // The commit needs a thread of its own: `grava` below blocks on the row
                          // lock, and the test's main thread could not release it. Waiting for the
                          // lock wait before committing fixes the order, so the save is proved to
                          // have been blocked and not just to have come late.
                          std::thread commit([&] {
                              // Commits once this workstation's save waits for the title.
                              banco.waitForLockWait();
                              outra->Commit();
                          });
                          gravou = grava(e);
                          // Joined before the texts are read and before the locals captured by
                          // reference go out of use. Until the join the second session belongs to
                          // the thread.
                          commit.join();
                          textos = seam.Texts();
                      }}});
    EXPECT_GT(resto, 0);
    EXPECT_FALSE(gravou);
    EXPECT_THAT(textos, ElementsAre(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!")));
    // The two demo records and the other workstation's; the refused one is not among them.
    EXPECT_EQ(modalidades(95001), 3);
    // 500 and 100 from the demo plant plus the other side's remainder. Had both saves gone
    // through, the sum would be 600 plus twice the remainder.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("select sum(valor) from orbex_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 95001"))
                         .toDouble(),
                     600 + resto);
}

// A table of refusals, each with the input that causes it, the exact text and the message type.
// Every case opens the editor on a new record, but all share one database, so the order of the
// table counts: some cases change settings that the later ones run with.
TEST_F(ModalidadePagamento, CadaRecusaDaGravacaoComSeuTextoETipo) {
    struct Caso {
        const char* nome;
        std::function<void(Editor&)> preenche;
        const char* mensagem;
        ui::MsgDlgType tipo;
    };
    const Caso casos[] = {
        {"teto do título", [](Editor& e) { banco_(e, 237); campo(e, "VALOR").SetAsFloat(1.0e8); },
         "O valor a pagar não pode ser maior que o valor do título!", ui::MsgDlgType::Warning},
        {"conta Bradesco com traço",
         [](Editor& e) {
             banco_(e, 237);
             // The dash makes "123-4" an account with a special character. The message quotes the
             // account as typed, so the expected text changes with this value.
             escolhe(e, e.DBComboBox1, 6);
             campo(e, "CONTA_CORRENTE_FORNECEDOR").SetAsString(QStringLiteral("123-4"));
             campo(e, "VALOR").SetAsFloat(10);
         },
         "Atenção! A Conta Corrente informada(123-4) possui caracteres especiais. Verifique o cadastro de Entidades!",
         ui::MsgDlgType::Warning},
        {"HSBC só entre contas do banco",
         [](Editor& e) {
             banco_(e, 399);
             // Paying bank 399 and supplier bank 237 differ, which this bank's default modality
             // does not allow.
             campo(e, "CODIGO_BANCO_FORNECEDOR").SetAsInteger(237);
             campo(e, "VALOR").SetAsFloat(10);
         },
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco", ui::MsgDlgType::Warning},
        {"Unibanco fora do 409",
         [](Editor& e) {
             banco_(e, 409);
             // The supplier's account comes with the new record and is at bank 237, so a modality
             // reserved for accounts at 409 has to be refused.
             campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("02"));
             campo(e, "VALOR").SetAsFloat(10);
         },
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.", ui::MsgDlgType::Warning},
        {"PIX Bradesco CNAB 240 sem arroba",
         [this](Editor& e) {
             // This update is not undone. The next case, a boleto without a barcode, uses the same
             // "CNAB 240" chooser and relies on the switch made here, so keep the two in this
             // order.
             banco.exec(QStringLiteral("update orbex_fin.banco set leiaute_pagfor = 'CNAB 240' where codigo_banco = 237"));
             banco_(e, 237);
             escolhe(e, e.DBCBFormaLancamentoBradesco, 18);
             campo(e, "TIPO_CHAVE").SetAsString(QStringLiteral("02"));
             // Key type "02" is an e-mail, and this text has a dot where the "@" should stand.
             campo(e, "CHAVE_PIX").SetAsString(QStringLiteral("financeiro.postorodovia.com.br"));
             campo(e, "VALOR").SetAsFloat(10);
         },
         "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", ui::MsgDlgType::Error},
        {"boleto CNAB 240 sem código",
         [](Editor& e) {
             banco_(e, 237);
             // Choosing the boleto form without giving a barcode is enough; the value of 10 would
             // fit the title, so the missing code is what stops the save.
             escolhe(e, e.DBCBFormaLancamentoBradesco, 15);
             campo(e, "VALOR").SetAsFloat(10);
         },
         "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.", ui::MsgDlgType::Error},
        {"Banrisul PIX sem a modalidade",
         [](Editor& e) {
             banco_(e, 41);
             // Clearing house "009" is the PIX one, while the record still has its default credit
             // modality "01". The two contradict each other.
             campo(e, "CODIGO_COMPENSACAO").SetAsString(QStringLiteral("009"));
             campo(e, "VALOR").SetAsFloat(10);
         },
         "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"", ui::MsgDlgType::Information},
        {"Banrisul PIX sem tipo",
         [](Editor& e) {
             banco_(e, 41);
             campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("45"));
             // The new record may come with a key type from the supplier, so it is cleared on
             // purpose to reach this refusal. The next case fills the type and clears the key
             // instead.
             campo(e, "TIPO_CHAVE").Clear();
             campo(e, "VALOR").SetAsFloat(10);
         },
         "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! Por favor "
         "verifique",
         ui::MsgDlgType::Information},
        {"Banrisul PIX sem chave",
         [](Editor& e) {
             banco_(e, 41);
             campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("45"));
             campo(e, "TIPO_CHAVE").SetAsString(QStringLiteral("01"));
             // Type "01" demands a key. A record of type "05" is accepted without one, which the
             // test for bank 41's defaults shows.
             campo(e, "CHAVE_PIX").Clear();
             campo(e, "VALOR").SetAsFloat(10);
         },
         "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" prenchido! Por favor "
         "verifique",
         ui::MsgDlgType::Information},        // Last: the check stays on, and a new record now takes the supplier's document.
        {"CNPJ do favorecido",
         [this](Editor& e) {
             banco.exec(QStringLiteral("update orbex.config_orbex set validar_cnpj_cpf = 1"));
             banco_(e, 237);
             campo(e, "RAZAO_SOCIAL_FAVORECIDO").SetAsString(QStringLiteral("POSTO RODOVIA"));
             campo(e, "TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("J"));
             // The number has the right length but the wrong check digits: for 045128760001 the
             // modulo 11 rule gives 78, not 11. The refusal thus comes from the digits and not
             // from the length.
             campo(e, "CNPJ_CPF_FAVORECIDO").SetAsString(QStringLiteral("04512876000111"));
             campo(e, "VALOR").SetAsFloat(10);
         },
         "CNPJ do Favorecido inválido !", ui::MsgDlgType::Error},
    };
    std::vector<Passo> passos;
    // Sized in advance so that each step can write to its own index. The results are compared
    // after the forms have closed.
    std::vector<std::pair<QStringList, bool>> vistos(std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        // `i` is captured by value because the steps run after this loop has ended; by reference
        // they would all read a variable that no longer exists. `casos` and `vistos` outlive the
        // `noTitulo` call and can be captured by reference.
        passos.push_back({true, [&, i](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                              // Cleared before filling, so the one expected text covers both the
                              // filling and the save, and a message left by the previous case
                              // cannot count for this one.
                              seam.messages.clear();
                              casos[i].preenche(e);
                              const bool gravou = grava(e);
                              vistos[i] = {seam.Texts(), gravou};
                              if (!seam.messages.empty()) {
                                  EXPECT_EQ(seam.messages.back().type, casos[i].tipo) << casos[i].nome;
                              }
                              // A refusal must leave the new record open for correction. Had the
                              // save posted it or given it up, the state would no longer be
                              // Insert.
                              EXPECT_EQ(e.MainTable->State(), db::DataSetState::Insert) << casos[i].nome;
                          }});
    }
    noTitulo(95001, passos);
    for (size_t i = 0; i < std::size(casos); ++i) {
        // Names the failing case in the output; otherwise the assertions in the loop would look
        // alike for all cases.
        SCOPED_TRACE(casos[i].nome);
        EXPECT_FALSE(vistos[i].second);
        EXPECT_EQ(vistos[i].first, QStringList{QString::fromUtf8(casos[i].mensagem)});
    }
    EXPECT_EQ(modalidades(95001), 2);
}

// Shows the other side of the two PIX refusals for bank 41 in the table above: with key type "05"
// the payment goes by bank data, so the empty key is accepted.
TEST_F(ModalidadePagamento, BanrisulNovoTemSeusPadroesEComDadosBancariosGravaSemChave) {
    noTitulo(95001, {{true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          banco_(e, 41);
                          // The new credit record takes Banrisul's defaults.
                          EXPECT_EQ(campo(e, "FINALIDADE_DOC").AsString(), QStringLiteral("20"));
                          EXPECT_EQ(campo(e, "FINALIDADE_TED").AsString(), QStringLiteral("5"));
                          EXPECT_EQ(campo(e, "INDICATIVO_FORMA_PAGAMENTO").AsString(), QStringLiteral("01"));
                          EXPECT_TRUE(campo(e, "CODIGO_COMPENSACAO").IsNull());
                          // For a credit the clearing house is still null and the user may choose
                          // it. With PIX the group is fixed, as the clearing-house test further
                          // down shows.
                          EXPECT_TRUE(e.rgpBanrisulCamaraCompensacao->Enabled());
                          // The user goes on in the chooser: the bank field was left before the
                          // PIX data is typed (leaving it lays a new record out again).
                          e.SetActiveControl(e.cmbBanrisulModalidade);
                          campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("45"));
                          campo(e, "TIPO_CHAVE").SetAsString(QStringLiteral("05"));
                          campo(e, "CHAVE_PIX").Clear();
                          campo(e, "VALOR").SetAsFloat(10);
                          EXPECT_TRUE(grava(e));
                      }}});
    EXPECT_EQ(modalidades(95001), 3);
    EXPECT_EQ(coluna(95001, "tipo_chave").toString(), QStringLiteral("05"));
}

// The button writes from the open record to the supplier's table at once, without saving the
// record. Three steps cover a PIX key, an account and an account that cannot be converted; the
// supplier's row is read once at the end, so it has to show the first two and nothing of the
// third.
TEST_F(ModalidadePagamento, AtualizarFornecedorGravaAChaveOuAConta) {
    // Joins the asked columns of the supplier's row into one text. `concat_ws` skips nulls, so a
    // missing value would shorten the text and make the comparison fail.
    const auto fornecedor = [this](const char* colunas) {
        return sql(QStringLiteral("select concat_ws('|', %1) from orbex_mat.fornecedor where codigo_fornecedor = 39001")
                       .arg(QString::fromLatin1(colunas)))
            .toString();
    };
    QStringList textosPix, falha;
    QString confirmacao;
    ui::MsgDlgType tipoConfirmacao{}, tipoFalha{};
    noTitulo(95001, {{true,
                      [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          EXPECT_TRUE(e.B_AtualizaCadForn->Enabled());
                          banco_(e, 341);
                          campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("47"));
                          campo(e, "TIPO_CHAVE").SetAsString(QStringLiteral("04"));
                          campo(e, "CHAVE_PIX").SetAsString(QStringLiteral("7D9F0B2A-1C3E-4A5B-9C8D-0E1F2A3B4C5D"));
                          // An account typed on a PIX record, which the update must leave out
                          // because only the key is written for this modality.
                          campo(e, "CONTA_CORRENTE_FORNECEDOR").SetAsString(QStringLiteral("99999"));
                          e.B_AtualizaCadForn->Click();
                          textosPix = seam.Texts();
                      }},
                     {true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          banco_(e, 341);
                          campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("01"));
                          campo(e, "CODIGO_BANCO_FORNECEDOR").SetAsInteger(341);
                          // Typed with a leading zero and expected back as 412: the agency is
                          // converted to a number on its way to the supplier's table. The next
                          // step's "04A2" fails in that same conversion.
                          campo(e, "CODIGO_AGENCIA_FORNECEDOR").SetAsString(QStringLiteral("0412"));
                          campo(e, "DIGITO_AGENCIA_FORNECEDOR").SetAsString(QStringLiteral("7"));
                          campo(e, "CONTA_CORRENTE_FORNECEDOR").SetAsString(QStringLiteral("88120"));
                          campo(e, "DIGITO_CONTA_FORNECEDOR").SetAsString(QStringLiteral("4"));
                          e.B_AtualizaCadForn->Click();
                          confirmacao = seam.messages.back().text;
                          tipoConfirmacao = seam.messages.back().type;
                      }},
                     {true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          // An agency that is not a number: the warning, nothing written.
                          banco_(e, 237);
                          campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("01"));
                          campo(e, "CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
                          campo(e, "CODIGO_AGENCIA_FORNECEDOR").SetAsString(QStringLiteral("04A2"));
                          campo(e, "CONTA_CORRENTE_FORNECEDOR").SetAsString(QStringLiteral("1"));
                          // Clears the messages of the two earlier steps, so `falha` holds the
                          // question and the warning of this step alone.
                          seam.messages.clear();
                          // The test accepts the failure with or without an `EAbort`; what counts
                          // is the warning shown and the unchanged supplier row.
                          try {
                              e.B_AtualizaCadForn->Click();
                          } catch (const db::EAbort&) {
                          }
                          for (const ui::Message& m : seam.messages) falha << m.text;
                          tipoFalha = seam.messages.back().type;
                      }}});
    // The PIX record wrote only the key; the account question has no closing message.
    EXPECT_EQ(textosPix, QStringList{QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
                                                    "cadastro do fornecedor?")});
    // The credit record wrote the account (agency and account as numbers) after the PIX.
    EXPECT_EQ(fornecedor("tipo_chave, chave_pix"), QStringLiteral("04|7D9F0B2A-1C3E-4A5B-9C8D-0E1F2A3B4C5D"));
    // Still the second step's values. The third had set bank 1 and account "1", so any partial
    // write of it would show here.
    EXPECT_EQ(fornecedor("codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente"),
              QStringLiteral("341|412|7|88120|4"));
    EXPECT_EQ(confirmacao, QStringLiteral("Dados atualizados!"));
    EXPECT_EQ(tipoConfirmacao, ui::MsgDlgType::Warning);
    EXPECT_EQ(falha, (QStringList{QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
                                                 "cadastro do fornecedor?"),
                                  QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!")}));
    EXPECT_EQ(tipoFalha, ui::MsgDlgType::Warning);
    // Cancelled records: nothing of them was stored.
    EXPECT_EQ(modalidades(95001), 2);
}

// Opens the bank register from inside the modality editor, three windows deep. The window must
// have no parent, and its global pointer must be null again after closing, so that the next
// opening does not meet a freed form.
TEST_F(ModalidadePagamento, CadastrarBancosAbreORegistroSemDonoEOLibera) {
    QStringList formas;
    noTitulo(95001, {{true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          // Registered inside the step, since it answers a window opened from the
                          // editor that is itself still running its own handler.
                          seam.OnShowModal([&](QWidget& janela) {
                              formas << janela.objectName();
                              EXPECT_EQ(janela.parentWidget(), nullptr);
                              return static_cast<int>(ui::mrCancel);
                          });
                          e.SpeedButton7->Click();
                          EXPECT_EQ(F_Banco, nullptr);
                      }}});
    EXPECT_EQ(formas, QStringList{QStringLiteral("F_Banco")});
    // The order is the nesting: title editor, modality editor, bank register. The list also proves
    // that no other form was shown in between.
    EXPECT_THAT(seam.shownForms, ElementsAre(QStringLiteral("F_Titulo_Pagar_Detalhe"), QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"),
                                             QStringLiteral("F_Banco")));
}

TEST_F(ModalidadePagamento, ModificarPixGravadoMostraAPaginaPixELimpaAContaDoFavorecido) {
    // 95002 carries the PIX of 300,00: modifying it clears the favoured account shown.
    QVariant bancoMostrado = 1;
    noTitulo(95002, {{false, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          EXPECT_EQ(e.MainTable->State(), db::DataSetState::Edit);
                          EXPECT_EQ(visiveis(e), QStringList{QStringLiteral("TabItau")});
                          // The PIX page is the active one beside the credit page.
                          EXPECT_EQ(e.pgFormaLancItau->ActivePage(), e.tbPIX);
                          // This differs from a new record, where choosing PIX hides the credit
                          // page. On a stored one both stay visible and only the active page tells
                          // the modality.
                          EXPECT_TRUE(e.TabCreditoCCItau->TabVisible());
                          bancoMostrado = campo(e, "CODIGO_BANCO_FORNECEDOR").Value();
                          EXPECT_EQ(campo(e, "CHAVE_PIX").AsString(), QStringLiteral("61298470000144"));
                      }}});
    EXPECT_TRUE(bancoMostrado.isNull());
    // The editor clears the account only in the open record. The step saves nothing, so the title
    // still has its one record.
    EXPECT_EQ(modalidades(95002), 1);
}

// The grid is built from the layout rows of the record's bank and barcode type. One row is added
// that does not fit the record; it must be skipped and named in a warning while the six proper
// rows still appear.
TEST_F(ModalidadePagamento, GradeDoBoletoPeloLeiauteDoTipoIgnoraCampoEstranho) {
    // A layout row of the Banco do Brasil type that names no column of the record.
    banco.exec(QStringLiteral("insert into orbex_fin.config_boleto (codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho) "
                              "values (1, 0, 9, 'BANCO_CREDITO', 'NOME DO BANCO', 1, 3)"));
    QStringList linhas;
    QStringList avisos;
    bool fechadaSemLeiaute = false;
    bool recusaInclusao = false;
    // 96202: a Banco do Brasil boleto of 100,00, barcode type 1, split into the record
    // (the float value as "0.##").
    noTitulo(95001, {{false,
                      [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          EXPECT_EQ(e.pgFormaLancBB->ActivePage()->Name(), QStringLiteral("TabDupBancariaBB"));
                          // `Active` is tested as well as `Eof`, because the grid's dataset is
                          // closed when there is no layout to show.
                          for (e.Q_Grid.First(); e.Q_Grid.Active() && !e.Q_Grid.Eof(); e.Q_Grid.Next())
                              linhas << e.Q_Grid.FieldByName(QStringLiteral("DESCRICAO_CAMPO")).AsString() + QLatin1Char('=') +
                                            e.Q_Grid.FieldByName(QStringLiteral("VALOR_CAMPO")).AsString();
                          // Read before the attempt to append, so the warning about the ignored
                          // field is not mixed with a message from that attempt.
                          avisos = seam.Texts();
                          try {
                              // The rows come from the layout, so the user may change their values
                              // but not add rows. The refusal is an `EAbort`.
                              e.Q_Grid.Append();
                          } catch (const db::EAbort&) {
                              recusaInclusao = true;
                          }
                          // Type 2 of the bank has no layout rows: the grid closes.
                          campo(e, "ID_TIPO_CODBAR").SetAsInteger(2);
                          e.MontaGradeBoleto();
                          fechadaSemLeiaute = !e.Q_Grid.Active();
                      },
                      96202}});
    // Both sides are joined into one text, which makes a failure show the whole grid. The added
    // layout row is missing from it, and the value reads "100" and not "100,00".
    EXPECT_EQ(linhas.join(QLatin1Char('|')).toStdString(), (QStringList{QStringLiteral("BANCO=1"), QStringLiteral("MOEDA=9"), QStringLiteral("DÍGITO VERIFICADOR=3"),
                                   QStringLiteral("FATOR VENCIMENTO=3737"), QStringLiteral("VALOR DOCUMENTO=100"),
                                   QStringLiteral("CAMPO LIVRE=0500940144816060680935031")})
                                                                 .join(QLatin1Char('|'))
                                                                 .toStdString());
    EXPECT_TRUE(recusaInclusao);
    EXPECT_TRUE(fechadaSemLeiaute);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("O leiaute do boleto nomeia campos que não pertencem à modalidade de pagamento e foram "
                                                 "ignorados: BANCO_CREDITO")});
}

}  // namespace

namespace {

// Finds the position of a payment code in a chooser's list, so a test can name the code and need
// not know the order. It gives -1 for a code the chooser does not have, so use codes from that
// chooser's own list.
int itemDoCodigo(payables::Escolhedor e, const char* codigo) {
    const auto& itens = payables::ItensModalidade(e);
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i].codigo == QLatin1String(codigo)) return i;
    return -1;
}

// A misspelt or removed component fails the test by name. Without that check the false returned
// here would satisfy an `EXPECT_FALSE` and hide the mistake.
bool visivel(Editor& e, const char* nome) {
    auto* c = dynamic_cast<ui::TControl*>(e.FindComponent(QString::fromLatin1(nome)));
    EXPECT_NE(c, nullptr) << nome;
    return c != nullptr && c->Visible();
}

}  // namespace

// One new record passes through a boleto, a tax code and another bank's boleto with FGTS, in that
// order. Each choice must show its own groups, hide those of the choice before and fill or empty
// the party fields that belong to them.
TEST_F(ModalidadePagamento, GruposDaModalidadeEPadroesDoFavorecidoSacadorEPagador) {
    // The expected names are read from the database instead of being written here, so the test
    // follows the demo plant when its names change.
    const QString fornecedor = textoSql(QStringLiteral("select razao_social from orbex_mat.fornecedor where codigo_fornecedor = 39001"));
    const QString cgc = textoSql(QStringLiteral("select cgc from orbex_mat.fornecedor where codigo_fornecedor = 39001"));
    const QString empresa = textoSql(QStringLiteral("select e.razao_social from orbex_fis.empresa e join orbex_fin.titulo_pagar t "
                                                    "on t.codigo_empresa_local = e.codigo_empresa where t.sequencial_titulo_pagar = 95001"));
    // An empty expectation would also match a field that was never filled, so the test stops here
    // if the demo data lacks the names.
    ASSERT_FALSE(fornecedor.isEmpty());
    ASSERT_FALSE(empresa.isEmpty());
    // An `ASSERT` inside the step leaves only that lambda, and `noTitulo` goes on as usual. The
    // flag shows that the step really got to its end.
    bool passou = false;
    noTitulo(95001, {{true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          banco_(e, 341);
                          escolhe(e, e.dbFormaLancamentoItau, itemDoCodigo(payables::Escolhedor::Itau, "30"));
                          // A new boleto record: the favoured party is the supplier, the drawer
                          // the favoured party, the payer the title's company.
                          EXPECT_EQ(campo(e, "RAZAO_SOCIAL_FAVORECIDO").AsString(), fornecedor);
                          EXPECT_EQ(campo(e, "CNPJ_CPF_FAVORECIDO").AsString(), cgc);
                          EXPECT_EQ(campo(e, "RAZAO_SOCIAL_SACADOR").AsString(), fornecedor);
                          EXPECT_EQ(campo(e, "CNPJ_CPF_SACADOR").AsString(), cgc);
                          EXPECT_EQ(campo(e, "RAZAO_SOCIAL_PAGADOR").AsString(), empresa);
                          EXPECT_TRUE(visivel(e, "pnlPagadorItau"));
                          EXPECT_TRUE(visivel(e, "pnlDadosFavorecidoItau"));
                          auto* servico = dynamic_cast<ui::TDBRadioGroup*>(e.FindComponent(QStringLiteral("rgTipoServicoItau")));
                          ASSERT_NE(servico, nullptr);
                          // The item is looked up by its stored value, because its position in the
                          // group does not matter here. For a boleto "20" is open and "10" closed;
                          // with the tax code below "22" opens as well.
                          EXPECT_TRUE(servico->ItemEnabled(servico->Values().indexOf(QStringLiteral("20"))));
                          EXPECT_FALSE(servico->ItemEnabled(servico->Values().indexOf(QStringLiteral("10"))));
                          // A tax code: the favoured document's line goes, the payment code comes.
                          escolhe(e, e.dbFormaLancamentoItau, itemDoCodigo(payables::Escolhedor::Itau, "16"));
                          EXPECT_TRUE(visivel(e, "pnlFavorecidoItau"));
                          EXPECT_FALSE(visivel(e, "pnlDadosFavorecidoItau"));
                          EXPECT_TRUE(visivel(e, "pnlCodigoPagamento"));
                          EXPECT_FALSE(visivel(e, "pnlHonorarioItau"));
                          // The hidden document line empties the new record's document.
                          EXPECT_EQ(campo(e, "CNPJ_CPF_FAVORECIDO").AsString(), QString());
                          EXPECT_EQ(campo(e, "RAZAO_SOCIAL_FAVORECIDO").AsString(), fornecedor);
                          EXPECT_TRUE(servico->ItemEnabled(servico->Values().indexOf(QStringLiteral("22"))));
                          // Banco do Brasil's boleto with FGTS: the box brings the FGTS group back.
                          banco_(e, 1);
                          escolhe(e, e.dbFormaLancamento, itemDoCodigo(payables::Escolhedor::Brasil, "11"));
                          EXPECT_TRUE(visivel(e, "ckPagFGTSBB"));
                          // At first the checkbox is shown but its group is not. The group appears
                          // only after the field is set and the click handler has run.
                          EXPECT_FALSE(visivel(e, "pnlFGTSBB"));
                          EXPECT_EQ(campo(e, "FINALIDADE_DOC").AsString(), QStringLiteral("98"));
                          campo(e, "PAGAMENTO_FGTS").SetAsInteger(1);
                          // The data field is set first and the click handler called afterwards,
                          // because the handler works from the record's value.
                          e.ckPagFGTSBB->OnClick(e.ckPagFGTSBB);
                          EXPECT_TRUE(visivel(e, "pnlFGTSBB"));
                          EXPECT_TRUE(e.FindComponent(QStringLiteral("TabTributoBB")) != nullptr &&
                                      dynamic_cast<ui::TTabSheet*>(e.FindComponent(QStringLiteral("TabTributoBB")))->TabVisible());
                          passou = true;
                      }}});
    EXPECT_TRUE(passou);
}

// The only test that opens no title. It takes two fixed SQL texts from an editor object and runs
// them on the session, which proves that the database accepts them and returns the expected rows.
TEST_F(ModalidadePagamento, ListasFixasDeGpsEFiliaisCitibankRodamNoBanco) {
    Editor editor;
    db::Query filiais(*sessao);
    filiais.SQL = {editor.SQL_FilialCitiBank};
    filiais.Open();
    QStringList linhas;
    for (filiais.First(); !filiais.Eof(); filiais.Next())
        linhas << filiais.Fields(0).AsString() + QLatin1Char(' ') + filiais.Fields(1).AsString();
    EXPECT_EQ(linhas.first(), QString::fromUtf8("001 SÃO PAULO"));
    // Row 7 already has code "010": the list has gaps, so a position in it cannot be used as the
    // branch code. The last of the 11 rows is "021".
    EXPECT_EQ(linhas.at(7), QStringLiteral("010 CURITUBA"));
    EXPECT_EQ(linhas.last(), QStringLiteral("021 CAMPO GRANDE"));
    EXPECT_EQ(linhas.size(), 11);

    db::Query gps(*sessao);
    gps.SQL = {editor.SQL_TipoDocUnb};
    gps.Open();
    QMap<int, QString> tipoPorCodigo;
    QString anterior;
    for (gps.First(); !gps.Eof(); gps.Next()) {
        const QString tipo = gps.FieldByName(QStringLiteral("Tipo documento")).AsString();
        // The types are compared as texts, starting from an empty string that is not greater than
        // any of them. The check holds as long as the types have one digit, as those listed below
        // do.
        EXPECT_LE(anterior, tipo) << "ordenado pelo tipo";
        anterior = tipo;
        tipoPorCodigo[gps.FieldByName(QString::fromUtf8("Código")).AsInteger()] = tipo;
    }
    // The map is keyed by code, so a code listed twice would count once. 74 is therefore the
    // number of different codes.
    EXPECT_EQ(tipoPorCodigo.size(), 74);
    EXPECT_EQ(tipoPorCodigo.value(1007), QStringLiteral("7"));
    EXPECT_EQ(tipoPorCodigo.value(2003), QStringLiteral("3"));
    EXPECT_EQ(tipoPorCodigo.value(2100), QStringLiteral("3"));
    EXPECT_EQ(tipoPorCodigo.value(2208), QStringLiteral("6"));
    EXPECT_EQ(tipoPorCodigo.value(4308), QStringLiteral("9"));
    EXPECT_EQ(tipoPorCodigo.value(6459), QStringLiteral("8"));
}

namespace {

// A Banco do Brasil boleto's barcode and the typeable line worked out from it by hand
// (field digits by modulo 10): free field 0500940144816060680935031, value 0,00000100.
const QString kBarraBB = QStringLiteral("00193373700000001000500940144816060680935031");
// The line has 47 digits: fields of 10, 11 and 11 digits that each end in their own check digit,
// then the general digit 3, then factor 3737 and value 0000000100. Field 2 is 4014481606 with
// digit 9, at index 20, the one that the test below spoils.
const QString kLinhaBB = QStringLiteral("00190500954014481606906809350314337370000000100");

// Finds a code box by name. These are plain edits and not bound to the record, so typing in one
// changes nothing until its exit or Enter handler splits the code.
ui::TEdit* codigo(Editor& e, const char* nome) {
    auto* c = dynamic_cast<ui::TEdit*>(e.FindComponent(QString::fromLatin1(nome)));
    EXPECT_NE(c, nullptr) << nome;
    return c;
}
// Leaves the field; false when the exit refused.
bool sai(ui::TEdit* c) {
    try {
        c->OnExit(c);
        return true;
    } catch (const db::EAbort&) {
        return false;
    }
}
// Sends Enter without leaving the box, so the split runs without the check made on leaving. The
// test needs the two apart, since a barcode is checked on leaving and split on Enter.
void enter(ui::TEdit* c) {
    int key = ui::VK_RETURN;
    c->OnKeyDown(c, key, {});
}

}  // namespace

// Goes through nine situations on one stored boleto and records the state after each; the numbers
// in the step's comments are the indexes into `vistos`. The steps build on each other, because the
// layout choice, the modality and the record's fields carry over. At the end the grid is edited by
// hand and the record saved.
TEST_F(ModalidadePagamento, CodigoDoBoletoValidaDivideNoRegistroEAGradeVoltaAoGravar) {
    struct Visto {
        QStringList mensagens;
        bool saiu = true;
        QString campoLivre, fator, moeda;
        // Stays at -1 when the value field is null, which tells an empty value from a real zero.
        double valor = -1;
    };
    std::vector<Visto> vistos;
    // The grid holds texts, so the title's value is written the way a user would type it, with two
    // decimals and a comma: 1234.5 becomes "1234,50".
    const QString valorTitulo =
        QString::number(sql(QStringLiteral("select valor from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95001")).toDouble(), 'f', 2)
            .replace(QLatin1Char('.'), QLatin1Char(','));
    // Empties the fields that a split fills, so whatever is found in them afterwards came from the
    // action under test and not from the stored boleto.
    auto limpa = [](Editor& e) {
        for (const char* c : {"CAMPO_LIVRE", "FATOR_VENCIMENTO", "MOEDA", "DIGITO_CODIGO_BARRA", "VALOR_DOCUMENTO", "CODIGO_BANCO"})
            campo(e, c).Clear();
    };
    // Takes the messages and then clears them for the next entry. In `registra(e, sai(bb))` the
    // exit runs first, as an argument, so its messages belong to this entry.
    auto registra = [&](Editor& e, bool saiu) {
        vistos.push_back({seam.Texts(), saiu, campo(e, "CAMPO_LIVRE").AsString(), campo(e, "FATOR_VENCIMENTO").AsString(),
                          campo(e, "MOEDA").AsString(), campo(e, "VALOR_DOCUMENTO").IsNull() ? -1 : campo(e, "VALOR_DOCUMENTO").AsFloat()});
        seam.messages.clear();
    };
    noTitulo(95001, {{false,
                      [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          ui::TEdit* bb = codigo(e, "edtCodBarBB");
                          auto* radio = dynamic_cast<ui::TRadioGroup*>(e.FindComponent(QStringLiteral("rgTipoLayoutBB")));
                          ASSERT_NE(radio, nullptr);
                          // The box starts empty although the record already has a boleto: the
                          // code shows in the grid in its split form and is not put back into the
                          // box.
                          EXPECT_EQ(bb->Text(), QString());
                          // 0: a valid barcode passes on leaving; Enter splits it.
                          limpa(e);
                          bb->SetText(kBarraBB);
                          const bool saiu = sai(bb);
                          registra(e, saiu);
                          enter(bb);
                          registra(e, true);
                          // 2: a wrong general digit is refused and changes nothing.
                          limpa(e);
                          // Replaces the character at index 4, the general check digit 3, with 7.
                          // The rest of the barcode is right, so only that digit can be the reason
                          // for the refusal.
                          bb->SetText(kBarraBB.left(4) + QLatin1Char('7') + kBarraBB.mid(5));
                          registra(e, sai(bb));
                          // 3: "!" is never split.
                          bb->SetText(QStringLiteral("!"));
                          enter(bb);
                          registra(e, true);
                          // 4: the typeable line is checked and split on leaving; the label names it.
                          radio->SetItemIndex(1);
                          EXPECT_EQ(dynamic_cast<ui::TLabel*>(e.FindComponent(QStringLiteral("lblCodBarBB")))->Caption(),
                                    QString::fromUtf8("Linha Digitável"));
                          bb->SetText(kLinhaBB);
                          registra(e, sai(bb));
                          // 5: a wrong digit of field 2 gives the "Dac´s" message.
                          limpa(e);
                          QString errada = kLinhaBB;
                          // Index 20 is the check digit of field 2, whose right value is 9. The
                          // general digit and the other fields stay correct.
                          errada[20] = QLatin1Char('0');
                          bb->SetText(errada);
                          registra(e, sai(bb));
                          // 6: a short line for the layout: the length message, record untouched.
                          bb->SetText(kLinhaBB.left(40));
                          registra(e, sai(bb));
                          // 7: with modality "01" nothing is checked, so the short line reaches the
                          // split, which refuses it by the layout's end position.
                          campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("01"));
                          registra(e, sai(bb));
                          // 8: the whole line is split without a check.
                          bb->SetText(kLinhaBB);
                          registra(e, sai(bb));
                          // Back to the boleto modality before the grid is edited and saved; the
                          // credit modality "01" was only a way to pass around the check.
                          campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("31"));
                          // A value typed in the grid goes back into the record when it is posted.
                          ASSERT_TRUE(e.Q_Grid.Active());
                          // An `ASSERT`, because `Edit` below works on the current row. Had the
                          // search failed, the value would go into another field's row.
                          ASSERT_TRUE(e.Q_Grid.Locate(QStringLiteral("NOME_CAMPO"), QStringLiteral("FATOR_VENCIMENTO")));
                          e.Q_Grid.Edit();
                          e.Q_Grid.FieldByName(QStringLiteral("VALOR_CAMPO")).SetAsString(QStringLiteral("9999"));
                          e.Q_Grid.Post();
                          ASSERT_TRUE(e.Q_Grid.Locate(QStringLiteral("NOME_CAMPO"), QStringLiteral("VALOR_DOCUMENTO")));
                          e.Q_Grid.Edit();
                          e.Q_Grid.FieldByName(QStringLiteral("VALOR_CAMPO")).SetAsString(valorTitulo);
                          e.Q_Grid.Post();
                          // The record keeps its original value of 100, so together with the other
                          // record's 500 the title's ceiling is respected.
                          campo(e, "VALOR").SetAsFloat(100);
                          EXPECT_TRUE(grava(e)) << seam.Texts().join(QLatin1Char('|')).toStdString();
                      },
                      96202}});
    // Stops the test if an entry is missing, since the lines below read the vector by fixed index.
    ASSERT_EQ(vistos.size(), 9u);
    const QString livre = QStringLiteral("0500940144816060680935031");
    EXPECT_TRUE(vistos[0].saiu);
    EXPECT_TRUE(vistos[0].mensagens.isEmpty());
    EXPECT_EQ(vistos[0].campoLivre, QString()) << "a barcode is split on Enter, not on leaving";
    EXPECT_EQ(vistos[1].campoLivre, livre);
    EXPECT_EQ(vistos[1].fator, QStringLiteral("3737"));
    EXPECT_EQ(vistos[1].moeda, QStringLiteral("9"));
    // The barcode's ten value digits are 0000000100 with two decimals, which makes 1,00 and not
    // 100.
    EXPECT_DOUBLE_EQ(vistos[1].valor, 1.0);
    EXPECT_FALSE(vistos[2].saiu);
    EXPECT_EQ(vistos[2].mensagens, QStringList{QString::fromUtf8("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!")});
    EXPECT_EQ(vistos[2].campoLivre, QString());
    EXPECT_TRUE(vistos[3].mensagens.isEmpty());
    EXPECT_EQ(vistos[3].campoLivre, QString());
    EXPECT_TRUE(vistos[4].saiu);
    EXPECT_EQ(vistos[4].campoLivre, livre) << "three pieces of the line joined in ORDEM";
    EXPECT_DOUBLE_EQ(vistos[4].valor, 1.0);
    EXPECT_FALSE(vistos[5].saiu);
    EXPECT_EQ(vistos[5].mensagens, QStringList{QString::fromUtf8("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!")});
    EXPECT_EQ(vistos[5].campoLivre, QString());
    EXPECT_FALSE(vistos[6].saiu);
    // The line check takes only whole lines.
    EXPECT_EQ(vistos[6].mensagens, QStringList{QString::fromUtf8("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!")});
    EXPECT_EQ(vistos[6].campoLivre, QString());
    EXPECT_FALSE(vistos[7].saiu);
    // The same 40 digits as in entry 6 now give another message. The check is skipped, so the
    // split itself compares the length with the last position its layout uses, 47.
    EXPECT_EQ(vistos[7].mensagens,
              QStringList{QString::fromUtf8("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                                            "banco!\rExistem campos parametrizados que vão até a posição 47 e o código de barras informado "
                                            "possui apenas 40 posições.")});
    EXPECT_EQ(vistos[7].campoLivre, QString());
    EXPECT_TRUE(vistos[8].saiu);
    EXPECT_EQ(vistos[8].campoLivre, livre);
    // The factor typed in the grid, not the 3737 that came from the line, is what reached the
    // table. So the save copies the grid's values into the record before storing it.
    EXPECT_EQ(sql(QStringLiteral("select fator_vencimento from orbex_fin.titulo_pagar_modalidade where id_titulo_pagar_modalidade = 96202")).toString(),
              QStringLiteral("9999"));
}

// The serial barcode reader over a pseudo-terminal pair the test creates: the test plays
// the reader on the master side (tests/support/ParTerminal.h).
using testsupport::espera;
using testsupport::ParTerminal;

// Two openings of the same record: the first with a working port, the second with a port that
// cannot be opened. The test writes bytes to the terminal and waits for their effect in the
// editor.
TEST_F(ModalidadePagamento, LeitorSerialPreencheOCampoDoBancoUmaVezPorLinha) {
    ParTerminal terminal;
    ASSERT_FALSE(terminal.Caminho().isEmpty());
    const QString estacao = NomeComputador().toUpper();
    // The reader's set-up is looked up by station, so the row is stored under this computer's name
    // in capitals. It has to exist before the editor opens, because the first step expects the
    // port to be connected already.
    banco.exec(QStringLiteral("insert into orbex_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor, "
                              "bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) values "
                              "(1, '%1', '%2', 9600, 8, 1, 'Nenhum', 'Nenhum')")
                   .arg(estacao, terminal.Caminho()));
    struct Visto {
        bool ligado = false;
        QString rotulo, rotuloCtoSicoob;
        QStringList lampadas;
        QString dialogo;
        bool fechadaNoDialogo = false, reaberta = false;
        QString pendente;
        QString campo;
        bool preencheu = false;
        QStringList semBanco;
        QStringList portaRuim;
    } v;
    auto passo1 = [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
        v.ligado = e.ComPortLeitor->Connected();
        // The lamps on the different banks' pages share one port, so all five must be lit
        // together, whichever tab is showing.
        for (ui::TComLed* led : {e.ComLed1, e.ComLed3, e.ComLed8, e.ComLedSicoob, e.ComLedCtoSicoob}) {
            EXPECT_TRUE(led->State()) << led->Name().toStdString();
            v.lampadas << led->Name();
        }
        v.rotuloCtoSicoob =
            dynamic_cast<ui::TLabel*>(e.FindComponent(QStringLiteral("lblLeitorEdtCodBarraSicoobCtaTriComCodigoBarra")))->Caption();
        v.rotulo = dynamic_cast<ui::TLabel*>(e.FindComponent(QStringLiteral("lblLeitoredtCodBarBB")))->Caption();
        ui::TEdit* bb = codigo(e, "edtCodBarBB");
        // A code without its line end waits in the splitter.
        terminal.Escreve("  " + kBarraBB.toLatin1());
        // Two spaces and 44 digits make the 46 bytes waited for. Reading the box only after they
        // have arrived proves that the code is held back for its line end and is not just late.
        espera([&] { return !e.ComDataPacketLeitor.Buffer().isEmpty() && e.ComDataPacketLeitor.Buffer().size() >= 46; });
        v.pendente = bb->Text();
        terminal.Escreve(" \r\n");
        // The line end releases the code. The spaces sent before and after it are gone in the box,
        // which has to equal the bare barcode.
        v.preencheu = espera([&] { return !bb->Text().isEmpty(); });
        v.campo = bb->Text();
        // The set-up dialog closed without a change: the port is open again, lamps lit.
        seam.OnShowModal([&](QWidget& janela) {
            v.dialogo = janela.objectName();
            // Seen from inside the dialog: the editor must give up the port while the set-up is
            // open, and its lamp must go out. Both are checked again after the dialog closes.
            v.fechadaNoDialogo = !e.ComPortLeitor->Connected() && !e.ComLed3->State();
            return static_cast<int>(ui::mrCancel);
        });
        e.B_Leitor->Click();
        v.reaberta = e.ComPortLeitor->Connected() && e.ComLed3->State();
        // No paying bank: the message, the code dropped.
        seam.messages.clear();
        // Without a paying bank the editor cannot tell which bank's box should get the code, so it
        // asks for the bank and fills none.
        campo(e, "CODIGO_BANCO_MODALIDADE").Clear();
        bb->SetText({});
        terminal.Escreve("123\r\n");
        espera([&] { return !seam.messages.empty(); });
        v.semBanco = seam.Texts();
        seam.messages.clear();
        // Prepares the second step, where the editor is opened again and reads this path. The
        // messages were cleared on the line before, so the only text found there comes from the
        // failed opening.
        banco.exec(QStringLiteral("update orbex_pcp.parametro_balanca set porta_leitor = '/dev/orbex-sem-leitor'"));
    };
    auto passo2 = [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
        v.portaRuim = seam.Texts();
        // A port that does not open is no reason to refuse the editor: it opens with one message,
        // the reader off and the lamp dark.
        EXPECT_FALSE(e.ComPortLeitor->Connected());
        EXPECT_FALSE(e.ComLed3->State());
    };
    noTitulo(95001, {{false, passo1, 96202}, {false, passo2, 96202}});
    EXPECT_TRUE(v.ligado);
    EXPECT_EQ(v.rotulo, QStringLiteral("Leitor CodBar ativado"));
    EXPECT_EQ(v.rotuloCtoSicoob, QStringLiteral("Leitor CodBar ativado"));
    EXPECT_EQ(v.dialogo, QStringLiteral("F_ConfiguraLeitor"));
    EXPECT_TRUE(v.fechadaNoDialogo);
    EXPECT_TRUE(v.reaberta);
    // Each lamp sits on its own tab's page.
    EXPECT_EQ(v.lampadas, (QStringList{QStringLiteral("ComLed1"), QStringLiteral("ComLed3"), QStringLiteral("ComLed8"),
                                       QStringLiteral("ComLedSicoob"), QStringLiteral("ComLedCtoSicoob")}));
    EXPECT_EQ(v.pendente, QString());
    EXPECT_TRUE(v.preencheu);
    EXPECT_EQ(v.campo, kBarraBB);
    EXPECT_EQ(v.semBanco, QStringList{QString::fromUtf8("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!")});
    EXPECT_EQ(v.portaRuim, QStringList{QString::fromUtf8("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
                                                         "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!")});
}

// The first half goes from barcode to line, the second from the four blocks to the barcode. In
// both, the value and the due date come out of the code itself. The last part shows that a refused
// composition leaves the earlier barcode in place.
TEST_F(ModalidadePagamento, ContaComCodigoDeBarrasNosDoisLeiautesDoSantander) {
    // Worked out by hand (see the collection-code rules' tests): identifier 6, value
    // 123,45, due 15/01/2025; segment 6, identifier 8, value 100,00, due 29/02/2024.
    const QString modulo10 = QStringLiteral("82690000001234501232025011512345678901234567");
    // Each block is 11 digits of the 44-digit barcode followed by its own check digit: 82690000001
    // and 7 make the first block. That is why the line has 48 digits and the barcode 44.
    const QStringList blocos10 = {"826900000017", "234501232024", "501151234561", "789012345672"};
    const QStringList blocosSegmento6 = {"868400000016", "000012345679", "820240229121", "345678901235"};
    // Right block digits around a wrong general digit (position 4 is 8, not 9).
    const QStringList blocosGeralErrado = {"826800000018", "234501232024", "501151234561", "789012345672"};
    // The issue date is set before both due dates carried by the codes, 29/02/2024 and 15/01/2025,
    // so the title's date does not come after them.
    banco.exec(QStringLiteral("update orbex_fin.titulo_pagar set data_emissao = date '2024-01-10' where sequencial_titulo_pagar = 95001"));
    // The flags start with the opposite of what is expected, so a value the step never wrote
    // cannot pass by chance.
    struct Visto {
        QString pagina;
        bool barraEditavel = false, blocosEditaveis = true;
        double valor = 0, documento = 0;
        QString linha, bloco3;
        QDate vencimento;
        bool vencimentoTravado = false;
        bool blocosDepois = false, barraDepois = true;
        QStringList antesDoBloco1;
        QString composto;
        QDate vencimentoComposto;
        QStringList geralErrado;
        QString barraAposRecusa;
    } v;
    noTitulo(95001, {{true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          banco_(e, 33);
                          escolhe(e, e.dbFormaLancamentoSantander, itemDoCodigo(payables::Escolhedor::Santander, "11"));
                          v.pagina = e.pgFormaLancSantander->ActivePage()->Name();
                          auto* barra = dynamic_cast<ui::TDBEdit*>(e.FindComponent(QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra")));
                          auto bloco = [&e](int i) {
                              return dynamic_cast<ui::TDBEdit*>(
                                  e.FindComponent(QStringLiteral("edtLinDig%1SantanderCtaTriComCodigoBarra").arg(i)));
                          };
                          auto* vencimento = dynamic_cast<ui::TDBEdit*>(e.FindComponent(QStringLiteral("edtDataVencimentoSantanderCtaTriComCodigoBarra")));
                          // A new record starts in the barcode layout: the barcode can be typed
                          // and the blocks are read-only, as they are computed from it.
                          v.barraEditavel = !barra->ReadOnly();
                          v.blocosEditaveis = !bloco(1)->ReadOnly();
                          // The barcode layout: leaving the barcode fills the rest.
                          campo(e, "CODIGO_BARRA_BOLETO").SetAsString(modulo10);
                          // The field is set from code, so the exit is called by hand. It fills
                          // the value, the line, the blocks and the due date in one go.
                          barra->OnExit(barra);
                          v.valor = campo(e, "VALOR").AsFloat();
                          v.documento = campo(e, "VALOR_DOCUMENTO").AsFloat();
                          v.linha = campo(e, "LINHA_DIGITAVEL_BOLETO").AsString();
                          v.bloco3 = campo(e, "LINHA_DIGITAVEL_BLOCO3").AsString();
                          v.vencimento = campo(e, "DATA_VENCIMENTO_BOLETO").AsDateTime().date();
                          // The due date came from the barcode and may not be changed by hand, or
                          // the record would contradict its own code.
                          v.vencimentoTravado = vencimento->ReadOnly();
                          // The typeable-line layout: the blocks open, the barcode closes.
                          auto* radio = dynamic_cast<ui::TRadioGroup*>(e.FindComponent(QStringLiteral("rgTipoLayoutSantanderCtaTriComCodigoBarra")));
                          radio->SetItemIndex(1);
                          // The layout change is applied by the click handler, which swaps what is
                          // read-only. The barcode is closed because it is now the result and the
                          // blocks are the input.
                          radio->OnClick(radio);
                          v.blocosDepois = !bloco(1)->ReadOnly();
                          v.barraDepois = !barra->ReadOnly();
                          // Block 3 typed before block 1.
                          for (int i = 1; i <= 4; ++i) campo(e, QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i).toLatin1().constData()).Clear();
                          seam.messages.clear();
                          // This block is correct in itself; it is refused because block 1 is
                          // still empty, as the message says.
                          campo(e, "LINHA_DIGITAVEL_BLOCO3").SetAsString(blocosSegmento6[2]);
                          try {
                              bloco(3)->OnExit(bloco(3));
                          } catch (const db::EAbort&) {
                          }
                          v.antesDoBloco1 = seam.Texts();
                          // The four blocks in order: the fourth composes the barcode.
                          for (int i = 1; i <= 4; ++i) {
                              campo(e, QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i).toLatin1().constData()).SetAsString(blocosSegmento6[i - 1]);
                              bloco(i)->OnExit(bloco(i));
                          }
                          v.composto = campo(e, "CODIGO_BARRA_BOLETO").AsString();
                          v.vencimentoComposto = campo(e, "DATA_VENCIMENTO_BOLETO").AsDateTime().date();
                          // Blocks whose own digits are right around a wrong general digit, typed
                          // with the focus in block 4 (as the user would).
                          if (bloco(4)->CanFocus()) bloco(4)->SetFocus();
                          seam.messages.clear();
                          // The four blocks are set without leaving them, and only block 4 is
                          // left. Each block passes its own check, so it is the general digit,
                          // checked on the composed code, that refuses.
                          for (int i = 1; i <= 4; ++i)
                              campo(e, QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i).toLatin1().constData()).SetAsString(blocosGeralErrado[i - 1]);
                          try {
                              bloco(4)->OnExit(bloco(4));
                          } catch (const db::EAbort&) {
                          }
                          v.geralErrado = seam.Texts();
                          v.barraAposRecusa = campo(e, "CODIGO_BARRA_BOLETO").AsString();
                      }}});
    EXPECT_EQ(v.pagina, QStringLiteral("TabContasTributosComCodigoBarrasSantander"));
    EXPECT_TRUE(v.barraEditavel);
    EXPECT_FALSE(v.blocosEditaveis);
    EXPECT_DOUBLE_EQ(v.valor, 123.45);
    EXPECT_DOUBLE_EQ(v.documento, 123.45);
    EXPECT_EQ(v.linha, blocos10.join(QString()));
    EXPECT_EQ(v.bloco3, blocos10[2]);
    EXPECT_EQ(v.vencimento, QDate(2025, 1, 15));
    EXPECT_TRUE(v.vencimentoTravado);
    EXPECT_TRUE(v.blocosDepois);
    EXPECT_FALSE(v.barraDepois);
    EXPECT_EQ(v.antesDoBloco1,
              QStringList{QString::fromUtf8("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.")});
    EXPECT_EQ(v.composto, QStringLiteral("86840000001000012345678202402291234567890123"));
    EXPECT_EQ(v.vencimentoComposto, QDate(2024, 2, 29));
    EXPECT_EQ(v.geralErrado, QStringList{QString::fromUtf8("Atenção! Dígito Verificador não confere!")});
    EXPECT_EQ(v.barraAposRecusa, QStringLiteral("86840000001000012345678202402291234567890123")) << "a refused composition is never stored";
}

// Walks one boleto record through several supplier banks and calls the exit of the bank field on
// different pages. The pages do not react alike: some refuse an unknown bank, some just empty its
// name, and one also empties the clearing house.
TEST_F(ModalidadePagamento, BancoDoFornecedorPropoeOTipoPadraoEMantemOEscolhido) {
    // Most texts that should end up empty start as "?", so an untouched value would fail the
    // comparison.
    struct Visto {
        QString nomeBanco, tipoInicial, rotuloTipo;
        qint64 tipoItau = 0, tipoSemPadrao = 0;
        QString rotuloSemPadrao;
        QStringList semBanco;
        QStringList bancoNaoRegistrado;
        QString creditoBanrisul = QStringLiteral("?"), creditoReal = QStringLiteral("?");
        bool compensacaoLimpa = false;
        bool ddaOutroBanco = false, ddaBradesco = true;
        QString nomeDda;
    } v;
    noTitulo(95001, {{false,
                      [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          auto* banco = dynamic_cast<ui::TDBEdit*>(e.FindComponent(QStringLiteral("dbtCodBancoFornBB")));
                          auto rotulo = [&e](const char* nome) { return dynamic_cast<ui::TLabel*>(e.FindComponent(QString::fromLatin1(nome)))->Caption(); };
                          // The bank the record opened with: the chosen type stays.
                          banco->OnExit(banco);
                          v.nomeBanco = rotulo("lblBancoForn");
                          v.tipoInicial = campo(e, "ID_TIPO_CODBAR").AsString();
                          v.rotuloTipo = rotulo("lblTipoCodBarBB");
                          // Itaú proposes its own default type.
                          campo(e, "CODIGO_BANCO_FORNECEDOR").SetAsInteger(341);
                          banco->OnExit(banco);
                          v.tipoItau = campo(e, "ID_TIPO_CODBAR").AsInteger();
                          // HSBC has no type: the previous one stays and names nothing of this bank.
                          campo(e, "CODIGO_BANCO_FORNECEDOR").SetAsInteger(399);
                          banco->OnExit(banco);
                          // Type 4 still comes from bank 341. The record keeps it, but the label
                          // is emptied, because the type's name would not belong to bank 399.
                          v.tipoSemPadrao = campo(e, "ID_TIPO_CODBAR").AsInteger();
                          v.rotuloSemPadrao = rotulo("lblTipoCodBarBB");
                          // No bank at all.
                          seam.messages.clear();
                          campo(e, "CODIGO_BANCO_FORNECEDOR").Clear();
                          try {
                              banco->OnExit(banco);
                          } catch (const db::EAbort&) {
                          }
                          v.semBanco = seam.Texts();
                          // Credit pages: Banrisul refuses a bank that is not registered, Real takes it.
                          seam.messages.clear();
                          // A name is put in by hand so that its removal can be seen. It is put in
                          // again before the next page, since the first exit has already emptied
                          // it.
                          campo(e, "BANCO_CREDITO").SetAsString(QStringLiteral("X"));
                          // 998 is not in the bank table. On bank 41's page this gives a message;
                          // on the page tried after it the same number just empties the bank's
                          // name.
                          campo(e, "CODIGO_BANCO_FORNECEDOR").SetAsInteger(998);
                          auto* banrisul = dynamic_cast<ui::TDBEdit*>(e.FindComponent(QStringLiteral("edtBanrisulBancoFornecedor")));
                          try {
                              banrisul->OnExit(banrisul);
                          } catch (const db::EAbort&) {
                          }
                          v.bancoNaoRegistrado = seam.Texts();
                          v.creditoBanrisul = campo(e, "BANCO_CREDITO").AsString();
                          auto* real = dynamic_cast<ui::TDBEdit*>(e.FindComponent(QStringLiteral("dbeCodBancoFornReal")));
                          campo(e, "BANCO_CREDITO").SetAsString(QStringLiteral("X"));
                          real->OnExit(real);
                          v.creditoReal = campo(e, "BANCO_CREDITO").AsString();
                          // Supplier bank 1 on Banco do Brasil's credit page empties the clearing house.
                          campo(e, "CODIGO_COMPENSACAO").SetAsString(QStringLiteral("018"));
                          // The exit on this page empties the "018" set just before when the
                          // supplier's bank is 1, the bank that pays from this page.
                          campo(e, "CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
                          auto* bb = dynamic_cast<ui::TDBEdit*>(e.FindComponent(QStringLiteral("dbeCodBancoForn")));
                          bb->OnExit(bb);
                          v.compensacaoLimpa = campo(e, "CODIGO_COMPENSACAO").IsNull();
                          // Pagfor's DDA page: the boleto's data panel only for another bank's boleto.
                          auto* dda = dynamic_cast<ui::TDBEdit*>(e.FindComponent(QStringLiteral("DBEdit115")));
                          campo(e, "CODIGO_BANCO_FORNECEDOR").SetAsInteger(341);
                          dda->OnExit(dda);
                          // With bank 341 the panel shows and with 237 it hides, on the same page
                          // and the same record, so it is recomputed at each exit in both
                          // directions.
                          v.ddaOutroBanco = e.Panel14->Visible();
                          v.nomeDda = campo(e, "BANCO_CREDITO").AsString();
                          campo(e, "CODIGO_BANCO_FORNECEDOR").SetAsInteger(237);
                          dda->OnExit(dda);
                          v.ddaBradesco = e.Panel14->Visible();
                      },
                      96202}});
    EXPECT_EQ(v.nomeBanco, QStringLiteral("BANCO DO BRASIL S.A."));
    EXPECT_EQ(v.tipoInicial, QStringLiteral("1"));
    EXPECT_EQ(v.rotuloTipo, QStringLiteral("BOLETO BANCO DO BRASIL"));
    EXPECT_EQ(v.tipoItau, 4);
    EXPECT_EQ(v.tipoSemPadrao, 4);
    EXPECT_EQ(v.rotuloSemPadrao, QString());
    EXPECT_EQ(v.semBanco, QStringList{QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!")});
    EXPECT_EQ(v.bancoNaoRegistrado, QStringList{QString::fromUtf8("Banco do Fornecedor não Localizado! Por favor, verifique!")});
    EXPECT_EQ(v.creditoBanrisul, QString());
    EXPECT_EQ(v.creditoReal, QString());
    EXPECT_TRUE(v.compensacaoLimpa);
    EXPECT_TRUE(v.ddaOutroBanco);
    EXPECT_EQ(v.nomeDda, QStringLiteral("ITAU UNIBANCO S.A."));
    EXPECT_FALSE(v.ddaBradesco);
}

// Several small handlers of different banks' pages are called in turn on one new record. Fields
// carry over from one part to the next, so each part first sets or clears what it depends on.
TEST_F(ModalidadePagamento, CodigosDePagamentoFgtsFilialEPixDoBanrisul) {
    struct Visto {
        qint64 idItau = 0;
        QString descricaoItau;
        QStringList naoLocalizado;
        bool limpos = false;
        QStringList hsbcCalado = {QStringLiteral("?")};
        QStringList semCodigo;
        qint64 contribuinteFgts = 0;
        QString filial, filialFora = QStringLiteral("?");
        QStringList pixBanrisul;
        bool chaveLimpa = false;
    } v;
    noTitulo(95001, {{true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          auto exit = [&e](const char* nome) {
                              auto* c = dynamic_cast<ui::TDBEdit*>(e.FindComponent(QString::fromLatin1(nome)));
                              c->OnExit(c);
                          };
                          // Itaú: a known code brings its parameter, an unknown one the message.
                          banco_(e, 341);
                          // The user types the payment code; the exit looks it up and stores the
                          // parameter's key, here 96201, together with its description.
                          campo(e, "CODIGO_PARAMETRO_PAG_INSS").SetAsString(QStringLiteral("2100"));
                          exit("dbtCodigoPagamentoItau");
                          v.idItau = campo(e, "ID_PARAMETRO_PAGAMENTO_INSS").AsInteger();
                          v.descricaoItau = campo(e, "DESCRICAO_PARAMETRO_PAG_INSS").AsString();
                          seam.messages.clear();
                          campo(e, "CODIGO_PARAMETRO_PAG_INSS").SetAsString(QStringLiteral("9999"));
                          exit("dbtCodigoPagamentoItau");
                          v.naoLocalizado = seam.Texts();
                          // The unknown code must also remove the key and description found for
                          // 2100 just before; otherwise the record would pair the new code with
                          // the old parameter.
                          v.limpos = campo(e, "ID_PARAMETRO_PAGAMENTO_INSS").IsNull() && campo(e, "DESCRICAO_PARAMETRO_PAG_INSS").IsNull();
                          // A code of 0 or none is left alone, without a message.
                          for (const char* vazio : {"0", ""}) {
                              seam.messages.clear();
                              campo(e, "CODIGO_PARAMETRO_PAG_INSS").SetAsString(QString::fromLatin1(vazio));
                              campo(e, "DESCRICAO_PARAMETRO_PAG_INSS").SetAsString(QStringLiteral("mantida"));
                              exit("dbtCodigoPagamentoItau");
                              // Joins the description and the number of messages, so "mantida/0"
                              // says in one text that the description was kept and nothing was
                              // shown.
                              v.semCodigo << campo(e, "DESCRICAO_PARAMETRO_PAG_INSS").AsString() + QLatin1Char('/') +
                                                 QString::number(seam.messages.size());
                          }
                          // The unknown code is set again because the loop left the field empty,
                          // and an empty code would be silent for another reason.
                          campo(e, "CODIGO_PARAMETRO_PAG_INSS").SetAsString(QStringLiteral("9999"));
                          // HSBC says nothing about an unknown code.
                          seam.messages.clear();
                          exit("DBEdit11");
                          v.hsbcCalado = seam.Texts();
                          // Real: checking FGTS on the new record makes the contributor a CNPJ.
                          banco_(e, 356);
                          // Cleared first, so the 2 read afterwards must have been set by the
                          // click on the FGTS box.
                          campo(e, "TIPO_CONTRIBUINTE").Clear();
                          campo(e, "PAGAMENTO_FGTS").SetAsInteger(1);
                          e.ckPagFGTSReal->OnClick(e.ckPagFGTSReal);
                          v.contribuinteFgts = campo(e, "TIPO_CONTRIBUINTE").AsInteger();
                          // Citibank's branch names.
                          campo(e, "CODIGO_FILIAL").SetAsString(QStringLiteral("010"));
                          exit("dbeFilialCitiBank");
                          v.filial = dynamic_cast<ui::TLabel*>(e.FindComponent(QStringLiteral("lblFilialCitiBank")))->Caption();
                          campo(e, "CODIGO_FILIAL").SetAsString(QStringLiteral("099"));
                          exit("dbeFilialCitiBank");
                          // "099" is not a branch, so the label has to go empty and not keep the
                          // name found for "010".
                          v.filialFora = dynamic_cast<ui::TLabel*>(e.FindComponent(QStringLiteral("lblFilialCitiBank")))->Caption();
                          // Banrisul's PIX clearing house with a credit modality.
                          banco_(e, 41);
                          campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("01"));
                          campo(e, "CHAVE_PIX").SetAsString(QStringLiteral("X@Y.COM"));
                          seam.messages.clear();
                          try {
                              // Setting the index runs the group's click here, so the refusal
                              // comes out of this line. The key is cleared as well, since the
                              // record's modality is still a credit.
                              e.rgpBanrisulCamaraCompensacao->SetItemIndex(2);  // a click, as the user's
                          } catch (const db::EAbort&) {
                          }
                          v.pixBanrisul = seam.Texts();
                          v.chaveLimpa = campo(e, "CHAVE_PIX").IsNull();
                      }}});
    EXPECT_EQ(v.idItau, 96201);
    EXPECT_EQ(v.descricaoItau, QStringLiteral("Empresas em Geral CNPJ"));
    EXPECT_EQ(v.naoLocalizado, QStringList{QString::fromUtf8("Atenção! \rCódigo de Pagamento não localizado!")});
    EXPECT_TRUE(v.limpos);
    EXPECT_TRUE(v.hsbcCalado.isEmpty());
    EXPECT_EQ(v.semCodigo, (QStringList{QStringLiteral("mantida/0"), QStringLiteral("mantida/0")}));
    EXPECT_EQ(v.contribuinteFgts, 2);
    EXPECT_EQ(v.filial, QStringLiteral("CURITUBA"));
    EXPECT_EQ(v.filialFora, QString());
    EXPECT_EQ(v.pixBanrisul,
              QStringList{QString::fromUtf8("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"")});
    EXPECT_TRUE(v.chaveLimpa);
}

// Opens the stored credit record 96201 and calls the exits of single controls. Two of them fill in
// a default, and both times the test checks the value that is replaced and one that must be left
// alone.
TEST_F(ModalidadePagamento, PaginaDocTedDoPagforEPadroesAoSair) {
    struct Visto {
        // The flags that have to become false start as true and the others as false, so both
        // changes are really observed.
        QString pagina;
        bool tipoDocumento = false, hora = true, valorEditavel = false;
        bool finalidadeMesma = false, finalidadeOutra = true;
        QString livreVazio, livreMantido, contaDois, contaDoze;
    } v;
    noTitulo(95001, {{false,
                      [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          v.pagina = e.PageControl2->ActivePage()->Name();
                          v.tipoDocumento = dynamic_cast<ui::TControl*>(e.FindComponent(QStringLiteral("AdrockRadioGroup5")))->Visible();
                          v.hora = dynamic_cast<ui::TControl*>(e.FindComponent(QStringLiteral("AdrockDBDateTimeEdit1")))->Visible();
                          v.valorEditavel = !e.DBEdit1->ReadOnly();
                          // The same holder's DOC offers the other purpose group.
                          e.AdrockRadioGroup2->SetItemIndex(1);
                          v.finalidadeMesma = e.AdrockRadioGroup4->Visible();
                          v.finalidadeOutra = e.AdrockRadioGroup3->Visible();
                          // The TED time: an empty kind becomes "C", a "D" stays.
                          campo(e, "CAMPO_LIVRE").Clear();
                          e.AdrockDBDateTimeEdit4->OnExit(e.AdrockDBDateTimeEdit4);
                          v.livreVazio = campo(e, "CAMPO_LIVRE").AsString();
                          campo(e, "CAMPO_LIVRE").SetAsString(QStringLiteral("D"));
                          e.AdrockDBDateTimeEdit4->OnExit(e.AdrockDBDateTimeEdit4);
                          v.livreMantido = campo(e, "CAMPO_LIVRE").AsString();
                          // The purpose: an account type "2" becomes "01", "12" stays.
                          campo(e, "TIPO_CONTA").SetAsString(QStringLiteral("2"));
                          // Account types have two digits on this page, so a one-digit "2", as a
                          // supplier's account may carry it, is replaced by "01". "12" already
                          // fits and is kept.
                          e.AdrockRadioGroup3->OnExit(e.AdrockRadioGroup3);
                          v.contaDois = campo(e, "TIPO_CONTA").AsString();
                          campo(e, "TIPO_CONTA").SetAsString(QStringLiteral("12"));
                          e.AdrockRadioGroup3->OnExit(e.AdrockRadioGroup3);
                          v.contaDoze = campo(e, "TIPO_CONTA").AsString();
                      },
                      96201}});
    EXPECT_EQ(v.pagina, QStringLiteral("TabSheet_cc"));
    EXPECT_TRUE(v.tipoDocumento);
    EXPECT_FALSE(v.hora);
    EXPECT_TRUE(v.valorEditavel);
    EXPECT_TRUE(v.finalidadeMesma);
    EXPECT_FALSE(v.finalidadeOutra);
    EXPECT_EQ(v.livreVazio, QStringLiteral("C"));
    EXPECT_EQ(v.livreMantido, QStringLiteral("D"));
    EXPECT_EQ(v.contaDois, QStringLiteral("01"));
    EXPECT_EQ(v.contaDoze, QStringLiteral("12"));
}

// Two separate subjects on one new record: the defaults that bank 399's page sets when its fields
// are left, and the cleaning up when a record for bank 41 changes from a boleto to a credit.
TEST_F(ModalidadePagamento, HsbcFavorecidoEBanrisulVoltandoDoBoletoAoCredito) {
    struct Visto {
        QString tipoPessoa, finalidade;
        QString rotuloBanco = QStringLiteral("?"), rotuloTipo = QStringLiteral("?"), codigo = QStringLiteral("?");
        bool tipoLimpo = false;
    } v;
    noTitulo(95001, {{true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          banco_(e, 399);
                          auto sai = [&e](const char* nome) {
                              auto* c = dynamic_cast<ui::TDBEdit*>(e.FindComponent(QString::fromLatin1(nome)));
                              c->OnExit(c);
                          };
                          campo(e, "RAZAO_SOCIAL_FAVORECIDO").SetAsString(QStringLiteral("JOAO DA SILVA"));
                          sai("DBEdit4");
                          // The person type follows from leaving the name field; the test does not
                          // set it.
                          v.tipoPessoa = campo(e, "TIPO_PESSOA_FAVORECIDO").AsString();
                          campo(e, "FINALIDADE_DOC").Clear();
                          sai("DBEdit5");
                          v.finalidade = campo(e, "FINALIDADE_DOC").AsString();
                          // Banrisul: a new record that leaves a boleto code for a credit one
                          // loses the barcode, its type and the page's labels.
                          banco_(e, 41);
                          campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("30"));
                          // Called once with the boleto code so that the page is laid out for it.
                          // The second call, with "01", then sees a change from boleto to credit,
                          // and that change is what clears the barcode data.
                          e.MostraCamposModalidade();
                          campo(e, "ID_TIPO_CODBAR").SetAsInteger(1);
                          // The labels and the box are filled by hand with marks, so their being
                          // empty at the end proves the cleaning and not that they were never
                          // used.
                          dynamic_cast<ui::TLabel*>(e.FindComponent(QStringLiteral("LblBancoFornBanrisul")))->SetCaption(QStringLiteral("X"));
                          dynamic_cast<ui::TLabel*>(e.FindComponent(QStringLiteral("LblTipoCodigoBarraBanrisul")))->SetCaption(QStringLiteral("Y"));
                          dynamic_cast<ui::TEdit*>(e.FindComponent(QStringLiteral("edtBanrisulCodBarraTT")))->SetText(QStringLiteral("123"));
                          campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("01"));
                          e.MostraCamposModalidade();
                          v.rotuloBanco = dynamic_cast<ui::TLabel*>(e.FindComponent(QStringLiteral("LblBancoFornBanrisul")))->Caption();
                          v.rotuloTipo = dynamic_cast<ui::TLabel*>(e.FindComponent(QStringLiteral("LblTipoCodigoBarraBanrisul")))->Caption();
                          v.codigo = dynamic_cast<ui::TEdit*>(e.FindComponent(QStringLiteral("edtBanrisulCodBarraTT")))->Text();
                          v.tipoLimpo = campo(e, "ID_TIPO_CODBAR").IsNull();
                      }}});
    EXPECT_EQ(v.tipoPessoa, QStringLiteral("F"));
    EXPECT_EQ(v.finalidade, QStringLiteral("20"));
    EXPECT_EQ(v.rotuloBanco, QString());
    EXPECT_EQ(v.rotuloTipo, QString());
    EXPECT_EQ(v.codigo, QString());
    EXPECT_TRUE(v.tipoLimpo);
}

// Compares two reactions to a supplier bank that cannot be used: on bank 756's page a missing bank
// refuses the exit, while on bank 237's "CNAB 240" page an unregistered one is only reported.
TEST_F(ModalidadePagamento, BancoDoFornecedorAntesDoCodigoNoSicoobEBancoDesconhecidoNoBradesco240) {
    banco.exec(QStringLiteral("update orbex_fin.banco set leiaute_pagfor = 'CNAB 240' where codigo_banco = 237"));
    struct Visto {
        QStringList sicoob;
        bool sicoobSaiu = true;
        QStringList bradesco;
        QString foco;
    } v;
    noTitulo(95001, {{true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          // Sicoob: a code typed with no supplier bank is refused before any check.
                          banco_(e, 756);
                          campo(e, "CODIGO_BANCO_FORNECEDOR").Clear();
                          ui::TEdit* sicoob = codigo(e, "EdtCodBarraSicoob");
                          // "123" would fail the check of the code too. The message about the
                          // missing bank shows that the bank is asked for before the code is
                          // looked at.
                          sicoob->SetText(QStringLiteral("123"));
                          seam.messages.clear();
                          v.sicoobSaiu = sai(sicoob);
                          v.sicoob = seam.Texts();
                          // Bradesco CNAB 240: an unregistered bank is named, the work goes on.
                          banco_(e, 237);
                          campo(e, "CODIGO_BANCO_FORNECEDOR").SetAsInteger(998);
                          auto* bancoBoleto = dynamic_cast<ui::TDBEdit*>(e.FindComponent(QStringLiteral("dbtCodBancoFornBradesco")));
                          seam.messages.clear();
                          // Not wrapped in a `try`: the exit must not abort here, and an `EAbort`
                          // would leave the step and break the test.
                          bancoBoleto->OnExit(bancoBoleto);
                          v.bradesco = seam.Texts();
                      }}});
    EXPECT_FALSE(v.sicoobSaiu);
    EXPECT_EQ(v.sicoob, QStringList{QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!")});
    EXPECT_EQ(v.bradesco, QStringList{QString::fromUtf8("Banco não encontrado. Verifique!")});
}

// The first step checks the FGTS box on the pages of three banks with a new record. The second
// works on the stored record 96201 and covers the contributor type, the defaults of the DDA page
// and the clearing houses.
TEST_F(ModalidadePagamento, FgtsDasPaginasDeArrecadacaoEGruposDoDda) {
    struct Caso {
        int banco;
        const char* caixa;
        const char* pagina;
    };
    const Caso casos[] = {
        {756, "CkBPgtoFGTSSicoob", "TbSContasTributosComCodigoBarrasSicoob"},
        {637, "cxDBCheckBox1", "tabSofisaContasTributosComCodigoBarras"},
        {41, "cxDBCheckBox2", "tabBanrisulContasTributosComCodigoBarras"},
    };
    struct Visto {
        QStringList paginas, legendas;
        QList<qint64> contribuinte;
        QString gravado = QStringLiteral("?");
        QString documentoVazio, documentoMantido, documentoOculto = QStringLiteral("?");
        QStringList contas, documentos, camaras;
    } v;
    struct Camara {
        int banco;
        const char* codigo;
    };
    // The order within a bank matters. For bank 41 the "009" set by "45" must still be there for
    // "01"; for 637 and 756 the first code fixes a clearing house and the second has to clear it.
    const Camara camaras[] = {{41, "45"}, {41, "01"}, {637, "03"}, {637, "01"}, {756, "43"}, {756, "05"}};
    auto caixa = [](Editor& e, const char* nome) { return dynamic_cast<ui::TDBCheckBox*>(e.FindComponent(QString::fromLatin1(nome))); };
    noTitulo(95001,
             {{true,
               [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                   for (const Caso& c : casos) {
                       banco_(e, c.banco);
                       // The box is found by name and its page by climbing the parents to the
                       // nearest tab sheet, so the test also proves that the box sits on the page
                       // for bills with a barcode.
                       ui::TDBCheckBox* ck = caixa(e, c.caixa);
                       QWidget* pagina = ck->parentWidget();
                       while (pagina != nullptr && dynamic_cast<ui::TTabSheet*>(pagina) == nullptr) pagina = pagina->parentWidget();
                       v.paginas << (pagina != nullptr ? pagina->objectName() : QString());
                       v.legendas << ck->Caption();
                       // Checked on a new bill with barcode: the contributor is the company's CNPJ.
                       campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("11"));
                       campo(e, "TIPO_CONTRIBUINTE").Clear();
                       campo(e, "PAGAMENTO_FGTS").SetAsInteger(1);
                       ck->OnClick(ck);
                       v.contribuinte << campo(e, "TIPO_CONTRIBUINTE").AsInteger();
                   }
               }},
              {false,
               [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                   // A saved record keeps its contributor type.
                   banco_(e, 756);
                   campo(e, "TIPO_CONTRIBUINTE").Clear();
                   campo(e, "PAGAMENTO_FGTS").SetAsInteger(1);
                   caixa(e, "CkBPgtoFGTSSicoob")->OnClick(caixa(e, "CkBPgtoFGTSSicoob"));
                   v.gravado = campo(e, "TIPO_CONTRIBUINTE").AsString();
                   // Pagfor's DDA page: leaving the account type proposes "01" as document type.
                   v.contas = e.cxDBRadioGroup10->Values();
                   v.documentos = e.cxDBRadioGroup18->Values();
                   EXPECT_EQ(e.cxDBRadioGroup10->DataField(), QStringLiteral("TIPO_CONTA"));
                   EXPECT_EQ(e.cxDBRadioGroup18->DataField(), QStringLiteral("TIPO_DOCUMENTO"));
                   campo(e, "TIPO_DOCUMENTO").Clear();
                   e.cxDBRadioGroup10->OnExit(e.cxDBRadioGroup10);
                   v.documentoVazio = campo(e, "TIPO_DOCUMENTO").AsString();
                   campo(e, "TIPO_DOCUMENTO").SetAsString(QStringLiteral("04"));
                   e.cxDBRadioGroup10->OnExit(e.cxDBRadioGroup10);
                   v.documentoMantido = campo(e, "TIPO_DOCUMENTO").AsString();
                   // With the group hidden the user could not see or correct a default, so the
                   // exit must leave the empty document type alone.
                   e.cxDBRadioGroup18->SetVisible(false);
                   campo(e, "TIPO_DOCUMENTO").Clear();
                   e.cxDBRadioGroup10->OnExit(e.cxDBRadioGroup10);
                   v.documentoOculto = campo(e, "TIPO_DOCUMENTO").AsString();
                   // The clearing houses of the three newest banks on a record being edited,
                   // with Banrisul's PIX account type following its PIX panel.
                   for (const Camara& c : camaras) {
                       // The bank is typed only when it changes. The second case of each bank then
                       // starts from the clearing house that the first case left, which is what
                       // the expected texts describe.
                       if (campo(e, "CODIGO_BANCO_MODALIDADE").AsInteger() != c.banco) banco_(e, c.banco);
                       campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QString::fromLatin1(c.codigo));
                       e.MostraCamposModalidade();
                       // One line per case: bank, code, whether the clearing house is free or
                       // fixed, its value, and whether the PIX account type is open. A cleared
                       // value leaves two spaces in a row, as in "637 01: livre  -".
                       v.camaras << QStringLiteral("%1 %2: %3 %4 %5")
                                        .arg(c.banco)
                                        .arg(QString::fromLatin1(c.codigo), e.GrupoCompensacao(c.banco)->Enabled() ? QStringLiteral("livre")
                                                                                                                   : QStringLiteral("fixa"),
                                             campo(e, "CODIGO_COMPENSACAO").AsString(),
                                             e.ckb_Banrisul_tipo_conta_pix->Enabled() ? QStringLiteral("conta") : QStringLiteral("-"));
                   }
               },
               96201}});
    EXPECT_EQ(v.paginas, (QStringList{QString::fromLatin1(casos[0].pagina), QString::fromLatin1(casos[1].pagina),
                                      QString::fromLatin1(casos[2].pagina)}));
    EXPECT_EQ(v.legendas, QStringList(3, QStringLiteral("Pagamento de FGTS")));
    EXPECT_EQ(v.contribuinte, (QList<qint64>{2, 2, 2}));
    EXPECT_EQ(v.gravado, QString());
    EXPECT_EQ(v.contas, (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("11"), QStringLiteral("12")}));
    EXPECT_EQ(v.documentos, (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05")}));
    EXPECT_EQ(v.documentoVazio, QStringLiteral("01"));
    EXPECT_EQ(v.documentoMantido, QStringLiteral("04"));
    EXPECT_EQ(v.documentoOculto, QString());
    // Banrisul's PIX takes "009" with its account type open; its "01" keeps it. Sofisa
    // and Sicoob fix "700" for "03" and "018" for "41, 43" while editing, and clear the rest.
    EXPECT_EQ(v.camaras, (QStringList{QStringLiteral("41 45: fixa 009 conta"), QStringLiteral("41 01: livre 009 -"),
                                      QStringLiteral("637 03: fixa 700 -"), QStringLiteral("637 01: livre  -"),
                                      QStringLiteral("756 43: fixa 018 -"), QStringLiteral("756 05: livre  -")}));
}

// The same layout switch as on bank 33's page, checked for three more banks that each have their
// own controls. Only what can be edited is compared, as one short text per bank and layout.
TEST_F(ModalidadePagamento, LeiauteDaContaComCodigoDeBarrasDosBancosNovos) {
    // The utility bill worked out by hand for Santander's test: its free field carries the
    // due date 15/01/2025, so the due date stays locked in both layouts.
    const QString comVencimento = QStringLiteral("82690000001234501232025011512345678901234567");
    struct Caso {
        int banco;
        const char* radio;
        const char* barra;
        const char* bloco1;
        const char* vencimento;
    };
    const Caso casos[] = {
        {637, "RdGTipoLayoutTributosSofisa", "EdtCodBarraSofisaCtaTriComCodigoBarra", "EdtLinDig1SofisaCtaTriComCodigoBarra",
         "EdtDataVencimentoSofisaCtaTriComCodigoBarra"},
        {756, "RdGTipoLayoutTributosSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtLinDig1SicoobCtaTriComCodigoBarra",
         "EdtDataVencimentoSicoobCtaTriComCodigoBarra"},
        {41, "RdGTipoLayoutTributosBanrisul", "EdtCodBarraBanrisulCtaTriComCodigoBarra", "EdtLinDig1BanrisulCtaTriComCodigoBarra",
         "edtDataVencimentoBanrisulCtaTriComCodigoBarra"},
    };
    banco.exec(QStringLiteral("update orbex_fin.titulo_pagar set data_emissao = date '2024-01-10' where sequencial_titulo_pagar = 95001"));
    // Per layout: what is editable among barcode, first block and due date.
    QStringList vistos;
    noTitulo(95001, {{true, [&](Editor& e, TF_Titulo_Pagar_Detalhe&) {
                          auto edit = [&e](const char* nome) { return dynamic_cast<ui::TDBEdit*>(e.FindComponent(QString::fromLatin1(nome))); };
                          for (const Caso& c : casos) {
                              banco_(e, c.banco);
                              campo(e, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("11"));
                              e.MostraCamposModalidade();
                              // The barcode is set before the layout is switched, because the
                              // switch decides from it whether the due date is locked. A code
                              // without a date in it would be another case.
                              campo(e, "CODIGO_BARRA_BOLETO").SetAsString(comVencimento);
                              auto* radio = dynamic_cast<ui::TRadioGroup*>(e.FindComponent(QString::fromLatin1(c.radio)));
                              // The blocks come first and the barcode second, so the run also
                              // covers going back from the typeable line to the barcode.
                              for (int item : {1, 0}) {
                                  radio->SetItemIndex(item);
                                  radio->OnClick(radio);
                                  QStringList editaveis;
                                  if (!edit(c.barra)->ReadOnly()) editaveis << QStringLiteral("barra");
                                  if (!edit(c.bloco1)->ReadOnly()) editaveis << QStringLiteral("blocos");
                                  if (!edit(c.vencimento)->ReadOnly()) editaveis << QStringLiteral("vencimento");
                                  // Lists only the controls that can be edited. "vencimento" is in
                                  // none of the expected texts, so the due date stays locked in
                                  // both layouts of all three banks.
                                  vistos << QStringLiteral("%1 %2: %3").arg(c.banco).arg(item).arg(editaveis.join(QLatin1Char(',')));
                              }
                          }
                      }}});
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("637 1: blocos"), QStringLiteral("637 0: barra"), QStringLiteral("756 1: blocos"),
                                   QStringLiteral("756 0: barra"), QStringLiteral("41 1: blocos"), QStringLiteral("41 0: barra")}));
}
