#pragma once
// What a copy offers: the selection as RTF (under the three names programs look for) and as
// plain text.
#include <QMimeData>
#include <memory>

class QTextCursor;

namespace barwick::rtf {

inline constexpr const char* kRtfMimeTypes[] = {"text/rtf", "text/richtext", "application/rtf"};

std::unique_ptr<QMimeData> ClipboardData(const QTextCursor& selection);

}  // namespace barwick::rtf
