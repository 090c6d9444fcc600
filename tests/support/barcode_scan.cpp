// barcode-scan FILE [EXPECTED]: reads the Codabar symbols in a picture file with zbar and
// zxing-cpp and prints one line for each decoder. Succeeds only when both read the same
// single symbol (EXPECTED, when given). SVG, PDF and EPS files are rendered at 300 dpi first.
#include <QCoreApplication>
#include <QTextStream>

#include "tests/support/BarCodeReadings.h"

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    if (args.isEmpty() || args.size() > 2) {
        QTextStream(stderr) << "usage: barcode-scan FILE [EXPECTED]\n";
        return 2;
    }
    const barwick::test::Readings readings = barwick::test::ReadCodabarFile(args[0]);
    out << "zbar: " << readings.zbar.join(' ') << "\nzxing: " << readings.zxing.join(' ') << "\n";
    const QString text = args.size() > 1 ? args[1] : readings.zbar.value(0);
    return !text.isEmpty() && readings == barwick::test::EachReads(text) ? 0 : 1;
}
