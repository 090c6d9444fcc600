#include "output/exportwindow/ExportWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "output/DisplayDpi.h"
#include "shell/DeferredIcon.h"
#include "shell/ErrorReport.h"
#include "shell/Named.h"

using barwick::ExportTarget;
using barwick::Named;
using barwick::Resolution;

namespace {

constexpr QPoint kOffsetFromMainWindow(55, 160);
constexpr int kGifFilter = 1;  // zero-based: the second filter

QFileDialog* NewSaveDialog(QWidget* parent) {
    auto* dialog = Named(new QFileDialog(parent), "SaveDialog1");
    // Qt's own dialog, not the desktop's, so that it behaves the same everywhere.
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(barwick::SaveFilters());
    dialog->selectNameFilter(barwick::SaveFilters()[kGifFilter]);
    dialog->setDefaultSuffix("gif");
    return dialog;
}

// Neither button is the default: Enter presses nothing, wherever the focus is.
QPushButton* NewButton(const QString& caption, const QString& icon, QWidget* parent) {
    auto* button = new QPushButton(barwick::ArtworkIcon(icon), caption, parent);
    button->setIconSize(QSize(24, 24));
    button->setAutoDefault(false);
    return button;
}

// Tab enters a group of radio buttons at the ticked one: only that one takes the focus from
// the keyboard; the arrow keys still move within the group, and a click still focuses.
void TabEntersAtTickedButton(std::initializer_list<QRadioButton*> group) {
    for (QRadioButton* button : group) {
        const auto follow = [button](bool ticked) {
            button->setFocusPolicy(ticked ? Qt::StrongFocus : Qt::ClickFocus);
        };
        follow(button->isChecked());
        QObject::connect(button, &QRadioButton::toggled, button, follow);
    }
}

// The first save of a run: a folder the user can write to, since the program's own folder is
// not once installed.
QString FirstSaveFolder() {
    for (const auto location : {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation,
                                QStandardPaths::HomeLocation}) {
        const QFileInfo folder(QStandardPaths::writableLocation(location));
        if (folder.isDir() && folder.isWritable()) return folder.absoluteFilePath();
    }
    return QDir::homePath();
}

}  // namespace

TConvert2::TConvert2(QWidget* mainWindow, std::function<barwick::ExportSource()> source)
    : PlacedDialog(mainWindow, kOffsetFromMainWindow),
      GroupBox1(Named(new QGroupBox(" Bitmap Resolution ", this), "GroupBox1")),
      RB300(Named(new QRadioButton("300 dpi", GroupBox1), "RB300")),
      RB600(Named(new QRadioButton("600 dpi", GroupBox1), "RB600")),
      RB900(Named(new QRadioButton("900 dpi", GroupBox1), "RB900")),
      RB1200(Named(new QRadioButton("1200 dpi", GroupBox1), "RB1200")),
      BitBtn1(Named(NewButton("E&xit", ":/export/exit.svg", this), "BitBtn1")),
      MakeGraphic(Named(NewButton("&Save As", ":/export/save.svg", this), "MakeGraphic")),
      SaveDialog1(NewSaveDialog(this)),
      source_(std::move(source)) {
    setObjectName("Convert2");
    setWindowTitle("Convert to bmp, gif, jpg, or png");

    auto* resolutions = new QVBoxLayout(GroupBox1);
    for (QRadioButton* button : {RB300, RB600, RB900, RB1200}) resolutions->addWidget(button);
    RB600->setChecked(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(MakeGraphic);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    GroupBox1->setToolTip("Set the resolution of the graphic you are about to make");
    RB300->setToolTip("Set to 300 dpi");
    RB600->setToolTip("Set to 600 dpi");
    BitBtn1->setToolTip("Return to the main program");
    MakeGraphic->setToolTip(
        "Save your bar code as a bmp, gif, or jpg file with the file name of your choice.");

    setTabOrder(RB1200, BitBtn1);
    setTabOrder(BitBtn1, MakeGraphic);
    TabEntersAtTickedButton({RB300, RB600, RB900, RB1200});

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(MakeGraphic, &QPushButton::clicked, this, &TConvert2::MakeGraphicClick);
}

void TConvert2::MakeGraphicClick() {
    barwick::Guarded(this, [this] {
        barwick::ExportBarCode(source_(), ChosenResolution(), barwick::DisplayLogicalDpi(),
                               [this] { return AskForTarget(); });
    });
}

// RB300 itself is never looked at: it is what remains.
Resolution TConvert2::ChosenResolution() const {
    if (RB1200->isChecked()) return Resolution::Dpi1200;
    if (RB900->isChecked()) return Resolution::Dpi900;
    if (RB600->isChecked()) return Resolution::Dpi600;
    return Resolution::Dpi300;
}

// Opens where the last picture went, or the first time in a folder the user can write to; the
// filter chosen names the format whatever extension was typed.
std::optional<ExportTarget> TConvert2::AskForTarget() {
    if (lastFileName_.isEmpty())
        SaveDialog1->setDirectory(FirstSaveFolder());
    else
        SaveDialog1->selectFile(lastFileName_);
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return std::nullopt;
    lastFileName_ = SaveDialog1->selectedFiles().constFirst();
    const int filterIndex =
        int(barwick::SaveFilters().indexOf(SaveDialog1->selectedNameFilter())) + 1;
    const barwick::PictureFormat format = barwick::FormatForFilterIndex(filterIndex);
    return ExportTarget{barwick::TargetName(lastFileName_, format), format};
}
