// Penwick's language commands and recent files on a real X server with a
// window manager (scripts/with-desktop under xvfb-run): F7 runs the spelling
// dialog over the open file and Change fixes the word; F8 on "happy" lets
// the user pick a synonym that replaces it; and a file closed in one run of
// the program reopens from the File menu's Reopen list in the next.
#include "editor/app/PenwickWindow.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "spelling/ui/SpellDialog.h"
#include "thesaurus/ui/ThesDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>

// After every other header: it brings Xlib, whose macros clash with Qt's names.
#include "platform/gui/tests/X11TestDesktop.h"

using namespace scrivona;
using scrivona::testing::clickOn;
using scrivona::testing::pressKeys;
using scrivona::testing::TempEnvironment;
using scrivona::testing::typeText;
using scrivona::testing::waitFor;
using scrivona::testing::windowPid;
using scrivona::testing::windowTitle;

namespace {

QString binDir() { return qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR"); }

// How many menus the screen shows: mapped windows whose type is a drop-down
// or popup menu (tool tips and other popups do not count).
int shownMenus() {
    Display* dpy = gui::x11Display();
    const Atom typeAtom = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False);
    const Atom menuTypes[] = {XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", False),
                              XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_POPUP_MENU", False)};
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) return -1;
    int shown = 0;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(dpy, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(dpy, children[i], typeAtom, 0, 16, False, XA_ATOM, &type, &format, &items, &after,
                               &data) == Success &&
            data) {
            const auto* atoms = reinterpret_cast<const Atom*>(data);
            for (unsigned long k = 0; k < items; ++k)
                if (atoms[k] == menuTypes[0] || atoms[k] == menuTypes[1]) {
                    ++shown;
                    break;
                }
            XFree(data);
        }
    }
    if (children) XFree(children);
    return shown;
}

// Saves what the screen shows of `widget`'s frame, for looking at.
void screenshot(QWidget* widget, const char* name) {
    widget->repaint();  // painted and on the server first
    QGuiApplication::sync();
    const QRect frame = widget->frameGeometry();
    widget->screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(QStringLiteral("/tmp/penwicklists_%1.png").arg(QString::fromLatin1(name)));
}

// Plays the user in whatever the commands show: each step runs once, in
// order, when its condition holds; the commands run their own event loops,
// so this works from a timer.
class Player {
public:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    explicit Player(std::vector<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (busy_ || done()) return;
            if (!steps_[next_].ready()) return;
            busy_ = true;
            steps_[next_].act();
            ++next_;
            busy_ = false;
        });
        timer_.start();
    }
    bool done() const { return next_ == steps_.size(); }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool busy_ = false;
    QTimer timer_;
};

template <typename T>
T* shownModal() {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    return w && w->isVisible() && gui::activeWindowId() == w->winId() ? w : nullptr;
}

TSpellDialog* shownSpellDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TSpellDialog*>(w); d && d->isVisible() && gui::activeWindowId() == d->winId())
            return d;
    return nullptr;
}

}  // namespace

