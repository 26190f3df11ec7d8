/*
 * Holds a spell checker's configuration: dictionary lists, the active custom dictionary, option
 * flags, dialog position, extra folders and named user data. It moves that configuration to and
 * from the storage the owner chooses: an INI file, a settings store, callbacks, or none. Every
 * getter and setter first calls EnsureLoaded, which loads on first use. A setter that changes a
 * value calls Changed, which marks the configuration modified and makes the owner apply it, with a
 * reload for list changes. Storage is open only during Load or Save. A list is kept as a "_count"
 * key plus one key per item.
 */
#include "spelling/OrthexConfig.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/core/AsciiCase.h"
#include "platform/core/SettingsStore.h"
#include "spelling/CustomDictionaryFiles.h"
#include "spelling/IniFile.h"
#include "spelling/OrthexSpell.h"
#include "spelling/PathMacros.h"

namespace scrivona {

namespace {

// A stored list longer than this is damaged; only this many items are read,
// so a wild count cannot keep a load busy.
constexpr int kMaxListItems = 10000;

// The options in the order a save writes them.
constexpr TSpellOption kSaveOrder[] = {
    TSpellOption::soUpcase,   TSpellOption::soNumbers,       TSpellOption::soHTML,        TSpellOption::soInternet,
    TSpellOption::soQuoted,   TSpellOption::soAbbreviations, TSpellOption::soPrimaryOnly, TSpellOption::soRepeated,
    TSpellOption::soDUalCaps, TSpellOption::soLiveSpelling,  TSpellOption::soLiveCorrect, TSpellOption::soUser1,
    TSpellOption::soUser2,    TSpellOption::soUser3,         TSpellOption::soUser4,
};

// A decimal number with an optional sign and surrounding blanks.
std::optional<long long> parseNumber(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // std::from_chars accepts a leading '-' but not '+', so the plus is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Empty text, overflow and trailing characters give nullopt: " 42 " gives 42, while "4x" and
    // "" give nothing.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

int toCoordinate(const std::string& s) {
    const auto n = parseNumber(s);
    // Unparsable or out-of-range text gives -1, the same value ApplyDefaults uses for an unset
    // position.
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return -1;
    return static_cast<int>(*n);
}

}  // namespace

const char* TOrthexConfig::OptionKey(TSpellOption Option) {
    // Indexed by the option's enum value, so this order follows the enum; kSaveOrder sets only the
    // order of writing.
    static constexpr const char* kKeys[kSpellOptionCount] = {
        "_soLiveSpelling", "_soLiveCorrect", "_soUpcase",        "_soNumbers",     "_soHTML",
        "_soInternet",     "_soQuoted",      "_soAbbreviations", "_soPrimaryOnly", "_soRepeated",
        "_soDUalCaps",     "_soUser1",       "_soUser2",         "_soUser3",       "_soUser4",
    };
    const int i = static_cast<int>(Option);
    // An out-of-range option gets an empty key.
    return i >= 0 && i < kSpellOptionCount ? kKeys[i] : "";
}

TOrthexConfig::TOrthexConfig(TOrthexSpell3Base& Owner) : FOwner(Owner) {}

// Writes pending changes; Save does nothing unless the configuration is loaded and modified.
TOrthexConfig::~TOrthexConfig() { Save(); }

// ---------------------------------------------------------------------------
// Setters and getters

void TOrthexConfig::SetActiveCustom(const std::string& Name) {
    EnsureLoaded();
    // Compared with the stored name, which keeps its macros, whereas ActiveCustom returns the
    // expanded form.
    if (Name == FActiveCustom) return;
    SetActiveCustomNoApply(Name);
    Changed(true);
}

void TOrthexConfig::SetActiveCustomNoApply(const std::string& Name) {
    FActiveCustom = Name;
    if (Name.empty()) return;
    // A non-empty active name is added to FCustom unless an entry matches it by SameName. An empty
    // name clears the active dictionary and leaves the list alone.
    const bool listed = std::any_of(FCustom.begin(), FCustom.end(),
                                    [&](const std::string& n) { return TCustomDictionarySet::SameName(n, Name); });
    if (!listed) FCustom.push_back(Name);
}

void TOrthexConfig::SetLoaded(bool Value) {
    if (Value) {
        EnsureLoaded();
        return;
    }
    // Pending changes are saved before the flag drops, so the next access reloads from storage
    // without losing them.
    Save();
    FLoaded = false;
}

void TOrthexConfig::SetOptions(TSpellOptions Value) {
    EnsureLoaded();
    if (Value == FOptions) return;
    FOptions = Value;
    // Options and dialog position are applied without a reload, unlike list changes.
    Changed(false);
}

void TOrthexConfig::SetDialogLeft(int X) {
    EnsureLoaded();
    if (X == FDialogLeft) return;
    FDialogLeft = X;
    Changed(false);
}

void TOrthexConfig::SetDialogTop(int Y) {
    EnsureLoaded();
    if (Y == FDialogTop) return;
    FDialogTop = Y;
    Changed(false);
}

std::vector<std::string> TOrthexConfig::MainDictionaries() {
    EnsureLoaded();
    return FMain;
}

std::vector<std::string> TOrthexConfig::CustomDictionaries() {
    EnsureLoaded();
    return FCustom;
}

std::vector<std::string> TOrthexConfig::MSWordDictionariesUsed() {
    EnsureLoaded();
    return FMSWord;
}

std::string TOrthexConfig::ActiveCustom() {
    EnsureLoaded();
    // Only the getter expands; the stored value keeps its macros for saving.
    return FOwner.ExpandConfigID(FActiveCustom);
}

TSpellOptions TOrthexConfig::Options() {
    EnsureLoaded();
    return FOptions;
}

int TOrthexConfig::DialogLeft() {
    EnsureLoaded();
    return FDialogLeft;
}

int TOrthexConfig::DialogTop() {
    EnsureLoaded();
    return FDialogTop;
}

std::vector<std::string> TOrthexConfig::ExtraFolders() {
    EnsureLoaded();
    return FExtraFolders;
}

void TOrthexConfig::SetMainDictionaries(const std::vector<std::string>& Names) {
    EnsureLoaded();
    // Lists are compared element by element, so a mere reordering still counts as a change.
    if (Names == FMain) return;
    FMain = Names;
    ListsChanged();
}

void TOrthexConfig::SetCustomDictionaries(const std::vector<std::string>& Names) {
    EnsureLoaded();
    if (Names == FCustom) return;
    FCustom = Names;
    ListsChanged();
}

void TOrthexConfig::SetMSWordDictionariesUsed(const std::vector<std::string>& Paths) {
    EnsureLoaded();
    if (Paths == FMSWord) return;
    FMSWord = Paths;
    ListsChanged();
}

void TOrthexConfig::SetSortedFolders(std::vector<std::string> Folders) {
    // Sorted and made unique without regard to ASCII case, as the folder
    // list compares names; of folders differing only in case the first stays.
    Folders.erase(std::remove(Folders.begin(), Folders.end(), std::string()), Folders.end());
    std::stable_sort(Folders.begin(), Folders.end(),
                     [](const std::string& a, const std::string& b) { return compareNoCase(a, b) < 0; });
    Folders.erase(std::unique(Folders.begin(), Folders.end(),
                              [](const std::string& a, const std::string& b) { return equalsNoCase(a, b); }),
                  Folders.end());
    FExtraFolders = std::move(Folders);
}

void TOrthexConfig::SetExtraFolders(const std::vector<std::string>& Folders) {
    EnsureLoaded();
    const std::vector<std::string> old = FExtraFolders;
    SetSortedFolders(Folders);
    // Compared after normalising, so adding a folder that differs from a stored one only in case
    // causes no apply.
    if (FExtraFolders != old) ListsChanged();
}

void TOrthexConfig::AddExtraFolder(const std::string& Folder) {
    EnsureLoaded();
    std::vector<std::string> folders = FExtraFolders;
    folders.push_back(Folder);
    SetExtraFolders(folders);
}

void TOrthexConfig::ListsChanged() { Changed(true); }

void TOrthexConfig::Changed(bool Reload) {
    // Load sets FLoaded only at its end, so nothing is marked or applied while values are being
    // read.
    if (!FLoaded) return;
    FModified = true;
    FOwner.ApplyConfiguration(Reload);
}

std::string TOrthexConfig::UserData(const std::string& Name) {
    EnsureLoaded();
    // Names are unique, because ReadAll skips repeated names and SetUserData overwrites an
    // existing entry, so the first match is the only one.
    for (std::size_t i = 0; i < FUserDataNames.size(); ++i)
        if (FUserDataNames[i] == Name) return FUserDataValues[i];
    return {};
}

void TOrthexConfig::SetUserData(const std::string& Name, const std::string& Value) {
    EnsureLoaded();
    bool found = false;
    for (std::size_t i = 0; i < FUserDataNames.size(); ++i) {
        if (FUserDataNames[i] != Name) continue;
        FUserDataValues[i] = Value;
        found = true;
        break;
    }
    if (!found) {
        FUserDataNames.push_back(Name);
        FUserDataValues.push_back(Value);
    }
    // Marks the configuration modified even when the value is unchanged.
    Changed(false);
}

// ---------------------------------------------------------------------------
// Storage

void TOrthexConfig::OpenStorage() {
    // Any storage still open is flushed and released first.
    CloseStorage();
    FStorageKind = FOwner.ConfigStorage();
    // The expanded configuration ID names the section or key group that every read and write uses.
    FStorageID = FOwner.ExpandPathMacros(FOwner.ConfigID());
    // A write failure blocks writing only until the next open.
    FWriteFailed = false;
    switch (FStorageKind) {
        case TConfigStorage::csFile: {
            FStoragePath = WritableLocation(FOwner.ExpandPathMacros(FOwner.ConfigFilename()));
            // The file's folder is created before the INI object opens the file.
            customdict::makeDirectories(customdict::folderOf(FStoragePath));
            FIni = std::make_unique<TIniFile>(FStoragePath);
            break;
        }
        case TConfigStorage::csRegistry: {
            FStoragePath = FOwner.ExpandPathMacros(FOwner.ConfigRegistryKey());
            // An owner-supplied store replaces the per-user store.
            SettingsStore& store = FOwner.RegistryStore ? *FOwner.RegistryStore : SettingsStore::user();
            FRegistry = std::make_unique<RegIniFile>(store, FStoragePath);
            break;
        }
        case TConfigStorage::csCallback:
        case TConfigStorage::csNone: FStoragePath.clear(); break;
    }
}

void TOrthexConfig::CloseStorage() {
    if (FIni) FIni->UpdateFile();  // a failed write leaves the old file whole
    FIni.reset();
    FRegistry.reset();
}

std::string TOrthexConfig::ReadValue(const std::string& Key, const std::string& Default) {
    switch (FStorageKind) {
        // Without an open INI or registry object the default is returned.
        case TConfigStorage::csFile: return FIni ? FIni->ReadString(FStorageID, Key, Default) : Default;
        case TConfigStorage::csRegistry: return FRegistry ? FRegistry->readString(FStorageID, Key, Default) : Default;
        case TConfigStorage::csCallback: {
            std::string value = Default;
            // The callback receives the default and may overwrite `value`; without a callback the
            // default stands.
            if (FOwner.OnConfigReadString) FOwner.OnConfigReadString(FOwner, FStorageID, Key, Default, value);
            return value;
        }
        case TConfigStorage::csNone: break;
    }
    return Default;
}

bool TOrthexConfig::WriteValue(const std::string& Key, const std::string& Value) {
    // After one failed file write, the remaining writes of this open are skipped.
    if (FWriteFailed) return false;
    switch (FStorageKind) {
        case TConfigStorage::csFile:
            if (!FIni) return false;
            try {
                FIni->WriteString(FStorageID, Key, Value);
            } catch (const EIniFileError&) {
                // The file is closed with what was written so far.
                FWriteFailed = true;
                return false;
            }
            return true;
        case TConfigStorage::csRegistry: return FRegistry && FRegistry->writeString(FStorageID, Key, Value);
        case TConfigStorage::csCallback:
            if (FOwner.OnConfigWriteString) FOwner.OnConfigWriteString(FOwner, FStorageID, Key, Value);
            // Callback writes always count as successful.
            return true;
        case TConfigStorage::csNone: break;
    }
    return false;
}

void TOrthexConfig::TransferList(const std::string& Key, std::vector<std::string>& List, bool Reading) {
    if (Reading) {
        List.clear();
        // The default "-" never parses, so a missing count reads as zero items. Counts are clamped
        // to 0..10000, so "-3" reads nothing and "99999" reads 10000 keys.
        const auto count = parseNumber(ReadValue(Key + "_count", "-"));
        const long long n = count ? std::clamp<long long>(*count, 0, kMaxListItems) : 0;
        for (long long i = 0; i < n; ++i) {
            std::string item = ReadValue(Key + "_" + std::to_string(i), "");
            // Empty items are dropped, so the list read back may be shorter than its stored count.
            if (!item.empty()) List.push_back(std::move(item));
        }
        return;
    }
    WriteValue(Key + "_count", std::to_string(List.size()));
    for (std::size_t i = 0; i < List.size(); ++i) WriteValue(Key + "_" + std::to_string(i), List[i]);
}

// ---------------------------------------------------------------------------
// Load and save

void TOrthexConfig::ApplyDefaults() {
    FMain = FOwner.ConfigDefaultMain;
    FCustom = FOwner.ConfigDefaultCustom;
    FMSWord.clear();
    // The word processor's dictionaries are taken only when both owner flags are set.
    if (FOwner.ConfigUseMSWordCustom && FOwner.ConfigDefaultUseMSWordCustom) FMSWord = FOwner.MSWordDictionaries();
    FOptions = FOwner.ConfigDefaultOptions;
    FDialogLeft = -1;
    FDialogTop = -1;
    FExtraFolders.clear();
    // Needs FStorageID, so it runs after OpenStorage. The config ID is filled in first, then the
    // application and user names from the current macro values.
    std::string active = ReplaceFirstMacro(FOwner.ConfigDefaultActiveCustom, "%ConfigID%", FStorageID);
    const TPathMacroValues& macros = TPathMacroValues::Current();
    active = ReplaceFirstMacro(active, "%AppName%", macros.AppName);
    active = ReplaceFirstMacro(active, "%UserName%", macros.UserName);
    FActiveCustom = active;
}

void TOrthexConfig::ReadAll() {
    TransferList(kMain, FMain, true);
    TransferList(kCustom, FCustom, true);
    TransferList(kMSWordCustom, FMSWord, true);
    FActiveCustom = ReadValue(kActiveCustom, "");
    TSpellOptions options;
    for (int bit = 0; bit < kSpellOptionCount; ++bit) {
        const auto option = static_cast<TSpellOption>(bit);
        // An option is on only when its value is exactly "+"; a missing key reads "-".
        options.Set(option, ReadValue(OptionKey(option), "-") == "+");
    }
    FOptions = options;
    FDialogLeft = toCoordinate(ReadValue(kDialogX, "-1"));
    FDialogTop = toCoordinate(ReadValue(kDialogY, "-1"));
    std::vector<std::string> folders;
    TransferList(kNewPaths, folders, true);
    // Folders are normalised the same way SetExtraFolders does it.
    SetSortedFolders(std::move(folders));
    std::vector<std::string> names;
    TransferList(kUserData, names, true);
    FUserDataNames.clear();
    FUserDataValues.clear();
    for (const std::string& name : names) {
        // Of repeated names, the first is kept together with its value.
        if (std::find(FUserDataNames.begin(), FUserDataNames.end(), name) != FUserDataNames.end()) continue;
        FUserDataNames.push_back(name);
        FUserDataValues.push_back(ReadValue(kUserPrefix + name, ""));
    }
}

void TOrthexConfig::Load() {
    FLoaded = false;
    OpenStorage();
    // A missing first-run key (read as "-") or a pending reset loads defaults instead of stored
    // values. WriteAll stores "+" there.
    const bool firstRun = ReadValue(kFirstRun, "-") == "-" || FResetRequested;
    FResetRequested = false;
    if (firstRun)
        ApplyDefaults();
    else
        ReadAll();
    // Puts the active custom dictionary, whether read or defaulted, into FCustom if it is not
    // listed.
    SetActiveCustomNoApply(FActiveCustom);
    // Storage is closed before the owner's callbacks run.
    CloseStorage();
    FLoaded = true;
    FModified = false;
    if (FOwner.OnConfigLoaded) FOwner.OnConfigLoaded(FOwner);
    // Applying marks the configuration modified, so it is written back at the
    // next save point even when nothing changed (after a first run this
    // writes "_FirstRun").
    Changed(true);
}

void TOrthexConfig::EnsureLoaded() {
    if (!FLoaded) Load();
}

void TOrthexConfig::WriteAll() {
    WriteValue(kFirstRun, "+");
    TransferList(kMain, FMain, false);
    TransferList(kCustom, FCustom, false);
    TransferList(kMSWordCustom, FMSWord, false);
    WriteValue(kActiveCustom, FActiveCustom);
    // Options are written in kSaveOrder, not enum order.
    for (TSpellOption option : kSaveOrder) WriteValue(OptionKey(option), FOptions.Contains(option) ? "+" : "-");
    WriteValue(kDialogX, std::to_string(FDialogLeft));
    WriteValue(kDialogY, std::to_string(FDialogTop));
    TransferList(kNewPaths, FExtraFolders, false);
    TransferList(kUserData, FUserDataNames, false);
    for (std::size_t i = 0; i < FUserDataNames.size(); ++i)
        if (!FUserDataValues[i].empty()) WriteValue(kUserPrefix + FUserDataNames[i], FUserDataValues[i]);
}

void TOrthexConfig::Save() {
    if (!FModified || !FLoaded) return;
    OpenStorage();
    // With no storage nothing is written, but the modified flag is still cleared.
    if (FStorageKind != TConfigStorage::csNone) WriteAll();
    FModified = false;
    CloseStorage();
    // Fires even when nothing was written or a file write failed.
    if (FOwner.OnConfigSaved) FOwner.OnConfigSaved(FOwner);
}

void TOrthexConfig::ResetToDefaults() {
    // Load treats the flag as a first run and clears it. When not loaded, Reload does nothing and
    // the flag waits for the next Load.
    FResetRequested = true;
    Reload();
}

void TOrthexConfig::Reload() {
    if (!FLoaded) return;
    // Pending changes are saved before rereading, so reloading does not discard them.
    Save();
    Load();
}

}  // namespace scrivona
