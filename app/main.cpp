#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/ApplicationWindows.h"
#include "app/DeferredIconStyle.h"
#include "shell/Beeper.h"
#include "shell/Clock.h"
#include "shell/ErrorReport.h"
#include "shell/Opener.h"
#include "shell/RenderedPixels.h"

namespace {

// Qt aborts with a long message when it finds no display; say it in one line instead.
bool DisplayAvailable() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// The application's icon on its windows, at the sizes the build rendered it.
QIcon WindowIcon() {
    QIcon icon;
    for (const int size : {BARWICK_WINDOW_ICON_SIZES})
        icon.addPixmap(QPixmap::fromImage(barwick::RenderedPixels(
            QString(":/window-icon/%1.pixels").arg(size), QSize(size, size))));
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!DisplayAvailable()) {
        std::fputs(
            "barwick: no display found (DISPLAY is not set); start it from a desktop session\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(new barwick::DeferredIconStyle);  // the application owns it
    // The desktop matches the windows to the menu entry, and shows the entry's icon on them.
    QGuiApplication::setDesktopFileName("barwick");
    QApplication::setWindowIcon(WindowIcon());
    barwick::DesktopOpener opener;
    const barwick::SystemClock clock;
    barwick::SystemBeeper beeper;
    bool ended = false;
    barwick::Guarded(nullptr, [&] {
        const auto form1 = CreateApplicationWindows({opener, clock, beeper});
        form1->show();
        QApplication::exec();
        ended = true;
    });
    return ended ? 0 : 1;
}
