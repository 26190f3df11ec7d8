// Find, Replace and Go To: the text search over a table of cases, Replace All
// as one undo step, the dialogs' effect on the shared settings and their
// histories in the settings store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTextBlock>

#include "editor/dialogs/FindDialogs.h"
#include "editor/dialogs/TextSearch.h"
#include "platform/gui/tests/GuiTest.h"

using namespace scrivona;
using scrivona::testing::TempEnvironment;

namespace {

// Replaces the message boxes. ConfirmReplace counts each question and answers from the queue,
// giving Cancel once the queue is empty, so an unexpected extra prompt stops the replacement
// instead of blocking.
struct Recorder {
    QStringList messages;
    QList<QMessageBox::StandardButton> answers;
    int asked = 0;
    // The lambdas capture this, so the prompts may only be used while the Recorder exists; the
    // fixture member outlives each call.
    TSearchPrompts Prompts() {
        TSearchPrompts p;
        p.Message = [this](QWidget*, const QString& text) { messages << text; };
        p.ConfirmReplace = [this](QWidget*, const QString&) {
            ++asked;
            return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
        };
        return p;
    }
};

// The text the editor has selected, with its start.
std::pair<int, QString> selection(const QPlainTextEdit& e) {
    const QTextCursor c = e.textCursor();
    // Answers -1 and an empty string when nothing is selected, so a comparison with an expected
    // match fails clearly.
    if (!c.hasSelection()) return {-1, QString()};
    return {c.selectionStart(), c.selectedText()};
}

}  // namespace

class SearchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { scrivona::testing::ensureApplication("penwick_search_dialogs_test"); }
    void SetUp() override {
        // Not-found messages are on, so misses show up in rec.messages. Prompting is off, so
        // ReplaceText asks nothing unless a test turns it on.
        s.ShowNotFound = true;
        s.PromptOnReplace = false;
    }
    void SetText(const QString& text, int caret = 0) {
        editor.setPlainText(text);
        QTextCursor c = editor.textCursor();
        // The collapsed caret is where a From-cursor search starts.
        c.setPosition(caret);
        editor.setTextCursor(c);
    }
    void Select(int from, int to) {
        QTextCursor c = editor.textCursor();
        // The anchor goes to `from` and the cursor to `to`, so the selection runs backward when to
        // < from.
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        editor.setTextCursor(c);
    }
    QPlainTextEdit editor;
    TEditSearchSettings s;
    Recorder rec;
};

