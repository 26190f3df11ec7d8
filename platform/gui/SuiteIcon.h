// The suite's icon, painted rather than loaded so that it is sharp at every
// size the desktop asks for (tray hosts use 16 to 48 pixels) and so that the
// tray animation can turn the flower frame by frame.
#pragma once

#include <QIcon>
#include <QImage>

namespace scrivona::gui {

// Number of frames of the busy animation; frame 0 is the resting icon.
inline constexpr int kSuiteIconFrames = 3;

// One frame of the icon at `size` x `size` pixels (transparent corners).
QImage suiteIconImage(int size, int frame = 0);

// One frame as an icon with the usual sizes from 16 to 256 pixels.
QIcon suiteIcon(int frame = 0);

}  // namespace scrivona::gui
