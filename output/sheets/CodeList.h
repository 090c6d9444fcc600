#pragma once
// A list of codes, one per line: UTF-8 or the legacy 8-bit encoding, CR LF or LF line ends,
// blank lines skipped. Every line must pass the Codabar check.
#include <QByteArray>
#include <QStringList>

#include "encoding/Error.h"

namespace barwick {

// A line that fails the Codabar check: its number (from 1) and the encoder's message.
class CodeListError : public Error {
  public:
    CodeListError(int line, const QString& message)
        : Error(QString("line %1: %2").arg(line).arg(message)), line_(line), reason_(message) {}
    int line() const { return line_; }
    const QString& reason() const { return reason_; }

  private:
    int line_;
    QString reason_;
};

// Throws CodeListError at the first bad line, Error when the list holds no code.
QStringList ReadCodeList(const QByteArray& bytes);

// Reads the file; messages begin with its path ("list.txt:3: Error: ...").
QStringList ReadCodeListFile(const QString& path);

}  // namespace barwick
