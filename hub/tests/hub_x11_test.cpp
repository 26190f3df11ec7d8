// Verbloom on a real X server with a window manager and a tray host
// (scripts/with-desktop under xvfb-run).
#include "hub/uVerbloom.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "shared/Suite.h"

#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros (None, Bool) would clash with.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using namespace scrivona;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;

namespace {

// A real left click at a point of the screen, through the XTest extension.
void clickAt(const QPoint& p) {
    Display* dpy = gui::x11Display();
    ASSERT_NE(dpy, nullptr);
    XTestFakeMotionEvent(dpy, -1, p.x(), p.y(), CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
}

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

    // While busy the same click does nothing.
    frm.SetWorking();
    QTest::qWait(300);
    clickAt(icon);
    QTest::qWait(QApplication::doubleClickInterval() + 500);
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
    ASSERT_TRUE(waitFor([&] { return first.isVisible() && second.isVisible(); }));
    EXPECT_TRUE(gui::forceForegroundWindow(&first));
    EXPECT_EQ(gui::activeWindowId(), first.winId());
    EXPECT_TRUE(gui::forceForegroundWindow(&second));
    EXPECT_EQ(gui::activeWindowId(), second.winId());
}

int main(int argc, char** argv) {
    TempEnvironment environment;
    TScrivonaApplication app(argc, argv, QStringLiteral("Scrivona"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
