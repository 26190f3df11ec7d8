// Find in Files on a real X server: Ctrl+Shift+F in Penwick opens the
// options dialog, a folder search lists the expected files and lines, and a
// real double click opens the right file with the match selected.
#include "editor/app/PenwickWindow.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTextBlock>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

// After every other header: it brings Xlib, whose macros clash with Qt's names.
#include "platform/gui/tests/X11TestDesktop.h"

using namespace scrivona;
using scrivona::testing::clickAt;
using scrivona::testing::pressKeys;
using scrivona::testing::TempEnvironment;
using scrivona::testing::typeText;
using scrivona::testing::waitFor;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(FindInFilesX11, CtrlShiftFSearchesAFolderAndDoubleClickOpensTheMatch) {
    scrivona::testing::ensureApplication("findinfiles_x11_test");
    ASSERT_NE(gui::x11Display(), nullptr);
    TempEnvironment env;
    const QString tree = env.path("tree");
    writeFile(tree + "/notes.txt", "first line\nsecond line\nthe quarry is here\n");
    writeFile(tree + "/drafts/chapter.txt", "Quarry at the start\n");
    writeFile(tree + "/drafts/skip.ini", "quarry in a file the mask leaves out\n");
    writeFile(tree + "/photo.txt", QByteArray("quarry\0\1\2", 9));

    SettingsStore store(env.str("registry.db"));
    TfrmPenwick window(store);
    window.show();
    window.Start();
    ASSERT_TRUE(waitFor([&] { return window.isActiveWindow(); }, 10000));

    // The dialog runs its own event loop, so it is driven from a timer: type
    // the pattern, click the folder scope, fill the folder and masks, Enter.
    int step = 0;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TfrmFindInFilesDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isActiveWindow()) return;
        auto* folders = dialog->findChild<QRadioButton*>(QStringLiteral("rbDirectories"));
        if (step == 0) {
            typeText(QStringLiteral("quarry"));  // the pattern box has the focus
            clickAt(folders->mapToGlobal(QPoint(8, folders->height() / 2)));
            step = 1;
        } else if (step == 1 && folders->isChecked()) {
            dialog->findChild<QComboBox*>(QStringLiteral("cbDirectory"))->setEditText(tree);
            dialog->findChild<QComboBox*>(QStringLiteral("cbFileTypes"))->setEditText(QStringLiteral("*.txt"));
            pressKeys({XK_Return});
            step = 2;
        }
    });
    driver.start();
    pressKeys({XK_Control_L, XK_Shift_L, XK_f});
    ASSERT_TRUE(waitFor([&] { return step == 2 && !QApplication::activeModalWidget(); }, 20000)) << step;
    driver.stop();

    TfrmFindInFiles* results = window.FindInFilesWindow();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(waitFor([&] { return results->StatusText().startsWith("Search completed"); }, 20000));
    EXPECT_EQ(results->StatusText(), "Search completed, 2 file(s) found, 1 binary file(s) skipped");
    TFindResultsModel* m = results->Results();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(0, 0).data().toString(), tree + "/drafts/chapter.txt");
    EXPECT_EQ(m->index(1, 0).data().toString(), tree + "/notes.txt");
    const QModelIndex match = m->index(0, 0, m->index(1, 0));
    EXPECT_EQ(match.data().toString(),
              "<html>&nbsp;&nbsp;&nbsp;&nbsp;3:&nbsp;the&nbsp;<b>quarry</b>&nbsp;is&nbsp;here</html>");

    QTreeView* view = results->ResultsTree();
    view->expandAll();
    results->grab().save(QStringLiteral("/tmp/findinfiles_x11.png"));
    view->scrollTo(match);
    ASSERT_TRUE(waitFor([&] { return results->isActiveWindow() && view->visualRect(match).isValid(); }, 10000));
    clickAt(view->viewport()->mapToGlobal(view->visualRect(match).center()), 2);
    ASSERT_TRUE(waitFor([&] { return window.ActiveTab() && window.ActiveTab()->Path == tree + "/notes.txt"; }, 10000));
    const QTextCursor cursor = window.ActiveEditor()->textCursor();
    EXPECT_EQ(cursor.block().blockNumber(), 2);
    EXPECT_EQ(cursor.selectedText(), "quarry");
    EXPECT_TRUE(waitFor([&] { return window.isActiveWindow(); }, 10000)) << "the editor comes to the front";
    results->close();
}
