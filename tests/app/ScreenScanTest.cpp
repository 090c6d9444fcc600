// The bar code on screen scans: a picture of the main window after Make, read by zbar and
// zxing-cpp.
#include <QComboBox>
#include <QFontInfo>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "ProgramFixture.h"
#include "tests/support/BarCodeReadings.h"

class ScreenScanTest : public QObject {
    Q_OBJECT

  private slots:
    // A picture of a 96-dpi screen carries a bar code from about 1.3 pixels per narrow bar
    // on: the window's own choices (D at 22 points, 1.6 pixels) and larger ones are above that.
    void WindowPictureScans_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("pointSize");
        QTest::addColumn<QString>("data");
        const auto row = [](const char* tag, const char* type, const char* letter,
                            const char* pointSize, const char* data) {
            QTest::newRow(tag) << type << letter << pointSize << data;
        };
        row("window's own choices", "RadioButton2", "SizeD", "22", "A1234B");
        row("stored first-start choices", "RadioButton2", "SizeC", "24", "A1234B");
        row("widest, largest", "RadioButton1", "SizeA", "50", "A1234B");
        row("every symbol", "RadioButton1", "SizeC", "28", "a-$:/.+0b");
        row("standard size", "RadioButton2", "SizeD", "28", "C2468D");
        row("narrowest", "RadioButton1", "SizeF", "50", "D13579A");
    }

    void WindowPictureScans() {
        QFETCH(QString, type);
        QFETCH(QString, letter);
        QFETCH(QString, pointSize);
        QFETCH(QString, data);
        const QuietProgram started;
        TForm1& form = started.form;
        form.findChild<QRadioButton*>(type)->setChecked(true);
        form.findChild<QRadioButton*>(letter)->setChecked(true);
        form.PointSize->setEditText(pointSize);
        started.Make(data);
        const QString family =
            barwick::BarCodeFontName(form.SelectedFontType(), form.SelectedSizeLetter());
        QCOMPARE(QFontInfo(QFont(family)).family(), family);  // the built font, not a stand-in

        QCOMPARE(barwick::test::ReadCodabar(form.grab().toImage()),
                 barwick::test::EachReads(data.toUpper()));
    }

    // A bar code wider than the sample view stays one line of bars, which the view scrolls
    // sideways; with the view widened to hold it whole, the window's picture scans.
    void WideBarCodeStaysOnOneLine() {
        const QuietProgram started;
        TForm1& form = started.form;
        form.RadioButton1->setChecked(true);
        form.SizeA->setChecked(true);
        form.PointSize->setEditText("38");
        started.Make("C0123456789D");
        const QTextDocument* const sample = form.BarCodeOut->document();
        QCOMPARE(sample->blockCount(), 1);
        QCOMPARE(sample->firstBlock().layout()->lineCount(), 1);
        const QScrollBar* const sideways = form.BarCodeOut->horizontalScrollBar();
        QVERIFY2(sideways->maximum() > 0, "the bar code fits the view, so it tells nothing");

        form.BarCodeOut->setMinimumWidth(form.BarCodeOut->width() + sideways->maximum());
        form.layout()->activate();  // the window keeps to its layout's size
        QTRY_COMPARE(sideways->maximum(), 0);
        QCOMPARE(barwick::test::ReadCodabar(form.grab().toImage()),
                 barwick::test::EachReads("C0123456789D"));
    }
};

QTEST_MAIN(ScreenScanTest)
#include "ScreenScanTest.moc"
