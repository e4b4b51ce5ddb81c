// The module's life in the host, driven in-process with the scripted seam and fixed
// clocks: the session-table handshake, DBSync, both ways of opening the main window
// and what LibExit frees. (test_faturamento_e2e loads the built library as the host
// does.)

#include "src/frame/U_Biblioteca.h"

#include <memory>

#include <QApplication>
#include <QPointer>
#include <QThread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Translation.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/forms/C_PesquisaGlobal5Report.h"
#include "src/frame/U_Datamodule_Library.h"
#include "src/frame/U_Erro.h"
#include "src/frame/U_ORBEX.h"
#include "tests/frame/PrintQt.h"
#include "tests/support/TestDatabase.h"

namespace {

using PgConn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

// The host's own connection: the plant's login with the application role.
PgConn conectaComoHost(const testsupport::TestDatabase& base, const QString& login = QStringLiteral("operador"))
{
    const QByteArray conninfo = base.libpqConnInfo(login);
    PgConn conn(PQconnectdb(conninfo.constData()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(conn.get()));
    PQclear(PQexec(conn.get(), "SET ROLE orbex_user"));
    return conn;
}

class BibliotecaTest : public ::testing::Test {
protected:
    void TearDown() override {
        faturamento::LibExit();
        faturamento::FinalizaModulo();
        faturamento::setRelogioEstacao({});
        setServerClock({});
        ui::SetActiveLanguage(1);
    }

    // A hand-over row as the host writes it, on its own connection.
    static void linhaSessao(PGconn* conexao, const QString& nome, const QString& valor, double ordem) {
        const QByteArray n = nome.toUtf8(), v = valor.toUtf8(), o = QByteArray::number(ordem);
        const char* valores[] = {n.constData(), v.constData(), o.constData()};
        std::unique_ptr<PGresult, decltype(&PQclear)> res(
            PQexecParams(conexao, "insert into orbex.orbex_session (name, c_value, n_value) values ($1, $2, $3)", 3,
                         nullptr, valores, nullptr, nullptr, 0),
            &PQclear);
        ASSERT_EQ(PQresultStatus(res.get()), PGRES_COMMAND_OK) << PQerrorMessage(conexao);
    }
    void linhaSessao(const QString& nome, const QString& valor, double ordem) { linhaSessao(host.get(), nome, valor, ordem); }
    qint64 count(const QString& sql) { return base.scalar(sql).toLongLong(); }
    // Every hand-over row of every connection, as the table holds them.
    qint64 linhasGuardadas(const QString& condicao = QStringLiteral("true")) {
        return count(QStringLiteral("select count(*) from orbex.orbex_session_processo where ") + condicao);
    }

    testsupport::TestDatabase base;
    PgConn host = conectaComoHost(base);
    ui::ScriptedSeam seam;
};

TEST_F(BibliotecaTest, ParametrosNaOrdemDeNValueESemOPrefixo) {
    linhaSessao(QStringLiteral("*BDE*SERVER NAME"), QStringLiteral("orbex_demo"), 3);
    linhaSessao(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    linhaSessao(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("7"), 2);
    linhaSessao(QStringLiteral("*BDE*A*BDE*B"), QStringLiteral("x"), 4);
    linhaSessao(QStringLiteral("*bde*MINUSCULAS"), QStringLiteral("y"), 5);
    linhaSessao(QStringLiteral("X*BDE*OUTRO MODULO"), QStringLiteral("z"), 0);
    db::Database sessao(QStringLiteral("Data_Base"));
    sessao.SetHandle(reinterpret_cast<std::intptr_t>(host.get()));

    const QString parametros = faturamento::LeParametrosSessaoBDE(sessao);

    EXPECT_EQ(parametros, "LANGUAGE=2\nDEFAULT COMPANY=7\nSERVER NAME=orbex_demo\nAB=x");
    // The module's rows are gone; a row with anything before "*BDE*", and one whose
    // prefix differs in case, stay.
    EXPECT_EQ(linhasGuardadas(QStringLiteral("name like '*BDE*%'")), 0);
    EXPECT_EQ(linhasGuardadas(), 2);
}

TEST_F(BibliotecaTest, SemLinhasAListaFicaVazia) {
    auto sessao = base.openSession();
    EXPECT_EQ(faturamento::LeParametrosSessaoBDE(*sessao), "");
}

// Two workstations start together: each module reads its own host's rows (with its
// password) and deletes only those; another login sees none of them and may not
// read the table behind the view at all.
TEST_F(BibliotecaTest, CadaConexaoLeSoAsSuasLinhasDePassagem) {
    PgConn segundoHost = conectaComoHost(base);
    linhaSessao(host.get(), QStringLiteral("*BDE*USER NAME"), QStringLiteral("operador"), 1);
    linhaSessao(segundoHost.get(), QStringLiteral("*BDE*USER NAME"), QStringLiteral("jcarvalho"), 1);
    linhaSessao(host.get(), QStringLiteral("*BDE*PASSWORD"), QStringLiteral("senha-do-operador"), 2);
    linhaSessao(segundoHost.get(), QStringLiteral("*BDE*PASSWORD"), QStringLiteral("senha-do-comprador"), 2);
    // A host that wrote its rows and went away before loading the module.
    PgConn abandonado = conectaComoHost(base);
    linhaSessao(abandonado.get(), QStringLiteral("*BDE*PASSWORD"), QStringLiteral("esquecida"), 1);
    const int pidAbandonado = PQbackendPID(abandonado.get());
    abandonado.reset();

    // Another login, with the application role, reads none of them.
    PgConn outroLogin = conectaComoHost(base, QStringLiteral("jcarvalho"));
    {
        std::unique_ptr<PGresult, decltype(&PQclear)> visto(
            PQexec(outroLogin.get(), "select count(*) from orbex.orbex_session"), &PQclear);
        ASSERT_EQ(PQresultStatus(visto.get()), PGRES_TUPLES_OK) << PQerrorMessage(outroLogin.get());
        EXPECT_STREQ(PQgetvalue(visto.get(), 0, 0), "0");
        std::unique_ptr<PGresult, decltype(&PQclear)> tabela(
            PQexec(outroLogin.get(), "select name, c_value from orbex.orbex_session_processo"), &PQclear);
        EXPECT_STREQ(PQresultErrorField(tabela.get(), PG_DIAG_SQLSTATE), "42501");  // no right on the table
    }

    db::Database primeiro(QStringLiteral("Primeiro"));
    primeiro.SetHandle(reinterpret_cast<std::intptr_t>(host.get()));
    db::Database segundo(QStringLiteral("Segundo"));
    segundo.SetHandle(reinterpret_cast<std::intptr_t>(segundoHost.get()));
    for (int espera = 0; espera < 100 && count(QStringLiteral("select count(*) from pg_stat_activity where pid = %1")
                                                   .arg(pidAbandonado)) > 0;
         ++espera)
        QThread::msleep(20);

    EXPECT_EQ(faturamento::LeParametrosSessaoBDE(primeiro), "USER NAME=operador\nPASSWORD=senha-do-operador");
    // The first module's delete took its own rows and the dead connection's, nothing else.
    EXPECT_EQ(linhasGuardadas(), 2);
    EXPECT_EQ(faturamento::LeParametrosSessaoBDE(segundo), "USER NAME=jcarvalho\nPASSWORD=senha-do-comprador");
    EXPECT_EQ(linhasGuardadas(), 0);
}

TEST(Idioma, DoParametroLanguage) {
    struct Caso { QStringList linhas; int idioma; };
    const Caso casos[] = {
        {{QStringLiteral("LANGUAGE=2")}, 2},
        {{QStringLiteral("SERVER NAME=x"), QStringLiteral("language = 3")}, 3},
        {{QStringLiteral("LANGUAGE=espanhol")}, 1},
        {{QStringLiteral("LANGUAGE=")}, 1},
        {{QStringLiteral("SERVER NAME=x")}, 1},
        {{}, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linhas.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(faturamento::IdiomaDosParametros(caso.linhas), caso.idioma);
    }
}

TEST(Relogios, DiferencaAteUmOitavoDeDia) {
    const QDateTime local(QDate(2026, 5, 10), QTime(12, 0));
    struct Caso { const char* nome; qint64 segundos; bool compativeis; };
    const Caso casos[] = {
        {"iguais", 0, true},
        {"servidor 3 h adiantado", 3 * 3600, true},
        {"servidor 3 h atrasado", -3 * 3600, true},
        {"servidor 3 h 1 min adiantado", 3 * 3600 + 60, false},
        {"servidor 3 h 1 min atrasado", -(3 * 3600 + 60), false},
        {"servidor 3 h 1 s adiantado", 3 * 3600 + 1, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(faturamento::RelogiosCompativeis(local.addSecs(caso.segundos), local), caso.compativeis);
    }
    // The server's clock has no zone: its wall-clock time is what is compared.
    const QDateTime servidorUtc(QDate(2026, 5, 10), QTime(15, 0), Qt::UTC);
    EXPECT_TRUE(faturamento::RelogiosCompativeis(servidorUtc, local));
    EXPECT_FALSE(faturamento::RelogiosCompativeis(servidorUtc.addSecs(60), local));
}

TEST_F(BibliotecaTest, DBSyncAdotaASessaoDoHost) {
    linhaSessao(QStringLiteral("*BDE*SERVER NAME"), base.name(), 1);
    linhaSessao(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 2);
    linhaSessao(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("7"), 3);
    linhaSessao(QStringLiteral("*BDE*PASSWORD"), QStringLiteral("segredo"), 4);

    faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));

    ASSERT_NE(DataModule_Library, nullptr);
    db::Database& sessao = DataModule_Library->Database1;
    EXPECT_EQ(sessao.Handle(), reinterpret_cast<std::intptr_t>(host.get()));
    EXPECT_EQ(sessao.Params, (QStringList{QStringLiteral("SERVER NAME=") + base.name(), QStringLiteral("LANGUAGE=2"),
                                         QStringLiteral("DEFAULT COMPANY=7"), QStringLiteral("PASSWORD=segredo")}));
    EXPECT_EQ(linhasGuardadas(), 0);
    EXPECT_EQ(ui::ActiveLanguage(), 2);
    // The host's connection was adopted once: it carries the module's one session
    // identity, under which its scratch rows are kept.
    std::unique_ptr<PGresult, decltype(&PQclear)> identidade(
        PQexec(host.get(), "select current_setting('app.session_id')"), &PQclear);
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(identidade.get(), 0, 0)), sessao.SessionId());
    // Start-up created the shared objects, in the module's globals.
    EXPECT_NE(F_PesquisaGlobal, nullptr);
    EXPECT_NE(F_PesquisaGlobal2, nullptr);
    EXPECT_NE(F_PesquisaGlobal5, nullptr);
    EXPECT_NE(F_PesquisaGlobal5Report, nullptr);
    EXPECT_NE(F_Erro, nullptr);
    // The error window is the application's handler now.
    EXPECT_FALSE(ui::Guard([] { throw db::EDatabaseError(QStringLiteral("division by zero")); }));
    ASSERT_EQ(seam.shownForms.size(), 1u);
    EXPECT_EQ(seam.shownForms[0], "F_Erro");
    EXPECT_EQ(F_Erro->Memo1->Text(), QStringLiteral("Divisão por zero."));
}

TEST_F(BibliotecaTest, DBSyncSemLinhasVoltaAoPortugues) {
    ui::SetActiveLanguage(3);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
    EXPECT_TRUE(DataModule_Library->Database1.Params.isEmpty());
    EXPECT_EQ(ui::ActiveLanguage(), 1);
}

TEST_F(BibliotecaTest, DBSyncDeNovoFechaOsConjuntosDeDadosEAdotaONovoHandle) {
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
    db::Query aberta(DataModule_Library->Database1);
    aberta.SQL = QStringList{QStringLiteral("select pg_backend_pid() as processo")};
    aberta.Open();
    const qint64 primeiro = aberta.FieldByName(QStringLiteral("PROCESSO")).AsInteger();
    PgConn outroHost = conectaComoHost(base);

    faturamento::DBSync(reinterpret_cast<std::intptr_t>(outroHost.get()));

    // Nothing read through the first handle stays open.
    EXPECT_FALSE(aberta.Active());
    EXPECT_EQ(DataModule_Library->Database1.Handle(), reinterpret_cast<std::intptr_t>(outroHost.get()));
    aberta.Open();
    EXPECT_EQ(aberta.FieldByName(QStringLiteral("PROCESSO")).AsInteger(), PQbackendPID(outroHost.get()));
    EXPECT_NE(aberta.FieldByName(QStringLiteral("PROCESSO")).AsInteger(), primeiro);
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK);  // the host's first handle is still the host's
}

