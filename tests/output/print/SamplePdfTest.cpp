// The sample page printed to PDF files through the print job, read back with poppler's
// tools: every text where the page has always put it, the bar code font embedded, and each
// of the six bar codes scanning.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>

#include "encoding/Error.h"
#include "output/print/SamplePage.h"
#include "output/print/SamplePrint.h"
#include "shell/Maker.h"
#include "tests/output/print/PdfReading.h"
#include "tests/support/BarCodeReadings.h"
#include "tests/support/QtPrinting.h"

namespace barwick {
namespace {

using test::PdfWord;
using Rows = std::array<int, 6>;

// Prints the page to a PDF file at a set resolution.
class PdfPage {
  public:
    // The whole page is printed inside the constructor, so the PDF at path() is complete as soon
    // as the object exists.
    PdfPage(int dpi, const SamplePageContent& content) : printer_(QPrinter::HighResolution) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(path());
        printer_.setResolution(dpi);
        PrintSamplePage(printer_, content);
    }

    QString path() const { return dir_.filePath("sample.pdf"); }

    // Device pixels from the printable area's corner, in points from the page's corner.
    QPointF PagePoint(int x, int y) const {
        // One device pixel is 72 / dpi points. At 300 dpi that is 0.24, so x 150 becomes 36 points
        // right of the paint rectangle's corner.
        const double scale = 72.0 / printer_.resolution();
        return printer_.pageLayout().paintRectPoints().topLeft() + QPointF(x * scale, y * scale);
    }

  private:
    // dir_ is declared before printer_, so the folder exists before printing and is deleted only
    // after the printer is destroyed.
    QTemporaryDir dir_;
    QPrinter printer_;
};

// One page to print: the resolution, the letter and family given to the page, and the figures its
// grid should have at that resolution.
struct PageCase {
    int dpi;
    SizeLetter letter;
    const char* family;
    const char* psName;  // as pdffonts names the embedded font
    int u, l;            // column unit and line height at this resolution
    Rows rows;
};

constexpr Rows kRowsAtoD = {13, 15, 17, 20, 23, 27};
constexpr Rows kRowsE = {13, 16, 19, 23, 27, 32};
constexpr Rows kRowsF = {13, 17, 21, 26, 31, 37};

// Names each instantiated case by family and dpi in gtest's output.
void PrintTo(const PageCase& c, std::ostream* out) {
    *out << c.family << " at " << c.dpi << " dpi";
}

struct ExpectedWord {
    QString text;
    int column;  // in tenths of an inch
    int row;
};

// Only the first word of each maker line is looked for, because pdftotext reports words separated
// by spaces.
std::vector<ExpectedWord> ExpectedWords(const Rows& rows) {
    const auto first = [](const char* line) { return QString(line).section(' ', 0, 0); };
    std::vector<ExpectedWord> words = {
        {first(kMakerName), 5, 2},
        {first(kMakerPostalAddress), 5, 4},
        {first(kMakerTelephoneAndFax), 5, 5},
        {first(kMakerWebAddress), 5, 6},
        {"Codabar", 5, 11},
    };
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // 16 + 4k labels the six samples 16, 20, 24, 28, 32 and 36 points. The sample text's
        // trailing spaces form no word, so only "A1234B" is sought.
        words.push_back({QString::number(16 + 4 * k), 5, rows[k]});
        words.push_back({"A1234B", 15, rows[k]});  // the bar code made last
    }
    return words;
}

class SamplePdfTest : public testing::TestWithParam<PageCase> {};