TEST_F(SearchTest, FindTable) {
    struct Case {
        const char* name;
        QString text;
        int caret;
        QString find;
        bool caseSensitive, wholeWords, regex, backward, entire;
        int expectStart;  // -1: not found
        QString expectText;
    };
    // Traces: in "cat concat cat" from caret 1, the plain match inside "concat" is at 7. With
    // whole words, 7 is refused after 'n', so the next is 11. From caret 12 the match at 11
    // started earlier, so the search wraps to 0. Backward from 12 in "one two one two" finds 8,
    // which ends at 11. In "ab\nx12y", "12" starts at 4. "x*" only matches empty text.
    const Case cases[] = {
        {"plain, from caret", "cat concat cat", 1, "cat", false, false, false, false, false, 7, "cat"},
        {"whole word at the text's edges", "cat concat cat", 1, "cat", false, true, false, false, false, 11, "cat"},
        {"whole word wraps to the start", "cat concat cat", 12, "cat", false, true, false, false, false, 0, "cat"},
        {"whole word refuses inner match", "concatenate", 0, "cat", false, true, false, false, false, -1, ""},
        {"case ignored", "Alpha ALPHA", 1, "alpha", false, false, false, false, false, 6, "ALPHA"},
        {"case matched", "Alpha ALPHA alpha", 0, "alpha", true, false, false, false, false, 12, "alpha"},
        {"backward from caret", "one two one two", 12, "one", false, false, false, true, false, 8, "one"},
        {"backward wraps to the end", "one two one", 1, "one", false, false, false, true, false, 8, "one"},
        {"entire text starts at the top", "x one one", 9, "one", false, false, false, false, true, 2, "one"},
        {"regex on the second line", "ab\nx12y", 0, "[0-9]+", false, false, true, false, false, 4, "12"},
        {"regex never spans a line break", "ab\ncd", 0, "b\\s+c", false, false, true, false, false, -1, ""},
        {"zero-length regex matches are refused", "abc", 0, "x*", false, false, true, false, false, -1, ""},
        {"regex special chars are literal in plain mode", "a.b axb", 0, "a.b", false, false, false, false, false, 0,
         "a.b"},
        {"non-ASCII whole word", "Straße straßen", 1, "straße", false, true, false, false, false, 0, "Straße"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetText(c.text, c.caret);
        s.TextToFind = c.find;
        s.CaseSensitive = c.caseSensitive;
        s.WholeWords = c.wholeWords;
        s.RegularExpressions = c.regex;
        s.Direction = c.backward ? TEditSearchSettings::Backward : TEditSearchSettings::Forward;
        s.Origin = c.entire ? TEditSearchSettings::EntireText : TEditSearchSettings::FromCursor;
        rec.messages.clear();
        // fromDialog is true, so Origin decides where the search starts: the row with entire set
        // finds 2 despite the caret at the end.
        const bool found = SearchText(&editor, s, true, rec.Prompts());
        EXPECT_EQ(found, c.expectStart >= 0);
        if (c.expectStart >= 0) {
            EXPECT_EQ(selection(editor), std::make_pair(c.expectStart, c.expectText));
            EXPECT_TRUE(rec.messages.isEmpty());
        } else {
            // The exact not-found wording, with the text to find quoted.
            EXPECT_EQ(rec.messages, QStringList{"Search string '" + c.find + "' not found"});
        }
    }
}

TEST_F(SearchTest, FindNextStepsThroughMatchesAndRefusesEmptyOrBrokenPatterns) {
    SetText("a1 a2 a3");
    s.TextToFind = "a";
    QList<int> starts;
    for (int i = 0; i < 4; ++i) {
        // Find Next starts after the current selection: the matches come at 0, 3 and 6, and the
        // fourth search wraps around to 0.
        ASSERT_TRUE(SearchText(&editor, s, false, rec.Prompts()));
        starts << selection(editor).first;
    }
    EXPECT_EQ(starts, (QList<int>{0, 3, 6, 0}));

    s.TextToFind.clear();
    // An empty text to find fails without any message. Afterwards the list holds only the
    // regular-expression error.
    EXPECT_FALSE(SearchText(&editor, s, false, rec.Prompts()));
    s.TextToFind = "(";
    s.RegularExpressions = true;
    // An unbalanced "(" does not compile. The search fails and reports an "Invalid regular
    // expression" message.
    EXPECT_FALSE(SearchText(&editor, s, false, rec.Prompts()));
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].startsWith("Invalid regular expression"));

    // Nothing said when not-found messages are off.
    s.RegularExpressions = false;
    s.TextToFind = "zzz";
    s.ShowNotFound = false;
    // With ShowNotFound off, the miss adds no second message.
    EXPECT_FALSE(SearchText(&editor, s, false, rec.Prompts()));
    EXPECT_EQ(rec.messages.size(), 1);
}

TEST_F(SearchTest, SelectedScopeKeepsToTheSelection) {
    SetText("cat | cat cat | cat");
    // Positions 5 to 14 cover " cat cat " between the bars. Searching backward inside it finds the
    // last match, at 10.
    Select(5, 14);
    s.TextToFind = "cat";
    s.Scope = TEditSearchSettings::Selected;
    s.Direction = TEditSearchSettings::Backward;
    ASSERT_TRUE(SearchText(&editor, s, true, rec.Prompts()));
    EXPECT_EQ(selection(editor).first, 10);

    Select(5, 14);
    s.ReplaceWith = "dog";
    s.ReplaceAll = true;
    // Only the two matches inside the selection, at 6 and 10, are replaced; the outer ones stay.
    EXPECT_EQ(ReplaceText(&editor, s, rec.Prompts()), 2);
    EXPECT_EQ(editor.toPlainText(), "cat | dog dog | cat");
}

