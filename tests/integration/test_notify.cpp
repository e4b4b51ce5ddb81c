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
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>

#include <clocale>
#include <string>

#include <memory>

#include <gmock/gmock.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include "src/forms/C_PesquisaGlobal2.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/integration/U_Notify.h"
#include "tests/support/CaixaSaida.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Builds the owned tag list that SubstituiVariavelMensagem takes. The order of the braces is kept,
// and it matters because substitution runs tag by tag. The returned vector is a temporary in the
// caller, so the tags live until the end of the full expression that uses them and no longer.
std::vector<std::unique_ptr<TTag>> tags(std::initializer_list<std::pair<QVariant, QVariant>> lista) {
    std::vector<std::unique_ptr<TTag>> r;
    for (const auto& [variavel, valor] : lista) r.push_back(std::make_unique<TTag>(variavel, valor));
    return r;
}

// Each tag is applied once to the text left by the tags before it. With <A> first, "<A>" becomes
// "<B>!" and then "b!"; with <B> first, the <B> pass finds nothing in "<A>", and the "<B>!"
// produced afterwards stays as it is. Callers that nest tags therefore depend on list order.
TEST(Notify, ReplacesTagsInOrderWithoutRegardToCase) {
    struct Caso {
        const char* nome;
        // An initializer_list does not own its elements. Here the backing arrays live as long as
        // casos because the rows are built by aggregate initialization; giving Caso a constructor
        // that fills this member, or keeping a copy of a row beyond the table, would leave it
        // dangling.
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

// Every boundary of the units, read with the Brazilian comma whatever the machine's
// locale: the table runs once as the program starts and once under the C locale.
void confereTamanhos() {
    // A unit changes only above its limit, not on it: 1024 is still "1024 bytes" and 1025 is "1
    // Kb". The value is rounded to at most two decimals and trailing zeros go: 1127 / 1024 =
    // 1.1006 gives "1,1", 2047 / 1024 = 1.999 gives "2", and 5000000000 / 1073741824 = 4.6566
    // gives "4,66". A negative size falls through to bytes.
    const std::pair<qint64, const char*> casos[] = {
        {0, "0 bytes"},          {1, "1 bytes"},          {1024, "1024 bytes"},     {1025, "1 Kb"},
        {1536, "1,5 Kb"},        {1127, "1,1 Kb"},        {2047, "2 Kb"},           {1048576, "1024 Kb"},
        {1048577, "1 Mb"},       {1572864, "1,5 Mb"},     {1073741824, "1024 Mb"},  {1073741825, "1 Gb"},
        {5000000000LL, "4,66 Gb"}, {-1, "-1 bytes"},
    };
    for (const auto& [bytes, texto] : casos) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(formatarTamanhoArquivo(bytes), QString::fromUtf8(texto));
    }
    // A path that does not exist measures -1, and the formatter shows that number like any other
    // size. A caller that wants to tell a missing file from an empty one has to test for -1, since
    // an empty file gives 0.
    EXPECT_EQ(getTamanhoArquivoFormatado(QStringLiteral("/nao/existe.pdf")), QStringLiteral("-1 bytes"));
    EXPECT_EQ(TamanhoArquivoBytes(QStringLiteral("/nao/existe.pdf")), -1);
}

TEST(Notify, WritesSizesInTheirUnit) {
    confereTamanhos();
    // The pointer returned by setlocale may be overwritten by the next call to it, so the name is
    // copied into a string before the locale changes.
    const std::string antes = std::setlocale(LC_ALL, nullptr);
    // A default-constructed QLocale takes the application's default at this moment, which makes it
    // the value to restore after the second run.
    const QLocale localeAntes;
    // The C runtime and Qt keep separate locales, so both are switched; changing one alone would
    // leave the other able to supply the decimal comma and hide a dependence on it.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    confereTamanhos();
    // Both locales are process-wide, so they are put back for the tests that follow. The table
    // uses EXPECT checks, which do not leave the function on a failure, so this point is reached
    // even when a size is wrong.
    std::setlocale(LC_ALL, antes.c_str());
    QLocale::setDefault(localeAntes);
}

// A file past 4 GiB (sparse, so it costs no disk) is measured and shown from its full size.
TEST(Notify, MeasuresAFileOfMoreThanFourGigabytes) {
    // The size is chosen to exceed 32 bits: 5000000000 is above 4294967296, and a count cut to 32
    // bits would come out as 705032704. The folder is declared before the file, so the file is
    // closed before the folder is removed.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile grande(pasta.filePath(QStringLiteral("grande.bin")));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    // Some file systems refuse a file this large. That says nothing about the measuring code, so
    // the test is skipped instead of failed.
    if (!grande.resize(5000000000LL)) GTEST_SKIP() << "o sistema de arquivos não aceita um arquivo de 5 GB";
    grande.close();
    EXPECT_EQ(TamanhoArquivoBytes(grande.fileName()), 5000000000LL);
    EXPECT_EQ(getTamanhoArquivoFormatado(grande.fileName()), QStringLiteral("4,66 Gb"));
    EXPECT_EQ(TamanhoArquivoBytes(pasta.path()), -1);  // a folder is no file
}

TEST(Notify, ChecksAddresses) {
    const std::pair<const char*, bool> casos[] = {
        {"fin@boigordo.com.br", true},  {"a.b@c.de", true},           {"ab@c.com", true},
        {" b@c.com.br", true},          {"fin@.boigordo.com", false}, {".fin@boigordo.com", false},
        {"fin@boigordo", false},        {"a@b.com", false},           {"joão@boigordo.com", false},
        {"fin@boi@gordo.com", false},   {"fin.@boigordo.com", false}, {"fin@boigordo.com.", false},
        {"@finboigordo.com", false},    {"finboigordo.com@", false},  {"finboigordo.com.br", false},
        {"", false},
    };
    for (const auto& [email, valido] : casos) {
        SCOPED_TRACE(email);
        EXPECT_EQ(validarEmail(QString::fromUtf8(email)), valido);
    }
}

// Each refused character, anywhere in an otherwise good address, refuses it; their
// neighbours in the character table pass.
TEST(Notify, RefusesEveryListedCharacter) {
    // The semicolon is in the list, so validarEmail judges one address at a time and a recipients
    // field must be split before it gets here. The marks appended by code point resemble plain
    // characters that pass: U+02DC and U+02C6 are refused, while the ASCII ~ and ^ are accepted
    // further down.
    const QString recusados = QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&§!()][{}<>+") + QChar(0x02DC) +
                              QChar(0x02C6) + QChar(0x00B4) + QChar(0x00AA) + QChar(0x00BA) + QChar(0x00B9) +
                              QChar(0x00B2) + QChar(0x00B3);
    // Guards the table itself. If the source were read in the wrong encoding, each accented letter
    // would turn into several characters and the total would no longer be 61, so the loop below
    // would be testing something else.
    ASSERT_EQ(recusados.size(), 16 + 16 + 21 + 8);  // letters, upper-case letters, signs, marks
    for (const QChar c : recusados) {
        SCOPED_TRACE(QString(c).toStdString());
        // The character is tried once inside the part before the @ and once after the domain, so a
        // check that looked at one side alone would not pass.
        EXPECT_FALSE(validarEmail(QStringLiteral("fi") + c + QStringLiteral("n@boigordo.com.br")));
        EXPECT_FALSE(validarEmail(QStringLiteral("fin@boigordo.com.br") + c + QStringLiteral("x")));
    }
    // Capital letters are accepted here; lower case is applied when an address is registered, not
    // when it is checked.
    for (const char* aceito : {"fi_n@boigordo.com.br", "fi-n@boigordo.com.br", "fi'n@boigordo.com.br", "fin@boi-gordo.com.br",
                               "f~n@boigordo.com.br", "f^n@boigordo.com.br", "f=n@boigordo.com.br", "FIN@BOIGORDO.COM.BR"}) {
        SCOPED_TRACE(aceito);
        EXPECT_TRUE(validarEmail(QString::fromUtf8(aceito)));
    }
}

// The records are checked in order, each in the order message, sender, subject,
// recipients, addresses; the first fault is the only warning.
TEST(Notify, ChecksTheRecordsOfASendingInOrder) {
    // One row per notice, holding just the fields that are validated. The loop below numbers the
    // records from 1 and names them "Cliente 1", "Cliente 2", which is where the numbers in the
    // expected warnings come from.
    struct Registro {
        const char* mensagem;
        const char* remetente;
        const char* assunto;
        const char* destinatario;
    };
    // Blank text counts as missing: a message of two spaces gives the same warning as an empty
    // one. An empty piece between or after semicolons is an invalid address, not something to
    // skip, whereas a field that is wholly blank gets the separate "informar o Email" warning. A
    // space after a semicolon is allowed, as the first row shows.
    struct Caso {
        const char* nome;
        std::vector<Registro> registros;
        const char* aviso;  // nullptr: every record passes
    } casos[] = {
        {"all well", {{"Olá", "fin@frig.com.br", "Boleto", "fin@boigordo.com.br; dono@boigordo.com.br"}}, nullptr},
        {"the message first", {{"  ", "", "", ""}}, "É Necessário Informar uma Mensagem para a Entidade: 1 - Cliente 1!"},
        {"then the sender", {{"Olá", " ", "", ""}}, "É Necessário Informar o Remetente para a Entidade: 1 - Cliente 1!"},
        {"then the subject", {{"Olá", "fin@frig.com.br", "", ""}}, "É Necessário Informar o Assunto para a Entidade: 1 - Cliente 1!"},
        {"then the recipients", {{"Olá", "fin@frig.com.br", "Boleto", " "}}, "É Necessário informar o Email para a Entidade: 1 - Cliente 1!"},
        {"a trailing semicolon", {{"Olá", "fin@frig.com.br", "Boleto", "fin@boigordo.com.br;"}},
         "Email Inválido para a Entidade: 1 - Cliente 1!"},
        {"a doubled semicolon", {{"Olá", "fin@frig.com.br", "Boleto", "fin@boigordo.com.br;;dono@boigordo.com.br"}},
         "Email Inválido para a Entidade: 1 - Cliente 1!"},
        {"a bad second address", {{"Olá", "fin@frig.com.br", "Boleto", "fin@boigordo.com.br;dono@boigordo"}},
         "Email Inválido para a Entidade: 1 - Cliente 1!"},
        {"the second record's fault", {{"Olá", "fin@frig.com.br", "Boleto", "fin@boigordo.com.br"}, {"Olá", "", "", ""}},
         "É Necessário Informar o Remetente para a Entidade: 2 - Cliente 2!"},
        {"only the first faulty record", {{"", "", "", ""}, {"Olá", "", "", ""}},
         "É Necessário Informar uma Mensagem para a Entidade: 1 - Cliente 1!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new seam for each case, so Texts() holds the warnings of that case alone and the count
        // of one below means something.
        ui::ScriptedSeam seam;
        // Owns the records, while lista beside it stores plain pointers to them. It is declared
        // first, so the records are destroyed after the list that points at them.
        std::vector<std::unique_ptr<TNotificacoes>> registros;
        TListaObjetos<TNotificacoes> lista;
        for (const Registro& r : c.registros) {
            auto n = std::make_unique<TNotificacoes>();
            // The size is read before the record is pushed, so the first record gets 0 + 1 = 1.
            n->chave = static_cast<int>(registros.size()) + 1;
            n->nome = QStringLiteral("Cliente %1").arg(registros.size() + 1);
            n->mensagem = QString::fromUtf8(r.mensagem);
            n->remetente = QString::fromUtf8(r.remetente);
            n->assunto = QString::fromUtf8(r.assunto);
            n->destinatario = QString::fromUtf8(r.destinatario);
            // The pointer goes into the list before n is moved from; in the opposite order n.get()
            // would be null.
            lista.emplace_back(n->chave.toString(), n.get());
            registros.push_back(std::move(n));
        }
        // The result and the warnings are checked together: a valid list must return true in
        // silence, and a faulty one must return false with exactly one message, even when a later
        // record is faulty too.
        EXPECT_EQ(validarListaDeEmail(lista), c.aviso == nullptr);
        EXPECT_EQ(seam.Texts(), c.aviso == nullptr ? QStringList() : QStringList{QString::fromUtf8(c.aviso)});
    }
}

// Base fixture for what ends up in the notice and attachment tables. SetUp seeds the database
// through base and then opens the session Data_Base; the helpers build files and notices in
// memory, notificar writes them, and notificacoes() and anexos() read the tables back as text
// rows. Members are destroyed in reverse order, so the session goes before the database it belongs
// to.
class Outbox : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // The entities are inserted ahead of the addresses and the employee link that refer to
        // them. The addresses use ids 1 to 5 and the sequence is moved to 100, so an address
        // registered by the code under test gets an id above 100 and cannot collide with these.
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
        // The update above matches by user name and changes nothing when there is no such
        // employee. In that case one is inserted, since the operator's address is offered as a
        // sender only through an employee row tied to entity 72.
        if (base.scalar(QStringLiteral("select count(*) from orbex_rh.funcionario where id_entidade = 72")).toInt() == 0)
            base.exec(QStringLiteral("insert into orbex_rh.funcionario (codigo_funcionario, nome, username, id_entidade) "
                                     "values (9072, 'Operador', 'OPERADOR', 72)"));
        Data_Base = base.openSession();
    }

    // Writes a real file into the temporary folder and gives back its path, because sending stores
    // the file's bytes and not just its name.
    QString arquivo(const QString& nome, const QByteArray& bytes) {
        return testsupport::EscreveArquivo(QDir(pasta.path()), nome, bytes);
    }
    // An attachment without an entity goes with any notice; one with an entity goes only with that
    // entity's. The path is not checked here, which lets a test attach a file that does not exist.
    std::unique_ptr<TAnexo> anexo(const QString& caminho, const QVariant& entidade = QVariant()) {
        auto a = std::make_unique<TAnexo>();
        a->nomeArquivo = QFileInfo(caminho).fileName();
        a->caminhoArquivo = caminho;
        a->idEntidade = entidade;
        return a;
    }
    // A complete notice whose texts are still templates. TNotificacoes comes with its own
    // Entidade, so the tags are added to it directly. The list tag is added empty and in lower
    // case while the message has it in upper case: notificar has to match the two and put the file
    // names in its place.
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
    // The column order here is the order of the fields in the expected strings. The creation time
    // differs on each run, so it is reduced to whether it is set, which PostgreSQL writes as "t"
    // at the end of the row.
    QStringList notificacoes() {
        return testsupport::NotificacoesCaixaSaida(base, QStringLiteral(
            "id_processo_notificacao, usuario_criacao, tipo, remetente, destinatario, assunto, "
            "mensagem, enviado, tabela, chave, codigo_empresa, data_criacao is not null"));
    }
    // One row per stored file, as key of the notice, file name and content, so a test sees both
    // where a file was attached and that its bytes arrived.
    QStringList anexos() { return testsupport::AnexosCaixaSaida(base); }

    testsupport::TestDatabase base;
    std::unique_ptr<db::Database> Data_Base;
    // Stands in for the user: answers are queued before the action that will ask for them, and
    // each message shown is recorded. Without a queued answer there is nobody to close a dialog.
    ui::ScriptedSeam seam;
    QTemporaryDir pasta;
};

