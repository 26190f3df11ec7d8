// Penwick's commands offscreen: their captions, shortcuts and categories,
// their enabling as the document changes, the insertions, block and case
// formatting, bookmarks, Quick Find, the two ways of printing, the
// character map, the toolbars' pictures and split buttons, help by F1, and
// the toolbar layout kept across a restart.
#include <gtest/gtest.h>

#include "editor/app/PenwickWindow.h"
#include "editor/app/TextBlockEdits.h"
#include "editor/dialogs/EditorCommands.h"
#include "platform/gui/ToolButtonDropDown.h"
#include "platform/gui/tests/GuiTest.h"
#include "platform/gui/tests/UrlRecorder.h"
#include "shared/AppFiles.h"
#include "shared/CharacterMapDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdlib>

using namespace scrivona;
using scrivona::testing::ModalCloser;
using scrivona::testing::TempEnvironment;
using scrivona::testing::UrlRecorder;
using scrivona::testing::waitFor;

namespace {

// Separators are skipped. An action is named by its object name, falling back to its caption when
// it has none, so submenus such as "&File" are listed by their text.
QStringList actionNames(const QList<QAction*>& actions) {
    QStringList names;
    for (QAction* a : actions)
        if (!a->isSeparator()) names << (a->objectName().isEmpty() ? a->text() : a->objectName());
    return names;
}

// Returns null when the window has no toolbar of that name or the bar does not show the command as
// a QToolButton.
QToolButton* barButton(QMainWindow* window, const char* bar, QAction* command) {
    auto* b = window->findChild<QToolBar*>(QString::fromLatin1(bar));
    return b ? qobject_cast<QToolButton*>(b->widgetForAction(command)) : nullptr;
}

}  // namespace

class PenwickCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // When SCRIVONA_TEST_BIN_DIR is set, the application folder is redirected there, with a
        // trailing slash added, so the tests find the program's files next to the test binary.
        scrivona::testing::ensureApplication("penwick_commands_test");
        if (const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR")) OverrideAppDir(std::string(bin) + "/");
    }
    void SetUp() override {
        // Each test gets its own settings database in its temporary folder, so stored layouts and
        // options do not carry over from one test to the next.
        store = std::make_unique<SettingsStore>(env.str("registry.db"));
        window = makeWindow();
    }
    void TearDown() override {
        if (window) window->close();
    }
    std::unique_ptr<TfrmPenwick> makeWindow() {
        auto w = std::make_unique<TfrmPenwick>(*store);
        // Every confirmation is answered No and error messages are collected instead of shown, so
        // no modal box can stall the offscreen run.
        w->Prompts.Confirm = [](QWidget*, const QString&) { return QMessageBox::No; };
        w->Prompts.Error = [this](QWidget*, const QString& text) { errors << text; };
        w->resize(900, 600);
        w->show();
        return w;
    }
    TDocumentEditor* editor() { return window->ActiveEditor(); }
    // The active document's text with `selection` (start, end) selected.
    void setText(const QString& text, int start = -1, int end = -1) {
        editor()->setPlainText(text);
        QTextCursor c(editor()->document());
        // With the default start of -1 the caret stays at position 0 and nothing is selected.
        // Otherwise the anchor is set at start and the position at end, so the selection runs from
        // start to end.
        if (start >= 0) {
            c.setPosition(start);
            c.setPosition(end, QTextCursor::KeepAnchor);
        }
        editor()->setTextCursor(c);
    }
    // The ASSERTs only return from this helper; the calling test carries on after a failure is
    // recorded.
    void run(const char* command) {
        QAction* a = window->Command(QString::fromLatin1(command));
        ASSERT_NE(a, nullptr) << command;
        ASSERT_TRUE(a->isEnabled()) << command;
        a->trigger();
    }
    // A failed open is recorded as a non-fatal failure, and the full path is returned either way.
    QString file(const QString& name, const QByteArray& bytes) {
        QFile f(env.path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return env.path(name);
    }

    TempEnvironment env;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<TfrmPenwick> window;
    QStringList errors;
};

