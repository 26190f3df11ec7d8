// scrivona reg: inspect and repair the settings store. Prints it in the
// layout of a registry export file and reads, writes and deletes single values.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../Command.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/SettingsStore.h"

namespace {

using scrivona::RegRoot;
using scrivona::RegType;
using scrivona::SettingsStore;

constexpr const char* kName = "reg";

void printHelp() {
    std::cout << "Usage: scrivona reg export [KEY]\n"
                 "       scrivona reg get KEY NAME\n"
                 "       scrivona reg set KEY NAME [--dword|--binary] VALUE\n"
                 "       scrivona reg delete KEY [NAME]\n"
                 "Inspect and repair the settings store (the suite's registry).\n\n"
                 "KEY is written as in a registry export file, e.g.\n"
                 "  HKEY_CURRENT_USER\\Software\\Morvane\\Verbloom\n"
                 "with HKCU and HKLM (HKEY_LOCAL_MACHINE) accepted for the two roots.\n"
                 "Key paths and value names do not depend on case. NAME \"\" is the key's\n"
                 "default value (shown as @ by export).\n\n"
                 "  export   print KEY with its subkeys (all keys when KEY is omitted)\n"
                 "  get      print one value: a string as it is, a number in decimal,\n"
                 "           binary data as hex bytes (01,02,ff); exit status 1 when the\n"
                 "           value does not exist\n"
                 "  set      write a value: a string by default; --dword takes a number\n"
                 "           (decimal or 0x hex, 0 to 4294967295); --binary takes hex bytes\n"
                 "           as 01,02,ff or 0102ff. Use -- before a VALUE that starts with -\n"
                 "  delete   delete the value NAME, or without NAME the key with its subkeys\n\n"
                 "The store is $SCRIVONA_REGISTRY, else $XDG_CONFIG_HOME/scrivona/registry.db.\n"
                 "Value names and key names cannot hold line breaks: an export file could\n"
                 "not hold them (names written by other means are left out of an export,\n"
                 "with a warning).\n"
                 "Exit status: 0 done, 1 no such key or value, 2 a usage error or a store\n"
                 "that could not be opened or written.\n";
}

// Usage errors go through the shared helper, which gives the exit status the help text lists as 2.
int usage(const std::string& message) { return scrivona::cli::usageError(kName, message); }

// A key or value that does not exist.
int notFound(const std::string& message) {
    // kExitNotFound is the status the help text gives as 1, for a key or value that does not
    // exist.
    std::cerr << "scrivona " << kName << ": " << message << "\n";
    return scrivona::cli::kExitNotFound;
}

// The store could not be opened or written.
int failure(const std::string& message) { return scrivona::cli::fileError(kName, message); }

// A key as typed on the command line, split into its root and the path below it.
struct KeyPath {
    RegRoot root = RegRoot::CurrentUser;
    std::string path;  // below the root, "" for the root itself
};

// Any root other than CurrentUser prints as HKEY_LOCAL_MACHINE.
const char* rootName(RegRoot root) { return root == RegRoot::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE"; }

// The head is the text before the first backslash, or all of it: "[HKCU\Software\X]" gives
// CurrentUser with path "Software\X", "HKLM" gives LocalMachine with path "", and "Software\X"
// gives nullopt because it names no root.
std::optional<KeyPath> parseKey(std::string_view text) {
    // "[HKEY_...\...]" as copied from an export reads too.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    const std::size_t slash = text.find('\\');
    const std::string_view head = text.substr(0, slash);
    KeyPath key;
    if (scrivona::equalsNoCase(head, "HKEY_CURRENT_USER") || scrivona::equalsNoCase(head, "HKCU"))
        key.root = RegRoot::CurrentUser;
    else if (scrivona::equalsNoCase(head, "HKEY_LOCAL_MACHINE") || scrivona::equalsNoCase(head, "HKLM"))
        key.root = RegRoot::LocalMachine;
    else
        return std::nullopt;
    // "HKCU\" also gives an empty path, and a path made only of backslashes is treated as a root
    // by the delete check in runReg.
    if (slash != std::string_view::npos) key.path = std::string(text.substr(slash + 1));
    return key;
}

// Joining onto an empty parent yields the child alone, so no leading backslash appears below a
// root.
std::string joinKey(const std::string& parent, const std::string& child) {
    return parent.empty() ? child : parent + "\\" + child;
}

// The key's path with the case its names were first written in.
std::string storedCase(const SettingsStore& store, RegRoot root, const std::string& path) {
    std::string result;
    std::size_t start = 0;
    // The <= lets the part after the last backslash be handled; start then becomes size plus one
    // and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (!part.empty()) {
            std::string name = part;
            for (const std::string& sub : store.subKeys(root, result))
                if (scrivona::equalsNoCase(sub, part)) name = sub;
            result = joinKey(result, name);
        }
        start = end + 1;
    }
    return result;
}

