// Penwick's main window offscreen: documents opened and saved in their own
// encoding and line breaks, the prompts of close, reload and a file changed
// or deleted on disk, failed saves, export and convert, the status bar, the
// command-line items and the hand-over of a second start.
#include <gtest/gtest.h>

#include "editor/app/PenwickWindow.h"
#include "editor/app/SafeSave.h"
#include "editor/dialogs/EditorCommands.h"
#include "editor/syntaxui/SyntaxHighlighter.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "spelling/ui/LiveSpellingCompanion.h"
#include "spelling/ui/OrthexSpell3.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <thread>

using namespace scrivona;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;

namespace {

// Returns a marker instead of an empty array when the file cannot be opened, so a missing or
// locked file never matches an expected empty content and the comparison fails visibly.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Truncate matters when a test rewrites a file with shorter bytes, as "second\r\n" over "first\n"
// would otherwise keep a stale tail. The ASSERT_TRUE returns from this helper only, not from the
// calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

// Each test gets a fresh settings store in a temporary environment and a shown window whose
// prompts are all replaced by lambdas. The lambdas record the prompt text and answer from the
// fields confirmAnswer, warnAnswer and saveName, so a test sets those before the call that asks.
class PenwickWindowTest : public ::testing::Test {
protected:
    // Runs once for the whole suite; the application directory is overridden only when the
    // environment variable is set, with a trailing slash added to it.
    static void SetUpTestSuite() {
        scrivona::testing::ensureApplication("penwick_window_test");
        if (const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR")) OverrideAppDir(std::string(bin) + "/");
    }
    void SetUp() override {
        // The store is built before the window because the window keeps a reference to it; the
        // member order below makes the window die first.
        store = std::make_unique<SettingsStore>(env.str("registry.db"));
        window = std::make_unique<TfrmPenwick>(*store);
        // Every question is answered by the test and recorded.
        window->Prompts.Confirm = [this](QWidget*, const QString& text) {
            asked << text;
            return confirmAnswer;
        };
        window->Prompts.WarnYesNo = [this](QWidget*, const QString& text) {
            asked << text;
            return warnAnswer;
        };
        window->Prompts.Error = [this](QWidget*, const QString& text) { errors << text; };
        // Records the suggested name and returns saveName; an empty saveName is how the tests
        // cancel a Save As.
        window->Prompts.SaveFileName = [this](QWidget*, const QString&, const QString&, const QString&,
                                              const QString& suggested) {
            suggestions << suggested;
            return saveName;
        };
        // The window is shown with a fixed size so the editor has a real width, which the
        // word-wrap case of the status bar test depends on.
        window->resize(700, 500);
        window->show();
    }
    void TearDown() override {
        // The save fault is set through a free function, not a member of this fixture, so it is
        // cleared here; otherwise a failing test would leave saves broken for the tests after it.
        SetSaveFaultForTesting(nullptr);
        // Any save prompt raised by the close below is answered No.
        confirmAnswer = QMessageBox::No;
        window->close();
    }
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = env.path(name);
        writeFile(path, bytes);
        return path;
    }
    // Typing through key events goes through the editor's own input handling, so the document
    // becomes modified and limits such as a maximum text length apply, unlike setting the text
    // directly.
    void typeAtStart(const QString& text) {
        TDocumentEditor* e = window->ActiveEditor();
        e->moveCursor(QTextCursor::Start);
        // Key events carrying the characters, as a keyboard layout would send them.
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &press);
        }
    }

    // Declared first so it is destroyed last, after the window and store that use files inside it.
    TempEnvironment env;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<TfrmPenwick> window;
    QStringList asked, errors, suggestions;
    QMessageBox::StandardButton confirmAnswer = QMessageBox::No;
    bool warnAnswer = true;
    QString saveName;
};

