#pragma once
// The font choices as the command line spells them: standard|hr and A-F.
#include <QString>
#include <optional>

#include "encoding/FontFamily.h"

namespace barwick::cli {

std::optional<FontType> ParseFontType(const QString& text);
std::optional<SizeLetter> ParseSizeLetter(const QString& text);

}  // namespace barwick::cli
