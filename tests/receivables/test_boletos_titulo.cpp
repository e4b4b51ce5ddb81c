// The boletos of a receivable title on the demo plant (db/demo/94_boletos.sql,
// 96_boletos_titulo.sql), driven through the title detail as its callers open it, with
// the scripted seam answering every window:
//   74401  Banco do Brasil, account 1 (pair in homologation), no stored boleto yet;
//   74421  the same bank through account 74421 of remittance type "PM" (the web service);
//   74422  a title with a receipt, a stored boleto and the withdrawal instruction;
//   74423  its twin without receipts;
//   74424  a title in the PEFIN item 74421 of a closed batch.
// Runs: "Atualizar" to the dialog and "Visualiza" on the component road (a second
// "Visualiza" opens the stored boleto), the same road through the fake boleto service;
// the refusals of "Atualizar", "Substituir" and "Complementar" as tables; the enabling
// rule with and without a Supplier code; the next title number; the complementary title
// made, refused undoing once its boleto is stored, and undone; the accounting-account
// checks and search of the complementary dialog with and without the unified chart,
// beside the detail's; the bank's default account offered by both; "Imprime" of a new
// title on a "PM" account (the print dialog, then the reprint through the fake boleto
// service); the PEFIN boleto with an injected failure; the e-mail composer's tags,
// attachment and preset text.

#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/boleto/U_PlugBoleto.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/integration/U_Notify.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "tests/receivables/TituloReceberTeste.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/InjecaoFalha.h"

namespace {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;
using Dialogo = TF_Titulo_Receber_Novo_Detalhe_Boleto;
using Complementar = TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;

// Fixture for the title's boletos. A test first queues the steps of the inner windows with depois,
// then calls naAba, which opens the detail and runs everything before it returns; a depois made
// after naAba would wait for the next opening. What the program opened along the way is read from
// abertos, its messages and windows from seam.
class BoletosTitulo : public testsupport::TituloReceberTeste {
protected:
    // The base goes first, and the hooks for opening files and for pausing are replaced
    // afterwards, so no test body runs with the real ones.
    void SetUp() override
    {
        TituloReceberTeste::SetUp();
        // Opening a stored boleto only records its name and reports success, so a test can count
        // the openings without a viewer on the machine.
        setAbridorArquivos([this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        });
        // The waits of the boleto service client return at once; otherwise its pauses would be
        // spent in real time.
        plugboleto::setPausa([](std::chrono::milliseconds) {});
        qputenv("ORBEX_CHAVE_CODIFICACAO", "chave-de-teste-da-codificacao-com-47-caracteres");
    }
    // Undoes SetUp in reverse: hooks and environment belong to the whole process and would reach
    // the next test, while the base closes last.
    void TearDown() override
    {
        // The opener captured this, so it must be dropped before the fixture object is destroyed.
        setAbridorArquivos({});
        plugboleto::setPausa({});
        // The list also holds the names that only apontaServico sets; unsetting a variable that
        // was not set does no harm.
        for (const char* v : {"ORBEX_CHAVE_CODIFICACAO", "ORBEX_PLUGBOLETO_URL", "ORBEX_PLUGBOLETO_URL_DOWNLOAD", "ORBEX_PLUGBOLETO_TOKEN", "ORBEX_PLUGBOLETO_CNPJ"})
            qunsetenv(v);
        TituloReceberTeste::TearDown();
    }
    // Opens the detail on the title, brings the tab forward and runs the steps.
    void naAba(qint64 titulo, ui::TTabSheet* Detalhe::*aba, const std::function<void(Detalhe&)>& passos)
    {
        // The list has to exist before its B_Altera can be clicked below; each call of naAba opens
        // it anew, so a test that calls naAba twice frees the earlier one first.
        abreLista(titulo);
        // The steps are queued before the click, because the detail is shown and closed inside it.
        // The moved list leaves the fixture, so a second naAba in the same test does not register
        // the same inner windows again.
        quandoMostrar<Detalhe>([&, seguintes = std::move(seguintes_)](Detalhe& d) {
            for (const auto& registra : seguintes)
                registra();
            // The tab comes as a pointer to member because the detail does not exist yet when the
            // test names it.
            d.PageControl1->SetActivePage(d.*aba);
            // The change handler is called by hand, so what it does for the new tab does not
            // depend on whether SetActivePage raises the event.
            d.PageControl1Change(d.PageControl1);
            passos(d);
            return static_cast<int>(ui::mrCancel);
        });
        // Returns only once the detail has closed. That is why the steps may capture locals of the
        // test by reference, and why the checks after naAba see the finished result.
        lista->B_Altera->Click();
    }
    // The client's settings point at the fake service.
    static void apontaServico(const testsupport::FakeHttpServer& servico)
    {
        // Both addresses lead to the same fake server, so the downloads are counted among its
        // requests together with the calls to the service.
        qputenv("ORBEX_PLUGBOLETO_URL", QByteArray::fromStdString(servico.baseUrl()));
        qputenv("ORBEX_PLUGBOLETO_URL_DOWNLOAD", QByteArray::fromStdString(servico.baseUrl()));
        qputenv("ORBEX_PLUGBOLETO_TOKEN", "0123456789abcdef0123456789abcdef");
        qputenv("ORBEX_PLUGBOLETO_CNPJ", "11222333000181");
    }
    // The service registers every boleto under `id`, holds it issued and prints it as
    // batch "L1".
    static void respondeComoServico(testsupport::FakeHttpServer& servico, const std::string& id)
    {
        // One identifier is reported as registered and the failure list is empty, so the caller
        // goes on to the query with that `id`.
        servico.setDefaultReply("/api/v1/boletos/lote", {200, "{\"_dados\":{\"_sucesso\":[{\"idintegracao\":\"" + id + "\"}],\"_falha\":[]}}"});
        // The state "EMITIDO" comes with the first answer, so one query is enough before the print
        // request; the request counts in the tests rely on that.
        servico.setDefaultReply("/api/v1/boletos", {200, "{\"_dados\":[{\"idintegracao\":\"" + id + "\",\"situacao\":\"EMITIDO\"}]}"});
        // The protocol given here is the last part of the path answered next; changing one without
        // the other leaves the download without its reply.
        servico.setDefaultReply("/api/v1/boletos/impressao/lote", {200, "{\"_dados\":{\"protocolo\":\"L1\"}}"});
        // This body is what the tests later expect to find in boleto_impresso.
        servico.setDefaultReply("/api/v1/boletos/impressao/lote/L1", {200, "%PDF-1.4 servico", "application/pdf"});
    }
    qint64 boletos(qint64 titulo) const
    {
        // Counts the stored rows in the database, not the records a window has loaded, so it also
        // shows a second boleto that the screen would not yet list.
        return conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_boleto where sequencial_titulo_receber = %1").arg(titulo));
    }

