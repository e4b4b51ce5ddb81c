// Receivable titles on the demo plant (db/demo/74_titulos_receber.sql), driven headless
// through the scripted seam as the outgoing-invoice screens will drive them.
//
// Manual invoice 26501 (company 2) stands in the manual-invoice list; a new title is
// made with the list hidden, `avulsa` set, no title (-1) and the invoice's own
// after-insert handler, then B_Novo. Titles 74001 to 74010: 74001 open with a
// bordereau, a boleto and remark lines (company 1, bank 1 account 1); 74002 overdue;
// 74003 settled with a receipt; 74004 in dollars; 74005 through the correspondent pair
// (SICOOB 756 account 6 collects through Banco do Brasil account 1); 74006 of the
// charging species "CO" (bank 104); 74007 to 74009 of company 2; 74010 pending approval.

#include <QDate>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/receivables/NotaSaidaServicos.h"
#include "src/receivables/TituloReceberConsulta.h"
#include "src/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "src/receivables/U_GerarParcelasContasReceber.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/receivables/TituloReceberTeste.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Fixture for tests that act as the user at the screens. A test queues steps with quandoMostrar,
// then clicks a button of `lista`. The click shows the detail form, the queued steps run in place
// of the modal loop, and the number they return is the modal result. The steps must be queued
// before the click. What was stored is then read back from the database with `valor` and `conta`,
// apart from the editor's own dataset.
class TituloReceber : public testsupport::TituloReceberTeste {
protected:
    // The manual invoice's road: its list registered on invoice 26501, the title list
    // with `avulsa`, no title, and the invoice's own after-insert handler.
    void notaAvulsa() {
        // Stands in for the manual-invoice list: the registered function returns the current
        // invoice's number, the same 26501 that the link row in relacionamento_titulo_receber is
        // later checked for.
        nota_saida::RegistraNotaAvulsa([] { return QVariant(26501); });
        // The manual-invoice list's hidden shipping-list invoices and their billing form.
        nota_saida::RegistraNotaFaturada([] { return QVariant(); });
        // These registrations are what the origin "F" depends on.
        // OrigemFaturamentoSemTelaDeNotasERecusada leaves them out and has the same origin refused
        // when it saves.
        nota_saida::RegistraFaturamentoNotaSaida();
        lista = ui::Create<TF_Titulo_Receber_Novo>(nullptr);
        lista->avulsa = true;
        db::Query& q = lista->Q_Titulo_Receber;
        // The query is closed, given its parameters and opened again, so the new values take
        // effect. Key -1 matches no title, which leaves the query open on an empty result that
        // B_Novo can insert into.
        q.Close();
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(2);
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(-1);
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("N"));
        q.Open();
        // A local copy of the pointer, because `lista` is a member that tests free and set to
        // null. The handler stays tied to the list it was made for.
        TF_Titulo_Receber_Novo* l = lista;
        q.AfterInsert = [l](db::DataSet& d) {
            // Assigning AfterInsert replaces the handler the query had, so the list's own one is
            // called here by hand. It runs first so that the invoice's values below are written
            // over its defaults. Leaving it out would lose the defaults the first test checks,
            // such as the pending approval and the issue date.
            l->Q_Titulo_ReceberAfterInsert(d);
            d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(2);
            d.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetAsInteger(2);
            d.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(26501);
            d.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("F"));
            d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger(26501);
            d.FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetAsString(QStringLiteral("DUP"));
            d.FieldByName(QStringLiteral("CODIGO_INDICE")).SetAsInteger(1);
        };
    }
    // Fills what a user types on a new title.
    static void preenche(TF_Titulo_Receber_Novo_Detalhe& d, double valorTitulo, const QDate& vencimento, int empenho = 4151) {
        // Values go straight into the dataset's fields and not through the edit boxes, so a test
        // that depends on an edit's exit handler has to call that handler itself. The customer is
        // not filled here: on the invoice's road the after-insert handler sets it, and a test that
        // opens the list with abreLista must set it when the save has to succeed.
        db::Query& t = *d.MainTable;
        t.FieldByName(QStringLiteral("NUMERO_TITULO")).SetAsString(QStringLiteral("NF26501-1"));
        t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(empenho);
        t.FieldByName(QStringLiteral("VALOR")).SetAsFloat(valorTitulo);
        // Both due dates start equal, so a difference found in the database after the save comes
        // from the save itself.
        t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).SetAsDate(vencimento);
        t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDate(vencimento);
    }
    // Gives a date 10 to 16 days from today that falls on the wanted weekday, counted as Qt does
    // from 1 for Monday to 7 for Sunday. On a Monday, ten days ahead is a Thursday, so asking for
    // Saturday gives today + 12. A number outside 1 to 7 would find no match and keep the loop
    // running. Tests pass a working day unless they are about the weekend rule.
    static QDate proximoDia(int diaSemana) {
        QDate d = QDate::currentDate().addDays(10);
        while (d.dayOfWeek() != diaSemana) d = d.addDays(1);
        return d;
    }
    // Queues the steps for the next form shown modally. The cast is to a reference, so a form of
    // another type raises std::bad_cast instead of running the steps on the wrong screen. Calls
    // can nest: steps for a second form are queued from inside the first form's steps, just before
    // the action that opens it. The steps often capture the test's locals by reference, so the
    // form has to be shown before the test ends.
    template <class Form>
    void quandoMostrar(std::function<int(Form&)> passos) {
        seam.OnShowModal([passos](QWidget& janela) { return passos(dynamic_cast<Form&>(janela)); });
    }
    // Saves the detail and reports whether it closed (a refusal keeps it open).
    // Leaves the editor without saving (what "Não" to the closing question does).
    static int desiste(TF_Titulo_Receber_Novo_Detalhe& d) {
        // Cancel drops the row being edited, and CancelUpdates then drops changes that are posted
        // but still cached. Tests also end with this after a successful save, and the saved row
        // stays in the database: JanelaDaDataDeEmissao counts 1 for an accepted date after coming
        // through here.
        d.MainTable->Cancel();
        d.MainTable->CancelUpdates();
        return static_cast<int>(ui::mrCancel);
    }
    // Clicks the save button and turns the silent abort of a refused save into false. No other
    // exception is caught, so a database error reaches the test, which is why
    // FalhaNoBancoNaoDeixaTituloVinculoNemObservacao clicks the button directly.
    static bool grava(TF_Titulo_Receber_Novo_Detalhe& d) {
        try {
            d.B_Grava->Click();
        } catch (const db::EAbort&) {
            return false;
        }
        return true;
    }

};

