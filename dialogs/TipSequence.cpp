// Stepping through the tips in the settings file. Every step opens the file afresh, so a
// change made to it while the window is open counts at the next step.
#include <QLabel>
#include <QPlainTextEdit>

#include "dialogs/TipWindow.h"
#include "settings/SettingsFile.h"
#include "shell/WarningBox.h"

using barwick::settings::SettingsFile;

namespace {

using barwick::settings::kTipsSection;
using barwick::settings::key::kTipMaximum;
using barwick::settings::key::kTipPosition;
constexpr const char* kSection = barwick::settings::kTipOfTheDaySection;
// What a read of a missing tip returns; a tip whose text is exactly this counts as missing.
constexpr char kNoTip[] = "XXXX";

// Positions come from a file that anybody may edit: wrap around instead of overflowing.
int Stepped(int position, int step) {
    return int(unsigned(position) + unsigned(step));
}

QString Counter(int position, int maximum) {
    return QString("Tip %1 of %2").arg(qint64(position) + 1).arg(qint64(maximum) + 1);
}

// Tip 0 is on screen at position 1: step back to the last tip, Maximum.
int PositionBefore(int position, int maximum) {
    if (position == 1) return maximum;
    if (position == 0) return Stepped(maximum, -1);
    return Stepped(position, -2);
}

}  // namespace

void TTip::ReportMissingFile() {
    barwick::ShowWarningBox(mainWindow(), kFileNotFound);
}

void TTip::ShowNextTip() {
    const SettingsFile file = SettingsFile::Current();
    if (!file.SectionPresent(kSection)) return ReportMissingFile();
    Memo1->clear();
    int position = file.ReadInteger(kSection, kTipPosition, 0);
    const int maximum = file.ReadInteger(kSection, kTipMaximum, 1);
    QString tip = file.ReadText(kTipsSection, QString::number(position), kNoTip);
    if (tip == kNoTip) {
        position = 0;
        file.WriteInteger(kSection, kTipPosition, position);
        tip = file.ReadText(kTipsSection, QString::number(position), kNoTip);
        if (tip == kNoTip) {
            barwick::ShowWarningBox(
                mainWindow(), "The Tip-of-the-Day file is bad! Please re-install this product.");
            return;
        }
    }
    TipLabel->setText(Counter(position, maximum));
    Memo1->setPlainText(tip);
    file.WriteInteger(kSection, kTipPosition, Stepped(position, 1));
}

void TTip::PreviousTip() {
    const SettingsFile file = SettingsFile::Current();
    if (!file.SectionPresent(kSection)) return ReportMissingFile();
    const int position = file.ReadInteger(kSection, kTipPosition, 0);
    // Maximum defaults to 0 here, not to 1 as for the counter.
    file.WriteInteger(kSection, kTipPosition,
                      PositionBefore(position, file.ReadInteger(kSection, kTipMaximum, 0)));
    ShowNextTip();
}
