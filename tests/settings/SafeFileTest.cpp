// The safe writer on its own: what it refuses, how it treats links and permissions, and that
// nothing but a committed file ever replaces the target.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFileInfo>
#include <stdexcept>

#include "encoding/Error.h"
#include "settings/SafeFile.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/Scratch.h"

namespace barwick::settings {
namespace {

const QByteArray kOld = "old contents\n";

class SafeFileTest : public testing::Test, protected test::Scratch {
  protected:
    void SetUp() override { Put("target", kOld); }

    // Returns an empty string on success and the Error's message on failure. Other exceptions pass
    // through.
    static QString ErrorOf(const QString& target, const QByteArray& bytes = "new") {
        try {
            WriteFileSafely(target, [&](SafeFile& file) { file.Write(bytes); });
        } catch (const Error& e) {
            return e.message();
        }
        return {};
    }
};

// Entries proves that no temporary file is left beside the files written.
TEST_F(SafeFileTest, ReplacesTheTargetAndLeavesNothingElse) {
    EXPECT_EQ(ErrorOf(Path("target"), "new contents"), QString());
    EXPECT_EQ(Bytes("target"), QByteArray("new contents"));
    EXPECT_EQ(ErrorOf(Path("fresh"), ""), QString());  // an empty file is a file too
    EXPECT_TRUE(QFileInfo(Path("fresh")).isFile());
    EXPECT_EQ(Entries(), (QStringList{"fresh", "target"}));
}

// Links are followed before the check, so a link to a fifo is refused just like the fifo. The
// message ends with the system's reason, and all three entries stay as they were.
TEST_F(SafeFileTest, TargetsThatAreNoRegularFileAreRefusedAndKept) {
    ASSERT_TRUE(QDir(path()).mkdir("folder"));
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Path("fifo"), Path("link-to-fifo")));
    const struct {
        QString name;
        QString reason;
    } cases[] = {
        {"folder", "Is a directory"},
        {"fifo", "Not a regular file"},
        {"link-to-fifo", "Not a regular file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(Path(c.name)),
                  QString("Cannot create file \"%1\". %2").arg(Path(c.name), c.reason));
    }
    EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
    EXPECT_TRUE(QFileInfo(Path("link-to-fifo")).isSymLink());
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(Path("fifo")).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(Entries(), (QStringList{"fifo", "folder", "link-to-fifo", "target"}));
}

// chain is followed through two links to target. The dangling link's missing real/made is created,
// and every link remains a link.
TEST_F(SafeFileTest, ASymbolicLinkStaysAndItsTargetIsWritten) {
    ASSERT_TRUE(QDir(path()).mkdir("real"));
    // Relative links resolve against the link's folder; a dangling one names the new file.
    ASSERT_TRUE(QFile::link("target", Path("relative")));
    ASSERT_TRUE(QFile::link(Path("relative"), Path("chain")));
    ASSERT_TRUE(QFile::link("real/made", Path("dangling")));
    EXPECT_EQ(ErrorOf(Path("chain"), "through two links"), QString());
    EXPECT_EQ(ErrorOf(Path("dangling"), "made"), QString());
    for (const char* link : {"relative", "chain", "dangling"})
        EXPECT_TRUE(QFileInfo(Path(link)).isSymLink()) << link;
    EXPECT_EQ(Bytes("target"), QByteArray("through two links"));
    EXPECT_EQ(Bytes("real/made"), QByteArray("made"));
}

// target starts at 0641 and keeps it, odd bits and all. fresh is new, so it gets 0666 less the
// umask 027, which is 0640.
TEST_F(SafeFileTest, KeepsTheOldPermissionsAndGivesNewFilesTheUmasks) {
    ASSERT_TRUE(QFile::setPermissions(
        Path("target"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ExeOther));
    // umask returns the old mask, which is put back once both writes are done.
    const mode_t mask = umask(027);
    EXPECT_EQ(ErrorOf(Path("target")), QString());
    EXPECT_EQ(ErrorOf(Path("fresh")), QString());
    umask(mask);
    const auto mode = [this](const char* name) {
        struct stat status {};
        stat(QFile::encodeName(Path(name)).constData(), &status);
        return status.st_mode & 07777;
    };
    EXPECT_EQ(mode("target"), 0641u);
    EXPECT_EQ(mode("fresh"), 0640u);
}

// Two things must leave target unchanged and no other file behind: a SafeFile dropped without
// committing, and a producer that throws. The producer's own exception must still reach the
// caller.
TEST_F(SafeFileTest, NothingChangesUnlessCommitted) {
    {
        // The block ends after the write, so this file is destroyed before WriteFileSafely runs.
        SafeFile file(Path("target"));
        file.Write("never committed");
    }
    try {
        WriteFileSafely(Path("target"), [](SafeFile& file) {
            file.Write("half");
            throw std::runtime_error("the producer gave up");
        });
        ADD_FAILURE() << "the producer's exception was lost";
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Bytes("target"), kOld);
    EXPECT_EQ(Entries(), QStringList{"target"});
}

TEST_F(SafeFileTest, MessagesNameTheFullPathOnceWithTheSystemsReason) {
    // Relative paths resolve against the current folder and are reported in full. A parent that is
    // a regular file gives the reason Not a directory.
    QDir::setCurrent(path());
    EXPECT_EQ(
        ErrorOf("missing/x.bin"),
        QString("Cannot create file \"%1\". No such file or directory").arg(Path("missing/x.bin")));
    EXPECT_EQ(ErrorOf("target/x.bin"),
              QString("Cannot create file \"%1\". Not a directory").arg(Path("target/x.bin")));
}

}  // namespace
}  // namespace barwick::settings