// ---------------------------------------------------------------------------------
// The manual outgoing invoice's road.

TEST_F(TituloReceber, NotaAvulsaDefaultsGravaEVinculaUmaVez) {
    notaAvulsa();
    const QDate vencimento = proximoDia(Qt::Wednesday);
    // Stays 0 if the editor never opens and the steps do not run. The ASSERT_GT after the click
    // stops the test then, before the queries look for a title that does not exist.
    qint64 chave = 0;
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        db::Query& t = *d.MainTable;
        EXPECT_EQ(t.State(), db::DataSetState::Insert);
        EXPECT_EQ(t.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString(), QStringLiteral("."));
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO")).AsString(), QStringLiteral("Pendente"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString(), QStringLiteral("P"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date(), QDate::currentDate());
        EXPECT_EQ(t.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("F"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("CIFRA_MOEDA_NACIONAL")).AsString(), QStringLiteral("R$"));
        // The outgoing-invoice forms exist: the local company's name is not filled.
        EXPECT_TRUE(t.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM")).IsNull());
        // A new title of an invoice offers no origin to choose.
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(d.AdrockDBRadioGroup1->ItemEnabled(i)) << i;
        // The key is already there while the row is still being inserted, so it can be kept here
        // and used to look the title up after the form has closed.
        chave = t.FieldByName(QStringLiteral("CHAVE")).AsInteger();
        preenche(d, 4200.00, vencimento);
        EXPECT_TRUE(grava(d));
        return static_cast<int>(ui::mrOk);
    });
    // The editor opens and closes inside this call, so the steps above have finished when it
    // returns.
    lista->B_Novo->Click();
    ASSERT_GT(chave, 0);
    EXPECT_EQ(valor(QStringLiteral("select manual from orbex_fin.titulo_receber where sequencial_titulo_receber = %1").arg(chave)).toInt(), 0);
    // The handler gave the species as the code "DUP"; what is stored is the key of that species,
    // 1.
    EXPECT_EQ(valor(QStringLiteral("select sequencial_especie_titulo from orbex_fin.titulo_receber where sequencial_titulo_receber = %1").arg(chave)).toInt(), 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.relacionamento_titulo_receber where sequencial_titulo_receber = %1"
                                   " and sequencial_nota_saida = 26501 and sequencial_pedido is null").arg(chave)), 1);

    // Saved again through "Modifica": still one link.
    lista->Free();
    lista = nullptr;
    abreLista(chave);
    lista->avulsa = true;
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        d.MainTable->FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Segunda gravação"));
        EXPECT_TRUE(grava(d));
        return static_cast<int>(ui::mrOk);
    });
    lista->B_Altera->Click();
    EXPECT_EQ(valor(QStringLiteral("select observacao from orbex_fin.titulo_receber where sequencial_titulo_receber = %1").arg(chave)).toString(),
              QStringLiteral("Segunda gravação"));
    // This count has no condition on the invoice, unlike the first, so an extra link of another
    // kind would show here too.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.relacionamento_titulo_receber where sequencial_titulo_receber = %1").arg(chave)), 1);
}

// A due date on a Saturday is stored as the Monday after it, Saturday + 2 days, while the original
// due date keeps the Saturday. The last check makes sure that moving the date does not link the
// title to the invoice twice.
TEST_F(TituloReceber, VencimentoProrrogadoNumaSegundaPassagem) {
    notaAvulsa();
    const QDate sabado = proximoDia(Qt::Saturday);
    qint64 chave = 0;
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        chave = d.MainTable->FieldByName(QStringLiteral("CHAVE")).AsInteger();
        preenche(d, 1000.00, sabado);
        EXPECT_TRUE(grava(d));
        return static_cast<int>(ui::mrOk);
    });
    lista->B_Novo->Click();
    EXPECT_EQ(valor(QStringLiteral("select data_vencimento from orbex_fin.titulo_receber where sequencial_titulo_receber = %1").arg(chave))
                  .toDateTime()
                  .date(),
              sabado.addDays(2));
    // The original due date keeps what was typed.
    EXPECT_EQ(valor(QStringLiteral("select data_vencimento_original from orbex_fin.titulo_receber where sequencial_titulo_receber = %1").arg(chave))
                  .toDateTime()
                  .date(),
              sabado);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.relacionamento_titulo_receber where sequencial_titulo_receber = %1").arg(chave)), 1);
}

