/*
 * Checks a string against Codabar rules: at least three characters, a start letter and a stop
 * letter from A to D in either case at the ends, and only Codabar characters throughout.
 * SplitCharacters first joins surrogate pairs, so both the length check and any error message deal
 * in whole characters. On success the bar code is the input unchanged; on failure the result
 * carries only a message.
 */
#include "encoding/Codabar.h"

#include <string_view>
#include <vector>

namespace barwick {
namespace {

// One user-visible character: a surrogate pair counts once and is named whole; a lone
// surrogate stands for itself.
struct Char {
    char32_t code;
    QStringView text;
};

// Example: A, then U+10000 as a pair, then B. Its four UTF-16 units give three Chars, so it passes
// the length check but fails the character check, and the message names the whole pair.
std::vector<Char> SplitCharacters(const QString& data) {
    std::vector<Char> chars;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const QChar unit = data[i];
        if (unit.isHighSurrogate() && i + 1 < data.size() && data[i + 1].isLowSurrogate()) {
            chars.push_back(
                {QChar::surrogateToUcs4(unit, data[i + 1]), QStringView(data).mid(i, 2)});
            ++i;
        } else {
            chars.push_back({unit.unicode(), QStringView(data).mid(i, 1)});
        }
    }
    return chars;
}

bool IsStartStop(char32_t c) {
    // Folds ASCII lower case only, so both a and A count as a start or stop character.
    const char32_t upper = (c >= U'a' && c <= U'z') ? c - (U'a' - U'A') : c;
    return upper >= U'A' && upper <= U'D';
}

EncodeResult Failure(const QString& message) {
    return {std::nullopt, message};
}

}  // namespace

bool IsCodabarChar(char32_t c) {
    static constexpr std::u32string_view kSymbols = U"-$:/.+";
    return (c >= U'0' && c <= U'9') || IsStartStop(c) || kSymbols.find(c) != kSymbols.npos;
}

EncodeResult EncodeCodabar(const QString& data) {
    const std::vector<Char> chars = SplitCharacters(data);
    if (chars.size() < 3) return Failure("Error:- bar code must be at least 3 characters");
    // The checks run in a fixed order. "1234" fails here, on its start character, before the
    // character scan could report anything.
    if (!IsStartStop(chars.front().code)) return Failure("Error: no legal start character");
    if (!IsStartStop(chars.back().code)) return Failure("Error: no legal stop character");
    for (const Char& c : chars) {
        if (!IsCodabarChar(c.code)) {
            return Failure(QStringLiteral("Error: input character \"%1\" not legal in codabar")
                               .arg(c.text.toString()));
        }
    }
    // The original string is returned, not the split characters.
    return {data, {}};
}

}  // namespace barwick
