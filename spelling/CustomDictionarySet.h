// The spelling engine's set of user dictionaries: the active one (where Add
// and Auto-Correct write), the other used ones, the used Word word lists
// (memory-only copies) and the ignore-all list; and the operations that find,
// create, delete and rename dictionary files in the dictionary folders.
//
// Which dictionaries are used lives in the spelling configuration, reached
// through TCustomDictionaryConfig. Changing it through that interface is how
// the operations here change the set: the owner reacts to the change (the
// engine reloads its dictionaries, which calls Rebuild()).
#pragma once

#include "CustomDictionary.h"

#include "platform/core/CodePage.h"
#include "platform/core/SettingsStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scrivona {

// The part of the spelling configuration the set reads and changes. Names are
// bare file names (found in the dictionary folders) or paths.
class TCustomDictionaryConfig {
public:
    virtual ~TCustomDictionaryConfig() = default;
    // The used custom dictionaries, the active one among them.
    virtual std::vector<std::string> CustomDictionaries() = 0;
    virtual void SetCustomDictionaries(const std::vector<std::string>& names) = 0;
    // The active custom dictionary's name, macros expanded; empty for none.
    virtual std::string ActiveCustom() = 0;
    virtual void SetActiveCustom(const std::string& name) = 0;
    // The used Word dictionaries, by path.
    virtual std::vector<std::string> MSWordDictionariesUsed() = 0;
    virtual void SetMSWordDictionariesUsed(const std::vector<std::string>& paths) = 0;
};

// A configuration kept in memory, for hosts without a stored configuration.
// OnChanged runs after every change that differs from the current value.
class TCustomDictionaryListConfig : public TCustomDictionaryConfig {
public:
    std::function<void()> OnChanged;

    std::vector<std::string> CustomDictionaries() override { return FCustom; }
    void SetCustomDictionaries(const std::vector<std::string>& names) override { Change(FCustom, names); }
    std::string ActiveCustom() override { return FActive; }
    void SetActiveCustom(const std::string& name) override { Change(FActive, name); }
    std::vector<std::string> MSWordDictionariesUsed() override { return FMSWord; }
    void SetMSWordDictionariesUsed(const std::vector<std::string>& paths) override { Change(FMSWord, paths); }

private:
    template <typename T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        if (OnChanged) OnChanged();
    }
    std::vector<std::string> FCustom, FMSWord;
    std::string FActive;
};

class TCustomDictionarySet {
public:
    // Where Word keeps its list of custom dictionaries, values "1", "2", ...
    static constexpr const char* kMSWordDictionariesKey =
        "Software\\Microsoft\\Shared Tools\\Proofing Tools\\Custom Dictionaries";
    static constexpr const char* kExtension = ".qxu";

    // Lets the host supply the object for a dictionary (a descendant class);
    // a plain TCustomDictionary is made when it leaves `dictionary` empty.
    using TCreateCustomDictionaryEvent =
        std::function<void(TCustomDictionarySet& sender, std::unique_ptr<TCustomDictionary>& dictionary)>;
    // Reads a string value of the settings store.
    using TRegistryStringReader =
        std::function<std::optional<std::string>(RegRoot root, const std::string& key, const std::string& name)>;
    // Expands the path macros of a dictionary name or folder.
    using TNameExpander = std::function<std::string(const std::string&)>;

    explicit TCustomDictionarySet(TCustomDictionaryConfig& config);
    ~TCustomDictionarySet();
    TCustomDictionarySet(const TCustomDictionarySet&) = delete;
    TCustomDictionarySet& operator=(const TCustomDictionarySet&) = delete;

    // ---- Set up by the owner
    TCreateCustomDictionaryEvent OnCreateCustomDictionary;
    // Identity when unset.
    TNameExpander ExpandName;
    // The settings store's string reads; SettingsStore::user() when unset.
    TRegistryStringReader ReadRegistryString;
    // The code page Word word lists in UTF-8 or UTF-16 are converted to.
    CodePage MSWordCodePage = CodePage::Windows1252;
    // Where the suite's starting contents of user dictionaries lie (the
    // default auto-correct list): a dictionary created because it is found in
    // no dictionary folder starts as a copy of the file of the same name here.
    // The program's "defaults" folder unless set; empty for none.
    std::optional<std::string> DefaultsFolder;

    // The dictionary folders in search order, macros allowed (the engine's
    // configured folders followed by the extra ones). Drops the caches.
    void SetDictionaryDirectories(std::vector<std::string> directories);
    const std::vector<std::string>& ConfiguredDirectories() const { return FDirectories; }
    // The folders searched, expanded. With none configured, the program's data
    // folders. The program folder is followed by the user's writable data
    // folder when that differs (the program folder is not writable).
    std::vector<std::string> DictionaryDirectories() const;
    // The folder where a dictionary not found in any folder is created: the
    // first folder, or the writable data folder in place of a program folder
    // that cannot be written.
    std::string NewDictionaryDirectory() const;
    // Forgets the lists of available dictionaries and of Word dictionaries.
    void DropCaches();

