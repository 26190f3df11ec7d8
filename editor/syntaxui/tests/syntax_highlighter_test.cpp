// The highlighter over a real QTextDocument: block states, formats at
// UTF-16 positions, only changed blocks highlighted again, and export.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "editor/syntaxui/SyntaxHighlighter.h"
#include "platform/gui/tests/GuiTest.h"

using scrivona::TSyntaxHighlighter;
using scrivona::syntax::TSyntaxScheme;

namespace {

const char kScheme[] =
    "//Language: Mini\n//Filter: *.mini\n//File description: test\n"
    "words kw tresword if while\n"
    "state main\n"
    "  tcomment ~/\\*~ push comment\n"
    "  tstring  ~\"([^\"\\\\]|\\\\.)*\"~\n"
    "  tident   ~\\w+~ words kw\n"
    "state comment tcomment\n"
    "  tcomment ~\\*/~ pop\n";

// Searches the ranges that the highlighter put into the block's layout and returns the first one
// covering pos, or a default format when none does.
QTextCharFormat formatAt(const QTextBlock& block, int pos) {
    for (const QTextLayout::FormatRange& r : block.layout()->formats())
        if (pos >= r.start && pos < r.start + r.length) return r.format;
    return {};
}

}  // namespace

class SyntaxHighlighterTest : public ::testing::Test {
protected:
    // Widgets and documents need a QApplication, so one is made before any test in the suite runs.
    static void SetUpTestSuite() { scrivona::testing::ensureApplication("test"); }
};

TEST_F(SyntaxHighlighterTest, ColoursByClassAtUtf16Positions) {
    auto schemePtr = std::make_shared<const TSyntaxScheme>(kScheme, "mini.xs");
    const TSyntaxScheme& scheme = *schemePtr;
    QTextDocument doc;
    // The first line holds two non-ASCII characters and opens a comment that closes on the second
    // line.
    doc.setPlainText(QString::fromUtf8("é𝄞 if \"x\" /* a\nb */ while"));
    TSyntaxHighlighter hl(&doc);
    hl.SetScheme(schemePtr);
    const QTextBlock first = doc.firstBlock();
    // "é" is one UTF-16 unit, "𝄞" two: "if" starts at 4.
    EXPECT_TRUE(formatAt(first, 4).fontWeight() == QFont::Bold);
    EXPECT_FALSE(formatAt(first, 0).fontWeight() == QFont::Bold);
    EXPECT_EQ(formatAt(first, 7).foreground().color(), QColor(0x80, 0, 0));  // the string
    EXPECT_TRUE(formatAt(first, 11).fontItalic());                           // the comment
    const QTextBlock second = first.next();
    EXPECT_TRUE(formatAt(second, 0).fontItalic());
    EXPECT_TRUE(formatAt(second, 5).fontWeight() == QFont::Bold);  // "while" after the comment closed
    EXPECT_EQ(scheme.StateName(first.userState()), "main>comment");
    EXPECT_EQ(scheme.StateName(second.userState()), "main");
}

TEST_F(SyntaxHighlighterTest, AnEditHighlightsOnlyTheBlocksWhoseStateChanged) {
    auto schemePtr = std::make_shared<const TSyntaxScheme>(kScheme, "mini.xs");
    QPlainTextEdit edit;
    QStringList lines;
    for (int i = 0; i < 2000; ++i) lines << QStringLiteral("if x while y");
    edit.setPlainText(lines.join('\n'));
    TSyntaxHighlighter hl(edit.document());
    hl.SetScheme(schemePtr);
    // setPlainText and SetScheme have already highlighted every block, so the counter is cleared
    // and only the edits below are counted.
    hl.ResetHighlightedBlocks();

    QTextCursor c(edit.document());
    c.insertText(QStringLiteral("z"));  // inside a line, opens nothing
    // The cursor is at the start of the first line; "zif" ends in main as before.
    EXPECT_EQ(hl.HighlightedBlocks(), 1);

    hl.ResetHighlightedBlocks();
    c.insertText(QStringLiteral("/*"));  // opens a comment: every block after changes
    EXPECT_EQ(hl.HighlightedBlocks(), 2000);
    EXPECT_TRUE(formatAt(edit.document()->lastBlock(), 0).fontItalic());

    hl.ResetHighlightedBlocks();
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 3);
    c.removeSelectedText();  // the comment is gone again
    EXPECT_EQ(hl.HighlightedBlocks(), 2000);
    EXPECT_FALSE(formatAt(edit.document()->lastBlock(), 0).fontItalic());
}

