/*
 * Turns the command line's font words into the encoder's font choices, with nullopt for anything
 * else, so callers can treat bad values as wrong calls.
 */
#include "tools/FontChoice.h"

#include <QFontDatabase>

#include "tools/Commands.h"

namespace barwick::cli {

std::optional<FontType> ParseFontType(const QString& text) {
    if (text == u"hr") return FontType::HumanReadable;
    if (text == u"standard") return FontType::Standard;
    return std::nullopt;
}

std::optional<SizeLetter> ParseSizeLetter(const QString& text) {
    // Only one upper-case letter from A to F is accepted; lower case and longer text are refused.
    if (text.size() != 1 || text[0] < u'A' || text[0] > u'F') return std::nullopt;
    // The value is the letter's offset from A: "C" gives 2.
    return static_cast<SizeLetter>(text[0].unicode() - u'A');
}

void WarnIfFontMissing(const QString& family) {
    // The family must match an installed family name exactly.
    if (QFontDatabase::families().contains(family)) return;
    PrintError(QString("barwick-cli: warning: the font \"%1\" is not installed, so the bar "
                       "codes will not scan; `make run` installs the fonts")
                   .arg(family));
}

}  // namespace barwick::cli
