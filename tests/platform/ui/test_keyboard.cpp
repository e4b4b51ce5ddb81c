// Keys and focus: the Enter rule, leaving a control that refuses its value, menu
// shortcuts looked up from the focused control outwards, KeyPreview, default and cancel
// buttons.

#include "platform/ui/Forms.h"

#include <QTest>

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

class TF_Teclas : public TForm {
public:
    TF_Teclas() : TForm(nullptr, QStringLiteral("F_Teclas")) {
        SetCaption(QStringLiteral("Teclas"));
        SetClientSize(400, 260);
        // The Enter rule works only with KeyPreview on, as the test that switches it off shows;
        // both settings are needed for Enter to move the focus.
        KeyPreview = true;
        Enter.enabled = true;

        PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
        Novo1 = item(PopupMenu1, "Novo1", "&Novo", TextToShortCut(QStringLiteral("Ins")));
        Sair1 = item(PopupMenu1, "Sair1", "&Sair", TextToShortCut(QStringLiteral("Esc")));
        Atalhos1 = item(PopupMenu1, "Atalhos1", "Atalhos", TextToShortCut(QStringLiteral("Ctrl+T")));
        // Hidden but enabled, against Exclui1 below, which is visible but disabled: the pair
        // separates the two states when shortcuts are looked up.
        Atalhos1->SetVisible(false);
        Exclui1 = item(PopupMenu1, "Exclui1", "&Exclui", TextToShortCut(QStringLiteral("Ctrl+Del")));
        Exclui1->SetEnabled(false);
        SetPopupMenu(PopupMenu1);
        PopupMenu2 = new TPopupMenu(this, QStringLiteral("PopupMenu2"));
        // Ins is deliberately bound twice, here and on Novo1 in the form's menu, so the log tells
        // which menu answered.
        Adiciona1 = item(PopupMenu2, "Adiciona1", "&Adiciona", TextToShortCut(QStringLiteral("Ins")));

        // The controls are created in the order Edit1, Edit2, Memo1, Edit3, and the Enter tests
        // rely on that as the tab order.
        Edit1 = edit("Edit1", 8);
        Edit2 = edit("Edit2", 36);
        Edit2->SetPopupMenu(PopupMenu2);
        // Built without the edit helper, so the memo logs neither entering nor leaving. Expected
        // logs that pass through it have no line for it.
        Memo1 = new TMemo(this, QStringLiteral("Memo1"));
        Memo1->SetBounds(8, 64, 185, 60);
        Edit3 = edit("Edit3", 130);
    }

    // Makes an edit whose focus events are written to the log under its own name. The lambdas hold
    // the form and the control by pointer, so they are valid as long as both exist.
    TEdit* edit(const char* name, int top) {
        auto* control = new TEdit(this, QString::fromLatin1(name));
        control->SetBounds(8, top, 121, 21);
        control->OnEnter = [this, control](TObject*) { log << QStringLiteral("enter ") + control->Name(); };
        control->OnExit = [this, control](TObject*) { log << QStringLiteral("exit ") + control->Name(); };
        return control;
    }

    // Makes a menu item that logs its click. Tests also call it on a form already shown, to add
    // shortcuts of their own.
    TMenuItem* item(TPopupMenu* menu, const char* name, const char* caption, const TShortCut& shortCut) {
        auto* menuItem = new TMenuItem(menu, QString::fromLatin1(name));
        menuItem->SetCaption(QString::fromUtf8(caption));
        menuItem->SetShortCut(shortCut);
        menuItem->OnClick = [this, menuItem](TObject*) { log << QStringLiteral("click ") + menuItem->Name(); };
        return menuItem;
    }

    TPopupMenu* PopupMenu1;
    TMenuItem* Novo1;
    TMenuItem* Sair1;
    TMenuItem* Atalhos1;
    TMenuItem* Exclui1;
    TPopupMenu* PopupMenu2;
    TMenuItem* Adiciona1;
    TEdit* Edit1;
    TEdit* Edit2;
    TMemo* Memo1;
    TEdit* Edit3;
    // One list takes focus events, clicks and checks alike, so a comparison with it verifies their
    // order too, and any unexpected event breaks it.
    QStringList log;
};

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        form = Create<TF_Teclas>();
        uitest::showAndActivate(*form);
        form->Edit1->SetFocus();
        // Giving Edit1 the focus logs an entry of its own; clearing afterwards lets each test
        // begin with an empty log.
        form->log.clear();
    }
    void TearDown() override { form->Free(); }

    ScriptedSeam seam;
    TF_Teclas* form = nullptr;
};