TEST_F(Outbox, WritesANoticeWithTheFilesOfItsEntity) {
    auto n = notificacao(501, 70);
    // Three files cover the three cases for entity 70: no entity (goes along), entity 99 (left
    // out) and entity 70 (goes along). The one left out must be missing from the text as well as
    // from the table, hence "Tit501.pdf; Meu.pdf" and two rows. Each adicionarAnexo takes over
    // ownership of its file object.
    n->adicionarAnexo(anexo(arquivo(QStringLiteral("Tit501.pdf"), "PDF-501")));
    n->adicionarAnexo(anexo(arquivo(QStringLiteral("Outro.pdf"), "OUTRO"), 99));
    n->adicionarAnexo(anexo(arquivo(QStringLiteral("Meu.pdf"), "MEU"), 70));
    // The list pairs a text key with a plain pointer; n stays the owner and must outlive the call.
    EXPECT_TRUE(notificar({{QStringLiteral("501"), n.get()}}));
    EXPECT_THAT(notificacoes(), ElementsAre("1|OPERADOR|E|financeiro@frigorifico.com.br|fin@boigordo.com.br|Boleto Boi Gordo|"
                                            "Segue Tit501.pdf; Meu.pdf.|0|ORBEX_FIN.TITULO_RECEBER|501|1|t"));
    EXPECT_THAT(anexos(), ElementsAre("501|Tit501.pdf|PDF-501", "501|Meu.pdf|MEU"));
    // notificar itself is silent on success. The confirmation the user sees comes from the
    // composer.
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(Outbox, AFileThatCannotBeReadLeavesNoNotice) {
    auto falha = notificacao(501, 70);
    falha->adicionarAnexo(anexo(arquivo(QStringLiteral("Tit501.pdf"), "PDF-501")));
    // The missing file is placed after a readable one, so the notice already has one good
    // attachment when it fails. Neither the notice nor that first file may remain.
    falha->adicionarAnexo(anexo(pasta.filePath(QStringLiteral("Sumiu.pdf"))));
    auto boa = notificacao(502, 71);
    boa->adicionarAnexo(anexo(arquivo(QStringLiteral("Tit502.pdf"), "PDF-502")));
    // False means that at least one notice failed, not that none was written: notice 502 is stored
    // in this same call. A caller must not resend the whole list on false, or 502 would go out
    // twice.
    EXPECT_FALSE(notificar({{QStringLiteral("501"), falha.get()}, {QStringLiteral("502"), boa.get()}}));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages.at(0).text.startsWith(QStringLiteral("Erro ao gerar Notificação. Erro: ")));
    EXPECT_TRUE(seam.messages.at(0).text.contains(QStringLiteral("Sumiu.pdf")));
    EXPECT_THAT(anexos(), ElementsAre("502|Tit502.pdf|PDF-502"));
    EXPECT_EQ(notificacoes().size(), 1);
}

