#include "platform/ui/Controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QPalette>
#include <QStyle>

#include <algorithm>
#include <utility>

#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ControlAccess.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace ui {

namespace {

// Set while Align and Anchors move controls, so those moves are not taken as designed.
bool aligningControls = false;

QPalette::ColorRole systemRole(unsigned index, QPalette::ColorGroup* group) {
    *group = QPalette::Active;
    switch (index) {
    case 4: return QPalette::Window;       // clMenu
    case 5: return QPalette::Base;         // clWindow
    case 8: return QPalette::Text;         // clWindowText
    case 13: return QPalette::Highlight;   // clHighlight
    case 14: return QPalette::HighlightedText;
    case 16: return QPalette::Dark;        // clBtnShadow
    case 17:                               // clGrayText
        *group = QPalette::Disabled;
        return QPalette::Text;
    case 18: return QPalette::ButtonText;  // clBtnText
    case 24: return QPalette::ToolTipBase; // clInfoBk
    case 3: return QPalette::Midlight;     // clInactiveCaption
    default: return QPalette::Button;      // clBtnFace and the rest
    }
}

// The area a container's aligned controls share. A group box keeps, as on the plant's
// screens, one text line of its face and a 2-pixel edge above them and 2 pixels on
// the other sides (an aligned panel inside a box titled in 8 points starts 15 pixels
// down), whatever its title and the style's own frame.
QRect alignArea(QWidget* container) {
    if (auto* group = qobject_cast<QGroupBox*>(container))
        return group->rect().adjusted(2, group->fontMetrics().height() + 2, -2, -2);
    return container->contentsRect();
}

}  // namespace

