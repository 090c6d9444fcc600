// The font tests draw text, which needs a GUI application (offscreen in the tests).
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests without their environment, so without a display: listing
    // draws nothing and needs no application.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // The shared test registration loses every variable after the first on the way to
    // each listed test; until it passes them all, name the build's fontconfig setup here.
    if (!qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", BARWICK_FONTCONFIG_FILE);
    const QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
