// Renders the application icon's SVG into the PNG sizes of the desktop's icon theme.
// Usage: barwick_render_icon ICON.svg OUTPUT-FOLDER SIZE...; writes SIZExSIZE/barwick.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>

namespace {

// Qt's platform start-up warns about desktop-session details (no XDG_RUNTIME_DIR, say) that
// mean nothing to a build step.
void IgnoreMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

bool Render(const QString& svg, const QDir& folder, int size) {
    QImageReader reader(svg);
    reader.setScaledSize({size, size});
    const QImage image = reader.read();
    const QString sizeFolder = QString("%1x%1").arg(size);
    QImageWriter writer(folder.filePath(sizeFolder + "/barwick.png"));
    if (!image.isNull() && folder.mkpath(sizeFolder) && writer.write(image)) return true;
    std::fprintf(stderr, "barwick_render_icon: %s at %d px: %s\n", qPrintable(svg), size,
                 qPrintable(image.isNull() ? reader.errorString() : writer.errorString()));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The SVG reader is a Qt plugin, loaded through the application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtMessageHandler reportMessage = qInstallMessageHandler(IgnoreMessage);
    const QGuiApplication app(argc, argv);
    qInstallMessageHandler(reportMessage);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fputs("usage: barwick_render_icon ICON.svg OUTPUT-FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QDir folder(args[2]);
    for (const QString& size : args.mid(3))
        if (!Render(args[1], folder, size.toInt())) return 1;
    return 0;
}
