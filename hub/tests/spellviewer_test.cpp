// The Spell Viewer offscreen, over the bundled American dictionary: the
// clipboard's text (plain or rich) checked with the user's commands played
// on the window's buttons while the check waits, and what comes back into
// the clipboard.
#include "hub/SpellViewer.h"
#include "hub/VerbloomWindow.h"
#include "hub/WindowMagnet.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "spelling/SuiteSpelling.h"
#include "spelling/ui/HubSpelling.h"
#include "spelling/ui/OrthexRichEdit.h"
#include "spelling/ui/OrthexSpell3.h"
#include "wordproc/rtfqt/RtfTextDocument.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace scrivona;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;

namespace {

QClipboard* clipboard() { return QGuiApplication::clipboard(); }

// Scans the top-level widgets for a visible TfrmSpellViewer and returns the first one it finds. It
// returns null while no viewer is shown, which the user's timer treats as "nothing to answer yet".
TfrmSpellViewer* viewer() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TfrmSpellViewer*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// Plays the user: each step runs once the check waits at a word with the
// viewer showing; the end message is answered and kept.
class User {
public:
    using Step = std::function<void(TfrmSpellViewer&)>;
    // The 5 ms timer starts at once, so the User must be built before check() is called. check()
    // blocks in the viewer's event loop, and the steps run from this timer inside that loop.
    User(TOrthexSpell3& engine, std::deque<Step> steps) : engine_(engine), steps_(std::move(steps)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }
    // Runs when the User goes out of scope after the check has returned. Any step left means the
    // check ended before reaching a word the test expected to be prompted.
    ~User() { EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps were not played"; }
    // Holds the last answered message box as "title|text". endMessages counts every box answered.
    QString endMessage;
    int endMessages = 0;

private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal widget that is not a message box belongs to a running step, such as the options
        // dialog that the step's own timer closes. Returning here keeps further steps from running
        // on top of it.
        if (modal && !qobject_cast<QMessageBox*>(modal)) return;  // a step's own dialog
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            endMessage = box->windowTitle() + "|" + box->text();
            // Only the first end message is grabbed as an image in the temporary folder. Later
            // ones are just counted.
            if (endMessages++ == 0) box->grab().save(QDir::tempPath() + "/spellviewer-end-message.png");
            box->accept();
            return;
        }
        TfrmSpellViewer* form = viewer();
        // A step runs only when the viewer is visible and the engine waits at a word. Otherwise it
        // could press buttons before a word is prompted.
        if (!form || !engine_.WaitingAtWord()) return;
        // A prompt with no step left fails the test and presses Cancel, so the check ends instead
        // of waiting forever for a user.
        if (steps_.empty()) {
            ADD_FAILURE() << "unexpected prompt: " << form->PromptedWord();
            form->btnCancel->click();
            return;
        }
        // The step is taken off the deque before it runs, so a step that spins the event loop, as
        // Options does, never runs twice.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(*form);
    }
    TOrthexSpell3& engine_;
    std::deque<Step> steps_;
    QTimer timer_;
};

// Expects `word` with `replacement` offered first, then presses Change.
User::Step change(const char* word, const char* replacement) {
    // Checks that the prompted word is `word`, that it is highlighted, that the replacement box
    // already holds `replacement` and that Change is enabled, then clicks Change.
    return [=](TfrmSpellViewer& f) {
        EXPECT_EQ(f.PromptedWord(), word);
        EXPECT_TRUE(f.Highlighted());
        EXPECT_EQ(f.edReplacement->text(), replacement);
        EXPECT_TRUE(f.btnChange->isEnabled());
        f.btnChange->click();
    };
}

// `button` is a pointer to a member of the viewer, for example &TfrmSpellViewer::btnCancel, so one
// helper can press any of its buttons. Only the prompted word is checked first.
User::Step press(const char* word, QPushButton* TfrmSpellViewer::*button) {
    return [=](TfrmSpellViewer& f) {
        EXPECT_EQ(f.PromptedWord(), word);
        (f.*button)->click();
    };
}

