#pragma once

// The common ground of every component of a form: identity (name, kind, tag), the
// owning form, geometry as the screens place it (Left/Top/Width/Height relative to the
// parent, Align for panels, tool bars and grids, Anchors), visibility, enabling, hints,
// colours and fonts, focus with the OnEnter/OnExit pair, and the key and click events.
//
// A component is a Qt object of the matching kind (a TEdit is a QLineEdit) that also is
// a TComponent; screens keep pointers to them as members. Components are children of
// their parent widget and owned by it; pointer members never own.
//
// Events are std::function members named as the screens name them (OnClick, OnExit...).
// When Qt reports a user action, the handler runs behind the exception edge (see
// Application.h): no exception crosses into Qt. When code calls Click(), SetChecked(),
// SetText()... the handler runs directly and its exceptions reach the calling code, as
// the plant's screens expect.

#include <QColor>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPointer>
#include <QRect>
#include <QResizeEvent>
#include <QString>
#include <QWidget>

#include <functional>
#include <typeinfo>
#include <vector>

class QKeyEvent;

namespace ui {

class TForm;
class TPopupMenu;

using TObject = QObject;

// ---------------------------------------------------------------------------------------
// Colours: 0x00BBGGRR as the screens write them ("colour value 14286847"), or a system
// colour (clBtnFace, clMenu, clWindow...).
using TColor = unsigned int;

inline constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                        clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                        clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                        clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                        clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF,
                        clMedGray = 0xA4A0A0;
inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clBtnFace = clSystemColor | 15, clMenu = clSystemColor | 4,
                        clWindow = clSystemColor | 5, clWindowText = clSystemColor | 8,
                        clHighlight = clSystemColor | 13, clHighlightText = clSystemColor | 14,
                        clBtnShadow = clSystemColor | 16, clGrayText = clSystemColor | 17,
                        clBtnText = clSystemColor | 18, clInfoBk = clSystemColor | 24,
                        clInactiveCaption = clSystemColor | 3;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

QColor ToQColor(TColor color);
TColor RGBToColor(int red, int green, int blue);
// A colour written as the screens and the database write colour names: a constant's
// name ("clGreen", "clWindowText", case-insensitive) or a number in decimal
// ("277905"), "$" hexadecimal or "0x" hexadecimal, 0x00BBGGRR. Anything else gives
// `fallback`.
TColor StringToColor(const QString& name, TColor fallback);

// ---------------------------------------------------------------------------------------
// Geometry.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// Keys as the key events carry them: Qt key codes, which for letters and digits are their
// character codes, so `Key == 'A'` reads as in the plant's screens.
inline constexpr int VK_BACK = Qt::Key_Backspace, VK_TAB = Qt::Key_Tab, VK_RETURN = Qt::Key_Return,
                     VK_ESCAPE = Qt::Key_Escape, VK_SPACE = Qt::Key_Space, VK_PRIOR = Qt::Key_PageUp,
                     VK_NEXT = Qt::Key_PageDown, VK_END = Qt::Key_End, VK_HOME = Qt::Key_Home,
                     VK_LEFT = Qt::Key_Left, VK_UP = Qt::Key_Up, VK_RIGHT = Qt::Key_Right,
                     VK_DOWN = Qt::Key_Down, VK_INSERT = Qt::Key_Insert, VK_DELETE = Qt::Key_Delete,
                     VK_F1 = Qt::Key_F1, VK_F2 = Qt::Key_F2, VK_F3 = Qt::Key_F3, VK_F4 = Qt::Key_F4,
                     VK_F5 = Qt::Key_F5, VK_F6 = Qt::Key_F6, VK_F7 = Qt::Key_F7, VK_F8 = Qt::Key_F8,
                     VK_F9 = Qt::Key_F9, VK_F10 = Qt::Key_F10, VK_F11 = Qt::Key_F11, VK_F12 = Qt::Key_F12;

enum TShiftStateFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

enum TCursor { crDefault, crArrow, crHourGlass, crHandPoint, crIBeam, crNo, crCross, crSizeWE, crSizeNS };
Qt::CursorShape ToCursorShape(TCursor cursor);

// Event signatures.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

// ---------------------------------------------------------------------------------------
// The exact class of a component. Kind() and ClassName() name the class a component was
// created as; IsExactly<T> compares the C++ class, so a screen's own subclass of TEdit
// is not a TEdit for routines that act "by exact class, not descendants".
enum class ControlKind {
    Form, Panel, GroupBox, ScrollBox, PageControl, TabSheet, ToolBar, ToolButton, SpeedButton,
    Button, BitBtn, Label, Bevel, Image, StatusBar, Splitter,
    Edit, MaskEdit, Memo, CheckBox, RadioButton, RadioGroup, ComboBox, ListBox, DateEdit,
    NumEdit, CurrencyEdit,
    PopupMenu, MenuItem,
    DBEdit, DBMemo, DBText, DBCheckBox, DBRadioGroup, DBComboBox, DBLookupComboBox, DBDateEdit,
    DBNumEdit, DBGrid, DBNavigator,
    Gauge, StringGrid, DBPlanner, RichEdit,
};
QString KindName(ControlKind kind);  // "TEdit", "TDBGrid"...

// ---------------------------------------------------------------------------------------
// What every component has: a name unique in its form, a kind, a tag, its owning form.
// Components register with their form in creation order (the form's Components list).
class TComponent {
public:
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    virtual ControlKind Kind() const = 0;
    QString ClassName() const { return KindName(Kind()); }
    QString Name() const;
    TForm* Owner() const { return owner_; }
    QObject* Object() const { return self_; }

