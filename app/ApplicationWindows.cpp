#include "app/ApplicationWindows.h"

#include "app/ClipboardWarningBox.h"
#include "app/ExportPlaceholder.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/TipWindow.h"
#include "dialogs/UpdateReminder.h"
#include "output/labels/LabelWindow.h"

std::unique_ptr<TForm1> CreateApplicationWindows(const MainWindowServices& services) {
    auto form1 = std::make_unique<TForm1>(services);
    OtherWindows windows;
    windows.warningBox = new TWarningBox(form1.get());
    windows.about = new TForm2(form1.get());
    windows.tip = new TTip(form1.get());
    windows.labels = new TForm3(form1.get());
    windows.exportWindow = new ExportPlaceholder(form1.get());
    windows.reminder = new TForm4(form1.get());
    form1->SetOtherWindows(windows);
    return form1;
}
