/*
 * Runs the built barwick-cli as a separate process for each call and checks its exit code,
 * standard output and standard error against the codes of the subcommands: 0 done, 1 refused data,
 * 2 wrong call. Each test is independent; RunCli is the only path to the program.
 */
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "shell/Version.h"

namespace {

// Built from the program's own version text, so the expected line follows whatever version is
// built.
const QString kVersionLine = QString("barwick-cli %1\n").arg(barwick::kVersionText);

struct CliRun {
    int code;
    QString out;
    QString err;
};

// Blocks until the program ends, within QProcess's default wait, then reads both streams whole as
// UTF-8.
CliRun RunCli(const QStringList& args) {
    QProcess process;
    process.start(BARWICK_CLI, args);
    process.waitForFinished();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(CliTest, CheckPrintsTheBarCodeString) {
    const CliRun run = RunCli({"check", "A1234B"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "A1234B\n");
}

TEST(CliTest, CheckRefusesWithTheEncoderMessage) {
    // The refused character is not ASCII, so this also checks that the encoder's message reaches
    // standard error as intact UTF-8.
    const CliRun run = RunCli({"check", QString::fromUtf8("A1\u00e9B")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err,
              QString::fromUtf8("Error: input character \"\u00e9\" not legal in codabar\n"));
}

TEST(CliTest, FontNamesTheFamily) {
    // The "hr" type adds " HR" to the family name, and the size letter appears in lower case: A
    // gives "a", F gives "f".
    EXPECT_EQ(RunCli({"font", "hr", "A"}).out, "Tarnwick a HR\n");
    EXPECT_EQ(RunCli({"font", "standard", "F"}).out, "Tarnwick f\n");
}

// "--" ends the options, so that data may begin with "-"; --help and --version answer on
// standard output wherever they stand before it.
TEST(CliTest, OptionsEndHelpAndVersion) {
    struct Case {
        QStringList args;
        int code;
        // Only its start is compared, since the help text goes on after its first line.
        QString out;  // its start
        QString err;
    };
    // After "--" even "--help" is data, which check then refuses; before it, --help wins over a
    // subcommand's other options.
    const Case cases[] = {
        {{"check", "--", "-12B"}, 1, "", "Error: no legal start character\n"},
        {{"check", "--", "--help"}, 1, "", "Error: no legal start character\n"},
        {{"font", "--", "hr", "A"}, 0, "Tarnwick a HR\n", ""},
        {{"--help"}, 0, "usage: barwick-cli check DATA\n", ""},
        {{"export", "--dpi", "300", "--help"}, 0, "usage: barwick-cli check DATA\n", ""},
        {{"--version"}, 0, kVersionLine, ""},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        const std::string call = c.args.join(' ').toStdString();
        EXPECT_EQ(run.code, c.code) << call;
        // An empty expected output compares zero characters, so those cases leave standard output
        // unchecked.
        EXPECT_EQ(run.out.left(c.out.size()), c.out) << call;
        EXPECT_EQ(run.err, c.err) << call;
    }
    // The loop compares only a prefix; this checks that --version prints nothing after its line.
    EXPECT_EQ(RunCli({"--version"}).out, kVersionLine);
}

TEST(CliTest, WrongCallsPrintUsage) {
    // No subcommand, an unknown one, missing or extra data, an unknown type, a size letter outside
    // A to F, and a missing letter.
    const QStringList calls[] = {{},
                                 {"frobnicate"},
                                 {"check"},
                                 {"check", "A", "B"},
                                 {"font", "bold", "A"},
                                 {"font", "hr", "G"},
                                 {"font", "hr"}};
    for (const QStringList& call : calls) {
        const CliRun run = RunCli(call);
        EXPECT_EQ(run.code, 2) << call.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("usage:")) << call.join(' ').toStdString();
    }
}

// The sheet command's wrong calls print the usage; refused codes print the reason and write
// nothing.
TEST(CliTest, SheetRefusals) {
    // A fresh folder, so that out.pdf cannot exist before the calls and any file there was written
    // by one of them.
    const QTemporaryDir dir;
    const QString out = dir.filePath("out.pdf");
    struct Case {
        QStringList args;
        int code;
        // Compared with startsWith, so the rest of the usage text may change freely.
        QString err;  // its start
    };
    const Case cases[] = {
        {{"sheet", "--from", "A1B", out}, 2, "usage:"},
        {{"sheet", "--stock", "9999", "--from", "A1B", out}, 2, "usage:"},
        {{"sheet", "--stock", "5167", "--from", "A1B", "--same", "A1B", out}, 2, "usage:"},
        {{"sheet", "--stock", "5167", out}, 2, "usage:"},
        {{"sheet", "--stock", "5167", "--same", "A1B", dir.filePath("out.png")}, 2, "usage:"},
        {{"sheet", "--stock", "5167", "--same", "A1B", "--skip", "-1", out}, 2, "usage:"},
        {{"sheet", "--stock", "5167", "--same", "A1B", "--count", "0", out}, 2, "usage:"},
        {{"sheet", "--stock", "5167", "--same", "A1B", "--check", "mod10", out}, 2, "usage:"},
        {{"sheet", "--stock", "lb167", "--from", "A98B", out},
         1,
         "Error: 80 codes from A98B by 1 outgrow its 2 digits; the last code that fits is A99B\n"},
        {{"sheet", "--stock", "5167", "--same", "A1-B", "--check", "luhn", out},
         1,
         "Error: the luhn check character needs digits only between the start and stop "
         "characters; A1-B has \"-\"\n"},
        {{"sheet", "--stock", "5167", "--same", "A1B", "--points", "x", out},
         1,
         "''x'' is not a valid integer value\n"},
        {{"sheet", "--stock", "5167", "--list", dir.filePath("none.txt"), out},
         1,
         QString("Cannot read file \"%1\". No such file or directory\n")
             .arg(dir.filePath("none.txt"))},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        const std::string call = c.args.join(' ').toStdString();
        EXPECT_EQ(run.code, c.code) << call;
        EXPECT_TRUE(run.err.startsWith(c.err)) << call << ": " << run.err.toStdString();
        // Every case uses the same path, so a file left by any earlier case would also fail the
        // ones after it.
        EXPECT_FALSE(QFileInfo::exists(out)) << call;
    }
}

}  // namespace
