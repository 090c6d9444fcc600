#pragma once
// The one way the program writes a file: the bytes go to a temporary file beside the target,
// every write and the final sync are checked, and only a complete file is renamed over the
// target. Whatever fails, the old file stays as it was and no temporary file is left behind.
//
//     SafeFile file(path);        // throws when the file cannot be created
//     file.Write(bytes);          // throws at the first failed write; may be called often
//     file.Commit();              // throws when the file cannot be completed
//
// Destroying it without Commit() discards what was written. It is also a write-only
// QIODevice, so that code streaming into a device can fill it; a failed write() then returns
// -1 with the message as errorString(), every later write fails too, and Commit() refuses.
//
// A symbolic link at the target is followed: the link stays and its target is replaced. A
// target that exists but is no regular file (a folder, device, FIFO or socket) and a
// read-only target are refused. Messages name the target's full path in double quotes and
// the system's reason: Cannot create file "<path>". <reason> / Cannot write file ...
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

namespace barwick {

class SafeFile : public QIODevice {
  public:
    explicit SafeFile(const QString& target);
    ~SafeFile() override;
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    void Write(QByteArrayView bytes);
    void Commit();

    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

  private:
    [[noreturn]] void Throw(const char* action, int error);
    void Remember(const char* action, int error);

    // Closed, and removed unless kept, however the SafeFile ends (its constructor included).
    struct Temporary {
        Temporary() = default;
        Temporary(const Temporary&) = delete;
        Temporary& operator=(const Temporary&) = delete;
        ~Temporary();
        QString path;
        int descriptor = -1;
        bool kept = false;
    };

    QString shownPath_;  // the target as given, made absolute: what messages name
    QString finalPath_;  // the target after following symbolic links
    Temporary temporary_;
    std::optional<QString> failure_;
};

// While one lives, committed files leave the sync of their folder to it: each folder a file
// was renamed into is synced once when the last one ends, instead of once for every file.
// The files themselves are synced before their rename as always, so a file is never seen
// half-written; only the rename may be lost to a crash before the folder's sync. For writing
// many files, on any threads, whose success is reported after it ends.
class FolderSyncsDeferred {
  public:
    FolderSyncsDeferred();
    ~FolderSyncsDeferred();
    FolderSyncsDeferred(const FolderSyncsDeferred&) = delete;
    FolderSyncsDeferred& operator=(const FolderSyncsDeferred&) = delete;
};

// Writes a whole file in one call: produce() fills it, then it is committed. Throws as
// SafeFile does, or whatever produce() throws (the old file then stays as well).
void WriteFileSafely(const QString& target, const std::function<void(SafeFile&)>& produce);

}  // namespace barwick
