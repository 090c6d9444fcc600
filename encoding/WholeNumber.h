#pragma once
// The point size is typed text; wherever it is used it is converted strictly.
#include <QString>

namespace barwick {

// Decimal with an optional sign, or hexadecimal after "$", "0x" or "0X"; nothing else, and
// nothing outside the signed 32-bit range. Throws Error("''TEXT'' is not a valid integer value").
int StrToInt(const QString& text);

}  // namespace barwick
