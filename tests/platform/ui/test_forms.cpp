// The form's lifecycle: creation, modal showing through the seam, closing (refused,
// hidden, freed), destruction with its owner.

#include "platform/ui/Forms.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

// A small dialog that writes down what happens to it.
class TF_Dialogo : public TForm {
public:
    // The handlers are only assigned here; Create calls OnCreate after the constructor is done.
    // The log is kept by reference and written to even during destruction, so it must outlive the
    // form.
    explicit TF_Dialogo(QStringList& log, QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Dialogo"))
        : TForm(owner, name), log_(log) {
        SetCaption(QStringLiteral("Diálogo"));
        SetClientSize(300, 120);
        Edit1 = new TEdit(this, QStringLiteral("Edit1"));
        Edit1->SetBounds(8, 8, 121, 21);
        B_OK = new TButton(this, QStringLiteral("B_OK"));
        B_OK->SetBounds(8, 80, 75, 25);
        B_OK->SetCaption(QStringLiteral("&OK"));
        // A button with a modal result passes it to its form when clicked, so B_OK closes a modal
        // form without any OnClick.
        B_OK->SetModalResult(mrOk);
        B_Cancela = new TButton(this, QStringLiteral("B_Cancela"));
        B_Cancela->SetBounds(90, 80, 75, 25);
        B_Cancela->SetCaption(QStringLiteral("&Cancela"));
        B_Cancela->SetModalResult(mrCancel);

        // Reads a component on purpose: the entry "create Edit1" can only appear if Edit1 exists
        // by then.
        OnCreate = [this](TObject*) { log_ << QStringLiteral("create ") + Edit1->Name(); };
        OnShow = [this](TObject*) { log_ << QStringLiteral("show"); };
        OnActivate = [this](TObject*) { log_ << QStringLiteral("activate"); };
        // Reads allowClose at the moment of closing, so a test can refuse one attempt and permit
        // the next. closeAction below works the same way.
        OnCloseQuery = [this](TObject*, bool& canClose) {
            log_ << QStringLiteral("closequery");
            canClose = allowClose;
        };
        OnClose = [this](TObject*, TCloseAction& action) {
            log_ << QStringLiteral("close");
            action = closeAction;
        };
        // Logs the edit's text to prove that the components are still alive when OnDestroy runs.
        // An untouched edit gives "destroy " with nothing after the space.
        OnDestroy = [this](TObject*) { log_ << QStringLiteral("destroy ") + Edit1->Text(); };
    }

    TEdit* Edit1;
    TButton* B_OK;
    TButton* B_Cancela;
    bool allowClose = true;
    TCloseAction closeAction = caHide;

private:
    QStringList& log_;
};

TEST(FormLifecycle, CreateRunsOnCreateOnceTheComponentsExist) {
    QStringList log;
    auto* form = Create<TF_Dialogo>(log);
    EXPECT_EQ(log, QStringList{QStringLiteral("create Edit1")});
    // The name is looked up in lower case although the button is called B_OK: the search ignores
    // case.
    EXPECT_EQ(form->FindComponent(QStringLiteral("b_ok")), form->B_OK);
    form->Free();
}

TEST(FormLifecycle, NothingOfTheLayerHangsOnTheApplicationObject) {
    // A library carrying this layer may be unloaded while the host's application lives
    // on: a child of the application whose code went with the library would be called
    // at the application's end.
    const QObjectList before = QCoreApplication::instance()->children();
    QStringList log;
    auto* form = Create<TF_Dialogo>(log);
    uitest::showAndActivate(*form);
    // Compared while the form is still shown, so anything added by creating, showing or activating
    // it would be seen.
    EXPECT_EQ(QCoreApplication::instance()->children(), before);
    form->Free();
}

// The derived constructor runs last and replaces the logging OnCreate, so no "create" entry
// appears. Create must free the form itself, as the caller never receives a pointer; the single
// "destroy " entry proves that it did.
TEST(FormLifecycle, AFailingOnCreateFreesTheFormAndPropagates) {
    QStringList log;
    struct Failing : TF_Dialogo {
        explicit Failing(QStringList& l) : TF_Dialogo(l) {
            OnCreate = [](TObject*) { throw db::EDatabaseError(QStringLiteral("tabela inexistente")); };
        }
    };
    EXPECT_THROW(Create<Failing>(log), db::EDatabaseError);
    EXPECT_EQ(log, QStringList{QStringLiteral("destroy ")});
}

// The script runs in place of the modal loop, once the form is visible. Returning mrNone leaves
// the result to the form; any other value would be the answer.
TEST(FormModal, AScriptDrivesTheFormAndItsButtonGivesTheResult) {
    ScriptedSeam seam;
    QStringList log;
    auto* form = Create<TF_Dialogo>(log);
    seam.OnShowModal([](QWidget& widget) {
        auto& dialog = dynamic_cast<TF_Dialogo&>(widget);
        EXPECT_TRUE(dialog.isVisible());
        dialog.Edit1->SetText(QStringLiteral("12"));
        dialog.B_OK->Click();
        return mrNone;  // the form closed itself
    });

    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Modal());
    // Still readable because closing with caHide only hides the form. The log below has no
    // "destroy" entry for the same reason, and the test has to free the form.
    EXPECT_EQ(form->Edit1->Text(), QStringLiteral("12"));
    EXPECT_EQ(seam.shownForms, std::vector<QString>{QStringLiteral("F_Dialogo")});
    EXPECT_EQ(log, QStringList({QStringLiteral("create Edit1"), QStringLiteral("show"), QStringLiteral("activate"),
                                QStringLiteral("closequery"), QStringLiteral("close")}));
    form->Free();
}

