#pragma once
// Reads a whole file the user named; throws Error: Cannot read file "<full path>". <reason>
#include <QByteArray>
#include <QString>

namespace barwick {

QByteArray ReadWholeFile(const QString& path);

}  // namespace barwick
