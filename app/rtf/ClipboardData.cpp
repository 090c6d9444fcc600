/*
 * Builds what a copy puts on the clipboard: the selection's runs written once as RTF, the same
 * bytes stored under every RTF MIME name, plus plain text.
 */
#include "app/rtf/ClipboardData.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

#include "app/rtf/SelectionRuns.h"

namespace barwick::rtf {

std::unique_ptr<QMimeData> ClipboardData(const QTextCursor& selection) {
    auto data = std::make_unique<QMimeData>();
    const QByteArray rtf = WriteRtf(SelectionRuns(selection));
    for (const char* type : kRtfMimeTypes) data->setData(type, rtf);
    data->setText(selection.selection().toPlainText());
    return data;
}

}  // namespace barwick::rtf
