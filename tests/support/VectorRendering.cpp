#include "tests/support/VectorRendering.h"

#include <QProcess>

namespace barwick::test {

std::vector<VectorReader> VectorReadersFor(const QString& path) {
    if (path.endsWith(".svg", Qt::CaseInsensitive)) return {VectorReader::Rsvg};
    if (path.endsWith(".eps", Qt::CaseInsensitive)) return {VectorReader::Ghostscript};
    if (path.endsWith(".pdf", Qt::CaseInsensitive))
        return {VectorReader::Ghostscript, VectorReader::Pdftoppm};
    return {};
}

const char* ReaderName(VectorReader reader) {
    switch (reader) {
        case VectorReader::Rsvg:
            return "rsvg-convert";
        case VectorReader::Ghostscript:
            return "gs";
        case VectorReader::Pdftoppm:
            break;
    }
    return "pdftoppm";
}

QImage RenderVector(const QString& path, VectorReader reader, int dpi) {
    const QString resolution = QString::number(dpi);
    QStringList args;
    switch (reader) {
        case VectorReader::Rsvg:
            args = {"-d", resolution, "-p", resolution, path};
            break;
        case VectorReader::Ghostscript:
            // An EPS file's page is its bounding box; a PDF file's its media box. Edges are
            // anti-aliased as on screen: without, Ghostscript blackens every pixel a bar
            // touches, so exact bars spread by up to a pixel, a quarter of the narrowest
            // module at 300 dpi.
            args = {"-q",
                    "-dSAFER",
                    "-dBATCH",
                    "-dNOPAUSE",
                    "-dEPSCrop",
                    "-dGraphicsAlphaBits=4",
                    "-sDEVICE=pnggray",
                    "-r" + resolution,
                    "-sOutputFile=-",
                    path};
            break;
        case VectorReader::Pdftoppm:
            args = {"-r", resolution, "-gray", "-png", "-singlefile", path};
            break;
    }
    QProcess process;
    process.start(ReaderName(reader), args);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

}  // namespace barwick::test
