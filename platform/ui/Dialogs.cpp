/*
 * Turns the dialog calls of the screens into a Message or FileDialogOptions and passes it to the
 * current seam, read afresh from one shared pointer at each call. With no seam installed, a
 * WindowSeam builds Qt widgets and blocks until the user closes them; a ScriptedSeam instead
 * records the request and takes its answer from a queue. Both report messages and modal forms as
 * ModalResult numbers, and kButtons ties those numbers to the button bits and to the order of the
 * buttons. The scripted seam installs itself on construction and puts the former one back on
 * destruction, so lifetimes of such seams have to nest.
 */
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <utility>

#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace ui {

namespace {

// The buttons in the order the plant's message boxes show them, with their results.
constexpr std::pair<MsgDlgBtn, ModalResult> kButtons[] = {
    {mbYes, mrYes},     {mbNo, mrNo},         {mbOK, mrOk},       {mbCancel, mrCancel},
    {mbAbort, mrAbort}, {mbRetry, mrRetry},   {mbIgnore, mrIgnore}, {mbAll, mrAll},
    {mbNoToAll, mrNoToAll}, {mbYesToAll, mrYesToAll},
};

// Expects a single button bit; a combination such as mbYes | mbNo equals no table entry and gives
// mrNone.
int resultOf(MsgDlgBtn button) {
    for (const auto& [b, result] : kButtons)
        if (b == button)
            return result;
    return mrNone;
}

// The scripted answer when none is queued. First means first in kButtons, not lowest result: Yes,
// No and Cancel give mrYes, and Abort, Retry and Ignore give mrAbort. An empty set gives mrOk, in
// line with the window seam, which shows a lone OK for it.
int firstButtonResult(unsigned buttons) {
    for (const auto& [button, result] : kButtons)
        if ((buttons & button) != 0)
            return result;
    return mrOk;
}

// Enter picks OK, else Yes, else Retry; Esc picks Cancel, else No, else OK.
MsgDlgBtn defaultButtonOf(const Message& message) {
    // A requested default counts only when its button is in the set: mbNo asked for on a box with
    // just mbOK is passed over, and the usual choice below applies.
    if (message.defaultButton != 0 && (message.buttons & message.defaultButton) != 0)
        return static_cast<MsgDlgBtn>(message.defaultButton);
    for (MsgDlgBtn button : {mbOK, mbYes, mbRetry})
        if ((message.buttons & button) != 0)
            return button;
    // Reached with an empty set, where the caller shows OK, or with a set like Abort and Ignore.
    // In the second case no button matches mbOK, so the caller sets no default itself.
    return mbOK;
}

MsgDlgBtn escapeButtonOf(unsigned buttons) {
    for (MsgDlgBtn button : {mbCancel, mbNo, mbOK})
        if ((buttons & button) != 0)
            return button;
    // For a set such as Abort, Retry and Ignore this names a button that is not shown. No escape
    // button gets set then, but the caller can still turn the value into mrCancel.
    return mbCancel;
}

QString messageDisplayText(QString text) {
    // The pair has to go first: replacing single carriage returns before it would turn one "\r\n"
    // into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Returns a reference to the pointer itself so that SetSeam can assign through it. Null stands for
// the window seam.
Seam*& installedSeam() {
    static Seam* seam = nullptr;
    return seam;
}

// Ends the local loop of a modal showing when the window hides or goes away.
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            loop_.quit();
        // The base class returns false, so the widget still handles its own hide event after the
        // loop is told to quit.
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

}  // namespace

QString DefaultCaption(MsgDlgType type) {
    switch (type) {
    case MsgDlgType::Warning: return QStringLiteral("Aviso");
    case MsgDlgType::Error: return QStringLiteral("Erro");
    case MsgDlgType::Information: return QStringLiteral("Informação");
    case MsgDlgType::Confirmation: return QStringLiteral("Confirmação");
    case MsgDlgType::Custom: break;
    }
    // Reached for Custom, which has no caption of its own.
    return ApplicationTitle();
}

// The ampersand marks the letter that works as shortcut. Yes, No, No to all and Yes to all can
// stand together because their letters differ: S, N, Ã and T. A combination of bits matches no
// case and gives an empty text.
QString ButtonText(MsgDlgBtn button) {
    switch (button) {
    case mbYes: return QStringLiteral("&Sim");
    case mbNo: return QStringLiteral("&Não");
    case mbOK: return QStringLiteral("OK");
    case mbCancel: return QStringLiteral("Cancelar");
    case mbAbort: return QStringLiteral("&Abortar");
    case mbRetry: return QStringLiteral("&Repetir");
    case mbIgnore: return QStringLiteral("&Ignorar");
    case mbAll: return QStringLiteral("&Todos");
    case mbNoToAll: return QStringLiteral("N&ão para todos");
    case mbYesToAll: return QStringLiteral("Sim para &todos");
    }
    return {};
}

QStringList ToNameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts come in pairs of description and patterns; a last part without a partner is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        // A description that already names its patterns ("Excel (*.xlsx)") gets the
        // patterns of the filter instead, so that Qt reads the right ones.
        if (description.endsWith(QLatin1Char(')'))) {
            // Cutting at the last opening parenthesis keeps earlier ones: "Fotos (cor) (*.jpg)"
            // becomes "Fotos (cor)".
            const int open = description.lastIndexOf(QLatin1Char('('));
            if (open >= 0)
                description = description.left(open).trimmed();
        }
        QStringList patterns;
        for (const QString& pattern : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // File names on this system tell case apart; the plant's filters do not.
            for (const QString& variant : {pattern.trimmed(), pattern.trimmed().toLower(), pattern.trimmed().toUpper()})
                if (!patterns.contains(variant))
                    patterns << variant;
        }
        // "Excel XLSX (*.xlsx)|*.XLSX" ends here as "Excel XLSX (*.XLSX *.xlsx)": the upper-case
        // variant equals the original and is not added twice. Passing both values in one arg call
        // keeps a "%2" inside a description from being replaced.
        result << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    // A filter without any '|' forms no pair and goes to Qt as written. A blank one leaves the
    // list empty, and the file dialog then sets no filters.
    if (result.isEmpty() && !filter.trimmed().isEmpty())
        result << filter.trimmed();
    return result;
}

