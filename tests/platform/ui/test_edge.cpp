// The exception edge: no exception crosses into Qt; the silent abort shows nothing;
// other errors reach the installed handler, or a plain message through the seam.

#include "platform/ui/Application.h"

#include <QTest>

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace ui;

// Checks Guard, which runs a callable, lets no exception out and returns false when one was
// thrown. The error then goes to the handler given to SetOnException or, without one, as a message
// to the fixture's seam. Handler and cleanup are global and would outlive a test while their
// lambdas refer to its locals, so TearDown removes both.
class Edge : public ::testing::Test {
protected:
    void TearDown() override {
        SetOnException(nullptr);
        SetFailureCleanup(nullptr);
    }
    ScriptedSeam seam;
};

// Silent towards the user only: the caller still learns from the false result that the work was
// not finished.
TEST_F(Edge, TheSilentAbortShowsNothing) {
    EXPECT_FALSE(Guard([] { db::Abort(); }));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(Edge, WithoutAHandlerADatabaseErrorShowsTheServersMessage) {
    EXPECT_FALSE(Guard([] {
        throw db::EDatabaseError(QStringLiteral("ORA-00001: restrição exclusiva violada"), QStringLiteral("23505"));
    }));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("ORA-00001: restrição exclusiva violada"));
    EXPECT_EQ(seam.messages[0].type, MsgDlgType::Error);
}

// Four failures, three entries: the abort never reaches the handler.
TEST_F(Edge, TheInstalledHandlerReceivesEveryOtherError) {
    QStringList seen;
    SetOnException([&seen](const std::exception& error) { seen << ExceptionMessage(error); });
    Guard([] { throw db::EDatabaseError(QStringLiteral("CTB_ONLINE: lançamento inconsistente")); });
    Guard([] { throw std::runtime_error("falha de E/S"); });
    Guard([] { db::Abort(); });
    // An int is no std::exception, which is all the handler accepts, so it must receive a
    // substitute carrying a general text.
    Guard([] { throw 42; });
    EXPECT_EQ(seen, QStringList({QStringLiteral("CTB_ONLINE: lançamento inconsistente"), QStringLiteral("falha de E/S"),
                                 QStringLiteral("Erro desconhecido.")}));
    EXPECT_TRUE(seam.messages.empty());
}

// When the handler itself throws, the user sees the first error, not "sem conexão", and nothing
// escapes from Guard.
TEST_F(Edge, AFailingHandlerStillShowsTheOriginalMessage) {
    SetOnException([](const std::exception&) { throw db::EDatabaseError(QStringLiteral("sem conexão")); });
    Guard([] { throw db::EDatabaseError(QStringLiteral("mensagem original")); });
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("mensagem original")});
}

TEST_F(Edge, CleanupRunsOnceAtTheOutermostEdgeOnly) {
    int cleanups = 0;
    SetFailureCleanup([&cleanups] { ++cleanups; });
    Guard([] {
        Guard([] { throw db::EDatabaseError(QStringLiteral("interno")); });  // a modal form's own handler
    });
    // The inner Guard has already stopped the error, so the outer one ends normally and no cleanup
    // is due.
    EXPECT_EQ(cleanups, 0);
    // A silent abort is still a failure for the cleanup, although it shows no message.
    Guard([] { db::Abort(); });
    EXPECT_EQ(cleanups, 1);
}

TEST_F(Edge, ClickHandlersRunBehindTheEdgeAndCodeClicksPropagate) {
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_Borda"));
    auto* button = new TButton(form, QStringLiteral("Button1"));
    button->OnClick = [](TObject*) { throw db::EDatabaseError(QStringLiteral("Erro ao gravar")); };
    uitest::showAndActivate(*form);

    // The same handler is reached by two routes that differ in who gets the exception.
    QTest::mouseClick(button, Qt::LeftButton);  // the user's click: reported, not thrown
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Erro ao gravar")});
    EXPECT_THROW(button->Click(), db::EDatabaseError);  // a handler's own call: propagates
    form->Free();
}

}  // namespace
