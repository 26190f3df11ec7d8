// `scrivona reg` end to end: runs the built command against a temporary store.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include "platform/core/SettingsStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "testing/TempFiles.h"

namespace fs = std::filesystem;

namespace {

// status stays -1 when the child did not exit normally.
struct Result {
    int status = -1;
    std::string out, err;
};

using scrivona::testing::readBytes;

// Each test gets its own temporary folder and an empty store path inside it. SCRIVONA_REGISTRY is
// set in this process so every forked command inherits it, and SettingsStore opened directly in a
// test uses the same file.
class RegCommand : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR");
        ASSERT_NE(bin, nullptr) << "run through ctest";
        exe = fs::path(bin) / "scrivona";
        ASSERT_TRUE(fs::exists(exe));
        store = dir / "registry.db";
        ::setenv("SCRIVONA_REGISTRY", store.c_str(), 1);
    }

    // Runs `scrivona reg ARGS...` without a shell, so arguments reach it as
    // they are (backslashes, quotes, empty strings).
    Result reg(std::vector<std::string> args) {
        // argv[0] is the executable path and argv[1] the "reg" action. The caller's arguments
        // follow unchanged.
        args.insert(args.begin(), {exe.string(), "reg"});
        const fs::path out = dir / "out", err = dir / "err";
        // The child redirects its standard output and error to files, then replaces itself with
        // the command. _exit(127) when exec fails ends the child without running the parent's exit
        // handlers or gtest cleanup a second time.
        pid_t pid = ::fork();
        if (pid == 0) {
            std::freopen(out.c_str(), "w", stdout);
            std::freopen(err.c_str(), "w", stderr);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        Result r;
        int status = 0;
        ::waitpid(pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readBytes(out);
        r.err = readBytes(err);
        return r;
    }

    // folder must be declared before dir, whose initialiser calls folder.path().
    scrivona::testing::TempFolder folder{"scrivona-reg"};
    fs::path exe, dir = folder.path(), store;
};

}  // namespace