// Each test gets its own temporary folder and its own engine. Nothing from an earlier test carries
// over except the clipboard, which every test sets first.
class SpellViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString bundled = qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + "/American.qxm";
        ASSERT_TRUE(QFile::exists(bundled)) << "build the maindict_American target first";
        QDir(env.path()).mkpath("app");
        // Links rather than copies the bundled dictionary into the temporary program folder. The
        // link fails, and the test stops, if the file is already there.
        ASSERT_TRUE(QFile::link(bundled, env.path("app/American.qxm")));
        // The suite's settings, with the dictionaries and the learned
        // corrections in the temporary folder.
        ConfigureSuiteSpelling(engine);
        engine.SetConfigDictionaryDir({env.str("app")});
        engine.SetSuggestionsLearningDict(env.str("app/learned.qxl"));
        engine.UseHourglassCursor = false;
    }

    // The check of the clipboard as the hub runs it, silent unless asked.
    bool check(bool silent = true) {
        TSpellViewerOptions options;
        options.Silent = silent;
        options.NotTopmost = true;
        // Returns true when the check runs to its end, including through Done, and false when it
        // is cancelled.
        return SpellViewerCheckClipboard(engine, options);
    }

    TempEnvironment env;
    TOrthexSpell3 engine;
};

TEST_F(SpellViewerTest, ChangesEveryWordAndPutsThePlainTextBack) {
    const struct {
        const char* name;
        const char* in;
        const char* out;
    } cases[] = {
        {"one line", "Thiss is a tset of the sytem.", "This is a test of the system."},
        {"CR LF line ends kept", "Thiss\r\nis a tset\r\n", "This\r\nis a test\r\n"},
        {"no-break space kept", "a\u00A0tset", "a\u00A0test"},
    };
    // Each case makes its own User, which is destroyed at the end of the iteration and checks that
    // every step of that case was played.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clipboard()->setText(QString::fromUtf8(c.in));
        std::deque<User::Step> steps;
        // The steps follow the input. "Thiss" and "sytem" are prompted only in the cases that
        // contain them, while "tset" is in every case.
        if (QString::fromUtf8(c.in).startsWith("Thiss")) steps.push_back(change("Thiss", "This"));
        steps.push_back(change("tset", "test"));
        if (QString::fromUtf8(c.in).contains("sytem")) steps.push_back(change("sytem", "system"));
        User user(engine, std::move(steps));
        EXPECT_TRUE(check());
        EXPECT_EQ(clipboard()->text(), QString::fromUtf8(c.out));
        // Plain text in gives plain text out: no HTML copy is added to the clipboard.
        EXPECT_FALSE(clipboard()->mimeData()->hasHtml());
        EXPECT_EQ(user.endMessages, 0);
    }
}

TEST_F(SpellViewerTest, RichTextComesBackAsRichTextWithoutTheHighlight) {
    // setMimeData takes ownership of the object, so it is not deleted here.
    auto* in = new QMimeData;
    in->setHtml("<p>Thiss is <i>italic</i> and <span style=\"color:#0000ff\">blue sytem</span></p><p></p>");
    in->setText("Thiss is italic and blue sytem\n");
    clipboard()->setMimeData(in);
    User user(engine, {[](TfrmSpellViewer& f) {
                           // The word is bold while it is prompted.
                           QTextCursor at(f.areText->document());
                           // charFormat reports the format of the character before the cursor.
                           // Position 1 therefore reads the "T" of the prompted "Thiss".
                           at.setPosition(1);
                           EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
                           f.grab().save(QDir::tempPath() + "/spellviewer-rich.png");
                           change("Thiss", "This")(f);
                       },
                       change("sytem", "system")});
    ASSERT_TRUE(check());
    const QMimeData* out = clipboard()->mimeData();
    ASSERT_TRUE(out->hasHtml());
    // The closing paragraph break of the text stays out.
    EXPECT_EQ(out->text(), "This is italic and blue system");
    QTextDocument back;
    back.setHtml(out->html());
    EXPECT_EQ(back.toPlainText(), "This is italic and blue system");
    // Adds 1 for the same reason as above. For example, formatAt(26) reads index 26, the second
    // "s" of "system", which starts at index 24 in "This is italic and blue system".
    const auto formatAt = [&](int position) {
        QTextCursor c(&back);
        c.setPosition(position + 1);
        return c.charFormat();
    };
    // The bold used to highlight the prompted word is gone once the word has been changed.
    EXPECT_NE(formatAt(0).fontWeight(), QFont::Bold);                 // "This"
    EXPECT_TRUE(formatAt(9).fontItalic());                            // "italic"
    EXPECT_EQ(formatAt(26).foreground().color(), QColor(0, 0, 255));  // "system"
    EXPECT_NE(formatAt(26).fontWeight(), QFont::Bold);
}

