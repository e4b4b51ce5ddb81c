// The road the host walks, against the built library: connect as the plant's login
// with the application role, leave the "*BDE*" rows, load libfaturamento.so with
// QLibrary, DBSync, open the main window modally (the server's clock 3 h 1 min ahead
// refuses; 3 h opens) and without waiting, LibExit, unload.
//
// The library carries its own copy of the platform, so the test cannot script its
// seam from here: the library shows real windows (offscreen), and an event filter on
// the shared application object plays the user, reading each window as it appears
// and closing it through posted events. The workstation runs in UTC for the test and
// the server's clock is moved with the session's orafce.timezone.

#include <QApplication>
#include <QKeyEvent>
#include <QLibrary>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "tests/frame/PrintQt.h"
#include "tests/support/TestDatabase.h"

namespace {

using DBSyncProc = void (*)(std::int32_t, std::intptr_t, std::int32_t);
using ExFaturamentoProc = void (*)(std::int32_t, std::uint8_t);
using LibExitProc = void (*)();

using PgConn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

void hostExec(PGconn* conn, const char* sql, const std::vector<QByteArray>& valores = {})
{
    std::vector<const char*> params;
    for (const QByteArray& v : valores)
        params.push_back(v.constData());
    std::unique_ptr<PGresult, decltype(&PQclear)> res(
        PQexecParams(conn, sql, static_cast<int>(params.size()), nullptr, params.data(), nullptr, nullptr, 0),
        &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(PQerrorMessage(conn));
}

// What the user sees, and how the user answers: every message box is read and
// answered with its first button; a modal main window is read and closed.
class Usuario : public QObject {
public:
    struct Janela {
        QString titulo;
        bool modal = false;
        QStringList botoes;  // texts of the tool buttons and push buttons inside it
    };
    QStringList mensagens;
    std::vector<Janela> janelas;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Show)
            return false;
        auto* widget = qobject_cast<QWidget*>(objeto);
        if (widget == nullptr || !widget->isWindow())
            return false;
        if (auto* caixa = qobject_cast<QMessageBox*>(widget)) {
            mensagens << caixa->text();
            QMetaObject::invokeMethod(
                caixa,
                [caixa] {
                    if (!caixa->buttons().isEmpty())
                        caixa->buttons().first()->click();
                },
                Qt::QueuedConnection);
            return false;
        }
        Janela janela;
        janela.titulo = widget->windowTitle();
        janela.modal = widget->windowModality() != Qt::NonModal;
        for (auto* botao : widget->findChildren<QAbstractButton*>())
            janela.botoes << botao->text();
        janelas.push_back(janela);
        if (janela.modal)
            QMetaObject::invokeMethod(widget, [widget] { widget->close(); }, Qt::QueuedConnection);
        return false;
    }
};

class FaturamentoE2E : public ::testing::Test {
protected:
    void SetUp() override {
        const QByteArray conninfo = base.libpqConnInfo();
        host.reset(PQconnectdb(conninfo.constData()));
        ASSERT_EQ(PQstatus(host.get()), CONNECTION_OK) << PQerrorMessage(host.get());
        // The host's own session works under the application role, like the module's.
        hostExec(host.get(), "SET ROLE orbex_user");
        hostExec(host.get(), "call orbex.set_nls_parameters()");
        hostExec(host.get(), "call orbex.pkg_orbex__set_empresa($1)", {"1"});
        qApp->installEventFilter(&usuario);
    }
    void TearDown() override { qApp->removeEventFilter(&usuario); }

    void linhaSessao(const char* nome, const QString& valor, int ordem) {
        hostExec(host.get(), "insert into orbex.orbex_session (name, c_value, n_value) values ($1, $2, $3)",
                 {nome, valor.toUtf8(), QByteArray::number(ordem)});
    }
    // The server's clock (sysdate) runs in orafce.timezone; a POSIX zone "UTC-03:01"
    // is 3 h 1 min ahead of UTC, the workstation's zone in this test.
    void relogioServidorAdiantado(const char* zona) {
        hostExec(host.get(), "select set_config('orafce.timezone', $1, false)", {zona});
    }
    qint64 count(const QString& sql) { return base.scalar(sql).toLongLong(); }
    QString hostValor(const char* sql) {
        std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(host.get(), sql), &PQclear);
        if (PQresultStatus(res.get()) != PGRES_TUPLES_OK || PQntuples(res.get()) == 0)
            return QStringLiteral("<erro>");
        return QString::fromUtf8(PQgetvalue(res.get(), 0, 0));
    }

    int janelasPrincipaisAbertas() {
        int abertas = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == QLatin1String("Faturamento de Entrada") && w->isVisible())
                ++abertas;
        return abertas;
    }

    testsupport::TestDatabase base;
    PgConn host{nullptr, &PQfinish};
    Usuario usuario;
};

