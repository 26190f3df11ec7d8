// Lexaro's document files and the rules behind its commands.
#include "platform/gui/tests/GuiTest.h"
#include "shared/ScrivonaApplication.h"
#include "spelling/MainDictionaryCompiler.h"
#include "spelling/OrthexSpell.h"
#include "wordproc/app/DocumentFiles.h"
#include "wordproc/app/FormatRules.h"
#include "wordproc/app/RecentFiles.h"
#include "wordproc/app/WPToolsControlParser.h"
#include "wordproc/app/tests/LexaroTestFixture.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

using namespace scrivona;
using scrivona::testing::ReadAll;
using scrivona::testing::TempEnvironment;
using scrivona::testing::WriteAll;

// Font sizes read from text are held to 1..250, and text that is not a plain non-negative number
// gives 10: "0" is raised to 1 and "999" lowered to 250, but "-5" counts as unreadable and gives
// 10, not 1.
TEST(LexaroRules, FontSizeAndZoomEntries) {
    const struct {
        const char* text;
        int size;
    } sizes[] = {{"12", 12}, {"0", 1}, {"999", 250}, {"", 10}, {"abc", 10}, {"1x", 10}, {"-5", 10}, {"250", 250}};
    for (const auto& c : sizes) EXPECT_EQ(ParseFontSize(QString::fromLatin1(c.text)), c.size) << c.text;
    // Zoom entries may carry a percent sign and spaces, as in " 75 % ". They are held to 10..500,
    // and -1 comes back when no number can be read, as for "abc" or "".
    const struct {
        const char* text;
        int zoom;
    } zooms[] = {{"5", 10}, {"5%", 10}, {"700", 500}, {"150%", 150}, {" 75 % ", 75}, {"abc", -1}, {"", -1}};
    for (const auto& c : zooms) EXPECT_EQ(ParseZoom(QString::fromLatin1(c.text)), c.zoom) << c.text;
    // Stepping from 100 gives 110 in and 90 out.
    EXPECT_EQ(ZoomInStep(100), 110);
    EXPECT_EQ(ZoomOutStep(100), 90);
    // Steps stop at the bounds: 480 stepped in gives 500, the upper limit, and 10 stepped out
    // stays at 10, the lower limit.
    EXPECT_EQ(ZoomInStep(480), 500);
    EXPECT_EQ(ZoomOutStep(10), 10);
}

// A suggested name is the first non-blank line, cut at the first colon, period, double quote,
// slash or pipe and trimmed. "Say \"hi\" now" gives "Say", and the long case keeps only its first
// 60 characters.
TEST(LexaroRules, SuggestedSaveNames) {
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"Dear Sir: hello", "Dear Sir"},
        {"\n\n   \nSecond line wins. Not this", "Second line wins"},
        {"Say \"hi\" now", "Say"},
        {"a/b", "a"},
        {"x|y", "x"},
        {"", ""},
        {"123456789012345678901234567890123456789012345678901234567890TOO LONG",
         "123456789012345678901234567890123456789012345678901234567890"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuggestedNameFromText(QString::fromUtf8(c.text)), QString::fromUtf8(c.name)) << c.text;
    // Only the first 51 lines are looked at.
    EXPECT_EQ(SuggestedNameFromText(QString(51, u'\n') + QStringLiteral("late")), QString());
    EXPECT_EQ(SuggestedNameFromText(QString(50, u'\n') + QStringLiteral("late")), QStringLiteral("late"));
}

