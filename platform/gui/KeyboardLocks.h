// Whether Caps Lock and Num Lock are on (X11; both off elsewhere).
#pragma once

namespace scrivona::gui {

struct TKeyboardLocks {
    bool CapsLock = false;
    bool NumLock = false;
};

TKeyboardLocks KeyboardLocks();

}  // namespace scrivona::gui
