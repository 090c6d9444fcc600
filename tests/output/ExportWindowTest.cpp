// The export window driven as a user would: its controls, placement, the save dialog with its
// filters, pictures written in the chosen format, and errors shown in the general error
// report while the window stays open.
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "output/exportwindow/ExportWindow.h"
#include "tests/output/ExternalTool.h"
#include "tests/support/BarCodeReadings.h"
#include "tests/support/MagickFormat.h"
#include "tests/support/PrivateHome.h"

namespace {

// Runs act on the modal window that the next step opens, from inside its own event loop.
void OnNextModal(std::function<void(QWidget*)> act) {
    // The timer is queued now and fires from the next event loop that runs. When the next step
    // opens a modal dialog, that loop is the dialog's own, so act receives the dialog. It must
    // therefore be called before the step that opens the dialog. If no modal opens, act receives
    // whatever activeModalWidget returns, which may be null.
    QTimer::singleShot(0, [act = std::move(act)] { act(QApplication::activeModalWidget()); });
}

// Types a name into the save dialog's file name field and presses Save.
void TypeNameAndSave(QWidget* modal, const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    // The name field is found by its object name in Qt's own dialog. This relies on
    // DontUseNativeDialog, which is checked further down.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText(path);
    // accept is virtual, so this still runs QFileDialog's own accept, which takes the typed name.
    static_cast<QDialog*>(dialog)->accept();  // as the Save button does
}

// Chooses a filter (1 to 7) and a name in the save dialog and saves.
void SaveAs(int filterIndex, const QString& path) {
    // The lambda captures by value because it runs after SaveAs has returned. The filter index
    // counts from 1, while SaveFilters counts from 0.
    OnNextModal([=](QWidget* modal) {
        qobject_cast<QFileDialog*>(modal)->selectNameFilter(
            barwick::SaveFilters()[filterIndex - 1]);
        TypeNameAndSave(modal, path);
    });
}

}  // namespace

