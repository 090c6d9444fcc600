// A full disk during every kind of write the program makes: the write runs in a child under a
// file size limit that cuts it inside the header, in the middle and within the last 16 KiB
// (where a buffered final flush would hide the failure). Each time the failure is reported,
// the old file keeps every byte and no temporary file is left.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "tests/faults/ChildRun.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/Scratch.h"

namespace barwick::test {
namespace {

const QByteArray kOldSettings =
    "[Settings]\nData=A1234B\n[Tips]\n0=The first tip\n1=The second tip\n";

struct Writer {
    QString kind;    // fault_writer's KIND, or "batch" for barwick-cli export --batch
    QString folder;  // where the target lies, below the scratch folder
    QString name;
};

const Writer kWriters[] = {
    {"settings", "data", "barwicktips.ini"},
    {"bmp", "data", "label.bmp"},
    {"gif", "data", "label.gif"},
    {"jpg", "data", "label.jpg"},
    {"png", "data", "label.png"},
    {"svg", "data", "label.svg"},
    {"pdf", "data", "label.pdf"},
    {"eps", "data", "label.eps"},
    {"batch", "pictures", "1-A1234B.png"},
};

class FullDiskTest : public testing::Test {
  protected:
    // Writes the writer's new file into `folder`; no limit when limitBytes is 0.
    ChildRun RunWriter(const Writer& writer, const QString& folder, qint64 limitBytes) const {
        const QString target = scratch_.Path(folder + "/" + writer.name);
        QString program = FAULT_WRITER;
        QStringList args = {writer.kind, target};
        if (writer.kind == "batch") {
            program = BARWICK_CLI;
            args = {"export", "--batch", scratch_.Path("list.txt"), scratch_.Path(folder)};
        }
        if (limitBytes == 0) limitBytes = qint64(1) << 40;
        return RunWithFileSizeLimit(program, args, limitBytes);
    }

    QString ExpectedError(const Writer& writer) const {
        const QString target = scratch_.Path(writer.folder + "/" + writer.name);
        if (writer.kind == "settings") return "Unable to write to " + target;
        const QString message = QString("Cannot write file \"%1\". File too large").arg(target);
        if (writer.kind == "batch") return scratch_.Path("list.txt") + ":1: " + message;
        return message;
    }

    Scratch scratch_;
};

TEST_F(FullDiskTest, EveryWriterReportsTheFailureAndKeepsTheOldFile) {
    ASSERT_TRUE(scratch_.ok());
    scratch_.Put("list.txt", "A1234B\n");
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.kind.toStdString());
        scratch_.MakeFolder("whole", 0755);
        const ChildRun whole = RunWriter(writer, "whole", 0);
        ASSERT_EQ(whole.code, 0) << whole.err.toStdString();
        const qint64 size = QFileInfo(scratch_.Path("whole/" + writer.name)).size();
        ASSERT_GT(size, 1000);

        const QString old = writer.folder + "/" + writer.name;
        scratch_.MakeFolder(writer.folder, 0755);
        const QByteArray oldBytes =
            writer.kind == "settings" ? kOldSettings : QByteArray("old picture bytes\n");
        scratch_.Put(old, oldBytes);
        const QStringList entries = scratch_.Entries(writer.folder);
        for (const qint64 limit : {qint64(10), size / 2, size - 100}) {
            SCOPED_TRACE(limit);
            const ChildRun cut = RunWriter(writer, writer.folder, limit);
            EXPECT_EQ(cut.code, 1);
            EXPECT_TRUE(QString::fromUtf8(cut.err).endsWith(ExpectedError(writer) + "\n"))
                << cut.err.toStdString();
            EXPECT_TRUE(cut.out.isEmpty()) << cut.out.toStdString();
            EXPECT_EQ(scratch_.Bytes(old), oldBytes);
            EXPECT_EQ(scratch_.Entries(writer.folder), entries);
        }
    }
}

}  // namespace
}  // namespace barwick::test
