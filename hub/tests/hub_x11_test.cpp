// Verbloom on a real X server with a window manager and a tray host
// (scripts/with-desktop under xvfb-run): the tray icon, the system-wide
// hotkeys, and the capture of text from other programs (zenity's GTK entry,
// xterm) with the write-back.
#include "hub/VerbloomWindow.h"
#include "hub/tests/HubFixture.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "shared/Suite.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

// After every other header: it brings Xlib, whose macros (None, Bool) clash
// with names in Qt and gtest.
#include "platform/gui/tests/X11TestDesktop.h"

#include <X11/Xutil.h>

#include <initializer_list>
#include <vector>

using namespace scrivona;
using scrivona::testing::clickAt;
using scrivona::testing::DesktopProgram;
using scrivona::testing::ModalCloser;
using scrivona::testing::pressKeys;
using scrivona::testing::TempEnvironment;
using scrivona::testing::typeText;
using scrivona::testing::waitFor;
using scrivona::testing::windowPid;
using scrivona::testing::windowTitle;
using scrivona::testing::ZenityEntry;

namespace {

constexpr RegRoot kUser = RegRoot::CurrentUser;

// A hub on a fresh settings store, with a program folder holding the data
// files the actions check for, and test actions in place of the engine
// windows.
class HubOnDesktop : public hubtest::DesktopHub {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DesktopHub::SetUp());
        for (const char* file : {"Thesaurus.qxt", "definitions.ydd"}) {
            QFile f(app(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    void start() {
        Hub::start();
        frm->StartNewHub = [this] { ++restarts; };
        THubEngines engines;
        engines.SpellViewerCheckClipboard = [this](TDataManagedSpelling*, const TSpellViewerOptions&) {
            const QString text = QGuiApplication::clipboard()->text();
            seen << "spell:" + text;
            showOwnWindow();
            QGuiApplication::clipboard()->setText(QString(text).replace("Teh", "The").replace("teh", "the"));
            return true;
        };
        engines.ThesaurusLookupWord = [this](TDataManagedThesaurus*, const QString& word) {
            seen << "thesaurus:" + word;
            showOwnWindow();
            return thesaurusAnswer;
        };
        engines.DefinitionsExecute = [this](TDataManagedDefinitions*, const QString& word,
                                            const QString&) -> std::optional<QString> {
            seen << "definitions:" + word;
            showOwnWindow();
            return definitionsAnswer;
        };
        frm->SetEngines(engines);
    }
    // The engine windows take the focus while they show, as the real ones do.
    void showOwnWindow() {
        QDialog window;
        window.setWindowTitle("engine window");
        window.resize(200, 80);
        QTimer::singleShot(0, &window, [&window] { gui::forceForegroundWindow(&window); });
        QTimer::singleShot(150, &window, &QDialog::accept);
        window.exec();
    }

    QStringList seen;
    QString thesaurusAnswer;
    std::optional<QString> definitionsAnswer;
    int restarts = 0;
};

}  // namespace

TEST(HubOnX11, TheTrayIconAppearsAndAClickReachesItsMouseAction) {
    TempEnvironment env;
    OverrideAppDir(env.str());
    SettingsStore store(env.str("registry.db"));
    store.writeDWord(RegRoot::CurrentUser, kSuiteOptionsKey, "OnSingleClick", moShowPopupMenu);
    TSuiteServices services(store);
    TfrmVerbloom frm(store);

    ASSERT_TRUE(waitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }))
        << "no tray host: run under scripts/with-desktop";
    // The icon is embedded into the tray host (trayer, at the bottom right)
    // shortly after it is shown; until then it sits at the origin.
    ASSERT_TRUE(waitFor([&] {
        const QRect g = frm.CoolTrayIcon1->Geometry();
        return !g.isEmpty() && g.topLeft() != QPoint(0, 0);
    }));
    const QPoint icon = frm.CoolTrayIcon1->Geometry().center();