TEST_F(PenwickCommandsTest, CommandsCarryTheirCaptionsShortcutsAndCategories) {
    const struct {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        const char* category;
    } rows[] = {
        {"dxbbNew", "&New", QKeySequence("Ctrl+N"), "File"},
        {"dxbbQuickOpen", "&QuickOpen", QKeySequence("Ctrl+Shift+Q"), "File"},
        {"dxbbSaveAs", "Save &As", QKeySequence("Ctrl+Shift+Alt+S"), "File"},
        {"dxbbPrint", "&Print", QKeySequence("Ctrl+P"), "File"},
        {"dxbbRedo", "&Redo", QKeySequence("Ctrl+Shift+Z"), "Edit"},
        {"dxbbFindNext", "Find &Next", QKeySequence("F3"), "Search"},
        {"dxbbQuickFind", "&QuickFind", QKeySequence("F2"), "Search"},
        {"dxbbQuickFindBox", "&Quick Find:", {}, "Search"},
        {"dxbbQuickFindBack", "Back", {}, "Search"},
        {"dxbbDateTime", "&Date/Time", {}, "Insert"},
        {"dxbbInsertCharacter", "&Insert Character", {}, "Insert"},
        {"dxbbInsertFile", "Insert &File...", {}, "Insert"},
        {"dxbbIndent", "&Indent", QKeySequence("Ctrl+Shift+I"), "Format"},
        {"dxbbUndent", "&Undent", QKeySequence("Ctrl+Shift+U"), "Format"},
        {"dxbbQuoteBlock", "&Quote Block", {}, "Format"},
        {"dxbbFont", "&Font", {}, "Format"},
        {"dxbbUpper", "&Upper", {}, "Format"},
        {"dxbbSpellCheckAll", "Spell Check All...", QKeySequence("Ctrl+Shift+Alt+F7"), "Tools"},
        {"dxbbSetBookmark", "Set &Bookmark", {}, "Tools"},
        {"dxbbGotoBookmark9", "&9", {}, "Tools"},
        {"dxbbMarkWrapped", "Mark &Wrapped Lines", {}, "Options"},
        {"dxbbOptions", "O&ptions", QKeySequence("Ctrl+Shift+G"), "Options"},
        {"dxbbHelpTopics", "Help &Topics", {}, "Help"},
        {"dxbbHelpContents", "&Contents", QKeySequence("F1"), "Help"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QAction* a = window->Command(QString::fromLatin1(row.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(row.caption));
        // An empty QKeySequence in the table means the command must have no shortcut at all.
        EXPECT_EQ(a->shortcut(), row.shortcut);
        EXPECT_EQ(a->property("category").toString(), QString::fromLatin1(row.category));
    }
    // Every command has a category from the fixed list.
    const QStringList categories = {"File",         "Edit",  "Search",  "Insert", "Format",
                                    "Highlighting", "Tools", "Options", "Help"};
    // Only actions owned directly by the window are checked; actions whose parent is a menu or
    // another object are not.
    for (QAction* a : window->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(categories.contains(a->property("category").toString()))
            << a->objectName().toStdString() << " " << a->text().toStdString();

    // The bars and their commands, and the document context menu.
    const auto bar = [&](const char* name) {
        auto* b = window->findChild<QToolBar*>(QString::fromLatin1(name));
        // A missing toolbar yields "<no bar>", so it shows up as a readable mismatch instead of a
        // null dereference.
        return b ? actionNames(b->actions()) : QStringList{"<no bar>"};
    };
    EXPECT_EQ(bar("File"), (QStringList{"dxbbNew", "dxbbOpen", "dxbbQuickOpen", "dxbbClose", "dxbbCloseAll", "dxbbSave",
                                        "dxbbSaveAll", "dxbbSaveAs", "dxbbPrintNow", "dxbbPrintPreview"}));
    EXPECT_EQ(bar("Edit"), (QStringList{"dxbbCut", "dxbbCopy", "dxbbPaste", "dxbbUndo", "dxbbRedo"}));
    EXPECT_EQ(bar("Format"), (QStringList{"dxbbIndent", "dxbbUndent", "dxbbQuoteBlock"}));
    EXPECT_EQ(bar("Tools"), (QStringList{"dxbbSpellCheck", "dxbbThesaurus", "dxbbDefinitions"}));
    // Two rows: File, Edit and Format above Search, Tools and Options.
    QApplication::processEvents();
    // Toolbars in the same row share a top edge, so equal tops mean the same row and a greater top
    // means a lower row.
    const int row1 = window->findChild<QToolBar*>("Format")->geometry().top();
    EXPECT_EQ(window->findChild<QToolBar*>("File")->geometry().top(), row1);
    EXPECT_GT(window->findChild<QToolBar*>("Search")->geometry().top(), row1);
    EXPECT_EQ(window->findChild<QToolBar*>("Options")->geometry().top(),
              window->findChild<QToolBar*>("Search")->geometry().top());
    // Entries without an object name, such as the "&File" and "Highlighti&ng" submenus, are
    // matched by their caption.
    const QStringList popup = actionNames(window->DocumentMenu()->actions());
    for (const char* n : {"dxbbClose", "dxbbCloseAll", "&File", "dxbbUndo", "dxbbDelete", "dxbbWordWrap",
                          "Highlighti&ng", "dxbbSetBookmark", "dxbbGotoBookmark", "dxbbThesaurus", "dxbbExit"})
        EXPECT_TRUE(popup.contains(QString::fromLatin1(n))) << n;
    // The editor's right-click menu is the very same menu object as the window's document menu,
    // not a copy.
    EXPECT_EQ(editor()->PopupMenu(), window->DocumentMenu());

    // A hint is "short|long": the tool tip shows the short text, status panel 6 the long one.
    QAction* indent = window->Command("dxbbIndent");
    EXPECT_EQ(indent->toolTip(), "Indent");
    // The hint's long part goes to status panel 6 with two leading spaces, while the short part
    // before the bar becomes the tool tip.
    indent->showStatusText(window.get());
    EXPECT_EQ(window->StatusPanel(6)->text(), "  Indents the selected lines");
}

TEST_F(PenwickCommandsTest, CommandsAreEnabledByTheStateOfTheDocuments) {
    // None through Undone are used as indices 0 to 4 into each row's on[] array, so their order
    // must match the table's columns.
    enum State { None, Empty, Typed, Selected, Undone, FindText };
    auto enter = [&](State s) {
        // Every state is built from scratch by closing all documents first, so nothing from the
        // previous state leaks in.
        window->CloseAll();
        if (s == None) return;
        window->NewDocument();
        if (s == Empty) return;
        editor()->insertPlainText("alpha\nbeta");
        if (s == Selected) editor()->selectAll();
        // Undoing the typing leaves nothing to save or undo but one step to redo, as the Undone
        // column expects for Save, Undo and Redo.
        if (s == Undone) window->Command("dxbbUndo")->trigger();
        // The commands' enabling is recomputed before it is read.
        window->RefreshCommands();
    };
    // Each row: the command and whether it is enabled in the states None,
    // Empty, Typed, Selected, Undone.
    const struct {
        const char* name;
        bool on[5];
    } rows[] = {
        {"dxbbNew", {1, 1, 1, 1, 1}},           {"dxbbOptions", {1, 1, 1, 1, 1}},
        {"dxbbHelpTopics", {1, 1, 1, 1, 1}},    {"dxbbClose", {0, 1, 1, 1, 1}},
        {"dxbbPrint", {0, 1, 1, 1, 1}},         {"dxbbFind", {0, 1, 1, 1, 1}},
        {"dxbbQuickFind", {0, 1, 1, 1, 1}},     {"dxbbDateTime3", {0, 1, 1, 1, 1}},
        {"dxbbInsertFile", {0, 1, 1, 1, 1}},    {"dxbbInsertCharacter", {0, 1, 1, 1, 1}},
        {"dxbbStartAutoOpen", {0, 1, 1, 1, 1}}, {"dxbbSave", {0, 0, 1, 1, 0}},
        {"dxbbUndo", {0, 0, 1, 1, 0}},          {"dxbbRedo", {0, 0, 0, 0, 1}},
        {"dxbbCut", {0, 0, 0, 1, 0}},           {"dxbbIndent", {0, 0, 0, 1, 0}},
        {"dxbbQuoteBlock", {0, 0, 0, 1, 0}},    {"dxbbFont", {0, 0, 0, 1, 0}},
        {"dxbbLower", {0, 0, 0, 1, 0}},         {"dxbbSetBookmark4", {0, 0, 1, 1, 0}},
        {"dxbbGotoBookmark", {0, 0, 1, 1, 0}},  {"dxbbPageSetup", {0, 1, 1, 1, 1}},
    };
    for (State s : {None, Empty, Typed, Selected, Undone}) {
        // The trace shows the state's number, which is also its column in the table.
        SCOPED_TRACE(s);
        enter(s);
        for (const auto& row : rows)
            EXPECT_EQ(window->Command(QString::fromLatin1(row.name))->isEnabled(), row.on[s]) << row.name;
        // The Edit, Insert, Format and Tools menus are enabled exactly when at least one document
        // is open.
        for (const char* menu : {"mnuEdit", "mnuInsert", "mnuFormat", "mnuTools"})
            EXPECT_EQ(window->findChild<QMenu*>(menu)->menuAction()->isEnabled(), s != None) << menu;
    }
    // Find Next waits for a text to find, which Quick Find gives it.
    enter(Typed);
    // The stored search text is cleared so Find Next has nothing to look for. A Quick Find for
    // "beta" then supplies one and enables it.
    LoadedSearchSettings(RegIniFile(*store, TfrmPenwick::kRegistryKey)).TextToFind.clear();
    window->RefreshCommands();
    EXPECT_FALSE(window->Command("dxbbFindNext")->isEnabled());
    window->QuickFindBox()->setEditText("beta");
    window->QuickFind(true);
    EXPECT_TRUE(window->Command("dxbbFindNext")->isEnabled());
}

TEST_F(PenwickCommandsTest, InsertionsAndBlockCommandsEditTheSelectedLines) {
    // The file has a CRLF break, yet the expected text holds "\n", so inserted lines reach the
    // document with single breaks.
    const QString crlfFile = file("inserted.txt", "one\r\ntwo");
    const QString emptyFile = file("empty.txt", "");
    // The character dialog is replaced by a stub that always returns the same two characters.
    window->Prompts.InsertCharacters = [](QWidget*, const QFont&) { return QStringLiteral("é€"); };
    const QString lines = "l1\nl2\nline three\nl4\nl5\nl6\nl7";
    // The offsets of "line three" and "l6" set up a selection that starts mid-line and ends
    // exactly at the start of a line.
    const int line3 = lines.indexOf("line three"), line6 = lines.indexOf("l6");
    const struct {
        const char* what;
        QString text;
        int start, end;
        QString pick;  // the file Insert File is given
        const char* command;
        QString quote;
        QString expected;
        int caret;
    } rows[] = {
        {"character at the selection's start", "abcdef", 2, 4, {}, "dxbbInsertCharacter", "> ", "abé€cdef", 4},
        {"file lines with a final break", "XY", 1, 2, crlfFile, "dxbbInsertFile", "> ", "Xone\ntwo\nY", 9},
        {"an empty file inserts nothing", "XY", 1, 2, emptyFile, "dxbbInsertFile", "> ", "XY", -1},
        {"cancelled file dialog", "XY", 1, 1, {}, "dxbbInsertFile", "> ", "XY", -1},
        {"quote from mid line 3 to the start of line 6",
         lines,
         line3 + 2,
         line6,
         {},
         "dxbbQuoteBlock",
         "> ",
         "l1\nl2\n> line three\n> l4\n> l5\n> l6\nl7",
         int(QString("l1\nl2\n> line three\n> l4\n> l5\n> l6\n").size())},
        {"quote on the last line", "a\nb", 2, 3, {}, "dxbbQuoteBlock", "# ", "a\n# b", 4},
        {"empty quote text does nothing", "a\nb", 0, 3, {}, "dxbbQuoteBlock", "", "a\nb", -1},
        {"indent leaves out a line the selection only touches",
         "a\nb\nc",
         0,
         4,
         {},
         "dxbbIndent",
         "> ",
         "  a\n  b\nc",
         -1},
        {"undent removes up to the block indent, a tab as one step",
         "   a\n\tb\nc",
         0,
         9,
         {},
         "dxbbUndent",
         "> ",
         " a\nb\nc",
         -1},
    };
    // With a block indent of 2, Indent adds two spaces. Undent on "   a" removes two of the three
    // spaces, leaving " a", and takes a tab away as one whole step, so "\tb" becomes "b".
    window->EditorSettings().WriteBlockIndent(2);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        window->EditorSettings().WriteBlockQuoteChars(row.quote);
        // The open-file stub is reinstalled for each row so it returns that row's pick. An empty
        // pick stands for a cancelled dialog.
        window->Prompts.OpenFileName = [&](QWidget*, const QString&, const QString&) { return row.pick; };
        setText(row.text, row.start, row.end);
        // run insists that the command is enabled, so the window's state is refreshed after the
        // new selection before the command is triggered.
        window->RefreshStatus();
        run(row.command);
        EXPECT_EQ(editor()->toPlainText(), row.expected);
        if (row.caret >= 0) {
            EXPECT_EQ(editor()->textCursor().position(), row.caret);
            EXPECT_FALSE(editor()->textCursor().hasSelection());
        }
        // The undo check only runs when the command changed the text; a single undo must then
        // bring back the row's original text.
        if (row.expected != row.text) {
            editor()->undo();  // one undo step takes the whole command back
            EXPECT_EQ(editor()->toPlainText(), row.text);
        }
    }
}

TEST_F(PenwickCommandsTest, DateAndTimeItemsFormatTheCurrentTime) {
    // A fixed US English locale makes month names, AM/PM and the short date format independent of
    // the machine's locale.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDateTime morning(QDate(1999, 9, 30), QTime(10, 30, 25));
    const QDateTime afternoon(QDate(2024, 1, 5), QTime(15, 5, 9));
    const QDateTime midnight(QDate(2024, 1, 5), QTime(0, 7, 0));
    const struct {
        QString pattern;
        QDateTime when;
        QString expected;
    } rows[] = {
        {kDateTimeItems[0].InsertFormat, morning, "Thursday, September 30, 1999, 10:30 AM"},
        {kDateTimeItems[2].InsertFormat, morning, "Thu, Sep 30, 1999, 10:30 AM"},
        {kDateTimeItems[4].InsertFormat, morning, "September 30, 1999"},
        {kDateTimeItems[0].InsertFormat, afternoon, "Friday, January 5, 2024, 3:05 PM"},
        {kDateTimeItems[2].InsertFormat, afternoon, "Fri, Jan 5, 2024, 03:05 PM"},
        {kDateTimeItems[0].InsertFormat, midnight, "Friday, January 5, 2024, 12:07 AM"},
        {"hh:nn:ss dd/mm/yy", afternoon, "15:05:09 05/01/24"},
        {"'d' d \"m\"", afternoon, "d 5 m"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FormatDateTime(row.pattern, row.when, us), row.expected) << row.pattern.toStdString();
    // "c": the locale's short date and its long time, without a time zone.
    const QString c = FormatDateTime("<<c>>", morning, us);
    EXPECT_TRUE(c.startsWith("<<" + us.toString(morning.date(), QLocale::ShortFormat) + " ")) << c.toStdString();
    EXPECT_TRUE(c.contains("10:30:25")) << c.toStdString();
    EXPECT_TRUE(c.endsWith("AM>>")) << c.toStdString();

    // The items' captions show the time; item 4 ends with a line break, so
    // the caret lands at the start of the next line.
    window->RefreshCommands();
    // The captions show the current date, so only the item's prefix and the current year can be
    // checked.
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_TRUE(window->Command("dxbbDateTime5")->text().startsWith("&5. "));
    EXPECT_TRUE(window->Command("dxbbDateTime5")->text().endsWith(year));
    // The description shows a fixed example time, not the current one.
    EXPECT_EQ(window->Command("dxbbDateTime4")->property("description").toString(),
              "Inserts Date/Time as: <<10/30/1999 10:30:25 AM>>, plus adds a new blank line");
    setText("before after", 6, 7);
    run("dxbbDateTime4");
    const QTextCursor caret = editor()->textCursor();
    EXPECT_EQ(caret.blockNumber(), 1);
    EXPECT_EQ(caret.positionInBlock(), 0);
    EXPECT_TRUE(editor()->document()->findBlockByNumber(0).text().startsWith("before<<"));
    EXPECT_TRUE(editor()->document()->findBlockByNumber(0).text().endsWith(">>"));
    EXPECT_EQ(editor()->document()->findBlockByNumber(1).text(), "after");
}

TEST_F(PenwickCommandsTest, CaseChangeOnASelectionAcrossLinesTouchesOnlyAsciiLetters) {
    const QString text = "straße Köln\nmixed Case 42\nlast line";
    // The selection starts at the "a" of "straße" and ends after "last", so it spans all three
    // lines but leaves "line" and "str" outside.
    const int start = 3, end = text.indexOf("last") + 4;
    setText(text, start, end);
    run("dxbbUpper");
    // Only ASCII letters inside the selection change: ß and ö stay as they are, and "line" on the
    // last line stays lower case.
    EXPECT_EQ(editor()->toPlainText(), "strAßE KöLN\nMIXED CASE 42\nLAST line");
    EXPECT_EQ(editor()->textCursor().selectionStart(), start);
    EXPECT_EQ(editor()->textCursor().selectionEnd(), end);
    // The block count stays at 3, so the line breaks inside the selection survive the case change.
    EXPECT_EQ(editor()->document()->blockCount(), 3);
    run("dxbbLower");
    EXPECT_EQ(editor()->toPlainText(), "straße köln\nmixed case 42\nlast line");
    editor()->undo();
    editor()->undo();
    EXPECT_EQ(editor()->toPlainText(), text) << "each case change is one undo step";
    EXPECT_EQ(AsciiUpper("straße"), "STRAßE");
}

TEST_F(PenwickCommandsTest, BookmarksFollowTheirTextAndQuickFindSearchesBothWays) {
    // Position 9 is "zero\n" (5) plus "one\n" (4), the start of "two".
    setText("zero\none\ntwo\nthree\nfour", 9, 9);  // the start of "two"
    run("dxbbSetBookmark3");
    editor()->moveCursor(QTextCursor::End);
    QTextCursor top(editor()->document());
    // Inserting 10 characters above the bookmark moves its text down two lines; the jump must
    // still land on "two", not on the old position.
    top.insertText("new\nlines\n");
    run("dxbbGotoBookmark3");
    EXPECT_EQ(editor()->textCursor().block().text(), "two");
    editor()->moveCursor(QTextCursor::End);
    run("dxbbGotoBookmark7");  // never set: the caret stays
    EXPECT_TRUE(editor()->textCursor().atEnd());

    setText("one two one two one", 0, 0);
    window->QuickFindBox()->setEditText(QString());
    // With an empty box and no selection, Quick Find has nothing to search for and leaves the
    // document unchanged.
    run("dxbbQuickFind");  // nothing selected, nothing typed
    EXPECT_FALSE(editor()->textCursor().hasSelection());
    window->QuickFindBox()->setEditText("two");
    window->QuickFind(true);
    // In "one two one two one" the word "two" starts at 4 and 12. The first search finds 4, and
    // searching again from that selection finds 12.
    EXPECT_EQ(editor()->textCursor().selectionStart(), 4);
    run("dxbbQuickFind");  // the selection is searched again, onwards
    EXPECT_EQ(editor()->textCursor().selectionStart(), 12);
    // Back reverses the direction, so the next search from 12 returns to 4. Forward restores the
    // direction for the steps after it.
    window->Command("dxbbQuickFindBack")->trigger();
    run("dxbbQuickFind");
    EXPECT_EQ(editor()->textCursor().selectionStart(), 4);
    window->Command("dxbbQuickFindForward")->trigger();
    // F2 in the box searches for what was typed there, not for the selection.
    QLineEdit* box = window->QuickFindBox()->lineEdit();
    box->setText("one");
    // The ShortcutOverride is sent unaccepted. If the box accepts it, the box keeps F2 for itself
    // and the window's F2 shortcut does not fire.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_F2, Qt::NoModifier);
    override.ignore();
    QApplication::sendEvent(box, &override);
    EXPECT_TRUE(override.isAccepted()) << "the window's F2 shortcut leaves the box's F2 alone";
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(box, &f2);
    EXPECT_EQ(editor()->textCursor().selectedText(), "one");
    // Searching from the "two" at 4, the next "one" starts at 8.
    EXPECT_EQ(editor()->textCursor().selectionStart(), 8);
    EXPECT_EQ(window->QuickFindBox()->itemText(0), "one") << "the box keeps its history, newest first";

    // Real key presses through the window's shortcuts: F2 in the editor
    // searches for the selection, F2 in the box for the box's text.
    window->activateWindow();
    // The window's shortcuts only react to real key presses while the window is active.
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == window.get(); }));
    // "two" at 4..7 is selected, so F2 in the editor searches for "two" and finds 12. F2 in the
    // box then looks for "one" after it, at 16.
    setText("one two one two one", 4, 7);
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_F2);
    EXPECT_EQ(editor()->textCursor().selectionStart(), 12);
    box->setFocus();
    box->setText("one");
    QTest::keyClick(box, Qt::Key_F2);
    EXPECT_EQ(editor()->textCursor().selectedText(), "one");
    EXPECT_EQ(editor()->textCursor().selectionStart(), 16);
}

