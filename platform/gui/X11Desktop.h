// The few things the programs ask of an X11 desktop that Qt does not offer:
// which window is active, and bringing a window to the front even when the
// window manager's focus-stealing prevention would keep it behind.
// Every function works (doing what Qt alone can) on other platforms too.
#pragma once

class QWidget;
typedef struct _XDisplay Display;

namespace scrivona::gui {

// The X display of the running QGuiApplication, or nullptr when the program
// does not run on X11 (offscreen, Wayland).
Display* x11Display();

// The window the window manager reports as active (_NET_ACTIVE_WINDOW), or 0.
unsigned long activeWindowId();

// Shows, raises and activates the top-level window of `widget`. On X11 the
// request goes to the window manager as a pager's request, which window
// managers honour even when focus-stealing prevention would refuse the
// application's own. Returns whether the window is the active one afterwards
// (asked of the window manager within a short wait), or, off X11, whether Qt
// considers it active.
bool forceForegroundWindow(QWidget* widget);

// Asks the window manager, as forceForegroundWindow does, to activate the
// X window `id` (of any program) and waits a moment for it; answers whether
// it is the active window afterwards. False off X11.
bool activateWindow(unsigned long id);

// The X server's current time, for requests that carry the time of the
// user's action (a window manager refuses focus changes with an old time);
// 0 (CurrentTime) off X11.
unsigned long serverTime();

// While one lives, every top-level window the program shows is brought to the
// front as the user's request, once the window manager has mapped it. The
// program acts on a hotkey, a tray click or a clipboard change while another
// program has the focus; a window manager that prevents focus stealing would
// otherwise keep the windows it opens behind that program. Menus and tool
// tips are left alone. Scopes may nest; on other platforms it does nothing.
class TForegroundScope {
public:
    TForegroundScope();
    ~TForegroundScope();
    TForegroundScope(const TForegroundScope&) = delete;
    TForegroundScope& operator=(const TForegroundScope&) = delete;
};

// Whether some program owns the clipboard (the CLIPBOARD selection). After the
// clipboard was cleared it has no owner until a program copies again. Off
// X11: whether the clipboard holds data.
bool clipboardHasOwner();

// Whether the PRIMARY selection (the highlighted text) belongs to the
// program of the X window `window`: its owner is a window of the same X
// client, or of the same process as far as _NET_WM_PID tells. False when
// the selection has no owner or `window` is 0; true off X11.
bool primarySelectionBelongsTo(unsigned long window);

// Whether a clipboard manager runs, which takes over the clipboard's contents
// when the program owning them ends.
bool clipboardManagerRunning();

}  // namespace scrivona::gui
