#pragma once
// A window's background picture: our own artwork, filling the window from its top-left
// corner and lying under every control.
#include <QLabel>
#include <QResource>

namespace barwick {

// The small dialog font of the program's windows, in the named face or, where that is not
// installed, one of the same width (Arial's metrics).
inline QFont DialogFont(const QString& family = {}) {
    QFont font;
    if (!family.isEmpty()) font.setFamilies({family, "Liberation Sans"});
    font.setPointSize(8);
    return font;
}

// The picture's RGB32 pixels, size.width() x size.height() of them as the build rendered them:
// taken as they are, where drawing the SVG or decoding a PNG would cost a good part of the
// start-up. Pixels of another number give no picture rather than a wrong one.
inline QPixmap PixelsPicture(const QString& resource, QSize size) {
    const QByteArray pixels = QResource(resource).uncompressedData();
    if (pixels.size() != qsizetype{4} * size.width() * size.height()) return {};
    // The pixmap may keep the image's memory: the image gets its own, as pixels goes.
    const QImage view(reinterpret_cast<const uchar*>(pixels.constData()), size.width(),
                      size.height(), QImage::Format_RGB32);
    return QPixmap::fromImage(view.copy());
}

inline QLabel* NewPicture(const QString& resource, QSize size, QWidget* window) {
    auto* picture = new QLabel(window);
    picture->setPixmap(PixelsPicture(resource, size));
    picture->setGeometry(QRect(QPoint(0, 0), size));
    picture->lower();
    return picture;
}

}  // namespace barwick
