// The notification composer and its classes on a fresh database, with the scripted seam:
//   entities 70 "Casa de Carnes Boi Gordo" (financial addresses fin@boigordo.com.br and
//   cobranca@boigordo.com.br, a purchasing one) and 71 "Açougue Central" (one financial);
//   process 1 of the seed, its sender set to financeiro@frigorifico.com.br; the
//   operator's employee row with a personal address.
// Pure rules as tables: tag substitution, size texts, addresses. The outbox: a notice
// with its files, the files that go with an entity, a file that cannot be read or an
// attachment row that fails (no notice left behind), and the composer's sending.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <gmock/gmock.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include "src/integration/U_Notify.h"
#include "tests/support/CaixaSaida.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<std::unique_ptr<TTag>> tags(std::initializer_list<std::pair<QVariant, QVariant>> lista) {
    std::vector<std::unique_ptr<TTag>> r;
    for (const auto& [variavel, valor] : lista) r.push_back(std::make_unique<TTag>(variavel, valor));
    return r;
}

TEST(Notify, ReplacesTagsInOrderWithoutRegardToCase) {
    struct Caso {
        const char* nome;
        std::initializer_list<std::pair<QVariant, QVariant>> tags;
        const char* modelo;
        const char* esperado;
    } casos[] = {
        {"a tag typed in lower case", {{"<CLIENTE_RAZAO_SOCIAL>", "Boi Gordo"}}, "Prezado <cliente_razao_social>,", "Prezado Boi Gordo,"},
        {"every occurrence", {{"<X>", "1"}}, "<X>-<x>-<X>", "1-1-1"},
        {"a tag not in the text", {{"<Y>", "1"}}, "sem tags", "sem tags"},
        {"a later tag acts on an earlier value", {{"<A>", "<B>!"}, {"<B>", "b"}}, "<A>", "b!"},
        {"an earlier tag does not see a later value", {{"<B>", "b"}, {"<A>", "<B>!"}}, "<A>", "<B>!"},
        {"an empty tag changes nothing", {{"", "x"}}, "abc", "abc"},
        {"an empty or null value removes the tag", {{"<V>", ""}, {"<N>", QVariant()}}, "a<V>b<N>c", "abc"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(SubstituiVariavelMensagem(tags(c.tags), QString::fromUtf8(c.modelo)), QString::fromUtf8(c.esperado));
    }
}

TEST(Notify, WritesSizesInTheirUnit) {
    const std::pair<qint64, const char*> casos[] = {
        {1024, "1024 bytes"},      {1025, "1 Kb"},  {1536, "1,5 Kb"},           {1048576, "1024 Kb"},
        {1048577, "1 Mb"},         {-1, "-1 bytes"}, {5000000000LL, "4,66 Gb"}, {1073741824, "1024 Mb"},
    };
    for (const auto& [bytes, texto] : casos) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(formatarTamanhoArquivo(bytes), QString::fromUtf8(texto));
    }
    EXPECT_EQ(getTamanhoArquivoFormatado(QStringLiteral("/nao/existe.pdf")), QStringLiteral("-1 bytes"));
}

TEST(Notify, ChecksAddresses) {
    const std::pair<const char*, bool> casos[] = {
        {"fin@boigordo.com.br", true},  {"a.b@c.de", true},          {"fin@.boigordo.com", false},
        {".fin@boigordo.com", false},   {"fin@boigordo", false},     {"a@b.com", false},
        {"joão@boigordo.com", false},   {"fin@boi@gordo.com", false}, {"fin.@boigordo.com", false},
        {"fin@boigordo.com.", false},   {"fin+1@boigordo.com", false},
    };
    for (const auto& [email, valido] : casos) {
        SCOPED_TRACE(email);
        EXPECT_EQ(validarEmail(QString::fromUtf8(email)), valido);
    }
}