TEST_P(SamplePdfTest, TextsStandWhereTheGridPutsThem) {
    const PageCase& c = GetParam();
    const PdfPage page(c.dpi, {"A1234B edited", "A1234B  ", c.family, c.letter});
    const std::vector<PdfWord> words = test::PdfWords(page.path());
    ASSERT_FALSE(words.empty()) << "pdftotext read nothing";
    for (const ExpectedWord& expected : ExpectedWords(c.rows)) {
        // Grid cells become device pixels; at 300 dpi, column 15 and row 13 give (450, 767), which
        // PagePoint then turns into points.
        const QPointF where = page.PagePoint(expected.column * c.u, expected.row * c.l);
        const PdfWord* found = test::WordNear(words, expected.text, where, 1.0);
        EXPECT_NE(found, nullptr) << expected.text.toStdString() << " not within a point of ("
                                  << where.x() << ", " << where.y() << ")";
    }
    const auto lineAt = [&](int row) {
        // LineAt gathers the words within a point of that row's y, whatever their column.
        return test::LineAt(words, page.PagePoint(0, row * c.l).y());
    };
    EXPECT_EQ(lineAt(2), kMakerName);
    EXPECT_EQ(lineAt(4), kMakerPostalAddress);
    // LineAt joins words with single spaces, so the constant's runs of whitespace are collapsed
    // before comparing.
    EXPECT_EQ(lineAt(5), QString(kMakerTelephoneAndFax).simplified());
    EXPECT_EQ(lineAt(6), kMakerWebAddress);
    EXPECT_EQ(lineAt(11), "Codabar data: A1234B edited");
    // The last sample row shows the label and the bar code text; the sample's trailing spaces do
    // not appear.
    EXPECT_EQ(lineAt(c.rows.back()), "36 points: A1234B");

    // The bar code family, whole or as a subset ("ABCDEF+"), embedded.
    const QString fonts = test::PdfFonts(page.path());
    // Multiline mode lets ^ match at each font's line. After the name, a "yes" must be followed by
    // two more yes/no fields, which ties it to pdffonts's emb column ahead of sub and uni.
    const QRegularExpression embedded(
        "^([A-Z]{6}\\+)?" + QString(c.psName) + "\\s.*\\syes\\s+(yes|no)\\s+(yes|no)\\s",
        QRegularExpression::MultilineOption);
    EXPECT_TRUE(embedded.match(fonts).hasMatch()) << fonts.toStdString();
}

// Both resolutions are covered, each with letters D, E and F, and standard and HR families
// alternate.
INSTANTIATE_TEST_SUITE_P(
    LettersAndResolutions, SamplePdfTest,
    testing::Values(
        PageCase{300, SizeLetter::D, "Tarnwick d", "Tarnwick-d", 30, 59, kRowsAtoD},
        PageCase{300, SizeLetter::E, "Tarnwick e HR", "Tarnwick-eHR", 30, 59, kRowsE},
        PageCase{300, SizeLetter::F, "Tarnwick f", "Tarnwick-f", 30, 59, kRowsF},
        PageCase{600, SizeLetter::D, "Tarnwick d HR", "Tarnwick-dHR", 60, 119, kRowsAtoD},
        PageCase{600, SizeLetter::E, "Tarnwick e", "Tarnwick-e", 60, 119, kRowsE},
        PageCase{600, SizeLetter::F, "Tarnwick f HR", "Tarnwick-fHR", 60, 119, kRowsF}));

class SampleScanTest : public testing::TestWithParam<PageCase> {};

// Each sample's strip, from its row to the next sample's, cut from the page at 600 dpi.
TEST_P(SampleScanTest, EveryBarCodeOnThePageScans) {
    const PageCase& c = GetParam();
    // Always printed and rasterised at 600 dpi, whatever c.dpi says; the u and l given must
    // therefore be the 600 dpi ones.
    const PdfPage page(600, {"A1234B", "A1234B  ", c.family, c.letter});
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
        // PagePoint returns points, and 600 / 72 turns them into pixels of the 600 dpi raster;
        // column 15 is 900 device pixels from the printable corner.
        const QPoint top = (page.PagePoint(15 * c.u, c.rows[k] * c.l) * (600 / 72.0)).toPoint();
        // The last sample has no next row, so its strip is three lines tall.
        const int bottomRow = k + 1 < c.rows.size() ? c.rows[k + 1] : c.rows[k] + 3;
        // 4000 pixels is about 6.7 inches at 600 dpi, wide enough for the strip to reach past the
        // bar code.
        const QRect strip(top, QSize(4000, (bottomRow - c.rows[k]) * c.l));
        EXPECT_EQ(test::ReadCodabar(test::RasterisePdf(page.path(), 600, strip)),
                  test::EachReads("A1234B"))
            << "sample " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, SampleScanTest,
    testing::Values(PageCase{600, SizeLetter::A, "Tarnwick a", "Tarnwick-a", 60, 119, kRowsAtoD},
                    PageCase{600, SizeLetter::D, "Tarnwick d HR", "Tarnwick-dHR", 60, 119,
                             kRowsAtoD},
                    PageCase{600, SizeLetter::F, "Tarnwick f", "Tarnwick-f", 60, 119, kRowsF}));

TEST(SamplePrint, UnwritableFileIsReportedWithItsPath) {
    const QTemporaryDir dir;
    // The folder in the path is never created, so the printer cannot open the file.
    const QString path = dir.filePath("no such folder/sample.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    try {
        PrintSamplePage(printer, {"A1234B", "A1234B  ", "Tarnwick d", SizeLetter::D});
        // FAIL() ends the test here when PrintSamplePage returns without throwing.
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Unable to write to " + path);
    }
}

}  // namespace
}  // namespace barwick
