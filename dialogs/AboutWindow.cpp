#include "dialogs/AboutWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Named.h"

using barwick::Named;

TForm2::TForm2(QWidget* mainWindow)
    : QDialog(mainWindow),
      CurVersion(Named(new QLabel(this), "CurVersion")),
      BitBtn1(Named(new QPushButton("OK", this), "BitBtn1")) {
    setObjectName("Form2");
    setWindowTitle("About");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Named(new QLabel("Barwick Utility", this), "StaticText7"));
    layout->addWidget(CurVersion);
    layout->addWidget(BitBtn1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    BitBtn1->setToolTip("Return to the program");
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}
