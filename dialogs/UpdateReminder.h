#pragma once
// The update reminder shown at start-up. Its Stop Showing This Message button raises the
// stop-reminder flag, which the start-up sequence reads once the window has closed.
#include <QDialog>

class QPushButton;

class TForm4 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm4(QWidget* mainWindow);

    bool stopReminder() const { return stopReminder_; }
    void setStopReminder(bool stop) { stopReminder_ = stop; }

    QPushButton* const StopUpdateCheck;
    QPushButton* const CheckUpdate;
    QPushButton* const NoUpdate;

  private:
    bool stopReminder_ = false;
};
