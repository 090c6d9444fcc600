#pragma once
// Text drawn black on a white picture the way QPainter draws it, pixel for pixel, but faster
// for large glyphs, which QPainter fills from their outlines every time at a cost in
// proportion to the rows they cover. A row crossed only by upright edges that run through the
// whole of it, the same edges as the row above, gets the same coverage in every pixel: a bar
// code's bars are such rows for most of their height, so only the rows around the bars' ends
// and the human-readable text are filled, and the others are copies of the row above.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

namespace barwick {

// Makes image white and draws text on it as a painter with font and a black pen would; origin
// is the start of the text's baseline and font is sized in pixels. image is RGB32.
void DrawTextOnWhite(QImage& image, const QFont& font, QPoint origin, const QString& text);

}  // namespace barwick
