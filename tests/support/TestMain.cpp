// The runner of the project's tests: GoogleTest and GoogleMock under a
// QCoreApplication (Qt's text codecs, QProcess and timers expect one). A test that
// needs a QApplication defines its own main; this one is then left out by the linker.

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
