#include <QApplication>
#include <QMainWindow>
#include <cstdio>

namespace {

// Qt aborts with a long message when it finds no display; say it in one line instead.
bool DisplayAvailable() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!DisplayAvailable()) {
        std::fputs("barwick: no display found (DISPLAY is not set); start it from a desktop session\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Make a Codabar bar code");
    QMainWindow window;
    window.setWindowTitle("Make a Codabar bar code");
    window.show();
    return QApplication::exec();
}
