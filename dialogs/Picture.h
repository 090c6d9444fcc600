#pragma once
// A window's background picture: our own artwork, filling the window from its top-left
// corner and lying under every control, rendered by the build (RenderedPixels).
#include <QLabel>

#include "shell/RenderedPixels.h"

namespace barwick {

// The small dialog font of the program's windows, in the named face or, where that is not
// installed, one of the same width (Arial's metrics).
inline QFont DialogFont(const QString& family = {}) {
    QFont font;
    if (!family.isEmpty()) font.setFamilies({family, "Liberation Sans"});
    font.setPointSize(8);
    return font;
}

inline QLabel* NewPicture(const QString& resource, QSize size, QWidget* window) {
    auto* picture = new QLabel(window);
    picture->setPixmap(QPixmap::fromImage(RenderedPixels(resource, size)));
    picture->setGeometry(QRect(QPoint(0, 0), size));
    picture->lower();
    return picture;
}

}  // namespace barwick
