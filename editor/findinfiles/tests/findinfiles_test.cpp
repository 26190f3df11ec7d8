// Find in Files offscreen: the search worker over documents and folder
// trees (masks, subfolders, binary and unreadable files), Stop and a second
// search, and the results model with its match-line texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "editor/findinfiles/FindInFilesSearch.h"
#include "editor/findinfiles/FindResultsModel.h"
#include "platform/gui/tests/GuiTest.h"

using namespace scrivona;

namespace {

// ASSERT_TRUE inside a void helper leaves only this helper on failure; the test goes on running.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct Outcome {
    std::vector<TFoundTarget> targets;  // in arrival order, one entry per batch target
    TFindSummary summary;
};

// Runs a search to its end and collects what it delivered.
Outcome runSearch(TFindQuery query) {
    // qWaitFor runs the event loop, so the queued Found and Finished signals are delivered. After
    // 20 s without Finished, EXPECT records a failure and whatever arrived is still returned.
    TFindInFilesSearch search;
    Outcome out;
    bool done = false;
    QObject::connect(&search, &TFindInFilesSearch::Found, [&](const std::vector<TFoundTarget>& batch) {
        out.targets.insert(out.targets.end(), batch.begin(), batch.end());
    });
    QObject::connect(&search, &TFindInFilesSearch::Finished, [&](const TFindSummary& s) {
        out.summary = s;
        done = true;
    });
    search.Start(std::move(query));
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    return out;
}

// Paths relative to the root, in the order they arrived.
QStringList names(const Outcome& o, const QString& root) {
    QStringList l;
    for (const auto& t : o.targets) l << QDir(root).relativeFilePath(t.Path);
    return l;
}

}  // namespace

class FindInFilesTest : public ::testing::Test {
protected:
    // A single application is made for the suite, because the QObjects and the event loop need
    // one.
    static void SetUpTestSuite() { scrivona::testing::ensureApplication("findinfiles_test"); }
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }

    // Six files plus a FIFO. image.txt is given an explicit length of 13 so that the bytes after
    // its NUL are kept; the expectations below count it as binary and the FIFO as unreadable.
    void makeTree() {
        writeFile(at("top.txt"), "alpha\nThe Needle here\n");
        writeFile(at("conf.ini"), "needle=1\n");
        writeFile(at("notes.md"), "needle in markdown\n");
        writeFile(at("sub/deep.txt"), "no\nno\nneedle needle\n");
        writeFile(at("sub/inner/z.ini"), "[needle]\r\n");
        writeFile(at("image.txt"), QByteArray("needle\0binary", 13));
        ASSERT_EQ(mkfifo(at("pipe.txt").toLocal8Bit().constData(), 0600), 0);
    }
};

// notes.md fails the masks, image.txt passes the masks but is binary, and pipe.txt is unreadable.
TEST_F(FindInFilesTest, FolderWalkHonoursMasksSubfoldersAndSkipsBinaryAndUnreadable) {
    makeTree();
    TFindQuery q;
    q.Pattern = "needle";
    q.SearchFolder = true;
    q.Folder = dir.path();
    q.Masks = QStringLiteral("*.txt; *.ini");  // the blank after ";" is trimmed
    Outcome o = runSearch(q);
    // Subfolders come first, depth first; a file matching two masks is searched once.
    EXPECT_EQ(names(o, dir.path()), (QStringList{"sub/inner/z.ini", "sub/deep.txt", "conf.ini", "top.txt"}));
    EXPECT_EQ(o.summary.BinarySkipped, 1u);
    EXPECT_EQ(o.summary.UnreadableSkipped, 1u);  // the pipe, never opened
    EXPECT_FALSE(o.summary.Stopped);
    ASSERT_EQ(o.targets[1].Lines.size(), 2u);  // two matches on line 3 of deep.txt
    EXPECT_EQ(o.targets[1].Lines[1].Line, 3u);
    EXPECT_EQ(o.targets[1].Lines[1].First, 8u);
    EXPECT_EQ(o.targets[1].Lines[1].Last, 13u);
    EXPECT_EQ(o.targets[3].Display, at("top.txt"));
    // Without case sensitivity, the reported text is the line in lower case.
    EXPECT_EQ(o.targets[3].Lines[0].Text, "the needle here");  // compared in lower case
    // Folder results have an empty Id, so the window opens them by path.
    EXPECT_TRUE(o.targets[3].Id.isEmpty());

    // Without recursion only top-level files count, and under "*.*" notes.md now matches;
    // image.txt (binary) and the FIFO still add no targets.
    q.Recursive = false;
    q.Masks = QStringLiteral("*.*");
    o = runSearch(q);
    EXPECT_EQ(names(o, dir.path()), (QStringList{"conf.ini", "notes.md", "top.txt"}));

    // With case sensitivity on, "Needle" occurs only in top.txt.
    q.Options.CaseSensitive = true;
    q.Masks = QStringLiteral("*.txt");
    q.Pattern = "Needle";
    o = runSearch(q);
    EXPECT_EQ(names(o, dir.path()), (QStringList{"top.txt"}));
}

