#pragma once
// The program's seven windows, created once in a fixed order: the main window first, so
// that closing it ends the program, then the windows it shows. The main window owns them.
#include <memory>

#include "app/MainWindow.h"

std::unique_ptr<TForm1> CreateApplicationWindows(const MainWindowServices& services);