    int Tag = 0;

protected:
    // `self` is the Qt object this component is; its parent chain leads to the owning form.
    TComponent(QObject* self, const QString& name);
    // The owning form is being destroyed and its datasets may already be gone: a
    // component that refers to data sources forgets them here.
    virtual void OwnerDestroying() {}

private:
    friend class TForm;
    QObject* self_;
    TForm* owner_ = nullptr;
};

template <class T>
bool IsExactly(const TComponent* component) {
    return component != nullptr && typeid(*component) == typeid(T);
}

// The component a Qt object is, or nullptr.
TComponent* ComponentOf(QObject* object);

// ---------------------------------------------------------------------------------------
class TControl : public TComponent {
public:
    ~TControl() override;

    QWidget* Widget() const { return widget_; }

    // Position and size relative to the parent's client area, in pixels as designed.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);
    QRect BoundsRect() const;
    // The bounds as the screen last set them (aligned controls move away from them).
    QRect DesignedBounds() const { return design_; }
    // Whether the screen set the size itself (tool bars size the other buttons).
    bool SizeSet() const { return sizeSet_; }

    // Align glues the control to an edge of its parent (or fills what the other aligned
    // controls leave); the parent re-aligns whenever it is resized. Anchors keep the
    // distance to the parent's right or bottom edge as the parent grows.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);

    // Own visibility and enabling (as set, whatever the parent's).
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Showing() const;  // visible on screen, parents included
    bool Enabled() const;
    virtual void SetEnabled(bool enabled);

    // Hints show as tool tips; the part after '|' is the long hint of a status bar.
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    // Tab order among the siblings; TabStop false leaves the control out of Tab and Enter.
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    virtual void SetTabStop(bool tabStop);

    // Colours and font. Color is the background (of the text area for edits).
    TColor Color() const { return color_; }
    virtual void SetColor(TColor color);
    void SetFontColor(TColor color);
    void SetFontStyle(TFontStyles style);
    void SetFontSize(int points);
    void SetFontName(const QString& name);
    TColor FontColor() const { return fontColor_; }
    TFontStyles FontStyle() const;
    void SetCursor(TCursor cursor);

    // The pop-up menu of the right button; its shortcuts work while the focus is in this
    // control or a control inside it (before the form's own menu).
    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* menu);

    // Focus. SetFocus moves the focus here, first running the exit of the control that
    // has it (whose failure propagates and leaves the focus where it was).
    void SetFocus();
    bool Focused() const;
    bool CanFocus() const;

