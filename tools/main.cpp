// barwick-cli: the bar code utility's checks and pictures for scripts and batch work.
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <map>

#include "shell/Version.h"
#include "tools/Commands.h"

namespace {

// Written to stdout for --help, and to stderr whenever a command returns the usage code.
constexpr const char* kUsageText =
    "usage: barwick-cli check DATA\n"
    "       barwick-cli font standard|hr A-F\n"
    "       barwick-cli export [--type standard|hr] [--size A-F] [--points N]\n"
    "                          [--dpi 300|600|900|1200]\n"
    "                          DATA FILE.bmp|gif|jpg|png|svg|pdf|eps\n"
    "       barwick-cli export [those options] [--format bmp|gif|jpg|png|svg|pdf|eps]\n"
    "                          [--jobs N] --batch LIST DIR\n"
    "       barwick-cli sheet --stock NUMBER|TEMPLATE [--type standard|hr] [--size A-F]\n"
    "                         [--points N] [--check none|mod16|luhn] [--skip N] [--count N]\n"
    "                         [--step N] (--same DATA | --from DATA | --list FILE)\n"
    "                         OUT.pdf|OUT.rtf\n"
    "       barwick-cli --help | --version\n"
    "A \"--\" ends the options, so that data may begin with \"-\". A batch draws on every core\n"
    "unless --jobs says how many pictures to draw at once. SVG, PDF and EPS pictures hold exact\n"
    "bars as vectors, as large in points as the point size makes them: --dpi does not matter.\n"
    "A sheet fills the labels of a stock (its number or template name, as the label window\n"
    "lists them) after the --skip used ones: the same code, a sequence counting up the last\n"
    "digits from a code by --step, or a list file's codes; --count labels or the rest of the\n"
    "sheet, more sheets when needed.\n";

// Qt's platform start-up warns about desktop-session details (no XDG_RUNTIME_DIR, say) that
// mean nothing to a tool without windows and would only muddle its own messages.
void IgnoreMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char* argv[]) {
    // Pictures are drawn with Qt's text rendering, which needs a GUI application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The quiet handler is in place only while QGuiApplication starts. The previous handler is
    // then restored, so later Qt messages still reach the user.
    const QtMessageHandler reportMessage = qInstallMessageHandler(IgnoreMessage);
    const QGuiApplication app(argc, argv);
    qInstallMessageHandler(reportMessage);
    // Each command gets the arguments after its name and returns the process exit code.
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        {"check", barwick::cli::Check},
        {"font", barwick::cli::Font},
        {"export", barwick::cli::Export},
        {"sheet", barwick::cli::Sheet},
    };
    QStringList args = QCoreApplication::arguments().mid(1);
    // Only arguments before a "--" are searched for --help and --version. indexOf gives -1 when
    // there is no "--", and mid(0, -1) then takes the whole list. So "check -- --help" does not
    // print help but goes to check, while "font --help" does print help.
    const QStringList options = args.mid(0, args.indexOf("--"));
    // --help wins over --version and over any command named before it.
    if (options.contains("--help")) {
        std::fputs(kUsageText, stdout);
        return barwick::cli::kDone;
    }
    if (options.contains("--version")) {
        std::printf("barwick-cli %s\n", barwick::kVersionText);
        return barwick::cli::kDone;
    }
    // takeFirst removes the command name, so the handler sees only its own arguments. An empty
    // list or an unknown name falls through to the usage code.
    const auto command = args.isEmpty() ? commands.end() : commands.find(args.takeFirst());
    const int code = command == commands.end() ? barwick::cli::kUsage : command->second(args);
    // The usage text follows any usage error, whether from main or from a command.
    if (code == barwick::cli::kUsage) std::fputs(kUsageText, stderr);
    return code;
}