// Bytes 01 02 FF give "01,02,ff", the form the help text shows for get.
std::string hexBytes(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (i) out += ',';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Backslashes and quotes get a backslash in front, as in export files: C:\x becomes "C:\\x".
std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Hex data after `prefix`, wrapped at 80 columns with "\" continuations as
// registry export files do.
std::string wrappedHex(std::string line, const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::string piece{digits[b >> 4], digits[b & 15]};
        if (i + 1 < bytes.size()) piece += ',';
        if (line.size() + piece.size() > 78 && line != "  ") {
            out += line + "\\\n";
            line = "  ";
        }
        line += piece;
    }
    return out + line;
}

// UTF-16LE of UTF-8 text, with U+FFFD for bytes that are not UTF-8.
std::string utf16le(const std::string& s) {
    std::string out;
    auto put = [&](unsigned u) {
        out += static_cast<char>(u & 0xff);
        out += static_cast<char>(u >> 8);
    };
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        unsigned cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else {
            // C2 to DF start a two-byte sequence, E0 and up a three-byte one, and F0 to F4 a
            // four-byte one; other bytes of 0x80 and up get need 0 and become U+FFFD.
            std::size_t need = c >= 0xF0 && c <= 0xF4 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
            unsigned v = need == 3 ? c & 0x07 : need == 2 ? c & 0x0F : c & 0x1F;
            bool ok = need > 0;
            for (std::size_t k = 1; ok && k <= need; ++k) {
                if (i + k >= s.size()) {
                    ok = false;
                    break;
                }
                const auto cc = static_cast<unsigned char>(s[i + k]);
                if ((cc & 0xC0) != 0x80) ok = false;
                v = (v << 6) | (cc & 0x3F);
            }
            // The minimum rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800, so
            // only the lead byte is replaced by U+FFFD (len stays 1), and each following byte is
            // then judged on its own.
            const unsigned minimum = need == 3 ? 0x10000 : need == 2 ? 0x800 : 0x80;
            // Surrogate code points encoded directly in UTF-8 are refused, like bytes that are not
            // UTF-8.
            if (ok && v >= minimum && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
                cp = v;
                len = need + 1;
            }
        }
        // Code points above the BMP are split into a high and a low surrogate.
        if (cp >= 0x10000) {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put(cp);
        }
        i += len;
    }
    put(0);  // strings in hex(1) form carry their terminating NUL
    return out;
}

