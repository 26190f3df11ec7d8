/*
 * Holds the ten actions' default keys and one table of key names with their virtual-key codes, and
 * converts between hotkey records, their stored text and the system's modifier flags. Every name
 * lookup walks that one kKeys table without regard to case, so the parser, the code lookup and the
 * key list all agree on spelling. For any name in the table, TextToHotKey reads back what
 * HotKeyToText writes.
 */
#include "HotKeys.h"

#include "platform/core/AsciiCase.h"
#include "platform/gui/VirtualKeys.h"

namespace scrivona {

// Indexed by THotKeyAction, so its rows must stay in that enum's order; DefaultHotKey and the
// settings code read it by action number.
const std::array<THotKeyInfo, kHotKeyCount> kHotKeys = {{
    {"SpellApp HotKey", "SpellApp", "F7"},
    {"SpellAppAll HotKey", "SpellAppAll", "F3"},
    {"ThesApp HotKey", "ThesApp", "F8"},
    {"Editor HotKey", "Editor", "F5"},
    {"Editor2 HotKey", "Editor2", "F4"},
    {"SpellClip HotKey", "SpellClip", "F10"},
    {"ThesClip HotKey", "ThesClip", "F11"},
    {"DefClip HotKey", "DefClip", "F9"},
    {"DefApp HotKey", "DefApp", "F6"},
    {"InstantSpell HotKey", "InstantSpell", "F12"},
}};

namespace {

struct KeyName {
    const char* name;
    unsigned code;
};

// The names with their virtual-key codes, in the order of the key lists.
constexpr KeyName kKeys[] = {
    {"Backspace", 8},    {"Tab", 9},         {"Return", 13},   {"Pause", 19},       {"Capslock", 20},
    {"Escape", 27},      {"Space", 32},      {"PgUp", 33},     {"PgDn", 34},        {"Home", 36},
    {"End", 35},         {"Left Arrow", 37}, {"Up Arrow", 38}, {"Right Arrow", 39}, {"Down Arrow", 40},
    {"PrintScreen", 44}, {"Insert", 45},     {"Delete", 46},   {"0", 48},           {"1", 49},
    {"2", 50},           {"3", 51},          {"4", 52},        {"5", 53},           {"6", 54},
    {"7", 55},           {"8", 56},          {"9", 57},        {"A", 65},           {"B", 66},
    {"C", 67},           {"D", 68},          {"E", 69},        {"F", 70},           {"G", 71},
    {"H", 72},           {"I", 73},          {"J", 74},        {"K", 75},           {"L", 76},
    {"M", 77},           {"N", 78},          {"O", 79},        {"P", 80},           {"Q", 81},
    {"R", 82},           {"S", 83},          {"T", 84},        {"U", 85},           {"V", 86},
    {"W", 87},           {"X", 88},          {"Y", 89},        {"Z", 90},           {"Num 0", 96},
    {"Num 1", 97},       {"Num 2", 98},      {"Num 3", 99},    {"Num 4", 100},      {"Num 5", 101},
    {"Num 6", 102},      {"Num 7", 103},     {"Num 8", 104},   {"Num 9", 105},      {"Num *", 106},
    {"Num +", 107},      {"Num -", 109},     {"Num .", 110},   {"Num /", 111},      {"F1", 112},
    {"F2", 113},         {"F3", 114},        {"F4", 115},      {"F5", 116},         {"F6", 117},
    {"F7", 118},         {"F8", 119},        {"F9", 120},      {"F10", 121},        {"F11", 122},
    {"F12", 123},        {"F13", 124},       {"F14", 125},     {"F15", 126},        {"F16", 127},
    {"F17", 128},        {"F18", 129},       {"F19", 130},     {"F20", 131},        {"F21", 132},
    {"F22", 133},        {"F23", 134},       {"F24", 135},     {"Numlock", 144},    {"Scrolllock", 145},
    {"Application", 93}, {";", 186},         {"=", 187},       {",", 188},          {"-", 189},
    {".", 190},          {"/", 191},         {"`", 192},       {"[", 219},          {"\\", 220},
    {"]", 221},          {"'", 222},         {"None", 0},
};
// Ties the table to the 108-entry array that KeyNames() returns, so adding a key means changing
// both.
static_assert(std::size(kKeys) == 108);

// Linear search where the first case-insensitive match wins, so "f7" finds the row spelt "F7".
const KeyName* findKey(std::string_view name) {
    for (const KeyName& k : kKeys)
        if (equalsNoCase(k.name, name)) return &k;
    return nullptr;
}

}  // namespace

// at() throws std::out_of_range for an action outside 0..9 instead of reading past the table;
// every default carries the Win flag alone.
THotKeyRec DefaultHotKey(int action) { return {kHotKeys.at(static_cast<std::size_t>(action)).DefaultKey, hkWin}; }

const std::array<const char*, 108>& KeyNames() {
    // Built once on the first call as a function-local static, copied from kKeys in the same
    // order.
    static const std::array<const char*, 108> names = [] {
        std::array<const char*, 108> n{};
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = kKeys[i].name;
        return n;
    }();
    return names;
}

unsigned KeyNameToKeyCode(std::string_view name) {
    const KeyName* k = findKey(name);
    // An unknown name gives 0, the same code as "None", so callers cannot tell the two apart.
    return k ? k->code : 0;
}

std::string HotKeyToText(const THotKeyRec& rec) {
    // Each set flag goes in front of the text built so far, so the last one tested ends up first:
    // Win and Ctrl with "Home" become "Ctrl+Home" and then "Win+Ctrl+Home".
    std::string text = rec.KeyName;
    if (rec.Modifiers & hkCtrl) text = "Ctrl+" + text;
    if (rec.Modifiers & hkAlt) text = "Alt+" + text;
    if (rec.Modifiers & hkShift) text = "Shift+" + text;
    if (rec.Modifiers & hkWin) text = "Win+" + text;
    return text;
}

THotKeyRec TextToHotKey(std::string_view text) {
    static constexpr struct {
        std::string_view prefix;
        std::uint8_t flag;
    } kPrefixes[] = {{"CTRL+", hkCtrl}, {"ALT+", hkAlt}, {"SHIFT+", hkShift}, {"WIN+", hkWin}};
    THotKeyRec rec;
    // Full passes repeat until one strips nothing, so prefixes come off in any order and a
    // repeated one is simply stripped again: "ctrl+WIN+ctrl+F7" gives Ctrl and Win with "F7". Only
    // the four named prefixes match, so a key name containing '+' such as "Num +" survives whole.
    for (bool found = true; found;) {
        found = false;
        for (const auto& p : kPrefixes) {
            if (text.size() >= p.prefix.size() && equalsNoCase(text.substr(0, p.prefix.size()), p.prefix)) {
                rec.Modifiers |= p.flag;
                text.remove_prefix(p.prefix.size());
                found = true;
            }
        }
    }
    const KeyName* k = findKey(text);
    // An unknown name is kept as written; a text made only of prefixes leaves an empty name.
    rec.KeyName = k ? std::string(k->name) : std::string(text);
    return rec;
}

// The record's bits differ from the system's (hkShift is 1, MOD_SHIFT 4), so each flag is mapped
// one by one: hkShift|hkWin (9) gives MOD_SHIFT|MOD_WIN (12).
unsigned HotKeyModifiers(std::uint8_t flags) {
    unsigned mods = 0;
    if (flags & hkAlt) mods |= gui::MOD_ALT;
    if (flags & hkCtrl) mods |= gui::MOD_CONTROL;
    if (flags & hkShift) mods |= gui::MOD_SHIFT;
    if (flags & hkWin) mods |= gui::MOD_WIN;
    return mods;
}

}  // namespace scrivona