TEST_F(PenwickCommandsTest, PrintFromTheToolbarPrintsAtOnceAndFromTheMenuAsksFirst) {
    setText("A page to print.\n");
    QPrinter& printer = SharedPrinter();
    // The shared printer writes a PDF into the temporary folder, so whether anything was printed
    // shows up as whether the file exists.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = env.path("printed.pdf");
    printer.setOutputFileName(pdf);
    {
        // ModalCloser closes modal dialogs as they appear and records them in seen. The menu's
        // Print opens a dialog, which gets closed unanswered, so no PDF is written.
        ModalCloser closer;
        run("dxbbPrint");
        ASSERT_TRUE(waitFor([&] { return !closer.seen.isEmpty(); }));
        EXPECT_FALSE(QFile::exists(pdf)) << "the cancelled dialog prints nothing";
    }
    ModalCloser closer;
    auto* button = window->findChild<QToolButton*>("btnPrintNow");
    ASSERT_NE(button, nullptr);
    button->click();
    // The toolbar's Print Now must print without opening any dialog, and the PDF must hold more
    // than a trivial 500 bytes.
    EXPECT_TRUE(closer.seen.isEmpty());
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 500);
}

TEST_F(PenwickCommandsTest, CharacterMapShowsCodesAndCollectsTheChosenCharacters) {
    TCharacterMapDialog dialog(QFont("DejaVu Sans Mono", 10), help::PenwickInsertCharacter);
    EXPECT_EQ(dialog.windowTitle(), "Insert Character (#32)");
    // The grid holds 7 × 32 = 224 characters, codes 32 to 255. Cell (r, c) is code 32 + 32r + c,
    // so (3,0) is 128, (1,1) is 65, (6,9) is 233 and (6,31) is 255.
    ASSERT_EQ(dialog.grdCharacters->rowCount(), 7);
    ASSERT_EQ(dialog.grdCharacters->columnCount(), 32);
    EXPECT_EQ(dialog.grdCharacters->item(0, 0)->text(), " ");
    EXPECT_EQ(dialog.grdCharacters->item(3, 0)->text(), "€");   // 128 in Windows-1252
    EXPECT_EQ(dialog.grdCharacters->item(6, 31)->text(), "ÿ");  // 255
    EXPECT_EQ(dialog.grdCharacters->item(3, 1)->text(), "");    // 129 is undefined: no control character
    dialog.grdCharacters->setCurrentCell(1, 1);                 // 65
    EXPECT_EQ(dialog.windowTitle(), "Select Character (#65)");
    EXPECT_EQ(dialog.pnlKeystroke->text(), "  Keystroke: Alt+0065");
    EXPECT_EQ(dialog.pnlCode->text(), "  ASCII: 065");
    // Select adds the current character, 65 ("A"), and double-clicking cell (6,9) adds 233, giving
    // "Aé".
    dialog.btnSelect->click();
    dialog.grdCharacters->setCurrentCell(6, 9);  // 233
    emit dialog.grdCharacters->cellDoubleClicked(6, 9);
    EXPECT_EQ(dialog.SelectedCharacters(), "Aé");
    EXPECT_TRUE(dialog.btnSelect->isDefault());
    // The font label is only checked when the font is installed, since another font may stand in
    // for it otherwise.
    if (QFontDatabase::families().contains("DejaVu Sans Mono")) {
        EXPECT_EQ(dialog.pnlFont->text(), "  DejaVu Sans Mono");
    }
    dialog.show();
    QApplication::processEvents();
    QTableWidget* grid = dialog.grdCharacters;
    // The last column and the last row must end within the viewport, so the grid needs no
    // scrolling.
    EXPECT_LE(grid->columnViewportPosition(31) + grid->columnWidth(31), grid->viewport()->width())
        << "every column is in view";
    EXPECT_LE(grid->rowViewportPosition(6) + grid->rowHeight(6), grid->viewport()->height());
    EXPECT_TRUE(dialog.grab().save("/tmp/penwick_character_map.png"));
}