// ---------------------------------------------------------------------------------------
QColor ToQColor(TColor color) {
    if (color == clDefault || color == clNone)
        return {};
    if ((color & clSystemColor) != 0) {
        QPalette::ColorGroup group;
        const QPalette::ColorRole role = systemRole(color & 0xFF, &group);
        return QApplication::palette().color(group, role);
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TColor RGBToColor(int red, int green, int blue) {
    return static_cast<TColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

TColor StringToColor(const QString& name, TColor fallback) {
    static const std::pair<const char*, TColor> nomes[] = {
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
        {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
        {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
        {"clMoneyGreen", clMoneyGreen}, {"clSkyBlue", clSkyBlue}, {"clCream", clCream},
        {"clMedGray", clMedGray}, {"clBtnFace", clBtnFace}, {"clMenu", clMenu}, {"clWindow", clWindow},
        {"clWindowText", clWindowText}, {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText},
        {"clBtnShadow", clBtnShadow}, {"clGrayText", clGrayText}, {"clBtnText", clBtnText},
        {"clInfoBk", clInfoBk}, {"clInactiveCaption", clInactiveCaption}, {"clNone", clNone},
        {"clDefault", clDefault},
    };
    const QString texto = name.trimmed();
    for (const auto& [nome, cor] : nomes)
        if (texto.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return cor;
    bool ok = false;
    qulonglong valor = 0;
    if (texto.startsWith(QLatin1Char('$')))
        valor = texto.mid(1).toULongLong(&ok, 16);
    else if (texto.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        valor = texto.mid(2).toULongLong(&ok, 16);
    else
        valor = texto.toULongLong(&ok, 10);
    if (!ok || valor > 0xFFFFFFFFull) return fallback;
    return static_cast<TColor>(valor);
}

Qt::CursorShape ToCursorShape(TCursor cursor) {
    switch (cursor) {
    case crHourGlass: return Qt::WaitCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crNo: return Qt::ForbiddenCursor;
    case crCross: return Qt::CrossCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crDefault:
    case crArrow: break;
    }
    return Qt::ArrowCursor;
}

QString KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Form: return QStringLiteral("TForm");
    case ControlKind::Gauge: return QStringLiteral("TGauge");
    case ControlKind::StringGrid: return QStringLiteral("TStringGrid");
    case ControlKind::DBPlanner: return QStringLiteral("TDBPlanner");
    case ControlKind::RichEdit: return QStringLiteral("TRichEdit");
    case ControlKind::Panel: return QStringLiteral("TPanel");
    case ControlKind::GroupBox: return QStringLiteral("TGroupBox");
    case ControlKind::ScrollBox: return QStringLiteral("TScrollBox");
    case ControlKind::PageControl: return QStringLiteral("TPageControl");
    case ControlKind::TabSheet: return QStringLiteral("TTabSheet");
    case ControlKind::ToolBar: return QStringLiteral("TToolBar");
    case ControlKind::ToolButton: return QStringLiteral("TToolButton");
    case ControlKind::SpeedButton: return QStringLiteral("TSpeedButton");
    case ControlKind::Button: return QStringLiteral("TButton");
    case ControlKind::BitBtn: return QStringLiteral("TBitBtn");
    case ControlKind::Label: return QStringLiteral("TLabel");
    case ControlKind::Bevel: return QStringLiteral("TBevel");
    case ControlKind::Image: return QStringLiteral("TImage");
    case ControlKind::StatusBar: return QStringLiteral("TStatusBar");
    case ControlKind::Splitter: return QStringLiteral("TSplitter");
    case ControlKind::Edit: return QStringLiteral("TEdit");
    case ControlKind::MaskEdit: return QStringLiteral("TMaskEdit");
    case ControlKind::Memo: return QStringLiteral("TMemo");
    case ControlKind::CheckBox: return QStringLiteral("TCheckBox");
    case ControlKind::RadioButton: return QStringLiteral("TRadioButton");
    case ControlKind::RadioGroup: return QStringLiteral("TRadioGroup");
    case ControlKind::ComboBox: return QStringLiteral("TComboBox");
    case ControlKind::ListBox: return QStringLiteral("TListBox");
    case ControlKind::DateEdit: return QStringLiteral("TDateEdit");
    case ControlKind::NumEdit: return QStringLiteral("TNumEdit");
    case ControlKind::CurrencyEdit: return QStringLiteral("TCurrencyEdit");
    case ControlKind::PopupMenu: return QStringLiteral("TPopupMenu");
    case ControlKind::MenuItem: return QStringLiteral("TMenuItem");
    case ControlKind::DBEdit: return QStringLiteral("TDBEdit");
    case ControlKind::DBMemo: return QStringLiteral("TDBMemo");
    case ControlKind::DBText: return QStringLiteral("TDBText");
    case ControlKind::DBCheckBox: return QStringLiteral("TDBCheckBox");
    case ControlKind::DBRadioGroup: return QStringLiteral("TDBRadioGroup");
    case ControlKind::DBComboBox: return QStringLiteral("TDBComboBox");
    case ControlKind::DBLookupComboBox: return QStringLiteral("TDBLookupComboBox");
    case ControlKind::DBDateEdit: return QStringLiteral("TDBDateEdit");
    case ControlKind::DBNumEdit: return QStringLiteral("TDBNumEdit");
    case ControlKind::DBGrid: return QStringLiteral("TDBGrid");
    case ControlKind::DBNavigator: return QStringLiteral("TDBNavigator");
    }
    return {};
}

// ---------------------------------------------------------------------------------------
TComponent::TComponent(QObject* self, const QString& name) : self_(self) {
    self->setObjectName(name);
    for (QObject* parent = self->parent(); parent != nullptr; parent = parent->parent()) {
        if (auto* form = dynamic_cast<TForm*>(parent)) {
            owner_ = form;
            form->registerComponent(this);
            break;
        }
    }
}

TComponent::~TComponent() {
    if (owner_ != nullptr)
        owner_->unregisterComponent(this);
}

QString TComponent::Name() const { return self_->objectName(); }

TComponent* ComponentOf(QObject* object) { return dynamic_cast<TComponent*>(object); }

// ---------------------------------------------------------------------------------------
TControl::TControl(QWidget* self, const QString& name) : TComponent(self, name), widget_(self) {
    if (QWidget* parent = self->parentWidget(); parent != nullptr && parent->isVisible())
        self->setVisible(true);
}

TControl::~TControl() = default;

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
    sizeSet_ = true;
    geometryChanged();
    BoundsSet();
}

void TControl::SetDefaultBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
    geometryChanged();
}

QRect TControl::BoundsRect() const { return widget_->geometry(); }

void TControl::geometryChanged() {
    if (aligningControls)
        return;
    design_ = widget_->geometry();
    if (QWidget* parent = widget_->parentWidget())
        designParent_ = parent->size();
    // The parent's alignment reads the bounds only of the controls it places; any other
    // control moving leaves it as it was, and a form of many controls would otherwise
    // re-align each container once per control placed in it.
    if (placedByParent())
        realignParent();
    // A widget not on screen gets its resize event only when shown: its controls are
    // aligned now, so that a form built hidden is laid out before it is shown.
    if (!widget_->isVisible())
        LayoutChildren();
}

void TControl::LayoutChildren() { AlignControls(ClientWidget()); }

void TControl::SetDefaultSize(int width, int height) {
    widget_->resize(width, height);
    design_.setSize(QSize(width, height));
    realignParent();
}

bool TControl::placedByParent() const {
    if (align_ != alNone || anchors_ != (akLeft | akTop))
        return true;
    return dynamic_cast<TToolBar*>(widget_->parentWidget()) != nullptr;  // a tool bar places every button
}

void TControl::realignParent() {
    if (QWidget* parent = widget_->parentWidget())
        AlignControls(parent);
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    realignParent();
}

void TControl::SetAnchors(TAnchors anchors) {
    anchors_ = anchors;
    design_ = widget_->geometry();
    if (QWidget* parent = widget_->parentWidget())
        designParent_ = parent->size();
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
    realignParent();
}

bool TControl::Showing() const { return widget_->isVisible(); }

bool TControl::Enabled() const { return !widget_->testAttribute(Qt::WA_ForceDisabled); }

void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

void TControl::SetHint(const QString& hint) {
    hint_ = hint;
    widget_->setToolTip(showHint_ ? hint.section(QLatin1Char('|'), 0, 0) : QString());
    widget_->setStatusTip(hint.section(QLatin1Char('|'), 1));
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    SetHint(hint_);
}

void TControl::SetTabOrder(int order) {
    // As on the plant's forms: the control takes that place among its siblings, which
    // move up or down to make room.
    std::vector<TControl*> ordered = TabOrdered(widget_->parentWidget());
    ordered.erase(std::remove(ordered.begin(), ordered.end(), this), ordered.end());
    const auto at = static_cast<size_t>(std::clamp(order, 0, static_cast<int>(ordered.size())));
    ordered.insert(ordered.begin() + static_cast<std::ptrdiff_t>(at), this);
    for (size_t i = 0; i < ordered.size(); ++i)
        ordered[i]->tabOrder_ = static_cast<int>(i);
    if (TForm* form = Owner())
        form->tabOrderDirty_ = true;
}

void TControl::InvalidateTabOrder() {
    TForm* form = Owner();
    if (form == nullptr)
        return;
    form->tabOrderDirty_ = true;
    // Tab itself follows Qt's focus chain, which a form on screen must have right now.
    if (form->isVisible())
        form->updateTabOrder();
}

int TControl::TabOrder() const {
    const std::vector<TControl*> ordered = TabOrdered(widget_->parentWidget());
    const auto it = std::find(ordered.begin(), ordered.end(), this);
    return it != ordered.end() ? static_cast<int>(it - ordered.begin()) : -1;
}

void TControl::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    if (widget_->focusPolicy() == Qt::NoFocus)
        return;
    widget_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TControl::SetColor(TColor color) {
    color_ = color;
    applyPalette();
}

void TControl::SetFontColor(TColor color) {
    fontColor_ = color;
    applyPalette();
}

void TControl::applyPalette() {
    QPalette palette;
    if (QWidget* parent = widget_->parentWidget())
        palette = parent->palette();
    if (color_ != clDefault) {
        const QColor background = ToQColor(color_);
        if (colorsBase()) {
            palette.setColor(QPalette::Base, background);
        } else {
            palette.setColor(QPalette::Window, background);
            palette.setColor(QPalette::Button, background);
            widget_->setAutoFillBackground(true);
        }
    }
    if (fontColor_ != clDefault) {
        // A disabled control keeps the greyed text, so that it reads as disabled.
        const QColor text = ToQColor(fontColor_);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, text);
            palette.setColor(group, QPalette::Text, text);
            palette.setColor(group, QPalette::ButtonText, text);
        }
    }
    widget_->setPalette(palette);
}

void TControl::SetFontStyle(TFontStyles style) {
    QFont font = widget_->font();
    font.setBold((style & fsBold) != 0);
    font.setItalic((style & fsItalic) != 0);
    font.setUnderline((style & fsUnderline) != 0);
    font.setStrikeOut((style & fsStrikeOut) != 0);
    widget_->setFont(font);
}

TFontStyles TControl::FontStyle() const {
    const QFont font = widget_->font();
    return (font.bold() ? fsBold : 0u) | (font.italic() ? fsItalic : 0u) |
           (font.underline() ? fsUnderline : 0u) | (font.strikeOut() ? fsStrikeOut : 0u);
}

void TControl::SetFontSize(int points) {
    QFont font = widget_->font();
    font.setPointSize(points);
    widget_->setFont(font);
}

void TControl::SetFontName(const QString& name) {
    QFont font = widget_->font();
    font.setFamily(name);
    widget_->setFont(font);
}

void TControl::SetCursor(TCursor cursor) { widget_->setCursor(ToCursorShape(cursor)); }

TPopupMenu* TControl::PopupMenu() const { return dynamic_cast<TPopupMenu*>(popupMenu_.data()); }

void TControl::SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

void TControl::SetFocus() {
    if (TForm* form = Owner()) {
        form->SetActiveControl(this);
        return;
    }
    widget_->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && ControlOf(focus) == this;
}

bool TControl::CanFocus() const {
    if (!widget_->isVisible() || !widget_->isEnabled())
        return false;
    const QWidget* target = widget_->focusProxy() != nullptr ? widget_->focusProxy() : widget_;
    return target->focusPolicy() != Qt::NoFocus;
}

TControl* TControl::Parent() const {
    for (QWidget* parent = widget_->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (dynamic_cast<TForm*>(parent) != nullptr)
            return nullptr;
        if (auto* control = dynamic_cast<TControl*>(parent))
            return control;
    }
    return nullptr;
}

int TControl::ControlCount() const { return static_cast<int>(ChildControls(ClientWidget()).size()); }

TControl* TControl::Controls(int index) const {
    const auto children = ChildControls(ClientWidget());
    return children.at(static_cast<size_t>(index));
}

void TControl::Click() {
    if (OnClick)
        OnClick(widget_);
}

void TControl::DoEnter() {
    if (OnEnter)
        OnEnter(widget_);
}

void TControl::DoExit() {
    if (OnExit)
        OnExit(widget_);
}

bool TControl::KeyDownDefault(int& /*key*/, TShiftState /*shift*/) { return false; }

void TControl::KeyPressDefault(QChar& /*key*/) {}

void TControl::focusEntered(Qt::FocusReason /*reason*/) {
    if (entered_)
        return;
    entered_ = true;
    Guard([this] { DoEnter(); });
}

void TControl::focusLeft(Qt::FocusReason reason) {
    if (!entered_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (QWidget* now = QApplication::focusWidget(); now != nullptr && ControlOf(now) == this)
        return;  // the focus moved inside this control (a grid's cell editor)
    entered_ = false;
    if (Guard([this] { DoExit(); }))
        return;
    // The exit refused the value: the focus goes back. The control that was about to get
    // the focus never sees it, so it neither enters nor exits.
    entered_ = true;
    if (widget_->isVisible() && widget_->isEnabled())
        widget_->setFocus(Qt::OtherFocusReason);
}

void TControl::resized() { LayoutChildren(); }

void TControl::doubleClicked() {
    if (OnDblClick)
        Guard([this] { OnDblClick(widget_); });
}

bool TControl::contextMenu(const QPoint& globalPos) {
    TPopupMenu* menu = PopupMenu();
    if (menu == nullptr)
        return false;
    menu->Popup(globalPos.x(), globalPos.y());
    return true;
}

// ---------------------------------------------------------------------------------------
TControl* ControlOf(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* control = dynamic_cast<TControl*>(w))
            return control;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

std::vector<TControl*> ChildControls(QWidget* widget) {
    std::vector<TControl*> controls;
    if (widget == nullptr)
        return controls;
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow())
            continue;
        if (auto* control = dynamic_cast<TControl*>(w))
            controls.push_back(control);
    }
    return controls;
}

