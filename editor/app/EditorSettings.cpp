/*
 * Builds a TEditorSettings from the stored "Options" values, giving each read the same default the
 * struct itself carries, and unpacks two packed option words into the booleans the editor uses.
 * Nothing is cached, so each call sees the store as it is now.
 */
#include "editor/app/EditorSettings.h"

#include "platform/core/SettingsStore.h"

namespace scrivona {

namespace {
constexpr long long kDefaultOptions = 0xE0F3;
constexpr long long kDefaultSourceOptions = 0x10583;
}  // namespace

TEditorSettings ReadEditorSettings(SettingsStore& store) {
    const RegIniFile ini(store, "Software\\Morvane\\Penwick");
    TEditorSettings s;
    s.DefaultWordWrap = ini.readBool("Options", "DefaultWordWrap", true);
    s.FontName = ini.readString("Options", "FontName", "Courier New");
    s.FontSize = static_cast<int>(ini.readInteger("Options", "FontSize", 10));
    // Only the low eight bits are kept, so a stored 0x1FF yields 0xFF.
    s.FontStyles = static_cast<int>(ini.readInteger("Options", "FontStyles", 0)) & 0xFF;
    s.TabStops = ini.readString("Options", "TabStops", "2");
    s.Margin = static_cast<int>(ini.readInteger("Options", "Margin", 80));
    s.GutterWidth = static_cast<int>(ini.readInteger("Options", "GutterWidth", 32));
    s.LineNumbersVisible = ini.readBool("Options", "LineNumbersVisible", false);
    long long options = ini.readInteger("Options", "Options", kDefaultOptions);
    // A stored -1 is treated as no value and is replaced by the default word before any bit is
    // tested.
    if (options == -1) options = kDefaultOptions;
    s.PaintGutter = (options & 1) != 0;
    s.PaintRightMargin = (options & 2) != 0;
    s.ShowAllCharacters = (options & (1LL << 30)) != 0;
    long long source = ini.readInteger("Options", "SourceOptions", kDefaultSourceOptions);
    // Bits 10 and 16 are cleared and bit 12 is set before use. Only bit 0 is read afterwards.
    source = (source & ~((1LL << 10) | (1LL << 16))) | (1LL << 12);
    s.AutoIndent = (source & 1) != 0;
    return s;
}

}  // namespace scrivona
