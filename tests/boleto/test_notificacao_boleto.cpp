// The boleto e-mail queued without a screen, on a small fixture of a fresh database:
//   company 1 mails boletos (preset text 1 of the seed's process 1, sender
//   financeiro@frigorifico.com.br); client 300 "Casa de Carnes Boi Gordo" is entity 70
//   with two financial addresses; title 501 (due 10/03/2027) of printed invoice 4321,
//   title 502 of the same client without an invoice; client 301 (entity 71) has no
//   financial address, its title is 503.
// Runs: the notice with its boleto file and tags; nothing for Enviar false or a company
// without boleto e-mails; the stored boleto fetched when no path is given, and no
// attachment when there is none; a file that cannot be read leaves no notice and
// answers false; missing addresses told once, outside and inside the console.

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <gmock/gmock.h>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include "src/boleto/NotificacaoEnvioBoleto.h"
#include "src/edoc/U_eDoc.h"
#include "tests/support/CaixaSaida.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;

// Fixture of the e-mail notice. Calls go through notifica, and the results are read back from the
// outbox tables as text lines. The client's addresses, the sender and the company's switch all
// come from the rows inserted in SetUp, which single tests then change.
class NotificacaoBoleto : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folder.
        ASSERT_TRUE(pasta.isValid());
        // The purchasing address (CP) lies between the two financial ones (FI), so a notice that
        // ignored the group would show it. Both invoices point to the same NF-e row, which is why
        // messages about title 503 name 4321 although its invoice is 4400.
        base.exec(QStringLiteral(R"(
            update orbex.processo_notificacao set remetente_default = 'financeiro@frigorifico.com.br'
             where id_processo_notificacao = 1;
            insert into orbex_fin.parametros (codigo_empresa, enviar_email_boleto, id_auto_texto) values (1, 1, 1)
              on conflict (codigo_empresa) do update set enviar_email_boleto = 1, id_auto_texto = 1;
            insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome) values
              (70, 7070, 'Casa de Carnes Boi Gordo'), (71, 7171, 'Açougue Central');
            insert into orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) values
              (1, 70, 'FI', 'fin@boigordo.com.br'), (2, 70, 'CP', 'compras@boigordo.com.br'),
              (3, 70, 'FI', 'cobranca@boigordo.com.br'), (4, 71, 'CO', 'vendas@acougue.com.br');
            insert into orbex_fin.cliente (codigo_cliente, id_entidade, cgc, razao_social) values
              (300, 70, '12345678000190', 'Casa de Carnes Boi Gordo'), (301, 71, '98765432000110', 'Açougue Central');
            insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, data_vencimento)
              values (501, 1, 300, '2027-03-10'), (502, 1, 300, '2027-04-10'), (503, 1, 301, '2027-03-10');
            insert into orbex_nfe.nota_fiscal (id_nota_fiscal, numero_documento, serie, situacao) values (900, 4321, '1', 'A');
            insert into orbex_mat.nota_saida (sequencial_nota_saida, nota_saida, situacao, id_nota_fiscal) values
              (800, 4321, 'I', 900), (801, 4400, 'I', 900);
            insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
                sequencial_nota_saida) values (1, 501, 800), (2, 503, 801);
        )"));
        Data_Base = base.openSession();
        // Shared by the whole process. Left at true by an earlier test, it would silence the
        // warning that the next one waits for.
        AvisoNotificacaoExibido = false;
        boleto = arquivo(QStringLiteral("Tit0000123450014321.pdf"), "%PDF-1.4 boleto 501");
    }
    // While F_eDoc is set, warnings go to the console's log. Without the reset the following tests
    // would find their message list empty.
    void TearDown() override {
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    QString arquivo(const QString& nome, const QByteArray& bytes) {
        return testsupport::EscreveArquivo(QDir(pasta.path()), nome, bytes);
    }
    // The loader stands for the fetch of the stored boleto: it notes the title it was asked for
    // and answers the given path. An empty carregados thus shows that the path passed in was
    // enough.
    bool notifica(double titulo, const QString& caminho, bool enviar = true, QString armazenado = {}) {
        return GerarNotificacaoEnvioBoleto(nullptr, titulo, caminho, enviar,
                                           [armazenado, this](double t) { carregados << t; return armazenado; });
    }
    // Line breaks become "/" so that each notice fits on one line of the comparison; the columns
    // come joined by "|".
    QStringList notificacoes() {
        return testsupport::NotificacoesCaixaSaida(base, QStringLiteral(
            "id_processo_notificacao, remetente, destinatario, assunto, "
            "replace(mensagem, chr(13) || chr(10), '/'), tabela, chave, codigo_empresa"));
    }
    QStringList anexos() { return testsupport::AnexosCaixaSaida(base); }

    testsupport::TestDatabase base;
    std::unique_ptr<db::Database> Data_Base;
    ui::ScriptedSeam seam;
    QTemporaryDir pasta;
    QString boleto;
    QList<double> carregados;
};

// "//" is a blank line of the message, but a single "/" may be a line break or part of the text,
// as in 10/03/2027, which is the due date 2027-03-10 as the message writes it.
const char* const kMensagem501 =
    "Prezado(a) Casa de Carnes Boi Gordo,//Segue em anexo o boleto (Tit0000123450014321.pdf) da nota fiscal 4321, com "
    "vencimento em 10/03/2027.//Frigorífico Modelo Ltda - CNPJ 11222333000181/Rodovia BR-163 - Campo Grande/MS - CEP 79000-000";

