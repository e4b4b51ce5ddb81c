#pragma once

// The look of the module's windows: one style, the plant's business palette (grey
// button faces, white edits, navy highlights) and the 8-point Windows UI face the
// screens were laid out with (Tahoma drawn to its metrics, from Debian's fonts-wine;
// Liberation Sans without it), which the other faces they name ("MS Sans Serif",
// "Arial", "Verdana") also find; the glyphs screens name come from the installed icon
// theme.

class QApplication;
class QFont;

namespace ui {

// Applies the style, palette and font to the application; call once after creating it.
void ApplyStyle(QApplication& application);

// The module's face at 8 points (11 pixels), loading it on first use.
QFont ModuleFont();

}  // namespace ui
