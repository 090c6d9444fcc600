#pragma once
// The main window: the data field, Make and the four commands that work on the bar code
// made, the font choices, and the start-up and close sequences.
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "encoding/FontFamily.h"
#include "shell/Maker.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolButton;
class TForm2;
class TForm3;
class TForm4;
class TTip;
class TWarningBox;

namespace barwick {
class Beeper;
class Clock;
class Opener;
}  // namespace barwick

// What the main window asks of the desktop; tests put recorders in their place.
struct MainWindowServices {
    barwick::Opener& opener;
    const barwick::Clock& clock;
    barwick::Beeper& beeper;
};

// The windows that the main window shows; it owns them.
struct OtherWindows {
    TWarningBox* warningBox = nullptr;
    TForm2* about = nullptr;
    TTip* tip = nullptr;
    TForm3* labels = nullptr;
    QDialog* exportWindow = nullptr;
    TForm4* reminder = nullptr;
};

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    static constexpr const char* kWebAddress = barwick::kProductPage;
    static constexpr const char* kHelpFile = "barwick.chm";

    explicit TForm1(MainWindowServices services);
    ~TForm1() override;

    void SetOtherWindows(const OtherWindows& windows) { windows_ = windows; }
    const OtherWindows& otherWindows() const { return windows_; }

    bool BarCodeMade() const { return barCodeMade_; }
    bool DataFolderFound() const { return dataFolderFound_; }
    bool Started() const { return started_; }

    barwick::FontType SelectedFontType() const;
    barwick::SizeLetter SelectedSizeLetter() const;
    // The point size box's text as a whole number; throws when it is not one.
    int PointSizeValue() const;

    // Shared routines.
    void ShowBarCodeError(const QString& message);
    void RestyleSample();
    void CopySampleToClipboard();

    // Handlers, one per control event.
    void BitBtn1Click();
    void RadioButton1Click();
    void PointSizeChange();
    void BarTextInputKeyDown(int key);
    void HelpButtonClickClick();
    void StaticText2Click();
    void SpeedButton2Click();
    void ShowTipClick();
    void TipCheckBoxClick();
    void PrintLabelsClick();
    void BuildGraphicClick();
    void PrintButtonClickClick();
    void CopyButtonClickClick();
    void FormStart();
    void FormClose();

    QLabel* const Heading;
    QGroupBox* const GroupBox1;
    QRadioButton* const RadioButton1;
    QRadioButton* const RadioButton2;
    QGroupBox* const Size;
    QRadioButton* const SizeA;
    QRadioButton* const SizeB;
    QRadioButton* const SizeC;
    QRadioButton* const SizeD;
    QRadioButton* const SizeE;
    QRadioButton* const SizeF;
    QGroupBox* const GroupBox2;
    QComboBox* const PointSize;
    QCheckBox* const TipCheckBox;
    QToolButton* const ShowTip;
    QToolButton* const SpeedButton2;
    QPushButton* const HelpButtonClick;
    QLabel* const StaticText4;
    QLineEdit* const BarTextInput;
    QPushButton* const BitBtn1;
    QPushButton* const CopyButtonClick;
    QPushButton* const PrintLabels;
    QPushButton* const PrintButtonClick;
    QPushButton* const BuildGraphic;
    QLabel* const StaticText5;
    QLineEdit* const BarTextOut;
    QLabel* const StaticText6;
    QTextEdit* const BarCodeOut;
    QLabel* const StaticText2;

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Arrange();
    void SetHints();
    void SetTabOrder();
    void Connect();
    void StartOnce();
    void FocusDataField();
    // The guard of the commands that work on the bar code made: false, after showing the
    // message in the sample view, when there is none.
    bool BarCodeMadeOrReport(const QString& message);
    // Setting a choice by program runs its click behaviour when the state changes.
    void TickByProgram(QRadioButton* button);
    void SetTipCheckBox(bool checked);
    void PlaceFrame(QPoint corner);
    void ReplaceSample(const QString& text, const QString& family, int pointSize);
    int TodayMonthStamp() const;
    QRadioButton* SizeButton(barwick::SizeLetter letter) const;
    struct Choice;
    static const std::vector<Choice>& Choices();
    void RestoreSettings();
    void WriteFirstStartSettings();
    void ChooseReminderOrTip();

    MainWindowServices services_;
    OtherWindows windows_;
    bool barCodeMade_ = false;
    bool dataFolderFound_ = false;
    bool started_ = false;
    bool keepDataSelection_ = false;        // the data field shows its selection also unfocused
    int restoredLeft_ = 0;                  // the stored left edge, until the top edge is read too
    std::optional<QPoint> unframedCorner_;  // where the frame goes once there is one
    int currentMonthStamp_ = 0;
    int storedMonthStamp_ = 0;
    // The printer and settings last chosen in the print dialog, kept for the next page.
    std::unique_ptr<QPrinter> printer_;
};
