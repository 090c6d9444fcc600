// The tip window against prepared settings files: the sequence forward and back, the
// wrap-around, the defaults, the end marker and the two warnings.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "dialogs/TipWindow.h"
#include "settings/SettingsFile.h"
#include "tests/app/ModalAnswerer.h"
#include "tests/support/PrivateHome.h"

namespace {

// The missing-file text is taken from TTip itself, while the bad-file text is spelled out in full.
constexpr const char* kMissingFile = TTip::kFileNotFound;
constexpr char kBadFile[] = "The Tip-of-the-Day file is bad! Please re-install this product.";
constexpr char kFiveTips[] = "[Tips]\n0=tip zero\n1=tip one\n2=tip two\n3=tip three\n4=tip four\n";

// The caller's keys go between the header and the five tips, which are numbered 0 to 4. The keys
// must end with a newline, or the [Tips] header would join their last line.
QByteArray FiveTips(const QByteArray& tipOfTheDay) {
    return "[TipoftheDay]\n" + tipOfTheDay + kFiveTips;
}

// Files may grow to `bytes` at most while it lives, for root too; the signal that would end
// the process is ignored, so the write fails instead.
class FileSizeLimit {
  public:
    // The previous SIGXFSZ handler is saved while the signal is set to be ignored. Only the soft
    // limit is lowered and the hard limit is kept, so a write past the limit fails with an error
    // instead of ending the process.
    explicit FileSizeLimit(rlim_t bytes) : savedSignal_(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limits, then the saved handler.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, savedSignal_);
    }
    // Copying is deleted, so the saved state is restored once only.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    sighandler_t savedSignal_;
    rlimit saved_{};
};

}  // namespace

