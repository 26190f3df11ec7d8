// Comparing the senses of our look-up with those WordNet's own browser prints
// (`wn WORD -over -o`): its overview gives, per part of speech and lemma, the
// synsets in sense order; the glosses of those synsets, taken from WordNet's
// data files, must be the glosses we return in the same order. Shared by the
// unit test (on a stored sample) and the benchmark (running `wn` itself).
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "definitions/SennicDatabase.h"
#include "definitions/SennicKey.h"
#include "definitions/WordLookup.h"
#include "definitions/WordNetSource.h"

namespace scrivona::definitions::wncompare {

// One "Overview of POS LEMMA" section.
struct TSection {
    int Pos = 0;        // 0 noun, 1 verb, 2 adjective, 3 adverb
    std::string Lemma;  // as wn names it: "hot dog", "hot-dog"
    std::vector<std::uint32_t> Offsets;
    // wn cut the start of a sense line (it does so for very long lemmas), so
    // the section cannot be compared.
    bool Damaged = false;
};

struct TSample {
    std::string Word;
    std::vector<TSection> Sections;
};

inline int posOfName(const std::string& name) {
    if (name == "noun") return 0;
    if (name == "verb") return 1;
    if (name == "adj") return 2;
    if (name == "adv") return 3;
    return -1;
}

// The sections of `wn WORD -over -o` output.
inline std::vector<TSection> ParseOverview(const std::string& text) {
    std::vector<TSection> sections;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Overview of ", 0) == 0) {
            std::istringstream words(line.substr(12));
            std::string pos;
            words >> pos;
            sections.push_back({posOfName(pos), "", {}});
        } else if (!sections.empty() && line.rfind("The ", 0) == 0 && sections.back().Lemma.empty()) {
            // "The noun hot dog has 3 senses (...)"
            const std::size_t start = line.find(' ', 4);
            const std::size_t end = line.rfind(" has ");
            if (start != std::string::npos && end != std::string::npos && end > start)
                sections.back().Lemma = line.substr(start + 1, end - start - 1);
        } else if (!sections.empty() && line.find(" -- (") != std::string::npos) {
            // "1. (42) {02084071} dog, ... -- (gloss)"
            const std::size_t dot = line.find(". ");
            const std::size_t open = line.find('{');
            const std::size_t close = line.find('}');
            const bool numbered = dot != std::string::npos && dot > 0 && line.find_first_not_of("0123456789") == dot;
            if (numbered && open != std::string::npos && close != std::string::npos && open < close &&
                close - open > 1 && line.find_first_not_of("0123456789", open + 1) == close)
                sections.back().Offsets.push_back(
                    static_cast<std::uint32_t>(std::stoul(line.substr(open + 1, close - open - 1))));
            else
                sections.back().Damaged = true;
        }
    }
    std::erase_if(sections, [](const TSection& s) { return s.Pos < 0; });
    return sections;
}

// A sample as one line: WORD, then per section TAB POS|LEMMA|OFFSET,OFFSET...
inline std::string FormatSample(const TSample& sample) {
    std::string line = sample.Word;
    for (const auto& s : sample.Sections) {
        line += "\t" + std::to_string(s.Pos) + "|" + s.Lemma + "|";
        for (std::size_t i = 0; i < s.Offsets.size(); ++i) line += (i ? "," : "") + std::to_string(s.Offsets[i]);
    }
    return line;
}

inline bool ParseSample(const std::string& line, TSample& sample) {
    sample = TSample();
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', at);
        fields.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) break;
        at = tab + 1;
    }
    if (fields.empty() || fields[0].empty() || fields[0][0] == '#') return false;
    sample.Word = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::size_t a = fields[i].find('|'), b = fields[i].rfind('|');
        if (a == std::string::npos || a == b) return false;
        TSection s;
        s.Pos = std::stoi(fields[i].substr(0, a));
        s.Lemma = fields[i].substr(a + 1, b - a - 1);
        std::istringstream offsets(fields[i].substr(b + 1));
        std::string offset;
        while (std::getline(offsets, offset, ','))
            if (!offset.empty()) s.Offsets.push_back(static_cast<std::uint32_t>(std::stoul(offset)));
        sample.Sections.push_back(std::move(s));
    }
    return true;
}

// The gloss our database stores for a WordNet synset.
inline std::string StoredGloss(const TWordNetSynset& s) {
    std::string gloss = s.Gloss;
    for (char& ch : gloss) {
        if (ch == '_') ch = ' ';
        if (ch == '`') ch = '\'';
    }
    if (gloss.empty())
        for (std::size_t w = 0; w < s.Words.size(); ++w) gloss += (w ? ", " : "") + s.Words[w];
    return gloss;
}

inline bool Damaged(const TSample& sample) {
    return std::any_of(sample.Sections.begin(), sample.Sections.end(), [](const TSection& s) { return s.Damaged; });
}

