/*
 * Turns runs into one RTF document in two passes: FontTable first collects the distinct families,
 * the header lists them as \f0, \f1 and so on, then each run is written as a font and size switch
 * followed by its escaped text.
 */
#include "app/rtf/RtfWriter.h"

#include <algorithm>
#include <cstdint>

namespace barwick::rtf {

namespace {

QByteArray EscapedText(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\n') {
            out += "\\par\n";
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == 0x2028) {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x7f) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(int(static_cast<int16_t>(u))) + '?';
        }
    }
    return out;
}

// A literal ';' ends a name in the font table, so one inside the name goes as its hex escape.
QByteArray FontName(const QString& family) {
    return EscapedText(family).replace(';', "\\'3b");
}

// Families in order of first use; a run's font number is its family's index here.
std::vector<QString> FontTable(const std::vector<Run>& runs) {
    std::vector<QString> families;
    for (const Run& run : runs) {
        if (std::find(families.begin(), families.end(), run.family) == families.end())
            families.push_back(run.family);
    }
    return families;
}

qsizetype FontNumber(const std::vector<QString>& families, const QString& family) {
    // The family is always found, because the table was built from the same runs, so the index is
    // below the table's size.
    return std::find(families.begin(), families.end(), family) - families.begin();
}

}  // namespace

QByteArray WriteRtf(const std::vector<Run>& runs) {
    const std::vector<QString> families = FontTable(runs);
    // \deff0 makes the first table entry the default font.
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (std::size_t i = 0; i < families.size(); ++i)
        out +=
            "{\\f" + QByteArray::number(qulonglong(i)) + "\\fnil " + FontName(families[i]) + ";}";
    out += "}\n\\pard\\plain";
    for (const Run& run : runs) {
        out += "\\f" + QByteArray::number(FontNumber(families, run.family)) + "\\fs" +
               QByteArray::number(run.halfPoints) + ' ' + EscapedText(run.text);
    }
    out += "}";
    return out;
}

}  // namespace barwick::rtf