TEST_F(Outbox, AFailingAttachmentRowRollsItsNoticeBackInsideTheCallersTransaction) {
    // Makes the database refuse the second attachment after the notice and its first file have
    // been accepted. This reaches a later failure than an unreadable file does, and it carries its
    // own message, "Erro ao gerar Anexo Notificação".
    base.exec(QStringLiteral("alter table orbex.notificacao_anexo add constraint sem_zip check (nome_arquivo not like '%.zip')"));
    auto n = notificacao(501, 70);
    n->adicionarAnexo(anexo(arquivo(QStringLiteral("Tit501.pdf"), "PDF-501")));
    n->adicionarAnexo(anexo(arquivo(QStringLiteral("Tudo.zip"), "ZIP")));
    // From here the caller owns a transaction. The row inserted next is a marker for the caller's
    // work, to be looked for at the end.
    Data_Base->StartTransaction();
    db::Query antes(*Data_Base);
    antes.SQL = {QStringLiteral("insert into orbex.clausula_in (chave, numero) values (77, 1)")};
    antes.ExecSQL();
    EXPECT_FALSE(notificar({{QStringLiteral("501"), n.get()}}));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages.at(0).text.startsWith(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ")));
    // The caller's own work survives the notice's failure and commits with its transaction.
    ASSERT_TRUE(Data_Base->InTransaction());
    // PostgreSQL rejects further work in a transaction after an error until something is rolled
    // back, and committing a transaction in that state undoes it all. The marker can therefore
    // survive only if the failed notice was rolled back to a point after the marker's insert and
    // not further.
    Data_Base->Commit();
    EXPECT_TRUE(notificacoes().isEmpty());
    EXPECT_TRUE(anexos().isEmpty());
    // Reads the marker by its own key after the commit. A count of 0 would mean that the notice's
    // rollback took the caller's insert with it.
    db::Query depois(*Data_Base);
    depois.SQL = {QStringLiteral("select count(*) n from orbex.clausula_in where chave = 77")};
    depois.Open();
    EXPECT_EQ(depois.FieldByName(QStringLiteral("N")).AsInteger(), 1);
}

// Outside a caller's transaction each notice is its own: a failing attachment row takes
// its notice back, and the next notice of the list is still written whole.
TEST_F(Outbox, AFailingAttachmentRowOfItsOwnTransactionLeavesNoNoticeAndTheNextIsWritten) {
    // The constraint has to be added again because the fixture, and its database with it, is built
    // anew for each test.
    base.exec(QStringLiteral("alter table orbex.notificacao_anexo add constraint sem_zip check (nome_arquivo not like '%.zip')"));
    auto falha = notificacao(501, 70);
    falha->adicionarAnexo(anexo(arquivo(QStringLiteral("Tit501.pdf"), "PDF-501")));
    falha->adicionarAnexo(anexo(arquivo(QStringLiteral("Tudo.zip"), "ZIP")));
    auto boa = notificacao(502, 71);
    boa->adicionarAnexo(anexo(arquivo(QStringLiteral("Tit502.pdf"), "PDF-502")));
    EXPECT_FALSE(notificar({{QStringLiteral("501"), falha.get()}, {QStringLiteral("502"), boa.get()}}));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages.at(0).text.startsWith(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ")));
    // The failed notice must not leave its transaction open, or the next notice and later work on
    // the session would fall into it. The expected row shows the recipient and client of
    // notificacao(), which are the same whatever entity is passed.
    EXPECT_FALSE(Data_Base->InTransaction());
    EXPECT_THAT(notificacoes(), ElementsAre("1|OPERADOR|E|financeiro@frigorifico.com.br|fin@boigordo.com.br|Boleto Boi Gordo|"
                                            "Segue Tit502.pdf.|0|ORBEX_FIN.TITULO_RECEBER|502|1|t"));
    EXPECT_THAT(anexos(), ElementsAre("502|Tit502.pdf|PDF-502"));
}

// False is also the answer for an empty list, although nothing failed and no error arose, so false
// alone does not tell a caller that something went wrong.
TEST_F(Outbox, AnEmptyListWritesNothing) { EXPECT_FALSE(notificar({})); }

// ---- The composer ----------------------------------------------------------------------------

// The caller's entities, each with its client's name and the list of files as tags.
struct Entidades {
    // The name tag comes first and the file list second, and a later test reads the second tag by
    // its position. The list receives the pointer before e is moved; it stays valid as the vector
    // grows, because only the unique_ptrs are relocated and not the entities.
    void adiciona(int id, const char* razao) {
        auto e = std::make_unique<TEntidade>();
        e->idEntidade = id;
        e->adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), QString::fromUtf8(razao));
        e->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
        lista.emplace_back(QString::number(id), e.get());
        entidades.push_back(std::move(e));
    }
    std::vector<std::unique_ptr<TEntidade>> entidades;
    TListaObjetos<TEntidade> lista;
};

