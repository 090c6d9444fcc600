/*
 * The Fill Sheet dialog turns the user's choices into a sheet layout and sends it out. Each change
 * of a choice runs ChoiceChange, which enables the fields of the chosen source and count and then
 * plans. Request reads the choices, SheetCodes makes the codes for the stock's sheet size, and
 * LayOutSheet places them in the host's font; the summary shows the result or the refusal. The
 * three output buttons plan again, stop at a warning box on refusal, and hand the layout to
 * printing, PDF writing or RTF filling. Fill sets the stock, and Plan needs it.
 */
#include "output/sheetwindow/FillSheetWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "encoding/Error.h"
#include "output/sheets/SheetPages.h"
#include "output/sheets/SheetRtf.h"
#include "output/sheetwindow/SheetPrint.h"
#include "shell/ErrorReport.h"
#include "shell/Named.h"
#include "shell/Opener.h"
#include "shell/SingleLine.h"
#include "shell/WarningBox.h"

using barwick::CheckKind;
using barwick::CodeSource;
using barwick::Named;

namespace {

// SkipLabels starts with the range 0 to 0, and Fill widens it for the stock.
QSpinBox* NumberBox(int least, int most, const char* name, QWidget* parent) {
    auto* box = Named(new QSpinBox(parent), name);
    box->setRange(least, most);
    return box;
}

// Made once and kept by the window, so each save opens where the last one left off.
QFileDialog* NewPdfDialog(QWidget* parent) {
    auto* dialog = Named(new QFileDialog(parent, "Save the Sheets as PDF"), "SaveDialog");
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter("PDF files (*.pdf)");
    // A name typed without an extension gets ".pdf".
    dialog->setDefaultSuffix("pdf");
    return dialog;
}

QString Plural(qsizetype count, const char* one, const char* many) {
    // Plural(1, "code", "codes") gives "1 code"; a count of 3 gives "3 codes".
    return QString("%1 %2").arg(count).arg(count == 1 ? one : many);
}

QString Described(const barwick::SheetLayout& layout) {
    // The two-string arg fills %1 and %2, the next arg fills %3 and the last fills %4 and %5, as
    // in "12 codes on 1 sheet at 20 points: first A100B, last A111B".
    QString text = QString("%1 on %2 at %3 points: first %4, last %5")
                       .arg(Plural(layout.codes.size(), "code", "codes"),
                            Plural(layout.pageCount(), "sheet", "sheets"))
                       .arg(layout.points)
                       .arg(layout.codes.constFirst(), layout.codes.constLast());
    if (!layout.note.isEmpty()) text += "\n" + layout.note;
    return text;
}

}  // namespace

TFillSheet::TFillSheet(FillSheetHost host, QWidget* parent)
    : QDialog(parent),
      Heading(Named(new QLabel(this), "Heading")),
      CodeGroup(Named(new QGroupBox("What goes on the labels ", this), "CodeGroup")),
      SameCode(Named(new QRadioButton("The &same code on every label", this), "SameCode")),
      Sequence(Named(new QRadioButton("A numbered se&quence from", this), "Sequence")),
      FirstCode(Named(new QLineEdit(this), "FirstCode")),
      Step(NumberBox(1, 1000000, "Step", this)),
      ListCodes(Named(new QRadioButton("A &list file, one code a line", this), "ListCodes")),
      ListFile(Named(new QLineEdit(this), "ListFile")),
      BrowseList(Named(new QPushButton("&Browse...", this), "BrowseList")),
      CheckCharacter(Named(new QComboBox(this), "CheckCharacter")),
      SkipLabels(NumberBox(0, 0, "SkipLabels", this)),
      RestOfSheet(Named(new QRadioButton("The &rest of the sheet (a list: all its codes)", this),
                        "RestOfSheet")),
      CountLabels(Named(new QRadioButton("&This many:", this), "CountLabels")),
      LabelCount(NumberBox(1, barwick::kMostLabels, "LabelCount", this)),
      Summary(Named(new QLabel(this), "Summary")),
      PrintSheet(Named(new QPushButton("&Print...", this), "PrintSheet")),
      SavePdf(Named(new QPushButton("Save P&DF...", this), "SavePdf")),
      OpenRtf(Named(new QPushButton("Open in &Word Processor", this), "OpenRtf")),
      CloseSheet(Named(new QPushButton("&Close", this), "CloseSheet")),
      SaveDialog(NewPdfDialog(this)),
      host_(std::move(host)) {
    setObjectName("FillSheet");
    setWindowTitle("Fill Sheet");
    // Each item carries its CheckKind as an int, which Request reads back.
    CheckCharacter->addItem("None", int(CheckKind::None));
    CheckCharacter->addItem("Mod 16, the usual Codabar check", int(CheckKind::Mod16));
    CheckCharacter->addItem("Luhn (mod 10), digits only", int(CheckKind::Luhn));
    Arrange();  // first: the radio buttons form their groups by their parents
    // Arrange has put the three source buttons inside CodeGroup and left the two count buttons in
    // the window. These form two separate groups, so each needs one button checked.
    Sequence->setChecked(true);
    RestOfSheet->setChecked(true);
    for (QLineEdit* field : {FirstCode, ListFile}) barwick::KeepSingleLine(field);
    Summary->setWordWrap(true);
    Summary->setMinimumWidth(420);
    Step->setToolTip("How much each code counts up from the one before");
    SkipLabels->setToolTip("Labels already used at the start of the first sheet");
    Connect();
}

