/*
 * Parses WordNet's text files into synsets, index lemmas, exception pairs and tag counts. Synsets
 * are kept in load order, and byOffset_ maps a (part of speech, file offset) place to their
 * position, which IndexOf, Find and Finish use. Finish resolves pointer targets and builds each
 * lemma's sense list. Every load clears finished_, so LoadTagCounts, which needs the sense lists,
 * runs Finish again when data or index lines came after the last one.
 */
#include "definitions/WordNetSource.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "definitions/SennicModels.h"

namespace scrivona::definitions {

namespace {

// The same offset can occur in each of the four data files, so the part of speech goes above it:
// part 1 at offset 100 gives 0x100000064.
std::uint64_t place(int pos, std::uint32_t offset) { return (std::uint64_t(pos) << 32) | offset; }

// Satellites ("s") count as adjectives; -1 makes the callers reject the field.
int posOfLetter(std::string_view letter) {
    if (letter == "n") return 0;
    if (letter == "v") return 1;
    if (letter == "a" || letter == "s") return 2;
    if (letter == "r") return 3;
    return -1;
}

// Only a trailing parenthesis with text before it is cut, so "elect(p)" gives "elect" while "(p)"
// stays as it is; "ice_cream" gives "ice cream". Case is kept.
std::string wordOf(std::string_view raw) {
    // Adjectives may carry a syntactic marker: "galore(ip)", "elect(p)".
    if (!raw.empty() && raw.back() == ')') {
        const std::size_t open = raw.rfind('(');
        if (open != std::string_view::npos && open > 0) raw = raw.substr(0, open);
    }
    std::string word(raw);
    for (char& ch : word)
        if (ch == '_') ch = ' ';
    return word;
}

// strtoul must consume the whole string, so "12x" and "" fail; the base lets word counts be read
// in hexadecimal.
bool parseUnsigned(const std::string& s, int base, unsigned long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtoul(s.c_str(), &end, base);
    return *end == '\0';
}

}  // namespace

// Several symbols share one relation: member, substance and part meronyms (%m, %s, %p) become
// relParts, the three holonyms become relPartOf, and instance hypernyms and hyponyms join the
// plain ones. Any symbol not listed gives -1.
int RelationOfWordNetPointer(std::string_view s) {
    if (s == "!") return relAntonyms;
    if (s == "=") return relAttribs;
    if (s == ">") return relCauses;
    if (s == "\\" || s == "+") return relDerived;  // pertainyms and derivationally related forms
    if (s == "*") return relEntails;
    if (s == "%m" || s == "%s" || s == "%p") return relParts;
    if (s == "@" || s == "@i") return relTypeOf;
    if (s == "~" || s == "~i") return relTypes;
    if (s == "#m" || s == "#s" || s == "#p") return relPartOf;
    if (s == "<") return relParticiple;
    if (s == "^") return relSeeAlso;
    if (s == "&" || s == "$") return relSimilar;  // similar adjectives, verb groups
    return -1;
}

// Data files come first so that Finish can resolve every pointer, whatever file its target is in.
// The tag counts come last because their sense numbers index the lists Finish builds from the
// index files.
void TWordNetSource::Load(const std::string& folder) {
    static const char* const kData[4] = {"data.noun", "data.verb", "data.adj", "data.adv"};
    static const char* const kIndex[4] = {"index.noun", "index.verb", "index.adj", "index.adv"};
    static const char* const kExceptions[4] = {"noun.exc", "verb.exc", "adj.exc", "adv.exc"};
    *this = TWordNetSource();
    for (int pos = 0; pos < 4; ++pos) {
        const std::string path = folder + "/" + kData[pos];
        std::ifstream in(path, std::ios::binary);
        if (!in) throw EWordNetError("Cannot open WordNet file \"" + path + "\"");
        LoadData(pos, in, kData[pos]);
    }
    for (int pos = 0; pos < 4; ++pos) {
        const std::string path = folder + "/" + kIndex[pos];
        std::ifstream in(path, std::ios::binary);
        if (!in) throw EWordNetError("Cannot open WordNet file \"" + path + "\"");
        LoadIndex(pos, in, kIndex[pos]);
    }
    for (int family = 0; family < 4; ++family) {
        const std::string path = folder + "/" + kExceptions[family];
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            if (family == 3) continue;  // adverbs have hardly any
            throw EWordNetError("Cannot open WordNet file \"" + path + "\"");
        }
        LoadExceptions(family, in);
    }
    Finish();
    std::ifstream counts(folder + "/cntlist.rev", std::ios::binary);
    if (counts) LoadTagCounts(counts);
}

