#pragma once

// The modal and message seam. Every message box, question, input box, file dialog
// and modal showing of a form goes through here. In the program the seam shows real
// windows; in tests a ScriptedSeam answers in order and records what the user would
// have read, so no test ever waits on an event loop.

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace ui {

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

// Buttons of MessageDlg (combine with |).
enum MsgDlgBtn : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3, mbAbort = 1u << 4,
    mbRetry = 1u << 5, mbIgnore = 1u << 6, mbAll = 1u << 7, mbNoToAll = 1u << 8, mbYesToAll = 1u << 9,
};
constexpr unsigned mbYesNo = mbYes | mbNo;
constexpr unsigned mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr unsigned mbOKCancel = mbOK | mbCancel;

enum ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11,
};

// Flags of the Windows-style MessageBox (Application.MessageBox of the plant's screens)
// and its answers.
enum MessageBoxFlags : unsigned {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30, MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
};
enum MessageBoxAnswer : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// One message as the user would see it.
struct Message {
    QString text;
    QString caption;
    MsgDlgType type = MsgDlgType::Information;
    unsigned buttons = mbOK;  // MsgDlgBtn set
    unsigned defaultButton = 0;  // the MsgDlgBtn that Enter picks; 0: the usual (OK, else Yes)
};

struct FileDialogOptions {
    QString title;
    QString filter;  // "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS" as the screens write it
    QString defaultExt;
    QString initialDir;
    QString fileName;
    bool save = false;
    // A folder, not a file: the dialog lists folders only, with an edit box for the
    // path and without a button that creates one.
    bool folder = false;
};

// What the seam does; one implementation shows windows, the other follows a script.
class Seam {
public:
    virtual ~Seam() = default;
    // Returns a ModalResult (mrOk, mrYes, ...).
    virtual int message(const Message& message) = 0;
    // Returns false when cancelled; value holds the default on entry and the answer on exit.
    virtual bool input(const QString& caption, const QString& prompt, QString& value, bool password) = 0;
    // Returns the chosen file, empty when cancelled.
    virtual QString fileDialog(const FileDialogOptions& options) = 0;
    // Shows the widget modally and returns its modal result.
    virtual int showModal(QWidget& form) = 0;
};

// The seam that shows real windows: message boxes with the plant's icons and Portuguese
// buttons ("Sim", "Não", "OK", "Cancelar"...), input boxes, file dialogs, and modal forms
// run in a local event loop until they close.
class WindowSeam : public Seam {
public:
    int message(const Message& message) override;
    bool input(const QString& caption, const QString& prompt, QString& value, bool password) override;
    QString fileDialog(const FileDialogOptions& options) override;
    int showModal(QWidget& form) override;
};

// "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS" as Qt's name filters
// ("Excel XLSX (*.XLSX *.xlsx)", ...).
QStringList ToNameFilters(const QString& filter);
// The caption of a message box of that type when the caller gives none ("Aviso",
// "Erro", "Informação", "Confirmação"; the application's title for Custom).
QString DefaultCaption(MsgDlgType type);
// The Portuguese text of a button ("&Sim", "&Não", "OK", "Cancelar"...).
QString ButtonText(MsgDlgBtn button);

// Installs the seam used from now on (not owned; nullptr restores the window seam).
void SetSeam(Seam* seam);
Seam& CurrentSeam();

// The plant's calls, over the current seam.
int MessageDlg(const QString& text, MsgDlgType type, unsigned buttons, const QString& caption = {});
int MessageBox(const QString& text, const QString& caption, unsigned flags);
void ShowMessage(const QString& text);
bool InputQuery(const QString& caption, const QString& prompt, QString& value, bool password = false);
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);
QString OpenFileDialog(const FileDialogOptions& options);
QString SaveFileDialog(const FileDialogOptions& options);
// An existing folder (options.title and options.initialDir are used; an empty initial
// folder starts at the root of the file system); empty when cancelled. Scripted
// answers come from AnswerFile as for the file dialogs.
QString SelectFolderDialog(const FileDialogOptions& options);
int ShowModal(QWidget& form);

// The tests' seam: answers from queues, records every message shown.
class ScriptedSeam : public Seam {
public:
    ScriptedSeam();            // installs itself
    ~ScriptedSeam() override;  // restores the previous seam

    // Answers for the next messages, in order; a message with no scripted answer is
    // answered with its first button (OK / Yes) and recorded all the same.
    void AnswerMessage(int modalResult) { messageAnswers.push_back(modalResult); }
    void AnswerInput(std::optional<QString> value) { inputAnswers.push_back(std::move(value)); }
    void AnswerFile(const QString& path) { fileAnswers.push_back(path); }
    // What to do when a form is shown modally: the handler drives the form (clicks its
    // buttons, fills its controls) and returns the modal result. Without a handler the
    // form is answered mrCancel.
    void OnShowModal(std::function<int(QWidget&)> handler) { modalHandlers.push_back(std::move(handler)); }

    std::vector<Message> messages;           // every message shown, in order
    std::vector<QString> shownForms;         // object names of the forms shown modally
    std::vector<QString> prompts;            // prompts of the input boxes, in order
    std::vector<FileDialogOptions> fileDialogs;  // every file dialog opened
    QStringList Texts() const;               // the texts of `messages`
    // Scripted answers not used yet (a script longer than the road it drives).
    int PendingAnswers() const;

    int message(const Message& message) override;
    bool input(const QString& caption, const QString& prompt, QString& value, bool password) override;
    QString fileDialog(const FileDialogOptions& options) override;
    int showModal(QWidget& form) override;

private:
    std::deque<int> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<QString> fileAnswers;
    std::deque<std::function<int(QWidget&)>> modalHandlers;
    Seam* previous_ = nullptr;
};

}  // namespace ui
