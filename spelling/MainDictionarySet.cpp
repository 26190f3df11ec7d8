/*
 * Resolves dictionary names to files, asks the members in order whether a word is known, and moves
 * the member with most hits to the front. IsInMainDictionaries remembers answers in a 4096-slot
 * hashed cache that names members by their place in `members_`, so every step that reorders,
 * replaces or unmaps members (SelectPrimaryDictionary, Clear, ReleaseDictionaries) empties it.
 * CountCheckedWord counts checked words down and runs the primary selection when the count reaches
 * zero; Clear restarts the count.
 */
#include "spelling/MainDictionarySet.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Paths.h"

namespace scrivona {

namespace {

// The path of an existing file named like `path` whatever the case of its
// last component, else `path` itself.
std::string existingPath(const std::string& path) {
    if (fileExists(path)) return path;
    // A path without a slash has no folder to search, so it is returned as given.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return path;
    // For "/name" the folder is the root "/", not an empty string.
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    if (auto found = findFileNoCase(folder, path.substr(slash + 1))) return *found;
    return path;
}

// Packs a word of 1 to 16 bytes into two words with fixed-size loads, which
// the compiler turns into plain moves. Together with the length the result
// is unique to the word (the loads overlap, but cover every byte).
void packWord(std::string_view word, std::uint64_t packed[2]) {
    const char* p = word.data();
    const std::size_t n = word.size();
    // Example: "abcdefghij" (10 bytes) loads "abcdefgh" and "cdefghij". The bytes overlap, but
    // with the length known every byte can be recovered, so no two words of one length give the
    // same pair.
    if (n >= 8) {
        std::memcpy(&packed[0], p, 8);
        std::memcpy(&packed[1], p + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t lo = 0, hi = 0;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + n - 4, 4);
        packed[0] = lo | (std::uint64_t(hi) << 32);
    } else {
        packed[0] = static_cast<std::uint8_t>(p[0]) | (std::uint64_t(static_cast<std::uint8_t>(p[n / 2])) << 8) |
                    (std::uint64_t(static_cast<std::uint8_t>(p[n - 1])) << 16);
    }
}

}  // namespace

// Defaults to dataFolders(); the driver may replace the list.
TMainDictionarySet::TMainDictionarySet() : DictionaryDirs(dataFolders()) {}

std::unique_ptr<TMainDictionary> TMainDictionarySet::OpenMainDictionary(const std::string& name) const {
    auto dictionary = std::make_unique<TMainDictionary>();
    const auto expand = [this](const std::string& s) { return ExpandName ? ExpandName(s) : s; };
    std::vector<std::string> candidates;
    if (name.find('/') == std::string::npos) {
        for (std::string dir : DictionaryDirs) {
            while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
            candidates.push_back(expand(dir + "/" + name));
        }
    } else {
        candidates.push_back(expand(name));
    }
    for (const std::string& candidate : candidates) {
        // One dictionary object is reused for every candidate. A candidate counts as opened when
        // FileName reports exactly the path just given.
        const std::string path = existingPath(candidate);
        dictionary->Open(path);
        if (dictionary->FileName() == path) return dictionary;
    }
    return nullptr;
}

void TMainDictionarySet::Load(const std::vector<std::string>& names) {
    // Clear empties the cache and resets hasEnglish_ and the countdown before members are added.
    Clear();
    for (const std::string& name : names) {
        auto dictionary = OpenMainDictionary(name);
        if (!dictionary) continue;
        // hasEnglish_ lets IsPossessiveOfWord return early when no member is English.
        if (isEnglishLanguage(dictionary->LanguageId())) hasEnglish_ = true;
        members_.push_back(std::move(dictionary));
    }
}

void TMainDictionarySet::Clear() {
    ClearCache();
    members_.clear();
    hasEnglish_ = false;
    countdown_ = kPrimaryCountdown;
}

bool TMainDictionarySet::IsInMainDictionaries(std::string_view word) {
    CachedAnswer* slot = nullptr;
    // Zeroed because packWord leaves packed[1] untouched for words under 8 bytes, and the cache
    // compares both halves.
    std::uint64_t packed[2] = {0, 0};
    // Members are remembered by their place, which fits a byte.
    if (!word.empty() && word.size() <= kCachedWordLength && !members_.empty() && members_.size() < kNoMember) {
        packWord(word, packed);
        // The halves are mixed with different odd multipliers and the length, and high bits are
        // folded down, because only the low 12 bits pick one of the 4096 slots.
        std::uint64_t hash = (packed[0] * 0x9E3779B97F4A7C15ull) ^ (packed[1] * 0xC2B2AE3D27D4EB4Full) ^ word.size();
        hash ^= hash >> 29;
        if (cache_.empty()) cache_.resize(kCacheSlots);
        slot = &cache_[hash & (kCacheSlots - 1)];
        // An empty slot has length 0, which no cached word has, so it never matches.
        if (slot->length == word.size() && slot->word[0] == packed[0] && slot->word[1] == packed[1]) {
            if (slot->member == kNoMember) return false;
            TMainDictionary& member = *members_[slot->member];
            // A damaged member's cached hit is not trusted; the lookup falls through to the full
            // search.
            if (!member.Damaged()) {
                member.IncrementHitCount();
                return true;
            }
        }
    }
    std::size_t found = members_.size();
    bool sound = true;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        TMainDictionary& member = *members_[i];
        const bool known = member.IsWord(word);
        // Only members asked up to the first that knows the word affect `sound`. Their state is
        // read after IsWord has asked them.
        sound = sound && member.Active() && !member.Damaged();
        if (known) {
            member.IncrementHitCount();
            found = i;
            break;
        }
    }
    // A miss is stored as kNoMember. Nothing is stored when the word was not eligible or when any
    // member asked was inactive or damaged.
    if (slot && sound) {
        slot->word[0] = packed[0];
        slot->word[1] = packed[1];
        slot->length = static_cast<std::uint8_t>(word.size());
        slot->member = found < members_.size() ? static_cast<std::uint8_t>(found) : kNoMember;
    }
    return found < members_.size();
}