void TWordNetSource::Finish() {
    for (auto& s : synsets_)
        for (auto& p : s.Pointers) p.Target = IndexOf(p.PartOfSpeech, p.Offset);
    // The sense lists are rebuilt from nothing, so a second Finish does not duplicate them. Two
    // index lines with the same lemma and part of speech append to one list in file order, and
    // offsets without a synset are left out.
    for (auto& senses : senses_) senses.clear();
    for (const auto& lemma : lemmas_) {
        auto& senses = senses_[static_cast<std::size_t>(lemma.PartOfSpeech)][lemma.Lemma];
        for (const std::uint32_t offset : lemma.Offsets) {
            const std::size_t index = IndexOf(lemma.PartOfSpeech, offset);
            if (index != kNoSynset) senses.push_back(index);
        }
    }
    finished_ = true;
}

std::size_t TWordNetSource::IndexOf(int partOfSpeech, std::uint32_t offset) const {
    const auto it = byOffset_.find(place(partOfSpeech, offset));
    return it == byOffset_.end() ? kNoSynset : it->second;
}

// A part of speech outside 0-3, an unknown lemma and a lemma whose offsets all went missing each
// give nullptr.
const std::vector<std::size_t>* TWordNetSource::Senses(const std::string& lemma, int partOfSpeech) const {
    if (partOfSpeech < 0 || partOfSpeech > 3) return nullptr;
    const auto& map = senses_[static_cast<std::size_t>(partOfSpeech)];
    const auto found = map.find(lemma);
    return found == map.end() || found->second.empty() ? nullptr : &found->second;
}

std::uint32_t TWordNetSource::TagCount(const std::string& lemma, std::size_t synset) const {
    if (tagCounts_.empty()) return 0;
    // The key is built the same way as in LoadTagCounts: the lemma, a 0 byte, and the synset index
    // in decimal.
    const auto found = tagCounts_.find(lemma + '\0' + std::to_string(synset));
    return found == tagCounts_.end() ? 0 : found->second;
}

// Each line holds a sense key, a 1-based sense number and a count; the digit after "%" is
// WordNet's synset type (1 noun, 2 verb, 3 and 5 adjective, 4 adverb). "dog%1:05:00:: 1 42" adds
// 42 to the first noun sense of "dog". Blank lines are skipped, and a malformed line throws with
// its number.
void TWordNetSource::LoadTagCounts(std::istream& in, const std::string& name) {
    if (!finished_) Finish();
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        auto fail = [&] { return EWordNetError(name + " line " + std::to_string(lineNumber) + ": malformed count"); };
        std::istringstream fields(line);
        std::string key, senseText, countText;
        if (!(fields >> key)) continue;
        unsigned long sense = 0, count = 0;
        if (!(fields >> senseText >> countText) || !parseUnsigned(senseText, 10, sense) ||
            !parseUnsigned(countText, 10, count))
            throw fail();
        const std::size_t percent = key.find('%');
        if (percent == std::string::npos || percent + 1 >= key.size()) throw fail();
        const char type = key[percent + 1];
        const int pos = type == '1' ? 0 : type == '2' ? 1 : (type == '3' || type == '5') ? 2 : type == '4' ? 3 : -1;
        if (pos < 0) throw fail();
        const std::string lemma = wordOf(key.substr(0, percent));
        const auto* senses = Senses(lemma, pos);
        // A lemma or sense number the sense lists lack is passed over instead of failing, and
        // counts that several lines give one synset add up.
        if (!senses || sense == 0 || sense > senses->size()) continue;  // a sense the index lacks
        tagCounts_[lemma + '\0' + std::to_string((*senses)[sense - 1])] += static_cast<std::uint32_t>(count);
    }
}

