// The runner of the incoming invoice tests: GoogleTest under a QApplication on Qt's offscreen
// platform (set by CTest), with the platform's look applied.

#include <QApplication>

#include <gmock/gmock.h>

#include "platform/ui/Style.h"

int main(int argc, char** argv) {
    // Test discovery runs the program without the tests' environment: windows stay
    // offscreen there too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ApplyStyle(app);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
