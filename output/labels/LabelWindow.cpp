/*
 * Builds the label printing window: nine exclusive size buttons, each lined up on a grid row with
 * its labels-per-sheet and stock number texts inside three frames, then the paste check box and
 * the Return, Print Labels and Fill Sheet buttons. Row texts come from kLabelTable, whose last row
 * is the user's custom template. LabelSize and SetLabelSize turn the ticked button into a 1-based
 * number and back, and TemplateFileName turns that number into a row's template file.
 */
#include "output/labels/LabelWindow.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "output/labels/LabelTable.h"
#include "output/sheetwindow/FillSheetWindow.h"
#include "shell/Named.h"

using barwick::kLabelTable;
using barwick::Named;

namespace {

constexpr QPoint kOffsetFromMainWindow(80, 25);

QRadioButton* SizeButton(std::size_t row, const char* name, QWidget* window) {
    return Named(new QRadioButton(kLabelTable[row].caption, window), name);
}

QLabel* BoldText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The grid that lines each row's texts up with its size button: every framed column is a
// frame with padding columns on both sides, and an empty column stands between two frames.
namespace grid {
constexpr int kTitleRow = 1;
constexpr int kFirstSizeRow = 2;
// With a nine-row table, the size rows are 2 to 10, the bottom pad row 11, the check box row 12
// and the button row 13; row 0 holds the question.
constexpr int kBottomPadRow = kFirstSizeRow + int(kLabelTable.size());
constexpr int kExplainRow = kBottomPadRow + 1;
constexpr int kButtonRow = kExplainRow + 1;
constexpr int kColumnsPerFrame = 4;  // padding, content, padding, gap
constexpr int kPad = 10;
constexpr int kGap = 6;

// Frame f spans columns 4f to 4f + 2 with its content in the middle, so frames 0, 1 and 2 put
// their content in columns 1, 5 and 9.
int ContentColumn(int frame) {
    return frame * kColumnsPerFrame + 1;
}
}  // namespace grid

// Built once with this window as parent, so the fill sheet window stays with it between showings.
TFillSheet* NewFillSheetWindow(const LabelWindowHost& host, QWidget* window) {
    return new TFillSheet(
        {host.mainWindow, host.sheetFont, host.barCode, host.dataFolder, host.opener}, window);
}

}  // namespace

TForm3::TForm3(LabelWindowHost host)
    : PlacedDialog(host.mainWindow, kOffsetFromMainWindow),
      Label1(Named(BoldText("What size label do you want to print?", this), "Label1")),
      Label(Named(new QGroupBox("Label Size ", this), "Label")),
      GroupBox1(Named(new QGroupBox("Labels / Sheet ", this), "GroupBox1")),
      GroupBox2(Named(new QGroupBox("Label Number ", this), "GroupBox2")),
      L1(SizeButton(0, "L1", this)),
      L2(SizeButton(1, "L2", this)),
      L3(SizeButton(2, "L3", this)),
      L4(SizeButton(3, "L4", this)),
      L5(SizeButton(4, "L5", this)),
      L6(SizeButton(5, "L6", this)),
      L7(SizeButton(6, "L7", this)),
      L8(SizeButton(7, "L8", this)),
      L9(SizeButton(8, "L9", this)),
      ExplainPaste(Named(new QCheckBox("Explain how to paste a bar code on to a label", this),
                         "ExplainPaste")),
      ExitLabels(Named(new QPushButton("&Return", this), "ExitLabels")),
      PrintLabels(Named(new QPushButton("&Print Labels", this), "PrintLabels")),
      FillSheet(Named(new QPushButton("&Fill Sheet...", this), "FillSheet")),
      FillSheetWindow(NewFillSheetWindow(host, this)),
      host_(std::move(host)) {
    setObjectName("Form3");
    setWindowTitle("Label Printing");
    Arrange();
    // The fourth size starts ticked; Arrange must run first, since it places the buttons.
    L4->setChecked(true);
    ExplainPaste->setChecked(true);
    ExplainPaste->setToolTip(
        "Pop up a window explaining how to paste your bar code into your word processor");
    ExitLabels->setToolTip("Don't open the label template- return back to the utility");
    PrintLabels->setToolTip("Open the selected label template in your word processor");
    connect(ExitLabels, &QPushButton::clicked, this, &TForm3::ExitLabelsClick);
    connect(PrintLabels, &QPushButton::clicked, this, &TForm3::PrintLabelsClick);
    FillSheet->setToolTip("Fill whole sheets of the selected labels with bar codes");
    connect(FillSheet, &QPushButton::clicked, this, &TForm3::FillSheetClick);
}

