/*
 * Renders bar code text as an image. DrawnText drops leading spaces and control characters.
 * DrawBarCode converts the typed point size strictly, scales it by the resolution row and the DPI
 * into a pixel size, checks limits, measures the text in that font, lays out the picture and draws
 * the text on a fresh image. A bad point size or a lack of memory for the picture throws Error
 * instead of returning a null image.
 */
#include "output/BarCodePicture.h"

#include <QFont>
#include <QFontMetrics>

#include "encoding/Error.h"
#include "encoding/WholeNumber.h"
#include "output/PictureGeometry.h"
#include "output/PictureLimits.h"
#include "output/PictureMemory.h"
#include "output/RepeatedRows.h"

namespace barwick {

namespace {

QFont BarCodeFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    // Grey edges only: coloured fringes would scan worse and crowd the GIF palette.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QImage NewPicture(QSize size) {
    QImage image = UninitialisedPicture(size);
    // A null image is taken as an allocation failure and reported with the requested size.
    if (image.isNull())
        throw Error(QString("Not enough memory for a picture of %1 x %2 pixels")
                        .arg(size.width())
                        .arg(size.height()));
    return image;
}

}  // namespace

QString DrawnText(const QString& barText) {
    qsizetype start = 0;
    while (start < barText.size() && barText[start].unicode() <= 32) ++start;
    return barText.mid(start);
}

QImage DrawBarCode(const ExportSource& source, Resolution resolution, double logicalDpi) {
    const QString text = DrawnText(source.barText);
    const ResolutionRow row = RowFor(resolution);
    // StrToInt throws on bad point-size text before any font or image is made.
    const qint64 points = BarCodePoints(StrToInt(source.pointSizeText), row, source.sizeA);
    const qint64 pixelSize = FontPixelSize(points, logicalDpi);
    CheckFontPixelSize(pixelSize);
    // text.size() counts UTF-16 units, not user-visible characters.
    CheckTextExtent(pixelSize, text.size());
    const QFont font = BarCodeFont(source.family, int(pixelSize));
    const QFontMetrics metrics(font);
    // The cell height is ascent plus descent, with no leading between lines.
    const TextCell cell{metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()};
    const PictureLayout layout = LayoutPicture(row, cell, source.sizeA);

    QImage image = NewPicture(layout.size);
    // The text origin is the top of the cell; adding the ascent moves it down to the baseline that
    // drawing expects.
    DrawTextOnWhite(image, font, layout.textOrigin + QPoint(0, metrics.ascent()), text);
    return image;
}

}  // namespace barwick
