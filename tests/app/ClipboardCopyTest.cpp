// The Copy command on the offscreen platform's clipboard: the clipboard warning box, and the
// sample view's whole content as RTF and plain text.
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ModalAnswerer.h"
#include "ProgramFixture.h"
#include "app/ClipboardWarningBox.h"
#include "app/rtf/ClipboardData.h"

// Each test gets a fresh QuietProgram in init, which it releases in cleanup. The clipboard is
// seeded with "before", so a copy that never happens stays visible.
class ClipboardCopyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QuietProgram> started_;
    // form_ and program_ point into started_ and are valid only between init and cleanup.
    TForm1* form_ = nullptr;
    Program* program_ = nullptr;

    void Make(const QString& data) const { started_->Make(data); }
    static QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
    static QByteArray ClipboardRtf() {
        return QGuiApplication::clipboard()->mimeData()->data("text/rtf");
    }

  private slots:
    void init() {
        started_ = std::make_unique<QuietProgram>();
        form_ = &started_->form;
        program_ = &started_->program;
        QGuiApplication::clipboard()->setText("before");
    }

    void cleanup() { started_.reset(); }

    // Neither copy reaches the clipboard or opens a modal window; the sample view shows the copy's
    // error text instead.
    void CopyBeforeMakeLeavesTheClipboard() {
        ModalAnswerer answerer;
        form_->CopyButtonClick->click();
        Make("A1");
        form_->CopyButtonClick->click();
        QCOMPARE(ClipboardText(), "before");
        QCOMPARE(form_->BarCodeOut->toPlainText(),
                 "Error: Nothing to copy to clip board, click \"Make\" first");
        QVERIFY(answerer.seen().empty());
    }

    void WarningBoxShowsUntilSwitchedOff() {
        Make("A1234B");
        ModalAnswerer answerer;  // closes with the close box: the copy goes ahead
        form_->CopyButtonClick->click();
        QCOMPARE(answerer.names(), std::vector<QString>{"WarningBox"});
        QCOMPARE(answerer.seen().front().title, "Clip Board Warning");
        // The copy holds the sample view's text: the data followed by two spaces.
        QCOMPARE(ClipboardText(), "A1234B  ");

        // The clipboard is reseeded, so the second copy has to write it again.
        QGuiApplication::clipboard()->setText("before");
        form_->otherWindows().warningBox->NoWarningBox->setChecked(true);
        form_->CopyButtonClick->click();
        // Still one box: once the check box is ticked, the copy goes ahead without one.
        QCOMPARE(answerer.seen().size(), 1u);
        QCOMPARE(ClipboardText(), "A1234B  ");
    }

    // The box opens with the focus on OK: Enter and Space both press it, and Space does not
    // tick the check box.
    void OkPressedFromTheKeyboard_data() {
        // Each row runs the test once with its key code.
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void OkPressedFromTheKeyboard() {
        QFETCH(int, key);
        Make("A1234B");
        TWarningBox* const box = form_->otherWindows().warningBox;
        for (int copy = 0; copy < 2; ++copy) {  // a later showing starts on OK again
            QWidget* focused = nullptr;
            ModalAnswerer answerer([&](QWidget* modal) {
                focused = modal->focusWidget();
                QTest::keyClick(focused ? focused : modal, Qt::Key(key));
                if (modal->isVisible()) modal->close();  // the key missed: fail, not hang
            });
            form_->CopyButtonClick->click();
            QCOMPARE(answerer.seen().size(), 1u);
            QCOMPARE(focused, box->OKBtn);
            // The key pressed OK: the dialog was accepted and the check box was left unticked.
            QCOMPARE(box->result(), int(QDialog::Accepted));
            QVERIFY(!box->NoWarningBox->isChecked());
            QCOMPARE(ClipboardText(), "A1234B  ");
            // Leaving the focus on the check box checks that the next showing moves it back to OK.
            box->NoWarningBox->setFocus();  // where a user may leave it
        }
    }

    void ClipboardCarriesFontsAndSizesOfTheRuns() {
        form_->otherWindows().warningBox->NoWarningBox->setChecked(true);
        form_->RadioButton1->setChecked(true);
        Make("A1234B");
        form_->RadioButton2->click();  // restyles the bar code, not the two spaces
        form_->CopyButtonClick->click();

        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        const QByteArray rtf = ClipboardRtf();
        // RTF sizes are in half-points, so \fs44 is 22 points. The bar code and the trailing
        // spaces use different font-table entries.
        QVERIFY2(rtf.contains("{\\f0\\fnil Tarnwick d HR;}{\\f1\\fnil Tarnwick d;}"), rtf);
        QVERIFY2(rtf.contains("\\f0\\fs44 A1234B\\f1\\fs44   }"), rtf);
        // Every RTF MIME type the copy offers carries the same bytes.
        for (const char* type : barwick::rtf::kRtfMimeTypes) QCOMPARE(data->data(type), rtf);
        QCOMPARE(data->text(), "A1234B  ");

        // The copy selects the whole sample but leaves the focus on the input field.
        QCOMPARE(form_->BarCodeOut->textCursor().selectedText(), "A1234B  ");
        QCOMPARE(program_->focus(), form_->BarTextInput);
    }

    void WhatTheUserTypedIntoTheSampleIsCopied() {
        form_->otherWindows().warningBox->NoWarningBox->setChecked(true);
        Make("A1234B");
        // Appends a run in another font and a second paragraph after the bar code, as a user's own
        // edits would be.
        QTextCursor end(form_->BarCodeOut->document());
        end.movePosition(QTextCursor::End);
        QTextCharFormat arial;
        arial.setFontFamilies(QStringList{"Arial"});
        arial.setFontPointSize(10);
        end.insertText("{note}", arial);
        end.insertBlock();
        end.insertText(QString::fromUtf8("\xc3\xa9t\xc3\xa9"), arial);
        form_->CopyButtonClick->click();

        QCOMPARE(ClipboardText(), QString::fromUtf8("A1234B  {note}\n\xc3\xa9t\xc3\xa9"));
        const QByteArray rtf = ClipboardRtf();
        QVERIFY2(rtf.contains("\\f1\\fs20 \\{note\\}\\par\n\\u233?t\\u233?}"), rtf);
    }

    // HTML pasted into the sample view sizes its text in pixels (a CSS pixel is 1/96 inch);
    // the copy gives those runs their size in half-points.
    void PastedHtmlSizedInPixelsIsCopiedInHalfPoints() {
        form_->otherWindows().warningBox->NoWarningBox->setChecked(true);
        Make("A1234B");
        auto* html = new QMimeData;
        html->setHtml(
            "<span style=\"font-family:Arial; font-size:16px\">a</span>"
            "<span style=\"font-family:Arial; font-size:13px\">b</span>"
            "<span style=\"font-family:Arial; font-size:40px\">c</span>");
        QGuiApplication::clipboard()->setMimeData(html);
        form_->BarCodeOut->setFocus();
        form_->BarCodeOut->moveCursor(QTextCursor::End);
        QTest::keyClick(form_->BarCodeOut, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form_->BarCodeOut->toPlainText(), "A1234B  abc");
        form_->CopyButtonClick->click();

        const QByteArray rtf = ClipboardRtf();
        // A CSS pixel is 0.75 points: 16px is 12pt (\fs24), 13px is 9.75pt, which rounds to \fs20,
        // and 40px is 30pt (\fs60).
        QVERIFY2(rtf.contains("\\fs24 a\\f1\\fs20 b\\f1\\fs60 c}"), rtf);
        // Qt reports a pixel-sized font's point size as -1; a negative size must never reach the
        // RTF.
        QVERIFY2(!rtf.contains("\\fs-"), rtf);
    }
};

// Creates the application object the widgets need and runs each private slot as a test, with init
// before it and cleanup after it.
QTEST_MAIN(ClipboardCopyTest)
#include "ClipboardCopyTest.moc"