    // The single-click action here shows the menu where the mouse is.
    clickAt(icon);
    ASSERT_TRUE(waitFor([&] { return frm.pmtMain->isVisible(); }));
    EXPECT_LE((frm.pmtMain->geometry().center() - icon).manhattanLength(),
              frm.pmtMain->width() + frm.pmtMain->height());
    frm.pmtMain->hide();

    // While busy the same click does nothing: once the icon has told it
    // apart from a double click and reported it, no menu has come.
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    frm.SetWorking();
    QSignalSpy clicks(frm.CoolTrayIcon1, &gui::TCoolTrayIcon::Click);
    QSignalSpy doubleClicks(frm.CoolTrayIcon1, &gui::TCoolTrayIcon::DblClick);
    clickAt(icon);
    ASSERT_TRUE(waitFor([&] { return clicks.count() + doubleClicks.count() > 0; })) << "the click did not arrive";
    QCoreApplication::processEvents();
    EXPECT_FALSE(frm.pmtMain->isVisible());
    frm.SetIdle();
    OverrideAppDir(std::nullopt);
}

TEST(HubOnX11, ForceForegroundWindowMakesAWindowTheActiveOne) {
    QWidget first, second;
    first.setWindowTitle("first");
    second.setWindowTitle("second");
    first.resize(200, 100);
    second.resize(200, 100);
    first.show();
    second.show();
    // The window manager gives the focus to the newest window; let it finish.
    ASSERT_TRUE(waitFor([&] { return gui::activeWindowId() == second.winId(); }));
    EXPECT_TRUE(gui::forceForegroundWindow(&first));
    EXPECT_EQ(gui::activeWindowId(), first.winId());
    EXPECT_TRUE(gui::forceForegroundWindow(&second));
    EXPECT_EQ(gui::activeWindowId(), second.winId());
}

namespace {

// Every window of the X server, the root's children first.
std::vector<Window> allWindows(Display* dpy, Window top) {
    std::vector<Window> out{top};
    for (std::size_t i = 0; i < out.size(); ++i) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(dpy, out[i], &root, &parent, &children, &count)) continue;
        out.insert(out.end(), children, children + count);
        if (children) XFree(children);
    }
    return out;
}

