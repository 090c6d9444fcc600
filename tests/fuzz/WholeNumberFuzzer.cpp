// StrToInt against a plain reference: decimal with one optional sign, or hexadecimal after
// "$", "0x" or "0X"; ASCII digits only; the signed 32-bit range.
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "encoding/Error.h"
#include "encoding/WholeNumber.h"

namespace {

std::optional<int> Reference(const std::u16string& text) {
    std::size_t start = 0;
    int base = 10;
    bool negative = false;
    if (text.starts_with(u"$")) {
        start = 1, base = 16;
    } else if (text.starts_with(u"0x") || text.starts_with(u"0X")) {
        start = 2, base = 16;
    } else if (text.starts_with(u"-") || text.starts_with(u"+")) {
        start = 1, negative = text[0] == u'-';
    }
    if (start == text.size()) return std::nullopt;
    __int128 value = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char16_t c = text[i];
        int digit = -1;
        if (c >= u'0' && c <= u'9') digit = c - u'0';
        if (base == 16 && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
        if (base == 16 && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * base + digit;
        if (value > (__int128(1) << 40)) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return int(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Whole UTF-16 code units, so that non-ASCII digits and lone surrogates come up too. The
    // string is built unit for unit: Qt's UTF-16 conversion would drop a leading U+FEFF.
    const QString text(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    std::optional<int> parsed;
    try {
        parsed = barwick::StrToInt(text);
    } catch (const barwick::Error& e) {
        if (e.message() != "''" + text + "'' is not a valid integer value") std::abort();
    }
    if (parsed != Reference(text.toStdU16String())) std::abort();
    return 0;
}
