#pragma once
// The label printing window: the user picks a label size, and Print Labels puts the bar code
// on the clipboard and opens the matching label-sheet template from the data folder in the
// word processor, where the user pastes and prints.
#include <QString>
#include <array>
#include <functional>

#include "shell/PlacedDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TFillSheet;

namespace barwick {
class Opener;
struct SheetFont;
}  // namespace barwick

// What the window takes from the main window and the desktop.
struct LabelWindowHost {
    QWidget* mainWindow;  // placement and warning boxes go by its position
    // The sample view to the clipboard as the Copy command does, without its warning box.
    std::function<void()> copySample;
    // The data field becomes the main window's active control.
    std::function<void()> activateDataField;
    // The data folder, ending in a separator; asked afresh for each Print Labels.
    std::function<QString()> dataFolder;
    barwick::Opener& opener;
    // For Fill Sheet: the bar code made last, and its font (throws Error for a point size
    // that is not a whole number).
    std::function<QString()> barCode;
    std::function<barwick::SheetFont()> sheetFont;
};

class TForm3 : public PlacedDialog {
    Q_OBJECT
  public:
    explicit TForm3(LabelWindowHost host);

    // 1 to 8 for the first ticked of L1 to L8, otherwise 9 (Custom).
    int LabelSize() const;
    // 1 to 8 tick L1 to L8; any other value ticks L9.
    void SetLabelSize(int value);

    // Handlers.
    void ExitLabelsClick();
    void PrintLabelsClick();
    void FillSheetClick();

    QLabel* const Label1;
    QGroupBox* const Label;
    QGroupBox* const GroupBox1;
    QGroupBox* const GroupBox2;
    QRadioButton* const L1;
    QRadioButton* const L2;
    QRadioButton* const L3;
    QRadioButton* const L4;
    QRadioButton* const L5;
    QRadioButton* const L6;
    QRadioButton* const L7;
    QRadioButton* const L8;
    QRadioButton* const L9;
    QCheckBox* const ExplainPaste;
    QPushButton* const ExitLabels;
    QPushButton* const PrintLabels;
    QPushButton* const FillSheet;
    TFillSheet* const FillSheetWindow;

  private:
    std::array<QRadioButton*, 9> SizeButtons() const {
        return {L1, L2, L3, L4, L5, L6, L7, L8, L9};
    }
    void Arrange();
    // The template of the first ticked stock size, else the user's own.
    QString TemplateFileName() const;

    LabelWindowHost host_;
};