TEST_F(SpellViewerTest, RtfComesBackAsRtf) {
    // A program that offers only RTF (and its text) gets RTF back, formatting kept.
    auto* in = new QMimeData;
    in->setData("text/rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Thiss is {\\b bold} and {\\i sytem}\\par}");
    in->setText("Thiss is bold and sytem");
    clipboard()->setMimeData(in);
    User user(engine, {change("Thiss", "This"), change("sytem", "system")});
    ASSERT_TRUE(check());
    const QMimeData* out = clipboard()->mimeData();
    ASSERT_TRUE(out->hasFormat("text/rtf"));
    // RTF in gives RTF back, with no HTML format added.
    EXPECT_FALSE(out->hasHtml());
    EXPECT_EQ(out->text(), "This is bold and system");
    QTextDocument back;
    ASSERT_TRUE(loadRtf(back, out->data("text/rtf")));
    EXPECT_EQ(back.toPlainText(), "This is bold and system");
    QTextCursor bold(&back);
    // Cursor 9 reads index 8, the "b" of "bold".
    bold.setPosition(9);
    EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
    QTextCursor italic(&back);
    // Cursor 18 reads index 17, the first letter of "system" in "This is bold and system".
    italic.setPosition(18);
    EXPECT_TRUE(italic.charFormat().fontItalic());
}

TEST_F(SpellViewerTest, CancelLeavesTheClipboardAndRestoresTheEngine) {
    clipboard()->setText("Thiss is a tset");
    // Sets the engine's own UI type and prompt handler, so the test can see that both are restored
    // after the viewer's check.
    engine.UIType = TSpellUI::suiDialog;
    bool ownPrompt = false;
    engine.OnPromptWord = [&](TOrthexSpell3Base&, const std::string&, bool) { ownPrompt = true; };
    {
        User user(engine, {change("Thiss", "This"), press("tset", &TfrmSpellViewer::btnCancel)});
        // Not silent, yet cancelling shows no end message, and the check returns false.
        EXPECT_FALSE(check(false));
        EXPECT_EQ(user.endMessages, 0);
    }
    // The change already made to "Thiss" is dropped: a cancelled check leaves the clipboard
    // exactly as it was.
    EXPECT_EQ(clipboard()->text(), "Thiss is a tset");
    EXPECT_EQ(engine.UIType, TSpellUI::suiDialog);
    ASSERT_TRUE(engine.OnPromptWord);
    // Calling the restored handler proves it is the test's own handler, not one left behind by the
    // viewer.
    engine.OnPromptWord(engine, "x", false);
    EXPECT_TRUE(ownPrompt);
    EXPECT_FALSE(engine.OnCompleteCheck);
}

TEST_F(SpellViewerTest, ATextWithoutErrorsEndsWithTheMessageUnlessSilent) {
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "with the message");
        // Six words, the count the end message reports below.
        clipboard()->setText("The cat sat on the mat.");
        // No steps: any prompt at all fails the test in tick.
        User user(engine, {});
        EXPECT_TRUE(check(silent));
        EXPECT_EQ(clipboard()->text(), "The cat sat on the mat.");
        EXPECT_EQ(user.endMessages, silent ? 0 : 1);
        if (!silent) {
            EXPECT_EQ(user.endMessage, "Spelling|The spelling check is complete.\n\nWords checked: 6");
        }
    }
}

TEST_F(SpellViewerTest, ADoubledWordOffersTheWordOnceAndChangeDeletesTheSecond) {
    clipboard()->setText("I saw the the cat");
    User user(engine, {[](TfrmSpellViewer& f) {
                  // A doubled word is offered as one prompt, "the the". The replacement is the
                  // single word and cannot be edited, and only Ignore, Change and Options are
                  // enabled.
                  EXPECT_TRUE(f.RepeatedMode());
                  EXPECT_EQ(f.PromptedWord(), "the the");
                  EXPECT_EQ(f.edReplacement->text(), "the");
                  for (QPushButton* on : {f.btnIgnore, f.btnChange, f.btnOptions}) EXPECT_TRUE(on->isEnabled());
                  for (QPushButton* off : {f.btnIgnoreAll, f.btnChangeAll, f.btnAdd, f.btnAutoCorrect, f.btnUndo})
                      EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
                  EXPECT_FALSE(f.edReplacement->isEnabled());
                  f.btnChange->click();
              }});
    EXPECT_TRUE(check());
    // Change removes the second "the" and the space before it.
    EXPECT_EQ(clipboard()->text(), "I saw the cat");
}

