#pragma once
// What each line of an INI file is, and where a section and its entries are among the lines.
// Names match without regard to case, and the first match wins.
#include <QString>
#include <QStringList>
#include <optional>

namespace barwick::settings {

struct IniLine {
    enum class Kind { Section, Entry, Other };  // Other: blank lines, comments, anything else
    Kind kind = Kind::Other;
    QString name;   // section or key name, blanks around it dropped
    QString value;  // an entry's value, blanks around it dropped
};

IniLine ParseIniLine(const QString& line);

// The header line of a section and the index just past its last line.
struct SectionSpan {
    qsizetype header;
    qsizetype end;
};

std::optional<SectionSpan> FindSection(const QStringList& lines, const QString& section);
std::optional<qsizetype> FindEntry(const QStringList& lines, SectionSpan span, const QString& key);
bool HasEntries(const QStringList& lines, SectionSpan span);

// Sets key to value in the first section of that name, adding the key or the whole section
// when missing. Every other line stays as it was.
void SetEntry(QStringList& lines, const QString& section, const QString& key, const QString& value);

}  // namespace barwick::settings
