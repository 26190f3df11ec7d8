// Find in Files' windows offscreen: the options dialog's scope and Find
// rules and its histories, the results window's searches, settings and
// histories in the registry, and double clicks on matches through a host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "editor/dialogs/FindDialogs.h"
#include "editor/findinfiles/FindInFilesDialog.h"
#include "editor/findinfiles/FindInFilesWindow.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/tests/GuiTest.h"

using namespace scrivona;

namespace {

// Makes the parent folders first, so nested paths such as "t/sub/b.txt" work; a failed open ends
// only this helper, through ASSERT_TRUE, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A stand-in for the editor: documents with ids, and a record of what the
// window asked of it.
struct FakeEditor {
    // The documents reported as open, built in these tests as display name, path, id and text; the
    // window searches the text and finds documents again by id.
    std::vector<TFindDocument> docs;
    // Index into docs of the active document; SetActiveId and SelectMatch use docs[active]
    // directly, so they rely on it naming an existing document.
    int active = 0;
    // One entry per host callback, in call order; the tests compare the whole list, e.g. "activate
    // {1}|" then "select 2 3-7 in one.txt".
    QStringList calls;
    // What WarnYesNo answers, so a test can choose whether the window refreshes.
    bool answerYes = false;
    // Text of the last Error call; it stays empty until the window reports an error.
    QString lastError;

    // Every callback captures this, so the FakeEditor must outlive any window given the host; the
    // fixture member outlives the windows each test creates.
    TFindInFilesHost host() {
        TFindInFilesHost h;
        h.OpenDocuments = [this] { return docs; };
        h.ActiveIndex = [this] { return docs.empty() ? -1 : active; };
        // Looks up the id linearly; on a hit it makes that document active and records it, and
        // with no hit it records nothing and returns false.
        h.ActivateDocument = [this](const QString& id) {
            for (std::size_t i = 0; i < docs.size(); ++i)
                if (docs[i].Id == id) {
                    active = static_cast<int>(i);
                    calls << "activate " + id;
                    return true;
                }
            return false;
        };
        // Always succeeds and appends the file as a new active document with id "{new}|" and empty
        // text, so a following SetActiveId shows up as a "hint" entry.
        h.OpenFile = [this](const QString& path) {
            calls << "open " + QFileInfo(path).fileName();
            docs.push_back({QFileInfo(path).fileName(), path, "{new}|", ""});
            active = static_cast<int>(docs.size()) - 1;
            return true;
        };
        // Overwrites the active document's id, which is how the window gives a reopened file its
        // old id back.
        h.SetActiveId = [this](const QString& id) {
            docs[active].Id = id;
            calls << "hint " + id;
        };
        // Records the line and column range with the active document's display name, so a test
        // also sees which document got the selection.
        h.SelectMatch = [this](int line, int first, int last) {
            calls << QStringLiteral("select %1 %2-%3 in %4").arg(line).arg(first).arg(last).arg(docs[active].Display);
        };
        h.SchemeMasks = [] { return QStringList{"*.c;*.h", "*.py"}; };
        // Records only the first 30 characters, enough for a test to match the start of the
        // warning.
        h.WarnYesNo = [this](QWidget*, const QString& text) {
            calls << "warn " + text.left(30);
            return answerYes;
        };
        h.Error = [this](QWidget*, const QString& text) { lastError = text; };
        return h;
    }
};

}  // namespace

// Each test gets a new temporary folder and a new SettingsStore in it, so stored settings never
// carry over between tests.
class FindInFilesWindowTest : public ::testing::Test {
protected:
    // One QApplication serves the whole suite.
    static void SetUpTestSuite() { scrivona::testing::ensureApplication("findinfiles_window_test"); }
    void SetUp() override { store = std::make_unique<SettingsStore>(dir.filePath("registry.db").toStdString()); }