TEST_F(SpellViewerTest, AWordWithoutSuggestionsWaitsForATypedReplacement) {
    clipboard()->setText("a qzxjqv b");
    User user(engine, {[](TfrmSpellViewer& f) {
                  EXPECT_EQ(f.PromptedWord(), "qzxjqv");
                  // The list then holds only a disabled placeholder line, and Change stays off
                  // until a replacement is typed.
                  ASSERT_EQ(f.lbSuggestions->count(), 1);
                  EXPECT_EQ(f.lbSuggestions->item(0)->text(), "(no suggestions)");
                  EXPECT_FALSE(f.lbSuggestions->isEnabled());
                  EXPECT_EQ(f.edReplacement->text(), "");
                  EXPECT_FALSE(f.btnChange->isEnabled());
                  // A replacement the text's code page cannot hold cannot be applied.
                  f.edReplacement->setText(QString::fromUtf8("\u4e2d"));
                  EXPECT_FALSE(f.btnChange->isEnabled());
                  f.edReplacement->setText("quiz");
                  EXPECT_TRUE(f.btnChange->isEnabled());
                  f.btnChange->click();
              }});
    EXPECT_TRUE(check());
    EXPECT_EQ(clipboard()->text(), "a quiz b");
}

TEST_F(SpellViewerTest, UndoTakesBackTheLastChangeAndDoneKeepsWhatWasDone) {
    clipboard()->setText("Thiss is a tset of the sytem");
    User user(engine, {change("Thiss", "This"),
                       [](TfrmSpellViewer& f) {
                           EXPECT_EQ(f.PromptedWord(), "tset");
                           // After the first change the viewer's text already shows "This".
                           EXPECT_EQ(f.areText->toPlainText(), "This is a tset of the sytem");
                           ASSERT_TRUE(f.btnUndo->isEnabled());
                           f.btnUndo->click();
                       },
                       [](TfrmSpellViewer& f) {
                           // Back at the first word, as it was.
                           EXPECT_EQ(f.PromptedWord(), "Thiss");
                           // Undo restores the text and goes back to the changed word. Undo is
                           // then disabled, since nothing is left to take back.
                           EXPECT_EQ(f.areText->toPlainText(), "Thiss is a tset of the sytem");
                           EXPECT_FALSE(f.btnUndo->isEnabled());
                           f.btnIgnore->click();
                       },
                       change("tset", "test"), press("sytem", &TfrmSpellViewer::btnDone)});
    EXPECT_TRUE(check());
    // The rest stays as it was, and nothing of the highlight remains.
    EXPECT_EQ(clipboard()->text(), "Thiss is a test of the sytem");
}

TEST_F(SpellViewerTest, OptionsPromptsTheSameWordAgainWithItsCommands) {
    clipboard()->setText("a tset");
    bool dialogSeen = false;
    User user(engine, {[&](TfrmSpellViewer& f) {
                           // A local timer rejects whatever modal dialog the Options button opens.
                           // The User's tick stays out while that dialog is modal.
                           QTimer closer;
                           QObject::connect(&closer, &QTimer::timeout, [&] {
                               if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                                   dialogSeen = true;
                                   d->reject();
                               }
                           });
                           closer.start(5);
                           // The click blocks in the dialog's own event loop until the closer has
                           // rejected it.
                           f.btnOptions->click();  // returns when the options dialog has closed
                           EXPECT_TRUE(dialogSeen);
                           EXPECT_EQ(f.PromptedWord(), "tset");
                           EXPECT_TRUE(f.Highlighted());
                           EXPECT_EQ(f.edReplacement->text(), "test");
                           EXPECT_GT(f.lbSuggestions->count(), 1);
                           // Activates the viewer again after the dialog and waits until Change is
                           // enabled before the next step runs.
                           f.activateWindow();
                           EXPECT_TRUE(waitFor([&] { return f.btnChange->isEnabled(); }));
                       },
                       change("tset", "test")});
    EXPECT_TRUE(check());
    EXPECT_EQ(clipboard()->text(), "a test");
}