TEST_F(FaturamentoE2E, EstradaDoHost) {
    linhaSessao("*BDE*SERVER NAME", base.name(), 3);
    linhaSessao("*BDE*LANGUAGE", QStringLiteral("2"), 1);
    linhaSessao("*BDE*DEFAULT COMPANY", QStringLiteral("7"), 2);
    linhaSessao("ERP*BDE*LANGUAGE", QStringLiteral("3"), 0);

    QLibrary biblioteca(QStringLiteral(FATURAMENTO_LIBRARY));
    ASSERT_TRUE(biblioteca.load()) << biblioteca.errorString().toStdString();
    const auto dbSync = reinterpret_cast<DBSyncProc>(biblioteca.resolve("DBSync"));
    const auto exFaturamento = reinterpret_cast<ExFaturamentoProc>(biblioteca.resolve("Ex_F_Faturamento"));
    const auto libExit = reinterpret_cast<LibExitProc>(biblioteca.resolve("LibExit"));
    ASSERT_NE(dbSync, nullptr);
    ASSERT_NE(exFaturamento, nullptr);
    ASSERT_NE(libExit, nullptr);
    // Nothing of the module's inside is reachable by name.
    EXPECT_EQ(biblioteca.resolve("InicializaModulo"), nullptr);
    EXPECT_EQ(biblioteca.resolve("_ZN11faturamento6DBSyncEl"), nullptr);

    dbSync(0, reinterpret_cast<std::intptr_t>(host.get()), 0);

    // The module's rows were read and deleted; the host's other row stays.
    EXPECT_EQ(count("select count(*) from orbex.orbex_session_processo where name like '*BDE*%'"), 0);
    EXPECT_EQ(count("select count(*) from orbex.orbex_session_processo where name = 'ERP*BDE*LANGUAGE'"), 1);
    // Adopting the connection ran none of the connect statements: still the host's
    // company, not the DEFAULT COMPANY of the rows.
    EXPECT_EQ(hostValor("select orbex.pkg_orbex__get_empresa()::text"), "1");

    // Modal, the server 3 h 1 min ahead: only the warning.
    relogioServidorAdiantado("UTC-03:01");
    exFaturamento(0, 1);
    EXPECT_THAT(usuario.mensagens,
                testing::ElementsAre(QStringLiteral("Data/hora do servidor é muito diferente do computador local.")));
    EXPECT_TRUE(usuario.janelas.empty());
    EXPECT_EQ(janelasPrincipaisAbertas(), 0);

    // Modal, within 3 h (2 h 59 min: the server rounds its clock to whole seconds, so
    // the boundary itself is checked in-process with fixed clocks): the window opens,
    // the user closes it, it is gone.
    relogioServidorAdiantado("UTC-02:59");
    exFaturamento(0, 1);
    ASSERT_EQ(usuario.janelas.size(), 1u);
    EXPECT_EQ(usuario.janelas[0].titulo, "Faturamento de Entrada");
    EXPECT_TRUE(usuario.janelas[0].modal);
    EXPECT_EQ(usuario.mensagens.size(), 1);
    EXPECT_EQ(janelasPrincipaisAbertas(), 0);

    // Not modal: returns at once and leaves the window open; a second call, a second one.
    relogioServidorAdiantado("UTC-10:00");  // not compared without waiting
    exFaturamento(0, 0);
    EXPECT_EQ(janelasPrincipaisAbertas(), 1);
    exFaturamento(0, 0);
    EXPECT_EQ(janelasPrincipaisAbertas(), 2);
    EXPECT_EQ(usuario.janelas.size(), 3u);
    EXPECT_FALSE(usuario.janelas.back().modal);
    EXPECT_EQ(usuario.mensagens.size(), 1);

    libExit();
    // The windows left open stay with the application until the library goes.
    EXPECT_EQ(janelasPrincipaisAbertas(), 2);
    ASSERT_TRUE(biblioteca.unload());
    EXPECT_EQ(janelasPrincipaisAbertas(), 0);
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK);
}

