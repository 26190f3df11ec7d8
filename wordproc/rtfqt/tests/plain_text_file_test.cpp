/*
 * Tests the plain-text codec and the file layer that picks RTF or plain text by extension. Each
 * plain-text case decodes bytes, checks the encoding and line end recorded in TPlainTextFormat,
 * and then encodes with that format, expecting the same bytes back. The same bytes also go through
 * a QTextDocument load and save. The DocumentFile tests write real files into a temporary folder
 * and check the content, the permissions and what a failed load or save leaves behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include "testing/TempFiles.h"
#include "wordproc/rtfqt/DocumentFile.h"
#include "wordproc/rtfqt/PlainTextFile.h"

// Lets gtest print QString values in failure messages, as quoted UTF-8.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace scrivona {
namespace {

using TEncoding = TPlainTextFormat::TEncoding;

// One round trip: the bytes on disk, the text decoding must give (every line end as "\n"), and the
// encoding and line end the decoder must record so that encoding restores the bytes.
struct TPlainCase {
    const char* name;
    QByteArray bytes;
    QString text;
    TEncoding encoding;
    QByteArray lineEnd;
};

TEST(PlainTextFile, DecodesAndWritesBackTheSameBytes) {
    // Input with no line end records "\n", and empty input records UTF-8. A UTF-8 lead byte cut
    // off at the end makes the whole input fall back to Windows-1252, so 0xC3 reads as "Ã".
    const TPlainCase cases[] = {
        {"UTF-8 with LF", "caf\xC3\xA9\nline\n", QString::fromUtf8("café\nline\n"), TEncoding::Utf8, "\n"},
        {"UTF-8 with CR LF", "a\r\nb\r\n\r\n", "a\nb\n\n", TEncoding::Utf8, "\r\n"},
        {"old Mac CR", "a\rb", "a\nb", TEncoding::Utf8, "\r"},
        {"byte-order mark", "\xEF\xBB\xBF\xE2\x82\xAC 1\n", QString::fromUtf8("€ 1\n"), TEncoding::Utf8WithBom, "\n"},
        {"Windows-1252", "\x93quoted\x94 caf\xE9\r\n", QString::fromUtf8("“quoted” café\n"), TEncoding::Windows1252,
         "\r\n"},
        {"no line end", "one line", "one line", TEncoding::Utf8, "\n"},
        {"empty", "", "", TEncoding::Utf8, "\n"},
        {"cut UTF-8 sequence is Windows-1252", "end\xC3", QString::fromUtf8("endÃ"), TEncoding::Windows1252, "\n"},
        {"tabs and markup are text", "<b>\tx</b>\n", "<b>\tx</b>\n", TEncoding::Utf8, "\n"},
    };
    for (const TPlainCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPlainTextFormat format;
        EXPECT_EQ(decodePlainText(c.bytes, &format), c.text);
        EXPECT_EQ(format.Encoding, c.encoding);
        EXPECT_EQ(format.LineEnd, c.lineEnd);
        // Encoding with the recorded format must put back the byte-order mark and the CR or CR LF
        // line ends exactly.
        EXPECT_EQ(encodePlainText(c.text, format), c.bytes);

        // savePlainText takes no format, yet it must reproduce the bytes. So the load has to leave
        // the detected format on the document for the save to find.
        QTextDocument doc;
        loadPlainText(doc, c.bytes);
        EXPECT_EQ(savePlainText(doc), c.bytes);
    }
}

// Only the first line end seen is recorded, here CR LF. Every kind of line end still decodes to
// "\n".
TEST(PlainTextFile, MixedLineEndsTakeTheFirst) {
    TPlainTextFormat format;
    EXPECT_EQ(decodePlainText("a\r\nb\nc\rd", &format), "a\nb\nc\nd");
    EXPECT_EQ(format.LineEnd, "\r\n");
}

// The file loads as Windows-1252. Once the text holds characters that encoding cannot represent,
// the whole file is saved as UTF-8, "é" included. The cursor sits at position 0, so "日本 " lands
// before "caf".
TEST(PlainTextFile, TextWindows1252CannotHoldIsSavedAsUtf8) {
    QTextDocument doc;
    loadPlainText(doc, "caf\xE9\n");
    QTextCursor(&doc).insertText(QString::fromUtf8("日本 "));
    EXPECT_EQ(savePlainText(doc), QByteArray("\xE6\x97\xA5\xE6\x9C\xAC caf\xC3\xA9\n"));
}

// A line separator inside a block and a block boundary both become "\n". The image's object
// character is dropped, giving "a\nb\nc".
TEST(PlainTextFile, LineBreaksAndPicturesInTheDocument) {
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QString("a") + QChar(QChar::LineSeparator) + "b");
    c.insertImage(QImage(1, 1, QImage::Format_RGB32));
    c.insertBlock();
    c.insertText("c");
    EXPECT_EQ(documentPlainText(doc), "a\nb\nc");
}

// Only a final extension of "rtf", in any letter case, means rich text. No extension, a trailing
// ".txt", or a bare file named "rtf" all give plain text.
TEST(DocumentFile, TypesByExtension) {
    EXPECT_EQ(documentFileTypeOf("/x/Letter.RTF"), TDocumentFileType::RichText);
    EXPECT_EQ(documentFileTypeOf("a.rtf"), TDocumentFileType::RichText);
    for (const char* name : {"a.txt", "a.htm", "a.html", "a", "a.rtf.txt", "rtf"})
        EXPECT_EQ(documentFileTypeOf(name), TDocumentFileType::PlainText) << name;
}

// fake.rtf has the RTF extension but holds no RTF, and it still loads as text. HTML markup stays
// literal, and its CR LF comes back on save. A missing file fails, sets error and leaves the
// document as it was.
TEST(DocumentFile, LoadsAndSavesByType) {
    testing::TempFolder folder;
    const QString rtf = QString::fromStdString(folder.file("doc.rtf"));
    const QString fake = QString::fromStdString(folder.file("fake.rtf"));
    const QString html = QString::fromStdString(folder.file("page.HTM"));
    testing::writeBytes(rtf.toStdString(), "{\\rtf1 {\\b bold} text\\par}");
    testing::writeBytes(fake.toStdString(), "just text\n");
    testing::writeBytes(html.toStdString(), "<p>markup</p>\r\n");

    QTextDocument doc;
    QString error;
    ASSERT_TRUE(loadDocumentFile(rtf, doc, error));
    EXPECT_EQ(doc.toPlainText(), "bold text");
    ASSERT_TRUE(loadDocumentFile(fake, doc, error));  // not RTF inside: read as text
    EXPECT_EQ(doc.toPlainText(), "just text\n");
    ASSERT_TRUE(loadDocumentFile(html, doc, error));
    EXPECT_EQ(doc.toPlainText(), "<p>markup</p>\n");
    ASSERT_TRUE(saveDocumentFile(html, doc, error));
    EXPECT_EQ(testing::readBytes(html.toStdString()), "<p>markup</p>\r\n");

    EXPECT_FALSE(loadDocumentFile(QString::fromStdString(folder.file("missing.rtf")), doc, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(doc.toPlainText(), "<p>markup</p>\n");
}

// Saving must keep the file's 0640 mode. The content becomes RTF because of the extension, even
// though the document was filled with setPlainText.
TEST(DocumentFile, SavingKeepsPermissionsAndAFailedSaveKeepsTheOldFile) {
    testing::TempFolder folder;
    const std::string path = folder.file("kept.rtf");
    testing::writeBytes(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    QTextDocument doc;
    doc.setPlainText("new");
    QString error;
    ASSERT_TRUE(saveDocumentFile(QString::fromStdString(path), doc, error)) << error.toStdString();
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(testing::readBytes(path).substr(0, 5), "{\\rtf");

    // The target is a folder: the save fails and changes nothing.
    const std::string folderTarget = folder.file("sub.rtf");
    // Writing a file inside sub.rtf makes sub.rtf a folder, so saving to that path must fail and
    // leave the folder's content intact.
    testing::writeBytes(folder.file("sub.rtf/inside"), "x");
    EXPECT_FALSE(saveDocumentFile(QString::fromStdString(folderTarget), doc, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(testing::readBytes(folder.file("sub.rtf/inside")), "x");
}

}  // namespace
}  // namespace scrivona

int main(int argc, char** argv) {
    // The application object is created before any test builds a QTextDocument or QImage.
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
