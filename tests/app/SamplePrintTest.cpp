// The Sample command as the user meets it: the print dialog, printing to a PDF file, and
// what the page shows when the user changed things after the last Make.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "ModalAnswerer.h"
#include "PrintDialogAnswers.h"
#include "ProgramFixture.h"
#include "tests/output/print/PdfReading.h"

class SamplePrintTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QuietProgram> started_;
    TForm1* form_ = nullptr;
    QTemporaryDir output_;

    QString PdfPath() const { return output_.filePath("sample.pdf"); }

  private slots:
    void initTestCase() { QApplication::setApplicationDisplayName("Make a Codabar bar code"); }
    void init() {
        started_ = std::make_unique<QuietProgram>();
        form_ = &started_->form;
        QFile::remove(PdfPath());
    }
    void cleanup() { started_.reset(); }

    void CancelledDialogPrintsNothing() {
        started_->Make("A1234B");
        ModalAnswerer answerer([this](QWidget* dialog) {
            QVERIFY(ChoosePdfFile(dialog, PdfPath()));
            qobject_cast<QDialog*>(dialog)->reject();
        });
        form_->PrintButtonClick->click();
        QCOMPARE(answerer.names(), std::vector<QString>{"PrintDialog1"});
        QVERIFY(!QFile::exists(PdfPath()));
        QCOMPARE(form_->BarCodeOut->toPlainText(), "A1234B  ");
        QCOMPARE(form_->focusWidget(), form_->BarTextInput);
    }

    // The data line shows the data field as it is; the samples the bar code made last, in
    // the family and spacing ticked now.
    void PageFollowsTheFieldsAsTheyAreNow() {
        started_->Make("A1234B");
        form_->BarTextInput->setText("B999C");
        form_->RadioButton2->click();
        form_->SizeF->click();
        ModalAnswerer answerer([this](QWidget* dialog) {
            QVERIFY(ChoosePdfFile(dialog, PdfPath()));
            PressPrint(dialog);
        });
        form_->PrintButtonClick->click();
        QCOMPARE(answerer.names(), std::vector<QString>{"PrintDialog1"});
        QCOMPARE(form_->focusWidget(), form_->BarTextInput);

        const auto words = barwick::test::PdfWords(PdfPath());
        QVERIFY2(!words.empty(), "nothing printed");
        const auto rowTop = [&](int row) {
            const double lineHeight = 239 * 72.0 / 1200;                // the printer's 1200 dpi
            return words.front().topLeft.y() + (row - 2) * lineHeight;  // from the maker's row
        };
        QCOMPARE(barwick::test::LineAt(words, rowTop(11)), "Codabar data: B999C");
        QCOMPARE(barwick::test::LineAt(words, rowTop(13)), "16 points: A1234B");
        QCOMPARE(barwick::test::LineAt(words, rowTop(37)), "36 points: A1234B");
        QVERIFY(barwick::test::PdfFonts(PdfPath()).contains("Tarnwick-fHR"));
    }
};

QTEST_MAIN(SamplePrintTest)
#include "SamplePrintTest.moc"
