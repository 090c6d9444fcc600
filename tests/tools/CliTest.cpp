#include <gtest/gtest.h>
#include <QProcess>

#include "shell/Version.h"

namespace {

const QString kVersionLine = QString("barwick-cli %1\n").arg(barwick::kVersionText);

struct CliRun {
    int code;
    QString out;
    QString err;
};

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
    const CliRun run = RunCli({"check", QString::fromUtf8("A1\u00e9B")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err,
              QString::fromUtf8("Error: input character \"\u00e9\" not legal in codabar\n"));
}

TEST(CliTest, FontNamesTheFamily) {
    EXPECT_EQ(RunCli({"font", "hr", "A"}).out, "Tarnwick a HR\n");
    EXPECT_EQ(RunCli({"font", "standard", "F"}).out, "Tarnwick f\n");
}

// "--" ends the options, so that data may begin with "-"; --help and --version answer on
// standard output wherever they stand before it.
TEST(CliTest, OptionsEndHelpAndVersion) {
    struct Case {
        QStringList args;
        int code;
        QString out;  // its start
        QString err;
    };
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
        EXPECT_EQ(run.out.left(c.out.size()), c.out) << call;
        EXPECT_EQ(run.err, c.err) << call;
    }
    EXPECT_EQ(RunCli({"--version"}).out, kVersionLine);
}

TEST(CliTest, WrongCallsPrintUsage) {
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

}  // namespace