TEST_F(SpellViewerTest, ThePlaceIsReadFromAndSavedToTheSettings) {
    // Writes a saved place into the user's settings under the viewer's key before the check reads
    // it.
    RegIniFile ini(SettingsStore::user(), kSpellViewerKey);
    ini.writeInteger(kSpellViewerSection, "Left", 40);
    ini.writeInteger(kSpellViewerSection, "Top", 30);
    ini.writeInteger(kSpellViewerSection, "Width", 520);
    ini.writeInteger(kSpellViewerSection, "Height", 340);
    clipboard()->setText("a tset");
    QRect seen;
    User user(engine, {[&](TfrmSpellViewer& f) {
                  seen = QRect(f.pos(), f.size());
                  f.grab().save(QDir::tempPath() + "/spellviewer-plain.png");
                  f.resize(600, 400);
                  f.move(60, 50);
                  change("tset", "test")(f);
              }});
    TSpellViewerOptions options;
    options.UseSavedPlacement = true;
    options.SavePlacement = true;
    options.Silent = true;
    // With UseSavedPlacement, the saved 40,30 is used and this Left is not.
    options.Left = 500;  // ignored with the saved place
    EXPECT_TRUE(SpellViewerCheckClipboard(engine, options));
    // `seen` was taken at the first prompt, before the step moved and resized the window.
    EXPECT_EQ(seen, QRect(40, 30, 520, 340));
    // SavePlacement writes the place the window had when the check ended: the step's 60,50 and
    // 600x400.
    EXPECT_EQ(ini.readInteger(kSpellViewerSection, "Left", 0), 60);
    EXPECT_EQ(ini.readInteger(kSpellViewerSection, "Top", 0), 50);
    EXPECT_EQ(ini.readInteger(kSpellViewerSection, "Width", 0), 600);
    EXPECT_EQ(ini.readInteger(kSpellViewerSection, "Height", 0), 400);
}

// The tray menu's "Spell Check ClipBoard" runs the viewer with the
// module's component and the options the hub's settings give.
TEST_F(SpellViewerTest, TheTrayMenuItemChecksTheClipboardWithTheHubsOptions) {
    // The hub window and its services get a settings store in the temporary folder.
    SettingsStore store(env.str("registry.db"));
    SetHubClosing(false);
    TSuiteServices services(store);
    TfrmVerbloom frm(store);
    TOrthexSpell3* component = nullptr;
    THubEngines engines;
    // Replaces the hub's engine hook with the real check, but points the module's component at the
    // temporary dictionaries first.
    engines.SpellViewerCheckClipboard = [&](TDataManagedSpelling* module, const TSpellViewerOptions& options) {
        component = SpellingComponentOf(module);
        component->SetConfigDictionaryDir({env.str("app")});
        component->SetSuggestionsLearningDict(env.str("app/learned.qxl"));
        return SpellViewerCheckClipboard(module, options);
    };
    frm.SetEngines(engines);
    ASSERT_TRUE(frm.pmtSpellClipboard->isEnabled());
    // The hub's settings turn into options: always on top shows as WindowStaysOnTopHint, and
    // silent suppresses the end message.
    frm.SpellViewerAlwaysOnTop = true;
    frm.SilentSpellMode = true;
    clipboard()->setText("a tset");
    bool onTop = false, busy = false;
    // The User watches the managed spelling component, the same one the hub's module hands to the
    // check.
    User user(*SpellingComponentOf(ManagedSpelling()->Acquire()), {[&](TfrmSpellViewer& f) {
        onTop = f.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        busy = frm.IsBusy();
        change("tset", "test")(f);
    }});
    // The trigger returns only after the check has finished. The hub is busy while the viewer
    // prompts and not busy afterwards.
    frm.pmtSpellClipboard->trigger();
    EXPECT_EQ(clipboard()->text(), "a test");
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(busy);
    EXPECT_FALSE(frm.IsBusy());
    EXPECT_EQ(user.endMessages, 0);  // silent
    // The place was saved for the next check.
    EXPECT_TRUE(RegIniFile(SettingsStore::user(), kSpellViewerKey).valueExists(kSpellViewerSection, "Width"));
}

TEST(WindowMagnet, SnapsToTheWorkAreaEdgesWithinTheDistance) {
    const QRect area(0, 0, 1280, 1000);
    const struct {
        QRect frame;
        QPoint expected;
    } cases[] = {
        {{15, 300, 400, 300}, {0, 300}},     // 15 pixels from the left edge
        {{16, 300, 400, 300}, {16, 300}},    // one too far
        {{-10, -5, 400, 300}, {0, 0}},       // a little outside: back onto the edges
        {{870, 690, 400, 300}, {880, 700}},  // near the right and bottom edges
        {{500, 400, 400, 300}, {500, 400}},  // in the middle
    };
    // The distance 15 is inclusive: 15 pixels from an edge snaps, 16 does not. For the frame at
    // 870,690 of size 400x300, the right edge is 1270 and the bottom edge 990. Both are within 15
    // of 1280 and 1000, so the frame moves to 880,700.
    for (const auto& c : cases) EXPECT_EQ(SnapToArea(c.frame, area, 15), c.expected) << c.frame.x();
}

}  // namespace

int main(int argc, char** argv) {
    // The temporary environment is made before the application object and outlives it, so it
    // covers the whole run of every test.
    TempEnvironment environment;
    TScrivonaApplication app(argc, argv, QStringLiteral("Scrivona"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
