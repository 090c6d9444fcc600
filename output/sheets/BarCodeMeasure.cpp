/*
 * Measures a bar code font at a 1000-pixel em without hinting and divides each figure by that em,
 * giving advances, ink heights and the narrow module in ems.
 */
#include "output/sheets/BarCodeMeasure.h"

#include <QFont>

namespace barwick {

namespace {

// Large enough that whole-pixel rounding is lost in the figures.
constexpr int kEmPixels = 1000;

QFont MeasuringFont(const QString& family) {
    QFont font(family);
    font.setPixelSize(kEmPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

BarCodeMeasure::BarCodeMeasure(const QString& family) : metrics_(MeasuringFont(family)) {}

double BarCodeMeasure::narrowModule() const {
    return (3 * advance("0") - 2 * advance("A")) / 8;
}

double BarCodeMeasure::advance(const QString& code) const {
    return metrics_.horizontalAdvance(code) / kEmPixels;
}

double BarCodeMeasure::inkHeight(const QString& code) const {
    // The tight bounding rectangle gives the height of the drawn bars, not the font's line height.
    return metrics_.tightBoundingRect(code).height() / kEmPixels;
}

}  // namespace barwick
