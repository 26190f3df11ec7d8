// The hub's thesaurus actions on a real X server (scripts/with-desktop under
// xvfb-run): a word selected in zenity's GTK entry, the hotkey, the real
// thesaurus dialog on the bundled thesaurus, the user's choice made with the
// keyboard, and the chosen word written back over the selection.
#include "hub/VerbloomWindow.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "thesaurus/ui/ThesDialog.h"
#include "thesaurus/ui/ThesaurusComponent.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros (None, Bool) would clash with.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <initializer_list>

using namespace scrivona;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;

namespace {

// Keys pressed together as the user would: down in order, up in reverse.
void pressKeys(std::initializer_list<KeySym> keys) {
    Display* dpy = gui::x11Display();
    ASSERT_NE(dpy, nullptr);
    for (KeySym k : keys) XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, k), True, CurrentTime);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, *it), False, CurrentTime);
    XFlush(dpy);
}

void typeText(const QString& text) {
    for (QChar c : text) pressKeys({static_cast<KeySym>(c.unicode())});  // Latin-1 keysyms are their code
}

// The process that owns an X window (_NET_WM_PID), or 0.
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

// zenity's text entry with `text`, a part of it selected (from `start`,
// `length` characters) the way a user selects with the keyboard.
class ZenityEntry {
public:
    ZenityEntry(const QString& text, int start, int length) {
        process.start(QStringLiteral("zenity"), {"--entry", "--title=Entry", "--text=Text:", "--entry-text=" + text});
        // The entry opens with its whole text selected (the PRIMARY selection).
        started = process.waitForStarted(5000) &&
                  waitFor([&] { return windowPid(gui::activeWindowId()) == process.processId(); }, 15000) &&
                  waitFor([&] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == text; }, 15000);
        if (!started) return;
        window = gui::activeWindowId();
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
    ~ZenityEntry() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // Presses Return and answers what the entry held.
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

// Plays the user in the thesaurus dialog once it shows: the hub's action
// runs it modally deep inside the capture, so this works from a timer.
class DialogPlayer {
public:
    explicit DialogPlayer(std::function<void(TThesDialog&)> play) : play_(std::move(play)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<TThesDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || played) return;
            played = true;
            timer_.stop();
            // The dialog takes the focus from the other program: the
            // keyboard reaches it.
            EXPECT_TRUE(waitFor([&] { return gui::activeWindowId() == dialog->winId(); }));
            QPointer<TThesDialog> guard = dialog;
            play_(*dialog);
            if (guard && guard->isVisible() && waitFor([&] { return !guard || !guard->isVisible(); }, 3000) == false) {
                ADD_FAILURE() << "the dialog stayed open";
                guard->done(QDialog::Rejected);
            }
        });
        timer_.start();
    }
    bool played = false;

private:
    std::function<void(TThesDialog&)> play_;
    QTimer timer_;
};

QTreeWidgetItem* item(QTreeWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

class HubThesaurus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(gui::x11Display(), nullptr) << "run under xvfb-run with scripts/with-desktop";
        const QString bundled = qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + "/Thesaurus.qxt";
        ASSERT_TRUE(QFile::exists(bundled)) << "build the thesaurus_data target first";
        QDir(env.path()).mkpath("app");
        ASSERT_TRUE(QFile::copy(bundled, env.path("app/Thesaurus.qxt")));
        OverrideAppDir(env.str("app"));
        SetHubClosing(false);
        services = std::make_unique<TSuiteServices>(store);
        frm = std::make_unique<TfrmVerbloom>(store);
        THubEngines engines;
        engines.ThesaurusLookupWord = ThesaurusLookupWord;  // as the program sets it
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

}  // namespace