TEST_F(NotificacaoBoleto, QueuesTheBoletoForTheClientsFinancialAddresses) {
    EXPECT_TRUE(notifica(501, boleto));
    EXPECT_THAT(notificacoes(),
                ElementsAre(QStringLiteral("1|financeiro@frigorifico.com.br|fin@boigordo.com.br;cobranca@boigordo.com.br|"
                                           "Boleto - Frigorífico Modelo Ltda - NF 4321|") +
                            QString::fromUtf8(kMensagem501) + QStringLiteral("|ORBEX_FIN.TITULO_RECEBER|501|1")));
    // The first field is the title's key, which ties the file to its notice.
    EXPECT_THAT(anexos(), ElementsAre("501|Tit0000123450014321.pdf|%PDF-1.4 boleto 501"));
    EXPECT_TRUE(carregados.isEmpty());
    EXPECT_TRUE(seam.messages.empty());
}

// Having nothing to send is not an error, so both calls answer true. The first has the company's
// mailing on and Enviar off, the second the other way round.
TEST_F(NotificacaoBoleto, SendsNothingWhenNotAskedOrWhenTheCompanyDoesNotMailBoletos) {
    EXPECT_TRUE(notifica(501, boleto, false));
    base.exec(QStringLiteral("update orbex_fin.parametros set enviar_email_boleto = 0"));
    EXPECT_TRUE(notifica(501, boleto));
    EXPECT_TRUE(notificacoes().isEmpty());
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(NotificacaoBoleto, WithoutAPathTheStoredBoletoIsAttachedAndWithoutOneNothingIs) {
    EXPECT_TRUE(notifica(501, QString(), true, boleto));
    EXPECT_TRUE(notifica(502, QString(), true, QString()));
    // The loader is asked once for each title, also when it has nothing to give.
    EXPECT_EQ(carregados, (QList<double>{501, 502}));
    const QStringList n = notificacoes();
    ASSERT_EQ(n.size(), 2);
    EXPECT_TRUE(n.at(0).contains(QStringLiteral("(Tit0000123450014321.pdf) da nota fiscal 4321,")));
    // Without a file the tag stays unreplaced, and a title without an invoice has no number.
    EXPECT_TRUE(n.at(1).contains(QStringLiteral("o boleto (<LISTA_ANEXO>) da nota fiscal , com vencimento em 10/04/2027")));
    // Title 502 still gets its notice, but without a file there is no attachment row for it.
    EXPECT_THAT(anexos(), ElementsAre("501|Tit0000123450014321.pdf|%PDF-1.4 boleto 501"));
}

TEST_F(NotificacaoBoleto, AFileThatCannotBeReadLeavesNoNoticeAndAnswersFalse) {
    // This name was not written to the folder, so reading it fails. The notice must not stay
    // behind without its file.
    EXPECT_FALSE(notifica(501, pasta.filePath(QStringLiteral("Sumiu.pdf"))));
    EXPECT_TRUE(notificacoes().isEmpty());
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages.at(0).text.startsWith(QStringLiteral("Erro ao gerar Notificação. Erro: ")));
}

TEST_F(NotificacaoBoleto, MissingAddressesAreToldOnceAndAnswerFalse) {
    EXPECT_FALSE(notifica(503, boleto));
    EXPECT_EQ(seam.Texts(), QStringList{"ATENÇÃO! É necessário informar o email do destinatário(Grupo Financeiro dos emails da "
                                        "Entidade) para a NFe 4321 série 1"});
    // The same call now answers true, because the warning has already been given; no notice is
    // queued all the same. A true answer therefore does not prove that an e-mail was queued.
    EXPECT_TRUE(notifica(503, boleto));
    EXPECT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(notificacoes().isEmpty());
}

TEST_F(NotificacaoBoleto, InsideTheConsoleTheWarningsGoToItsLogInRed) {
    // Creating the form is what puts the call inside the console. TearDown frees it.
    F_eDoc = ui::Create<TF_eDoc>(nullptr);
    base.exec(QStringLiteral("update orbex.processo_notificacao set remetente_default = null"));
    // With the sender removed as well, title 503 lacks both addresses, and this one call writes
    // both lines.
    EXPECT_FALSE(notifica(503, boleto));
    // Title 501 has recipients but no sender either. The warning was already given, so it adds no
    // line and answers true.
    EXPECT_TRUE(notifica(501, boleto));
    const auto& log = F_eDoc->RichProgresso->Lines();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].text, QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe 4321 série 1"));
    EXPECT_EQ(log[1].text, QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) "
                                          "para a NFe 4321 série 1"));
    EXPECT_EQ(log[0].color, ui::clRed);
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_TRUE(notificacoes().isEmpty());
}

TEST_F(NotificacaoBoleto, ACompanyWithoutItsNotificationDataIsTold) {
    // The company's mailing settings stay as they are; it is the title without a client that
    // brings this message. The call still answers true.
    base.exec(QStringLiteral("update orbex_fin.titulo_receber set codigo_cliente = null where sequencial_titulo_receber = 501"));
    EXPECT_TRUE(notifica(501, boleto));
    EXPECT_EQ(seam.Texts(), QStringList{"ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados."});
}

}  // namespace
