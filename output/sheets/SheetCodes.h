#pragma once
// What goes on a sheet's labels: the same code, a numbered sequence or a list, each with the
// chosen check character, and how many.
#include <QString>
#include <QStringList>
#include <optional>

#include "output/sheets/CheckCharacter.h"

namespace barwick {

enum class CodeSource { Same, Sequence, List };

// Far more than any printer run; it keeps a mistyped count from filling the memory.
inline constexpr int kMostLabels = 100000;

struct SheetCodesRequest {
    CodeSource source = CodeSource::Same;
    QString data;  // the code (same), the first code (sequence) or the list file's path
    int step = 1;
    // Unset: the rest of the first sheet (after the skipped labels), or a list's every code.
    std::optional<int> count;
    int skip = 0;  // labels of the first sheet already used
    CheckKind check = CheckKind::None;
};

// The codes in label order, check characters included. Throws Error for anything refused;
// nothing has then been written.
QStringList SheetCodes(const SheetCodesRequest& request, int labelsPerSheet);

}  // namespace barwick