// ---------------------------------------------------------------------------------------
int WindowSeam::message(const Message& message) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(message.caption.isEmpty() ? DefaultCaption(message.type) : message.caption);
    box.setText(messageDisplayText(message.text));
    switch (message.type) {
    case MsgDlgType::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgDlgType::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgDlgType::Information: box.setIcon(QMessageBox::Information); break;
    case MsgDlgType::Confirmation: box.setIcon(QMessageBox::Question); break;
    case MsgDlgType::Custom: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Callers may reach the seam directly with an empty set, so the fallback to OK is needed here
    // as well as in MessageDlg.
    const unsigned buttons = message.buttons != 0 ? message.buttons : mbOK;
    const MsgDlgBtn defaultButton = defaultButtonOf(message);
    const MsgDlgBtn escapeButton = escapeButtonOf(buttons);
    // Pairs each button with its result, since the return value of exec() does not identify custom
    // buttons; the clicked pointer does. The box owns the buttons, so these pointers are valid
    // only while it lives.
    std::vector<std::pair<QPushButton*, int>> created;
    for (const auto& [button, result] : kButtons) {
        if ((buttons & button) == 0)
            continue;
        // One role for all keeps the buttons in the plant's order.
        QPushButton* push = box.addButton(ButtonText(button), QMessageBox::ActionRole);
        created.emplace_back(push, result);
        if (button == defaultButton)
            box.setDefaultButton(push);
        if (button == escapeButton)
            box.setEscapeButton(push);
    }
    box.exec();
    for (const auto& [push, result] : created)
        if (box.clickedButton() == push)
            return result;
    // Covers a box that ended without a clicked button: it counts as Esc, for example mrNo for a
    // Yes and No box.
    return resultOf(escapeButton);
}

// On cancel, value keeps what the caller put in it.
bool WindowSeam::input(const QString& caption, const QString& prompt, QString& value, bool password) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

