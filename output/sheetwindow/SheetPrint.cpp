/*
 * Prints the layout as one job: names the job by stock, makes the whole paper drawable, then draws
 * every page with the job's painter.
 */
#include "output/sheetwindow/SheetPrint.h"

#include <QPrinter>

#include "output/print/PrintJob.h"
#include "output/sheets/SheetLayout.h"
#include "output/sheets/SheetPages.h"

namespace barwick {

void PrintSheets(QPrinter& printer, const SheetLayout& layout) {
    printer.setDocName(QString("Label stock %1").arg(layout.stock.stockNumber));
    printer.setFullPage(true);
    SetSheetPaper(printer);
    PrintJob job(printer);
    DrawSheetPages(job.painter(), printer, layout);
    job.Finish();
}

}  // namespace barwick
