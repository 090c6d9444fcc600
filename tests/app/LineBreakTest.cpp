// Text with line breaks pasted into the data field and the point-size box, through the
// clipboard as a user pastes it: each field keeps what comes before the first break, Make
// works on that, and the close sequence stores it with the choices that follow it.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ModalAnswerer.h"
#include "ProgramFixture.h"
#include "output/labels/LabelWindow.h"

class LineBreakTest : public QObject {
    Q_OBJECT

  private slots:
    // Rows cover LF, CRLF and CR endings, a break before the text, a paste into the middle of
    // existing text, and the point-size box with two kinds of break.
    void PastedLineBreaksAreCut_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");  // the field's text; the cursor goes after "A"
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("holds");
        QTest::addColumn<QString>("sample");  // after Make
        QTest::addColumn<QString>("style");   // of the sample's first character
        // A break at the very start leaves the field empty. Make then reports this message in
        // Arial 12 instead of drawing a bar code.
        const QString tooShort = "Error:- bar code must be at least 3 characters";
        QTest::newRow("data, LF") << "BarTextInput"
                                  << ""
                                  << "A1234B\n"
                                  << "A1234B"
                                  << "A1234B  "
                                  << "Tarnwick d HR/22";
        QTest::newRow("data, CRLF") << "BarTextInput"
                                    << ""
                                    << "A1234B\r\n"
                                    << "A1234B"
                                    << "A1234B  "
                                    << "Tarnwick d HR/22";
        QTest::newRow("data, CR") << "BarTextInput"
                                  << ""
                                  << "A1234B\r"
                                  << "A1234B"
                                  << "A1234B  "
                                  << "Tarnwick d HR/22";
        QTest::newRow("data, break first") << "BarTextInput"
                                           << ""
                                           << "\nA1234B"
                                           << "" << tooShort << "Arial/12";
        // "A34B" with the cursor after "A": only "12", up to the CR, goes in, giving "A1234B". The
        // "xyz" after the break is dropped.
        QTest::newRow("data, into the middle") << "BarTextInput"
                                               << "A34B"
                                               << "12\r\nxyz\n"
                                               << "A1234B"
                                               << "A1234B  "
                                               << "Tarnwick d HR/22";
        QTest::newRow("point size, CRLF") << "PointSize"
                                          << ""
                                          << "30\r\n"
                                          << "30"
                                          << "A1234B  "
                                          << "Tarnwick d HR/30";
        // Everything after the first LF is dropped, including the "40" that follows a second
        // break.
        QTest::newRow("point size, LF twice") << "PointSize"
                                              << ""
                                              << "26\n\n40"
                                              << "26"
                                              << "A1234B  "
                                              << "Tarnwick d HR/26";
    }

    void PastedLineBreaksAreCut() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, holds);
        QFETCH(QString, sample);
        QFETCH(QString, style);
        // A separate program per row, so settings written at close belong to this row alone.
        QuietProgram started;
        ModalAnswerer answerer;  // a general error report would be a fault here
        TForm1& form = started.form;
        // Valid data is set first, so the point-size rows still have something to Make.
        form.BarTextInput->setText("A1234B");
        QLineEdit* const target =
            field == "PointSize" ? form.PointSize->lineEdit() : form.BarTextInput;
        target->setText(before);
        // Position 0 for an empty field, otherwise 1, just after the leading "A".
        target->setCursorPosition(before.isEmpty() ? 0 : 1);
        target->setFocus();
        QGuiApplication::clipboard()->setText(pasted);
        // Pasted with the Ctrl+V key, as a user does, rather than by calling paste() directly.
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(target->text(), holds);

        // The BitBtn1 click produces the sample checked next, so the cut text is what Make works
        // on.
        form.BitBtn1->click();
        QCOMPARE(form.BarCodeOut->toPlainText(), sample);
        QCOMPARE(SampleStyles(form.BarCodeOut).front(), style);

        // Both choices are set here so the stored values show that settings written after Data
        // still reach the file.
        form.otherWindows().labels->SetLabelSize(2);  // written after Data at close
        form.otherWindows().labels->ExplainPaste->setChecked(false);
        // The close has to be accepted; only then are the settings written to the private home and
        // read back.
        QVERIFY(form.close());
        QCOMPARE(SettingsValue(started.home, "Settings", "Data"), form.BarTextInput->text());
        QCOMPARE(SettingsValue(started.home, "Settings", "PointSize"),
                 form.PointSize->currentText());
        QCOMPARE(SettingsValue(started.home, "Settings", "LabelSize"), "2");
        QCOMPARE(SettingsValue(started.home, "Settings", "LabelExplain"), "0");
        // Every step above ran without any modal window appearing.
        QVERIFY(answerer.seen().empty());
    }
};

QTEST_MAIN(LineBreakTest)
#include "LineBreakTest.moc"
