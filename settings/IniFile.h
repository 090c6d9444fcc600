#pragma once
// Reading and writing single values of an INI file by section and key, with the observable
// rules of the classic profile functions: names match without regard to case, the first match
// wins, one pair of enclosing quotes is dropped on read and a read returns at most 2047
// characters. Every call reads the file afresh; nothing is cached.
#include <QString>
#include <optional>

namespace barwick::settings {

inline constexpr qsizetype kMaxIniValueLength = 2047;

// Empty when the file, the section or the key is missing; a file that cannot be read counts
// as missing.
std::optional<QString> ReadIniValue(const QString& path, const QString& section,
                                    const QString& key);

// True when the first section of that name holds at least one entry.
bool IniSectionHasKeys(const QString& path, const QString& section);

// Creates the file or section when missing and replaces the file in one step, so that it is
// either the old or the new file whatever happens; the file keeps its encoding, line ends and
// permissions. Names or a value that would not survive as one entry line (a line break, or
// "=" in the key) are refused. Any failure throws Error("Unable to write to <full path>") and
// leaves the file as it was.
void WriteIniValue(const QString& path, const QString& section, const QString& key,
                   const QString& value);

}  // namespace barwick::settings
