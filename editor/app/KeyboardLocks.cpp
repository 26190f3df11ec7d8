#include "editor/app/KeyboardLocks.h"

#include "platform/gui/X11Desktop.h"

#include <X11/XKBlib.h>

namespace scrivona {

namespace {
// The indicator bits of the core keyboard: Caps Lock is the first, Num Lock the second.
bool indicator(unsigned mask) {
    Display* display = gui::x11Display();
    if (!display) return false;
    unsigned state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success) return false;
    return (state & mask) != 0;
}
}  // namespace

bool CapsLockOn() { return indicator(1u); }
bool NumLockOn() { return indicator(2u); }

}  // namespace scrivona
