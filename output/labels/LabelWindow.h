#pragma once
// The label printing window. For now it holds the choices that the main window restores at
// start-up and stores at close: the label size buttons and the explain check box.
#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

class TForm3 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* mainWindow);

    // 1 to 8 for the first ticked of L1 to L8, otherwise 9 (Custom).
    int LabelSize() const;
    // 1 to 8 tick L1 to L8; any other value ticks L9.
    void SetLabelSize(int value);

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

  private:
    std::array<QRadioButton*, 8> StockSizes() const { return {L1, L2, L3, L4, L5, L6, L7, L8}; }
};
