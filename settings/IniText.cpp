#include "settings/IniText.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <optional>

namespace barwick::settings {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LEBom("\xFF\xFE");
const QByteArray kUtf16BEBom("\xFE\xFF");

QString Decode(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// UTF-8 only when decoding keeps every byte: an invalid sequence, or one cut short at the end
// (which the decoder drops without an error), makes an unmarked file a legacy 8-bit one.
std::optional<QString> LosslessUtf8(QByteArrayView bytes) {
    QString content = Decode(QStringConverter::Utf8, bytes);
    if (content.toUtf8() != bytes) return std::nullopt;
    return content;
}

QByteArray Encode(QStringConverter::Encoding encoding, const QString& content) {
    QStringEncoder encoder(encoding);
    return encoder.encode(content);
}

QString DecodeContent(const QByteArray& bytes, TextEncoding& encoding) {
    if (bytes.startsWith(kUtf16LEBom)) {
        encoding = TextEncoding::Utf16LE;
        return Decode(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    }
    if (bytes.startsWith(kUtf16BEBom)) {
        encoding = TextEncoding::Utf16BE;
        return Decode(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    }
    // The mark declares UTF-8: bytes that are not become replacement characters.
    if (bytes.startsWith(kUtf8Bom)) {
        encoding = TextEncoding::Utf8WithBom;
        return Decode(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    }
    if (const std::optional<QString> content = LosslessUtf8(bytes)) {
        encoding = TextEncoding::Utf8;
        return *content;
    }
    encoding = TextEncoding::Latin1;
    return QString::fromLatin1(bytes);
}

bool FitsLatin1(const QString& content) {
    return std::all_of(content.begin(), content.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// A value the old code page cannot hold turns the file into UTF-8 rather than losing
// characters; so does 8-bit text that would read back as different UTF-8 text once the bytes
// that made it invalid UTF-8 are gone. The characters already there survive either way.
QByteArray EncodeLatin1(const QString& content) {
    if (!FitsLatin1(content)) return content.toUtf8();
    const QByteArray bytes = content.toLatin1();
    const std::optional<QString> asUtf8 = LosslessUtf8(bytes);
    return !asUtf8 || *asUtf8 == content ? bytes : content.toUtf8();
}

QByteArray EncodeContent(const QString& content, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8WithBom:
            return kUtf8Bom + content.toUtf8();
        case TextEncoding::Latin1:
            return EncodeLatin1(content);
        case TextEncoding::Utf16LE:
            return kUtf16LEBom + Encode(QStringConverter::Utf16LE, content);
        case TextEncoding::Utf16BE:
            return kUtf16BEBom + Encode(QStringConverter::Utf16BE, content);
        case TextEncoding::Utf8:
            break;
    }
    return content.toUtf8();
}

}  // namespace

IniText DecodeIniText(const QByteArray& bytes) {
    IniText text;
    const QString content = DecodeContent(bytes, text.encoding);
    if (content.isEmpty()) return text;

    const qsizetype firstBreak = content.indexOf(u'\n');
    if (firstBreak > 0 && content[firstBreak - 1] == u'\r') text.lineEnd = QStringLiteral("\r\n");
    text.endsWithLineEnd = content.endsWith(u'\n');
    text.lines = content.split(u'\n');
    if (text.endsWithLineEnd) text.lines.removeLast();
    if (text.lineEnd == u"\r\n") {
        for (QString& line : text.lines)
            if (line.endsWith(u'\r')) line.chop(1);
    }
    return text;
}

QByteArray EncodeIniText(const IniText& text) {
    QString content = text.lines.join(text.lineEnd);
    if (text.endsWithLineEnd && !text.lines.isEmpty()) content += text.lineEnd;
    return EncodeContent(content, text.encoding);
}

}  // namespace barwick::settings