TEST_F(SyntaxHighlighterTest, ExportsHtmlAndRtf) {
    auto schemePtr = std::make_shared<const TSyntaxScheme>(kScheme, "mini.xs");
    QTextDocument doc;
    TSyntaxHighlighter hl(&doc);
    hl.SetScheme(schemePtr);
    QTemporaryDir dir;
    const QString html = dir.filePath("out.html"), rtf = dir.filePath("out.rtf");
    ASSERT_TRUE(
        scrivona::ExportHighlighted("if \"<x>\"\n/* é */", hl, scrivona::syntax::TExportFormat::Html, html, "t"));
    ASSERT_TRUE(scrivona::ExportHighlighted("if \"{x}\"", hl, scrivona::syntax::TExportFormat::Rtf, rtf, "t"));
    QFile h(html), r(rtf);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    const QString htmlText = QString::fromUtf8(h.readAll());
    EXPECT_TRUE(htmlText.contains("<span class=\"tresword\">if</span>"));
    // The HTML export escapes quotes and angle brackets, and keeps "é" as UTF-8.
    EXPECT_TRUE(htmlText.contains("<span class=\"tstring\">&quot;&lt;x&gt;&quot;</span>"));
    EXPECT_TRUE(htmlText.contains(QString::fromUtf8("<span class=\"tcomment\">/* é */</span>")));
    const QByteArray rtfText = r.readAll();
    EXPECT_TRUE(rtfText.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtfText.contains("\\b if}"));
    // RTF escapes braces with a backslash, and the reserved word's bold appears as "\b".
    EXPECT_TRUE(rtfText.contains("\"\\{x\\}\"}"));
    // A folder that does not exist cannot be written to.
    EXPECT_FALSE(scrivona::ExportHighlighted("x", hl, scrivona::syntax::TExportFormat::Html,
                                             dir.filePath("no/such/out.html"), "t"));
}

TEST_F(SyntaxHighlighterTest, ABundledSchemeInAnEditor) {
    // The bundled C scheme over a real header, as Penwick shows it; the
    // picture is kept for a person to look at.
    const char* src = std::getenv("SCRIVONA_SOURCE_DIR");
    // The scheme is read from the source tree, so the test needs SCRIVONA_SOURCE_DIR set.
    ASSERT_NE(src, nullptr);
    QFile schemeFile(QString::fromUtf8(src) + "/editor/syntax/schemes/c.xs");
    ASSERT_TRUE(schemeFile.open(QIODevice::ReadOnly));
    auto schemePtr = std::make_shared<const TSyntaxScheme>(schemeFile.readAll().toStdString(), "c.xs");
    const TSyntaxScheme& scheme = *schemePtr;
    QFile header("/usr/include/stdio.h");
    // Without the system header the test is skipped, not failed.
    if (!header.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no stdio.h";
    QPlainTextEdit edit;
    edit.setFont(QFont("Monospace", 10));
    edit.resize(760, 560);
    edit.setPlainText(QString::fromUtf8(header.readAll()));
    TSyntaxHighlighter hl(edit.document());
    hl.SetScheme(schemePtr);
    QTextCursor c = edit.document()->find("#include");
    ASSERT_FALSE(c.isNull());
    edit.setTextCursor(c);
    edit.centerCursor();
    edit.show();
    // Showing the widget and running the event loop lays it out and highlights it before the
    // checks and the grab.
    QApplication::processEvents();
    EXPECT_EQ(formatAt(c.block(), 0).foreground().color(), QColor(0, 0x80, 0));  // the directive
    // The file's opening comment runs on past its first line.
    EXPECT_EQ(scheme.StateName(edit.document()->firstBlock().userState()), "main>comment");
    // The picture is saved in the temporary folder, where it can be looked at by hand.
    EXPECT_TRUE(edit.grab().save(QDir::tempPath() + "/scrivona_highlighter_stdio.png"));
}