QString WindowSeam::fileDialog(const FileDialogOptions& options) {
    // The folder branch comes first and ignores save, filter, defaultExt and fileName.
    if (options.folder) {
        QFileDialog dialog(QApplication::activeWindow(), options.title,
                           options.initialDir.isEmpty() ? QStringLiteral("/") : options.initialDir);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setOption(QFileDialog::ReadOnly, true);  // no "new folder" button
        dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Examinar:"));
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Pasta:"));
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Selecionar"));
        dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
        if (dialog.exec() != QDialog::Accepted)
            return {};
        // value(0) gives an empty string for an empty list, which callers read as cancelled.
        return dialog.selectedFiles().value(0);
    }
    QFileDialog dialog(QApplication::activeWindow(), options.title, options.initialDir);
    const QStringList filters = ToNameFilters(options.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setAcceptMode(options.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening must not.
    dialog.setFileMode(options.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The screens ask themselves before replacing a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Qt's own dialog (no desktop's) with the plant's words on it.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Examinar:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nome do arquivo:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialog.setLabelText(QFileDialog::Accept, options.save ? QStringLiteral("Salvar") : QStringLiteral("Abrir"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    // Qt adds the suffix only to a name typed without one: "dados" with "xls" becomes "dados.xls".
    if (!options.defaultExt.isEmpty())
        dialog.setDefaultSuffix(options.defaultExt);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

int WindowSeam::showModal(QWidget& widget) {
    // The widget may be deleted while the loop runs, so this pointer, not the reference, tells
    // afterwards whether it still exists.
    QPointer<QWidget> alive(&widget);
    // Modality has to be set before show(), because changing it on a visible window has no effect
    // until it is hidden and shown again.
    if (!widget.isVisible()) {
        widget.setWindowModality(Qt::ApplicationModal);
        widget.show();
    }
    if (auto* form = dynamic_cast<TForm*>(&widget))
        form->applyModalResult();  // a result set while showing closes at once
    QEventLoop loop;
    ModalWatcher watcher(loop);
    widget.installEventFilter(&watcher);
    QObject::connect(&widget, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A form already closed by applyModalResult above will send no further hide event, so entering
    // the loop for it could wait forever.
    if (widget.isVisible())
        loop.exec(QEventLoop::DialogExec);
    // Must come before any further use of widget, whose reference dangles once the object is gone.
    if (!alive)
        return mrCancel;
    widget.removeEventFilter(&watcher);
    if (auto* form = dynamic_cast<TForm*>(&widget))
        return form->ModalResult();
    // A plain dialog only tells accepted from everything else: one ended with done(5) gives
    // mrCancel.
    if (auto* dialog = qobject_cast<QDialog*>(&widget))
        return dialog->result() == QDialog::Accepted ? mrOk : mrCancel;
    return mrCancel;
}

// ---------------------------------------------------------------------------------------
void SetSeam(Seam* seam) { installedSeam() = seam; }

// The window seam is created on the first call and lives until the program ends.
Seam& CurrentSeam() {
    static WindowSeam windows;
    return installedSeam() != nullptr ? *installedSeam() : windows;
}

// Leaves defaultButton at 0, so the window seam picks the usual one, and leaves an empty caption
// empty: a scripted seam records it that way, and only the window seam fills it in.
int MessageDlg(const QString& text, MsgDlgType type, unsigned buttons, const QString& caption) {
    Message message;
    message.text = text;
    message.caption = caption;
    message.type = type;
    message.buttons = buttons != 0 ? buttons : mbOK;
    return CurrentSeam().message(message);
}

int MessageBox(const QString& text, const QString& caption, unsigned flags) {
    Message message;
    message.text = text;
    message.caption = caption;
    // Holds the buttons by position, because the default flags name the second or third button
    // rather than a particular one. Unused places stay 0.
    unsigned order[3] = {mbOK, 0, 0};
    switch (flags & 0xF) {
    case MB_OKCANCEL: order[0] = mbOK; order[1] = mbCancel; break;
    case MB_ABORTRETRYIGNORE: order[0] = mbAbort; order[1] = mbRetry; order[2] = mbIgnore; break;
    case MB_YESNOCANCEL: order[0] = mbYes; order[1] = mbNo; order[2] = mbCancel; break;
    case MB_YESNO: order[0] = mbYes; order[1] = mbNo; break;
    case MB_RETRYCANCEL: order[0] = mbRetry; order[1] = mbCancel; break;
    default: break;
    }
    message.buttons = order[0] | order[1] | order[2];
    // The icon values share bits (0x30 is 0x10 and 0x20 together), so the masked value is compared
    // whole. As an example, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is 0x124: 4 gives Yes and
    // No, 0x20 gives Confirmation, and 0x100 makes No the default.
    switch (flags & 0xF0) {
    case MB_ICONERROR: message.type = MsgDlgType::Error; break;
    case MB_ICONQUESTION: message.type = MsgDlgType::Confirmation; break;
    case MB_ICONWARNING: message.type = MsgDlgType::Warning; break;
    case MB_ICONINFORMATION: message.type = MsgDlgType::Information; break;
    default: message.type = MsgDlgType::Custom; break;
    }
    // A flag for a position without a button falls back to the first: MB_DEFBUTTON3 on a Yes and
    // No box selects Yes. The default is set in every case, so an Abort, Retry, Ignore box starts
    // on Abort, not on the Retry that defaultButtonOf would choose by itself.
    if ((flags & MB_DEFBUTTON3) == MB_DEFBUTTON3 && order[2] != 0)
        message.defaultButton = order[2];
    else if ((flags & MB_DEFBUTTON2) == MB_DEFBUTTON2 && order[1] != 0)
        message.defaultButton = order[1];
    else
        message.defaultButton = order[0];
    // IDOK..IDNO have the values of the matching modal results.
    return CurrentSeam().message(message);
}

void ShowMessage(const QString& text) { MessageDlg(text, MsgDlgType::Custom, mbOK); }

bool InputQuery(const QString& caption, const QString& prompt, QString& value, bool password) {
    return CurrentSeam().input(caption, prompt, value, password);
}

// The caller cannot tell a cancel from accepting the default unchanged; InputQuery makes that
// difference visible.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue) {
    QString value = defaultValue;
    if (!InputQuery(caption, prompt, value))
        return defaultValue;
    return value;
}

QString OpenFileDialog(const FileDialogOptions& options) {
    // Works on a copy, so the caller's options stay as they were and a save flag left over from
    // earlier use has no effect.
    FileDialogOptions open = options;
    open.save = false;
    return CurrentSeam().fileDialog(open);
}

QString SaveFileDialog(const FileDialogOptions& options) {
    FileDialogOptions save = options;
    save.save = true;
    return CurrentSeam().fileDialog(save);
}

QString SelectFolderDialog(const FileDialogOptions& options) {
    FileDialogOptions pasta = options;
    pasta.save = false;
    pasta.folder = true;
    return CurrentSeam().fileDialog(pasta);
}

int ShowModal(QWidget& form) { return CurrentSeam().showModal(form); }

// ---------------------------------------------------------------------------------------
ScriptedSeam::ScriptedSeam() : previous_(installedSeam()) { SetSeam(this); }

// previous_ is a plain pointer that is not owned, so seams must go in reverse order of creation;
// otherwise this would reinstall one that no longer exists.
ScriptedSeam::~ScriptedSeam() { SetSeam(previous_); }

QStringList ScriptedSeam::Texts() const {
    QStringList texts;
    for (const Message& message : messages)
        texts << message.text;
    return texts;
}

// Sums all four queues, so 0 means the script was used up completely.
int ScriptedSeam::PendingAnswers() const {
    return static_cast<int>(messageAnswers.size() + inputAnswers.size() + fileAnswers.size() +
                            modalHandlers.size());
}

int ScriptedSeam::message(const Message& message) {
    // Recorded before the answer is chosen, so messages without a scripted answer appear in the
    // list too. The text is kept raw, without the line break conversion done for windows.
    messages.push_back(message);
    if (messageAnswers.empty())
        return firstButtonResult(message.buttons);
    const int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

bool ScriptedSeam::input(const QString& caption, const QString& prompt, QString& value, bool /*password*/) {
    // An input box without a prompt is recorded under its caption.
    prompts.push_back(prompt.isEmpty() ? caption : prompt);
    if (inputAnswers.empty())
        return false;
    const std::optional<QString> answer = inputAnswers.front();
    inputAnswers.pop_front();
    // A queued nullopt plays the user cancelling, just like an empty queue, and leaves value
    // untouched.
    if (!answer)
        return false;
    value = *answer;
    return true;
}

QString ScriptedSeam::fileDialog(const FileDialogOptions& options) {
    fileDialogs.push_back(options);
    if (fileAnswers.empty())
        return {};
    // Queuing an empty path also plays a cancel.
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

int ScriptedSeam::showModal(QWidget& form) {
    shownForms.push_back(form.objectName());
    std::function<int(QWidget&)> handler;
    if (!modalHandlers.empty()) {
        // Taken off the queue before it runs, so that a handler whose form opens another modal
        // form makes that one use the next handler, not the same one again.
        handler = std::move(modalHandlers.front());
        modalHandlers.pop_front();
    }
    // The form is not shown by this seam; it is visible only if the caller or the handler showed
    // it. The handler must leave the form alive, since it is used below.
    const int answer = handler ? handler(form) : static_cast<int>(mrCancel);
    auto* tform = dynamic_cast<TForm*>(&form);
    if (tform == nullptr)
        return answer;
    // A form the handler left open closes with the handler's answer (through its own
    // OnCloseQuery and OnClose); a form the handler closed keeps its own result.
    tform->applyModalResult();
    if (tform->isVisible()) {
        // The handler's answer goes first, then the form's own result, then mrCancel, so mrNone is
        // never set here. A handler returning mrNone on a form holding mrOk gives mrOk.
        const int result = answer != mrNone ? answer : tform->ModalResult() != mrNone ? tform->ModalResult() : mrCancel;
        tform->SetModalResult(result);
        tform->applyModalResult();
    }
    // The form's result outranks the handler's: if a click closed it with mrOk and the handler
    // returns mrCancel, the caller gets mrOk. The answer counts only when the form has no result.
    return tform->ModalResult() != mrNone ? tform->ModalResult() : answer;
}

}  // namespace ui
