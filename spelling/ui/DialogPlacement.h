// Where the spelling dialog goes: pure geometry over screen rectangles, so
// that the rules are the same for every screen layout and can be tested
// without a window.
#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

#include "spelling/ControlParser.h"

namespace scrivona {

// A parser rectangle (right and bottom exclusive) as a QRect; an empty
// optional when the source has no place on the screen.
std::optional<QRect> ScreenRectOf(const TParserRect& R);

// The available area of the monitor showing Point (the primary screen's when
// no screen shows it).
QRect MonitorAreaAt(const QPoint& Point);

// Moves a dialog of Size at Pos onto Monitor: not left of or above it, and
// back inside when its right or bottom edge would pass the monitor's.
QPoint KeepOnMonitor(QPoint Pos, const QSize& Size, const QRect& Monitor);

// Beside the marked word: Horizontal puts the dialog's left at the word's
// left (moved left when the dialog would pass the monitor's right edge);
// Vertical puts its top at the word's bottom, or its bottom at the word's top
// when it does not fit below. Then kept on the monitor.
QPoint PlaceNearWord(const QRect& Dialog, const QRect& Word, const QRect& Monitor, bool Horizontal, bool Vertical);

// Beside the checked control: below it (left-aligned), right of it
// (top-aligned), above it, left of it, the first place where the dialog fits
// on the monitor; none when it fits nowhere.
std::optional<QPoint> PlaceBesideControl(const QSize& Dialog, const QRect& Control, const QRect& Monitor);

}  // namespace scrivona
