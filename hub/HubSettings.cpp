/*
 * Moves the hub's settings between the suite options key under the current user and the main
 * window. Load writes missing defaults, reads each value into a field of form_ and its control,
 * and registers the hotkeys. Save copies the controls back into form_, writes them and registers
 * again. Refresh and EnableCompatibilityMode each touch only a few values. Load runs with the
 * options window flagged as loading, and most numbers go through readNumber, so decimal strings
 * written by hand also work.
 */
#include "hub/HubSettings.h"

#include "hub/AutoRun.h"
#include "hub/VerbloomWindow.h"
#include "platform/core/SettingsStore.h"
#include "shared/Suite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScopeGuard>

#include <cstdint>
#include <optional>

namespace scrivona {

namespace {

// A number or boolean of the suite options key (kept as a 32-bit value; a
// decimal string written by hand is accepted too).
std::optional<long long> readNumber(const SettingsStore& store, const char* name) {
    // A DWORD is read back as signed 32 bits, so a stored 0xFFFFFFFF gives -1; text such as " 1 "
    // is trimmed and parsed, and anything unparsable counts as missing so the caller's default
    // applies.
    if (auto n = store.readDWord(RegRoot::CurrentUser, kSuiteOptionsKey, name)) return static_cast<std::int32_t>(*n);
    if (auto s = store.readString(RegRoot::CurrentUser, kSuiteOptionsKey, name)) {
        bool ok = false;
        const long long v = QString::fromStdString(*s).trimmed().toLongLong(&ok);
        if (ok) return v;
    }
    return std::nullopt;
}

bool missing(const SettingsStore& store, const char* name) {
    return !store.valueExists(RegRoot::CurrentUser, kSuiteOptionsKey, name);
}

}  // namespace

void THubSettings::Load() {
    SettingsStore& s = store_;
    constexpr RegRoot cu = RegRoot::CurrentUser;
    const char* key = kSuiteOptionsKey;
    // Created first so that the value checks and writes below have a key to work in.
    s.createKey(cu, key);
    options_.SetLoading(true);
    // Clears the loading flag if anything below throws before the guard is dismissed.
    auto done = qScopeGuard([this] { options_.SetLoading(false); });

    // Hotkeys: every record back to its default; a missing value, or one an
    // older version left in another form than text, gets the default text.
    for (int i = 0; i < kHotKeyCount; ++i) {
        const auto& info = kHotKeys[static_cast<std::size_t>(i)];
        // Each record starts at its default, so an action whose value is not read back below keeps
        // it.
        form_.HotKeys[static_cast<std::size_t>(i)] = DefaultHotKey(i);
        const RegType type = s.valueType(cu, key, info.ValueName);
        if (type != RegType::String) {
            if (type != RegType::None) s.deleteValue(cu, key, info.ValueName);
            s.writeString(cu, key, info.ValueName, HotKeyToText(DefaultHotKey(i)));
        }
    }

    // Both click actions are written only when OnSingleClick is absent; the double-click value is
    // written alongside it and has no check of its own.
    if (missing(s, "OnSingleClick")) {
        s.writeDWord(cu, key, "OnSingleClick", moSpellCheckClipBoard);
        s.writeDWord(cu, key, "OnDblCLick", moThesaurusClipBoard);
    }
    if (missing(s, "QuoteCharacters")) s.writeString(cu, key, "QuoteCharacters", ">");
    if (missing(s, "IgnorePrefix")) s.writeString(cu, key, "IgnorePrefix", "'");
    if (missing(s, "IgnoreSuffix")) s.writeString(cu, key, "IgnoreSuffix", "';'s;.");
    if (missing(s, "SilentSpellMode")) s.writeBool(cu, key, "SilentSpellMode", false);
    if (missing(s, "SpellViewerAlwaysOnTop")) s.writeBool(cu, key, "SpellViewerAlwaysOnTop", false);
    form_.SpellViewerAlwaysOnTop = readNumber(s, "SpellViewerAlwaysOnTop").value_or(0) != 0;
    form_.chkSpellViewerAlwaysOnTop->setChecked(form_.SpellViewerAlwaysOnTop);
    if (missing(s, "WMCopyMode")) s.writeBool(cu, key, "WMCopyMode", false);
    form_.WMCopyMode = readNumber(s, "WMCopyMode").value_or(0) != 0;
    // The box shows the opposite of WMCopyMode: checked means the mode is off.
    form_.chkCompatibilityMode->setChecked(!form_.WMCopyMode);
    if (missing(s, "ShowSmartBarOnOpen")) s.writeBool(cu, key, "ShowSmartBarOnOpen", true);
    // Defaults to on, which matches what was just written when the value was missing.
    form_.ShowSmartBarOnOpen = readNumber(s, "ShowSmartBarOnOpen").value_or(1) != 0;
    form_.chkShowSmartBar->setChecked(form_.ShowSmartBarOnOpen);

    form_.OnSingleClick = static_cast<int>(readNumber(s, "OnSingleClick").value_or(moNoAction));
    form_.OnDblClick = static_cast<int>(readNumber(s, "OnDblCLick").value_or(moNoAction));
    // Runs only after both click fields have been set.
    options_.SelectClickCodes();
    form_.edtQuoteCharacter->setText(QString::fromStdString(s.readString(cu, key, "QuoteCharacters").value_or(">")));

    // A second pass: the first one left every value as text, so each is now parsed and shown in
    // the options window, and all ten are registered together afterwards.
    for (int i = 0; i < kHotKeyCount; ++i) {
        const auto& info = kHotKeys[static_cast<std::size_t>(i)];
        if (auto text = s.readString(cu, key, info.ValueName))
            form_.HotKeys[static_cast<std::size_t>(i)] = TextToHotKey(*text);
        options_.ShowHotKey(i, form_.HotKeys[static_cast<std::size_t>(i)]);
    }
    form_.RegisterHotKeys();
    // The guard is dismissed and the flag cleared by hand, so silent mode and auto-run below are
    // read with loading already off.
    done.dismiss();
    options_.SetLoading(false);

    form_.SilentSpellMode = readNumber(s, "SilentSpellMode").value_or(0) != 0;
    form_.chkSilentSpellMode->setChecked(form_.SilentSpellMode);
    // Auto-run is judged for this executable's path rather than read from the options key.
    form_.AutoRun = IsAutoRunEnabled(s, QCoreApplication::applicationFilePath().toStdString());
    form_.chkAutoRun->setChecked(form_.AutoRun);
}

void THubSettings::Save() {
    SettingsStore& s = store_;
    constexpr RegRoot cu = RegRoot::CurrentUser;
    const char* key = kSuiteOptionsKey;
    // Registers from form_.HotKeys as they stand, before anything is written.
    form_.RegisterHotKeys();

    // An empty selection (index -1) saves moNoAction; otherwise the item's data is the action
    // code.
    form_.OnSingleClick = form_.cboSingle->currentIndex() >= 0 ? form_.cboSingle->currentData().toInt() : moNoAction;
    form_.OnDblClick = form_.cboDouble->currentIndex() >= 0 ? form_.cboDouble->currentData().toInt() : moNoAction;
    // Codes go out as unsigned 32 bits, and readNumber's signed cast brings a negative one back
    // unchanged: -1 becomes 0xFFFFFFFF and reads back as -1.
    s.writeDWord(cu, key, "OnSingleClick", static_cast<std::uint32_t>(form_.OnSingleClick));
    s.writeDWord(cu, key, "OnDblCLick", static_cast<std::uint32_t>(form_.OnDblClick));
    for (int i = 0; i < kHotKeyCount; ++i)
        s.writeString(cu, key, kHotKeys[static_cast<std::size_t>(i)].ValueName,
                      HotKeyToText(form_.HotKeys[static_cast<std::size_t>(i)]));

    form_.SilentSpellMode = form_.chkSilentSpellMode->isChecked();
    form_.SpellViewerAlwaysOnTop = form_.chkSpellViewerAlwaysOnTop->isChecked();
    form_.WMCopyMode = !form_.chkCompatibilityMode->isChecked();
    form_.ShowSmartBarOnOpen = form_.chkShowSmartBar->isChecked();
    s.writeBool(cu, key, "SilentSpellMode", form_.SilentSpellMode);
    s.writeBool(cu, key, "SpellViewerAlwaysOnTop", form_.SpellViewerAlwaysOnTop);
    s.writeBool(cu, key, "WMCopyMode", form_.WMCopyMode);
    s.writeBool(cu, key, "ShowSmartBarOnOpen", form_.ShowSmartBarOnOpen);
    // The page shows the suite's quote characters, so it edits them too.
    s.writeString(cu, key, "QuoteCharacters", form_.edtQuoteCharacter->text().toStdString());

    const std::string executable = QCoreApplication::applicationFilePath().toStdString();
    form_.AutoRun = form_.chkAutoRun->isChecked();
    // Switched by creating or deleting the startup shortcut named kAutoRunName.
    if (form_.AutoRun)
        CreateStartupShortcut(kAutoRunName, executable);
    else
        DeleteStartupShortcut(kAutoRunName);
}

void THubSettings::Refresh() {
    // Only auto-run, the click selections and silent mode are refreshed; the hotkeys and the other
    // boxes keep what the window holds.
    form_.AutoRun = IsAutoRunEnabled(store_, QCoreApplication::applicationFilePath().toStdString());
    form_.chkAutoRun->setChecked(form_.AutoRun);
    options_.SelectClickCodes();
    form_.SilentSpellMode = readNumber(store_, "SilentSpellMode").value_or(0) != 0;
    form_.chkSilentSpellMode->setChecked(form_.SilentSpellMode);
}

void THubSettings::EnableCompatibilityMode() {
    // The field, the box and the stored value change together; the box is checked because it shows
    // the inverse of WMCopyMode.
    form_.WMCopyMode = false;
    form_.chkCompatibilityMode->setChecked(true);
    store_.writeBool(RegRoot::CurrentUser, kSuiteOptionsKey, "WMCopyMode", false);
}

}  // namespace scrivona
