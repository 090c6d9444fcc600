/*
 * Builds the Tip of the Day window: a background picture, a frameless transparent text box for the
 * tip, a counter label and Previous, Next and Exit buttons. The stepping itself is done by
 * ShowNextTip and PreviousTip; Next and Previous call them inside barwick::Guarded. showEvent and
 * FormActivate work as a pair so that one tip appears per opening: showEvent raises tipPending_,
 * and the next activation consumes it.
 */
#include "dialogs/TipWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/Picture.h"
#include "shell/DeferredIcon.h"
#include "shell/ErrorReport.h"
#include "shell/Named.h"

using barwick::Named;

namespace {

constexpr QPoint kOffsetFromMainWindow(75, 100);
constexpr QSize kPictureSize(300, 180);
// Top margin of the layout, which keeps the picture's heading area clear above the tip.
constexpr int kHeadingHeight = 38;
constexpr int kMemoHeight = 90;

QToolButton* NewFlatButton(const QString& caption, const QString& glyph, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setIcon(barwick::ArtworkIcon(glyph));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

TTip::TTip(QWidget* mainWindow)
    : PlacedDialog(mainWindow, kOffsetFromMainWindow),
      Image1(Named(barwick::NewPicture(":/dialogs/tip-background.pixels", kPictureSize, this),
                   "Image1")),
      Memo1(Named(new QPlainTextEdit("A helpfull hint goes here.", this), "Memo1")),
      NextTip(Named(NewFlatButton("&Next", ":/dialogs/next.svg", this), "NextTip")),
      ExitTips(Named(NewFlatButton("E&xit", ":/dialogs/exit.svg", this), "ExitTips")),
      SpeedButton1(
          Named(NewFlatButton("&Previous", ":/dialogs/previous.svg", this), "SpeedButton1")),
      TipLabel(Named(new QLabel(this), "TipLabel")) {
    setObjectName("Tip");
    setWindowTitle("Tip of the Day");
    setFont(barwick::DialogFont());
    Arrange();
    NextTip->setToolTip("Show the next tip");
    ExitTips->setToolTip("Return back to the program");
    connect(NextTip, &QToolButton::clicked, this,
            [this] { barwick::Guarded(this, [this] { NextTipClick(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { barwick::Guarded(this, [this] { SpeedButton1Click(); }); });
    connect(ExitTips, &QToolButton::clicked, this, &TTip::ExitTipsClick);
}

// The picture fills the window; the tip stands below its heading, the counter and the
// buttons in the bottom row.
void TTip::Arrange() {
    setFixedSize(kPictureSize);

    Memo1->setFrameShape(QFrame::NoFrame);
    // ClickFocus keeps Tab from landing in the tip, so the keyboard moves only among the buttons.
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Both this and the style sheet are needed for the picture to show through the text area.
    Memo1->viewport()->setAutoFillBackground(false);
    Memo1->setStyleSheet("background: transparent");
    Memo1->setFixedHeight(kMemoHeight);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addWidget(TipLabel);
    buttons->addStretch();
    // The buttons stand left to right in this order, after the counter and a stretch.
    for (QToolButton* button : {SpeedButton1, NextTip, ExitTips}) buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, kHeadingHeight, 4, 4);
    layout->addWidget(Memo1);
    layout->addStretch();
    layout->addLayout(buttons);
}

void TTip::showEvent(QShowEvent* event) {
    // Non-spontaneous show events come from the program's show() or exec(), and spontaneous ones
    // from the window system, such as a restore. Only a real opening arms a tip.
    if (!event->spontaneous()) tipPending_ = true;
    PlacedDialog::showEvent(event);
}

void TTip::FormActivate() {
    PlacedDialog::FormActivate();
    if (!tipPending_) return;
    // The flag is cleared before ShowNextTip, so a later activation does not step again, for
    // example after a warning box closes.
    tipPending_ = false;
    ShowNextTip();
}

void TTip::NextTipClick() {
    ShowNextTip();
}

void TTip::SpeedButton1Click() {
    PreviousTip();
}

void TTip::ExitTipsClick() {
    // Closing hides the window; the next show raises tipPending_ again.
    close();
}
