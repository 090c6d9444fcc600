#pragma once
// A device that throws away what is written and counts it: the writers are timed without the
// disk, and the file size is still known.
#include <QIODevice>

namespace barwick::bench {

class ByteCounter : public QIODevice {
  public:
    ByteCounter() { open(QIODevice::WriteOnly); }
    qint64 count() const { return count_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        count_ += size;
        return size;
    }

  private:
    qint64 count_ = 0;
};

}  // namespace barwick::bench
