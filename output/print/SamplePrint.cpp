/*
 * Runs the sample page as a single PrintJob: an empty document name, the page drawn, then Finish.
 */
#include "output/print/SamplePrint.h"

#include <QPrinter>

#include "output/print/PrintJob.h"
#include "output/print/SamplePage.h"

namespace barwick {

void PrintSamplePage(QPrinter& printer, const SamplePageContent& content) {
    printer.setDocName(QString());
    PrintJob job(printer);
    DrawSamplePage(job.painter(), content);
    job.Finish();
}

}  // namespace barwick