// Runs each refusal on a new title that is otherwise filled correctly. A refused save must show
// its exact text and icon, leave the row in insert with what was typed, and store nothing.
TEST_F(TituloReceber, RecusasDaGravacaoComMensagemEIcone) {
    struct Caso {
        const char* nome;
        // Runs inside the open editor, after preenche, so its values replace the ones that would
        // pass. It gets the database as well, for cases that depend on other records.
        std::function<void(TestDatabase&, db::Query&)> prepara;
        const char* mensagem;
        ui::MsgDlgType tipo;
        // SQL run before the list is created, for a case that needs a setting switched on. The
        // empty default means that nothing is run.
        const char* configuracao = "";
    };
    const Caso casos[] = {
        {"empenho fora de receitas", [](TestDatabase&, db::Query& t) { t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(3101); },
         "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !", ui::MsgDlgType::Error},
        {"cliente inativo",
         [](TestDatabase& b, db::Query& t) {
             // The customer is made inactive after the editor has opened, so the refusal has to
             // come from data read after that moment. The agent's case below works the same way.
             b.exec(QStringLiteral("update orbex_ven.entidade set ativa = 0 where id_entidade = 213"));
             t.FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).SetAsString(QStringLiteral("Cláudio Roberto Lemes"));
         },
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", ui::MsgDlgType::Error},
        {"agente inativo",
         [](TestDatabase& b, db::Query& t) {
             b.exec(QStringLiteral("update orbex_ven.entidade set ativa = 0 where id_entidade = 215"));
             t.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsInteger(26501);
             t.FieldByName(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE")).SetAsString(QStringLiteral("Ana Lima"));
         },
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", ui::MsgDlgType::Error},
        {"conta de outro banco",
         [](TestDatabase&, db::Query& t) {
             t.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(1);
             // Account 5, number 3107, is the account that the charging species test gets for bank
             // 104, so it does not go with bank 1 chosen above.
             t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsInteger(5);
             t.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(QStringLiteral("3107"));
         },
         "Conta corrente inválida ou não pertence ao banco informado!", ui::MsgDlgType::Error},
        {"conta de outra empresa",
         [](TestDatabase&, db::Query& t) {
             t.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(1);
             // Here bank and account do match, but account 1 belongs to company 1 and the title to
             // company 2. The case also switches on utiliza_empresa_local, so that the company of
             // the account is compared.
             t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsInteger(1);
             t.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(QStringLiteral("45871"));
         },
         "A Conta Corrente informada pertence a outra empresa. Por favor verifique!", ui::MsgDlgType::Error,
         "update orbex.config_orbex set utiliza_empresa_local = 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.configuracao != '\0') banco.exec(QString::fromLatin1(c.configuracao));
        notaAvulsa();
        // Cleared for each case, so that back() below cannot be a message left by the case before.
        seam.messages.clear();
        qint64 chave = 0;
        quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            db::Query& t = *d.MainTable;
            chave = t.FieldByName(QStringLiteral("CHAVE")).AsInteger();
            preenche(d, 500.00, proximoDia(Qt::Tuesday));
            c.prepara(banco, t);
            EXPECT_FALSE(grava(d));
            EXPECT_EQ(t.State(), db::DataSetState::Insert);
            return desiste(d);
        });
        lista->B_Novo->Click();
        ASSERT_FALSE(seam.messages.empty());
        EXPECT_EQ(seam.messages.back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(seam.messages.back().type, c.tipo);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber = %1").arg(chave)), 0);
        // Undoes the case before the next one registers the invoice's road again and builds a new
        // list. The update has no condition: it makes every entity active, not just 213 and 215,
        // so a case added here cannot count on an entity that the demo data holds as inactive.
        lista->Free();
        lista = nullptr;
        nota_saida::Libera();
        banco.exec(QStringLiteral("update orbex_ven.entidade set ativa = 1; update orbex.config_orbex set utiliza_empresa_local = 0"));
    }
}

// The list is opened without notaAvulsa, so no invoice screen is registered, and a title typed
// with origin "F" is refused. The icon is Information, where the refusals above use Error.
TEST_F(TituloReceber, OrigemFaturamentoSemTelaDeNotasERecusada) {
    abreLista(-1);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        preenche(d, 100.00, proximoDia(Qt::Monday));
        d.MainTable->FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("F"));
        EXPECT_FALSE(grava(d));
        return desiste(d);
    });
    lista->B_Novo->Click();
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!"));
    EXPECT_EQ(seam.messages.back().type, ui::MsgDlgType::Information);
}

// A trigger makes the insert of the link fail in the middle of a save that also has a title and a
// remark to write. None of the three may remain, the transaction must be over, and the editor must
// still hold the row for another try.
TEST_F(TituloReceber, FalhaNoBancoNaoDeixaTituloVinculoNemObservacao) {
    banco.exec(QStringLiteral(
        "create function public.falha_injetada() returns trigger language plpgsql as $$ begin raise exception 'falha injetada'; end $$;"
        "create trigger falha before insert on orbex_fin.relacionamento_titulo_receber for each row execute function public.falha_injetada();"));
    notaAvulsa();
    qint64 chave = 0;
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        db::Query& t = *d.MainTable;
        chave = t.FieldByName(QStringLiteral("CHAVE")).AsInteger();
        preenche(d, 750.00, proximoDia(Qt::Thursday));
        // Gives the save a remark to write, so that the count on titulo_receber_observacao at the
        // end has something to prove.
        d.Q_Observacao.Append();
        d.Q_Observacao.FieldByName(QStringLiteral("DIA")).SetAsDate(QDate::currentDate());
        d.Q_Observacao.FieldByName(QStringLiteral("N_NOTA")).SetAsString(QStringLiteral("999"));
        d.Q_Observacao.FieldByName(QStringLiteral("VALOR")).SetAsFloat(750);
        d.Q_Observacao.Post();
        EXPECT_THROW(d.B_Grava->Click(), db::EDatabaseError);
        // Not being in browse means the typed title is still pending in the editor. The next check
        // makes sure that the failed save left no open transaction on the shared connection.
        EXPECT_NE(t.State(), db::DataSetState::Browse);
        EXPECT_FALSE(db::Data_Base().InTransaction());
        return desiste(d);
    });
    lista->B_Novo->Click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber = %1").arg(chave)), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.relacionamento_titulo_receber where sequencial_titulo_receber = %1").arg(chave)), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_observacao where sequencial_titulo_receber = %1").arg(chave)), 0);
}

