#pragma once
// Printing filled sheets as one job on the printer chosen in the print dialog.
class QPrinter;

namespace barwick {

struct SheetLayout;

// Every sheet a page, drawn at the stock's geometry on the whole paper. Throws Error when the
// printer cannot start or finish the job.
void PrintSheets(QPrinter& printer, const SheetLayout& layout);

}  // namespace barwick