TEST_F(SearchTest, ReplaceAllIsOneUndoStepAndHandlesCapturesAndLineBreaks) {
    const QString original = "alpha beta\nbeta\n\nx beta beta y\nend";
    SetText(original);
    editor.document()->clearUndoRedoStacks();
    s.TextToFind = "beta";
    s.ReplaceWith = "gamma";
    s.ReplaceAll = true;
    s.Origin = TEditSearchSettings::EntireText;
    EXPECT_EQ(ReplaceText(&editor, s, rec.Prompts()), 4);
    EXPECT_EQ(editor.toPlainText(), "alpha gamma\ngamma\n\nx gamma gamma y\nend");
    // Five blocks remain, so the empty line and the line breaks come through untouched.
    EXPECT_EQ(editor.document()->blockCount(), 5);
    editor.undo();
    EXPECT_EQ(editor.toPlainText(), original);
    // The stacks were cleared before, so after one undo nothing is left: all four replacements
    // formed a single step.
    EXPECT_FALSE(editor.document()->isUndoAvailable());

    SetText("key=value\nk2=v2");
    s.RegularExpressions = true;
    s.TextToFind = "(\\w+)=(\\w+)";
    // At run time this is \2:\1\\, meaning group 2, a colon, group 1 and one literal backslash.
    // "key=value" becomes "value:key\".
    s.ReplaceWith = "\\2:\\1\\\\";
    EXPECT_EQ(ReplaceText(&editor, s, rec.Prompts()), 2);
    EXPECT_EQ(editor.toPlainText(), "value:key\\\nv2:k2\\");

    // A replacement that contains the text to find does not loop.
    SetText("a a");
    s.RegularExpressions = false;
    s.TextToFind = "a";
    s.ReplaceWith = "aa";
    // The search resumes after the inserted "aa", so the count stays 2 instead of growing.
    EXPECT_EQ(ReplaceText(&editor, s, rec.Prompts()), 2);
    EXPECT_EQ(editor.toPlainText(), "aa aa");
}

TEST_F(SearchTest, ReplaceAllTable) {
    struct Case {
        const char* name;
        QString text;
        int from, to;  // the selection (from == to: the caret)
        QString find, with;
        bool caseSensitive, wholeWords, regex, selectedScope;
        int count;
        QString expect;
        int afterFrom, afterTo;  // the selection afterwards (equal: the caret)
    };
    // Traces: "xx xx\nxx xx\nxx xx" selected from 3 to 14 holds matches at 3, 6, 9 and 12. Each
    // "yyy" adds one character, so the selection grows to 3..18. In "xx xx" with 0..4, the match
    // at 3 ends at 5, past 4, and stays, and the end shrinks to 3. From caret 1 in "ab ab ab", the
    // match at 0 began earlier. ß does not fold to SS.
    const Case cases[] = {
        {"whole words at the text's edges", "cat concat cat\ncat", 0, 0, "cat", "dog", false, true, false, false, 3,
         "dog concat dog\ndog", 18, 18},
        {"case matched", "Cat cat CAT", 0, 0, "cat", "dog", true, false, false, false, 1, "Cat dog CAT", 7, 7},
        {"regex groups on each line", "a@b x\nc@d", 0, 0, "(\\w+)@(\\w+)", "\\2 at \\1", false, false, true, false, 2,
         "b at a x\nd at c", 15, 15},
        {"regex replacement with line breaks", "a; b; c", 0, 0, "; ", ";\\n", false, false, true, false, 2, "a;\nb;\nc",
         6, 6},
        {"selection over parts of three lines", "xx xx\nxx xx\nxx xx", 3, 14, "xx", "yyy", false, false, false, true, 4,
         "xx yyy\nyyy yyy\nyyy xx", 3, 18},
        {"a match crossing the selection's end stays", "xx xx", 0, 4, "xx", "y", false, false, false, true, 1, "y xx",
         0, 3},
        {"from the caret onwards", "ab ab ab", 1, 1, "ab", "c", false, false, false, false, 2, "ab c c", 6, 6},
        {"ß is not SS: nothing found, nothing to undo", "Straße straße", 0, 0, "STRASSE", "x", false, false, false,
         false, 0, "Straße straße", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetText(c.text);
        Select(c.from, c.to);
        editor.document()->clearUndoRedoStacks();
        s.TextToFind = c.find;
        s.ReplaceWith = c.with;
        s.CaseSensitive = c.caseSensitive;
        s.WholeWords = c.wholeWords;
        s.RegularExpressions = c.regex;
        s.Scope = c.selectedScope ? TEditSearchSettings::Selected : TEditSearchSettings::Global;
        s.Origin = TEditSearchSettings::FromCursor;
        s.ReplaceAll = true;
        rec.messages.clear();
        EXPECT_EQ(ReplaceText(&editor, s, rec.Prompts()), c.count);
        EXPECT_EQ(editor.toPlainText(), c.expect);
        // The block count shows that a "\n" in a replacement became a real line break and that no
        // lines were merged.
        EXPECT_EQ(editor.document()->blockCount(), c.expect.count('\n') + 1);
        const QTextCursor after = editor.textCursor();
        EXPECT_EQ(std::make_pair(after.selectionStart(), after.selectionEnd()), std::make_pair(c.afterFrom, c.afterTo));
        if (c.count == 0) {
            EXPECT_FALSE(editor.document()->isUndoAvailable());
            // Nothing was replaced, so no undo step exists and a single not-found message was
            // shown.
            EXPECT_EQ(rec.messages.size(), 1);
            continue;
        }
        // One undo step gives the text back exactly; redo replaces again.
        editor.undo();
        EXPECT_EQ(editor.toPlainText(), c.text);
        EXPECT_FALSE(editor.document()->isUndoAvailable());
        editor.redo();
        EXPECT_EQ(editor.toPlainText(), c.expect);
    }
}

// Marks every "XX" in bold, as a highlighting scheme marks its words.
class MarkXX : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& text) override {
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        // Searching again from at + 2 marks "XXXX" as two pairs that do not overlap.
        for (qsizetype at = text.indexOf("XX"); at >= 0; at = text.indexOf("XX", at + 2)) setFormat(at, 2, bold);
    }
};

