#pragma once
// Today's date, behind a seam so that the month arithmetic can be tested on any day.
#include <QDate>

namespace barwick {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDate Today() const = 0;
};

class SystemClock final : public Clock {
  public:
    QDate Today() const override { return QDate::currentDate(); }
};

}  // namespace barwick
