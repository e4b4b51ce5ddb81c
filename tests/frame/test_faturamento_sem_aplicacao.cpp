// A host without an application object of its own: the library creates one in DBSync
// (its windows need it) and destroys it again when it is unloaded.

#include <QApplication>
#include <QLibrary>
#include <QTemporaryFile>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "tests/support/TestDatabase.h"

namespace {

using DBSyncProc = void (*)(std::int32_t, std::intptr_t, std::int32_t);
using ExFaturamentoProc = void (*)(std::int32_t, std::uint8_t);
using LibExitProc = void (*)();

// main builds no application object, so this test can begin with a null instance and watch the
// library's own appear and go. The connection stays owned by host here; the library borrows it as
// an integer.
TEST(FaturamentoSemAplicacao, DBSyncCriaAAplicacaoEADescargaADestroi) {
    testsupport::TestDatabase base;
    const QByteArray conninfo = base.libpqConnInfo();
    std::unique_ptr<PGconn, decltype(&PQfinish)> host(PQconnectdb(conninfo.constData()), &PQfinish);
    ASSERT_EQ(PQstatus(host.get()), CONNECTION_OK) << PQerrorMessage(host.get());
    PQclear(PQexec(host.get(), "SET ROLE orbex_user"));
    ASSERT_EQ(QCoreApplication::instance(), nullptr);

    QLibrary biblioteca(QStringLiteral(FATURAMENTO_LIBRARY));
    ASSERT_TRUE(biblioteca.load()) << biblioteca.errorString().toStdString();
    const auto dbSync = reinterpret_cast<DBSyncProc>(biblioteca.resolve("DBSync"));
    const auto exFaturamento = reinterpret_cast<ExFaturamentoProc>(biblioteca.resolve("Ex_F_Faturamento"));
    const auto libExit = reinterpret_cast<LibExitProc>(biblioteca.resolve("LibExit"));
    // Loading alone creates nothing.
    EXPECT_EQ(QCoreApplication::instance(), nullptr);

    // The pointer crosses the call as a plain integer, and ownership does not move: the
    // CONNECTION_OK check after the unload shows that the library left the connection open.
    dbSync(0, reinterpret_cast<std::intptr_t>(host.get()), 0);

    // A plain QCoreApplication would not do, since widgets need a QApplication; the cast gives
    // null for the lesser class.
    ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    // The 0 asks for no waiting, so the window is still open when the loop below counts it.
    exFaturamento(0, 0);
    int abertas = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        abertas += w->isVisible() && w->windowTitle() == QLatin1String("Faturamento de Entrada");
    EXPECT_EQ(abertas, 1);

    libExit();
    // From here on the three resolved pointers lead into unloaded code and must not be called.
    ASSERT_TRUE(biblioteca.unload());
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK);
}

// A host with an application object but no windows: the module cannot open, says so
// on standard error (there is nothing to show it in) and the host goes on.
TEST(FaturamentoSemAplicacao, FalhaSemJanelasVaiParaASaidaDeErros) {
    // QCoreApplication keeps references to argc and argv, so both must outlive it; static storage
    // sees to that.
    static int argc = 1;
    static char nome[] = "host_sem_janelas";
    static char* argv[] = {nome, nullptr};
    QCoreApplication aplicacao(argc, argv);
    QLibrary biblioteca(QStringLiteral(FATURAMENTO_LIBRARY));
    ASSERT_TRUE(biblioteca.load()) << biblioteca.errorString().toStdString();
    const auto exFaturamento = reinterpret_cast<ExFaturamentoProc>(biblioteca.resolve("Ex_F_Faturamento"));
    const auto libExit = reinterpret_cast<LibExitProc>(biblioteca.resolve("LibExit"));

    QTemporaryFile saida;
    ASSERT_TRUE(saida.open());
    // Text already buffered must reach the real stderr before descriptor 2 is redirected, or it
    // would end up in the compared file.
    std::fflush(stderr);
    const int stderrOriginal = ::dup(2);
    ::dup2(saida.handle(), 2);
    exFaturamento(0, 1);
    libExit();
    // Flushed while descriptor 2 still leads to the file. No assertion stands between the two dup2
    // calls, because an early return would leave stderr redirected.
    std::fflush(stderr);
    ::dup2(stderrOriginal, 2);
    ::close(stderrOriginal);

    // The duplicated descriptor shares its offset with saida, so the writing left the position at
    // the end of the text.
    saida.seek(0);
    EXPECT_EQ(QString::fromUtf8(saida.readAll()),
              QStringLiteral("faturamento: Ex_F_Faturamento: O módulo de faturamento precisa de uma aplicação com janelas "
                             "(QApplication) no host.\n"));
    EXPECT_TRUE(biblioteca.unload());
}

}  // namespace

int main(int argc, char** argv) {
    // Set here because the library may create the QApplication itself, and the platform is chosen
    // at that moment. A value given from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