QWidget* ClientParent(QWidget* parent) {
    if (auto* control = dynamic_cast<TControl*>(parent))
        return control->ClientWidget();
    return parent;
}

void AlignControls(QWidget* container) {
    if (container == nullptr)
        return;
    if (auto* bar = dynamic_cast<TToolBar*>(container)) {
        bar->Arrange();
        return;
    }
    const auto children = ChildControls(container);
    if (children.empty())
        return;

    QRect client = alignArea(container);

    std::vector<TControl*> tops, bottoms, lefts, rights, clients, anchored;
    for (TControl* control : children) {
        if (!control->Visible()) {
            continue;
        }
        switch (control->Align()) {
        case alTop: tops.push_back(control); break;
        case alBottom: bottoms.push_back(control); break;
        case alLeft: lefts.push_back(control); break;
        case alRight: rights.push_back(control); break;
        case alClient: clients.push_back(control); break;
        case alNone:
            if (control->Anchors() != (akLeft | akTop))
                anchored.push_back(control);
            break;
        }
    }
    // As the plant's forms do: controls aligned to the same edge keep the order of their
    // positions, and the one placed first (or created first) is nearest the edge.
    // (by the positions the screen gave them, not where an earlier alignment put them)
    std::stable_sort(tops.begin(), tops.end(),
                     [](TControl* a, TControl* b) { return a->design_.top() < b->design_.top(); });
    std::stable_sort(bottoms.begin(), bottoms.end(),
                     [](TControl* a, TControl* b) { return a->design_.bottom() > b->design_.bottom(); });
    std::stable_sort(lefts.begin(), lefts.end(),
                     [](TControl* a, TControl* b) { return a->design_.left() < b->design_.left(); });
    std::stable_sort(rights.begin(), rights.end(),
                     [](TControl* a, TControl* b) { return a->design_.right() > b->design_.right(); });

    const bool wasAligning = aligningControls;
    aligningControls = true;
    for (TControl* control : tops) {
        const int height = control->Height();
        control->Widget()->setGeometry(client.left(), client.top(), client.width(), height);
        client.setTop(client.top() + height);
    }
    for (TControl* control : bottoms) {
        const int height = control->Height();
        control->Widget()->setGeometry(client.left(), client.bottom() + 1 - height, client.width(), height);
        client.setBottom(client.bottom() - height);
    }
    for (TControl* control : lefts) {
        const int width = control->Width();
        control->Widget()->setGeometry(client.left(), client.top(), width, std::max(0, client.height()));
        client.setLeft(client.left() + width);
    }
    for (TControl* control : rights) {
        const int width = control->Width();
        control->Widget()->setGeometry(client.right() + 1 - width, client.top(), width,
                                       std::max(0, client.height()));
        client.setRight(client.right() - width);
    }
    for (TControl* control : clients)
        control->Widget()->setGeometry(client.left(), client.top(), std::max(0, client.width()),
                                       std::max(0, client.height()));
    for (TControl* control : anchored) {
        const QRect design = control->design_;
        const QSize reference = control->designParent_;
        if (reference.isEmpty())
            continue;
        const int dx = container->width() - reference.width();
        const int dy = container->height() - reference.height();
        QRect rect = design;
        const TAnchors anchors = control->Anchors();
        if ((anchors & akRight) != 0) {
            if ((anchors & akLeft) != 0)
                rect.setWidth(std::max(0, design.width() + dx));
            else
                rect.moveLeft(design.left() + dx);
        }
        if ((anchors & akBottom) != 0) {
            if ((anchors & akTop) != 0)
                rect.setHeight(std::max(0, design.height() + dy));
            else
                rect.moveTop(design.top() + dy);
        }
        control->Widget()->setGeometry(rect);
    }
    aligningControls = wasAligning;
    // Controls not on screen get no resize event: their own controls follow here.
    for (TControl* control : children)
        if (control->Visible() && !control->Widget()->isVisible() &&
            (control->Align() != alNone || control->Anchors() != (akLeft | akTop)))
            control->LayoutChildren();
}

std::vector<TControl*> TabOrdered(QWidget* parent) {
    std::vector<TControl*> windowed;
    for (TControl* control : ChildControls(parent))
        if (control->IsWindowed())
            windowed.push_back(control);
    // A control never given a TabOrder takes its place of creation among the windowed
    // controls of its parent, as the plant's forms number them.
    std::vector<std::pair<int, TControl*>> keyed;
    for (size_t i = 0; i < windowed.size(); ++i) {
        const int order = windowed[i]->tabOrder_;
        keyed.emplace_back(order >= 0 ? order : static_cast<int>(i), windowed[i]);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TControl*> ordered;
    for (const auto& [key, control] : keyed)
        ordered.push_back(control);
    return ordered;
}

}  // namespace ui
