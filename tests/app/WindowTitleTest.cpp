// Each window's title as the desktop shows it: read through X (_NET_WM_NAME, by another
// process) from the real windows on a private X server, not from windowTitle().
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ModalAnswerer.h"
#include "ProgramFixture.h"
#include "app/ClipboardWarningBox.h"
#include "dialogs/TipWindow.h"
#include "dialogs/UpdateReminder.h"
#include "output/labels/LabelWindow.h"
#include "shell/ErrorReport.h"
#include "shell/WarningBox.h"

namespace {

// Runs xdotool as a separate process with the window's X id in decimal, so the title is read from
// the X server rather than from Qt's own property. waitForFinished uses QProcess's default
// timeout; if it runs out, the marker text makes the caller's QCOMPARE fail with a readable value.
QString TitleThroughX(QWidget* window) {
    QProcess xdotool;
    xdotool.start("xdotool", {"getwindowname", QString::number(window->winId())});
    if (!xdotool.waitForFinished()) return "<xdotool did not finish>";
    return QString::fromUtf8(xdotool.readAllStandardOutput()).chopped(1);  // its newline
}

}  // namespace

class WindowTitleTest : public QObject {
    Q_OBJECT

  private slots:
    // The platform must be xcb, because winId() names an X window only there. Each row pairs the
    // caption expected from X with an action that opens one modal window.
    void EachWindowShowsExactlyItsCaption() {
        QCOMPARE(QGuiApplication::platformName(), "xcb");
        QuietProgram started;
        TForm1& form = started.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(TitleThroughX(&form), "Make a Codabar bar code");
        started.Make("A1234B");

        const OtherWindows& windows = form.otherWindows();
        const struct {
            const char* caption;
            std::function<void()> open;
        } dialogs[] = {
            {"Warning", [&] { barwick::ShowWarningBox(&form, "A warning"); }},
            {"Clip Board Warning", [&] { form.CopyButtonClick->click(); }},
            {"About", [&] { form.SpeedButton2->click(); }},
            {"Update", [&] { windows.reminder->exec(); }},
            {"Label Printing", [&] { form.PrintLabels->click(); }},
            {"Tip of the Day", [&] { form.ShowTip->click(); }},
            {"Convert to bmp, gif, jpg, or png", [&] { form.BuildGraphic->click(); }},
            {"Make a Codabar bar code", [&] { barwick::ShowErrorReport(&form, "An error"); }},
        };
        // A fresh answerer for each row means a row sees only its own modal. If the action opens
        // nothing, title stays empty and the compare fails.
        for (const auto& dialog : dialogs) {
            QString title;
            // The callback runs while the modal is up. It waits until X has mapped the window,
            // reads the title, then closes the window so that open() can return.
            ModalAnswerer answerer([&](QWidget* modal) {
                QVERIFY(QTest::qWaitForWindowExposed(modal));
                title = TitleThroughX(modal);
                modal->close();
            });
            dialog.open();
            // The error report row expects the same caption as the main window, not a caption of
            // its own.
            QCOMPARE(title, dialog.caption);
        }
    }

    // The save dialog's caption is Qt's own; the desktop must show it unchanged too.
    void SaveDialogShowsItsOwnCaption() {
        QuietProgram started;
        started.Make("A1234B");
        auto* exportWindow = started.form.otherWindows().exportWindow;
        // The dialog is looked up by object name before the click, so the expected title comes
        // from the same object that the click then shows.
        auto* saveDialog = exportWindow->findChild<QFileDialog*>("SaveDialog1");
        QString title;
        ModalAnswerer answerer([&](QWidget* modal) {
            QVERIFY(QTest::qWaitForWindowExposed(modal));
            title = TitleThroughX(modal);
            modal->close();
        });
        exportWindow->findChild<QPushButton*>("MakeGraphic")->click();
        // If both titles were empty, the compare below would pass without proving anything.
        QVERIFY(!saveDialog->windowTitle().isEmpty());
        QCOMPARE(title, saveDialog->windowTitle());
    }
};

QTEST_MAIN(WindowTitleTest)
#include "WindowTitleTest.moc"