    // The parent control (nullptr at the form) and the child controls in creation order
    // (the pages of a page control; nothing for controls that hold no controls).
    TControl* Parent() const;
    virtual int ControlCount() const;
    virtual TControl* Controls(int index) const;
    // Windowed controls can hold the focus or other controls; labels, speed buttons,
    // bevels and images are not windowed.
    virtual bool IsWindowed() const { return true; }
    // The widget where children of this control live (the inner page of a scroll box).
    virtual QWidget* ClientWidget() const { return widget_; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    // Runs when the focus leaves the control. Raising (EAbort after a message, or any
    // error) refuses the leave: the focus stays in the control.
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

    // Runs OnClick as a click would (unguarded: errors reach the caller).
    virtual void Click();

protected:
    TControl(QWidget* self, const QString& name);
    // The class's default size, set by constructors (not counted as set by the screen).
    void SetDefaultBounds(int left, int top, int width, int height);
    void SetDefaultSize(int width, int height);
    // After the screen set the bounds (auto-sized labels fit their text again).
    virtual void BoundsSet() {}
    // Places the child controls for the current size (Align and Anchors; the pages of a
    // page control).
    virtual void LayoutChildren();

    // What entering and leaving do; data-aware controls write back in DoExit first.
    virtual void DoEnter();
    virtual void DoExit();
    // Key handling of the control itself after the handlers (grids, numeric edits...);
    // true consumes the key.
    virtual bool KeyDownDefault(int& key, TShiftState shift);
    virtual void KeyPressDefault(QChar& key);
    // Whether Enter belongs to the control (a memo that wants returns).
    virtual bool WantsReturn() const { return false; }
    // Called by the widget's overrides.
    void focusEntered(Qt::FocusReason reason);
    void focusLeft(Qt::FocusReason reason);
    void resized();
    // A control that builds its inner widgets late has them join the window's Tab order
    // (at once when the window is on screen).
    void InvalidateTabOrder();
    void doubleClicked();
    bool contextMenu(const QPoint& globalPos);
    void applyPalette();
    QWidget* fontWidget() const { return widget_; }
    // Widgets whose text area has its own background (edits) colour QPalette::Base.
    virtual bool colorsBase() const { return false; }

private:
    friend class TForm;
    friend struct ControlAccess;
    friend void AlignControls(QWidget* container);
    friend std::vector<TControl*> TabOrdered(QWidget* parent);
    friend class TDBGrid;
    QWidget* widget_;
    TAlign align_ = alNone;
    TAnchors anchors_ = akLeft | akTop;
    QRect design_;
    QSize designParent_;
    bool visible_ = true;
    QString hint_;
    bool showHint_ = true;
    int tabOrder_ = -1;
    bool tabStop_ = true;
    TColor color_ = clDefault;
    TColor fontColor_ = clDefault;
    QPointer<QObject> popupMenu_;
    bool entered_ = false;
    bool sizeSet_ = false;

    void geometryChanged();
    bool placedByParent() const;
    void realignParent();
};

// The control a widget belongs to (the widget itself, or the nearest enclosing control
// of an inner widget such as a grid's editor); nullptr when none.
TControl* ControlOf(QWidget* widget);
// The child controls of a widget in creation order.
std::vector<TControl*> ChildControls(QWidget* widget);
// Re-applies Align and Anchors to the children of `container`.
void AlignControls(QWidget* container);
// The windowed child controls of `parent` in tab order.
std::vector<TControl*> TabOrdered(QWidget* parent);
// Where a control given `parent` really lives (the client widget of a scroll box).
QWidget* ClientParent(QWidget* parent);

// ---------------------------------------------------------------------------------------
// The bridge from a Qt widget class to a control: forwards focus, double-click, resize
// and context-menu events to TControl.
template <class Base>
class TWidgetControl : public Base, public TControl {
public:
    TWidgetControl(QWidget* parent, const QString& name)
        : Base(ClientParent(parent)), TControl(this, name) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        Base::focusInEvent(event);
        focusEntered(event->reason());
    }
    void focusOutEvent(QFocusEvent* event) override {
        Base::focusOutEvent(event);
        focusLeft(event->reason());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        Base::mouseDoubleClickEvent(event);
        doubleClicked();
    }
    void resizeEvent(QResizeEvent* event) override {
        Base::resizeEvent(event);
        resized();
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (!contextMenu(event->globalPos()))
            Base::contextMenuEvent(event);
    }
};

}  // namespace ui
