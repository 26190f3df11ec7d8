// The control parsers over QLineEdit, QPlainTextEdit and QTextEdit: what the
// engine reads (one byte per UTF-16 unit, 0x1A for what the code page cannot
// hold), the words it finds compared with the string parser's, marking,
// scrolling, replacement with the widget's undo and rich formatting, and
// checks in every mode, silent and through the spelling dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SpellUiTestUtil.h"
#include "spelling/ParsingEngine.h"
#include "spelling/StringParser.h"
#include "spelling/ui/TextWidgetParsers.h"

namespace scrivona::testing {
namespace {

// One kind of widget, and what a test needs to do with it.
struct Kind {
    const char* name;
    bool multiLine;
    std::function<QWidget*(QWidget* parent)> make;
    std::function<void(QWidget*, const QString&)> setText;
    std::function<QString(QWidget*)> text;  // one unit per position (paragraphs as U+2029)
    std::function<std::unique_ptr<TTextWidgetParser>(QWidget*)> parser;
    std::function<void(QWidget*, int, int)> select;  // anchor, position
    std::function<QString(QWidget*)> selectedText;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"QLineEdit", false, [](QWidget* p) -> QWidget* { return new QLineEdit(p); },
         [](QWidget* w, const QString& t) { static_cast<QLineEdit*>(w)->setText(t); },
         [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
         [](QWidget* w) -> std::unique_ptr<TTextWidgetParser> {
             return std::make_unique<TLineEditParser>(static_cast<QLineEdit*>(w));
         },
         [](QWidget* w, int a, int p) { static_cast<QLineEdit*>(w)->setSelection(a, p - a); },
         [](QWidget* w) { return static_cast<QLineEdit*>(w)->selectedText(); }},
        {"QPlainTextEdit", true, [](QWidget* p) -> QWidget* { return new QPlainTextEdit(p); },
         [](QWidget* w, const QString& t) { static_cast<QPlainTextEdit*>(w)->setPlainText(t); },
         [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->document()->toRawText(); },
         [](QWidget* w) -> std::unique_ptr<TTextWidgetParser> {
             return std::make_unique<TPlainTextEditParser>(static_cast<QPlainTextEdit*>(w));
         },
         [](QWidget* w, int a, int p) {
             auto* e = static_cast<QPlainTextEdit*>(w);
             QTextCursor c(e->document());
             c.setPosition(a);
             c.setPosition(p, QTextCursor::KeepAnchor);
             e->setTextCursor(c);
         },
         [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->textCursor().selectedText(); }},
        {"QTextEdit", true, [](QWidget* p) -> QWidget* { return new QTextEdit(p); },
         [](QWidget* w, const QString& t) { static_cast<QTextEdit*>(w)->setPlainText(t); },
         [](QWidget* w) { return static_cast<QTextEdit*>(w)->document()->toRawText(); },
         [](QWidget* w) -> std::unique_ptr<TTextWidgetParser> {
             return std::make_unique<TTextEditParser>(static_cast<QTextEdit*>(w));
         },
         [](QWidget* w, int a, int p) {
             auto* e = static_cast<QTextEdit*>(w);
             QTextCursor c(e->document());
             c.setPosition(a);
             c.setPosition(p, QTextCursor::KeepAnchor);
             e->setTextCursor(c);
         },
         [](QWidget* w) { return static_cast<QTextEdit*>(w)->textCursor().selectedText(); }},
    };
    return all;
}

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// A string parser with a selection (1-based positions, as its cursor).
class SelectionStringParser : public TStringParser {
public:
    SelectionStringParser(std::string& text, TParserCoord start, TParserCoord end)
        : TStringParser(text), start_(start), end_(end) {}
    void ReadSelection(TParserCoord& X1, TParserCoord& Y1, TParserCoord& X2, TParserCoord& Y2) override {
        X1 = start_;
        X2 = end_;
        Y1 = Y2 = 0;
    }

private:
    TParserCoord start_, end_;
};

// The words the tokenizer finds, each with the 0-based offset behind it.
std::vector<std::pair<std::string, TParserCoord>> words(TControlParser& parser, int mode, TParserCoord base) {
    TMainParsingEngine engine;
    engine.BeginParse(parser, mode);
    std::vector<std::pair<std::string, TParserCoord>> out;
    for (std::string w = engine.NextWord(); !w.empty(); w = engine.NextWord()) {
        TParserCoord x = 0, y = 0;
        parser.ReadCursor(x, y);
        out.emplace_back(w, x - base);
    }
    return out;
}

class TextWidgetParserTest : public SpellUiFixture {};

// The texts of the table, each read on every widget: the bytes the engine
// sees and the words it finds, in each mode, are those the string parser
// finds in the same bytes.
TEST_F(TextWidgetParserTest, ReadsAndStepsAsTheStringParserDoes) {
    struct Case {
        const char* name;
        QString text;
        std::string bytes;  // for a single line; paragraphs read as LF
        int selStart, selEnd;
    };
    const std::vector<Case> cases = {
        {"plain", q("The cat sat. U.S. well-known, 'word' dog's"), "The cat sat. U.S. well-known, 'word' dog's", 4, 10},
        {"Latin-1 letters", q("café naïve façade"),
         "caf\xe9 na\xefve fa\xe7"
         "ade",
         0, 4},
        {"surrogate pairs", q("a😀b teh 😀😀 cat"),
         "a\x1a\x1a"
         "b teh \x1a\x1a\x1a\x1a cat",
         5, 9},
        {"Greek and CJK", q("κόσμος teh 日本語 mat"), "\x1a\x1a\x1a\x1a\x1a\x1a teh \x1a\x1a\x1a mat", 7, 12},
        {"selection at the end of the text", q("one two three"), "one two three", 8, 13},
        {"selection ending inside a word", q("one two three"), "one two three", 0, 6},
        {"empty", QString(), "", 0, 0},
    };
    for (const Kind& k : kinds()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.name) + ": " + c.name);
            QWidget* w = k.make(host.get());
            k.setText(w, c.text);
            k.select(w, c.selStart, c.selEnd);
            auto parser = k.parser(w);
            EXPECT_EQ(parser->Bytes(), c.bytes);

