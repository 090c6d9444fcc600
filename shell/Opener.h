#pragma once
// Hands a document or a web address to the desktop, which opens it in its associated
// program. The result is not examined: a missing file shows whatever the desktop shows.
#include <QString>
#include <QUrl>

namespace barwick {

class Opener {
  public:
    virtual ~Opener() = default;
    // An empty workingDirectory means the current directory.
    virtual void Open(const QString& target, const QString& workingDirectory) = 0;
};

// A web address stays as it is; anything else is a file, a relative name taken against
// workingDirectory (or the current directory when that is empty).
QUrl OpenerUrl(const QString& target, const QString& workingDirectory);

class DesktopOpener final : public Opener {
  public:
    void Open(const QString& target, const QString& workingDirectory) override;
};

}  // namespace barwick
