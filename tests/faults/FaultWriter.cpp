// fault_writer KIND PATH: makes one write of the program's, for the fault tests to run in a
// child process (under a file size limit, or as an unprivileged user). KIND is settings, bmp,
// gif, jpg, png, svg, pdf or eps; "probe" only says the program can run. Exit 0 when written, 1
// with the message on standard error when refused.
#include <QString>
#include <cstdio>

#include "encoding/Error.h"
#include "output/PictureFile.h"
#include "output/VectorPicture.h"
#include "settings/SettingsFile.h"
#include "tests/faults/FaultWrites.h"
#include "tests/output/TestPictures.h"

namespace {

void Write(const QString& kind, const QString& path) {
    if (kind == "settings") {
        barwick::settings::SettingsFile(path).WriteText("Settings", "Data",
                                                        barwick::test::kNewSettingsValue);
        return;
    }
    const auto format = barwick::FormatFromFileName("." + kind);
    if (!format) throw barwick::Error("fault_writer: unknown kind " + kind);
    if (barwick::IsVector(*format))
        return barwick::WriteVectorPicture(barwick::DrawVectorBarCode(barwick::test::kFaultBarCode),
                                           *format, path);
    for (const auto& picture : barwick::test::TestPictures())
        if (picture.name == barwick::test::kFaultPicture)
            return barwick::WritePicture(picture.image, *format, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && QString(argv[1]) == "probe") return 0;
    if (argc != 3) return 2;
    try {
        Write(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const barwick::Error& e) {
        std::fprintf(stderr, "%s\n", e.message().toUtf8().constData());
        return 1;
    }
    return 0;
}
