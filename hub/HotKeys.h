// Verbloom's ten system-wide hotkeys: their records, the key names the
// options offer, and the text form in which they are stored ("Win+F7",
// "Shift+Ctrl+Home", "Win+Num +").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace scrivona {

// Modifier flags of a hotkey record.
enum THotKeyFlag : std::uint8_t {
    hkShift = 1,
    hkCtrl = 2,
    hkAlt = 4,
    hkWin = 8,
};

struct THotKeyRec {
    std::string KeyName;  // one of KeyNames(), or empty
    std::uint8_t Modifiers = 0;
    bool operator==(const THotKeyRec&) const = default;
};

// The ten hotkey actions, in registration order.
enum THotKeyAction {
    haSpellApp,
    haSpellAppAll,
    haThesApp,
    haEditor,
    haEditor2,
    haSpellClip,
    haThesClip,
    haDefClip,
    haDefApp,
    haInstantSpell,
    kHotKeyCount
};

struct THotKeyInfo {
    const char* ValueName;   // in the suite options key
    const char* Controls;    // name part of the option controls ("chk" + it + "Ctrl", "cbo" + it + "Hotkey")
    const char* DefaultKey;  // with Win alone
};
extern const std::array<THotKeyInfo, kHotKeyCount> kHotKeys;

// The default record of an action.
THotKeyRec DefaultHotKey(int action);

// The 108 key names the key lists offer, in their order; "None" is last.
const std::array<const char*, 108>& KeyNames();
// The Windows virtual-key code of a key name (compared without regard to
// case); 0 for "None", an empty name and any name not in the list.
unsigned KeyNameToKeyCode(std::string_view name);

// "Win+Shift+Alt+Ctrl+" (for the flags that are set) followed by the key name.
std::string HotKeyToText(const THotKeyRec& rec);
// Takes the prefixes "Ctrl+", "Alt+", "Shift+", "Win+" (any case, any order)
// off the front; the rest is the key name, so "Num +" comes out whole. A name
// of the list is spelt as the list spells it.
THotKeyRec TextToHotKey(std::string_view text);

// The system's hotkey modifiers (MOD_ALT 1, MOD_CONTROL 2, MOD_SHIFT 4,
// MOD_WIN 8) of a record's flags.
unsigned HotKeyModifiers(std::uint8_t flags);

}  // namespace scrivona