TEST_F(PenwickCommandsTest, ToolbarLayoutIsKeptAcrossARestart) {
    auto* format = window->findChild<QToolBar*>("Format");
    auto* tools = window->findChild<QToolBar*>("Tools");
    ASSERT_TRUE(format && tools);
    EXPECT_EQ(window->toolBarArea(format), Qt::TopToolBarArea);
    window->addToolBar(Qt::BottomToolBarArea, format);
    tools->hide();
    ASSERT_TRUE(window->close());
    window.reset();

    // The new window reads the same settings store that the closed window saved its layout into.
    auto again = makeWindow();
    EXPECT_EQ(again->toolBarArea(again->findChild<QToolBar*>("Format")), Qt::BottomToolBarArea);
    EXPECT_FALSE(again->findChild<QToolBar*>("Tools")->isVisible());
    EXPECT_TRUE(again->findChild<QToolBar*>("Search")->isVisible());
    again->close();
}

TEST_F(PenwickCommandsTest, MainWindowWithTwoTabsScreenshot) {
    window->OpenDocument(file("hello.c",
                              "#include <stdio.h>\n\nint main(void) {\n    printf(\"hello\\n\");\n"
                              "    return 0;\n}\n"),
                         false);
    window->OpenDocument(
        file("notes.txt",
             "Shopping list\n- bread\n- a very long line that goes on and on so that "
             "word wrap has something to wrap and mark at the window's edge, which is some way off on a wide "
             "screen, so the line must go on for a good while longer than that\n"),
        false);
    window->Start();
    window->resize(1280, 720);
    // The editor settings are applied on the first idle turn, so events are processed before
    // anything is checked.
    QApplication::processEvents();  // the first idle applies the editor settings
    ASSERT_EQ(window->DocumentCount(), 2);
    // Triggering a checkable action flips its check, so after two triggers Word Wrap is checked
    // again and its handler has run both ways.
    window->Command("dxbbWordWrap")->setChecked(true);
    window->Command("dxbbWordWrap")->trigger();
    window->Command("dxbbWordWrap")->trigger();
    run("dxbbMarkWrapped");
    EXPECT_TRUE(editor()->MarkWrappedLines());
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save("/tmp/penwick_main_window.png"));
    // Only a 120 × 40 strip at the viewport's right edge is grabbed, where the wrap mark sits, and
    // it is enlarged four times for the picture.
    EXPECT_TRUE(editor()
                    ->viewport()
                    ->grab(QRect(editor()->viewport()->width() - 120, 30, 120, 40))
                    .scaled(480, 160)
                    .save("/tmp/penwick_wrap_mark.png"));
    auto* insert = window->findChild<QMenu*>("mnuInsert");
    insert->popup(window->mapToGlobal(QPoint(100, 30)));
    auto* dateTime = window->findChild<QMenu*>("mnuDateTime");
    dateTime->popup(window->mapToGlobal(QPoint(200, 60)));
    QApplication::processEvents();
    EXPECT_TRUE(dateTime->grab().save("/tmp/penwick_datetime_menu.png"));
    dateTime->hide();
    insert->hide();
    // The document context menu, as a right click in the text shows it.
    editor()->selectAll();
    QWidget* text = editor()->viewport();
    // The point lies below the last line, so no word is under the click. Any popup other than the
    // document menu counts as a failure.
    const QPoint below(200, text->height() - 20);  // under the last line: no word there
    QContextMenuEvent click(QContextMenuEvent::Mouse, below, text->mapToGlobal(below));
    bool shown = false;
    // sendEvent does not return while the menu is open, so a timer polls inside the menu's own
    // loop to inspect, grab and close it.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMenu* menu = window->DocumentMenu();
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && popup != menu) {
            ADD_FAILURE() << "another popup: " << popup->objectName().toStdString();
            poll.stop();
            popup->close();
            return;
        }
        if (!menu->isVisible()) return;
        poll.stop();
        shown = true;
        // All the text was selected before the click, so Cut being enabled shows that opening the
        // menu refreshed the commands.
        EXPECT_TRUE(window->Command("dxbbCut")->isEnabled()) << "opening the menu refreshed the commands";
        menu->grab().save("/tmp/penwick_document_menu.png");
        menu->close();
    });
    poll.start();
    QApplication::sendEvent(text, &click);
    EXPECT_TRUE(shown);
}

