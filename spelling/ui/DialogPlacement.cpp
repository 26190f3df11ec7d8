/*
 * Pure screen geometry for the spelling dialog: it turns parser rectangles into QRects, finds a
 * monitor's work area, and chooses a dialog position. PlaceNearWord sets the dialog's corner from
 * the marked word and then hands it to KeepOnMonitor for the final clamp. PlaceBesideControl never
 * clamps; it tests candidate corners against the monitor and returns none when no candidate fits.
 */
#include "spelling/ui/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace scrivona {

std::optional<QRect> ScreenRectOf(const TParserRect& R) {
    // A rectangle equal to a default-constructed one counts as having no place, as does one with
    // right before left or bottom above top. A zero-width one such as Left=Right=5 still passes
    // and gives an empty QRect.
    if (R == TParserRect{} || R.Right < R.Left || R.Bottom < R.Top) return std::nullopt;
    // Right and bottom are exclusive, so the size is the plain difference: Left 10 and Right 50
    // give width 40.
    return QRect(QPoint(R.Left, R.Top), QSize(R.Right - R.Left, R.Bottom - R.Top));
}

QRect MonitorAreaAt(const QPoint& Point) {
    QScreen* screen = QGuiApplication::screenAt(Point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    // With no screen at all, a 1024x768 area at the origin is returned.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QPoint KeepOnMonitor(QPoint Pos, const QSize& Size, const QRect& Monitor) {
    const int right = Monitor.x() + Monitor.width();
    const int bottom = Monitor.y() + Monitor.height();
    Pos.setX(std::max(Pos.x(), Monitor.x()));
    Pos.setY(std::max(Pos.y(), Monitor.y()));
    // Right-edge clamp: on a monitor at x 0 with width 1920, a 400-wide dialog at x 1700 would end
    // at 2100, so x becomes 1520.
    if (Pos.x() + Size.width() > right) Pos.setX(right - Size.width());
    if (Pos.y() + Size.height() > bottom) Pos.setY(bottom - Size.height());
    // A dialog larger than the monitor keeps its top-left corner on it.
    Pos.setX(std::max(Pos.x(), Monitor.x()));
    Pos.setY(std::max(Pos.y(), Monitor.y()));
    return Pos;
}

QPoint PlaceNearWord(const QRect& Dialog, const QRect& Word, const QRect& Monitor, bool Horizontal, bool Vertical) {
    QPoint pos = Dialog.topLeft();
    const int right = Monitor.x() + Monitor.width();
    const int bottom = Monitor.y() + Monitor.height();
    const int wordBottom = Word.y() + Word.height();
    if (Horizontal) {
        pos.setX(Word.x());
        if (pos.x() + Dialog.width() > right) pos.setX(right - Dialog.width());
    }
    if (Vertical) {
        pos.setY(wordBottom);
        // The flip above the word does not test the top edge; KeepOnMonitor then pushes a top
        // above the monitor back down.
        if (pos.y() + Dialog.height() > bottom) pos.setY(Word.y() - Dialog.height());
    }
    return KeepOnMonitor(pos, Dialog.size(), Monitor);
}

std::optional<QPoint> PlaceBesideControl(const QSize& Dialog, const QRect& Control, const QRect& Monitor) {
    const int right = Control.x() + Control.width();
    const int bottom = Control.y() + Control.height();
    // The candidates, in order, are below left-aligned, right top-aligned, above, and left; the
    // first whose whole rectangle lies inside the monitor wins.
    const QPoint tries[] = {
        {Control.x(), bottom},
        {right, Control.y()},
        {Control.x(), Control.y() - Dialog.height()},
        {Control.x() - Dialog.width(), Control.y()},
    };
    for (const QPoint& p : tries)
        if (Monitor.contains(QRect(p, Dialog))) return p;
    return std::nullopt;
}

}  // namespace scrivona
