#include "output/Export.h"

#include "output/BarCodePicture.h"
#include "output/PictureFile.h"
#include "output/VectorPicture.h"

namespace barwick {

namespace {

void WriteBarCode(const ExportSource& source, const QImage& bitmap, const ExportTarget& target) {
    if (IsVector(target.format))
        WriteVectorPicture(DrawVectorBarCode(source), target.format, target.path);
    else
        WritePicture(bitmap, target.format, target.path);
}

}  // namespace

std::optional<ExportTarget> ExportBarCode(const ExportSource& source, Resolution resolution,
                                          double logicalDpi, const ChooseTarget& chooseTarget) {
    const QImage picture = DrawBarCode(source, resolution, logicalDpi);
    const std::optional<ExportTarget> target = chooseTarget();
    if (target) WriteBarCode(source, picture, *target);
    return target;
}

void ExportBarCodeTo(const ExportSource& source, Resolution resolution, double logicalDpi,
                     const ExportTarget& target) {
    const bool needsBitmap = !IsVector(target.format);
    WriteBarCode(source, needsBitmap ? DrawBarCode(source, resolution, logicalDpi) : QImage(),
                 target);
}

}  // namespace barwick
