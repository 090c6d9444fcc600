/*
 * Converts typed text to an int. It accepts decimal with an optional sign, or hexadecimal after
 * "$", "0x" or "0X", and throws barwick::Error for anything else. Parse works in qint64, and
 * ParseDigits stops once a magnitude exceeds the unsigned 32-bit maximum. StrToInt can then
 * range-check against int without overflow.
 */
#include "encoding/WholeNumber.h"

#include <limits>
#include <optional>

#include "encoding/Error.h"

namespace barwick {
namespace {

int DigitValue(char16_t c, int base) {
    // Only ASCII digits count, and no whitespace is skipped anywhere.
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (base == 16 && c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (base == 16 && c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Stops as soon as the value leaves 32 bits, so any number of digits is safe.
std::optional<qint64> ParseDigits(QStringView digits, int base) {
    if (digits.isEmpty()) return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        const int digit = DigitValue(c.unicode(), base);
        if (digit < 0) return std::nullopt;
        value = value * base + digit;
        // The check runs after every digit. The largest value that can reach it is 4294967295 × 16
        // + 15, which still fits qint64.
        if (value > std::numeric_limits<quint32>::max()) return std::nullopt;
    }
    return value;
}

std::optional<qint64> Parse(QStringView text) {
    // Hexadecimal takes no sign. "$FFFFFFFF" parses to 4294967295, and StrToInt then rejects it as
    // outside int.
    if (text.startsWith(u'$')) return ParseDigits(text.mid(1), 16);
    if (text.startsWith(u"0x") || text.startsWith(u"0X")) return ParseDigits(text.mid(2), 16);
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) text = text.mid(1);
    const std::optional<qint64> magnitude = ParseDigits(text, 10);
    if (!magnitude) return std::nullopt;
    // "-2147483648" gives the magnitude 2147483648, which is within 32 bits. Negated, it is
    // exactly the int minimum and passes.
    return negative ? -*magnitude : *magnitude;
}

}  // namespace

int StrToInt(const QString& text) {
    const std::optional<qint64> value = Parse(text);
    // Empty text, a bare sign or a bare prefix reaches here as nullopt and throws.
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        throw Error(QStringLiteral("''%1'' is not a valid integer value").arg(text));
    return static_cast<int>(*value);
}

}  // namespace barwick
