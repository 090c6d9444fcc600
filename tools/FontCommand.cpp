#include <cstdio>

#include "tools/Commands.h"
#include "tools/FontChoice.h"

namespace barwick::cli {

int Font(const QStringList& args) {
    if (args.size() != 2) return kUsage;
    const auto type = ParseFontType(args[0]);
    const auto letter = ParseSizeLetter(args[1]);
    if (!type || !letter) return kUsage;
    std::printf("%s\n", BarCodeFontName(*type, *letter).toUtf8().constData());
    return kDone;
}

}  // namespace barwick::cli
