#pragma once
// The export window: the resolution to draw at, Save As and Exit. It lives for the whole run,
// so the resolution choice and the save dialog's last name and filter are kept between
// showings.
#include <functional>
#include <optional>

#include "output/Export.h"
#include "shell/PlacedDialog.h"

class QFileDialog;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TConvert2 : public PlacedDialog {
    Q_OBJECT
  public:
    // source is asked at Save As for what the main window shows at that moment.
    TConvert2(QWidget* mainWindow, std::function<barwick::ExportSource()> source);

    QGroupBox* const GroupBox1;
    QRadioButton* const RB300;
    QRadioButton* const RB600;
    QRadioButton* const RB900;
    QRadioButton* const RB1200;
    QPushButton* const BitBtn1;
    QPushButton* const MakeGraphic;
    QFileDialog* const SaveDialog1;

    // Handlers.
    void MakeGraphicClick();

  private:
    barwick::Resolution ChosenResolution() const;
    std::optional<barwick::ExportTarget> AskForTarget();

    const std::function<barwick::ExportSource()> source_;
    QString lastFileName_;
};
