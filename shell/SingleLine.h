#pragma once
// A single-line field keeps only what comes before the first line break of text put into it
// (pasted, dropped or set), as the desktop's own single-line fields do, so that a value copied
// from a spreadsheet cell with its line end never carries an invisible break.
#include <QValidator>

class QLineEdit;

namespace barwick {

class SingleLineValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // Line breaks only ever arrive with the text just inserted, which ends at the cursor: the
    // inserted text is cut at its first break, and what followed the cursor stays.
    State validate(QString& input, int& cursor) const override;
};

void KeepSingleLine(QLineEdit* field);

}  // namespace barwick