TEST_F(PenwickWindowTest, EditedFilesAreSavedInTheirOwnEncodingAndLineBreaks) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray saved;  // after typing "X" at the start and saving
        const char* format;
    };
    // Every case shows the loaded form kept on save: the BOM stays, CR LF and lone CR stay,
    // Windows-1252 bytes stay single bytes, and an empty file starts as UTF-8 LF and gets no line
    // break added after "X".
    const Case cases[] = {
        {"lf.txt", "caf\xC3\xA9\nend\n", "Xcaf\xC3\xA9\nend\n", "UTF-8  LF"},
        {"bom.txt", "\xEF\xBB\xBFone\r\ntwo", "\xEF\xBB\xBFXone\r\ntwo", "UTF-8 BOM  CR LF"},
        {"cp1252.txt", "caf\xE9\xA0x\r\n", "Xcaf\xE9\xA0x\r\n", "Windows-1252  CR LF"},
        {"mac.txt", "a\rb\r", "Xa\rb\r", "UTF-8  CR"},
        {"empty.txt", "", "X", "UTF-8  LF"},
    };
    // All cases open into the same window, so the first replaces the untitled document and later
    // ones add tabs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QString::fromLatin1(c.name), c.bytes);
        window->OpenDocument(path, false);
        ASSERT_EQ(window->ActiveTab()->Path, path);
        EXPECT_EQ(window->FormatPanel()->text().trimmed(), QString::fromLatin1(c.format));
        // Save is disabled on a freshly opened, unmodified document and enabled by the first typed
        // character.
        EXPECT_FALSE(window->Command("dxbbSave")->isEnabled());
        typeAtStart(QStringLiteral("X"));
        EXPECT_TRUE(window->Command("dxbbSave")->isEnabled());
        window->Command("dxbbSave")->trigger();
        EXPECT_EQ(readFile(path), c.saved);
        EXPECT_FALSE(window->ActiveTab()->Modified());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Writing the file makes it change on disk; no recorded prompt means the window does not treat
    // its own save as another program's change.
    EXPECT_TRUE(asked.isEmpty()) << "saving its own file must not look like a change on disk";
}

// A typed character outside Windows-1252 forces a choice: answering No to saving as UTF-8 writes
// nothing and keeps the document modified, answering Yes rewrites it.
TEST_F(PenwickWindowTest, CharactersWindows1252CannotHoldAreNeverLostOnSave) {
    const QString path = file("old.txt", "caf\xE9\n");
    window->OpenDocument(path, false);
    typeAtStart(QString::fromUtf8("ł"));
    confirmAnswer = QMessageBox::No;  // not as UTF-8: nothing is written
    EXPECT_FALSE(window->Save());
    EXPECT_EQ(readFile(path), QByteArray("caf\xE9\n"));
    EXPECT_TRUE(window->ActiveTab()->Modified());
    confirmAnswer = QMessageBox::Yes;
    EXPECT_TRUE(window->Save());
    // The whole file is re-encoded, not only the typed character: the existing single byte becomes
    // its two-byte UTF-8 form, and no BOM is added.
    EXPECT_EQ(readFile(path), QByteArray("\xC5\x82"
                                         "caf\xC3\xA9\n"));
}

// Tabs after the opens are a, the typed untitled, b and c, in that order, which the close checks
// below rely on.
TEST_F(PenwickWindowTest, OpeningReplacesOnlyAPristineUntitledAndActivatesOpenFiles) {
    ASSERT_EQ(window->DocumentCount(), 1);  // the untitled document of a start without items
    const QString a = file("a.txt", "a\n"), b = file("b.txt", "b\n"), c = file("c.txt", "c\n");
    window->OpenDocument(a, false);
    EXPECT_EQ(window->DocumentCount(), 1) << "the pristine untitled document is replaced";
    // The typed text makes this untitled document non-pristine, so the later opens add tabs
    // instead of replacing it.
    window->OpenDocument(TEditTab::kUntitled, false);
    typeAtStart(QStringLiteral("kept"));
    window->OpenDocument(b, false);
    window->OpenDocument(c, false);
    EXPECT_EQ(window->DocumentCount(), 4);
    window->OpenDocument(a, false);
    EXPECT_EQ(window->Tabs()->currentIndex(), 0) << "an open file is only activated";
    EXPECT_EQ(window->DocumentCount(), 4);

    // Closing the first tab activates the last; any other, the one before it.
    window->CloseDocument();
    EXPECT_EQ(window->ActiveTab()->Path, c);
    window->Tabs()->setCurrentIndex(1);  // b
    window->CloseDocument();
    EXPECT_TRUE(window->ActiveTab()->IsUntitled());
    // Closed files go to the recent list with the most recently closed first.
    EXPECT_EQ(window->RecentFiles(), (QStringList{b, a}));
}