// An unscripted ShowModal returns mrCancel at once instead of waiting for somebody to close the
// form.
TEST(FormModal, WithoutAScriptTheFormIsCancelled) {
    ScriptedSeam seam;
    QStringList log;
    auto* form = Create<TF_Dialogo>(log);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_FALSE(form->isVisible());
    form->Free();
}

TEST(FormModal, TheScriptsAnswerClosesAFormLeftOpen) {
    ScriptedSeam seam;
    QStringList log;
    auto* form = Create<TF_Dialogo>(log);
    // The script touches no button, so its mrYes becomes the form's result.
    seam.OnShowModal([](QWidget&) { return mrYes; });
    EXPECT_EQ(form->ShowModal(), mrYes);
    // Even an answer from the script takes the ordinary way out, with OnCloseQuery being asked.
    EXPECT_TRUE(log.contains(QStringLiteral("closequery")));
    form->Free();
}

TEST(FormModal, ARefusedCloseQueryKeepsTheFormOpen) {
    ScriptedSeam seam;
    QStringList log;
    auto* form = Create<TF_Dialogo>(log);
    form->allowClose = false;
    seam.OnShowModal([](QWidget& widget) {
        auto& dialog = dynamic_cast<TF_Dialogo&>(widget);
        dialog.B_OK->Click();
        EXPECT_TRUE(dialog.isVisible());
        // A refusal also clears the result. If mrOk stayed, the form would count as answered while
        // still open.
        EXPECT_EQ(dialog.ModalResult(), mrNone);
        dialog.allowClose = true;
        dialog.B_OK->Click();
        EXPECT_FALSE(dialog.isVisible());
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    form->Free();
}

// caNone stops the close one step later than a refused query: OnCloseQuery has agreed, and OnClose
// then keeps the form.
TEST(FormModal, CloseActionNoneKeepsTheFormOpen) {
    ScriptedSeam seam;
    QStringList log;
    auto* form = Create<TF_Dialogo>(log);
    form->closeAction = caNone;
    seam.OnShowModal([](QWidget& widget) {
        auto& dialog = dynamic_cast<TF_Dialogo&>(widget);
        dialog.B_Cancela->Click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.closeAction = caHide;
        // The second attempt uses Close instead of a button and succeeds now that the action is
        // caHide.
        dialog.Close();
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    form->Free();
}

// Setting the result must not close the form under the running handler, which may still use it.
// "still open" therefore has to be logged before "closequery".
TEST(FormModal, AResultSetInAClickClosesAfterTheClickHasFinished) {
    ScriptedSeam seam;
    QStringList log;
    auto* form = Create<TF_Dialogo>(log);
    form->B_OK->OnClick = [form, &log](TObject*) {
        form->SetModalResult(mrOk);
        log << (form->isVisible() ? QStringLiteral("still open") : QStringLiteral("closed"));
    };
    seam.OnShowModal([](QWidget& widget) {
        dynamic_cast<TF_Dialogo&>(widget).B_OK->click();  // as the mouse does
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_TRUE(log.contains(QStringLiteral("still open")));
    EXPECT_LT(log.indexOf(QStringLiteral("still open")), log.indexOf(QStringLiteral("closequery")));
    form->Free();
}

// Scripts are used in the order in which forms are shown, also when nested. The outer script is
// still running when its click opens the inner form, which takes the second script and returns
// mrRetry. The outer form then closes with B_OK's own mrOk.
TEST(FormModal, AFormShownFromAModalFormTakesTheNextScript) {
    ScriptedSeam seam;
    QStringList log;
    auto* outer = Create<TF_Dialogo>(log, nullptr, QStringLiteral("F_Externo"));
    // The outer form owns the inner one, so the single Free at the end releases both.
    auto* inner = Create<TF_Dialogo>(log, outer, QStringLiteral("F_Interno"));
    int innerResult = mrNone;
    outer->B_OK->OnClick = [&](TObject*) { innerResult = inner->ShowModal(); };
    seam.OnShowModal([](QWidget& widget) {
        dynamic_cast<TF_Dialogo&>(widget).B_OK->click();
        return mrNone;
    });
    seam.OnShowModal([](QWidget&) { return mrRetry; });

    EXPECT_EQ(outer->ShowModal(), mrOk);
    EXPECT_EQ(innerResult, mrRetry);
    EXPECT_EQ(seam.shownForms, (std::vector<QString>{QStringLiteral("F_Externo"), QStringLiteral("F_Interno")}));
    outer->Free();
}

// The error comes before the seam is asked to show the form, hence the empty shownForms. ShowModal
// must undo the visible and modal state before passing the exception on.
TEST(FormModal, AFailingOnShowPropagatesAndLeavesNoModalWindow) {
    ScriptedSeam seam;
    QStringList log;
    auto* form = Create<TF_Dialogo>(log);
    form->OnShow = [](TObject*) { throw db::EDatabaseError(QStringLiteral("falhou")); };
    EXPECT_THROW(form->ShowModal(), db::EDatabaseError);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Modal());
    EXPECT_TRUE(seam.shownForms.empty());
    form->Free();
}

TEST(FormModal, TheWindowSeamClosesAFormWhoseResultWasSetWhileShowing) {
    SetSeam(nullptr);  // the real windows: the form answers before any loop could wait
    QStringList log;
    auto* form = Create<TF_Dialogo>(log);
    // The result has to be set during showing: with no script in place, nothing else here would
    // end the modal wait.
    form->OnShow = [form](TObject*) { form->SetModalResult(mrIgnore); };
    EXPECT_EQ(form->ShowModal(), mrIgnore);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(log.contains(QStringLiteral("closequery")));
    form->Free();
}

TEST(FormClose, CaFreeReleasesTheFormOncePendingEventsRun) {
    QStringList log;
    auto* form = Create<TF_Dialogo>(log);
    // QPointer turns null when its object is destroyed, so the test can watch the form without
    // touching freed memory.
    QPointer<TF_Dialogo> alive(form);
    form->closeAction = caFree;
    form->Show();
    form->Close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(alive);  // freed later, not inside its own handler
    // No event loop runs in this test, so the deferred deletion is delivered by hand. A Free
    // afterwards would hit a form that is already gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(log.contains(QStringLiteral("destroy ")));
}

TEST(FormClose, ANonModalCloseRefusedByCloseQueryKeepsTheWindow) {
    QStringList log;
    auto* form = Create<TF_Dialogo>(log);
    form->allowClose = false;
    form->Show();
    form->Close();
    EXPECT_TRUE(form->isVisible());
    // contains compares whole entries, so the logged "closequery" doesn't count as "close".
    // OnClose must not run after a refusal.
    EXPECT_FALSE(log.contains(QStringLiteral("close")));
    form->Free();
}

// The different edit texts show whose OnDestroy ran. The owner's comes first, while the form it
// owns still exists, then the owned form's, and one Free releases both.
TEST(FormDestroy, TheOwnerFreesItsFormsWithTheirOnDestroy) {
    QStringList log;
    auto* owner = Create<TF_Dialogo>(log, nullptr, QStringLiteral("F_Dono"));
    auto* owned = Create<TF_Dialogo>(log, owner, QStringLiteral("F_Filho"));
    owned->Edit1->SetText(QStringLiteral("filho"));
    owner->Edit1->SetText(QStringLiteral("dono"));
    QPointer<TF_Dialogo> ownedAlive(owned);
    owner->Free();
    EXPECT_FALSE(ownedAlive);
    // Unlike contains, filter matches parts of entries, so it picks out both "destroy" lines and
    // leaves out the "create" ones.
    EXPECT_EQ(log.filter(QStringLiteral("destroy")),
              QStringList({QStringLiteral("destroy dono"), QStringLiteral("destroy filho")}));
}

}  // namespace
