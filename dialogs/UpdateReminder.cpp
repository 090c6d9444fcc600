/*
 * Builds the start-up update reminder: a banner picture, five lines of text placed over the
 * banner's lower right, and Stop, Yes and No buttons along the bottom. Yes passes the update page
 * to the Opener, returns focus to the main window's data field and closes. No just closes. Stop
 * raises stopReminder_ and then closes, and the caller reads the flag through stopReminder().
 * FormActivate puts focus on Yes each time the window becomes active.
 */
#include "dialogs/UpdateReminder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/Picture.h"
#include "shell/Maker.h"
#include "shell/Named.h"
#include "shell/Opener.h"

using barwick::Named;

namespace {

constexpr QPoint kOffsetFromMainWindow(80, 65);
constexpr QSize kClientSize(300, 190);
// The banner is 150 of the window's 190 pixels high, leaving the bottom 40 pixels for the button
// row.
constexpr QSize kBannerSize(300, 150);
constexpr int kAnswerWidth = 56;
constexpr int kTextTop = 62;  // the five lines stand over the banner's lower right

}  // namespace

TForm4::TForm4(QWidget* mainWindow, QWidget* dataField, barwick::Opener& opener)
    : PlacedDialog(mainWindow, kOffsetFromMainWindow),
      Image1(Named(barwick::NewPicture(":/dialogs/update-banner.pixels", kBannerSize, this),
                   "Image1")),
      StaticText4(
          Named(new QLabel("Updates are available at a 50% discount", this), "StaticText4")),
      StaticText1(Named(new QLabel("and include one year of maintenance.", this), "StaticText1")),
      StaticText2(
          Named(new QLabel("Would you like to visit our web site for", this), "StaticText2")),
      StaticText3(Named(new QLabel("more information on purchasing this", this), "StaticText3")),
      StaticText5(Named(new QLabel("update?", this), "StaticText5")),
      StopUpdateCheck(
          Named(new QPushButton("&Stop Showing This Message", this), "StopUpdateCheck")),
      CheckUpdate(Named(new QPushButton("&Yes", this), "CheckUpdate")),
      NoUpdate(Named(new QPushButton("&No", this), "NoUpdate")),
      link_{dataField, opener} {
    setObjectName("Form4");
    setWindowTitle("Update");
    // The family falls back to Liberation Sans where Tahoma is missing, as DialogFont arranges.
    setFont(barwick::DialogFont("Tahoma"));
    IgnoreEscape();
    Arrange();
    // Tab goes Yes, No, Stop, even though Stop stands leftmost. This agrees with FormActivate
    // putting the focus on Yes first.
    setTabOrder(CheckUpdate, NoUpdate);
    setTabOrder(NoUpdate, StopUpdateCheck);
    connect(CheckUpdate, &QPushButton::clicked, this, &TForm4::CheckUpdateClick);
    connect(NoUpdate, &QPushButton::clicked, this, &TForm4::NoUpdateClick);
    connect(StopUpdateCheck, &QPushButton::clicked, this, &TForm4::StopUpdateCheckClick);
}

void TForm4::Arrange() {
    setFixedSize(kClientSize);
    auto* lines = new QVBoxLayout;
    // Zero spacing keeps the five lines together as one paragraph.
    lines->setSpacing(0);
    for (QLabel* line : {StaticText4, StaticText1, StaticText2, StaticText3, StaticText5})
        lines->addWidget(line);
    auto* text = new QHBoxLayout;
    // The leading stretch pushes the lines against the right margin.
    text->addStretch();
    text->addLayout(lines);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StopUpdateCheck);
    buttons->addStretch();
    for (QPushButton* button : {CheckUpdate, NoUpdate}) {
        // Yes and No get the same fixed width, so they line up as a pair.
        button->setFixedWidth(kAnswerWidth);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, kTextTop, 6, 6);
    layout->addLayout(text);
    layout->addStretch();
    layout->addLayout(buttons);
}

void TForm4::FormActivate() {
    PlacedDialog::FormActivate();
    CheckUpdate->setFocus();
}

void TForm4::CheckUpdateClick() {
    link_.opener.Open(barwick::kUpdatePage, {});
    link_.dataField->setFocus();
    close();
}

void TForm4::NoUpdateClick() {
    close();
}

void TForm4::StopUpdateCheckClick() {
    // The flag is set before close(), so it is in place when the caller reads it after the window
    // has closed.
    stopReminder_ = true;
    close();
}
