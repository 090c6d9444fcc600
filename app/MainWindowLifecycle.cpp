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
#include "shell/FrameCorner.h"
#include "shell/Version.h"
#include "shell/WarningBox.h"

namespace key = barwick::settings::key;
using barwick::settings::SettingsFile;
using barwick::settings::Value;

namespace {

constexpr int kHintMilliseconds = 6000;
// A month stamp difference above this is 13 or more calendar months.
constexpr int kReminderStampGap = 100;

// Stored counts wrap around rather than overflow.
int PlusOne(int value) {
    // Adding as unsigned cannot overflow; the largest int then comes back as the lowest one, for
    // example 2147483647 becomes -2147483648.
    return int(unsigned(value) + 1u);
}

}  // namespace

// The user's choices that start-up restores, a first start writes and close stores, in the
// order all three go through them.
struct TForm1::Choice {
    const barwick::settings::Key& key;
    // Gives the window's present value in stored form; FormClose always stores it, a first start
    // only when firstStartFromWindow is set.
    Value (*current)(const TForm1&);
    void (*restore)(TForm1&, const Value&);
    bool firstStartFromWindow;  // a first start stores the window's own value, not the default
};

// Built once on first call and shared by every TForm1; the captureless lambdas convert to plain
// function pointers.
const std::vector<TForm1::Choice>& TForm1::Choices() {
    static const std::vector<Choice> choices{
        // The outer frame's corner both ways; the window moves once both are read.
        {key::kLeft, [](const TForm1& form) -> Value { return barwick::FrameCorner(form).x(); },
         [](TForm1& form, const Value& left) { form.restoredLeft_ = std::get<int>(left); }, true},
        {key::kTop, [](const TForm1& form) -> Value { return barwick::FrameCorner(form).y(); },
         [](TForm1& form, const Value& top) {
             // This entry must come after the left one: it pairs the left saved in restoredLeft_
             // with its own top and only then moves the frame.
             form.PlaceFrame(QPoint(form.restoredLeft_, std::get<int>(top)));
         },
         true},
        {key::kType,
         [](const TForm1& form) -> Value {
             return barwick::StoredFontType(form.SelectedFontType());
         },
         [](TForm1& form, const Value& type) {
             // Only the human-readable type ticks RadioButton2; any other stored type falls back
             // to RadioButton1.
             const bool humanReadable =
                 barwick::ReadFontType(std::get<QString>(type)) == barwick::FontType::HumanReadable;
             form.TickByProgram(humanReadable ? form.RadioButton2 : form.RadioButton1);
         },
         false},
        {key::kFontSize,
         [](const TForm1& form) -> Value {
             return barwick::StoredSizeLetter(form.SelectedSizeLetter());
         },
         [](TForm1& form, const Value& letter) {
             form.TickByProgram(
                 form.SizeButton(barwick::ReadSizeLetter(std::get<QString>(letter))));
         },
         false},
        {key::kPointSize, [](const TForm1& form) -> Value { return form.PointSize->currentText(); },
         [](TForm1& form, const Value& size) {
             // setEditText fills the editable field, so a stored size that is not one of the
             // list's items still shows.
             form.PointSize->setEditText(std::get<QString>(size));
         },
         false},
        {key::kData, [](const TForm1& form) -> Value { return form.BarTextInput->text(); },
         [](TForm1& form, const Value& data) {
             form.BarTextInput->setText(std::get<QString>(data));
         },
         false},
        {key::kLabelSize,
         [](const TForm1& form) -> Value { return form.windows_.labels->LabelSize(); },
         [](TForm1& form, const Value& size) {
             form.windows_.labels->SetLabelSize(std::get<int>(size));
         },
         false},
        {key::kLabelExplain,
         [](const TForm1& form) -> Value {
             return form.windows_.labels->ExplainPaste->isChecked();
         },
         [](TForm1& form, const Value& explain) {
             form.windows_.labels->ExplainPaste->setChecked(std::get<bool>(explain));
         },
         false},
    };
    return choices;
}

