#include "output/RepeatedRows.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace barwick {

namespace {

// Rows first .. first + count - 1 of a picture.
struct RowRange {
    int first;
    int count;
};

// Rows whose pixels an edge from a to b touches in more than a whole upright run.
class EdgeRows {
  public:
    explicit EdgeRows(int height) : marked_(std::size_t(std::max(height, 0)), false) {}

    void Edge(QPointF a, QPointF b) {
        if (a.x() == b.x()) {
            Around(a.y(), a.y());
            Around(b.y(), b.y());
        } else {
            Around(std::min(a.y(), b.y()), std::max(a.y(), b.y()));
        }
    }

    // A curve stays within the box of its control points.
    void Curve(QPointF a, QPointF c1, QPointF c2, QPointF b) {
        const auto [low, high] = std::minmax({a.y(), c1.y(), c2.y(), b.y()});
        Around(low, high);
    }

    std::vector<bool> LikeAbove() const {
        std::vector<bool> like(marked_.size(), false);
        for (std::size_t y = 1; y < marked_.size(); ++y) like[y] = !marked_[y] && !marked_[y - 1];
        return like;
    }

  private:
    void Around(double top, double bottom) {
        const auto height = double(marked_.size());
        const double first = std::clamp(std::floor(top) - 1, 0.0, height);
        const double end = std::clamp(std::floor(bottom) + 2, 0.0, height);
        std::fill(marked_.begin() + std::ptrdiff_t(first), marked_.begin() + std::ptrdiff_t(end),
                  true);
    }

    std::vector<bool> marked_;
};

// For each of height rows from the top (y = 0), whether filling outline there gives exactly
// the pixels of the row above. Row 0 never does. Rows near any end of an edge, a slanted edge
// or a curve never do, with a row to spare on each side so that rounding cannot matter.
std::vector<bool> RowsLikeTheOneAbove(const QPainterPath& outline, int height) {
    EdgeRows rows(height);
    QPointF start, current;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        switch (element.type) {
            case QPainterPath::MoveToElement:
                if (i > 0) rows.Edge(current, start);  // the last figure closes, filled or not
                start = current = element;
                break;
            case QPainterPath::LineToElement:
                rows.Edge(current, element);
                current = element;
                break;
            case QPainterPath::CurveToElement: {
                const QPointF end = outline.elementAt(i + 2);
                rows.Curve(current, element, outline.elementAt(i + 1), end);
                current = end;
                i += 2;
                break;
            }
            case QPainterPath::CurveToDataElement:
                break;
        }
    }
    rows.Edge(current, start);
    return rows.LikeAbove();
}

// The ranges of rows that are not like the row above, top to bottom: the rows to fill.
std::vector<RowRange> RowsToDraw(const std::vector<bool>& likeAbove) {
    std::vector<RowRange> ranges;
    for (int y = 0; y < int(likeAbove.size()); ++y) {
        if (likeAbove[std::size_t(y)]) continue;
        if (!ranges.empty() && ranges.back().first + ranges.back().count == y)
            ++ranges.back().count;
        else
            ranges.push_back({y, 1});
    }
    return ranges;
}

// The rows that are copied need no white beneath them: a large picture is mostly copies.
void FillWhite(QImage& image, RowRange rows) {
    uchar* const first = image.scanLine(rows.first);
    std::fill_n(reinterpret_cast<QRgb*>(first),
                std::size_t(rows.count) * std::size_t(image.bytesPerLine()) / sizeof(QRgb),
                qRgb(255, 255, 255));
}

// Fills outline in rows.first .. of image only, exactly as filling it in the whole image
// would: the rows are a view of the image's own memory, shifted by whole pixels. The painter
// fills text as an antialiased outline of its glyphs in the pen's colour, and so does this.
void FillInRows(QImage& image, RowRange rows, const QPainterPath& outline) {
    QImage band(image.scanLine(rows.first), image.width(), rows.count, image.bytesPerLine(),
                image.format());
    QPainter painter(&band);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, -rows.first);
    painter.fillPath(outline, Qt::black);
}

// Whether the painter fills this font's glyphs from their outlines, as it does for glyphs too
// large for its glyph cache (Qt's limit, which its environment variable can move); smaller
// glyphs come from the cache as FreeType draws them, which is cheap already.
bool PainterFillsOutlines(const QFont& font) {
    static const int largestCached = [] {
        const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return set > 0 ? set : 64;
    }();
    return font.pixelSize() > largestCached;
}

}  // namespace

void DrawTextOnWhite(QImage& image, const QFont& font, QPoint origin, const QString& text) {
    if (!PainterFillsOutlines(font)) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(origin, text);
        return;
    }
    QPainterPath outline;
    outline.addText(origin, font, text);
    const std::vector<bool> likeAbove = RowsLikeTheOneAbove(outline, image.height());
    for (const RowRange rows : RowsToDraw(likeAbove)) {
        FillWhite(image, rows);
        FillInRows(image, rows, outline);
    }
    const auto rowBytes = std::size_t(image.bytesPerLine());
    for (int y = 1; y < image.height(); ++y)
        if (likeAbove[std::size_t(y)])
            std::memcpy(image.scanLine(y), image.constScanLine(y - 1), rowBytes);
}

}  // namespace barwick
