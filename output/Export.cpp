/*
 * Draws the bar code and writes it into a SafeFile. A vector format gets its own drawing at the
 * point size, and any other format gets the bitmap from DrawBarCode. ExportBarCode draws the
 * bitmap before asking for a target and commits only when one is chosen. ExportBarCodeTo commits
 * at once, and ExportBarCodeUncommitted returns the filled file for its caller to commit.
 */
#include "output/Export.h"

#include "output/BarCodePicture.h"
#include "output/PictureFile.h"
#include "output/VectorPicture.h"

namespace barwick {

namespace {

std::unique_ptr<SafeFile> FilledBarCodeFile(const ExportSource& source, const QImage& bitmap,
                                            const ExportTarget& target) {
    if (IsVector(target.format))
        return FilledVectorPictureFile(DrawVectorBarCode(source), target.format, target.path);
    return FilledPictureFile(bitmap, target.format, target.path);
}

}  // namespace

std::optional<ExportTarget> ExportBarCode(const ExportSource& source, Resolution resolution,
                                          double logicalDpi, const ChooseTarget& chooseTarget) {
    const QImage picture = DrawBarCode(source, resolution, logicalDpi);
    const std::optional<ExportTarget> target = chooseTarget();
    if (target) FilledBarCodeFile(source, picture, *target)->Commit();
    return target;
}

void ExportBarCodeTo(const ExportSource& source, Resolution resolution, double logicalDpi,
                     const ExportTarget& target) {
    ExportBarCodeUncommitted(source, resolution, logicalDpi, target)->Commit();
}

std::unique_ptr<SafeFile> ExportBarCodeUncommitted(const ExportSource& source,
                                                   Resolution resolution, double logicalDpi,
                                                   const ExportTarget& target) {
    // A vector target never reads the bitmap, so an empty QImage is passed and the bitmap's
    // drawing is skipped.
    const bool needsBitmap = !IsVector(target.format);
    return FilledBarCodeFile(
        source, needsBitmap ? DrawBarCode(source, resolution, logicalDpi) : QImage(), target);
}

}  // namespace barwick
