/*
 * Prints the font name picked by a font type and a size letter, which must be exactly the two
 * arguments left after any options end.
 */
#include <cstdio>

#include "tools/Commands.h"
#include "tools/FontChoice.h"

namespace barwick::cli {

int Font(const QStringList& given) {
    const QStringList args = WithoutOptionsEnd(given);
    if (args.size() != 2) return kUsage;
    const auto type = ParseFontType(args[0]);
    const auto letter = ParseSizeLetter(args[1]);
    // If either argument does not parse, the usage code is returned and nothing is printed.
    if (!type || !letter) return kUsage;
    std::printf("%s\n", BarCodeFontName(*type, *letter).toUtf8().constData());
    return kDone;
}

}  // namespace barwick::cli
