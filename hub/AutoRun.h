// Starting Verbloom with the desktop session: an XDG autostart entry
// "<name>.desktop" in $XDG_CONFIG_HOME/autostart that runs the executable.
#pragma once

#include <optional>
#include <string>

namespace scrivona {

class SettingsStore;

// The name of the suite's autostart entry.
inline constexpr const char* kAutoRunName = "Scrivona";
// The value an older version kept under the Run keys of both roots.
inline constexpr const char* kLegacyAutoRunValue = "DaraRuvir_QVRAutoRun";
inline constexpr const char* kRunKey = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// $XDG_CONFIG_HOME/autostart/<name>.desktop
std::string StartupShortcutPath(const std::string& name);

// The Exec value of a desktop entry that runs `path` with no arguments: the
// path quoted and escaped so that no character of it is taken as a field
// code, a quote or a shell character. Nothing when the path holds a control
// character, which an entry cannot carry.
std::optional<std::string> DesktopExecValue(const std::string& path);

// Writes the entry that starts `target` (replacing one that exists);
// false when it cannot be written.
bool WriteStartupShortcut(const std::string& name, const std::string& target);
// WriteStartupShortcut, telling the user when it fails.
void CreateStartupShortcut(const std::string& name, const std::string& target);
// Removes the entry; true when none is left.
bool DeleteStartupShortcut(const std::string& name);

// Whether Verbloom starts with the session: the entry exists and the desktop
// has not switched it off (Hidden=true, X-GNOME-Autostart-enabled=false).
// First moves the older mechanism over: a legacy value under the Run key of
// the machine root, then of the user root, that can be deleted is deleted
// and replaced by the entry for `executable`.
bool IsAutoRunEnabled(SettingsStore& store, const std::string& executable);

}  // namespace scrivona
