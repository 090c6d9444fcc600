// The main window's commands: Make, the restyling of the sample, the guarded commands and
// the controls that open documents and windows.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "app/MainWindow.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/TipWindow.h"
#include "encoding/Codabar.h"
#include "encoding/WholeNumber.h"
#include "output/labels/LabelWindow.h"
#include "output/print/SamplePage.h"
#include "output/print/SamplePrint.h"
#include "settings/SettingsFile.h"
#include "shell/Beeper.h"
#include "shell/Opener.h"

using barwick::FontType;
using barwick::SizeLetter;

namespace {

// The view cannot draw a size of zero or below, nor a size no screen could show.
constexpr int kLargestViewPointSize = 1638;
// A typed point size restyles the sample only from two digits and this size up.
constexpr int kSmallestRestylePointSize = 18;

// Clamps to the range 1 to 1638: 0 and negative sizes draw at 1, and 5000 draws at 1638.
qreal ViewPointSize(int pointSize) {
    return std::clamp(pointSize, 1, kLargestViewPointSize);
}

// The format carries only the family and the size, so merging it leaves the other character
// properties as they are.
QTextCharFormat FontFormat(const QString& family, int pointSize) {
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    format.setFontPointSize(ViewPointSize(pointSize));
    return format;
}

}  // namespace

FontType TForm1::SelectedFontType() const {
    return RadioButton1->isChecked() ? FontType::Standard : FontType::HumanReadable;
}

QRadioButton* TForm1::SizeButton(SizeLetter letter) const {
    const std::array<QRadioButton*, 6> buttons = {SizeA, SizeB, SizeC, SizeD, SizeE, SizeF};
    // Indexes by the enum's value, so SizeLetter's order must run A to F like this array.
    return buttons[std::size_t(letter)];
}

SizeLetter TForm1::SelectedSizeLetter() const {
    for (const SizeLetter letter :
         {SizeLetter::A, SizeLetter::B, SizeLetter::C, SizeLetter::D, SizeLetter::E}) {
        if (SizeButton(letter)->isChecked()) return letter;
    }
    // F is the fallback whenever none of A to E is checked, including when no size button is
    // checked at all.
    return SizeLetter::F;
}

int TForm1::PointSizeValue() const {
    return barwick::StrToInt(PointSize->currentText());
}

void TForm1::FocusDataField() {
    BarTextInput->setFocus();
}

void TForm1::ReplaceSample(const QString& text, const QString& family, int pointSize) {
    // The view is cleared and then given its format, so the inserted text takes this family and
    // size.
    BarCodeOut->clear();
    BarCodeOut->setCurrentCharFormat(FontFormat(family, pointSize));
    BarCodeOut->insertPlainText(text);
}

void TForm1::ShowBarCodeError(const QString& message) {
    // An error shows in Arial 12, clears the bar code string and barCodeMade_, and beeps. Copy,
    // Labels, Sample and Export then refuse until the next successful Make.
    ReplaceSample(message, "Arial", 12);
    BarTextOut->clear();
    services_.beeper.Beep();
    barCodeMade_ = false;
    FocusDataField();
}

void TForm1::BitBtn1Click() {
    const QString data = BarTextInput->text();
    FocusDataField();
    const barwick::EncodeResult result = barwick::EncodeCodabar(data);
    if (!result.ok()) {
        ShowBarCodeError(result.message);
        return;
    }
    const int pointSize = PointSizeValue();  // a bad size stops here, before anything shows
    const QString family = barwick::BarCodeFontName(SelectedFontType(), SelectedSizeLetter());
    BarTextOut->setText(*result.barCode);
    // Two spaces follow the bar code in the sample; they keep the style Make gave them, because
    // RestyleSample selects only the bar code itself.
    ReplaceSample(*result.barCode + "  ", family, pointSize);
    barCodeMade_ = true;
    FocusDataField();
}

