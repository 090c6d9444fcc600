#pragma once
// The About window. For now it holds the version label that start-up fills in and a button
// that closes it.
#include <QDialog>

class QLabel;
class QPushButton;

class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* mainWindow);

    QLabel* const CurVersion;
    QPushButton* const BitBtn1;
};