// Only a is modified; b has no prompt, so only one question is recorded.
TEST_F(PenwickWindowTest, ClosePromptsAndCancelStopsCloseAllAndTheWindow) {
    const QString a = file("a.txt", "a\n"), b = file("b.txt", "b\n");
    window->OpenDocument(a, false);
    window->OpenDocument(b, false);
    window->Tabs()->setCurrentIndex(0);
    typeAtStart(QStringLiteral("edit "));
    confirmAnswer = QMessageBox::Cancel;
    // close() returns false because the Cancel answer stops it, leaving a open.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(window->DocumentCount(), 1) << "b closed first, then a's prompt cancelled";
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QString("File \"%1\" has been modified\nSave changes ?").arg(a));
    // Yes, then a failed save: the document stays open, and so does the window.
    confirmAnswer = QMessageBox::Yes;
    // Every save step fails with ENOSPC, so the Yes answer leads to a failed save, which must stop
    // CloseAll as Cancel would.
    SetSaveFaultForTesting([](std::string_view) { return ENOSPC; });
    EXPECT_FALSE(window->CloseAll());
    EXPECT_EQ(window->DocumentCount(), 1);
    EXPECT_TRUE(window->ActiveTab()->Modified());
    SetSaveFaultForTesting(nullptr);
    EXPECT_TRUE(window->CloseAll());
    EXPECT_EQ(readFile(a), QByteArray("edit a\n"));
    EXPECT_EQ(window->DocumentCount(), 0);
    // With no documents, commands that need one are disabled while New stays available and the
    // title carries no file name.
    EXPECT_FALSE(window->Command("dxbbClose")->isEnabled());
    EXPECT_TRUE(window->Command("dxbbNew")->isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Penwick (Scrivona)"));
}

TEST_F(PenwickWindowTest, UntitledSaveAsSuggestsTheFirstLineAndSaveAllAsksForEveryUntitled) {
    // The suggestion is the first line cut at the colon; with 51 empty lines before the text, no
    // name is suggested, and leading empty lines are skipped, spaces trimmed and the extension
    // dropped.
    EXPECT_EQ(TfrmPenwick::SuggestedName({"Chapter 1: The start"}), "Chapter 1");
    EXPECT_EQ(TfrmPenwick::SuggestedName(QStringList(51, QString()) << "late"), "");
    EXPECT_EQ(TfrmPenwick::SuggestedName({"", "  notes.txt  "}), "notes");

    saveName.clear();  // cancelled
    window->SaveAll();
    // SaveAll asks even for an unmodified untitled document, and the empty saveName cancels it.
    EXPECT_EQ(suggestions.size(), 1) << "an unmodified untitled document asks too";
    typeAtStart(QStringLiteral("Chapter 1: The start"));
    saveName = env.path("chapter.txt");
    EXPECT_TRUE(window->Save());
    // The suggested name is joined to a folder path, hence the check on the ending only.
    EXPECT_TRUE(suggestions.last().endsWith("/Chapter 1"));
    // The new document is saved with a line break after its typed text, unlike the empty file of
    // the first test.
    EXPECT_EQ(readFile(saveName), QByteArray("Chapter 1: The start\n"));
    EXPECT_EQ(window->Tabs()->tabText(0), QStringLiteral("chapter.txt"));
}

