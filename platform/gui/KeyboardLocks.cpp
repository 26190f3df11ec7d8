#include "platform/gui/KeyboardLocks.h"

#include "platform/gui/X11Desktop.h"

// Xlib after every other header: its macros clash with Qt's names.
#include <X11/XKBlib.h>

namespace scrivona::gui {

TKeyboardLocks KeyboardLocks() {
    TKeyboardLocks locks;
    Display* display = gui::x11Display();
    if (!display) return locks;
    unsigned state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success) return locks;
    // Indicator 0 is Caps Lock and 1 Num Lock on the core keyboard.
    locks.CapsLock = state & 1;
    locks.NumLock = state & 2;
    return locks;
}

}  // namespace scrivona::gui