TEST_F(Keyboard, EnterMovesToTheNextControlInTabOrder) {
    uitest::press(Qt::Key_Return);
    EXPECT_EQ(uitest::focused(), form->Edit2);
    uitest::press(Qt::Key_Enter);  // the keypad's Enter too
    EXPECT_EQ(uitest::focused(), form->Memo1);
    // Arriving in Memo1 adds nothing, since the memo has no handlers; the list therefore ends with
    // leaving Edit2.
    EXPECT_EQ(form->log, QStringList({QStringLiteral("exit Edit1"), QStringLiteral("enter Edit2"),
                                      QStringLiteral("exit Edit2")}));
}

TEST_F(Keyboard, TabOrderDecidesWhereEnterGoes) {
    // Edit1 stays at place 0, so the control moved to place 1 is the next one, although it was
    // created last and sits lowest on the form.
    form->Edit3->SetTabOrder(1);
    form->Edit2->SetTabOrder(3);
    uitest::press(Qt::Key_Return);
    EXPECT_EQ(uitest::focused(), form->Edit3);
}

TEST_F(Keyboard, AMemoKeepsEnterWhenTheFormSaysSo) {
    form->Enter.memoKeepsEnter = true;
    form->Memo1->SetFocus();
    QTest::keyClicks(form->Memo1, QStringLiteral("linha 1"));
    uitest::press(Qt::Key_Return);
    QTest::keyClicks(form->Memo1, QStringLiteral("linha 2"));
    EXPECT_EQ(uitest::focused(), form->Memo1);
    // Enter went in as a line break, which Text gives back as a carriage return and a line feed.
    EXPECT_EQ(form->Memo1->Text(), QStringLiteral("linha 1\r\nlinha 2"));
}

TEST_F(Keyboard, AMemoPassesEnterOnOtherwise) {
    form->Memo1->SetFocus();
    uitest::press(Qt::Key_Return);
    EXPECT_EQ(uitest::focused(), form->Edit3);
    // The empty text proves that the key was used up by the move and did not also insert a line
    // break.
    EXPECT_EQ(form->Memo1->Text(), QString());
}

TEST_F(Keyboard, WithoutKeyPreviewEnterStaysInTheControl) {
    form->KeyPreview = false;
    uitest::press(Qt::Key_Return);
    EXPECT_EQ(uitest::focused(), form->Edit1);
}

// The usual field check: a wrong value is reported and the focus stays.
class RefusingExit : public Keyboard {
protected:
    // The base setup must come first, as it creates the form. The assignment then replaces the
    // logging exit handler of Edit1, so in these tests its departures appear as "check Edit1" and
    // not as "exit Edit1".
    void SetUp() override {
        Keyboard::SetUp();
        form->Edit1->OnExit = [this](TObject*) {
            form->log << QStringLiteral("check Edit1");
            // Everything but the exact text 1 is refused, the empty field included; tests can
            // provoke a refusal without typing.
            if (form->Edit1->Text() != QLatin1String("1")) {
                MessageDlg(QStringLiteral("Código inválido!"), MsgDlgType::Warning, mbOK);
                // The message has already been given, so the silent EAbort serves just to stop the
                // focus change.
                db::Abort();
            }
        };
    }
};

TEST_F(RefusingExit, EnterKeepsTheFocusUntilTheValueIsAccepted) {
    QTest::keyClicks(form->Edit1, QStringLiteral("9"));
    uitest::press(Qt::Key_Return);
    EXPECT_EQ(uitest::focused(), form->Edit1);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Código inválido!")});

    form->Edit1->SetText(QStringLiteral("1"));
    uitest::press(Qt::Key_Return);
    EXPECT_EQ(uitest::focused(), form->Edit2);
    // Still the one message from the first try: the accepted value adds none.
    EXPECT_EQ(seam.Texts().size(), 1);
    // The exit handler runs once for each attempt, two in all, and Edit2 is entered after the
    // second. A refused move leaves no enter entry.
    EXPECT_EQ(form->log, QStringList({QStringLiteral("check Edit1"), QStringLiteral("check Edit1"),
                                      QStringLiteral("enter Edit2")}));
}

TEST_F(RefusingExit, TabKeepsTheFocusToo) {
    // Edit1 is still empty here, which is enough for the check to fail.
    uitest::press(Qt::Key_Tab);
    EXPECT_EQ(uitest::focused(), form->Edit1);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Código inválido!")});
    EXPECT_FALSE(form->log.contains(QStringLiteral("enter Edit2")));
    // An exit from Edit2 would mean that the focus had gone there and been brought back; its
    // absence shows the move was stopped beforehand.
    EXPECT_FALSE(form->log.contains(QStringLiteral("exit Edit2")));
}