struct TResult {
    std::size_t Words = 0;
    std::size_t Skipped = 0;   // wn's output was damaged
    std::size_t Compared = 0;  // (word, part of speech) pairs of the word itself
    std::size_t Same = 0;
    std::size_t SharedKeyDiffers = 0;  // another spelling of that part of speech shares the key
    std::vector<std::string> Differences;
    std::size_t BaseForms = 0;  // (word, part of speech, base form) groups wn derives
    std::size_t BaseFormsSame = 0;
    std::size_t BaseFormsMissed = 0;  // our rules do not reach wn's base form
    std::vector<std::string> BaseFormDifferences;
};

class TComparer {
public:
    // `parts`: the parts of speech compared (bit i for part of speech i).
    TComparer(TSennicDatabase& db, const TWordNetSource& source, unsigned parts = 0xF)
        : db_(db), source_(source), parts_(parts) {
        for (const auto& l : source.Lemmas()) lemmas_[{l.PartOfSpeech, SennicKey(l.Lemma)}].insert(l.Lemma);
    }

    void Compare(const TSample& sample, TResult& result) {
        if (Damaged(sample)) {
            ++result.Skipped;
            return;
        }
        ++result.Words;
        const std::string key = SennicKey(sample.Word);
        // The word itself, without derived forms: all our senses of a part of
        // speech against wn's sections of lemmas with the word's key.
        db_.SetDerivedForms(false);
        db_.LookupWord(sample.Word);
        for (int pos = 0; pos < 4; ++pos) {
            if (!(parts_ & (1u << pos))) continue;
            std::vector<std::uint32_t> offsets;
            for (const auto& s : sample.Sections)
                if (s.Pos == pos && SennicKey(s.Lemma) == key) append(offsets, s.Offsets);
            std::vector<std::string> ours;
            for (const auto& s : db_.Lookup().Senses())
                if (s->PartOfSpeech == pos) ours.push_back(s->Gloss);
            if (offsets.empty() && ours.empty()) continue;
            ++result.Compared;
            if (ours == glosses(pos, offsets))
                ++result.Same;
            else if (sharesKey(pos, key, sample.Word))
                ++result.SharedKeyDiffers;
            else
                result.Differences.push_back(sample.Word + " (" + PartOfSpeechName(pos) + ")");
        }
        // Base forms wn derives: our senses matched through that base form.
        db_.SetDerivedForms(true);
        db_.LookupWord(sample.Word);
        std::map<std::pair<int, std::string>, std::vector<std::uint32_t>> bases;
        for (const auto& s : sample.Sections)
            if ((parts_ & (1u << s.Pos)) && SennicKey(s.Lemma) != key)
                append(bases[{s.Pos, SennicKey(s.Lemma)}], s.Offsets);
        for (const auto& [place, offsets] : bases) {
            ++result.BaseForms;
            // A synset listed already under another matched word (the typed
            // word, another base form) is not listed again.
            std::vector<std::string> ours, elsewhere;
            for (const auto& s : db_.Lookup().Senses())
                if (s->PartOfSpeech == place.first)
                    (SennicKey(s->MatchedWord) == place.second ? ours : elsewhere).push_back(s->Gloss);
            std::vector<std::string> expected = glosses(place.first, offsets);
            std::erase_if(expected, [&](const std::string& g) {
                return std::find(elsewhere.begin(), elsewhere.end(), g) != elsewhere.end();
            });
            const std::string what = sample.Word + " -> " + place.second + " (" + PartOfSpeechName(place.first) + ")";
            if (ours.empty() && !expected.empty()) {
                ++result.BaseFormsMissed;
                result.BaseFormDifferences.push_back(what + ": not reached");
            } else if (ours == expected) {
                ++result.BaseFormsSame;
            } else {
                result.BaseFormDifferences.push_back(what + ": other senses");
            }
        }
    }

private:
    static void append(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& from) {
        for (auto o : from)
            if (std::find(to.begin(), to.end(), o) == to.end()) to.push_back(o);
    }
    std::vector<std::string> glosses(int pos, const std::vector<std::uint32_t>& offsets) const {
        std::vector<std::string> out;
        for (auto o : offsets) {
            const TWordNetSynset* s = source_.Find(pos, o);
            out.push_back(s ? StoredGloss(*s) : "(synset " + std::to_string(o) + " missing)");
        }
        return out;
    }

    // Another spelling of this part of speech has the word's key ("clamp
    // down" for "clampdown"): our look-up lists its senses too, by design.
    bool sharesKey(int pos, const std::string& key, const std::string& word) const {
        const auto it = lemmas_.find({pos, key});
        if (it == lemmas_.end()) return false;
        std::string lower = word;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return it->second.size() > 1 || !it->second.count(lower);
    }

    TSennicDatabase& db_;
    const TWordNetSource& source_;
    unsigned parts_;
    std::map<std::pair<int, std::string>, std::set<std::string>> lemmas_;
};

}  // namespace scrivona::definitions::wncompare
