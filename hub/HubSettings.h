// The hub's settings in the suite options key of the settings store: the
// hotkeys, the tray's click actions, the spell-check modes, the quote
// characters, and auto-run. Reading them writes every missing one with its
// default, sets the main window's fields and shows them in the options
// window; saving takes them from the options window.
#pragma once

namespace scrivona {

class SettingsStore;
class TfrmVerbloom;
class TOptionsWindow;

class THubSettings {
public:
    THubSettings(TfrmVerbloom& form, TOptionsWindow& options, SettingsStore& store)
        : form_(form), options_(options), store_(store) {}

    // Reads every setting and registers the hotkeys.
    void Load();
    // Writes what the options window shows, registers the hotkeys again and
    // switches auto-run on or off.
    void Save();
    // Reads again what may have changed while the options window was hidden
    // (auto-run, silent mode).
    void Refresh();
    // Clears "WMCopyMode": captures go by copy and paste keystrokes again.
    void EnableCompatibilityMode();

private:
    TfrmVerbloom& form_;
    TOptionsWindow& options_;
    SettingsStore& store_;
};

}  // namespace scrivona
