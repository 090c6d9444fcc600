#include "output/PictureFile.h"

#include "output/PictureWriters.h"
#include "output/VectorWriters.h"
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
        default:
            return WritePng(image, out);
    }
}

void EncodeVector(const VectorPicture& picture, PictureFormat format, QIODevice& out) {
    Q_ASSERT(IsVector(format));
    switch (format) {
        case PictureFormat::Svg:
            return WriteSvg(picture, out);
        case PictureFormat::Pdf:
            return WritePdf(picture, out);
        default:
            return WriteEps(picture, out);
    }
}

}  // namespace

void WritePicture(const QImage& image, PictureFormat format, const QString& target) {
    Q_ASSERT(image.format() == QImage::Format_RGB32);
    Q_ASSERT(!IsVector(format));
    WriteFileSafely(target, [&](SafeFile& file) { Encode(image, format, file); });
}

void WriteVectorPicture(const VectorPicture& picture, PictureFormat format, const QString& target) {
    WriteFileSafely(target, [&](SafeFile& file) { EncodeVector(picture, format, file); });
}

}  // namespace barwick