TEST_F(PenwickCommandsTest, ToolbarPicturesComeFromTheDesktopThemeOrElseAdwaita) {
    const struct {
        const char* bar;
        const char* command;
    } pictured[] = {{"File", "dxbbNew"},          {"File", "dxbbSave"},      {"Edit", "dxbbCut"},
                    {"Format", "dxbbIndent"},     {"Search", "dxbbFind"},    {"Tools", "dxbbSpellCheck"},
                    {"Tools", "dxbbDefinitions"}, {"Options", "dxbbOptions"}};
    // Offscreen there is no desktop theme at all: Adwaita's pictures, not captions.
    for (const auto& p : pictured) {
        QToolButton* b = barButton(window.get(), p.bar, window->Command(p.command));
        ASSERT_NE(b, nullptr) << p.command;
        EXPECT_FALSE(b->icon().pixmap(16).isNull()) << p.command;
    }
    EXPECT_FALSE(window->findChild<QToolButton*>("btnPrintNow")->icon().pixmap(16).isNull());
    EXPECT_TRUE(window->grab().save("/tmp/penwick_toolbars_no_theme.png"));

    // A desktop theme with a picture of its own for New only: New shows it,
    // the rest come from Adwaita.
    QDir(env.path()).mkpath("icons/Desk/16x16/actions");
    // A minimal theme index declares one scalable 16x16/actions folder, in which the only picture
    // is a red document-new.
    file("icons/Desk/index.theme",
         "[Icon Theme]\nName=Desk\nDirectories=16x16/actions\n\n"
         "[16x16/actions]\nSize=16\nType=Scalable\nMinSize=8\nMaxSize=64\n");
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(env.path("icons/Desk/16x16/actions/document-new.png")));
    // ThemeBack puts the original theme name and search paths back when the test ends, so later
    // tests see the usual theme.
    struct ThemeBack {
        QString name = QIcon::themeName();
        QStringList paths = QIcon::themeSearchPaths();
        ~ThemeBack() {
            QIcon::setThemeSearchPaths(paths);
            QIcon::setThemeName(name);
        }
    } back;
    // The test folder is searched ahead of the usual paths, so the Desk theme is found first.
    QIcon::setThemeSearchPaths(QStringList{env.path("icons")} + back.paths);
    QIcon::setThemeName("Desk");
    auto themed = makeWindow();
    QApplication::processEvents();
    const QImage newPicture = barButton(themed.get(), "File", themed->Command("dxbbNew"))->icon().pixmap(16).toImage();
    ASSERT_FALSE(newPicture.isNull());
    // The centre pixel tells the pictures apart: red means the Desk picture for New, and anything
    // else means the Save picture came from elsewhere.
    EXPECT_EQ(newPicture.pixelColor(8, 8), QColor(Qt::red));
    const QImage savePicture =
        barButton(themed.get(), "File", themed->Command("dxbbSave"))->icon().pixmap(16).toImage();
    ASSERT_FALSE(savePicture.isNull());
    EXPECT_NE(savePicture.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_TRUE(themed->grab().save("/tmp/penwick_toolbars_desktop_theme.png"));
    themed->close();
}

