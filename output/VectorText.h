#pragma once
// What the three vector writers share: numbers as they write them, and the drawing in the
// page-description operators PDF and (through a small prologue) PostScript both read.
#include <QByteArray>

#include "output/VectorPicture.h"

namespace barwick {

// Fixed point with at most six decimals and no trailing zeros: the exact figures of the
// geometry, which are whole font units times a point size over 1000, come out unrounded.
QByteArray Decimal(double value);

// The white background, the bars and the text, filled black, in points with y down; the
// writer turns y up first. Operators: g (grey), re (rectangle), m, l, c, h (path), f (fill).
QByteArray PageOperators(const VectorPicture& picture);

// Walks the path with one callback per element: moveTo(p), lineTo(p), cubicTo(c1, c2, p).
// Contours are left open; a fill closes them.
template <typename Move, typename Line, typename Cubic>
void ForEachPathElement(const QPainterPath& path, Move move, Line line, Cubic cubic) {
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            move(QPointF(e));
        } else if (e.isLineTo()) {
            line(QPointF(e));
        } else {
            cubic(QPointF(e), QPointF(path.elementAt(i + 1)), QPointF(path.elementAt(i + 2)));
            i += 2;
        }
    }
}

}  // namespace barwick
