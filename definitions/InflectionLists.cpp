#include "definitions/InflectionLists.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "definitions/SennicKey.h"
#include "platform/core/CodePage.h"

namespace scrivona::definitions {

namespace {

using Forms = std::vector<std::string>;

constexpr char CR = '\r';

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string firstWord(std::string_view s) { return std::string(s.substr(0, s.find(' '))); }
std::string restAfterFirstWord(std::string_view s) {
    const std::size_t blank = s.find(' ');
    return blank == std::string_view::npos ? std::string() : std::string(s.substr(blank));
}

void addUnique(Forms& forms, const std::string& form) {
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
}

// Exception forms grouped by the key of their base, with the base's first
// spelling; everything in capitals.
struct TGroup {
    std::string base;
    Forms forms;
};

std::map<std::string, TGroup> groupByBase(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::map<std::string, TGroup> groups;
    for (const auto& [form, base] : pairs) {
        const std::string key = SennicKey(base);
        if (key.empty()) continue;
        TGroup& g = groups[key];
        if (g.base.empty()) g.base = cpUpper(base);
        addUnique(g.forms, cpUpper(form));
    }
    return groups;
}

std::string lineText(const std::map<std::string, Forms>& lines) {
    std::string text(1, CR);
    for (const auto& [key, fields] : lines) {
        text += key;
        for (const auto& f : fields) text += "," + f;
        text += CR;
    }
    return text;
}

std::string entryText(const std::set<std::string>& entries) {
    std::string text(1, CR);
    for (const auto& e : entries) text += e + CR;
    return text;
}

// Of two past forms the participle is the one with "U" where the other has
// "A" (sang, sung), else the one whose first word ends in "N" or "NE" (gave,
// given; did, done).
int participleScore(const std::string& form, const Forms& others) {
    for (const auto& other : others) {
        if (other == form || other.size() != form.size()) continue;
        bool swap = true, differs = false;
        for (std::size_t i = 0; i < form.size() && swap; ++i)
            if (form[i] != other[i]) {
                differs = true;
                swap = form[i] == 'U' && other[i] == 'A';
            }
        if (swap && differs) return 2;
    }
    const std::string w = firstWord(form);
    return endsWith(w, "N") || endsWith(w, "NE") ? 1 : 0;
}

// A lone past form with "A" where the base has "U" or "O" (ran, came) goes
// with a participle that is the base itself (run, come); the exceptions do not
// list it, as it is no exception.
bool participleIsBase(const std::string& past, const std::string& base) {
    if (past.size() != base.size()) return false;
    int differences = 0;
    for (std::size_t i = 0; i < past.size(); ++i)
        if (past[i] != base[i]) {
            if (past[i] != 'A' || (base[i] != 'U' && base[i] != 'O')) return false;
            ++differences;
        }
    return differences == 1;
}

// The form the rules give; a phrase of the exception lists ("get lost") is a
// verb phrase, so its first word takes it.
std::string RuleForm(const TWordMorpher& rules, const std::string& base, std::uint8_t code) {
    const std::size_t blank = base.find(' ');
    if (blank != std::string::npos && code >= infThirdPerson && code <= infPresentParticiple) {
        const auto head = rules.InflectWord(base.substr(0, blank), code);
        return head ? *head + base.substr(blank) : std::string();
    }
    return rules.InflectWord(base, code).value_or("");
}

// The present participle, also of verbs in "ee", "oe" and "ye" (seeing,
// hoeing, dyeing), which the morpher's regular rule would cut.
std::string presentParticiple(const TWordMorpher& rules, const std::string& base) {
    const std::string first = firstWord(base);
    if (endsWith(first, "EE") || endsWith(first, "OE") || endsWith(first, "YE") || first == "BE")
        return first + "ING" + restAfterFirstWord(base);
    return cpUpper(RuleForm(rules, base, infPresentParticiple));
}

}  // namespace

std::unordered_set<std::string> ReadWordList(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EWordNetError("Cannot open word list \"" + path + "\"");
    std::unordered_set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) words.insert(line);
    }
    return words;
}

TTaggedPasts ReadTaggedPasts(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EWordNetError("Cannot open tagged word list \"" + path + "\"");
    TTaggedPasts pasts;
    std::string line;
    auto count = [](const std::string& l, const char* tag) -> unsigned {
        const std::string pattern = std::string(tag) + ": ";
        for (std::size_t at = l.find(pattern); at != std::string::npos; at = l.find(pattern, at + 1)) {
            if (at > 0 && l[at - 1] != ' ' && l[at - 1] != '{') continue;
            return static_cast<unsigned>(std::strtoul(l.c_str() + at + pattern.size(), nullptr, 10));
        }
        return 0;
    };
    while (std::getline(in, line)) {
        const std::size_t colon = line.find(": {");
        if (colon == std::string::npos || colon == 0) continue;
        TPastTags tags{count(line, "vbd"), count(line, "vbn")};
        if (tags.Past || tags.Participle) pasts[line.substr(0, colon)] = tags;
    }
    return pasts;
}

