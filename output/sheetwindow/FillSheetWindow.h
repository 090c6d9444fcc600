#pragma once
// The Fill Sheet window of the label window: what goes on the labels of the stock ticked
// there (the same code, a numbered sequence or a list file), the check character, the labels
// already used and how many, a summary of what will be made, and the three ways out: the
// printer, a PDF file, or the filled template in the word processor.
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "output/labels/LabelStock.h"
#include "output/sheets/SheetCodes.h"
#include "output/sheets/SheetLayout.h"

class QPrinter;

namespace barwick {
class Opener;
}

// What the window takes from the main window and the desktop.
struct FillSheetHost {
    QWidget* mainWindow;  // warning boxes go by its position
    // The bar code made last and the font it is shown in; throws Error for a point size that is
    // not a whole number.
    std::function<barwick::SheetFont()> font;
    std::function<QString()> barCode;
    std::function<QString()> dataFolder;  // ending in a separator
    barwick::Opener& opener;
};

class TFillSheet : public QDialog {
    Q_OBJECT
  public:
    TFillSheet(FillSheetHost host, QWidget* parent);
    ~TFillSheet() override;

    // Shows the window modally for the stock, starting a sequence from the bar code made.
    void Fill(const barwick::LabelStock& stock);

    // Handlers.
    void ChoiceChange();
    void BrowseListClick();
    void PrintSheetClick();
    void SavePdfClick();
    void OpenRtfClick();

    QLabel* const Heading;
    QGroupBox* const CodeGroup;
    QRadioButton* const SameCode;
    QRadioButton* const Sequence;
    QLineEdit* const FirstCode;
    QSpinBox* const Step;
    QRadioButton* const ListCodes;
    QLineEdit* const ListFile;
    QPushButton* const BrowseList;
    QComboBox* const CheckCharacter;
    QSpinBox* const SkipLabels;
    QRadioButton* const RestOfSheet;
    QRadioButton* const CountLabels;
    QSpinBox* const LabelCount;
    QLabel* const Summary;
    QPushButton* const PrintSheet;
    QPushButton* const SavePdf;
    QPushButton* const OpenRtf;
    QPushButton* const CloseSheet;
    QFileDialog* const SaveDialog;

  private:
    void Arrange();
    void Connect();
    barwick::SheetCodesRequest Request() const;
    // The sheet as the choices make it; throws Error for anything refused.
    barwick::SheetLayout Plan() const;
    // The plan, or nothing after the refusal has been shown in a warning box.
    std::optional<barwick::SheetLayout> PlanOrWarn();

    FillSheetHost host_;
    std::optional<barwick::LabelStock> stock_;
    // The printer and settings last chosen in the print dialog, kept for the next sheet.
    std::unique_ptr<QPrinter> printer_;
};
