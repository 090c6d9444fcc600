#pragma once
// A scratch folder in /tmp that the user nobody can reach too, with helpers to set up and
// inspect files by their exact bytes and modes. A file the test cannot set up stops the test
// program: what follows would test nothing.
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace barwick::test {

class Scratch {
  public:
    // The name of the file a test that needs only one uses.
    static constexpr char kFile[] = "barwicktips.ini";

    Scratch() : dir_("/tmp/barwick-scratch-XXXXXX") { SetMode(dir_.path(), 0755); }

    bool ok() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString Path(const QString& name = kFile) const { return dir_.filePath(name); }

    void MakeFolder(const QString& name, mode_t mode) const {
        QDir().mkpath(Path(name));
        SetMode(Path(name), mode);
    }

    void Put(const QString& name, const QByteArray& bytes, mode_t mode = 0644) const {
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("scratch: cannot write %s", qPrintable(Path(name)));
        file.close();
        SetMode(Path(name), mode);
    }

    QByteArray Bytes(const QString& name = kFile) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList Entries(const QString& folder = ".") const {
        return QDir(Path(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // A copy of a program of the build where nobody may run it.
    QString Program(const QString& built) const {
        const QString copy = Path(QFileInfo(built).fileName());
        QFile::copy(built, copy);
        SetMode(copy, 0755);
        return copy;
    }

    static void SetMode(const QString& path, mode_t mode) {
        chmod(QFile::encodeName(path).constData(), mode);
    }

  private:
    QTemporaryDir dir_;
};

}  // namespace barwick::test