    // Finds a child by object name; EXPECT_NE reports a missing name, and then null is returned.
    template <class T>
    static T* child(QWidget* w, const char* name) {
        auto* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    // Runs a search with the window and waits for its end.
    static void search(TfrmFindInFiles& w) {
        // Captured by reference, so the connection is removed below before this local goes out of
        // scope.
        bool done = false;
        // Connected before Refresh, so a search that finishes during Refresh is not missed.
        auto c = QObject::connect(&w, &TfrmFindInFiles::SearchFinished, [&] { done = true; });
        w.Refresh();
        // Waits at most 20 seconds while processing events, which lets the search report back.
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
        QObject::disconnect(c);
    }

    // Declared before store, so it is destroyed after the store and the folder is removed only
    // once the store is gone.
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    FakeEditor editor;
};

TEST_F(FindInFilesWindowTest, DialogScopesAndFindButton) {
    // Open documents, stored scope and the radio expected checked, indexed as current file, all
    // open files, folders.
    struct Case {
        int documents, stored, selected;
    } cases[] = {{0, 0, 2}, {1, 0, 0}, {1, 1, 2}, {2, 1, 1}, {3, 2, 2}};
    for (const Case& c : cases) {
        TFindInFilesSettings s;
        s.Scope = c.stored;
        // No scheme masks here, so the mask history stays as stored.
        TfrmFindInFilesDlg dlg(s, c.documents, {});
        const QRadioButton* radios[] = {child<QRadioButton>(&dlg, "rbCurrentFile"),
                                        child<QRadioButton>(&dlg, "rbAllOpenFiles"),
                                        child<QRadioButton>(&dlg, "rbDirectories")};
        EXPECT_TRUE(radios[c.selected]->isChecked()) << c.documents << " " << c.stored;
        // Current file needs one open document and all open files needs two.
        EXPECT_EQ(radios[0]->isEnabled(), c.documents >= 1);
        EXPECT_EQ(radios[1]->isEnabled(), c.documents >= 2);
    }

    TFindInFilesSettings s;
    s.Scope = 2;
    TfrmFindInFilesDlg dlg(s, 1, {"*.c;*.h", "*.py"});
    auto* find = child<QPushButton>(&dlg, "btnFind");
    auto* pattern = child<QComboBox>(&dlg, "cbFindWhat");
    auto* folder = child<QComboBox>(&dlg, "cbDirectory");
    auto* masks = child<QComboBox>(&dlg, "cbFileTypes");
    EXPECT_EQ(masks->count(), 2);  // the schemes' masks fill an empty history
    // Disabled at first because the pattern is empty.
    EXPECT_FALSE(find->isEnabled());
    pattern->setEditText("x");
    EXPECT_FALSE(find->isEnabled());  // no folder yet
    folder->setEditText("/tmp");
    EXPECT_TRUE(find->isEnabled());
    // In folder scope an empty mask disables Find again.
    masks->setEditText("");
    EXPECT_FALSE(find->isEnabled());
    child<QRadioButton>(&dlg, "rbCurrentFile")->setChecked(true);
    EXPECT_TRUE(find->isEnabled());  // masks matter only for folders
    // The folder box is usable only in folder scope.
    EXPECT_FALSE(folder->isEnabled());
    child<QCheckBox>(&dlg, "chkMatchCase")->setChecked(true);
    // done(QDialog::Rejected) is what Cancel does; the checked Match case box must not reach s.
    dlg.done(QDialog::Rejected);
    EXPECT_FALSE(s.CaseSensitive);  // Cancel keeps the settings
    // The scheme masks that filled the empty mask history are in s even after Cancel.
    EXPECT_EQ(s.Masks, (QStringList{"*.c;*.h", "*.py"}));
}

// "..." edits a box's history in the list editor: OK replaces the list and
// keeps the text being typed, Cancel keeps the list; the folder and mask
// buttons follow the folder scope.
TEST_F(FindInFilesWindowTest, HistoryButtonsEditTheListsInTheListEditor) {
    TFindInFilesSettings s;
    s.Scope = 2;
    s.Patterns = {"alpha", "beta", "gamma"};
    TfrmFindInFilesDlg dlg(s, 1, {"*.txt"});
    auto* pattern = child<QComboBox>(&dlg, "cbFindWhat");
    // Typed text that is not in the history; each edit of the list must keep it.
    pattern->setEditText("typed");
    // First pass cancels the list editor, second accepts it.
    for (const bool ok : {false, true}) {
        // The list editor is modal and runs its own event loop, so its edits are queued with a
        // zero timer to run once that loop starts; each pass removes row 1.
        QTimer::singleShot(0, [ok] {
            auto* editor = qobject_cast<TfrmEditStrings*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            editor->findChild<QListWidget*>()->setCurrentRow(1);
            editor->Remove();
            ok ? editor->accept() : editor->reject();
        });
        // Blocks until the list editor closes.
        child<QPushButton>(&dlg, "btnEditPatterns")->click();
        // Cancel keeps alpha, beta, gamma; OK drops "beta", leaving two items with "gamma" at
        // index 1.
        EXPECT_EQ(pattern->count(), ok ? 2 : 3);
        EXPECT_EQ(pattern->currentText(), "typed");
    }
    EXPECT_EQ(pattern->itemText(1), "gamma");
    EXPECT_TRUE(child<QPushButton>(&dlg, "btnEditMasks")->isEnabled());
    child<QRadioButton>(&dlg, "rbCurrentFile")->setChecked(true);
    EXPECT_TRUE(child<QPushButton>(&dlg, "btnEditPatterns")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&dlg, "btnEditDirectories")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&dlg, "btnEditMasks")->isEnabled());
}

