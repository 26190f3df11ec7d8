// The hub's "Spelling Options" on a real X server with a window manager
// (scripts/with-desktop under xvfb-run): the tray item opens the spelling
// component's options dialog as a window of its own, the user closes it with
// a real Escape keystroke, and the tray menu comes back.
#include "hub/VerbloomWindow.h"
#include "hub/tests/HubFixture.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "spelling/ui/HubSpelling.h"
#include "spelling/ui/SpellCheckConfigDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros (None, Bool) would clash with.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace scrivona;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;

namespace {

void pressKey(KeySym key) {
    Display* dpy = gui::x11Display();
    ASSERT_NE(dpy, nullptr);
    XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, key), True, CurrentTime);
    XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, key), False, CurrentTime);
    XFlush(dpy);
}

TEST(HubSpelling, SpellingOptionsOpensOnTheDesktopAndEscapeClosesIt) {
    ASSERT_NE(gui::x11Display(), nullptr) << "run under xvfb-run with scripts/with-desktop";
    SettingsStore& store = SettingsStore::user();  // the one the spelling component writes to
    SetHubClosing(false);
    TSuiteServices services(store);
    TfrmVerbloom frm(store);
    THubEngines engines;
    engines.OpenSpellingOptions = [](TDataManagedSpelling* m, QWidget* owner) { OpenSpellingOptions(m, owner); };
    engines.OpenCustomDictionaries = [](TDataManagedSpelling* m, QWidget* owner) {
        OpenEditCustomDictionary(m, owner);
    };
    frm.SetEngines(engines);

    bool shown = false, active = false, menuDetached = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<TSpellCheckConfigDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || shown) return;
        if (!d->isActiveWindow()) {
            d->activateWindow();
            return;
        }
        shown = true;
        active = true;
        menuDetached = frm.CoolTrayIcon1->trayIcon()->contextMenu() == nullptr;
        EXPECT_EQ(d->windowTitle(), "Spelling Options");
        // A picture of the desktop with the dialog in its frame.
        if (const char* dir = std::getenv("SCRIVONA_SCREENSHOT_DIR"))
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(dir) + "/x11-spelling-options.png");
        pressKey(XK_Escape);
    });
    poll.start();
    frm.pmtSpellOptions->trigger();  // returns when the dialog has closed
    poll.stop();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(active);
    EXPECT_TRUE(menuDetached);
    EXPECT_EQ(frm.CoolTrayIcon1->trayIcon()->contextMenu(), frm.pmtMain);
    // The configuration was written when the dialog closed.
    EXPECT_EQ(store.readString(RegRoot::CurrentUser, "Software\\Morvane\\Verbloom\\Default", "_FirstRun"), "+");
}

}  // namespace

int main(int argc, char** argv) { return hubtest::runTests(argc, argv); }