// The parameter allows an issue date up to five days back and none ahead. Today - 5 and today are
// accepted, today - 6 and tomorrow are refused, which covers both edges of the window.
TEST_F(TituloReceber, JanelaDaDataDeEmissao) {
    // Written as insert or update, so the limit is 5 whether or not the database already has the
    // parameter.
    banco.exec(QStringLiteral("insert into orbex_fis.parametro_contabil (nome, valor_n) values ('p$dias_emissao_titulo_avulso', 5)"
                              " on conflict (nome) do update set valor_n = 5"));
    struct Caso {
        int dias;
        bool aceita;
    };
    for (const Caso c : {Caso{-5, true}, Caso{-6, false}, Caso{1, false}, Caso{0, true}}) {
        SCOPED_TRACE(c.dias);
        abreLista(-1, 1);
        seam.messages.clear();
        qint64 chave = 0;
        quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            db::Query& t = *d.MainTable;
            chave = t.FieldByName(QStringLiteral("CHAVE")).AsInteger();
            EXPECT_TRUE(d.AdrockDBDateTimeEdit1->Enabled());
            preenche(d, 300.00, proximoDia(Qt::Friday));
            // This title does not come from an invoice, so no after-insert handler of the test
            // fills the customer.
            t.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(26501);
            t.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDate(QDate::currentDate().addDays(c.dias));
            EXPECT_EQ(grava(d), c.aceita);
            return desiste(d);
        });
        lista->B_Novo->Click();
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber = %1").arg(chave)), c.aceita ? 1 : 0);
        if (!c.aceita) {
            ASSERT_FALSE(seam.messages.empty());
            EXPECT_EQ(seam.messages.back().caption, QStringLiteral("Atenção"));
            // Compared by its beginning because the text goes on with the dates of the window,
            // which change with the day the test runs.
            EXPECT_TRUE(seam.messages.back().text.startsWith(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ")));
        }
        lista->Free();
        lista = nullptr;
    }
}

// The limit counts what was paid and every title that reimburses the advance, with this one at its
// new value. 400.00 paid + 100.00 of title 74002 + 500.00 makes exactly 1,000.00 and passes. With
// 500.01 the reimbursements come to 600.01 and the whole to 1,000.01, one cent over, so the save
// is refused.
TEST_F(TituloReceber, AdiantamentoDeFornecedorNoLimite) {
    // Advance 74901 of 1 000,00 with 400,00 paid and an earlier reimbursement of 100,00.
    banco.exec(QStringLiteral(
        "insert into orbex_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, sequencial_titulo_pagar, valor, data)"
        " values (74901, 1, 74901, 1000, current_date - 3);"
        "insert into orbex_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) values (74901, 74901, 400);"
        "insert into orbex_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor, sequencial_titulo_receber)"
        " values (74901, 74901, 74002), (74902, 74901, 74001);"
        "update orbex_fin.titulo_receber set valor = 100 where sequencial_titulo_receber = 74002;"));
    // The order matters: 500.00 is saved first, so the last query of the test also shows that the
    // refused 500.01 did not replace it.
    for (const double v : {500.00, 500.01}) {
        SCOPED_TRACE(v);
        abreLista(74001);
        seam.messages.clear();
        quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            d.MainTable->FieldByName(QStringLiteral("VALOR")).SetAsFloat(v);
            EXPECT_EQ(grava(d), v == 500.00);
            return desiste(d);
        });
        lista->B_Altera->Click();
        if (v != 500.00) {
            ASSERT_FALSE(seam.messages.empty());
            EXPECT_EQ(seam.messages.back().text,
                      QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia %1.A somatória dos ressarcimentos: 600.01 com "
                                     "valor compensado :400.00, ultrapassa o valor do adiantamento:1000.00. Por Favor, verifique!")
                          .arg(QDate::currentDate().addDays(-3).toString(QStringLiteral("dd/MM/yyyy"))));
        }
        lista->Free();
        lista = nullptr;
    }
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor from orbex_fin.titulo_receber where sequencial_titulo_receber = 74001")).toDouble(), 500.00);
}

// ---------------------------------------------------------------------------------
// The list's search.

TEST_F(TituloReceber, PesquisaComTextoHostilNaoAchaNemAltera) {
    lista = ui::Create<TF_Titulo_Receber_Novo>(nullptr);
    const qint64 antes = conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber"));
    for (const char* texto : {"1' OR '1'='1", "'; DELETE FROM orbex_fin.titulo_receber; --", "\\' ç %"}) {
        for (int campo : {0, 4, 13}) {
            lista->ComboBox1->SetItemIndex(campo);
            // The change handler is called directly after the index is set, as a user's choice in
            // the box would do.
            lista->ComboBox1Change(lista->ComboBox1);
            lista->Word_Search->SetText(QString::fromUtf8(texto));
            // Takes in settled and overdue titles as well, so that an empty result is not simply
            // the work of the status filter. The boxes stay checked for the plain search below,
            // which counts its five rows with them on.
            lista->CheckBox2->SetChecked(true);
            lista->CheckBox3->SetChecked(true);
            lista->B_Pesquisa->Click();
            EXPECT_EQ(lista->Q_Titulo_Receber.RecordCount(), 0) << texto << " " << campo;
        }
    }
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber")), antes);
    // A plain search finds what it should.
    lista->ComboBox1->SetItemIndex(0);
    lista->ComboBox1Change(lista->ComboBox1);
    lista->ComboBox2->SetItemIndex(1);  // "Iniciado"
    lista->Word_Search->SetText(QStringLiteral("rc-100"));
    lista->B_Pesquisa->Click();
    EXPECT_EQ(lista->Q_Titulo_Receber.RecordCount(), 5);
    // "Chave" with text that is no number fails as a conversion; the list stays closed.
    lista->ComboBox1->SetItemIndex(1);
    lista->ComboBox1Change(lista->ComboBox1);
    lista->Word_Search->SetText(QStringLiteral("12a"));
    EXPECT_THROW(lista->B_Pesquisa->Click(), EConvertError);
    EXPECT_FALSE(lista->Q_Titulo_Receber.Active());
}

