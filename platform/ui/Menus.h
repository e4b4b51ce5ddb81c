#pragma once

// Pop-up menus and their items. Items carry the form's keyboard shortcuts (Ins, Ctrl+S,
// Esc, Alt+Enter...): a key is looked up first in the pop-up menus of the focused control
// and of the controls around it, then in the form's pop-up menu, so the same key can mean
// one thing in a detail grid and another elsewhere. A hidden item's shortcut still works;
// a disabled item's does not.

#include "platform/ui/Controls.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace ui {

class TMenuItem;

using TShortCut = QKeySequence;

// ShortCut(VK_INSERT, 0), ShortCut('S', ssCtrl).
TShortCut ShortCut(int key, TShiftState shift);
// "Ctrl+Shift+F12", "Ins", "Alt+Enter", "Ctrl+Del", "F3": the key names of the plant's
// configuration; empty or unknown text gives an empty shortcut.
TShortCut TextToShortCut(const QString& text);
QString ShortCutToText(const TShortCut& shortCut);

class TPopupMenu : public QMenu, public TComponent {
public:
    TPopupMenu(QWidget* owner, const QString& name);
    ControlKind Kind() const override { return ControlKind::PopupMenu; }

    int Count() const;
    TMenuItem* Items(int index) const;
    // The enabled item (at any depth) bound to the shortcut, or nullptr.
    TMenuItem* FindShortCut(const TShortCut& shortCut) const;
    // Shows the menu at screen coordinates without waiting.
    void Popup(int x, int y);

    TNotifyEvent OnPopup;

private:
    friend class TMenuItem;
    std::vector<TMenuItem*> items_;
};

class TMenuItem : public QAction, public TComponent {
public:
    TMenuItem(TPopupMenu* menu, const QString& name);
    TMenuItem(TMenuItem* parentItem, const QString& name);  // an item of a sub-menu
    ~TMenuItem() override;
    ControlKind Kind() const override { return ControlKind::MenuItem; }

    // "-" makes a separator.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TShortCut GetShortCut() const { return shortCut_; }
    void SetShortCut(const TShortCut& shortCut);
    // Enabled is the item's own: a hidden item keeps its shortcut working.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible) { setVisible(visible); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    QString Hint() const { return statusTip(); }
    void SetHint(const QString& hint) { setStatusTip(hint); }

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }

    // Runs OnClick when the item is enabled (unguarded: errors reach the caller).
    void Click();
    TNotifyEvent OnClick;

private:
    friend class TPopupMenu;
    void init();
    QString caption_;
    TShortCut shortCut_;
    bool enabled_ = true;
    QMenu* subMenu_ = nullptr;
    std::vector<TMenuItem*> items_;
};

}  // namespace ui
