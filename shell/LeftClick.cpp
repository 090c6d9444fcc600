/*
 * Installs an event filter that watches the control's left-button events and calls the handler
 * when a release inside the control follows a press. The filter is parented to the control, so it
 * is destroyed with it. It never consumes an event, so the control keeps its own mouse handling.
 */
#include "shell/LeftClick.h"

#include <QMouseEvent>
#include <QWidget>

namespace barwick {

namespace {

class LeftClick : public QObject {
  public:
    LeftClick(QWidget* control, std::function<void()> handler)
        : QObject(control), control_(control), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease)
            return QObject::eventFilter(watched, event);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return QObject::eventFilter(watched, event);
        // A double click counts as a press, so the second click of a double click also arms the
        // handler.
        if (type != QEvent::MouseButtonRelease) {
            pressed_ = true;
        } else {
            // The position is in the control's coordinates, so it is checked against rect(). A
            // release outside it, or one with no press before it, calls nothing.
            const bool clicked = pressed_ && control_->rect().contains(mouse->position().toPoint());
            // Cleared on every left release, so each click needs its own press.
            pressed_ = false;
            if (clicked) handler_();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* const control_;
    const std::function<void()> handler_;
    bool pressed_ = false;
};

}  // namespace

void OnLeftClick(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new LeftClick(control, std::move(handler)));
}

}  // namespace barwick
