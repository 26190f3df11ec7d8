// The editor settings a document's editor is configured from. They are read
// afresh each time an editor is configured, so a change made elsewhere
// (the options dialog, another Penwick) takes effect at the next
// configuration.
#pragma once

#include <string>

namespace scrivona {

class SettingsStore;

struct TEditorSettings {
    bool DefaultWordWrap = true;
    std::string FontName = "Courier New";
    int FontSize = 10;
    int FontStyles = 0;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    std::string TabStops = "2";
    int Margin = 80;
    int GutterWidth = 32;
    bool LineNumbersVisible = false;
    bool PaintGutter = true;         // Options bit 0
    bool PaintRightMargin = true;    // Options bit 1
    bool ShowAllCharacters = false;  // Options bit 30
    bool AutoIndent = true;          // SourceOptions bit 0
};

// Reads the settings from the editor's settings key of `store`.
TEditorSettings ReadEditorSettings(SettingsStore& store);

}  // namespace scrivona
