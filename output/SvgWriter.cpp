/*
 * Writes a VectorPicture as an SVG document: a white rectangle over the whole viewBox, then one
 * black-filled group holding a rect per bar and the whole text as a single path. Width and height
 * carry pt units while the viewBox uses the same bare figures, so one user unit is one point and
 * the picture's y-down coordinates need no flipping.
 */
#include "output/DeviceWrite.h"
#include "output/VectorText.h"
#include "output/VectorWriters.h"

namespace barwick {

namespace {

// Builds the d attribute from the path's move, line and cubic elements, each letter directly
// before its figures, e.g. M1.5,2L3,2. No Z is written: the fill closes every contour.
QByteArray PathData(const QPainterPath& path) {
    QByteArray data;
    const auto point = [](QPointF p) { return Decimal(p.x()) + ',' + Decimal(p.y()); };
    ForEachPathElement(
        path, [&](QPointF p) { data += 'M' + point(p); },
        [&](QPointF p) { data += 'L' + point(p); },
        [&](QPointF c1, QPointF c2, QPointF p) {
            data += 'C' + point(c1) + ' ' + point(c2) + ' ' + point(p);
        });
    return data;
}

}  // namespace

void WriteSvg(const VectorPicture& picture, QIODevice& out) {
    const QByteArray width = Decimal(picture.size.width());
    const QByteArray height = Decimal(picture.size.height());
    WriteAll(out,
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                 width + "pt\" height=\"" + height + "pt\" viewBox=\"0 0 " + width + ' ' + height +
                 "\">\n<rect width=\"" + width + "\" height=\"" + height +
                 "\" fill=\"#fff\"/>\n<g fill=\"#000\">\n");
    for (const QRectF& bar : picture.bars)
        WriteAll(out, "<rect x=\"" + Decimal(bar.x()) + "\" y=\"" + Decimal(bar.y()) +
                          "\" width=\"" + Decimal(bar.width()) + "\" height=\"" +
                          Decimal(bar.height()) + "\"/>\n");
    // A bars-only picture has an empty text path and gets no path element at all.
    if (!picture.text.isEmpty()) WriteAll(out, "<path d=\"" + PathData(picture.text) + "\"/>\n");
    WriteAll(out, "</g>\n</svg>\n");
}

}  // namespace barwick