// The recipients grid as "marked|code|name|e-mail" rows; the current row kept.
QStringList gradeDe(TF_Notify& notify) {
    QStringList r;
    db::DataSet& d = notify.mtDestinatarios;
    // Walking the rows moves the current row, and tests edit or pick an address on it, so a plain
    // read must put it back.
    const db::Bookmark marca = d.GetBookmark();
    // The four values are passed to one arg() call, which fills the places in a single pass.
    // Chained calls could take a "%2" inside a name or address for a placeholder.
    for (d.First(); !d.Eof(); d.Next())
        r << QStringLiteral("%1|%2|%3|%4").arg(d.FieldByName(QStringLiteral("SELECIONADO")).AsString(),
                                              d.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString(),
                                              d.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                                              d.FieldByName(QStringLiteral("EMAIL")).AsString());
    // A data set without a valid position, such as an empty one, has no row to go back to.
    if (d.BookmarkValid(marca)) d.GotoBookmark(marca);
    return r;
}

// Adds a composer opened for process 1 with two recipients. The caller gives short names in its
// tags ("Boi Gordo") while the database has the full ones ("Casa de Carnes Boi Gordo"), so an
// expected text shows which source it came from: subjects use the tag, the grid and the warnings
// use the database.
class Composer : public Outbox {
protected:
    // The base SetUp runs first because the composer looks up recipients, addresses and senders as
    // soon as gerenciarNotificacoes is called.
    void SetUp() override {
        Outbox::SetUp();
        chamador.adiciona(70, "Boi Gordo");
        chamador.adiciona(71, "Açougue");
        notify = ui::Create<TF_Notify>(nullptr);
        notify->gerenciarNotificacoes(1, QStringLiteral("ORBEX_VEN.ENTIDADE"), chamador.lista, 1, true);
    }
    // The form is freed here, while the caller's entities, the session and the database still
    // exist; the fixture's members are destroyed only afterwards.
    void TearDown() override { notify->Free(); }

    QStringList grade() { return gradeDe(*notify); }

    Entidades chamador;
    // A shorter name for the list inside chamador, not a copy. It must be declared after chamador,
    // as members are initialized in declaration order.
    TListaObjetos<TEntidade>& lista = chamador.lista;
    TF_Notify* notify = nullptr;
};

TEST_F(Composer, FillsRecipientsAndSendersAndSendsOneNoticePerMarkedRow) {
    // Addresses of the process's type are joined with ";" into one row per entity. The purchasing
    // address of entity 70 is left out, since process 1 works with type FI.
    EXPECT_THAT(grade(), ElementsAre("1|7070|Casa de Carnes Boi Gordo|fin@boigordo.com.br;cobranca@boigordo.com.br",
                                     "1|7171|Açougue Central|contas@acougue.com.br"));
    // The sender set on the process comes first, followed by the addresses of the operator's own
    // entity.
    EXPECT_EQ(notify->cbRemetente->Items(),
              QStringList({"financeiro@frigorifico.com.br", "operador@frigorifico.com.br"}));
    EXPECT_EQ(notify->meMensagens->height(), 248);

    // The composer keeps its own copy of what it is given: this object is reused below with
    // another name and path, and the notices still carry "Tit501.pdf" with the first file's bytes.
    TAnexo a;
    a.nomeArquivo = QStringLiteral("Tit501.pdf");
    a.caminhoArquivo = arquivo(QStringLiteral("Tit501.pdf"), "PDF-501");
    a.tamanhoArquivo = notify->getTamanhoArquivoFormatado(a.caminhoArquivo.toString());
    // Entity 0 means that the file goes to all recipients, so both notices below have it.
    EXPECT_TRUE(notify->adicionarAnexo(a, 0));
    // A duplicate is recognised by its name, ignoring case and folder. The second path does not
    // exist, yet the sole complaint is about the name, so the name is compared before the file
    // matters.
    a.caminhoArquivo = QStringLiteral("/outra/pasta/TIT501.PDF");
    a.nomeArquivo = QStringLiteral("TIT501.PDF");
    EXPECT_FALSE(notify->adicionarAnexo(a, 0));
    EXPECT_EQ(seam.Texts(), QStringList{"ATENÇÃO: O Arquivo \" TIT501.PDF\" já foi anexado. Por favor verifique."});

    // The second row gets a typed extra address; the sending registers it.
    db::DataSet& d = notify->mtDestinatarios;
    d.Last();
    d.Edit();
    // The typed address has capitals and a blank before it. The notice keeps the recipients
    // exactly as typed, while the registered address is trimmed and lower-cased, and the known one
    // is not added a second time.
    d.FieldByName(QStringLiteral("EMAIL")).SetAsString(QStringLiteral("contas@acougue.com.br; Dono@Acougue.com.br"));
    d.Post();
    notify->edtAssunto->SetText(QStringLiteral("Boleto <CLIENTE_RAZAO_SOCIAL>"));
    notify->meMensagens->SetText(QStringLiteral("Segue <LISTA_ANEXO>."));
    // The answer is queued before the click because the question is asked and answered while
    // Click() is running.
    seam.AnswerMessage(ui::mrYes);
    notify->btnEnviar->Click();

    // The first text is the duplicate warning from the attaching above, so it is skipped.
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

// The question comes before the checks, so each attempt needs its own queued Yes. The first
// attempt stops at the subject of the first marked row; the second has no marked row and never
// gets as far as the subject, which is still empty.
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
    // Inverting a grid with no marks must mark both rows, which also shows that the failed
    // sendings did not disturb the recipients.
    notify->b_InverterSelecao->Click();
    const QStringList marcados = grade();
    ASSERT_EQ(marcados.size(), 2);
    EXPECT_TRUE(marcados.at(0).startsWith(QStringLiteral("1|")) && marcados.at(1).startsWith(QStringLiteral("1|")));
    EXPECT_TRUE(notificacoes().isEmpty());
}


