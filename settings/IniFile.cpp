/*
 * Reads and writes single INI values by loading the whole file as IniText, locating the section
 * and entry with the IniLines helpers, and for a write setting the entry and replacing the file
 * through WriteFileSafely. A read treats an unreadable file as empty, while a write refuses it so
 * that no content is lost.
 */
#include "settings/IniFile.h"

#include <QFile>
#include <QFileInfo>

#include "encoding/Error.h"
#include "settings/IniLines.h"
#include "settings/IniText.h"
#include "settings/SafeFile.h"

namespace barwick::settings {
namespace {

Error WriteError(const QString& path) {
    return Error(QStringLiteral("Unable to write to %1").arg(QFileInfo(path).absoluteFilePath()));
}

std::optional<QByteArray> ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

IniText LoadForReading(const QString& path) {
    // Missing or unreadable bytes decode as empty text, so every lookup then finds no section.
    return DecodeIniText(ReadBytes(path).value_or(QByteArray()));
}

// A file that is there but cannot be read must not be replaced by one holding only the new
// entry.
IniText LoadForWriting(const QString& path) {
    // A missing file starts from a default IniText, which encodes as UTF-8 with "\n" line ends.
    if (!QFileInfo::exists(path)) return IniText();
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes) throw WriteError(path);
    return DecodeIniText(*bytes);
}

// The settings' own message stands for every reason the safe writer could give.
void ReplaceFile(const QString& path, const QByteArray& bytes) {
    try {
        WriteFileSafely(path, [&](SafeFile& file) { file.Write(bytes); });
    } catch (const Error&) {
        throw WriteError(path);
    }
}

bool HasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

QString Unquoted(const QString& value) {
    // Only the same quote at both ends counts: "\"a\"" gives a, "\"a'" stays as it is, and a lone
    // quote of size 1 stays.
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                        value.back() == value.front();
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

// Never ends in half of a surrogate pair.
QString Capped(QString value) {
    if (value.size() <= kMaxIniValueLength) return value;
    value.truncate(kMaxIniValueLength);
    // With 2048 units whose pair is split after unit 2047, the kept high half is chopped, leaving
    // 2046.
    if (value.back().isHighSurrogate()) value.chop(1);
    return value;
}

}  // namespace

std::optional<QString> ReadIniValue(const QString& path, const QString& section,
                                    const QString& key) {
    const IniText text = LoadForReading(path);
    const std::optional<SectionSpan> span = FindSection(text.lines, section);
    if (!span) return std::nullopt;
    const std::optional<qsizetype> entry = FindEntry(text.lines, *span, key);
    if (!entry) return std::nullopt;
    // Quotes go before the cap, so a quoted value of 2049 characters yields all 2047 inside.
    return Capped(Unquoted(ParseIniLine(text.lines[*entry]).value));
}

bool IniSectionHasKeys(const QString& path, const QString& section) {
    const IniText text = LoadForReading(path);
    const std::optional<SectionSpan> span = FindSection(text.lines, section);
    // The section must hold at least one entry line; one with only comments or blank lines gives
    // false.
    return span && HasEntries(text.lines, *span);
}

void WriteIniValue(const QString& path, const QString& section, const QString& key,
                   const QString& value) {
    // Checked before the file is touched: a line break would split the entry into two lines, and
    // an "=" in the key would move where a later read splits key from value.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || key.contains(u'='))
        throw WriteError(path);
    IniText text = LoadForWriting(path);
    // The encoding and line-end style read from the file stay in text, so EncodeIniText writes the
    // file back the way it was stored.
    SetEntry(text.lines, section, key, value);
    ReplaceFile(path, EncodeIniText(text));
}

}  // namespace barwick::settings
