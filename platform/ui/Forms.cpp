#include "platform/ui/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QScreen>
#include <QtDebug>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/data/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlAccess.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace ui {

namespace {

// The outer frame of a window as the plant's forms were designed (border and caption),
// so that Width and Height of a form keep their designed meaning. A fixed border is
// thinner than a sizeable one: the dialogs' own designs leave 8 by 33 pixels around
// their panels (a 520 × 370 message window holds a 512 × 337 pair of panels).
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 39;
constexpr int kFixedFrameWidth = 8;
constexpr int kFixedFrameHeight = 33;

bool offscreenPlatform() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// On the offscreen platform no window system activates windows: the forms do it
// themselves so that focus, Enter and OnExit behave as on a desktop.
void activateForm(QWidget* window) {
    if (window == nullptr)
        return;
    window->activateWindow();
    if (offscreenPlatform())
        QApplication::setActiveWindow(window);
}

// The application-wide key filter: every key pressed in a form goes through the form's
// key pipeline once (shortcuts of the menus, KeyPreview, the controls' handlers, the
// Enter rule, default and cancel buttons) before the widget sees it.
//
// The filter belongs to this layer, not to the application object: it is a static of
// the binary that links the layer, so a library that carries the layer and is unloaded
// from a host whose application lives on takes its filter with it (the application
// would otherwise call into unmapped code at its next event).
class FormKeyDispatcher : public QObject {
public:
    static void ensureInstalled() {
        static Holder holder;
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr || holder.installedOn == application)
            return;
        // A new application object (the previous one went): the filter follows.
        if (!holder.dispatcher)
            holder.dispatcher.reset(new FormKeyDispatcher());
        application->installEventFilter(holder.dispatcher.get());
        holder.installedOn = application;
    }

    static const QEvent*& passing() {
        static const QEvent* event = nullptr;
        return event;
    }

    // Sends a key event to the widget without running the pipeline again.
    static void deliver(QWidget* widget, QEvent* event) {
        const QEvent* previous = passing();
        passing() = event;
        QCoreApplication::sendEvent(widget, event);
        passing() = previous;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease)
            return keyUp(watched, static_cast<QKeyEvent*>(event));
        if (event->type() != QEvent::KeyPress || event == passing())
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || QApplication::activePopupWidget() != nullptr)
            return false;
        TForm* form = FormOf(widget);
        if (form == nullptr)
            return false;
        QPointer<QWidget> alive(widget);
        auto* key = static_cast<QKeyEvent*>(event);
        if (!form->dispatchKey(widget, key) && alive)
            deliver(widget, event);
        event->accept();
        return true;
    }

private:
    using QObject::QObject;

    struct Holder {
        std::unique_ptr<FormKeyDispatcher> dispatcher;
        QPointer<QCoreApplication> installedOn;
        Holder() = default;
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        ~Holder() {
            if (installedOn && dispatcher)
                installedOn->removeEventFilter(dispatcher.get());
        }
    };

    // OnKeyUp of the control the key was released in; Key set to 0 keeps it from the widget.
    static bool keyUp(QObject* watched, QKeyEvent* event) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Once, in the widget with the focus; not again as the release goes up to parents.
        QWidget* focus = QApplication::focusWidget();
        if (widget == nullptr || (focus != nullptr && widget != focus) || FormOf(widget) == nullptr)
            return false;
        TControl* control = ControlOf(widget);
        if (control == nullptr || !control->OnKeyUp || event->isAutoRepeat())
            return false;
        int key = event->key() == Qt::Key_Enter ? Qt::Key_Return : event->key();
        TShiftState shift = 0;
        if ((event->modifiers() & Qt::ShiftModifier) != 0)
            shift |= ssShift;
        if ((event->modifiers() & Qt::ControlModifier) != 0)
            shift |= ssCtrl;
        if ((event->modifiers() & Qt::AltModifier) != 0)
            shift |= ssAlt;
        const bool ok = Guard([&] { control->OnKeyUp(control->Widget(), key, shift); });
        return !ok || key == 0;
    }
};