// The edge of the host's calls: nothing passes it, and the user learns what failed.
TEST_F(BibliotecaTest, NadaAtravessaAFronteiraDasChamadas) {
    // Before DBSync there is no error window yet: the plain message.
    faturamento::Fronteira("teste", [] { throw db::EDatabaseError(QStringLiteral("falha antes do DBSync")); });
    EXPECT_THAT(seam.Texts(), testing::ElementsAre(QStringLiteral("falha antes do DBSync")));

    faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
    db::Database& sessao = DataModule_Library->Database1;
    // A failure that left a transaction open: rolled back, then the error window.
    faturamento::Fronteira("teste", [&sessao] {
        sessao.StartTransaction();
        db::Query q(sessao);
        q.SQL = QStringList{QStringLiteral("insert into orbex.log_orbex (usuario, form, action) values ('X', 'F', 'A')")};
        q.ExecSQL();
        throw db::EDatabaseError(QStringLiteral("division by zero"));
    });
    EXPECT_FALSE(sessao.InTransaction());
    EXPECT_EQ(count("select count(*) from orbex.log_orbex"), 0);
    ASSERT_EQ(seam.shownForms.size(), 1u);
    EXPECT_EQ(seam.shownForms[0], "F_Erro");

    // The silent abort shows nothing; neither does anything at unload, which only writes.
    faturamento::Fronteira("teste", [] { db::Abort(); });
    faturamento::Fronteira("teste", [] { throw std::runtime_error("na descarga"); }, false);
    EXPECT_EQ(seam.shownForms.size(), 1u);
    EXPECT_EQ(seam.messages.size(), 1u);

    // The connection lost inside a transaction: the edge rolls it back too, so the
    // session is not left refusing every statement.
    faturamento::Fronteira("teste", [this, &sessao] {
        sessao.StartTransaction();
        base.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(host.get())));
        db::Query q(sessao);
        q.SQL = QStringList{QStringLiteral("select 1")};
        q.Open();
    });
    EXPECT_FALSE(sessao.InTransaction());
}