TEST_F(RefusingExit, AClickElsewhereIsRefusedAndTheOtherControlIsNotEntered) {
    // Through the window, as the mouse comes: the exit runs before Qt moves the focus.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->Edit3->geometry().center());
    EXPECT_EQ(uitest::focused(), form->Edit1);
    EXPECT_FALSE(form->log.contains(QStringLiteral("enter Edit3")));
    // A single message also shows that the click did not run the failing check twice.
    EXPECT_EQ(seam.Texts().size(), 1);
}

TEST_F(RefusingExit, LeavingFromCodePropagatesTheRefusal) {
    // With a key or a click the refusal ends in the focus staying put. A call from code gets the
    // exception itself, so the caller's following steps do not run as if the control had been
    // left.
    EXPECT_THROW(form->SetActiveControl(nullptr), db::EAbort);
    EXPECT_EQ(form->ActiveControl(), form->Edit1);

    form->Edit1->SetText(QStringLiteral("1"));
    form->SetActiveControl(nullptr);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    // One check for the refused call and one for the accepted one; filter keeps the log lines
    // containing "check".
    EXPECT_EQ(form->log.filter(QStringLiteral("check")).size(), 2);
}

TEST_F(RefusingExit, TheFilterVariantSwallowsAFailureToMove) {
    form->Enter.ignoreFocusFailure = true;
    // Replaces the fixture's check with one that throws an ordinary error carrying a message.
    // Unlike EAbort it would have something to report, so the empty message list below shows that
    // ignoreFocusFailure suppressed it.
    form->Edit1->OnExit = [](TObject*) { throw db::EDatabaseError(QStringLiteral("valor fora da faixa")); };
    uitest::press(Qt::Key_Return);
    EXPECT_EQ(uitest::focused(), form->Edit1);
    EXPECT_TRUE(seam.Texts().isEmpty());
}

TEST_F(RefusingExit, AnAcceptedClickMovesTheFocus) {
    form->Edit1->SetText(QStringLiteral("1"));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->Edit3->geometry().center());
    EXPECT_EQ(uitest::focused(), form->Edit3);
    // Edit2 and the memo lie between the two in tab order but are not touched: a click goes
    // straight to its target.
    EXPECT_EQ(form->log, QStringList({QStringLiteral("check Edit1"), QStringLiteral("enter Edit3")}));
}

TEST_F(Keyboard, TheFocusedControlsMenuComesBeforeTheForms) {
    uitest::press(Qt::Key_Insert);  // in Edit1: the form's menu
    EXPECT_EQ(form->log, QStringList{QStringLiteral("click Novo1")});
    // Edit2 has a menu of its own with the same shortcut. The log is cleared after the focus
    // change, which would otherwise leave its enter entry there.
    form->Edit2->SetFocus();
    form->log.clear();
    uitest::press(Qt::Key_Insert);  // in Edit2: its own menu
    EXPECT_EQ(form->log, QStringList{QStringLiteral("click Adiciona1")});
}

TEST_F(Keyboard, AHiddenItemStillAnswersItsShortcutButADisabledOneDoesNot) {
    uitest::press(Qt::Key_T, Qt::ControlModifier);
    uitest::press(Qt::Key_Delete, Qt::ControlModifier);
    uitest::press(Qt::Key_Escape);
    // Three keys were pressed but two clicks are logged: Ctrl+Del belongs to the disabled item.
    // Esc coming last also shows that the ignored key did not block later ones.
    EXPECT_EQ(form->log, QStringList({QStringLiteral("click Atalhos1"), QStringLiteral("click Sair1")}));
}

TEST_F(Keyboard, AltEnterIsAShortcutNotTheEnterRule) {
    form->item(form->PopupMenu1, "Altera1", "&Altera", TextToShortCut(QStringLiteral("Alt+Enter")));
    form->item(form->PopupMenu1, "Localizar1", "&Localizar", TextToShortCut(QStringLiteral("F3")));
    // Return without Alt would move to Edit2 under the same settings, so the unchanged focus below
    // shows that the modifier keeps the rule out.
    uitest::press(Qt::Key_Return, Qt::AltModifier);
    uitest::press(Qt::Key_F3);
    EXPECT_EQ(uitest::focused(), form->Edit1);
    EXPECT_EQ(form->log, QStringList({QStringLiteral("click Altera1"), QStringLiteral("click Localizar1")}));
}