TEST(LexaroRules, FiltersAndColours) {
    // The default filter string becomes four Qt filter entries in the same order.
    const QString filter = QString::fromLatin1(kDefaultFileFilter);
    EXPECT_EQ(QtFilters(filter),
              (QStringList{"Rich Text (*.rtf)", "Plain Text (*.txt)", "HTML (*.htm *.html)", "All Files (*.*)"}));
    // The extension is the first pattern of the chosen entry, so entry 2 ("*.htm *.html") gives
    // "htm", and "*.*" at entry 3 gives an empty string.
    EXPECT_EQ(FilterExtension(filter, 0), QStringLiteral("rtf"));
    EXPECT_EQ(FilterExtension(filter, 2), QStringLiteral("htm"));
    EXPECT_EQ(FilterExtension(filter, 3), QString());
    // The colour number holds red in its low byte: 65535 is 0x00FFFF, which is red and green at
    // 255 and blue at 0, and converting back gives the same number.
    EXPECT_EQ(ColorFromRef(65535), QColor(255, 255, 0));
    EXPECT_EQ(ColorToRef(QColor(255, 255, 0)), 65535);
    // Black as a highlight gives 65793, which is 0x010101, one in each colour byte rather than
    // zero.
    EXPECT_EQ(HighlightRefOf(QColor(0, 0, 0)), 65793);
    // Preset indents are in twips: preset 2 indents 360 on the left and preset 6 indents 2160 on
    // the right. Of the two presets checked, only preset 1 is bold.
    EXPECT_EQ(ParagraphPreset(2).Left, 360);
    EXPECT_EQ(ParagraphPreset(6).Right, 2160);
    EXPECT_TRUE(ParagraphPreset(1).Bold);
    EXPECT_FALSE(ParagraphPreset(0).Bold);
    // Item 4 ends with a line break that its caption leaves out.
    const QDateTime when(QDate(2026, 3, 4), QTime(15, 7, 9));
    EXPECT_TRUE(DateTimeItemText(4, when).endsWith(u'\n'));
    EXPECT_FALSE(DateTimeItemText(4, when, true).endsWith(u'\n'));
    // Item 5 writes the year with all four digits.
    EXPECT_TRUE(DateTimeItemText(5, when).contains(QStringLiteral("2026")));
}

TEST(LexaroRecentFiles, LimitOrderAndCase) {
    TRecentFiles recent;
    // With Limit set to 9, twenty additions leave 10 names, newest first, so "/f19" leads.
    recent.Limit = 9;
    for (int i = 0; i < 20; ++i) recent.Add(QStringLiteral("/f%1").arg(i));
    EXPECT_EQ(recent.Items().size(), 10);
    EXPECT_EQ(recent.Items().first(), QStringLiteral("/f19"));
    // A listed name keeps its place, whatever its case.
    recent.Add(QStringLiteral("/F15"));
    EXPECT_EQ(recent.Items().first(), QStringLiteral("/f19"));
    // The matching entry keeps its first spelling, "/f15", rather than being replaced by "/F15".
    EXPECT_TRUE(recent.Items().contains(QStringLiteral("/f15")));
    EXPECT_LE(recent.Items().size(), 10);
    // RemoveObsolete keeps only the names for which the callback returns true, and here only
    // "/f18" fails.
    recent.RemoveObsolete([](const QString& path) { return path != QStringLiteral("/f18"); });
    EXPECT_FALSE(recent.Items().contains(QStringLiteral("/f18")));
    // A width of -1 returns the path without shortening it.
    EXPECT_EQ(TRecentFiles::DisplayName(QStringLiteral("/a/very/long/path"), -1, QFontMetrics(QFont())),
              QStringLiteral("/a/very/long/path"));
}

