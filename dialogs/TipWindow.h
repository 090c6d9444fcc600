#pragma once
// The tip-of-the-day window. For now a dialog with its caption and an Exit button.
#include <QDialog>

class QPushButton;

class TTip : public QDialog {
    Q_OBJECT
  public:
    explicit TTip(QWidget* mainWindow);

    QPushButton* const ExitTips;
};
