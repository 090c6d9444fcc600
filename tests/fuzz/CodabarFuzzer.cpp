// The Codabar check against the rules written out plainly: at least three characters (a
// surrogate pair counts once), a start and a stop character from A-D in either case, and
// only digits, those letters and -$:/.+ throughout; the first rule broken names the message.
#include <QList>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "encoding/Codabar.h"

namespace {

bool IsStartStop(char32_t c) {
    return std::u32string_view(U"ABCDabcd").find(c) != std::u32string_view::npos;
}

bool IsLegal(char32_t c) {
    return std::u32string_view(U"0123456789-$:/.+ABCDabcd").find(c) != std::u32string_view::npos;
}

QString ExpectedMessage(const QString& data) {
    const QList<uint> chars = data.toUcs4();  // a lone surrogate becomes U+FFFD: never legal
    if (chars.size() < 3) return "Error:- bar code must be at least 3 characters";
    if (!IsStartStop(chars.front())) return "Error: no legal start character";
    if (!IsStartStop(chars.back())) return "Error: no legal stop character";
    for (const uint c : chars)
        if (!IsLegal(c)) return QString("Error: input character \"%1\" not legal in codabar");
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    const barwick::EncodeResult result = barwick::EncodeCodabar(text);
    const QString expected = ExpectedMessage(text);
    if (result.ok() != expected.isEmpty()) std::abort();
    if (result.ok() && *result.barCode != text) std::abort();
    // The illegal character's own text is checked by the unit tests; here only its place.
    if (!result.ok() && !result.message.startsWith(expected.section('%', 0, 0))) std::abort();
    return 0;
}
