#pragma once
// The three vector writers. Each writes the whole picture to out and stops at the first write
// the device refuses, throwing Error with the device's errorString().
#include <QIODevice>

#include "output/VectorPicture.h"

namespace barwick {

// SVG 1.1: a viewBox in points, one <rect> per bar and the text as one <path>.
void WriteSvg(const VectorPicture& picture, QIODevice& out);

// PDF 1.4: one page the picture's size, its content stream of paths only.
void WritePdf(const VectorPicture& picture, QIODevice& out);

// Encapsulated PostScript, language level 2, with a bounding box in whole and in exact points
// and no preview.
void WriteEps(const VectorPicture& picture, QIODevice& out);

}  // namespace barwick
