#pragma once
// Our artwork as the build rendered it: bare premultiplied ARGB32 pixels in a resource, taken
// as they are, where drawing the SVG or decoding a PNG would cost a good part of the start-up.
#include <QImage>
#include <QResource>

namespace barwick {

// The picture of size.width() x size.height() pixels; a resource of another size gives a null
// image rather than a wrong one.
inline QImage RenderedPixels(const QString& resource, QSize size) {
    const QByteArray pixels = QResource(resource).uncompressedData();
    if (pixels.size() != qsizetype{4} * size.width() * size.height()) return {};
    // The image gets its own memory, as pixels goes.
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), size.width(), size.height(),
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
}

}  // namespace barwick
