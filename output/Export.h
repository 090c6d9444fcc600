#pragma once
// The export itself, shared by the export window and barwick-cli: draw the bar code, ask
// where it goes, write it.
#include <QString>
#include <functional>
#include <optional>

#include "output/ExportSource.h"
#include "output/PictureFormat.h"
#include "output/Resolution.h"

namespace barwick {

struct ExportTarget {
    QString path;
    PictureFormat format;
};

// Asked once the picture is drawn; no target means the user cancelled.
using ChooseTarget = std::function<std::optional<ExportTarget>()>;

// Returns where the picture went, or nothing when cancelled. Throws Error as DrawBarCode and
// WritePicture do; the picture lives only for this call.
std::optional<ExportTarget> ExportBarCode(const ExportSource& source, Resolution resolution,
                                          double logicalDpi, const ChooseTarget& chooseTarget);

}  // namespace barwick