TEST_F(FindInFilesTest, FileTheUserCannotReadIsCounted) {
    // Root reads files whatever their mode, so the chmod below would prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    writeFile(at("locked.txt"), "needle\n");
    ::chmod(at("locked.txt").toLocal8Bit().constData(), 0);
    TFindQuery q;
    q.Pattern = "needle";
    q.SearchFolder = true;
    q.Folder = dir.path();
    const Outcome o = runSearch(q);
    EXPECT_TRUE(o.targets.empty());
    EXPECT_EQ(o.summary.UnreadableSkipped, 1u);
}

TEST_F(FindInFilesTest, DocumentsAreSearchedInTheirGivenText) {
    TFindQuery q;
    q.Pattern = "foo";
    q.Documents = {{"a.txt (1)", at("a.txt"), "{id-1}|", "nothing\nFoo bar\n"},
                   {"untitled (2)", "untitled", "{id-2}|", "no\n"},
                   {"b.txt (3)", at("b.txt"), "{id-3}|", "foo\n"}};
    writeFile(at("a.txt"), "the disk copy has no match\n");
    const Outcome o = runSearch(q);
    ASSERT_EQ(o.targets.size(), 2u);
    EXPECT_EQ(o.targets[0].Display, "a.txt (1)");
    EXPECT_EQ(o.targets[0].Id, "{id-1}|");
    EXPECT_EQ(o.targets[0].Lines[0].Line, 2u);
    EXPECT_EQ(o.targets[1].Display, "b.txt (3)");
    EXPECT_EQ(o.summary.FilesSearched, 3u);
}

// "[abc" is an unclosed bracket, which is an invalid regular expression; the search ends with an
// error message and no targets.
TEST_F(FindInFilesTest, PatternErrorEndsTheSearchWithItsMessage) {
    TFindQuery q;
    q.Pattern = "[abc";
    q.Options.RegularExpression = true;
    q.Documents = {{"a", "a", "", "abc\n"}};
    const Outcome o = runSearch(q);
    EXPECT_FALSE(o.summary.Error.isEmpty());
    EXPECT_TRUE(o.targets.empty());
}

// Many large documents full of matches: long enough that Stop and a second
// search arrive while the first is running.
static TFindQuery longQuery(const char* pattern) {
    TFindQuery q;
    q.Pattern = pattern;
    std::string text;
    // Each line holds the pattern twice; 200 documents of 20000 lines each give 4,000,000 lines to
    // search.
    for (int i = 0; i < 20000; ++i) text += "one two three one two three\n";
    for (int i = 0; i < 200; ++i) q.Documents.push_back({QString::number(i), "p", "", text});
    return q;
}

