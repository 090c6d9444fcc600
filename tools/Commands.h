#pragma once
// Subcommands of barwick-cli. Each takes its own arguments (after the subcommand's name)
// and returns the process exit code: 0 done, 1 refused data, 2 wrong call.
#include <QStringList>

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

int Check(const QStringList& args);
int Font(const QStringList& args);
int Export(const QStringList& args);

}  // namespace barwick::cli
