/*
 * Classifies each INI line after trimming blanks, and uses that to find a section's span, an entry
 * inside it, and the place to set a value. Every search parses the lines afresh and keeps no
 * index, so a span is only valid until the list is edited.
 */
#include "settings/IniLines.h"

namespace barwick::settings {
namespace {

bool IsBlank(QChar c) {
    // Newline is absent because lines arrive already split on it; '\r' counts as blank, so a stray
    // carriage return does not spoil a name.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

QString TrimBlanks(QStringView text) {
    while (!text.isEmpty() && IsBlank(text.front())) text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back())) text.chop(1);
    return text.toString();
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

IniLine::Kind KindOf(const QString& line) {
    return ParseIniLine(line).kind;
}

std::optional<qsizetype> LastEntry(const QStringList& lines, SectionSpan span) {
    // Walks back from the span's end and stops above the header, so the header line is never
    // returned.
    for (qsizetype i = span.end - 1; i > span.header; --i)
        if (KindOf(lines[i]) == IniLine::Kind::Entry) return i;
    return std::nullopt;
}

QString EntryLine(const QString& key, const QString& value) {
    return key + u'=' + value;
}

}  // namespace

IniLine ParseIniLine(const QString& line) {
    const QString text = TrimBlanks(line);
    if (text.isEmpty() || text.startsWith(u';')) return {};
    if (text.startsWith(u'[')) {
        // text[0] is '[', so close > 0 just means some ']' exists: "[a]b]" names "a]b", "[]" names
        // an empty section, "[a] ;x" names "a", and "[a" is Other.
        const qsizetype close = text.lastIndexOf(u']');
        if (close > 0)
            return {IniLine::Kind::Section, TrimBlanks(QStringView(text).sliced(1, close - 1)), {}};
        return {};
    }
    // The first '=' splits the line, so "k=a=b" gives key k and value "a=b", and "=v" is an entry
    // with an empty key.
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) return {};
    return {IniLine::Kind::Entry, TrimBlanks(QStringView(text).first(equals)),
            TrimBlanks(QStringView(text).sliced(equals + 1))};
}

std::optional<SectionSpan> FindSection(const QStringList& lines, const QString& section) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const IniLine line = ParseIniLine(lines[i]);
        if (line.kind != IniLine::Kind::Section || !SameName(line.name, section)) continue;
        qsizetype end = i + 1;
        while (end < lines.size() && KindOf(lines[end]) != IniLine::Kind::Section) ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<qsizetype> FindEntry(const QStringList& lines, SectionSpan span, const QString& key) {
    // Only lines between the header and span.end are searched, so a key under a later section of
    // the same name is never found.
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        const IniLine line = ParseIniLine(lines[i]);
        if (line.kind == IniLine::Kind::Entry && SameName(line.name, key)) return i;
    }
    return std::nullopt;
}

bool HasEntries(const QStringList& lines, SectionSpan span) {
    return LastEntry(lines, span).has_value();
}

void SetEntry(QStringList& lines, const QString& section, const QString& key,
              const QString& value) {
    const std::optional<SectionSpan> span = FindSection(lines, section);
    if (!span) {
        // A blank line separates the new section from non-blank last text; an empty list gets the
        // header as its first line.
        if (!lines.isEmpty() && !TrimBlanks(lines.last()).isEmpty()) lines.append(QString());
        lines.append(u'[' + section + u']');
        lines.append(EntryLine(key, value));
        return;
    }
    if (const std::optional<qsizetype> entry = FindEntry(lines, *span, key)) {
        // The key keeps the spelling the file has for it.
        lines[*entry] = EntryLine(ParseIniLine(lines[*entry]).name, value);
        return;
    }
    // After the section's last entry, so blank lines and comments that lead into the next
    // section stay with it.
    lines.insert(LastEntry(lines, *span).value_or(span->header) + 1, EntryLine(key, value));
}

}  // namespace barwick::settings
