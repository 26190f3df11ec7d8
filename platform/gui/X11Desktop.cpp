#include "X11Desktop.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace scrivona::gui {

Display* x11Display() {
    auto* app = qGuiApp;
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

unsigned long activeWindowId() {
    Display* dpy = x11Display();
    if (!dpy) return 0;
    const Atom prop = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long window = 0;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), prop, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (type == XA_WINDOW && format == 32 && count == 1) window = reinterpret_cast<unsigned long*>(data)[0];
        XFree(data);
    }
    return window;
}

bool forceForegroundWindow(QWidget* widget) {
    if (!widget) return false;
    QWidget* top = widget->window();
    if (top->isMinimized()) top->showNormal();
    if (!top->isVisible()) top->show();
    top->raise();
    top->activateWindow();

    Display* dpy = x11Display();
    if (!dpy) return top->isActiveWindow();

    return activateWindow(static_cast<unsigned long>(top->winId()));
}

bool activateWindow(unsigned long id) {
    Display* dpy = x11Display();
    if (!dpy || !id) return false;
    // _NET_ACTIVE_WINDOW with source indication 2 (a pager, acting for the
    // user): honoured by window managers that apply focus-stealing prevention
    // to ordinary applications' requests.
    const Window window = static_cast<Window>(id);
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.serial = 0;
    ev.xclient.send_event = True;
    ev.xclient.display = dpy;
    ev.xclient.window = window;
    ev.xclient.message_type = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = 2;
    ev.xclient.data.l[1] = CurrentTime;
    ev.xclient.data.l[2] = 0;
    XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    XFlush(dpy);

    // The window manager answers asynchronously; give it a moment, serving
    // events meanwhile.
    const QDeadlineTimer deadline(500);
    while (!deadline.hasExpired()) {
        if (activeWindowId() == window) return true;
        QEventLoop wait;
        QTimer::singleShot(5, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return activeWindowId() == window;
}

namespace {

bool selectionHasOwner(const char* selection) {
    Display* dpy = x11Display();
    if (!dpy) return false;
    return XGetSelectionOwner(dpy, XInternAtom(dpy, selection, False)) != None;
}

// The process that created an X window, as its _NET_WM_PID says; 0 when
// the window does not say.
unsigned long windowProcess(Display* dpy, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long pid = 0;
    if (XGetWindowProperty(dpy, window, XInternAtom(dpy, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1) pid = reinterpret_cast<unsigned long*>(data)[0];
        XFree(data);
    }
    return pid;
}

}  // namespace

bool primarySelectionBelongsTo(unsigned long window) {
    Display* dpy = x11Display();
    if (!dpy) return true;  // nothing to ask: the selection is what Qt gives
    if (!window) return false;
    const Window owner = XGetSelectionOwner(dpy, XA_PRIMARY);
    if (owner == None) return false;
    // The server gives every client a range of resource ids that differ
    // only in the bits of the id mask: the same range is the same client.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* c = x11 ? x11->connection() : nullptr) {
        const unsigned long clientBits = ~static_cast<unsigned long>(xcb_get_setup(c)->resource_id_mask);
        if ((owner & clientBits) == (window & clientBits)) return true;
    }
    // A program with more than one connection: the same process.
    const unsigned long ownerPid = windowProcess(dpy, owner);
    return ownerPid != 0 && ownerPid == windowProcess(dpy, static_cast<Window>(window));
}

bool clipboardHasOwner() {
    if (x11Display()) return selectionHasOwner("CLIPBOARD");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && !data->formats().isEmpty();
}

bool clipboardManagerRunning() { return selectionHasOwner("CLIPBOARD_MANAGER"); }

}  // namespace scrivona::gui