            // Stepping reads the same bytes and stops at the end.
            std::string stepped;
            parser->PlaceCursor(0, 0, TControlParser::PlaceMove);
            do {
                if (char ch = parser->CharAtCursor()) stepped += ch;
            } while (parser->StepForward());
            EXPECT_EQ(stepped, c.bytes);
            EXPECT_EQ(parser->CharAtCursor(), '\0');
            parser->PlaceCursor(0, 0, TControlParser::PlaceMove);
            EXPECT_FALSE(parser->StepBack());

            for (int mode :
                 {TParsingEngine::ParseSelection, TParsingEngine::ParseFromCaret, TParsingEngine::ParseWholeText}) {
                SCOPED_TRACE(mode);
                std::string text = c.bytes;
                SelectionStringParser reference(text, c.selStart + 1, c.selEnd + 1);
                reference.PlaceCursor(c.selEnd + 1, 0, TControlParser::PlaceMove);
                k.select(w, c.selStart, c.selEnd);
                auto adapter = k.parser(w);
                EXPECT_EQ(words(*adapter, mode, 0), words(reference, mode, 1));
            }
            delete w;
        }
    }
}

TEST_F(TextWidgetParserTest, ParagraphsAreLinesAndBindingChecksItsType) {
    for (const Kind& k : kinds()) {
        if (!k.multiLine) continue;
        SCOPED_TRACE(k.name);
        QWidget* w = k.make(host.get());
        k.setText(w, q("> quoted line\nteh next"));
        auto parser = k.parser(w);
        EXPECT_EQ(parser->Bytes(), "> quoted line\nteh next");
        parser->PlaceCursor(5, 0, TControlParser::PlaceMove);
        EXPECT_EQ(parser->LineAtCursor(), "> quoted line");
        parser->PlaceCursor(16, 0, TControlParser::PlaceMove);
        EXPECT_EQ(parser->LineAtCursor(), "teh next");
        EXPECT_THROW(parser->BindTarget(std::any(42)), std::invalid_argument);
        delete w;
    }
    QLineEdit edit;
    TLineEditParser parser(&edit);
    EXPECT_THROW(parser.BindTarget(std::any(std::string())), std::invalid_argument);
}

