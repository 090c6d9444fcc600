// Fill Sheet from the label window, as the user goes: Make, Labels, a stock, Fill Sheet, the
// choices, and the sheet to a PDF file, to the word processor, or refused; on a private X
// server with a recorded opener.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <set>

#include "ModalAnswerer.h"
#include "PrintDialogAnswers.h"
#include "ProgramFixture.h"
#include "output/labels/LabelStocks.h"
#include "output/labels/LabelWindow.h"
#include "output/sheetwindow/FillSheetWindow.h"
#include "tests/output/print/PdfReading.h"
#include "tests/output/sheets/SheetReading.h"
#include "tests/support/TestFiles.h"

class FillSheetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QuietProgram> started_;
    TForm1* form_ = nullptr;
    TForm3* labels_ = nullptr;
    TFillSheet* fill_ = nullptr;

    QString DataFolder() const { return started_->home.dataFolder(); }

    // Labels, the size button, Fill Sheet; then fillIn works the Fill Sheet window, which is
    // closed afterwards, and so is the label window. Returns every modal window seen.
    std::vector<SeenModal> FillSheet(QRadioButton* size, const std::function<void()>& fillIn,
                                     const QString& pdf = {}) {
        // Each window is worked from a fresh event, so that the answerer, whose timer does not
        // fire again while it is answering, can answer the windows that this one opens.
        const auto later = [](QWidget* modal, const std::function<void()>& work) {
            QTimer::singleShot(0, modal, work);
        };
        std::set<QWidget*> answered;  // a window may be seen again as the one above it closes
        ModalAnswerer answerer([&](QWidget* modal) {
            if (!answered.insert(modal).second) return;
            if (modal == labels_) {
                later(modal, [&] {
                    size->setChecked(true);
                    labels_->FillSheet->click();
                    labels_->close();
                });
            } else if (modal == fill_) {
                later(modal, [&] {
                    fillIn();
                    fill_->close();
                });
            } else if (modal->objectName() == "PrintDialog1") {
                later(modal, [&, modal] {
                    QVERIFY(ChoosePdfFile(modal, pdf));
                    PressPrint(modal);
                });
            } else if (modal == fill_->SaveDialog) {
                later(modal, [&] {
                    // Typed into the name field, and Save, as the user does.
                    fill_->SaveDialog->findChild<QLineEdit*>("fileNameEdit")->setText(pdf);
                    static_cast<QDialog*>(fill_->SaveDialog)->accept();
                });
            } else {
                modal->close();
            }
        });
        form_->PrintLabels->click();
        return answerer.seen();
    }

  private slots:
    void init() {
        started_ = std::make_unique<QuietProgram>();
        form_ = &started_->form;
        labels_ = form_->otherWindows().labels;
        fill_ = labels_->FillSheetWindow;
        started_->Make("A00001B");
    }

    void cleanup() { started_.reset(); }

    // A sequence of 80 with mod-16 check characters on 5167: one page whose labels scan as the
    // command line's, the same page.
    void SequenceOf80ToPdfIsTheCommandLinesSheet() {
        const QTemporaryDir dir;
        const QString pdf = dir.filePath("window.pdf");
        QString summary;
        const auto seen = FillSheet(
            labels_->L1,
            [&] {
                fill_->Sequence->setChecked(true);
                fill_->CheckCharacter->setCurrentIndex(1);
                summary = fill_->Summary->text();
                fill_->SavePdf->click();
            },
            pdf);
        std::vector<QString> names;
        for (const SeenModal& modal : seen) names.push_back(modal.objectName);
        names.resize(3);
        QCOMPARE(names, (std::vector<QString>{"Form3", "FillSheet", "SaveDialog"}));
        QCOMPARE(seen[1].title, "Fill Sheet");
        QVERIFY2(summary.startsWith("80 codes on 1 sheet at 20 points: first A00001.B, last "
                                    "A00080"),
                 qPrintable(summary));
        QVERIFY(summary.contains("20 points used, the largest size that fits"));

        const QString cli = dir.filePath("cli.pdf");
        QCOMPARE(QProcess::execute(BARWICK_CLI, {"sheet", "--stock", "5167", "--from", "A00001B",
                                                 "--check", "mod16", cli}),
                 0);
        QCOMPARE(barwick::test::PdfPageCount(pdf), 1);
        const auto read = barwick::test::ReadSheetLabels(pdf, barwick::kLabelStocks[0], 300);
        QCOMPARE(read.size(), 80u);
        for (const auto& label : read)
            QCOMPARE(label.readings, barwick::test::EachReads(label.readings.zbar.value(0)));
        QCOMPARE(read.front().readings.zbar.value(0), "A00001.B");
        QCOMPARE(read, barwick::test::ReadSheetLabels(cli, barwick::kLabelStocks[0], 300));
        QCOMPARE(barwick::test::RasterisePdfPage(pdf, 100, 1),
                 barwick::test::RasterisePdfPage(cli, 100, 1));
    }

    // A code or a file name pasted with its line end, as from a spreadsheet cell, keeps only
    // what comes before the break, as the main window's fields do.
    void PastedLineBreaksAreCut() {
        QString first, list;
        FillSheet(labels_->L1, [&] {
            for (QLineEdit* field : {fill_->FirstCode, fill_->ListFile}) {
                field->setEnabled(true);
                field->clear();
                QGuiApplication::clipboard()->setText(
                    field == fill_->FirstCode ? "A00007B\r\nA00008B\n" : "/tmp/codes.txt\n");
                field->paste();
            }
            first = fill_->FirstCode->text();
            list = fill_->ListFile->text();
        });
        QCOMPARE(first, "A00007B");
        QCOMPARE(list, "/tmp/codes.txt");
    }

    // Print goes through the print dialog; Qt's printing to a PDF file stands in for the
    // printer: the page is drawn at the stock's geometry on the whole paper.
    void PrintDrawsTheSheetsOnThePrinter() {
        const QTemporaryDir dir;
        const QString pdf = dir.filePath("printed.pdf");
        FillSheet(
            labels_->L2,
            [&] {
                fill_->SameCode->setChecked(true);
                fill_->SkipLabels->setValue(30);
                fill_->CountLabels->setChecked(true);
                fill_->LabelCount->setValue(4);
                fill_->PrintSheet->click();
            },
            pdf);
        QCOMPARE(barwick::test::PdfPageCount(pdf), 2);
        const auto read = barwick::test::ReadSheetLabels(pdf, barwick::kLabelStocks[1], 300);
        QCOMPARE(read.size(), 64u);
        for (std::size_t i = 0; i < read.size(); ++i) {
            const bool filled = i >= 30 && i < 34;
            QCOMPARE(read[i].inked, filled);
            if (filled) QCOMPARE(read[i].readings, barwick::test::EachReads("A00001B"));
        }
    }

    // The filled template goes to a new file in the data folder, never over the stock's own,
    // and the word processor is asked to open it there.
    void WordProcessorGetsANewFile() {
        const QString folder = DataFolder();
        QVERIFY(QFile::copy(QString(BARWICK_TEMPLATES) + "/lb161.rtf", folder + "lb161.rtf"));
        const QByteArray stock = barwick::test::FileBytes(folder + "lb161.rtf");
        for (const char* name : {"lb161-sheet-1.rtf", "lb161-sheet-2.rtf"}) {
            FillSheet(labels_->L4, [&] {
                fill_->SameCode->setChecked(true);
                fill_->OpenRtf->click();
            });
            QVERIFY(QFileInfo::exists(folder + name));
            const auto& opened = started_->program.seams.opener.opened;
            QCOMPARE(opened.back(), std::make_pair(QString(name), QDir::cleanPath(folder)));
        }
        QCOMPARE(barwick::test::FileBytes(folder + "lb161.rtf"), stock);
        QVERIFY(barwick::test::FileBytes(folder + "lb161-sheet-1.rtf")
                    .contains("{\\f1\\fs44 A00001B}"));
    }

    // Refusals come in warning boxes and write nothing: Custom, a sequence that outgrows its
    // digits, a list with a bad line; the summary says the same before anything is asked.
    void RefusalsAreWarningsAndWriteNothing() {
        const QTemporaryDir dir;
        const QString list = dir.filePath("codes.txt");
        QVERIFY(barwick::test::PutFile(list, "A1B\nA2B\nA33\n"));

        auto seen = FillSheet(labels_->L9, [] { QFAIL("Fill Sheet opened for Custom"); });
        QCOMPARE(seen.back().objectName, "WarningMessage");
        QVERIFY(seen.back().text.startsWith("A sheet can be filled for the eight label stocks "));

        QString summary;
        seen = FillSheet(labels_->L1, [&] {
            fill_->FirstCode->setText("A98B");
            summary = fill_->Summary->text();
            fill_->SavePdf->click();
        });
        const QString outgrown =
            "Error: 80 codes from A98B by 1 outgrow its 2 digits; the last code that fits is A99B";
        QCOMPARE(summary, outgrown);
        QCOMPARE(seen.back().text, outgrown);

        seen = FillSheet(labels_->L1, [&] {
            fill_->ListCodes->setChecked(true);
            fill_->ListFile->setText(list);
            fill_->OpenRtf->click();
        });
        QCOMPARE(seen.back().text, list + ":3: Error: no legal stop character");
        QCOMPARE(QDir(DataFolder()).entryList({"*.rtf"}), QStringList());
        QVERIFY(started_->program.seams.opener.opened.empty());
    }
};

QTEST_MAIN(FillSheetTest)
#include "FillSheetTest.moc"