// The addresses of a sending registered under the entity and the process's type.
TEST_F(Outbox, RegistersTheAddressesUsedOnceInLowerCaseUnderTheProcesssType) {
    auto* notify = ui::Create<TF_Notify>(nullptr);
    // No recipients are needed: the call is made to set the process, and with it the address type
    // under which gravarEmailsEntidade registers.
    TListaObjetos<TEntidade> nenhuma;
    notify->gerenciarNotificacoes(1, QStringLiteral("ORBEX_VEN.ENTIDADE"), nenhuma, 1, false);
    auto n = notificacao(70, 70);
    // Traced through: the first two pieces are the same address after trimming, removing the line
    // break and lower-casing, so one row is added. "compras@" exists, but as CP, so an FI row is
    // added beside it. "FIN@" is already there as FI and adds nothing, and the empty pieces are
    // skipped, unlike in the validation before a sending.
    n->destinatario = QStringLiteral(" Novo@BoiGordo.com.br;novo@boigordo.com.br\r\n; compras@boigordo.com.br;FIN@boigordo.com.br;; ");
    auto pessoal = notificacao(71, 71);
    pessoal->destinatario = QStringLiteral("contas@acougue.com.br");
    notify->gravarEmailsEntidade({{QStringLiteral("70"), n.get()}});
    // The same form is switched to another process, whose type is PE. The address of entity 71
    // exists as FI and is now registered a second time under PE, so an address is unique per
    // entity and type, not per entity.
    notify->gerenciarNotificacoes(3, QStringLiteral("ORBEX_VEN.ENTIDADE"), nenhuma, 1, false);
    notify->gravarEmailsEntidade({{QStringLiteral("71"), pessoal.get()}});
    notify->Free();
    // Four seeded rows plus three new ones. The seeded rows appear unchanged, so registering adds
    // addresses and does not replace the ones already there.
    EXPECT_EQ(testsupport::LinhasAgregadas(base, QStringLiteral(
                  "select string_agg(id_entidade || '|' || tipo_mail || '|' || email, e'\n' order by id_entidade, tipo_mail, email) "
                  "from orbex_ven.entidade_email where id_entidade in (70, 71)")),
              QStringList({"70|CP|compras@boigordo.com.br", "70|FI|cobranca@boigordo.com.br", "70|FI|compras@boigordo.com.br",
                           "70|FI|fin@boigordo.com.br", "70|FI|novo@boigordo.com.br", "71|FI|contas@acougue.com.br",
                           "71|PE|contas@acougue.com.br"}));
    // The new id came from the sequence, which SetUp had moved to 100.
    EXPECT_GT(base.scalar(QStringLiteral("select min(id_entidade_email) from orbex_ven.entidade_email where email = 'novo@boigordo.com.br'"))
                  .toInt(), 100);
}

// ---- The composer on the demo plant --------------------------------------------------------
//   Cláudio Roberto Lemes (entity 213, code 1213): "FI" claudio.lemes@ and contas@fazendalemes,
//   one address of each other type; Wanderley Rodrigues Prado (214, 1214): "FI" and "CP".
//   Processes 1 (financeiro@frigorificomodelo) and 2 (compras@frigorificomodelo); the demo
//   login's entity 264 with operador@ and cobranca@frigorificomodelo.com.br.

class ComposerDemo : public ::testing::Test {
protected:
    // No form is made here: most tests open one through abre() with the process they need, and the
    // attachment test needs one that is not shown yet.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        Data_Base = base.openSession();
        chamador.adiciona(213, "Cláudio");
        chamador.adiciona(214, "Wanderley");
        // Replaces the program that would open a file with a recorder that reports success, so a
        // double click starts nothing on the machine running the tests.
        setAbridorArquivos([this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        });
    }
    void TearDown() override {
        // When a test fails, the messages shown so far are added to the report, since an
        // unexpected warning often explains the failure better than the comparison does.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        if (notify != nullptr) notify->Free();
        // The search dialog the composer made went with it.
        EXPECT_EQ(F_PesquisaGlobal2, nullptr);
        // The recorder holds a pointer to this fixture and is kept outside it. It has to be
        // cleared, or a later test that opens a file would call into a destroyed object.
        setAbridorArquivos({});
    }

    // Opens a new composer for the process, freeing the earlier one so that two never exist
    // together. Marks, texts and attachments start afresh each time, while the caller's entities
    // are reused.
    void abre(double processo) {
        if (notify != nullptr) notify->Free();
        notify = ui::Create<TF_Notify>(nullptr);
        notify->gerenciarNotificacoes(processo, QStringLiteral("ORBEX_VEN.ENTIDADE"), lista, 1, true);
        notify->Show();
    }
    QStringList grade() { return gradeDe(*notify); }
    // The mark is the first character of each grid row, so one character is all that has to be
    // kept.
    QStringList marcas() {
        QStringList r;
        for (const QString& linha : grade()) r << linha.left(1);
        return r;
    }
    QStringList anexosVistos() {
        QStringList r;
        // Cell takes the column first and the row second: 0 is the file name and 1 its size. The
        // setCurrentCell calls further down take the row first.
        for (int i = 0; i < notify->lvAnexos->RowCount(); ++i)
            r << notify->lvAnexos->Cell(0, i) + QStringLiteral("|") + notify->lvAnexos->Cell(1, i);
        return r;
    }
    QString arquivo(const QString& nome, const QByteArray& bytes) {
        return testsupport::EscreveArquivo(QDir(pasta.path()), nome, bytes);
    }
    // The rows the shared search dialog shows, its preselected column and operator, and
    // the row it answers with (located by its first column).
    void escolhe(const QString& valor, QStringList* linhas = nullptr) {
        // This runs later, when the dialog opens during the click, so escolhe must be called
        // before the click. The value is captured by copy, but linhas is a pointer, and the list
        // behind it must still exist at that time.
        seam.OnShowModal([this, valor, linhas](QWidget&) {
            db::Query& q = F_PesquisaGlobal2->Query;
            if (linhas != nullptr) {
                // Rows are appended, not replaced, and one more entry with the chosen column and
                // operator follows them. A caller that uses the list twice has to clear it, and
                // its size is the number of rows plus one.
                for (q.First(); !q.Eof(); q.Next()) {
                    QStringList campos;
                    for (int i = 0; i < q.FieldCount(); ++i) campos << q.Fields(i).AsString();
                    *linhas << campos.join(QLatin1Char('|'));
                }
                *linhas << F_PesquisaGlobal2->ComboBox1->Text() + QStringLiteral("/") + F_PesquisaGlobal2->ComboBox2->Text();
            }
            // An empty value stands for cancelling. The casts give both returns the type int, as a
            // lambda without a declared return type needs.
            if (valor.isEmpty()) return static_cast<int>(ui::mrCancel);
            // The composer reads its answer from the row on which the query stands, so the query
            // is moved there before the dialog is accepted.
            EXPECT_TRUE(q.Locate(q.Fields(0).FieldName(), valor));
            return static_cast<int>(ui::mrOk);
        });
    }
    QStringList notificacoes() {
        return testsupport::NotificacoesCaixaSaida(base, QStringLiteral(
            "id_processo_notificacao, usuario_criacao, tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, chave, "
            "codigo_empresa"));
    }

    testsupport::TestDatabase base{testsupport::TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> Data_Base;
    ui::ScriptedSeam seam;
    QTemporaryDir pasta;
    Entidades chamador;
    TListaObjetos<TEntidade>& lista = chamador.lista;
    TF_Notify* notify = nullptr;
    QStringList abertos;
};

