// The start-up sequence (first activation) and the close sequence of the main window: the
// user's choices are restored from the settings file and written back to it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/Hints.h"
#include "app/MainWindow.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/TipWindow.h"
#include "dialogs/UpdateReminder.h"
#include "output/labels/LabelWindow.h"
#include "settings/DataFolder.h"
#include "settings/SettingsFile.h"
#include "shell/Clock.h"
#include "shell/Version.h"
#include "shell/WarningBox.h"

using barwick::settings::SettingsFile;

namespace {

constexpr const char* kSettings = "Settings";
constexpr const char* kTipOfTheDay = "TipoftheDay";
constexpr int kHintMilliseconds = 6000;

// Stored counts wrap around rather than overflow.
int PlusOne(int value) {
    return int(unsigned(value) + 1u);
}

}  // namespace

void TForm1::FormStart() {
    windows_.about->CurVersion->setText(QString("V") + barwick::kVersionText);
    barwick::SetHintDuration(kHintMilliseconds);
    FocusDataField();
    const QString folder = barwick::settings::DataFolderPath();
    dataFolderFound_ = barwick::settings::DataFolderPresent(folder);
    if (dataFolderFound_) {
        if (SettingsFile::Current().SectionPresent(kSettings))
            RestoreSettings();
        else
            WriteFirstStartSettings();
        ChooseReminderOrTip();
    } else {
        barwick::ShowWarningBox(
            this, QString("The folder %1 is missing, please re-install this product.").arg(folder));
    }
    keepDataSelection_ = true;
    BarTextInput->selectAll();
    FocusDataField();
}

int TForm1::TodayMonthStamp() const {
    const QDate today = services_.clock.Today();
    return barwick::settings::MonthStamp(today.year(), today.month());
}

void TForm1::RestoreSettings() {
    const SettingsFile file = SettingsFile::Current();
    const int count = PlusOne(file.ReadInteger(kSettings, "Count", 10));
    file.WriteInteger(kSettings, "Count", count);
    if (count == 1) {
        file.WriteInteger(kSettings, "InstDt", TodayMonthStamp());
    } else {
        currentMonthStamp_ = TodayMonthStamp();
        storedMonthStamp_ = file.ReadInteger(kSettings, "InstDt", 1001);
    }
    if (file.ReadBoolean(kSettings, "HintsOff", false))
        qApp->installEventFilter(new barwick::HintsOff(this));
    move(file.ReadInteger(kSettings, "Left", 0), file.ReadInteger(kSettings, "Top", 0));
    const bool humanReadable = barwick::ReadFontType(file.ReadText(kSettings, "Type", "H")) ==
                               barwick::FontType::HumanReadable;
    TickByProgram(humanReadable ? RadioButton2 : RadioButton1);
    TickByProgram(SizeButton(barwick::ReadSizeLetter(file.ReadText(kSettings, "FontSize", "C"))));
    PointSize->setEditText(file.ReadText(kSettings, "PointSize", "24"));
    BarTextInput->setText(file.ReadText(kSettings, "Data", "A1234B"));
    windows_.labels->SetLabelSize(file.ReadInteger(kSettings, "LabelSize", 4));
    windows_.labels->ExplainPaste->setChecked(file.ReadBoolean(kSettings, "LabelExplain", true));
}

void TForm1::WriteFirstStartSettings() {
    const SettingsFile file = SettingsFile::Current();
    file.WriteInteger(kSettings, "Count", 1);
    file.WriteInteger(kSettings, "Left", x());
    file.WriteInteger(kSettings, "Top", y());
    file.WriteText(kSettings, "Type", "H");
    file.WriteText(kSettings, "FontSize", "C");
    file.WriteText(kSettings, "PointSize", "24");
    file.WriteText(kSettings, "Data", "A1234B");
    file.WriteInteger(kSettings, "LabelSize", 4);
    file.WriteBoolean(kSettings, "LabelExplain", true);
    file.WriteInteger(kSettings, "InstDt", TodayMonthStamp());
}

void TForm1::ChooseReminderOrTip() {
    const SettingsFile file = SettingsFile::Current();
    // 13 or more calendar months since the stored month.
    if (qint64(currentMonthStamp_) - storedMonthStamp_ > 100) {
        windows_.reminder->setStopReminder(false);
        windows_.reminder->exec();
        if (windows_.reminder->stopReminder()) {
            file.WriteInteger(kSettings, "InstDt", currentMonthStamp_);
            windows_.reminder->setStopReminder(false);
        }
        SetTipCheckBox(file.ReadBoolean(kTipOfTheDay, "Enabled", true));
    } else if (file.SectionPresent(kTipOfTheDay)) {
        SetTipCheckBox(file.ReadBoolean(kTipOfTheDay, "Enabled", true));
        if (TipCheckBox->isChecked()) windows_.tip->exec();
    } else {
        barwick::ShowWarningBox(
            this, "The Tip-of-the-Day file could not be found! Please re-install this product.");
    }
}

void TForm1::TickByProgram(QRadioButton* button) {
    if (button->isChecked()) return;
    button->setChecked(true);
    RadioButton1Click();
}

void TForm1::SetTipCheckBox(bool checked) {
    if (TipCheckBox->isChecked() == checked) return;
    TipCheckBox->setChecked(checked);
    TipCheckBoxClick();
}

void TForm1::FormClose() {
    if (!dataFolderFound_) return;
    const SettingsFile file = SettingsFile::Current();
    file.WriteBoolean(kTipOfTheDay, "Enabled", TipCheckBox->isChecked());
    file.WriteInteger(kSettings, "Left", x());
    file.WriteInteger(kSettings, "Top", y());
    file.WriteText(kSettings, "Type", barwick::StoredFontType(SelectedFontType()));
    file.WriteText(kSettings, "FontSize", barwick::StoredSizeLetter(SelectedSizeLetter()));
    file.WriteText(kSettings, "PointSize", PointSize->currentText());
    file.WriteText(kSettings, "Data", BarTextInput->text());
    file.WriteInteger(kSettings, "LabelSize", windows_.labels->LabelSize());
    file.WriteBoolean(kSettings, "LabelExplain", windows_.labels->ExplainPaste->isChecked());
}