// Qt Test calls init before and cleanup after each private slot, so every test gets a new main
// window and a new export window.
class ExportWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        mainWindow_ = std::make_unique<QWidget>();
        mainWindow_->setGeometry(200, 100, 400, 300);
        mainWindow_->show();
        source_ = {"A1234B", "22", false, "Tarnwick d"};
        // The callback returns source_ as it is when called, so a test can change source_ between
        // saves to change what the next save draws.
        window_ = new TConvert2(mainWindow_.get(), [this] { return source_; });
    }
    void cleanup() { mainWindow_.reset(); }

    void controlsCaptionsAndHints() {
        QCOMPARE(window_->objectName(), "Convert2");
        QCOMPARE(window_->windowTitle(), "Convert to bmp, gif, jpg, or png");
        QCOMPARE(window_->layout()->sizeConstraint(), QLayout::SetFixedSize);
        QCOMPARE(window_->GroupBox1->title(), " Bitmap Resolution ");
        QCOMPARE(window_->GroupBox1->toolTip(),
                 "Set the resolution of the graphic you are about to make");
        const struct {
            QRadioButton* button;
            const char* name;
            const char* caption;
            const char* hint;
        } radios[] = {{window_->RB300, "RB300", "300 dpi", "Set to 300 dpi"},
                      {window_->RB600, "RB600", "600 dpi", "Set to 600 dpi"},
                      {window_->RB900, "RB900", "900 dpi", ""},
                      {window_->RB1200, "RB1200", "1200 dpi", ""}};
        for (const auto& r : radios) {
            QCOMPARE(r.button->objectName(), r.name);
            QCOMPARE(r.button->text(), r.caption);
            QCOMPARE(r.button->toolTip(), r.hint);
            QCOMPARE(r.button->parentWidget(), window_->GroupBox1);
            // Only RB600 starts checked.
            QCOMPARE(r.button->isChecked(), r.button == window_->RB600);
        }
        QCOMPARE(window_->BitBtn1->objectName(), "BitBtn1");
        QCOMPARE(window_->BitBtn1->text(), "E&xit");
        QVERIFY(window_->BitBtn1->toolTip().contains("main program"));
        QCOMPARE(window_->MakeGraphic->objectName(), "MakeGraphic");
        QCOMPARE(window_->MakeGraphic->text(), "&Save As");
        QCOMPARE(window_->MakeGraphic->toolTip(),
                 "Save your bar code as a bmp, gif, or jpg file "
                 "with the file name of your choice.");
        // Both buttons must show an icon at 24 by 24 pixels.
        for (const QPushButton* button : {window_->BitBtn1, window_->MakeGraphic})
            QVERIFY(!button->icon().pixmap(24, 24).isNull());
    }

    void saveDialogStartsWithTheGifFilter() {
        QFileDialog* dialog = window_->SaveDialog1;
        QCOMPARE(dialog->objectName(), "SaveDialog1");
        // The vectors after the four bitmaps, which keep their numbers 1 to 4.
        QCOMPARE(dialog->nameFilters(),
                 QStringList({"Windows BMP file (*.bmp)", "Windows GIF file (*.gif)",
                              "Windows JPG file (*.jpg)", "Windows PNG file (*.png)",
                              "SVG file (*.svg)", "PDF file (*.pdf)", "EPS file (*.eps)"}));
        // GIF is the selected filter when the window is built, and "gif" is added to a name typed
        // without an extension.
        QCOMPARE(dialog->selectedNameFilter(), "Windows GIF file (*.gif)");
        QCOMPARE(dialog->defaultSuffix(), "gif");
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // No overwrite question is asked, so saving again over the same file opens no second
        // dialog.
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    }

    // The program's own folder is not writable once installed: the first save of a run opens
    // in Pictures, else Documents; later ones where the last picture went.
    void firstSaveOpensInAFolderTheUserCanWriteTo_data() {
        QTest::addColumn<QStringList>("folders");  // made in a fresh home
        QTest::addColumn<QString>("first");
        QTest::newRow("pictures") << QStringList{"Pictures", "Documents"} << "Pictures";
        QTest::newRow("no pictures") << QStringList{"Documents"} << "Documents";
    }
    void firstSaveOpensInAFolderTheUserCanWriteTo() {
        QFETCH(QStringList, folders);
        QFETCH(QString, first);
        const PrivateHome home;
        for (const QString& folder : folders) QVERIFY(QDir(home.path()).mkpath(folder));
        const QString elsewhere = home.path() + "/elsewhere";
        QVERIFY(QDir().mkpath(elsewhere));

        QString opened;
        // This records the folder the dialog opened in, then saves into a third folder so that the
        // next save can show where it remembers.
        OnNextModal([&](QWidget* modal) {
            opened = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
            TypeNameAndSave(modal, elsewhere + "/label.gif");
        });
        window_->MakeGraphicClick();
        QCOMPARE(opened, home.path() + "/" + first);
        // The dialog is closed without saving. It must have opened in the folder of the last
        // picture, not in Pictures or Documents.
        OnNextModal([&](QWidget* modal) {
            opened = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
            modal->close();
        });
        window_->MakeGraphicClick();
        QCOMPARE(opened, elsewhere);
    }

    // Tab enters the resolution group at the ticked button, in either direction.
    void tabOrderIsResolutionsExitSaveAs_data() {
        QTest::addColumn<QString>("ticked");
        for (const char* name : {"RB300", "RB600", "RB1200"}) QTest::newRow(name) << name;
    }
    void tabOrderIsResolutionsExitSaveAs() {
        QFETCH(QString, ticked);
        auto* group = window_->findChild<QRadioButton*>(ticked);
        group->setChecked(true);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        // When the window is shown, focus lands on the checked radio button.
        QCOMPARE(QApplication::focusWidget(), group);
        // Tab goes from the group to Exit, then to Save As, then back into the group at the
        // checked button. Backtab goes the same way in reverse.
        const QWidget* forward[] = {window_->BitBtn1, window_->MakeGraphic, group};
        for (const QWidget* next : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        const QWidget* backward[] = {window_->MakeGraphic, window_->BitBtn1, group};
        for (const QWidget* next : backward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // The window has no default button: Enter presses neither Exit nor Save As.
    void enterChangesNothing() {
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        window_->RB600->setFocus();
        // The arrow key both moves focus and checks the next button.
        QTest::keyClick(window_->RB600, Qt::Key_Down);  // the arrow keys still choose
        QCOMPARE(QApplication::focusWidget(), window_->RB900);
        QVERIFY(window_->RB900->isChecked());
        QWidget* saveDialog = nullptr;  // were Save As pressed
        // This records whatever modal is active when the timer fires. It stays null if Enter never
        // opened the save dialog.
        OnNextModal([&](QWidget* modal) {
            saveDialog = modal;
            if (modal) modal->close();
        });
        for (QWidget* focus : std::initializer_list<QWidget*>{window_->RB900, window_->BitBtn1}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Return);
            // The keypad Enter is sent with its modifier, so it arrives as the keypad key and not
            // as Return.
            QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
            QVERIFY(window_->isVisible());
        }
        // This lets the queued timer fire, so the check below sees whether any modal ever opened.
        QCoreApplication::processEvents();
        QCOMPARE(saveDialog, nullptr);
        QVERIFY(window_->RB900->isChecked());
        // The result stays 0: pressing Enter did not close the window through accept or reject.
        QCOMPARE(window_->result(), 0);
    }

    void placesItselfBesideTheMainWindowEachTimeItIsActivated() {
        for (const QPoint mainAt : {QPoint(200, 100), QPoint(20, 40)}) {
            mainWindow_->move(mainAt);
            window_->show();
            QVERIFY(QTest::qWaitForWindowActive(window_));
            // Each showing places the window 55 pixels right and 160 pixels down from the main
            // window, wherever that has moved.
            QCOMPARE(window_->pos(), mainAt + QPoint(55, 160));
            // Exit hides the window through reject.
            window_->BitBtn1->click();
            QVERIFY(!window_->isVisible());
            QCOMPARE(window_->result(), int(QDialog::Rejected));
        }
    }

    void savesInTheFormatOfTheChosenFilter_data() {
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("format");
        QTest::newRow("bmp") << 1 << "label"
                             << "label.bmp"
                             << barwick::test::ImageMagickName(barwick::PictureFormat::Bmp);
        // A typed extension that differs from the filter's is replaced by the filter's extension.
        // A name with no extension gets the filter's extension added.
        QTest::newRow("gif replaces png")
            << 2 << "label.png"
            << "label.gif" << barwick::test::ImageMagickName(barwick::PictureFormat::Gif);
        QTest::newRow("gif replaces extension")
            << 2 << "my.label"
            << "my.gif" << barwick::test::ImageMagickName(barwick::PictureFormat::Gif);
        QTest::newRow("jpg") << 3 << "label.jpg"
                             << "label.jpg"
                             << barwick::test::ImageMagickName(barwick::PictureFormat::Jpg);
        QTest::newRow("png") << 4 << "label"
                             << "label.png"
                             << barwick::test::ImageMagickName(barwick::PictureFormat::Png);
    }
    void savesInTheFormatOfTheChosenFilter() {
        QFETCH(int, filterIndex);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, format);
        QTemporaryDir dir;
        // The bitmaps are written at 300 dpi.
        window_->RB300->setChecked(true);
        SaveAs(filterIndex, dir.filePath(typed));
        window_->MakeGraphicClick();
        // Exactly one file is written, named with the filter's extension, and no other file is
        // left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        // ImageMagick's report starts with its name for the format, so this checks the real
        // content and not only the extension.
        QVERIFY(barwick::test::Identify(dir.filePath(written)).startsWith(format + " "));
        QCOMPARE(barwick::test::ReadCodabarFile(dir.filePath(written)),
                 barwick::test::EachReads("A1234B"));
    }

    // The vector entries follow the same extension rule; the file starts as its format does.
    void savesVectorsInTheFormatOfTheChosenFilter_data() {
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("svg") << 5 << "label.png"
                             << "label.svg" << QByteArray("<?xml");
        QTest::newRow("pdf") << 6 << "label"
                             << "label.pdf" << QByteArray("%PDF-1.4\n");
        QTest::newRow("eps") << 7 << "my.label"
                             << "my.eps" << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n");
    }
    void savesVectorsInTheFormatOfTheChosenFilter() {
        QFETCH(int, filterIndex);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        // No resolution is chosen here, and the vector files must still come out right.
        SaveAs(filterIndex, dir.filePath(typed));
        window_->MakeGraphicClick();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file must begin with its format's own header bytes.
        QVERIFY(file.readAll().startsWith(start));
        QCOMPARE(barwick::test::ReadCodabarFile(dir.filePath(written)),
                 barwick::test::EachReads("A1234B"));
    }

    void eachSaveTakesTheMainWindowsStateAndTheDialogKeepsItsChoice() {
        QTemporaryDir dir;
        const QString path = dir.filePath("label.png");
        window_->RB300->setChecked(true);
        // The PNG filter is used for the first save.
        SaveAs(4, path);
        window_->MakeGraphicClick();
        const QString first = barwick::test::Identify(path);

        // The next save reads the source again, so the point size change reaches the picture.
        source_.pointSizeText = "30";
        QString offered;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // The dialog offers the last path and filter, and accepting them unchanged saves over
            // the same file.
            offered = dialog->selectedFiles().value(0) + " " + dialog->selectedNameFilter();
            static_cast<QDialog*>(dialog)->accept();  // as the Save button does
        });
        window_->MakeGraphicClick();
        QCOMPARE(offered, path + " Windows PNG file (*.png)");
        const QString second = barwick::test::Identify(path);
        // The ImageMagick report must differ after the second save, since the file now holds a
        // different picture.
        QVERIFY2(first != second, qPrintable(first));  // replaced by the larger picture
        // The picture was replaced in place, and no other file was left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"label.png"});
    }

    void cancelWritesNothing() {
        QTemporaryDir dir;
        window_->SaveDialog1->setDirectory(dir.path());
        // Cancelling rejects the save dialog directly.
        OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        window_->MakeGraphicClick();
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void errorsReachTheGeneralErrorReportAndTheWindowStaysOpen_data() {
        QTest::addColumn<QString>("pointSize");
        QTest::addColumn<bool>("asksForName");
        QTest::addColumn<QString>("message");
        // Both point size errors are reported before the save dialog opens, so no name is asked
        // for.
        QTest::newRow("not a number") << "2x" << false << "''2x'' is not a valid integer value.";
        QTest::newRow("too large") << "99999" << false
                                   << "The picture would be too large to create (a font 2133312 "
                                      "pixels high); choose a smaller point size or resolution.";
        QTest::newRow("cannot create") << "22" << true << "";
    }
    void errorsReachTheGeneralErrorReportAndTheWindowStaysOpen() {
        QFETCH(QString, pointSize);
        QFETCH(bool, asksForName);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString target = dir.filePath("missing/label.gif");
        // The missing-folder message needs the real temporary path, so the data row leaves it
        // empty and it is built here.
        if (message.isEmpty())
            message = QString("Cannot create file \"%1\". No such file or directory.").arg(target);
        source_.pointSizeText = pointSize;
        // At 1200 dpi, a point size of 99999 passes the number check and fails on size.
        window_->RB1200->setChecked(true);
        window_->show();
        QString reported;
        // The report must be the window's critical ErrorReport box. Accepting it lets the save
        // return.
        const auto readReport = [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->objectName(), "ErrorReport");
            QCOMPARE(box->icon(), QMessageBox::Critical);
            reported = box->text();
            box->accept();
        };
        if (asksForName) {
            OnNextModal([&](QWidget* modal) {
                TypeNameAndSave(modal, target);
                // This is queued only once the save dialog is up, so it acts on the error box that
                // follows rather than on the dialog.
                OnNextModal(readReport);
            });
        } else {
            OnNextModal(readReport);
        }
        window_->MakeGraphicClick();
        QCOMPARE(reported, message);
        QVERIFY(window_->isVisible());
        // Nothing is written, and the missing folder is not created.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void resolutionChoiceIsKeptBetweenShowings() {
        window_->show();
        window_->RB900->click();
        window_->BitBtn1->click();
        window_->show();
        // The choice made before Exit is still checked when the window is shown again.
        QVERIFY(window_->RB900->isChecked());
        QVERIFY(!window_->RB600->isChecked());
    }

  private:
    std::unique_ptr<QWidget> mainWindow_;
    // The export window is a child of the main window, so resetting mainWindow_ in cleanup
    // destroys it too.
    TConvert2* window_ = nullptr;  // owned by the main window
    barwick::ExportSource source_;
};

// The moc include below is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ExportWindowTest)
#include "ExportWindowTest.moc"
