// The hub's definitions actions end to end on a real X server with a window
// manager (scripts/with-desktop under xvfb-run): a word selected in zenity's
// entry, the hotkey, the definitions window over the bundled database, a word
// picked in it with real clicks, and the word written back over the
// selection; and a word that is not in the dictionary, browsed away from.
#include "definitions/ui/DefinitionsWindow.h"
#include "definitions/ui/HubDefinitions.h"
#include "hub/VerbloomWindow.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros (None, Bool) would clash with.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <functional>
#include <initializer_list>

using namespace scrivona;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;

namespace {

void clickAt(const QPoint& p, int clicks = 1) {
    Display* dpy = gui::x11Display();
    XTestFakeMotionEvent(dpy, -1, p.x(), p.y(), CurrentTime);
    for (int i = 0; i < clicks; ++i) {
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    }
    XFlush(dpy);
}

void clickOn(QWidget* w, int clicks = 1) { clickAt(w->mapToGlobal(w->rect().center()), clicks); }

void pressKeys(std::initializer_list<KeySym> keys) {
    Display* dpy = gui::x11Display();
    for (KeySym k : keys) XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, k), True, CurrentTime);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, *it), False, CurrentTime);
    XFlush(dpy);
}

qint64 windowPid(unsigned long window) {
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

// zenity's text entry, which prints its text when the user presses Return.
class ZenityEntry {
public:
    explicit ZenityEntry(const QString& text) {
        process.start(QStringLiteral("zenity"), {"--entry", "--title=Entry", "--text=Text:", "--entry-text=" + text});
        started = process.waitForStarted(5000) &&
                  waitFor([&] { return windowPid(gui::activeWindowId()) == process.processId(); }, 15000) &&
                  waitFor([&] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == text; }, 10000);
        window = gui::activeWindowId();
    }
    ~ZenityEntry() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    QString finish() {
        gui::activateWindow(window);
        pressKeys({XK_Return});
        if (!process.waitForFinished(10000)) return QStringLiteral("<no answer>");
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    QProcess process;
    bool started = false;
    unsigned long window = 0;
};

// Runs `step` on the definitions window each time the timer finds it showing
// until `step` answers true; message boxes met meanwhile are noted and closed.
class WindowDriver {
public:
    // Clicks find their place once the window manager has framed the window
    // (Qt then knows where its client area lies) and made it the active one.
    static bool placed(QWidget* w) {
        return w->isVisible() && gui::activeWindowId() == w->winId() && w->frameGeometry().top() < w->geometry().top();
    }

    explicit WindowDriver(std::function<bool(TSennicForm*)> step) : step_(std::move(step)) {
        timer_.setInterval(50);
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A step that never comes true must not leave the test hanging
            // inside the window's modal loop.
            if (!done && clock_.elapsed() > 20000) {
                done = true;
                messages << "the definitions window did not react in time";
                if (QScreen* screen = QGuiApplication::primaryScreen())
                    screen->grabWindow(0).save(QStringLiteral("/tmp/definitions_x11_test-timeout.png"));
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                box->reject();
            } else if (auto* form = qobject_cast<TSennicForm*>(modal); form && placed(form) && !done) {
                done = step_(form);
            }
        });
        timer_.start();
    }
    QStringList messages;
    bool done = false;

private:
    std::function<bool(TSennicForm*)> step_;
    QTimer timer_;
    QElapsedTimer clock_;
};

class DefinitionsOnDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(gui::x11Display(), nullptr) << "run under xvfb-run with scripts/with-desktop";
        const QString database = qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + "/definitions.ydd";
        ASSERT_TRUE(QFile::exists(database)) << "build the definitions_ydd target first";
        QDir(env.path()).mkpath("app");
        ASSERT_TRUE(QFile::link(database, env.path("app/definitions.ydd")));
        OverrideAppDir(env.str("app"));
        SetHubClosing(false);
        services = std::make_unique<TSuiteServices>(store);
        frm = std::make_unique<TfrmVerbloom>(store);
        THubEngines engines;
        engines.DefinitionsExecute = SennicDefinitionsExecute;
        frm->SetEngines(engines);
    }
    void TearDown() override {
        frm.reset();
        services.reset();
        OverrideAppDir(std::nullopt);
    }
    bool idle() const { return !frm->IsBusy(); }

    TempEnvironment env;
    SettingsStore store{env.str("registry.db")};
    std::unique_ptr<TSuiteServices> services;
    std::unique_ptr<TfrmVerbloom> frm;
};