QString windowClass(Display* dpy, Window w) {
    XClassHint hint{};
    if (!XGetClassHint(dpy, w, &hint)) return {};
    const QString name = QString::fromLatin1(hint.res_name) + '/' + QString::fromLatin1(hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

bool viewable(Display* dpy, Window w) {
    XWindowAttributes a{};
    return XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable;
}

// The tray icons of Verbloom embedded in the tray host (trayer's panel).
int verbloomTrayIcons(Display* dpy) {
    int icons = 0;
    for (Window panel : allWindows(dpy, DefaultRootWindow(dpy)))
        if (windowClass(dpy, panel).endsWith("/trayer"))
            for (Window w : allWindows(dpy, panel))
                if (w != panel && windowClass(dpy, w).startsWith("verbloom/")) ++icons;
    return icons;
}

}  // namespace

// A second verbloom hands over to the running one and ends: the first opens
// its options window (titled "Options — Scrivona" by Qt), and the tray keeps
// one icon.
TEST(HubOnX11, ASecondVerbloomOpensTheFirstOnesOptionsAndEnds) {
    Display* dpy = gui::x11Display();
    ASSERT_NE(dpy, nullptr) << "run under xvfb-run with scripts/with-desktop";
    TempEnvironment env;
    const QString program = qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + "/verbloom";
    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    const auto cleanup = qScopeGuard([&] {
        first.terminate();
        if (!first.waitForFinished(10000)) first.kill();
    });
    ASSERT_TRUE(waitFor([&] { return verbloomTrayIcons(dpy) == 1; }, 15000)) << "no tray icon of the first verbloom";
    const auto optionsShown = [&] {
        for (Window w : allWindows(dpy, DefaultRootWindow(dpy)))
            if (windowPid(w) == first.processId() &&
                windowTitle(w).section(QStringLiteral(" \u2014 "), 0, 0) == "Options" && viewable(dpy, w))
                return true;
        return false;
    };
    EXPECT_FALSE(optionsShown());

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(program, {});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(waitFor(optionsShown, 10000)) << "the first verbloom shows no options window";
    EXPECT_EQ(verbloomTrayIcons(dpy), 1);
    EXPECT_EQ(first.state(), QProcess::Running);
}

// A point on the title bar the window manager put over `window`.
QPoint titleBarPoint(Display* dpy, Window window) {
    Window root = 0, child = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(dpy, window, &root, &x, &y, &width, &height, &border, &depth);
    XTranslateCoordinates(dpy, window, root, 0, 0, &x, &y, &child);
    long top = 20;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, window, XInternAtom(dpy, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success &&
        data) {
        if (format == 32 && count == 4) top = reinterpret_cast<long*>(data)[2];
        XFree(data);
    }
    return {x + static_cast<int>(width) / 3, y - static_cast<int>(top) / 2};
}

// The requests to activate a window that programs send the window manager
// (client messages to the root window, which every client selecting
// SubstructureNotify there receives too), seen on a connection of its own.
class ActivationRequests {
public:
    struct Request {
        unsigned long window;
        long source;
        unsigned long time;
    };
    ActivationRequests() : dpy_(XOpenDisplay(DisplayString(gui::x11Display()))) {
        if (!dpy_) return;
        activeWindow_ = XInternAtom(dpy_, "_NET_ACTIVE_WINDOW", False);
        XSelectInput(dpy_, DefaultRootWindow(dpy_), SubstructureNotifyMask);
        XSync(dpy_, False);
    }
    ~ActivationRequests() {
        if (dpy_) XCloseDisplay(dpy_);
    }
    // The requests that arrived so far.
    std::vector<Request> take() {
        std::vector<Request> out;
        if (!dpy_) return out;
        XSync(dpy_, False);
        while (XPending(dpy_)) {
            XEvent event;
            XNextEvent(dpy_, &event);
            if (event.type == ClientMessage && event.xclient.message_type == activeWindow_)
                out.push_back({event.xclient.window, event.xclient.data.l[0],
                               static_cast<unsigned long>(event.xclient.data.l[1])});
        }
        return out;
    }

private:
    Display* dpy_;
    Atom activeWindow_ = 0;
};

// The user works in another program (types into zenity's entry and clicks
// its title bar) when a clipboard action runs: the window it opens, one that
// asks nothing of the window manager itself, still becomes the active
// window, which a window manager preventing focus stealing would not allow
// a program the user is not working in.
TEST_F(HubOnDesktop, AClipboardActionsWindowTakesTheFocusFromTheProgramInUse) {
    start();
    unsigned long opened = 0, before = 0;
    bool asked = false, focused = false;
    std::unique_ptr<ActivationRequests> requests;
    // The engine's window stays until the window manager was asked to
    // activate it as the user's agent (source 2) with the time of the request
    // rather than none, which window managers that refuse focus stealing
    // honour, and it is the active window.
    const auto plainWindow = [&] {
        QDialog window;
        window.setWindowTitle("engine window");
        window.resize(240, 90);
        QTimer::singleShot(0, &window, [&] {
            opened = window.winId();
            const auto askedFor = [&] {
                for (const auto& r : requests->take())
                    asked = asked || (r.window == opened && r.source == 2 && r.time >= before);
                return asked;
            };
            focused = waitFor([&] { return askedFor() && gui::activeWindowId() == opened; }, 5000);
            window.accept();
        });
        window.exec();
    };
    THubEngines engines;
    engines.ThesaurusLookupWord = [&](TDataManagedThesaurus*, const QString&) {
        plainWindow();
        return QString();
    };
    engines.DefinitionsExecute = [&](TDataManagedDefinitions*, const QString&,
                                     const QString&) -> std::optional<QString> {
        plainWindow();
        return std::nullopt;
    };
    frm->SetEngines(engines);

    for (const char* action : {"thesaurus", "definitions"}) {
        SCOPED_TRACE(action);
        ZenityEntry zenity("typed");
        ASSERT_TRUE(zenity.started);
        typeText(" text");
        ASSERT_TRUE(waitFor([&] { return gui::activeWindowId() == zenity.window; }));
        QGuiApplication::clipboard()->setText("word");
        clickAt(titleBarPoint(gui::x11Display(), zenity.window));
        XSync(gui::x11Display(), False);
        opened = 0;
        asked = focused = false;
        requests = std::make_unique<ActivationRequests>();
        before = gui::serverTime();
        if (QByteArray(action) == "thesaurus")
            frm->ThesClipboard(nullptr);
        else
            frm->DefinitionsClipboard(nullptr);
        ASSERT_NE(opened, 0u) << "the action opened no window";
        EXPECT_TRUE(asked) << "no activation request of the user's kind for the window";
        EXPECT_TRUE(focused) << "the active window stayed " << gui::activeWindowId();
    }
}

TEST_F(HubOnDesktop, AHotKeyReachesItsActionWhateverTheLocks) {
    start();
    QGuiApplication::clipboard()->setText("  word ");
    // Thesaurus ClipBoard: Win+F11.
    pressKeys({XK_Super_L, XK_F11});
    ASSERT_TRUE(waitFor([&] { return seen.size() == 1; })) << "the hotkey did not arrive";
    EXPECT_EQ(seen[0], "thesaurus:word");
    ASSERT_TRUE(waitFor([&] { return idle(); }));

    // With NumLock, then CapsLock as well, on.
    for (KeySym lock : {XK_Num_Lock, XK_Caps_Lock}) {
        pressKeys({lock});
        pressKeys({XK_Super_L, XK_F11});
        EXPECT_TRUE(waitFor([&] { return seen.size() == 2; })) << XKeysymToString(lock);
        ASSERT_TRUE(waitFor([&] { return idle(); }));
        seen.removeLast();
    }
    pressKeys({XK_Num_Lock});
    pressKeys({XK_Caps_Lock});

    // Other modifiers held, or none: not this hotkey. Key events reach the
    // hub in the order they were pressed, so once the press of the real
    // hotkey after them has arrived, theirs would have too.
    QSignalSpy presses(frm->SaSysHotKey1, &gui::TSaSysHotKey::HotKey);
    pressKeys({XK_Control_L, XK_Super_L, XK_F11});
    pressKeys({XK_F11});
    pressKeys({XK_Super_L, XK_F11});
    ASSERT_TRUE(waitFor([&] { return seen.size() == 2; }));
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    EXPECT_EQ(presses.count(), 1);
    seen.removeLast();

    // Busy: not even posted. A dialog of the tray menu open: dropped. Each
    // press is waited for, then the events it could have posted are served.
    const auto pressAndServe = [&](int count) {
        pressKeys({XK_Super_L, XK_F11});
        ASSERT_TRUE(waitFor([&] { return presses.count() == count; }));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    frm->SetWorking();
    pressAndServe(2);
    frm->SetIdle();
    frm->CoolTrayIcon1->SetPopupMenu(nullptr);
    pressAndServe(3);
    frm->CoolTrayIcon1->SetPopupMenu(frm->pmtMain);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(presses.count(), 3);
    EXPECT_EQ(seen.size(), 1);
}

// A keyboard mapping in which no key carries Super: a Win+ hotkey would be
// the bare key grabbed from every program. It is refused and reported like
// a combination another program holds, and the bare key stays free.
TEST_F(HubOnDesktop, WithoutASuperModifierNoBareKeyIsGrabbed) {
    Display* dpy = gui::x11Display();
    ASSERT_NE(dpy, nullptr);
    XModifierKeymap* saved = XGetModifierMapping(dpy);
    ASSERT_NE(saved, nullptr);
    XModifierKeymap* map = XGetModifierMapping(dpy);
    const KeyCode superKeys[] = {XKeysymToKeycode(dpy, XK_Super_L), XKeysymToKeycode(dpy, XK_Super_R)};
    for (int i = 0; i < 8 * map->max_keypermod; ++i)
        for (KeyCode k : superKeys)
            if (k && map->modifiermap[i] == k) map->modifiermap[i] = 0;
    ASSERT_TRUE(waitFor([&] { return XSetModifierMapping(dpy, map) == MappingSuccess; }));
    XFreeModifiermap(map);
    XSync(dpy, False);
    auto restore = qScopeGuard([&] {
        waitFor([&] { return XSetModifierMapping(dpy, saved) == MappingSuccess; });
        XFreeModifiermap(saved);
        XSync(dpy, False);
    });

    // Spell Check Selected on Ctrl+F7 keeps a modifier the mapping has.
    store.writeString(kUser, kSuiteOptionsKey, "SpellApp HotKey", "Ctrl+F7");
    start();
    const auto registered = [&](int action) { return frm->SaSysHotKey1->At(frm->HotKeyIndex[action]).registered; };
    EXPECT_TRUE(registered(haSpellApp));
    for (int action : {haThesApp, haSpellClip, haThesClip, haDefApp, haInstantSpell})
        EXPECT_FALSE(registered(action)) << action;
    EXPECT_EQ(frm->UnavailableHotKeys.size(), std::size_t{kHotKeyCount - 1});
    ASSERT_TRUE(waitFor([&] { return !frm->HotKeyNotice.isEmpty(); }));
    EXPECT_TRUE(frm->HotKeyNotice.contains("Thesaurus Selected")) << frm->HotKeyNotice.toStdString();

    // Another client can grab the bare F8 and Super+F8 (Mod4 alone): the
    // hub holds neither.
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    static bool refused = false;
    refused = false;
    XSync(other, False);
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent* e) {
        if (e->error_code == BadAccess) refused = true;
        return 0;
    });
    const KeyCode f8 = XKeysymToKeycode(other, XK_F8);
    XGrabKey(other, f8, 0, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync);
    XGrabKey(other, f8, Mod4Mask, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync);
    XSync(other, False);
    XSetErrorHandler(previous);
    XCloseDisplay(other);
    EXPECT_FALSE(refused);
}