// The fault returns the error only for the "write" and "create" steps and 0 for every other step.
TEST_F(PenwickWindowTest, FailedSavesSayWhyAndKeepTheDocumentModifiedAndTheFileWhole) {
    const QString path = file("keep.txt", "old\n");
    window->OpenDocument(path, false);
    typeAtStart(QStringLiteral("new "));
    for (int error : {ENOSPC, EACCES}) {
        SetSaveFaultForTesting(
            [error](std::string_view step) { return step == "write" || step == "create" ? error : 0; });
        errors.clear();
        EXPECT_FALSE(window->Save());
        ASSERT_EQ(errors.size(), 1);
        // The shown error contains the system's text for the errno, for both full disk and denied
        // access.
        EXPECT_TRUE(errors[0].contains(QString::fromLatin1(std::strerror(error)))) << errors[0].toStdString();
        EXPECT_TRUE(window->ActiveTab()->Modified());
        // The original file keeps its old bytes after each failure.
        EXPECT_EQ(readFile(path), QByteArray("old\n"));
    }
    SetSaveFaultForTesting(nullptr);
    EXPECT_TRUE(window->Save());
    EXPECT_EQ(readFile(path), QByteArray("new old\n"));
}

TEST_F(PenwickWindowTest, AChangeOnDiskIsOfferedForReloadAndADeletionIsReported) {
    const QString path = file("watched.txt", "first\n");
    window->OpenDocument(path, false);
    confirmAnswer = QMessageBox::Yes;
    // Rewriting the open file triggers the change prompt; waitFor keeps events running until the
    // prompt is recorded, and the Yes answer reloads.
    writeFile(path, "second\r\n");
    ASSERT_TRUE(waitFor([&] { return !asked.isEmpty(); }));
    EXPECT_TRUE(asked[0].contains("has been changed by another program"));
    // The reload picks up the new line break, and the final CR LF does not show as an empty line.
    EXPECT_EQ(window->ActiveEditor()->toPlainText(), QStringLiteral("second"));
    EXPECT_EQ(window->ActiveTab()->Format.LineBreak, TLineBreak::CRLF);
    EXPECT_FALSE(window->ActiveTab()->Modified());

    // Deleted: kept open on Yes, marked modified, and not written back unasked.
    asked.clear();
    // Answering the deletion warning with true keeps the document open.
    warnAnswer = true;
    QFile::remove(path);
    ASSERT_TRUE(waitFor([&] { return !asked.isEmpty(); }));
    EXPECT_TRUE(asked[0].startsWith("Filename has been moved, renamed, deleted"));
    EXPECT_TRUE(window->ActiveTab()->Modified());
    EXPECT_FALSE(QFile::exists(path));
    // Save from the command then asks for a name instead of recreating it silently.
    saveName.clear();
    EXPECT_FALSE(window->Save());
    EXPECT_EQ(suggestions.size(), 1);
    EXPECT_FALSE(QFile::exists(path));
}

// The document is modified before the reload, so the Yes answer first saves it under a new name
// and the reload then reads that file, keeping "mine disk" instead of the disk's "disk".
TEST_F(PenwickWindowTest, ReloadOfAModifiedDocumentAnsweredYesSavesAsFirst) {
    const QString path = file("r.txt", "disk\n");
    window->OpenDocument(path, false);
    typeAtStart(QStringLiteral("mine "));
    confirmAnswer = QMessageBox::Yes;
    saveName = env.path("elsewhere.txt");
    window->Reload();
    EXPECT_EQ(readFile(saveName), QByteArray("mine disk\n"));
    EXPECT_EQ(window->ActiveTab()->Path, saveName);
    EXPECT_EQ(window->ActiveEditor()->toPlainText(), QStringLiteral("mine disk"));
    EXPECT_FALSE(window->ActiveTab()->Modified());
}

