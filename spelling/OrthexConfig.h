// The spelling configuration of one engine: main dictionaries, used custom
// dictionaries and the active one, used Word dictionaries, spelling options,
// extra dictionary folders, the dialog's place and the host's own values.
//
// It loads lazily (every getter loads first), applies every change to the
// engine at once (ApplyConfiguration), and writes back at the engine's save
// points: to an INI file, to the settings store, or through the engine's
// callbacks, as the engine's ConfigStorage says. All values are strings;
// lists are a "<key>_count" value and numbered "<key>_<i>" items.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "spelling/CustomDictionarySet.h"
#include "spelling/SpellTypes.h"

namespace scrivona {

class TOrthexSpell3Base;
class TIniFile;
class RegIniFile;

class TOrthexConfig : public TCustomDictionaryConfig {
public:
    // Storage value names.
    static constexpr const char* kFirstRun = "_FirstRun";
    static constexpr const char* kMain = "_Main";
    static constexpr const char* kCustom = "_Custom";
    static constexpr const char* kMSWordCustom = "_MSWordCustom";
    static constexpr const char* kActiveCustom = "_ActiveCustom";
    static constexpr const char* kDialogX = "_DialogX";
    static constexpr const char* kDialogY = "_DialogY";
    static constexpr const char* kNewPaths = "_NewPaths";
    static constexpr const char* kUserData = "_UserData";
    static constexpr const char* kUserPrefix = "User_";
    // The value name of an option ("_soUpcase").
    static const char* OptionKey(TSpellOption Option);

    explicit TOrthexConfig(TOrthexSpell3Base& Owner);
    // Saves pending changes.
    ~TOrthexConfig() override;
    TOrthexConfig(const TOrthexConfig&) = delete;
    TOrthexConfig& operator=(const TOrthexConfig&) = delete;

    // ---- Operations in their fixed order
    // Ignores an unchanged name; adds a new name to the used custom list.
    void SetActiveCustom(const std::string& Name) override;
    // False saves (when modified) and unloads; true only marks loaded.
    virtual void SetLoaded(bool Value);
    virtual void SetOptions(TSpellOptions Value);
    virtual void SetDialogLeft(int X);
    virtual void SetDialogTop(int Y);
    virtual std::vector<std::string> MainDictionaries();
    std::vector<std::string> CustomDictionaries() override;
    std::vector<std::string> MSWordDictionariesUsed() override;
    // The active custom dictionary's name with its macros expanded.
    std::string ActiveCustom() override;
    virtual TSpellOptions Options();
    virtual int DialogLeft();
    virtual int DialogTop();
    // Sorted, without duplicates.
    virtual std::vector<std::string> ExtraFolders();
    // One of the four lists changed: apply with a reload.
    virtual void ListsChanged();
    // When loaded: mark modified and apply to the engine.
    virtual void Changed(bool Reload);
    // Reads or writes one list through the open storage.
    virtual void TransferList(const std::string& Key, std::vector<std::string>& List, bool Reading);
    virtual std::string ReadValue(const std::string& Key, const std::string& Default);
    // False when the storage refused the value (the rest of a save is dropped).
    virtual bool WriteValue(const std::string& Key, const std::string& Value);
    virtual void Load();
    virtual void EnsureLoaded();
    virtual std::string UserData(const std::string& Name);
    virtual void SetUserData(const std::string& Name, const std::string& Value);
    // The next load takes the defaults.
    virtual void ResetToDefaults();
    // Saves (when loaded) and loads again.
    virtual void Reload();
    // Writes everything when loaded and modified.
    virtual void Save();

    // ---- The lists, each applied with a reload when it differs
    void SetMainDictionaries(const std::vector<std::string>& Names);
    void SetCustomDictionaries(const std::vector<std::string>& Names) override;
    void SetMSWordDictionariesUsed(const std::vector<std::string>& Paths) override;
    void SetExtraFolders(const std::vector<std::string>& Folders);
    void AddExtraFolder(const std::string& Folder);

    bool Loaded() const { return FLoaded; }
    bool Modified() const { return FModified; }
    // The active custom name as stored (macros not expanded).
    const std::string& ActiveCustomName() const { return FActiveCustom; }

private:
    // Opens the storage of the engine's ConfigStorage (an INI file's folder
    // is created when missing).
    void OpenStorage();
    void CloseStorage();
    void SetSortedFolders(std::vector<std::string> Folders);
    void ApplyDefaults();
    void ReadAll();
    void WriteAll();
    void SetActiveCustomNoApply(const std::string& Name);

    TOrthexSpell3Base& FOwner;
    bool FLoaded = false;
    bool FModified = false;
    bool FResetRequested = false;

    std::vector<std::string> FMain, FCustom, FMSWord;
    std::string FActiveCustom;
    TSpellOptions FOptions;
    int FDialogLeft = -1;
    int FDialogTop = -1;
    std::vector<std::string> FExtraFolders;
    std::vector<std::string> FUserDataNames, FUserDataValues;

    // While loading or saving.
    TConfigStorage FStorageKind = TConfigStorage::csNone;
    std::string FStorageID;    // the expanded ConfigID: section or subkey
    std::string FStoragePath;  // the expanded file name or registry key
    std::unique_ptr<TIniFile> FIni;
    std::unique_ptr<RegIniFile> FRegistry;
    bool FWriteFailed = false;
};

}  // namespace scrivona
