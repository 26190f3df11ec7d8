#include "SyntheticKeys.h"

#include "VirtualKeys.h"
#include "X11Desktop.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <initializer_list>
#include <vector>

namespace scrivona::gui {

namespace {

Display* xtestDisplay() {
    Display* dpy = x11Display();
    if (!dpy) return nullptr;
    static Display* checked = nullptr;
    static bool present = false;
    if (checked != dpy) {
        int event = 0, error = 0, major = 0, minor = 0;
        present = XTestQueryExtension(dpy, &event, &error, &major, &minor);
        checked = dpy;
    }
    return present ? dpy : nullptr;
}

std::vector<KeySym> keySymsOf(unsigned vk) {
    switch (vk) {
        case VK_SHIFT: return {XK_Shift_L, XK_Shift_R};
        case VK_CONTROL: return {XK_Control_L, XK_Control_R};
        case VK_MENU: return {XK_Alt_L, XK_Alt_R, XK_Meta_L, XK_Meta_R};
        default:
            if (const unsigned long sym = keySymOfVirtualKey(vk)) return {sym};
            return {};
    }
}

bool isDown(const char keys[32], KeyCode code) { return code && (keys[code / 8] & (1 << (code % 8))); }

void fake(Display* dpy, unsigned vk, bool press) {
    const unsigned long sym = keySymOfVirtualKey(vk);
    if (!sym) return;
    if (const KeyCode code = XKeysymToKeycode(dpy, sym)) XTestFakeKeyEvent(dpy, code, press, CurrentTime);
}

}  // namespace

bool SyntheticKeysAvailable() { return xtestDisplay() != nullptr; }

void SendKeyCombination(unsigned keyCode, unsigned modifiers) {
    Display* dpy = xtestDisplay();
    if (!dpy) return;
    const struct {
        unsigned flag, vk;
    } order[] = {{MOD_CONTROL, VK_CONTROL}, {MOD_SHIFT, VK_SHIFT}, {MOD_ALT, VK_MENU}};
    for (const auto& m : order)
        if (modifiers & m.flag) fake(dpy, m.vk, true);
    fake(dpy, keyCode, true);
    fake(dpy, keyCode, false);
    for (int i = 2; i >= 0; --i)
        if (modifiers & order[i].flag) fake(dpy, order[i].vk, false);
    XFlush(dpy);
}

void SendKeyUp(unsigned keyCode) {
    Display* dpy = xtestDisplay();
    if (!dpy) return;
    char keys[32] = {};
    XQueryKeymap(dpy, keys);
    for (KeySym sym : keySymsOf(keyCode)) {
        const KeyCode code = XKeysymToKeycode(dpy, sym);
        if (isDown(keys, code)) XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    }
    XFlush(dpy);
}

bool ModifierKeysDown() {
    Display* dpy = x11Display();
    if (!dpy) return false;
    char keys[32] = {};
    XQueryKeymap(dpy, keys);
    for (KeySym sym : {XK_Shift_L, XK_Shift_R, XK_Control_L, XK_Control_R, XK_Alt_L, XK_Alt_R, XK_Meta_L, XK_Meta_R,
                       XK_Super_L, XK_Super_R})
        if (isDown(keys, XKeysymToKeycode(dpy, sym))) return true;
    return false;
}

void EndKeyboardGrab() {
    if (Display* dpy = x11Display()) {
        XUngrabKeyboard(dpy, CurrentTime);
        XFlush(dpy);
    }
}

}  // namespace scrivona::gui