TEST_F(FindInFilesWindowTest, SearchesFolderAndKeepsSettingsAndHistories) {
    writeFile(dir.filePath("t/a.txt"), "one\nx<y> Zed\n");
    writeFile(dir.filePath("t/sub/b.txt"), "zed\n");
    // The NUL byte makes c.bin count as binary: it matches the mask but is skipped, giving the "1
    // binary file(s) skipped" in the status.
    writeFile(dir.filePath("t/c.bin"), QByteArray("zed\0", 4));
    {
        auto* w = new TfrmFindInFiles(*store, editor.host());
        auto& s = w->Settings();
        s.Pattern = "zed";
        s.Root = dir.filePath("t");
        // Masks separated by ";" with spaces around it; both apply.
        s.FileMask = "*.txt ; *.bin";
        s.Scope = 2;
        // After the search the used pattern moves to the front of the history without a duplicate:
        // {"old","zed"} becomes {"zed","old"}.
        s.Patterns = {"old", "zed"};
        search(*w);
        TFindResultsModel* m = w->Results();
        ASSERT_EQ(m->rowCount(), 2);
        EXPECT_EQ(m->index(0, 0).data().toString(), dir.filePath("t/sub/b.txt"));
        // First match row under a.txt: line number, then the line HTML-escaped, with spaces as
        // &nbsp; and the match in bold.
        EXPECT_EQ(m->index(0, 0, m->index(1, 0)).data().toString(),
                  "<html>&nbsp;&nbsp;&nbsp;&nbsp;2:&nbsp;x&lt;y&gt;&nbsp;<b>zed</b></html>");
        EXPECT_EQ(w->StatusText(), "Search completed, 2 file(s) found, 1 binary file(s) skipped");
        EXPECT_EQ(s.Patterns, (QStringList{"zed", "old"}));
        EXPECT_EQ(s.Directories, (QStringList{dir.filePath("t")}));
        s.RegularExpression = true;
        w->close();  // frees the window and writes its settings
        // Lets pending events run, so the closed window is gone and has written its settings
        // before a second window reads the same store.
        QTest::qWait(1);
    }
    // A new window on the same store shows which settings survive.
    auto* again = new TfrmFindInFiles(*store, editor.host());
    const auto& s = again->Settings();
    EXPECT_EQ(s.Pattern, "zed");
    EXPECT_EQ(s.FileMask, "*.txt ; *.bin");
    EXPECT_EQ(s.Scope, 2);
    EXPECT_FALSE(s.RegularExpression);  // never stored
    EXPECT_EQ(s.Patterns, (QStringList{"zed", "old"}));
    // The mask that was used becomes the mask history.
    EXPECT_EQ(s.Masks, (QStringList{"*.txt ; *.bin"}));
    delete again;
}

