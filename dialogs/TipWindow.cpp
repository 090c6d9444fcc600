#include "dialogs/TipWindow.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Named.h"

using barwick::Named;

TTip::TTip(QWidget* mainWindow)
    : QDialog(mainWindow), ExitTips(Named(new QPushButton("E&xit", this), "ExitTips")) {
    setObjectName("Tip");
    setWindowTitle("Tip of the Day");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ExitTips);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ExitTips->setToolTip("Return back to the program");
    connect(ExitTips, &QPushButton::clicked, this, &QDialog::reject);
}