TEST_F(PenwickWindowTest, ExportAndConvertLeaveThePathAndModifiedFlag) {
    const QString path = file("prog.c", "/* note */\r\nint main(void) { return 0; }\r\n");
    window->OpenDocument(path, false);
    ASSERT_GE(window->ActiveTab()->SchemeIndex, 0) << "a C file is highlighted";
    // The path has no extension, so the export adds ".html" and the test reads that file.
    saveName = env.path("prog");  // no extension: ".html" is added
    window->ExportHtml();
    const QByteArray html = readFile(env.path("prog.html"));
    EXPECT_TRUE(html.contains("<html")) << html.left(200).toStdString();
    EXPECT_TRUE(html.contains("note"));
    saveName = env.path("prog.rtf");
    window->ExportRtf();
    EXPECT_TRUE(readFile(saveName).startsWith("{\\rtf"));
    saveName = env.path("prog.unix");
    window->ExportUnix();
    EXPECT_EQ(readFile(saveName), QByteArray("/* note */\nint main(void) { return 0; }\n"));
    EXPECT_EQ(window->ActiveTab()->Path, path);
    EXPECT_FALSE(window->ActiveTab()->Modified());
    // Export to UNIX writes a copy and also switches the document to LF, yet leaves its path and
    // modified flag alone.
    EXPECT_EQ(window->ActiveTab()->Format.LineBreak, TLineBreak::LF) << "Export to UNIX converts the document";

    window->ConvertToPlainText();
    EXPECT_FALSE(window->ActiveTab()->Modified());
    window->SaveAll();
    // The file still holds CR LF after SaveAll, since neither export nor the plain-text conversion
    // wrote to it.
    EXPECT_EQ(readFile(path), QByteArray("/* note */\r\nint main(void) { return 0; }\r\n"));
    window->ConvertToUnix();
    window->SaveAll();
    // Only after ConvertToUnix does SaveAll write the LF form into the document's own file.
    EXPECT_EQ(readFile(path), QByteArray("/* note */\nint main(void) { return 0; }\n"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PenwickWindowTest, StatusBarShowsPositionOffsetModeAndModified) {
    const QString path = file("s.txt", "line one\r\nline two\r\n");
    window->OpenDocument(path, false);
    TDocumentEditor* e = window->ActiveEditor();
    // Without wrap, line and column are the logical ones of the text.
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    QTextCursor cursor(e->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
    e->setTextCursor(cursor);
    EXPECT_EQ(window->StatusPanel(0)->text(), QStringLiteral("     2:   3"));
    // The offset counts bytes in the file's line breaks: "line one\r\n" is 10, plus 3 gives 13.
    EXPECT_EQ(window->StatusPanel(1)->text(), QStringLiteral("13")) << "CR LF counts 2";
    EXPECT_EQ(window->StatusPanel(2)->text(), QStringLiteral(" Ins"));
    EXPECT_EQ(window->StatusPanel(5)->text(), QString());
    QTest::keyClick(e, Qt::Key_Insert);
    EXPECT_EQ(window->StatusPanel(2)->text(), QStringLiteral(" Ovr"));
    QTest::keyClicks(e, "X");
    EXPECT_EQ(window->StatusPanel(5)->text(), QStringLiteral("Modified"));
    // The "-AS" switch adds "(AS)" to the modified panel.
    window->OpenDocument("-AS", false);
    EXPECT_EQ(window->StatusPanel(5)->text(), QStringLiteral("Modified(AS)"));

    // With word wrap, line and column are the screen line's.
    window->OpenDocument(file("long.txt", QByteArray(400, 'w') + "\nnext\n"), false);
    e = window->ActiveEditor();
    e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Events are processed so the layout wraps to the widget width before the cursor position is
    // read.
    QApplication::processEvents();
    QTextCursor wrapped(e->document()->findBlockByNumber(1));
    e->setTextCursor(wrapped);
    const int screenLines = e->document()->firstBlock().layout()->lineCount();
    ASSERT_GT(screenLines, 1);
    // The first block takes screenLines screen lines, so the start of the second block is on
    // screen line screenLines + 1, column 0.
    EXPECT_EQ(window->StatusPanel(0)->text(), QString::asprintf("%6d:%4d", screenLines + 1, 0));
}

TEST_F(PenwickWindowTest, SwitchItemsAndMissingFiles) {
    // Switch items reach OpenDocument like file names; "-JUMP12" sets the target line to 12.
    window->OpenDocument("-JUMP12", false);
    EXPECT_EQ(window->GotoLine(), 12);
    window->OpenDocument("-Xabc", false);
    window->OpenDocument("-M", false);
    EXPECT_TRUE(errors.isEmpty()) << "switches with bad numbers are ignored silently";
    window->OpenDocument(env.path("missing.txt"), false);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], env.path("missing.txt") + " does not exist.");
    // Passing true suppresses the missing-file error, so the count stays 1.
    window->OpenDocument(env.path("missing.txt"), true);
    EXPECT_EQ(errors.size(), 1) << "quiet";

    // -MAXL5: five characters, then typing stops; Delete and Backspace make room.
    window->OpenDocument("-MAXL5", false);
    TDocumentEditor* e = window->ActiveEditor();
    QTest::keyClicks(e, "abcdefg");
    EXPECT_EQ(e->toPlainText(), QStringLiteral("abcde"));
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(e->toPlainText(), QStringLiteral("abcde"));
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, "xy");
    EXPECT_EQ(e->toPlainText(), QStringLiteral("xbcde"));
}

