#include "dialogs/AboutWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/Picture.h"
#include "shell/DeferredIcon.h"
#include "shell/LeftClick.h"
#include "shell/Maker.h"
#include "shell/Named.h"
#include "shell/Opener.h"
#include "shell/Version.h"

using barwick::Named;

namespace {

// Offset handed to PlacedDialog together with the main window.
constexpr QPoint kOffsetFromMainWindow(139, 109);
// Used both for the background picture and, in Arrange, for the dialog's fixed size, so the
// picture exactly covers the window.
constexpr QSize kPictureSize(200, 200);

// Texts stand on white over the picture.
QLabel* NewText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Without auto-fill the palette's Window colour is never painted, and the label would show the
    // picture through its text.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

// Image1 is created first and lowered by NewPicture, and each later child is stacked above it, so
// the picture stays behind every control.
TForm2::TForm2(QWidget* mainWindow, QWidget* dataField, barwick::Opener& opener)
    : PlacedDialog(mainWindow, kOffsetFromMainWindow),
      Image1(Named(barwick::NewPicture(":/dialogs/about-background.pixels", kPictureSize, this),
                   "Image1")),
      StaticText7(Named(NewText("Barwick Utility", this), "StaticText7")),
      CurVersion(Named(NewText({}, this), "CurVersion")),
      StaticText1(Named(NewText(barwick::kMakerName, this), "StaticText1")),
      StaticText2(Named(NewText(barwick::kMakerStreetAddress, this), "StaticText2")),
      StaticText3(Named(NewText(barwick::kMakerTownAndPostalCode, this), "StaticText3")),
      StaticText4(
          Named(NewText(QString("Phone: ") + barwick::kMakerTelephone, this), "StaticText4")),
      StaticText8(Named(NewText({}, this), "StaticText8")),
      BitBtn2(Named(new QPushButton(barwick::ArtworkIcon(":/dialogs/manual.svg"), "Manual", this),
                    "BitBtn2")),
      BitBtn1(
          Named(new QPushButton(barwick::ArtworkIcon(":/dialogs/close.svg"), {}, this), "BitBtn1")),
      link_{dataField, opener} {
    setObjectName("Form2");
    setWindowTitle("About");
    setFont(barwick::DialogFont());
    IgnoreEscape();
    // Arrange needs every member widget to exist, because it puts them into layouts.
    Arrange();
    CurVersion->setToolTip("Check the web for an update");
    BitBtn2->setToolTip("Display the product manual");
    BitBtn1->setToolTip("Return to the program");
    // QLabel has no clicked signal, so the click is caught through OnLeftClick.
    barwick::OnLeftClick(CurVersion, [this] { CurVersionClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    // Close returns Rejected from exec(); the Manual button leaves the dialog open.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm2::Arrange() {
    // The fixed size keeps the layouts from growing the window beyond the picture.
    setFixedSize(kPictureSize);
    QFont bold = StaticText7->font();
    bold.setBold(true);
    StaticText7->setFont(bold);
    QFont underlined = CurVersion->font();
    underlined.setUnderline(true);
    CurVersion->setFont(underlined);
    CurVersion->setCursor(Qt::PointingHandCursor);
    for (QPushButton* button : {BitBtn2, BitBtn1}) button->setIconSize(QSize(24, 24));

    // Stretches on both sides centre the title; the version sits at the right, aligned to the top
    // of the row.
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(StaticText7);
    top->addStretch();
    top->addWidget(CurVersion, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 6, 4, 6);
    layout->addLayout(top);
    // This gap separates the title row from the maker's four lines below it.
    layout->addSpacing(26);
    for (QLabel* line : {StaticText1, StaticText2, StaticText3, StaticText4}) {
        layout->addWidget(line, 0, Qt::AlignHCenter);
    }
    layout->addSpacing(6);
    layout->addWidget(StaticText8, 0, Qt::AlignHCenter);
    // The stretch pushes the button row down to the bottom margin.
    layout->addStretch();
    layout->addLayout(buttons);
}

void TForm2::FormActivate() {
    PlacedDialog::FormActivate();
    // The text is set again on every activation, after the base class has done its part.
    StaticText8->setText(barwick::kMakerCopyright);
}

// The About window stays open; the data field has the focus once the main window is active
// again.
void TForm2::CurVersionClick() {
    link_.dataField->setFocus();
    // The address is the update-check prefix followed directly by the version text, with no
    // separator added here.
    link_.opener.Open(QString(barwick::kUpdateCheckPrefix) + barwick::kVersionText, {});
}

// A bare name: the desktop looks for it in the program's working directory.
void TForm2::BitBtn2Click() {
    link_.opener.Open(kManual, {});
}
