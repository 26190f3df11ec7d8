// Penwick on a real X server with a window manager: a second start hands its
// file to the running Penwick, whose one window then holds both documents;
// typing and Ctrl+S write each file in its own encoding and line breaks.
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>

// After every other header: it brings Xlib, whose macros clash with Qt's names.
#include "platform/gui/tests/X11TestDesktop.h"

using namespace scrivona;
using scrivona::testing::pressKeys;
using scrivona::testing::TempEnvironment;
using scrivona::testing::typeText;
using scrivona::testing::waitFor;
using scrivona::testing::windowPid;
using scrivona::testing::windowTitle;

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(PenwickX11, SecondStartJoinsTheFirstWindowAndCtrlSKeepsEachFilesFormat) {
    scrivona::testing::ensureApplication("penwick_x11_test");
    ASSERT_NE(gui::x11Display(), nullptr);
    TempEnvironment env;
    const QString program = QString::fromLocal8Bit(std::getenv("SCRIVONA_TEST_BIN_DIR")) + "/penwick";
    const QString a = env.path("a.txt"), b = env.path("b.c");
    {
        QFile fa(a), fb(b);
        ASSERT_TRUE(fa.open(QIODevice::WriteOnly) && fb.open(QIODevice::WriteOnly));
        fa.write("caf\xE9\r\nline\r\n");  // Windows-1252, CR LF
        fb.write("int x;\n");             // UTF-8, LF
    }

    QProcess first;
    first.start(program, {a});
    ASSERT_TRUE(first.waitForStarted(5000));
    ASSERT_TRUE(waitFor([&] { return windowPid(gui::activeWindowId()) == first.processId(); }, 20000));
    const unsigned long window = gui::activeWindowId();
    ASSERT_TRUE(waitFor([&] { return windowTitle(window) == "a.txt - Penwick (Scrivona)"; }))
        << windowTitle(window).toStdString();

    QProcess second;
    second.setWorkingDirectory(env.path());  // a name relative to the second start's folder
    second.start(program, {QStringLiteral("b.c")});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(waitFor([&] { return windowTitle(gui::activeWindowId()) == "b.c - Penwick (Scrivona)"; }, 20000))
        << windowTitle(gui::activeWindowId()).toStdString();
    EXPECT_EQ(gui::activeWindowId(), window) << "the running window took the file";

    typeText(QStringLiteral("y"));
    pressKeys({XK_Control_L, XK_s});
    EXPECT_TRUE(waitFor([&] { return readFile(b) == "yint x;\n"; }, 10000)) << readFile(b).toStdString();

    // The other tab is the first file.
    pressKeys({XK_Control_L, XK_Shift_L, XK_Tab});
    ASSERT_TRUE(waitFor([&] { return windowTitle(window) == "a.txt - Penwick (Scrivona)"; }, 10000));
    typeText(QStringLiteral("z"));
    pressKeys({XK_Control_L, XK_s});
    EXPECT_TRUE(waitFor([&] { return readFile(a) == "zcaf\xE9\r\nline\r\n"; }, 10000)) << readFile(a).toStdString();

    first.terminate();
    EXPECT_TRUE(first.waitForFinished(10000));
}
