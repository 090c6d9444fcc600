#pragma once
// The export itself, shared by the export window and barwick-cli: draw the bar code, ask
// where it goes, write it.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "output/ExportSource.h"
#include "output/PictureFormat.h"
#include "output/Resolution.h"
#include "settings/SafeFile.h"

namespace barwick {

struct ExportTarget {
    QString path;
    PictureFormat format;
};

// Asked once the picture is drawn; no target means the user cancelled.
using ChooseTarget = std::function<std::optional<ExportTarget>()>;

// Returns where the picture went, or nothing when cancelled. The bitmap at the resolution is
// drawn before the target is asked for, whatever format is then chosen; a vector format is
// drawn once chosen, at the point size alone. Throws Error as DrawBarCode, DrawVectorBarCode
// and the writers do; the pictures live only for this call.
std::optional<ExportTarget> ExportBarCode(const ExportSource& source, Resolution resolution,
                                          double logicalDpi, const ChooseTarget& chooseTarget);

// The same with the target known beforehand: only the picture its format needs is drawn.
void ExportBarCodeTo(const ExportSource& source, Resolution resolution, double logicalDpi,
                     const ExportTarget& target);

// The same with the file filled but left to the caller to commit, so that a batch may finish
// its files in order on one thread, their syncs with the disk included, while its workers go
// on drawing.
std::unique_ptr<SafeFile> ExportBarCodeUncommitted(const ExportSource& source,
                                                   Resolution resolution, double logicalDpi,
                                                   const ExportTarget& target);

}  // namespace barwick
