#pragma once
// Small Format_RGB32 pictures drawn from fuzz input.
#include <fuzzer/FuzzedDataProvider.h>

#include <QImage>

namespace barwick::fuzz {

// Up to 48 by 48 pixels. With exactColours, the colours are at most 256, each in a 6-bit cell of
// its own (the low two bits of every channel fixed), which a GIF keeps exactly; otherwise any
// colours.
QImage FuzzPicture(FuzzedDataProvider& input, bool exactColours);

}  // namespace barwick::fuzz
