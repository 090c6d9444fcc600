/*
 * Fills an RTF label template with a sheet's codes. Split cuts the text into the part before the
 * table, its rows and the part after. FillTemplate adds a font entry with an unused number for the
 * bar code family, then writes the rows once per page, each label cell given its code or nothing,
 * with page breaks between pages. WriteSheetRtf refuses a target that is any template, reads the
 * stock's own template, fills it and writes the result with WriteFileSafely.
 */
#include "output/sheets/SheetRtf.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "encoding/Error.h"
#include "output/labels/LabelStocks.h"
#include "output/sheets/SheetLayout.h"
#include "settings/ReadFile.h"
#include "settings/SafeFile.h"

namespace barwick {

namespace {

const QRegularExpression kFontNumber(R"(\\f(\d+)(?![a-z]))");
// The lookahead keeps \cellx, which sets a cell's edge in the row definition, from counting as a
// cell end.
const QRegularExpression kCellEnd(R"(\\cell(?![a-z]))");
const QRegularExpression kRowEnd(R"(\\row(?![a-z]))");
const QString kCustomTemplate = QStringLiteral("custom.rtf");
// An empty paragraph that ends the page, between two sheets.
const QString kPageBreak = QStringLiteral("\\pard\\plain\\sb0\\sa0\\fs2\\page\n");

// The template cut around its table: what comes before the first row, the rows, and after.
struct TemplateParts {
    QString head;
    QStringList rows;  // each without its closing \row
    QString tail;
};

Error NotASheet(const SheetLayout& layout) {
    return Error(QString("Error: the label template %1 does not hold the %2 labels of its sheet")
                     .arg(layout.stock.templateFile)
                     .arg(layout.stock.labelsPerSheet()));
}

TemplateParts Split(const QString& rtf, const SheetLayout& layout) {
    const qsizetype first = rtf.indexOf(u"\\trowd");
    const qsizetype lastRow = rtf.lastIndexOf(kRowEnd);
    if (first < 0 || lastRow < first) throw NotASheet(layout);
    const qsizetype end = lastRow + 4;  // past "\row"
    // A table of 10 rows splits into 11 pieces, and the last one is empty.
    QStringList rows = rtf.sliced(first, end - first).split(kRowEnd);
    rows.removeLast();  // empty: the text ends with \row
    if (rows.size() != layout.stock.rows) throw NotASheet(layout);
    return {rtf.first(first), rows, rtf.sliced(end)};
}

int UnusedFontNumber(const QString& rtf) {
    // Starting at -1, a template with no font references gives font number 0.
    int highest = -1;
    for (auto match = kFontNumber.globalMatch(rtf); match.hasNext();)
        highest = std::max(highest, match.next().captured(1).toInt());
    return highest + 1;
}

// One row with its label cells filled; gap cells (between labels) stay empty. labels maps the
// row's label columns to their text, empty for a label left blank.
QString FilledRow(const QString& row, const QStringList& labels, const SheetLayout& layout) {
    // Labels and gaps alternate, with a label first and last, so 3 columns make 5 cells and the
    // split yields 6 pieces with the row's end last. Each label's text goes at the end of its
    // piece, just before its \cell.
    QStringList cells = row.split(kCellEnd);
    if (cells.size() != 2 * layout.stock.columns) throw NotASheet(layout);  // and the row's end
    for (int column = 0; column < layout.stock.columns; ++column)
        cells[2 * column] += labels[column];
    return cells.join(u"\\cell");
}

// QFileInfo's own comparison takes two missing files for the same one.
bool SameFile(const QFileInfo& a, const QFileInfo& b) {
    // canonicalFilePath resolves links but is empty for a missing file, so a pair with a missing
    // file is compared by cleaned absolute paths.
    if (a.exists() && b.exists()) return a.canonicalFilePath() == b.canonicalFilePath();
    return QDir::cleanPath(a.absoluteFilePath()) == QDir::cleanPath(b.absoluteFilePath());
}

}  // namespace

QByteArray FillTemplate(const QByteArray& templateRtf, const SheetLayout& layout) {
    // Latin-1 maps each byte to one character and back, so the template's bytes pass through
    // unchanged.
    const QString rtf = QString::fromLatin1(templateRtf);
    const TemplateParts parts = Split(rtf, layout);
    const int font = UnusedFontNumber(rtf);
    QString head = parts.head;
    const qsizetype table = head.indexOf(u"{\\fonttbl");
    if (table < 0) throw NotASheet(layout);
    // 9 is the length of "{\fonttbl", so the new entry becomes the table's first.
    head.insert(table + 9, QString("{\\f%1\\fnil\\fcharset0 %2;}").arg(font).arg(layout.family));

    const int perSheet = layout.stock.labelsPerSheet();
    // One text per label of every page; skipped labels and those past the last code stay empty.
    QVector<QString> texts(qsizetype(layout.pageCount()) * perSheet);
    // Each code goes to label skip + n, so with skip 5 the first code fills the sixth label. RTF
    // sizes are in half points, so 12 points is \fs24.
    for (int n = 0; n < layout.codes.size(); ++n)
        texts[layout.skip + n] =
            QString("{\\f%1\\fs%2 %3}").arg(font).arg(2 * layout.points).arg(layout.codes[n]);
    QString body;
    for (int page = 0; page < layout.pageCount(); ++page) {
        if (page > 0) body += kPageBreak;
        for (int row = 0; row < layout.stock.rows; ++row) {
            const qsizetype start = qsizetype(page) * perSheet + row * layout.stock.columns;
            body += FilledRow(parts.rows[row], texts.mid(start, layout.stock.columns), layout) +
                    QStringLiteral("\\row");
        }
    }
    return (head + body + parts.tail).toLatin1();
}

QString NewSheetFileName(const QString& folder, const SheetLayout& layout) {
    // Dropping ".rtf" turns "lb167.rtf" into "lb167-sheet-1.rtf" when that name is free.
    const QString stem = QString(layout.stock.templateFile).chopped(4);
    for (int n = 1;; ++n) {
        const QString name = QString("%1-sheet-%2.rtf").arg(stem).arg(n);
        if (!QFileInfo::exists(QDir(folder).filePath(name))) return name;
    }
}

void WriteSheetRtf(const QString& templateFolder, const QString& target,
                   const SheetLayout& layout) {
    const QDir folder(templateFolder);
    // The target is checked against every template name, custom.rtf included, whether or not that
    // file exists.
    QStringList templates{kCustomTemplate};
    for (const LabelStock& stock : kLabelStocks) templates.append(stock.templateFile);
    const QFileInfo written(target);
    for (const QString& name : templates) {
        if (SameFile(QFileInfo(folder.filePath(name)), written))
            throw Error(QString("Error: %1 is a label template; the filled sheet goes to a new "
                                "file")
                            .arg(written.absoluteFilePath()));
    }
    const QString templatePath = folder.filePath(layout.stock.templateFile);
    if (!QFileInfo(templatePath).isFile())
        throw Error(QString(kStockTemplateMissing)
                        .arg(layout.stock.templateFile, QDir::cleanPath(folder.absolutePath())));
    // The template is filled before anything is written, so a template that fails leaves the
    // target untouched.
    const QByteArray filled = FillTemplate(ReadWholeFile(templatePath), layout);
    WriteFileSafely(target, [&](SafeFile& file) { file.Write(filled); });
}

}  // namespace barwick
