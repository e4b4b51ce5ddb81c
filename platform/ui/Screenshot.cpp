#include "platform/ui/Screenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace ui {

QImage Grab(QWidget& widget) {
    if (!widget.isVisible()) {
        // A window never shown has not laid out its children nor polished their style.
        widget.ensurePolished();
        widget.setAttribute(Qt::WA_DontShowOnScreen, true);
        widget.show();
        QImage image = widget.grab().toImage();
        widget.hide();
        widget.setAttribute(Qt::WA_DontShowOnScreen, false);
        return image;
    }
    return widget.grab().toImage();
}

bool SaveScreenshot(QWidget& widget, const QString& fileName) {
    const QImage image = Grab(widget);
    if (image.isNull())
        return false;
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    return image.save(fileName, "PNG");
}

}  // namespace ui
