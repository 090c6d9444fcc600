#include "tests/output/print/PdfReading.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>

#include "tests/output/ExternalTool.h"

namespace barwick::test {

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
    return QImage(stem + ".png");
}

}  // namespace barwick::test
