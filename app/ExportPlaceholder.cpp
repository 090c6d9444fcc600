/*
 * A dialog named Convert2 with only a Return button that rejects it, sized to fit that button.
 */
#include "app/ExportPlaceholder.h"

#include <QPushButton>
#include <QVBoxLayout>

ExportPlaceholder::ExportPlaceholder(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName("Convert2");
    setWindowTitle("Convert to bmp, gif, jpg, or png");
    auto* back = new QPushButton("&Return", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(back);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Return rejects, so exec() reports the dialog as not accepted.
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
}