TEST_F(BibliotecaTest, DBSyncSemTabelaPropagaOErro) {
    base.exec(QStringLiteral("drop view orbex.orbex_session"));
    EXPECT_THROW(faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get())), db::EDatabaseError);
}

class ExibeFaturamentoTest : public BibliotecaTest {
protected:
    void SetUp() override {
        faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
        faturamento::setRelogioEstacao([] { return local; });
    }
    void servidor(qint64 segundos) {
        setServerClock([segundos] { return QDateTime(local.date(), local.time(), Qt::UTC).addSecs(segundos); });
    }
    static inline const QDateTime local{QDate(2026, 5, 10), QTime(9, 30)};
};

TEST_F(ExibeFaturamentoTest, ModalComRelogioMuitoDiferenteSoAvisa) {
    for (qint64 segundos : {3 * 3600 + 60, -(3 * 3600 + 60)}) {
        SCOPED_TRACE(segundos);
        servidor(segundos);
        seam.messages.clear();
        seam.shownForms.clear();

        faturamento::Ex_F_Faturamento(true);

        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
        EXPECT_EQ(seam.messages[0].buttons, unsigned(ui::mbOK));
        EXPECT_TRUE(seam.shownForms.empty());
        EXPECT_EQ(F_FaturamentoEntrada, nullptr);  // freed
    }
}

