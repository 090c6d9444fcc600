/*
 * Places codes on a label stock's sheets and picks the point size. LayOutSheet measures the font
 * and refuses a size too small to scan. LargestFit then finds the largest size at which every code
 * fits its label across and down. The asked size is lowered to that size, with a note. A
 * SheetLayout maps code n to a page and a label rectangle by counting on from the skipped labels.
 * FindLabelStock looks a stock up by its number or its template file name.
 */
#include "output/sheets/SheetLayout.h"

#include <algorithm>
#include <cmath>

#include "encoding/Error.h"
#include "output/labels/LabelStocks.h"
#include "output/sheets/BarCodeMeasure.h"

namespace barwick {

namespace {

constexpr double kPointsPerInch = 72;

// The widest code and the largest size at which it, and every other code, fits its label.
struct Fit {
    QString widest;
    int points = 0;
};

Fit LargestFit(const LabelStock& stock, const QStringList& codes, const BarCodeMeasure& measure) {
    const double module = measure.narrowModule();
    double advance = 0;
    double height = 0;
    QString widest;
    for (const QString& code : codes) {
        // The widest code is the one with the largest advance; of equal advances the first is
        // kept. The height is the tallest ink of any code, which may come from another code.
        if (const double a = measure.advance(code); a > advance) {
            advance = a;
            widest = code;
        }
        height = std::max(height, measure.inkHeight(code));
    }
    // In ems: the quiet zones either side, and the padding that a template's label cell keeps.
    const double across =
        std::min((stock.width * kPointsPerInch) / (advance + 2 * kQuietZoneModules * module),
                 (stock.width - 2 * kLabelPadding) * kPointsPerInch / advance);
    const double down = (stock.height - 2 * kLabelPadding) * kPointsPerInch / height;
    // Ems times points gives points, so each quotient is the largest size in points. If across
    // comes to 14.8 and down to 20.3, the floor of the smaller gives 14 points.
    return {widest, int(std::floor(std::min(across, down)))};
}

QString Inches(double value) {
    return QString::number(value, 'g', 4);
}

int SmallestPoints(const BarCodeMeasure& measure) {
    // Rounding up keeps each module at least kSmallestNarrowModule inches wide. With a module of
    // 0.1 em and a minimum of 0.01 in, 0.01 x 72 / 0.1 = 7.2 rounds up to 8 points.
    return int(std::ceil(kSmallestNarrowModule * kPointsPerInch / measure.narrowModule()));
}

}  // namespace

int SmallestScanningPoints(const QString& family) {
    return SmallestPoints(BarCodeMeasure(family));
}

int SheetLayout::pageCount() const {
    // The count runs to the page of the last code, with skip included. With 30 labels a sheet,
    // skip 25 and 10 codes, the last code is label 34, on page 1, so there are 2 pages.
    return codes.isEmpty() ? 0 : PageOf(int(codes.size()) - 1) + 1;
}

int SheetLayout::PageOf(int n) const {
    return (skip + n) / stock.labelsPerSheet();
}

QRectF SheetLayout::LabelRect(int n) const {
    // Labels are numbered along each row first. On a 3-column stock, label 7 of a sheet sits in
    // column 1 of row 2, both counted from 0.
    const int onSheet = (skip + n) % stock.labelsPerSheet();
    return {stock.left + (onSheet % stock.columns) * stock.across,
            stock.top + (onSheet / stock.columns) * stock.down, stock.width, stock.height};
}

SheetLayout LayOutSheet(const LabelStock& stock, int skip, const QStringList& codes,
                        const SheetFont& font) {
    const BarCodeMeasure measure(font.family);
    const int smallest = SmallestPoints(measure);
    if (font.points < smallest)
        throw Error(QString("Error: at %1 points the bar codes are too small to scan; choose at "
                            "least %2 points")
                        .arg(font.points)
                        .arg(smallest));
    const Fit fit = LargestFit(stock, codes, measure);
    if (fit.points < smallest)
        throw Error(QString("Error: %1 does not fit a label %2 in wide at a size that still "
                            "scans (%3 points)")
                        .arg(fit.widest, Inches(stock.width))
                        .arg(smallest));
    // The layout keeps the smaller of the asked and fitting sizes, and note stays empty unless the
    // size was lowered.
    SheetLayout layout{stock, skip, codes, font.family, std::min(font.points, fit.points), {}};
    if (fit.points < font.points)
        layout.note = QString(
                          "%1 does not fit a %2 in label at %3 points: %4 points used, the "
                          "largest size that fits")
                          .arg(fit.widest, QString(stock.caption))
                          .arg(font.points)
                          .arg(fit.points);
    return layout;
}

const LabelStock* FindLabelStock(const QString& name) {
    for (const LabelStock& stock : kLabelStocks) {
        const QString file = stock.templateFile;
        if (name == QLatin1String(stock.stockNumber) || name == file ||
            name == file.chopped(4))  // without ".rtf"
            return &stock;
    }
    return nullptr;
}

}  // namespace barwick
