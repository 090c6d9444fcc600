// The main window's commands on the offscreen platform: Make, the error routine, the
// restyling of the sample, the point-size rules, the guards and where the focus goes.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "ModalAnswerer.h"
#include "ProgramFixture.h"

// Each test drives the main window's widgets directly. It checks the sample text, its
// per-character styles, the recorded beeps, the opener's list and where focus ends up.
class MainWindowCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QuietProgram> started_;
    TForm1* form_ = nullptr;
    Program* program_ = nullptr;

    // Runs Make through the fixture with the given data.
    void Make(const QString& data) const { started_->Make(data); }

    template <typename Control>
    Control* Find(const QString& name) const {
        // Looks a control up by its object name, as the data rows give them.
        return form_->findChild<Control*>(name);
    }

  private slots:

    // A fresh program per test, so beep counts, opened files and settings start empty in each.
    void init() {
        started_ = std::make_unique<QuietProgram>();
        form_ = &started_->form;
        program_ = &started_->program;
    }

    void cleanup() { started_.reset(); }

    void MakeShowsBarCodeOrMessage_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("type");
        // A style reads as font name, then a slash, then points, for example "Tarnwick d HR/22".
        QTest::addColumn<QString>("letter");  // empty: no size ticked
        QTest::addColumn<QString>("pointSize");
        QTest::addColumn<QString>("barText");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("beeps");

        QTest::newRow("standard D") << "A1234B"
                                    << "RadioButton1"
                                    << "SizeD"
                                    << "22"
                                    << "A1234B"
                                    << "A1234B  "
                                    << "Tarnwick d/22" << 0;
        QTest::newRow("human readable A, lower case kept") << "a1234b"
                                                           << "RadioButton2"
                                                           << "SizeA"
                                                           << "30"
                                                           << "a1234b"
                                                           << "a1234b  "
                                                           << "Tarnwick a HR/30" << 0;
        // With no size ticked, Make falls back to the "f" face.
        QTest::newRow("no size ticked gives F") << "A1234B"
                                                << "RadioButton1"
                                                << ""
                                                << "18"
                                                << "A1234B"
                                                << "A1234B  "
                                                << "Tarnwick f/18" << 0;
        // Empty data gives the error text in Arial 12 and one beep, and no bar code is made.
        QTest::newRow("empty data") << ""
                                    << "RadioButton1"
                                    << "SizeD"
                                    << "22"
                                    << ""
                                    << "Error:- bar code must be at least 3 characters"
                                    << "Arial/12" << 1;
        QTest::newRow("illegal character") << "A12 3B"
                                           << "RadioButton2"
                                           << "SizeB"
                                           << "22"
                                           << ""
                                           << "Error: input character \" \" not legal in codabar"
                                           << "Arial/12" << 1;
    }

    void MakeShowsBarCodeOrMessage() {
        QFETCH(QString, data);
        QFETCH(QString, type);
        QFETCH(QString, letter);
        QFETCH(QString, pointSize);
        Find<QRadioButton>(type)->setChecked(true);
        if (!letter.isEmpty()) {
            Find<QRadioButton>(letter)->setChecked(true);
        } else {
            for (QRadioButton* size : form_->Size->findChildren<QRadioButton*>()) {
                // An auto-exclusive radio button cannot be unchecked while it is the checked one
                // in its group, so exclusivity is switched off first.
                size->setAutoExclusive(false);
                size->setChecked(false);
            }
        }
        form_->PointSize->setEditText(pointSize);
        // Seeded with "earlier" so the error rows show that a failed Make empties it.
        form_->BarTextOut->setText("earlier");
        // Focus is put elsewhere so the check below shows that Make moves it to the data field.
        form_->PrintButtonClick->setFocus();

        Make(data);

        QFETCH(QString, barText);
        QFETCH(QString, sample);
        QFETCH(QString, style);
        QFETCH(int, beeps);
        QCOMPARE(form_->BarTextOut->text(), barText);
        QCOMPARE(form_->BarCodeOut->toPlainText(), sample);
        // Every character of the sample, trailing spaces included, carries the one style. For
        // example, "A1234B  " has eight characters and eight matching styles.
        QCOMPARE(SampleStyles(form_->BarCodeOut), Repeated(style, int(sample.size())));
        // A bar code counts as made exactly when Make did not beep.
        QCOMPARE(form_->BarCodeMade(), beeps == 0);
        QCOMPARE(program_->seams.beeper.beeps, beeps);
        QCOMPARE(program_->focus(), form_->BarTextInput);
        QCOMPARE(form_->BarTextInput->text(), data);  // the data field keeps what was typed
    }

    void MakeWithBadPointSizeChangesNothingAndReports() {
        Make("A1234B");
        form_->PointSize->setEditText("2x");
        ModalAnswerer answerer;
        // The point size "2x" stops this Make before the new data is used. One critical box is
        // shown, and the earlier bar code and sample stay as they were.
        Make("B999C");
        QCOMPARE(answerer.seen().size(), 1u);
        const SeenModal report = answerer.seen().front();
        QCOMPARE(report.title, "Make a Codabar bar code");
        QCOMPARE(report.icon, QMessageBox::Critical);
        QCOMPARE(report.text, "''2x'' is not a valid integer value.");
        QCOMPARE(form_->BarTextOut->text(), "A1234B");
        QCOMPARE(form_->BarCodeOut->toPlainText(), "A1234B  ");
        QVERIFY(form_->BarCodeMade());
    }

    // Each guarded command, its refusal text, and the one modal window it opens once a bar code
    // exists.
    void GuardsRefuseUntilMade_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("window");  // shown modally once a bar code is made
        QTest::newRow("Copy") << "CopyButtonClick"
                              << "Error: Nothing to copy to clip board, click \"Make\" first"
                              << "WarningBox";
        QTest::newRow("Labels") << "PrintLabels"
                                << "Error: click \"Make\" before printing labels"
                                << "Form3";
        QTest::newRow("Sample") << "PrintButtonClick"
                                << "Error: Must click \"Make\" before printing a sample"
                                << "PrintDialog1";
        QTest::newRow("Export") << "BuildGraphic"
                                << "Error: Click the \"Make\" button before exporting a graphic"
                                << "Convert2";
    }

    // Traced: the first refused click gives 1 beep. The good Make adds none. The failed
    // Make("A1234") gives the second beep and the refused click after it the third, which is why 3
    // beeps are expected. Only the one window from the middle click is ever shown.
    void GuardsRefuseUntilMade() {
        QFETCH(QString, command);
        QFETCH(QString, message);
        QFETCH(QString, window);
        ModalAnswerer answerer;
        QPushButton* const button = Find<QPushButton>(command);

        button->click();  // nothing made yet
        QCOMPARE(form_->BarCodeOut->toPlainText(), message);
        QCOMPARE(program_->seams.beeper.beeps, 1);

        Make("A1234B");
        button->click();
        const std::vector<QString> shown{window};
        QCOMPARE(answerer.names(), shown);
        QCOMPARE(form_->BarCodeOut->toPlainText(), "A1234B  ");

        Make("A1234");  // a failed Make clears the earlier bar code
        QVERIFY(!form_->BarCodeMade());
        button->click();
        QCOMPARE(form_->BarCodeOut->toPlainText(), message);
        QCOMPARE(form_->BarTextOut->text(), "");
        QCOMPARE(answerer.names(), shown);
        QCOMPARE(program_->seams.beeper.beeps, 3);
        QCOMPARE(program_->focus(), form_->BarTextInput);
    }

    // Editing the data field alone does not clear the made bar code or its string.
    void NewDataWithoutMakeKeepsTheEarlierBarCode() {
        Make("A1234B");
        form_->BarTextInput->setText("C55D");
        QVERIFY(form_->BarCodeMade());
        QCOMPARE(form_->BarTextOut->text(), "A1234B");
    }

    void RestylingChangesOnlyTheBarCodeRun() {
        form_->RadioButton1->setChecked(true);
        Make("A1234B");
        form_->RadioButton2->click();
        // Only the six characters of the bar code run take the new style. The two trailing spaces
        // keep the style Make gave them.
        QCOMPARE(SampleStyles(form_->BarCodeOut),
                 Repeated("Tarnwick d HR/22", 6) + Repeated("Tarnwick d/22", 2));
        form_->SizeE->click();
        form_->PointSize->setCurrentIndex(9);
        // setCurrentIndex does not emit activated, so the signal is sent by hand as a list choice
        // would send it. The tenth entry gives 42 points.
        emit form_->PointSize->activated(9);  // chosen from the list
        QCOMPARE(SampleStyles(form_->BarCodeOut),
                 Repeated("Tarnwick e HR/42", 6) + Repeated("Tarnwick d/22", 2));
        QCOMPARE(program_->focus(), form_->BarTextInput);
    }

    void RestylingFindsTheFirstOccurrenceOnly() {
        Make("A1234B");
        QTextCursor end(form_->BarCodeOut->document());
        end.movePosition(QTextCursor::End);
        // A second copy of the bar code text is appended with the cursor's current style.
        end.insertText("A1234B");
        form_->SizeA->click();
        // Only the first six characters are restyled. The remaining eight, the two spaces and the
        // appended copy, keep the old style.
        QCOMPARE(SampleStyles(form_->BarCodeOut),
                 Repeated("Tarnwick a HR/22", 6) + Repeated("Tarnwick d HR/22", 8));
    }

    void RestylingWithoutBarCodeChangesNothing() {
        // With no bar code made there is nothing to restyle, yet focus still returns to the data
        // field.
        form_->SizeB->click();
        QVERIFY(form_->BarCodeOut->toPlainText().isEmpty());
        QCOMPARE(program_->focus(), form_->BarTextInput);

        Make("A1234B");
        // The restyle looks for the string field's text in the sample. "B4321A" is not there, so
        // all eight characters keep the size b style from Make.
        form_->BarTextOut->setText("B4321A");  // the user edited the string field
        form_->SizeF->click();
        QCOMPARE(SampleStyles(form_->BarCodeOut), Repeated("Tarnwick b HR/22", 8));
    }

    // Rows give the typed text, whether focus then moves on to the data field, and the points of
    // the bar code run afterwards.
    void PointSizeMovesOnFromEighteen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("movesOn");
        QTest::addColumn<int>("points");  // of the bar code run afterwards
        QTest::newRow("one character") << "2" << false << 22;
        QTest::newRow("twenty-four") << "24" << true << 24;
        QTest::newRow("twelve is below 18") << "12" << false << 22;
        QTest::newRow("seventeen") << "17" << false << 22;
        QTest::newRow("eighteen") << "18" << true << 18;
        QTest::newRow("no upper bound") << "400" << true << 400;
        // A leading "$" is read as hexadecimal, so "$20" gives 32 points.
        QTest::newRow("hexadecimal") << "$20" << true << 32;
    }

    void PointSizeMovesOnFromEighteen() {
        QFETCH(QString, typed);
        QFETCH(bool, movesOn);
        QFETCH(int, points);
        Make("A1234B");
        form_->PointSize->setFocus();
        form_->PointSize->lineEdit()->clear();
        // Typed one key at a time. For "24" the first key "2" alone does not move on, and the
        // second key does. Rows that do not move on keep the earlier 22 points.
        QTest::keyClicks(form_->PointSize->lineEdit(), typed);
        QCOMPARE(program_->focus(), movesOn ? static_cast<QWidget*>(form_->BarTextInput)
                                            : static_cast<QWidget*>(form_->PointSize));
        QCOMPARE(SampleStyles(form_->BarCodeOut).front(), QString("Tarnwick d HR/%1").arg(points));
    }

    void LeavingThePointSizeRestylesAtAnyWholeNumber() {
        Make("A1234B");
        // The window must be active for the focus changes below to deliver focus events, and
        // leaving the box depends on them.
        QVERIFY(QTest::qWaitForWindowActive(form_));
        form_->PointSize->setFocus();
        form_->PointSize->lineEdit()->clear();
        QTest::keyClicks(form_->PointSize->lineEdit(), "12");
        QCOMPARE(program_->focus(), form_->PointSize);
        // Leaving the box restyles even at 12, below the threshold that moves on while typing, and
        // then hands focus to the data field.
        form_->BarTextOut->setFocus(Qt::MouseFocusReason);
        QCOMPARE(SampleStyles(form_->BarCodeOut).front(), "Tarnwick d HR/12");
        QCOMPARE(program_->focus(), form_->BarTextInput);
    }

    // No completion from the list: "5" stays 5 rather than becoming 50, and leaving the box
    // restyles at what was typed.
    void TypedDigitsStayAsTyped() {
        Make("A1234B");
        QVERIFY(QTest::qWaitForWindowActive(form_));
        // Single digits only. Each must stay as typed in the box and style the run at exactly that
        // size.
        for (const QString digit : {"5", "1", "4", "2"}) {
            form_->PointSize->setFocus();
            form_->PointSize->lineEdit()->clear();
            QTest::keyClicks(form_->PointSize->lineEdit(), digit);
            QCOMPARE(form_->PointSize->currentText(), digit);
            QCOMPARE(program_->focus(), form_->PointSize);
            form_->BarTextOut->setFocus(Qt::MouseFocusReason);
            QCOMPARE(SampleStyles(form_->BarCodeOut).front(), "Tarnwick d HR/" + digit);
        }
    }

    void PointSizeThatIsNoNumberIsReported() {
        Make("A1234B");
        form_->PointSize->setFocus();
        form_->PointSize->lineEdit()->clear();
        ModalAnswerer answerer;
        // The report comes as the "x" is typed. It is shown once, the run keeps 22 points and
        // focus stays in the box.
        QTest::keyClicks(form_->PointSize->lineEdit(), "2x");
        QCOMPARE(answerer.seen().size(), 1u);
        QCOMPARE(answerer.seen().front().text, "''2x'' is not a valid integer value.");
        QCOMPARE(SampleStyles(form_->BarCodeOut).front(), "Tarnwick d HR/22");
        QCOMPARE(program_->focus(), form_->PointSize);
    }

    void HelpAndWebLinkGoToTheDesktop() {
        const QString help = TForm1::kHelpFile;
        // F1, Ctrl+Shift+F1, the Help button and a click on the link each make one request. That
        // gives three help requests, then the web address, all with an empty folder.
        QTest::keyClick(form_->BarTextInput, Qt::Key_F1);
        QTest::keyClick(form_->BarTextInput, Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier);
        form_->HelpButtonClick->click();
        QTest::mouseClick(form_->StaticText2, Qt::LeftButton);
        using Opened = std::vector<std::pair<QString, QString>>;
        QCOMPARE(program_->seams.opener.opened,
                 (Opened{{help, ""}, {help, ""}, {help, ""}, {TForm1::kWebAddress, ""}}));
        QCOMPARE(program_->focus(), form_->BarTextInput);
    }

    void WebLinkOpensOnALeftClickOnly() {
        QLabel* const link = form_->StaticText2;
        const QPoint on = link->rect().center();
        // A point 40 pixels past the link's right edge, level with its centre, for the drag-off
        // case.
        const QPoint off(link->width() + 40, on.y());
        const struct {
            const char* name;
            std::function<void()> mouse;
            std::size_t opens;
        } cases[] = {
            {"right click", [&] { QTest::mouseClick(link, Qt::RightButton, {}, on); }, 0},
            {"middle click", [&] { QTest::mouseClick(link, Qt::MiddleButton, {}, on); }, 0},
            {"dragged off before release",
             [&] {
                 QTest::mousePress(link, Qt::LeftButton, {}, on);
                 QTest::mouseMove(link, off);
                 QTest::mouseRelease(link, Qt::LeftButton, {}, off);
             },
             0},
            {"release only", [&] { QTest::mouseRelease(link, Qt::LeftButton, {}, on); }, 0},
            {"left click", [&] { QTest::mouseClick(link, Qt::LeftButton, {}, on); }, 1},
        };
        for (const auto& c : cases) {
            // Cleared before each case, so each count belongs to that case alone.
            program_->seams.opener.opened.clear();
            c.mouse();
            // Only a full left click on the link opens it. Other buttons, a release alone, or a
            // press dragged off before release open nothing.
            QVERIFY2(program_->seams.opener.opened.size() == c.opens, c.name);
        }
    }

    void AboutAndTipsOpenTheirWindows() {
        ModalAnswerer answerer;
        // The first click opens Form2 and the second Tip, each as a modal window the answerer
        // closes.
        form_->SpeedButton2->click();
        form_->ShowTip->click();
        QCOMPARE(answerer.names(), (std::vector<QString>{"Form2", "Tip"}));
        QCOMPARE(program_->focus(), form_->BarTextInput);
    }

    void TipCheckBoxWritesItsStateAndShapesTheTipsButton() {
        // The box starts unticked, so the first click stores "1" and the second "0". The Tips
        // button's autoRaise is the opposite of the stored state.
        form_->TipCheckBox->click();
        QCOMPARE(SettingsValue(started_->home, "TipoftheDay", "Enabled"), "1");
        QVERIFY(!form_->ShowTip->autoRaise());
        form_->TipCheckBox->click();
        QCOMPARE(SettingsValue(started_->home, "TipoftheDay", "Enabled"), "0");
        QVERIFY(form_->ShowTip->autoRaise());
        QCOMPARE(program_->focus(), form_->BarTextInput);
    }

    void EnterInTheDataFieldDoesNotMake() {
        form_->BarTextInput->setText("A1234B");
        // Return in the data field must not run Make.
        QTest::keyClick(form_->BarTextInput, Qt::Key_Return);
        QVERIFY(!form_->BarCodeMade());
    }

    void TabVisitsTheControlsInOrder() {
        const std::vector<QWidget*> expected = {form_->BarTextInput,    form_->BarTextOut,
                                                form_->BarCodeOut,      form_->PrintButtonClick,
                                                form_->CopyButtonClick, form_->BitBtn1,
                                                form_->RadioButton1,    form_->RadioButton2,
                                                form_->SizeA,           form_->SizeB,
                                                form_->SizeC,           form_->SizeD,
                                                form_->SizeE,           form_->SizeF,
                                                form_->PointSize,       form_->TipCheckBox,
                                                form_->HelpButtonClick, form_->PrintLabels,
                                                form_->BuildGraphic};
        std::vector<QWidget*> chain;
        QWidget* widget = form_->BarTextInput;
        do {
            // Counts only widgets in the main window that take Tab focus and have no focus proxy,
            // so each control appears once.
            if (widget->window() == form_ && (widget->focusPolicy() & Qt::TabFocus) &&
                !widget->focusProxy())
                chain.push_back(widget);
            widget = widget->nextInFocusChain();
        } while (widget != form_->BarTextInput && chain.size() < 40);
        QCOMPARE(chain, expected);
    }
};

QTEST_MAIN(MainWindowCommandsTest)
#include "MainWindowCommandsTest.moc"
