#include "output/PictureFile.h"

#include "output/PictureWriters.h"
#include "settings/SafeFile.h"

namespace barwick {

namespace {

void Encode(const QImage& image, PictureFormat format, QIODevice& out) {
    switch (format) {
        case PictureFormat::Bmp:
            return WriteBmp(image, out);
        case PictureFormat::Gif:
            return WriteGif(image, out);
        case PictureFormat::Jpg:
            return WriteJpeg(image, out);
        case PictureFormat::Png:
            return WritePng(image, out);
    }
}

}  // namespace

void WritePicture(const QImage& image, PictureFormat format, const QString& target) {
    Q_ASSERT(image.format() == QImage::Format_RGB32);
    WriteFileSafely(target, [&](SafeFile& file) { Encode(image, format, file); });
}

}  // namespace barwick
