#pragma once
// The main window's services, each a recorder in place of the desktop.
#include "app/MainWindow.h"
#include "tests/shell/Recorders.h"

struct TestServices {
    RecordingOpener opener;
    FixedClock clock;
    CountingBeeper beeper;

    MainWindowServices services() { return {opener, clock, beeper}; }
};
