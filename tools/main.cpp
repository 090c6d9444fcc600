// barwick-cli: the bar code utility's checks and pictures for scripts and batch work.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <map>

#include "tools/Commands.h"

namespace {

constexpr const char* kUsageText =
    "usage: barwick-cli check DATA\n"
    "       barwick-cli font standard|hr A-F\n";

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        {"check", barwick::cli::Check},
        {"font", barwick::cli::Font},
    };
    QStringList args = QCoreApplication::arguments().mid(1);
    const auto command = args.isEmpty() ? commands.end() : commands.find(args.takeFirst());
    const int code = command == commands.end() ? barwick::cli::kUsage : command->second(args);
    if (code == barwick::cli::kUsage) std::fputs(kUsageText, stderr);
    return code;
}
