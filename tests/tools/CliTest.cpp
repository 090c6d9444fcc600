#include <gtest/gtest.h>
#include <QProcess>

namespace {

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