TEST_F(PenwickWindowTest, ASecondStartHandsOverEveryLongFileName) {
    QStringList items;
    // Twelve names each over 180 characters long, numbered 00 to 11 so their order can be checked
    // after the hand-over.
    for (int i = 0; i < 12; ++i)
        items << file(QString("%1-%2.txt").arg(i, 2, 10, QLatin1Char('0')).arg(QString(180, QLatin1Char('n'))),
                      QByteArray::number(i) + "\n");
    items << "-MAXL1000";

    gui::TSingleInstance running(QStringLiteral("penwick-window-test"));
    // No instance runs yet, so this one starts listening and returns false.
    ASSERT_FALSE(running.handOverOrListen({}));
    QObject::connect(&running, &gui::TSingleInstance::started, window.get(),
                     [this](const QStringList& handed) { window->HandOver(handed); });
    bool handedOver = false;
    // The second start runs on another thread; handOverOrListen returns true when it handed its
    // items to the listening instance.
    std::thread second([&] {
        gui::TSingleInstance starting(QStringLiteral("penwick-window-test"));
        handedOver = starting.handOverOrListen(items);
    });
    ASSERT_TRUE(waitFor([&] { return window->DocumentCount() == 12; }, 10000)) << window->DocumentCount();
    // Joining makes handedOver, written on the thread, safe to read here.
    second.join();
    EXPECT_TRUE(handedOver);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(window->Tab(i)->Path, items[i]);
    // The switch item in the hand-over sets the maximum text length.
    EXPECT_EQ(window->MaxTextLength(), 1000);

    // An item that fails ends the hand-over with "Error opening" and leaves
    // no empty page under its name; later items are dropped.
    window->CloseAll();
    // Opening this path works but reading it fails, which is the failure the hand-over must
    // report.
    const QString unreadable = QStringLiteral("/proc/self/mem");  // a file whose reading fails
    window->HandOver({items[0], unreadable, items[1]});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Error opening " + unreadable + " - Cannot read")) << errors[0].toStdString();
    // Only items[0] opened; the failing item left no tab and items[1] after it was dropped.
    ASSERT_EQ(window->DocumentCount(), 1);
    EXPECT_EQ(window->Tab(0)->Path, items[0]);
}

