#pragma once
// The picture formats, the save dialog's filter order and the target-name rule.
#include <QString>
#include <QStringList>
#include <optional>

namespace barwick {

enum class PictureFormat { Bmp, Gif, Jpg, Png, Svg, Pdf, Eps };

// SVG, PDF and EPS hold the bar code as vectors, the others as pixels.
bool IsVector(PictureFormat format);

// ".bmp", ".gif", ".jpg", ".png", ".svg", ".pdf" or ".eps".
QString Extension(PictureFormat format);

// The save dialog's filters, numbered from 1 in this order: the four bitmaps, then the vectors.
QStringList SaveFilters();

// 1 BMP, 2 GIF, 3 JPG, 5 SVG, 6 PDF, 7 EPS; any other index PNG.
PictureFormat FormatForFilterIndex(int filterIndex);

// The extension (case-insensitive, without the dot) names the format; nothing else does.
std::optional<PictureFormat> FormatFromFileName(const QString& fileName);

// Replaces the extension of the last path component (from its last dot on) with the format's,
// or appends it when that component has no dot: my.label becomes my.gif.
QString TargetName(const QString& fileName, PictureFormat format);

}  // namespace barwick
