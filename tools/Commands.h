#pragma once
// Subcommands of barwick-cli. Each takes its own arguments (after the subcommand's name)
// and returns the process exit code: 0 done, 1 refused data, 2 wrong call.
#include <QStringList>
#include <cstdio>

namespace barwick::cli {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kUsage = 2;

// Subcommands without options still take "--", the end of the options, as scripts write it
// before data that may begin with "-".
inline QStringList WithoutOptionsEnd(QStringList args) {
    args.removeOne("--");
    return args;
}

inline void PrintError(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

int Check(const QStringList& args);
int Font(const QStringList& args);
int Export(const QStringList& args);
int Sheet(const QStringList& args);

}  // namespace barwick::cli
