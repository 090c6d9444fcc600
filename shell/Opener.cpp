#include "shell/Opener.h"

#include <QDesktopServices>
#include <QDir>

namespace barwick {

QUrl OpenerUrl(const QString& target, const QString& workingDirectory) {
    const QUrl url(target);
    // A one-letter scheme would be a drive letter, not a web address.
    if (url.isValid() && url.scheme().size() > 1) return url;
    const QDir base(workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory);
    return QUrl::fromLocalFile(base.absoluteFilePath(target));
}

void DesktopOpener::Open(const QString& target, const QString& workingDirectory) {
    QDesktopServices::openUrl(OpenerUrl(target, workingDirectory));
}

}  // namespace barwick
