// The lexaro program's command line: --convert-to, its errors, --help and
// window mode without the window built in.
#include <gtest/gtest.h>

#include <QProcess>
#include <cstdlib>
#include <string>

#include "testing/TempFiles.h"

namespace scrivona {
namespace {

struct TRun {
    int Status = -1;
    std::string Out, Err;
};

// Runs lexaro from SCRIVONA_TEST_BIN_DIR, or from "." when that is unset, with folder as the
// working directory so relative file names resolve inside it; a run that does not finish within 60
// seconds fails the test, but its output is still collected.
TRun lexaro(const QStringList& args, const std::string& folder) {
    const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR");
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(folder));
    p.start(QString::fromUtf8(bin ? bin : ".") + "/lexaro", args);
    EXPECT_TRUE(p.waitForFinished(60000));
    TRun r;
    // A crashed process has no meaningful exit code, so -1 marks it apart from any real status.
    r.Status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = p.readAllStandardOutput().toStdString();
    r.Err = p.readAllStandardError().toStdString();
    return r;
}

const char kRtf[] = "{\\rtf1\\ansi {\\b Bold} caf\\'e9 \\u8364?\\par second\\par}";

TEST(LexaroConvert, ConvertsToEachFormat) {
    testing::TempFolder folder;
    testing::writeBytes(folder.file("letter.rtf"), kRtf);
    testing::writeBytes(folder.file("notes.txt"), "plain\r\nlines\r\n");
    const TRun r = lexaro({"--convert-to", "txt", "letter.rtf", "notes.txt", "--outdir", "out"}, folder.path());
    EXPECT_EQ(r.Status, 0) << r.Err;
    // Each \par becomes a newline in UTF-8 output, while a plain text input keeps its CRLF line
    // ends unchanged.
    EXPECT_EQ(testing::readBytes(folder.file("out/letter.txt")), "Bold caf\xC3\xA9 \xE2\x82\xAC\nsecond\n");
    EXPECT_EQ(testing::readBytes(folder.file("out/notes.txt")), "plain\r\nlines\r\n");
    EXPECT_NE(r.Out.find("letter.rtf -> "), std::string::npos);

    // Each format is checked only by its leading bytes; ODT output is a zip archive, hence "PK".
    struct {
        const char* format;
        std::string start;
    } const formats[] = {{"rtf", "{\\rtf1"}, {"odt", "PK"}, {"pdf", "%PDF"}, {"html", "<!DOCTYPE"}};
    for (const auto& f : formats) {
        // Here --outdir comes before the file, so options and file names may be given in either
        // order.
        const TRun c = lexaro({"--convert-to", f.format, "--outdir", "formats", "letter.rtf"}, folder.path());
        EXPECT_EQ(c.Status, 0) << f.format << c.Err;
        const std::string bytes = testing::readBytes(folder.file(std::string("formats/letter.") + f.format));
        EXPECT_EQ(bytes.substr(0, f.start.size()), f.start) << f.format;
    }
    // The RTF written reads back to the same text.
    const TRun again = lexaro({"--convert-to", "txt", "--outdir", "again", "formats/letter.rtf"}, folder.path());
    EXPECT_EQ(again.Status, 0);
    // Converting the written RTF again must give the same text as converting the original.
    EXPECT_EQ(testing::readBytes(folder.file("again/letter.txt")), testing::readBytes(folder.file("out/letter.txt")));
    EXPECT_NE(testing::readBytes(folder.file("formats/letter.html")).find("Bold"), std::string::npos);
}

TEST(LexaroConvert, UnreadableFilesFailButTheOthersAreConverted) {
    testing::TempFolder folder;
    testing::writeBytes(folder.file("good.rtf"), kRtf);
    // The explicit length of 12 keeps the embedded NUL bytes, giving a zip signature that is still
    // not a readable document.
    testing::writeBytes(folder.file("binary.odt"), std::string("PK\x03\x04\0\0binary", 12));
    testing::writeBytes(folder.file("self.txt"), "same file\n");
    // Without --outdir each output goes beside its input, so self.txt would overwrite itself.
    const TRun r = lexaro({"--convert-to", "txt", "missing.rtf", "binary.odt", "good.rtf", "self.txt"}, folder.path());
    // Per-file failures give status 1, unlike usage errors, which give 2.
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("cannot read missing.rtf"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("binary.odt: not a text or RTF document"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("self.txt: the converted file would replace the file itself"), std::string::npos) << r.Err;
    // The refused self-conversion leaves the source untouched, and good.rtf is still converted
    // despite the earlier failures.
    EXPECT_EQ(testing::readBytes(folder.file("self.txt")), "same file\n");
    EXPECT_FALSE(testing::readBytes(folder.file("good.txt")).empty());
}

TEST(LexaroConvert, UsageErrors) {
    testing::TempFolder folder;
    struct {
        QStringList args;
        const char* message;
    } const cases[] = {
        {{"--convert-to", "docx", "a.rtf"}, "unknown format"},
        {{"--convert-to"}, "needs a format"},
        {{"--convert-to", "txt"}, "needs at least one file"},
        {{"--convert-to", "txt", "--outdir"}, "needs a folder"},
        {{"--convert-to", "txt", "--bogus", "a.rtf"}, "unknown option --bogus"},
    };
    for (const auto& c : cases) {
        const TRun r = lexaro(c.args, folder.path());
        // Every malformed command line exits with status 2 and names its problem on stderr.
        EXPECT_EQ(r.Status, 2) << c.message;
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << r.Err;
    }
}

TEST(LexaroConvert, HelpVersionAndWindowMode) {
    testing::TempFolder folder;
    const TRun help = lexaro({"--help"}, folder.path());
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("--convert-to FORMAT"), std::string::npos);
    const TRun version = lexaro({"--version"}, folder.path());
    EXPECT_EQ(version.Status, 0);
    // rfind starting at position 0 matches only a prefix, so the version text must begin the
    // output.
    EXPECT_EQ(version.Out.rfind("lexaro (Scrivona) ", 0), 0u);
#ifndef SCRIVONA_HAVE_LEXARO_WINDOW
    // With no arguments lexaro enters window mode, which such a build rejects with usage status 2.
    const TRun window = lexaro({}, folder.path());
    EXPECT_EQ(window.Status, 2);
    EXPECT_NE(window.Err.find("the window is not part of this build"), std::string::npos);
#endif
}

}  // namespace
}  // namespace scrivona
