#pragma once
// An INI file's text as lines, together with how it was stored (encoding, byte-order mark,
// line ends), so that rewriting one line leaves every other byte of the file as it was.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace barwick::settings {

enum class TextEncoding {
    Utf8,
    Utf8WithBom,
    Latin1,  // a legacy 8-bit file that is not valid UTF-8: every byte survives a rewrite
    Utf16LE,
    Utf16BE,
};

struct IniText {
    QStringList lines;  // without their line ends
    TextEncoding encoding = TextEncoding::Utf8;
    // New files get this platform's line end; an existing file keeps the style of its first.
    QString lineEnd = QStringLiteral("\n");
    bool endsWithLineEnd = true;
};

IniText DecodeIniText(const QByteArray& bytes);
QByteArray EncodeIniText(const IniText& text);

}  // namespace barwick::settings
