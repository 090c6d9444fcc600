/*
 * Plays the platform's standard alert sound for the real beeper.
 */
#include "shell/Beeper.h"

#include <QApplication>

namespace barwick {

void SystemBeeper::Beep() {
    QApplication::beep();
}

}  // namespace barwick
