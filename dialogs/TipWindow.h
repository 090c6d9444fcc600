#pragma once
// The tip-of-the-day window. It keeps no state of its own: each step reads the position of
// the next tip from the settings file, shows that tip and writes the position back, so the
// sequence goes on where it stopped, across openings and across runs.
#include "shell/PlacedDialog.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

class TTip : public PlacedDialog {
    Q_OBJECT
  public:
    explicit TTip(QWidget* mainWindow);

    // Shown when the settings file holds no tips.
    static constexpr char kFileNotFound[] =
        "The Tip-of-the-Day file could not be found! Please re-install this product.";

    QLabel* const Image1;
    QPlainTextEdit* const Memo1;
    QToolButton* const NextTip;
    QToolButton* const ExitTips;
    QToolButton* const SpeedButton1;  // Previous
    QLabel* const TipLabel;

    // Handlers.
    void NextTipClick();
    void SpeedButton1Click();
    void ExitTipsClick();

    // Shows the tip at the stored position and stores the position after it.
    void ShowNextTip();
    // Stores the position of the tip before the one on screen, then shows it.
    void PreviousTip();

  protected:
    void FormActivate() override;
    void showEvent(QShowEvent* event) override;

  private:
    void Arrange();
    void ReportMissingFile();

    bool tipPending_ = false;  // one tip per opening, not per activation
};
