#include "output/sheets/CodeList.h"

#include "encoding/Codabar.h"
#include "settings/IniText.h"
#include "settings/ReadFile.h"

namespace barwick {

QStringList ReadCodeList(const QByteArray& bytes) {
    // The settings file's decoding: a byte-order mark, else UTF-8 when every byte is, else 8-bit.
    const QStringList lines = settings::DecodeIniText(bytes).lines;
    QStringList codes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r')) line.chop(1);  // a CR LF line in a file that began with LF
        if (line.trimmed().isEmpty()) continue;
        const EncodeResult encoded = EncodeCodabar(line);
        if (!encoded.ok()) throw CodeListError(int(i + 1), encoded.message);
        codes.append(*encoded.barCode);
    }
    if (codes.isEmpty()) throw Error("Error: the list holds no code");
    return codes;
}

QStringList ReadCodeListFile(const QString& path) {
    const QByteArray bytes = ReadWholeFile(path);
    try {
        return ReadCodeList(bytes);
    } catch (const CodeListError& e) {
        throw Error(QString("%1:%2: %3").arg(path).arg(e.line()).arg(e.reason()));
    } catch (const Error& e) {
        throw Error(QString("%1: %2").arg(path, e.message()));
    }
}

}  // namespace barwick
