#pragma once
// A numbered sequence of codes: the last run of digits between the start and stop characters
// counts up by a step, keeping its width and everything around it (A00009B, A00010B, ...).
#include <QStringList>

namespace barwick {

// count codes from first (which must pass the Codabar check), step apart. Throws Error with
// the encoder's message for a bad first code, when there is no digit to count, and, before
// any code is made, when the last code would outgrow the digits: the message names the last
// code that fits.
QStringList SequenceCodes(const QString& first, int step, int count);

}  // namespace barwick
