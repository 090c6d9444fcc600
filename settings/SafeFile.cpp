#include "settings/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include "encoding/Error.h"

namespace barwick {
namespace {

// Stands for the reason when the target is there but is no regular file; never an errno.
constexpr int kNotRegular = -1;
constexpr int kMaxLinks = 40;  // as the kernel's own limit on following links
constexpr int kNameAttempts = 100;

QString Reason(int error) {
    return error == kNotRegular ? QStringLiteral("Not a regular file")
                                : QString::fromLocal8Bit(std::strerror(error));
}

// A link's target replaces the link in the path; a dangling link names the file to create.
QString FollowLinks(QString path) {
    for (int i = 0; i < kMaxLinks && QFileInfo(path).isSymLink(); ++i)
        path = QFileInfo(path).symLinkTarget();
    return path;
}

// Hidden, beside the target so that the rename stays on one file system. Drawn from the
// system so that forked writers do not repeat each other's names.
QString TemporaryName(const QString& finalPath) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QFileInfo info(finalPath);
    QString name = u'.' + info.fileName().left(64) + u'.';
    for (int i = 0; i < 6; ++i)
        name += QChar(kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))]);
    return info.dir().filePath(name);
}

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// The existing target's status; errno is set when the result is not 0.
int CheckTarget(const QByteArray& path, struct stat& status, bool& exists) {
    exists = false;
    if (stat(path.constData(), &status) != 0) return errno == ENOENT ? 0 : errno;
    exists = true;
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (!S_ISREG(status.st_mode)) return kNotRegular;
    // Renaming over a read-only file would succeed; the file's protection must hold.
    if (faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0) return errno;
    return 0;
}

int WriteFully(int descriptor, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(size));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return ENOSPC;
        data += written;
        size -= written;
    }
    return 0;
}

// Makes the renames in a folder durable. The new files are already in place by then, so a
// failure here is not reported as a failed write.
void SyncFolder(const QString& path) {
    const int folder = open(Native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

// The folders whose sync waits for the last FolderSyncsDeferred to end.
struct DeferredFolders {
    std::mutex mutex;
    int scopes = 0;
    QSet<QString> folders;
};

DeferredFolders& Deferred() {
    static DeferredFolders deferred;
    return deferred;
}

// Syncs the folder now unless a FolderSyncsDeferred lives.
void SyncFolderOf(const QString& path) {
    const QString folder = QFileInfo(path).path();
    {
        DeferredFolders& deferred = Deferred();
        const std::lock_guard lock(deferred.mutex);
        if (deferred.scopes > 0) {
            deferred.folders.insert(folder);
            return;
        }
    }
    SyncFolder(folder);
}

}  // namespace

FolderSyncsDeferred::FolderSyncsDeferred() {
    DeferredFolders& deferred = Deferred();
    const std::lock_guard lock(deferred.mutex);
    ++deferred.scopes;
}

FolderSyncsDeferred::~FolderSyncsDeferred() {
    DeferredFolders& deferred = Deferred();
    const std::lock_guard lock(deferred.mutex);
    if (--deferred.scopes > 0) return;
    for (const QString& folder : std::as_const(deferred.folders)) SyncFolder(folder);
    deferred.folders.clear();
}

SafeFile::SafeFile(const QString& target)
    : shownPath_(QFileInfo(target).absoluteFilePath()), finalPath_(FollowLinks(shownPath_)) {
    struct stat status {};
    bool exists = false;
    if (const int error = CheckTarget(Native(finalPath_), status, exists)) Throw("create", error);
    for (int attempt = 0; temporary_.descriptor < 0; ++attempt) {
        const QString path = TemporaryName(finalPath_);
        // 0666 lets the umask decide a new file's permissions, as for any other new file.
        temporary_.descriptor =
            ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temporary_.descriptor >= 0)
            temporary_.path = path;
        else if (errno != EEXIST || attempt == kNameAttempts)
            Throw("create", errno);
    }
    if (exists && fchmod(temporary_.descriptor, status.st_mode & 07777) != 0)
        Throw("create", errno);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

SafeFile::~SafeFile() = default;

SafeFile::Temporary::~Temporary() {
    if (descriptor >= 0) ::close(descriptor);
    if (!kept && !path.isEmpty()) unlink(Native(path).constData());
}

void SafeFile::Write(QByteArrayView bytes) {
    if (write(bytes.data(), bytes.size()) != bytes.size()) throw Error(errorString());
}

void SafeFile::Commit() {
    if (failure_) throw Error(*failure_);
    Q_ASSERT(isOpen());  // committed once
    QIODevice::close();
    if (fsync(temporary_.descriptor) != 0) Throw("write", errno);
    if (::close(std::exchange(temporary_.descriptor, -1)) != 0) Throw("write", errno);
    if (rename(Native(temporary_.path).constData(), Native(finalPath_).constData()) != 0)
        Throw("write", errno);
    temporary_.kept = true;
    SyncFolderOf(finalPath_);
}

qint64 SafeFile::writeData(const char* data, qint64 size) {
    if (failure_) return -1;
    if (const int error = WriteFully(temporary_.descriptor, data, size)) {
        Remember("write", error);
        return -1;
    }
    return size;
}

void SafeFile::Remember(const char* action, int error) {
    failure_ = QString("Cannot %1 file \"%2\". %3").arg(action, shownPath_, Reason(error));
    setErrorString(*failure_);
}

void SafeFile::Throw(const char* action, int error) {
    Remember(action, error);
    throw Error(*failure_);
}

void WriteFileSafely(const QString& target, const std::function<void(SafeFile&)>& produce) {
    SafeFile file(target);
    produce(file);
    file.Commit();
}

}  // namespace barwick