// Watches the mouse on a form's window before Qt moves the focus for a click: the control
// that has the focus runs its exit first, and a refusal swallows the click, so that the
// button or cell clicked does not act on a value that was refused.
class FormMouseFilter : public QObject {
public:
    explicit FormMouseFilter(TForm& form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (passing_ || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QWidget* widget = form_.childAt(mouse->position().toPoint());
        while (widget != nullptr && !(widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus) != 0)) {
            widget = widget->isWindow() ? nullptr : widget->parentWidget();
        }
        TControl* current = form_.ActiveControl();
        if (widget == nullptr || current == nullptr || !ControlAccess::entered(*current) || ControlOf(widget) == current)
            return false;
        ControlAccess::entered(*current) = false;
        if (!Guard([current] { ControlAccess::doExit(*current); })) {
            ControlAccess::entered(*current) = true;
            return true;
        }
        QPointer<QObject> alive(watched);
        passing_ = true;
        QCoreApplication::sendEvent(watched, event);
        passing_ = false;
        // A click that did not take the focus away leaves the control entered.
        if (alive && form_.ActiveControl() == current)
            ControlAccess::entered(*current) = true;
        return true;
    }

private:
    TForm& form_;
    bool passing_ = false;
};

TShiftState shiftOf(Qt::KeyboardModifiers modifiers) {
    TShiftState shift = 0;
    if ((modifiers & Qt::ShiftModifier) != 0)
        shift |= ssShift;
    if ((modifiers & Qt::ControlModifier) != 0)
        shift |= ssCtrl;
    if ((modifiers & Qt::AltModifier) != 0)
        shift |= ssAlt;
    return shift;
}

int keyForChar(QChar c) {
    const QChar upper = c.toUpper();
    if ((upper >= QLatin1Char('A') && upper <= QLatin1Char('Z')) || (upper >= QLatin1Char('0') && upper <= QLatin1Char('9')))
        return upper.unicode();
    if (c == QLatin1Char('\r'))
        return Qt::Key_Return;
    if (c == QLatin1Char('\b'))
        return Qt::Key_Backspace;
    if (c.unicode() == 27)
        return Qt::Key_Escape;
    if (c == QLatin1Char(' '))
        return Qt::Key_Space;
    return Qt::Key_unknown;
}

bool isMemo(const TControl* control) {
    return control != nullptr && (control->Kind() == ControlKind::Memo || control->Kind() == ControlKind::DBMemo);
}

// Depth-first over the controls, siblings in tab order: the order Tab and Enter follow.
void collectTabOrder(QWidget* container, std::vector<QWidget*>& order) {
    std::vector<TControl*> children = TabOrdered(container);
    for (TControl* control : ChildControls(container))
        if (!control->IsWindowed())
            children.push_back(control);
    for (TControl* control : children) {
        QWidget* widget = control->Widget();
        if (control->IsWindowed() && widget->focusPolicy() != Qt::NoFocus)
            order.push_back(widget);
        else if (widget->focusProxy() != nullptr)
            order.push_back(widget);
        if (control->Kind() == ControlKind::PageControl) {
            for (int i = 0; i < control->ControlCount(); ++i)
                collectTabOrder(control->Controls(i)->ClientWidget(), order);
        } else {
            collectTabOrder(control->ClientWidget(), order);
        }
    }
}

}  // namespace

TForm* FormOf(QWidget* widget) {
    if (widget == nullptr)
        return nullptr;
    return dynamic_cast<TForm*>(widget->window());
}

// ---------------------------------------------------------------------------------------
TForm::TForm(QWidget* owner, const QString& name) : QWidget(owner, Qt::Window), TComponent(this, name) {
    FormKeyDispatcher::ensureInstalled();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    SetCaption(name);
    resize(400, 300);
}

TForm::~TForm() {
    if (!destroyed_) {
        if (OnDestroy)
            qWarning("ui: form %s deleted without Free(): OnDestroy did not run", qPrintable(objectName()));
        destroyOwnedForms();
    }
    // The datasets of the screen are gone by now, while closing the window below still
    // moves the focus: the controls forget their data first.
    for (TComponent* component : components_) {
        component->OwnerDestroying();
        component->owner_ = nullptr;
    }
    components_.clear();
}

