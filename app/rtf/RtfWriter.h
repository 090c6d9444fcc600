#pragma once
// Rich text for the clipboard: each run of characters keeps its font family and size, so a
// word processor that takes RTF shows the bar code in the bar code font at the point size.
#include <QByteArray>
#include <QString>
#include <vector>

namespace barwick::rtf {

struct Run {
    QString family;
    int halfPoints = 24;  // RTF measures font sizes in half-points
    QString text;         // '\n' ends a paragraph, '\t' is a tab, U+2028 a line break

    bool operator==(const Run&) const = default;
};

// A complete RTF document: a font table of the runs' families in order of first use, then
// the runs. '\', '{' and '}' are escaped; anything outside printable ASCII is written as
// \uN? (N the signed 16-bit UTF-16 code unit).
QByteArray WriteRtf(const std::vector<Run>& runs);

}  // namespace barwick::rtf
