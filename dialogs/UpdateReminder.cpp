#include "dialogs/UpdateReminder.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "shell/Named.h"

using barwick::Named;

TForm4::TForm4(QWidget* mainWindow)
    : QDialog(mainWindow),
      StopUpdateCheck(
          Named(new QPushButton("&Stop Showing This Message", this), "StopUpdateCheck")),
      CheckUpdate(Named(new QPushButton("&Yes", this), "CheckUpdate")),
      NoUpdate(Named(new QPushButton("&No", this), "NoUpdate")) {
    setObjectName("Form4");
    setWindowTitle("Update");
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(StopUpdateCheck);
    layout->addStretch();
    layout->addWidget(CheckUpdate);
    layout->addWidget(NoUpdate);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(CheckUpdate, NoUpdate);
    setTabOrder(NoUpdate, StopUpdateCheck);
    connect(StopUpdateCheck, &QPushButton::clicked, this, [this] {
        stopReminder_ = true;
        close();
    });
    connect(CheckUpdate, &QPushButton::clicked, this, &QDialog::close);
    connect(NoUpdate, &QPushButton::clicked, this, &QDialog::close);
}
