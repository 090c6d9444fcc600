#pragma once
// Vector pictures rendered to pixels by independent programs: rsvg-convert for SVG,
// Ghostscript for EPS and PDF, and Poppler's pdftoppm for PDF too.
#include <QImage>
#include <QString>
#include <vector>

namespace barwick::test {

enum class VectorReader { Rsvg, Ghostscript, Pdftoppm };

// The readers that take the file's format, by its extension; none for a bitmap.
std::vector<VectorReader> VectorReadersFor(const QString& path);

const char* ReaderName(VectorReader reader);

// The picture at dpi dots per inch as the reader renders it; null when it fails.
QImage RenderVector(const QString& path, VectorReader reader, int dpi);

}  // namespace barwick::test
