// A window magnet: while a top-level window is moved, it snaps to the edges
// of its screen's work area once it comes within a few pixels of one.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace scrivona {

// Where a window whose frame is `frame` comes to rest: each edge of the frame
// that lies within `distance` pixels of the same edge of `area` (inside or
// outside it) is moved onto that edge; the left and top edges win over the
// right and bottom ones when both are near.
QPoint SnapToArea(const QRect& frame, const QRect& area, int distance);

class TWindowMagnet : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultDistance = 15;

    // Watches `window` (a top-level widget), whose child it becomes.
    explicit TWindowMagnet(QWidget* window);

    int Distance = kDefaultDistance;
    bool Enabled = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool snapping_ = false;
};

}  // namespace scrivona
