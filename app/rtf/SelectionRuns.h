#pragma once
// Reads the runs of a rich text selection: each stretch of characters with its font family
// and size, paragraph ends included.
#include <vector>

#include "app/rtf/RtfWriter.h"

class QTextCursor;

namespace barwick::rtf {

std::vector<Run> SelectionRuns(const QTextCursor& selection);

}  // namespace barwick::rtf
