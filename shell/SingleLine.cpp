/*
 * Installs a validator on a line edit that drops text from the first line break in newly inserted
 * text. The regular expression is built once and shared by every call.
 */
#include "shell/SingleLine.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace barwick {

namespace {

const QRegularExpression& LineBreak() {
    static const QRegularExpression lineBreak("[\r\n]");
    return lineBreak;
}

QString FirstLine(const QString& text) {
    return text.section(LineBreak(), 0, 0);
}

}  // namespace

QValidator::State SingleLineValidator::validate(QString& input, int& cursor) const {
    const qsizetype first = input.indexOf(LineBreak());
    if (first < 0) return Acceptable;
    // Pasting "X\nY" into "ab|cd" gives input "abX\nYcd" with the cursor at 5; the break is at 3,
    // and the text kept is "abX" + "cd" = "abXcd", with the cursor at 3.
    input = input.left(first) + FirstLine(input.mid(std::max<qsizetype>(cursor, first)));
    cursor = int(first);
    // Always Acceptable, because the input has already been cut to a single line.
    return Acceptable;
}

void KeepSingleLine(QLineEdit* field) {
    field->setValidator(new SingleLineValidator(field));
}

}  // namespace barwick