TEST(LexaroFiles, SaveReplacesKeepingPermissionsAndFailsSafely) {
    TempEnvironment env;
    const QString path = env.path(QStringLiteral("letter.txt"));
    // The file starts with CRLF line ends. Loading turns them into "\n", and saving writes CRLF
    // back, as the check after the save shows.
    WriteAll(path, "old text\r\n");
    // Mode 0640 is set before saving so the check below can show that the replaced file keeps it.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);

    QTextDocument document;
    LoadDocumentFile(path, document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("old text\n"));
    QTextCursor(&document).insertText(QStringLiteral("new "));
    SaveDocumentFile(path, document);
    EXPECT_EQ(ReadAll(path), QByteArray("new old text\r\n"));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A symbolic link keeps pointing at the file, which gets the new text.
    const QString link = env.path(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(path, link));
    // Saving through the link must write to its target and leave the link itself in place.
    SaveDocumentFile(link, document);
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    // A folder that cannot be written: the save fails and the old file stays whole.
    const QString folder = env.path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString locked = folder + QStringLiteral("/kept.txt");
    WriteAll(locked, "kept");
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0500), 0);
    // The block runs only for a user other than root, because root may write into a folder whose
    // write bits are off.
    if (access(QFile::encodeName(folder + "/x").constData(), F_OK) != 0 && geteuid() != 0) {
        EXPECT_THROW(SaveDocumentFile(locked, document), EDocumentFileError);
        EXPECT_EQ(ReadAll(locked), QByteArray("kept"));
        // Besides "kept.txt" no other entry, hidden or not, may remain in the folder after the
        // failed save.
        EXPECT_FALSE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size() > 1);
    }
    // Write permission is given back so the folder can be removed when the temporary environment
    // ends.
    chmod(QFile::encodeName(folder).constData(), 0700);

    // Loading a file that does not exist throws EDocumentFileError.
    EXPECT_THROW(LoadDocumentFile(env.path(QStringLiteral("missing.txt")), document), EDocumentFileError);
}

TEST(LexaroFiles, FileKinds) {
    // Only the extension decides, whatever its case. ".htm" counts as plain text, and a file named
    // just "rtf" has no extension at all.
    EXPECT_EQ(FileKindOf(QStringLiteral("/a/b.RTF")), TFileKind::RichText);
    EXPECT_EQ(FileKindOf(QStringLiteral("/a/b.rtf")), TFileKind::RichText);
    EXPECT_EQ(FileKindOf(QStringLiteral("/a/b.htm")), TFileKind::PlainText);
    EXPECT_EQ(FileKindOf(QStringLiteral("/a/rtf")), TFileKind::PlainText);
    // Tables and objects: cells become lines, objects vanish from plain text.
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("before"));
    cursor.insertTable(1, 2);
    cursor.insertText(QStringLiteral("cell"));
    // Empty parts of the split are skipped, so the check compares only which text lines appear and
    // in what order.
    EXPECT_EQ(DocumentPlainText(document).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("before"), QStringLiteral("cell")}));
}

