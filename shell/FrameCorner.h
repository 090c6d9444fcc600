#pragma once
// Where a top-level window's outer frame stands on the screen, as the window system has it.
// The frame is the window manager's, and known only once the window is on screen.
#include <QPoint>

class QWidget;

namespace barwick {

// The top-left corner of the window's outer frame (of the window itself where nothing frames
// it).
QPoint FrameCorner(const QWidget& window);

// Moves the window so that its outer frame's top-left corner stands at corner (Qt alone would
// put the inner area there while it does not know the frame yet). False when nothing frames the
// window yet, so that the corner is its inner area's for now: a window manager may still come
// to frame it.
bool MoveFrameTo(QWidget& window, QPoint corner);

}  // namespace barwick
