#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"); // keeps the tests out of the user's keyring
    testing::InitGoogleTest(&argc, argv);
    const QApplication toolkit(argc, argv);
    return RUN_ALL_TESTS();
}