TFillSheet::~TFillSheet() = default;

void TFillSheet::Arrange() {
    auto* codes = new QGridLayout(CodeGroup);
    codes->addWidget(SameCode, 0, 0, 1, 4);
    codes->addWidget(Sequence, 1, 0);
    codes->addWidget(FirstCode, 1, 1);
    codes->addWidget(new QLabel("step", this), 1, 2, Qt::AlignRight);
    codes->addWidget(Step, 1, 3);
    codes->addWidget(ListCodes, 2, 0);
    codes->addWidget(ListFile, 2, 1, 1, 2);
    codes->addWidget(BrowseList, 2, 3);

    auto* count = new QHBoxLayout;
    count->addWidget(RestOfSheet);
    count->addWidget(CountLabels);
    count->addWidget(LabelCount);
    count->addStretch();
    auto* choices = new QFormLayout;
    choices->addRow("Check character:", CheckCharacter);
    choices->addRow("Labels already used:", SkipLabels);
    choices->addRow("How many:", count);

    auto* commands = new QHBoxLayout;
    commands->addStretch();
    for (QPushButton* button : {PrintSheet, SavePdf, OpenRtf, CloseSheet})
        commands->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addWidget(CodeGroup);
    layout->addLayout(choices);
    layout->addWidget(Summary);
    layout->addLayout(commands);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFillSheet::Connect() {
    // toggled fires for the button turned off as well as the one turned on, so one switch replans
    // twice.
    for (QRadioButton* button : {SameCode, Sequence, ListCodes, RestOfSheet, CountLabels})
        connect(button, &QRadioButton::toggled, this, &TFillSheet::ChoiceChange);
    for (QLineEdit* field : {FirstCode, ListFile})
        connect(field, &QLineEdit::textChanged, this, &TFillSheet::ChoiceChange);
    for (QSpinBox* box : {Step, SkipLabels, LabelCount})
        connect(box, &QSpinBox::valueChanged, this, &TFillSheet::ChoiceChange);
    connect(CheckCharacter, &QComboBox::currentIndexChanged, this, &TFillSheet::ChoiceChange);
    connect(BrowseList, &QPushButton::clicked, this, &TFillSheet::BrowseListClick);
    connect(PrintSheet, &QPushButton::clicked, this, &TFillSheet::PrintSheetClick);
    connect(SavePdf, &QPushButton::clicked, this, &TFillSheet::SavePdfClick);
    connect(OpenRtf, &QPushButton::clicked, this, &TFillSheet::OpenRtfClick);
    // Close rejects the dialog, which ends Fill's exec.
    connect(CloseSheet, &QPushButton::clicked, this, &QDialog::reject);
}

void TFillSheet::Fill(const barwick::LabelStock& stock) {
    // Plan reads the stock from here.
    stock_ = stock;
    Heading->setText(QString("Fill sheets of %1 in labels, stock %2, %3 to a sheet")
                         .arg(stock.caption, stock.stockNumber, stock.perSheet));
    // At least one label of the first sheet stays free: a stock of 30 labels allows 0 to 29
    // skipped.
    SkipLabels->setMaximum(stock.labelsPerSheet() - 1);
    FirstCode->setText(host_.barCode());
    // The summary is filled before the window shows; exec then blocks until the window is closed.
    ChoiceChange();
    exec();
}

void TFillSheet::ChoiceChange() {
    FirstCode->setEnabled(Sequence->isChecked());
    Step->setEnabled(Sequence->isChecked());
    ListFile->setEnabled(ListCodes->isChecked());
    BrowseList->setEnabled(ListCodes->isChecked());
    LabelCount->setEnabled(CountLabels->isChecked());
    // Before Fill there is no stock, so only the enabling is updated.
    if (!stock_) return;
    try {
        Summary->setText(Described(Plan()));
    } catch (const barwick::Error& e) {
        Summary->setText(e.message());
    }
}

barwick::SheetCodesRequest TFillSheet::Request() const {
    barwick::SheetCodesRequest request;
    request.source = SameCode->isChecked()   ? CodeSource::Same
                     : Sequence->isChecked() ? CodeSource::Sequence
                                             : CodeSource::List;
    request.data = SameCode->isChecked()   ? host_.barCode()
                   : Sequence->isChecked() ? FirstCode->text()
                                           : ListFile->text();
    // Step is read even when no sequence is chosen; count stays unset for the rest of the sheet.
    request.step = Step->value();
    if (CountLabels->isChecked()) request.count = LabelCount->value();
    request.skip = SkipLabels->value();
    request.check = CheckKind(CheckCharacter->currentData().toInt());
    return request;
}

barwick::SheetLayout TFillSheet::Plan() const {
    const barwick::SheetCodesRequest request = Request();
    // stock_ must already be set, which Fill does.
    const QStringList codes = SheetCodes(request, stock_->labelsPerSheet());
    return LayOutSheet(*stock_, request.skip, codes, host_.font());
}

std::optional<barwick::SheetLayout> TFillSheet::PlanOrWarn() {
    try {
        return Plan();
    } catch (const barwick::Error& e) {
        barwick::ShowWarningBox(host_.mainWindow, e.message());
        return std::nullopt;
    }
}

void TFillSheet::BrowseListClick() {
    // The dialog starts from the list file already named; a cancelled dialog returns an empty
    // name, and the field keeps its text.
    const QString file = QFileDialog::getOpenFileName(this, "The List of Codes", ListFile->text(),
                                                      "Text files (*.txt);;All files (*)");
    if (!file.isEmpty()) ListFile->setText(file);
}

void TFillSheet::PrintSheetClick() {
    barwick::Guarded(this, [this] {
        const auto layout = PlanOrWarn();
        if (!layout) return;
        // The printer is made on first use and kept, so the print dialog opens with the printer
        // and settings chosen last time.
        if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog PrintDialog1(printer_.get(), this);
        PrintDialog1.setObjectName("PrintDialog1");
        // Cancelling the print dialog prints nothing.
        if (PrintDialog1.exec() != QDialog::Accepted) return;
        barwick::PrintSheets(*printer_, *layout);
    });
}

void TFillSheet::SavePdfClick() {
    barwick::Guarded(this, [this] {
        const auto layout = PlanOrWarn();
        // Planning comes first, so a refused sheet never asks for a file name.
        if (!layout || SaveDialog->exec() != QDialog::Accepted) return;
        barwick::WriteSheetPdf(SaveDialog->selectedFiles().value(0), *layout);
    });
}

void TFillSheet::OpenRtfClick() {
    barwick::Guarded(this, [this] {
        const auto layout = PlanOrWarn();
        if (!layout) return;
        // cleanPath drops the separator that the data folder ends in.
        const QString folder = QDir::cleanPath(host_.dataFolder());
        const QString name = barwick::NewSheetFileName(folder, *layout);
        // The sheet goes to a free name in the data folder, and the opener then opens that name
        // there.
        barwick::WriteSheetRtf(folder, QDir(folder).filePath(name), *layout);
        host_.opener.Open(name, folder);
    });
}
