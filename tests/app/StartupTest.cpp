// The start-up sequence against prepared settings files, and the close sequence's writes, on
// the offscreen platform with a fixed date.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "ModalAnswerer.h"
#include "ProgramFixture.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/TipWindow.h"
#include "dialogs/UpdateReminder.h"
#include "output/labels/LabelWindow.h"
#include "shell/Version.h"

namespace {

// A tips section for the starts that show the tip of the day.
constexpr char kOneTip[] = "[Tips]\n0=the only tip\n";

// The text a message box must show when start-up finds no tips to read.
constexpr const char* kMissingTips = TTip::kFileNotFound;

// The keys of a section in the order the file holds them.
QStringList SectionKeys(const QByteArray& ini, const QByteArray& section) {
    // Splits on '\n' only. A header line switches inside on or off, so keys of a section that
    // appears twice are all collected, and lines without '=' are skipped. Example:
    // "[A]\nx=1\n[Settings]\nCount=1\nLeft=2\n" gives {"Count", "Left"}.
    QStringList keys;
    bool inside = false;
    for (const QByteArray& line : ini.split('\n')) {
        // Only header lines are trimmed before comparing, so "[Settings] " still matches while a
        // key keeps any spaces before its '='.
        if (line.startsWith('['))
            inside = line.trimmed() == "[" + section + "]";
        else if (inside && line.contains('='))
            keys << QString(line.left(line.indexOf('=')));
    }
    return keys;
}

}  // namespace