class Outbox : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        base.exec(QStringLiteral(R"(
            update orbex.processo_notificacao set remetente_default = 'financeiro@frigorifico.com.br'
             where id_processo_notificacao = 1;
            insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome) values
              (70, 7070, 'Casa de Carnes Boi Gordo'), (71, 7171, 'Açougue Central'), (72, 7272, 'Operador');
            insert into orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) values
              (1, 70, 'FI', 'fin@boigordo.com.br'), (2, 70, 'CP', 'compras@boigordo.com.br'),
              (3, 70, 'FI', 'cobranca@boigordo.com.br'), (4, 71, 'FI', 'contas@acougue.com.br'),
              (5, 72, 'PE', 'operador@frigorifico.com.br');
            select setval('orbex_ven.sq_entidade_email', 100);
            update orbex_rh.funcionario set id_entidade = 72 where upper(trim(username)) = 'OPERADOR';
        )"));
        if (base.scalar(QStringLiteral("select count(*) from orbex_rh.funcionario where id_entidade = 72")).toInt() == 0)
            base.exec(QStringLiteral("insert into orbex_rh.funcionario (codigo_funcionario, nome, username, id_entidade) "
                                     "values (9072, 'Operador', 'OPERADOR', 72)"));
        Data_Base = base.openSession();
    }

    QString arquivo(const QString& nome, const QByteArray& bytes) {
        return testsupport::EscreveArquivo(QDir(pasta.path()), nome, bytes);
    }
    std::unique_ptr<TAnexo> anexo(const QString& caminho, const QVariant& entidade = QVariant()) {
        auto a = std::make_unique<TAnexo>();
        a->nomeArquivo = QFileInfo(caminho).fileName();
        a->caminhoArquivo = caminho;
        a->idEntidade = entidade;
        return a;
    }
    std::unique_ptr<TNotificacoes> notificacao(const QVariant& chave, const QVariant& entidade) {
        auto n = std::make_unique<TNotificacoes>();
        n->chave = chave;
        n->tabela = QStringLiteral("ORBEX_FIN.TITULO_RECEBER");
        n->remetente = QStringLiteral("financeiro@frigorifico.com.br");
        n->destinatario = QStringLiteral("fin@boigordo.com.br");
        n->assunto = QStringLiteral("Boleto <CLIENTE>");
        n->mensagem = QStringLiteral("Segue <LISTA_ANEXO>.");
        n->nome = QStringLiteral("Casa de Carnes Boi Gordo");
        n->codigoEmpresa = 1;
        n->idProcesso = 1;
        n->Entidade->idEntidade = entidade;
        n->Entidade->adicionarTag(QStringLiteral("<CLIENTE>"), QStringLiteral("Boi Gordo"));
        n->Entidade->adicionarTag(QStringLiteral("<lista_anexo>"), QString());
        return n;
    }
    QStringList notificacoes() {
        return testsupport::NotificacoesCaixaSaida(base, QStringLiteral(
            "id_processo_notificacao, usuario_criacao, tipo, remetente, destinatario, assunto, "
            "mensagem, enviado, tabela, chave, codigo_empresa, data_criacao is not null"));
    }
    QStringList anexos() { return testsupport::AnexosCaixaSaida(base); }

    testsupport::TestDatabase base;
    std::unique_ptr<db::Database> Data_Base;
    ui::ScriptedSeam seam;
    QTemporaryDir pasta;
};

TEST_F(Outbox, WritesANoticeWithTheFilesOfItsEntity) {
    auto n = notificacao(501, 70);
    n->adicionarAnexo(anexo(arquivo(QStringLiteral("Tit501.pdf"), "PDF-501")));
    n->adicionarAnexo(anexo(arquivo(QStringLiteral("Outro.pdf"), "OUTRO"), 99));
    n->adicionarAnexo(anexo(arquivo(QStringLiteral("Meu.pdf"), "MEU"), 70));
    EXPECT_TRUE(notificar({{QStringLiteral("501"), n.get()}}));
    EXPECT_THAT(notificacoes(), ElementsAre("1|OPERADOR|E|financeiro@frigorifico.com.br|fin@boigordo.com.br|Boleto Boi Gordo|"
                                            "Segue Tit501.pdf; Meu.pdf.|0|ORBEX_FIN.TITULO_RECEBER|501|1|t"));
    EXPECT_THAT(anexos(), ElementsAre("501|Tit501.pdf|PDF-501", "501|Meu.pdf|MEU"));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(Outbox, AFileThatCannotBeReadLeavesNoNotice) {
    auto falha = notificacao(501, 70);
    falha->adicionarAnexo(anexo(arquivo(QStringLiteral("Tit501.pdf"), "PDF-501")));
    falha->adicionarAnexo(anexo(pasta.filePath(QStringLiteral("Sumiu.pdf"))));
    auto boa = notificacao(502, 71);
    boa->adicionarAnexo(anexo(arquivo(QStringLiteral("Tit502.pdf"), "PDF-502")));
    EXPECT_FALSE(notificar({{QStringLiteral("501"), falha.get()}, {QStringLiteral("502"), boa.get()}}));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages.at(0).text.startsWith(QStringLiteral("Erro ao gerar Notificação. Erro: ")));
    EXPECT_TRUE(seam.messages.at(0).text.contains(QStringLiteral("Sumiu.pdf")));
    EXPECT_THAT(anexos(), ElementsAre("502|Tit502.pdf|PDF-502"));
    EXPECT_EQ(notificacoes().size(), 1);
}

