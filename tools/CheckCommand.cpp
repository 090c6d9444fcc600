/*
 * Encodes the single data argument, with "--" dropped, printing the bar code string and returning
 * 0, or the encoder's message on standard error and returning 1; any other argument count returns
 * 2.
 */
#include <cstdio>

#include "encoding/Codabar.h"
#include "tools/Commands.h"

namespace barwick::cli {

int Check(const QStringList& given) {
    const QStringList args = WithoutOptionsEnd(given);
    if (args.size() != 1) return kUsage;
    const EncodeResult result = EncodeCodabar(args.front());
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", result.message.toUtf8().constData());
        return kRefused;
    }
    std::printf("%s\n", result.barCode->toUtf8().constData());
    return kDone;
}

}  // namespace barwick::cli
