// The INI text and line handling: any file is read, one entry is set, the file is written and
// read again. Every entry reads as before except the one set, which reads as set; an unmarked
// file with plain line feeds comes back byte for byte when nothing is set.
#include <fuzzer/FuzzedDataProvider.h>

#include <QSet>
#include <cstdlib>
#include <map>
#include <optional>

#include "settings/IniLines.h"
#include "settings/IniText.h"

namespace {

using barwick::settings::IniLine;
using barwick::settings::IniText;

// Every (section, key) the readers would find, with the value they would find, first match
// winning; names without regard to case.
std::map<std::pair<QString, QString>, QString> Entries(const QStringList& lines) {
    std::map<std::pair<QString, QString>, QString> entries;
    QSet<QString> sections;
    std::optional<QString> section;  // none before the first section and in a repeated one
    for (const QString& text : lines) {
        const IniLine line = barwick::settings::ParseIniLine(text);
        if (line.kind == IniLine::Kind::Section) {
            const QString name = line.name.toCaseFolded();
            section = sections.contains(name) ? std::nullopt : std::optional(name);
            sections.insert(name);
        } else if (line.kind == IniLine::Kind::Entry && section) {
            entries.try_emplace({*section, line.name.toCaseFolded()}, line.value);
        }
    }
    return entries;
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

// What the settings code may pass: one line, no blanks around it; a key has no '=' and does
// not read as a comment or a section.
bool UsableName(const QString& name, bool isKey) {
    if (name.contains(u'\n') || name.contains(u'\r')) return false;
    if (!name.isEmpty() && (IsBlank(name.front()) || IsBlank(name.back()))) return false;
    if (isKey && (name.contains(u'=') || name.startsWith(u';') || name.startsWith(u'[')))
        return false;
    return true;
}

// Unmarked (so UTF-8 or an 8-bit code page) with plain line feeds.
bool PlainLineFeeds(const QByteArray& bytes) {
    return !bytes.contains('\r') && !bytes.startsWith("\xFF\xFE") &&
           !bytes.startsWith("\xFE\xFF") && !bytes.startsWith("\xEF\xBB\xBF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString section = QString::fromStdString(input.ConsumeRandomLengthString(40));
    const QString key = QString::fromStdString(input.ConsumeRandomLengthString(40));
    const QString value = QString::fromStdString(input.ConsumeRandomLengthString(100)).trimmed();
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray bytes(rest.data(), qsizetype(rest.size()));

    IniText text = barwick::settings::DecodeIniText(bytes);
    if (PlainLineFeeds(bytes) && barwick::settings::EncodeIniText(text) != bytes) std::abort();
    if (!UsableName(section, false) || !UsableName(key, true)) return 0;
    if (value.contains(u'\n') || value.contains(u'\r')) return 0;

    auto expected = Entries(text.lines);
    barwick::settings::SetEntry(text.lines, section, key, value);
    expected[{section.toCaseFolded(), key.toCaseFolded()}] = value;
    const IniText reread = barwick::settings::DecodeIniText(barwick::settings::EncodeIniText(text));
    if (Entries(reread.lines) != expected) std::abort();
    return 0;
}
