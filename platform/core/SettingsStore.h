// The settings store: the suite's per-user registry, kept in one SQLite
// database ($SCRIVONA_REGISTRY, else $XDG_CONFIG_HOME/scrivona/registry.db).
// Key paths ("Software\Morvane\Verbloom") and value names compare without
// regard to ASCII case and keep the case first written. Every write is its
// own transaction, so several programs can write at once; the last writer
// wins per value.
//
// The LocalMachine root lives in the same database. Programs read it; their
// writes to it fail (as a non-administrator's would) unless the store was
// opened for maintenance with setLocalMachineWritable(true), which only the
// `scrivona reg` command does.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrivona {

enum class RegRoot { CurrentUser, LocalMachine };
enum class RegType { None, String, DWord, Binary };

class SettingsStore {
public:
    // Opens (creating when missing) the database at `path`. A file that is
    // not a readable database is moved aside to "<path>.damaged-<time>", the
    // store starts empty, and damagedCopy() names the kept file.
    explicit SettingsStore(const std::string& path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The per-user store of this process, opened on first use.
    static SettingsStore& user();
    // The path user() opens.
    static std::string defaultPath();

    bool isOpen() const;
    // Allows writes (and deletes) under RegRoot::LocalMachine. Off by default.
    void setLocalMachineWritable(bool writable);
    bool localMachineWritable() const;
    const std::string& path() const;
    // Where a damaged database was kept aside when this store opened, if so.
    const std::optional<std::string>& damagedCopy() const;

    // Keys. Paths use "\" between names; empty names (leading, trailing or
    // doubled "\") are ignored, so "" is the root itself. A root cannot be
    // deleted.
    bool keyExists(RegRoot root, std::string_view key) const;
    bool createKey(RegRoot root, std::string_view key);  // with its parents
    bool deleteKey(RegRoot root, std::string_view key);  // with subkeys and values
    std::vector<std::string> subKeys(RegRoot root, std::string_view key) const;
    std::vector<std::string> valueNames(RegRoot root, std::string_view key) const;

    // Values. Writing a value creates its key. The empty name is the key's
    // default value. A read of the wrong type answers nothing, as the
    // registry's typed reads do. Strings are bytes (the suite writes UTF-8)
    // and may hold any byte, NUL included. valueNames() lists in the order
    // the values were first written; subKeys() sorts without regard to case.
    RegType valueType(RegRoot root, std::string_view key, std::string_view name) const;
    bool valueExists(RegRoot root, std::string_view key, std::string_view name) const {
        return valueType(root, key, name) != RegType::None;
    }
    std::optional<std::string> readString(RegRoot root, std::string_view key, std::string_view name) const;
    std::optional<std::uint32_t> readDWord(RegRoot root, std::string_view key, std::string_view name) const;
    std::optional<bool> readBool(RegRoot root, std::string_view key, std::string_view name) const;  // DWord != 0
    std::optional<std::vector<std::uint8_t>> readBinary(RegRoot root, std::string_view key,
                                                        std::string_view name) const;
    bool writeString(RegRoot root, std::string_view key, std::string_view name, std::string_view value);
    bool writeDWord(RegRoot root, std::string_view key, std::string_view name, std::uint32_t value);
    bool writeBool(RegRoot root, std::string_view key, std::string_view name, bool value);  // DWord 0/1
    bool writeBinary(RegRoot root, std::string_view key, std::string_view name, const std::vector<std::uint8_t>& value);
    bool deleteValue(RegRoot root, std::string_view key, std::string_view name);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Window position kept by the registry-as-ini object.
struct WindowPlace {
    int top = 0, left = 0, width = 0, height = 0;
    int state = 0;  // 0 normal, 1 minimized, 2 maximized
};

// "Registry-as-ini": a key of the current user whose sections are subkeys and
// whose values are strings (numbers in decimal, booleans "0"/"1"). Reads with
// a default never fail; an unparsable number reads as the default. A DWord
// written directly reads through readInteger/readBool too (as signed 32 bits).
// The empty section is the key itself; eraseSection("") refuses.
class RegIniFile {
public:
    RegIniFile(SettingsStore& store, std::string key, RegRoot root = RegRoot::CurrentUser);
    explicit RegIniFile(std::string key) : RegIniFile(SettingsStore::user(), std::move(key)) {}

    const std::string& key() const { return key_; }

    std::string readString(std::string_view section, std::string_view ident, std::string_view def) const;
    long long readInteger(std::string_view section, std::string_view ident, long long def) const;
    bool readBool(std::string_view section, std::string_view ident, bool def) const;
    bool writeString(std::string_view section, std::string_view ident, std::string_view value);
    bool writeInteger(std::string_view section, std::string_view ident, long long value);
    bool writeBool(std::string_view section, std::string_view ident, bool value);

    bool sectionExists(std::string_view section) const;
    bool valueExists(std::string_view section, std::string_view ident) const;
    std::vector<std::string> readSections() const;
    std::vector<std::string> readSection(std::string_view section) const;  // value names
    bool eraseSection(std::string_view section);
    bool deleteKey(std::string_view section, std::string_view ident);

    // Section with "Top", "Left", "Width", "Height" and "State". Nothing
    // unless the four bounds all read as numbers; "State" missing or outside
    // 0-2 reads as 0.
    std::optional<WindowPlace> readWindowPlace(std::string_view section) const;
    bool writeWindowPlace(std::string_view section, const WindowPlace& place);

private:
    std::string sectionKey(std::string_view section) const;
    SettingsStore& store_;
    std::string key_;
    RegRoot root_;
};

}  // namespace scrivona