TEST_F(HubOnDesktop, OneCombinationForTwoActionsOrHeldByAnotherProgram) {
    // Spell Check ClipBoard takes Thesaurus ClipBoard's Win+F11; Win+F8
    // (Thesaurus Selected) is held by another X client.
    store.writeString(kUser, kSuiteOptionsKey, "SpellClip HotKey", "Win+F11");
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const KeyCode f8 = XKeysymToKeycode(other, XK_F8);
    XGrabKey(other, f8, Mod4Mask, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync);
    XSync(other, False);

    start();
    const auto registered = [&](int action) { return frm->SaSysHotKey1->At(frm->HotKeyIndex[action]).registered; };
    EXPECT_TRUE(registered(haSpellClip));
    EXPECT_FALSE(registered(haThesClip));
    EXPECT_FALSE(registered(haThesApp));
    EXPECT_TRUE(registered(haSpellApp));
    EXPECT_TRUE(registered(haInstantSpell));
    for (int i = 0; i < kHotKeyCount; ++i) EXPECT_EQ(frm->HotKeyIndex[i], i);
    // One notice at start names both, and also the keys openbox keeps for
    // itself (Super+F3 and Super+F4 switch desktops there); the options
    // window marks their keys.
    EXPECT_EQ(frm->UnavailableHotKeys, (std::vector<int>{haSpellAppAll, haThesApp, haEditor2, haThesClip}));
    ASSERT_TRUE(waitFor([&] { return !frm->HotKeyNotice.isEmpty(); }));
    for (const char* name : {"Spell Check All (Super+F3)\n", "Thesaurus Selected (Super+F8)\n",
                             "Open Lexaro (Super+F4)\n", "Thesaurus ClipBoard (Super+F11)\n"})
        EXPECT_TRUE(frm->HotKeyNotice.contains(name)) << frm->HotKeyNotice.toStdString();
    const auto marked = [&](int action) {
        return frm->HotKeyControls[action].Key->property("hotKeyUnavailable").toBool();
    };
    EXPECT_TRUE(marked(haThesApp));
    EXPECT_FALSE(marked(haSpellApp));

    QGuiApplication::clipboard()->setText("clip");
    pressKeys({XK_Super_L, XK_F11});
    ASSERT_TRUE(waitFor([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0], "spell:clip");

    // Once the other program lets go, re-registering takes the key. The
    // round trip makes sure the server has dropped its grab.
    XUngrabKey(other, f8, Mod4Mask, DefaultRootWindow(other));
    XSync(other, False);
    XCloseDisplay(other);
    frm->RegisterHotKeys();
    EXPECT_TRUE(registered(haThesApp));
    EXPECT_FALSE(marked(haThesApp));
    // Cleared on restart.
    frm->RestartHub();
    EXPECT_EQ(frm->SaSysHotKey1->Count(), 0);
    EXPECT_EQ(restarts, 1);
}

// The full cycle against zenity's entry: the hotkey, the copy, the action,
// the paste over the selection, and the user's clipboard text back.
TEST_F(HubOnDesktop, CaptureReplacesTheSelectionAndRestoresTheClipboard) {
    struct Case {
        const char* name;
        bool compatibility;
        std::initializer_list<KeySym> before;  // keys pressed in the entry first
        std::initializer_list<KeySym> hotkey;
        const char* text;
        const char* expected;
        const char* seen;
    };
    const Case cases[] = {
        {"spell check selected", true, {}, {XK_Super_L, XK_F7}, "Teh cat", "The cat", "spell:Teh cat"},
        // End takes the selection away: Spell Check All selects everything first.
        {"spell check all",
         true,
         {XK_End},
         {XK_Super_L, XK_Shift_L, XK_F3},
         "teh dog ate teh",
         "the dog ate the",
         "spell:teh dog ate teh"},
        {"thesaurus selected", true, {}, {XK_Super_L, XK_F8}, "quick", "fast", "thesaurus:quick"},
        {"definitions selected", true, {}, {XK_Super_L, XK_F6}, "tree", "oak", "definitions:tree"},
        {"thesaurus, selection", false, {}, {XK_Super_L, XK_F8}, "quick", "fast", "thesaurus:quick"},
        {"spell check all, selection",
         false,
         {XK_End},
         {XK_Super_L, XK_Shift_L, XK_F3},
         "teh end",
         "the end",
         "spell:teh end"},
    };
    thesaurusAnswer = "fast";
    definitionsAnswer = "oak";
    // Openbox keeps Win+F1 to Win+F4 for its desktops.
    store.writeString(kUser, kSuiteOptionsKey, "SpellAppAll HotKey", "Win+Shift+F3");
    start();
    ModalCloser closer;  // closes the engine windows; a message would mean the capture failed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frm->WMCopyMode = !c.compatibility;
        seen.clear();
        ZenityEntry zenity(c.text);
        ASSERT_TRUE(zenity.started) << "zenity did not show its entry";
        for (KeySym k : c.before) pressKeys({k});
        QGuiApplication::clipboard()->setText("the user's own text");

        Display* dpy = gui::x11Display();
        for (KeySym k : c.hotkey) XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, k), True, CurrentTime);
        for (KeySym k : c.hotkey) XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, k), False, CurrentTime);
        XFlush(dpy);
        ASSERT_TRUE(waitFor([&] { return seen.size() == 1; }, 10000))
            << "the action did not run" << (closer.seen.isEmpty() ? "" : ": " + closer.seen.last().text.toStdString());
        EXPECT_EQ(seen[0], c.seen);
        ASSERT_TRUE(waitFor([&] { return idle(); }, 10000));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own text");
        EXPECT_EQ(zenity.finish(), c.expected);
    }
    for (const auto& m : closer.seen)
        if (m.className == "QMessageBox") ADD_FAILURE() << m.text.toStdString();
}

