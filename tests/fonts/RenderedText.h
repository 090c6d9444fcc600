#pragma once
// Text drawn as the picture export draws it: black on white, the text cell filling the
// image from its top-left corner; and where the ink lies in such an image.
#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

namespace barwick::test {

// The font of that family at a pixel size; fails the test if fontconfig does not know the
// family or substitutes another.
QFont InstalledFont(const QString& family, int pixelSize);

QImage RenderText(const QFont& font, const QString& text);

// A run of image rows, [first, last], that hold ink (any pixel that is not pure white).
struct RowRun {
    int first;
    int last;
    int height() const { return last - first + 1; }
};
std::vector<RowRun> InkRowRuns(const QImage& image);

}  // namespace barwick::test
