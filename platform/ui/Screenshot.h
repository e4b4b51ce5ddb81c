#pragma once

// Pictures of windows for the gallery and for looking at a screen from a test: renders a
// widget (shown or not, also offscreen) into a PNG file.

#include <QImage>
#include <QString>

class QWidget;

namespace ui {

// The widget as it would paint now; a hidden window is laid out first.
QImage Grab(QWidget& widget);
// Writes Grab(widget) as PNG, creating the folder; false when the file cannot be written.
bool SaveScreenshot(QWidget& widget, const QString& fileName);

}  // namespace ui
