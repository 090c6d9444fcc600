#include "output/labels/LabelWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/Named.h"

using barwick::Named;

TForm3::TForm3(QWidget* mainWindow)
    : QDialog(mainWindow),
      L1(Named(new QRadioButton("1.75 x 0.50", this), "L1")),
      L2(Named(new QRadioButton("1.75 x 1.25", this), "L2")),
      L3(Named(new QRadioButton("2.625 x 1.00", this), "L3")),
      L4(Named(new QRadioButton("4.00 x 1.00", this), "L4")),
      L5(Named(new QRadioButton("4.00 x 1.33", this), "L5")),
      L6(Named(new QRadioButton("4.00 x 1.50", this), "L6")),
      L7(Named(new QRadioButton("4.00 x 2.00", this), "L7")),
      L8(Named(new QRadioButton("4.00 x 3.33", this), "L8")),
      L9(Named(new QRadioButton("Custom", this), "L9")),
      ExplainPaste(Named(new QCheckBox("Explain how to paste a bar code on to a label", this),
                         "ExplainPaste")),
      ExitLabels(Named(new QPushButton("&Return", this), "ExitLabels")) {
    setObjectName("Form3");
    setWindowTitle("Label Printing");
    auto* layout = new QVBoxLayout(this);
    for (QRadioButton* button : StockSizes()) layout->addWidget(button);
    layout->addWidget(L9);
    layout->addWidget(ExplainPaste);
    layout->addWidget(ExitLabels);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    L4->setChecked(true);
    ExplainPaste->setChecked(true);
    ExplainPaste->setToolTip(
        "Pop up a window explaining how to paste your bar code into your word processor");
    ExitLabels->setToolTip("Don't open the label template- return back to the utility");
    connect(ExitLabels, &QPushButton::clicked, this, &QDialog::close);
}

int TForm3::LabelSize() const {
    const auto sizes = StockSizes();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i]->isChecked()) return int(i) + 1;
    }
    return 9;
}

void TForm3::SetLabelSize(int value) {
    const auto sizes = StockSizes();
    const bool stock = value >= 1 && value <= int(sizes.size());
    (stock ? sizes[std::size_t(value) - 1] : L9)->setChecked(true);
}
