#pragma once
// Centring a window on the desktop of its screen, at the size its contents ask for.
class QWidget;

namespace barwick {

void CentreOnDesktop(QWidget& window);

}  // namespace barwick
