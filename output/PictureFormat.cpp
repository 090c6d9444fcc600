/*
 * Keeps one table of formats with their extensions and dialog filters, and answers every lookup
 * from it: the extension of a format, the filters in table order, the format of a filter index
 * counted from 1, and the format named by a file name's ending.
 */
#include "output/PictureFormat.h"

#include <algorithm>
#include <iterator>

namespace barwick {

namespace {

struct FormatEntry {
    PictureFormat format;
    const char* extension;
    const char* filter;
};

// In the save dialog's order: the bitmaps keep their numbers 1 to 4 and the vectors follow.
constexpr FormatEntry kFormats[] = {
    {PictureFormat::Bmp, ".bmp", "Windows BMP file (*.bmp)"},
    {PictureFormat::Gif, ".gif", "Windows GIF file (*.gif)"},
    {PictureFormat::Jpg, ".jpg", "Windows JPG file (*.jpg)"},
    {PictureFormat::Png, ".png", "Windows PNG file (*.png)"},
    {PictureFormat::Svg, ".svg", "SVG file (*.svg)"},
    {PictureFormat::Pdf, ".pdf", "PDF file (*.pdf)"},
    {PictureFormat::Eps, ".eps", "EPS file (*.eps)"},
};

// Every PictureFormat value has an entry in kFormats, so the search always finds one and never
// dereferences the end.
const FormatEntry& EntryOf(PictureFormat format) {
    return *std::find_if(std::begin(kFormats), std::end(kFormats),
                         [format](const FormatEntry& entry) { return entry.format == format; });
}

}  // namespace

bool IsVector(PictureFormat format) {
    return format == PictureFormat::Svg || format == PictureFormat::Pdf ||
           format == PictureFormat::Eps;
}

QString Extension(PictureFormat format) {
    return EntryOf(format).extension;
}

QStringList SaveFilters() {
    QStringList filters;
    for (const FormatEntry& entry : kFormats) filters << entry.filter;
    return filters;
}

// Index 4 gives PNG from the table; 0, negative indices and any above 7 give PNG as well.
PictureFormat FormatForFilterIndex(int filterIndex) {
    if (filterIndex >= 1 && filterIndex <= int(std::size(kFormats)))
        return kFormats[filterIndex - 1].format;
    return PictureFormat::Png;
}

// Entries are tried in table order and the first matching ending wins: "LABEL.JPG" gives Jpg,
// while ".jpeg" matches nothing.
std::optional<PictureFormat> FormatFromFileName(const QString& fileName) {
    for (const FormatEntry& entry : kFormats)
        if (fileName.endsWith(QLatin1String(entry.extension), Qt::CaseInsensitive))
            return entry.format;
    return std::nullopt;
}

// lastIndexOf gives -1 without a slash, so componentStart is 0. A dot before the last slash is
// ignored: "my.dir/label" with PNG becomes "my.dir/label.png". A name that is only ".hidden" has
// an empty stem and becomes ".png".
QString TargetName(const QString& fileName, PictureFormat format) {
    const qsizetype componentStart = fileName.lastIndexOf(u'/') + 1;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString stem = dot >= componentStart ? fileName.left(dot) : fileName;
    return stem + Extension(format);
}

}  // namespace barwick
