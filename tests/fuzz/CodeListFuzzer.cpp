// The list reader of the sheet filler: any bytes either give codes that each pass the Codabar
// check, with no more codes than lines, or name a line that exists and the encoder's message.
#include <cstdlib>

#include "encoding/Codabar.h"
#include "output/sheets/CodeList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype lines = bytes.count('\n') + 1;
    try {
        const QStringList codes = barwick::ReadCodeList(bytes);
        if (codes.isEmpty() || codes.size() > lines) std::abort();
        for (const QString& code : codes) {
            const barwick::EncodeResult encoded = barwick::EncodeCodabar(code);
            if (!encoded.ok() || *encoded.barCode != code) std::abort();
        }
    } catch (const barwick::CodeListError& e) {
        if (e.line() < 1 || e.line() > lines || !e.reason().startsWith("Error:")) std::abort();
    } catch (const barwick::Error& e) {
        if (e.message() != "Error: the list holds no code") std::abort();
    }
    return 0;
}
