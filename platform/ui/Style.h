#pragma once

// The look of the module's windows: one style, the plant's business palette (grey
// button faces, white edits, navy highlights) and a sans-serif font of 8 points that
// stands in for the fonts the screens name ("MS Sans Serif", "Tahoma", "Verdana").

class QApplication;

namespace ui {

// Applies the style, palette and font to the application; call once after creating it.
void ApplyStyle(QApplication& application);

}  // namespace ui
