/*
 * Checks the suite icon's frames and the tray icon wrapper: icon cycling, attaching and detaching
 * its context menu, and how tray activations become Click and DblClick signals. Every test needs
 * the QApplication that main builds before running them. The click tests emit the tray icon's
 * activated signal by hand instead of using real input.
 */
#include "platform/gui/CoolTrayIcon.h"
#include "platform/gui/SuiteIcon.h"
#include "platform/gui/tests/GuiTest.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using scrivona::gui::TCoolTrayIcon;
using scrivona::testing::waitFor;

namespace {

// One icon per frame index, 0 to kSuiteIconFrames - 1.
QList<QIcon> frames() {
    QList<QIcon> icons;
    for (int i = 0; i < scrivona::gui::kSuiteIconFrames; ++i) icons << scrivona::gui::suiteIcon(i);
    return icons;
}

}  // namespace

TEST(SuiteIcon, FramesDifferAndCornersAreTransparent) {
    const QImage f0 = scrivona::gui::suiteIconImage(32, 0);
    const QImage f1 = scrivona::gui::suiteIconImage(32, 1);
    EXPECT_EQ(f0.size(), QSize(32, 32));
    EXPECT_NE(f0, f1);
    // Frame kSuiteIconFrames must equal frame 0, so frame indexes wrap at the frame count.
    EXPECT_EQ(f0, scrivona::gui::suiteIconImage(32, scrivona::gui::kSuiteIconFrames));
    EXPECT_EQ(qAlpha(f0.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(f0.pixel(16, 16)), 255);
}

TEST(CoolTrayIcon, CyclesThroughItsIconsAndStopsWhereItIs) {
    TCoolTrayIcon tray;
    tray.SetIconList(frames());
    tray.SetCycleInterval(10);
    EXPECT_EQ(tray.IconIndex(), 0);
    tray.SetCycleIcons(true);
    EXPECT_TRUE(tray.CycleIcons());
    EXPECT_TRUE(waitFor([&] { return tray.IconIndex() == 2; }));
    EXPECT_TRUE(waitFor([&] { return tray.IconIndex() == 0; }));  // wraps around
    tray.SetCycleIcons(false);
    EXPECT_FALSE(tray.CycleIcons());
    // An index past the end is expected to wrap rather than be refused: 4 reads back as 1.
    tray.SetIconIndex(4);
    EXPECT_EQ(tray.IconIndex(), 1);
}

TEST(CoolTrayIcon, DetachesAndAttachesItsMenu) {
    TCoolTrayIcon tray;
    QMenu menu;
    tray.SetPopupMenu(&menu);
    // The wrapper hands the menu on to its QSystemTrayIcon, and null detaches it there too.
    EXPECT_EQ(tray.trayIcon()->contextMenu(), &menu);
    tray.SetPopupMenu(nullptr);
    EXPECT_EQ(tray.PopupMenu(), nullptr);
    EXPECT_EQ(tray.trayIcon()->contextMenu(), nullptr);
}

TEST(CoolTrayIcon, TellsSingleFromDoubleClicks) {
    TCoolTrayIcon tray;
    QSignalSpy clicks(&tray, &TCoolTrayIcon::Click);
    QSignalSpy doubles(&tray, &TCoolTrayIcon::DblClick);

    // A double click arrives as a click followed by a double click: only the
    // double-click action may run.
    emit tray.trayIcon()->activated(QSystemTrayIcon::Trigger);
    emit tray.trayIcon()->activated(QSystemTrayIcon::DoubleClick);
    // Waiting past the double-click interval, with 100 ms to spare, gives a delayed single click
    // time to fire.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(doubles.count(), 1);

    emit tray.trayIcon()->activated(QSystemTrayIcon::Trigger);
    // A lone Trigger is reported only after a delay, so the test waits for it.
    EXPECT_TRUE(waitFor([&] { return clicks.count() == 1; }));
    EXPECT_EQ(doubles.count(), 1);

    // Right and middle clicks are not clicks.
    emit tray.trayIcon()->activated(QSystemTrayIcon::Context);
    emit tray.trayIcon()->activated(QSystemTrayIcon::MiddleClick);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 1);

    // A tray host that reports no double clicks (offscreen is none): there
    // the middle button gives the double click, at once.
    EXPECT_FALSE(tray.DoubleClickOnMiddleButton());
    tray.SetDoubleClickOnMiddleButton(true);
    emit tray.trayIcon()->activated(QSystemTrayIcon::MiddleClick);
    // No wait: with the option on, a middle click counts as a double click at once.
    EXPECT_EQ(doubles.count(), 2);
    EXPECT_EQ(clicks.count(), 1);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
