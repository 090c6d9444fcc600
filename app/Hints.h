#pragma once
// Hints (tool tips) for the whole application.
#include <QObject>

namespace barwick {

// Every widget that exists now keeps its hint on screen this long.
void SetHintDuration(int milliseconds);

// Installed on the application, it swallows every tool tip event: no hint shows anywhere.
class HintsOff final : public QObject {
  public:
    explicit HintsOff(QObject* parent) : QObject(parent) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace barwick