void TForm::DoCreate() {
    if (OnCreate)
        OnCreate(this);
}

void TForm::SetCaption(const QString& caption) { setWindowTitle(caption); }

void TForm::applyWindowFlags() {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (borderStyle_) {
    case bsNone: flags = Qt::Window | Qt::FramelessWindowHint; break;
    case bsToolWindow:
    case bsSizeToolWin: flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    case bsDialog: flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    case bsSingle:
    case bsSizeable: break;
    }
    if (borderStyle_ != bsNone && (borderIcons_ & biSystemMenu) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderStyle_ != bsDialog && borderStyle_ != bsToolWindow && borderStyle_ != bsSizeToolWin) {
            if ((borderIcons_ & biMinimize) != 0)
                flags |= Qt::WindowMinimizeButtonHint;
            if ((borderIcons_ & biMaximize) != 0)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (formStyle_ == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        QWidget::show();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    applyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    applyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style) {
    formStyle_ = style;
    applyWindowFlags();
}

TWindowState TForm::WindowState() const {
    if (isVisible())
        return isMaximized() ? wsMaximized : isMinimized() ? wsMinimized : wsNormal;
    return pendingState_;
}

void TForm::SetWindowState(TWindowState state) {
    pendingState_ = state;
    if (!isVisible())
        return;
    switch (state) {
    case wsMaximized: showMaximized(); break;
    case wsMinimized: showMinimized(); break;
    case wsNormal: showNormal(); break;
    }
}

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    setPalette(palette);
    setAutoFillBackground(true);
}

void TForm::SetFontColor(TColor color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(palette);
}

void TForm::SetFontSize(int points) {
    QFont font = this->font();
    font.setPointSize(points);
    setFont(font);
}

void TForm::SetFontName(const QString& name) {
    QFont font = this->font();
    font.setFamily(name);
    setFont(font);
}

void TForm::SetClientWidth(int width) { SetClientSize(width, height()); }
void TForm::SetClientHeight(int height) { SetClientSize(width(), height); }

void TForm::SetClientSize(int width, int height) {
    if (borderStyle_ == bsSingle || borderStyle_ == bsDialog) {
        if (shownOnce_)
            setFixedSize(width, height);
    }
    resize(width, height);
    // A hidden window gets its resize event only when shown; its controls align now.
    if (!isVisible())
        AlignControls(this);
}

QSize TForm::frameSize() const {
    const bool fixed = borderStyle_ == bsSingle || borderStyle_ == bsDialog || borderStyle_ == bsToolWindow;
    return fixed ? QSize(kFixedFrameWidth, kFixedFrameHeight) : QSize(kFrameWidth, kFrameHeight);
}

int TForm::Width() const { return width() + frameSize().width(); }
int TForm::Height() const { return height() + frameSize().height(); }
void TForm::SetWidth(int width) { SetClientWidth(std::max(0, width - frameSize().width())); }
void TForm::SetHeight(int height) { SetClientHeight(std::max(0, height - frameSize().height())); }

void TForm::SetBounds(int left, int top, int width, int height) {
    move(left, top);
    SetClientSize(std::max(0, width - frameSize().width()), std::max(0, height - frameSize().height()));
}

void TForm::placeOnFirstShow() {
    if (shownOnce_)
        return;
    shownOnce_ = true;
    if (borderStyle_ == bsSingle || borderStyle_ == bsDialog)
        setFixedSize(size());
    QRect area;
    if (position_ == poOwnerFormCenter || position_ == poMainFormCenter) {
        if (QWidget* owner = parentWidget())
            area = owner->window()->frameGeometry();
    }
    if (area.isNull() && position_ != poDesigned && position_ != poDefault) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    }
    if (!area.isNull()) {
        const QSize outer = size() + frameSize();
        move(area.center().x() - outer.width() / 2, area.center().y() - outer.height() / 2);
    }
}

