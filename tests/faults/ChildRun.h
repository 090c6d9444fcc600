#pragma once
// Running a program of the build in a child process: under a file size limit, or as an
// unprivileged user.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace barwick::test {

struct ChildRun {
    int code = -1;  // -1 when the program did not end normally
    QByteArray out;
    QByteArray err;
};

// Files may grow to `limitBytes` at most in the child; SIGXFSZ is ignored there, so a write
// past the limit fails with EFBIG as on a full disk.
ChildRun RunWithFileSizeLimit(const QString& program, const QStringList& args, qint64 limitBytes);

// Run as the user nobody when this process is root (permission bits do not stop root), as
// ourselves otherwise. The program must exit 0 when called with the single argument "probe",
// which tells whether nobody can run it. Empty with the reason in `why` when the switch is
// impossible here.
std::optional<ChildRun> RunUnprivileged(const QString& program, const QStringList& args,
                                        QString* why);

}  // namespace barwick::test
