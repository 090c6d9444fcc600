#include "output/print/SamplePrint.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include "encoding/Error.h"
#include "output/print/SamplePage.h"

namespace barwick {

namespace {

Error PrintError(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return Error(QStringLiteral("Unable to write to %1")
                         .arg(QFileInfo(printer.outputFileName()).absoluteFilePath()));
    }
    return Error(QStringLiteral("Unable to print to %1").arg(printer.printerName()));
}

// A started job that is aborted unless it is finished.
class PrintJob {
  public:
    explicit PrintJob(QPrinter& printer) : printer_(printer) {
        if (!painter_.begin(&printer_)) throw PrintError(printer_);
    }
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    ~PrintJob() {
        if (painter_.isActive()) printer_.abort();
    }

    QPainter& painter() { return painter_; }

    void Finish() {
        if (printer_.printerState() == QPrinter::Error || !painter_.end())
            throw PrintError(printer_);
    }

  private:
    QPrinter& printer_;
    QPainter painter_;
};

}  // namespace

void PrintSamplePage(QPrinter& printer, const SamplePageContent& content) {
    printer.setDocName(QString());
    PrintJob job(printer);
    DrawSamplePage(job.painter(), content);
    job.Finish();
}

}  // namespace barwick