void TMainDictionarySet::SelectPrimaryDictionary() {
    if (members_.size() > 1) {
        // The strict ">" keeps the earliest member on a tie.
        std::size_t best = 0;
        for (std::size_t i = 1; i < members_.size(); ++i)
            if (members_[i]->HitCount() > members_[best]->HitCount()) best = i;
        if (best != 0) {
            // Moves only `best` to the front: A, B, C with best = 2 become C, A, B.
            std::rotate(members_.begin(), members_.begin() + best, members_.begin() + best + 1);
            ClearCache();  // it names members by their place
        }
    }
    // Fires even for a single member, so the driver learns the language after every selection.
    if (!members_.empty() && OnPrimarySelected) OnPrimarySelected(members_.front()->LanguageId());
}

void TMainDictionarySet::CountCheckedWord() {
    // Once the countdown reaches 0 it stays there, so selection runs once until
    // ResetPrimaryCountdown or Clear.
    if (countdown_ > 0 && --countdown_ == 0) SelectPrimaryDictionary();
}

bool TMainDictionarySet::IsPossessiveOfWord(std::string_view word, const CaseFolder& caseFold) {
    if (!hasEnglish_ || word.size() < 2) return false;
    const std::size_t at = word.size() - 2;
    // find returns the first occurrence: "dog's" (size 5) gives at = 3 and stem "dog", while
    // "x's's" fails because its first "'s" is not at the end.
    if (word.find("'s") != at && word.find("'S") != at) return false;
    const std::string_view stem = word.substr(0, at);
    // Without a case folder, the stem is tried unchanged in both calls.
    const std::string folded = caseFold ? caseFold(stem) : std::string(stem);
    for (auto& member : members_) {
        if (!isEnglishLanguage(member->LanguageId())) continue;
        // Unlike IsInMainDictionaries, this counts no hit and leaves the cache alone.
        if (member->IsWord(folded) || member->IsWord(stem)) return true;
    }
    return false;
}

void TMainDictionarySet::ReleaseDictionaries() {
    // Unmapped, a file may be replaced by a newer one before the next look-up.
    ClearCache();
    // Until members report Active again, IsInMainDictionaries stores no new answers.
    for (auto& member : members_) member->SetActive(false);
}

}  // namespace scrivona
