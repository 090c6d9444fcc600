/*
 * Sizes a window to fit its contents, then centres it on its screen's available area.
 */
#include "shell/Centred.h"

#include <QScreen>
#include <QWidget>

namespace barwick {

void CentreOnDesktop(QWidget& window) {
    // This must come first, because the centring below uses rect(), which changes with the size.
    window.adjustSize();
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
}

}  // namespace barwick
