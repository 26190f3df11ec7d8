/*
 * Tests the zip support through three functions. flatMemberName reduces a member path to a bare
 * file name or refuses it. installArchive unpacks into a folder flat, replacing same-named files,
 * keeping the archive's times, and leaving the folder as it was on any failure. readZipFile and
 * readZipMemory give a ZipSink the same calls. Archives are built with ZipWriter through makeZip,
 * which returns the written bytes so a test can damage them at a known offset.
 */
#include "updater/list/ZipArchive.h"

#include "testing/TempFiles.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>

namespace scrivona {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// The files of a folder with their contents, hidden ones and folders too.
std::map<std::string, std::string> listing(const std::string& folder) {
    std::map<std::string, std::string> m;
    DIR* d = ::opendir(folder.c_str());
    while (const dirent* e = d ? ::readdir(d) : nullptr) {
        const std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        // Folders are marked instead of read, so a member wrongly unpacked as a folder shows as
        // "<folder>" in the compared map.
        m[n] = e->d_type == DT_DIR ? "<folder>" : readBytes(folder + "/" + n);
    }
    if (d) ::closedir(d);
    return m;
}

// Modification time in whole seconds, compared against kWhen.
std::time_t mtime(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mtime;
}

constexpr std::time_t kWhen = 1700000000;  // even, as zip times keep two-second steps

// Every member gets the time kWhen. An add or close that fails makes the calling test fail, naming
// the member.
std::string makeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& members) {
    ZipWriter w(path);
    for (const auto& [name, data] : members) EXPECT_TRUE(w.add(name, data, kWhen)) << name;
    EXPECT_TRUE(w.close());
    return readBytes(path);
}

