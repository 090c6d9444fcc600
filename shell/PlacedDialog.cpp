#include "shell/PlacedDialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

#include "shell/ErrorReport.h"

PlacedDialog::PlacedDialog(QWidget* mainWindow, QPoint offsetFromMainWindow)
    : QDialog(mainWindow), mainWindow_(mainWindow), offset_(offsetFromMainWindow) {}

void PlacedDialog::FormActivate() {
    Place();
}

void PlacedDialog::Place() {
    move(mainWindow_->pos() + offset_);
}

// Deferred, so that a message box that the handler opens does not run inside the
// activation's own event processing.
void PlacedDialog::ActivateLater() {
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) barwick::Guarded(this, [this] { FormActivate(); });
    });
}

bool PlacedDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) ActivateLater();
    return QDialog::event(event);
}

void PlacedDialog::showEvent(QShowEvent* event) {
    Place();  // before the window is mapped, so that it does not jump
    QDialog::showEvent(event);
    ActivateLater();
}

void PlacedDialog::keyPressEvent(QKeyEvent* event) {
    if (ignoreEscape_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