void TForm::Show() {
    placeOnFirstShow();
    updateTabOrder();
    if (!isVisible()) {
        showHandled_ = true;
        try {
            if (OnShow)
                OnShow(this);
        } catch (...) {
            showHandled_ = false;
            throw;
        }
        if (pendingState_ == wsMaximized)
            showMaximized();
        else
            QWidget::show();
        showHandled_ = false;
    }
    if (QWindow* window = windowHandle()) {
        if (mouseFilter_ == nullptr)
            mouseFilter_ = new FormMouseFilter(*this);
        window->installEventFilter(mouseFilter_);
    }
    raise();
    // OnActivate runs here, once; the window system's activation that follows (now or
    // later) is not reported again.
    const bool wasActive = isActiveWindow();
    if (!wasActive)
        activateHandled_ = true;
    activateForm(this);
    if (focusWidget() == nullptr)
        focusFirstControl();
    if (!wasActive && OnActivate)
        OnActivate(this);
}

int TForm::ShowModal() {
    if (isVisible() && !modal_)
        throw std::logic_error("Não é possível tornar modal uma janela visível.");
    modalResult_ = mrNone;
    modal_ = true;
    freeAfterModal_ = false;
    QPointer<QWidget> previous = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    auto finish = [this, previous] {
        modal_ = false;
        if (isVisible())
            QWidget::hide();
        setWindowModality(Qt::NonModal);
        if (previous && previous->isVisible())
            activateForm(previous);
    };
    try {
        Show();
        const int answered = ui::ShowModal(*this);
        if (modalResult_ == mrNone)
            modalResult_ = answered != mrNone ? answered : mrCancel;
    } catch (...) {
        finish();
        throw;
    }
    finish();
    if (freeAfterModal_)
        Release();
    return modalResult_;
}

void TForm::Hide() { QWidget::hide(); }

void TForm::BringToFront() {
    raise();
    activateForm(this);
}

void TForm::SetModalResult(int result) {
    modalResult_ = result;
    if (modal_ && result != mrNone && isVisible()) {
        QPointer<TForm> self(this);
        RunWhenHandlerEnds([self] {
            if (self)
                self->applyModalResult();
        });
    }
}

void TForm::applyModalResult() {
    if (modal_ && modalResult_ != mrNone && isVisible())
        closeModal();
}

bool TForm::closeModal() {
    if (closing_)
        return false;
    closing_ = true;
    try {
        if (!CloseQuery()) {
            modalResult_ = mrNone;
            closing_ = false;
            return false;
        }
        TCloseAction action = caHide;
        if (OnClose)
            OnClose(this, action);
        if (action == caNone) {
            modalResult_ = mrNone;
            closing_ = false;
            return false;
        }
        if (action == caFree)
            freeAfterModal_ = true;
    } catch (...) {
        modalResult_ = mrNone;
        closing_ = false;
        throw;
    }
    closing_ = false;
    QWidget::hide();
    return true;
}

void TForm::Close() {
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    switch (action) {
    case caNone: break;
    case caHide: QWidget::hide(); break;
    case caMinimize: showMinimized(); break;
    case caFree:
        QWidget::hide();
        Release();
        break;
    }
}

bool TForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::runDestroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    // Leaving the screen while it is whole: controls write back and editors close now,
    // not while the window is torn down.
    if (isVisible())
        QWidget::hide();
    if (OnDestroy)
        Guard([this] { OnDestroy(this); });
    destroyOwnedForms();
}

void TForm::destroyOwnedForms() {
    std::vector<TForm*> owned;
    for (QObject* child : children())
        if (auto* form = dynamic_cast<TForm*>(child))
            owned.push_back(form);
    for (TForm* form : owned)
        form->Free();
}

void TForm::Free() {
    runDestroy();
    delete this;
}

void TForm::Release() { deleteLater(); }

TControl* TForm::ActiveControl() const {
    QWidget* focus = focusWidget();
    return focus != nullptr ? ControlOf(focus) : nullptr;
}

bool TForm::exitActiveControl(bool guarded) {
    TControl* current = ActiveControl();
    if (current == nullptr || !ControlAccess::entered(*current))
        return true;
    ControlAccess::entered(*current) = false;
    if (guarded) {
        if (Guard([current] { ControlAccess::doExit(*current); }))
            return true;
        ControlAccess::entered(*current) = true;
        return false;
    }
    try {
        ControlAccess::doExit(*current);
    } catch (...) {
        ControlAccess::entered(*current) = true;
        throw;
    }
    return true;
}

