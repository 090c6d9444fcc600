#pragma once
// A print job on a printer: started with a painter, aborted unless it is finished, so that a
// job that fails is never left half-sent. Failures throw Error naming the printer or the file.
#include <QPainter>

class QPrinter;

namespace barwick {

class PrintJob {
  public:
    explicit PrintJob(QPrinter& printer);
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    ~PrintJob();

    QPainter& painter() { return painter_; }
    void Finish();

  private:
    QPrinter& printer_;
    QPainter painter_;
};

}  // namespace barwick