TEST_F(PenwickCommandsTest, DropDownsOfNewAndOpenAreGreyedWhileTheyOfferNothing) {
    QToolButton* newButton = barButton(window.get(), "File", window->Command("dxbbNew"));
    QToolButton* openButton = barButton(window.get(), "File", window->Command("dxbbOpen"));
    ASSERT_TRUE(newButton && openButton);
    QMenu* schemesMenu = newButton->menu();
    ASSERT_NE(schemesMenu, nullptr);
    int shown = 0;
    // Each time the schemes menu is about to show, the count goes up and the menu closes on the
    // next turn, so a click on the arrow does not block the test.
    QObject::connect(schemesMenu, &QMenu::aboutToShow, [&] {
        ++shown;
        QTimer::singleShot(0, schemesMenu, &QMenu::close);
    });
    THighlightingSchemes& schemes = window->Schemes();
    auto enableSchemes = [&](bool on) {
        for (int i = 0; i < schemes.Count(); ++i) schemes[i].Enabled = on;
        window->RefreshCommands();
        QApplication::processEvents();
    };

    // No scheme: the list would hold "(none)" alone.
    enableSchemes(false);
    EXPECT_FALSE(gui::isDropDownEnabled(newButton));
    const QImage greyed = newButton->grab().toImage();
    QDir(env.path()).mkpath("syntax");
    // The three comment lines give the scheme its language, file filter and description; the
    // folder is loaded as the scheme set.
    file("syntax/plain.xs", "//Language: Plain\n//Filter: *.txt\n//File description: Plain text\n");
    schemes.Load(env.path("syntax").toStdString());
    enableSchemes(true);
    EXPECT_TRUE(gui::isDropDownEnabled(newButton));
    // Only the arrow looks different.
    const QImage live = newButton->grab().toImage();
    const int arrowWidth = newButton->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, newButton);
    // The button is split at its width minus the arrow's width. The face is compared up to 2
    // pixels short of the split, which must be identical, while the arrow part must differ.
    const int split = newButton->width() - arrowWidth;
    const int h = newButton->height();
    EXPECT_EQ(live.copy(0, 0, split - 2, h), greyed.copy(0, 0, split - 2, h));
    EXPECT_NE(live.copy(split, 0, arrowWidth, h), greyed.copy(split, 0, arrowWidth, h));
    EXPECT_TRUE(newButton->grab().scaled(newButton->size() * 4).save("/tmp/penwick_new_dropdown_on.png"));

    // The arrow point is the middle of the arrow strip, and the face point is the middle of the
    // part left of the split.
    const QPoint arrow(newButton->width() - arrowWidth / 2, h / 2), face(split / 2, h / 2);
    QTest::mouseClick(newButton, Qt::LeftButton, {}, arrow);
    EXPECT_EQ(shown, 1);
    enableSchemes(false);
    const int documents = window->DocumentCount();
    QTest::mouseClick(newButton, Qt::LeftButton, {}, arrow);
    EXPECT_EQ(shown, 1) << "the greyed arrow opens nothing";
    EXPECT_EQ(window->DocumentCount(), documents);
    // A click on the face still runs New, even while the arrow is greyed.
    QTest::mouseClick(newButton, Qt::LeftButton, {}, face);
    EXPECT_EQ(window->DocumentCount(), documents + 1) << "the button still makes a new document";
    EXPECT_TRUE(newButton->grab().scaled(newButton->size() * 4).save("/tmp/penwick_new_dropdown_off.png"));

    // Open's drop-down: the recent files.
    ASSERT_TRUE(window->RecentFiles().isEmpty());
    EXPECT_FALSE(gui::isDropDownEnabled(openButton));
    // Opening and closing a file puts it on the recent list, which gives Open's drop-down
    // something to offer.
    window->OpenDocument(file("a.txt", "a"), false);
    window->CloseDocument();
    EXPECT_TRUE(gui::isDropDownEnabled(openButton));
}