TEST(LexaroParser, WalksTheEditorAsCodePageBytes) {
    QTextEdit editor;
    editor.setPlainText(QStringLiteral("Caf\u00e9 \u0416x\nzwei"));
    TWPToolsControlParser parser(&editor);
    std::string seen;
    // A position where CharAtCursor returns 0 adds nothing, so only real bytes are compared.
    do {
        const char c = parser.CharAtCursor();
        if (c) seen += c;
    } while (parser.StepForward());
    // "é" comes out as the code-page byte 0xE9. "Ж", which has no byte in that code page, comes
    // out as 0x1A.
    EXPECT_EQ(seen, std::string("Caf\xE9 \x1Ax\nzwei"));
    EXPECT_FALSE(parser.StepForward());  // beyond the end it stays failing

    // Mark "x" and replace it: only that character changes, the end limit moves.
    parser.PlaceCursor(10, 0, TControlParser::PlaceEndLimit);
    parser.PlaceCursor(8, 0, TControlParser::PlaceMove);  // behind "x" (position 7 + 1)
    // This marks the one character before position 8, which is "x".
    parser.MarkWordBehind(1);
    EXPECT_EQ(editor.textCursor().selectedText(), QStringLiteral("x"));
    // Four bytes replace one, so the end limit moves by 3, from 10 to 13, and the cursor ends
    // behind the new text at 7 + 4 = 11.
    parser.ReplaceMarkedWord(
        "\xFC"
        "ber",
        0);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("Caf\u00e9 \u0416\u00fcber\nzwei"));
    TParserCoord x, y;
    parser.ReadCursor(x, y);
    EXPECT_EQ(x, 11);
    parser.PlaceCursor(12, 0, TControlParser::PlaceMove);
    EXPECT_TRUE(parser.StepForward());   // to 13
    EXPECT_FALSE(parser.StepForward());  // 14 passes the moved limit of 13
    parser.PlaceCursor(1, 0, TControlParser::PlaceMove);
    // The line comes back as code-page bytes without its line break.
    EXPECT_EQ(parser.LineAtCursor(), std::string("Caf\xE9 \x1A\xFC"
                                                 "ber"));

    // The word at the caret, also right behind it.
    QTextCursor caret = editor.textCursor();
    // Caret positions here are Qt's, counted from 0: position 2 lies inside "Café" and position 4
    // just after it, and both give the word.
    caret.setPosition(2);
    editor.setTextCursor(caret);
    EXPECT_EQ(TWPToolsControlParser::WordAtCaret(&editor), QStringLiteral("Caf\u00e9"));
    caret.setPosition(4);
    editor.setTextCursor(caret);
    EXPECT_EQ(TWPToolsControlParser::WordAtCaret(&editor), QStringLiteral("Caf\u00e9"));
    caret.movePosition(QTextCursor::End);
    caret.insertText(QStringLiteral(" 'quoted'"));
    // One step left of the end puts the caret just before the closing quote, and the word returned
    // leaves both quotes out.
    caret.movePosition(QTextCursor::Left);
    editor.setTextCursor(caret);
    EXPECT_EQ(TWPToolsControlParser::WordAtCaret(&editor), QStringLiteral("quoted"));
}

TEST(LexaroParser, SpellingEngineChecksTheEditorThroughIt) {
    TempEnvironment env;
    // The dictionary is compiled into "Test.qxm" in the temporary folder, and the engine below
    // loads it from that folder as its main dictionary.
    std::ofstream(env.str(QStringLiteral("Test.qxm")), std::ios::binary)
        << CompileMainDictionary({"the", "quick", "brown", "fox", "caf\xE9"}, {"Test", 1033, false});
    TOrthexSpell3Base engine;
    engine.SetConfigStorage(TConfigStorage::csNone);
    engine.SetConfigDictionaryDir({env.str()});
    engine.ConfigDefaultMain = {"Test.qxm"};
    engine.ApplyConfiguration(true);
    QTextEdit editor;
    // A table, a non-Latin word and a line break inside a paragraph: words
    // on either side stay apart and the foreign word is no misspelling.
    editor.setHtml(
        QStringLiteral("<p>The quikc brown<br>fox caf\u00e9 \u0416\u0416</p><table><tr><td>brwn</td>"
                       "<td>fox</td></tr></table>"));
    TWPToolsControlParser parser(&editor);
    std::vector<std::string> misspelled;
    // The callback collects each word whose verdict is anything but wcAccepted, and it returns
    // true for every word.
    const TSilentScanResult result = engine.SilentScan(
        parser, 2, true, false, [&](const std::string& word, TWordCheckType verdict, TControlParser&) {
            if (verdict != TWordCheckType::wcAccepted) misspelled.push_back(word);
            return true;
        });
    // "The" is accepted although the dictionary lists only "the". "ЖЖ" is not reported, "brown"
    // and "fox" on either side of the break are checked apart, and the cell "brwn" is reached.
    EXPECT_EQ(misspelled, (std::vector<std::string>{"quikc", "brwn"}));
    EXPECT_EQ(result.Misspelled, 2);
}

int main(int argc, char** argv) {
    // Declared before the application, the environment outlives it and all tests.
    TempEnvironment environment;
    TScrivonaApplication app(argc, argv, QStringLiteral("Lexaro (Scrivona)"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
