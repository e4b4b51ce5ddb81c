#pragma once

// Private to platform/ui: lets the form and the grid reach the protected hooks of their
// controls (entering, leaving, the controls' own key handling).

#include "platform/ui/Controls.h"

#include <functional>

namespace ui {

// Runs `action` when the handler that is running now returns to its edge (as the plant's
// forms close a modal form once the click that set its ModalResult has finished), or at
// once when no handler is running. Errors are reported by the edge.
void RunWhenHandlerEnds(std::function<void()> action);

struct ControlAccess {
    static bool& entered(TControl& control) { return control.entered_; }
    static void doEnter(TControl& control) { control.DoEnter(); }
    static void doExit(TControl& control) { control.DoExit(); }
    static bool keyDownDefault(TControl& control, int& key, TShiftState shift) {
        return control.KeyDownDefault(key, shift);
    }
    static void keyPressDefault(TControl& control, QChar& key) { control.KeyPressDefault(key); }
    static bool wantsReturn(const TControl& control) { return control.WantsReturn(); }
    static void focusEntered(TControl& control, Qt::FocusReason reason) { control.focusEntered(reason); }
    static void focusLeft(TControl& control, Qt::FocusReason reason) { control.focusLeft(reason); }
};

}  // namespace ui
