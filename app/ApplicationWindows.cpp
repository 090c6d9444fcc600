#include "app/ApplicationWindows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/ClipboardWarningBox.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/TipWindow.h"
#include "dialogs/UpdateReminder.h"
#include "output/exportwindow/ExportWindow.h"
#include "output/labels/LabelWindow.h"
#include "output/sheets/SheetLayout.h"
#include "settings/DataFolder.h"

namespace {

// What the export draws: the main window's fields and choices at that moment.
barwick::ExportSource ExportSourceOf(const TForm1& form) {
    return {form.BarTextOut->text(), form.PointSize->currentText(), form.SizeA->isChecked(),
            barwick::BarCodeFontName(form.SelectedFontType(), form.SelectedSizeLetter())};
}

// What the label window needs of the main window: the copy without the clipboard warning
// box, the data field, the data folder, and for Fill Sheet the bar code made and its font.
LabelWindowHost LabelHostOf(TForm1* form, barwick::Opener& opener) {
    return {form,
            [form] { form->CopySampleToClipboard(); },
            [form] { form->BarTextInput->setFocus(); },
            &barwick::settings::DataFolderPath,
            opener,
            [form] { return form->BarTextOut->text(); },
            [form] {
                return barwick::SheetFont{
                    barwick::BarCodeFontName(form->SelectedFontType(), form->SelectedSizeLetter()),
                    form->PointSizeValue()};
            }};
}

}  // namespace

std::unique_ptr<TForm1> CreateApplicationWindows(const MainWindowServices& services) {
    auto form1 = std::make_unique<TForm1>(services);
    TForm1* const main = form1.get();
    OtherWindows windows;
    windows.warningBox = new TWarningBox(main);
    windows.about = new TForm2(main, main->BarTextInput, services.opener);
    windows.tip = new TTip(main);
    windows.labels = new TForm3(LabelHostOf(main, services.opener));
    windows.exportWindow = new TConvert2(main, [main] { return ExportSourceOf(*main); });
    windows.reminder = new TForm4(main, main->BarTextInput, services.opener);
    main->SetOtherWindows(windows);
    return form1;
}
