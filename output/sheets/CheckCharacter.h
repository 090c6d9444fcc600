#pragma once
// The optional check character of a sheet's codes, added just before the stop character.
// The single-code commands never add one: there the data is the bar code string.
#include <QString>
#include <optional>

namespace barwick {

enum class CheckKind {
    None,
    Mod16,  // the value that makes the sum of every character's value a multiple of 16
    Luhn,   // the mod-10 digit over the data between start and stop, which must be digits
};

// "none", "mod16" or "luhn", as the command line and the sheet window name them.
std::optional<CheckKind> CheckKindNamed(const QString& name);
QString CheckKindName(CheckKind kind);

// The code (which has passed the Codabar check) with its check character; throws Error when
// the kind cannot be computed over this code.
QString WithCheckCharacter(const QString& code, CheckKind kind);

}  // namespace barwick
