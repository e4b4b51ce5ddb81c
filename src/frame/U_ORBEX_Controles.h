#pragma once

// Switching a screen's controls between editable and read-only, and laying out a
// tool bar by the Tag of its buttons.
//
// The original screens mix standard, data-aware and grid-suite editors; here they are
// the platform's controls: the grid suite's date edits are TDateEdit/TDBDateEdit, its
// calculator edit TDBNumEdit, its memo TDBMemo and its radio groups
// TRadioGroup/TDBRadioGroup.

#include <QWidget>

namespace ui {
class TControl;
}

// Walks the controls inside `container` (a form or a control), entering every windowed
// control that holds controls before switching it: plain and data-aware one-line edits
// become read-only (flag false) or editable (true); other edits and memos, buttons,
// speed buttons, check boxes, radio groups, date edits, lookup combos and grids are
// disabled or enabled. Anything else is left alone.
void HabilitaControles(QWidget* container, bool habilita);

// Walks the controls inside `container`, entering only controls that hold more than one
// control: edits, memos, date and number edits, lookup and data-aware combos go through
// HabilitaEdicaoControle; buttons, speed buttons, check boxes and plain radio groups are
// enabled or disabled; a data-aware radio group becomes read-only or writable.
void HabilitaEdicao(QWidget* container, bool habilita);

// One editor, by its exact class (a screen's own subclass is left alone): editable
// (enabled, writable, in the tab order, white) or read-only (writable no more, out of
// the tab order except memos, in the menu colour; it stays enabled so its text can be
// selected and copied).
void HabilitaEdicaoControle(ui::TControl* controle, bool habilita);

// HabilitaEdicaoControle with a flag that comes from data: only its low seven bits count.
void HabilitaEdicaoCampo(ui::TControl* controle, int flag);

// Lays the tool bar's controls out from its left edge in the order of their Tag
// (0, 1, 2 ... up to the number of controls less one), skipping hidden ones; a control
// whose Tag is outside that range keeps its place.
void OrganizaToolBar(ui::TControl* toolBar);