// The size buttons are the window's own children, drawn over their frame, so that the nine
// form one exclusive group and each row's texts share the button's grid row.
void TForm3::Arrange() {
    using namespace grid;
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(0);  // the padding and gap columns space the frames
    layout->setVerticalSpacing(4);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Eleven columns: three frames of four, less the last frame's trailing gap column.
    const int columns = 3 * kColumnsPerFrame - 1;
    layout->addWidget(Label1, 0, 0, 1, columns);
    // The title row is a text line plus padding high, leaving room for the frames' titles above
    // the first size row.
    layout->setRowMinimumHeight(kTitleRow, fontMetrics().height() + kPad);
    layout->setRowMinimumHeight(kBottomPadRow, kPad);
    QGroupBox* const frames[] = {Label, GroupBox1, GroupBox2};
    for (int frame = 0; frame < 3; ++frame) {
        const int first = frame * kColumnsPerFrame;
        // Each frame covers its three columns from the title row through the bottom pad row, so it
        // encloses every size row.
        layout->addWidget(frames[frame], kTitleRow, first, kBottomPadRow - kTitleRow + 1, 3);
        layout->setColumnMinimumWidth(first, kPad);
        layout->setColumnMinimumWidth(first + 2, kPad);
        if (frame < 2) layout->setColumnMinimumWidth(first + 3, kGap);
    }
    const auto buttons = SizeButtons();
    for (std::size_t row = 0; row < kLabelTable.size(); ++row) {
        const int gridRow = kFirstSizeRow + int(row);
        layout->addWidget(buttons[row], gridRow, ContentColumn(0));
        layout->addWidget(new QLabel(kLabelTable[row].perSheet, this), gridRow, ContentColumn(1),
                          Qt::AlignCenter);
        layout->addWidget(new QLabel(kLabelTable[row].stockNumber, this), gridRow, ContentColumn(2),
                          Qt::AlignCenter);
    }
    // Lowered beneath the buttons and texts placed over them, so the frames are drawn behind
    // rather than on top of them.
    for (QGroupBox* frame : frames) frame->lower();
    layout->addWidget(ExplainPaste, kExplainRow, 0, 1, columns);
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(ExitLabels);
    commands->addWidget(PrintLabels);
    commands->addWidget(FillSheet);
    layout->addLayout(commands, kButtonRow, 0, 1, columns);
}

int TForm3::LabelSize() const {
    const auto buttons = SizeButtons();
    // Checks every button but the last and returns its 1-based position, e.g. L4 ticked gives 4;
    // when none of those is ticked the answer is 9, whether or not the last is.
    for (std::size_t i = 0; i + 1 < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) return int(i) + 1;
    }
    return 9;
}

void TForm3::SetLabelSize(int value) {
    const auto buttons = SizeButtons();
    // 1 up to one less than the button count ticks its own button; 0, negatives, the last number
    // and anything larger tick L9, e.g. 4 ticks L4 and 12 ticks L9.
    const bool stock = value >= 1 && value < int(buttons.size());
    (stock ? buttons[std::size_t(value) - 1] : L9)->setChecked(true);
}

QString TForm3::TemplateFileName() const {
    // LabelSize is 1-based, so one less indexes kLabelTable: size 4 reads row 3's template file.
    return kLabelTable[std::size_t(LabelSize()) - 1].templateFile;
}
