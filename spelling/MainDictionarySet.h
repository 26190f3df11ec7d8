// The main dictionaries a spell checker consults, in order. The spell-check
// driver owns one set and builds its checks on it:
//
// - `Load` (from the driver's dictionary-set rebuild) resolves every configured
//   name with `OpenMainDictionary` and skips names that resolve to nothing.
// - `IsInMainDictionaries` asks the members in order and counts a hit on the
//   first that knows the word; `SelectPrimaryDictionary` then moves the member
//   with most hits to the front, so that suggestions come from the dictionary
//   that matched most of the text, and reports the primary language through
//   `OnPrimarySelected` (the driver hands it to the suggestion generator and
//   switches the French apostrophe rule of its parsing engine).
// - `CountCheckedWord` runs the selection once during a check, after 100
//   checked words; `ResetPrimaryCountdown` restarts that count.
// - `IsPossessiveOfWord` accepts "dog's" when an English member knows "dog".
// - `ReleaseDictionaries` unmaps every member. The driver calls it at the end
//   of a check unless it keeps its dictionaries active, after saving its
//   configuration, and releases its custom dictionaries alongside.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "spelling/MainDictionary.h"

namespace scrivona {

class TMainDictionarySet {
public:
    using NameExpander = std::function<std::string(const std::string&)>;
    using CaseFolder = std::function<std::string(std::string_view)>;

    static constexpr int kPrimaryCountdown = 100;
    // Words up to this length have their answers remembered.
    static constexpr std::size_t kCachedWordLength = 16;

    // Folders tried, in order, for a name without "/". The driver sets its
    // configured dictionary folders ("%AppDir%" and the folders stored in the
    // configuration); by default the program folder, then the user's data
    // folder (dataFolders()).
    std::vector<std::string> DictionaryDirs;
    // Expands path macros in a candidate path (the driver's configuration-ID
    // expansion). Unset: paths are taken as they are.
    NameExpander ExpandName;
    // Called by SelectPrimaryDictionary with the primary member's language.
    std::function<void(std::uint32_t languageId)> OnPrimarySelected;

    TMainDictionarySet();

    // A fresh dictionary opened from `name`, or nullptr when no candidate file
    // opens. A name without "/" is looked for in each of DictionaryDirs; a
    // name with "/" is a path. Either way the file is found whatever the case
    // of its name on disk.
    std::unique_ptr<TMainDictionary> OpenMainDictionary(const std::string& name) const;

    // Replaces the members by the dictionaries of `names`, skipping names
    // that resolve to nothing, and resets the primary countdown.
    void Load(const std::vector<std::string>& names);
    void Clear();

    std::size_t Count() const { return members_.size(); }
    TMainDictionary& operator[](std::size_t i) const { return *members_[i]; }
    // The first member, which suggestions come from; nullptr for an empty set.
    TMainDictionary* Primary() const { return members_.empty() ? nullptr : members_.front().get(); }
    // True when a member's language is English (low byte 9).
    bool HasEnglish() const { return hasEnglish_; }

    // True when a member knows `word`; the first such member gets a hit.
    // Answers for short words are remembered until the members change, so a
    // word met again costs no walk through the tries (the files are read-only;
    // an answer is kept only while every member asked was mapped and sound).
    bool IsInMainDictionaries(std::string_view word);

    // Moves the member with the most hits (the earliest on a tie) to the
    // front, keeping the others in order, and fires OnPrimarySelected when the
    // set is not empty.
    void SelectPrimaryDictionary();

    // Counts one checked word of a check: the 100th since the last reset runs
    // SelectPrimaryDictionary.
    void CountCheckedWord();
    void ResetPrimaryCountdown() { countdown_ = kPrimaryCountdown; }
    int PrimaryCountdown() const { return countdown_; }

    // True when `word` ends in its first "'s" (or, failing that, its first
    // "'S") and an English member knows the rest, as `caseFold` adjusts it or
    // unchanged. Counts no hit. False when no member is English.
    bool IsPossessiveOfWord(std::string_view word, const CaseFolder& caseFold = {});

    // Unmaps every member; they map their files again on the next lookup.
    void ReleaseDictionaries();

private:
    struct CachedAnswer {
        std::uint64_t word[2] = {0, 0};  // the word's bytes, packed (with its length unique to it)
        std::uint8_t length = 0;         // 0: empty slot
        std::uint8_t member = 0;         // the member's place in the set, kNoMember for none
    };
    static constexpr std::uint8_t kNoMember = 0xFF;
    static constexpr std::size_t kCacheSlots = 4096;

    void ClearCache() { cache_.clear(); }

    std::vector<std::unique_ptr<TMainDictionary>> members_;
    bool hasEnglish_ = false;
    int countdown_ = kPrimaryCountdown;
    std::vector<CachedAnswer> cache_;  // allocated on the first look-up
};

// True for a language identifier whose primary language is English.
inline bool isEnglishLanguage(std::uint32_t languageId) { return (languageId & 0xFF) == 0x09; }
// True for a language identifier whose primary language is French.
inline bool isFrenchLanguage(std::uint32_t languageId) { return (languageId & 0xFF) == 0x0C; }

}  // namespace scrivona