TEST_F(RegCommand, SetGetAndExport) {
    const std::string key = "HKEY_CURRENT_USER\\Software\\Morvane\\Verbloom";
    // Backslashes and quotes reach the store as typed because reg runs without a shell.
    EXPECT_EQ(reg({"set", key, "Transparency", "say \"hi\" C:\\x"}).status, 0);
    // Root aliases and key names match without regard to case: this writes into the key created
    // above, and the export keeps the spelling "Verbloom" from the first write.
    EXPECT_EQ(reg({"set", "HKCU\\software\\morvane\\VERBLOOM", "Count", "--dword", "42"}).status, 0);
    // 0xFFFFFFFF is the largest dword, read back as 4294967295 and exported as ffffffff. Likewise
    // 42 is exported as 0000002a.
    EXPECT_EQ(reg({"set", key, "Max", "--dword", "0xFFFFFFFF"}).status, 0);
    // An empty value name is the key's default value, shown as "@" in the export.
    EXPECT_EQ(reg({"set", key + "\\Sub", "", "--binary", "01,02,ff"}).status, 0);
    // Bytes may be given without commas and in mixed case, and they are exported as lower-case
    // comma-separated pairs.
    EXPECT_EQ(reg({"set", key + "\\Sub", "Packed", "--binary", "0A0b"}).status, 0);
    EXPECT_EQ(reg({"set", key + "\\Sub", "None", "--binary", ""}).status, 0);
    // "--" ends the options, so "-5" is stored as a string rather than read as an option.
    EXPECT_EQ(reg({"set", "HKLM\\Software\\Vendor", "Dash", "--", "-5"}).status, 0);

    Result r = reg({"get", "hkcu\\SOFTWARE\\Morvane\\Verbloom", "transparency"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "say \"hi\" C:\\x\n");
    EXPECT_EQ(reg({"get", key, "Count"}).out, "42\n");
    EXPECT_EQ(reg({"get", key, "Max"}).out, "4294967295\n");
    EXPECT_EQ(reg({"get", key + "\\Sub", ""}).out, "01,02,ff\n");
    EXPECT_EQ(reg({"get", "HKEY_LOCAL_MACHINE\\Software\\Vendor", "Dash"}).out, "-5\n");

    r = reg({"export"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The export writes an empty section for each parent key and lists values in the order they
    // were first written.
    EXPECT_EQ(r.out,
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software]\n\n"
              "[HKEY_CURRENT_USER\\Software\\Morvane]\n\n"
              "[HKEY_CURRENT_USER\\Software\\Morvane\\Verbloom]\n"
              "\"Transparency\"=\"say \\\"hi\\\" C:\\\\x\"\n"
              "\"Count\"=dword:0000002a\n"
              "\"Max\"=dword:ffffffff\n\n"
              "[HKEY_CURRENT_USER\\Software\\Morvane\\Verbloom\\Sub]\n"
              "@=hex:01,02,ff\n"
              "\"Packed\"=hex:0a,0b\n"
              "\"None\"=hex:\n\n"
              "[HKEY_LOCAL_MACHINE\\Software]\n\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Vendor]\n"
              "\"Dash\"=\"-5\"\n\n");

    // One key with its subkeys, in the case its names were written in.
    r = reg({"export", "hkcu\\software\\morvane\\verbloom\\sub"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\Morvane\\Verbloom\\Sub]\n"
              "@=hex:01,02,ff\n"
              "\"Packed\"=hex:0a,0b\n"
              "\"None\"=hex:\n\n");
}

TEST_F(RegCommand, ExportWrapsLongDataAndKeepsStringsOnOneLine) {
    const std::string key = "HKCU\\K";
    EXPECT_EQ(reg({"set", key, "Lines", "a\nb"}).status, 0);
    // 120 hex digits make 60 bytes. At three characters per "ee," entry the data cannot fit one
    // line, so it wraps.
    EXPECT_EQ(reg({"set", key, "Long", "--binary", std::string(60 * 2, 'e')}).status, 0);
    const Result r = reg({"export", key});
    // A string holding a line break is exported as hex(1) data, so the entry stays on one line.
    EXPECT_NE(r.out.find("\"Lines\"=hex(1):61,00,0a,00,62,00,00,00\n"), std::string::npos) << r.out;
    const std::size_t at = r.out.find("\"Long\"=hex:ee,");
    ASSERT_NE(at, std::string::npos);
    std::size_t lines = 0, start = at;
    // The loop counts lines from the "Long" entry up to the blank line that ends the section. Each
    // line must stay within 80 characters.
    while (start < r.out.size()) {
        const std::size_t end = r.out.find('\n', start);
        if (end == start) break;
        EXPECT_LE(end - start, 80u);
        ++lines;
        start = end + 1;
    }
    EXPECT_EQ(lines, 3u);  // 60 bytes wrap onto continuation lines ending in "\"
}

TEST_F(RegCommand, ExportLeavesOutNamesWithLineBreaks) {
    // Written by other means than `reg set`: the export file could not hold
    // the name on one line, so it is left out with a warning.
    {
        scrivona::SettingsStore direct(store.string());
        ASSERT_TRUE(direct.writeString(scrivona::RegRoot::CurrentUser, "K", "Good", "1"));
        ASSERT_TRUE(direct.writeString(scrivona::RegRoot::CurrentUser, "K", "Two\nlines", "2"));
    }
    const Result r = reg({"export", "HKCU\\K"});
    // The remaining value is still exported, but leaving a name out makes the status 2.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n\"Good\"=\"1\"\n\n");
    EXPECT_EQ(r.err,
              "scrivona reg: warning: the value name \"Two\nlines\" in HKEY_CURRENT_USER\\K holds a line break; left "
              "out of the export\n");
}

TEST_F(RegCommand, DeleteAndMissingThings) {
    const std::string key = "HKCU\\Software\\Morvane";
    reg({"set", key + "\\A\\Deep", "v", "1"});
    reg({"set", key + "\\A", "w", "2"});
    reg({"set", key, "keep", "3"});

    EXPECT_EQ(reg({"get", key, "nothing"}).status, 1);
    EXPECT_EQ(reg({"get", "HKCU\\No\\Such", "v"}).status, 1);
    EXPECT_EQ(reg({"export", "HKCU\\No\\Such"}).status, 1);
    // Deleting a missing value, or a missing key, gives status 1 rather than the usage status 2.
    EXPECT_EQ(reg({"delete", key + "\\A", "missing"}).status, 1);
    EXPECT_EQ(reg({"delete", "HKCU\\No\\Such"}).status, 1);

    // Key and value names match without regard to case.
    EXPECT_EQ(reg({"delete", key + "\\a", "W"}).status, 0);
    EXPECT_EQ(reg({"get", key + "\\A", "w"}).status, 1);
    // Deleting a key removes its subkeys and their values, while values of the parent key stay.
    EXPECT_EQ(reg({"delete", key + "\\A"}).status, 0);
    EXPECT_EQ(reg({"get", key + "\\A\\Deep", "v"}).status, 1);
    EXPECT_EQ(reg({"get", key, "keep"}).out, "3\n");
}

TEST_F(RegCommand, UsageErrorsExitWithTwoAndWriteNothing) {
    const struct {
        const char* what;
        std::vector<std::string> args;
    } cases[] = {
        {"no action", {}},
        {"unknown action", {"list"}},
        {"unknown root", {"get", "HKEY_CLASSES_ROOT\\x", "v"}},
        {"relative key", {"get", "Software\\x", "v"}},
        {"get without name", {"get", "HKCU\\x"}},
        {"too many", {"get", "HKCU\\x", "v", "w"}},
        {"dword not a number", {"set", "HKCU\\x", "v", "--dword", "12a"}},
        {"dword too large", {"set", "HKCU\\x", "v", "--dword", "4294967296"}},
        {"odd hex", {"set", "HKCU\\x", "v", "--binary", "012"}},
        {"bad hex", {"set", "HKCU\\x", "v", "--binary", "01,zz"}},
        {"trailing comma", {"set", "HKCU\\x", "v", "--binary", "01,"}},
        {"both types", {"set", "HKCU\\x", "v", "--dword", "--binary", "1"}},
        {"type on get", {"get", "HKCU\\x", "v", "--dword"}},
        {"unknown option", {"set", "HKCU\\x", "v", "--qword", "1"}},
        {"delete a root", {"delete", "HKCU"}},
        {"value name with a line break", {"set", "HKCU\\x", "a\nb", "1"}},
        {"key name with a line break", {"set", "HKCU\\x\r\\y", "v", "1"}},
    };
    // Each case must fail with status 2 and a message prefixed with the command name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = reg(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("scrivona reg: "), std::string::npos) << r.err;
    }
    // Several cases are sets on HKCU\x; the value still being missing shows that none of them
    // wrote.
    EXPECT_EQ(reg({"get", "HKCU\\x", "v"}).status, 1);  // nothing was written
    const Result help = reg({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: scrivona reg"), std::string::npos);
}

TEST_F(RegCommand, DamagedStoreIsReportedOnce) {
    // 4096 bytes of 0x7f stand for a damaged store file.
    std::ofstream(store, std::ios::binary) << std::string(4096, '\x7f');
    // The set still succeeds, and standard error holds exactly one warning line that names the
    // path where the damaged file was kept.
    Result r = reg({"set", "HKCU\\K", "v", "1"});
    EXPECT_EQ(r.status, 0);
    const std::string kept = store.string() + ".damaged-";
    EXPECT_NE(r.err.find("warning"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(kept), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    bool found = false;
    // The kept copy has the store path plus ".damaged-" and a suffix, and it must hold the
    // original bytes unchanged.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().string().rfind(kept, 0) == 0) found = readBytes(entry.path()) == std::string(4096, '\x7f');
    EXPECT_TRUE(found);
    // The store rebuilt by the set is read back with no further warning.
    r = reg({"get", "HKCU\\K", "v"});
    EXPECT_EQ(r.out, "1\n");
    EXPECT_EQ(r.err, "");
}
