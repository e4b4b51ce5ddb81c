#pragma once

// Small helpers of the forms' tests: keys as a user types them, and a form shown and
// activated (the offscreen platform activates nothing by itself).

#include <QApplication>
#include <QTest>

#include "platform/ui/Forms.h"

namespace uitest {

// Sends a key to the widget with the focus, as the keyboard does.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target, key, modifiers);
}

inline void type(const QString& text) {
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// The control with the focus.
inline ui::TControl* focused() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? ui::ControlOf(focus) : nullptr;
}

inline void showAndActivate(ui::TForm& form) {
    form.Show();
    QApplication::setActiveWindow(&form);
}

}  // namespace uitest