TEST_F(HubThesaurus, TheChosenWordReplacesTheSelectionInItsCase) {
    const struct {
        const char* name;
        const char* text;
        int start, length;
        const char* lookedUp;
        const char* pick;
        const char* expected;
    } cases[] = {
        {"small letters", "I am happy today", 5, 5, "happy", "glad", "I am glad today"},
        {"capital first letter", "Happy days", 0, 5, "Happy", "Glad", "Glad days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZenityEntry zenity(c.text, c.start, c.length);
        ASSERT_TRUE(zenity.started) << "zenity did not show its entry with the word selected";
        QGuiApplication::clipboard()->setText("the user's own text");
        DialogPlayer player([&](TThesDialog& d) {
            EXPECT_EQ(d.LookupCombo->currentText(), c.lookedUp);
            QTreeWidgetItem* pick = item(d.WordList, c.pick);
            ASSERT_NE(pick, nullptr);
            d.WordList->setCurrentItem(pick);
            EXPECT_EQ(d.ReplaceEdit->text(), c.pick);
            pressKeys({XK_Return});
        });
        pressKeys({XK_Super_L, XK_F8});  // Thesaurus Selected
        ASSERT_TRUE(waitFor([&] { return player.played; }, 15000)) << "the dialog did not show";
        ASSERT_TRUE(waitFor([&] { return idle(); }, 10000));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own text");
        EXPECT_EQ(zenity.finish(), c.expected);
    }
}

TEST_F(HubThesaurus, CancelLeavesTheTextAsItWas) {
    ZenityEntry zenity("I am happy today", 5, 5);
    ASSERT_TRUE(zenity.started);
    QGuiApplication::clipboard()->setText("kept");
    DialogPlayer player([](TThesDialog&) { pressKeys({XK_Escape}); });
    pressKeys({XK_Super_L, XK_F8});
    ASSERT_TRUE(waitFor([&] { return player.played; }, 15000));
    ASSERT_TRUE(waitFor([&] { return idle(); }, 10000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(zenity.finish(), "I am happy today");
}

TEST_F(HubThesaurus, AnUnknownWordShowsNotFoundAndAnotherCanBeLookedUp) {
    ZenityEntry zenity("a qwxzv b", 2, 5);
    ASSERT_TRUE(zenity.started);
    QString chosen;
    DialogPlayer player([&](TThesDialog& d) {
        ASSERT_EQ(d.ContextLV->topLevelItemCount(), 1);
        EXPECT_EQ(d.ContextLV->topLevelItem(0)->text(0), "(not found)");
        EXPECT_FALSE(d.ContextLV->isEnabled());
        EXPECT_EQ(d.WordList->topLevelItemCount(), 0);
        // The user types another word and presses Enter: it is looked up.
        typeText("glad");
        pressKeys({XK_Return});
        ASSERT_TRUE(waitFor([&] { return d.LookupCombo->currentText() == "glad"; }));
        ASSERT_TRUE(d.ContextLV->isEnabled());
        ASSERT_GE(d.WordList->topLevelItemCount(), 2);
        // Then takes the list's second word.
        pressKeys({XK_Down});
        ASSERT_TRUE(waitFor([&] { return !d.ReplaceEdit->text().isEmpty(); }));
        chosen = d.ReplaceEdit->text();
        pressKeys({XK_Return});
    });
    QGuiApplication::clipboard()->clear();
    frm->ThesaurusSelected();
    ASSERT_TRUE(player.played);
    EXPECT_TRUE(idle());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    EXPECT_EQ(zenity.finish(), "a " + chosen + " b");
}

TEST_F(HubThesaurus, ThesaurusClipBoardPutsTheChoiceInTheClipboard) {
    QGuiApplication::clipboard()->setText("  bank ");
    QStringList contexts;
    DialogPlayer player([&](TThesDialog& d) {
        EXPECT_EQ(d.LookupCombo->currentText(), "bank");
        for (int i = 0; i < d.ContextLV->topLevelItemCount(); ++i) contexts << d.ContextLV->topLevelItem(i)->text(0);
        // As the user sees it on the desktop, with the window manager's frame.
        // Once the server shows its content (the middle of the first meaning
        // is not black any more).
        const QRect frame = d.frameGeometry();
        const QPoint inside = d.ContextLV->mapToGlobal(QPoint(10, 5)) - frame.topLeft();
        QImage shot;
        waitFor([&] {
            shot = d.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
            return shot.pixelColor(inside) != Qt::black;
        });
        shot.save(QDir::tempPath() + "/thesaurus-dialog-bank-desktop.png");
        d.ReplaceEdit->setText("shore");
        d.ReplaceButton->click();
    });
    pressKeys({XK_Super_L, XK_F11});
    ASSERT_TRUE(waitFor([&] { return player.played; }, 15000));
    ASSERT_TRUE(waitFor([&] { return idle(); }, 10000));
    EXPECT_GE(contexts.size(), 2) << contexts.join(", ").toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "shore");
    EXPECT_TRUE(ManagedThesaurus()->CountingDown());  // released after the look-up
}

int main(int argc, char** argv) {
    TempEnvironment environment;
    TScrivonaApplication app(argc, argv, QStringLiteral("Scrivona"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
