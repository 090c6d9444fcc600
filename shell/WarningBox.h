#pragma once
// The program's warning box: modal, captioned "Warning", a warning icon and one OK button,
// its top-left corner 100 pixels right of and below the main window's top-left corner.
#include <QString>

class QWidget;

namespace barwick {

void ShowWarningBox(QWidget* mainWindow, const QString& text);

}  // namespace barwick