TEST_F(HubOnDesktop, NothingChosenLeavesTheSelectionAsItWas) {
    definitionsAnswer = std::nullopt;  // the definitions window was cancelled
    start();
    ModalCloser closer;
    ZenityEntry zenity("tree");
    ASSERT_TRUE(zenity.started);
    QGuiApplication::clipboard()->clear();
    frm->DefinitionsSelected();
    ASSERT_EQ(seen, QStringList{"definitions:tree"});
    EXPECT_TRUE(idle());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    EXPECT_EQ(zenity.finish(), "tree");
    EXPECT_TRUE(ManagedDefinitions()->CountingDown());  // released at the end
}

// Text left highlighted in one program while the user presses the hotkey in
// another: the capture of the selection does not take it. It asks about
// Compatibility Mode, as when the active program gives no text, and pastes
// nothing.
TEST_F(HubOnDesktop, ASelectionHeldByAnotherProgramIsNotCaptured) {
    start();
    frm->WMCopyMode = true;
    ModalCloser closer;
    ZenityEntry zenity("elsewhere");
    ASSERT_TRUE(zenity.started);
    DesktopProgram xterm("xterm", {"-e", "sh", "-c", "sleep 60"});
    ASSERT_TRUE(xterm.started) << "xterm did not show its window";
    ASSERT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), "elsewhere");

    pressKeys({XK_Super_L, XK_F8});  // Thesaurus Selected
    ASSERT_TRUE(waitFor([&] { return !closer.seen.isEmpty(); }, 10000));
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    EXPECT_TRUE(seen.isEmpty());
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_TRUE(closer.seen[0].text.startsWith("Thesaurus Selected could not retrieve any text"));
    EXPECT_TRUE(closer.seen[0].text.endsWith("Do you want to enable Compatibility Mode?"));
    EXPECT_TRUE(frm->WMCopyMode);  // answered No
    EXPECT_EQ(zenity.finish(), "elsewhere");
}

