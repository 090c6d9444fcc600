/*
 * Formats numbers for the vector writers and builds the operator stream they share, with each
 * point written by Point as two numbers joined by a space.
 */
#include "output/VectorText.h"

namespace barwick {

namespace {

QByteArray Point(QPointF p) {
    return Decimal(p.x()) + ' ' + Decimal(p.y());
}

}  // namespace

QByteArray Decimal(double value) {
    // Six fixed decimals, then trailing zeros and a bare point are stripped: 12.500000 becomes
    // 12.5, and -0.0000001 gives -0.000000, which shrinks to -0 and is written as 0.
    QByteArray text = QByteArray::number(value, 'f', 6);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray PageOperators(const VectorPicture& picture) {
    QByteArray out =
        "1 g\n0 0 " + Point({picture.size.width(), picture.size.height()}) + " re\nf\n";
    // A picture with nothing to draw gets only the white fill, without a 0 g or an empty f.
    if (picture.bars.empty() && picture.text.isEmpty()) return out;
    out += "0 g\n";
    for (const QRectF& bar : picture.bars)
        out += Point(bar.topLeft()) + ' ' + Point({bar.width(), bar.height()}) + " re\n";
    ForEachPathElement(
        picture.text, [&](QPointF p) { out += Point(p) + " m\n"; },
        [&](QPointF p) { out += Point(p) + " l\n"; },
        [&](QPointF c1, QPointF c2, QPointF p) {
            out += Point(c1) + ' ' + Point(c2) + ' ' + Point(p) + " c\n";
        });
    // One f fills every bar rectangle and text contour together under the nonzero winding rule,
    // matching the text path's WindingFill.
    return out + "f\n";
}

}  // namespace barwick
