/*
 * Gives typed access to one INI file at a fixed path. Each read asks ReadIniValue for the raw text
 * and falls back to the caller's default when the key is absent; integers that StrToInt rejects
 * also fall back. Booleans are stored as the integers 1 and 0 and read back as "non-zero is true",
 * so ReadBoolean is built on ReadInteger. Read and Write take a Key from the settings table and
 * dispatch with std::visit, Read on the kind of the key's default and Write on the kind of the
 * value passed. The only state is the path.
 */
#include "settings/SettingsFile.h"

#include <optional>
#include <utility>

#include "encoding/Error.h"
#include "encoding/WholeNumber.h"
#include "settings/DataFolder.h"
#include "settings/IniFile.h"

namespace barwick::settings {
namespace {

// A stored integer that does not parse is as good as missing.
int IntegerOr(const QString& text, int defaultValue) {
    // Only barwick's Error is swallowed here; any other exception from StrToInt passes on to the
    // caller.
    try {
        return StrToInt(text);
    } catch (const Error&) {
        return defaultValue;
    }
}

// Merges several lambdas into one visitor, so that std::visit picks the handler whose parameter
// matches the variant's alternative.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers without class template argument deduction for aggregates (clang 14).
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

// The path is worked out anew on each call, so a changed data folder is picked up by the next
// Current().
SettingsFile SettingsFile::Current() {
    return SettingsFile(SettingsFilePath());
}

bool SettingsFile::SectionPresent(const QString& section) const {
    return IniSectionHasKeys(path_, section);
}

int SettingsFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    const std::optional<QString> text = ReadIniValue(path_, section, key);
    // A missing key and an unparsable value give the same result: with a default of 10, both an
    // absent "Count" and a stored "abc" read as 10.
    return text ? IntegerOr(*text, defaultValue) : defaultValue;
}

bool SettingsFile::ReadBoolean(const QString& section, const QString& key,
                               bool defaultValue) const {
    // The boolean default travels as 1 or 0, so a missing or unparsable value gives it back
    // unchanged, while any stored non-zero number, such as "2", reads as true.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QString SettingsFile::ReadText(const QString& section, const QString& key,
                               const QString& defaultValue) const {
    // Whatever text ReadIniValue returns wins over the default; the default is used only when it
    // returns nothing.
    return ReadIniValue(path_, section, key).value_or(defaultValue);
}

void SettingsFile::WriteInteger(const QString& section, const QString& key, int value) const {
    WriteIniValue(path_, section, key, QString::number(value));
}

void SettingsFile::WriteBoolean(const QString& section, const QString& key, bool value) const {
    // Written as "1" or "0", the forms ReadBoolean reads back through ReadInteger.
    WriteIniValue(path_, section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsFile::WriteText(const QString& section, const QString& key,
                             const QString& value) const {
    WriteIniValue(path_, section, key, value);
}

Value DefaultOf(const Key& key) {
    // The const char* default becomes a QString, so a Value never holds a raw pointer; kType's "H"
    // becomes QString("H").
    return std::visit(Overloaded{[](int value) -> Value { return value; },
                                 [](bool value) -> Value { return value; },
                                 [](const char* value) -> Value { return QString(value); }},
                      key.defaultValue);
}

Value SettingsFile::Read(const Key& key) const {
    // The kind of the read follows the key's default: kCount (10) reads as an int, kHintsOff
    // (false) as a bool, kType ("H") as text.
    return std::visit(
        Overloaded{
            [&](int value) -> Value { return ReadInteger(key.section, key.name, value); },
            [&](bool value) -> Value { return ReadBoolean(key.section, key.name, value); },
            [&](const QString& value) -> Value { return ReadText(key.section, key.name, value); }},
        DefaultOf(key));
}

void SettingsFile::Write(const Key& key, const Value& value) const {
    // The stored form follows the value passed, not the key's default, so a value comes back
    // unchanged from Read only when its kind matches the key's.
    std::visit(Overloaded{[&](int number) { WriteInteger(key.section, key.name, number); },
                          [&](bool flag) { WriteBoolean(key.section, key.name, flag); },
                          [&](const QString& text) { WriteText(key.section, key.name, text); }},
               value);
}

}  // namespace barwick::settings