TEST_F(TituloReceber, StatusEscolhemOsTitulos) {
    struct Caso {
        // In the order of CheckBox1, CheckBox2 and CheckBox3: open, settled and overdue.
        bool a, l, v;
        // The order is part of the expectation, since QList compares position by position. With
        // all three boxes checked, the overdue 74002 comes first, then the settled 74003, then the
        // open titles in the same order as when they are listed alone.
        QList<qint64> chaves;  // of company 1's manual titles
    };
    const Caso casos[] = {
        {true, false, false, {74006, 74001, 74005, 74010, 74004}},
        {false, true, false, {74003}},
        {false, false, true, {74002}},
        {true, false, true, {74002, 74006, 74001, 74005, 74010, 74004}},
        {true, true, true, {74002, 74003, 74006, 74001, 74005, 74010, 74004}},
    };
    lista = ui::Create<TF_Titulo_Receber_Novo>(nullptr);
    for (const Caso& c : casos) {
        // Checked first, so that no click leaves all three empty.
        const std::pair<ui::TCheckBox*, bool> caixas[] = {{lista->CheckBox1, c.a}, {lista->CheckBox2, c.l}, {lista->CheckBox3, c.v}};
        for (const auto& [caixa, marcada] : caixas)
            if (marcada) caixa->SetChecked(true);
        for (const auto& [caixa, marcada] : caixas)
            if (!marcada) caixa->SetChecked(false);
        // Sets the company to 1, so the titles of company 2 (74007 to 74009) are not expected in
        // any case.
        lista->DBLookupComboBox1->SetKeyValue(1);
        lista->B_Pesquisa->Click();
        QList<qint64> achadas;
        db::Query& q = lista->Q_Titulo_Receber;
        for (q.First(); !q.Eof(); q.Next())
            // The titles of db/demo/74_titulos_receber.sql (keys 74001 to 74020).
            if (const qint64 chave = q.FieldByName(QStringLiteral("CHAVE")).AsInteger(); chave >= 74001 && chave <= 74020)
                achadas << chave;
        EXPECT_EQ(achadas, c.chaves) << c.a << c.l << c.v;
    }
}

// ---------------------------------------------------------------------------------
// The account checks.

TEST_F(TituloReceber, ContaCorrespondenteTrocadaUmaVez) {
    // Choosing account 6 of bank 756, which collects through account 1 of bank 1, makes the save
    // exchange them: the title gets the collecting account and the chosen one moves to the
    // correspondent columns. The stored result reads "1/1/756/6", and a second save must leave it
    // alone.
    abreLista(74007, 2);
    // Gives account 6 to company 2, the company of title 74007.
    banco.exec(QStringLiteral("update orbex_fin.conta_corrente set codigo_empresa = 2 where sequencial_conta_corrente = 6"));
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        db::Query& t = *d.MainTable;
        t.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(756);
        t.FieldByName(QStringLiteral("NOME_BANCO")).SetAsString(QStringLiteral("BANCO COOPERATIVO SICOOB S.A."));
        t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsInteger(6);
        t.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(QStringLiteral("77120"));
        EXPECT_TRUE(grava(d));
        return static_cast<int>(ui::mrOk);
    });
    lista->B_Altera->Click();
    // In PostgreSQL, || with a null gives null, so if one of the four columns were empty the whole
    // text would be. One comparison therefore checks all four.
    const QString sql = QStringLiteral("select codigo_banco || '/' || sequencial_conta_corrente || '/' || banco_correspondente || '/' ||"
                                       " seq_conta_correspondente from orbex_fin.titulo_receber where sequencial_titulo_receber = 74007");
    EXPECT_EQ(valor(sql).toString(), QStringLiteral("1/1/756/6"));
    // Saved again without touching bank or account: no second exchange.
    lista->Free();
    lista = nullptr;
    abreLista(74007, 2);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("NUMERO_CONTA_CORRES")).AsString(), QStringLiteral("77120"));
        // A change in a field that has nothing to do with bank or account, to give the second save
        // something to write.
        d.MainTable->FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("x"));
        EXPECT_TRUE(grava(d));
        return static_cast<int>(ui::mrOk);
    });
    lista->B_Altera->Click();
    EXPECT_EQ(valor(sql).toString(), QStringLiteral("1/1/756/6"));
}

TEST_F(TituloReceber, TituloBaixadoGravaSemConsultarConta) {
    // A settled title whose account no longer matches its bank saves all the same.
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber set codigo_banco = 237, sequencial_conta_corrente = 5 where sequencial_titulo_receber = 74003"));
    abreLista(74003);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        d.old_conta = 0;  // as if bank and account had just been chosen
        d.MainTable->FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("revisado"));
        EXPECT_TRUE(grava(d));
        return static_cast<int>(ui::mrOk);
    });
    lista->B_Altera->Click();
    EXPECT_EQ(valor(QStringLiteral("select observacao from orbex_fin.titulo_receber where sequencial_titulo_receber = 74003")).toString(),
              QStringLiteral("revisado"));
}

