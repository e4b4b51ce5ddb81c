#pragma once

// The layout check of a window as its user sees it at the face of the module: every
// visible control's caption fits its width (labels, check boxes, radio items, buttons,
// group titles, grid titles) and, under a button's glyph, its height, no visible control overlaps a visible sibling, no control
// runs out of its parent (cut, or out of reach), and a grid shows rows and its columns without scrolling where
// its screen gives it room.
//
// Stacked on purpose, and so never a breach: a container over a container (panels over
// panels), a bevel framing controls, and whatever hides behind another page of a page
// control (not visible). The window is checked as it is laid out now: show it, grab it
// or lay it out first.

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace ui {

struct LayoutBreach {
    enum class Kind { TextCut, Overlap, OutsideParent, GridWithoutRows, GridColumnsHidden };
    Kind kind;
    QString form;     // the window's name
    QString control;  // the control's name (its column's title for a grid title)
    QRect rect;       // the control, in its parent's coordinates
    QString other;    // the sibling it overlaps, its parent, or what it needs
    QRect otherRect;  // the sibling's or parent's rectangle, or the one its text or rows need
};

std::vector<LayoutBreach> LayoutBreaches(QWidget& window);

// "F_X: Label1 [8,6 60x13] texto cortado: precisa [8,6 72x13]", one line per breach.
QString Describe(const LayoutBreach& breach);

}  // namespace ui