void TForm1::RestyleSample() {
    if (!barCodeMade_) return;
    const QString barCode = BarTextOut->text();
    // Finds the first place where the bar code string appears in the view. For example, "A1B" is
    // found at 0 in "A1B  ".
    const qsizetype start = BarCodeOut->toPlainText().indexOf(barCode);
    // The user may have edited the field or the view so that the bar code is gone.
    if (barCode.isEmpty() || start < 0) return;
    QTextCursor run(BarCodeOut->document());
    run.setPosition(int(start));
    // Selects exactly the bar code run, so the trailing spaces and any text the user typed
    // elsewhere keep their own format.
    run.setPosition(int(start + barCode.size()), QTextCursor::KeepAnchor);
    BarCodeOut->setTextCursor(run);
    // The size is read after the selection is made. A size that is not a number throws here,
    // leaving the bar code selected but unchanged in style.
    const int pointSize = PointSizeValue();
    BarCodeOut->mergeCurrentCharFormat(
        FontFormat(barwick::BarCodeFontName(SelectedFontType(), SelectedSizeLetter()), pointSize));
}

void TForm1::RadioButton1Click() {
    RestyleSample();
    FocusDataField();
}

void TForm1::PointSizeChange() {
    const QString text = PointSize->currentText();
    // Under two characters or below 18, nothing is restyled and the focus stays in the box so
    // typing can go on. For example, "2" is skipped and then "24" restyles. A size that is not a
    // number throws from StrToInt here.
    if (text.size() < 2 || barwick::StrToInt(text) < kSmallestRestylePointSize) {
        PointSize->setFocus();
        return;
    }
    RestyleSample();
    FocusDataField();
}

void TForm1::BarTextInputKeyDown(int key) {
    if (key == Qt::Key_F1) HelpButtonClickClick();
}

void TForm1::HelpButtonClickClick() {
    services_.opener.Open(kHelpFile, {});
    FocusDataField();
}

void TForm1::StaticText2Click() {
    FocusDataField();
    services_.opener.Open(kWebAddress, {});
}

void TForm1::SpeedButton2Click() {
    windows_.about->exec();
    FocusDataField();
}

void TForm1::ShowTipClick() {
    windows_.tip->exec();
    FocusDataField();
}

void TForm1::TipCheckBoxClick() {
    // The tips choice is stored only when a data folder was found; otherwise it lasts only for
    // this run.
    if (dataFolderFound_) {
        barwick::settings::SettingsFile::Current().Write(barwick::settings::key::kTipsEnabled,
                                                         TipCheckBox->isChecked());
    }
    // ShowTip is drawn flat while tips are off.
    ShowTip->setAutoRaise(!TipCheckBox->isChecked());
    FocusDataField();
}

bool TForm1::BarCodeMadeOrReport(const QString& message) {
    // Returns barCodeMade_ after the report; ShowBarCodeError has left it false.
    if (!barCodeMade_) ShowBarCodeError(message);
    return barCodeMade_;
}

void TForm1::PrintLabelsClick() {
    if (BarCodeMadeOrReport("Error: click \"Make\" before printing labels"))
        windows_.labels->exec();
}

void TForm1::BuildGraphicClick() {
    FocusDataField();
    if (BarCodeMadeOrReport("Error: Click the \"Make\" button before exporting a graphic"))
        windows_.exportWindow->exec();
}

void TForm1::PrintButtonClickClick() {
    FocusDataField();
    if (!BarCodeMadeOrReport("Error: Must click \"Make\" before printing a sample")) return;
    // The printer is made on the first Sample and then kept.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Made afresh for each page so that it lists the printers there are now.
    QPrintDialog PrintDialog1(printer_.get(), this);
    PrintDialog1.setObjectName("PrintDialog1");
    if (PrintDialog1.exec() != QDialog::Accepted) return;
    // Prints the data field as it is now, which may have been edited since Make, with the whole
    // sample text, trailing spaces included, and the font and size letter now selected.
    barwick::PrintSamplePage(
        *printer_,
        {BarTextInput->text(), BarCodeOut->toPlainText(),
         barwick::BarCodeFontName(SelectedFontType(), SelectedSizeLetter()), SelectedSizeLetter()});
    // A cancelled dialog returns earlier, with the focus already set at the start.
    FocusDataField();
}
