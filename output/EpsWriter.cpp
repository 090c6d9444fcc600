#include <cmath>

#include "output/DeviceWrite.h"
#include "output/VectorText.h"
#include "output/VectorWriters.h"
#include "shell/Version.h"

namespace barwick {

namespace {

// The page operators as PostScript procedures, in a dictionary of their own so that nothing
// leaks into the document the picture is placed in.
constexpr char kOperators[] =
    "7 dict begin\n"
    "/g {setgray} bind def\n"
    "/re {4 2 roll moveto 1 index 0 rlineto 0 exch rlineto neg 0 rlineto closepath} bind def\n"
    "/m {moveto} bind def\n"
    "/l {lineto} bind def\n"
    "/c {curveto} bind def\n"
    "/h {closepath} bind def\n"
    "/f {fill} bind def\n";

QByteArray WholePoints(double length) {
    return QByteArray::number(qint64(std::ceil(length)));
}

}  // namespace

void WriteEps(const VectorPicture& picture, QIODevice& out) {
    const QSizeF size = picture.size;
    const QByteArray height = Decimal(size.height());
    WriteAll(out, QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 ") +
                      WholePoints(size.width()) + ' ' + WholePoints(size.height()) +
                      "\n%%HiResBoundingBox: 0 0 " + Decimal(size.width()) + ' ' + height +
                      "\n%%Creator: Barwick " + kVersionText +
                      "\n%%LanguageLevel: 2\n%%Pages: 1\n%%EndComments\n");
    // PostScript's y axis points up: the page is turned over once for the whole drawing.
    WriteAll(out, QByteArray("%%Page: 1 1\ngsave\n") + kOperators + "0 " + height +
                      " translate\n1 -1 scale\n" + PageOperators(picture) +
                      "end\ngrestore\nshowpage\n%%Trailer\n%%EOF\n");
}

}  // namespace barwick
