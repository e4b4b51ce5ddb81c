#pragma once

// The form: a top-level window whose components are created in its constructor and
// whose behaviour lives in handlers, with the lifecycle of the plant's screens.
//
//   create   ui::Create<TF_X>(owner): the constructor builds the components, then
//            OnCreate runs (an error there frees the form and propagates);
//   show     Show() (non-modal) or ShowModal() through the modal seam: OnShow, then
//            OnActivate, the focus to ActiveControl or the first control in tab order;
//   close    Close(): OnCloseQuery may refuse; OnClose picks the action (caHide, caFree,
//            caNone); a modal form closes when its ModalResult is set;
//   destroy  Free(), Release() (freed once pending events ran), caFree, or the owner
//            going away: OnDestroy runs while the form is still whole, then it is deleted.
//            Deleting a form with `delete` skips OnDestroy.
//
// The owner (another form, or nullptr for the application) frees the form with itself.
// Global instances (F_...) are plain pointers in the units that use them.

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace ui {

class TButton;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;
enum TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsStayOnTop };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// The Enter rule of the base forms, switched on per base: Enter moves the focus to the
// next control in tab order (as Tab does); in a grid it selects the next column instead
// (from the last one back to the first, or to the first of the next row); a memo may keep
// its Enter.
struct EnterRule {
    bool enabled = false;
    bool gridNextColumn = true;
    bool gridWrapsToNextRow = false;
    bool memoKeepsEnter = false;
    // A failure while moving the focus is swallowed instead of reported, except a lost
    // database connection.
    bool ignoreFocusFailure = false;
};

class TForm : public QWidget, public TComponent {
public:
    explicit TForm(QWidget* owner = nullptr, const QString& name = {});
    ~TForm() override;
    ControlKind Kind() const override { return ControlKind::Form; }

    // Runs the creation step (OnCreate); ui::Create does it after construction.
    void DoCreate();

    // Appearance.
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    void SetBorderIcons(TBorderIcons icons);
    void SetPosition(TPosition position) { position_ = position; }
    void SetFormStyle(TFormStyle style);
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetFontColor(TColor color);
    void SetFontSize(int points);
    void SetFontName(const QString& name);

    // Geometry: the client area is what the components are placed in; Width and Height
    // are the outer size of the window as designed (client plus a nominal frame).
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetClientSize(int width, int height);
    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    // Showing.
    void Show();
    int ShowModal();
    void Hide();
    bool Visible() const { return isVisible(); }
    bool Modal() const { return modal_; }
    void BringToFront();

    int ModalResult() const { return modalResult_; }
    // A modal form closes (through OnCloseQuery and OnClose, which may refuse) once the
    // handler that set a non-zero result has finished, or at once outside any handler.
    void SetModalResult(int result);
    // Closes a modal form whose ModalResult is set now (the modal seams call it).
    void applyModalResult();

    // Closing and destroying.
    void Close();
    bool CloseQuery();
    void Free();
    void Release();

    // The control with the focus (the one Enter, OnExit and ExecutaOnExit talk about).
    TControl* ActiveControl() const;
    // Moves the focus there; nullptr leaves every control. The control that had it runs
    // its exit first: a refusal propagates and the focus stays.
    void SetActiveControl(TControl* control);
    // Moves the focus to the next (or previous) control in tab order, exit first.
    void SelectNext(bool forward = true);

    // Keys: with KeyPreview the form's OnKeyDown and OnKeyPress see every key before the
    // focused control does. The Enter rule runs after OnKeyPress.
    bool KeyPreview = false;
    EnterRule Enter;
    // Applies the Enter rule to Key as FormKeyPress does; true when it acted.
    bool ApplyEnterRule(QChar& Key);

    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* menu);

    // The button clicked by Enter (Default) and by Esc (Cancel) when nothing else took the
    // key; TButton::SetDefault/SetCancel register themselves here.
    void SetDefaultButton(TButton* button);
    void SetCancelButton(TButton* button);

    // Components in creation order.
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
    TComponent* FindComponent(const QString& name) const;
    // Controls placed directly on the form, in creation order.
    int ControlCount() const;
    TControl* Controls(int index) const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnHide;
    TNotifyEvent OnResize;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    TNotifyEvent OnDestroy;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    // Internal: the key pipeline (shortcuts, KeyPreview, control handlers, Enter rule,
    // default and cancel buttons). True when the key was consumed.
    bool dispatchKey(QWidget* target, QKeyEvent* event);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class TComponent;
    friend class TControl;

    void registerComponent(TComponent* component);
    void unregisterComponent(TComponent* component);
    void runDestroy();
    void destroyOwnedForms();
    bool closeModal();
    void placeOnFirstShow();
    // Border and caption around the client area, by the border style.
    QSize frameSize() const;
    void focusFirstControl();
    void updateTabOrder();
    bool exitActiveControl(bool guarded);
    void applyWindowFlags();

    std::vector<TComponent*> components_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = poDesigned;
    TFormStyle formStyle_ = fsNormal;
    TWindowState pendingState_ = wsNormal;
    TColor color_ = clBtnFace;
    QPointer<QObject> popupMenu_;
    QPointer<QObject> defaultButton_;
    QPointer<QObject> cancelButton_;
    int modalResult_ = mrNone;
    bool modal_ = false;
    bool shownOnce_ = false;
    bool showHandled_ = false;
    bool activateHandled_ = false;
    bool destroyed_ = false;
    bool closing_ = false;
    bool freeAfterModal_ = false;
    bool tabOrderDirty_ = true;
    QObject* mouseFilter_ = nullptr;
};

using Form = TForm;

// Creates a form and runs its creation step, as Application.CreateForm does.
template <class F, class... Args>
F* Create(Args&&... args) {
    auto* form = new F(std::forward<Args>(args)...);
    try {
        form->DoCreate();
    } catch (...) {
        form->Free();
        throw;
    }
    return form;
}

// The form a widget belongs to (its window), or nullptr.
TForm* FormOf(QWidget* widget);

}  // namespace ui