// Per these cases, only the part after the last slash or backslash is kept, so parent steps and
// absolute paths are flattened. A name ending in a separator, "." or ".." as the last part, and a
// name holding a NUL byte give no name. "..x" is kept because only the exact dot names are
// refused.
TEST(ZipArchive, FlatMemberNames) {
    const struct {
        std::string raw;
        std::optional<std::string> flat;
    } cases[] = {
        {"American.qxm", "American.qxm"},
        {"dic/en/American.qxm", "American.qxm"},
        {"dic\\en\\American.qxm", "American.qxm"},
        {"../../American.qxm", "American.qxm"},
        {"/etc/passwd", "passwd"},
        {"..x", "..x"},
        {"", std::nullopt},
        {"dic/", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
        {"dic/..", std::nullopt},
        {"dic\\.", std::nullopt},
        {std::string("a\0b.qxm", 7), std::nullopt},
    };
    for (const auto& tc : cases) EXPECT_EQ(flatMemberName(tc.raw), tc.flat) << tc.raw;
}

TEST(ZipArchive, InstallsFlatReplacingFilesAndKeepingTimes) {
    TempFolder tmp;
    const std::string target = tmp.file("target");
    ::mkdir(target.c_str(), 0755);
    writeBytes(target + "/Old.qxm", "old words");
    writeBytes(target + "/Kept.txt", "kept");
    // Just over 200000 bytes with a distinct tail, so a file cut short would not match.
    const std::string a = std::string(200000, 'a') + "tail";
    // The folder entries are dropped without being reported. "dic/.." has no flat name and is
    // reported as skipped. "../../escape.txt" must land inside target, not two levels up.
    makeZip(tmp.file("d.zip"), {{"dic/", ""},
                                {"dic/en/Old.qxm", "new words"},
                                {"dic/en/Big.qxm", a},
                                {"../../escape.txt", "flat"},
                                {"dic/..", "dots"},
                                {"dic/en/", ""}});

    const InstallReport r = installArchive(tmp.file("d.zip"), target);
    ASSERT_TRUE(r.ok) << r.error;
    // Installed names come in archive order, not sorted.
    EXPECT_EQ(r.installed, (std::vector<std::string>{"Old.qxm", "Big.qxm", "escape.txt"}));
    EXPECT_EQ(r.skipped, (std::vector<std::string>{"dic/.."}));
    EXPECT_EQ(listing(target),
              (std::map<std::string, std::string>{
                  {"Old.qxm", "new words"}, {"Big.qxm", a}, {"escape.txt", "flat"}, {"Kept.txt", "kept"}}));
    EXPECT_EQ(mtime(target + "/Big.qxm"), kWhen);
    EXPECT_EQ(mtime(target + "/Old.qxm"), kWhen);
    struct stat st {};
    ::stat((target + "/Big.qxm").c_str(), &st);
    // None of the three execute bits is set on the installed file.
    EXPECT_EQ(st.st_mode & 0111, 0u);
    // escape.txt must not appear in the temporary folder that holds target.
    EXPECT_FALSE(listing(tmp.path()).count("escape.txt"));
}

TEST(ZipArchive, AFailedInstallChangesNothing) {
    TempFolder tmp;
    const std::string good =
        makeZip(tmp.file("good.zip"), {{"One.qxm", "first file"}, {"Two.qxm", std::string(50000, 'z')}});
    // The first "Two.qxm" found is the name in that member's local header, which comes before the
    // central directory; +7 steps past the name and +4 goes a little into what follows.
    const std::size_t dataAt = good.find("Two.qxm") + 7 + 4;  // inside the second member's deflated data

    std::string flipped = good;
    // XOR with 0x55 changes four bits of one byte, leaving the headers readable, so the failure is
    // expected to be reported as damage.
    flipped[dataAt] ^= 0x55;
    // An archive whose only entry is a folder, so nothing is installed from it.
    const std::string empty = makeZip(tmp.file("empty.zip"), {{"folder/", ""}});

    const struct {
        const char* what;
        std::string bytes;
        // As the cases use them, the three values are the size one member may unpack to, the size
        // the whole archive may unpack to, and the number of members. Two.qxm's 50000 bytes break
        // a 40000 member limit. Both members together break a 40000 total. Two members break a
        // limit of 1.
        ExtractLimits limits;
        const char* error;
    } cases[] = {
        {"html page", "<html><body>Not here</body></html>", {}, "not a zip archive"},
        {"truncated", good.substr(0, good.size() / 2), {}, "not a zip archive"},
        {"damaged data", flipped, {}, "damaged"},
        {"no files", empty, {}, "holds no files"},
        {"member too large", good, {40000, 1 << 20, 100}, "unpacks to more than"},
        {"archive too large", good, {1 << 20, 40000, 100}, "archive unpacks to more than"},
        {"too many members", good, {1 << 20, 1 << 20, 1}, "more than 1 files"},
    };
    for (const auto& tc : cases) {
        const std::string target = tmp.file("target");
        ::mkdir(target.c_str(), 0755);
        // One.qxm is the first member of the good archive, so a partial install before the failure
        // would change this file's content.
        writeBytes(target + "/One.qxm", "installed before");
        writeBytes(tmp.file("bad.zip"), tc.bytes);
        const InstallReport r = installArchive(tmp.file("bad.zip"), target, tc.limits);
        EXPECT_FALSE(r.ok) << tc.what;
        EXPECT_NE(r.error.find(tc.error), std::string::npos) << tc.what << ": " << r.error;
        EXPECT_EQ(listing(target), (std::map<std::string, std::string>{{"One.qxm", "installed before"}})) << tc.what;
    }
}

TEST(ZipArchive, MemoryAndFileReadersAgree) {
    TempFolder tmp;
    const std::string bytes = makeZip(tmp.file("m.zip"), {{"a/b.txt", "bee"}, {"c.txt", std::string(70000, 'c')}});
    // Records each member's flat name, and each write's size and first byte, so both readers must
    // deliver the same names in the same chunk sizes.
    struct Collect : ZipSink {
        std::string seen;
        bool beginMember(const ZipMember& m, std::string&) override {
            seen += "[" + m.flatName + "]";
            return true;
        }
        bool write(const char* d, std::size_t n, std::string&) override {
            seen += std::to_string(n) + (n ? std::string(1, d[0]) : "") + ",";
            return true;
        }
        bool endMember(std::string&) override { return true; }
    } fromFile, fromMemory;
    std::string e1, e2;
    ASSERT_TRUE(readZipFile(tmp.file("m.zip"), {}, fromFile, e1)) << e1;
    ASSERT_TRUE(readZipMemory(bytes, {}, fromMemory, e2)) << e2;
    EXPECT_EQ(fromFile.seen, fromMemory.seen);
    // b.txt, stored under a/, arrives by its flat name in one 3-byte write starting with 'b'.
    EXPECT_NE(fromFile.seen.find("[b.txt]3b,"), std::string::npos) << fromFile.seen;
    // Tells archive bytes from an HTML page by content alone.
    EXPECT_TRUE(looksLikeZip(bytes));
    EXPECT_FALSE(looksLikeZip("<!DOCTYPE html>"));
}

}  // namespace
}  // namespace scrivona
