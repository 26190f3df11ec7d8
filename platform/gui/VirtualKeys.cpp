/*
 * Maps Windows virtual-key codes to X keysyms, first by contiguous ranges and then by single
 * codes. It also finds which X modifier bits the display's keyboard mapping gives to Alt, Super
 * and NumLock, and uses those bits to turn a hotkey's MOD_* flags into an X modifier mask.
 */
#include "VirtualKeys.h"

#include "X11Desktop.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace scrivona::gui {

unsigned long keySymOfVirtualKey(unsigned vk) {
    // These ranges rely on consecutive keysyms. For example, 'C' (67) gives XK_a + 2, which is
    // XK_c; code 100 gives XK_KP_4; code 115 gives XK_F1 + 3, which is XK_F4.
    if (vk >= '0' && vk <= '9') return XK_0 + (vk - '0');
    if (vk >= 'A' && vk <= 'Z') return XK_a + (vk - 'A');
    if (vk >= 96 && vk <= 105) return XK_KP_0 + (vk - 96);
    if (vk >= 112 && vk <= 135) return XK_F1 + (vk - 112);
    switch (vk) {
        case 8: return XK_BackSpace;
        case 9: return XK_Tab;
        case 13: return XK_Return;
        case VK_SHIFT: return XK_Shift_L;
        case VK_CONTROL: return XK_Control_L;
        case VK_MENU: return XK_Alt_L;
        case 19: return XK_Pause;
        case 20: return XK_Caps_Lock;
        case 27: return XK_Escape;
        case 32: return XK_space;
        case 33: return XK_Prior;
        case 34: return XK_Next;
        case 35: return XK_End;
        case 36: return XK_Home;
        case 37: return XK_Left;
        case 38: return XK_Up;
        case 39: return XK_Right;
        case 40: return XK_Down;
        case 44: return XK_Print;
        case 45: return XK_Insert;
        case 46: return XK_Delete;
        case VK_LWIN: return XK_Super_L;
        case VK_RWIN: return XK_Super_R;
        case 93: return XK_Menu;
        case 106: return XK_KP_Multiply;
        case 107: return XK_KP_Add;
        case 109: return XK_KP_Subtract;
        case 110: return XK_KP_Decimal;
        case 111: return XK_KP_Divide;
        case 144: return XK_Num_Lock;
        case 145: return XK_Scroll_Lock;
        case 186: return XK_semicolon;
        case 187: return XK_equal;
        case 188: return XK_comma;
        case 189: return XK_minus;
        case 190: return XK_period;
        case 191: return XK_slash;
        case 192: return XK_grave;
        case 219: return XK_bracketleft;
        case 220: return XK_backslash;
        case 221: return XK_bracketright;
        case 222: return XK_apostrophe;
        default: return 0;
    }
}

ModifierMasks modifierMasks() {
    ModifierMasks masks;
    Display* dpy = x11Display();
    // With no display, or no modifier map, the default masks (Mod1 and Mod4) are returned
    // unchanged.
    if (!dpy) return masks;
    XModifierKeymap* map = XGetModifierMapping(dpy);
    if (!map) return masks;
    auto maskOf = [&](KeySym sym) -> unsigned {
        const KeyCode code = XKeysymToKeycode(dpy, sym);
        if (!code) return 0;
        // modifiermap holds eight rows of max_keypermod keycodes, and a row's index is its
        // modifier bit. So if the keycode of Alt_L sits in row 3, the result is 1 << 3, which is
        // Mod1Mask.
        for (int mod = 0; mod < 8; ++mod)
            for (int k = 0; k < map->max_keypermod; ++k)
                if (map->modifiermap[mod * map->max_keypermod + k] == code) return 1u << mod;
        return 0;
    };
    // Alt falls back to Meta_L when the mapping gives Alt_L to no modifier, and Super falls back
    // to Super_R in the same way.
    masks.alt = maskOf(XK_Alt_L) ? maskOf(XK_Alt_L) : maskOf(XK_Meta_L);
    masks.super = maskOf(XK_Super_L) ? maskOf(XK_Super_L) : maskOf(XK_Super_R);
    masks.numLock = maskOf(XK_Num_Lock);
    XFreeModifiermap(map);
    return masks;
}

std::optional<unsigned> xModifierMask(unsigned modifiers, const ModifierMasks& masks) {
    if (((modifiers & MOD_ALT) && !masks.alt) || ((modifiers & MOD_WIN) && !masks.super)) return std::nullopt;
    unsigned mask = 0;
    if (modifiers & MOD_SHIFT) mask |= ShiftMask;
    if (modifiers & MOD_CONTROL) mask |= ControlMask;
    if (modifiers & MOD_ALT) mask |= masks.alt;
    if (modifiers & MOD_WIN) mask |= masks.super;
    return mask;
}

}  // namespace scrivona::gui