// Builds one entry of an export file, "name=data", with @ for the default value; it may span
// several lines when hex data wraps. It returns an empty string for a value of no known type, and
// exportKey prints nothing for it.
std::string exportValue(const SettingsStore& store, RegRoot root, const std::string& key, const std::string& name) {
    const std::string lead = (name.empty() ? std::string("@") : quoted(name)) + "=";
    switch (store.valueType(root, key, name)) {
        case RegType::String: {
            const std::string s = store.readString(root, key, name).value_or("");
            // A string with line breaks or NULs would not stay on one line; it is
            // written as hex(1), the export form of a string as UTF-16LE bytes.
            if (s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
                return wrappedHex(lead + "hex(1):", utf16le(s));
            return lead + quoted(s);
        }
        case RegType::DWord: {
            char buf[16];
            // A DWORD is printed as eight lowercase hex digits: 255 gives "dword:000000ff".
            std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(store.readDWord(root, key, name).value_or(0)));
            return lead + "dword:" + buf;
        }
        case RegType::Binary: {
            const auto v = store.readBinary(root, key, name).value_or(std::vector<std::uint8_t>{});
            return wrappedHex(lead + "hex:", std::string(v.begin(), v.end()));
        }
        case RegType::None: break;
    }
    return {};
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Set when an export left out a name it cannot hold.
bool exportIncomplete = false;

void leaveOut(const std::string& what) {
    std::cerr << "scrivona " << kName << ": warning: " << what << " holds a line break; left out of the export\n";
    exportIncomplete = true;
}

// Prints a key header only when `always` is set or the key holds values, then recurses depth first
// into each subkey with `always` set. Empty subkeys therefore still appear, while an empty top key
// does not. A key whose path holds a line break is skipped with its whole subtree.
void exportKey(const SettingsStore& store, RegRoot root, const std::string& key, bool always) {
    if (hasLineBreak(key)) {
        leaveOut(std::string("the key ") + quoted(key));
        return;
    }
    const auto names = store.valueNames(root, key);
    if (always || !names.empty()) {
        // A root key prints as "[HKEY_CURRENT_USER]", with no backslash after it.
        std::cout << "[" << rootName(root) << (key.empty() ? "" : "\\") << key << "]\n";
        for (const std::string& name : names) {
            if (hasLineBreak(name)) {
                leaveOut("the value name " + quoted(name) + " in " + rootName(root) + "\\" + key);
                continue;
            }
            const std::string line = exportValue(store, root, key, name);
            if (!line.empty()) std::cout << line << "\n";
        }
        std::cout << "\n";
    }
    for (const std::string& sub : store.subKeys(root, key)) exportKey(store, root, joinKey(key, sub), true);
}

// Two layouts are accepted. If the text holds any comma, every pair but the last must be followed
// by exactly one comma; otherwise the pairs follow one another directly. "01,02,ff" and "0102ff"
// both give 01 02 FF, while "1,2", "01,,02", "01,02," and "012" all fail. Empty text gives an
// empty byte list.
std::optional<std::vector<std::uint8_t>> parseHexBytes(std::string_view text) {
    std::vector<std::uint8_t> out;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    const bool commas = text.find(',') != std::string_view::npos;
    std::size_t i = 0;
    while (i < text.size()) {
        if (i + 1 >= text.size()) return std::nullopt;
        const int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
        i += 2;
        if (commas && i < text.size()) {
            if (text[i] != ',' || i + 1 == text.size()) return std::nullopt;
            ++i;
        }
    }
    return out;
}

// The "0x" prefix is taken only when a digit follows it, so "0x" alone is read as decimal and
// fails at the 'x'. Neither signs nor spaces are accepted.
std::optional<std::uint32_t> parseDWord(std::string_view text) {
    unsigned base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : text) {
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        v = v * base + d;
        // Checking after each digit keeps v in range: it is at most 0xFFFFFFFF before it is
        // multiplied by 16 at most, so "4294967296" fails at its last digit without the 64-bit
        // value overflowing.
        if (v > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<std::uint32_t>(v);
}

// Options may stand anywhere among the words, and the first word left is the action. Each action's
// argument count is checked, and KEY and any value are parsed, before the store is opened.
int runReg(int argc, char** argv) {
    std::vector<std::string> args;
    bool dword = false, binary = false, optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!optionsEnded && (a == "--help" || a == "-h")) {
            printHelp();
            return 0;
        }
        // After "--", every word is positional, so a VALUE such as "-5" can be written as a
        // string.
        if (!optionsEnded && a == "--")
            optionsEnded = true;
        else if (!optionsEnded && a == "--dword")
            dword = true;
        else if (!optionsEnded && a == "--binary")
            binary = true;
        else if (!optionsEnded && a.size() > 1 && a[0] == '-')
            return usage("unknown option '" + a + "'");
        else
            args.push_back(a);
    }
    if (args.empty()) return usage("missing action (export, get, set or delete)");
    const std::string action = args[0];
    args.erase(args.begin());

    // export takes KEY or nothing, get takes KEY and NAME, set takes KEY, NAME and VALUE, and
    // delete takes KEY and an optional NAME.
    std::size_t minArgs = 0, maxArgs = 0;
    if (action == "export")
        maxArgs = 1;
    else if (action == "get")
        minArgs = maxArgs = 2;
    else if (action == "set")
        minArgs = maxArgs = 3;
    else if (action == "delete")
        minArgs = 1, maxArgs = 2;
    else
        return usage("unknown action '" + action + "'");
    if (args.size() < minArgs) return usage("too few arguments for '" + action + "'");
    if (args.size() > maxArgs) return usage("too many arguments for '" + action + "'");
    // These flags only choose how set reads VALUE, so any other action given them is a usage
    // error.
    if ((dword || binary) && action != "set") return usage("--dword and --binary belong to 'set'");
    if (dword && binary) return usage("give --dword or --binary, not both");

    std::optional<KeyPath> key;
    if (!args.empty()) {
        key = parseKey(args[0]);
        if (!key)
            return usage("'" + args[0] + "' does not start with HKEY_CURRENT_USER, HKCU, HKEY_LOCAL_MACHINE or HKLM");
    }

    // Parse the value before the store is touched, so a typo writes nothing.
    std::optional<std::uint32_t> number;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (action == "set" && dword && !(number = parseDWord(args[2])))
        return usage("'" + args[2] + "' is not a number from 0 to 4294967295");
    if (action == "set" && binary && !(bytes = parseHexBytes(args[2])))
        return usage("'" + args[2] + "' is not hex bytes such as 01,02,ff or 0102ff");
    // An export file holds one name per line: a name with a line break could
    // not be exported and read back.
    if (action == "set" && (hasLineBreak(args[0]) || hasLineBreak(args[1])))
        return usage("key and value names cannot hold line breaks");
    // Reached only with a KEY, because delete needs at least one argument. A path that is empty or
    // only backslashes is the root itself; deleting a value of the root with NAME is still
    // allowed.
    if (action == "delete" && args.size() == 1 && key->path.find_first_not_of('\\') == std::string::npos)
        return usage("a root key cannot be deleted");

    SettingsStore& store = SettingsStore::user();
    if (store.damagedCopy())
        std::cerr << "scrivona " << kName << ": warning: the settings store was damaged; it was kept as "
                  << *store.damagedCopy() << " and a new, empty store started\n";
    if (!store.isOpen()) return failure("cannot open the settings store " + store.path());
    // This command is the tool for repairing settings, the machine root included.
    store.setLocalMachineWritable(true);

    // The key as the user would read it, used only in messages.
    const std::string full = key ? std::string(rootName(key->root)) + (key->path.empty() ? "" : "\\" + key->path) : "";

    if (action == "export") {
        std::cout << "Windows Registry Editor Version 5.00\n\n";
        // Without KEY, both roots are exported with `always` off, so a root gets a header only if
        // it holds values itself, while its subkeys always appear.
        if (!key) {
            exportKey(store, RegRoot::CurrentUser, "", false);
            exportKey(store, RegRoot::LocalMachine, "", false);
            return exportIncomplete ? scrivona::cli::kExitError : 0;
        }
        if (!store.keyExists(key->root, key->path)) return notFound("no such key: " + full);
        // The export shows the case the names were stored in rather than the case typed, and a
        // root with no values gets no empty header.
        const std::string path = storedCase(store, key->root, key->path);
        exportKey(store, key->root, path, !path.empty());
        return exportIncomplete ? scrivona::cli::kExitError : 0;
    }

    if (action == "get") {
        const std::string& name = args[1];
        // A missing value reports RegType::None and falls through to the not-found answer with
        // exit status 1.
        switch (store.valueType(key->root, key->path, name)) {
            case RegType::String:
                std::cout << store.readString(key->root, key->path, name).value_or("") << "\n";
                return 0;
            case RegType::DWord: std::cout << store.readDWord(key->root, key->path, name).value_or(0) << "\n"; return 0;
            case RegType::Binary: {
                const auto v = store.readBinary(key->root, key->path, name).value_or(std::vector<std::uint8_t>{});
                std::cout << hexBytes(std::string(v.begin(), v.end())) << "\n";
                return 0;
            }
            case RegType::None: break;
        }
        return notFound("no value '" + name + "' in " + full);
    }

    if (action == "set") {
        const std::string& name = args[1];
        // number and bytes are set only when their flag was given, so a plain set writes VALUE as
        // a string.
        bool ok = number  ? store.writeDWord(key->root, key->path, name, *number)
                  : bytes ? store.writeBinary(key->root, key->path, name, *bytes)
                          : store.writeString(key->root, key->path, name, args[2]);
        return ok ? 0 : failure("could not write to the settings store " + store.path());
    }

    // delete
    if (args.size() == 2) {
        // The existence check comes first so that a missing value gives status 1, not the
        // write-failure status 2.
        if (!store.valueExists(key->root, key->path, args[1])) return notFound("no value '" + args[1] + "' in " + full);
        return store.deleteValue(key->root, key->path, args[1])
                   ? 0
                   : failure("could not write to the settings store " + store.path());
    }
    if (!store.keyExists(key->root, key->path)) return notFound("no such key: " + full);
    // Deleting a key removes its subkeys too, as the help text states.
    return store.deleteKey(key->root, key->path) ? 0 : failure("could not write to the settings store " + store.path());
}

}  // namespace

SCRIVONA_COMMAND(reg, "reg", "inspect and repair the settings store (export, get, set, delete)", runReg);
