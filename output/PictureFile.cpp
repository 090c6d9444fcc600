/*
 * Sends a picture to the writer for its format, which fills a SafeFile created for the target. The
 * Filled functions stop once the file is filled, and the Write functions commit it at once, so a
 * caller that holds the file back can still drop it. Bitmaps and vectors take parallel paths that
 * share only the SafeFile handling.
 */
#include "output/PictureFile.h"

#include "output/PictureWriters.h"
#include "output/VectorWriters.h"

namespace barwick {

namespace {

// Any format not named here, vector ones included, goes to the PNG writer; FilledPictureFile
// asserts that vectors never come this way.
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

// Any format other than SVG or PDF goes to the EPS writer.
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

std::unique_ptr<SafeFile> FilledPictureFile(const QImage& image, PictureFormat format,
                                            const QString& target) {
    // Every bitmap writer takes Format_RGB32 pictures only.
    Q_ASSERT(image.format() == QImage::Format_RGB32);
    Q_ASSERT(!IsVector(format));
    auto file = std::make_unique<SafeFile>(target);
    Encode(image, format, *file);
    return file;
}

std::unique_ptr<SafeFile> FilledVectorPictureFile(const VectorPicture& picture,
                                                  PictureFormat format, const QString& target) {
    auto file = std::make_unique<SafeFile>(target);
    EncodeVector(picture, format, *file);
    return file;
}

void WritePicture(const QImage& image, PictureFormat format, const QString& target) {
    // When encoding throws, Commit is never reached and the file is dropped as the pointer is
    // destroyed, so the target stays as it was.
    FilledPictureFile(image, format, target)->Commit();
}

void WriteVectorPicture(const VectorPicture& picture, PictureFormat format, const QString& target) {
    FilledVectorPictureFile(picture, format, target)->Commit();
}

}  // namespace barwick
