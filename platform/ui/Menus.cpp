#include "platform/ui/Menus.h"

#include <QPoint>

#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace ui {

namespace {

// The plant's key names that Qt spells otherwise. "Enter" is the main Enter key (Return
// for Qt, whose "Enter" is the keypad's).
QString qtKeyName(const QString& name) {
    static const std::pair<const char*, const char*> names[] = {
        {"ENTER", "Return"}, {"RETURN", "Return"}, {"BKSP", "Backspace"}, {"PGUP", "PgUp"},
        {"PGDN", "PgDown"}, {"INSERT", "Ins"}, {"DELETE", "Del"}, {"ESCAPE", "Esc"},
        {"SPACE", "Space"}, {"CTRL", "Ctrl"}, {"SHIFT", "Shift"}, {"ALT", "Alt"},
    };
    const QString upper = name.trimmed().toUpper();
    for (const auto& [from, to] : names)
        if (upper == QLatin1String(from))
            return QString::fromLatin1(to);
    return name.trimmed();
}

}  // namespace

TShortCut ShortCut(int key, TShiftState shift) {
    int modifiers = 0;
    if ((shift & ssShift) != 0)
        modifiers |= Qt::SHIFT;
    if ((shift & ssCtrl) != 0)
        modifiers |= Qt::CTRL;
    if ((shift & ssAlt) != 0)
        modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

TShortCut TextToShortCut(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QStringList parts = trimmed.split(QLatin1Char('+'));
    // "Ctrl++" names the plus key.
    if (trimmed.endsWith(QLatin1String("++"))) {
        parts.removeLast();
        parts.last() = QStringLiteral("+");
    }
    QStringList keys;
    for (const QString& part : parts)
        keys << qtKeyName(part);
    const QKeySequence sequence = QKeySequence::fromString(keys.join(QLatin1Char('+')), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return {};
    return sequence;
}

QString ShortCutToText(const TShortCut& shortCut) {
    QString text = shortCut.toString(QKeySequence::PortableText);
    text.replace(QLatin1String("Return"), QLatin1String("Enter"));
    return text;
}

// ---------------------------------------------------------------------------------------
TPopupMenu::TPopupMenu(QWidget* owner, const QString& name) : QMenu(owner), TComponent(this, name) {
    connect(this, &QMenu::aboutToShow, this, [this] {
        if (OnPopup)
            Guard([this] { OnPopup(this); });
    });
}

int TPopupMenu::Count() const { return static_cast<int>(items_.size()); }

TMenuItem* TPopupMenu::Items(int index) const { return items_.at(static_cast<size_t>(index)); }

namespace {

TMenuItem* findShortCut(const std::vector<TMenuItem*>& items, const TShortCut& shortCut) {
    for (TMenuItem* item : items) {
        if (!item->GetShortCut().isEmpty() && item->GetShortCut() == shortCut && item->Enabled())
            return item;
        if (item->Count() > 0) {
            std::vector<TMenuItem*> children;
            for (int i = 0; i < item->Count(); ++i)
                children.push_back(item->Items(i));
            if (TMenuItem* found = findShortCut(children, shortCut))
                return found;
        }
    }
    return nullptr;
}

}  // namespace

TMenuItem* TPopupMenu::FindShortCut(const TShortCut& shortCut) const { return findShortCut(items_, shortCut); }

void TPopupMenu::Popup(int x, int y) { popup(QPoint(x, y)); }

// ---------------------------------------------------------------------------------------
TMenuItem::TMenuItem(TPopupMenu* menu, const QString& name) : QAction(menu), TComponent(this, name) {
    menu->addAction(this);
    menu->items_.push_back(this);
    init();
}

TMenuItem::TMenuItem(TMenuItem* parentItem, const QString& name) : QAction(parentItem), TComponent(this, name) {
    if (parentItem->subMenu_ == nullptr) {
        parentItem->subMenu_ = new QMenu();
        parentItem->setMenu(parentItem->subMenu_);
    }
    parentItem->subMenu_->addAction(this);
    parentItem->items_.push_back(this);
    init();
}

TMenuItem::~TMenuItem() { delete subMenu_; }

void TMenuItem::init() {
    // The shortcut is shown in the menu but dispatched by the form (see Forms.h), so the
    // same key may live in several menus without Qt calling it ambiguous.
    setShortcutContext(Qt::WidgetShortcut);
    connect(this, &QAction::triggered, this, [this] { Guard([this] { Click(); }); });
}

void TMenuItem::SetCaption(const QString& caption) {
    caption_ = caption;
    if (caption == QLatin1String("-")) {
        setSeparator(true);
        return;
    }
    setSeparator(false);
    setText(caption);
}

void TMenuItem::SetShortCut(const TShortCut& shortCut) {
    shortCut_ = shortCut;
    setShortcut(shortCut);
}

void TMenuItem::SetChecked(bool checked) {
    setCheckable(true);
    setChecked(checked);
}

void TMenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    setEnabled(enabled);
}

void TMenuItem::Click() {
    if (enabled_ && OnClick)
        OnClick(this);
}

}  // namespace ui