// xterm takes Ctrl+C for an interrupt and never copies: after two seconds
// the capture gives up with its message; spelling then restarts the hub.
TEST_F(HubOnDesktop, AnApplicationIgnoringCtrlCGivesTheTimeOut) {
    start();
    DesktopProgram xterm("xterm", {"-e", "sh", "-c", "trap '' INT; sleep 60"});
    ASSERT_TRUE(xterm.started) << "xterm did not show its window";
    ModalCloser closer;
    const struct {
        void (TfrmVerbloom::*action)();
        const char* message;
        int restarts;
    } cases[] = {
        {&TfrmVerbloom::ThesaurusSelected, "Thesaurus Selected could not retrieve any text", 0},
        {&TfrmVerbloom::DefinitionsSelected, "Definitions Selected could not retrieve any text", 0},
        {&TfrmVerbloom::SpellCheckSelected, "Spelling will reinitialize", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        closer.seen.clear();
        gui::activateWindow(xterm.window);
        QGuiApplication::clipboard()->setText("kept");
        (frm.get()->*c.action)();
        ASSERT_EQ(closer.seen.size(), 1);
        EXPECT_TRUE(closer.seen[0].text.contains(c.message)) << closer.seen[0].text.toStdString();
        EXPECT_EQ(closer.seen[0].icon, QMessageBox::Information);
        EXPECT_TRUE(seen.isEmpty());
        EXPECT_TRUE(idle());
        EXPECT_EQ(frm->CaptureRequest, crNone);
        EXPECT_FALSE(frm->AwaitingClipboard);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
        EXPECT_EQ(restarts, c.restarts);
    }
    EXPECT_EQ(frm->SaSysHotKey1->Count(), 0);  // cleared for the new hub
}

int main(int argc, char** argv) { return hubtest::runTests(argc, argv); }