TEST_F(PenwickCommandsTest, F1OpensTheHelpAtThePartOfTheWindowTheUserIsIn) {
    // The recorder captures file URLs instead of opening a browser, so each F1 can be checked by
    // its page and anchor.
    UrlRecorder browser("file");
    window->activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == window.get(); }));
    QApplication::processEvents();
    QStatusBar* bar = window->statusBar();
    const QPoint overText = editor()->viewport()->mapToGlobal(editor()->viewport()->rect().center());
    const QPoint overBar = bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() / 2));
    const struct {
        const char* place;
        QWidget* focus;
        QPoint mouse;
        const char* anchor;
    } rows[] = {
        {"typing in a document", editor(), overText, "ctx2010"},
        {"mouse on the status bar", editor(), overBar, "ctx2110"},
        {"the Quick Find box", window->QuickFindBox(), overText, "ctx0"},
        {"the Quick Find box, mouse on the status bar", window->QuickFindBox(), overBar, "ctx2110"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.place);
        browser.urls.clear();
        row.focus->setFocus();
        QCursor::setPos(row.mouse);
        // F1 goes to whichever widget actually holds the focus, as a real key press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ASSERT_EQ(browser.urls.size(), 1);
        EXPECT_EQ(QFileInfo(browser.urls[0].toLocalFile()).fileName(), "penwick.html");
        EXPECT_EQ(browser.urls[0].fragment(), row.anchor);
    }
}