// The address type follows the process. Entity 213 has no purchasing address, so under process 2
// it stays in the grid, marked, with an empty e-mail. Process 8 has no type: both e-mails are
// empty and no process sender is listed. Whatever comes first in the sender list is preselected.
TEST_F(ComposerDemo, ListsRecipientsAndSendersByTheProcesssType) {
    const struct {
        double processo;
        QStringList grade;
        QStringList remetentes;
    } casos[] = {
        {1,
         {"1|1213|Cláudio Roberto Lemes|claudio.lemes@fazendalemes.com.br;contas@fazendalemes.com.br",
          "1|1214|Wanderley Rodrigues Prado|financeiro@wanderleyprado.com.br"},
         {"financeiro@frigorificomodelo.com.br", "operador@frigorificomodelo.com.br", "cobranca@frigorificomodelo.com.br"}},
        {2,
         {"1|1213|Cláudio Roberto Lemes|", "1|1214|Wanderley Rodrigues Prado|compras@wanderleyprado.com.br"},
         {"compras@frigorificomodelo.com.br", "operador@frigorificomodelo.com.br", "cobranca@frigorificomodelo.com.br"}},
        {8, {"1|1213|Cláudio Roberto Lemes|", "1|1214|Wanderley Rodrigues Prado|"},
         {"operador@frigorificomodelo.com.br", "cobranca@frigorificomodelo.com.br"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.processo);
        abre(c.processo);
        EXPECT_EQ(grade(), c.grade);
        EXPECT_EQ(notify->cbRemetente->Items(), c.remetentes);
        EXPECT_EQ(notify->cbRemetente->Text(), c.remetentes.first());
    }
    // Without the attachment panel the message takes its room.
    notify->gerenciarNotificacoes(1, QStringLiteral("ORBEX_VEN.ENTIDADE"), lista, 1, false);
    EXPECT_FALSE(notify->pnlAnexo->Visible());
    // The box is 130 taller than with the panel. Calling again with the panel must bring it back
    // to 248, so the height may not add up over repeated calls on the same form.
    EXPECT_EQ(notify->meMensagens->height(), 378);
    notify->gerenciarNotificacoes(1, QStringLiteral("ORBEX_VEN.ENTIDADE"), lista, 1, true);
    EXPECT_TRUE(notify->pnlAnexo->Visible());
    EXPECT_EQ(notify->meMensagens->height(), 248);
}

TEST_F(ComposerDemo, SelectsPicksAddressesAndPresetsTheSubject) {
    abre(1);
    notify->b_DesmarcarTodos->Click();
    EXPECT_EQ(marcas(), QStringList({"0", "0"}));
    notify->b_SelecionarTodos->Click();
    EXPECT_EQ(marcas(), QStringList({"1", "1"}));
    // A tick in the grid is posted at once.
    QAbstractItemModel* modelo = notify->grdDestinatarios->View()->model();
    // Sets the check state through the model, the way a click on the box does. The state test
    // after it matters because a row left in edit would hold a mark not yet posted.
    ASSERT_TRUE(modelo->setData(modelo->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(notify->mtDestinatarios.State(), db::DataSetState::Browse);
    EXPECT_EQ(marcas(), QStringList({"1", "0"}));
    notify->b_InverterSelecao->Click();
    EXPECT_EQ(marcas(), QStringList({"0", "1"}));
    EXPECT_TRUE(notify->grdDestinatarios->Columns(1)->ReadOnly());
    EXPECT_TRUE(notify->grdDestinatarios->Columns(2)->ReadOnly());
    EXPECT_FALSE(notify->grdDestinatarios->Columns(3)->ReadOnly());

    // The picker offers the first row's addresses of the other types and appends the one chosen.
    notify->mtDestinatarios.First();
    QStringList oferecidos;
    escolhe(QStringLiteral("claudio@fazendalemes.com.br"), &oferecidos);
    notify->btnEmailDestinatario->Click();
    // Process 1 already lists the two FI addresses of entity 213 in the grid, so the other five
    // are offered. The last entry is the dialog's preselected column and operator.
    EXPECT_THAT(oferecidos, UnorderedElementsAre("faturamento@fazendalemes.com.br|Faturamento", "claudio@fazendalemes.com.br|Comercial",
                                                 "export@fazendalemes.com.br|Exportação", "claudio.lemes@gmail.com.br|Pessoal",
                                                 "arquivos@fazendalemes.com.br|Transferencia de Arquivos", "Tipo de Email/Finalizado"));
    // The chosen address is joined with ";" and the row's mark stays at 0: picking an address does
    // not select the recipient.
    EXPECT_EQ(grade().first(), QStringLiteral("0|1213|Cláudio Roberto Lemes|claudio.lemes@fazendalemes.com.br;"
                                              "contas@fazendalemes.com.br;claudio@fazendalemes.com.br"));
    EXPECT_EQ(notify->mtDestinatarios.State(), db::DataSetState::Browse);
    // Cancelled, nothing changes; on an empty e-mail the address becomes it.
    escolhe(QString());
    notify->btnEmailDestinatario->Click();
    // Two semicolons are the three addresses from the pick before, so cancelling added none.
    EXPECT_EQ(grade().first().count(u';'), 2);
    abre(2);
    notify->mtDestinatarios.First();
    oferecidos.clear();
    escolhe(QStringLiteral("contas@fazendalemes.com.br"), &oferecidos);
    notify->btnEmailDestinatario->Click();
    // Under process 2 the addresses of the purchasing type and those of entity 214 stay out, while
    // the FI address of entity 213, which process 1 would not offer, is now available.
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("compras@wanderleyprado.com.br|Compras")));
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("contas@fazendalemes.com.br|Financeiro")));
    // The e-mail was empty, so no separator is put in front. A leading ";" would make an empty
    // address, which the validation refuses.
    EXPECT_EQ(grade().first(), QStringLiteral("1|1213|Cláudio Roberto Lemes|contas@fazendalemes.com.br"));

    // A process of no type offers every address of the entity.
    abre(8);
    notify->mtDestinatarios.First();
    oferecidos.clear();
    escolhe(QString(), &oferecidos);
    notify->btnEmailDestinatario->Click();
    // Seven addresses, two FI and five of other types, plus the entry for column and operator.
    EXPECT_EQ(oferecidos.size(), 7 + 1);
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("contas@fazendalemes.com.br|Financeiro")));

    // The automatic texts of the process: the subject replaced, the message one line longer.
    abre(1);
    notify->edtAssunto->SetText(QStringLiteral("digitado"));
    notify->meMensagens->SetText(QStringLiteral("Bom dia."));
    QStringList textos;
    escolhe(QStringLiteral("9701"), &textos);
    notify->btnLocalizarAssunto->Click();
    // Three texts plus the entry for column and operator, which is taken off before the rows are
    // compared.
    ASSERT_EQ(textos.size(), 4);
    EXPECT_EQ(textos.takeLast(), QStringLiteral("Assunto/Finalizado"));
    QStringList codigos;
    // Keeps the first two fields, code and subject, and drops whatever columns follow.
    for (const QString& t : textos) codigos << t.section(u'|', 0, 1);
    EXPECT_THAT(codigos, UnorderedElementsAre("1|Boleto - <EMPRESA_RAZAO_SOCIAL> - NF <TITULO_NUMERO_NOTA>",
                                              "9701|Aviso de vencimento - <EMPRESA_RAZAO_SOCIAL>",
                                              "9702|Títulos em atraso - <CLIENTE_RAZAO_SOCIAL>"));
    // The tags remain in the subject. They are replaced at sending, once per recipient, because
    // their values differ from one entity to the next.
    EXPECT_EQ(notify->edtAssunto->Text(), QStringLiteral("Aviso de vencimento - <EMPRESA_RAZAO_SOCIAL>"));
    EXPECT_EQ(notify->meMensagens->Lines(),
              QStringList({"Bom dia.", "O título da nota fiscal <TITULO_NUMERO_NOTA> vence em <TITULO_DATA_VENCIMENTO>."}));
}

