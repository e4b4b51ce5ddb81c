// The modal and message seam: the scripted seam answers in order and records what the
// user would have read; the plant's calls map their buttons and flags onto it.

#include "platform/ui/Dialogs.h"

#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

// Runs the dialog calls against a ScriptedSeam, which takes the place of the real windows so that
// no test waits for a user. Creating the seam installs it and its end brings the previous one
// back, so a test declares it before its first dialog call. Answers for messages, inputs and files
// are queued beforehand through separate calls, and each dialog leaves what it asked in the seam's
// records for the checks that follow. The last two tests need no seam, as they check plain
// conversions: filters, button texts and captions.
TEST(ScriptedSeam, AnswersInOrderAndRecordsEveryMessage) {
    ScriptedSeam seam;
    // Two answers are queued for three messages, so the last one also shows what happens once the
    // script has run out.
    seam.AnswerMessage(mrNo);
    seam.AnswerMessage(mrCancel);

    // mrNo is not what an unscripted mbYesNo would give (that is mrYes), so this result can only
    // come from the queue.
    EXPECT_EQ(MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::Confirmation, mbYesNo), mrNo);
    EXPECT_EQ(MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), MsgDlgType::Confirmation,
                         mbYesNoCancel),
              mrCancel);
    // No answer is left here, yet the call returns and its text is recorded like the others.
    ShowMessage(QStringLiteral("Exportação do grid concluída."));

    EXPECT_EQ(seam.Texts(), QStringList({QStringLiteral("Deseja excluir registro?"),
                                         QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                         QStringLiteral("Exportação do grid concluída.")}));
    // ASSERT stops the test here, since the indexing below would read past the end of a shorter
    // vector.
    ASSERT_EQ(seam.messages.size(), 3u);
    EXPECT_EQ(seam.messages[0].type, MsgDlgType::Confirmation);
    EXPECT_EQ(seam.messages[1].buttons, mbYesNoCancel);
    // ShowMessage has no type parameter; its message is recorded as Custom.
    EXPECT_EQ(seam.messages[2].type, MsgDlgType::Custom);
    // Three messages against two answers leave 0, not -1: an unscripted message takes nothing from
    // the queue.
    EXPECT_EQ(seam.PendingAnswers(), 0);
}

// With an empty queue the seam answers by itself, and the answer depends on the buttons offered:
// mbYesNoCancel gives mrYes, mbOKCancel gives mrOk.
TEST(ScriptedSeam, UnscriptedMessageTakesItsFirstButton) {
    struct Case {
        const char* name;
        // A set of bits, so the order in which the flags are written is lost. Which button counts
        // as first is decided by the code under test.
        unsigned buttons;
        int expected;
    };
    const Case cases[] = {
        {"ok", mbOK, mrOk},
        {"ok cancel", mbOKCancel, mrOk},
        {"yes no", mbYesNo, mrYes},
        {"yes no cancel", mbYesNoCancel, mrYes},
        {"abort retry ignore", mbAbort | mbRetry | mbIgnore, mrAbort},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message; without it every row would fail with the same
        // text.
        SCOPED_TRACE(c.name);
        // A new seam for each row, so no record or answer is carried over.
        ScriptedSeam seam;
        EXPECT_EQ(MessageDlg(QStringLiteral("?"), MsgDlgType::Confirmation, c.buttons), c.expected);
    }
}

// Seams nest: the innermost one takes the messages, and its end hands them back to the one
// outside. Each must therefore end before the seam it replaced.
TEST(ScriptedSeam, RestoresThePreviousSeamWhenItEnds) {
    ScriptedSeam outer;
    {
        ScriptedSeam inner;
        ShowMessage(QStringLiteral("dentro"));
        EXPECT_EQ(inner.Texts(), QStringList{QStringLiteral("dentro")});
    }
    ShowMessage(QStringLiteral("fora"));
    // Only "fora" is expected, which also proves that "dentro" did not reach the outer seam.
    EXPECT_EQ(outer.Texts(), QStringList{QStringLiteral("fora")});
}

