// About's Manual button through the real desktop opener on a private X server and in a home
// of the test's own: started in the folder of the built manual, the program hands the bare
// name to the desktop, which opens that file in its PDF viewer.
#include <signal.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "dialogs/AboutWindow.h"
#include "shell/Opener.h"
#include "tests/support/PrivateHome.h"

namespace {

// The id of a visible window whose name contains `name`, or empty. xdotool gives up when a
// window goes while it looks, as a viewer's windows do while it starts.
QString VisibleWindow(const QString& name) {
    QProcess xdotool;
    xdotool.start("xdotool", {"search", "--onlyvisible", "--name", name});
    xdotool.waitForFinished();
    return QString::fromUtf8(xdotool.readAllStandardOutput()).section('\n', 0, 0);
}

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

}  // namespace

class ManualViewerTest : public QObject {
    Q_OBJECT

  private slots:
    void ManualOpensInTheDesktopsViewer() {
        // A home of its own, whose desktop opens PDF files in the viewer the set-up installs.
        const PrivateHome home;
        QVERIFY(QDir().mkpath(home.path() + "/.config"));
        QVERIFY(
            QFile::copy(qEnvironmentVariable("BARWICK_SOURCE_DIR") + "/tests/support/mimeapps.list",
                        home.path() + "/.config/mimeapps.list"));
        const QString documents = qEnvironmentVariable("BARWICK_BINARY_DIR") + "/doc";
        QVERIFY(QFile::exists(documents + "/Zuzovede.pdf"));
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(documents));
        barwick::DesktopOpener opener;
        QWidget main;
        QLineEdit dataField(&main);
        TForm2 about(&main, &dataField, opener);
        about.BitBtn2->click();
        QDir::setCurrent(saved);

        QString viewer;
        QTRY_VERIFY_WITH_TIMEOUT(!(viewer = VisibleWindow("Zuzovede.pdf")).isEmpty(), 30000);
        const int pid = Run("xdotool", {"getwindowpid", viewer}).toInt();
        if (pid > 1) {
            QFile command(QString("/proc/%1/cmdline").arg(pid));
            QVERIFY(command.open(QIODevice::ReadOnly));
            QVERIFY(command.readAll().contains(QDir(documents).filePath("Zuzovede.pdf").toUtf8()));
            kill(pid, SIGTERM);
        }  // else the viewer ends with the private X server
    }
};

QTEST_MAIN(ManualViewerTest)
#include "ManualViewerTest.moc"
