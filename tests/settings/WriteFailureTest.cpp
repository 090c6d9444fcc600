// Writes that cannot be made throw the write error with the full path and lose nothing.
// Read-only and unreadable files and folders are met in the fault tests, as an unprivileged
// user.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QFile>

#include "encoding/Error.h"
#include "settings/SettingsFile.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/Scratch.h"

namespace barwick::settings {
namespace {

const QByteArray kOriginal = "[Settings]\nData=A1234B\n[Tips]\n0=A tip worth keeping\n";

// Owner, group and others; the "current user" bits depend on who runs the test.
constexpr int kModeBits = 0x7077;

// Files may grow to `bytes` at most while it lives; writing past that fails with EFBIG, or
// kills the process with SIGXFSZ unless the signal is ignored.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
};

class IgnoredSignal {
  public:
    explicit IgnoredSignal(int signal) : signal_(signal), saved_(::signal(signal, SIG_IGN)) {}
    ~IgnoredSignal() { ::signal(signal_, saved_); }
    IgnoredSignal(const IgnoredSignal&) = delete;
    IgnoredSignal& operator=(const IgnoredSignal&) = delete;

  private:
    int signal_;
    sighandler_t saved_;
};

class WriteFailureTest : public testing::Test, protected test::Scratch {
  protected:
    void SetUp() override { Put(kFile, kOriginal); }

    // The long value makes the new file larger than the original.
    void ExpectWriteRefused(const QString& path) {
        try {
            SettingsFile(path).WriteText("Settings", "Data", QString(500, u'A'));
            ADD_FAILURE() << "write succeeded: " << path.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), "Unable to write to " + path);
        }
    }
};

TEST_F(WriteFailureTest, ParentIsARegularFile) {
    ExpectWriteRefused(Path() + "/othertips.ini");
    EXPECT_EQ(Bytes(), kOriginal);
}

TEST_F(WriteFailureTest, DiskFullLeavesTheOldFile) {
    {
        const IgnoredSignal ignored(SIGXFSZ);
        const FileSizeLimit limit(kOriginal.size() + 10);
        ExpectWriteRefused(Path());
    }
    EXPECT_EQ(Bytes(), kOriginal);
    EXPECT_EQ(Entries(), QStringList{"barwicktips.ini"});
}

TEST_F(WriteFailureTest, WriterKilledMidWayLeavesTheOldFile) {
    EXPECT_EXIT(
        {
            const FileSizeLimit limit(kOriginal.size() + 10);
            SettingsFile(Path()).WriteText("Settings", "Data", QString(500, u'A'));
        },
        testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Bytes(), kOriginal);

    // Where the file system has no anonymous temporary files, a killed writer leaves a
    // named partial file beside the original; it must not disturb later reads and writes.
    Put("barwicktips.ini.q7XbRz", "[Settings]\nData=half wr");
    const SettingsFile file(Path());
    EXPECT_EQ(file.ReadText("Tips", "0", ""), QString("A tip worth keeping"));
    file.WriteText("Settings", "Data", "B5678C");
    EXPECT_EQ(Bytes(), QByteArray("[Settings]\nData=B5678C\n[Tips]\n0=A tip worth keeping\n"));
}

TEST_F(WriteFailureTest, ReplacedFileKeepsItsPermissions) {
    for (const auto permissions :
         {QFile::ReadOwner | QFile::WriteOwner,
          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther}) {
        ASSERT_TRUE(QFile::setPermissions(Path(), permissions));
        SettingsFile(Path()).WriteInteger("Settings", "Count", 2);
        EXPECT_EQ(QFile::permissions(Path()) & kModeBits, permissions & kModeBits);
    }
}

TEST_F(WriteFailureTest, SymbolicLinkStaysALink) {
    Put("real.ini", kOriginal);
    ASSERT_TRUE(QFile::remove(Path()));
    ASSERT_TRUE(QFile::link(Path("real.ini"), Path()));
    SettingsFile(Path()).WriteInteger("Settings", "Count", 2);
    EXPECT_TRUE(QFileInfo(Path()).isSymLink());
    EXPECT_TRUE(Bytes("real.ini").contains("Count=2"));
}

}  // namespace
}  // namespace barwick::settings