TEST_F(TituloReceber, VariasContasComOMesmoNumeroAbremAPesquisa) {
    // Gives a second account the number 45871, which account 1 already has, so the number alone no
    // longer tells which one is meant.
    banco.exec(QStringLiteral("insert into orbex_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, codigo_empresa)"
                              " values (74901, 1, '45871', 'BB MOVIMENTO FILIAL', 1)"));
    abreLista(74001);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // Queued before DBEdit17Exit, because leaving the account number is what opens the search
        // window. "filial" matches the name of the new account, which leaves one row to accept.
        seam.OnShowModal([](QWidget& janela) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal&>(janela);
            pesquisa.Word_Search->SetText(QStringLiteral("filial"));
            pesquisa.B_Pesquisa->Click();
            EXPECT_EQ(pesquisa.Query.RecordCount(), 1);
            pesquisa.B_OK->Click();
            return static_cast<int>(ui::mrOk);
        });
        d.MainTable->FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(QStringLiteral("45871"));
        d.DBEdit17Change(d.DBEdit17);
        d.DBEdit17Exit(d.DBEdit17);
        // The key of the account picked in the search, not that of account 1 with the same number.
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger(), 74901);
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral(
        "Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!")));
}

TEST_F(TituloReceber, ObjetoDeCustoAcopladoAContaContabil) {
    // Prepares two ledger accounts for company 1: 4151 uses cost centres and is linked to one cost
    // object, 74901, while 4152 uses none. The second cost object exists but gets its link later,
    // while the editor is open.
    banco.exec(QStringLiteral(
        "update orbex.config_orbex set plano_contas_unificado = 1;"
        "insert into orbex_ger.objeto_custo (codigo_objeto_custo, descricao) values (74901, 'CURTUME'), (74902, 'GRAXARIA') on conflict do nothing;"
        "insert into orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)"
        " values (74901, 1, 4151, 'VENDA DE COUROS', 1), (74902, 1, 4152, 'VENDA DE SEBO', 0);"
        "insert into orbex_fis.conta_contabil_objeto_custo (id_conta_contabil, codigo_objeto_custo) values (74901, 74901);"));
    abreLista(74001);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        db::Query& t = *d.MainTable;
        // One linked cost object: filled and locked.
        EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsInteger(), 74901);
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).AsString(), QStringLiteral("CURTUME"));
        EXPECT_FALSE(d.b_objeto_custo->Enabled());
        // An account without cost centre clears and locks it.
        t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(4152);
        // Called by hand because the account was written straight into the field, without going
        // through the edit box.
        d.verifica_conta_contabil(4152);
        EXPECT_TRUE(t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).IsNull());
        EXPECT_TRUE(d.DBEdit15->ReadOnly());
        // Back to the first: a second linked cost object unlocks the search.
        banco.exec(QStringLiteral("insert into orbex_fis.conta_contabil_objeto_custo (id_conta_contabil, codigo_objeto_custo) values (74901, 74902)"));
        t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(4151);
        d.verifica_conta_contabil(4151);
        EXPECT_TRUE(d.b_objeto_custo->Enabled());
        // Only a linked cost object passes the save.
        t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsInteger(74902);
        EXPECT_TRUE(grava(d));
        return static_cast<int>(ui::mrOk);
    });
    lista->B_Altera->Click();
    EXPECT_EQ(valor(QStringLiteral("select codigo_objeto_custo from orbex_fin.titulo_receber where sequencial_titulo_receber = 74001")).toInt(), 74902);
}

TEST_F(TituloReceber, RecargaAposInstrucaoGravaSoOMarcador) {
    abreLista(74001);
    // Turns the whole row into one text, so a change in any column shows when the two readings are
    // compared.
    const QString linha = QStringLiteral("select row(t.*)::text from orbex_fin.titulo_receber t where sequencial_titulo_receber = 74001");
    QVariant depoisDaInstrucao;
    // Starts at -1, so that steps that never ran are not taken for a count of zero.
    qint64 marcadores = -1;
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // The instruction changed the title in the database, inside the editor's save.
        db::Data_Base().StartTransaction();
        db::Query instrucao(db::Data_Base());
        instrucao.SQL = {QStringLiteral("update orbex_fin.titulo_receber set desconto = 3 where sequencial_titulo_receber = 74001")};
        instrucao.ExecSQL();
        d.RecarregaTituloReceber();
        db::Data_Base().Commit();
        depoisDaInstrucao = valor(linha);
        EXPECT_DOUBLE_EQ(d.MainTable->FieldByName(QStringLiteral("DESCONTO")).AsFloat(), 3);
        // The reload puts the editor back in edit, so the user can go on working on the title.
        EXPECT_EQ(d.MainTable->State(), db::DataSetState::Edit);
        db::Query marcador(db::Data_Base());
        marcador.SQL = {QStringLiteral("select count(*) from orbex.clausula_in where chave = 43 and numero = 1")};
        marcador.Open();
        marcadores = marcador.Fields(0).AsInteger();
        return desiste(d);
    });
    lista->B_Altera->Click();
    EXPECT_EQ(marcadores, 1);
    // Read again after the editor has closed without saving: the row is still as it was right
    // after the commit. The next line finds the discount of 3 in the text, with its four decimals,
    // which shows that the reading was taken after the instruction and not before it.
    EXPECT_EQ(valor(linha), depoisDaInstrucao);
    EXPECT_TRUE(depoisDaInstrucao.toString().contains(QStringLiteral(",3.0000,")));
}

// ---------------------------------------------------------------------------------
// Header rules.

