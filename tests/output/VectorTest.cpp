// SVG, PDF and EPS pictures read back by independent programs: rendered by rsvg-convert,
// Ghostscript and pdftoppm at 300 and 1200 dpi and scanned by zbar and zxing-cpp; the SVG's
// bars measured against the fonts' pattern table; the PDF and EPS checked by Poppler and
// Ghostscript; the picture's size and margins compared with the bitmap's.
#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>

#include "encoding/Error.h"
#include "output/BarCodePicture.h"
#include "output/Export.h"
#include "output/FontTables.h"
#include "output/VectorPicture.h"
#include "tests/output/ExternalTool.h"
#include "tests/support/BarCodeReadings.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/VectorRendering.h"

namespace barwick {
namespace {

namespace tables = font_tables;

// Start letter A, stop letter B and all sixteen data characters between them. Its 18 characters
// are also the pixel tolerance on the bitmap width further down.
const QString kEveryCharacter = "A1234-5$6:7/8.9+0B";
// The bitmap's left margin at 300 dpi, 40 pixels of a font drawn at 4 x 96 / 72 pixels to the
// point: 7.5 points.
constexpr double kMargin = 7.5;
constexpr double kPixelsPerPoint300 = 4 * 96.0 / 72;

// Gives the font family name for a letter: 'd' with humanReadable gives "Tarnwick d HR", and
// without it "Tarnwick d".
QString Family(char letter, bool humanReadable) {
    return QString("Tarnwick %1%2").arg(letter).arg(humanReadable ? " HR" : "");
}

// The point size stays as text so the error test can pass values that are not numbers. The third
// field is true only for letter 'a', the font the SVG test measures at half the point size.
ExportSource Source(const QString& data, char letter, bool humanReadable,
                    const QString& points = "24") {
    return {data, points, letter == 'a', Family(letter, humanReadable)};
}

// Exports at 600 dpi into dir, naming the file code plus the format's extension. The file lasts
// only as long as dir, so callers keep dir alive while they read it.
QString Write(const ExportSource& source, PictureFormat format, const QTemporaryDir& dir) {
    const QString path = dir.filePath("code" + Extension(format));
    ExportBarCodeTo(source, Resolution::Dpi600, 96, {path, format});
    return path;
}

struct ScanCase {
    PictureFormat format;
    bool humanReadable;
    const char* data;
    char letter;
};

class VectorScanTest : public testing::TestWithParam<ScanCase> {};

// Each reader renders the file at two resolutions. The image must be the vector size in points
// scaled by dpi / 72 to within a pixel; for example, 200 points at 300 dpi is 833.3 pixels. It
// must also scan to the upper-cased data, because the data may use lower-case start and stop
// letters.
TEST_P(VectorScanTest, EveryReaderRendersAPictureOfItsSizeThatScans) {
    const ScanCase c = GetParam();
    const ExportSource source = Source(c.data, c.letter, c.humanReadable);
    const QTemporaryDir dir;
    const QString path = Write(source, c.format, dir);
    // The expected size comes from drawing the same source in memory, not from the file.
    const QSizeF points = DrawVectorBarCode(source).size;
    for (const test::VectorReader reader : test::VectorReadersFor(path)) {
        for (const int dpi : {300, 1200}) {
            SCOPED_TRACE(testing::Message() << test::ReaderName(reader) << " at " << dpi);
            const QImage image = test::RenderVector(path, reader, dpi);
            ASSERT_FALSE(image.isNull());
            EXPECT_LE(std::abs(image.width() - points.width() * dpi / 72), 1.0);
            EXPECT_LE(std::abs(image.height() - points.height() * dpi / 72), 1.0);
            EXPECT_EQ(test::ReadCodabar(image), test::EachReads(QString(c.data).toUpper()));
        }
    }
}

// Three formats, with and without text, times three data strings gives 18 cases. Each data string
// keeps its own font letter across formats.
std::vector<ScanCase> ScanCases() {
    const std::pair<const char*, char> data[] = {
        {"A12:/.+34B", 'd'}, {"c0123456789d", 'a'}, {"B-$56+7A", 'f'}};
    std::vector<ScanCase> cases;
    for (const PictureFormat format : {PictureFormat::Svg, PictureFormat::Pdf, PictureFormat::Eps})
        for (const bool humanReadable : {false, true})
            for (const auto& [text, letter] : data)
                cases.push_back({format, humanReadable, text, letter});
    return cases;
}

std::string ScanCaseName(const testing::TestParamInfo<ScanCase>& info) {
    const ScanCase& c = info.param;
    return (Extension(c.format).mid(1) + QChar(c.letter) + (c.humanReadable ? "_hr_" : "_") +
            QString::number(info.index))
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryFormatTypeAndData, VectorScanTest, testing::ValuesIn(ScanCases()),
                         ScanCaseName);

// What an SVG file holds, as an XML reader finds it.
struct SvgContents {
    QString width, height, viewBox;
    QString backgroundFill;
    QRectF background;
    std::vector<QRectF> bars;
    int paths = 0;
    // Holds the smallest y of any path point, since SVG's y axis points down. It stays INFINITY
    // when there is no path.
    double textTop = INFINITY;  // the highest point of the text outlines
};

double Number(const QXmlStreamAttributes& attributes, const char* name) {
    return attributes.value(name).toDouble();
}

// Walks every start element once. The svg element gives the stated size, the first rect is taken
// as the background and every later rect as a bar, and each path is counted and its points scanned
// for the text top. A file that cannot be opened gives empty contents, which fail the callers'
// comparisons.
SvgContents ReadSvg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    SvgContents svg;
    QXmlStreamReader xml(&file);
    // Matches comma-joined coordinate pairs in a path's d attribute, and the second capture is y.
    // For example, "M7.5,30.2L8,31" yields 30.2 and 31.
    const QRegularExpression point("(-?[0-9.]+),(-?[0-9.]+)");
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"svg") {
            svg.width = a.value("width").toString();
            svg.height = a.value("height").toString();
            svg.viewBox = a.value("viewBox").toString();
        } else if (xml.name() == u"rect") {
            const QRectF rect(Number(a, "x"), Number(a, "y"), Number(a, "width"),
                              Number(a, "height"));
            if (svg.backgroundFill.isNull()) {
                svg.backgroundFill = a.value("fill").toString();
                svg.background = rect;
            } else {
                svg.bars.push_back(rect);
            }
        } else if (xml.name() == u"path") {
            ++svg.paths;
            for (const auto& match : point.globalMatch(a.value("d").toString()))
                svg.textTop = std::min(svg.textTop, match.captured(2).toDouble());
        }
    }
    // Uses EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions
    // returning void.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return svg;
}

