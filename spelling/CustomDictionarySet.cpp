/*
 * Manages the user dictionaries that a host uses. It finds their folders and resolves a name to a
 * file, matching case-insensitively and seeding a new file from a defaults folder. It keeps the
 * active dictionary, the other used ones and Word word lists open, and it creates, deletes and
 * renames dictionary files. The used names, the active name and the Word lists in use live in
 * FConfig, while the folder listing and the Word list paths are cached until DropCaches or an
 * operation that changes them. Before a file is attached to a new object, every open object on
 * that file saves, so the new object loads their changes. Objects are freed through
 * FreeCustomDictionary, so each one saves through its own class.
 */
#include "CustomDictionarySet.h"

#include "CustomDictionaryFiles.h"

#include "platform/core/AsciiCase.h"
#include "platform/core/Paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

namespace scrivona {

namespace {

// A name with a slash is taken as a path; without one, it is a bare file name looked up in the
// dictionary folders.
bool hasSlash(const std::string& s) { return s.find('/') != std::string::npos; }

// The size check keeps "/" itself intact.
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Matches through SameName: bare names compare without case, while paths must match byte for byte.
template <typename List>
auto findName(List& list, const std::string& name) {
    return std::find_if(list.begin(), list.end(),
                        [&](const std::string& item) { return TCustomDictionarySet::SameName(item, name); });
}

// The text of a Word word list in the engine's code page. Word writes its
// lists in UTF-16 with a byte-order mark; older lists are in the code page.
std::string wordListText(const std::string& raw, CodePage cp) {
    // The byte-order mark is dropped before conversion to the code page. Text without a recognised
    // mark is returned as it is, taken to be in the code page already.
    if (raw.size() >= 2 && static_cast<unsigned char>(raw[0]) == 0xFF && static_cast<unsigned char>(raw[1]) == 0xFE)
        return fromUtf8(utf16ToUtf8(std::string_view(raw).substr(2), false), cp);
    if (raw.size() >= 2 && static_cast<unsigned char>(raw[0]) == 0xFE && static_cast<unsigned char>(raw[1]) == 0xFF)
        return fromUtf8(utf16ToUtf8(std::string_view(raw).substr(2), true), cp);
    if (raw.size() >= 3 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) return fromUtf8(std::string_view(raw).substr(3), cp);
    return raw;
}

// Each object is freed through FreeCustomDictionary, so it saves as its own class does; the
// emptied slots are then cleared.
void freeAll(std::vector<std::unique_ptr<TCustomDictionary>>& dictionaries) {
    for (auto& d : dictionaries) FreeCustomDictionary(d);
    dictionaries.clear();
}

}  // namespace

// FSelf is shared with the MakeSibling closures through weak pointers. Once the set is destroyed,
// those closures find no set and make no object.
TCustomDictionarySet::TCustomDictionarySet(TCustomDictionaryConfig& config)
    : FConfig(config),
      FIgnoreAll(std::make_unique<TCustomDictionary>()),
      FSelf(std::make_shared<TCustomDictionarySet*>(this)) {
    // The ignore-all list has no file attached; it is only activated here.
    FIgnoreAll->SetActive(true);
}

TCustomDictionarySet::~TCustomDictionarySet() { Close(); }

// Example: "Custom.qxu" and "custom.QXU" are the same name, but "/a/x.qxu" and "/a/X.qxu" are not.
bool TCustomDictionarySet::SameName(const std::string& a, const std::string& b) {
    if (hasSlash(a) || hasSlash(b)) return a == b;
    return equalsNoCase(a, b);
}

// Keeps the name part, drops everything from its last dot and appends kExtension. Example: "/d/My
// List.dic" gives "My List" plus kExtension, while ".hidden" leaves nothing and gives an empty
// name.
std::string TCustomDictionarySet::DictionaryFileName(const std::string& name) {
    std::string file = customdict::namePart(name);
    const auto dot = file.rfind('.');
    if (dot != std::string::npos) file.erase(dot);
    if (file.empty()) return {};
    return file + kExtension;
}

std::string TCustomDictionarySet::Expand(const std::string& name) const { return ExpandName ? ExpandName(name) : name; }

// ---------------------------------------------------------------------------
// Folders

void TCustomDictionarySet::SetDictionaryDirectories(std::vector<std::string> directories) {
    // Both cached lists depend on the folders, so they are dropped.
    FDirectories = std::move(directories);
    DropCaches();
}

// Without configured folders, dataFolders() is used. Configured folders are expanded and lose
// trailing slashes; empty ones are dropped and the first of any duplicates is kept.
std::vector<std::string> TCustomDictionarySet::DictionaryDirectories() const {
    std::vector<std::string> expanded;
    if (FDirectories.empty()) {
        expanded = dataFolders();
    } else {
        for (const auto& d : FDirectories) {
            std::string e = withoutTrailingSlash(Expand(d));
            if (!e.empty()) expanded.push_back(std::move(e));
        }
    }
    // The program folder stands for the place of files written beside the
    // programs: when it cannot be written, that place is the user's data folder.
    const std::string program = programFolder();
    std::vector<std::string> out;
    for (const auto& d : expanded) {
        if (std::find(out.begin(), out.end(), d) == out.end()) out.push_back(d);
        // The writable data folder is inserted right after the program folder. Example:
        // ["/opt/app", "/x"] with program folder "/opt/app" gives ["/opt/app", writable, "/x"].
        if (d == program) {
            const std::string writable = writableDataFolder();
            if (std::find(out.begin(), out.end(), writable) == out.end()) out.push_back(writable);
        }
    }
    return out;
}

// A new file is never placed in the program folder; when that folder comes first, the writable
// data folder takes its place.
std::string TCustomDictionarySet::NewDictionaryDirectory() const {
    const std::vector<std::string> dirs = DictionaryDirectories();
    if (dirs.empty()) return {};
    return dirs.front() == programFolder() ? writableDataFolder() : dirs.front();
}

void TCustomDictionarySet::DropCaches() {
    FAvailableCache.reset();
    FMSWordCache.reset();
}

// ---------------------------------------------------------------------------
// Opening

std::vector<TCustomDictionary*> TCustomDictionarySet::OpenWithFile(const std::string& path) const {
    // Matches exact file names, not SameName. Word lists have no file attached and are never
    // returned.
    std::vector<TCustomDictionary*> out;
    if (FActive && FActive->FileName() == path) out.push_back(FActive.get());
    for (const auto& d : FOthers)
        if (d && d->FileName() == path) out.push_back(d.get());
    return out;
}

void TCustomDictionarySet::DiscardWithFile(const std::string& path) {
    auto discard = [&](std::unique_ptr<TCustomDictionary>& d) {
        if (d && d->FileName() == path) {
            d->Clear();  // drops pending changes, so freeing it writes nothing
            FreeCustomDictionary(d);
        }
    };
    discard(FActive);
    for (auto& d : FOthers) discard(d);
    // Freeing leaves null slots in FOthers, which are removed here; FActive simply becomes null.
    FOthers.erase(std::remove(FOthers.begin(), FOthers.end(), nullptr), FOthers.end());
}

std::unique_ptr<TCustomDictionary> TCustomDictionarySet::OpenCustomDictionary(const std::string& name) {
    std::unique_ptr<TCustomDictionary> dictionary;
    // The host may supply an object of its own class through the event; otherwise a
    // TCustomDictionary is made.
    if (OnCreateCustomDictionary) OnCreateCustomDictionary(*this, dictionary);
    if (!dictionary) {
        dictionary = std::make_unique<TCustomDictionary>();
    } else if (!dictionary->MakeSibling) {
        // A sibling (made to merge on save) is asked of the event too, so
        // that it is of the host's class.
        dictionary->MakeSibling = [self = std::weak_ptr<TCustomDictionarySet*>(FSelf)] {
            std::unique_ptr<TCustomDictionary> sibling;
            if (const auto set = self.lock(); set && (*set)->OnCreateCustomDictionary)
                (*set)->OnCreateCustomDictionary(**set, sibling);
            return sibling;
        };
    }

    const std::string expanded = Expand(name);
    if (expanded.empty()) return nullptr;
    std::string path;
    // For a bare name, each folder is searched in order (being created if missing), and the first
    // case-insensitive match wins.
    if (!hasSlash(expanded)) {
        for (const auto& dir : DictionaryDirectories()) {
            customdict::makeDirectories(dir);
            if (auto found = findFileNoCase(dir, expanded)) {
                path = *found;
                break;
            }
        }
        // With no match, the file goes to NewDictionaryDirectory and is copied from a defaults
        // file of the same name when there is one.
        if (path.empty()) {
            const std::string dir = NewDictionaryDirectory();
            if (dir.empty()) return nullptr;
            customdict::makeDirectories(dir);
            path = joinPath(dir, expanded);
            SeedFromDefaults(expanded, path);
        }
    } else {
        path = expanded;
        customdict::makeDirectories(customdict::folderOf(path));
    }

    // Objects already on this file save first, so the object attached next loads their pending
    // changes.
    for (TCustomDictionary* open : OpenWithFile(path)) open->Save();

    dictionary->AttachFile(path);
    // AttachFile leaves FileName unchanged when the file can neither be read nor created, or lacks
    // the banner; the comparison detects that.
    if (dictionary->FileName() != path) return nullptr;
    return dictionary;
}

void TCustomDictionarySet::SeedFromDefaults(const std::string& name, const std::string& path) const {
    // DefaultsFolder, when set, overrides the "defaults" folder beside the program.
    const std::string folder = DefaultsFolder ? *DefaultsFolder : joinPath(programFolder(), "defaults");
    if (folder.empty()) return;
    const auto seed = findFileNoCase(folder, name);
    if (!seed) return;
    std::ifstream in(*seed, std::ios::binary);
    // Only the size and the banner are checked, not the body. The copy goes through replaceFile,
    // so a reader never sees it half-written.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Only a whole user dictionary is copied; a damaged seed leaves the new
    // dictionary empty, as it would be without one.
    if (!in.bad() && bytes.size() >= TCustomDictionary::kEmptyFileSize &&
        std::equal(TCustomDictionary::Banner().begin(), TCustomDictionary::Banner().end(), bytes.begin()))
        customdict::replaceFile(path, bytes);
}

// A Word list is loaded into an active object with no file, one word per line.
std::unique_ptr<TCustomDictionary> TCustomDictionarySet::OpenMSWordDictionary(const std::string& path) {
    if (!fileExists(path)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return nullptr;
    const std::string text = wordListText(raw, MSWordCodePage);

    auto dictionary = std::make_unique<TCustomDictionary>();
    dictionary->SetActive(true);
    // Lines end in CR LF, LF or CR alone (older Word lists).
    std::size_t start = 0;
    // `<=` also reads the part after the last line break. Example "a\r\nb": "a" ends at 1, CR LF
    // moves end to 2 and start to 3; then "b" ends at 4, start becomes 5 and the loop stops.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        dictionary->AddWord(
            std::string_view(text).substr(start, end - start));  // empty, repeated and over-long lines are refused
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    // The words only loaded the list, so the object does not count as changed.
    dictionary->SetModified(false);
    return dictionary;
}

// ---------------------------------------------------------------------------
// Use, creation, deletion, renaming

void TCustomDictionarySet::SetCustomDictionaryUsed(const std::string& name, bool use) {
    // When a removed name was active, the first remaining name becomes active, or none when the
    // list is empty. A name is added only when OpenCustomDictionary succeeds, which also creates
    // folders and may seed the file.
    std::vector<std::string> used = FConfig.CustomDictionaries();
    const auto it = findName(used, name);
    if (it != used.end() && !use) {
        const bool wasActive = SameName(FConfig.ActiveCustom(), *it);
        used.erase(it);
        FConfig.SetCustomDictionaries(used);
        if (wasActive) FConfig.SetActiveCustom(used.empty() ? std::string() : used.front());
    } else if (it == used.end() && use) {
        if (!OpenCustomDictionary(name)) return;
        used.push_back(name);
        FConfig.SetCustomDictionaries(used);
    }
}

// Word lists are matched by exact path and added only when the file exists.
void TCustomDictionarySet::SetMSWordDictionaryUsed(const std::string& path, bool use) {
    std::vector<std::string> used = FConfig.MSWordDictionariesUsed();
    const auto it = std::find(used.begin(), used.end(), path);
    if (it != used.end() && !use) {
        used.erase(it);
        FConfig.SetMSWordDictionariesUsed(used);
    } else if (it == used.end() && use && fileExists(path)) {
        used.push_back(path);
        FConfig.SetMSWordDictionariesUsed(used);
    }
}

// DictionaryFileName keeps only a name part, so a new dictionary is always found through the
// folders.
bool TCustomDictionarySet::NewCustomDictionary(const std::string& name) {
    const std::string file = DictionaryFileName(name);
    if (file.empty()) return false;
    std::unique_ptr<TCustomDictionary> dictionary = OpenCustomDictionary(file);
    if (!dictionary) return false;
    // Saved while inactive, it merges into a file that exists and writes an
    // empty dictionary where none does.
    dictionary->SetModified(true);
    // Success needs both a successful save and a file on disk afterwards.
    const bool saved = dictionary->Save() && fileExists(dictionary->FileName());
    FreeCustomDictionary(dictionary);
    FAvailableCache.reset();
    if (!saved) return false;
    std::vector<std::string> used = FConfig.CustomDictionaries();
    if (findName(used, file) == used.end()) {
        used.push_back(file);
        FConfig.SetCustomDictionaries(used);
    }
    return true;
}

// The name leaves the used list first; the dictionary is then opened only to learn its path, and
// opening saves the objects on that file.
bool TCustomDictionarySet::DeleteCustomDictionary(const std::string& name) {
    SetCustomDictionaryUsed(name, false);
    FAvailableCache.reset();
    std::unique_ptr<TCustomDictionary> dictionary = OpenCustomDictionary(name);
    if (!dictionary) return false;
    const std::string path = dictionary->FileName();
    FreeCustomDictionary(dictionary);
    // Objects of the set still on this file would write it anew at their
    // next save.
    DiscardWithFile(path);
    return ::unlink(path.c_str()) == 0;
}

bool TCustomDictionarySet::RenameCustomDictionary(const std::string& oldName, const std::string& newName) {
    if (oldName == newName) return false;
    // Only names in the listing can be renamed; that listing includes the active name even when it
    // has no file.
    const std::vector<std::string>& available = AvailableCustomDictionaries();
    if (findName(available, oldName) == available.end()) return false;
    const std::string newFile = DictionaryFileName(newName);
    if (newFile.empty()) return false;

    std::unique_ptr<TCustomDictionary> dictionary = OpenCustomDictionary(oldName);
    if (!dictionary) return false;
    const std::string oldPath = dictionary->FileName();
    const std::string folder = customdict::folderOf(oldPath);
    const std::string newPath = joinPath(folder, newFile);
    // Refused when a file of the new name exists in any letter case, or the name cannot be created
    // there.
    if (findFileNoCase(folder, newFile) || !customdict::canCreateFile(newPath)) return false;
    FreeCustomDictionary(dictionary);
    // Opening saved the set's objects of this file; one whose save failed
    // would write the old name again, so the rename waits.
    for (TCustomDictionary* open : OpenWithFile(oldPath))
        if (open->Modified()) return false;
    // renameNoReplace also refuses when a file of the new name has appeared since the check.
    if (!customdict::renameNoReplace(oldPath, newPath)) return false;

    // Open objects follow the file to its new name.
    for (TCustomDictionary* open : OpenWithFile(oldPath)) open->AttachFile(newPath);

    std::vector<std::string> used = FConfig.CustomDictionaries();
    // The used entry is replaced by the new file name, which moves to the end of the list.
    const bool wasActive = SameName(FConfig.ActiveCustom(), oldName);
    if (const auto it = findName(used, oldName); it != used.end()) {
        used.erase(it);
        used.push_back(newFile);
        FConfig.SetCustomDictionaries(used);
    }
    if (wasActive) FConfig.SetActiveCustom(newFile);
    FAvailableCache.reset();
    return true;
}

// ---------------------------------------------------------------------------
// Lists

const std::vector<std::string>& TCustomDictionarySet::AvailableCustomDictionaries() {
    // Takes names longer than 4 bytes that end in kExtension in any case. Each folder's names are
    // sorted without case, with byte order breaking ties, and the first folder wins among names
    // that SameName matches.
    if (FAvailableCache) return *FAvailableCache;
    std::vector<std::string> names;
    for (const auto& dir : DictionaryDirectories()) {
        std::vector<std::string> here;
        if (DIR* d = ::opendir(dir.c_str())) {
            while (const dirent* e = ::readdir(d)) {
                const std::string file = e->d_name;
                if (file.size() <= 4 || !endsWithNoCase(file, kExtension)) continue;
                if (!fileExists(joinPath(dir, file))) continue;
                here.push_back(file);
            }
            ::closedir(d);
        }
        // Directory order means nothing here; the list is shown to the user.
        std::sort(here.begin(), here.end(), [](const std::string& a, const std::string& b) {
            const int c = compareNoCase(a, b);
            return c != 0 ? c < 0 : a < b;
        });
        for (auto& file : here)
            if (findName(names, file) == names.end()) names.push_back(std::move(file));
    }
    const std::string active = FConfig.ActiveCustom();
    // The active name goes first when no listed file matches it.
    if (!active.empty() && findName(names, active) == names.end()) names.insert(names.begin(), active);
    FAvailableCache = std::move(names);
    return *FAvailableCache;
}

const std::vector<std::string>& TCustomDictionarySet::MSWordDictionaries() {
    if (FMSWordCache) return *FMSWordCache;
    // ReadRegistryString can replace the settings reader, for example in tests.
    TRegistryStringReader read = ReadRegistryString;
    if (!read) {
        read = [](RegRoot root, const std::string& key, const std::string& name) {
            return SettingsStore::user().readString(root, key, name);
        };
    }
    const std::string proof = joinPath(userDataFolder(), "Microsoft/Proof");
    std::vector<std::string> paths;
    for (const RegRoot root : {RegRoot::CurrentUser, RegRoot::LocalMachine}) {
        // Values named "1", "2" and so on are read until the first missing or empty one, from the
        // current user before the local machine. Bare names are looked up in the Proof folder, and
        // only files that exist are kept.
        for (int i = 1;; ++i) {
            const std::optional<std::string> value = read(root, kMSWordDictionariesKey, std::to_string(i));
            if (!value || value->empty()) break;
            if (hasSlash(*value)) {
                if (fileExists(*value)) paths.push_back(*value);
            } else if (auto found = findFileNoCase(proof, *value); found && fileExists(*found)) {
                paths.push_back(*found);
            }
        }
    }
    FMSWordCache = std::move(paths);
    return *FMSWordCache;
}

// ---------------------------------------------------------------------------
// The open set

void TCustomDictionarySet::Rebuild() {
    // Every new object is opened before any old one is swapped out, skipping empty and repeated
    // names and the active one. Because opening saves the old objects on the same file, the new
    // objects load their changes.
    const std::string active = FConfig.ActiveCustom();
    std::vector<std::unique_ptr<TCustomDictionary>> others;
    std::vector<std::string> opened;
    for (const auto& name : FConfig.CustomDictionaries()) {
        if (name.empty() || SameName(name, active) || findName(opened, name) != opened.end()) continue;
        opened.push_back(name);
        if (auto d = OpenCustomDictionary(name)) others.push_back(std::move(d));
    }
    std::vector<std::unique_ptr<TCustomDictionary>> msWord;
    for (const auto& path : FConfig.MSWordDictionariesUsed())
        if (auto d = OpenMSWordDictionary(path)) msWord.push_back(std::move(d));
    std::unique_ptr<TCustomDictionary> fresh = active.empty() ? nullptr : OpenCustomDictionary(active);

    // The replaced objects were saved when a new one opened their file;
    // others save as they are freed here.
    std::swap(FOthers, others);
    std::swap(FMSWord, msWord);
    std::swap(FActive, fresh);
    FreeCustomDictionary(fresh);
    freeAll(others);
    freeAll(msWord);
}

// Deactivating saves pending changes and empties each object; the Word lists are left as they are.
void TCustomDictionarySet::Release() {
    if (FActive) FActive->SetActive(false);
    for (const auto& d : FOthers) d->SetActive(false);
}

// Word lists have no file attached, so they are not saved.
void TCustomDictionarySet::SaveAll() {
    if (FActive) FActive->Save();
    for (const auto& d : FOthers) d->Save();
}

// FIgnoreAll is not freed here; it lasts as long as the set.
void TCustomDictionarySet::Close() {
    FreeCustomDictionary(FActive);
    freeAll(FOthers);
    freeAll(FMSWord);
}

}  // namespace scrivona
