// The suite names keys by Windows virtual-key codes (the stored hotkeys and
// the keystrokes the hub sends use them); X11 names them by keysyms. This
// maps the one to the other, and names the modifier flags of a hotkey.
#pragma once

#include <optional>

namespace scrivona::gui {

// Modifier flags of a system-wide hotkey, with the values Windows gives them.
enum HotKeyModifier : unsigned {
    MOD_ALT = 1,
    MOD_CONTROL = 2,
    MOD_SHIFT = 4,
    MOD_WIN = 8,
};

// Virtual-key codes the hub sends on its own.
enum VirtualKey : unsigned {
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,  // Alt
    VK_LWIN = 91,
    VK_RWIN = 92,
};

// The X keysym of a virtual-key code, or 0 when the code names no key this
// mapping knows. Letters give their lower-case keysym, the keypad keys their
// NumLock-off-independent keypad keysyms (XK_KP_0...), the punctuation keys
// those of the US layout; Shift, Ctrl, Alt give their left-hand keys.
unsigned long keySymOfVirtualKey(unsigned vk);

// The X modifier masks that carry Alt, Super ("Win") and NumLock in the
// keyboard mapping of the display (Mod1, Mod4 and none when it cannot be
// asked). A mask is 0 when the mapping gives that key to no modifier.
struct ModifierMasks {
    unsigned alt = 1u << 3;
    unsigned super = 1u << 6;
    unsigned numLock = 0;
};
ModifierMasks modifierMasks();
// The X modifier mask of a set of MOD_* flags, or nullopt when one of the
// flags has no modifier in the mapping (the mask would leave it out and
// stand for fewer keys than asked for).
std::optional<unsigned> xModifierMask(unsigned modifiers, const ModifierMasks& masks);

}  // namespace scrivona::gui
