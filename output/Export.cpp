#include "output/Export.h"

#include "output/BarCodePicture.h"
#include "output/PictureFile.h"

namespace barwick {

std::optional<ExportTarget> ExportBarCode(const ExportSource& source, Resolution resolution,
                                          double logicalDpi, const ChooseTarget& chooseTarget) {
    const QImage picture = DrawBarCode(source, resolution, logicalDpi);
    const std::optional<ExportTarget> target = chooseTarget();
    if (target) WritePicture(picture, target->format, target->path);
    return target;
}

}  // namespace barwick
