#pragma once
// Printing the sample page as one job on the printer chosen in the print dialog.
class QPrinter;

namespace barwick {

struct SamplePageContent;

// One page, one job, with an empty document name. Throws Error when the printer cannot
// start or finish the job; a job that fails once started is aborted, never left half-sent.
void PrintSamplePage(QPrinter& printer, const SamplePageContent& content);

}  // namespace barwick
