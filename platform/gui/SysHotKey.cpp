#include "SysHotKey.h"

#include "VirtualKeys.h"
#include "X11Desktop.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace scrivona::gui {

namespace {

xcb_connection_t* xcbConnection() {
    if (!x11Display()) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

TSaSysHotKey::TSaSysHotKey(QObject* parent) : QObject(parent) {}

TSaSysHotKey::~TSaSysHotKey() {
    Clear();
    if (filterInstalled_ && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

int TSaSysHotKey::Add(unsigned keyCode, unsigned modifiers) {
    Entry entry;
    entry.keyCode = keyCode;
    entry.modifiers = modifiers & (MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN);
    Grab g;
    Display* dpy = x11Display();
    if (dpy && keyCode != 0) {
        const unsigned long sym = keySymOfVirtualKey(keyCode);
        // A modifier the keyboard mapping does not carry (no key gives
        // Super) would drop out of the mask and leave the bare key grabbed
        // from every program: such an entry stays without a hotkey.
        const std::optional<unsigned> mask = xModifierMask(entry.modifiers, modifierMasks());
        if (sym && mask) {
            g.keycode = XKeysymToKeycode(dpy, sym);
            g.mask = static_cast<unsigned short>(*mask);
        }
    }
    if (g.keycode) {
        bool taken = false;  // the X server would let us grab twice; Windows refuses the second
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].registered && grabs_[i].keycode == g.keycode && grabs_[i].mask == g.mask) taken = true;
        entry.registered = !taken && grab(g);
    }
    if (entry.registered && !filterInstalled_) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        filterInstalled_ = true;
    }
    entries_.push_back(entry);
    grabs_.push_back(entry.registered ? g : Grab{});
    return Count() - 1;
}

void TSaSysHotKey::Clear() {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].registered) ungrab(grabs_[i]);
    entries_.clear();
    grabs_.clear();
    if (xcb_connection_t* c = xcbConnection()) xcb_flush(c);
}

std::vector<unsigned short> TSaSysHotKey::lockVariants() const {
    const unsigned short num = static_cast<unsigned short>(modifierMasks().numLock);
    std::vector<unsigned short> v{0, LockMask};
    if (num) {
        v.push_back(num);
        v.push_back(static_cast<unsigned short>(num | LockMask));
    }
    return v;
}

bool TSaSysHotKey::grab(const Grab& g) {
    xcb_connection_t* c = xcbConnection();
    if (!c) return false;
    const xcb_window_t root = static_cast<xcb_window_t>(DefaultRootWindow(x11Display()));
    std::vector<unsigned short> done;
    for (unsigned short lock : lockVariants()) {
        // Not owner_events: every press goes to the root window, where the
        // filter below finds it, also while one of our own windows has focus.
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(c, 0, root, static_cast<uint16_t>(g.mask | lock),
                                                              g.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            std::free(error);
            // Another client holds the combination: take back what we got.
            for (unsigned short d : done) xcb_ungrab_key(c, g.keycode, root, static_cast<uint16_t>(g.mask | d));
            xcb_flush(c);
            return false;
        }
        done.push_back(lock);
    }
    return true;
}

void TSaSysHotKey::ungrab(const Grab& g) {
    xcb_connection_t* c = xcbConnection();
    if (!c) return;
    const xcb_window_t root = static_cast<xcb_window_t>(DefaultRootWindow(x11Display()));
    for (unsigned short lock : lockVariants()) xcb_ungrab_key(c, g.keycode, root, static_cast<uint16_t>(g.mask | lock));
}

bool TSaSysHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS) return false;
    auto* press = static_cast<xcb_key_press_event_t*>(message);
    Display* dpy = x11Display();
    if (!dpy || press->event != DefaultRootWindow(dpy)) return false;
    const ModifierMasks masks = modifierMasks();
    const unsigned relevant = ShiftMask | ControlMask | masks.alt | masks.super;
    const unsigned state = press->state & relevant;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].registered && grabs_[i].keycode == press->detail && grabs_[i].mask == state) {
            emit HotKey(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

}  // namespace scrivona::gui
