#pragma once
// The twelve bar code font families, and how the font choices are stored.
#include <QString>
#include <optional>

namespace barwick {

enum class FontType { Standard, HumanReadable };
enum class SizeLetter { A, B, C, D, E, F };

QString BarCodeFontName(FontType type, SizeLetter letter);

struct BarCodeFont {
    FontType type;
    SizeLetter letter;
};

// Which of the twelve families the name is; nothing for any other name.
std::optional<BarCodeFont> FontOfFamily(const QString& family);

// Stored values: "H" or "S"; "A" to "F". Reading is strict: exactly "H" is Human
// readable, anything else Standard; exactly "A" to "E" select that letter, anything else F.
QString StoredFontType(FontType type);
FontType ReadFontType(const QString& stored);
QString StoredSizeLetter(SizeLetter letter);
SizeLetter ReadSizeLetter(const QString& stored);

}  // namespace barwick