TEST_F(TituloReceber, EspecieCOFixaBancoMoraEMulta) {
    struct Caso {
        // The two settings are independent, so the cases mix them. The third writes the method in
        // lower case and expects the same 0.033 as METODO_C in capitals.
        const char* mora;
        const char* multa;
        // The methods differ in storing the rate itself or the amount it gives on the title's
        // value. For daily interest, 0.033 is the rate and 0.33 is 0.033 % of 1,000.00. For the
        // fine, 2.00 is the rate and 20.00 is 2 % of 1,000.00.
        double moraDiaria;
        double multaValor;
    };
    // Species 74001: 0,033 % a day and a 2 % fine, on a value of 1 000,00.
    const Caso casos[] = {
        {"METODO_C", "METODO_C", 0.033, 20.00},
        {"METODO_A", "METODO_A", 0.33, 2.00},
        {"metodo_c", "METODO_A", 0.033, 2.00},
        {"METODO_A", "METODO_C", 0.33, 20.00},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mora) + "/" + c.multa);
        banco.exec(QStringLiteral("update orbex.config_orbex set calculo_mora = '%1', calculo_multa = '%2'")
                       .arg(QString::fromLatin1(c.mora), QString::fromLatin1(c.multa)));
        abreLista(-1, 1);
        quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            db::Query& t = *d.MainTable;
            // An account of another bank is filled in first, so that the test can see it replaced
            // when the charging species is chosen.
            t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsInteger(1);
            t.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(QStringLiteral("45871"));
            t.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsInteger(74001);
            d.DBEdit8Exit(d.DBEdit8);
            // The typed account goes; the bank's own account of bank 104 comes in its place.
            EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger(), 104);
            EXPECT_EQ(t.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(), QStringLiteral("3107"));
            EXPECT_FALSE(d.DBEdit27->Enabled());
            t.FieldByName(QStringLiteral("VALOR")).SetAsFloat(1000);
            // Leaving the value is the step that works out interest and fine, so the species and
            // the value must both be in the row by then.
            d.DBEdit4Exit(d.DBEdit4);
            EXPECT_NEAR(t.FieldByName(QStringLiteral("MORA_DIARIA")).AsFloat(), c.moraDiaria, 1e-9);
            EXPECT_NEAR(t.FieldByName(QStringLiteral("MULTA")).AsFloat(), c.multaValor, 1e-9);
            // Interest and fine now follow from the species, and their edit boxes are locked
            // against typing.
            EXPECT_FALSE(d.DBEdit6->Enabled());
            EXPECT_FALSE(d.DBEdit5->Enabled());
            return desiste(d);
        });
        lista->B_Novo->Click();
        lista->Free();
        lista = nullptr;
    }
}

// Three installments made from title 123-1 are numbered on from it, 123-2 to 123-4, and fall due
// 30, 60 and 90 days after its original due date. Each has the full 12,500.00, since the value is
// repeated and not divided.
TEST_F(TituloReceber, ParcelasNumeradasComVencimentosEValorCheio) {
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber set numero_titulo = '123-1' where sequencial_titulo_receber = 74001"));
    const QDate original = valor(QStringLiteral("select data_vencimento_original from orbex_fin.titulo_receber where sequencial_titulo_receber = 74001"))
                               .toDateTime()
                               .date();
    abreLista(74001);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // Queued inside the detail's steps because b_parcela opens the installments form on top of
        // the detail.
        quandoMostrar<TF_GerarParcelasContasReceber>([](TF_GerarParcelasContasReceber& g) {
            EXPECT_EQ(g.Edit1->Text(), QStringLiteral("1"));
            EXPECT_EQ(g.AdrockRadioGroup1->ItemIndex(), 1);
            EXPECT_EQ(g.Label7->Caption(), QStringLiteral("12.500,00"));
            g.Edit1->SetText(QStringLiteral("3"));
            g.B_OK->Click();
            return static_cast<int>(ui::mrOk);
        });
        d.b_parcela->Click();
        // The list shows the last installment, in edit.
        EXPECT_EQ(d.MainTable->RecordCount(), 1);
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("123-4"));
        EXPECT_EQ(d.gerou_parcela, 1);
        return desiste(d);
    });
    lista->B_Altera->Click();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // Installment i has suffix i + 1, because the title itself holds suffix 1.
        const QString onde = QStringLiteral(" from orbex_fin.titulo_receber where numero_titulo = '123-%1' and codigo_empresa = 1").arg(i + 1);
        EXPECT_EQ(valor(QStringLiteral("select data_vencimento") + onde).toDateTime().date(), original.addDays(30 * i));
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor") + onde).toDouble(), 12500.00);
    }
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Parcelas geradas com sucesso !")));
}

TEST_F(TituloReceber, ParcelaRepetidaParaNaSegunda) {
    // Title 74950 copies customer, species and issue date from 74002, so the second installment,
    // 77-3, meets a title that is equal in all the points named in the message. The value is not
    // one of them and differs on purpose.
    banco.exec(QStringLiteral(
        "update orbex_fin.titulo_receber set numero_titulo = '77-1' where sequencial_titulo_receber = 74002;"
        "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
        " sequencial_especie_titulo, data_emissao, valor) select 74950, 1, '77-3', codigo_cliente, sequencial_especie_titulo,"
        " data_emissao, 1 from orbex_fin.titulo_receber where sequencial_titulo_receber = 74002"));
    abreLista(74002);
    double chaveNaoCriada = 0;
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        quandoMostrar<TF_GerarParcelasContasReceber>([&](TF_GerarParcelasContasReceber& g) {
            g.Edit1->SetText(QStringLiteral("3"));
            g.B_OK->Click();
            // Read after the series has stopped: the key meant for the refused installment. It had
            // already been drawn, so it is above 0, but no title may exist under it.
            chaveNaoCriada = g.v_new_sequencial;
            return static_cast<int>(ui::mrOk);
        });
        d.b_parcela->Click();
        // The stopped series shows the title itself again.
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("CHAVE")).AsInteger(), 74002);
        return desiste(d);
    });
    lista->B_Altera->Click();
    // The first installment stays although the series failed at the second, and the third, 77-4,
    // is not tried any more.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where numero_titulo = '77-2'")), 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where numero_titulo = '77-3'")), 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where numero_titulo = '77-4'")), 0);
    EXPECT_GT(chaveNaoCriada, 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber = %1").arg(chaveNaoCriada)), 0);
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral(
        "Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão, espécie e empresa!")));
}

