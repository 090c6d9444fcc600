#include "output/exportwindow/ExportWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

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

QPushButton* NewButton(const QString& caption, const QString& icon, QWidget* parent) {
    auto* button = new QPushButton(QIcon(icon), caption, parent);
    button->setIconSize(QSize(24, 24));
    return button;
}

}  // namespace

TConvert2::TConvert2(QWidget* mainWindow, std::function<barwick::ExportSource()> source)
    : QDialog(mainWindow),
      GroupBox1(Named(new QGroupBox(" Bitmap Resolution ", this), "GroupBox1")),
      RB300(Named(new QRadioButton("300 dpi", GroupBox1), "RB300")),
      RB600(Named(new QRadioButton("600 dpi", GroupBox1), "RB600")),
      RB900(Named(new QRadioButton("900 dpi", GroupBox1), "RB900")),
      RB1200(Named(new QRadioButton("1200 dpi", GroupBox1), "RB1200")),
      BitBtn1(Named(NewButton("E&xit", ":/export/exit.svg", this), "BitBtn1")),
      MakeGraphic(Named(NewButton("&Save As", ":/export/save.svg", this), "MakeGraphic")),
      SaveDialog1(NewSaveDialog(this)),
      mainWindow_(mainWindow),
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

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(MakeGraphic, &QPushButton::clicked, this, &TConvert2::MakeGraphicClick);
}

bool TConvert2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

void TConvert2::FormActivate() {
    move(mainWindow_->pos() + kOffsetFromMainWindow);
}

void TConvert2::MakeGraphicClick() {
    barwick::Guarded(this, [this] {
        const double logicalDpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        barwick::ExportBarCode(source_(), ChosenResolution(), logicalDpi,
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

// Opens in the program's folder, or where the last picture went; the filter chosen names the
// format whatever extension was typed.
std::optional<ExportTarget> TConvert2::AskForTarget() {
    SaveDialog1->setDirectory(QCoreApplication::applicationDirPath());
    if (!lastFileName_.isEmpty()) SaveDialog1->selectFile(lastFileName_);
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return std::nullopt;
    lastFileName_ = SaveDialog1->selectedFiles().constFirst();
    const int filterIndex =
        int(barwick::SaveFilters().indexOf(SaveDialog1->selectedNameFilter())) + 1;
    const barwick::PictureFormat format = barwick::FormatForFilterIndex(filterIndex);
    return ExportTarget{barwick::TargetName(lastFileName_, format), format};
}
