#pragma once
// The About window: the product title, the version as a link to the update-check page, the
// maker's name and contact lines, and a button that opens the manual.
#include "dialogs/DesktopLink.h"
#include "shell/PlacedDialog.h"

class QLabel;
class QPushButton;

class TForm2 : public PlacedDialog {
    Q_OBJECT
  public:
    // dataField is the main window's data field, which gets the focus back after the link.
    TForm2(QWidget* mainWindow, QWidget* dataField, barwick::Opener& opener);

    static constexpr const char* kManual = "Zuzovede.pdf";

    QLabel* const Image1;
    QLabel* const StaticText7;
    QLabel* const CurVersion;
    QLabel* const StaticText1;
    QLabel* const StaticText2;
    QLabel* const StaticText3;
    QLabel* const StaticText4;
    QLabel* const StaticText8;
    QPushButton* const BitBtn2;
    QPushButton* const BitBtn1;

    // Handlers.
    void CurVersionClick();
    void BitBtn2Click();

  protected:
    void FormActivate() override;

  private:
    void Arrange();

    const DesktopLink link_;
};
