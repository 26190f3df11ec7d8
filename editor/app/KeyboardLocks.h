// Whether Caps Lock and Num Lock are on, asked of the X server's keyboard
// indicators; false where the program does not run on X11.
#pragma once

namespace scrivona {

bool CapsLockOn();
bool NumLockOn();

}  // namespace scrivona