TEST_F(PenwickWindowTest, SettingsOfTheWindowAreWrittenAtCloseAndReadAtStart) {
    const QString a = file("a.txt", "a\n");
    window->OpenDocument(a, false);
    window->Command("dxbbAddToAutoOpen")->trigger();
    window->Command("dxbbStartAutoOpen")->setChecked(true);
    window->move(40, 30);
    // Settings are written when the window closes, so they are read only after close succeeds.
    ASSERT_TRUE(window->close());
    RegIniFile ini(*store, TfrmPenwick::kRegistryKey);
    EXPECT_TRUE(ini.readBool("Options", "AutoOpen", false));
    EXPECT_EQ(ini.readString("AutoOpen Files", "1", ""), a.toStdString());
    EXPECT_EQ(ini.readString("Reopen", "1", ""), a.toStdString());
    // The default -5 cannot match, so a pass means the limit 9 was written.
    EXPECT_EQ(ini.readInteger("Options", "MRU Limit", -5), 9);

    TfrmPenwick again(*store);
    // Start opens the auto-open files, and the test waits for the document to appear.
    again.Start();
    ASSERT_TRUE(waitFor([&] { return again.DocumentCount() == 1 && again.ActiveTab()->Path == a; }));
    EXPECT_TRUE(again.Command("dxbbStartAutoOpen")->isChecked());
    again.close();
}

TEST_F(PenwickWindowTest, HighlightedCFileScreenshot) {
    const QString path = file("hello.c",
                              "#include <stdio.h>\n\n/* Print a greeting; the wrd is misspelled. */\n"
                              "int main(void) {\n    printf(\"hello, world\\n\");\n    return 0;\n}\n");
    window->OpenDocument(path, false);
    window->Start();
    QApplication::processEvents();
    const QTextBlock comment = window->ActiveEditor()->document()->findBlockByNumber(2);
    // Non-empty layout formats on the comment line show the highlighter has coloured it.
    ASSERT_FALSE(comment.layout()->formats().isEmpty()) << "the comment is coloured";
    EXPECT_TRUE(window->grab().save(QStringLiteral("/tmp/penwick_c_file.png")));
    // Live spelling marks the misspelled word of the comment, and only it there.
    auto* live = window->ActiveEditor()->findChild<TOrthexLiveRichEdit*>(QStringLiteral("LiveSpelling"));
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(waitFor([&] { return live->LineCache(2) && !live->LineCache(2)->NeedsCheck; }));
    const QString line = comment.text();
    QStringList marked;
    for (const TSpellingError& e : live->LineCache(2)->Misspellings)
        marked << line.mid(e.StartColumn, e.EndColumn - e.StartColumn);
    // Only "wrd" is marked in the comment; the other words there, including "Print", pass.
    EXPECT_EQ(marked, QStringList{"wrd"});
}

TEST_F(PenwickWindowTest, OptionsCommandsOpenTheGeneralOptionsOnTheirPage) {
    EXPECT_TRUE(window->Command("dxbbFindInFiles")->isEnabled());
    for (const auto& [command, page] :
         {std::pair{"dxbbOptions", TGenOptionsPage::General}, std::pair{"dxbbQuickOpen", TGenOptionsPage::QuickOpen}}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(window->Command(command)->isEnabled());
        // The closer dismisses the modal dialog the command opens and lets inspect see it first;
        // shown stays empty if no options dialog appears, which fails the comparison.
        scrivona::testing::ModalCloser closer;
        std::optional<TGenOptionsPage> shown;
        closer.inspect = [&](QWidget* modal) {
            if (auto* dialog = qobject_cast<TfrmGenOptions*>(modal)) shown = dialog->CurrentPage();
        };
        window->Command(command)->trigger();
        EXPECT_EQ(shown, page);
    }
}

TEST_F(PenwickWindowTest, FindTakesTheSelectionAndFindNextFollows) {
    window->OpenDocument(file("find.txt", "alpha beta\nbeta gamma\n"), false);
    TDocumentEditor* e = window->ActiveEditor();
    QTextCursor c = e->textCursor();
    // Positions 6 to 10 select "beta" in "alpha beta", which the Find dialog must take as its
    // text.
    c.setPosition(6);
    c.setPosition(10, QTextCursor::KeepAnchor);
    e->setTextCursor(c);
    scrivona::testing::ModalCloser closer;
    QString findText;
    closer.inspect = [&](QWidget* modal) {
        if (auto* dialog = modal->findChild<QComboBox*>("FindText")) findText = dialog->currentText();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->accept();
    };
    window->Command("dxbbFind")->trigger();
    EXPECT_EQ(findText, "beta");
    EXPECT_TRUE(window->Command("dxbbFindNext")->isEnabled());
    window->Command("dxbbFindNext")->trigger();
    // "alpha beta\n" takes 11 characters, so the second line, and its "beta", start at 11.
    EXPECT_EQ(e->textCursor().selectionStart(), 11) << "the next beta, on the second line";
}