// Settings are read only when the data folder exists, and the reminder or tip comes after the
// restore so the stamps and tip flag are loaded. Without the folder dataFolderFound_ stays false,
// which makes FormClose write nothing.
void TForm1::FormStart() {
    windows_.about->CurVersion->setText(QString("V") + barwick::kVersionText);
    barwick::SetHintDuration(kHintMilliseconds);
    FocusDataField();
    const QString folder = barwick::settings::DataFolderPath();
    dataFolderFound_ = barwick::settings::DataFolderPresent(folder);
    if (dataFolderFound_) {
        if (SettingsFile::Current().SectionPresent(barwick::settings::kSettingsSection))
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
    // A count of 1 after the increment means a stored 0 or a full wrap, so the install stamp is
    // set to today instead of being loaded for comparison.
    const int count = PlusOne(std::get<int>(file.Read(key::kCount)));
    file.Write(key::kCount, count);
    if (count == 1) {
        file.Write(key::kInstDt, TodayMonthStamp());
    } else {
        currentMonthStamp_ = TodayMonthStamp();
        storedMonthStamp_ = std::get<int>(file.Read(key::kInstDt));
    }
    if (std::get<bool>(file.Read(key::kHintsOff)))
        qApp->installEventFilter(new barwick::HintsOff(this));
    // std::get throws std::bad_variant_access when a stored value holds another type than the
    // restore expects.
    for (const Choice& choice : Choices()) choice.restore(*this, file.Read(choice.key));
}

void TForm1::WriteFirstStartSettings() {
    const SettingsFile file = SettingsFile::Current();
    file.Write(key::kCount, 1);
    // Only the frame corner comes from the window; the file gets defaults for the rest, while the
    // controls keep their present state.
    for (const Choice& choice : Choices()) {
        file.Write(choice.key, choice.firstStartFromWindow
                                   ? choice.current(*this)
                                   : barwick::settings::DefaultOf(choice.key));
    }
    file.Write(key::kInstDt, TodayMonthStamp());
}

void TForm1::ChooseReminderOrTip() {
    const SettingsFile file = SettingsFile::Current();
    // Widened to 64 bits before subtracting, so extreme stamp values cannot overflow int.
    if (qint64(currentMonthStamp_) - storedMonthStamp_ > kReminderStampGap) {
        // Cleared before the modal dialog so that only a tick made in this showing counts; a tick
        // moves the install stamp to this month, so the next reminder waits another full gap.
        windows_.reminder->setStopReminder(false);
        windows_.reminder->exec();
        if (windows_.reminder->stopReminder()) {
            file.Write(key::kInstDt, currentMonthStamp_);
            windows_.reminder->setStopReminder(false);
        }
        // In this branch the tip window is not shown; only the check box follows the stored flag.
        SetTipCheckBox(std::get<bool>(file.Read(key::kTipsEnabled)));
    } else if (file.SectionPresent(barwick::settings::kTipOfTheDaySection)) {
        SetTipCheckBox(std::get<bool>(file.Read(key::kTipsEnabled)));
        if (TipCheckBox->isChecked()) windows_.tip->exec();
    } else {
        barwick::ShowWarningBox(this, TTip::kFileNotFound);
    }
}

// Start-up may run before the window manager has framed the window: the frame goes to its
// corner again when the manager first activates the framed window.
void TForm1::PlaceFrame(QPoint corner) {
    // On success the pending corner is dropped, leaving nothing for the first activation to apply
    // again.
    if (barwick::MoveFrameTo(*this, corner))
        unframedCorner_.reset();
    else
        unframedCorner_ = corner;
}

// Checking by program emits no clicked signal, so the click handler is called here; the early
// return keeps it from running when nothing changes.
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
    // Without the data folder start-up read no settings, so none are written back.
    if (!dataFolderFound_) return;
    const SettingsFile file = SettingsFile::Current();
    // The tip flag is stored apart from Choices(); the start count and install stamp stay as
    // start-up wrote them.
    file.Write(key::kTipsEnabled, TipCheckBox->isChecked());
    for (const Choice& choice : Choices()) file.Write(choice.key, choice.current(*this));
}
