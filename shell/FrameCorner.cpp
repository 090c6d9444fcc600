#include "shell/FrameCorner.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <optional>

namespace barwick {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

struct Corners {
    QPoint frame;
    QPoint inner;
};

// The window's ancestor that is a child of the root window: the manager's frame around it, or
// the window itself where nothing frames it.
std::optional<xcb_window_t> Outermost(xcb_connection_t* connection, xcb_window_t window) {
    for (;;) {
        const ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree) return std::nullopt;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) return window;
        window = tree->parent;
    }
}

std::optional<QPoint> ScreenPosition(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const ReplyPtr<xcb_translate_coordinates_reply_t> position(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    if (!position) return std::nullopt;
    return QPoint(position->dst_x, position->dst_y);
}

// Both corners as the X server has them; nothing on other platforms or on an error.
std::optional<Corners> CornersOnX(const QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* const connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.isWindow() || !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto inner = xcb_window_t(window.winId());
    const std::optional<xcb_window_t> frame = Outermost(connection, inner);
    if (!frame) return std::nullopt;
    const std::optional<QPoint> frameAt = ScreenPosition(connection, *frame);
    const std::optional<QPoint> innerAt = ScreenPosition(connection, inner);
    if (!frameAt || !innerAt) return std::nullopt;
    // X counts device pixels, Qt logical ones.
    const qreal ratio = window.devicePixelRatio();
    return Corners{(QPointF(*frameAt) / ratio).toPoint(), (QPointF(*innerAt) / ratio).toPoint()};
}

}  // namespace

QPoint FrameCorner(const QWidget& window) {
    const std::optional<Corners> corners = CornersOnX(window);
    return corners ? corners->frame : window.pos();
}

bool MoveFrameTo(QWidget& window, QPoint corner) {
    const std::optional<Corners> corners = CornersOnX(window);
    if (!corners) {
        window.move(corner);
        return true;
    }
    // Placing the inner area is what every window manager honours.
    window.setGeometry(QRect(corner + (corners->inner - corners->frame), window.size()));
    return corners->inner != corners->frame;
}

}  // namespace barwick
