/*
 * Tests the RTF conversion to and from QTextDocument. A fixture written the way another word
 * processor writes RTF is loaded, and each feature is checked on the resulting blocks, character
 * formats, lists, table, image and page setup. The saved output must load into an equal model and
 * save again to identical bytes. A document built through cursor calls must survive a save and a
 * load. Input that is not RTF must leave the document untouched.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include "wordproc/rtf/RtfReader.h"
#include "wordproc/rtfqt/RtfTextDocument.h"

// Let gtest print QString and QByteArray values in failure messages as quoted text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace scrivona {
namespace {

// A small RTF document with every feature, as another word processor writes it.
const char kFixture[] =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}})"
    R"({\colortbl;\red255\green0\blue0;\red255\green255\blue0;})"
    R"({\*\listtable{\list{\listlevel\levelnfc0\levelstartat1}{\listlevel\levelnfc23}\listid5}})"
    R"({\*\listoverridetable{\listoverride\listid5\listoverridecount0\ls1}})"
    R"(\paperw11906\paperh16838\margl1000\margr1100\margt1200\margb1300)"
    R"(\pard\qc\sb240\sa120{\f1\fs40\b Title}\par)"
    R"(\pard\qj\li720\fi360 Some {\i italic}, {\ul underlined}, {\strike struck}, {\cf1 red}, {\highlight2 marked}, )"
    R"(x{\super 2}, H{\sub 2}O and {\field{\*\fldinst HYPERLINK "https://example.org/"}{\fldrslt a link}}.\line Next line\tab tab.\par)"
    R"(\pard\tqr\tx4000 right\tab 12\par)"
    R"({\listtext 1.\tab}\pard\ls1 first\par{\listtext 2.\tab}\pard\ls1 second\par{\listtext\'95\tab}\pard\ls1\ilvl1 inner\par)"
    R"(\pard\trowd\cellx2000\cellx6000\intbl cellA\cell cellB\cell\row\trowd\cellx2000\cellx6000\intbl cellC\cell cellD\par cellE\cell\row)"
    R"(\pard caf\'e9 \u8364? {\pict\pngblip\picw1\pich1\picwgoal300\pichgoal300 )"
    // a 1x1 PNG
    R"(89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000d49444154789c63f8cfc0f01f00050001ff89993d1d0000000049454e44ae426082})"
    R"(\par})";

// The fixture sets the page size and margins in twips. Its list table defines list 5, which
// paragraphs reach as \ls1 through the override table. Its second table row ends a paragraph
// inside a cell, and its picture is hex-coded PNG data.
QByteArray fixture() { return QByteArray(kFixture); }

// Searches all blocks in document order, table cells included, and returns the first whose text
// contains the string. When none does, it records a test failure and returns an invalid block.
QTextBlock blockWith(const QTextDocument& doc, const QString& text) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text)) return b;
    ADD_FAILURE() << "no block with " << text.toStdString();
    return {};
}

QTextCharFormat formatAt(const QTextDocument& doc, const QString& text) {
    const QTextBlock b = blockWith(doc, text);
    QTextCursor c(b);
    // A cursor reports the format of the character to its left, so a position one past the match's
    // start gives the format of its first character.
    c.setPosition(b.position() + b.text().indexOf(text) + 1);
    return c.charFormat();
}

TEST(RtfTextDocument, BuildsTheDocument) {
    QTextDocument doc;
    QString error;
    ASSERT_TRUE(loadRtf(doc, fixture(), &error)) << error.toStdString();
    // Loading is not an edit: the document stays unmodified and has nothing to undo.
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(doc.isUndoAvailable());

    const QTextBlock title = blockWith(doc, "Title");
    // The mask drops any vertical alignment flags before the comparison.
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // \sb240 twips divided by 15 gives 16 pixels.
    EXPECT_DOUBLE_EQ(title.blockFormat().topMargin(), 16.0);
    const QTextCharFormat big = formatAt(doc, "Title");
    EXPECT_EQ(big.fontFamilies().toStringList(), QStringList{"Arial"});
    // \fs40 counts half-points, so it gives 20 points.
    EXPECT_DOUBLE_EQ(big.fontPointSize(), 20.0);
    EXPECT_EQ(big.fontWeight(), QFont::Bold);

    EXPECT_TRUE(formatAt(doc, "italic").fontItalic());
    EXPECT_TRUE(formatAt(doc, "underlined").fontUnderline());
    EXPECT_TRUE(formatAt(doc, "struck").fontStrikeOut());
    EXPECT_EQ(formatAt(doc, "red").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatAt(doc, "marked").background().color(), QColor(255, 255, 0));
    EXPECT_EQ(formatAt(doc, "link").anchorHref(), "https://example.org/");
    EXPECT_TRUE(formatAt(doc, "link").isAnchor());
    const QTextBlock body = blockWith(doc, "italic");
    EXPECT_EQ(body.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    // \li720 gives 720 / 15 = 48 pixels, and \fi360 gives 24 pixels of first-line indent.
    EXPECT_DOUBLE_EQ(body.blockFormat().leftMargin(), 48.0);
    EXPECT_DOUBLE_EQ(body.blockFormat().textIndent(), 24.0);
    // \line becomes a line separator inside the same block, and \tab becomes a tab character.
    EXPECT_TRUE(body.text().contains(QChar(QChar::LineSeparator) + QString("Next line\ttab.")));

    const QList<QTextOption::Tab> tabs = blockWith(doc, "right").blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 1);
    EXPECT_EQ(tabs[0].type, QTextOption::RightTab);

    // Both \ls1 paragraphs share one QTextList, whose level-0 \levelnfc0 gives decimal numbering.
    // The \ilvl1 paragraph gets its own list, circle-bulleted from \levelnfc23, at indent 2.
    QTextList* numbers = blockWith(doc, "first").textList();
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(blockWith(doc, "second").textList(), numbers);
    QTextList* inner = blockWith(doc, "inner").textList();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->format().style(), QTextListFormat::ListCircle);
    EXPECT_EQ(inner->format().indent(), 2);

    // The cell's \par splits cell (1,1) into two blocks, and the selection reports that boundary
    // as a paragraph separator.
    QTextTable* table = QTextCursor(blockWith(doc, "cellD")).currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    QTextCursor cell = table->cellAt(1, 1).firstCursorPosition();
    cell.setPosition(table->cellAt(1, 1).lastPosition(), QTextCursor::KeepAnchor);
    EXPECT_EQ(cell.selectedText(), QString("cellD") + QChar(QChar::ParagraphSeparator) + "cellE");

    const QTextBlock last = blockWith(doc, "caf");
    EXPECT_TRUE(last.text().startsWith(QString::fromUtf8("café €")));
    bool image = false;
    for (auto it = last.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
            const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
            // \picwgoal300 gives 300 / 15 = 20 pixels. The picture's data is a document resource
            // under the image format's name, holding encoded bytes that decode to 1×1.
            EXPECT_DOUBLE_EQ(f.width(), 20.0);
            const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
            QImage decoded;
            EXPECT_TRUE(decoded.loadFromData(resource.toByteArray()));
            EXPECT_EQ(decoded.size(), QSize(1, 1));
            image = true;
        }
    EXPECT_TRUE(image);

    const rtf::TPageSetup page = pageSetupOf(doc);
    // Page setup is kept in twips exactly as the fixture gives it.
    EXPECT_EQ(page, (rtf::TPageSetup{11906, 16838, 1000, 1100, 1200, 1300, false}));
}

// After one save, the output is stable: loading it gives the same text and an equal model, and
// saving again gives byte-identical RTF.
TEST(RtfTextDocument, SaveAndLoadAgainKeepsEverything) {
    QTextDocument first;
    ASSERT_TRUE(loadRtf(first, fixture()));
    const QByteArray saved = saveRtf(first);
    QTextDocument second;
    ASSERT_TRUE(loadRtf(second, saved));
    EXPECT_EQ(second.toPlainText(), first.toPlainText());
    EXPECT_TRUE(textDocumentToModel(second) == textDocumentToModel(first));
    EXPECT_EQ(saveRtf(second), saved);
}

TEST(RtfTextDocument, SavesWhatTheEditorMade) {
    // A document edited through a cursor, as the word processor's commands do.
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("Hello ");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText("bold", bold);
    // The empty character format ends the bold, so " world" must come back not bold.
    c.insertText(" world", QTextCharFormat());
    QTextListFormat list;
    list.setStyle(QTextListFormat::ListUpperRoman);
    c.insertBlock();
    c.insertList(list);
    c.insertText("item one");
    c.insertBlock();
    c.insertText("item two");
    // The empty block format takes the new block out of the list before the table is inserted.
    c.insertBlock(QTextBlockFormat());
    QTextTable* t = c.insertTable(1, 2);
    t->cellAt(0, 0).firstCursorPosition().insertText("left");
    t->cellAt(0, 1).firstCursorPosition().insertText("right");
    c.movePosition(QTextCursor::End);
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The picture lives only as an in-memory QImage resource. The writer must encode its pixels,
    // because the loaded copy is looked up under whatever name the reloaded image format carries.
    doc.addResource(QTextDocument::ImageResource, QUrl("mem:red"), red);
    c.insertImage("mem:red");
    c.insertText("end");

    QTextDocument back;
    ASSERT_TRUE(loadRtf(back, saveRtf(doc)));
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    EXPECT_EQ(formatAt(back, "bold").fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(back, "world").fontWeight(), QFont::Bold);
    QTextList* items = blockWith(back, "item one").textList();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->format().style(), QTextListFormat::ListUpperRoman);
    EXPECT_EQ(blockWith(back, "item two").textList(), items);
    EXPECT_NE(QTextCursor(blockWith(back, "right")).currentTable(), nullptr);
    const QTextBlock end = blockWith(back, "end");
    bool image = false;
    for (auto it = end.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
            const QVariant resource =
                back.resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name()));
            QImage decoded;
            ASSERT_TRUE(decoded.loadFromData(resource.toByteArray()));
            EXPECT_EQ(decoded.size(), QSize(4, 2));
            EXPECT_EQ(decoded.pixelColor(0, 0), QColor(Qt::red));
            image = true;
        }
    EXPECT_TRUE(image);
}

// A rejected load returns false, fills error and keeps the existing text.
TEST(RtfTextDocument, WhatIsNotRtfLeavesTheDocumentAlone) {
    QTextDocument doc;
    doc.setPlainText("kept");
    QString error;
    EXPECT_FALSE(loadRtf(doc, "not rtf", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(doc.toPlainText(), "kept");
}

}  // namespace
}  // namespace scrivona

int main(int argc, char** argv) {
    // The application object is created before any test builds a QTextDocument or QImage.
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
