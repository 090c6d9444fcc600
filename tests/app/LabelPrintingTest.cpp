// The label window as the main window's Labels command shows it, on the offscreen platform
// with a recorded opener: which template each size opens, the warnings when one is missing,
// the paste explanation, Return, and where the focus and the window go.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ModalAnswerer.h"
#include "ProgramFixture.h"
#include "output/labels/LabelWindow.h"

namespace {

// The text the paste explanation box must show, with its own line breaks, after a template opens
// while ExplainPaste is ticked.
const QString kHowToPaste =
    "To add your bar code to a label, place\nthe cursor in any label on the form,\nthen on the "
    "menu bar click on Edit, Paste\nor just enter a Ctrl-V.";

// The templates folder inside the private home. Both the missing-template messages and the
// opener's recorded folder use it.
QString Folder(const PrivateHome& home) {
    return home.path() + "/Documents/Barwick";
}

// The warning expected for any stock size, L1 to L8, whose file is absent.
QString StockMissing(const QString& file, const PrivateHome& home) {
    return "The label template " + file + " is missing from the folder\n" + Folder(home) +
           "\nPlease re-install this product.";
}

// The warning expected only for L9, the custom size, when custom.rtf is absent.
QString CustomMissing(const PrivateHome& home) {
    return "You have not yet defined a custom template. Make your\nown label template, name the "
           "file custom.rtf, and place\nthis file in the:\n" +
           Folder(home) + " folder.";
}

}  // namespace

class LabelPrintingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QuietProgram> started_;
    TForm1* form_ = nullptr;
    TForm3* labels_ = nullptr;

    // The opener records each request as a file name and folder pair instead of starting a
    // program, so tests compare that list.
    RecordingOpener& opener() const { return started_->program.seams.opener; }
    static QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
    // The tests judge only whether the file is there, so any short RTF body will do.
    void PutTemplate(const QString& file) const {
        QFile rtf(Folder(started_->home) + '/' + file);
        QVERIFY(rtf.open(QIODevice::WriteOnly));
        QVERIFY(rtf.write("{\\rtf1 labels}") > 0);
    }

  private slots:
    // Each test gets a new program in a new private home. The clipboard is primed with "before" so
    // a test can tell whether anything was copied. Make is run first so the Make guard does not
    // refuse. Focus goes to PointSize so a later move back to BarTextInput is visible.
    void init() {
        started_ = std::make_unique<QuietProgram>();
        form_ = &started_->form;
        labels_ = form_->otherWindows().labels;
        QGuiApplication::clipboard()->setText("before");
        started_->Make("A1234B");
        form_->PointSize->setFocus();
    }

    void cleanup() { started_.reset(); }

    void PrintLabelsOpensTheChosenTemplate_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("explain");

        // Indexed by button: files[i] belongs to button L(i+1), so L1 is lb167.rtf and L9 is
        // custom.rtf.
        const char* const files[] = {"lb167.rtf", "lb570.rtf", "lb060.rtf",
                                     "lb161.rtf", "lb162.rtf", "lb197.rtf",
                                     "lb163.rtf", "lb164.rtf", "custom.rtf"};
        // Two rows per button, with the template present and absent, both with the explanation
        // ticked. This makes 18 rows before the two below.
        for (int i = 0; i < 9; ++i) {
            const QString button = QString("L%1").arg(i + 1);
            QTest::addRow("%s opens %s", qPrintable(button), files[i])
                << button << files[i] << true << true;
            QTest::addRow("%s without %s", qPrintable(button), files[i])
                << button << files[i] << false << true;
        }
        // Two rows with the explanation off: one present, where no box is expected at all, and one
        // missing, where only the warning is expected.
        QTest::newRow("no explanation") << "L4"
                                        << "lb161.rtf" << true << false;
        QTest::newRow("missing, no explanation") << "L9"
                                                 << "custom.rtf" << false << false;
    }

    void PrintLabelsOpensTheChosenTemplate() {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(bool, present);
        QFETCH(bool, explain);
        if (present) PutTemplate(file);
        labels_->findChild<QRadioButton*>(button)->setChecked(true);
        labels_->ExplainPaste->setChecked(explain);

        // With no handler, the answerer closes every modal window it sees and records it.
        ModalAnswerer answerer;
        labels_->PrintLabelsClick();

        QStringList expected;
        // A missing template gives exactly one warning and no explanation, because nothing was
        // opened to paste into.
        if (!present)
            expected << (button == "L9" ? CustomMissing(started_->home)
                                        : StockMissing(file, started_->home));
        if (present && explain) expected << kHowToPaste;
        QStringList shown;
        for (const SeenModal& box : answerer.seen()) {
            shown << box.text;
            QCOMPARE(box.title, "Warning");
            QCOMPARE(box.icon, QMessageBox::Warning);
            // Every box is placed 100 pixels right of and below the main window's corner.
            QCOMPARE(box.position, form_->pos() + QPoint(100, 100));
        }
        QCOMPARE(shown, expected);
        using Opened = std::vector<std::pair<QString, QString>>;
        const Opened opened = present ? Opened{{file, Folder(started_->home)}} : Opened{};
        QCOMPARE(opener().opened, opened);
        // The data with two trailing spaces, as in the sample. It is checked in the missing rows
        // too, so the copy has to happen whether or not the template exists.
        QCOMPARE(ClipboardText(), "A1234B  ");  // copied before the template is looked for
        QCOMPARE(form_->focusWidget(), form_->BarTextInput);
    }

    // ExitLabels leaves the clipboard at "before" and opens nothing, yet still returns focus to
    // the data field.
    void ReturnCopiesAndOpensNothing() {
        PutTemplate("lb161.rtf");
        labels_->ExitLabels->click();
        QVERIFY(opener().opened.empty());
        QCOMPARE(ClipboardText(), "before");
        QCOMPARE(form_->focusWidget(), form_->BarTextInput);
    }

    // The whole road: Labels, a size, Print Labels, the explanation box; then the window has
    // closed and the data field has the focus in the main window.
    void LabelsCommandShowsTheWindowBesideTheMainWindow() {
        PutTemplate("lb163.rtf");
        form_->move(200, 150);
        bool activated = false;
        QPoint placed;
        // The label window is itself modal, so the answerer is the only place to work it. Anything
        // else, such as the explanation box, is closed.
        ModalAnswerer answerer([&](QWidget* modal) {
            if (modal != labels_) {
                modal->close();
                return;
            }
            labels_->L7->setChecked(true);
            // Deferred to a fresh event so the window is shown and active before its position is
            // read and Print Labels is pressed.
            QTimer::singleShot(0, labels_, [&] {
                activated = QTest::qWaitForWindowActive(labels_);
                placed = labels_->pos();
                labels_->PrintLabels->click();
            });
        });
        form_->PrintLabels->click();

        QCOMPARE(answerer.names(), (std::vector<QString>{"Form3", "WarningMessage"}));
        QCOMPARE(answerer.seen().front().title, "Label Printing");
        QVERIFY(activated);
        // With the main window at (200, 150), the label window lands at (280, 175), which is 80
        // pixels right and 25 down.
        QCOMPARE(placed, QPoint(280, 175));
        QCOMPARE(answerer.seen().back().text, kHowToPaste);
        QVERIFY(!labels_->isVisible());
        QCOMPARE(opener().opened.size(), 1u);
        QCOMPARE(opener().opened.front().first, "lb163.rtf");
        QCOMPARE(form_->focusWidget(), form_->BarTextInput);
    }

    // Each row's count and stock number stand level with its size button, inside the frames.
    void ColumnsLineUpWithTheSizeButtons() {
        labels_->show();
        QVERIFY(QTest::qWaitForWindowExposed(labels_));
        const QRadioButton* buttons[] = {labels_->L1, labels_->L2, labels_->L3,
                                         labels_->L4, labels_->L5, labels_->L6,
                                         labels_->L7, labels_->L8, labels_->L9};
        const char* const texts[][2] = {{"80", "5167"}, {"32", "6570"}, {"30", "5160"},
                                        {"20", "5161"}, {"14", "5162"}, {"12", "5197"},
                                        {"10", "5163"}, {"6", "5164"},  {"User defined", "---"}};
        // Finds a label by its exact text. If none matches it returns an empty rectangle, which no
        // frame contains, so a missing text fails the check.
        auto textOf = [&](const QString& text) {
            for (QLabel* label : labels_->findChildren<QLabel*>())
                if (label->text() == text) return label->geometry();
            return QRect();
        };
        for (int row = 0; row < 9; ++row) {
            const QRect button = buttons[row]->geometry();
            QVERIFY(labels_->Label->geometry().contains(button));
            const QRect perSheet = textOf(texts[row][0]);
            const QRect number = textOf(texts[row][1]);
            QVERIFY2(labels_->GroupBox1->geometry().contains(perSheet), texts[row][0]);
            QVERIFY2(labels_->GroupBox2->geometry().contains(number), texts[row][1]);
            // Level means the centres differ by at most one pixel vertically.
            QVERIFY(qAbs(perSheet.center().y() - button.center().y()) <= 1);
            QVERIFY(qAbs(number.center().y() - button.center().y()) <= 1);
        }
        labels_->close();
    }
};

QTEST_MAIN(LabelPrintingTest)
#include "LabelPrintingTest.moc"