    // A window shown from inside the detail: its steps, registered once the detail shows.
    template <class Form>
    void depois(std::function<int(Form&)> passos)
    {
        // Keeps a copy of the steps and registers nothing yet. Several calls are registered in the
        // order they were made.
        seguintes_.push_back([this, passos] { quandoMostrar<Form>(passos); });
    }

    // Names handed to the file opener, in the order of opening.
    QStringList abertos;
    // Texts of exceptions that a click let out, kept so the test can judge them after the detail
    // has closed.
    QStringList falhas;
    // Registrations waiting for the next detail; naAba takes the list over.
    std::vector<std::function<void()>> seguintes_;
};

// ---- The road of one boleto ---------------------------------------------------------

TEST_F(BoletosTitulo, AtualizarOpensTheDialogWhoseVisualizaStoresTheBoletoAndASecondOneOpensTheStoredOne)
{
    // Three clicks in one opening: the first is refused, the second stores and opens the boleto,
    // the third only opens what is stored.
    depois<Dialogo>([](Dialogo& dialogo) {
        EXPECT_EQ(dialogo.Caption(), QStringLiteral("Impressão Boleto"));
        EXPECT_TRUE(dialogo.B_Envia->Visible());  // company 1 mails boletos
        // Five characters, below the ten that the message asks for, so this click gives the
        // warning and stores nothing.
        dialogo.mmJustificativa->SetText(QStringLiteral("curta"));
        dialogo.B_Visualiza->Click();
        dialogo.mmJustificativa->SetText(QStringLiteral("Segunda via pedida pelo cliente"));
        dialogo.B_Visualiza->Click();
        // The boleto exists by now, so no second row is written; the count of 1 below depends on
        // it.
        dialogo.B_Visualiza->Click();
        // Once the boleto is stored, the choice of its value can no longer be changed in this
        // opening.
        EXPECT_FALSE(dialogo.rdgValorDocumento->Enabled());
        return static_cast<int>(ui::mrCancel);
    });
    naAba(74401, &Detalhe::TabBoleto, [&](Detalhe& d) {
        ASSERT_TRUE(d.btnNovoBoleto->Enabled());
        d.btnNovoBoleto->Click();
        // The detail's query already shows the new row when the click returns, without the tab
        // being reopened.
        EXPECT_EQ(d.qryTituloReceberBoleto.RecordCount(), 1);
        d.btnVisualizaBoleto->Click();
    });
    EXPECT_EQ(boletos(74401), 1);
    // Looks for the warning among all messages, since the accepted clicks may bring others.
    EXPECT_TRUE(seam.Texts().contains(
        QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.")));
    // generated, reopened in the same opening, opened from the tab
    ASSERT_EQ(abertos.size(), 3);
    // The text of the second click is the one stored; the refused one left no trace.
    EXPECT_EQ(valor(QStringLiteral("select justificativa from orbex_fin.titulo_receber_boleto where sequencial_titulo_receber = 74401"))
                  .toString(),
              QStringLiteral("Segunda via pedida pelo cliente"));
}

TEST_F(BoletosTitulo, APmAccountGoesThroughTheBoletoServiceInstead)
{
    // Declared before the steps and alive until the end of the test, because its requests are read
    // after the detail has closed.
    testsupport::FakeHttpServer servico;
    apontaServico(servico);
    // The replies must be in place before naAba, as the requests are made inside the dialog's
    // click.
    respondeComoServico(servico, "PB74421");
    depois<Dialogo>([](Dialogo& dialogo) {
        dialogo.mmJustificativa->SetText(QStringLiteral("Boleto registrado no serviço"));
        dialogo.B_Visualiza->Click();
        return static_cast<int>(ui::mrCancel);
    });
    naAba(74421, &Detalhe::TabBoleto, [&](Detalhe& d) {
        d.btnNovoBoleto->Click();
        EXPECT_EQ(d.qryTituloReceberBoleto.RecordCount(), 1);
    });
    // register; query, print request and download of the fetch; the same of the print
    EXPECT_EQ(servico.requests().size(), 7u);
    // In SQL a null part makes the whole joined text null, so this one comparison also fails if
    // either column was left unfilled.
    EXPECT_EQ(valor(QStringLiteral("select id_integracao_plugboleto || '|' || tipo_remessa from orbex_fin.titulo_receber"
                                   " where sequencial_titulo_receber = 74421"))
                  .toString(),
              QStringLiteral("PB74421|PM"));
    // The printed boleto is binary; convert_from turns it into text so it can be joined and
    // compared with the body the fake service sent.
    EXPECT_EQ(valor(QStringLiteral("select origem || '|' || convert_from(boleto_impresso, 'UTF8') from orbex_fin.titulo_receber_boleto"
                                   " where sequencial_titulo_receber = 74421"))
                  .toString(),
              QStringLiteral("M|%PDF-1.4 servico"));
    // The file is opened once, although the service was asked to print it twice. The ASSERT guards
    // the index below.
    ASSERT_EQ(abertos.size(), 1);
    // Only the end of the name is compared, as the folder in front depends on the machine.
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral("/TALVENORPlugBoleto.pdf")));
}

TEST_F(BoletosTitulo, ANossoNumeroThatCannotBeDrawnIsToldAndNothingIsSent)
{
    testsupport::FakeHttpServer servico;
    apontaServico(servico);
    // The failure strikes when the bank's numero_boleto is updated, which is the step that draws
    // the nosso número, so everything after that step must stay undone.
    testsupport::InjetaFalha(banco, QStringLiteral("orbex_fin.banco"), QStringLiteral("before update of numero_boleto"));
    depois<Dialogo>([](Dialogo& dialogo) {
        dialogo.mmJustificativa->SetText(QStringLiteral("Boleto registrado no serviço"));
        dialogo.B_Visualiza->Click();
        return static_cast<int>(ui::mrCancel);
    });
    naAba(74421, &Detalhe::TabBoleto, [&](Detalhe& d) {
        // The refusal may leave the click as an EAbort, the silent exception used after a message
        // has been shown. Only that type is accepted; another one would fail the test.
        try {
            d.btnNovoBoleto->Click();
        } catch (const db::EAbort&) {
        }
    });
    // Exactly one message: the reason is told once and not repeated on the way out. ASSERT,
    // because the next check reads the first element.
    ASSERT_EQ(seam.messages.size(), 1u);
    // Compared by its beginning, since the database's own error text follows "Erro: ".
    EXPECT_TRUE(seam.messages[0].text.startsWith(QStringLiteral("Não foi possível gerar o nosso número do título 74421. Nenhum boleto foi "
                                                                "enviado. Erro: ")));
    // The service was configured and reachable, so an empty list shows that the number is drawn
    // before anything is sent.
    EXPECT_TRUE(servico.requests().empty());
    // "." is the value of a title without a number from the bank; it must still be there after the
    // failure.
    EXPECT_EQ(valor(QStringLiteral("select numero_titulo_banco from orbex_fin.titulo_receber where sequencial_titulo_receber = 74421")).toString(),
              QStringLiteral("."));
}

// ---- Refusals ----------------------------------------------------------------------

TEST_F(BoletosTitulo, TheRefusalsOfTheThreeWaysToANewBoletoComeInTheirOrder)
{
    // Shared by the two buttons that need an earlier boleto, Substituir and Complementar.
    const QString semBoleto = QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");
    // Shared by Atualizar and Substituir, which both refuse a title with a receipt and point to
    // the third way.
    const QString comRecebimento = QStringLiteral(
        "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!");
    // One refusal: preparo is SQL run before the title is opened, empty when the demo data will
    // do, and botao names the button by pointer to member because no detail exists while the table
    // is built.
    struct Caso {
        const char* nome;
        qint64 titulo;
        const char* preparo;
        ui::TSpeedButton* Detalhe::*botao;
        QString mensagem;
    };
    // The rows share one database and their changes stay, so their order matters. Row 2 gives
    // title 74423 instruction 97 and row 7 deletes all its instructions; the last row therefore
    // meets the invoice check without the changed value in the way. Row 9 also runs without
    // instructions and still expects the origin message, so that check comes before the one for
    // instruction 96.
    const Caso casos[] = {
        {"Atualizar com recebimento", 74422, "", &Detalhe::btnNovoBoleto, comRecebimento},
        {"Atualizar com instrução de valor", 74423,
         "insert into orbex_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca, sequencial_titulo_receber, data)"
         " values (96001, 97, 74423, current_date)",
         &Detalhe::btnNovoBoleto,
         QStringLiteral("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir "
                        "ou Complementar!")},
        {"Substituir sem boleto", 74401, "", &Detalhe::btnSubstituirBoleto, semBoleto},
        {"Complementar sem boleto", 74401, "", &Detalhe::btnComplementar, semBoleto},
        {"Substituir com recebimento", 74422, "", &Detalhe::btnSubstituirBoleto, comRecebimento},
        {"Complementar sem recebimento", 74423, "", &Detalhe::btnComplementar,
         QStringLiteral("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!")},
        {"Substituir sem a instrução", 74423, "delete from orbex_fin.instrucao_titulo where sequencial_titulo_receber = 74423",
         &Detalhe::btnSubstituirBoleto,
         QStringLiteral("Operação não permitida! O título não possui a instrução (96) de retirada do banco. Por favor verifique!")},
        {"Complementar sem a instrução", 74422, "delete from orbex_fin.instrucao_titulo where sequencial_titulo_receber = 74422",
         &Detalhe::btnComplementar,
         QStringLiteral("Operação não permitida! O título não possui a instrução (96) de retirada do banco, ou já está baixado. Por "
                        "favor verifique!")},
        {"Substituir de título originado de boleto", 74423,
         "insert into orbex_fin.conversao_titulo_receber (sequencial_conversao) values (96001);"
         " insert into orbex_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_destino, origem) values (96001, 74423, 'B')",
         &Detalhe::btnSubstituirBoleto,
         QStringLiteral("Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou "
                        "Complementar! ")},
        {"Nota não autorizada", 74423,
         "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, numero_documento, situacao) values (96001, 9601, 'P');"
         " insert into orbex_mat.nota_saida (sequencial_nota_saida, nota_saida, id_nota_fiscal) values (96001, 9601, 96001);"
         " insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,"
         " sequencial_nota_saida) values (96001, 74423, 96001)",
         &Detalhe::btnNovoBoleto,
         QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 9601 estiver Autorizada! Por favor, verifique!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Several setups hold more than one statement, so they run between begin and commit and
        // take effect as a whole. An empty setup becomes "select 1".
        banco.exec(QStringLiteral("begin; %1; commit;").arg(QString::fromLatin1(c.preparo).isEmpty() ? QStringLiteral("select 1")
                                                                                                     : QString::fromLatin1(c.preparo)));
        // The check below compares the whole list, so messages of the row before must be gone.
        seam.messages.clear();
        naAba(c.titulo, &Detalhe::TabBoleto, [&](Detalhe& d) { (d.*c.botao)->Click(); });
        // Equality with a list of one: the first refusal ends the action, and no later check adds
        // its own message.
        EXPECT_EQ(seam.Texts(), QStringList{c.mensagem});
        // The detail is still the last window shown, so the refused click opened no dialog after
        // it.
        EXPECT_TRUE(seam.shownForms.empty() || seam.shownForms.back() == QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
        seam.shownForms.clear();
        // The next row opens its own list, and the pointer is cleared so it does not keep the
        // address of the freed one.
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(BoletosTitulo, ASupplierTitleKeepsOnlyVisualizaAndEnviaAlsoAfterATabChange)
{
    // Title 74401 becomes a Supplier title by this code alone; its other data stay as in the first
    // test.
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber set supplier_codigo_autorizacao = 'SP-1' where sequencial_titulo_receber = 74401"));
    naAba(74401, &Detalhe::TabBoleto, [&](Detalhe& d) {
        // The boleto tab is visited twice with another tab between, so the rule has to survive the
        // change handler, which runs on each round.
        for (ui::TTabSheet* aba : {d.TabBoleto, d.TabSheet1, d.TabBoleto}) {
            d.PageControl1->SetActivePage(aba);
            d.PageControl1Change(d.PageControl1);
            EXPECT_TRUE(d.btnVisualizaBoleto->Enabled());
            EXPECT_TRUE(d.btnEnvia->Enabled());
            EXPECT_FALSE(d.btnNovoBoleto->Enabled());
            EXPECT_FALSE(d.btnSubstituirBoleto->Enabled());
            EXPECT_FALSE(d.btnComplementar->Enabled());
        }
    });
    lista->Free();
    lista = nullptr;
    // The counterpart without the code: all five buttons are enabled, so it is the Supplier code
    // that switched three of them off above.
    naAba(74402, &Detalhe::TabBoleto, [&](Detalhe& d) {
        for (ui::TSpeedButton* b : {d.btnVisualizaBoleto, d.btnEnvia, d.btnNovoBoleto, d.btnSubstituirBoleto, d.btnComplementar})
            EXPECT_TRUE(b->Enabled());
    });
}

// ---- The complementary title --------------------------------------------------------

TEST(ProximoNumeroTituloTeste, TheNextInstallmentNumberSkipsTheNumbersInUse)
{
    // The lookup returns the number found in use, or an empty text when it is free; here every
    // number is free.
    const auto livre = [](const QString&) { return QString(); };
    // The part counted up is the one after the first separator: "RC-1001-2" gives 1002 and keeps
    // the 2 behind a slash, "123-2-A" gives 3 and keeps the A. With no separator the number itself
    // grows, and an empty one becomes "2".
    const std::pair<const char*, const char*> casos[] = {
        {"123", "124"}, {"123-1", "123-2"}, {"123/1", "123-2"}, {"123-2-A", "123-3/A"}, {"RC-1001-2", "RC-1002/2"}, {"", "2"}};
    for (const auto& [numero, proximo] : casos)
        EXPECT_EQ(ProximoNumeroTitulo(QString::fromLatin1(numero), livre), QString::fromLatin1(proximo)) << numero;
    const QStringList usados{QStringLiteral("123-2"), QStringLiteral("123-3")};
    // From "123-1" the first candidate 123-2 is in use, then 123-3 as well, so the search ends at
    // 123-4.
    EXPECT_EQ(ProximoNumeroTitulo(QStringLiteral("123-1"), [&](const QString& c) { return usados.contains(c) ? c : QString(); }),
              QStringLiteral("123-4"));
}

TEST_F(BoletosTitulo, TheComplementaryTitleIsMadeRefusedUndoingOnceItsBoletoIsStoredAndUndone)
{
    // Compared again at the end: undoing must remove the generated title itself, not merely mark
    // it.
    const qint64 antes = conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber"));
    depois<Complementar>([&](Complementar& c) {
        EXPECT_EQ(c.Caption(), QStringLiteral("Título a Receber Detalhe - Boleto Complementar"));
        EXPECT_EQ(c.edtTitulo->Text(), QStringLiteral("RC-74423/1"));
        // Nothing can be printed until a title has been generated, so the button waits for the
        // first save.
        EXPECT_FALSE(c.b_imprime->Enabled());
        // The same handler saves and undoes, and the caption tells which comes next: "&Gravar"
        // before the save and after the undoing, "&Desfazer" in between.
        c.B_GravarClick(c.B_Gravar);
        EXPECT_EQ(c.B_Gravar->Caption(), QStringLiteral("&Desfazer"));
        EXPECT_TRUE(c.b_imprime->Enabled());
        const qint64 novo = c.Q_TituloReceberGerado.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
        // A bare row with the two keys is enough to count as a stored boleto. Its fixed key lets
        // the test take it away again below.
        banco.exec(QStringLiteral("insert into orbex_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber)"
                                  " values (96099, %1)").arg(novo));
        // The user has already agreed to undo when the stored boleto is found, so the refusal
        // follows the question and the title stays.
        c.B_GravarClick(c.B_Gravar);
        EXPECT_EQ(c.B_Gravar->Caption(), QStringLiteral("&Desfazer"));
        banco.exec(QStringLiteral("delete from orbex_fin.titulo_receber_boleto where id_titulo_receber_boleto = 96099"));
        // With the row gone the same click succeeds, which shows that the stored boleto was the
        // only obstacle.
        c.B_GravarClick(c.B_Gravar);
        EXPECT_EQ(c.B_Gravar->Caption(), QStringLiteral("&Gravar"));
        return static_cast<int>(ui::mrCancel);
    });
    naAba(74422, &Detalhe::TabBoleto, [&](Detalhe& d) { d.btnComplementar->Click(); });
    const QStringList t = seam.Texts();
    // One message for the save, two for the refused undoing and two for the successful one.
    // ASSERT, since the lines below read all five by position.
    ASSERT_EQ(t.size(), 5) << t.join(u'|').toStdString();
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ")));
    EXPECT_EQ(t[1], QStringLiteral("Deseja realmente desfazer a Conversão do Título?"));
    EXPECT_EQ(t[2], QStringLiteral("Operação não permitida o boleto já foi impresso!"));
    EXPECT_EQ(t[3], QStringLiteral("Deseja realmente desfazer a Conversão do Título?"));
    EXPECT_EQ(t[4], QStringLiteral("Conversão desfeita com sucesso!"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber")), antes);
    // The conversion rows of this origin go too, not only the title they produced.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.item_conversao_receber where origem = 'B'")), 0);
    // The original title is open again: its data_baixa is empty once the conversion is undone.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber = 74422 and data_baixa is null")), 1);
}

TEST_F(BoletosTitulo, TheCodeEditsLockTheBankOfACollectionSpeciesAndAskWhichOfSeveralAccounts)
{
    // A second account with the number 45871, so that the number alone no longer says which one is
    // meant.
    banco.exec(QStringLiteral("insert into orbex_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome)"
                              " values (96001, 1, '45871', 'OUTRA CONTA DO MESMO NÚMERO')"));
    depois<Complementar>([&](Complementar& c) {
        c.edtEspecieCobranca->SetText(QStringLiteral("74401"));  // type "CO" of bank 1
        // Setting the text moves no focus, so the exit handler that looks up the code is called
        // directly.
        c.edtEspecieCobrancaExit(c.edtEspecieCobranca);
        EXPECT_EQ(c.edtBanco->Text(), QStringLiteral("1"));
        // A collection species dictates the bank, so both the edit and its search button are
        // locked.
        EXPECT_FALSE(c.edtBanco->Enabled());
        EXPECT_FALSE(c.b_banco->Enabled());
        // The species clears the account; its bank, new to the bank edit, offers its
        // default account.
        EXPECT_EQ(c.edtContaCorrente->Text(), QStringLiteral("45871"));
        // The default account arrives by its key, 1, so the second account with the same number
        // raises no question here.
        EXPECT_EQ(c.v_sequencial_conta_corrente, 1);
        // Left again, with bank 1 already held by the bank edit, it only clears it.
        c.edtEspecieCobrancaExit(c.edtEspecieCobranca);
        EXPECT_TRUE(c.edtContaCorrente->Text().isEmpty());
        EXPECT_EQ(c.v_sequencial_conta_corrente, 0);
        // A species that does not tie the bank: leaving it unlocks the bank edit again.
        c.edtEspecieCobranca->SetText(QStringLiteral("74002"));
        c.edtEspecieCobrancaExit(c.edtEspecieCobranca);
        EXPECT_TRUE(c.edtBanco->Enabled());
        c.edtBanco->SetText(QStringLiteral("1"));
        // Typed by hand, the number fits both account 1 and account 96001. With the search
        // cancelled, the edit and the key are both emptied, so no number stays on screen without
        // an account behind it.
        c.edtContaCorrente->SetText(QStringLiteral("45871"));
        c.edtContaCorrenteExit(c.edtContaCorrente);  // the search is cancelled
        EXPECT_TRUE(c.edtContaCorrente->Text().isEmpty());
        EXPECT_EQ(c.v_sequencial_conta_corrente, 0);
        return static_cast<int>(ui::mrCancel);
    });
    naAba(74422, &Detalhe::TabBoleto, [&](Detalhe& d) { d.btnComplementar->Click(); });
    // Only the typed number brought the notice; the default account offered earlier did not.
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral(
                                "Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!")});
}

// The accounting accounts of the checks below (title company 1, whose head office is
// company 7 under the unified chart):
//   4151  a leaf account of company 1;
//   4152  an account of company 1 with a child, 4251, the head office's leaf account;
//   4901  deactivated, 4902 not enabled for finance (both with a company 1 account);
//   96013 an account of company 2 only.
const char* const kPlanoUnificado =
    "update orbex.config_orbex set plano_contas_unificado = 1;"
    "insert into orbex_fis.filial (codigo_empresa, codigo_empresa_filial) values (7, 1);"
    "insert into orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, descricao, id_conta_pai, possui_centro_custo) values"
    " (96101, 1, 4151, 'VENDA DE COUROS', null, 0), (96102, 1, 4152, 'VENDA DE SEBO', null, 0),"
    " (96103, 7, 4251, 'ALUGUEL DE PASTAGEM', 96102, 0), (96104, 1, 4901, 'CONTA ENCERRADA', null, 0),"
    " (96105, 1, 4902, 'PROVISÃO', null, 0), (96106, 2, 96013, 'RENDIMENTOS DE APLICAÇÃO', null, 0);";

// The codes the commitment search of the dialog offers.
QStringList codigosDaPesquisa(Complementar& c, ui::ScriptedSeam& seam)
{
    QStringList codigos;
    // Registered before the click, because the search window opens and closes inside it; codigos
    // can therefore be filled by reference.
    seam.OnShowModal([&](QWidget& janela) {
        // The cast to a reference throws if some other window appears, so a wrong window cannot
        // pass as an empty result.
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal&>(janela);
        pesquisa.B_Pesquisa->Click();
        for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
            codigos << pesquisa.Query.FieldByName(QStringLiteral("Código")).AsString();
        // Cancelled, so the search picks no account and the edits that follow start from the
        // dialog's own state.
        return static_cast<int>(ui::mrCancel);
    });
    c.b_conta_contabil->Click();
    return codigos;
}

TEST_F(BoletosTitulo, TheAccountingAccountOfTheNewTitleIsCheckedUnderTheCompanyAndLeafConditions)
{
    // An empty aviso means that the code is accepted without a message.
    struct Caso {
        const char* codigo;
        const char* aviso;
    };
    // Opens a fresh detail and dialog for each chart setting, compares the search result, then
    // leaves the account edit once per code. The steps hold the tables by reference, which works
    // because naAba finishes before the call returns.
    auto confere = [&](const std::vector<Caso>& casos, const QStringList& pesquisa) {
        depois<Complementar>([&](Complementar& c) {
            EXPECT_EQ(codigosDaPesquisa(c, seam), pesquisa);
            for (const Caso& caso : casos) {
                // Each code is judged by its own messages, so those of the code before are
                // removed.
                seam.messages.clear();
                c.edtContaContabil->SetText(QString::fromLatin1(caso.codigo));
                c.edtContaContabilExit(c.edtContaContabil);
                const QStringList esperado = *caso.aviso ? QStringList{QString::fromUtf8(caso.aviso)} : QStringList{};
                EXPECT_EQ(seam.Texts(), esperado) << caso.codigo;
            }
            // Under the unified chart the detail's cost-object coupling ran on the last code.
            if (F_Titulo_Receber_Novo_Detalhe->plano_contas_unificado == 1) {
                // The parameter keeps the value of the last code checked, so 4251 has to stay the
                // last row of the unified table.
                EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe->Q_ContaContabil.ParamByName(QStringLiteral("CODIGO_EMPENHO")).AsInteger(), 4251);
            }
            return static_cast<int>(ui::mrCancel);
        });
        naAba(74422, &Detalhe::TabBoleto, [&](Detalhe& d) {
            d.btnComplementar->Click();
            if (d.plano_contas_unificado != 1)
                return;
            // The detail's own exit names an account with children by its level; in the
            // dialog, where only leaf accounts are looked for, it reads as deactivated.
            seam.messages.clear();
            // Account 4152 has the child 4251, so it is not a leaf and may receive no entries.
            d.MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(4152);
            EXPECT_THROW(d.DBEdit3Exit(d.DBEdit3), db::EAbort);
            EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Não pode haver lançamentos para conta 4152 porque ela não é do Ultimo Nível")});
            // Drops the edit begun by setting the field, so the detail closes with nothing
            // pending.
            d.MainTable->Cancel();
        });
        lista->Free();
        lista = nullptr;
    };
    // Without the unified chart only the commitment's own flags count.
    confere({{"4901", "Empenho Desativado!!"},
             {"4902", "Empenho não ativado para Financeiro!!"},
             {"99999", "Empenho Desativado!!"},
             {"4152", ""},
             {"96013", ""}},
            {QStringLiteral("4151"), QStringLiteral("4152"), QStringLiteral("4251"), QStringLiteral("96012"), QStringLiteral("96013")});
    // Runs between the two openings, so the second detail finds the unified chart switched on. The
    // text holds accents and is therefore read as UTF-8.
    banco.exec(QString::fromUtf8(kPlanoUnificado));
    // 4251 belongs to company 7, the head office of company 1, and passes. 4152 fails for having a
    // child, 96013 for belonging to company 2, 99999 for not existing; "4O51" holds a letter O and
    // is treated as an unknown account, not as a conversion error. The search accordingly offers
    // just the two leaf accounts in use.
    confere({{"4151", ""},
             {"4152", "Conta Contábil Desativada!!"},
             {"4901", "Conta Contábil Desativada!!"},
             {"4902", "Conta Contábil não ativada para Financeiro!!"},
             {"96013", "Conta Contábil Desativada!!"},
             {"99999", "Conta Contábil Desativada!!"},
             {"4O51", "Conta Contábil Desativada!!"},
             {"4251", ""}},
            {QStringLiteral("4151"), QStringLiteral("4251")});
}

TEST_F(BoletosTitulo, LeavingTheBankEditOffersTheBanksDefaultAccountOfTheTitlesCompany)
{
    depois<Complementar>([&](Complementar& c) {
        // Enter must come before the new text, because the exit acts only on a bank that differs
        // from the one held on entering. The result reads number|key|name, and "|0|" means no
        // account.
        auto banco_ = [&](const char* codigo) {
            c.edtBancoEnter(c.edtBanco);
            c.edtBanco->SetText(QString::fromLatin1(codigo));
            c.edtBancoExit(c.edtBanco);
            return c.edtContaCorrente->Text() + QLatin1Char('|') + QString::number(c.v_sequencial_conta_corrente) + QLatin1Char('|') +
                   c.lblContaCorrente->Caption();
        };
        EXPECT_EQ(c.edtBanco->Text(), QStringLiteral("1"));
        EXPECT_EQ(banco_("341"), QStringLiteral("27654|3|ITAU COBRANCA MATRIZ"));
        // Emptied first, otherwise the account of the earlier call would still stand there and
        // look like a new offer.
        c.LimpaContaCorrente();
        EXPECT_EQ(banco_("341"), QStringLiteral("|0|"));  // the same bank again offers nothing
        // Bank 756's default account belongs to company 2, which is no head office of 1.
        EXPECT_EQ(banco_("756"), QStringLiteral("|0|"));
        // Bank 1 differs from the 756 before it and has a default account, so only this
        // switched-off setting explains the empty result.
        banco.exec(QStringLiteral("update orbex.config_orbex set conta_corrente_titulo_receber = 0"));
        EXPECT_EQ(banco_("1"), QStringLiteral("|0|"));
        // The dialog is still open, so the setting is read on leaving the bank edit and not once
        // at the opening.
        banco.exec(QStringLiteral("update orbex.config_orbex set conta_corrente_titulo_receber = 1"));
        EXPECT_EQ(banco_("104"), QStringLiteral("3107|5|CAIXA COBRANCA MATRIZ"));
        // Clearing the bank offers nothing and leaves the account as it was; only the remembered
        // bank code falls to 0.
        EXPECT_EQ(banco_(""), QStringLiteral("3107|5|CAIXA COBRANCA MATRIZ"));
        EXPECT_EQ(c.NewCodBanco, 0);
        return static_cast<int>(ui::mrCancel);
    });
    naAba(74422, &Detalhe::TabBoleto, [&](Detalhe& d) {
        d.btnComplementar->Click();
        // The detail's bank edit offers the same account.
        db::Query& t = *d.MainTable;
        // Same order as in the dialog: enter, change the bank, leave.
        d.DBEdit27Enter(d.DBEdit27);
        t.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(341);
        d.DBEdit27Exit(d.DBEdit27);
        EXPECT_EQ(t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger(), 3);
        EXPECT_EQ(t.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(), QStringLiteral("27654"));
        // The changed bank and account are discarded, so closing the detail has no open edit to
        // deal with.
        t.Cancel();
    });
    // Offering an account, or finding none to offer, is silent in both windows.
    EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(u'|').toStdString();
}

TEST_F(BoletosTitulo, ImprimeOfANewTitleOnAPmAccountOpensThePrintDialogThenReprintsThroughTheBoletoService)
{
    testsupport::FakeHttpServer servico;
    apontaServico(servico);
    respondeComoServico(servico, "PBNOVO");
    QStringList impressos;
    // Printing goes through a hook of its own, apart from the opener, so the test can tell a
    // reprint from a boleto shown on screen.
    setImpressoraArquivos([&](const QString& arquivo) {
        impressos << arquivo;
        return true;
    });
    qint64 novo = 0;
    // Number of requests made before the reprint, so its own can be told from those of the first
    // print.
    std::size_t antesDaReimpressao = 0;
    depois<Complementar>([&](Complementar& c) {
        c.edtContaCorrente->SetText(QStringLiteral("45999"));  // account 74421, remittance type "PM"
        c.edtContaCorrenteExit(c.edtContaCorrente);
        // The number 45999 fits one account only, so its key is set without a search.
        EXPECT_EQ(c.v_sequencial_conta_corrente, 74421);
        c.B_GravarClick(c.B_Gravar);
        novo = c.Q_TituloReceberGerado.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
        // No stored boleto yet: the print dialog of the new title.
        seam.OnShowModal([&](QWidget& janela) {
            auto& dialogo = dynamic_cast<Dialogo&>(janela);
            dialogo.mmJustificativa->SetText(QStringLiteral("Boleto do título complementar"));
            dialogo.B_Visualiza->Click();
            return static_cast<int>(ui::mrCancel);
        });
        // The first click finds no stored boleto and goes through the dialog queued above.
        c.b_imprimeClick(c.b_imprime);
        EXPECT_EQ(boletos(novo), 1);
        antesDaReimpressao = servico.requests().size();
        // The second click finds the stored boleto and goes straight to the service; no further
        // window is scripted for it.
        c.b_imprimeClick(c.b_imprime);
        return static_cast<int>(ui::mrCancel);
    });
    QStringList mensagens;
    naAba(74422, &Detalhe::TabBoleto, [&](Detalhe& d) {
        d.btnComplementar->Click();
        // Read while the detail is still open, so messages of its closing cannot mix in.
        mensagens = seam.Texts();
    });
    // Done before the first ASSERT, whose early return would leave the hook with a reference to a
    // list that no longer exists.
    setImpressoraArquivos({});
    // A 0 here means that the steps of the dialog did not run or no title was generated, and the
    // queries below would be pointless.
    ASSERT_NE(novo, 0);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Conversão realizada com sucesso! Gerado a Chave %1").arg(novo)});
    // The reprint registers the stored boleto again and prints one batch of it.
    const auto pedidos = servico.requests();
    // Register, query, print request and download. Checked with ASSERT because the body of the
    // first one is read by index.
    ASSERT_EQ(pedidos.size(), antesDaReimpressao + 4);
    std::vector<std::string> caminhos;
    for (std::size_t i = antesDaReimpressao; i < pedidos.size(); ++i)
        caminhos.push_back(pedidos[i].method + " " + pedidos[i].path);
    EXPECT_EQ(caminhos, (std::vector<std::string>{"POST /api/v1/boletos/lote", "GET /api/v1/boletos", "POST /api/v1/boletos/impressao/lote",
                                                  "GET /api/v1/boletos/impressao/lote/L1"}));
    // The first of the four is the registration, the request that carries the title's data.
    const std::string registro = pedidos[antesDaReimpressao].body;
    const QString nossoNumero =
        valor(QStringLiteral("select numero_titulo_banco from orbex_fin.titulo_receber where sequencial_titulo_receber = %1").arg(novo)).toString();
    EXPECT_NE(nossoNumero, QStringLiteral("."));
    // The body is searched as plain text, so the check relies on no space after the colon. The
    // number sent must be the one stored in the title.
    EXPECT_NE(registro.find("\"TituloNossoNumero\":\"" + nossoNumero.toStdString() + "\""), std::string::npos) << registro;
    EXPECT_NE(registro.find("\"TituloNumeroDocumento\":\"RC-74423/1\""), std::string::npos) << registro;
    EXPECT_EQ(valor(QStringLiteral("select id_integracao_plugboleto || '|' || tipo_remessa from orbex_fin.titulo_receber"
                                   " where sequencial_titulo_receber = %1")
                        .arg(novo))
                  .toString(),
              QStringLiteral("PBNOVO|PM"));
    EXPECT_EQ(boletos(novo), 1);  // reprinting stores no second boleto
    // One printed file for two clicks: the first click opened its boleto from the dialog, the
    // second sent it to the printer.
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_TRUE(impressos[0].endsWith(QStringLiteral("/TALVENORPlugBoleto.pdf")));
    EXPECT_EQ(abertos.size(), 1);  // the print dialog's Visualiza
}

// ---- PEFIN and e-mail ---------------------------------------------------------------

TEST_F(BoletosTitulo, ThePefinBoletoIsStoredInItsItemAndAFailureLeavesNoTemporaryTitle)
{
    const qint64 antes = conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber"));
    // Reads as "title|stored": "-" stands for no generated title, and the second part says whether
    // the item holds a boleto.
    const QString item = QStringLiteral("select coalesce(sequencial_titulo_gerado::text, '-') || '|' || (boleto_impresso is not null)"
                                        " from orbex_fin.serasa_pefin_item where id_serasa_pefin_item = 74421");
    // Used for the good run and for the failing one; it frees the list so the second call can open
    // its own.
    auto visualiza = [&] {
        naAba(74424, &Detalhe::TabSerasa, [&](Detalhe& d) {
            ASSERT_TRUE(d.btnVisualizaBoletoSerasa->Enabled());
            EXPECT_EQ(d.Q_OrigemSerasa.RecordCount(), 1);
            try {
                d.btnVisualizaBoletoSerasa->Click();
            } catch (const std::exception& e) {
                // The exception is kept rather than let through, so the detail still closes in
                // order and the database can be checked afterwards.
                falhas << QString::fromUtf8(e.what());
            }
        });
        lista->Free();
        lista = nullptr;
    };
    // The batch has only its closing user: it counts as closed.
    visualiza();
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'|').toStdString();
    // The boleto is in the item and no generated title is linked to it any more.
    EXPECT_EQ(valor(item).toString(), QStringLiteral("-|true"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber")), antes);

    // Empties the boleto before the failure is armed; this update touches boleto_impresso too and
    // would itself be stopped afterwards.
    banco.exec(QStringLiteral("update orbex_fin.serasa_pefin_item set boleto_impresso = null where id_serasa_pefin_item = 74421"));
    testsupport::InjetaFalha(banco, QStringLiteral("orbex_fin.serasa_pefin_item"), QStringLiteral("before update of boleto_impresso"));
    visualiza();
    // The failure may surface as an exception or as a message on screen; the check fails only when
    // neither happened.
    EXPECT_FALSE(falhas.isEmpty() && seam.Texts().filter(QStringLiteral("falha injetada")).isEmpty());
    // The failed store leaves neither a boleto nor a link to a title behind.
    EXPECT_EQ(valor(item).toString(), QStringLiteral("-|false"));
    // The count also catches a title that was left in the table without a link from the item.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber")), antes);
}

TEST_F(BoletosTitulo, EnviaHandsTheComposerTheTagsTheNewestBoletoAndThePresetText)
{
    // The two rows differ by a day, so the newest is the second. Its name carries blanks and
    // parent folders to show what becomes of them on the way to the attachment.
    banco.exec(QStringLiteral(
        "insert into orbex_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, boleto_impresso,"
        " data_criacao) values (96001, 74423, 'antigo.pdf', 'velho', current_timestamp - interval '1 day'),"
        " (96002, 74423, '  ../../novo.pdf  ', 'PDF novo', current_timestamp)"));
    // Queued before the click, as the answer to the question whether a notification should be
    // made.
    seam.AnswerMessage(ui::mrYes);
    depois<TF_Notify>([](TF_Notify& n) {
        EXPECT_EQ(n.listaAnexos.size(), 1u);
        // Blanks and folders are gone: "  ../../novo.pdf  " is attached as "novo.pdf".
        EXPECT_EQ(n.listaAnexos.front().first, QStringLiteral("novo.pdf"));
        EXPECT_FALSE(n.edtAssunto->Text().isEmpty());
        EXPECT_EQ(n.vTabela, QStringLiteral("ORBEX_VEN.ENTIDADE"));
        EXPECT_EQ(n.idProcesso, 1);
        EXPECT_FALSE(n.meMensagens->Text().trimmed().isEmpty());
        // Checked by hand because front() needs an element, and ASSERT cannot be used in a
        // function that returns a value.
        if (n.ListaEntidades.size() != 1u) {
            ADD_FAILURE() << "entidades: " << n.ListaEntidades.size();
            return static_cast<int>(ui::mrCancel);
        }
        QStringList tags;
        for (const auto& tag : n.ListaEntidades.front().second->ListaTags)
            tags << tag->variavel.toString() + QLatin1Char('=') + tag->valor.toString();
        // The checks below go by position, so the order of the tags counts as well as their
        // number; 23 is the last of the 24.
        EXPECT_EQ(tags.size(), 24);
        // Just the name before the "=" is compared where the value comes from the demo data. A
        // missing position yields an empty text, which fails the check without a crash.
        EXPECT_EQ(tags.value(0).section(u'=', 0, 0), QStringLiteral("<EMPRESA_CNPJ>"));
        EXPECT_EQ(tags.value(6), QStringLiteral("<LISTA_ANEXO>=novo.pdf"));
        // Nothing after the "=": the tag is still present when it has no content to show.
        EXPECT_EQ(tags.value(9), QStringLiteral("<CLIENTE_LISTA_ATRASADOS>="));
        EXPECT_EQ(tags.value(23).section(u'=', 0, 0), QStringLiteral("<TITULO_DATA_VENCIMENTO>"));
        return static_cast<int>(ui::mrCancel);
    });
    naAba(74423, &Detalhe::TabBoleto, [&](Detalhe& d) { d.btnEnvia->Click(); });
    // A stored name with folders is written only as its base name, in the private folder.
    QFile anexo(QDir(PastaArquivosPrivados()).filePath(QStringLiteral("novo.pdf")));
    ASSERT_TRUE(anexo.open(QIODevice::ReadOnly));
    // The content of the newer row, which confirms the choice by more than the file name.
    EXPECT_EQ(anexo.readAll(), QByteArray("PDF novo"));
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?")});
    // The checks in the composer run only if it is shown, so without this line a composer that
    // stayed closed would go unnoticed there.
    EXPECT_TRUE(std::find(seam.shownForms.begin(), seam.shownForms.end(), QStringLiteral("F_Notify")) != seam.shownForms.end());
}

}  // namespace