TEST_F(ComposerDemo, AttachesListsOpensAndRemovesFiles) {
    notify = ui::Create<TF_Notify>(nullptr);
    notify->gerenciarNotificacoes(1, QStringLiteral("ORBEX_VEN.ENTIDADE"), lista, 1, true);
    // Files the caller adds before showing are listed when the form shows.
    TAnexo boleto;
    boleto.nomeArquivo = QStringLiteral("Boleto213.pdf");
    // 1536 bytes are 1.5 times 1024, which the list shows as "1,5 Kb".
    boleto.caminhoArquivo = arquivo(QStringLiteral("Boleto213.pdf"), QByteArray(1536, 'b'));
    boleto.tamanhoArquivo = getTamanhoArquivoFormatado(boleto.caminhoArquivo.toString());
    EXPECT_TRUE(notify->adicionarAnexo(boleto, 213));
    // The file is already held by the composer, but the visible list is filled when the form
    // shows; before that it has no rows.
    EXPECT_EQ(notify->lvAnexos->RowCount(), 0);
    notify->Show();
    EXPECT_EQ(anexosVistos(), QStringList{"Boleto213.pdf|1,5 Kb"});

    seam.AnswerFile(arquivo(QStringLiteral("Contrato.txt"), "contrato"));
    notify->btnAnexarArquivo->Click();
    ASSERT_EQ(seam.fileDialogs.size(), 1u);
    EXPECT_EQ(anexosVistos(), QStringList({"Boleto213.pdf|1,5 Kb", "Contrato.txt|8 bytes"}));
    // The same name from another folder, in other case, is refused.
    QDir(pasta.path()).mkdir(QStringLiteral("outra"));
    // The second file goes into a subfolder, so it cannot overwrite the first one where file names
    // ignore case.
    seam.AnswerFile(arquivo(QStringLiteral("outra/BOLETO213.PDF"), "outro"));
    notify->btnAnexarArquivo->Click();
    EXPECT_EQ(seam.Texts(), QStringList{"ATENÇÃO: O Arquivo \" BOLETO213.PDF\" já foi anexado. Por favor verifique."});
    EXPECT_EQ(anexosVistos().size(), 2);
    // A file gone before it was picked, or a cancelled dialog, adds nothing.
    seam.AnswerFile(pasta.filePath(QStringLiteral("nao-existe.pdf")));
    notify->btnAnexarArquivo->Click();
    // An empty file name is how the seam plays a cancelled dialog.
    seam.AnswerFile(QString());
    notify->btnAnexarArquivo->Click();
    EXPECT_EQ(anexosVistos().size(), 2);

    // Row 1, column 0: the second file. The list shows bare names, yet the opener must receive the
    // full path.
    notify->lvAnexos->setCurrentCell(1, 0);
    notify->lvAnexosDblClick(notify->lvAnexos);
    EXPECT_EQ(abertos, QStringList{pasta.filePath(QStringLiteral("Contrato.txt"))});

    notify->lvAnexos->setCurrentCell(0, 0);
    notify->btnRemoverAnexo->Click();
    EXPECT_EQ(anexosVistos(), QStringList{"Contrato.txt|8 bytes"});
    // Removing a file must take it out of listaAnexos as well as the visible list, since a file
    // left behind there would still be sent. The key of an entry is the file name.
    ASSERT_EQ(notify->listaAnexos.size(), 1u);
    EXPECT_EQ(notify->listaAnexos.front().first, QStringLiteral("Contrato.txt"));
}