QStringList groupTitles(TSennicForm* form) {
    QStringList out;
    for (QLabel* l : form->GroupLabels()) out << l->accessibleName();
    return out;
}

QListWidgetItem* findItem(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

QPoint itemCentre(QListWidget* list, QListWidgetItem* item) {
    list->scrollToItem(item);
    return list->viewport()->mapToGlobal(list->visualItemRect(item).center());
}

}  // namespace

TEST_F(DefinitionsOnDesktop, APickedWordReplacesTheSelectionInAnotherProgram) {
    ZenityEntry zenity("a large dog");
    ASSERT_TRUE(zenity.started) << "zenity did not show its entry";
    // Select "large" as the user would.
    pressKeys({XK_Home});
    pressKeys({XK_Right});
    pressKeys({XK_Right});
    for (int i = 0; i < 5; ++i) pressKeys({XK_Shift_L, XK_Right});
    ASSERT_TRUE(waitFor([] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == "large"; }));
    QGuiApplication::clipboard()->setText("the user's own text");

    QStringList shown;
    int step = 0;
    WindowDriver driver([&](TSennicForm* form) {
        if (step == 0) {
            shown = groupTitles(form);
            QListWidgetItem* big = findItem(form->Synonyms, "big");
            if (!big) {
                ADD_FAILURE() << "no \"big\" among the synonyms";
                form->reject();
                return true;
            }
            clickAt(itemCentre(form->Synonyms, big));
            step = 1;
            return false;
        }
        if (form->CopyButton->isEnabled()) {  // the click on "big" arrived
            clickOn(form->CopyButton);
            return true;
        }
        return false;
    });
    pressKeys({XK_Super_L, XK_F6});  // Definitions Selected
    ASSERT_TRUE(waitFor([&] { return driver.done; }, 30000)) << "the definitions window did not show";
    ASSERT_TRUE(waitFor([&] { return idle() && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_TRUE(shown.contains("Adjective: large")) << shown.join(" | ").toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own text");
    EXPECT_EQ(zenity.finish(), "a big dog");
    EXPECT_TRUE(driver.messages.isEmpty()) << driver.messages.join("\n").toStdString();
    EXPECT_TRUE(ManagedDefinitions()->CountingDown());  // released at the end
}

TEST_F(DefinitionsOnDesktop, AnUnknownWordShowsTheNearbyWordsToBrowseTo) {
    QGuiApplication::clipboard()->setText("recieve");
    QString notFound, browsedTo;
    QStringList nearby;
    int senses = 0;
    WindowDriver driver([&](TSennicForm* form) {
        if (notFound.isEmpty()) {
            if (!form->NotFoundLabel()) return false;
            notFound = form->NotFoundLabel()->text();
            for (int i = 0; i < form->Synonyms->count(); ++i) nearby << form->Synonyms->item(i)->text();
            QListWidgetItem* place = form->Synonyms->currentItem();
            if (!place) {
                ADD_FAILURE() << "the word's place is not selected";
                form->reject();
                return true;
            }
            browsedTo = place->text();
            const QPoint at = itemCentre(form->Synonyms, place);
            clickAt(at, 2);
            return false;
        }
        if (form->CurrentWord() != browsedTo) return false;  // the double click is on its way
        senses = static_cast<int>(form->DefEdits().size());
        clickOn(form->CloseButton);
        return true;
    });
    pressKeys({XK_Super_L, XK_F9});  // Definitions ClipBoard
    ASSERT_TRUE(waitFor([&] { return driver.done; }, 30000)) << "the definitions window did not show";
    ASSERT_TRUE(waitFor([&] { return idle() && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(notFound, "Word not found: recieve");
    EXPECT_EQ(nearby.size(), 41);  // twenty on each side and the word's place
    EXPECT_FALSE(browsedTo.isEmpty());
    EXPECT_GT(senses, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "recieve");  // cancelled: nothing changed
    EXPECT_TRUE(driver.messages.isEmpty()) << driver.messages.join("\n").toStdString();
}

int main(int argc, char** argv) {
    TempEnvironment environment;
    TScrivonaApplication app(argc, argv, QStringLiteral("Scrivona"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
