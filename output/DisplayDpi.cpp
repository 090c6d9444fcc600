/*
 * Reads the primary screen's logical resolution, or the standard 96 without any screen.
 */
#include "output/DisplayDpi.h"

#include <QGuiApplication>
#include <QScreen>

namespace barwick {

double DisplayLogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : kStandardDisplayDpi;
}

}  // namespace barwick
