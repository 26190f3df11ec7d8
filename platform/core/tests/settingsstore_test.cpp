/*
 * Tests SettingsStore, a registry-style store of typed values under backslash-separated keys in
 * two roots kept in a SQLite file, and RegIniFile, which maps section and name pairs onto values
 * under a base key. Each test gets a fresh temporary folder from the fixture and opens stores by
 * path, so a second store on the same path shows what the first one wrote. Beyond round trips and
 * name rules, the tests cover write protection of the LocalMachine root, concurrent writers in
 * forked processes, recovery from a damaged file, and the default path taken from the environment.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/core/SettingsStore.h"
#include "testing/TempEnvironment.h"
#include "testing/TempFiles.h"

using namespace scrivona;
namespace fs = std::filesystem;

namespace {

constexpr RegRoot CU = RegRoot::CurrentUser;
constexpr RegRoot LM = RegRoot::LocalMachine;

// Members initialise in declaration order, so folder must come before dir and path, which are
// computed from it; path names a file that does not exist yet.
class SettingsStoreTest : public ::testing::Test {
protected:
    scrivona::testing::TempFolder folder{"scrivona-settings"};
    fs::path dir = folder.path();
    std::string path = folder.file("registry.db");
};

// Truncates so that no tail of an earlier, longer file survives, and writes in binary mode so the
// bytes land unchanged.
void writeAll(const std::string& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

TEST_F(SettingsStoreTest, EveryTypeRoundTripsAndPersists) {
    // Built with an explicit length of 6, since a plain char pointer would stop at the NUL; the
    // store must keep every byte.
    const std::string embedded("a\0b\xff\x01z", 6);
    const std::vector<std::uint8_t> bytes{0x00, 0x01, 0xff, 0x00};
    std::vector<std::uint8_t> big(5000);
    // i * 7 truncated to a byte gives a varied pattern; for example, i = 40 gives 280, which is
    // stored as 24.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
    {
        // This store is destroyed at the end of the block, before the second connection opens.
        SettingsStore s(path);
        ASSERT_TRUE(s.isOpen());
        EXPECT_FALSE(s.damagedCopy());
        const char* k = "Software\\Morvane\\Test";
        EXPECT_TRUE(s.writeString(CU, k, "empty", ""));
        EXPECT_TRUE(s.writeString(CU, k, "plain", "Hello"));
        EXPECT_TRUE(s.writeString(CU, k, "embedded", embedded));
        EXPECT_TRUE(s.writeString(CU, k, "utf8", "caf\xc3\xa9"));
        // An empty value name is the key's default value, kept alongside the named ones.
        EXPECT_TRUE(s.writeString(CU, k, "", "the default value"));
        EXPECT_TRUE(s.writeDWord(CU, k, "zero", 0));
        EXPECT_TRUE(s.writeDWord(CU, k, "max", 0xFFFFFFFFu));
        EXPECT_TRUE(s.writeBool(CU, k, "yes", true));
        EXPECT_TRUE(s.writeBool(CU, k, "no", false));
        EXPECT_TRUE(s.writeBinary(CU, k, "emptybin", {}));
        EXPECT_TRUE(s.writeBinary(CU, k, "bin", bytes));
        EXPECT_TRUE(s.writeBinary(CU, k, "big", big));
    }
    SettingsStore s(path);  // a second connection sees what the first wrote
    const char* k = "Software\\Morvane\\Test";
    EXPECT_EQ(s.readString(CU, k, "empty"), "");
    EXPECT_EQ(s.readString(CU, k, "plain"), "Hello");
    EXPECT_EQ(s.readString(CU, k, "embedded"), embedded);
    EXPECT_EQ(s.readString(CU, k, "utf8"), "caf\xc3\xa9");
    EXPECT_EQ(s.readString(CU, k, ""), "the default value");
    EXPECT_EQ(s.readDWord(CU, k, "zero"), 0u);
    EXPECT_EQ(s.readDWord(CU, k, "max"), 0xFFFFFFFFu);
    EXPECT_EQ(s.readBool(CU, k, "yes"), true);
    EXPECT_EQ(s.readBool(CU, k, "no"), false);
    EXPECT_EQ(s.readDWord(CU, k, "yes"), 1u);  // booleans are DWords 0/1
    // readBool answers true for any nonzero DWord, not only for 1.
    EXPECT_EQ(s.readBool(CU, k, "max"), true);
    EXPECT_EQ(s.readBinary(CU, k, "emptybin"), std::vector<std::uint8_t>{});
    // An empty binary value still exists with its type, unlike a missing one, which reports None.
    EXPECT_EQ(s.valueType(CU, k, "emptybin"), RegType::Binary);
    EXPECT_EQ(s.readBinary(CU, k, "bin"), bytes);
    EXPECT_EQ(s.readBinary(CU, k, "big"), big);
    EXPECT_EQ(s.valueType(CU, k, "empty"), RegType::String);
    EXPECT_EQ(s.valueType(CU, k, "zero"), RegType::DWord);
    EXPECT_EQ(s.valueType(CU, k, "missing"), RegType::None);
    EXPECT_FALSE(s.valueExists(CU, "Software\\Nowhere", "plain"));
}

TEST_F(SettingsStoreTest, TypedReadOfTheWrongTypeAnswersNothing) {
    SettingsStore s(path);
    s.writeString(CU, "K", "s", "1");
    s.writeDWord(CU, "K", "d", 1);
    s.writeBinary(CU, "K", "b", {1});
    // Reads never convert: a value of another type gives an empty optional.
    EXPECT_FALSE(s.readDWord(CU, "K", "s"));
    EXPECT_FALSE(s.readBool(CU, "K", "s"));
    EXPECT_FALSE(s.readBinary(CU, "K", "s"));
    EXPECT_FALSE(s.readString(CU, "K", "d"));
    EXPECT_FALSE(s.readBinary(CU, "K", "d"));
    EXPECT_FALSE(s.readString(CU, "K", "b"));
    EXPECT_FALSE(s.readDWord(CU, "K", "b"));
    // Writing another type replaces the value and its type.
    EXPECT_TRUE(s.writeDWord(CU, "K", "s", 7));
    EXPECT_EQ(s.valueType(CU, "K", "s"), RegType::DWord);
    EXPECT_FALSE(s.readString(CU, "K", "s"));
}

TEST_F(SettingsStoreTest, NamesIgnoreCaseAndKeepTheFirstCase) {
    SettingsStore s(path);
    ASSERT_TRUE(s.writeString(CU, "Software\\Morvane\\Verbloom", "Top", "10"));
    // Key and value names match whatever their ASCII case.
    EXPECT_EQ(s.readString(CU, "SOFTWARE\\morvane\\VERBLOOM", "tOP"), "10");
    EXPECT_EQ(s.readString(CU, "\\Software\\Morvane\\Verbloom\\", "Top"), "10");  // outer "\" ignored
    // Writing under another case updates the existing value, and the names keep the case of their
    // first write, as the listings below show.
    EXPECT_TRUE(s.writeString(CU, "software\\MORVANE\\verbloom", "TOP", "20"));
    EXPECT_EQ(s.readString(CU, "Software\\Morvane\\Verbloom", "Top"), "20");
    EXPECT_EQ(s.subKeys(CU, ""), std::vector<std::string>{"Software"});
    EXPECT_EQ(s.subKeys(CU, "SOFTWARE"), std::vector<std::string>{"Morvane"});
    EXPECT_EQ(s.valueNames(CU, "software\\morvane\\verbloom"), std::vector<std::string>{"Top"});
    EXPECT_TRUE(s.keyExists(CU, "SoftWare\\morVANE"));
    // Only ASCII letters fold: other bytes must match exactly.
    s.writeString(CU, "K", "\xc3\xa9t\xc3\xa9", "x");
    EXPECT_FALSE(s.valueExists(CU, "K", "\xc3\x89T\xc3\x89"));
    // The two roots are separate.
    EXPECT_FALSE(s.valueExists(LM, "Software\\Morvane\\Verbloom", "Top"));
}

TEST_F(SettingsStoreTest, KeysListDeleteAndRefuseTheRoot) {
    SettingsStore s(path);
    s.writeString(CU, "App\\Zeta", "v", "1");
    s.writeString(CU, "App\\alpha\\Deep\\Deeper", "v", "1");
    s.writeString(CU, "App\\Beta", "v", "1");
    s.writeString(CU, "AppOther", "keep", "1");
    EXPECT_TRUE(s.createKey(CU, "App\\Empty"));
    // Subkeys are listed in case-folded order, so alpha comes before Beta. alpha exists only
    // because a deeper key was written, and AppOther is a sibling of App, not a child.
    EXPECT_EQ(s.subKeys(CU, "App"), (std::vector<std::string>{"alpha", "Beta", "Empty", "Zeta"}));

    s.writeString(CU, "App", "second", "");
    s.writeString(CU, "App", "first", "");
    s.writeString(CU, "App", "SECOND", "rewritten");  // keeps its place and case
    // Value names keep the order in which they were first written, not sorted order.
    EXPECT_EQ(s.valueNames(CU, "App"), (std::vector<std::string>{"second", "first"}));

    EXPECT_TRUE(s.deleteValue(CU, "App", "FIRST"));
    // The value is gone after the first delete, so the second delete reports false.
    EXPECT_FALSE(s.deleteValue(CU, "App", "first"));
    EXPECT_FALSE(s.deleteValue(CU, "Missing", "x"));

    // Deleting a key removes every subkey and value beneath it, whatever the case of the name
    // given.
    EXPECT_TRUE(s.deleteKey(CU, "APP"));
    EXPECT_FALSE(s.keyExists(CU, "App"));
    EXPECT_FALSE(s.keyExists(CU, "App\\alpha\\Deep\\Deeper"));
    EXPECT_FALSE(s.valueExists(CU, "App\\alpha\\Deep\\Deeper", "v"));
    EXPECT_EQ(s.readString(CU, "AppOther", "keep"), "1");  // a sibling sharing the prefix stays
    EXPECT_FALSE(s.deleteKey(CU, "App"));
    // The root cannot be deleted, whether it is named by an empty path or a lone backslash, and it
    // always exists.
    EXPECT_FALSE(s.deleteKey(CU, ""));
    EXPECT_FALSE(s.deleteKey(CU, "\\"));
    EXPECT_TRUE(s.keyExists(CU, ""));
    EXPECT_TRUE(s.subKeys(CU, "Missing").empty());
    EXPECT_TRUE(s.valueNames(CU, "Missing").empty());

    // A deleted key comes back empty when written again.
    s.writeString(CU, "App\\Zeta", "new", "1");
    EXPECT_EQ(s.valueNames(CU, "App\\Zeta"), std::vector<std::string>{"new"});
}

TEST_F(SettingsStoreTest, LocalMachineIsReadOnlyUnlessOpenedForMaintenance) {
    {
        SettingsStore admin(path);
        // Only a store switched to writable may change LocalMachine.
        admin.setLocalMachineWritable(true);
        ASSERT_TRUE(admin.writeString(LM, "Software\\Vendor", "Path", "/opt"));
    }
    SettingsStore s(path);
    // The switch belongs to each store object, and a new object starts with it off.
    EXPECT_FALSE(s.localMachineWritable());
    EXPECT_EQ(s.readString(LM, "software\\vendor", "path"), "/opt");
    EXPECT_FALSE(s.writeString(LM, "Software\\Vendor", "Path", "/usr"));
    EXPECT_FALSE(s.createKey(LM, "Software\\Other"));
    EXPECT_FALSE(s.deleteValue(LM, "Software\\Vendor", "Path"));
    EXPECT_FALSE(s.deleteKey(LM, "Software"));
    // The refused writes and deletes left the stored value as it was.
    EXPECT_EQ(s.readString(LM, "Software\\Vendor", "Path"), "/opt");
    EXPECT_FALSE(s.keyExists(LM, "Software\\Other"));
}

// Four real processes open a store that does not exist yet and write 500
// values each at the same moment; none may be lost.
TEST_F(SettingsStoreTest, FourProcessesWritingAtOnceLoseNothing) {
    constexpr int kProcesses = 4, kValues = 500;
    // A gate so that all four children start writing together once the parent closes both of its
    // ends.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(gate[1]);
            char c;
            // read returns 0 only when no process holds the write end open; each child closed its
            // inherited copy just above, or it would wait forever.
            while (::read(gate[0], &c, 1) > 0) {}  // released when the parent closes its end
            int failures = 0;
            SettingsStore s(path);
            // Exit code 3 marks a store that failed to open or came up damaged, apart from write
            // failures, which give 1.
            if (!s.isOpen() || s.damagedCopy()) ::_exit(3);
            for (int i = 0; i < kValues; ++i) {
                // Each process owns one key, and the values p * 100000 + i are unique; for
                // example, process 2 writes 200499 last.
                const std::string key = "Software\\Shared\\P" + std::to_string(p);
                if (!s.writeDWord(CU, key, "V" + std::to_string(i), static_cast<std::uint32_t>(p * 100000 + i)))
                    ++failures;
                // All processes also write this one value, so they contend on it.
                if (!s.writeString(CU, "Software\\Shared", "Last", std::to_string(p))) ++failures;
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    // Every child must exit normally with 0, meaning it had no open failure and no failed write.
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    }
    SettingsStore s(path);
    int found = 0;
    for (int p = 0; p < kProcesses; ++p) {
        const std::string key = "Software\\Shared\\P" + std::to_string(p);
        // Each key must hold all 500 names, and each value must read back exactly.
        EXPECT_EQ(s.valueNames(CU, key).size(), static_cast<std::size_t>(kValues));
        for (int i = 0; i < kValues; ++i)
            if (s.readDWord(CU, key, "V" + std::to_string(i)) == static_cast<std::uint32_t>(p * 100000 + i)) ++found;
    }
    EXPECT_EQ(found, kProcesses * kValues);
    EXPECT_EQ(s.subKeys(CU, "Software").size(), 1u);  // no key was created twice
    // Which process wrote Last last is not fixed, so only its presence is checked.
    EXPECT_TRUE(s.readString(CU, "Software\\Shared", "Last"));
}

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // A real store, many pages long, to damage in different ways.
    {
        SettingsStore s(path);
        // 400 values of 200 bytes give a file well over 40000 bytes, so the damage below can fall
        // in its middle.
        for (int i = 0; i < 400; ++i) s.writeString(CU, "Big", "v" + std::to_string(i), std::string(200, 'x'));
    }
    const std::string good = scrivona::testing::readBytes(path);
    ASSERT_GT(good.size(), 40000u);

    std::string random(8192, '\0');
    // A fixed seed makes the random case the same on every run.
    std::mt19937 rng(42);
    for (char& c : random) c = static_cast<char>(rng());

    std::string foreign;  // a valid SQLite database that is not ours
    {
        const std::string other = (dir / "other.db").string();
        sqlite3* db = nullptr;
        // This database opens without error in SQLite but does not hold the store's tables; the
        // store must still treat it as damaged.
        ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        foreign = scrivona::testing::readBytes(other);
    }

    std::string badPage = good;  // a b-tree page overwritten in the middle
    // Bytes 12288 to 12887 are overwritten with the same byte.
    for (std::size_t i = 4096 * 3; i < 4096 * 3 + 600; ++i) badPage[i] = '\x5a';

    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"random bytes", random},
        {"truncated to half", good.substr(0, good.size() / 2)},
        {"truncated inside the header", good.substr(0, 50)},
        {"overwritten page", badPage},
        {"another program's database", foreign},
    };
    // In each case the store must open, set the file aside under a .damaged- name with its bytes
    // intact, start empty, accept writes, and reopen cleanly afterwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path, c.bytes);
        {
            SettingsStore s(path);
            ASSERT_TRUE(s.isOpen());
            ASSERT_TRUE(s.damagedCopy());
            // rfind at position 0 returning 0 is a starts-with test.
            EXPECT_EQ(s.damagedCopy()->rfind(path + ".damaged-", 0), 0u);
            EXPECT_TRUE(scrivona::testing::readBytes(*s.damagedCopy()) == c.bytes);  // kept byte for byte
            EXPECT_TRUE(s.subKeys(CU, "").empty());
            EXPECT_TRUE(s.writeString(CU, "Fresh", "v", "1"));
            // The copy is removed so the cases do not leave copies behind.
            fs::remove(*s.damagedCopy());
        }
        SettingsStore again(path);  // the new store is sound
        EXPECT_FALSE(again.damagedCopy());
        EXPECT_EQ(again.readString(CU, "Fresh", "v"), "1");
    }

    // An empty file is a new database, not a damaged one.
    writeAll(path, "");
    SettingsStore s(path);
    EXPECT_TRUE(s.isOpen());
    EXPECT_FALSE(s.damagedCopy());
}

// Two damaged files set aside one after the other get distinct names, and each copy still holds
// its own content.
TEST_F(SettingsStoreTest, DamagedCopiesNeverOverwriteEachOther) {
    writeAll(path, "first garbage, not a database at all.......................................................");
    std::string first, second;
    {
        SettingsStore s(path);
        ASSERT_TRUE(s.damagedCopy());
        first = *s.damagedCopy();
    }
    writeAll(path, "second garbage, not a database either......................................................");
    {
        SettingsStore s(path);
        ASSERT_TRUE(s.damagedCopy());
        second = *s.damagedCopy();
    }
    EXPECT_NE(first, second);
    EXPECT_EQ(scrivona::testing::readBytes(first).rfind("first", 0), 0u);
    EXPECT_EQ(scrivona::testing::readBytes(second).rfind("second", 0), 0u);
}

TEST_F(SettingsStoreTest, PathsAndFolders) {
    const std::string nested = (dir / "a" / "b" / "registry.db").string();
    SettingsStore s(nested);  // missing folders are created
    EXPECT_TRUE(s.isOpen());
    EXPECT_EQ(s.path(), nested);

    scrivona::testing::TempUserEnvironment env;
    EXPECT_EQ(SettingsStore::defaultPath(), env.file("registry.db"));
    // With SCRIVONA_REGISTRY unset, the default path comes from XDG_CONFIG_HOME as
    // <config>/scrivona/registry.db.
    env.set("SCRIVONA_REGISTRY", std::nullopt);
    env.set("XDG_CONFIG_HOME", dir.string());
    EXPECT_EQ(SettingsStore::defaultPath(), (dir / "scrivona" / "registry.db").string());
}

TEST_F(SettingsStoreTest, RegIniFileStoresStrings) {
    SettingsStore s(path);
    // Each section becomes a subkey of the base key given here.
    RegIniFile ini(s, "Software\\Morvane\\Verbloom");
    EXPECT_TRUE(ini.writeString("SmartBar", "Transparency", "25%"));
    // Integers are stored as decimal text, and booleans as the strings 1 or 0.
    EXPECT_TRUE(ini.writeInteger("SmartBar", "Width", -120));
    EXPECT_TRUE(ini.writeBool("SmartBar", "Always On Top", true));
    EXPECT_TRUE(ini.writeBool("SmartBar", "DontShow", false));
    // Everything lands as strings under the section's subkey.
    EXPECT_EQ(s.readString(CU, "Software\\Morvane\\Verbloom\\SmartBar", "Width"), "-120");
    EXPECT_EQ(s.readString(CU, "Software\\Morvane\\Verbloom\\SmartBar", "Always On Top"), "1");
    EXPECT_EQ(s.readString(CU, "Software\\Morvane\\Verbloom\\SmartBar", "DontShow"), "0");

    // Section and name lookups ignore ASCII case, and a missing value gives the default passed in.
    EXPECT_EQ(ini.readString("smartbar", "transparency", "None"), "25%");
    EXPECT_EQ(ini.readString("SmartBar", "Missing", "None"), "None");
    EXPECT_EQ(ini.readInteger("SmartBar", "Width", 0), -120);
    EXPECT_TRUE(ini.readBool("SmartBar", "Always On Top", false));
    EXPECT_FALSE(ini.readBool("SmartBar", "DontShow", true));
    EXPECT_TRUE(ini.readBool("SmartBar", "Missing", true));

    EXPECT_TRUE(ini.sectionExists("SMARTBAR"));
    EXPECT_TRUE(ini.valueExists("SmartBar", "WIDTH"));
    EXPECT_FALSE(ini.sectionExists("SpellViewer"));
    ini.writeInteger("SpellViewer", "Top", 5);
    EXPECT_EQ(ini.readSections(), (std::vector<std::string>{"SmartBar", "SpellViewer"}));
    // Names come back in the order they were written.
    EXPECT_EQ(ini.readSection("SmartBar"),
              (std::vector<std::string>{"Transparency", "Width", "Always On Top", "DontShow"}));
    EXPECT_TRUE(ini.deleteKey("SmartBar", "Width"));
    EXPECT_FALSE(ini.valueExists("SmartBar", "Width"));
    EXPECT_TRUE(ini.eraseSection("SpellViewer"));
    EXPECT_FALSE(ini.sectionExists("SpellViewer"));
    EXPECT_FALSE(ini.eraseSection(""));  // never the whole key
    EXPECT_TRUE(ini.sectionExists("SmartBar"));

    // A number written directly (the other storage style) reads as a number.
    s.writeDWord(CU, "Software\\Morvane\\Verbloom\\SmartBar", "Direct", 0xFFFFFFFFu);
    // The DWord 0xFFFFFFFF, read as a signed 32-bit number, gives -1.
    EXPECT_EQ(ini.readInteger("SmartBar", "Direct", 0), -1);
    EXPECT_TRUE(ini.readBool("SmartBar", "Direct", false));
}

TEST_F(SettingsStoreTest, RegIniFileUnparsableNumbersReadAsTheDefault) {
    SettingsStore s(path);
    RegIniFile ini(s, "Software\\T");
    // Parsing is strict: an optional sign and surrounding spaces pass, but hex, fractions,
    // trailing text and anything outside the 64-bit range give the default.
    const struct {
        const char* text;
        long long expected;  // with default 77
    } cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+8", 8},
        {" 9 ", 9},
        {"", 77},
        {"abc", 77},
        {"12x", 77},
        {"1.5", 77},
        {"-", 77},
        {"0x10", 77},
        {"9223372036854775807", 9223372036854775807LL},
        {"9223372036854775808", 77},  // one past the largest
        {"99999999999999999999999", 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ini.writeString("N", "v", c.text);
        EXPECT_EQ(ini.readInteger("N", "v", 77), c.expected);
    }
    ini.writeString("N", "b", "yes");
    EXPECT_TRUE(ini.readBool("N", "b", true));
    // yes is not a number, so readBool returns whichever default it is given.
    EXPECT_FALSE(ini.readBool("N", "b", false));
    ini.writeString("N", "b", "2");
    // Any nonzero number, such as 2, reads as true.
    EXPECT_TRUE(ini.readBool("N", "b", false));
    // A binary value is not a number either.
    s.writeBinary(CU, "Software\\T\\N", "bin", {1, 2});
    EXPECT_EQ(ini.readInteger("N", "bin", 77), 77);
    EXPECT_EQ(ini.readString("N", "bin", "d"), "d");
}

TEST_F(SettingsStoreTest, RegIniFileWindowPlace) {
    SettingsStore s(path);
    RegIniFile ini(s, "Software\\Morvane\\Dialogs");
    // A section that does not exist yields no place.
    EXPECT_FALSE(ini.readWindowPlace("InstantSpell"));

    // The fields are top, left, width, height and state, as the checks below confirm.
    const WindowPlace place{10, -20, 640, 480, 2};
    ASSERT_TRUE(ini.writeWindowPlace("InstantSpell", place));
    EXPECT_EQ(ini.readString("InstantSpell", "Left", ""), "-20");
    // The five values are stored under these names, in this order.
    EXPECT_EQ(ini.readSection("InstantSpell"), (std::vector<std::string>{"Top", "Left", "Width", "Height", "State"}));
    auto back = ini.readWindowPlace("instantspell");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->top, 10);
    EXPECT_EQ(back->left, -20);
    EXPECT_EQ(back->width, 640);
    EXPECT_EQ(back->height, 480);
    EXPECT_EQ(back->state, 2);

    ini.writeString("InstantSpell", "State", "9");  // out of range: normal
    EXPECT_EQ(ini.readWindowPlace("InstantSpell")->state, 0);
    ini.deleteKey("InstantSpell", "State");  // missing: normal
    EXPECT_EQ(ini.readWindowPlace("InstantSpell")->state, 0);

    ini.writeString("InstantSpell", "Width", "wide");  // a bound that is no number
    // One bound that fails to parse, overflows an int or is missing makes the whole place
    // unreadable.
    EXPECT_FALSE(ini.readWindowPlace("InstantSpell"));
    ini.writeString("InstantSpell", "Width", "99999999999");  // beyond an int
    EXPECT_FALSE(ini.readWindowPlace("InstantSpell"));
    ini.writeInteger("InstantSpell", "Width", 300);
    ini.deleteKey("InstantSpell", "Top");  // a missing bound
    EXPECT_FALSE(ini.readWindowPlace("InstantSpell"));
}
