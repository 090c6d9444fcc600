#include "output/sheets/CheckCharacter.h"

#include <array>

#include "encoding/Error.h"

namespace barwick {

namespace {

// Each character's value is its place here; lower-case start/stop letters count as upper case.
const QString kMod16Values = QStringLiteral("0123456789-$:/.+ABCD");
constexpr std::array<std::pair<CheckKind, const char*>, 3> kNames = {
    {{CheckKind::None, "none"}, {CheckKind::Mod16, "mod16"}, {CheckKind::Luhn, "luhn"}}};

QChar Mod16Check(const QString& code) {
    int sum = 0;
    for (const QChar c : code) sum += int(kMod16Values.indexOf(c.toUpper()));
    return kMod16Values[(16 - sum % 16) % 16];
}

// Every second digit from the right, starting with the rightmost, is doubled (the check digit
// then goes to its right).
QChar LuhnCheck(const QString& code) {
    const QString digits = code.mid(1, code.size() - 2);
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const QChar c = digits[digits.size() - 1 - i];
        if (c < u'0' || c > u'9')
            throw Error(QString("Error: the luhn check character needs digits only between the "
                                "start and stop characters; %1 has \"%2\"")
                            .arg(code, c));
        int value = c.unicode() - u'0';
        if (i % 2 == 0) value = value * 2 > 9 ? value * 2 - 9 : value * 2;
        sum += value;
    }
    return QChar(u'0' + (10 - sum % 10) % 10);
}

}  // namespace

std::optional<CheckKind> CheckKindNamed(const QString& name) {
    for (const auto& [kind, text] : kNames)
        if (name == QLatin1String(text)) return kind;
    return std::nullopt;
}

QString CheckKindName(CheckKind kind) {
    for (const auto& [known, text] : kNames)
        if (known == kind) return text;
    return {};
}

QString WithCheckCharacter(const QString& code, CheckKind kind) {
    if (kind == CheckKind::None) return code;
    const QChar check = kind == CheckKind::Mod16 ? Mod16Check(code) : LuhnCheck(code);
    return QString(code).insert(code.size() - 1, check);
}

}  // namespace barwick