// Lengths as the file must state them, in the shortest form that reads back exactly.
QString Plain(double length) {
    return QString::number(length, 'g', 12);
}

QString Points(double length) {
    return Plain(length) + "pt";
}

const tables::Letter& LetterOf(char letter) {
    return *std::find_if(std::begin(tables::kLetters), std::end(tables::kLetters),
                         [letter](const tables::Letter& entry) { return entry.letter == letter; });
}

// Each bar's left edge and width in narrow modules, from the pattern table: characters one
// narrow space apart.
std::vector<std::pair<double, double>> ExpectedBars(const QString& data, double wide) {
    std::vector<std::pair<double, double>> bars;
    double x = 0;
    // For each character the elements alternate bar and space, starting with a bar; 'W' is wide
    // and any other letter is one module. With wide = 2.5, the elements narrow, wide, narrow give
    // a bar at 0 of width 1 and another at 3.5 of width 1.
    for (const QChar c : data) {
        const auto* character =
            std::find_if(std::begin(tables::kCharacters), std::end(tables::kCharacters),
                         [c](const tables::Character& entry) { return c == entry.character; });
        // index restarts for each character, so every character's first element is taken as a bar.
        int index = 0;
        for (const char element : std::string_view(character->elements)) {
            const double width = element == 'W' ? wide : 1;
            if (index++ % 2 == 0) bars.emplace_back(x, width);
            x += width;
        }
        // Adds the one-module gap between characters, after the last character too. It adds no
        // bar, but the right-margin check below counts it.
        x += 1;
    }
    return bars;
}