class PenwickLanguageX11 : public ::testing::Test {
protected:
    void SetUp() override {
        scrivona::testing::ensureApplication("penwick_lists_x11_test");
        ASSERT_NE(gui::x11Display(), nullptr) << "run under xvfb-run with scripts/with-desktop";
        for (const char* data : {"American.qxm", "Thesaurus.qxt"})
            ASSERT_TRUE(QFile::exists(binDir() + "/" + data)) << data << " is not built";
        OverrideAppDir(binDir().toStdString() + "/");
        store = std::make_unique<SettingsStore>(env.str("registry.db"));
        window = std::make_unique<TfrmPenwick>(*store);
        window->resize(700, 450);
        window->show();
        window->Start();
        ASSERT_TRUE(waitFor([&] { return gui::activeWindowId() == window->winId(); }, 10000));
    }
    void TearDown() override {
        if (window) {
            window->Prompts.Confirm = [](QWidget*, const QString&) { return QMessageBox::No; };
            window->close();
        }
        window.reset();
        OverrideAppDir(std::nullopt);
    }
    void open(const QString& name, const QByteArray& text) {
        QFile f(env.path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        window->OpenDocument(env.path(name), false);
        window->ActiveEditor()->setFocus();
        ASSERT_TRUE(waitFor([&] { return window->ActiveEditor()->hasFocus(); }));
    }

    TempEnvironment env;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<TfrmPenwick> window;
};

TEST_F(PenwickLanguageX11, F7RunsTheSpellingDialogAndChangeFixesTheWord) {
    // "receeve", not "recieve": the default auto-correct list fixes that one
    // without asking.
    open("letter.txt", "We receeve letters.\nThey are fine.\n");
    // The check runs from the caret: from the start it needs no question
    // about going on from the top.
    window->ActiveEditor()->moveCursor(QTextCursor::Start);
    QString notFound;
    bool offered = false;
    Player player({
        {[] { return shownSpellDialog() != nullptr; },
         [&] {
             TSpellDialog* d = shownSpellDialog();
             notFound = d->edtNotFound->text();
             offered = !d->lstSuggestions->findItems("receive", Qt::MatchExactly).isEmpty();
             d->edtReplaceWith->setText("receive");
             screenshot(d, "spelling_dialog");
             clickOn(d->btnChange);
         }},
        // The end of the check is told in a box over the dialog.
        {[] { return shownModal<QMessageBox>() != nullptr; }, [] { pressKeys({XK_Return}); }},
    });
    pressKeys({XK_F7});
    ASSERT_TRUE(waitFor([&] { return player.done(); }, 20000)) << "the spelling dialog did not show or end";
    EXPECT_EQ(notFound, "receeve");
    EXPECT_TRUE(offered) << "the dialog suggests the right word";
    ASSERT_TRUE(waitFor([&] { return window->ActiveEditor()->toPlainText() == "We receive letters.\nThey are fine."; }))
        << window->ActiveEditor()->toPlainText().toStdString();
    EXPECT_TRUE(window->ActiveTab()->Modified());
}

TEST_F(PenwickLanguageX11, F8OnHappyReplacesItWithTheChosenWord) {
    open("mood.txt", "I am happy today.\n");
    QTextCursor caret = window->ActiveEditor()->textCursor();
    caret.setPosition(7);  // inside "happy"
    window->ActiveEditor()->setTextCursor(caret);
    QString lookedUp;
    Player player({
        {[] { return shownModal<TThesDialog>() != nullptr; },
         [&] {
             TThesDialog* d = shownModal<TThesDialog>();
             lookedUp = d->LookupCombo->currentText();
             const auto found = d->WordList->findItems("glad", Qt::MatchExactly);
             if (!found.isEmpty()) d->WordList->setCurrentItem(found.first());
             screenshot(window.get(), "thesaurus_over_window");
             screenshot(d, "thesaurus_dialog");
             pressKeys({XK_Return});
         }},
    });
    pressKeys({XK_F8});
    ASSERT_TRUE(waitFor([&] { return player.done(); }, 20000)) << "the thesaurus did not show";
    EXPECT_EQ(lookedUp, "happy");
    EXPECT_TRUE(waitFor([&] { return window->ActiveEditor()->toPlainText() == "I am glad today."; }))
        << window->ActiveEditor()->toPlainText().toStdString();
}

TEST_F(PenwickLanguageX11, FileMenuListsTheRecentFilesAndTheProjects) {
    open("chapter-one.txt", "one\n");
    open("chapter-two.txt", "two\n");
    // The project's name is typed into the input box.
    Player namer({
        {[] { return shownModal<QInputDialog>() != nullptr; },
         [&] {
             QInputDialog* d = shownModal<QInputDialog>();
             EXPECT_EQ(d->windowTitle(), "Enter the new project name");
             EXPECT_EQ(d->labelText(), "Project name:");
             typeText("novel");
             EXPECT_TRUE(waitFor([&] { return d->textValue() == "novel"; }));
             screenshot(d, "project_name");
             pressKeys({XK_Return});
         }},
    });
    window->AddCurrentFilesToNewProject();
    ASSERT_TRUE(namer.done());
    ASSERT_EQ(window->QuickOpenProjects().size(), 1u);
    window->CloseAll();
    window->OpenDocument("untitled", false);
    // The user opens File and Reopen with the keyboard: the files just
    // closed, newest first, shortened to the list's width.
    auto* reopen = window->findChild<QMenu*>("mnuReopen");
    ASSERT_TRUE(waitFor([&] {
        return gui::activeWindowId() == window->winId() && QApplication::activeWindow() == window.get();
    })) << "the window is active again after the input box";
    pressKeys({XK_Alt_L, XK_f});
    ASSERT_TRUE(waitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    pressKeys({XK_r});
    ASSERT_TRUE(waitFor([&] { return reopen->isVisible(); }));
    EXPECT_TRUE(reopen->actions().first()->text().endsWith("/chapter-one.txt"))
        << "Close All closes the last tab first";
    reopen->repaint();
    QGuiApplication::sync();
    QGuiApplication::primaryScreen()
        ->grabWindow(0)
        .copy(window->frameGeometry().adjusted(0, 0, 250, 0))
        .save("/tmp/penwicklists_reopen_menu.png");
    pressKeys({XK_Escape});
    pressKeys({XK_Escape});
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    // Then the projects.
    pressKeys({XK_Alt_L, XK_f});
    ASSERT_TRUE(waitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    pressKeys({XK_j});
    QMenu* projects = window->ProjectsMenu();
    ASSERT_TRUE(waitFor([&] { return projects->isVisible(); }));
    EXPECT_EQ(projects->actions().first()->text(), "novel");
    projects->repaint();  // painted and on the server before the picture
    QGuiApplication::sync();
    QGuiApplication::primaryScreen()
        ->grabWindow(0)
        .copy(window->frameGeometry().adjusted(0, 0, 250, 0))
        .save("/tmp/penwicklists_projects_menu.png");
    pressKeys({XK_Return});  // the project's files open
    ASSERT_TRUE(waitFor([&] { return window->DocumentCount() == 2; }));
    EXPECT_TRUE(window->ActiveTab()->Path.endsWith("chapter-two.txt"));
    EXPECT_EQ(window->RecentFiles().size(), 0) << "opening takes the files off the recent list";
}

TEST(PenwickRecentX11, AClosedFileReopensFromTheMenuAfterARestart) {
    scrivona::testing::ensureApplication("penwick_lists_x11_test");
    ASSERT_NE(gui::x11Display(), nullptr);
    TempEnvironment env;  // the programs share its settings store
    const QString program = binDir() + "/penwick";
    const QString notes = env.path("notes.txt");
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("remember the milk\n");
    }
    auto titled = [](const QString& title) {
        return waitFor([&] { return windowTitle(gui::activeWindowId()).contains(title); }, 20000);
    };

    // Each run shows its loading time in the title once its first idle has
    // run: from then on it takes the keyboard.
    {
        SettingsStore store(env.str("registry.db"));
        RegIniFile(store, TfrmPenwick::kRegistryKey).writeBool("Options", "DEBUG_LoadingTime", true);
    }
    QProcess first;
    first.start(program, {notes});
    ASSERT_TRUE(first.waitForStarted(5000));
    ASSERT_TRUE(titled("sec loading time [notes.txt - Penwick (Scrivona)]"))
        << windowTitle(gui::activeWindowId()).toStdString();
    pressKeys({XK_Control_L, XK_F4});  // Close: the file joins the recent files
    ASSERT_TRUE(waitFor([&] { return windowTitle(gui::activeWindowId()) == "Penwick (Scrivona)"; }, 20000));
    pressKeys({XK_Alt_L, XK_F4});  // Exit: the list is written
    ASSERT_TRUE(first.waitForFinished(20000));

    QProcess second;
    second.start(program, {});
    ASSERT_TRUE(second.waitForStarted(5000));
    ASSERT_TRUE(titled("sec loading time [untitled - Penwick (Scrivona)]"))
        << windowTitle(gui::activeWindowId()).toStdString();
    // File, Reopen (each menu waited for, as a user looks), the first entry.
    // The window manager may hand the keyboard over a moment after it shows
    // the window active: Alt+F again, as a user would, until File opens.
    bool fileShown = false;
    for (int attempt = 0; attempt < 5 && !fileShown; ++attempt) {
        pressKeys({XK_Alt_L, XK_f});
        fileShown = waitFor([] { return shownMenus() == 1; }, 2000);
    }
    ASSERT_TRUE(fileShown);
    pressKeys({XK_r});
    ASSERT_TRUE(waitFor([] { return shownMenus() == 2; }));
    pressKeys({XK_Return});
    EXPECT_TRUE(titled("notes.txt - Penwick (Scrivona)")) << windowTitle(gui::activeWindowId()).toStdString();
    second.terminate();
    EXPECT_TRUE(second.waitForFinished(10000));
}
