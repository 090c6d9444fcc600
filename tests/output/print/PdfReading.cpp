/*
 * Runs Poppler's command-line tools on a PDF and turns their output into values for the print
 * tests. It takes words with positions from pdftotext, font listings from pdffonts, page counts
 * from pdfinfo and rasters from pdftoppm. Each call runs its tool afresh, and a run that prints
 * nothing shows up as no words, a null image or a page count of 0.
 */
#include "tests/output/print/PdfReading.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>

#include "tests/output/ExternalTool.h"

namespace barwick::test {

// Reads only page 1. pdftotext escapes word text as HTML, so fromHtml turns "&amp;" back into "&";
// xMax and yMax are matched but not kept.
std::vector<PdfWord> PdfWords(const QString& pdf) {
    const ToolRun run = RunTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (const auto& match : word.globalMatch(QString::fromUtf8(run.out))) {
        words.push_back({QTextDocumentFragment::fromHtml(match.captured(3)).toPlainText(),
                         {match.captured(1).toDouble(), match.captured(2).toDouble()}});
    }
    return words;
}

// Distance is the larger of the x and y offsets, and a word counts only within tolerance. On a tie
// the later word wins, and the returned pointer refers into words.
const PdfWord* WordNear(const std::vector<PdfWord>& words, const QString& text, QPointF expected,
                        double tolerance) {
    const PdfWord* nearest = nullptr;
    double best = tolerance;
    for (const PdfWord& word : words) {
        const QPointF offset = word.topLeft - expected;
        const double distance = std::max(std::abs(offset.x()), std::abs(offset.y()));
        if (word.text == text && distance <= best) {
            best = distance;
            nearest = &word;
        }
    }
    return nearest;
}

// Takes words whose top lies within 1.0 of y, orders them left to right and joins them with single
// spaces. The result is empty when no word matches.
QString LineAt(const std::vector<PdfWord>& words, double y) {
    std::vector<const PdfWord*> line;
    for (const PdfWord& word : words) {
        if (std::abs(word.topLeft.y() - y) <= 1.0) line.push_back(&word);
    }
    std::ranges::sort(line, {}, [](const PdfWord* word) { return word->topLeft.x(); });
    QStringList texts;
    for (const PdfWord* word : line) texts << word->text;
    return texts.join(' ');
}

QString PdfFonts(const QString& pdf) {
    return QString::fromUtf8(RunTool("pdffonts", {pdf}).out);
}

QImage RasterisePdf(const QString& pdf, int dpi, const QRect& area) {
    const QTemporaryDir dir;
    const QString stem = dir.filePath("page");
    RunTool("pdftoppm",
            {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-x", QString::number(area.x()),
             "-y", QString::number(area.y()), "-W", QString::number(area.width()), "-H",
             QString::number(area.height()), "-singlefile", "-png", pdf, stem});
    // The PNG is read into the image before the temporary directory is removed at return.
    return QImage(stem + ".png");
}

QImage RasterisePdfPage(const QString& pdf, int dpi, int page) {
    const QTemporaryDir dir;
    const QString stem = dir.filePath("page");
    const QString number = QString::number(page);
    RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", number, "-l", number, "-gray",
                         "-singlefile", pdf, stem});
    QImageReader reader(stem + ".pgm");
    reader.setAllocationLimit(0);  // a page at 600 dpi is beyond Qt's guard against huge files
    return reader.read();
}

int PdfPageCount(const QString& pdf) {
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {pdf}).out);
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                   QRegularExpression::MultilineOption);
    return pages.match(info).captured(1).toInt();
}

}  // namespace barwick::test