// Every bar exactly as wide and where the symbology puts it, to a thousandth of a module, with
// nothing of the fonts' bar-width reduction; a white background; the text under the bars.
TEST(VectorBarsTest, SvgBarsMeasureThePatternTableInNarrowModules) {
    for (const char letter : {'a', 'b', 'c', 'd', 'e', 'f'}) {
        for (const bool humanReadable : {false, true}) {
            SCOPED_TRACE(Family(letter, humanReadable).toStdString());
            const QTemporaryDir dir;
            const SvgContents svg = ReadSvg(
                Write(Source(kEveryCharacter, letter, humanReadable), PictureFormat::Svg, dir));
            // The background rect is taken as the whole picture, so its size is what the svg
            // element must state.
            const QSizeF size(svg.background.width(), svg.background.height());
            EXPECT_EQ(svg.width, Points(size.width()));
            EXPECT_EQ(svg.height, Points(size.height()));
            EXPECT_EQ(svg.viewBox,
                      QString("0 0 %1 %2").arg(Plain(size.width()), Plain(size.height())));
            EXPECT_EQ(svg.background.topLeft(), QPointF(0, 0));
            EXPECT_EQ(svg.backgroundFill, "#fff");

            const tables::Letter& table = LetterOf(letter);
            // Ratio of the wide element to the narrow one, in modules; converting to double avoids
            // integer division.
            const double wide = double(table.wide) / table.module;
            EXPECT_GE(wide, 2.25);  // the symbology's range
            EXPECT_LE(wide, 3.0);
            const double em = letter == 'a' ? 12 : 24;  // letter A halves the point size
            // Module width in points is font units scaled by em / kUnitsPerEm. For example, 56
            // units in a 1000-unit em at 24 points is 1.344 points.
            const double module = table.module * em / tables::kUnitsPerEm;
            const auto expected = ExpectedBars(kEveryCharacter, wide);
            ASSERT_EQ(svg.bars.size(), expected.size());
            const QRectF first = svg.bars.front();
            // The first bar sits exactly at the left margin, and the other bars are measured from
            // it, so an error in the margin is not counted twice.
            EXPECT_NEAR(first.left(), kMargin, 1e-9);
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const QRectF bar = svg.bars[i];
                EXPECT_NEAR((bar.left() - first.left()) / module, expected[i].first, 1e-3) << i;
                EXPECT_NEAR(bar.width() / module, expected[i].second, 1e-3) << i;
                // Every bar must share the first bar's top and height exactly, not within a
                // tolerance.
                EXPECT_EQ(bar.top(), first.top()) << i;
                EXPECT_EQ(bar.height(), first.height()) << i;
            }
            // The right margin is twice the left, after the last character's narrow space.
            EXPECT_NEAR(size.width() - svg.bars.back().right(), module + 2 * kMargin, 1e-6);
            EXPECT_EQ(svg.paths, humanReadable ? 1 : 0);
            if (humanReadable) {
                // The text top must lie below the bars' bottom and inside the picture.
                EXPECT_GT(svg.textTop, first.bottom());
                EXPECT_LT(svg.textTop, size.height());
            }
        }
    }
}