void TForm::SetActiveControl(TControl* control) {
    TControl* current = ActiveControl();
    if (control != nullptr && control == current && ControlAccess::entered(*control))
        return;
    if (current != control)
        exitActiveControl(false);
    if (control != nullptr) {
        control->Widget()->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* focus = focusWidget()) {
        focus->clearFocus();
    }
}

void TForm::SelectNext(bool forward) {
    updateTabOrder();
    QWidget* start = focusWidget();
    exitActiveControl(false);
    QWidget* from = start != nullptr ? start : this;
    QWidget* candidate = from;
    for (int guard = 0; guard < 10000; ++guard) {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == nullptr || candidate == from)
            break;
        if (candidate->window() != this || candidate->focusProxy() != nullptr)
            continue;
        if ((candidate->focusPolicy() & Qt::TabFocus) == 0 || !candidate->isEnabled() ||
            !candidate->isVisibleTo(this))
            continue;
        candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

void TForm::focusFirstControl() {
    std::vector<QWidget*> order;
    collectTabOrder(this, order);
    for (QWidget* widget : order) {
        TControl* control = ControlOf(widget);
        if (control != nullptr && control->CanFocus() && control->TabStop()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TForm::updateTabOrder() {
    if (!tabOrderDirty_)
        return;
    tabOrderDirty_ = false;
    std::vector<QWidget*> order;
    collectTabOrder(this, order);
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

TPopupMenu* TForm::PopupMenu() const { return dynamic_cast<TPopupMenu*>(popupMenu_.data()); }

void TForm::SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

void TForm::SetDefaultButton(TButton* button) { defaultButton_ = button; }

void TForm::SetCancelButton(TButton* button) { cancelButton_ = button; }

TComponent* TForm::FindComponent(const QString& name) const {
    for (TComponent* component : components_)
        if (component->Name().compare(name, Qt::CaseInsensitive) == 0)
            return component;
    return nullptr;
}

int TForm::ControlCount() const { return static_cast<int>(ChildControls(const_cast<TForm*>(this)).size()); }

TControl* TForm::Controls(int index) const {
    return ChildControls(const_cast<TForm*>(this)).at(static_cast<size_t>(index));
}

void TForm::registerComponent(TComponent* component) {
    components_.push_back(component);
    tabOrderDirty_ = true;
}

void TForm::unregisterComponent(TComponent* component) {
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
    tabOrderDirty_ = true;
}

bool TForm::ApplyEnterRule(QChar& Key) {
    if (Key != QLatin1Char('\r'))
        return false;
    TControl* active = ActiveControl();
    if (active == nullptr)
        return false;
    if (active->Kind() == ControlKind::DBGrid && Enter.gridNextColumn) {
        // The grid moves to its next column and still receives the Enter.
        static_cast<TDBGrid*>(active)->SelectNextColumn(Enter.gridWrapsToNextRow);
        return true;
    }
    if (isMemo(active) && Enter.memoKeepsEnter)
        return false;
    Key = QChar();
    if (Enter.ignoreFocusFailure) {
        try {
            SelectNext(true);
        } catch (const db::EConnectionLost&) {
            throw;  // not a focus failure: the user must learn that the work did not reach the database
        } catch (...) {
        }
    } else {
        SelectNext(true);
    }
    return true;
}

bool TForm::dispatchKey(QWidget* target, QKeyEvent* event) {
    int key = event->key();
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
        key == Qt::Key_AltGr || key == Qt::Key_unknown || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    updateTabOrder();
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const TShiftState shift = shiftOf(modifiers);
    TControl* control = ControlOf(target);

    bool consumed = false;
    const bool ok = Guard([&] {
        // 1. Shortcuts of the menus: the focused control's and its parents', then the form's.
        const QKeySequence sequence(key | static_cast<int>(modifiers));
        for (TControl* c = control; c != nullptr; c = c->Parent()) {
            if (TPopupMenu* menu = c->PopupMenu()) {
                if (TMenuItem* item = menu->FindShortCut(sequence)) {
                    consumed = true;
                    item->Click();
                    return;
                }
            }
        }
        if (TPopupMenu* menu = PopupMenu()) {
            if (TMenuItem* item = menu->FindShortCut(sequence)) {
                consumed = true;
                item->Click();
                return;
            }
        }

        // 2. Key down: the form first with KeyPreview, then the control.
        int down = key;
        if (KeyPreview && OnKeyDown) {
            OnKeyDown(this, down, shift);
            if (down == 0) {
                consumed = true;
                return;
            }
        }
        if (control != nullptr) {
            if (control->OnKeyDown) {
                control->OnKeyDown(control->Widget(), down, shift);
                if (down == 0) {
                    consumed = true;
                    return;
                }
            }
            if (ControlAccess::keyDownDefault(*control, down, shift)) {
                consumed = true;
                return;
            }
        }

        // 3. Key press (characters, Enter, Esc, Backspace), then the Enter rule.
        QString text = event->text();
        if (key == Qt::Key_Return)
            text = QStringLiteral("\r");
        else if (key == Qt::Key_Escape)
            text = QString(QChar(27));
        else if (key == Qt::Key_Backspace)
            text = QStringLiteral("\b");
        if (!text.isEmpty()) {
            QChar c = text.at(0);
            const QChar original = c;
            if (KeyPreview && OnKeyPress) {
                OnKeyPress(this, c);
                if (c.isNull()) {
                    consumed = true;
                    return;
                }
            }
            if (KeyPreview && Enter.enabled && (modifiers & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
                ApplyEnterRule(c);
                if (c.isNull()) {
                    consumed = true;
                    return;
                }
            }
            if (control != nullptr) {
                if (control->OnKeyPress) {
                    control->OnKeyPress(control->Widget(), c);
                    if (c.isNull()) {
                        consumed = true;
                        return;
                    }
                }
                ControlAccess::keyPressDefault(*control, c);
                if (c.isNull()) {
                    consumed = true;
                    return;
                }
            }
            if (c != original) {
                // A handler changed the character (upper case, a decimal comma): the
                // control receives the new one instead.
                QKeyEvent changed(QEvent::KeyPress, keyForChar(c), event->modifiers(), QString(c));
                FormKeyDispatcher::deliver(target, &changed);
                consumed = true;
                return;
            }
        }

        // 4. Enter clicks the default button and Esc the cancel button.
        if (key == Qt::Key_Return && (modifiers & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
            (control == nullptr || !ControlAccess::wantsReturn(*control))) {
            if (auto* button = dynamic_cast<TButton*>(defaultButton_.data());
                button != nullptr && button->isVisible() && button->isEnabled()) {
                consumed = true;
                button->Click();
                return;
            }
        }
        if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) {
            if (auto* button = dynamic_cast<TButton*>(cancelButton_.data());
                button != nullptr && button->isVisible() && button->isEnabled()) {
                consumed = true;
                button->Click();
                return;
            }
        }
    });
    return consumed || !ok;
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!showHandled_ && !event->spontaneous() && OnShow)
        Guard([this] { OnShow(this); });
}

void TForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // Leaving the window is not leaving a control: no OnExit. The next showing enters
    // its active control again.
    for (TComponent* component : components_)
        if (auto* control = dynamic_cast<TControl*>(component))
            ControlAccess::entered(*control) = false;
    if (OnHide)
        Guard([this] { OnHide(this); });
}

void TForm::closeEvent(QCloseEvent* event) {
    // The window's close button: the form closes itself (and may refuse).
    event->ignore();
    Guard([this] { Close(); });
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    AlignControls(this);
    if (OnResize)
        Guard([this] { OnResize(this); });
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            if (activateHandled_) {
                activateHandled_ = false;
                return;
            }
            if (OnActivate && isVisible())
                Guard([this] { OnActivate(this); });
        } else if (OnDeactivate) {
            Guard([this] { OnDeactivate(this); });
        }
    }
}

void TForm::contextMenuEvent(QContextMenuEvent* event) {
    if (TPopupMenu* menu = PopupMenu()) {
        menu->Popup(event->globalPos().x(), event->globalPos().y());
        return;
    }
    QWidget::contextMenuEvent(event);
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::DeferredDelete)
        runDestroy();
    return QWidget::event(event);
}

}  // namespace ui
