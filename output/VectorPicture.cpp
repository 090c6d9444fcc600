#include "output/VectorPicture.h"

#include <span>
#include <string_view>

#include "encoding/Error.h"
#include "encoding/FontFamily.h"
#include "encoding/WholeNumber.h"
#include "output/BarCodePicture.h"
#include "output/DisplayDpi.h"
#include "output/FontTables.h"
#include "output/PictureGeometry.h"
#include "output/PictureLimits.h"

namespace barwick {

namespace {

namespace tables = font_tables;

// Where the text cell lies in the picture, in points.
struct Frame {
    double em;         // the cell's height, which is the font's size
    double margin;     // left; the right margin is twice as wide
    double cellTop;    // below zero when letter A lifts the cell further than the top gap
    double bottomGap;  // between the cell and the bottom edge
};

// The picture the 300 dpi export draws for a standard display, measured in points: its font
// has f x 96 / 72 pixels to the point, and its margins and gaps shrink by the same measure.
// (At 900 and 1200 dpi the bottom gap is larger only to keep older pictures' sizes.)
Frame FrameFor(int pointSize, bool sizeA) {
    const ResolutionRow row = RowFor(Resolution::Dpi300);
    const double pointsPerPixel = 72.0 / (row.scale * kStandardDisplayDpi);
    const double em = double(BarCodePoints(pointSize, row, sizeA)) / row.scale;
    const double lift = sizeA ? em / 4 : 0;
    const int topGap = sizeA ? row.topGapA : row.topGap;
    return {em, row.margin * pointsPerPixel, topGap * pointsPerPixel - lift,
            row.bottomGap * pointsPerPixel};
}

const tables::Letter& LetterTable(SizeLetter letter) {
    const char name = char('a' + int(letter));
    for (const tables::Letter& entry : tables::kLetters)
        if (entry.letter == name) return entry;
    throw Error(QString("The size letter %1 has no bar widths").arg(QChar(name)));
}

const tables::Character& CharacterTable(QChar character) {
    for (const tables::Character& entry : tables::kCharacters)
        if (QChar(entry.character) == character) return entry;
    throw Error(QString("The character \"%1\" has no Codabar bar pattern").arg(character));
}

int ElementWidth(char element, const tables::Letter& letter) {
    return element == 'W' ? letter.wide : letter.module;
}

// The bars, then one narrow space before the next character, in font units.
qint64 Advance(const tables::Character& character, const tables::Letter& letter) {
    qint64 width = letter.module;
    for (const char element : std::string_view(character.elements))
        width += ElementWidth(element, letter);
    return width;
}

// The character's text centred on origin.x with its baseline at origin.y.
void AddText(QPainterPath& path, const tables::Character& character, QPointF origin, double unit) {
    const auto at = [&](double x, double y) { return origin + QPointF(x * unit, -y * unit); };
    const auto steps =
        std::span(tables::kTextSteps)
            .subspan(std::size_t(character.firstStep), std::size_t(character.stepCount));
    for (const tables::Step& step : steps) {
        switch (step.op) {
            case 'M':
                path.moveTo(at(step.x1, step.y1));
                break;
            case 'L':
                path.lineTo(at(step.x1, step.y1));
                break;
            case 'Q':
                path.quadTo(at(step.x1, step.y1), at(step.x2, step.y2));
                break;
            default:
                path.closeSubpath();
        }
    }
}

// The text's characters in the table, and their advances together in font units.
struct Characters {
    std::vector<const tables::Character*> table;
    qint64 advance = 0;
};

// Throws Error for a character without a pattern, before anything is drawn.
Characters LookUp(const QString& text, const tables::Letter& letter) {
    Characters characters;
    characters.table.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        characters.table.push_back(&CharacterTable(c));
        characters.advance += Advance(*characters.table.back(), letter);
    }
    return characters;
}

// Where one font's characters go in the picture, in points.
struct Placement {
    const tables::Letter& letter;
    const tables::Vertical& vertical;
    bool humanReadable;
    double unit;  // one font unit
    double left;  // the first bar's left edge
    double barsTop;
    double baseline;  // of the text under the bars
    QRectF picture;
};

// Draws the character whose elements start x font units right of the first bar's left edge;
// returns where the next character starts.
qint64 DrawCharacter(VectorPicture& picture, const tables::Character& character, qint64 x,
                     const Placement& at) {
    const qint64 start = x;
    int index = 0;
    for (const char element : std::string_view(character.elements)) {
        const int width = ElementWidth(element, at.letter);
        if (index++ % 2 == 0)
            picture.bars.push_back(QRectF(at.left + double(x) * at.unit, at.barsTop,
                                          width * at.unit, at.vertical.barsHeight * at.unit)
                                       .intersected(at.picture));
        x += width;
    }
    if (at.humanReadable)
        AddText(picture.text, character,
                QPointF(at.left + double(start + x) / 2 * at.unit, at.baseline), at.unit);
    return x + at.letter.module;
}

}  // namespace

VectorPicture DrawVectorBarCode(const ExportSource& source) {
    const QString text = DrawnText(source.barText);
    const Frame frame = FrameFor(StrToInt(source.pointSizeText), source.sizeA);
    const std::optional<BarCodeFont> font = FontOfFamily(source.family);
    if (!font) throw Error(QString("\"%1\" is not a bar code font").arg(source.family));
    CheckVectorFontSize(frame.em);
    const tables::Letter& letter = LetterTable(font->letter);
    const bool humanReadable = font->type == FontType::HumanReadable;
    const tables::Vertical& vertical = humanReadable ? letter.humanReadable : letter.standard;

    const Characters characters = LookUp(text, letter);
    const double unit = frame.em / tables::kUnitsPerEm;
    const QSizeF size(double(characters.advance) * unit + 3 * frame.margin,
                      frame.cellTop + frame.em + frame.bottomGap);
    CheckVectorPictureSize(size.width(), size.height());

    const double cellBaseline = frame.cellTop + tables::kAscent * unit;
    const Placement at{letter,
                       vertical,
                       humanReadable,
                       unit,
                       frame.margin,
                       cellBaseline - (vertical.barsBottom + vertical.barsHeight) * unit,
                       cellBaseline - vertical.textBaseline * unit,
                       QRectF(QPointF(0, 0), size)};
    VectorPicture picture{size, {}, {}};
    picture.text.setFillRule(Qt::WindingFill);
    qint64 x = 0;
    for (const tables::Character* character : characters.table)
        x = DrawCharacter(picture, *character, x, at);
    return picture;
}

}  // namespace barwick