TEST_F(SearchTest, ReplaceAllAndItsUndoAreHighlighted) {
    QString text;
    for (int i = 0; i < 200; ++i) text += QString("line %1 req done\n").arg(i);
    SetText(text + "XX");
    MarkXX marker(editor.document());
    // A block counts as marked when its layout holds any format range; only MarkXX sets formats in
    // this test.
    auto marked = [&](int line) { return !editor.document()->findBlockByNumber(line).layout()->formats().isEmpty(); };
    // The first highlighting after attaching is deferred, so the test waits for the last line,
    // "XX", to be marked.
    ASSERT_TRUE(scrivona::testing::waitFor([&] { return marked(200); }));  // the first highlighting ran
    EXPECT_FALSE(marked(0));
    s.TextToFind = "req";
    s.ReplaceWith = "XX";
    s.ReplaceAll = true;
    s.Origin = TEditSearchSettings::EntireText;
    EXPECT_EQ(ReplaceText(&editor, s, rec.Prompts()), 200);
    // No waiting here: the changed lines must be highlighted as soon as ReplaceText returns, and
    // unmarked as soon as undo returns.
    for (int line : {0, 100, 199}) EXPECT_TRUE(marked(line)) << line;
    editor.undo();
    for (int line : {0, 100, 199}) EXPECT_FALSE(marked(line)) << line;
}

