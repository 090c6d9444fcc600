/*
 * Shows a blocking message box built on the stack and placed relative to the main window before it
 * runs.
 */
#include "shell/WarningBox.h"

#include <QMessageBox>

namespace barwick {

void ShowWarningBox(QWidget* mainWindow, const QString& text) {
    QMessageBox box(QMessageBox::Warning, "Warning", text, QMessageBox::Ok, mainWindow);
    box.setObjectName("WarningMessage");
    // The box is placed before exec so that it appears there. mainWindow is dereferenced, so it
    // must not be null.
    box.move(mainWindow->pos() + QPoint(100, 100));
    box.exec();
}

}  // namespace barwick
