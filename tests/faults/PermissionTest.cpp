// Files and folders the user may not write, for real also when the suite runs as root: the
// writes run as the user nobody then. The refusal carries the writer's own message, and the
// old file keeps every byte.
#include <gtest/gtest.h>

#include "tests/faults/ChildRun.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/Scratch.h"

namespace barwick::test {
namespace {

const QByteArray kOld = "[Settings]\nData=A1234B\n[Tips]\n0=A tip worth keeping\n";

struct Case {
    const char* what;
    QString kind;  // fault_writer's KIND
    mode_t folderMode;
    mode_t fileMode;
    bool refused;
};

const Case kCases[] = {
    {"writable file", "settings", 0777, 0666, false},
    {"writable file", "png", 0777, 0666, false},
    {"read-only file", "settings", 0777, 0444, true},
    {"writable file", "svg", 0777, 0666, false},
    {"read-only file", "png", 0777, 0444, true},
    {"read-only file", "svg", 0777, 0444, true},
    {"read-only file", "pdf", 0777, 0444, true},
    {"read-only file", "eps", 0777, 0444, true},
    {"read-only folder", "settings", 0555, 0666, true},
    {"read-only folder", "png", 0555, 0666, true},
    {"read-only folder", "eps", 0555, 0666, true},
    // A settings file that cannot be read must not be replaced by one holding only the new
    // entry; a picture is replaced whole, so reading does not matter to it.
    {"unreadable file", "settings", 0777, 0222, true},
    {"unreadable file", "png", 0777, 0222, false},
};

QString ExpectedError(const QString& kind, const QString& target) {
    if (kind == "settings") return "Unable to write to " + target;
    return QString("Cannot create file \"%1\". Permission denied").arg(target);
}

TEST(PermissionTest, WritesTheUserMayNotMakeAreRefusedAndLoseNothing) {
    const Scratch scratch;
    ASSERT_TRUE(scratch.ok());
    const QString writer = scratch.Program(FAULT_WRITER);
    int number = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(QString("%1, %2").arg(c.what, c.kind).toStdString());
        const QString folder = QString("case%1").arg(++number);
        const QString target = scratch.Path(folder + "/target." + c.kind);
        scratch.MakeFolder(folder, 0777);
        scratch.Put(folder + "/target." + c.kind, kOld, c.fileMode);
        Scratch::SetMode(scratch.Path(folder), c.folderMode);

        QString why;
        const std::optional<ChildRun> run = RunUnprivileged(writer, {c.kind, target}, &why);
        if (!run) GTEST_SKIP() << why.toStdString();
        EXPECT_EQ(run->code, c.refused ? 1 : 0);
        EXPECT_EQ(QString::fromUtf8(run->err),
                  c.refused ? ExpectedError(c.kind, target) + "\n" : QString());

        Scratch::SetMode(scratch.Path(folder), 0755);
        Scratch::SetMode(target, 0644);
        EXPECT_EQ(scratch.Bytes(folder + "/target." + c.kind) == kOld, c.refused);
        EXPECT_EQ(scratch.Entries(folder), QStringList{"target." + c.kind});
    }
}

}  // namespace
}  // namespace barwick::test
