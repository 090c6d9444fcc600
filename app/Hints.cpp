/*
 * A hint-duration setter and an event filter that drops every tool tip event.
 */
#include "app/Hints.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace barwick {

// Widgets made after this call keep their own duration.
void SetHintDuration(int milliseconds) {
    for (QWidget* widget : QApplication::allWidgets()) widget->setToolTipDuration(milliseconds);
}

bool HintsOff::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip) return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace barwick