TEST_F(TituloReceber, ParcelasSemValorSaoRecusadas) {
    abreLista(-1, 1);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        d.b_parcela->Click();
        return desiste(d);
    });
    lista->B_Novo->Click();
    // QStringList::value gives an empty string when the list is too short, so a missing message
    // fails the comparison instead of ending the program.
    EXPECT_EQ(seam.Texts().value(0), QStringLiteral("Valor deve ser digitado !"));
    // One form shown means the detail alone: the refusal comes before the installments form opens.
    EXPECT_TRUE(seam.shownForms.size() == 1);
}

// ---------------------------------------------------------------------------------
// Openings.

TEST_F(TituloReceber, AberturaSomenteLeituraSoSair) {
    bool timer = false;
    QWidget chamador;
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("CHAVE")).AsInteger(), 74001);
        EXPECT_TRUE(d.B_Sair->Enabled());
        EXPECT_FALSE(d.B_Grava->Enabled());
        EXPECT_FALSE(d.b_parcela->Visible());
        EXPECT_FALSE(d.Grava1->Visible());
        EXPECT_TRUE(d.DBEdit1->ReadOnly());
        return static_cast<int>(ui::mrCancel);
    });
    // Opens the detail for a caller outside the list, with company, title and a function to call
    // back. By the time it returns, the function has run and the global list pointer is null, so
    // nothing of the opening is left behind.
    AbrirTituloReceberConsulta(&chamador, 1, 74001, [&timer] { timer = true; });
    EXPECT_TRUE(timer);
    EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);
}

TEST_F(TituloReceber, DetalheNumaLinhaNavegandoSoMostra) {
    abreLista(74001);
    // abreLista has already created the detail form, so it can be prepared and shown here without
    // B_Altera, which would put the row in edit.
    TF_Titulo_Receber_Novo_Detalhe* d = F_Titulo_Receber_Novo_Detalhe;
    d->MainTable = &lista->Q_Titulo_Receber;
    HabilitaControles(d, false);
    // Has to come after HabilitaControles, which has just disabled the exit button with the rest.
    d->B_Sair->SetEnabled(true);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& detalhe) {
        EXPECT_EQ(detalhe.MainTable->State(), db::DataSetState::Browse);
        EXPECT_TRUE(detalhe.B_Sair->Enabled());
        EXPECT_TRUE(detalhe.DBEdit4->ReadOnly());
        EXPECT_FALSE(detalhe.b_banco->Enabled());
        EXPECT_EQ(detalhe.Q_Observacao.RecordCount(), 2);
        return static_cast<int>(ui::mrCancel);
    });
    // Showing the form on a row that is being browsed must load its data, such as the two remarks,
    // without trying to change the row and without a message.
    EXPECT_NO_THROW(d->ShowModal());
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(TituloReceber, AbasCarregamOsDadosDoTitulo) {
    abreLista(74001);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_TRUE(d.TabSheet4->TabVisible());  // bordereau
        EXPECT_EQ(d.Q_Bordero.FieldByName(QStringLiteral("CARTEIRA")).AsString(), QStringLiteral("2 - CARTEIRA DESCONTADA"));
        EXPECT_EQ(d.Q_Instrucao.RecordCount(), 1);
        EXPECT_EQ(d.qryTituloReceberBoleto.RecordCount(), 1);
        EXPECT_EQ(d.Q_Comissao.RecordCount(), 1);
        EXPECT_TRUE(d.TabSheet3->TabVisible());
        d.PageControl1->SetActivePage(d.TabSheet6);
        // The page handler is called by hand after the page is set, and the comments are counted
        // after it. Title 74001 has none, while 74002 below has two, so the second count shows
        // that the page really loads the title's own comments.
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(d.Q_Comentario.RecordCount(), 0);
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    lista->Free();
    lista = nullptr;
    abreLista(74002);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // Title 74002 is in no bordereau, so the tab seen for 74001 is hidden here.
        EXPECT_FALSE(d.TabSheet4->TabVisible());
        EXPECT_EQ(d.Q_HistCancelamentoBaixa.RecordCount(), 1);
        d.PageControl1->SetActivePage(d.TabSheet6);
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(d.Q_Comentario.RecordCount(), 2);
        // Discount instruction: discount locked.
        EXPECT_FALSE(d.DBEdit7->Enabled());
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    lista->Free();
    lista = nullptr;
    abreLista(74009, 2);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabConversao);
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(d.Q_Origem.RecordCount(), 1);
        EXPECT_EQ(d.Q_Destino.RecordCount(), 1);
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
}

TEST_F(TituloReceber, AcompanhamentoSemProximaDataFicaCinza) {
    abreLista(74002);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabSheet6);
        d.PageControl1Change(d.PageControl1);
        // Moves to the follow-up that has no next date. AlteraRegistro is given the dataset and
        // not a key, so the current row decides what is opened.
        EXPECT_TRUE(d.Q_Comentario.Locate(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"), 74002));
        quandoMostrar<TF_Acompanhamento_Titulo_Receber>([](TF_Acompanhamento_Titulo_Receber& a) {
            EXPECT_FALSE(a.cbProxAcompanhamento->Checked());
            EXPECT_FALSE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
            EXPECT_EQ(a.DBEDATA_PROX_OCORRENCIA->Color(), ui::clBtnFace);
            a.cbProxAcompanhamento->SetChecked(true);
            // The click handler is called directly to apply the new state of the box. Without a
            // next date the field is disabled and grey, and checking the box is what makes it
            // available.
            a.cbProxAcompanhamentoClick(a.cbProxAcompanhamento);
            EXPECT_TRUE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
            return static_cast<int>(ui::mrCancel);
        });
        d.F_Acompanhamento->AlteraRegistro(d.Q_Comentario);
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
}

}  // namespace
