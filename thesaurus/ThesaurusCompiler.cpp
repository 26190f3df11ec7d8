#include "thesaurus/ThesaurusCompiler.h"

#include "platform/core/AsciiCase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <queue>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace scrivona {

namespace {

bool IsPlainWord(const std::string& Word) {
    return !Word.empty() && std::all_of(Word.begin(), Word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A phrase or compound in small letters ("banking concern", "give up",
// "one's"): it may name a meaning or stand in a word list when a meaning has
// too few single words.
bool IsPlainPhrase(const std::string& Word) {
    if (Word.size() < 3 || Word.size() > 40 || IsPlainWord(Word)) return false;
    if (!(Word.front() >= 'a' && Word.front() <= 'z') || !(Word.back() >= 'a' && Word.back() <= 'z')) return false;
    return std::all_of(Word.begin(), Word.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || c == ' ' || c == '-' || c == '\''; });
}

bool IsListWord(const std::string& Word) { return IsPlainWord(Word) || IsPlainPhrase(Word); }

// The groups of a meaning's related words, in the order a writer wants them.
enum TGroup { gSynonym, gSimilar, gBroader, gEntailed, gNarrower, gDerived, gNone };

TGroup GroupOf(const std::string& Symbol) {
    if (Symbol == "&" || Symbol == "^" || Symbol == "$") return gSimilar;
    if (Symbol == "@" || Symbol == "@i") return gBroader;
    if (Symbol == "*" || Symbol == ">") return gEntailed;
    if (Symbol == "~" || Symbol == "~i") return gNarrower;
    if (Symbol == "+" || Symbol == "\\" || Symbol == "<") return gDerived;
    return gNone;  // antonyms, domains, parts, members, attributes
}

struct TRelated {
    std::string Word;
    TGroup Group;
    int Kind;
};

// Gloss words to the lemmas they may be inflections of.
const std::pair<const char*, const char*> kDetachments[] = {
    {"s", ""},      {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"},
    {"men", "man"}, {"ies", "y"}, {"es", "e"},  {"es", ""},   {"ed", "e"},    {"ed", ""},
    {"ing", "e"},   {"ing", ""},  {"er", ""},   {"est", ""},  {"er", "e"},    {"est", "e"},
};

// Weights of a word in the greedy choice of meanings: its most used sense
// counts 1, its second 0.7, its others 0.5, a meaning it is only a similar or
// narrower word of 0.4.
constexpr double kSecondSense = 0.7;
constexpr double kOtherSense = 0.5;
constexpr double kRelatedWeight = 0.4;
// Share of the meanings that go first to the most used sense of each word,
// the most used words first; the rest cover the words still without one.
constexpr std::size_t kTopSensePercent = 70;

class TCompiler {
public:
    TCompiler(const definitions::TWordNetSource& WordNet, const ThesaurusCompileOptions& Options)
        : FWordNet(WordNet), FSynsets(WordNet.Synsets()), FOptions(Options) {}

    ThesaurusBuilder Run(ThesaurusCompileReport* Report);

private:
    void FindCandidates();
    void Score();
    void CollectRelated();
    std::set<std::string> SelectWords(const std::unordered_set<std::string>& Banned, std::size_t Budget) const;
    // Phrases for the meanings of the tree's words that have no second word
    // to offer without them, most common words first, within Budget nodes.
    std::vector<std::string> SelectPhrases(const std::set<std::string>& Tree, std::size_t Budget) const;
    // A synset laid out as a meaning over the words of the tree.
    struct TLayout {
        std::array<std::vector<std::string>, 4> Lists;
        std::vector<std::string> Members;  // its own words, most used first
        std::vector<std::string> Related;  // similar and narrower words it lists
    };
    TLayout Layout(std::size_t Synset, const std::set<std::string>& Tree) const;
    bool Qualifies(const TLayout& Layout) const;
    std::vector<std::size_t> ChooseMeanings(const std::set<std::string>& Tree) const;
    std::vector<std::string> Members(std::size_t Synset, const std::set<std::string>& Tree) const;
    // The position of Synset among the senses of Word of its kind.
    std::size_t SenseNumber(const std::string& Word, std::size_t Synset) const {
        const auto* senses = FWordNet.Senses(Word, FSynsets[Synset].PartOfSpeech);
        if (!senses) return 1000;
        return static_cast<std::size_t>(std::find(senses->begin(), senses->end(), Synset) - senses->begin());
    }
    // Sense A of Word before sense B: tagged more often, else listed earlier
    // by WordNet, else the earlier kind.
    bool MoreUsedSense(const std::string& Word, std::size_t A, std::size_t B) const {
        const auto ca = FWordNet.TagCount(Word, A), cb = FWordNet.TagCount(Word, B);
        if (ca != cb) return ca > cb;
        const auto na = SenseNumber(Word, A), nb = SenseNumber(Word, B);
        if (na != nb) return na < nb;
        return FSynsets[A].PartOfSpeech < FSynsets[B].PartOfSpeech;
    }
    double ScoreOf(const std::string& Word) const {
        const auto found = FScore.find(Word);
        return found == FScore.end() ? 0.0 : found->second;
    }
    // The word's place in the lists of common words, 0 the commonest; words
    // in none come after all listed ones.
    int TierOf(const std::string& Word) const {
        const auto found = FOptions.CommonWords.find(Word);
        return found == FOptions.CommonWords.end() ? std::numeric_limits<int>::max() : found->second;
    }
    // Common words first, then by their use in WordNet.
    bool Ranks(const std::string& A, const std::string& B) const {
        const int ta = TierOf(A), tb = TierOf(B);
        if (ta != tb) return ta < tb;
        return ScoreOf(A) > ScoreOf(B);
    }

    const definitions::TWordNetSource& FWordNet;
    const std::vector<definitions::TWordNetSynset>& FSynsets;
    const ThesaurusCompileOptions& FOptions;
    // Plain words and phrases -> the synsets that hold them.
    std::unordered_map<std::string, std::vector<std::size_t>> FHolders;
    std::vector<std::string> FCandidates;  // sorted
    std::unordered_map<std::string, double> FScore;
    std::vector<std::vector<TRelated>> FRelated;  // per synset, plain words and phrases
};

void TCompiler::FindCandidates() {
    for (std::size_t s = 0; s < FSynsets.size(); ++s)
        for (const auto& w : FSynsets[s].Words)
            if (IsListWord(w)) {
                auto& holders = FHolders[w];
                if (holders.empty() || holders.back() != s) holders.push_back(s);
            }
    // A thesaurus word shares a sense with another word (one that differs in
    // more than case), in a synset that holds it in this form or another, or
    // has a sense with a similar, broader or narrower word or a related form
    // ("beautiful", alone in its synset, has "lovely" and "gorgeous").
    for (const auto& entry : FHolders) {
        const std::string& word = entry.first;
        if (!IsPlainWord(word)) continue;
        bool offers = false;
        for (int kind = 0; kind < 4 && !offers; ++kind) {
            const auto* senses = FWordNet.Senses(word, kind);
            if (!senses) continue;
            for (const std::size_t s : *senses) {
                for (const auto& other : FSynsets[s].Words)
                    if (toAsciiLower(other) != word) offers = true;
                for (const auto& r : FRelated[s])
                    if (IsPlainWord(r.Word) && r.Word != word) offers = true;
            }
        }
        if (offers) FCandidates.push_back(word);
    }
    std::sort(FCandidates.begin(), FCandidates.end());
}

void TCompiler::Score() {
    // How often each word form occurs in the glosses and examples.
    std::unordered_map<std::string, std::uint32_t> tokens;
    for (const auto& synset : FSynsets) {
        const std::string& g = synset.Gloss;
        std::size_t i = 0;
        while (i < g.size()) {
            if (!std::isalpha(static_cast<unsigned char>(g[i]))) {
                ++i;
                continue;
            }
            std::string token;
            while (i < g.size()) {
                const unsigned char c = static_cast<unsigned char>(g[i]);
                if (std::isalpha(c)) {
                    token += static_cast<char>(std::tolower(c));
                    ++i;
                } else if (c == '-' && i + 1 < g.size() && std::isalpha(static_cast<unsigned char>(g[i + 1]))) {
                    token += '-';
                    ++i;
                } else {
                    break;
                }
            }
            ++tokens[token];
        }
    }
    std::unordered_set<std::string> candidates(FCandidates.begin(), FCandidates.end());
    std::unordered_map<std::string, std::vector<std::string>> exceptions;  // inflected form -> bases
    for (int family = 0; family < 4; ++family)
        for (const auto& [form, base] : FWordNet.Exceptions(family)) exceptions[form].push_back(base);
    std::unordered_map<std::string, double> glossCount;
    for (const auto& [token, count] : tokens) {
        std::set<std::string> bases{token};
        const auto exc = exceptions.find(token);
        if (exc != exceptions.end()) bases.insert(exc->second.begin(), exc->second.end());
        for (const auto& [suffix, replacement] : kDetachments) {
            const std::size_t n = std::strlen(suffix);
            if (token.size() > n && token.compare(token.size() - n, n, suffix) == 0)
                bases.insert(token.substr(0, token.size() - n) + replacement);
        }
        // running -> run, stopped -> stop
        for (const char* suffix : {"ing", "ed"}) {
            const std::size_t n = std::strlen(suffix);
            if (token.size() > n + 2 && token.compare(token.size() - n, n, suffix) == 0 &&
                token[token.size() - n - 1] == token[token.size() - n - 2])
                bases.insert(token.substr(0, token.size() - n - 1));
        }
        for (const auto& b : bases)
            if (candidates.count(b)) glossCount[b] += count;
    }

    static const std::set<int> kSpecialisedFiles = {5, 8, 17, 20, 27};  // animal, body, object, plant, substance
    for (const auto& word : FCandidates) {
        const auto& holders = FHolders.at(word);
        double tags = 0;
        double derived = 0;
        bool specialised = true;
        for (const std::size_t s : holders) {
            const auto& synset = FSynsets[s];
            tags += FWordNet.TagCount(word, s);
            if (!kSpecialisedFiles.count(synset.LexFile)) specialised = false;
            for (const auto& p : synset.Pointers)
                if (p.Symbol == "+" && p.SourceWord > 0 &&
                    static_cast<std::size_t>(p.SourceWord) <= synset.Words.size() &&
                    synset.Words[static_cast<std::size_t>(p.SourceWord - 1)] == word)
                    ++derived;
        }
        const auto gloss = glossCount.find(word);
        double score = (gloss == glossCount.end() ? 0.0 : gloss->second) + tags +
                       0.3 * static_cast<double>(holders.size() - 1) + 0.1 * derived + 0.01;
        if (specialised) score *= 0.3;
        FScore[word] = score;
    }
}

void TCompiler::CollectRelated() {
    FRelated.assign(FSynsets.size(), {});
    for (std::size_t s = 0; s < FSynsets.size(); ++s) {
        const auto& synset = FSynsets[s];
        for (const auto& p : synset.Pointers) {
            const TGroup group = GroupOf(p.Symbol);
            if (group == gNone) continue;
            if (p.Target == definitions::kNoSynset) continue;
            const auto& target = FSynsets[p.Target];
            const int kind = target.PartOfSpeech;
            if (p.TargetWord > 0) {
                if (static_cast<std::size_t>(p.TargetWord) <= target.Words.size()) {
                    const auto& w = target.Words[static_cast<std::size_t>(p.TargetWord - 1)];
                    if (IsListWord(w)) FRelated[s].push_back({w, group, kind});
                }
            } else {
                for (const auto& w : target.Words)
                    if (IsListWord(w)) FRelated[s].push_back({w, group, kind});
            }
        }
    }
}

std::set<std::string> TCompiler::SelectWords(const std::unordered_set<std::string>& Banned, std::size_t Budget) const {
    // Node count without the root.
    const std::size_t budget = Budget;
    std::unordered_set<std::string> prefixes;
    std::size_t nodes = 0;
    auto newNodes = [&](const std::string& w) {
        std::size_t known = 0;
        while (known < w.size() && prefixes.count(w.substr(0, known + 1))) ++known;
        return w.size() - known;
    };
    std::set<std::string> chosen;
    auto take = [&](const std::string& w) {
        for (std::size_t i = 1; i <= w.size(); ++i) prefixes.insert(w.substr(0, i));
        chosen.insert(w);
    };

    std::vector<std::string> ranked;
    for (const auto& w : FCandidates)
        if (!Banned.count(w)) ranked.push_back(w);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const std::string& a, const std::string& b) { return Ranks(a, b); });

    // The commonest words first, then the most used in WordNet, up to most
    // of the budget; then the rest, common words first, by score for the
    // nodes they would add, since many cost little once their prefixes are
    // in.
    std::vector<std::string> rest;
    const std::size_t firstPart = budget * 7 / 10;
    for (const auto& w : ranked) {
        const std::size_t add = newNodes(w);
        if (nodes + add > firstPart) {
            rest.push_back(w);
            continue;
        }
        nodes += add;
        take(w);
    }
    constexpr std::size_t kBatch = 2000;
    for (;;) {
        std::vector<std::tuple<int, double, const std::string*>> order;
        order.reserve(rest.size());
        for (const auto& w : rest) {
            const double add = std::max(0.5, static_cast<double>(newNodes(w)));
            order.emplace_back(TierOf(w), ScoreOf(w) / (add * add), &w);
        }
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
            if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
            return std::get<1>(a) > std::get<1>(b);
        });
        std::vector<std::string> left;
        std::size_t added = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::string& w = *std::get<2>(order[i]);
            if (i >= kBatch) {
                left.push_back(w);
                continue;
            }
            const std::size_t add = newNodes(w);
            if (nodes + add > budget) {
                left.push_back(w);
                continue;
            }
            nodes += add;
            take(w);
            ++added;
        }
        rest = std::move(left);
        if (added == 0) break;
    }
    return chosen;
}