TEST_F(FindInFilesWindowTest, DoubleClickBringsTheEditorToTheMatch) {
    // Not opened yet; the later parts reach it through the host and by its path.
    writeFile(dir.filePath("disk.txt"), "a\nthe Match\n");
    editor.docs = {{"one.txt", dir.filePath("one.txt"), "{1}|", "x\ny match\n"},
                   {"untitled", "untitled", "{2}|", "match\n"}};
    TfrmFindInFiles w(*store, editor.host());
    w.Settings().Pattern = "match";
    // Scope 1 searches all open documents.
    w.Settings().Scope = 1;
    search(w);
    TFindResultsModel* m = w.Results();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(0, 0).data().toString(), "one.txt (1)");
    // An open document is found by its id and activated before the selection is made.
    w.OpenMatch(m->index(0, 0, m->index(0, 0)));
    EXPECT_EQ(editor.calls, (QStringList{"activate {1}|", "select 2 3-7 in one.txt"}));

    // The untitled document was closed: a warning, Refresh on Yes.
    editor.docs.pop_back();
    editor.calls.clear();
    editor.answerYes = true;
    bool refreshed = false;
    // Stays connected for the rest of the test; refreshed outlives the window.
    QObject::connect(&w, &TfrmFindInFiles::SearchFinished, [&] { refreshed = true; });
    // The untitled document is no longer open and has no file on disk, so the window warns, and on
    // Yes it searches again.
    w.OpenMatch(m->index(0, 0, m->index(1, 0)));
    ASSERT_EQ(editor.calls.size(), 1);
    EXPECT_TRUE(editor.calls[0].startsWith("warn Penwick cannot find this"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return refreshed; }, 20000));
    // After the new search only one.txt still matches.
    EXPECT_EQ(m->rowCount(), 1);

    // A closed document with a path on disk is opened again and given its id.
    editor.docs = {{"disk.txt", dir.filePath("disk.txt"), "{3}|", "a\nthe Match\n"}};
    // Scope 0 searches the active document, index 0 here.
    w.Settings().Scope = 0;
    search(w);
    // With no document open the id lookup fails, so the window opens the file by its path, gives
    // it back the id "{3}|" and selects "Match" in columns 5 to 9.
    editor.docs.clear();
    editor.calls.clear();
    w.OpenMatch(m->index(0, 0, m->index(0, 0)));
    EXPECT_EQ(editor.calls, (QStringList{"open disk.txt", "hint {3}|", "select 2 5-9 in disk.txt"}));

    // A file from a folder search is opened by its path.
    w.Settings().Scope = 2;
    w.Settings().Root = dir.path();
    w.Settings().FileMask = "disk.txt";
    search(w);
    editor.calls.clear();
    w.OpenMatch(m->index(0, 0, m->index(0, 0)));
    // No "hint" entry here: a match from a folder search carries no document id.
    EXPECT_EQ(editor.calls, (QStringList{"open disk.txt", "select 2 5-9 in disk.txt"}));
}

TEST_F(FindInFilesWindowTest, CurrentFileScopeWithoutDocumentsAndPatternErrors) {
    TfrmFindInFiles w(*store, editor.host());
    // Current-file scope with no open document gives an empty result, not an error.
    w.Settings().Pattern = "x";
    w.Settings().Scope = 0;
    search(w);
    EXPECT_EQ(w.StatusText(), "Search completed, 0 file(s) found");
    editor.docs = {{"a", "a", "{a}|", "x\n"}};
    // An invalid regular expression must come back through the host's Error callback.
    w.Settings().Pattern = "[x";
    w.Settings().RegularExpression = true;
    search(w);
    EXPECT_FALSE(editor.lastError.isEmpty());
    EXPECT_TRUE(w.findChild<QAction*>("actRefresh")->isEnabled());  // the window stays usable
}

TEST_F(FindInFilesWindowTest, StopFromTheWindowAndScreenshot) {
    std::string big;
    // 150 documents of 20000 lines each keep the search running long enough for the checks on its
    // actions and for Escape.
    for (int i = 0; i < 20000; ++i) big += "needle and more needle\n";
    for (int i = 0; i < 150; ++i) editor.docs.push_back({QString("doc%1.txt").arg(i), "p", "{x}|", big});
    TfrmFindInFiles w(*store, editor.host());
    w.show();
    w.Settings().Pattern = "needle";
    w.Settings().Scope = 1;
    w.Refresh();
    // While a search runs, Stop is enabled and Find is not.
    EXPECT_TRUE(w.findChild<QAction*>("actStop")->isEnabled());
    EXPECT_FALSE(w.findChild<QAction*>("actFind")->isEnabled());
    // Waits for partial results, so Escape reaches a search that is still running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Results()->rowCount() > 0; }, 20000));
    QTest::keyClick(w.ResultsTree(), Qt::Key_Escape);
    // Checked at once after the key press: stopping takes effect before keyClick returns.
    EXPECT_FALSE(w.Searching());
    EXPECT_TRUE(w.findChild<QAction*>("actRefresh")->isEnabled());
    EXPECT_TRUE(w.StatusText().endsWith("(stopped)"));

    // A small result set for the picture.
    editor.docs = {{"notes.txt", "/home/u/notes.txt", "{n}|", "Needles & pins\n  a <b>needle</b> here\n"},
                   {"untitled", "untitled", "{u}|", "no needle\n"}};
    search(w);
    w.findChild<QAction*>("actExpandAll")->trigger();
    w.resize(640, 320);
    w.grab().save("/tmp/findinfiles_window.png");
    // A copy, so the dialog for the picture cannot change the window's settings.
    TFindInFilesSettings s = w.Settings();
    TfrmFindInFilesDlg dlg(s, 2, {"*.txt"});
    dlg.grab().save("/tmp/findinfiles_dialog.png");
}
