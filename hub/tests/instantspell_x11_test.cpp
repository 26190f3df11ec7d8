// Vaziver Irezo and the Smart Bar on a real X server with a window manager
// (scripts/with-desktop under xvfb-run): text typed with real key presses is
// corrected and marked as it is typed over the bundled American dictionary,
// the spelling popup fixes a word chosen with a real click, and the text
// survives saving and opening again. The Smart Bar's first button runs the
// hub's clipboard spell check in the real Spell Viewer.
#include "hub/InstantSpellWindow.h"
#include "hub/SmartBarWindow.h"
#include "hub/SpellViewer.h"
#include "hub/VerbloomWindow.h"
#include "hub/tests/HubFixture.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "spelling/CustomDictionary.h"
#include "spelling/ui/HubSpelling.h"
#include "spelling/ui/LiveSpellingCompanion.h"
#include "spelling/ui/OrthexSpell3.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

// After every other header: it brings Xlib, whose macros (None, Bool) clash
// with names in Qt and gtest.
#include "hub/tests/SpellViewerUser.h"

using namespace scrivona;
using scrivona::testing::clickAt;
using scrivona::testing::clickOn;
using scrivona::testing::DesktopUser;
using scrivona::testing::pressKeys;
using scrivona::testing::TempEnvironment;
using scrivona::testing::typeText;
using scrivona::testing::waitFor;

namespace {

void rightClickAt(const QPoint& p) {
    Display* dpy = gui::x11Display();
    XTestFakeMotionEvent(dpy, -1, p.x(), p.y(), CurrentTime);
    XTestFakeButtonEvent(dpy, 3, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 3, False, CurrentTime);
    XFlush(dpy);
}

// Runs `play` once Vaziver Irezo is the active window; the hub shows it
// modally, so this works from a timer inside the window's own event loop.
class WindowPlayer {
public:
    explicit WindowPlayer(std::function<void(TfrmInstantSpell&)> play) : play_(std::move(play)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "message: " << box->text().toStdString();
                box->reject();
                return;
            }
            auto* form = qobject_cast<TfrmInstantSpell*>(QApplication::activeModalWidget());
            if (!form || !form->isVisible() || played) return;
            if (gui::activeWindowId() != form->winId()) {
                gui::forceForegroundWindow(form);
                return;
            }
            played = true;
            timer_.stop();
            QPointer<TfrmInstantSpell> guard = form;
            play_(*form);
            if (guard && guard->isVisible()) {
                // Leave without the question about unsaved text (a failed step
                // may have left the text modified).
                guard->EasyRichEdit1->document()->setModified(false);
                guard->dxbbCloseInstantSpell->trigger();
                if (guard && guard->isVisible()) {
                    ADD_FAILURE() << "the window stayed open";
                    guard->done(QDialog::Rejected);
                }
            }
        });
        timer_.start();
    }
    bool played = false;

private:
    std::function<void(TfrmInstantSpell&)> play_;
    QTimer timer_;
};

class InstantSpellDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(gui::x11Display(), nullptr) << "run under xvfb-run with scripts/with-desktop";
        const QString bin = qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR");
        ASSERT_TRUE(QFile::exists(bin + "/American.qxm")) << "build the maindict_American target first";
        QDir(env.path()).mkpath("app");
        for (const char* f : {"American.qxm", "American.frequency"})
            if (QFile::exists(bin + "/" + f)) QFile::copy(bin + "/" + f, env.path("app/") + f);
        OverrideAppDir(env.str("app"));
        SetHubClosing(false);
        services = std::make_unique<TSuiteServices>(SettingsStore::user());
        frm = std::make_unique<TfrmVerbloom>(SettingsStore::user());
        THubEngines engines;  // as the program sets it
        engines.OpenInstantSpell = [](TDataManagedSpelling* m, TWordLookup definitions, TWordLookup thesaurus) {
            ShowInstantSpell(SpellingComponentOf(m), false, std::move(definitions), std::move(thesaurus));
        };
        // The program's operation, with the dictionaries of the test's
        // program folder.
        engines.SpellViewerCheckClipboard = [this](TDataManagedSpelling* module, const TSpellViewerOptions& options) {
            busyWhileChecking = frm->IsBusy();
            engine = SpellingComponentOf(module);
            engine->SetConfigDictionaryDir({env.str("app")});
            engine->SetSuggestionsLearningDict(env.str("app/learned.qxl"));
            return SpellViewerCheckClipboard(module, options);
        };
        frm->SetEngines(engines);
    }
    void TearDown() override {
        frm.reset();
        services.reset();
        OverrideAppDir(std::nullopt);
    }

    TempEnvironment env;
    std::unique_ptr<TSuiteServices> services;
    std::unique_ptr<TfrmVerbloom> frm;
    bool busyWhileChecking = false;
    TOrthexSpell3* engine = nullptr;
};

}  // namespace