// The vector is the 300 dpi bitmap measured in points: the same height, margins and gaps, the
// bars in the same rows and starting in the same column (the bitmap's glyph advances are
// rounded to whole pixels and its bars drawn slightly thinner, hence the tolerances).
TEST(VectorBarsTest, SizeAndPlaceAreTheBitmapsInPoints) {
    const struct {
        char letter;
        bool humanReadable;
    } cases[] = {{'d', false}, {'a', true}, {'f', true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Family(c.letter, c.humanReadable).toStdString());
        const ExportSource source = Source(kEveryCharacter, c.letter, c.humanReadable);
        // Draws the same source as a 300 dpi bitmap. The heights must agree exactly once points
        // are scaled to pixels.
        const QImage bitmap = DrawBarCode(source, Resolution::Dpi300, 96);
        const VectorPicture vector = DrawVectorBarCode(source);
        EXPECT_DOUBLE_EQ(vector.size.height() * kPixelsPerPoint300, bitmap.height());
        // The width may differ by one pixel per character, since the bitmap rounds each glyph
        // advance.
        EXPECT_NEAR(vector.size.width() * kPixelsPerPoint300, bitmap.width(),
                    kEveryCharacter.size());

        const QRectF bar = vector.bars.front();
        const QRectF inPixels(bar.topLeft() * kPixelsPerPoint300, bar.size() * kPixelsPerPoint300);
        const int column = int(inPixels.center().x());
        // Scans the first bar's middle row from the left for the first pixel at grey 128 or
        // darker. With the 7.5-point margin, that should be near pixel 40.
        int firstDark = 0;
        while (firstDark < bitmap.width() &&
               qGray(bitmap.pixel(firstDark, int(inPixels.center().y()))) > 128)
            ++firstDark;
        EXPECT_NEAR(firstDark, inPixels.left(), 2);
        // Scans the bar's middle column from both ends for dark pixels. bottom + 1 is compared
        // because QRectF::bottom() is the edge past the last row.
        int top = 0, bottom = bitmap.height() - 1;
        while (top < bitmap.height() && qGray(bitmap.pixel(column, top)) > 128) ++top;
        while (bottom > top && qGray(bitmap.pixel(column, bottom)) > 128) --bottom;
        EXPECT_NEAR(top, inPixels.top(), 1.5);
        EXPECT_NEAR(bottom + 1, inPixels.bottom(), 1.5);
    }
}

// Leading spaces and tabs must change nothing in the picture. An EPS written at 300 dpi must also
// be byte for byte the one written at 1200 dpi.
TEST(VectorBarsTest, LeadingBlanksAreNotDrawnAndTheResolutionDoesNotMatter) {
    const VectorPicture plain = DrawVectorBarCode(Source("A1234B", 'd', true));
    const VectorPicture padded = DrawVectorBarCode(Source(" \t A1234B", 'd', true));
    EXPECT_EQ(padded.size, plain.size);
    EXPECT_EQ(padded.bars, plain.bars);
    EXPECT_EQ(padded.text, plain.text);

    const QTemporaryDir dir;
    QByteArray files[2];
    int i = 0;
    for (const Resolution resolution : {Resolution::Dpi300, Resolution::Dpi1200}) {
        const QString path = dir.filePath(QString("code%1.eps").arg(i));
        ExportBarCodeTo(Source("A1234B", 'd', true), resolution, 96, {path, PictureFormat::Eps});
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        files[i++] = file.readAll();
    }
    EXPECT_EQ(files[0], files[1]);
}

TEST(VectorBarsTest, WhatCannotBeDrawnIsRefusedWithAClearMessage) {
    const struct {
        ExportSource source;
        const char* message;  // the whole message, or a part of it
    } cases[] = {
        {Source("A1234B", 'd', false, "abc"), "''abc'' is not a valid integer value"},
        {Source("A1234B", 'd', false, "0"),
         "The point size is too small to draw a picture (a font 0 points high)"},
        {Source("A1234B", 'a', false, "-22"), "too small"},
        {Source("A1234B", 'd', false, "99999"), "The picture would be too large to create ("},
        {Source("A1234B", 'd', false, "2147483647"), "points); choose a smaller point size"},
        {Source("A" + QString(20000, '1') + "B", 'd', false, "50"), "too large"},
        {Source("A12E4B", 'd', false), "The character \"E\" has no Codabar bar pattern"},
        {{"A1234B", "24", false, "Arial"}, "\"Arial\" is not a bar code font"},
    };
    // Each source must make DrawVectorBarCode throw an Error whose message contains the fragment.
    // Drawing instead is a failure, reported with only 20 characters of the data, because one case
    // holds 20002.
    for (const auto& c : cases) {
        try {
            DrawVectorBarCode(c.source);
            ADD_FAILURE() << "drew " << c.source.barText.left(20).toStdString() << " at "
                          << c.source.pointSizeText.toStdString();
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(c.message)) << e.message().toStdString();
        }
    }
}

