/*
 * Snaps a watched window onto its screen's available area while it moves. An event filter on the
 * window catches each Move event, gets the snapped top-left corner from SnapToArea, and moves the
 * window there when it differs. snapping_ is set during that move() so that Move events arriving
 * within the call are not snapped again.
 */
#include "hub/WindowMagnet.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace scrivona {

QPoint SnapToArea(const QRect& frame, const QRect& area, int distance) {
    QPoint to = frame.topLeft();
    const auto near = [distance](int a, int b) { return std::abs(a - b) <= distance; };
    // QRect's right() and bottom() are the last pixel inside; the far edges
    // are compared one past them.
    const int frameRight = frame.x() + frame.width(), areaRight = area.x() + area.width();
    const int frameBottom = frame.y() + frame.height(), areaBottom = area.y() + area.height();
    // Example with distance 15: a frame at x 10 on an area starting at x 0 snaps to x 0. A frame
    // 200 wide at x 1712 on an area 1920 wide has its far edge at 1912, which is 8 from 1920, so x
    // becomes 1720.
    if (near(frame.x(), area.x()))
        to.setX(area.x());
    else if (near(frameRight, areaRight))
        to.setX(areaRight - frame.width());
    if (near(frame.y(), area.y()))
        to.setY(area.y());
    else if (near(frameBottom, areaBottom))
        to.setY(areaBottom - frame.height());
    return to;
}

TWindowMagnet::TWindowMagnet(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("FormMagnet1"));
    window->installEventFilter(this);
}

bool TWindowMagnet::eventFilter(QObject* watched, QEvent* event) {
    // Enabled and Distance are read again on every event, and a hidden window is left alone.
    if (watched == window_ && event->type() == QEvent::Move && Enabled && !snapping_ && window_->isVisible()) {
        const QScreen* screen = window_->screen();
        if (screen) {
            const QRect frame = window_->frameGeometry();
            const QPoint to = SnapToArea(frame, screen->availableGeometry(), Distance);
            if (to != frame.topLeft()) {
                // move() places the frame's top-left corner.
                snapping_ = true;
                window_->move(to);
                snapping_ = false;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace scrivona