std::vector<std::string> TCompiler::SelectPhrases(const std::set<std::string>& Tree, std::size_t Budget) const {
    std::set<std::string> tree = Tree;
    std::unordered_set<std::string> prefixes;
    auto addPrefixes = [&](const std::string& w) {
        for (std::size_t i = 1; i <= w.size(); ++i) prefixes.insert(w.substr(0, i));
    };
    for (const auto& w : Tree) addPrefixes(w);

    std::vector<std::string> words;
    for (const auto& w : Tree)
        if (TierOf(w) != std::numeric_limits<int>::max()) words.push_back(w);
    std::stable_sort(words.begin(), words.end(),
                     [&](const std::string& a, const std::string& b) { return Ranks(a, b); });

    constexpr std::size_t kSensesPerWord = 3;
    std::vector<std::string> chosen;
    std::unordered_set<std::size_t> seen;
    std::size_t used = 0;
    for (const auto& w : words) {
        std::vector<std::size_t> senses;
        for (int kind = 0; kind < 4; ++kind)
            if (const auto* own = FWordNet.Senses(w, kind)) senses.insert(senses.end(), own->begin(), own->end());
        std::stable_sort(senses.begin(), senses.end(),
                         [&](std::size_t a, std::size_t b) { return MoreUsedSense(w, a, b); });
        if (senses.size() > kSensesPerWord) senses.resize(kSensesPerWord);
        for (std::size_t rank = 0; rank < senses.size(); ++rank) {
            const std::size_t s = senses[rank];
            // Only senses people meet: the word's first, or one seen tagged.
            if (rank > 0 && FWordNet.TagCount(w, s) == 0) continue;
            if (!seen.insert(s).second) continue;
            // A second word of the synset, or a related word, in the tree: the
            // meaning offers something already (the quick form of Qualifies).
            bool offers = false;
            for (const auto& other : FSynsets[s].Words)
                if (other != w && tree.count(other)) offers = true;
            for (const auto& r : FRelated[s])
                if (!offers && r.Word != w && tree.count(r.Word)) offers = true;
            if (offers || Qualifies(Layout(s, tree))) continue;
            std::vector<std::string> add;
            for (const auto& other : FSynsets[s].Words)
                if (IsPlainPhrase(other) && !tree.count(other)) add.push_back(other);
            for (const auto& p : FSynsets[s].Pointers) {
                if ((p.Symbol != "@" && p.Symbol != "@i") || p.Target == definitions::kNoSynset) continue;
                const auto& broader = FSynsets[p.Target].Words;
                const auto first = std::find_if(broader.begin(), broader.end(), IsListWord);
                if (first != broader.end() && !tree.count(*first)) add.push_back(*first);
            }
            if (add.empty()) continue;
            // Later phrases of the meaning share prefixes with earlier ones.
            std::unordered_set<std::string> fresh;
            for (const auto& a : add)
                for (std::size_t i = 1; i <= a.size(); ++i) {
                    std::string prefix = a.substr(0, i);
                    if (!prefixes.count(prefix)) fresh.insert(std::move(prefix));
                }
            if (used + fresh.size() > Budget) continue;
            used += fresh.size();
            prefixes.insert(fresh.begin(), fresh.end());
            for (const auto& a : add)
                if (tree.insert(a).second) chosen.push_back(a);
        }
    }
    return chosen;
}

