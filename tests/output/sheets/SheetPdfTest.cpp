// Filled sheets as PDF, read back as a scanner would: every label of every stock, cropped at
// the stock's geometry from pages rendered at 300 and 600 dpi, read by both decoders.
#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "encoding/Error.h"
#include "encoding/FontFamily.h"
#include "output/labels/LabelStocks.h"
#include "output/sheets/SheetCodes.h"
#include "output/sheets/SheetLayout.h"
#include "output/sheets/SheetPages.h"
#include "tests/output/print/PdfReading.h"
#include "tests/output/sheets/SheetReading.h"

namespace barwick {
namespace {

using test::EachReads;
using test::LabelContent;
using test::ReadSheetLabels;

// What the labels must show: nothing in the skipped ones and after the last code, each code
// read alike by both decoders in its own label.
void ExpectLabels(const std::vector<LabelContent>& labels, int skip, const QStringList& codes,
                  const std::string& what) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int n = int(i) - skip;
        if (n < 0 || n >= codes.size()) {
            EXPECT_FALSE(labels[i].inked) << what << ": label " << i << " should be empty";
        } else {
            EXPECT_EQ(labels[i].readings, EachReads(codes[n]))
                << what << ": label " << i << " should read " << codes[n].toStdString();
        }
    }
}

// Every stock, with the last labels of its first sheet skipped so that the codes run on to a
// second page; the twelve families in turn; sequences with each check character.
TEST(SheetPdfTest, EveryStockScansLabelByLabel) {
    const QTemporaryDir dir;
    const SizeLetter letters[] = {SizeLetter::A, SizeLetter::B, SizeLetter::C,
                                  SizeLetter::D, SizeLetter::E, SizeLetter::F};
    const CheckKind checks[] = {CheckKind::Mod16, CheckKind::Luhn, CheckKind::None};
    for (std::size_t i = 0; i < kLabelStocks.size(); ++i) {
        const LabelStock& stock = kLabelStocks[i];
        const int skip = stock.labelsPerSheet() - 3;
        const SheetCodesRequest request{CodeSource::Sequence, "A0098B", 7, 5, skip, checks[i % 3]};
        const QStringList codes = SheetCodes(request, stock.labelsPerSheet());
        const QString family =
            BarCodeFontName(i % 2 ? FontType::Standard : FontType::HumanReadable, letters[i % 6]);
        const QString pdf = dir.filePath(QString("%1.pdf").arg(stock.stockNumber));
        WriteSheetPdf(pdf, LayOutSheet(stock, skip, codes, {family, 22}));
        ASSERT_EQ(test::PdfPageCount(pdf), 2) << stock.stockNumber;
        for (const int dpi : {300, 600}) {
            const std::string what =
                QString("%1 in %2 at %3 dpi").arg(stock.stockNumber, family).arg(dpi).toStdString();
            ExpectLabels(ReadSheetLabels(pdf, stock, dpi), skip, codes, what);
        }
    }
}

// The smallest size the layout allows still scans at 300 dpi, in every family; a size below
// it is refused, and a code too wide for its label at that size is refused with its name.
TEST(SheetPdfTest, SmallestSizeScansAndBelowItIsRefused) {
    const QTemporaryDir dir;
    const LabelStock& stock = *FindLabelStock("5161");
    const QStringList codes = {"A0123456789-$:/.+B"};
    for (const FontType type : {FontType::Standard, FontType::HumanReadable}) {
        for (const SizeLetter letter : {SizeLetter::A, SizeLetter::B, SizeLetter::C, SizeLetter::D,
                                        SizeLetter::E, SizeLetter::F}) {
            const QString family = BarCodeFontName(type, letter);
            const int smallest = SmallestScanningPoints(family);
            const QString pdf = dir.filePath(family + ".pdf");
            WriteSheetPdf(pdf, LayOutSheet(stock, 0, codes, {family, smallest}));
            const std::vector<LabelContent> labels = ReadSheetLabels(pdf, stock, 300);
            EXPECT_EQ(labels.front().readings, EachReads(codes[0])) << family.toStdString();
            try {
                LayOutSheet(stock, 0, codes, {family, smallest - 1});
                ADD_FAILURE() << family.toStdString() << ": no refusal below the smallest size";
            } catch (const Error& e) {
                EXPECT_EQ(e.message(), QString("Error: at %1 points the bar codes are too small "
                                               "to scan; choose at least %2 points")
                                           .arg(smallest - 1)
                                           .arg(smallest));
            }
        }
    }
    const QString wide = "A" + QString(60, u'1') + "B";
    try {
        LayOutSheet(*FindLabelStock("lb167.rtf"), 0, {"A1B", wide}, {"Tarnwick d", 22});
        ADD_FAILURE() << "no refusal of a code too wide at any size that scans";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Error: " + wide +
                                   " does not fit a label 1.75 in wide at a size that still "
                                   "scans (10 points)");
    }
}

// Too wide at the size asked for: the largest size that fits, for every code alike, and a note.
TEST(SheetPdfTest, SizeIsLoweredToTheLargestThatFits) {
    const LabelStock& stock = *FindLabelStock("5167");
    const SheetLayout asked = LayOutSheet(stock, 0, {"A1B", "A12345B"}, {"Tarnwick d", 12});
    EXPECT_EQ(asked.points, 12);
    EXPECT_TRUE(asked.note.isEmpty());
    const SheetLayout lowered = LayOutSheet(stock, 0, {"A1B", "A12345678B"}, {"Tarnwick d", 40});
    EXPECT_LT(lowered.points, 40);
    EXPECT_EQ(lowered.note, QString("A12345678B does not fit a 1.75 x 0.50 in label at 40 "
                                    "points: %1 points used, the largest size that fits")
                                .arg(lowered.points));
    // It is the largest: one point more is lowered again.
    EXPECT_EQ(LayOutSheet(stock, 0, {"A12345678B"}, {"Tarnwick d", lowered.points + 1}).points,
              lowered.points);
}

// The command line's sheet, as the finished feature is checked: one page of 80 labels, each
// the next number with a check character that makes the sum of values a multiple of 16.
TEST(SheetPdfTest, CommandLineFillsOnePageOf80) {
    const QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    QProcess cli;
    cli.start(BARWICK_CLI,
              {"sheet", "--stock", "5167", "--from", "A00001B", "--check", "mod16", pdf});
    ASSERT_TRUE(cli.waitForFinished());
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(test::PdfPageCount(pdf), 1);
    const QString fonts = test::PdfFonts(pdf);
    EXPECT_TRUE(fonts.contains(QRegularExpression("Tarnwick-dHR .* yes "))) << fonts.toStdString();
    const std::vector<LabelContent> labels = ReadSheetLabels(pdf, *FindLabelStock("5167"), 300);
    ASSERT_EQ(labels.size(), 80u);
    const QString values = "0123456789-$:/.+ABCD";
    for (int n = 0; n < 80; ++n) {
        const QString read = labels[std::size_t(n)].readings.zbar.value(0);
        EXPECT_EQ(labels[std::size_t(n)].readings, EachReads(read)) << n;
        EXPECT_EQ(read.left(6) + read.right(1), QString("A%1B").arg(n + 1, 5, 10, QChar(u'0')));
        int sum = 0;
        for (const QChar c : read) sum += int(values.indexOf(c));
        EXPECT_EQ(sum % 16, 0) << read.toStdString();
    }
}

}  // namespace
}  // namespace barwick
