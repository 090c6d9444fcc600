#pragma once
// The four picture formats, the save dialog's filter order and the target-name rule.
#include <QString>
#include <QStringList>
#include <optional>

namespace barwick {

enum class PictureFormat { Bmp, Gif, Jpg, Png };

// ".bmp", ".gif", ".jpg" or ".png".
QString Extension(PictureFormat format);

// The save dialog's filters, numbered 1 to 4 in this order.
QStringList SaveFilters();

// 1 BMP, 2 GIF, 3 JPG; any other index PNG.
PictureFormat FormatForFilterIndex(int filterIndex);

// The extension (case-insensitive, without the dot) names the format; nothing else does.
std::optional<PictureFormat> FormatFromFileName(const QString& fileName);

// Replaces the extension of the last path component (from its last dot on) with the format's,
// or appends it when that component has no dot: my.label becomes my.gif.
QString TargetName(const QString& fileName, PictureFormat format);

}  // namespace barwick
