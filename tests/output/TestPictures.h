#pragma once
// Small Format_RGB32 pictures that exercise the writers' corners.
#include <QImage>
#include <QString>
#include <vector>

namespace barwick::test {

struct TestPicture {
    QString name;
    QImage image;
    bool fitsPalette;  // at most 256 colours, each alone in its 6-bit cell: GIF keeps it exactly
};

// One plain colour, black and white stripes, 200 colours in blocks, 256 colours at random
// (long LZW streams that fill the code table), and a smooth gradient of many thousand colours.
std::vector<TestPicture> TestPictures();

}  // namespace barwick::test
