// Return, Print Labels and Fill Sheet: the bar code to the clipboard, the template looked for in
// the data folder, the paste explanation, and the template handed to the desktop.
#include <QCheckBox>
#include <QFileInfo>
#include <QRadioButton>

#include "output/labels/LabelStocks.h"
#include "output/labels/LabelWindow.h"
#include "output/sheetwindow/FillSheetWindow.h"
#include "shell/ErrorReport.h"
#include "shell/Opener.h"
#include "shell/WarningBox.h"

namespace {

const char* const kCustomMissing =
    "You have not yet defined a custom template. Make your\nown label template, name the file "
    "custom.rtf, and place\nthis file in the:\n%1 folder.";
const char* const kFillsStocksOnly =
    "A sheet can be filled for the eight label stocks only, not for a custom template.\nChoose "
    "one of the eight sizes.";
const char* const kHowToPaste =
    "To add your bar code to a label, place\nthe cursor in any label on the form,\nthen on the "
    "menu bar click on Edit, Paste\nor just enter a Ctrl-V.";

// The data folder as messages show it and as the word processor's working directory.
QString WithoutTrailingSeparator(QString folder) {
    while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    return folder;
}

}  // namespace

void TForm3::ExitLabelsClick() {
    host_.activateDataField();
    close();
}

void TForm3::PrintLabelsClick() {
    barwick::Guarded(this, [this] {
        host_.copySample();
        host_.activateDataField();
        const QString file = TemplateFileName();
        const QString folder = WithoutTrailingSeparator(host_.dataFolder());
        if (!QFileInfo(folder + u'/' + file).isFile()) {
            const QString text = L9->isChecked()
                                     ? QString(kCustomMissing).arg(folder)
                                     : QString(barwick::kStockTemplateMissing).arg(file, folder);
            barwick::ShowWarningBox(host_.mainWindow, text);
            close();
            return;
        }
        if (ExplainPaste->isChecked()) barwick::ShowWarningBox(host_.mainWindow, kHowToPaste);
        host_.opener.Open(file, folder);
        close();
    });
}

void TForm3::FillSheetClick() {
    if (L9->isChecked()) {
        barwick::ShowWarningBox(host_.mainWindow, kFillsStocksOnly);
        return;
    }
    FillSheetWindow->Fill(barwick::kLabelStocks[std::size_t(LabelSize()) - 1]);
}
