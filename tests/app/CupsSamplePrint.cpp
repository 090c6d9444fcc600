// Prints the sample page with the main window's Sample command to the CUPS queue named on
// the command line, choosing it in the print dialog's printer list as a user would.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "ModalAnswerer.h"
#include "PrintDialogAnswers.h"
#include "ProgramFixture.h"

int main(int argc, char** argv) {
    const QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: cups_sample_print QUEUE\n", stderr);
        return 2;
    }
    const QString queue = QString::fromLocal8Bit(argv[1]);
    const QuietProgram started;
    started.Make("A1234B");
    bool listed = false;
    const ModalAnswerer answerer([&](QWidget* dialog) {
        listed = ChoosePrinter(dialog, queue);
        if (listed)
            PressPrint(dialog);
        else
            dialog->close();
    });
    started.form.PrintButtonClick->click();
    if (!listed) {
        std::fprintf(stderr, "the print dialog does not list %s\n", argv[1]);
        return 1;
    }
    return 0;
}