// A line reads offset, lexicographer file, synset type, a hexadecimal word count with a word and
// lexical id per word, and a pointer count with four fields per pointer, then " | " and the gloss.
// Fields after the pointers, such as verb frames, are never read.
void TWordNetSource::LoadData(int partOfSpeech, std::istream& in, const std::string& name) {
    std::string line;
    std::vector<std::string_view> fields;
    std::size_t lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty()) continue;
        if (line[0] == ' ') {
            // The licence header, "  N text  "; the other files repeat it.
            if (partOfSpeech == 0 && line.size() >= 2 && line[1] == ' ') {
                // Skips the two blanks, the line number and one blank, then trims trailing blanks
                // and CR: "  3 Some text  " gives "Some text".
                std::size_t at = 2;
                while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
                if (at < line.size() && line[at] == ' ') ++at;
                std::string text = line.substr(at);
                while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
                notice_ += text + "\n";
            }
            continue;
        }
        auto fail = [&] { return EWordNetError(name + " line " + std::to_string(lineNumber) + ": malformed synset"); };
        const std::size_t bar = line.find(" | ");
        const std::string_view head = std::string_view(line).substr(0, bar);
        fields.clear();
        for (std::size_t at = 0; at < head.size();) {
            const std::size_t end = std::min(head.find(' ', at), head.size());
            if (end > at) fields.push_back(head.substr(at, end - at));
            at = end + 1;
        }
        std::size_t next = 0;
        // Every read past the last field throws, so a count larger than the fields that follow it
        // fails the line.
        auto field = [&]() -> std::string_view {
            if (next >= fields.size()) throw fail();
            return fields[next++];
        };
        auto number = [&](std::string_view text, int base) {
            unsigned long value = 0;
            if (!parseUnsigned(std::string(text), base, value)) throw fail();
            return value;
        };
        TWordNetSynset s;
        s.PartOfSpeech = partOfSpeech;
        s.Offset = static_cast<std::uint32_t>(number(field(), 10));
        s.LexFile = static_cast<int>(number(field(), 10));
        const std::string_view type = field();
        // The type letter has to agree with the file: "s" passes only in the adjective file.
        if (type.size() != 1 || posOfLetter(type) != partOfSpeech) throw fail();
        s.Satellite = type == "s";
        for (unsigned long i = 0, n = number(field(), 16); i < n; ++i) {
            s.Words.push_back(wordOf(field()));
            field();  // lexical id
        }
        for (unsigned long i = 0, n = number(field(), 10); i < n; ++i) {
            const std::string_view symbol = field();
            const auto target = number(field(), 10);
            const int pos = posOfLetter(field());
            // Four hexadecimal digits, with the source word in the high byte and the target word
            // in the low byte: "0203" links word 2 to word 3, and "0000" links the whole synsets.
            const std::string_view sourceTarget = field();
            if (pos < 0 || sourceTarget.size() != 4) throw fail();
            const auto words = number(sourceTarget, 16);
            s.Pointers.push_back({std::string(symbol), pos, static_cast<std::uint32_t>(target),
                                  static_cast<int>(words >> 8), static_cast<int>(words & 0xFF)});
        }
        if (bar != std::string::npos) {
            s.Gloss = line.substr(bar + 3);
            while (!s.Gloss.empty() && (s.Gloss.back() == ' ' || s.Gloss.back() == '\r')) s.Gloss.pop_back();
        }
        // A repeated offset points byOffset_ at the later synset; the earlier one stays in
        // synsets_.
        byOffset_[place(partOfSpeech, s.Offset)] = synsets_.size();
        synsets_.push_back(std::move(s));
        finished_ = false;
    }
}