    // ---- Operations on dictionary files
    // An inactive dictionary attached to the file for `name`: a bare name is
    // looked for in the dictionary folders (whatever its case) and is new in
    // NewDictionaryDirectory() when absent (a copy of the file of that name in
    // DefaultsFolder, if there is one); a path is used as it is. Open
    // dictionaries of the set with that file are saved first, so the new
    // object reads their latest state. Nothing when the file is not a user
    // dictionary or can be neither read nor created.
    std::unique_ptr<TCustomDictionary> OpenCustomDictionary(const std::string& name);
    // A memory-only dictionary of the words (one a line) of a Word word list;
    // nothing when the file cannot be read.
    std::unique_ptr<TCustomDictionary> OpenMSWordDictionary(const std::string& path);
    void SetCustomDictionaryUsed(const std::string& name, bool use);
    void SetMSWordDictionaryUsed(const std::string& path, bool use);
    // Creates an empty dictionary file for the name part of `name` with the
    // extension ".qxu" (kept as it is when it exists) and marks it used.
    // False when no file could be made.
    bool NewCustomDictionary(const std::string& name);
    // Marks the dictionary unused and deletes its file.
    bool DeleteCustomDictionary(const std::string& name);
    // Renames a dictionary within its folder; `newName` is reduced to its
    // name part with the extension ".qxu". False, and nothing changed, when
    // the names are the same, the old one is not available, or a file of the
    // new name exists or cannot be created.
    bool RenameCustomDictionary(const std::string& oldName, const std::string& newName);
    // The ".qxu" files of the dictionary folders by file name (the first
    // folder holding a name wins), with the active dictionary's name on top
    // when absent. Cached until a dictionary is created, deleted or renamed.
    const std::vector<std::string>& AvailableCustomDictionaries();
    // Word's custom dictionaries listed in the settings store that exist.
    // Cached after the first call.
    const std::vector<std::string>& MSWordDictionaries();

    // ---- The open set
    // Reopens the set from the configuration: the used custom dictionaries
    // but the active one, the used Word dictionaries, and a fresh object for
    // the active one. Objects replaced are saved as they go.
    void Rebuild();
    // Deactivates the file-backed dictionaries, which saves their changes
    // (done at the end of a check).
    void Release();
    // Saves the file-backed dictionaries and keeps them loaded.
    void SaveAll();
    // Frees every dictionary of the set (saving them) but the ignore-all list.
    void Close();

    TCustomDictionary* ActiveCustomDictionary() const { return FActive.get(); }
    const std::vector<std::unique_ptr<TCustomDictionary>>& OtherCustomDictionaries() const { return FOthers; }
    const std::vector<std::unique_ptr<TCustomDictionary>>& UsedMSWordDictionaries() const { return FMSWord; }
    // Ignore All and Change All: memory-only, lives as long as the set.
    TCustomDictionary& IgnoreAllList() { return *FIgnoreAll; }

    // True when two dictionary names denote the same dictionary: bare names
    // compare without regard to ASCII case (files are found that way), paths
    // exactly.
    static bool SameName(const std::string& a, const std::string& b);
    // The name part of `name` with its extension replaced by ".qxu"; empty
    // when nothing of a name is left.
    static std::string DictionaryFileName(const std::string& name);

private:
    std::string Expand(const std::string& name) const;
    // Writes the starting contents of the new dictionary `name` at `path`.
    void SeedFromDefaults(const std::string& name, const std::string& path) const;
    // The dictionaries of the set that are attached to `path`.
    std::vector<TCustomDictionary*> OpenWithFile(const std::string& path) const;
    // Drops the set's objects attached to `path` without saving them.
    void DiscardWithFile(const std::string& path);

    TCustomDictionaryConfig& FConfig;
    std::vector<std::string> FDirectories;
    std::unique_ptr<TCustomDictionary> FActive;
    std::vector<std::unique_ptr<TCustomDictionary>> FOthers;
    std::vector<std::unique_ptr<TCustomDictionary>> FMSWord;
    std::unique_ptr<TCustomDictionary> FIgnoreAll;
    std::optional<std::vector<std::string>> FAvailableCache;
    std::optional<std::vector<std::string>> FMSWordCache;
    // Lets siblings of the host's dictionaries ask the creation event while
    // the set lives (they may outlive it).
    std::shared_ptr<TCustomDictionarySet*> FSelf;
};

}  // namespace scrivona
