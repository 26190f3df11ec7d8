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

}  // namespace

bool clipboardHasOwner() {
    if (x11Display()) return selectionHasOwner("CLIPBOARD");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && !data->formats().isEmpty();
}

bool clipboardManagerRunning() { return selectionHasOwner("CLIPBOARD_MANAGER"); }

}  // namespace scrivona::gui