// The p_cnt pointer symbols, sense_cnt and tagsense_cnt are read past and dropped; only the lemma
// and its synset_cnt offsets are kept. The line's pos letter is not compared with partOfSpeech.
void TWordNetSource::LoadIndex(int partOfSpeech, std::istream& in, const std::string& name) {
    // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == ' ') continue;  // the licence header is indented
        auto fail = [&] { return EWordNetError(name + " line " + std::to_string(lineNumber) + ": malformed entry"); };
        std::istringstream fields(line);
        std::string lemma, pos, text;
        unsigned long synsets = 0, pointers = 0;
        if (!(fields >> lemma >> pos >> text) || !parseUnsigned(text, 10, synsets)) throw fail();
        if (!(fields >> text) || !parseUnsigned(text, 10, pointers)) throw fail();
        for (unsigned long i = 0; i < pointers; ++i)
            if (!(fields >> text)) throw fail();
        if (!(fields >> text >> text)) throw fail();  // sense_cnt, tagsense_cnt
        TWordNetLemma entry;
        entry.Lemma = wordOf(lemma);
        entry.PartOfSpeech = partOfSpeech;
        for (unsigned long i = 0; i < synsets; ++i) {
            unsigned long offset = 0;
            if (!(fields >> text) || !parseUnsigned(text, 10, offset)) throw fail();
            entry.Offsets.push_back(static_cast<std::uint32_t>(offset));
        }
        lemmas_.push_back(std::move(entry));
        finished_ = false;
    }
}

// Each line is an inflected form followed by one or more base forms, and each base gives one pair:
// "axes ax axe" yields (axes, ax) and (axes, axe). Blank lines are skipped.
void TWordNetSource::LoadExceptions(int family, std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string form, base;
        if (!(fields >> form)) continue;
        while (fields >> base) exceptions_[family].emplace_back(wordOf(form), wordOf(base));
    }
}

const TWordNetSynset* TWordNetSource::Find(int partOfSpeech, std::uint32_t offset) const {
    const std::size_t index = IndexOf(partOfSpeech, offset);
    // The pointer is into synsets_, so a later LoadData that grows the vector can leave it
    // dangling.
    return index == kNoSynset ? nullptr : &synsets_[index];
}

std::vector<std::size_t> AddWordNetSynsets(const TWordNetSource& source, TSynsetAreaWriter& area,
                                           std::size_t* skipped) {
    const auto& synsets = source.Synsets();
    // Ids are handed out in source order, so a target's id is known from its
    // index before it is added.
    const std::size_t base = area.Count();
    std::vector<std::size_t> ids;
    ids.reserve(synsets.size());
    // Pointers whose symbol maps to no relation are dropped without being counted. Only missing
    // targets and word numbers above kMaxWordNumber are counted in left.
    std::size_t left = 0;
    for (const auto& s : synsets) {
        std::vector<TSynsetAreaWriter::TLink> links;
        for (const auto& p : s.Pointers) {
            const int relation = RelationOfWordNetPointer(p.Symbol);
            if (relation < 0) continue;
            const TWordNetSynset* target = source.Find(p.PartOfSpeech, p.Offset);
            if (!target || p.SourceWord > kMaxWordNumber || p.TargetWord > kMaxWordNumber) {
                ++left;
                continue;
            }
            links.push_back({static_cast<std::uint8_t>(relation),
                             base + static_cast<std::size_t>(target - synsets.data()),
                             static_cast<std::uint8_t>(p.SourceWord), static_cast<std::uint8_t>(p.TargetWord)});
        }
        ids.push_back(area.Add(s.PartOfSpeech, s.Words, s.Gloss, std::move(links)));
    }
    if (skipped) *skipped = left;
    return ids;
}

}  // namespace scrivona::definitions
