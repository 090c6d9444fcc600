// barwick-cli export: the same pictures as the export window, the format from the file's
// extension, the encoder's and the drawing's messages, and batches that go on past bad lines.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "output/BarCodePicture.h"
#include "tests/output/ExternalTool.h"
#include "tests/support/BarCodeReadings.h"
#include "tests/support/QtPrinting.h"

namespace barwick {
namespace {

test::ToolRun RunCli(const QStringList& args) {
    // BARWICK_CLI is the path of the built tool, supplied at build time. The returned run carries
    // the exit code, standard output and standard error.
    return test::RunTool(BARWICK_CLI, args);
}

// Each test gets a fresh temporary folder, which is removed with the fixture. Path names files
// inside it, so tests can check that nothing escaped the folder.
class ExportCliTest : public testing::Test {
  protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // This returns false if the list cannot be opened or fewer bytes than given were written. The
    // file is closed when it goes out of scope, before the tool reads it.
    bool WriteList(const QByteArray& lines) const {
        QFile list(Path("list.txt"));
        return list.open(QIODevice::WriteOnly) && list.write(lines) == lines.size();
    }

    QTemporaryDir dir_;
};

// Without the fonts a bitmap shows plain letters: the tool says so rather than nothing. A vector
// picture draws its bars without the font, so it needs no warning and still scans.
TEST_F(ExportCliTest, WarnsWhenTheFontIsNotInstalledForBitmapsOnly) {
    // Fontconfig is pointed at the system configuration, and HOME and the XDG data and cache
    // folders are pointed into the empty temporary folder. This way, fonts installed for the user
    // are out of the child process's sight.
    QProcessEnvironment withoutOurFonts = QProcessEnvironment::systemEnvironment();
    withoutOurFonts.insert("FONTCONFIG_FILE", "/etc/fonts/fonts.conf");
    withoutOurFonts.insert("HOME", dir_.path());
    withoutOurFonts.insert("XDG_DATA_HOME", Path("data"));
    withoutOurFonts.insert("XDG_CACHE_HOME", Path("cache"));
    const struct {
        QString file;
        bool warns;
    } cases[] = {{"plain.png", true}, {"exact.svg", false}, {"exact.eps", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QProcess process;
        process.setProcessEnvironment(withoutOurFonts);
        process.start(BARWICK_CLI, {"export", "A1234B", Path(c.file)});
        // A timeout of -1 waits for the tool however long it runs.
        ASSERT_TRUE(process.waitForFinished(-1));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError())
                      .contains("the font \"Tarnwick d HR\" is not installed"),
                  c.warns);
        // A warning still ends in a written file and exit code 0.
        EXPECT_TRUE(QFile::exists(Path(c.file)));
    }
    // The SVG made without the installed fonts must still scan as the same text.
    EXPECT_EQ(test::ReadCodabarFile(Path("exact.svg")), test::EachReads("A1234B"));
}

TEST_F(ExportCliTest, DrawsExactlyWhatTheWindowDraws) {
    struct Case {
        QStringList options;
        QString file;
        ExportSource source;
        Resolution resolution;
    };
    const Case cases[] = {
        // Defaults: Human readable, D, 22 points, 600 dpi.
        {{}, "plain.png", {"A1234B", "22", false, "Tarnwick d HR"}, Resolution::Dpi600},
        {{"--type", "standard", "--size", "A", "--points", "30", "--dpi", "1200"},
         "lifted.BMP",
         {"A1234B", "30", true, "Tarnwick a"},
         Resolution::Dpi1200},
        {{"--size", "F", "--dpi", "300"},
         "narrow.png",
         {"A1234B", "22", false, "Tarnwick f HR"},
         Resolution::Dpi300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const test::ToolRun run =
            RunCli(QStringList{"export"} + c.options + QStringList{"A1234B", Path(c.file)});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        // The same source is drawn in this process at 96 logical dpi, as DrawingTest does. The
        // tool's file must match it pixel for pixel.
        const QImage drawn = DrawBarCode(c.source, c.resolution, 96);
        // The file is decoded through ImageMagick, so the container (including the upper-case
        // .BMP) does not matter; only the pixels are compared.
        const QImage decoded = test::DecodeWithImageMagick(Path(c.file));
        ASSERT_EQ(decoded.size(), drawn.size());
        EXPECT_EQ(test::Compare(drawn, decoded).largest, 0);
    }
    // JPEG is lossy, so it is not compared pixel for pixel. It is checked only for its format and
    // for scanning as the same text.
    EXPECT_EQ(RunCli({"export", "A1234B", Path("photo.jpg")}).code, 0);
    EXPECT_TRUE(test::Identify(Path("photo.jpg")).startsWith("JPEG "));
    EXPECT_EQ(test::ReadCodabarFile(Path("photo.jpg")), test::EachReads("A1234B"));
}

TEST_F(ExportCliTest, RefusesWithTheMessageAndWritesNothing) {
    struct Case {
        QStringList args;
        int code;
        QString message;  // the start of standard error
    };
    const QString out = Path("out.png");
    // Code 1 cases fail in encoding, drawing or writing and carry that message. Code 2 cases are
    // refused as usage. Either way, nothing may be written.
    const Case cases[] = {
        {{"A12E4B", out}, 1, "Error: input character \"E\" not legal in codabar\n"},
        {{"--points", "abc", "A1234B", out}, 1, "''abc'' is not a valid integer value\n"},
        {{"--points", "99999", "--dpi", "1200", "A1234B", out},
         1,
         "The picture would be too large to create"},
        {{"A1234B", Path("missing/out.png")},
         1,
         QString("Cannot create file \"%1\". No such file or directory\n")
             .arg(Path("missing/out.png"))},
        {{"--points", "0", "A1234B", Path("out.svg")},
         1,
         "The point size is too small to draw a picture (a font 0 points high)\n"},
        {{"--points", "99999", "A1234B", Path("out.pdf")},
         1,
         "The picture would be too large to create ("},
        {{"A12E4B", Path("out.eps")}, 1, "Error: input character \"E\" not legal in codabar\n"},
        {{"A1234B", Path("missing/out.eps")},
         1,
         QString("Cannot create file \"%1\". No such file or directory\n")
             .arg(Path("missing/out.eps"))},
        {{"A1234B", Path("out.tif")}, 2, "barwick-cli: the picture file must end in"},
        {{"A1234B", Path("out.ps")}, 2, "barwick-cli: the picture file must end in"},
        {{"--format", "svg", "A1234B", Path("out.svg")}, 2, "usage:"},
        {{"--dpi", "700", "A1234B", out}, 2, "usage:"},
        {{"--size", "G", "A1234B", out}, 2, "usage:"},
        {{"--type", "bold", "A1234B", out}, 2, "usage:"},
        {{"--format", "gif", "A1234B", out}, 2, "usage:"},
        {{"--colour", "red", "A1234B", out}, 2, "usage:"},
        {{"--jobs", "2", "A1234B", out}, 2, "usage:"},  // one picture: nothing to share out
        {{"--jobs", "0", "--batch", "list.txt", Path("pictures")}, 2, "usage:"},
        {{"--jobs", "two", "--batch", "list.txt", Path("pictures")}, 2, "usage:"},
        {{"A1234B"}, 2, "usage:"},
    };
    for (const Case& c : cases) {
        const test::ToolRun run = RunCli(QStringList{"export"} + c.args);
        EXPECT_EQ(run.code, c.code) << c.args.join(' ').toStdString();
        // Only the start of standard error is compared, so the usage text after "usage:" can
        // change freely.
        EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(c.message)) << run.err.toStdString();
    }
    // No case may leave a file or folder behind. That includes the "missing" folder, which is
    // never created, and list.txt, which no case writes.
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

// SVG, PDF and EPS by their extension or a batch's --format; their size follows the point size
// alone, so a size too large for a bitmap at that resolution is drawn all the same.
TEST_F(ExportCliTest, VectorPicturesScanAndIgnoreTheResolution) {
    // The upper-case .PDF shows that the extension is matched without regard to case.
    for (const QString name : {"code.svg", "code.PDF", "code.eps"}) {
        const test::ToolRun run = RunCli({"export", "--points", "24", "A12:/.+34B", Path(name)});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_EQ(test::ReadCodabarFile(Path(name)), test::EachReads("A12:/.+34B"))
            << name.toStdString();
    }
    // At 2000 points and 1200 dpi, the bitmap is refused with code 1, while the same options
    // produce an SVG.
    const QStringList large = {"--points", "2000", "--dpi", "1200", "A1234B"};
    EXPECT_EQ(RunCli(QStringList{"export"} + large + QStringList{Path("large.png")}).code, 1);
    const test::ToolRun vector =
        RunCli(QStringList{"export"} + large + QStringList{Path("large.svg")});
    EXPECT_EQ(vector.code, 0) << vector.err.toStdString();
    EXPECT_EQ(RunCli({"export", "--dpi", "300", "A1234B", Path("low.pdf")}).code, 0);
    EXPECT_EQ(RunCli({"export", "--dpi", "1200", "A1234B", Path("high.pdf")}).code, 0);
    QFile low(Path("low.pdf")), high(Path("high.pdf"));
    ASSERT_TRUE(low.open(QIODevice::ReadOnly) && high.open(QIODevice::ReadOnly));
    // PDFs made at 300 and 1200 dpi must be byte for byte the same, which shows that the
    // resolution does not reach vector output.
    EXPECT_TRUE(low.readAll() == high.readAll());

    ASSERT_TRUE(WriteList("A1234B\nc5678d\n"));
    const test::ToolRun batch =
        RunCli({"export", "--format", "eps", "--batch", Path("list.txt"), Path("pictures")});
    EXPECT_EQ(batch.code, 0) << batch.err.toStdString();
    // Each picture is named by its line number in the list and its text, with the extension taken
    // from --format.
    EXPECT_EQ(QDir(Path("pictures")).entryList(QDir::Files, QDir::Name),
              QStringList({"1-A1234B.eps", "2-c5678d.eps"}));
    // The lower-case line scans back as upper case.
    EXPECT_EQ(test::ReadCodabarFile(Path("pictures/2-c5678d.eps")), test::EachReads("C5678D"));
}

TEST_F(ExportCliTest, BatchWritesOnePicturePerGoodLineAndReportsTheBadOnes) {
    QFile list(Path("list.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // A CRLF line, a bad character, an empty line, and slashes that must not leave the folder.
    list.write("A1234B\r\nA12X4B\n\nA1/../../2B\nc5678d\n");
    list.close();
    const test::ToolRun run =
        RunCli({"export", "--format", "gif", "--batch", Path("list.txt"), Path("pictures")});
    // Code 1 because two lines were refused, even though the others were written.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(QString::fromUtf8(run.err),
              QString("%1:2: Error: input character \"X\" not legal in codabar\n"
                      "%1:3: Error:- bar code must be at least 3 characters\n")
                  .arg(Path("list.txt")));
    const QStringList expected = {"1-A1234B.gif", "4-A1_.._.._2B.gif", "5-c5678d.gif"};
    EXPECT_EQ(QDir(Path("pictures")).entryList(QDir::Files, QDir::Name), expected);
    // Only list.txt is a file in the temporary folder; no picture was written next to it. The
    // pictures folder is not counted as a file.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"list.txt"});
    for (const QString& name : expected)
        EXPECT_TRUE(test::Identify(Path("pictures/" + name)).startsWith("GIF "))
            << name.toStdString();
    EXPECT_EQ(test::ReadCodabarFile(Path("pictures/1-A1234B.gif")), test::EachReads("A1234B"));
    EXPECT_EQ(test::ReadCodabarFile(Path("pictures/4-A1_.._.._2B.gif")),
              test::EachReads("A1/../../2B"));
}

// A picture that cannot be written is reported like a bad line; the others are still
// written, and the list of written pictures only appears when all of them were.
TEST_F(ExportCliTest, BatchReportsEachFileThatCannotBeWrittenAndCarriesOn) {
    QFile list(Path("list.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("A1234B\nA5678B\nA9B\n");
    list.close();
    // A folder takes the name picture 1 would get, so writing it fails with "Is a directory".
    ASSERT_TRUE(QDir().mkpath(Path("pictures/1-A1234B.png")));
    // This is a dangling link whose relative target folder does not exist yet, so writing picture
    // 3 through it fails with "No such file or directory".
    ASSERT_TRUE(QFile::link("nowhere/3-A9B.png", Path("pictures/3-A9B.png")));
    const QStringList args = {"export", "--batch", Path("list.txt"), Path("pictures")};
    const test::ToolRun failed = RunCli(args);
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(
        QString::fromUtf8(failed.err),
        QString("%1:1: Cannot create file \"%2\". Is a directory\n"
                "%1:3: Cannot create file \"%3\". No such file or directory\n")
            .arg(Path("list.txt"), Path("pictures/1-A1234B.png"), Path("pictures/3-A9B.png")));
    // Standard output stays empty because two of the three pictures failed.
    EXPECT_TRUE(failed.out.isEmpty()) << failed.out.toStdString();
    EXPECT_TRUE(test::Identify(Path("pictures/2-A5678B.png")).startsWith("PNG "));

    ASSERT_TRUE(QDir(Path("pictures/1-A1234B.png")).removeRecursively());
    // With the folder removed and the link's target folder created, all three pictures can be
    // written on the second run.
    ASSERT_TRUE(QDir().mkpath(Path("pictures/nowhere")));
    const test::ToolRun done = RunCli(args);
    EXPECT_EQ(done.code, 0) << done.err.toStdString();
    // The list of written paths follows the order of the list file.
    EXPECT_EQ(QString::fromUtf8(done.out),
              QString("%1/1-A1234B.png\n%1/2-A5678B.png\n%1/3-A9B.png\n").arg(Path("pictures")));
    // Picture 3 was written through the link, into the folder it points to.
    EXPECT_TRUE(test::Identify(Path("pictures/nowhere/3-A9B.png")).startsWith("PNG "));
}

// The pictures, the list on standard output and the failures on standard error are the same
// whether one worker draws them all or two share them out.
TEST_F(ExportCliTest, BatchGivesTheSameOnOneOrTwoWorkers) {
    QFile list(Path("list.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // Lines are built from these characters so that both the starts and the middles vary from line
    // to line.
    const QByteArray starts = "ABCDabcd", middles = "0123456789-$:/.+";
    for (int i = 0; i < 200; ++i) {
        QByteArray line = starts.mid(i % 8, 1);
        // Each line has 1 to 11 middle characters: i % 11 + 1 of them, picked by steps of 3
        // through the middles.
        for (int j = 0; j <= i % 11; ++j) line += middles[(i * 7 + j * 3) % middles.size()];
        line += starts[(i / 8) % 8];
        // This holds for i = 17, 67, 117 and 167, so 4 lines are refused and 196 pictures remain.
        if (i % 50 == 17) line = "A12X4B";  // refused, in the middle of the run
        list.write(line + "\n");
    }
    list.close();
    QByteArray out[2], err[2];
    for (const int workers : {1, 2}) {
        const QString folder = Path(QString("pictures%1").arg(workers));
        const test::ToolRun run =
            RunCli({"export", "--dpi", "300", "--points", "18", "--jobs", QString::number(workers),
                    "--batch", Path("list.txt"), folder});
        EXPECT_EQ(run.code, 1);
        out[workers - 1] = run.out;
        err[workers - 1] = run.err;
    }
    // Even with two workers, the failures must appear in the same order as with one.
    EXPECT_EQ(err[0], err[1]);
    EXPECT_EQ(QString::fromUtf8(err[0]).count("not legal in codabar"), 4);
    EXPECT_EQ(out[0], out[1]);
    const QStringList pictures = QDir(Path("pictures1")).entryList(QDir::Files);
    EXPECT_EQ(pictures.size(), 196);
    EXPECT_EQ(QDir(Path("pictures2")).entryList(QDir::Files), pictures);
    for (const QString& name : pictures) {
        QFile one(Path("pictures1/" + name)), two(Path("pictures2/" + name));
        ASSERT_TRUE(one.open(QIODevice::ReadOnly) && two.open(QIODevice::ReadOnly));
        // The pictures from one worker and from two must be byte for byte the same.
        EXPECT_TRUE(one.readAll() == two.readAll()) << name.toStdString();
    }
}

// On a terminal the batch shows a count and the line just done, rewritten in place and cleared
// at the end; through a pipe it shows nothing (the test above).
TEST_F(ExportCliTest, BatchShowsProgressOnATerminal) {
    QFile list(Path("list.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("A1234B\nA1X3B\nC55D\n");
    list.close();
    // The tool's standard output goes to /dev/null, so what is captured is only what the tool
    // shows on the terminal.
    const QString command = QString("'%1' export --dpi 300 --jobs 2 --batch '%2' '%3' >/dev/null")
                                .arg(BARWICK_CLI, Path("list.txt"), Path("pictures"));
    // The script command runs the command on a pseudo-terminal and copies what appears there to
    // its own standard output, which becomes run.out.
    const test::ToolRun run = test::RunTool("script", {"-qec", command, "/dev/null"});
    // This is a carriage return followed by the terminal's erase-to-end-of-line sequence, so each
    // progress line overwrites the one before it.
    const QByteArray clear = "\r\033[K";
    EXPECT_EQ(run.out, clear + "1/3 A1234B" + clear + Path("list.txt").toUtf8() +
                           ":2: Error: input character \"X\" not legal in codabar\r\n" + clear +
                           "2/3 A1X3B" + clear + "3/3 C55D" + clear);
}

// Each picture is synced before it takes its name, as every file the program writes is, and
// their folder once after the last rename rather than after each: as strace sees the calls.
TEST_F(ExportCliTest, BatchSyncsEachPictureAndItsFolderOnceAtTheEnd) {
    ASSERT_TRUE(WriteList("A1234B\nC55D\nA1X3B\nB9/9A\n"));
    const QString folder = Path("pictures");
    // The -f option follows the worker threads, -y prints each descriptor's path in angle
    // brackets, and -o writes the trace to the calls file rather than to standard error.
    const test::ToolRun run =
        test::RunTool("strace", {"-f", "-qq", "-y", "-e", "trace=fsync,rename,renameat,renameat2",
                                 "-o", Path("calls"), BARWICK_CLI, "export", "--jobs", "2", "--dpi",
                                 "300", "--batch", Path("list.txt"), folder});
    EXPECT_EQ(run.code, 1) << run.err.toStdString();  // the line with X is refused
    QFile calls(Path("calls"));
    ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
    // This captures the path printed after the descriptor number of each fsync.
    const QRegularExpression fsync(R"re(fsync\(\d+<([^>]*)>)re");
    // This captures the first quoted path of any rename call, which is the name being renamed.
    // That name must match a file that was synced earlier.
    const QRegularExpression rename(R"re(rename\w*\(.*?"([^"]+)")re");
    QStringList synced;  // the files synced so far
    int renames = 0, folderSyncs = 0;
    for (const QByteArray& line : calls.readAll().split('\n')) {
        if (const auto match = fsync.match(QString::fromUtf8(line)); match.hasMatch()) {
            if (match.captured(1) == folder)
                ++folderSyncs;
            else
                synced.append(match.captured(1));
        } else if (const auto renamed = rename.match(QString::fromUtf8(line)); renamed.hasMatch()) {
            // Any rename after the folder's sync means the folder was synced before its last
            // rename.
            EXPECT_EQ(folderSyncs, 0) << "the folder was synced before the last rename";
            EXPECT_TRUE(synced.contains(renamed.captured(1)))
                << renamed.captured(1).toStdString() << " was renamed before it was synced";
            ++renames;
        }
    }
    // The four lines minus the refused one give three pictures, hence three renames and three file
    // syncs.
    EXPECT_EQ(renames, 3);
    EXPECT_EQ(synced.size(), 3);
    // The folder itself is synced exactly once.
    EXPECT_EQ(folderSyncs, 1);
}

TEST_F(ExportCliTest, BatchWithoutItsListSaysSo) {
    const test::ToolRun run = RunCli({"export", "--batch", Path("none.txt"), Path("pictures")});
    // A list that cannot be read is a failure with code 1, not a usage error.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(
        QString::fromUtf8(run.err),
        QString("Cannot read file \"%1\". No such file or directory\n").arg(Path("none.txt")));
}

}  // namespace
}  // namespace barwick