TEST_F(ExibeFaturamentoTest, ModalComTresHorasExatasAbre) {
    servidor(3 * 3600);
    QPointer<TF_FaturamentoEntrada> mostrada;
    QString modo;
    QString titulo;
    seam.OnShowModal([&](QWidget& janela) {
        mostrada = dynamic_cast<TF_FaturamentoEntrada*>(&janela);
        modo = mostrada ? mostrada->form : QString();
        titulo = mostrada ? mostrada->Caption() : QString();
        EXPECT_EQ(F_FaturamentoEntrada, mostrada.data());
        return int(ui::mrCancel);
    });

    faturamento::Ex_F_Faturamento(true);

    EXPECT_TRUE(seam.messages.empty());
    ASSERT_EQ(seam.shownForms.size(), 1u);
    EXPECT_EQ(seam.shownForms[0], "F_FaturamentoEntrada");
    EXPECT_EQ(modo, "F");
    EXPECT_EQ(titulo, "Faturamento de Entrada");
    // A modal window is freed when it closes.
    EXPECT_FALSE(mostrada);
    EXPECT_EQ(F_FaturamentoEntrada, nullptr);
}

TEST_F(ExibeFaturamentoTest, NaoModalFicaAbertaSemConferirORelogio) {
    servidor(10 * 3600);  // the clocks are read, not compared

    faturamento::Ex_F_Faturamento(false);
    QPointer<TF_FaturamentoEntrada> primeira = F_FaturamentoEntrada;
    faturamento::Ex_F_Faturamento(false);
    QPointer<TF_FaturamentoEntrada> segunda = F_FaturamentoEntrada;

    EXPECT_TRUE(seam.messages.empty());
    EXPECT_TRUE(seam.shownForms.empty());
    ASSERT_TRUE(primeira);
    ASSERT_TRUE(segunda);
    EXPECT_NE(primeira.data(), segunda.data());
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_TRUE(segunda->isVisible());
    EXPECT_EQ(segunda->Caption(), "Faturamento de Entrada");
    EXPECT_EQ(segunda->form, "F");

    // They stay with the application until the module is unloaded.
    faturamento::LibExit();
    EXPECT_TRUE(primeira);
    faturamento::FinalizaModulo();
    EXPECT_FALSE(primeira);
    EXPECT_FALSE(segunda);
}

TEST_F(BibliotecaTest, LibExitLiberaTudoMenosAPesquisaDeRelatorio) {
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
    QPointer<QWidget> pesquisa = F_PesquisaGlobal;
    QPointer<QWidget> pesquisa2 = F_PesquisaGlobal2;
    QPointer<QWidget> pesquisa5 = F_PesquisaGlobal5;
    QPointer<QWidget> relatorio = F_PesquisaGlobal5Report;
    QPointer<QWidget> erro = F_Erro;

    faturamento::LibExit();

    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_FALSE(pesquisa);
    EXPECT_FALSE(pesquisa2);
    EXPECT_FALSE(pesquisa5);
    EXPECT_FALSE(erro);
    EXPECT_TRUE(relatorio);
    EXPECT_EQ(F_PesquisaGlobal5Report, relatorio.data());
    // The host's connection is still the host's.
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK);

    faturamento::FinalizaModulo();
    EXPECT_FALSE(relatorio);
}

}  // namespace