std::vector<std::string> TCompiler::Members(std::size_t Synset, const std::set<std::string>& Tree) const {
    std::vector<std::string> members;
    for (const auto& w : FSynsets[Synset].Words)
        if (Tree.count(w) && std::find(members.begin(), members.end(), w) == members.end()) members.push_back(w);
    // Most used in this sense first.
    std::stable_sort(members.begin(), members.end(), [&](const std::string& a, const std::string& b) {
        const auto ca = FWordNet.TagCount(a, Synset), cb = FWordNet.TagCount(b, Synset);
        if (ca != cb) return ca > cb;
        return ScoreOf(a) > ScoreOf(b);
    });
    return members;
}

TCompiler::TLayout TCompiler::Layout(std::size_t Synset, const std::set<std::string>& Tree) const {
    TLayout layout;
    const int own = FSynsets[Synset].PartOfSpeech;
    layout.Members = Members(Synset, Tree);
    std::unordered_set<std::string> listed;
    for (const auto& w : layout.Members) {
        layout.Lists[static_cast<std::size_t>(own)].push_back(w);
        listed.insert(w);
    }
    // Related words, group by group, the more used first within a group.
    std::vector<const TRelated*> related;
    for (const auto& r : FRelated[Synset])
        if (Tree.count(r.Word)) related.push_back(&r);
    std::stable_sort(related.begin(), related.end(), [&](const TRelated* a, const TRelated* b) {
        if (a->Group != b->Group) return a->Group < b->Group;
        return ScoreOf(a->Word) > ScoreOf(b->Word);
    });
    for (const TRelated* r : related) {
        auto& list = layout.Lists[static_cast<std::size_t>(r->Kind)];
        const std::size_t cap = r->Kind == own ? FOptions.MaxOwnList : FOptions.MaxOtherList;
        if (list.size() >= cap || listed.count(r->Word)) continue;
        list.push_back(r->Word);
        listed.insert(r->Word);
        // A similar or a narrower word finds this meaning as a related one,
        // and so does a phrase, which is in the tree for such lists only.
        if (r->Kind == own && (r->Group == gSimilar || r->Group == gNarrower || !IsPlainWord(r->Word)))
            layout.Related.push_back(r->Word);
    }
    return layout;
}

