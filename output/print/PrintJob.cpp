/*
 * Begins a painter on the printer in the constructor, ends it in Finish, and aborts in the
 * destructor any job whose painter is still active; each failure throws the Error built by
 * PrintError.
 */
#include "output/print/PrintJob.h"

#include <QFileInfo>
#include <QPrinter>

#include "encoding/Error.h"

namespace barwick {

namespace {

Error PrintError(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return Error(QStringLiteral("Unable to write to %1")
                         .arg(QFileInfo(printer.outputFileName()).absoluteFilePath()));
    }
    return Error(QStringLiteral("Unable to print to %1").arg(printer.printerName()));
}

}  // namespace

PrintJob::PrintJob(QPrinter& printer) : printer_(printer) {
    if (!painter_.begin(&printer_)) throw PrintError(printer_);
}

PrintJob::~PrintJob() {
    // A job never finished, or one that failed in Finish before end() was reached, still has an
    // active painter and is aborted here.
    if (painter_.isActive()) printer_.abort();
}

void PrintJob::Finish() {
    if (printer_.printerState() == QPrinter::Error || !painter_.end()) throw PrintError(printer_);
}

}  // namespace barwick
