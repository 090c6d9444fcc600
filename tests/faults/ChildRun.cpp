/*
 * Runs a program of the build in a child QProcess and collects its exit code and both output
 * streams. The child runs either under a file size limit set before exec, or, when this process is
 * root, as the user nobody through setpriv. Run waits without a timeout and returns a default
 * ChildRun, with code -1, when the child does not end normally.
 */
#include "tests/faults/ChildRun.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QProcess>

namespace barwick::test {
namespace {

ChildRun Run(QProcess& process, const QString& program, const QStringList& args) {
    process.start(program, args);
    // Closing the child's standard input means a child that reads it sees end of file instead of
    // waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The setpriv options switch the user and group to nobody and drop every supplementary group.
const QStringList kDropToNobody = {"--reuid=nobody", "--regid=nogroup", "--clear-groups"};

}  // namespace

ChildRun RunWithFileSizeLimit(const QString& program, const QStringList& args, qint64 limitBytes) {
    QProcess process;
    // The modifier runs in the child after fork and before exec, so only the child gets the limit.
    process.setChildProcessModifier([limitBytes] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        // Reading the current limit first keeps the hard limit, so only the soft limit changes;
        // setting it above the hard limit fails and ends the child with code 127 before the
        // program starts.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(limitBytes);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    });
    return Run(process, program, args);
}

std::optional<ChildRun> RunUnprivileged(const QString& program, const QStringList& args,
                                        QString* why) {
    QProcess process;
    // The test runtime folder belongs to root; Qt would complain about it to nobody.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    process.setProcessEnvironment(environment);
    // A process that is not root runs the program directly, though still without XDG_RUNTIME_DIR.
    if (geteuid() != 0) return Run(process, program, args);
    // The probe runs first with the same switch, so a failure of setpriv itself is told apart from
    // the program refusing a write.
    const ChildRun probe = Run(process, "setpriv", kDropToNobody + QStringList{program, "probe"});
    if (probe.code != 0) {
        *why = "cannot run " + program +
               " as nobody through setpriv: " + QString::fromLocal8Bit(probe.err);
        return std::nullopt;
    }
    return Run(process, "setpriv", kDropToNobody + QStringList{program} + args);
}

}  // namespace barwick::test