bool TCompiler::Qualifies(const TLayout& Layout) const {
    // A word of the synset in the tree, and one more word to offer.
    if (Layout.Members.empty()) return false;
    for (const auto& list : Layout.Lists)
        for (const auto& w : list)
            if (w != Layout.Members.front()) return true;
    return false;
}

std::vector<std::size_t> TCompiler::ChooseMeanings(const std::set<std::string>& Tree) const {
    std::map<std::size_t, TLayout> layouts;
    for (const auto& w : Tree)
        for (const std::size_t s : FHolders.at(w))
            if (!layouts.count(s)) {
                auto layout = Layout(s, Tree);
                if (Qualifies(layout)) layouts.emplace(s, std::move(layout));
            }

    // A word counts fully for its most used sense, less for its other
    // senses, and less again for a meaning it is only related to.
    std::unordered_map<std::string, std::unordered_map<std::size_t, double>> senseWeight;
    std::unordered_map<std::string, std::size_t> topSense;
    for (const auto& w : Tree) {
        std::vector<std::size_t> senses;
        for (const std::size_t s : FHolders.at(w))
            if (layouts.count(s)) senses.push_back(s);
        std::stable_sort(senses.begin(), senses.end(),
                         [&](std::size_t a, std::size_t b) { return MoreUsedSense(w, a, b); });
        auto& weights = senseWeight[w];
        for (std::size_t r = 0; r < senses.size(); ++r)
            weights[senses[r]] = r == 0 ? 1.0 : r == 1 ? kSecondSense : kOtherSense;
        if (!senses.empty()) topSense[w] = senses.front();
    }

    std::unordered_set<std::string> covered;
    std::vector<std::size_t> chosen;
    std::unordered_set<std::size_t> taken;
    auto take = [&](std::size_t s) {
        chosen.push_back(s);
        taken.insert(s);
        for (const auto& w : layouts.at(s).Members) covered.insert(w);
        for (const auto& w : layouts.at(s).Related) covered.insert(w);
    };
    // First each word's most used sense, the most used words first.
    {
        std::vector<std::string> byScore(Tree.begin(), Tree.end());
        std::stable_sort(byScore.begin(), byScore.end(),
                         [&](const std::string& a, const std::string& b) { return Ranks(a, b); });
        const std::size_t limit = FOptions.MaxMeanings * kTopSensePercent / 100;
        for (const auto& w : byScore) {
            if (chosen.size() >= limit) break;
            const auto top = topSense.find(w);
            if (top != topSense.end() && !taken.count(top->second)) take(top->second);
        }
    }
    // Greedy cover: each step takes the synset that gives the most words of
    // the tree their first meaning (used words weigh a little more).
    auto value = [&](std::size_t s) {
        const TLayout& layout = layouts.at(s);
        double v = 0;
        for (const auto& w : layout.Members)
            if (!covered.count(w)) v += (1.0 + 0.001 * ScoreOf(w)) * senseWeight[w][s];
        for (const auto& w : layout.Related)
            if (!covered.count(w)) v += (1.0 + 0.001 * ScoreOf(w)) * kRelatedWeight;
        return v;
    };
    using TItem = std::pair<double, std::size_t>;
    auto lower = [](const TItem& a, const TItem& b) {
        return a.first < b.first || (a.first == b.first && a.second > b.second);
    };
    std::priority_queue<TItem, std::vector<TItem>, decltype(lower)> queue(lower);
    for (const auto& [s, layout] : layouts)
        if (!taken.count(s)) queue.emplace(value(s), s);
    while (!queue.empty() && chosen.size() < FOptions.MaxMeanings) {
        const auto [v, s] = queue.top();
        queue.pop();
        if (v <= 0) break;
        const double now = value(s);
        if (now < v) {
            queue.emplace(now, s);
            continue;
        }
        take(s);
    }
    // Meanings to spare go to the senses most used.
    if (chosen.size() < FOptions.MaxMeanings) {
        std::vector<TItem> more;
        for (const auto& [s, layout] : layouts) {
            if (taken.count(s)) continue;
            double tags = 0;
            for (const auto& w : layout.Members) tags += FWordNet.TagCount(w, s) + 0.001 * ScoreOf(w);
            more.emplace_back(tags, s);
        }
        std::sort(more.begin(), more.end(), [&](const TItem& a, const TItem& b) { return lower(b, a); });
        for (const auto& [v, s] : more) {
            if (chosen.size() >= FOptions.MaxMeanings) break;
            chosen.push_back(s);
        }
    }
    return chosen;
}