TEST_F(Keyboard, KeyPreviewLetsTheFormChangeOrSwallowACharacter) {
    // The key comes by reference, so the form's handler can rewrite it before the edit sees it; a
    // null character drops it. Typing 1.5x thus gives 1,5: the point becomes a comma and the x
    // disappears.
    form->OnKeyPress = [](TObject*, QChar& key) {
        if (key == QLatin1Char('.'))
            key = QLatin1Char(',');
        else if (key == QLatin1Char('x'))
            key = QChar();
    };
    QTest::keyClicks(form->Edit1, QStringLiteral("1.5x"));
    EXPECT_EQ(form->Edit1->Text(), QStringLiteral("1,5"));
}

TEST_F(Keyboard, AControlsKeyDownMaySwallowTheKey) {
    // Setting the key to 0 marks it as handled, so the edit's own deletion does not take place.
    form->Edit1->OnKeyDown = [](TObject*, int& key, TShiftState) {
        if (key == VK_DELETE)
            key = 0;
    };
    form->Edit1->SetText(QStringLiteral("abc"));
    // With the caret before the a, an unhandled Delete would leave "bc"; at the end of the text it
    // would change nothing and the test would prove nothing.
    form->Edit1->SetSelStart(0);
    uitest::press(Qt::Key_Delete);
    EXPECT_EQ(form->Edit1->Text(), QStringLiteral("abc"));
}

TEST_F(Keyboard, KeyUpReachesTheControlOnce) {
    // The form has KeyPreview on, so the key passes it as well as the control; the counter catches
    // a release delivered twice.
    int ups = 0;
    form->Edit1->OnKeyUp = [&ups](TObject*, int& key, TShiftState) {
        if (key == VK_F3)
            ++ups;
    };
    uitest::press(Qt::Key_F3);
    EXPECT_EQ(ups, 1);
}

TEST_F(Keyboard, UpperCaseEditsTypeUpperCase) {
    form->Edit1->SetCharCase(ecUpperCase);
    QTest::keyClicks(form->Edit1, QStringLiteral("boi gordo"));
    EXPECT_EQ(form->Edit1->Text(), QStringLiteral("BOI GORDO"));
}

TEST(DefaultButtons, EnterAndEscClickTheDefaultAndCancelButtons) {
    ScriptedSeam seam;
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_Botoes"));
    auto* edit = new TEdit(form, QStringLiteral("Edit1"));
    auto* ok = new TButton(form, QStringLiteral("B_OK"));
    auto* cancel = new TButton(form, QStringLiteral("B_Cancela"));
    // Neither button has the focus when the keys are pressed: the edit holds it, and the default
    // and cancel marks alone direct Enter and Esc.
    ok->SetDefault(true);
    cancel->SetCancel(true);
    QStringList clicks;
    ok->OnClick = [&](TObject*) { clicks << QStringLiteral("ok"); };
    cancel->OnClick = [&](TObject*) { clicks << QStringLiteral("cancela"); };
    uitest::showAndActivate(*form);
    edit->SetFocus();
    uitest::press(Qt::Key_Return);
    uitest::press(Qt::Key_Escape);
    EXPECT_EQ(clicks, QStringList({QStringLiteral("ok"), QStringLiteral("cancela")}));
    // There is no fixture here to release the form, so the test does it while the list its
    // handlers refer to still exists.
    form->Free();
}

TEST(Shortcuts, ReadThePlantsKeyNames) {
    struct Case {
        const char* text;
        QKeySequence expected;
    };
    // The table also fixes the edges: names match in either case, blank text gives no shortcut,
    // and an unknown key after a valid modifier gives an empty sequence and not a bare Ctrl. Enter
    // maps to Key_Return, which differs from the keypad's Key_Enter.
    const Case cases[] = {
        {"Ins", QKeySequence(Qt::Key_Insert)},
        {"Ctrl+S", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Esc", QKeySequence(Qt::Key_Escape)},
        {"Alt+Enter", QKeySequence(Qt::ALT | Qt::Key_Return)},
        {"Ctrl+Del", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {"F3", QKeySequence(Qt::Key_F3)},
        {"Ctrl+Shift+F12", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12)},
        {"ctrl+shift+f1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1)},
        {"", QKeySequence()},
        {"   ", QKeySequence()},
        {"Ctrl+Qualquer", QKeySequence()},
    };
    for (const Case& c : cases) {
        // Adds the text being read to a failure's message, since all the cases share one
        // expectation line.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToShortCut(QString::fromLatin1(c.text)), c.expected);
    }
    EXPECT_EQ(ShortCut(VK_INSERT, 0), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(ShortCut('S', ssCtrl), QKeySequence(Qt::CTRL | Qt::Key_S));
    // A round trip: Key_Return is written back as "Enter", so text read in can be shown again
    // unchanged.
    EXPECT_EQ(ShortCutToText(TextToShortCut(QStringLiteral("Alt+Enter"))), QStringLiteral("Alt+Enter"));
}

}  // namespace
