#pragma once
// The font choices as the command line spells them: standard|hr and A-F; a warning when the
// family chosen is not installed.
#include <QString>
#include <optional>

#include "encoding/FontFamily.h"

namespace barwick::cli {

std::optional<FontType> ParseFontType(const QString& text);
std::optional<SizeLetter> ParseSizeLetter(const QString& text);

// Without the font the bar codes come out as plain letters; says so, since nothing else would.
void WarnIfFontMissing(const QString& family);

}  // namespace barwick::cli
