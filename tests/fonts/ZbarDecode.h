#pragma once
// Reads the Codabar symbols in a picture with zbar, an independent decoder.
#include <QImage>
#include <QStringList>

namespace barwick::test {

// One line per symbol found, start and stop letters as zbar reports them (upper case).
QStringList DecodeCodabar(const QImage& image);

}  // namespace barwick::test
