// Keystrokes sent as if the user typed them, through the XTEST extension.
// Keys are Windows virtual-key codes, modifiers MOD_* flags (VirtualKeys.h).
// Off X11, or without XTEST, nothing is sent.
#pragma once

namespace scrivona::gui {

bool SyntheticKeysAvailable();

// Presses those of Ctrl, Shift and Alt that are in `modifiers`, in that
// order, presses and releases `keyCode`, and releases the modifiers again in
// the reverse order (Alt, Shift, Ctrl). MOD_WIN is not pressed.
void SendKeyCombination(unsigned keyCode, unsigned modifiers);

// Releases the key `keyCode` where it is down; for Shift, Ctrl and Alt both
// the left and the right key.
void SendKeyUp(unsigned keyCode);

// Whether any of Shift, Ctrl, Alt or Super is down on the keyboard.
bool ModifierKeysDown();

// Ends an active keyboard grab of this program. Pressing a hotkey starts
// one, which lasts until its key is released; while it lasts, keystrokes
// (the synthetic ones too) come to this program instead of the window that
// has the focus.
void EndKeyboardGrab();

}  // namespace scrivona::gui