TEST_F(InstantSpellDesktop, TypingCorrectsAndMarksThePopupFixesAndTheTextSurvivesSaving) {
    TOrthexSpell3* spell = SpellingComponentOf(ManagedSpelling()->Acquire());
    ASSERT_NE(spell, nullptr);
    // The test's program folder holds no dictionaries: the bundled ones are
    // in the suite's.
    spell->SetConfigDictionaryDir({qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR").toStdString()});
    ASSERT_TRUE(spell->IsCorrectlySpelled("quick"));  // loads the dictionaries
    ASSERT_NE(spell->ActiveCustomDictionary(), nullptr);
    spell->ActiveCustomDictionary()->AddCorrectionPair("teh", "the");
    ManagedSpelling()->Release();
    const QString saved = env.path("typed.txt");

    WindowPlayer typing([&](TfrmInstantSpell& form) {
        EXPECT_EQ(form.windowTitle(), "Vaziver Irezo");
        EXPECT_TRUE(frm->IsBusy());  // the hub's hotkeys are off meanwhile
        QTextEdit* edit = form.EasyRichEdit1;
        EXPECT_TRUE(form.LiveSpelling->LiveActive());
        EXPECT_TRUE(form.LiveSpelling->CorrectActive());
        ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }));
        pressKeys({XK_Shift_L, XK_T});
        typeText("eh quick brwon fox ");
        ASSERT_TRUE(waitFor([&] { return edit->toPlainText() == "The quick brwon fox "; }))
            << edit->toPlainText().toStdString();
        // "brwon" (columns 10 to 15) is marked once drawn.
        ASSERT_TRUE(waitFor([&] {
            const TLineCache* line = form.LiveSpelling->LineCache(0);
            return line && !line->NeedsCheck && line->Misspellings == std::vector<TSpellingError>{{10, 15}};
        })) << "brwon is not marked";
        if (const char* dir = std::getenv("SCRIVONA_SCREENSHOT_DIR"))
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(dir) + "/x11-instantspell.png");

        // A right click on "brwon" shows the spelling popup, which runs its
        // own event loop: the user's click on "brown" comes from a timer.
        bool offered = false;
        QTimer chooser;
        chooser.setInterval(20);
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup || !popup->isVisible()) return;
            for (QAction* a : popup->actions())
                if (a->text().remove('&') == "brown" && !popup->actionGeometry(a).isEmpty()) {
                    offered = true;
                    chooser.stop();
                    clickAt(popup->mapToGlobal(popup->actionGeometry(a).center()));
                    return;
                }
        });
        chooser.start();
        QTextCursor at(edit->document());
        at.setPosition(12);
        rightClickAt(edit->viewport()->mapToGlobal(edit->cursorRect(at).center()));
        ASSERT_TRUE(waitFor([&] { return edit->toPlainText() == "The quick brown fox "; }, 10000))
            << edit->toPlainText().toStdString();
        EXPECT_TRUE(offered);

        // Ctrl+S on text never saved asks for a name.
        form.AskSaveFileName = [&](const QString&) { return saved; };
        pressKeys({XK_Control_L, XK_s});
        ASSERT_TRUE(waitFor([&] { return QFile::exists(saved) && !edit->document()->isModified(); }));
    });
    frm->pmtInstantSpellClick();  // returns when the window has closed
    EXPECT_TRUE(typing.played);
    EXPECT_FALSE(frm->IsBusy());

    WindowPlayer reopening([&](TfrmInstantSpell& form) {
        form.AskOpenFileName = [&] { return saved; };
        pressKeys({XK_Control_L, XK_o});
        EXPECT_TRUE(waitFor([&] { return form.EasyRichEdit1->toPlainText() == "The quick brown fox "; }));
        EXPECT_EQ(form.FileName(), saved);
    });
    frm->pmtInstantSpellClick();
    EXPECT_TRUE(reopening.played);
}

TEST_F(InstantSpellDesktop, SmartBarSpellCheckClipCorrectsTheClipboardInTheSpellViewer) {
    frm->pmtSmartBar->trigger();
    auto* bar = qobject_cast<TfrmSmartBar*>(frm->SmartBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(waitFor([&] { return bar->isVisible() && bar->xpsbSpellCheck->isVisible(); }));
    // Bottom-right of the work area and wholly inside it, on top, once the
    // window manager has framed and placed it.
    const QRect area = bar->screen()->availableGeometry();
    EXPECT_TRUE(waitFor([&] {
        const QRect frame = bar->frameGeometry();
        return bar->windowHandle()->isExposed() && !bar->Timer1->isActive() && area.contains(frame) &&
               std::abs(frame.right() - area.right()) <= 16 && std::abs(frame.bottom() - area.bottom()) <= 16;
    })) << "frame "
        << bar->frameGeometry().x() << "," << bar->frameGeometry().y() << " " << bar->frameGeometry().width() << "x"
        << bar->frameGeometry().height() << " in " << area.width() << "x" << area.height();
    EXPECT_TRUE(bar->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(bar->windowFlags() & Qt::Tool);
    if (const char* dir = std::getenv("SCRIVONA_SCREENSHOT_DIR")) {
        bar->repaint();
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(dir) + "/x11-smartbar.png");
    }

    QGuiApplication::clipboard()->setText("A tset of the clipboard.");
    ASSERT_TRUE(waitFor([&] { return QGuiApplication::clipboard()->text() == "A tset of the clipboard."; }));
    // The user clicks the button, then Change on "tset" with "test" chosen
    // in the real Spell Viewer, and answers its end message.
    DesktopUser user(engine, {{"tset", "test"}});
    clickOn(bar->xpsbSpellCheck);
    ASSERT_TRUE(waitFor([&] { return user.endMessages == 1 && !frm->IsBusy(); }, 30000))
        << "prompts: " << user.prompts.join(", ").toStdString();
    EXPECT_EQ(user.prompts, QStringList{"tset"});
    EXPECT_TRUE(busyWhileChecking);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "A test of the clipboard.");
}

int main(int argc, char** argv) { return hubtest::runTests(argc, argv); }
