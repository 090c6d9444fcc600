// Renders our SVG artwork at build time: the application icon into PNGs at the fixed sizes of
// the desktop's icon theme, and the windows' pictures and icon into bare premultiplied ARGB32
// pixels (OUTPUT.pixels), which the program takes as they are instead of drawing the SVG,
// text and all, or decoding a PNG at every start.
// Usage: barwick_render_svg PICTURE.svg OUTPUT.png|OUTPUT.pixels [SIZE]; without SIZE, the
// SVG's own size.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>

namespace {

// Qt's platform start-up warns about desktop-session details (no XDG_RUNTIME_DIR, say) that
// mean nothing to a build step.
void IgnoreMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

bool Fail(const QString& svg, const QString& reason) {
    std::fprintf(stderr, "barwick_render_svg: %s: %s\n", qPrintable(svg), qPrintable(reason));
    return false;
}

bool WritePixels(const QImage& image, const QString& svg, const QString& target) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile file(target);
    const QByteArray bytes(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
    return Fail(svg, file.errorString());
}

bool Render(const QString& svg, const QString& target, int size) {
    QImageReader reader(svg);
    if (size > 0) reader.setScaledSize({size, size});
    const QImage image = reader.read();
    if (image.isNull()) return Fail(svg, reader.errorString());
    if (!QDir().mkpath(QFileInfo(target).path())) return Fail(svg, "cannot create the folder");
    if (target.endsWith(".pixels")) return WritePixels(image, svg, target);
    QImageWriter writer(target);
    return writer.write(image) || Fail(svg, writer.errorString());
}

}  // namespace

int main(int argc, char* argv[]) {
    // The SVG reader is a Qt plugin, loaded through the application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtMessageHandler reportMessage = qInstallMessageHandler(IgnoreMessage);
    const QGuiApplication app(argc, argv);
    qInstallMessageHandler(reportMessage);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 && args.size() != 4) {
        std::fputs("usage: barwick_render_svg PICTURE.svg OUTPUT.png|OUTPUT.pixels [SIZE]\n",
                   stderr);
        return 2;
    }
    return Render(args[1], args[2], args.size() == 4 ? args[3].toInt() : 0) ? 0 : 1;
}
