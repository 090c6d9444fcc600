#pragma once
// Stands in for the export window until it is wired in: the caption and a way back.
#include <QDialog>

class ExportPlaceholder : public QDialog {
    Q_OBJECT
  public:
    explicit ExportPlaceholder(QWidget* mainWindow);
};