TEST_F(PenwickWindowTest, PageSetupStoresItsValuesAndThePrinterTakesThem) {
    ASSERT_TRUE(window->Command("dxbbPageSetup")->isEnabled());
    // The dialog is answered with OK (a ModalCloser would cancel it afterwards).
    bool shown = false;
    // The dialog runs modally inside trigger(), so a timer polling every 10 ms finds and answers
    // it; it stops first so it does not act again.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TPageSetupDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        answer.stop();
        shown = true;
        auto* paper = dialog->findChild<QComboBox*>("cboPaperSize");
        paper->setCurrentIndex(paper->findData(int(QPageSize::A5)));
        dialog->findChild<QRadioButton*>("rbLandscape")->setChecked(true);
        // Half an inch on the left.
        dialog->findChild<QDoubleSpinBox*>("edtMarginLeft")->setValue(dialog->Metric() ? 12.7 : 0.5);
        dialog->accept();
    });
    answer.start();
    window->Command("dxbbPageSetup")->trigger();
    ASSERT_TRUE(shown);
    RegIniFile ini(*store, "Software\\Morvane\\Penwick");
    EXPECT_EQ(ini.readString("Options", "PaperSize", ""), "A5");
    EXPECT_EQ(ini.readInteger("Options", "Orientation", -1), 1);
    const int ppi = TEdPersistent(*store).PixelsPerInch();
    // Margins are stored in pixels at the store's pixels per inch: half an inch rounds ppi / 2,
    // and one inch is ppi.
    EXPECT_EQ(ini.readInteger("Options", "MarginLeft", -1), std::lround(ppi / 2.0));
    EXPECT_EQ(ini.readInteger("Options", "MarginTop", -1), ppi) << "an unchanged margin stays one inch";
    const QPageLayout layout = SharedPrinter().pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    // Half an inch is 36 points at 72 points per inch.
    EXPECT_NEAR(layout.margins(QPageLayout::Point).left(), 36.0, 0.5);
}

TEST_F(PenwickWindowTest, TwoDocumentsScreenshot) {
    window->OpenDocument(file("notes.txt", "Notes\r\nfirst line\r\n"), false);
    window->OpenDocument(file("old.ini", "[Options]\nName=caf\xE9\n"), false);
    // The typing goes into old.ini, the active second tab, so only tab 1 gets the modified icon.
    typeAtStart(QStringLiteral("; edited "));
    QApplication::processEvents();
    EXPECT_EQ(window->StatusPanel(5)->text(), QStringLiteral("Modified"));
    EXPECT_FALSE(window->Tabs()->tabIcon(1).isNull()) << "the modified document's tab is marked";
    EXPECT_TRUE(window->Tabs()->tabIcon(0).isNull());
    EXPECT_TRUE(window->grab().save(QStringLiteral("/tmp/penwick_two_tabs.png")));
}

TEST_F(PenwickWindowTest, AutoSaveModeSavesOnCloseWithoutAskingAndDropsOpenFiles) {
    const QString a = file("a.txt", "a\n"), b = file("b.txt", "b\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    // What a drag reaching the window delivers: the enter, then the drop.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    ASSERT_EQ(window->DocumentCount(), 2);
    // Both dropped files open, and the last one, b, is active.
    EXPECT_EQ(window->ActiveTab()->Path, b);

    // In auto-save mode closing a modified document saves it without a prompt, and no closed file
    // enters the recent list.
    window->OpenDocument("-AS", false);
    typeAtStart(QStringLiteral("saved "));
    window->CloseDocument();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(readFile(b), QByteArray("saved b\n"));
    EXPECT_TRUE(window->RecentFiles().isEmpty()) << "auto-save mode keeps no recent files";
}
