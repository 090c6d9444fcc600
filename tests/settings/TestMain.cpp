// Every test runs with HOME and XDG_CONFIG_HOME in a private temporary folder, set before
// anything asks QStandardPaths, so no test can reach the real user's Documents.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    const QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
