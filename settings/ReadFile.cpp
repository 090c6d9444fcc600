/*
 * Reads a file whole into memory, turning a failure to open it into an Error naming the absolute
 * path and Qt's reason.
 */
#include "settings/ReadFile.h"

#include <QFile>
#include <QFileInfo>

#include "encoding/Error.h"

namespace barwick {

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("Cannot read file \"%1\". %2")
                        .arg(QFileInfo(path).absoluteFilePath(), file.errorString()));
    return file.readAll();
}

}  // namespace barwick
