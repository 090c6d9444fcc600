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
    // The desktop's opener is started from the current directory, so the program that opens
    // the document starts in the working directory asked for.
    const QString previous = QDir::currentPath();
    const bool moved = !workingDirectory.isEmpty() && QDir::setCurrent(workingDirectory);
    QDesktopServices::openUrl(OpenerUrl(target, workingDirectory));
    if (moved) QDir::setCurrent(previous);
}

}  // namespace barwick