TEST_F(Outbox, AFailingAttachmentRowRollsItsNoticeBackInsideTheCallersTransaction) {
    base.exec(QStringLiteral("alter table orbex.notificacao_anexo add constraint sem_zip check (nome_arquivo not like '%.zip')"));
    auto n = notificacao(501, 70);
    n->adicionarAnexo(anexo(arquivo(QStringLiteral("Tit501.pdf"), "PDF-501")));
    n->adicionarAnexo(anexo(arquivo(QStringLiteral("Tudo.zip"), "ZIP")));
    Data_Base->StartTransaction();
    db::Query antes(*Data_Base);
    antes.SQL = {QStringLiteral("insert into orbex.clausula_in (chave, numero) values (77, 1)")};
    antes.ExecSQL();
    EXPECT_FALSE(notificar({{QStringLiteral("501"), n.get()}}));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages.at(0).text.startsWith(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ")));
    // The caller's own work survives the notice's failure and commits with its transaction.
    ASSERT_TRUE(Data_Base->InTransaction());
    Data_Base->Commit();
    EXPECT_TRUE(notificacoes().isEmpty());
    EXPECT_TRUE(anexos().isEmpty());
    db::Query depois(*Data_Base);
    depois.SQL = {QStringLiteral("select count(*) n from orbex.clausula_in where chave = 77")};
    depois.Open();
    EXPECT_EQ(depois.FieldByName(QStringLiteral("N")).AsInteger(), 1);
}

// Outside a caller's transaction each notice is its own: a failing attachment row takes
// its notice back, and the next notice of the list is still written whole.
TEST_F(Outbox, AFailingAttachmentRowOfItsOwnTransactionLeavesNoNoticeAndTheNextIsWritten) {
    base.exec(QStringLiteral("alter table orbex.notificacao_anexo add constraint sem_zip check (nome_arquivo not like '%.zip')"));
    auto falha = notificacao(501, 70);
    falha->adicionarAnexo(anexo(arquivo(QStringLiteral("Tit501.pdf"), "PDF-501")));
    falha->adicionarAnexo(anexo(arquivo(QStringLiteral("Tudo.zip"), "ZIP")));
    auto boa = notificacao(502, 71);
    boa->adicionarAnexo(anexo(arquivo(QStringLiteral("Tit502.pdf"), "PDF-502")));
    EXPECT_FALSE(notificar({{QStringLiteral("501"), falha.get()}, {QStringLiteral("502"), boa.get()}}));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages.at(0).text.startsWith(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ")));
    EXPECT_FALSE(Data_Base->InTransaction());
    EXPECT_THAT(notificacoes(), ElementsAre("1|OPERADOR|E|financeiro@frigorifico.com.br|fin@boigordo.com.br|Boleto Boi Gordo|"
                                            "Segue Tit502.pdf.|0|ORBEX_FIN.TITULO_RECEBER|502|1|t"));
    EXPECT_THAT(anexos(), ElementsAre("502|Tit502.pdf|PDF-502"));
}

TEST_F(Outbox, AnEmptyListWritesNothing) { EXPECT_FALSE(notificar({})); }

// ---- The composer ----------------------------------------------------------------------------

class Composer : public Outbox {
protected:
    void SetUp() override {
        Outbox::SetUp();
        for (int id : {70, 71}) {
            auto e = std::make_unique<TEntidade>();
            e->idEntidade = id;
            e->adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), id == 70 ? "Boi Gordo" : "Açougue");
            e->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
            lista.emplace_back(QString::number(id), e.get());
            entidades.push_back(std::move(e));
        }
        notify = ui::Create<TF_Notify>(nullptr);
        notify->gerenciarNotificacoes(1, QStringLiteral("ORBEX_VEN.ENTIDADE"), lista, 1, true);
    }
    void TearDown() override { notify->Free(); }

    QStringList grade() {
        QStringList r;
        db::DataSet& d = notify->mtDestinatarios;
        for (d.First(); !d.Eof(); d.Next())
            r << QStringLiteral("%1|%2|%3|%4").arg(d.FieldByName(QStringLiteral("SELECIONADO")).AsString(),
                                                  d.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString(),
                                                  d.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                                                  d.FieldByName(QStringLiteral("EMAIL")).AsString());
        return r;
    }

    std::vector<std::unique_ptr<TEntidade>> entidades;
    TListaObjetos<TEntidade> lista;
    TF_Notify* notify = nullptr;
};

