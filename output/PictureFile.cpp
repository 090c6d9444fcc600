#include "output/PictureFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include "encoding/Error.h"
#include "output/PictureWriters.h"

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

Error FileError(const char* action, const QString& target, const QString& reason) {
    return Error(QString("Cannot %1 file \"%2\". %3")
                     .arg(action, QFileInfo(target).absoluteFilePath(), reason));
}

}  // namespace

void WritePicture(const QImage& image, PictureFormat format, const QString& target) {
    Q_ASSERT(image.format() == QImage::Format_RGB32);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) throw FileError("create", target, file.errorString());
    Encode(image, format, file);
    if (!file.commit()) throw FileError("write", target, file.errorString());
}

}  // namespace barwick
