#pragma once
// A batch's progress on standard error, only when that is a terminal: the count of lines done
// and the line just done, rewritten in place. Messages print above it; nothing of it stays
// once the batch is over.
#include <QString>

namespace barwick::cli {

class BatchProgress {
  public:
    explicit BatchProgress(int total);
    ~BatchProgress();
    BatchProgress(const BatchProgress&) = delete;
    BatchProgress& operator=(const BatchProgress&) = delete;

    void LineDone(const QString& line);
    void Message(const QString& text) const;

  private:
    void Clear() const;

    const bool shown_;
    const int total_;
    int done_ = 0;
};

}  // namespace barwick::cli
