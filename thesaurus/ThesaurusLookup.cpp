/*
 * Answers a thesaurus look-up for a word in any inflected form and carries a chosen replacement
 * back into that form. LookupThesaurusWord looks the word up as typed, then, given a morpher,
 * finds the first base form the thesaurus holds. It appends that base's meanings of the kinds the
 * word inflects, recording one inflection code per category. InflectReplacement uses those codes
 * to inflect a word picked from a base-form meaning, and ThesaurusSuggestions keeps the spelling
 * suggestions the thesaurus can answer. Each Lookup on the file replaces its Contexts, so the code
 * copies or restores them around the extra look-ups.
 */
#include "thesaurus/ThesaurusLookup.h"

#include <algorithm>

#include "platform/core/CodePage.h"

namespace scrivona {

namespace {

using definitions::TWordMorpher;

// Brings Word to the case pattern of Model: all capitals, a capital first
// letter, or as it is.
std::string InCaseOf(std::string_view Model, std::string Word, CodePage Cp) {
    const std::string upper = cpUpper(Model, Cp);
    if (Model.empty() || Word.empty()) return Word;
    // The second test needs Model to have letters: "123" equals its upper case but is not all
    // capitals. Model "NEWS" turns "run" into "RUN"; Model "Ran" turns it into "Run".
    if (Model == upper && cpLower(Model, Cp) != upper) return cpUpper(Word, Cp);
    if (Model[0] == upper[0] && cpLower(Model.substr(0, 1), Cp)[0] != upper[0])
        Word[0] = static_cast<char>(cpUpper(static_cast<unsigned char>(Word[0]), Cp));
    return Word;
}

// The thesaurus holds Word as stored or in small letters.
bool Holds(const TThesaurusFile& Thesaurus, std::string_view Word) {
    std::size_t index = 0;
    // The small-letter retry lets a capitalised word match a tree that stores it in small letters.
    return Thesaurus.FindWord(Word, index) || Thesaurus.FindWord(cpLower(Word, Thesaurus.TextCodePage()), index);
}

struct TBases {
    std::vector<std::string> Candidates[3];  // small letters, per family: noun, verb, adjective
    std::uint8_t Codes[3] = {};
};

TBases BaseForms(const TWordMorpher& Morpher, std::string_view Word, CodePage Cp) {
    TBases bases;
    std::vector<std::string> found;
    Morpher.NounBaseForms(Word, found);
    for (auto& f : found) bases.Candidates[0].push_back(cpLower(f, Cp));
    // Nouns always inflect as plurals; the verb and adjective codes come from the morpher.
    bases.Codes[0] = definitions::infPlural;
    found.clear();
    Morpher.VerbBaseForms(Word, found, bases.Codes[1]);
    for (auto& f : found) bases.Candidates[1].push_back(cpLower(f, Cp));
    found.clear();
    Morpher.AdjectiveBaseForms(Word, found, bases.Codes[2]);
    for (auto& f : found) bases.Candidates[2].push_back(cpLower(f, Cp));
    return bases;
}

// The first base form the thesaurus holds: verbs first ("is" is "be", not
// the letter "i"), then nouns, then adjectives.
std::string FirstHeldBase(const TThesaurusFile& Thesaurus, const TBases& Bases, std::string_view Lower) {
    for (const int family : {1, 0, 2})
        for (const auto& c : Bases.Candidates[family])
            if (c.size() >= 2 && c != Lower && Holds(Thesaurus, c)) return c;
    return {};
}

}  // namespace

TThesaurusLookup LookupThesaurusWord(TThesaurusFile& Thesaurus, std::string_view Word,
                                     const definitions::TWordMorpher* Morpher) {
    TThesaurusLookup result;
    result.Word.assign(Word);
    result.LookedUp = result.Word;
    result.Found = Thesaurus.Lookup(Word);
    std::vector<TThesaurusEntry> own;
    // Copied before the base-form look-up, which replaces Contexts.
    if (result.Found) own = Thesaurus.Contexts();
    result.OwnMeanings = own.size();
    // Phrases, words under three characters and a missing morpher get only the word's own
    // meanings.
    if (!Morpher || !Thesaurus.Loaded() || Word.find(' ') != std::string_view::npos || Word.size() < 3) return result;
    const CodePage cp = Thesaurus.TextCodePage();
    const std::string lower = cpLower(Word, cp);
    const TBases bases = BaseForms(*Morpher, lower, cp);
    const std::string base = FirstHeldBase(Thesaurus, bases, lower);
    if (base.empty()) return result;
    std::array<std::uint8_t, 5> inflections{};
    // Family f maps to category f + 1 (noun 1, verb 2, adjective 3). For example "ran", with "run"
    // among its verb bases, sets only inflections[2], and a category left zero takes none of the
    // base's meanings.
    for (int family = 0; family < 3; ++family)
        if (std::find(bases.Candidates[family].begin(), bases.Candidates[family].end(), base) !=
            bases.Candidates[family].end())
            inflections[static_cast<std::size_t>(family + 1)] = bases.Codes[family];
    const std::string lookedUp = InCaseOf(Word, base, cp);
    // The base form's meanings of the kinds the word is an inflection of
    // ("news" is no form of the adjective "new").
    std::vector<TThesaurusEntry> more;
    if (Thesaurus.Lookup(lookedUp))
        for (auto& entry : Thesaurus.Contexts())
            if (entry.Category >= 1 && entry.Category <= 3 && inflections[static_cast<std::size_t>(entry.Category)])
                more.push_back(std::move(entry));
    auto& contexts = Thesaurus.Contexts();
    // The word's own meanings go first, then the added ones.
    contexts = std::move(own);
    if (more.empty()) {
        // Nothing to add: the thesaurus shows the word's own answer again.
        if (result.Found) Thesaurus.Lookup(Word);
        return result;
    }
    // Each added meaning is recorded by headword and category so OfBaseForm can tell it from the
    // word's own meanings.
    for (const auto& entry : more) result.BaseMeanings.emplace_back(entry.ContextWord, entry.Category);
    contexts.insert(contexts.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    result.Found = true;
    result.LookedUp = lookedUp;
    result.Inflections = inflections;
    return result;
}

bool TThesaurusLookup::OfBaseForm(const TThesaurusEntry& Entry) const {
    // A meaning counts as the base form's only when the look-up was inflected and its headword and
    // category match one that was added.
    return Inflected() && std::find(BaseMeanings.begin(), BaseMeanings.end(),
                                    std::make_pair(Entry.ContextWord, Entry.Category)) != BaseMeanings.end();
}

namespace {

// Declared ahead so both public overloads can call it.
std::string Inflect(const TThesaurusLookup& Lookup, bool OfBase, int Category, std::string_view Chosen,
                    const definitions::TWordMorpher* Morpher);

}  // namespace

std::string InflectReplacement(const TThesaurusLookup& Lookup, std::size_t Context, int Category,
                               std::string_view Chosen, const definitions::TWordMorpher* Morpher) {
    return Inflect(Lookup, Lookup.OfBaseForm(Context), Category, Chosen, Morpher);
}

std::string InflectReplacement(const TThesaurusLookup& Lookup, const TThesaurusEntry& Context, int Category,
                               std::string_view Chosen, const definitions::TWordMorpher* Morpher) {
    return Inflect(Lookup, Lookup.OfBaseForm(Context), Category, Chosen, Morpher);
}

namespace {

std::string Inflect(const TThesaurusLookup& Lookup, bool OfBase, int Category, std::string_view Chosen,
                    const definitions::TWordMorpher* Morpher) {
    std::string chosen(Chosen);
    // Only words chosen from a base-form meaning of category 1-3 are inflected; anything else
    // comes back unchanged.
    if (!Morpher || !OfBase || Category < 1 || Category > 3 || chosen.empty()) return chosen;
    const std::uint8_t code = Lookup.Inflections[static_cast<std::size_t>(Category)];
    if (code == definitions::infNone) return chosen;
    // The list words come in the case pattern of the word looked up; a word
    // with capitals of its own (a name) is left as it is.
    const std::string lower = cpLower(chosen);
    if (InCaseOf(Lookup.Word, lower, CodePage::Windows1252) != chosen) return chosen;
    const auto form =
        code == definitions::infPastParticiple ? Morpher->PastParticiple(lower) : Morpher->InflectWord(lower, code);
    // When the morpher gives no form, the chosen word is returned as it is.
    if (!form || form->empty()) return chosen;
    return InCaseOf(Lookup.Word, *form, CodePage::Windows1252);
}

}  // namespace

std::vector<std::string> ThesaurusSuggestions(const TThesaurusFile& Thesaurus, std::string_view Word,
                                              const std::vector<std::string>& Suggestions,
                                              const definitions::TWordMorpher* Morpher, std::size_t Max) {
    std::vector<std::string> out;
    if (!Thesaurus.Loaded()) return out;
    const CodePage cp = Thesaurus.TextCodePage();
    // The word itself is seeded as seen, so it never appears among the results; duplicates are
    // compared in small letters.
    std::vector<std::string> seen{cpLower(Word, cp)};
    for (const auto& s : Suggestions) {
        // At most Max results; a Max of 0 returns none.
        if (out.size() >= Max) break;
        const std::string lower = cpLower(s, cp);
        if (s.empty() || std::find(seen.begin(), seen.end(), lower) != seen.end()) continue;
        seen.push_back(lower);
        bool held = Holds(Thesaurus, s);
        // Phrases count only when held as they are; single words also count when one of their base
        // forms is held.
        if (!held && Morpher && s.find(' ') == std::string::npos)
            held = !FirstHeldBase(Thesaurus, BaseForms(*Morpher, lower, cp), lower).empty();
        if (held) out.push_back(s);
    }
    return out;
}

}  // namespace scrivona
