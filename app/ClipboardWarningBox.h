#pragma once
// The box shown before a copy: not every program takes the font over from the clipboard.
// The user can turn it off for the rest of the run; the choice is never stored.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TWarningBox : public QDialog {
    Q_OBJECT
  public:
    explicit TWarningBox(QWidget* mainWindow);

    QLabel* const Label1;
    QCheckBox* const NoWarningBox;
    QPushButton* const OKBtn;

    // Centred on the screen, not over the main window.
    void setVisible(bool visible) override;
};
