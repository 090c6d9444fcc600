#pragma once
// Codabar data check: the bar code string is the data itself once it passes.
#include <QString>
#include <optional>

namespace barwick {

struct EncodeResult {
    std::optional<QString> barCode;  // set on success
    QString message;                 // set on failure

    bool ok() const { return barCode.has_value(); }
};

// True for the 24 characters a Codabar font draws. Takes a whole code point.
bool IsCodabarChar(char32_t c);

EncodeResult EncodeCodabar(const QString& data);

}  // namespace barwick