// One flags value carries three choices: the button set, the icon and the default button. MB_YESNO
// | MB_ICONQUESTION | MB_DEFBUTTON2 must come out as mbYesNo, Confirmation and mbNo.
TEST(MessageBox, MapsTheWindowsFlagsOntoButtonsTypeAndDefault) {
    struct Case {
        const char* name;
        unsigned flags;
        unsigned buttons;
        // Follows from the icon flag; rows without an icon expect Custom.
        MsgDlgType type;
        // The default flag counts positions within the chosen set, so MB_DEFBUTTON3 on yes, no,
        // cancel means mbCancel. Without such a flag the first button is the default, as mbRetry
        // is for retry and cancel.
        unsigned defaultButton;
    };
    const Case cases[] = {
        {"ok", MB_OK, mbOK, MsgDlgType::Custom, mbOK},
        {"yes no question", MB_YESNO | MB_ICONQUESTION, mbYesNo, MsgDlgType::Confirmation, mbYes},
        {"yes no, second default", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mbYesNo, MsgDlgType::Confirmation, mbNo},
        {"ok cancel warning", MB_OKCANCEL | MB_ICONWARNING, mbOKCancel, MsgDlgType::Warning, mbOK},
        {"yes no cancel, third default", MB_YESNOCANCEL | MB_DEFBUTTON3, mbYesNoCancel, MsgDlgType::Custom, mbCancel},
        {"retry cancel error", MB_RETRYCANCEL | MB_ICONERROR, mbRetry | mbCancel, MsgDlgType::Error, mbRetry},
        {"information", MB_OK | MB_ICONINFORMATION, mbOK, MsgDlgType::Information, mbOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSeam seam;
        // The return value is left aside, as this test looks only at what was recorded. The text
        // comes before the caption.
        MessageBox(QStringLiteral("Texto"), QStringLiteral("Título"), c.flags);
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].buttons, c.buttons);
        EXPECT_EQ(seam.messages[0].type, c.type);
        EXPECT_EQ(seam.messages[0].defaultButton, c.defaultButton);
        EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Título"));
    }
}

// The script speaks in mr results while callers of MessageBox compare with ID codes, so the call
// has to translate on the way back.
TEST(MessageBox, AnswersWithTheWindowsCodes) {
    ScriptedSeam seam;
    seam.AnswerMessage(mrYes);
    seam.AnswerMessage(mrNo);
    seam.AnswerMessage(mrCancel);
    EXPECT_EQ(MessageBox(QStringLiteral("a"), QStringLiteral("t"), MB_YESNO), IDYES);
    EXPECT_EQ(MessageBox(QStringLiteral("b"), QStringLiteral("t"), MB_YESNO), IDNO);
    EXPECT_EQ(MessageBox(QStringLiteral("c"), QStringLiteral("t"), MB_OKCANCEL), IDCANCEL);
}

// InputBox returns only a text, so a caller can't tell a cancelled prompt from an accepted
// default. Here the cancelled one gives "0", the answered one "123".
TEST(InputBox, GivesTheDefaultBackWhenCancelled) {
    ScriptedSeam seam;
    // nullopt stands for cancelling, which keeps it apart from an answer that is an empty text.
    seam.AnswerInput(std::nullopt);
    seam.AnswerInput(QStringLiteral("123"));
    EXPECT_EQ(InputBox(QStringLiteral("Filtro"), QStringLiteral("Valor igual a"), QStringLiteral("0")),
              QStringLiteral("0"));
    EXPECT_EQ(InputBox(QStringLiteral("Filtro"), QStringLiteral("Maior que"), QStringLiteral("0")),
              QStringLiteral("123"));
    // Prompts are recorded in order, the cancelled one included.
    EXPECT_EQ(seam.prompts, (std::vector<QString>{QStringLiteral("Valor igual a"), QStringLiteral("Maior que")}));
}

// Nothing is queued, and an input without a script counts as cancelled. Unlike InputBox,
// InputQuery reports this through its bool, and the caller's variable must keep its old text.
TEST(InputQuery, KeepsTheValueWhenCancelled) {
    ScriptedSeam seam;
    QString value = QStringLiteral("anterior");
    EXPECT_FALSE(InputQuery(QStringLiteral("Login"), QStringLiteral("Senha"), value, true));
    EXPECT_EQ(value, QStringLiteral("anterior"));
}