// Marking selects the word, replacing changes exactly it (one undo step
// each), and the text around it, emoji and Greek included, stays as it was.
TEST_F(TextWidgetParserTest, MarksReplacesAndUndoesOneReplacementAtATime) {
    const QString original = q("😀teh κόσμος wrld 日本");
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        QWidget* w = k.make(host.get());
        k.setText(w, original);
        auto parser = k.parser(w);

        // "teh" ends at offset 5 (the emoji is two units).
        parser->PlaceCursor(5, 0, TControlParser::PlaceMove);
        parser->MarkWordBehind(3);
        EXPECT_EQ(k.selectedText(w), q("teh"));
        TParserCoord x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        parser->ReadSelection(x1, y1, x2, y2);
        EXPECT_EQ(std::make_pair(x1, x2), std::make_pair(TParserCoord(2), TParserCoord(5)));
        parser->ReplaceMarkedWord("these", 0);
        EXPECT_EQ(k.text(w), q("😀these κόσμος wrld 日本"));
        TParserCoord x = 0, y = 0;
        parser->ReadCursor(x, y);
        EXPECT_EQ(x, 7);

        // "wrld" now ends at 19; replaced by a shorter word with a code-page
        // letter that is not ASCII.
        parser->PlaceCursor(19, 0, TControlParser::PlaceMove);
        parser->MarkWordBehind(4);
        EXPECT_EQ(k.selectedText(w), q("wrld"));
        parser->ReplaceMarkedWord("w\xe9", 0);
        const QString both = q("😀these κόσμος wé 日本");
        EXPECT_EQ(k.text(w), both);
        EXPECT_EQ(parser->Bytes(), "\x1a\x1athese \x1a\x1a\x1a\x1a\x1a\x1a w\xe9 \x1a\x1a");

        // One Ctrl+Z takes back the last replacement only, the next the first.
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(k.text(w), q("😀these κόσμος wrld 日本"));
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(k.text(w), original);
        // The parser follows the widget's own edits.
        EXPECT_EQ(parser->Bytes(), "\x1a\x1ateh \x1a\x1a\x1a\x1a\x1a\x1a wrld \x1a\x1a");
        delete w;
    }
}

TEST_F(TextWidgetParserTest, RichTextKeepsBoldAndLinks) {
    QTextEdit edit(host.get());
    edit.setHtml(q("<p>a <b>teh</b> and <a href=\"https://example.org/\">wrld</a> 😀 <i>cta</i></p>"));
    TTextEditParser parser(&edit);
    const QString before = edit.document()->toRawText();
    ASSERT_EQ(before, q("a teh and wrld 😀 cta"));

    struct Step {
        int end, length;
        const char* replacement;
    };
    // Right to left, so the offsets stay those of the original.
    for (const Step& s : {Step{21, 3, "cat"}, Step{14, 4, "world"}, Step{5, 3, "the"}}) {
        parser.PlaceCursor(s.end, 0, TControlParser::PlaceMove);
        parser.MarkWordBehind(s.length);
        parser.ReplaceMarkedWord(s.replacement, 0);
    }
    EXPECT_EQ(edit.document()->toRawText(), q("a the and world 😀 cat"));
    auto formatAt = [&](int position) {
        QTextCursor c(edit.document());
        c.setPosition(position + 1);
        return c.charFormat();
    };
    for (int i = 2; i < 5; ++i) EXPECT_EQ(formatAt(i).fontWeight(), QFont::Bold) << i;
    EXPECT_NE(formatAt(5).fontWeight(), QFont::Bold);
    for (int i = 10; i < 15; ++i) {
        EXPECT_TRUE(formatAt(i).isAnchor()) << i;
        EXPECT_EQ(formatAt(i).anchorHref(), q("https://example.org/"));
    }
    EXPECT_FALSE(formatAt(15).isAnchor());
    for (int i = 19; i < 22; ++i) EXPECT_TRUE(formatAt(i).fontItalic()) << i;
    // Three replacements, three undo steps.
    for (int i = 0; i < 3; ++i) edit.undo();
    EXPECT_EQ(edit.document()->toRawText(), before);
    EXPECT_TRUE(edit.toHtml().contains(q("href=\"https://example.org/\"")));
}

// In a long document, marking a word far down scrolls it into the middle of
// the view, and its box on the screen lies inside the text area.
TEST_F(TextWidgetParserTest, MarkedWordIsScrolledIntoViewAndBoxed) {
    host->resize(400, 300);
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        QWidget* w = k.make(host.get());
        w->setGeometry(0, 0, 300, 200);
        w->show();
        QString text;
        if (k.multiLine)
            for (int i = 0; i < 400; ++i) text += q("line of plain words\n");
        else
            for (int i = 0; i < 40; ++i) text += q("words ");
        const int wordStart = static_cast<int>(text.size());
        text += q("teh end");
        k.setText(w, text);
        auto parser = k.parser(w);
        parser->PlaceCursor(wordStart + 3, 0, TControlParser::PlaceMove);
        parser->MarkWordBehind(3);
        parser->BringMarkedIntoView();
        QApplication::processEvents();
        TParserRect word, area;
        parser->MarkedWordScreenRect(word);
        parser->ControlScreenRect(area);
        EXPECT_GT(word.Right, word.Left);
        EXPECT_GT(word.Bottom, word.Top);
        EXPECT_GE(word.Left, area.Left);
        EXPECT_LE(word.Right, area.Right);
        EXPECT_GE(word.Top, area.Top);
        EXPECT_LE(word.Bottom, area.Bottom);
        EXPECT_EQ(k.selectedText(w), q("teh"));
        delete w;
    }
}

