#include "output/PictureFormat.h"

#include <array>

namespace barwick {

namespace {

constexpr std::array kFormats = {PictureFormat::Bmp, PictureFormat::Gif, PictureFormat::Jpg,
                                 PictureFormat::Png};

}  // namespace

QString Extension(PictureFormat format) {
    switch (format) {
        case PictureFormat::Bmp:
            return ".bmp";
        case PictureFormat::Gif:
            return ".gif";
        case PictureFormat::Jpg:
            return ".jpg";
        case PictureFormat::Png:
            break;
    }
    return ".png";
}

QStringList SaveFilters() {
    return {"Windows BMP file (*.bmp)", "Windows GIF file (*.gif)", "Windows JPG file (*.jpg)",
            "Windows PNG file (*.png)"};
}

PictureFormat FormatForFilterIndex(int filterIndex) {
    if (filterIndex >= 1 && filterIndex <= 3) return kFormats[filterIndex - 1];
    return PictureFormat::Png;
}

std::optional<PictureFormat> FormatFromFileName(const QString& fileName) {
    for (const PictureFormat format : kFormats)
        if (fileName.endsWith(Extension(format), Qt::CaseInsensitive)) return format;
    return std::nullopt;
}

QString TargetName(const QString& fileName, PictureFormat format) {
    const qsizetype componentStart = fileName.lastIndexOf(u'/') + 1;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString stem = dot >= componentStart ? fileName.left(dot) : fileName;
    return stem + Extension(format);
}

}  // namespace barwick