TEST_F(ComposerDemo, SendsOnlyWhenEverythingIsRight) {
    abre(1);
    TAnexo boleto;
    boleto.nomeArquivo = QStringLiteral("Boleto213.pdf");
    boleto.caminhoArquivo = arquivo(QStringLiteral("Boleto213.pdf"), "PDF-213");
    // Boleto213.pdf belongs to entity 213 alone and Contrato.txt, attached with 0, to all. The two
    // notices must therefore name and carry different files.
    notify->adicionarAnexo(boleto, 213);
    TAnexo contrato;
    contrato.nomeArquivo = QStringLiteral("Contrato.txt");
    contrato.caminhoArquivo = arquivo(QStringLiteral("Contrato.txt"), "contrato");
    notify->adicionarAnexo(contrato, 0);
    notify->meMensagens->SetText(QStringLiteral("Prezado <cliente_razao_social>, seguem <LISTA_ANEXO>."));

    // Answered No: nothing.
    seam.AnswerMessage(ui::mrNo);
    notify->btnEnviar->Click();
    EXPECT_EQ(seam.Texts(), QStringList{"Deseja Enviar as Notificações?"});
    EXPECT_TRUE(notify->Visible());

    // No row marked: the warning, the form stays open.
    notify->b_DesmarcarTodos->Click();
    seam.AnswerMessage(ui::mrYes);
    notify->btnEnviar->Click();
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."));
    EXPECT_TRUE(notify->Visible());

    // No subject: the warning for the first marked row, the form closed, nothing written.
    notify->b_SelecionarTodos->Click();
    seam.AnswerMessage(ui::mrYes);
    // A failed check closes the form, whereas having no marked row leaves it open. The contents
    // survive the closing: the form is shown again below and sends with the same files and
    // message.
    notify->btnEnviar->Click();
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("É Necessário Informar o Assunto para a Entidade: 213 - Cláudio Roberto Lemes!"));
    EXPECT_FALSE(notify->Visible());
    EXPECT_TRUE(notificacoes().isEmpty());

    // Everything right: one notice per marked row, each with the files of its entity;
    // the typed address registered; the caller's entities and the composer's files intact.
    notify->Show();
    // Drops the messages of the three attempts above, so the list compared after the click belongs
    // to this sending alone.
    seam.messages.clear();
    notify->edtAssunto->SetText(QStringLiteral("Cobrança <CLIENTE_RAZAO_SOCIAL>"));
    // Picks the second sender, so the notices prove that the chosen address is used and not the
    // preselected one of the process.
    notify->cbRemetente->SetItemIndex(1);
    db::DataSet& d = notify->mtDestinatarios;
    d.Last();
    d.Edit();
    d.FieldByName(QStringLiteral("EMAIL")).SetAsString(QStringLiteral("financeiro@wanderleyprado.com.br;Dono@WanderleyPrado.com.br"));
    d.Post();
    seam.AnswerMessage(ui::mrYes);
    notify->btnEnviar->Click();
    EXPECT_EQ(seam.Texts(), QStringList({"Deseja Enviar as Notificações?", "Notificações Geradas com Sucesso!"}));
    EXPECT_THAT(notificacoes(),
                ElementsAre("1|OPERADOR|E|operador@frigorificomodelo.com.br|claudio.lemes@fazendalemes.com.br;"
                            "contas@fazendalemes.com.br|Cobrança Cláudio|Prezado Cláudio, seguem Boleto213.pdf; Contrato.txt.|0|"
                            "ORBEX_VEN.ENTIDADE|213|1",
                            "1|OPERADOR|E|operador@frigorificomodelo.com.br|financeiro@wanderleyprado.com.br;"
                            "Dono@WanderleyPrado.com.br|Cobrança Wanderley|Prezado Wanderley, seguem Contrato.txt.|0|"
                            "ORBEX_VEN.ENTIDADE|214|1"));
    EXPECT_THAT(testsupport::AnexosCaixaSaida(base),
                ElementsAre("213|Boleto213.pdf|PDF-213", "213|Contrato.txt|contrato", "214|Contrato.txt|contrato"));
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_ven.entidade_email where id_entidade = 214 and tipo_mail = 'FI' "
                                         "and email = 'dono@wanderleyprado.com.br'")).toInt(), 1);
    EXPECT_FALSE(notify->Visible());
    // Sending gives the notices files of their own and leaves the composer's list as it was.
    EXPECT_EQ(notify->listaAnexos.size(), 2u);
    // Position 1 is the file list tag, added empty by adiciona. After the sending it holds the
    // names worked out for entity 214, without Boleto213.pdf. Reading it also shows that the
    // entity was not destroyed along with its notice.
    EXPECT_EQ(chamador.entidades.at(1)->ListaTags.at(1)->valor.toString(), QStringLiteral("Contrato.txt"));
}

// A file that vanished after it was attached: that notice is rolled back with the
// message, the next is written, and no success is claimed.
TEST_F(ComposerDemo, AFileGoneBeforeTheSendingFailsOnlyItsNotice) {
    abre(1);
    TAnexo boleto;
    boleto.nomeArquivo = QStringLiteral("Boleto213.pdf");
    boleto.caminhoArquivo = arquivo(QStringLiteral("Boleto213.pdf"), "PDF-213");
    notify->adicionarAnexo(boleto, 213);
    // Attaching recorded the path and not the content, so the file can still disappear before the
    // sending reads it.
    QFile::remove(boleto.caminhoArquivo.toString());
    notify->edtAssunto->SetText(QStringLiteral("Cobrança"));
    notify->meMensagens->SetText(QStringLiteral("Segue."));
    seam.AnswerMessage(ui::mrYes);
    notify->btnEnviar->Click();
    // The question and one error: a success message after a partial failure would be a third text.
    ASSERT_EQ(seam.Texts().size(), 2);
    EXPECT_TRUE(seam.Texts().at(1).startsWith(QStringLiteral("Erro ao gerar Notificação. Erro: ")));
    EXPECT_EQ(notificacoes().size(), 1);
    // The row ends in key and company, so the remaining notice is that of entity 214. The form
    // closes although one notice failed.
    EXPECT_TRUE(notificacoes().at(0).endsWith(QStringLiteral("|214|1")));
    EXPECT_FALSE(notify->Visible());
}

}  // namespace

namespace {

// A sequence that cannot be taken ends the sending in "Erro: " with nothing written, and
// the composer stays open for another try.
TEST_F(ComposerDemo, AFailureWhileSendingLeavesTheComposerOpen) {
    abre(1);
    // The sequence is needed before a notice can be written, so this failure ends the whole
    // sending instead of one notice. Unlike an unreadable file, it leaves the form visible with
    // its texts. The drop affects this test's database alone.
    base.exec(QStringLiteral("DROP SEQUENCE orbex.sq_notificacao"));
    notify->edtAssunto->SetText(QStringLiteral("Cobrança"));
    notify->meMensagens->SetText(QStringLiteral("Segue."));
    seam.AnswerMessage(ui::mrYes);
    notify->btnEnviar->Click();
    EXPECT_EQ(seam.Texts(), QStringList({"Deseja Enviar as Notificações?", "Erro: Sequence ORBEX.SQ_NOTIFICACAO não existe!"}));
    EXPECT_TRUE(notify->Visible());
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex.notificacao")).toInt(), 0);
}

}  // namespace