TInflectionLists BuildInflectionLists(const TWordNetSource& source, const std::unordered_set<std::string>* wordList,
                                      const TTaggedPasts* pasts) {
    TInflectionLists lists;

    // Doubling verbs: a base whose exceptions include it with its last letter
    // doubled before "ed" or "ing" (abet: abetted, abetting).
    std::set<std::string> doubling;
    for (const auto& [form, base] : source.Exceptions(famVerb)) {
        if (base.empty() || base.find(' ') != std::string::npos) continue;
        const std::string f = cpUpper(form), b = cpUpper(base);
        const std::string d = b + b.back();
        if (f == d + "ED" || f == d + "ING") doubling.insert(SennicKey(b));
    }
    // Verbs of one syllable ending in consonant, vowel, consonant double the
    // consonant (bog, bogged) whether WordNet's exceptions list them or not;
    // a word list tells for longer ones (unless it lists the plain forms).
    for (const auto& lemma : source.Lemmas()) {
        const std::string& b = lemma.Lemma;
        if (lemma.PartOfSpeech != famVerb || b.size() < 3 ||
            !std::all_of(b.begin(), b.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            continue;
        auto vowel = [](char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; };
        const char last = b.back(), middle = b[b.size() - 2], before = b[b.size() - 3];
        if (vowel(last) || last == 'w' || last == 'x' || last == 'y' || !vowel(middle) || vowel(before)) continue;
        int groups = 0;
        for (std::size_t i = 0; i < b.size(); ++i) groups += vowel(b[i]) && (i == 0 || !vowel(b[i - 1]));
        const bool plainListed = wordList && (wordList->count(b + "ed") || wordList->count(b + "ing"));
        const bool doubledListed = wordList && (wordList->count(b + last + "ed") || wordList->count(b + last + "ing"));
        // Unknown to the list, a verb in "s" is left alone: both "bused" and
        // "bussed" are written, and "buses" must still lead to "bus".
        if (doubledListed ? !plainListed : (groups == 1 && !plainListed && last != 's')) doubling.insert(SennicKey(b));
    }
    // A verb ending in a doubling verb after a prefix or a hyphen doubles too
    // (unknot, unknotted; bebop; hop-skip).
    for (const auto& lemma : source.Lemmas()) {
        const std::string& b = lemma.Lemma;
        if (lemma.PartOfSpeech != famVerb || b.find(' ') != std::string::npos) continue;
        const std::string key = SennicKey(b);
        if (doubling.count(key)) continue;
        const std::size_t hyphen = b.rfind('-');
        std::vector<std::string> tails;
        if (hyphen != std::string::npos) tails.push_back(b.substr(hyphen + 1));
        for (const char* prefix : {"un", "re", "be", "out", "over", "under", "mis"})
            if (b.size() > std::strlen(prefix) + 2 && b.compare(0, std::strlen(prefix), prefix) == 0)
                tails.push_back(b.substr(std::strlen(prefix)));
        for (const auto& t : tails)
            if (t.size() >= 3 && doubling.count(SennicKey(t))) {
                doubling.insert(key);
                break;
            }
    }
    lists[ilDoublingVerbs] = entryText(doubling);
    // What the rules give without any exception line.
    TInflectionLists ruleLists;
    ruleLists[ilDoublingVerbs] = lists[ilDoublingVerbs];
    const TWordMorpher rules(ruleLists);
    auto ruleForm = [&](const std::string& base, std::uint8_t code) {
        return cpUpper(RuleForm(rules, cpLower(base), code));
    };

    // Nouns: KEY,PLURAL[,PLURAL...] for plurals the rules would not build.
    // A plural of several bases that is irregular for one of them is kept for
    // all: finding it in one line ends the search for base forms
    // ("gurnards": gurnar, and the regular gurnard).
    const auto nounGroups = groupByBase(source.Exceptions(famNoun));
    std::set<std::string> irregularPlurals;
    for (const auto& [key, g] : nounGroups)
        for (const auto& f : g.forms)
            if (f != ruleForm(g.base, infPlural)) irregularPlurals.insert(f);
    std::map<std::string, Forms> nouns;
    for (const auto& [key, g] : nounGroups) {
        Forms kept;
        for (const auto& f : g.forms)
            if (irregularPlurals.count(f)) kept.push_back(f);
        if (!kept.empty()) nouns[key] = kept;
    }
    // Nouns in a single z after a vowel that the word list doubles (whiz,
    // whizzes; the rule would say "whizes").
    if (wordList)
        for (const auto& lemma : source.Lemmas()) {
            const std::string& b = lemma.Lemma;
            if (lemma.PartOfSpeech != famNoun || b.size() < 3 || b.back() != 'z' || b[b.size() - 2] == 'z' ||
                !std::all_of(b.begin(), b.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                continue;
            const std::string key = SennicKey(b);
            if (!nouns.count(key) && wordList->count(b + "zes") && !wordList->count(b + "es"))
                nouns[key] = {cpUpper(b + "zes")};
        }
    lists[ilNounExceptions] = lineText(nouns);

    // Verbs: KEY,PAST,PARTICIPLE,PRESENT PARTICIPLE,THIRD PERSON[,ALTERNATIVES].
    std::map<std::string, Forms> verbs;
    for (auto& [key, g] : groupByBase(source.Exceptions(famVerb))) {
        const std::string& b = g.base;
        // A form equal to its base ("feed feed", "bed bed") only tells that the
        // base is a verb of its own; it is no past ("feed" is "fed").
        std::erase(g.forms, b);
        Forms irregular;
        for (const auto& f : g.forms)
            if (f != ruleForm(b, infPastTense) && f != ruleForm(b, infPresentParticiple) &&
                f != ruleForm(b, infThirdPerson))
                irregular.push_back(f);
        if (irregular.empty()) continue;
        if (key == "BE") {
            verbs[key] = {"WAS", "BEEN", "BEING", "IS", "WERE", "AM", "ARE"};
            continue;
        }
        Forms ing, third, past;
        const std::string bFirst = firstWord(b);
        for (const auto& f : g.forms) {
            const std::string w = firstWord(f);
            if (endsWith(w, "ING"))
                ing.push_back(f);
            else if (endsWith(w, "S") && !endsWith(w, "SS") && w.compare(0, 2, bFirst, 0, 2) == 0 && w != bFirst)
                third.push_back(f);
            else
                past.push_back(f);
        }
        Forms fields(4);
        Forms alternatives;
        if (past.empty()) {
            fields[0] = fields[1] = ruleForm(b, infPastTense);
        } else if (past.size() == 1 && participleIsBase(past[0], b)) {
            fields[0] = past[0];
            fields[1] = b;
        } else if (past.size() == 1 && (endsWith(firstWord(past[0]), "EN") || endsWith(firstWord(past[0]), "WN"))) {
            // A participle alone (sewn, swollen): the past is regular, or the
            // base itself when the participle is the base and "en" (beaten).
            fields[0] = past[0] == b + "EN" ? b : ruleForm(b, infPastTense);
            fields[1] = past[0];
        } else {
            std::size_t participle = 0;
            int best = -1;
            for (std::size_t i = 0; i < past.size(); ++i) {
                const int score = participleScore(past[i], past);
                if (score > best) best = score, participle = i;
            }
            fields[1] = past[participle];
            fields[0] = past[participle];
            for (std::size_t i = 0; i < past.size(); ++i)
                if (i != participle) {
                    if (fields[0] == fields[1])
                        fields[0] = past[i];
                    else
                        alternatives.push_back(past[i]);
                }
        }
        // An irregular past that has gone out of use (work: wrought) gives way
        // to the regular one where the tagger saw that more often.
        if (pasts && b.find(' ') == std::string::npos) {
            auto seen = [&](const std::string& form, bool participle) {
                const auto it = pasts->find(cpLower(form));
                return it == pasts->end() ? 0u : participle ? it->second.Participle : it->second.Past;
            };
            const std::string regular = ruleForm(b, infPastTense);
            for (const int i : {0, 1})
                if (!regular.empty() && fields[static_cast<std::size_t>(i)] != regular &&
                    seen(regular, i == 1) > seen(fields[static_cast<std::size_t>(i)], i == 1)) {
                    if (std::find(alternatives.begin(), alternatives.end(), fields[static_cast<std::size_t>(i)]) ==
                            alternatives.end() &&
                        fields[0] != fields[1])
                        alternatives.push_back(fields[static_cast<std::size_t>(i)]);
                    fields[static_cast<std::size_t>(i)] = regular;
                }
        }
        fields[2] = ing.empty() ? presentParticiple(rules, b) : ing[0];
        fields[3] = third.empty() ? ruleForm(b, infThirdPerson) : third[0];
        for (std::size_t i = 1; i < ing.size(); ++i) alternatives.push_back(ing[i]);
        for (std::size_t i = 1; i < third.size(); ++i) alternatives.push_back(third[i]);
        fields.insert(fields.end(), alternatives.begin(), alternatives.end());
        verbs[key] = fields;
    }
    // Verbs whose past is the base itself: no exception lists them, and the
    // rules would invent "costed" and "setted".
    if (pasts) {
        std::unordered_set<std::string> irregularForms;
        for (const auto& [form, base] : source.Exceptions(famVerb))
            if (form != base) irregularForms.insert(form);
        auto tagged = [&](const std::string& w) {
            const auto it = pasts->find(w);
            return it == pasts->end() ? TPastTags{} : it->second;
        };
        for (const auto& lemma : source.Lemmas()) {
            const std::string& b = lemma.Lemma;
            if (lemma.PartOfSpeech != famVerb || b.size() < 2 || irregularForms.count(b) ||
                !std::all_of(b.begin(), b.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                continue;
            const std::string key = SennicKey(b);
            if (verbs.count(key)) continue;
            const TPastTags own = tagged(b);
            const std::string regular = cpLower(ruleForm(b, infPastTense));
            const TPastTags rule = tagged(regular);
            // Such verbs end in "t" or "d" (cost, put, shed, read); a verb seen
            // once as a past elsewhere is a tagging slip.
            if ((b.back() != 't' && b.back() != 'd') || own.Past < 1 ||
                own.Past + own.Participle <= rule.Past + rule.Participle)
                continue;
            const std::string B = cpUpper(b);
            verbs[key] = {B, B, presentParticiple(rules, B), ruleForm(b, infThirdPerson)};
        }
    }
    // Compounds of such a verb take its forms: beset, offset, upset, reset,
    // broadcast, input, misread (but not "closet"); so do the compounds of an
    // irregular verb with a prefix that keeps it a form of the verb (overeat,
    // overate; foreswear, foreswore; but not behave, behad).
    {
        static const char* const kPrefixes[] = {"be",   "off", "up",   "re",    "out", "over", "under", "in",
                                                "fore", "mis", "with", "broad", "sub", "type", "proof", "co"};
        static const std::set<std::string> kIrregularPrefixes = {"over", "under", "out", "mis",
                                                                 "fore", "with",  "up",  "re"};
        std::map<std::string, Forms> compounds;
        for (const auto& lemma : source.Lemmas()) {
            const std::string& b = lemma.Lemma;
            if (lemma.PartOfSpeech != famVerb || verbs.count(SennicKey(b)) ||
                !std::all_of(b.begin(), b.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                continue;
            for (const char* prefix : kPrefixes) {
                const std::string p = prefix;
                if (b.size() < p.size() + 3 || b.compare(0, p.size(), p) != 0) continue;
                const auto line = verbs.find(SennicKey(b.substr(p.size())));
                if (line == verbs.end() || line->first == "BE") continue;
                if (line->second[0] != line->first && !kIrregularPrefixes.count(p)) continue;
                const std::string P = cpUpper(p);
                Forms fields;
                for (const auto& f : line->second) fields.push_back(f.empty() ? f : P + f);
                compounds[SennicKey(b)] = fields;
                break;
            }
        }
        verbs.insert(compounds.begin(), compounds.end());
    }
    lists[ilVerbExceptions] = lineText(verbs);

    // Adjectives: KEY,COMPARATIVE,SUPERLATIVE[,ALTERNATIVES] for irregular
    // ones; the regular ones only give their stem.
    std::set<std::string> stems;
    std::map<std::string, Forms> adjectives;
    for (auto& [key, g] : groupByBase(source.Exceptions(famAdjective))) {
        const std::string comparative = cpUpper(RegularComparison(g.base, infComparative));
        const std::string superlative = cpUpper(RegularComparison(g.base, infSuperlative));
        Forms comparatives, superlatives;
        bool regular = true;
        for (const auto& f : g.forms) {
            (endsWith(f, "EST") ? superlatives : comparatives).push_back(f);
            regular = regular && (f == comparative || f == superlative);
        }
        if (regular) {
            stems.insert(comparative.substr(0, comparative.size() - 2));
            continue;
        }
        Forms fields{comparatives.empty() ? std::string() : comparatives[0],
                     superlatives.empty() ? std::string() : superlatives[0]};
        for (std::size_t i = 1; i < std::max(comparatives.size(), superlatives.size()); ++i) {
            if (i < comparatives.size()) fields.push_back(comparatives[i]);
            if (i < superlatives.size()) fields.push_back(superlatives[i]);
        }
        while (!fields.empty() && fields.back().empty()) fields.pop_back();
        adjectives[key] = fields;
    }
    lists[ilAdjectiveExceptions] = lineText(adjectives);

    if (wordList) {
        for (const auto& s : source.Synsets()) {
            if (s.PartOfSpeech != famAdjective) continue;
            for (const auto& word : s.Words) {
                if (word.size() < 2 ||
                    !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                    continue;
                const std::string comparative = RegularComparison(word, infComparative);
                if (wordList->count(comparative) && wordList->count(RegularComparison(word, infSuperlative)))
                    stems.insert(cpUpper(comparative.substr(0, comparative.size() - 2)));
            }
        }
    }
    lists[ilAdjectiveStems] = entryText(stems);
    return lists;
}

}  // namespace scrivona::definitions
