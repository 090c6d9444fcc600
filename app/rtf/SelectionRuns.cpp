#include "app/rtf/SelectionRuns.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>

namespace barwick::rtf {

namespace {

// A font sized in pixels (HTML pasted into the view) has no point size; its pixels are CSS
// pixels, 96 to the inch, so 4 pixels make 3 points.
double PointSize(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
}

// The format's own font, completed by the document's default for what it leaves unset.
Run RunOf(const QTextCharFormat& format, const QTextDocument& document, QString text) {
    const QFont font = format.font().resolve(document.defaultFont());
    const int halfPoints = int(std::lround(PointSize(font) * 2));
    return {font.families().value(0, font.family()), halfPoints, std::move(text)};
}

void Append(std::vector<Run>& runs, Run run) {
    if (!runs.empty() && runs.back().family == run.family &&
        runs.back().halfPoints == run.halfPoints) {
        runs.back().text += run.text;
    } else {
        runs.push_back(std::move(run));
    }
}

}  // namespace

std::vector<Run> SelectionRuns(const QTextCursor& selection) {
    std::vector<Run> runs;
    const QTextDocument& document = *selection.document();
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from < to) {
                Append(runs, RunOf(fragment.charFormat(), document,
                                   fragment.text().mid(from - fragment.position(), to - from)));
            }
        }
        const int blockEnd = block.position() + block.length() - 1;  // the paragraph mark
        if (blockEnd < start || blockEnd >= end) continue;
        if (runs.empty())
            runs.push_back(RunOf(block.charFormat(), document, "\n"));
        else
            runs.back().text += u'\n';
    }
    return runs;
}

}  // namespace barwick::rtf
