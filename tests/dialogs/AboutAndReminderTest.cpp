// The About window and the update reminder: their texts, placement and keys, and what their
// buttons hand to the desktop, with a recorded opener.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "dialogs/AboutWindow.h"
#include "dialogs/UpdateReminder.h"
#include "shell/Version.h"
#include "tests/app/ModalAnswerer.h"
#include "tests/shell/Recorders.h"

using Opened = std::vector<std::pair<QString, QString>>;

// A stand-in main window: a data field and a button that holds the focus meanwhile.
struct MainWindow {
    // The window is declared before the child pointers, so it already exists when their
    // initializers parent the children to it. As their Qt parent, it deletes them.
    QWidget window;
    QLineEdit* const dataField = new QLineEdit(&window);
    QPushButton* const other = new QPushButton("other", &window);

    // The window is shown at (200, 150) and focus is put on `other`. A later check that focus sits
    // in dataField therefore proves that a dialog moved it there.
    MainWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(dataField);
        layout->addWidget(other);
        window.move(200, 150);
        window.show();
        other->setFocus();
    }
};

// init builds a new main window for each test function and empties the opener's record, so
// recorded entries belong to one test only.
class AboutAndReminderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> main_;
    RecordingOpener opener_;

    // Shows the window modally and hands it to `act` once it is on screen and active.
    static void RunModal(QDialog& dialog, const std::function<void(QDialog&)>& act) {
        // The answerer's callback runs while exec() is blocking. It waits until the dialog is
        // active and lets queued events run so placement and focus are settled. Then it calls act,
        // and closes the dialog if act left it open, so that exec() returns.
        ModalAnswerer answerer([&](QWidget*) {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QCoreApplication::processEvents();
            act(dialog);
            if (dialog.isVisible()) dialog.close();
        });
        dialog.exec();
        // Exactly one modal window must have appeared during exec().
        QCOMPARE(answerer.seen().size(), 1u);
    }

  private slots:
    void init() {
        main_ = std::make_unique<MainWindow>();
        opener_.opened.clear();
    }
    void cleanup() { main_.reset(); }

    void AboutWindow() {
        // TForm2 takes the parent it is placed against, the field that focus returns to, and the
        // opener that receives its addresses.
        TForm2 about(&main_->window, main_->dataField, opener_);
        QCOMPARE(about.windowTitle(), "About");
        QCOMPARE(about.size(), QSize(200, 200));
        QCOMPARE(about.Image1->pixmap().size(), QSize(200, 200));
        QCOMPARE(about.StaticText7->text(), "Barwick Utility");
        QVERIFY(about.StaticText7->font().bold());
        QVERIFY(about.CurVersion->font().underline());
        QCOMPARE(about.CurVersion->toolTip(), "Check the web for an update");
        QVERIFY(about.StaticText4->text().startsWith("Phone: "));
        QCOMPARE(about.BitBtn2->text(), "Manual");
        QCOMPARE(about.BitBtn2->toolTip(), "Display the product manual");
        QCOMPARE(about.BitBtn1->text(), "");
        QCOMPARE(about.BitBtn1->toolTip(), "Return to the program");
        // The version text is set here, so the expected update address can be built from the same
        // kVersionText.
        about.CurVersion->setText(QString("V") + barwick::kVersionText);
        // Starting from Accepted makes the final compare prove that the close button really set
        // Rejected.
        QDialog::DialogCode result = QDialog::Accepted;
        RunModal(about, [&](QDialog&) {
            // The offset is from the main window's position. With the main window at (200, 150),
            // About is at (339, 259).
            QCOMPARE(about.pos(), main_->window.pos() + QPoint(139, 109));
            QVERIFY(about.StaticText8->text().contains("Vellary Fonts"));
            // Every text fits the window in full.
            for (QLabel* text : about.findChildren<QLabel*>()) {
                // The image fills the whole dialog, so only the text labels are checked.
                if (text == about.Image1) continue;
                // Each failure names the label's object name.
                QVERIFY2(about.rect().contains(text->geometry()), qPrintable(text->objectName()));
                QVERIFY2(text->width() >= text->sizeHint().width(), qPrintable(text->objectName()));
            }
            QTest::keyClick(&about, Qt::Key_Escape);
            QVERIFY(about.isVisible());                            // Escape does nothing
            QTest::mouseClick(about.CurVersion, Qt::RightButton);  // opens nothing
            // Only the left click records the update address. The Manual click that follows
            // records the second entry, matching the order in the expected list.
            QTest::mouseClick(about.CurVersion, Qt::LeftButton);
            QVERIFY(about.isVisible());
            about.BitBtn2->click();
            QVERIFY(about.isVisible());
            about.BitBtn1->click();
            result = QDialog::DialogCode(about.result());
        });
        QCOMPARE(result, QDialog::Rejected);
        // Each record is a pair whose second part is empty for both buttons.
        QCOMPARE(opener_.opened,
                 (Opened{{QString("http://barwick.example/file/update.php?v=brwkcoda-") +
                              barwick::kVersionText,
                          ""},
                         {"Zuzovede.pdf", ""}}));
        // After the dialog closes, focus is in the data field, not in the button that held it
        // before.
        QCOMPARE(main_->window.focusWidget(), main_->dataField);
    }

    void ReminderWindow() {
        TForm4 reminder(&main_->window, main_->dataField, opener_);
        QCOMPARE(reminder.windowTitle(), "Update");
        QCOMPARE(reminder.size(), QSize(300, 190));
        QCOMPARE(reminder.Image1->pixmap().size(), QSize(300, 150));
        QCOMPARE(reminder.font().family(), "Tahoma");
        QCOMPARE(reminder.font().pointSize(), 8);
        reminder.show();
        QStringList lines;
        // The five labels are read in reading order. Joined with single spaces they must form the
        // whole message, however the text is split between labels.
        for (QLabel* line : {reminder.StaticText4, reminder.StaticText1, reminder.StaticText2,
                             reminder.StaticText3, reminder.StaticText5}) {
            lines << line->text();
            QVERIFY(reminder.rect().contains(line->geometry()));
            QVERIFY(line->geometry().bottom() < 150);  // over the banner
        }
        QCOMPARE(lines.join(' '),
                 "Updates are available at a 50% discount and include one year of maintenance. "
                 "Would you like to visit our web site for more information on purchasing this "
                 "update?");
        // The buttons run left to right as Stop, Check and No, with no overlap.
        QVERIFY(reminder.StopUpdateCheck->geometry().right() < reminder.CheckUpdate->x());
        QVERIFY(reminder.CheckUpdate->geometry().right() < reminder.NoUpdate->x());
        QVERIFY(reminder.NoUpdate->geometry().bottom() < 190);
        QVERIFY(QTest::qWaitForWindowActive(&reminder));
        QStringList tabOrder;
        // Four Tab presses are recorded from the focused widget. The fourth name coming back to
        // CheckUpdate shows that the cycle has three stops.
        for (int i = 0; i < 4; ++i) {
            tabOrder << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(tabOrder,
                 (QStringList{"CheckUpdate", "NoUpdate", "StopUpdateCheck", "CheckUpdate"}));
    }

    // The columns are the answer to give, the expected stopReminder() value, and whether the
    // update address was opened.
    void ReminderButtons_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("visited");
        QTest::newRow("Enter on the focused Yes") << "enter" << false << true;
        QTest::newRow("No") << "no" << false << false;
        QTest::newRow("Stop Showing This Message") << "stop" << true << false;
        QTest::newRow("close box") << "close" << false << false;
    }

    void ReminderButtons() {
        QFETCH(QString, answer);
        TForm4 reminder(&main_->window, main_->dataField, opener_);
        RunModal(reminder, [&](QDialog&) {
            // With the main window at (200, 150), the reminder sits at (280, 215).
            QCOMPARE(reminder.pos(), main_->window.pos() + QPoint(80, 65));
            QCOMPARE(QApplication::focusWidget(), reminder.CheckUpdate);
            QTest::keyClick(&reminder, Qt::Key_Escape);
            QVERIFY(reminder.isVisible());  // Escape does nothing
            // Return goes to CheckUpdate, which the compare above showed to have focus.
            if (answer == "enter") QTest::keyClick(reminder.CheckUpdate, Qt::Key_Return);
            if (answer == "no") reminder.NoUpdate->click();
            if (answer == "stop") reminder.StopUpdateCheck->click();
            if (answer == "close") reminder.close();
            // Every answer must close the dialog itself. Otherwise RunModal would close it, and
            // the result would not come from the answer.
            QVERIFY(!reminder.isVisible());
        });
        QFETCH(bool, stop);
        QFETCH(bool, visited);
        QCOMPARE(reminder.stopReminder(), stop);
        const Opened visit{{"https://barwick.example/update.php?p=Barwick", ""}};
        QCOMPARE(opener_.opened, visited ? visit : Opened{});
        // Focus is checked only when the site was visited.
        if (visited) QCOMPARE(main_->window.focusWidget(), main_->dataField);
    }
};

QTEST_MAIN(AboutAndReminderTest)
#include "AboutAndReminderTest.moc"
