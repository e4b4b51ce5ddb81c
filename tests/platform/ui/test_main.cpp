// The runner of the forms' tests: a QApplication on the offscreen platform, so windows
// are shown, focused and painted without a display, and never waited for.

#include <QApplication>

#include <gmock/gmock.h>

#include "platform/ui/Style.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ApplyStyle(app);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