TEST(VectorFileTest, PdfIsOnePageOfPathsAsLargeAsThePicture) {
    const QTemporaryDir dir;
    const ExportSource source = Source(kEveryCharacter, 'd', true);
    const QString path = Write(source, PictureFormat::Pdf, dir);
    const QSizeF size = DrawVectorBarCode(source).size;

    // pdfinfo must accept the file without warnings and report one page whose size matches the
    // picture in points within a thousandth. pdfimages must then list no images, so the bars and
    // text are drawn as paths.
    const test::ToolRun info = test::RunTool("pdfinfo", {path});
    ASSERT_EQ(info.code, 0);
    EXPECT_TRUE(info.err.isEmpty()) << info.err.toStdString();  // no repaired cross-references
    const auto page = QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+) pts")
                          .match(QString::fromUtf8(info.out));
    ASSERT_TRUE(page.hasMatch()) << info.out.toStdString();
    EXPECT_NEAR(page.captured(1).toDouble(), size.width(), 1e-3);
    EXPECT_NEAR(page.captured(2).toDouble(), size.height(), 1e-3);
    EXPECT_TRUE(QString::fromUtf8(info.out).contains(QRegularExpression("Pages: +1\n")));

    const test::ToolRun images = test::RunTool("pdfimages", {"-list", path});
    ASSERT_EQ(images.code, 0);
    EXPECT_EQ(images.out.count('\n'), 2) << images.out.toStdString();  // the heading only
}

TEST(VectorFileTest, EpsBoundingBoxesHoldThePictureAndItsMarks) {
    const QTemporaryDir dir;
    const ExportSource source = Source(kEveryCharacter, 'd', true);
    const QString path = Write(source, PictureFormat::Eps, dir);
    const QSizeF size = DrawVectorBarCode(source).size;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.startsWith("%!PS-Adobe-3.0 EPSF-3.0\n"));  // plain text: no preview
    // The integer bounding box is the size rounded up, and the high-resolution box is the exact
    // size. For example, a width of 301.2 gives 302 and 301.2.
    EXPECT_TRUE(text.contains(QString("\n%%BoundingBox: 0 0 %1 %2\n")
                                  .arg(std::ceil(size.width()))
                                  .arg(std::ceil(size.height()))));
    EXPECT_TRUE(text.contains(QString("\n%%HiResBoundingBox: 0 0 %1 %2\n")
                                  .arg(Plain(size.width()), Plain(size.height()))));
    EXPECT_TRUE(text.contains("\n%%LanguageLevel: 2\n"));

    // Ghostscript's bbox device measures what the picture marks: white paints nothing.
    const test::ToolRun marks =
        test::RunTool("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", path});
    // gs's bbox device prints the marked box on stderr. Its left edge must be at the margin within
    // 0.05 point, its bottom above 0, its right short of the right margin and its top below the
    // picture's top.
    ASSERT_EQ(marks.code, 0);
    const auto box =
        QRegularExpression("%%HiResBoundingBox: ([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+)")
            .match(QString::fromUtf8(marks.err));
    ASSERT_TRUE(box.hasMatch()) << marks.err.toStdString();
    EXPECT_NEAR(box.captured(1).toDouble(), kMargin, 0.05);
    EXPECT_GT(box.captured(2).toDouble(), 0);
    EXPECT_LT(box.captured(3).toDouble(), size.width() - 2 * kMargin);
    EXPECT_LT(box.captured(4).toDouble(), size.height());
}

}  // namespace
}  // namespace barwick
