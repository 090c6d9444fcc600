#include <cstdio>

#include "encoding/FontFamily.h"
#include "tools/Commands.h"

namespace barwick::cli {

int Font(const QStringList& args) {
    if (args.size() != 2) return kUsage;
    const QString& type = args[0];
    const QString& letter = args[1];
    if ((type != u"standard" && type != u"hr") || letter.size() != 1 || letter[0] < u'A' ||
        letter[0] > u'F')
        return kUsage;
    const FontType fontType = type == u"hr" ? FontType::HumanReadable : FontType::Standard;
    const auto sizeLetter = static_cast<SizeLetter>(letter[0].unicode() - u'A');
    std::printf("%s\n", BarCodeFontName(fontType, sizeLetter).toUtf8().constData());
    return kDone;
}

}  // namespace barwick::cli