TEST_F(SearchTest, ReplaceWithPromptAndFromCursor) {
    SetText("x x x x", 1);
    s.TextToFind = "x";
    s.ReplaceWith = "y";
    // From the caret onwards: No, Yes, then All for the rest.
    s.ReplaceAll = true;
    s.PromptOnReplace = true;
    // The caret is at 1, so the x at 0 is skipped. The x at 2 gets No, the x at 4 gets Yes, and
    // YesToAll at 6 replaces the rest without asking again: three questions, two replacements.
    rec.answers = {QMessageBox::No, QMessageBox::Yes, QMessageBox::YesToAll};
    EXPECT_EQ(ReplaceText(&editor, s, rec.Prompts()), 2);
    EXPECT_EQ(editor.toPlainText(), "x x y y");
    EXPECT_EQ(rec.asked, 3);
    editor.undo();
    EXPECT_EQ(editor.toPlainText(), "x x x x");

    // Without Replace All only the next match is replaced; Cancel replaces nothing.
    SetText("x x x x", 1);
    s.ReplaceAll = false;
    s.PromptOnReplace = false;
    // Only the first match after the caret, at 2, is replaced.
    EXPECT_EQ(ReplaceText(&editor, s, rec.Prompts()), 1);
    EXPECT_EQ(editor.toPlainText(), "x y x x");
    s.PromptOnReplace = true;
    rec.answers = {QMessageBox::Cancel};
    rec.messages.clear();
    // Cancel at the first question replaces nothing and shows no not-found message.
    EXPECT_EQ(ReplaceText(&editor, s, rec.Prompts()), 0);
    EXPECT_EQ(editor.toPlainText(), "x y x x");
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(SearchTest, GoToLineKeepsWithinTheDocument) {
    SetText("1\n2\n3\n4");
    for (auto [asked, reached] : {std::pair{3, 3}, {0, 1}, {-7, 1}, {99, 4}, {1, 1}}) {
        EXPECT_EQ(GoToLine(&editor, asked), reached);
        EXPECT_EQ(editor.textCursor().blockNumber() + 1, reached);
        EXPECT_EQ(editor.textCursor().positionInBlock(), 0);
    }
}

// ---- dialogs ---------------------------------------------------------------

class SearchDialogsTest : public SearchTest {
protected:
    void SetUp() override {
        // Does not call SearchTest::SetUp, so the settings keep their defaults; the
        // PromptOnReplace read back later comes from them.
        store = std::make_unique<SettingsStore>(env.str("registry.db"));
        ini = std::make_unique<RegIniFile>(*store, "Software\\Morvane\\Penwick");
    }
    TempEnvironment env;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<RegIniFile> ini;
};

TEST_F(SearchDialogsTest, FindMovesTheTextToTheTopAndWritesTenEntries) {
    QStringList eleven;
    for (int i = 1; i <= 11; ++i) eleven << QString("entry %1").arg(i);
    WriteHistory(*ini, TfrmFindDlg::kHistorySection, eleven);
    // Of the eleven entries written, ReadHistory gives back kHistoryLength.
    EXPECT_EQ(ReadHistory(*ini, TfrmFindDlg::kHistorySection).size(), kHistoryLength);

    {
        TfrmFindDlg dialog(*ini, s);
        EXPECT_EQ(dialog.FindText()->count(), 10);
        dialog.FindText()->setEditText("entry 5");
        dialog.findChild<QCheckBox*>("WholeWords")->setChecked(true);
        dialog.findChild<QRadioButton*>("DirectionUp")->setChecked(true);
        dialog.grab().save("/tmp/penwick_find_dialog.png");
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    QStringList h = ReadHistory(*ini, TfrmFindDlg::kHistorySection);
    // The chosen "entry 5" moves to the top and the others keep their order.
    EXPECT_EQ(h.mid(0, 6), (QStringList{"entry 5", "entry 1", "entry 2", "entry 3", "entry 4", "entry 6"}));
    EXPECT_EQ(h.size(), 10);
    EXPECT_EQ(s.TextToFind, "entry 5");
    EXPECT_TRUE(s.WholeWords);
    EXPECT_EQ(s.Direction, TEditSearchSettings::Backward);

    // The stored options read back; a new text goes first and the tenth is dropped.
    TEditSearchSettings loaded;
    loaded.Load(*ini);
    EXPECT_EQ(loaded.TextToFind, "entry 5");
    EXPECT_TRUE(loaded.WholeWords);
    EXPECT_EQ(loaded.Direction, TEditSearchSettings::Backward);
    EXPECT_TRUE(loaded.PromptOnReplace);
    {
        TfrmFindDlg dialog(*ini, s);
        dialog.FindText()->setEditText("fresh");
        dialog.accept();
    }
    h = ReadHistory(*ini, TfrmFindDlg::kHistorySection);
    EXPECT_EQ(h.first(), "fresh");
    EXPECT_EQ(h.size(), 10);
    // "fresh" is new, so it goes first and the list, already full, loses its last entry, "entry
    // 10".
    EXPECT_FALSE(h.contains("entry 10"));

    // Cancel changes nothing.
    {
        TfrmFindDlg dialog(*ini, s);
        dialog.FindText()->setEditText("cancelled");
        // reject() leaves both the settings and the history as they were.
        dialog.reject();
    }
    EXPECT_EQ(s.TextToFind, "fresh");
    EXPECT_EQ(ReadHistory(*ini, TfrmFindDlg::kHistorySection).first(), "fresh");
}

TEST_F(SearchDialogsTest, ReplaceAllSetsTheFlagAndReplaceClearsIt) {
    s.ReplaceWith = "old";
    {
        TfrmReplDlg dialog(*ini, s);
        dialog.FindText()->setEditText("a");
        dialog.ReplaceText()->setEditText("b");
        dialog.findChild<QCheckBox*>("PromptOnReplace")->setChecked(false);
        dialog.grab().save("/tmp/penwick_replace_dialog.png");
        dialog.findChild<QPushButton*>("ReplaceAllButton")->click();
        // The Replace All button closes the dialog with its own result code and sets ReplaceAll.
        // OK later clears it again.
        EXPECT_EQ(dialog.result(), TfrmReplDlg::kResultAll);
    }
    EXPECT_TRUE(s.ReplaceAll);
    EXPECT_EQ(s.ReplaceWith, "b");
    EXPECT_FALSE(s.PromptOnReplace);
    {
        TfrmReplDlg dialog(*ini, s);
        EXPECT_EQ(dialog.ReplaceText()->currentText(), "b");
        dialog.ReplaceText()->setEditText("c");
        dialog.findChild<QPushButton*>("OkButton")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(s.ReplaceAll);
    // The replace history lists the newest entry first. The find history holds the single entry
    // "a".
    EXPECT_EQ(ReadHistory(*ini, TfrmReplDlg::kReplaceHistorySection), (QStringList{"c", "b"}));
    EXPECT_EQ(ReadHistory(*ini, TfrmFindDlg::kHistorySection), QStringList{"a"});
    EXPECT_TRUE(ini->readWindowPlace("Replace Dialog").has_value());
}

TEST_F(SearchDialogsTest, GoToTakesAnIntegerOrReportsAndStaysOpen) {
    WriteHistory(*ini, TfrmGoToDlg::kHistorySection, {"12", "40"});
    s.GotoLine = 7;
    TfrmGoToDlg dialog(*ini, s);
    // The box opens showing the current GotoLine, while its list holds the two history entries.
    EXPECT_EQ(dialog.LineNumber()->currentText(), "7");
    EXPECT_EQ(dialog.LineNumber()->count(), 2);
    QStringList errors;
    dialog.ReportError = [&](QWidget*, const QString& text) { errors << text; };
    dialog.grab().save("/tmp/penwick_goto_dialog.png");
    dialog.LineNumber()->setEditText("12a");
    dialog.accept();
    EXPECT_EQ(errors, QStringList{"'12a' is not a valid integer value"});
    // The refused text leaves the dialog open (result 0) and GotoLine unchanged.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(s.GotoLine, 7);
    dialog.LineNumber()->setEditText("40");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(s.GotoLine, 40);
}

TEST_F(SearchDialogsTest, ListEditorMovesAddsAndRemoves) {
    TfrmEditStrings dialog({"a", "b", "c"});
    auto* list = dialog.findChild<QListWidget*>("Entries");
    dialog.MoveUp();  // no selection: nothing happens
    list->setCurrentRow(0);
    dialog.MoveUp();  // at the top: nothing happens
    // MoveDown keeps the moved item current, which is why the current row becomes 1.
    dialog.MoveDown();
    EXPECT_EQ(dialog.Strings(), (QStringList{"b", "a", "c"}));
    dialog.grab().save("/tmp/penwick_edit_strings.png");
    EXPECT_EQ(list->currentRow(), 1);
    dialog.MoveDown();
    // The first call moves "a" to the bottom, and the second does nothing there.
    dialog.MoveDown();
    EXPECT_EQ(dialog.Strings(), (QStringList{"b", "c", "a"}));
    dialog.AskNewEntry = [](QWidget*) { return std::optional<QString>("d"); };
    dialog.Add();
    dialog.AskNewEntry = [](QWidget*) { return std::optional<QString>(); };
    // An empty optional means the question was cancelled, and nothing is added.
    dialog.Add();
    list->setCurrentRow(0);
    dialog.Remove();
    EXPECT_EQ(dialog.Strings(), (QStringList{"c", "a", "d"}));
    dialog.Clear();
    EXPECT_TRUE(dialog.Strings().isEmpty());
}
