/*
 * Filters a caller's spelling suggestions down to those the database knows. Each suggestion is
 * compared by its SennicKey, so spellings that share a key count once. A suggestion is kept when
 * the index search, with derived forms, finds an entry in which some synset offset has a part of
 * speech allowed by the search's mask. Last, the word itself is searched again so that it becomes
 * the current key for the nearby words.
 */
#include "definitions/DidYouMean.h"

#include <algorithm>

#include "definitions/IndexLookup.h"
#include "definitions/SennicKey.h"

namespace scrivona::definitions {

std::vector<std::string> DefinitionsSuggestions(TSennicDatabase& db, std::string_view word,
                                                const std::vector<std::string>& suggestions, std::size_t max) {
    std::vector<std::string> out;
    if (max == 0 || suggestions.empty()) return out;
    TSennicDatabase::TOpenScope open(db);
    db.LoadIndex();
    TIndexLookup* index = db.Index();
    if (!index) return out;
    // Seeded with the word's own key, so the word is never suggested back and duplicates of it are
    // skipped.
    std::vector<std::string> seen{SennicKey(word)};
    for (const auto& s : suggestions) {
        if (out.size() >= max) break;
        const std::string key = SennicKey(s);
        if (key.empty() || std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        bool found = false;
        // `parts` is a bit mask of the parts of speech allowed for this match. The entry counts
        // when any offset's part of speech has its bit set.
        index->SearchIndex(s, db.DerivedForms(), [&](const TIndexRec& entry, std::uint8_t parts) {
            for (const std::uint32_t offset : entry.Offsets)
                if (!found && (parts >> db.PartOfSpeechOf(offset)) & 1) found = true;
        });
        if (found) out.push_back(s);
    }
    // The nearby words are listed around the word's own key.
    index->SearchIndex(word, false, [](const TIndexRec&, std::uint8_t) {});
    return out;
}

}  // namespace scrivona::definitions
