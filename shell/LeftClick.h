#pragma once
// A click on a control that is not a button, taken as buttons take it: the left button pressed
// and released over the control. Another button, or a release after the pointer was dragged
// off the control, does nothing.
#include <functional>

class QWidget;

namespace barwick {

void OnLeftClick(QWidget* control, std::function<void()> handler);

}  // namespace barwick
