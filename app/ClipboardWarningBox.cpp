/*
 * Builds the clipboard warning dialog: a bold, enlarged "Note!" heading, the fixed message lines,
 * the opt-out check box and OK, stacked at a fixed size. Callers read NoWarningBox to decide
 * whether to show it at all. OK accepts the dialog, and each fresh showing centres it on the
 * desktop and puts the focus on OK.
 */
#include "app/ClipboardWarningBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Centred.h"
#include "shell/Named.h"

using barwick::Named;

namespace {

constexpr const char* kMessageLines[] = {
    "We copy both the bar code font and data to the",
    "clip board, but not all Windows applications",
    "support pasting font information. Once you paste",
    "this bar code into your application, if you do not",
    "see a bar code (you only see the data) you will",
    "need to highlight the bar code data and then",
    "select one of our Codabar fonts for it.",
};

}  // namespace

TWarningBox::TWarningBox(QWidget* mainWindow)
    : QDialog(mainWindow),
      Label1(Named(new QLabel("Note!", this), "Label1")),
      NoWarningBox(Named(new QCheckBox("Don't show this warning box again", this), "NoWarningBox")),
      OKBtn(Named(new QPushButton("OK", this), "OKBtn")) {
    setObjectName("WarningBox");
    setWindowTitle("Clip Board Warning");
    auto* layout = new QVBoxLayout(this);
    QFont noteFont = Label1->font();
    noteFont.setBold(true);
    // The heading is one and a half times the default label size; for example, 9 points becomes
    // 13.5.
    noteFont.setPointSizeF(noteFont.pointSizeF() * 1.5);
    Label1->setFont(noteFont);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    // The message labels carry on from the heading's Label1, so the seven lines are named Label2
    // to Label8.
    int number = 2;
    for (const char* line : kMessageLines) {
        const QString name = QString("Label%1").arg(number++);
        layout->addWidget(Named(new QLabel(line, this), name.toLatin1().constData()));
    }
    layout->addWidget(NoWarningBox);
    layout->addWidget(OKBtn, 0, Qt::AlignHCenter);
    // The dialog takes exactly its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    OKBtn->setDefault(true);
    // Tab moves from OK to the check box.
    setTabOrder(OKBtn, NoWarningBox);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TWarningBox::setVisible(bool visible) {
    // This runs only on a change from hidden to shown, so a repeated setVisible(true) neither
    // moves the box nor takes the focus back to OK.
    if (visible && !isVisible()) {
        barwick::CentreOnDesktop(*this);
        OKBtn->setFocus();  // first in the tab order: Space and Enter press OK
    }
    QDialog::setVisible(visible);
}
