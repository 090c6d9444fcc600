/*
 * Maps the bar code font choices (Standard or human-readable, size letters A to F) to family names
 * and back, and to the short strings stored in settings. FontOfFamily compares the name against
 * each type and letter passed through BarCodeFontName, so the two directions cannot disagree.
 */
#include "encoding/FontFamily.h"

namespace barwick {
namespace {

QChar LetterChar(SizeLetter letter) {
    // Relies on the SizeLetter values running 0 to 5 in order, giving 'A' to 'F'.
    return QChar(u'A' + static_cast<int>(letter));
}

}  // namespace

QString BarCodeFontName(FontType type, SizeLetter letter) {
    // The letter appears in lower case in the name; HumanReadable adds " HR".
    const QString base = QStringLiteral("Tarnwick ") + LetterChar(letter).toLower();
    return type == FontType::HumanReadable ? base + QStringLiteral(" HR") : base;
}

std::optional<BarCodeFont> FontOfFamily(const QString& family) {
    // Tries all twelve combinations and returns nullopt when none matches.
    for (const FontType type : {FontType::Standard, FontType::HumanReadable})
        for (int letter = 0; letter <= int(SizeLetter::F); ++letter)
            if (BarCodeFontName(type, SizeLetter(letter)) == family)
                return BarCodeFont{type, SizeLetter(letter)};
    return std::nullopt;
}

QString StoredFontType(FontType type) {
    return type == FontType::HumanReadable ? QStringLiteral("H") : QStringLiteral("S");
}

FontType ReadFontType(const QString& stored) {
    return stored == u"H" ? FontType::HumanReadable : FontType::Standard;
}

QString StoredSizeLetter(SizeLetter letter) {
    return QString(LetterChar(letter));
}

SizeLetter ReadSizeLetter(const QString& stored) {
    if (stored.size() == 1 && stored[0] >= u'A' && stored[0] <= u'E')
        return static_cast<SizeLetter>(stored[0].unicode() - u'A');
    // "F" also comes through here, so F round-trips like the other letters.
    return SizeLetter::F;
}

}  // namespace barwick