// Silent checks on each widget in each mode: which words are corrected.
TEST_F(TextWidgetParserTest, SilentCheckInEveryMode) {
    struct Case {
        int mode;
        int selStart, selEnd;  // the caret is at selEnd
        const char* expected;
    };
    // Offsets: "teh" 0, "cat" 4, "teh" 8, "sat" 12, "teh" 16.
    const QString text = q("teh cat teh sat teh");
    const std::vector<Case> cases = {
        {0, 5, 11, "teh cat the sat teh"},   // selection from inside "cat" to the end of the second "teh"
        {0, 8, 10, "teh cat teh sat teh"},   // a selection ending inside a word drops that word
        {1, 9, 9, "teh cat the sat the"},    // from the word at the caret to the end
        {2, 9, 9, "the cat the sat the"},    // whole text
        {3, 9, 9, "the cat the sat the"},    // from the caret, then the start
        {0, 16, 19, "teh cat teh sat the"},  // selection at the end of the text
    };
    spell->UIType = TSpellUI::suiSilent;
    std::vector<TParserCoord> prompts;
    spell->OnPromptWord = [&](TOrthexSpell3Base& e, const std::string& word, bool) {
        TParserCoord x = 0, y = 0;
        e.CurrentParser()->ReadCursor(x, y);
        prompts.push_back(x);
        EXPECT_EQ(word, "teh");
        e.ActChange("the");
    };
    for (const Kind& k : kinds()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.name) + " mode " + std::to_string(c.mode) + " " + std::to_string(c.selStart));
            QWidget* w = k.make(host.get());
            k.setText(w, text);
            k.select(w, c.selStart, c.selEnd);
            prompts.clear();
            spell->SynchronousCheck = true;
            spell->SpellCheckSource(k.parser(w), c.mode);
            EXPECT_FALSE(spell->Checking());
            EXPECT_EQ(k.text(w), q(c.expected));
            if (c.mode == 3) {
                EXPECT_EQ(prompts, (std::vector<TParserCoord>{8, 16, 0}));
            }
            // The caret is back where the check found it.
            EXPECT_EQ(k.selectedText(w), QString());
            delete w;
        }
    }
}

// The dialog check on each widget, with Greek, emoji and CJK around the
// misspellings: every replacement lands on its word, and the text is
// otherwise unchanged, character for character.
TEST_F(TextWidgetParserTest, DialogCheckReplacesExactlyTheWords) {
    const QString original = q("Καλημέρα teh 😀cat\u00a0wrld 日本語 dgo🇬🇷 ok, “teh” κόσμος hte.\nτέλος 𝔘 mat teh");
    // What a user answers at each prompt: a replacement, or nothing (Ignore).
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"teh", "the"}, {"wrld", "small"}, {"dgo", "dog"}, {"ok", ""}, {"teh", "a"}, {"hte", "house"}, {"teh", "see"}};
    const QString expected = q("Καλημέρα the 😀cat\u00a0small 日本語 dog🇬🇷 ok, “a” κόσμος house.\nτέλος 𝔘 mat see");
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        QWidget* w = k.make(host.get());
        QString text = original;
        if (!k.multiLine) text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        QString want = expected;
        if (!k.multiLine) want.replace(QLatin1Char('\n'), QLatin1Char(' '));
        k.setText(w, text);
        const QString before = k.text(w);
        spell->SpellCheckSource(k.parser(w), 2);
        for (const auto& [word, replacement] : answers) {
            ASSERT_TRUE(spell->WaitingAtWord());
            ASSERT_EQ(prompted(), word);
            EXPECT_EQ(k.selectedText(w), QString::fromStdString(word));
            if (replacement.empty()) {
                QTest::mouseClick(dialog()->btnIgnore, Qt::LeftButton);
                continue;
            }
            dialog()->edtReplaceWith->setText(QString::fromStdString(replacement));
            QTest::mouseClick(dialog()->btnChange, Qt::LeftButton);
        }
        EXPECT_FALSE(spell->Checking());
        const QString after = k.text(w);
        if (k.multiLine) want.replace(QLatin1Char('\n'), QChar(0x2029));
        EXPECT_EQ(after.toStdString(), want.toStdString());
        EXPECT_NE(before, after);
        delete w;
    }
}

}  // namespace
}  // namespace scrivona::testing