// Each test gets its own home holding the settings file, a main window at (200, 150), and a TTip
// parented to it. cleanup destroys them in the reverse order, so the tip goes before its parent.
class TipWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateHome> home_;
    std::unique_ptr<QWidget> main_;
    std::unique_ptr<TTip> tip_;

    // Reads the stored Position from disk on each call. "<missing>" tells an absent key or file
    // apart from a stored 0.
    QString Position() const {
        return barwick::settings::SettingsFile(home_->settingsFile())
            .ReadText("TipoftheDay", "Position", "<missing>");
    }
    // Opens the window as the Tips button does, without blocking: the opening's tip is shown
    // once the events queued by the showing have run.
    void Open() const {
        tip_->show();
        // Without this call, Shown() would read the label before the first tip is put in place.
        QCoreApplication::processEvents();
    }
    // An unknown step name does nothing. "previous" is the unnamed SpeedButton1.
    void Step(const QString& step) const {
        if (step == "open") Open();
        if (step == "next") tip_->NextTip->click();
        if (step == "previous") tip_->SpeedButton1->click();
    }
    QString Shown() const {
        // Joins the counter label, the text area and the stored Position with " | ". An empty
        // counter therefore gives a line that starts with " | ".
        return tip_->TipLabel->text() + " | " + tip_->Memo1->toPlainText() + " | " + Position();
    }

  private slots:
    void init() {
        home_ = std::make_unique<PrivateHome>();
        main_ = std::make_unique<QWidget>();
        main_->move(200, 150);
        tip_ = std::make_unique<TTip>(main_.get());
    }
    void cleanup() {
        tip_.reset();
        main_.reset();
        home_.reset();
    }

    void Sequence_data() {
        QTest::addColumn<QByteArray>("ini");  // empty: no settings file
        QTest::addColumn<QStringList>("steps");
        // After each step: counter | text area | stored Position.
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("warnings");

        // The stored Position is always one past the tip just shown, and opening or Next shows the
        // tip at the stored index. Here: open shows tip 0 and stores 1; Next shows tip 1 and
        // stores 2; Previous shows tip 0 again; a second Previous goes back over the start to tip
        // 4 and stores 5; Next from 5 comes round to tip 0.
        QTest::newRow("fresh file: forward, back over the start, forward over the end")
            << FiveTips("Position=0\nMaximum=4\n")
            << QStringList{"open", "next", "previous", "previous", "next"}
            << QStringList{"Tip 1 of 5 | tip zero | 1", "Tip 2 of 5 | tip one | 2",
                           "Tip 1 of 5 | tip zero | 1", "Tip 5 of 5 | tip four | 5",
                           "Tip 1 of 5 | tip zero | 1"}
            << QStringList{};
        QTest::newRow("next through the end wraps to tip 0")
            << FiveTips("Position=3\nMaximum=4\n") << QStringList{"open", "next", "next"}
            << QStringList{"Tip 4 of 5 | tip three | 4", "Tip 5 of 5 | tip four | 5",
                           "Tip 1 of 5 | tip zero | 1"}
            << QStringList{};
        QTest::newRow("previous from a middle tip")
            << FiveTips("Position=3\nMaximum=4\n") << QStringList{"open", "previous"}
            << QStringList{"Tip 4 of 5 | tip three | 4", "Tip 3 of 5 | tip two | 3"}
            << QStringList{};
        // Previous is the first step and the window is not opened. From stored 0 it shows tip 3,
        // "Tip 4 of 5".
        QTest::newRow("previous while Position is 0 shows tip Maximum - 1")
            << FiveTips("Position=0\nMaximum=4\n") << QStringList{"previous"}
            << QStringList{"Tip 4 of 5 | tip three | 4"} << QStringList{};
        QTest::newRow("only Maximum: tip 0 first")
            << FiveTips("Maximum=4\n") << QStringList{"open"}
            << QStringList{"Tip 1 of 5 | tip zero | 1"} << QStringList{};
        // Without Maximum the counter's total is 2, yet Next goes past it to tip 2, shown as "Tip
        // 3 of 2". Previous on tip 0 stays on tip 0 here.
        QTest::newRow("no Maximum: total 2, previous on tip 0 stays on tip 0")
            << FiveTips("Position=0\n") << QStringList{"open", "previous", "next", "next"}
            << QStringList{"Tip 1 of 2 | tip zero | 1", "Tip 1 of 2 | tip zero | 1",
                           "Tip 2 of 2 | tip one | 2", "Tip 3 of 2 | tip two | 3"}
            << QStringList{};
        // A stored Position at or past the total, or below zero, opens on tip 0.
        QTest::newRow("Position 5 with five tips wraps")
            << FiveTips("Position=5\nMaximum=4\n") << QStringList{"open"}
            << QStringList{"Tip 1 of 5 | tip zero | 1"} << QStringList{};
        QTest::newRow("negative Position wraps")
            << FiveTips("Position=-3\nMaximum=4\n") << QStringList{"open"}
            << QStringList{"Tip 1 of 5 | tip zero | 1"} << QStringList{};
        // 0x2 is read as 2. Words read as 0, and an unreadable Maximum gives the same total of 2
        // as a missing one.
        QTest::newRow("hexadecimal Position")
            << FiveTips("Position=0x2\nMaximum=4\n") << QStringList{"open"}
            << QStringList{"Tip 3 of 5 | tip two | 3"} << QStringList{};
        QTest::newRow("Position not a number reads 0")
            << FiveTips("Position=two\nMaximum=four\n") << QStringList{"open"}
            << QStringList{"Tip 1 of 2 | tip zero | 1"} << QStringList{};
        // Tip 2 is the marker, so Next from tip 1 comes round to tip 0 and tip 3 is never reached.
        // The counter still says "of 3", from Maximum 2.
        QTest::newRow("XXXX ends the sequence")
            << QByteArray(
                   "[TipoftheDay]\nPosition=1\nMaximum=2\n[Tips]\n0=first\n1=second\n"
                   "2=XXXX\n3=beyond\n")
            << QStringList{"open", "next"}
            << QStringList{"Tip 2 of 3 | second | 2", "Tip 1 of 3 | first | 1"} << QStringList{};
        // The marker is matched case-sensitively.
        QTest::newRow("xxxx in lower case is a tip")
            << QByteArray("[TipoftheDay]\nPosition=2\nMaximum=2\n[Tips]\n0=first\n2=xxxx\n")
            << QStringList{"open"} << QStringList{"Tip 3 of 3 | xxxx | 3"} << QStringList{};
        // The empty tip is shown as empty text and still counts as a step.
        QTest::newRow("an empty tip is shown and counted")
            << QByteArray("[TipoftheDay]\nPosition=1\nMaximum=2\n[Tips]\n0=first\n1=\n2=last\n")
            << QStringList{"open", "next"}
            << QStringList{"Tip 2 of 3 |  | 2", "Tip 3 of 3 | last | 3"} << QStringList{};
        // With no [Tips] section, each step warns that the file is bad, the counter is blank, and
        // 0 is written as Position.
        QTest::newRow("no [Tips] section: bad file, Position left at 0")
            << QByteArray("[TipoftheDay]\nPosition=3\nMaximum=4\n")
            << QStringList{"open", "previous"} << QStringList{" |  | 0", " |  | 0"}
            << QStringList{kBadFile, kBadFile};
        // An empty [TipoftheDay] section is treated like a missing file. The default hint is shown
        // and nothing is written.
        QTest::newRow("empty [TipoftheDay] section: file not found, nothing written")
            << QByteArray("[TipoftheDay]\n") + kFiveTips << QStringList{"open", "previous"}
            << QStringList{" | A helpfull hint goes here. | <missing>",
                           " | A helpfull hint goes here. | <missing>"}
            << QStringList{kMissingFile, kMissingFile};
        QTest::newRow("no settings file")
            << QByteArray() << QStringList{"open", "next"}
            << QStringList{" | A helpfull hint goes here. | <missing>",
                           " | A helpfull hint goes here. | <missing>"}
            << QStringList{kMissingFile, kMissingFile};
    }

    void Sequence() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, warnings);
        // An empty ini means no settings file is created at all.
        if (!ini.isEmpty()) home_->WriteSettings(ini);
        // Records each message box that the steps bring up.
        ModalAnswerer answerer;
        QStringList seen;
        for (const QString& step : steps) {
            Step(step);
            seen << Shown();
        }
        QCOMPARE(seen, shown);
        QStringList warned;
        for (const SeenModal& box : answerer.seen()) {
            warned << box.text;
            QCOMPARE(box.title, "Warning");
            QCOMPARE(box.icon, QMessageBox::Warning);
            // With the main window at (200, 150), each warning is at (300, 250).
            QCOMPARE(box.position, main_->pos() + QPoint(100, 100));  // the main window's
        }
        QCOMPARE(warned, warnings);
        // When the row had no settings file, the steps must not create one.
        QVERIFY(!QFile::exists(home_->settingsFile()) || !ini.isEmpty());
    }

    void OneTipPerOpening() {
        home_->WriteSettings(FiveTips("Position=0\nMaximum=4\n"));
        Open();
        QCOMPARE(Shown(), "Tip 1 of 5 | tip zero | 1");
        // Coming back from a message box or another program activates the window again.
        QEvent activate(QEvent::WindowActivate);
        // A synthetic activation stands for coming back to the window. The tip must not advance;
        // only a new opening does.
        QCoreApplication::sendEvent(tip_.get(), &activate);
        QCoreApplication::processEvents();
        QCOMPARE(Shown(), "Tip 1 of 5 | tip zero | 1");
        tip_->ExitTips->click();
        QVERIFY(!tip_->isVisible());
        // Position stays 1, as stored by the opening.
        QCOMPARE(Position(), "1");  // Exit writes nothing
        Open();
        // The second opening shows the tip at the stored index 1 and stores 2.
        QCOMPARE(Shown(), "Tip 2 of 5 | tip one | 2");
    }

    void EveryStepReadsTheFileAfresh() {
        home_->WriteSettings(FiveTips("Position=0\nMaximum=4\n"));
        Open();
        // The file is rewritten while the window is open. Next then shows tip 1 of the new file,
        // and the counter's total of 2 comes from the new Maximum of 1.
        home_->WriteSettings(
            "[TipoftheDay]\nPosition=1\nMaximum=1\n[Tips]\n0=new zero\n1=new one\n");
        tip_->NextTip->click();
        QCOMPARE(Shown(), "Tip 2 of 2 | new one | 2");
    }

    void LongTipIsCut() {
        home_->WriteSettings("[TipoftheDay]\nMaximum=0\n[Tips]\n0=" + QByteArray(3000, 'w') + "\n");
        Open();
        // A 3000-character tip is cut to its first 2047 characters.
        QCOMPARE(tip_->Memo1->toPlainText(), QString(2047, u'w'));
    }

    void UnwritableFileIsReportedAndTheTipStays_data() {
        QTest::addColumn<bool>("readOnly");  // otherwise the disk is full
        QTest::newRow("read-only file") << true;
        QTest::newRow("full disk") << false;
    }

    void UnwritableFileIsReportedAndTheTipStays() {
        QFETCH(bool, readOnly);
        // Root ignores permission bits, so only the full-disk row runs for root. That row relies
        // on the file-size limit, which holds for root too.
        if (readOnly && geteuid() == 0) QSKIP("permission bits do not stop root");
        const QByteArray ini = FiveTips("Position=1\nMaximum=4\n");
        home_->WriteSettings(ini);
        if (readOnly) QVERIFY(QFile::setPermissions(home_->settingsFile(), QFile::ReadOwner));
        {
            // The limit is one byte below the current file size, so rewriting the same contents
            // fails. The read-only row sets no limit. The block ends the limit and the answerer
            // before the checks that follow.
            const FileSizeLimit limit(readOnly ? RLIM_INFINITY : rlim_t(ini.size() - 1));
            ModalAnswerer answerer;
            Open();
            QCOMPARE(answerer.seen().size(), 1u);
            QCOMPARE(answerer.seen().front().icon, QMessageBox::Critical);
            QCOMPARE(answerer.seen().front().text,
                     "Unable to write to " + home_->settingsFile() + ".");
        }
        // The tip is still shown and counted, while the stored Position stays 1 and the file bytes
        // are unchanged.
        QCOMPARE(Shown(), "Tip 2 of 5 | tip one | 1");
        QCOMPARE(home_->ReadSettings(), ini);
    }

    void Window() {
        // The file is written before the first opening, so the window shows a real tip counter.
        home_->WriteSettings(FiveTips("Maximum=4\n"));
        QCOMPARE(tip_->windowTitle(), "Tip of the Day");
        QCOMPARE(tip_->size(), QSize(300, 180));
        QCOMPARE(tip_->Image1->pixmap().size(), QSize(300, 180));
        QCOMPARE(tip_->NextTip->toolTip(), "Show the next tip");
        QCOMPARE(tip_->ExitTips->toolTip(), "Return back to the program");
        QCOMPARE(tip_->SpeedButton1->toolTip(), "");
        for (QToolButton* button : {tip_->SpeedButton1, tip_->NextTip, tip_->ExitTips}) {
            QVERIFY(button->autoRaise());
            // Each icon offers a full 24 by 24 pixel image.
            QCOMPARE(button->icon().actualSize(QSize(24, 24)), QSize(24, 24));
        }
        Open();
        // With the main window at (200, 150), the tip window is at (275, 250).
        QCOMPARE(tip_->pos(), main_->pos() + QPoint(75, 100));
        // The bottom row from left to right.
        const int row = tip_->TipLabel->geometry().center().y();
        QList<QWidget*> order{tip_->TipLabel, tip_->SpeedButton1, tip_->NextTip, tip_->ExitTips};
        // Each widget must start to the right of the one before, end within the window's height,
        // and have its vertical center within 2 pixels of the label's.
        for (qsizetype i = 1; i < order.size(); ++i) {
            QVERIFY(order[i - 1]->geometry().right() < order[i]->geometry().left());
            QVERIFY(order[i]->geometry().bottom() <= tip_->height());
            QVERIFY(qAbs(order[i]->geometry().center().y() - row) < 3);
        }
        // The text area ends above the button row.
        QVERIFY(tip_->Memo1->geometry().bottom() < tip_->SpeedButton1->geometry().top());

        QVERIFY(QTest::qWaitForWindowActive(tip_.get()));
        // An access key presses its button visibly, so the click follows a moment later.
        QTest::keyClick(tip_.get(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(tip_->TipLabel->text(), "Tip 2 of 5");
        QTest::keyClick(tip_.get(), Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(tip_->TipLabel->text(), "Tip 1 of 5");
        // Alt+X hides the window, as the ExitTips click does earlier.
        QTest::keyClick(tip_.get(), Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!tip_->isVisible());
    }
};

QTEST_MAIN(TipWindowTest)
#include "TipWindowTest.moc"