// Finished must already have fired once when Stop returns, with Stopped set; the 200 ms wait then
// checks that no Found follows.
TEST_F(FindInFilesTest, StopEndsTheSearchAndDropsLateResults) {
    TFindInFilesSearch search;
    QSignalSpy found(&search, &TFindInFilesSearch::Found);
    QSignalSpy finished(&search, &TFindInFilesSearch::Finished);
    search.Start(longQuery("two"));
    ASSERT_TRUE(found.wait(10000));
    search.Stop();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished[0][0].value<TFindSummary>().Stopped);
    EXPECT_FALSE(search.Running());
    const auto delivered = found.count();
    QTest::qWait(200);  // anything the worker still posts is dropped
    EXPECT_EQ(found.count(), delivered);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(FindInFilesTest, SecondSearchReplacesTheFirst) {
    TFindInFilesSearch search;
    TFindResultsModel model;
    bool done = false;
    int finishedCount = 0;
    QObject::connect(&search, &TFindInFilesSearch::Found, &model, &TFindResultsModel::Append);
    QObject::connect(&search, &TFindInFilesSearch::Finished, [&](const TFindSummary& s) {
        ++finishedCount;
        // done is set only by a summary that was not stopped, so the wait below ends on the second
        // search.
        done = !s.Stopped;
    });
    search.Start(longQuery("three"));
    // The short wait lets the first search get going before it is replaced.
    QTest::qWait(1);
    model.Clear();
    TFindQuery second;
    second.Pattern = "needle";
    second.Documents = {{"only", "p", "", "a needle\n"}};
    search.Start(second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    // The extra wait gives any late batch from the first search time to arrive; it would show up
    // as extra rows.
    QTest::qWait(100);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "only");
    EXPECT_EQ(model.MatchCount(), 1u);
}

// The cases cover padding to five places, a number longer than five, escaping of "&" and
// multi-byte UTF-8: in "café x", é takes two bytes, so "x" is byte 7.
TEST(FindResultsModelTest, matchLineHtml) {
    struct Case {
        std::size_t line;
        std::string text;
        std::size_t first, last;
        const char* html;
    } cases[] = {
        {3, "x<y> z", 6, 6, "<html>&nbsp;&nbsp;&nbsp;&nbsp;3:&nbsp;x&lt;y&gt;&nbsp;<b>z</b></html>"},
        {123456, "foo", 1, 3, "<html>123456:&nbsp;<b>foo</b></html>"},
        {12, "a & b", 3, 3, "<html>&nbsp;&nbsp;&nbsp;12:&nbsp;a&nbsp;<b>&amp;</b>&nbsp;b</html>"},
        {1, "caf\xc3\xa9 x", 7, 7, "<html>&nbsp;&nbsp;&nbsp;&nbsp;1:&nbsp;caf\u00e9&nbsp;<b>x</b></html>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchLineHtml(c.line, c.text, c.first, c.last), QString::fromUtf8(c.html)) << c.text;
}

// Row 0 is target "a", holding the first 100000 lines, and the later batch with the same display
// name goes under that same row, making 100001. The match rows of b have no children of their own.
TEST(FindResultsModelTest, GroupsByDisplayNameAndHoldsManyMatches) {
    TFindResultsModel model;
    TFoundTarget a{"a", "/p/a", "", {}};
    for (std::size_t i = 1; i <= 100000; ++i) a.Lines.push_back({i, 1, 1, "x"});
    model.Append({a, TFoundTarget{"b", "b", "{g}|", {{7, 2, 4, "abcd"}}}});
    model.Append({TFoundTarget{"a", "/p/a", "", {{100001, 1, 1, "x"}}}});  // a later batch of the same target
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 100001);
    EXPECT_EQ(model.MatchCount(), 100002u);
    const QModelIndex b0 = model.index(0, 0, model.index(1, 0));
    EXPECT_EQ(model.parent(b0), model.index(1, 0));
    EXPECT_EQ(model.index(0, TFindResultsModel::LineNo, model.index(1, 0)).data().toInt(), 7);
    EXPECT_EQ(model.index(0, TFindResultsModel::EndPos, model.index(1, 0)).data().toInt(), 4);
    EXPECT_EQ(model.index(0, TFindResultsModel::Id, model.index(1, 0)).data().toString(), "{g}|");
    EXPECT_EQ(model.rowCount(b0), 0);
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}
