#pragma once
// Small files a test puts down and reads back, in whichever test framework.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace barwick::test {

// Whether the whole file was written.
inline bool PutFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Empty when the file cannot be read.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace barwick::test
