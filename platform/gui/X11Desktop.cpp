#include "X11Desktop.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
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
    ev.xclient.data.l[1] = static_cast<long>(serverTime());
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

unsigned long serverTime() {
    Display* dpy = x11Display();
    if (!dpy) return CurrentTime;
    // A property change on a window of a connection of our own: the server
    // stamps its notification with the current time. Qt's connection is not
    // used, so that none of its events is taken from it.
    static Display* own = XOpenDisplay(DisplayString(dpy));
    if (!own) return CurrentTime;
    static const Window probe = [] {
        const Window w = XCreateSimpleWindow(own, DefaultRootWindow(own), -10, -10, 1, 1, 0, 0, 0);
        XSelectInput(own, w, PropertyChangeMask);
        return w;
    }();
    static const Atom stamp = XInternAtom(own, "_SCRIVONA_TIME_STAMP", False);
    XChangeProperty(own, probe, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(own, probe, PropertyChangeMask, &event);
    return event.xproperty.time;
}

namespace {

// Brings each top-level window shown while a TForegroundScope lives to the
// front once the window manager has mapped it.
class TForegroundKeeper : public QObject {
public:
    int depth = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow()) return false;
        switch (widget->windowType()) {
            case Qt::Popup:
            case Qt::ToolTip:
            case Qt::SplashScreen:
            case Qt::Desktop: return false;
            default: break;
        }
        activateWhenMapped(widget, QDeadlineTimer(kMapWaitMs));
        return false;
    }

private:
    static constexpr int kMapWaitMs = 3000;

    // A window manager answers only for a window it has mapped; the wait
    // serves events meanwhile (a modal window's own loop runs).
    static void activateWhenMapped(QPointer<QWidget> widget, QDeadlineTimer deadline) {
        if (!widget || !widget->isVisible() || deadline.hasExpired()) return;
        QWindow* window = widget->windowHandle();
        if (!window || !window->isExposed()) {
            QTimer::singleShot(10, widget, [widget, deadline] { activateWhenMapped(widget, deadline); });
            return;
        }
        // Asked even when the window seems active already: the window
        // manager may have focused it only for a moment, as a new window,
        // before its focus-stealing rules give the focus back.
        activateWindow(static_cast<unsigned long>(widget->winId()));
    }
};

TForegroundKeeper* foregroundKeeper() {
    static auto* keeper = new TForegroundKeeper;  // lives as long as the program
    return keeper;
}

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

TForegroundScope::TForegroundScope() {
    if (!x11Display()) return;
    TForegroundKeeper* keeper = foregroundKeeper();
    if (keeper->depth++ == 0) qApp->installEventFilter(keeper);
}

TForegroundScope::~TForegroundScope() {
    if (!x11Display()) return;
    TForegroundKeeper* keeper = foregroundKeeper();
    if (--keeper->depth == 0) qApp->removeEventFilter(keeper);
}

}  // namespace scrivona::gui
