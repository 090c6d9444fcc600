#pragma once
// The update reminder shown at start-up. Its Stop Showing This Message button raises the
// stop-reminder flag, which the start-up sequence reads once the window has closed.
#include "dialogs/DesktopLink.h"
#include "shell/PlacedDialog.h"

class QLabel;
class QPushButton;

class TForm4 : public PlacedDialog {
    Q_OBJECT
  public:
    // dataField is the main window's data field, which gets the focus back after Yes.
    TForm4(QWidget* mainWindow, QWidget* dataField, barwick::Opener& opener);

    bool stopReminder() const { return stopReminder_; }
    void setStopReminder(bool stop) { stopReminder_ = stop; }

    QLabel* const Image1;
    QLabel* const StaticText4;
    QLabel* const StaticText1;
    QLabel* const StaticText2;
    QLabel* const StaticText3;
    QLabel* const StaticText5;
    QPushButton* const StopUpdateCheck;
    QPushButton* const CheckUpdate;
    QPushButton* const NoUpdate;

    // Handlers.
    void CheckUpdateClick();
    void NoUpdateClick();
    void StopUpdateCheckClick();

  protected:
    void FormActivate() override;

  private:
    void Arrange();

    const DesktopLink link_;
    bool stopReminder_ = false;
};