ThesaurusBuilder TCompiler::Run(ThesaurusCompileReport* Report) {
    if (FOptions.MaxNodes < 2 || FOptions.MaxNodes > ThesaurusLimits::kMaxNodes)
        throw ThesaurusLimitError("the tree holds 2 to 65,536 nodes");
    if (FOptions.MaxMeanings > 13107) throw ThesaurusLimitError("at most 13,107 meanings fit the references");
    if (FOptions.MaxOwnList == 0) throw ThesaurusLimitError("a meaning lists at least its own words");
    if (FOptions.MaxReferences == 0 || FOptions.MaxReferences > ThesaurusLimits::kMaxReferencesPerWord)
        throw ThesaurusLimitError("a word refers to 1 to 255 meanings");

    CollectRelated();
    FindCandidates();
    Score();
    const std::size_t budget = FOptions.MaxNodes - 1;  // the root is no word
    const std::size_t phraseBudget = std::min(budget / 4, FOptions.PhraseNodes);

    // Choose words, then meanings; words left without a meaning make room
    // for others in the next round.
    std::unordered_set<std::string> banned;
    std::set<std::string> tree;
    std::vector<std::size_t> meanings;
    std::vector<std::string> phrases;
    for (int round = 0; round < std::max(1, FOptions.Rounds); ++round) {
        tree = SelectWords(banned, budget - phraseBudget);
        // Phrases where a common word's meaning has nothing to offer without
        // them ("bank": "depository financial institution", "banking concern").
        // Chosen once: the common words they serve stay in the tree.
        if (phraseBudget > 0) {
            if (round == 0) phrases = SelectPhrases(tree, phraseBudget);
            tree.insert(phrases.begin(), phrases.end());
            // Words chosen in later rounds may share fewer prefixes with them.
            while (!phrases.empty() && ThesaurusBuilder::NodeCount(tree) > FOptions.MaxNodes) {
                tree.erase(phrases.back());
                phrases.pop_back();
            }
        }
        meanings = ChooseMeanings(tree);
        std::unordered_set<std::string> covered;
        for (const std::size_t s : meanings) {
            const auto layout = Layout(s, tree);
            covered.insert(layout.Members.begin(), layout.Members.end());
            covered.insert(layout.Related.begin(), layout.Related.end());
        }
        std::size_t dropped = 0;
        for (const auto& w : tree)
            if (!covered.count(w) && IsPlainWord(w)) {
                banned.insert(w);
                ++dropped;
            }
        if (dropped == 0) break;
    }

    // Keep only words with a meaning, and only meanings that still offer a
    // second word once the others are gone; repeat until nothing changes.
    std::map<std::size_t, TLayout> layouts;
    for (;;) {
        layouts.clear();
        std::unordered_set<std::string> covered;
        for (const std::size_t s : meanings) {
            auto layout = Layout(s, tree);
            if (!Qualifies(layout)) continue;
            covered.insert(layout.Members.begin(), layout.Members.end());
            covered.insert(layout.Related.begin(), layout.Related.end());
            layouts.emplace(s, std::move(layout));
        }
        std::set<std::string> words;
        for (const auto& w : tree)
            if (covered.count(w)) words.insert(w);
        const bool same = layouts.size() == meanings.size() && words.size() == tree.size();
        meanings.clear();
        for (const auto& [s, layout] : layouts) meanings.push_back(s);
        tree = std::move(words);
        if (same) break;
    }

    ThesaurusBuilder builder;
    builder.Name = FOptions.Name;
    builder.CategoryNames = {"general", "noun", "verb", "adjective", "adverb"};
    builder.Header =
        "Scrivona thesaurus\n"
        "Words and meanings from WordNet 3.0, Copyright 2006 by Princeton University.\n"
        "The WordNet licence follows the data.\n";
    builder.Trailer = "\n" + FWordNet.Notice();

    // The meanings in synset order; each word refers to the meanings of its
    // own senses, most used first, then to those it is a similar or
    // narrower word of, the most used meanings first.
    ThesaurusCompileReport report;
    struct TReference {
        std::size_t Meaning;
        int Category;
        bool Own;
        std::uint32_t Tags;
        std::size_t Sense;
    };
    std::unordered_map<std::string, std::vector<TReference>> references;
    for (const auto& [s, layout] : layouts) {
        const auto& synset = FSynsets[s];
        const std::size_t index = builder.AddMeaning(layout.Members.front(), layout.Lists);
        for (const auto& list : layout.Lists) report.ListWords += list.size();
        const int category = synset.PartOfSpeech + 1;
        std::uint32_t synsetTags = 0;
        for (const auto& w : synset.Words) synsetTags += FWordNet.TagCount(w, s);
        for (const auto& w : layout.Members)
            references[w].push_back({index, category, true, FWordNet.TagCount(w, s), SenseNumber(w, s)});
        for (const auto& w : layout.Related) references[w].push_back({index, category, false, synsetTags, 0});
    }
    std::vector<std::string> words(tree.begin(), tree.end());
    for (const auto& w : words) {
        auto& refs = references[w];
        std::stable_sort(refs.begin(), refs.end(), [](const TReference& a, const TReference& b) {
            if (a.Own != b.Own) return a.Own;
            if (a.Tags != b.Tags) return a.Tags > b.Tags;
            if (a.Sense != b.Sense) return a.Sense < b.Sense;
            return a.Category < b.Category;
        });
        if (refs.size() > FOptions.MaxReferences) refs.resize(FOptions.MaxReferences);
        for (const auto& r : refs) builder.AddReference(w, r.Meaning, r.Category);
        report.References += refs.size();

        const auto& holders = FHolders.at(w);
        const std::size_t top = *std::min_element(holders.begin(), holders.end(),
                                                  [&](std::size_t a, std::size_t b) { return MoreUsedSense(w, a, b); });
        if (layouts.count(top)) ++report.TopSenses;
    }

    report.Candidates = FCandidates.size();
    report.Words = tree.size();
    report.Nodes = ThesaurusBuilder::NodeCount(tree);
    report.Meanings = layouts.size();
    if (Report) *Report = report;
    return builder;
}

}  // namespace

ThesaurusBuilder CompileWordNetThesaurus(const definitions::TWordNetSource& WordNet,
                                         const ThesaurusCompileOptions& Options, ThesaurusCompileReport* Report) {
    TCompiler compiler(WordNet, Options);
    return compiler.Run(Report);
}

}  // namespace scrivona
