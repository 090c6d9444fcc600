// A writer killed at any moment leaves the settings file whole: a child rewrites the settings
// in a loop and is killed with SIGKILL at a random moment, a few hundred times. After each
// kill the file reads, every tip is intact, and the value is either the old or a new one,
// never part of each.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "settings/SettingsFile.h"
#include "tests/support/QtPrinting.h"

namespace barwick::settings {
namespace {

constexpr int kTips = 30;
constexpr int kKills = 300;
constexpr qint64 kBudgetMs = 30000;       // fewer kills rather than a slow suite on a busy machine
constexpr qsizetype kValueLength = 2000;  // a read returns 2047 characters at most

QString Tip(int i) {
    return QString("Tip number %1 must survive every rewrite of this file").arg(i);
}

// Each round's value is one letter repeated: a torn file shows two letters or a short value.
QString Value(int round) {
    return QString(kValueLength, QChar(u'a' + round % 26));
}

[[noreturn]] void RewriteForever(const SettingsFile& file) {
    try {
        for (int round = 0;; ++round) file.WriteText("Settings", "Data", Value(round));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        _exit(1);
    }
}

bool IsOneRoundsValue(const QString& value) {
    return value.size() == kValueLength && value.count(value.front()) == kValueLength;
}

TEST(KillTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    const QTemporaryDir dir;
    const SettingsFile file(dir.filePath("barwicktips.ini"));
    for (int i = 0; i < kTips; ++i) file.WriteText("Tips", QString::number(i), Tip(i));
    file.WriteText("Settings", "Data", Value(0));

    std::mt19937 random(15);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    QElapsedTimer elapsed;
    elapsed.start();
    int kills = 0;
    for (; kills < kKills && elapsed.elapsed() < kBudgetMs; ++kills) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) RewriteForever(file);
        // The moment of the kill is the point of the test, so it is a chosen delay.
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        for (int i = 0; i < kTips; ++i)
            ASSERT_EQ(file.ReadText("Tips", QString::number(i), ""), Tip(i)) << "kill " << kills;
        const QString value = file.ReadText("Settings", "Data", "");
        ASSERT_TRUE(IsOneRoundsValue(value))
            << "kill " << kills << ": " << value.size() << " characters, "
            << value.count(value.front()) << " of them the first";
    }
    EXPECT_GE(kills, 50) << "too few kills in the time allowed to mean anything";
}

}  // namespace
}  // namespace barwick::settings