// The host's application lives on after the library is unloaded: nothing of the
// library's may stay with it, neither a child nor an event filter, or the application
// would call into unmapped code.
TEST_F(FaturamentoE2E, DescargaNaoDeixaNadaDaBibliotecaNaAplicacao) {
    QWidget janelaDoHost;
    janelaDoHost.show();
    QLibrary biblioteca(QStringLiteral(FATURAMENTO_LIBRARY));
    ASSERT_TRUE(biblioteca.load()) << biblioteca.errorString().toStdString();
    const auto dbSync = reinterpret_cast<DBSyncProc>(biblioteca.resolve("DBSync"));
    const auto exFaturamento = reinterpret_cast<ExFaturamentoProc>(biblioteca.resolve("Ex_F_Faturamento"));
    const auto libExit = reinterpret_cast<LibExitProc>(biblioteca.resolve("LibExit"));

    dbSync(0, reinterpret_cast<std::intptr_t>(host.get()), 0);
    exFaturamento(0, 0);  // a window of the module, and the module's key filter with it
    ASSERT_EQ(janelasPrincipaisAbertas(), 1);
    libExit();
    ASSERT_TRUE(biblioteca.unload());
    // Really gone from the process, so that what follows proves something.
    ASSERT_EQ(dlopen(FATURAMENTO_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr);

    for (QObject* filho : qApp->children()) {
        // The class of an object left by the library lives in no mapped code now.
        Dl_info info{};
        const void* vtable = *reinterpret_cast<void* const*>(filho);
        EXPECT_NE(dladdr(vtable, &info), 0) << "objeto deixado na aplicação: " << filho->objectName().toStdString();
    }
    // Every event filter of the application sees this key.
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&janelaDoHost, &tecla);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&janelaDoHost, &solta);
    EXPECT_EQ(janelasPrincipaisAbertas(), 0);
}

// The host is built with another toolchain: a failure inside a call must stay in the
// library (shown to the user) and the host go on running.
TEST_F(FaturamentoE2E, FalhasDentroDasChamadasNaoChegamAoHost) {
    QLibrary biblioteca(QStringLiteral(FATURAMENTO_LIBRARY));
    ASSERT_TRUE(biblioteca.load()) << biblioteca.errorString().toStdString();
    const auto dbSync = reinterpret_cast<DBSyncProc>(biblioteca.resolve("DBSync"));
    const auto exFaturamento = reinterpret_cast<ExFaturamentoProc>(biblioteca.resolve("Ex_F_Faturamento"));
    const auto libExit = reinterpret_cast<LibExitProc>(biblioteca.resolve("LibExit"));

    // No database: opened before any DBSync, the module has no connection and its own
    // attempt finds no server.
    const QByteArray pghost = qgetenv("PGHOST");
    qputenv("PGHOST", "/nao/existe");
    exFaturamento(0, 1);
    qputenv("PGHOST", pghost);
    ASSERT_EQ(usuario.mensagens.size(), 1);
    EXPECT_THAT(usuario.mensagens[0].toStdString(), testing::HasSubstr("/nao/existe"));
    EXPECT_TRUE(usuario.janelas.empty());
    EXPECT_EQ(janelasPrincipaisAbertas(), 0);

    // A failing statement: the session table cannot be read without the application role.
    hostExec(host.get(), "RESET ROLE");
    dbSync(0, reinterpret_cast<std::intptr_t>(host.get()), 0);
    // The error window cannot read its translation either: the message comes plain.
    ASSERT_EQ(usuario.mensagens.size(), 2);
    EXPECT_THAT(usuario.mensagens[1].toStdString(), testing::HasSubstr("permission denied for schema orbex"));

    libExit();
    EXPECT_TRUE(biblioteca.unload());
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK);  // the host goes on with its session
}

}  // namespace

int main(int argc, char** argv) {
    // The workstation's clock in UTC, so that the server's is moved by its zone alone.
    qputenv("TZ", "UTC");
    tzset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
