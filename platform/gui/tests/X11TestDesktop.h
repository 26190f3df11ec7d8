// What the x11 tests do as a user of the desktop: real clicks and key presses
// through the XTest extension, the windows' titles and owners as the window
// manager sees them, and other programs of the desktop (zenity's GTK entry)
// started and waited for until their window is active.
#pragma once

#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros (None, Bool) would clash with.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <initializer_list>
#include <iterator>

namespace scrivona::testing {

// Real left clicks at a point of the screen.
inline void clickAt(const QPoint& p, int clicks = 1) {
    Display* dpy = gui::x11Display();
    ASSERT_NE(dpy, nullptr);
    XTestFakeMotionEvent(dpy, -1, p.x(), p.y(), CurrentTime);
    for (int i = 0; i < clicks; ++i) {
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    }
    XFlush(dpy);
}

// Real left clicks in the middle of a widget.
inline void clickOn(QWidget* w, int clicks = 1) { clickAt(w->mapToGlobal(w->rect().center()), clicks); }

// Keys pressed together as the user would: down in order, up in reverse.
inline void pressKeys(std::initializer_list<KeySym> keys) {
    Display* dpy = gui::x11Display();
    ASSERT_NE(dpy, nullptr);
    for (KeySym k : keys) XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, k), True, CurrentTime);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, *it), False, CurrentTime);
    XFlush(dpy);
}

// Types Latin-1 text key by key (a Latin-1 keysym is its character code).
inline void typeText(const QString& text) {
    for (QChar c : text) pressKeys({static_cast<KeySym>(c.unicode())});
}

// The process that owns an X window (_NET_WM_PID), or 0.
inline qint64 windowPid(unsigned long window) {
    Display* dpy = gui::x11Display();
    if (!dpy || !window) return 0;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    qint64 pid = 0;
    if (XGetWindowProperty(dpy, window, XInternAtom(dpy, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success &&
        data) {
        if (format == 32 && count == 1) pid = static_cast<qint64>(reinterpret_cast<unsigned long*>(data)[0]);
        XFree(data);
    }
    return pid;
}

// The title of an X window (_NET_WM_NAME), or empty.
inline QString windowTitle(unsigned long window) {
    Display* dpy = gui::x11Display();
    if (!dpy || !window) return {};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString title;
    if (XGetWindowProperty(dpy, window, XInternAtom(dpy, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(dpy, "UTF8_STRING", False), &type, &format, &count, &after, &data) == Success &&
        data) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        XFree(data);
    }
    return title;
}

// Another program of the desktop, started for a test and waited for until
// its window is the active one.
class DesktopProgram {
public:
    DesktopProgram(const QString& program, const QStringList& args) {
        process.start(program, args);
        started = process.waitForStarted(5000) &&
                  waitFor([&] { return windowPid(gui::activeWindowId()) == process.processId(); }, 15000);
        window = gui::activeWindowId();
    }
    ~DesktopProgram() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    QProcess process;
    bool started = false;
    unsigned long window = 0;
};

// zenity's text entry: a GTK entry field whose text is all selected when the
// dialog opens, and which prints its text when the user presses Return.
class ZenityEntry : public DesktopProgram {
public:
    explicit ZenityEntry(const QString& text)
        : DesktopProgram(QStringLiteral("zenity"),
                         {"--entry", "--title=Entry", "--text=Text:", "--entry-text=" + text}) {
        // Ready once the entry has the focus and its text selected: GTK then
        // offers the text as the PRIMARY selection.
        started = started &&
                  waitFor([&] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == text; }, 15000);
    }

    // The entry with a part of its text selected (`length` characters from
    // `start`), the way a user selects with the keyboard.
    ZenityEntry(const QString& text, int start, int length) : ZenityEntry(text) {
        if (!started) return;
        // GTK drops keys that come before it has taken the focus in: select
        // again until the selection is the part.
        const QString part = text.mid(start, length);
        started = false;
        for (int attempt = 0; attempt < 10 && !started; ++attempt) {
            pressKeys({XK_Home});
            for (int i = 0; i < start; ++i) pressKeys({XK_Right});
            for (int i = 0; i < length; ++i) pressKeys({XK_Shift_L, XK_Right});
            started = waitFor([&] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == part; }, 500);
        }
        if (!started)
            ADD_FAILURE() << "selected: " << QGuiApplication::clipboard()->text(QClipboard::Selection).toStdString();
    }

    // Presses Return and answers what the entry held.
    QString finish() {
        gui::activateWindow(window);
        pressKeys({XK_Return});
        if (!process.waitForFinished(10000)) return QStringLiteral("<no answer>");
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
};

}  // namespace scrivona::testing