TEST(FileDialogs, AnswerFromTheScriptAndRecordTheOptions) {
    ScriptedSeam seam;
    // One answer for two dialogs: the save dialog takes it and the open dialog finds none.
    seam.AnswerFile(QStringLiteral("/tmp/grid.xlsx"));
    FileDialogOptions options;
    options.title = QStringLiteral("Exportar dados do grid");
    options.filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    EXPECT_EQ(SaveFileDialog(options), QStringLiteral("/tmp/grid.xlsx"));
    EXPECT_EQ(OpenFileDialog(options), QString());  // nothing scripted: cancelled
    ASSERT_EQ(seam.fileDialogs.size(), 2u);
    // Both calls received the same options, with save untouched by the test, so the recorded flag
    // comes from the function that was called.
    EXPECT_TRUE(seam.fileDialogs[0].save);
    EXPECT_FALSE(seam.fileDialogs[1].save);
    EXPECT_EQ(seam.fileDialogs[0].title, QStringLiteral("Exportar dados do grid"));
}

TEST(FileDialogs, FolderChooserAsksForAFolderAndAnswersFromTheScript) {
    ScriptedSeam seam;
    seam.AnswerFile(QStringLiteral("/tmp/xml"));
    FileDialogOptions options;
    options.title = QStringLiteral("Selecione a pasta");
    options.save = true;  // a folder chooser never saves
    EXPECT_EQ(SelectFolderDialog(options), QStringLiteral("/tmp/xml"));
    EXPECT_EQ(SelectFolderDialog(options), QString());  // nothing scripted: cancelled
    ASSERT_EQ(seam.fileDialogs.size(), 2u);
    // The test never sets folder; SelectFolderDialog marks the request itself, and below it also
    // overrides the save that was set to true.
    EXPECT_TRUE(seam.fileDialogs[0].folder);
    EXPECT_FALSE(seam.fileDialogs[0].save);
    EXPECT_EQ(seam.fileDialogs[0].title, QStringLiteral("Selecione a pasta"));
}

// The input alternates label and patterns, parted by "|". A pattern list already in the label's
// brackets is replaced, not repeated, and each pattern is given in both cases, the written one
// first: "*.XLSX" becomes "*.XLSX *.xlsx".
TEST(FileDialogs, ConvertThePlantFilterToQtNameFilters) {
    EXPECT_EQ(ToNameFilters(QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS")),
              QStringList({QStringLiteral("Excel XLSX (*.XLSX *.xlsx)"), QStringLiteral("Excel XLS (*.XLS *.xls)")}));
    // Several patterns under one label are parted by ";" and become one space-separated list: two
    // patterns in, four out.
    EXPECT_EQ(ToNameFilters(QStringLiteral("Arquivos texto|*.txt;*.csv")),
              QStringList({QStringLiteral("Arquivos texto (*.txt *.TXT *.csv *.CSV)")}));
    // No filter gives an empty list, not a list with one blank entry.
    EXPECT_EQ(ToNameFilters(QString()), QStringList());
}

// In Qt an "&" marks the letter that works as the keyboard shortcut, so it is part of the expected
// text. OK and Cancelar have none.
TEST(WindowSeam, NamesButtonsAndCaptionsInPortuguese) {
    EXPECT_EQ(ButtonText(mbYes), QStringLiteral("&Sim"));
    EXPECT_EQ(ButtonText(mbNo), QStringLiteral("&Não"));
    EXPECT_EQ(ButtonText(mbOK), QStringLiteral("OK"));
    EXPECT_EQ(ButtonText(mbCancel), QStringLiteral("Cancelar"));
    EXPECT_EQ(ButtonText(mbAbort), QStringLiteral("&Abortar"));
    EXPECT_EQ(ButtonText(mbRetry), QStringLiteral("&Repetir"));
    EXPECT_EQ(ButtonText(mbIgnore), QStringLiteral("&Ignorar"));
    EXPECT_EQ(ButtonText(mbAll), QStringLiteral("&Todos"));
    EXPECT_EQ(DefaultCaption(MsgDlgType::Warning), QStringLiteral("Aviso"));
    EXPECT_EQ(DefaultCaption(MsgDlgType::Error), QStringLiteral("Erro"));
    EXPECT_EQ(DefaultCaption(MsgDlgType::Information), QStringLiteral("Informação"));
    EXPECT_EQ(DefaultCaption(MsgDlgType::Confirmation), QStringLiteral("Confirmação"));
}

}  // namespace