TEST_F(Composer, FillsRecipientsAndSendersAndSendsOneNoticePerMarkedRow) {
    EXPECT_THAT(grade(), ElementsAre("1|7070|Casa de Carnes Boi Gordo|fin@boigordo.com.br;cobranca@boigordo.com.br",
                                     "1|7171|Açougue Central|contas@acougue.com.br"));
    EXPECT_EQ(notify->cbRemetente->Items(),
              QStringList({"financeiro@frigorifico.com.br", "operador@frigorifico.com.br"}));
    EXPECT_EQ(notify->meMensagens->height(), 248);

    TAnexo a;
    a.nomeArquivo = QStringLiteral("Tit501.pdf");
    a.caminhoArquivo = arquivo(QStringLiteral("Tit501.pdf"), "PDF-501");
    a.tamanhoArquivo = notify->getTamanhoArquivoFormatado(a.caminhoArquivo.toString());
    EXPECT_TRUE(notify->adicionarAnexo(a, 0));
    a.caminhoArquivo = QStringLiteral("/outra/pasta/TIT501.PDF");
    a.nomeArquivo = QStringLiteral("TIT501.PDF");
    EXPECT_FALSE(notify->adicionarAnexo(a, 0));
    EXPECT_EQ(seam.Texts(), QStringList{"ATENÇÃO: O Arquivo \" TIT501.PDF\" já foi anexado. Por favor verifique."});

    // The second row gets a typed extra address; the sending registers it.
    db::DataSet& d = notify->mtDestinatarios;
    d.Last();
    d.Edit();
    d.FieldByName(QStringLiteral("EMAIL")).SetAsString(QStringLiteral("contas@acougue.com.br; Dono@Acougue.com.br"));
    d.Post();
    notify->edtAssunto->SetText(QStringLiteral("Boleto <CLIENTE_RAZAO_SOCIAL>"));
    notify->meMensagens->SetText(QStringLiteral("Segue <LISTA_ANEXO>."));
    seam.AnswerMessage(ui::mrYes);
    notify->btnEnviar->Click();

    EXPECT_EQ(seam.Texts().mid(1), QStringList({"Deseja Enviar as Notificações?", "Notificações Geradas com Sucesso!"}));
    EXPECT_THAT(notificacoes(),
                UnorderedElementsAre("1|OPERADOR|E|financeiro@frigorifico.com.br|fin@boigordo.com.br;cobranca@boigordo.com.br|"
                                     "Boleto Boi Gordo|Segue Tit501.pdf.|0|ORBEX_VEN.ENTIDADE|70|1|t",
                                     "1|OPERADOR|E|financeiro@frigorifico.com.br|contas@acougue.com.br; Dono@Acougue.com.br|"
                                     "Boleto Açougue|Segue Tit501.pdf.|0|ORBEX_VEN.ENTIDADE|71|1|t"));
    EXPECT_THAT(anexos(), UnorderedElementsAre("70|Tit501.pdf|PDF-501", "71|Tit501.pdf|PDF-501"));
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(email, ',' order by email) from orbex_ven.entidade_email "
                                         "where id_entidade = 71 and tipo_mail = 'FI'")).toString(),
              QStringLiteral("contas@acougue.com.br,dono@acougue.com.br"));
    EXPECT_FALSE(notify->Visible());
}

TEST_F(Composer, RefusesToSendWithoutASubjectOrAMarkedRecipient) {
    notify->meMensagens->SetText(QStringLiteral("Mensagem"));
    seam.AnswerMessage(ui::mrYes);
    notify->btnEnviar->Click();
    EXPECT_EQ(seam.Texts(), QStringList({"Deseja Enviar as Notificações?",
                                         "É Necessário Informar o Assunto para a Entidade: 70 - Casa de Carnes Boi Gordo!"}));
    notify->b_DesmarcarTodos->Click();
    seam.AnswerMessage(ui::mrYes);
    notify->btnEnviar->Click();
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."));
    notify->b_InverterSelecao->Click();
    const QStringList marcados = grade();
    ASSERT_EQ(marcados.size(), 2);
    EXPECT_TRUE(marcados.at(0).startsWith(QStringLiteral("1|")) && marcados.at(1).startsWith(QStringLiteral("1|")));
    EXPECT_TRUE(notificacoes().isEmpty());
}

}  // namespace
