// The GIF writer on small pictures, read back by giflib: always a valid file of the right
// size; a picture whose colours the palette can hold exactly comes back pixel for pixel.
#include <gif_lib.h>

#include <QBuffer>
#include <cstdlib>
#include <cstring>

#include "output/PictureWriters.h"
#include "tests/fuzz/FuzzPicture.h"

namespace {

struct Source {
    const QByteArray* bytes;
    qsizetype at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* target, int length) {
    auto* source = static_cast<Source*>(gif->UserData);
    const int count = int(std::min<qsizetype>(length, source->bytes->size() - source->at));
    std::memcpy(target, source->bytes->constData() + source->at, size_t(count));
    source->at += count;
    return count;
}

// The decoded picture, or a null one when giflib refuses the file.
QImage Decode(const QByteArray& bytes) {
    Source source{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, ReadFromMemory, &error);
    if (!gif) return {};
    QImage image;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1) {
        const SavedImage& frame = gif->SavedImages[0];
        const ColorMapObject* map =
            frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        image = QImage(frame.ImageDesc.Width, frame.ImageDesc.Height, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int index = frame.RasterBits[y * image.width() + x];
                if (!map || index >= map->ColorCount) std::abort();
                const GifColorType c = map->Colors[index];
                image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
    }
    DGifCloseFile(gif, &error);
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const bool exact = input.ConsumeBool();
    const QImage picture = barwick::fuzz::FuzzPicture(input, exact);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    barwick::WriteGif(picture, buffer);
    const QImage decoded = Decode(bytes);
    if (decoded.size() != picture.size()) std::abort();
    if (exact && decoded != picture) std::abort();
    return 0;
}