// Each test function, and each data row, gets a fresh private HOME through init() and drops it in
// cleanup().
class StartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateHome> home_;

    // Reads the settings file as it is on disk at the moment of the call; an absent key comes back
    // as "<missing>".
    QString Value(const char* key, const char* section = "Settings") const {
        return SettingsValue(*home_, section, key);
    }
    // Returns the first checked button in the list, or nullptr when none is checked.
    static QRadioButton* Ticked(const QList<QRadioButton*>& buttons) {
        for (QRadioButton* button : buttons) {
            if (button->isChecked()) return button;
        }
        return nullptr;
    }
    // An empty name when nothing is ticked, so a comparison with an expected name fails instead of
    // dereferencing null.
    static QString TickedName(const QWidget* group) {
        const QRadioButton* ticked = Ticked(group->findChildren<QRadioButton*>());
        return ticked ? ticked->objectName() : QString();
    }
    // These are the window's own first choices (type 2, size D, 22 points, empty data); they
    // differ from the first values the start-up writes to the file (H, C, 24, A1234B).
    static void CheckInitialChoices(const TForm1& form) {
        QVERIFY(form.RadioButton2->isChecked());
        QVERIFY(form.SizeD->isChecked());
        QCOMPARE(form.PointSize->currentText(), "22");
        QCOMPARE(form.BarTextInput->text(), "");
    }

  private slots:
    void init() { home_ = std::make_unique<PrivateHome>(); }
    void cleanup() { home_.reset(); }

    // A TipoftheDay section with no Enabled key counts as enabled.
    void FirstStartWritesTheFirstValues_data() {
        QTest::addColumn<QByteArray>("tips");
        QTest::addColumn<bool>("tipShown");
        QTest::newRow("tips enabled") << QByteArray("[TipoftheDay]\nEnabled=1\n") << true;
        QTest::newRow("tips disabled") << QByteArray("[TipoftheDay]\nEnabled=0\n") << false;
        QTest::newRow("no Enabled key") << QByteArray("[TipoftheDay]\nPosition=3\n") << true;
    }

    // A settings file with no Settings section makes this a first start.
    void FirstStartWritesTheFirstValues() {
        QFETCH(QByteArray, tips);
        QFETCH(bool, tipShown);
        home_->WriteSettings(tips + kOneTip);
        ModalAnswerer answerer;
        Program program;
        program.Start();
        const TForm1& form = *program.form;

        // Checks the order the first start writes its keys in, not only their values.
        QCOMPARE(SectionKeys(home_->ReadSettings(), "Settings"),
                 (QStringList{"Count", "Left", "Top", "Type", "FontSize", "PointSize", "Data",
                              "LabelSize", "LabelExplain", "InstDt"}));
        QCOMPARE(Value("Count"), "1");
        QCOMPARE(Value("Left"), QString::number(form.x()));
        QCOMPARE(Value("Top"), QString::number(form.y()));
        QCOMPARE(Value("Type"), "H");
        QCOMPARE(Value("FontSize"), "C");
        QCOMPARE(Value("PointSize"), "24");
        QCOMPARE(Value("Data"), "A1234B");
        QCOMPARE(Value("LabelSize"), "4");
        QCOMPARE(Value("LabelExplain"), "1");
        // The same 1504 is written when ReminderOrTip's "count 0" row runs on 2 April 2015.
        QCOMPARE(Value("InstDt"), "1504");
        CheckInitialChoices(form);
        QCOMPARE(form.TipCheckBox->isChecked(), tipShown);
        // The default answerer closes the tip, so the only modal recorded is the tip, when shown.
        QCOMPARE(answerer.names(), tipShown ? std::vector<QString>{"Tip"} : std::vector<QString>{});
        QCOMPARE(form.otherWindows().about->CurVersion->text(),
                 QString("V") + barwick::kVersionText);
        QCOMPARE(form.BitBtn1->toolTipDuration(), 6000);
        QCOMPARE(program.focus(), form.BarTextInput);
    }

    // The data folder exists but holds no settings file: the start still creates the file with
    // Count 1, and its one modal is the missing-tips warning.
    void FirstStartWithoutSettingsFileCreatesIt() {
        home_->MakeDataFolder();
        ModalAnswerer answerer;
        Program program;
        program.Start();
        QCOMPARE(Value("Count"), "1");
        QCOMPARE(answerer.seen().size(), 1u);
        const SeenModal warning = answerer.seen().front();
        QCOMPARE(warning.text, kMissingTips);
        QCOMPARE(warning.title, "Warning");
        QCOMPARE(warning.icon, QMessageBox::Warning);
        // The warning is placed 100 pixels right and down from the main window.
        QCOMPARE(warning.position, program.form->pos() + QPoint(100, 100));
    }

    // The fresh HOME has no data folder at all.
    void MissingDataFolderIsReportedAndNothingIsWritten() {
        ModalAnswerer answerer;
        Program program;
        program.Start();
        const TForm1& form = *program.form;
        QCOMPARE(answerer.seen().size(), 1u);
        QCOMPARE(answerer.seen().front().text,
                 "The folder " + home_->path() +
                     "/Documents/Barwick/ is missing, please re-install this product.");
        QCOMPARE(answerer.seen().front().position, form.pos() + QPoint(100, 100));
        QVERIFY(!form.DataFolderFound());
        CheckInitialChoices(form);
        QCOMPARE(program.focus(), form.BarTextInput);

        // Creating the folder after start-up does not change the outcome: neither toggling the tip
        // box nor closing writes a settings file.
        QVERIFY(QDir().mkpath(home_->dataFolder()));  // appears later: still never written
        form.TipCheckBox->click();
        QVERIFY(form.ShowTip->autoRaise());
        program.form->close();
        QVERIFY(!QFile::exists(home_->settingsFile()));
    }

    // Each row gives the stored Settings lines, then the expected ticked type and size buttons,
    // point size text, data, ticked label button and explain state.
    void SecondStartRestoresTheStoredChoices_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("pointSize");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("explain");

        QTest::newRow("stored choices")
            << QByteArray(
                   "Type=S\nFontSize=A\nPointSize=30\nData=a1234b\nLabelSize=7\n"
                   "LabelExplain=0\n")
            << "RadioButton1"
            << "SizeA"
            << "30"
            << "a1234b"
            << "L7" << false;
        // Lower-case h is not read as H and ticks RadioButton1 like S; an unknown letter G ticks
        // SizeF; a label size of 0 ticks L9.
        QTest::newRow("lower-case h, letter G, label 0")
            << QByteArray("Type=h\nFontSize=G\nLabelSize=0\n") << "RadioButton1"
            << "SizeF"
            << "24"
            << "A1234B"
            << "L9" << true;
        // An empty letter also ticks SizeF, label 12 ticks L9 like 0, and a point size that is no
        // number is shown as stored.
        QTest::newRow("empty letter, label 12, text kept unchecked")
            << QByteArray("FontSize=\nLabelSize=12\nPointSize=big\n") << "RadioButton2"
            << "SizeF"
            << "big"
            << "A1234B"
            << "L9" << true;
        // A missing or non-number label size ticks the default L4, unlike the out-of-range numbers
        // above.
        QTest::newRow("defaults for missing keys") << QByteArray() << "RadioButton2"
                                                   << "SizeC"
                                                   << "24"
                                                   << "A1234B"
                                                   << "L4" << true;
        // Not a number reads as the default, the stock size 4.00 x 1.00, not Custom.
        QTest::newRow("label size not a number") << QByteArray("LabelSize=abc\n") << "RadioButton2"
                                                 << "SizeC"
                                                 << "24"
                                                 << "A1234B"
                                                 << "L4" << true;
        // An empty stored Data stays empty instead of the default A1234B; "$2" reads as 2.
        QTest::newRow("empty data stays empty")
            << QByteArray("Data=\nLabelSize=$2\n") << "RadioButton2"
            << "SizeC"
            << "24"
            << ""
            << "L2" << true;
    }

    void SecondStartRestoresTheStoredChoices() {
        QFETCH(QByteArray, stored);
        // Top=0x32 is read as hexadecimal, so the window opens at y 50; Count 3 becomes 4.
        home_->WriteSettings(
            "[TipoftheDay]\nEnabled=0\n[Settings]\nCount=3\nInstDt=1504\n"
            "Left=40\nTop=0x32\n" +
            stored);
        Program program;
        program.Start();
        const TForm1& form = *program.form;

        QFETCH(QString, type);
        QFETCH(QString, size);
        QFETCH(QString, pointSize);
        QFETCH(QString, data);
        QFETCH(QString, label);
        QFETCH(bool, explain);
        QCOMPARE(form.pos(), QPoint(40, 50));
        QCOMPARE(TickedName(form.GroupBox1), type);
        QCOMPARE(TickedName(form.Size), size);
        QCOMPARE(form.PointSize->currentText(), pointSize);
        QCOMPARE(form.BarTextInput->text(), data);
        QCOMPARE(form.BarTextInput->selectedText(), data);
        QCOMPARE(TickedName(form.otherWindows().labels), label);
        QCOMPARE(form.otherWindows().labels->ExplainPaste->isChecked(), explain);
        QCOMPARE(Value("Count"), "4");
        // Restoring the data does not make a bar code.
        QVERIFY(!form.BarCodeMade());
        QCOMPARE(program.focus(), form.BarTextInput);
        // The window must be active before the focus change, or Tab focus would not really move.
        QVERIFY(QTest::qWaitForWindowActive(program.form.get()));
        program.form->SizeE->setFocus(Qt::TabFocusReason);
        QCOMPARE(form.BarTextInput->selectedText(), data);  // also shown while unfocused
    }

    // The reminder shows once 13 months lie between the InstDt stamp and today. Example: stamp
    // 1504 and 1 May 2016 give (16·12+5) − (15·12+4) = 13, while 30 April 2016 gives 12.
    void ReminderOrTip_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("reminder");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("instDt");

        // Count 0 replaces the stamp with today's 1504 and shows no reminder.
        QTest::newRow("count 0 starts the interval")
            << QByteArray("Count=0\nInstDt=1001\n") << QDate(2015, 4, 2) << false << "1"
            << "1504";
        QTest::newRow("12 months")
            << QByteArray("Count=4\nInstDt=1504\n") << QDate(2016, 4, 30) << false << "5"
            << "1504";
        QTest::newRow("13 months")
            << QByteArray("Count=4\nInstDt=1504\n") << QDate(2016, 5, 1) << true << "5"
            << "1504";
        // A missing stamp reads as 1001, so 2 April 2015 is well past 13 months; the stamp is
        // still not written.
        QTest::newRow("stamp missing reads 1001")
            << QByteArray("Count=4\n") << QDate(2015, 4, 2) << true << "5"
            << "<missing>";
        // A count that is no number reads as 10, so 11 is written.
        QTest::newRow("count of letters reads 10")
            << QByteArray("Count=abc\nInstDt=1504\n") << QDate(2015, 4, 2) << false << "11"
            << "1504";
    }

    void ReminderOrTip() {
        QFETCH(QByteArray, stored);
        QFETCH(QDate, today);
        QFETCH(bool, reminder);
        home_->WriteSettings("[TipoftheDay]\nEnabled=1\n" + QByteArray(kOneTip) + "[Settings]\n" +
                             stored);
        ModalAnswerer answerer;  // the reminder's close box: like No
        Program program;
        program.seams.clock.today = today;
        program.Start();

        QFETCH(QString, count);
        QFETCH(QString, instDt);
        // Exactly one modal shows: the reminder takes the tip's place, and the tip box stays
        // checked either way.
        QCOMPARE(answerer.names(), std::vector<QString>{reminder ? "Form4" : "Tip"});
        QVERIFY(program.form->TipCheckBox->isChecked());
        QCOMPARE(Value("Count"), count);
        QCOMPARE(Value("InstDt"), instDt);
    }

    // Each row gives the reminder button to press, the stamp expected afterwards and the window
    // shown at a start a month later.
    void ReminderAnswers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("instDt");
        QTest::addColumn<QString>("nextStart");  // the window shown a month later
        // Stop moves the stamp to the month of the run, 1605, so a month later the tip shows
        // instead.
        QTest::newRow("Stop Showing This Message") << "StopUpdateCheck"
                                                   << "1605"
                                                   << "Tip";
        QTest::newRow("Yes") << "CheckUpdate"
                             << "1504"
                             << "Form4";
        QTest::newRow("No") << "NoUpdate"
                            << "1504"
                            << "Form4";
    }

    // Tips are disabled on the first run, so the reminder is the only modal.
    void ReminderAnswers() {
        QFETCH(QString, answer);
        home_->WriteSettings("[TipoftheDay]\nEnabled=0\nPosition=0\n" + QByteArray(kOneTip) +
                             "[Settings]\nCount=9\nInstDt=1504\n");
        {
            // The first program and its answerer end with this block before the file is read back.
            ModalAnswerer answerer(
                [&](QWidget* reminder) { reminder->findChild<QPushButton*>(answer)->click(); });
            Program program;
            program.seams.clock.today = QDate(2016, 5, 1);
            program.Start();
            QCOMPARE(answerer.names(), std::vector<QString>{"Form4"});  // and no tip
            QVERIFY(!program.form->otherWindows().reminder->stopReminder());
            QVERIFY(!program.form->TipCheckBox->isChecked());
            QCOMPARE(program.focus(), program.form->BarTextInput);
            const bool visited = answer == "CheckUpdate";
            // Only Yes opens a page through the test opener.
            QCOMPARE(program.seams.opener.opened.size(), visited ? 1u : 0u);
        }
        QFETCH(QString, instDt);
        QCOMPARE(Value("InstDt"), instDt);
        // Position stays 0 because no tip was shown.
        QCOMPARE(Value("Position", "TipoftheDay"), "0");

        QFETCH(QString, nextStart);
        // Enables tips in the file the first run left, so the second run shows either the reminder
        // or the tip.
        home_->WriteSettings(home_->ReadSettings().replace("Enabled=0", "Enabled=1"));
        ModalAnswerer answerer;
        Program next;
        next.seams.clock.today = QDate(2016, 6, 1);
        next.Start();
        QCOMPARE(answerer.names(), std::vector<QString>{nextStart});
    }

    void FirstStartShowsTheFirstInstalledTip() {
        // Reads the installed tips file from the source tree named by BARWICK_SOURCE_DIR.
        QFile installed(QString(qgetenv("BARWICK_SOURCE_DIR")) + "/install/data/barwicktips.ini");
        QVERIFY(installed.open(QIODevice::ReadOnly));
        home_->WriteSettings(installed.readAll());
        // Closes the tip once it shows one.
        ModalAnswerer answerer([](QWidget* window) {
            auto* tip = qobject_cast<TTip*>(window);
            QVERIFY(tip);
            // Waits for the label to be filled before closing, so the checks below see the first
            // tip.
            QTRY_VERIFY(!tip->TipLabel->text().isEmpty());
            tip->ExitTips->click();
        });
        Program program;
        program.Start();
        QCOMPARE(answerer.names(), std::vector<QString>{"Tip"});
        const TTip& tip = *program.form->otherWindows().tip;
        QCOMPARE(tip.TipLabel->text(), "Tip 1 of 29");
        QCOMPARE(tip.Memo1->toPlainText(),
                 barwick::settings::SettingsFile(home_->settingsFile()).ReadText("Tips", "0", ""));
        // Showing the first tip advances Position from its start to 1.
        QCOMPARE(Value("Position", "TipoftheDay"), "1");
        QCOMPARE(Value("Count"), "1");
    }

    // With restored settings, either a missing TipoftheDay section or an empty one must raise the
    // missing-tips warning.
    void MissingTipsSectionAfterRestoring_data() {
        QTest::addColumn<QByteArray>("tips");
        QTest::newRow("no section") << QByteArray();
        QTest::newRow("empty section") << QByteArray("[TipoftheDay]\n");
    }

    void MissingTipsSectionAfterRestoring() {
        QFETCH(QByteArray, tips);
        home_->WriteSettings(tips + "[Settings]\nCount=2\nInstDt=1504\nData=C1D\n");
        ModalAnswerer answerer;
        Program program;
        program.Start();
        QCOMPARE(answerer.seen().size(), 1u);
        QCOMPARE(answerer.seen().front().text, kMissingTips);
        QCOMPARE(program.form->BarTextInput->text(), "C1D");
        // A missing Enabled key counts as enabled here too.
        QVERIFY(program.form->TipCheckBox->isChecked());  // keeps its state
    }

    // Any number other than 0 switches hints off; "yes" is no number and leaves them on.
    void HintsCanBeSwitchedOff_data() {
        QTest::addColumn<QByteArray>("hintsOff");
        QTest::addColumn<bool>("shown");
        QTest::newRow("absent") << QByteArray() << true;
        QTest::newRow("1") << QByteArray("HintsOff=1\n") << false;
        QTest::newRow("2") << QByteArray("HintsOff=2\n") << false;
        QTest::newRow("yes is no number") << QByteArray("HintsOff=yes\n") << true;
    }

    void HintsCanBeSwitchedOff() {
        QFETCH(QByteArray, hintsOff);
        QFETCH(bool, shown);
        home_->WriteSettings(QByteArray(kQuietTips) + "[Settings]\nCount=2\nInstDt=1504\n" +
                             hintsOff);
        Program program;
        program.Start();
        // Hides any tip left from start-up so that only the tip caused by the event below counts.
        QToolTip::hideText();
        QWidget* const button = program.form->BitBtn1;
        // Sends a synthetic tooltip request at (5, 5) inside the button.
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(button, &hover);
        QCOMPARE(QToolTip::isVisible(), shown);
        if (shown) QCOMPARE(QToolTip::text(), "Create a bar code from the data above");
        QToolTip::hideText();
    }

    // Reactivating, hiding and showing the window must not rerun start-up: Count rises once, from
    // 2 to 3, and only the window opened by SpeedButton2 is recorded.
    void StartUpRunsOnce() {
        home_->WriteSettings(QByteArray(kQuietTips) + "[Settings]\nCount=2\nInstDt=1504\n");
        ModalAnswerer answerer;
        Program program;
        program.Start();
        program.form->SpeedButton2->click();  // the main window becomes active again
        program.form->hide();
        program.form->show();
        QVERIFY(QTest::qWaitForWindowActive(program.form.get()));
        QCoreApplication::processEvents();
        QCOMPARE(Value("Count"), "3");
        QCOMPARE(answerer.names(), std::vector<QString>{"Form2"});
    }

    // kQuietTips has no Settings section, so the first run is a first start writing Count 1 and
    // the next run writes 2.
    void CloseWritesTheChoicesAndTheNextRunOpensAsClosed() {
        home_->WriteSettings(kQuietTips);
        {
            Program program;
            program.Start();
            TForm1& form = *program.form;
            form.move(123, 77);
            form.RadioButton1->click();
            form.SizeB->click();
            form.PointSize->setEditText("34");
            form.BarTextInput->setText("C12D");
            form.otherWindows().labels->L2->setChecked(true);
            form.otherWindows().labels->ExplainPaste->setChecked(false);
            // Tips start disabled, so this click enables them; Enabled=1 is then written and the
            // next run shows the tip.
            form.TipCheckBox->click();
            form.BarTextInput->setText("\"C12D\"");
            QVERIFY(form.close());
        }
        QCOMPARE(Value("Enabled", "TipoftheDay"), "1");
        QCOMPARE(Value("Left"), "123");
        QCOMPARE(Value("Top"), "77");
        QCOMPARE(Value("Type"), "S");
        QCOMPARE(Value("FontSize"), "B");
        QCOMPARE(Value("PointSize"), "34");
        QCOMPARE(Value("LabelSize"), "2");
        QCOMPARE(Value("LabelExplain"), "0");

        ModalAnswerer answerer;
        Program next;
        next.Start();
        const TForm1& form = *next.form;
        QCOMPARE(answerer.names(), std::vector<QString>{"Tip"});
        QCOMPARE(form.pos(), QPoint(123, 77));
        QVERIFY(form.RadioButton1->isChecked());
        QVERIFY(form.SizeB->isChecked());
        QCOMPARE(form.PointSize->currentText(), "34");
        QCOMPARE(form.BarTextInput->text(), "C12D");  // one pair of enclosing quotes dropped
        QVERIFY(form.otherWindows().labels->L2->isChecked());
        QVERIFY(!form.otherWindows().labels->ExplainPaste->isChecked());
        QVERIFY(form.TipCheckBox->isChecked());
        QCOMPARE(Value("Count"), "2");
    }

    // kQuietTips shows no modal at start, so the answerer is created after start-up and records
    // only the close's error box.
    void FailedWriteAtCloseIsReportedAndTheWindowCloses() {
        home_->WriteSettings(kQuietTips);
        Program program;
        program.Start();
        // A folder in the file's place: no write can replace it, not even as root.
        QVERIFY(QFile::remove(home_->settingsFile()));
        QVERIFY(QDir().mkpath(home_->settingsFile() + "/inside"));
        ModalAnswerer answerer;
        program.form->close();
        QCOMPARE(answerer.seen().size(), 1u);
        QCOMPARE(answerer.seen().front().icon, QMessageBox::Critical);
        QCOMPARE(answerer.seen().front().text, "Unable to write to " + home_->settingsFile() + ".");
        // The window closes even though the write failed.
        QVERIFY(!program.form->isVisible());
    }
};

// Creates the application and runs each private slot in turn, with init() and cleanup() around
// each test function and data row.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
