// Suggestion quality and speed, side by side with aspell and hunspell.
//
// Each engine sees the same pairs (misspelling, correct word) of a list of
// common misspellings. A pair counts for an engine when the engine knows the
// correct word (for "a, b" alternatives: one of them; every part of a
// two-word correction) and rejects the misspelling. For the counted pairs the
// table gives the share with the correct word first, in the top 5, in the
// top 10 and anywhere in the list, and the time of one suggestion list.
// aspell and hunspell are loaded at run time (libaspell.so.15 with aspell-en,
// libhunspell-1.7.so.0 with hunspell-en-us) and left out when missing.
//
// It then looks at the pairs aspell puts first and this engine does not,
// sorts them by the reason (what the edit generator, the sound code or the
// ranking did with the correct word), and prints counts and examples.
//
//   build/bench/bench_suggestions [--pairs FILE] [--dict FILE.qxm] [--limit N] [--misses FILE] [--no-peers]
//                                 [--no-hunspell] [--repeat N] [--compare]
//   --no-hunspell leaves hunspell out (aspell alone, for --misses in a minute).
//   --repeat N builds each list N times and times the fastest (steadier
//   medians on a loaded machine).
//   --compare also builds every list with each edit candidate looked up and
//   counts the lists that come out the same.
#include "platform/core/CodePage.h"
#include "platform/core/Paths.h"
#include "spelling/CustomDictionary.h"
#include "spelling/MainDictionarySet.h"
#include "spelling/SpellingDistance.h"
#include "spelling/Suggestions.h"

#include <dlfcn.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace scrivona;

namespace {

struct Pair {
    std::string wrong;                 // UTF-8
    std::vector<std::string> options;  // UTF-8, one or more correct spellings
};

std::vector<Pair> readPairs(const std::string& path) {
    std::vector<Pair> pairs;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        Pair p{line.substr(0, tab), {}};
        std::stringstream rest(line.substr(tab + 1));
        for (std::string option; std::getline(rest, option, ',');) {
            const auto b = option.find_first_not_of(' ');
            const auto e = option.find_last_not_of(" \r");
            if (b != std::string::npos) p.options.push_back(option.substr(b, e - b + 1));
        }
        if (!p.options.empty()) pairs.push_back(std::move(p));
    }
    return pairs;
}

// ---------------------------------------------------------------------------
// The engines

struct Engine {
    std::string name;
    std::function<bool(const std::string&)> check;
    std::function<void(const std::string&, std::vector<std::string>&)> suggest;
};

// The checking driver reduced to what suggestions use: the main dictionary,
// an empty user dictionary and ignore-all list, the default case rule.
class DriverHost : public TSuggestionHost {
public:
    TMainDictionarySet mainSet;
    TCustomDictionary userWords, ignoreAll;

    DriverHost() {
        userWords.SetActive(true);
        ignoreAll.SetActive(true);
    }
    void EnsureConfigurationLoaded() override {}
    bool IsInMainDictionaries(const std::string& w) override { return mainSet.IsInMainDictionaries(w); }
    bool IsInAnyDictionary(const std::string& w) override {
        return mainSet.IsInMainDictionaries(w) || userWords.IsAdded(w) || ignoreAll.IsAdded(w);
    }
    // Initial capitals or all capitals (the default case rule), in one pass.
    std::string CaseFoldForLookup(const std::string& w) override {
        std::string out = w;
        if (out.empty()) return out;
        bool allCapitals = true;
        for (char c : out)
            if (cpUpper(static_cast<unsigned char>(c)) != static_cast<unsigned char>(c)) {
                allCapitals = false;
                break;
            }
        if (allCapitals)
            for (char& c : out) c = static_cast<char>(cpLower(static_cast<unsigned char>(c)));
        else
            out[0] = static_cast<char>(cpLower(static_cast<unsigned char>(out[0])));
        return out;
    }
    bool PrimaryOnly() override { return false; }
    bool HasEnglishDictionary() override { return mainSet.HasEnglish(); }
    bool IsPossessiveOfWord(const std::string& w) override {
        return mainSet.IsPossessiveOfWord(w, [this](std::string_view s) { return CaseFoldForLookup(std::string(s)); });
    }
    TMainDictionary* PrimaryDictionary() override { return mainSet.Primary(); }
    std::unique_ptr<TCustomDictionary> OpenCustomDictionary(const std::string&) override { return nullptr; }
    bool AcceptsOnlyPrimaryWords() override {
        return everyLookUp ? false : mainSet.Count() == 1 && userWords.AddedCount() == 0 && ignoreAll.AddedCount() == 0;
    }
    // True makes the suggester look every edit candidate up, as a host with
    // words in its user dictionaries would.
    bool everyLookUp = false;

    // What the driver's check accepts, without numbers and ignore rules.
    bool IsCorrectlySpelled(const std::string& w) {
        if (w.size() == 1) return true;
        const std::string folded = CaseFoldForLookup(w);
        return IsInAnyDictionary(w) || IsInAnyDictionary(folded) || IsPossessiveOfWord(w);
    }
};

// aspell's C interface, loaded at run time.
struct Aspell {
    void* lib = nullptr;
    void* speller = nullptr;
    int (*check)(void*, const char*, int) = nullptr;
    const void* (*suggest)(void*, const char*, int) = nullptr;
    void* (*elements)(const void*) = nullptr;
    const char* (*next)(void*) = nullptr;
    void (*deleteEnum)(void*) = nullptr;

    bool load() {
        lib = ::dlopen("libaspell.so.15", RTLD_NOW);
        if (!lib) return false;
        auto sym = [this](const char* n) { return ::dlsym(lib, n); };
        auto newConfig = reinterpret_cast<void* (*)()>(sym("new_aspell_config"));
        auto replace = reinterpret_cast<int (*)(void*, const char*, const char*)>(sym("aspell_config_replace"));
        auto newSpeller = reinterpret_cast<void* (*)(void*)>(sym("new_aspell_speller"));
        auto errorNumber = reinterpret_cast<unsigned (*)(const void*)>(sym("aspell_error_number"));
        auto toSpeller = reinterpret_cast<void* (*)(void*)>(sym("to_aspell_speller"));
        check = reinterpret_cast<decltype(check)>(sym("aspell_speller_check"));
        suggest = reinterpret_cast<decltype(suggest)>(sym("aspell_speller_suggest"));
        elements = reinterpret_cast<decltype(elements)>(sym("aspell_word_list_elements"));
        next = reinterpret_cast<decltype(next)>(sym("aspell_string_enumeration_next"));
        deleteEnum = reinterpret_cast<decltype(deleteEnum)>(sym("delete_aspell_string_enumeration"));
        if (!newConfig || !replace || !newSpeller || !errorNumber || !toSpeller || !check || !suggest || !elements ||
            !next || !deleteEnum)
            return false;
        void* config = newConfig();
        replace(config, "lang", "en_US");
        replace(config, "encoding", "utf-8");
        void* result = newSpeller(config);
        if (errorNumber(result) != 0) return false;
        speller = toSpeller(result);
        return speller != nullptr;
    }
    Engine engine() {
        return {"aspell",
                [this](const std::string& w) { return check(speller, w.c_str(), static_cast<int>(w.size())) == 1; },
                [this](const std::string& w, std::vector<std::string>& out) {
                    out.clear();
                    void* e = elements(suggest(speller, w.c_str(), static_cast<int>(w.size())));
                    while (const char* s = next(e)) out.emplace_back(s);
                    deleteEnum(e);
                }};
    }
};

// hunspell's C interface, loaded at run time.
struct Hunspell {
    void* lib = nullptr;
    void* handle = nullptr;
    int (*spell)(void*, const char*) = nullptr;
    int (*suggest)(void*, char***, const char*) = nullptr;
    void (*freeList)(void*, char***, int) = nullptr;

    bool load() {
        lib = ::dlopen("libhunspell-1.7.so.0", RTLD_NOW);
        if (!lib) return false;
        auto create = reinterpret_cast<void* (*)(const char*, const char*)>(::dlsym(lib, "Hunspell_create"));
        spell = reinterpret_cast<decltype(spell)>(::dlsym(lib, "Hunspell_spell"));
        suggest = reinterpret_cast<decltype(suggest)>(::dlsym(lib, "Hunspell_suggest"));
        freeList = reinterpret_cast<decltype(freeList)>(::dlsym(lib, "Hunspell_free_list"));
        if (!create || !spell || !suggest || !freeList) return false;
        handle = create("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic");
        return handle != nullptr && spell(handle, "hello") != 0;
    }
    Engine engine() {
        return {"hunspell", [this](const std::string& w) { return spell(handle, w.c_str()) != 0; },
                [this](const std::string& w, std::vector<std::string>& out) {
                    out.clear();
                    char** list = nullptr;
                    const int n = suggest(handle, &list, w.c_str());
                    for (int i = 0; i < n; ++i) out.emplace_back(list[i]);
                    freeList(handle, &list, n);
                }};
    }
};

// ---------------------------------------------------------------------------
// Scoring

constexpr int kMissing = -1;

// CPU time of this thread: on a machine shared with other work, time spent
// waiting for a processor is not the engine's.
double cpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Result {
    bool counted = false;
    int rank = kMissing;  // 0-based position of the first correct option
    double ms = 0;
};

bool knows(const Engine& e, const std::string& option) {
    std::stringstream parts(option);
    bool any = false;
    for (std::string part; parts >> part;) {
        if (!e.check(part)) return false;
        any = true;
    }
    return any;
}

// With `repeat` above 1 each list is built that many times and the fastest
// counts: on a loaded machine the slowest runs are those that shared a core.
Result score(const Engine& e, const Pair& p, std::vector<std::string>& list, int repeat) {
    Result r;
    if (e.check(p.wrong)) return r;
    if (std::none_of(p.options.begin(), p.options.end(), [&](const std::string& o) { return knows(e, o); })) return r;
    r.counted = true;
    for (int i = 0; i < repeat; ++i) {
        const double start = cpuMs();
        e.suggest(p.wrong, list);
        const double ms = cpuMs() - start;
        if (i == 0 || ms < r.ms) r.ms = ms;
    }
    for (std::size_t i = 0; i < list.size() && r.rank == kMissing; ++i)
        if (std::find(p.options.begin(), p.options.end(), list[i]) != p.options.end()) r.rank = static_cast<int>(i);
    return r;
}

struct Summary {
    int counted = 0, first = 0, top5 = 0, top10 = 0, anywhere = 0;
    std::vector<double> times;
    void add(const Result& r) {
        if (!r.counted) return;
        ++counted;
        times.push_back(r.ms);
        if (r.rank == kMissing) return;
        ++anywhere;
        first += r.rank == 0;
        top5 += r.rank < 5;
        top10 += r.rank < 10;
    }
    double pct(int n) const { return counted ? 100.0 * n / counted : 0; }
    double quantile(double q) {
        if (times.empty()) return 0;
        std::sort(times.begin(), times.end());
        return times[static_cast<std::size_t>(q * static_cast<double>(times.size() - 1))];
    }
    double mean() const {
        double s = 0;
        for (double t : times) s += t;
        return times.empty() ? 0 : s / static_cast<double>(times.size());
    }
};

void printTable(const char* title, const std::vector<Engine>& engines, std::vector<Summary>& sums) {
    std::printf("\n%s\n\n", title);
    std::printf("| engine | pairs counted | first | top 5 | top 10 | anywhere | median ms | mean ms | 90th pct ms |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < engines.size(); ++i) {
        Summary& s = sums[i];
        std::printf("| %s | %d | %.1f %% | %.1f %% | %.1f %% | %.1f %% | %.4f | %.4f | %.4f |\n",
                    engines[i].name.c_str(), s.counted, s.pct(s.first), s.pct(s.top5), s.pct(s.top10),
                    s.pct(s.anywhere), s.quantile(0.5), s.mean(), s.quantile(0.9));
    }
    std::printf("\nPairs first / top 5 / top 10 / anywhere:");
    for (std::size_t i = 0; i < engines.size(); ++i)
        std::printf(" %s %d / %d / %d / %d;", engines[i].name.c_str(), sums[i].first, sums[i].top5, sums[i].top10,
                    sums[i].anywhere);
    std::printf("\n");
}

// ---------------------------------------------------------------------------
// Why this engine misses what aspell finds

struct Diagnosis {
    std::string reason;
    std::string detail;
};

// Edit distance with adjacent exchanges counted once, only where the two
// strings really exchange two letters (optimal string alignment). For the
// what-if ranking below.
int alignedDistance(const std::string& a, const std::string& b) {
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

// The position of `right` in `list` ranked again by the aligned distance,
// with the same exchange sort; kMissing when absent.
int rerankedPosition(const std::string& wrong, const std::string& right, const std::vector<std::string>& list) {
    std::vector<std::pair<int, std::string>> entries;
    for (const auto& w : list) entries.emplace_back(alignedDistance(wrong, w), w);
    for (std::size_t j = 0; j + 1 < entries.size(); ++j)
        for (std::size_t c = j + 1; c < entries.size(); ++c)
            if (entries[c].first < entries[j].first) std::swap(entries[j], entries[c]);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].second == right) return static_cast<int>(i);
    return kMissing;
}

// Why `right`, found in `list` at `rank`, is not first.
std::string rankingReason(const std::string& wrong, const std::string& right, const std::vector<std::string>& list) {
    const std::string& top = list[0];
    const int ours = SpellingDistance(wrong, right), theirs = SpellingDistance(wrong, top);
    if (theirs < alignedDistance(wrong, top)) return "below a candidate the exchange scan counts too close";
    if (top.find(' ') != std::string::npos) return "below a two-word split";
    if (top.size() > 2 && top.compare(top.size() - 2, 2, "'s") == 0) return "below a possessive";
    if (theirs < ours) return "below a closer candidate";
    return "a tie, decided by the order of generation";
}

// The reason the correct word `right` (code-page bytes) is not first for
// `wrong`, given its rank in our list.
Diagnosis diagnose(DriverHost& host, TSpellSuggestions& engine, const std::string& wrong, const std::string& right,
                   int rank, const std::vector<std::string>& list) {
    char buf[320];
    const int distance = SpellingDistance(wrong, right);
    const auto ranked = [&](const std::string& kind) {
        std::snprintf(buf, sizeof buf, "distance %d, ranked %d of %zu; first \"%s\" (distance %d)", distance, rank + 1,
                      list.size(), toUtf8(list[0]).c_str(), SpellingDistance(wrong, list[0]));
        return Diagnosis{kind + ", " + rankingReason(wrong, right, list), buf};
    };
    if (!host.IsCorrectlySpelled(right)) return {"not in our dictionary (another listed spelling is)", ""};

    // Could one edit produce it? Run the generator accepting that word only.
    TSuggestionsGenerator generator;
    generator.AdoptLanguage(0x0409);
    std::vector<std::string> edits;
    generator.GenerateForWord(
        wrong, -1, [&](const std::string& c) { return c == right; }, &edits);
    if (!edits.empty()) {
        if (rank == kMissing) return {"one edit away, yet missing", ""};
        return ranked("one edit away");
    }

    TPhoneticsMap english, generic;
    english.SelectRuleSet(0x0409);
    generic.SelectRuleSet(0);
    english.SetPrefixDepth(engine.PhoneticDepth());
    generic.SetPrefixDepth(engine.PhoneticDepth());
    const std::string ew = english.PhoneticCode(wrong), er = english.PhoneticCode(right);
    const std::string gw = generic.PhoneticCode(wrong), gr = generic.PhoneticCode(right);
    std::snprintf(buf, sizeof buf, "codes %s/%s, generic %s/%s, distance %d", ew.c_str(), er.c_str(), gw.c_str(),
                  gr.c_str(), distance);
    const std::size_t depth = static_cast<std::size_t>(engine.PhoneticDepth());
    if (wrong.compare(0, depth, right, 0, depth) != 0) {
        if (cpLower(wrong.substr(0, depth)) == cpLower(right.substr(0, depth)))
            return {"two or more edits, a name: its capital is not searched", buf};
        return {"two or more edits, first letters differ", buf};
    }
    if (ew != er && gw != gr) return {"two or more edits, sound codes differ", buf};
    if (!english.WithinDistance(wrong, distance)) return {"sound-alike, too far by spelling distance", buf};
    if (ew != er && rank == kMissing)
        return {"sound-alike under the generic rules only, generic pass skipped (20 candidates or more)", buf};
    if (rank == kMissing) return {"sound-alike, not found (match limit)", buf};
    return ranked("sound-alike");
}

std::string dictionaryPath(const std::string& given) {
    if (!given.empty()) return given;
    // build/bench/ -> build/bin/
    const std::string beside = programFolder() + "/../bin/American.qxm";
    return beside;
}

}  // namespace

int main(int argc, char** argv) {
    std::string pairsPath = "bench/data/common-misspellings.tsv";
    std::string dictPath;
    std::string missesPath;
    std::size_t limit = 0;
    bool peers = true;
    bool withHunspell = true;
    int repeat = 1;
    bool compare = false;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        const bool hasValue = i + 1 < argc;
        if (opt == "--no-peers")
            peers = false;
        else if (opt == "--no-hunspell")
            withHunspell = false;
        else if (opt == "--repeat" && hasValue)
            repeat = std::max(1, std::stoi(argv[++i]));
        else if (opt == "--compare")
            compare = true;
        else if (opt == "--pairs" && hasValue)
            pairsPath = argv[++i];
        else if (opt == "--dict" && hasValue)
            dictPath = argv[++i];
        else if (opt == "--limit" && hasValue)
            limit = std::stoul(argv[++i]);
        else if (opt == "--misses" && hasValue)
            missesPath = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: bench_suggestions [--pairs FILE] [--dict FILE.qxm] [--limit N] [--misses FILE] "
                         "[--no-peers] [--no-hunspell] [--repeat N] [--compare]\n");
            return 2;
        }
    }
    std::vector<Pair> pairs = readPairs(pairsPath);
    if (pairs.empty()) {
        std::fprintf(stderr, "no pairs in %s (run from the source folder or pass --pairs)\n", pairsPath.c_str());
        return 1;
    }
    if (limit && limit < pairs.size()) pairs.resize(limit);

    DriverHost host;
    const std::string dict = dictionaryPath(dictPath);
    auto member = host.mainSet.OpenMainDictionary(dict);
    if (!member) {
        std::fprintf(stderr, "cannot open %s (build the target maindict_American, or pass --dict)\n", dict.c_str());
        return 1;
    }
    host.mainSet.Load({dict});
    TSpellSuggestions suggestions(host);
    suggestions.SetSuggestionsLearning(false);
    // The same engine without the sound-alike search, to show what it adds.
    TSpellSuggestions editsOnly(host);
    editsOnly.SetSuggestionsLearning(false);
    editsOnly.SetPhoneticSuggestions(false);
    host.mainSet.OnPrimarySelected = [&](std::uint32_t lang) {
        suggestions.AdoptLanguage(static_cast<std::int32_t>(lang));
        editsOnly.AdoptLanguage(static_cast<std::int32_t>(lang));
    };
    host.mainSet.SelectPrimaryDictionary();

    std::vector<Engine> engines;
    engines.push_back({"scrivona", [&](const std::string& w) { return host.IsCorrectlySpelled(fromUtf8(w)); },
                       [&](const std::string& w, std::vector<std::string>& out) {
                           suggestions.BuildSuggestions(fromUtf8(w), suggestions.MaxSuggestions(), out);
                           for (auto& s : out) s = toUtf8(s);
                       }});
    engines.push_back(
        {"scrivona, edits only", engines[0].check, [&](const std::string& w, std::vector<std::string>& out) {
             editsOnly.BuildSuggestions(fromUtf8(w), editsOnly.MaxSuggestions(), out);
             for (auto& s : out) s = toUtf8(s);
         }});
    Aspell aspell;
    Hunspell hunspell;
    if (peers) {
        if (aspell.load())
            engines.push_back(aspell.engine());
        else
            std::fprintf(stderr, "aspell not available: left out\n");
        if (withHunspell) {
            if (hunspell.load())
                engines.push_back(hunspell.engine());
            else
                std::fprintf(stderr, "hunspell not available: left out\n");
        }
    }

    std::printf("pairs: %zu from %s; dictionary %s (%u words)\n", pairs.size(), pairsPath.c_str(), dict.c_str(),
                host.mainSet[0].WordCount());

    // Warm up: map the dictionary, load the peers' tables.
    std::vector<std::string> list;
    for (auto& e : engines) e.suggest("recieve", list);

    std::vector<std::vector<Result>> results(engines.size(), std::vector<Result>(pairs.size()));
    for (std::size_t e = 0; e < engines.size(); ++e)
        for (std::size_t p = 0; p < pairs.size(); ++p) results[e][p] = score(engines[e], pairs[p], list, repeat);

    std::vector<Summary> own(engines.size()), common(engines.size());
    int commonCount = 0;
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        bool all = true;
        for (std::size_t e = 0; e < engines.size(); ++e) {
            own[e].add(results[e][p]);
            all = all && results[e][p].counted;
        }
        if (!all) continue;
        ++commonCount;
        for (std::size_t e = 0; e < engines.size(); ++e) common[e].add(results[e][p]);
    }
    printTable("Each engine on the pairs it counts (knows the correct word, rejects the misspelling):", engines, own);
    printTable("Only the pairs every engine counts:", engines, common);

    // The edit candidates settled by one trie walk must give exactly the
    // lists of looking every candidate up.
    if (compare) {
        std::size_t same = 0;
        std::vector<std::string> walked, looked;
        for (const Pair& p : pairs) {
            const std::string wrong = fromUtf8(p.wrong);
            suggestions.BuildSuggestions(wrong, -1, walked);
            host.everyLookUp = true;
            suggestions.BuildSuggestions(wrong, -1, looked);
            host.everyLookUp = false;
            if (walked == looked)
                ++same;
            else
                std::fprintf(stderr, "lists differ for %s\n", p.wrong.c_str());
        }
        std::printf("\nLists the same with every edit candidate looked up: %zu of %zu\n", same, pairs.size());
    }

    // Typo detection: of the distinct misspellings, the share each engine
    // rejects (a misspelling that is a real word to a dictionary slips by).
    {
        std::vector<std::string> wrongs;
        for (const Pair& p : pairs) wrongs.push_back(p.wrong);
        std::sort(wrongs.begin(), wrongs.end());
        wrongs.erase(std::unique(wrongs.begin(), wrongs.end()), wrongs.end());
        std::printf("\nMisspellings flagged (of %zu distinct):", wrongs.size());
        for (const Engine& e : engines) {
            if (e.name == "scrivona, edits only") continue;
            const auto flagged =
                std::count_if(wrongs.begin(), wrongs.end(), [&](const std::string& w) { return !e.check(w); });
            std::printf(" %s %zd (%.2f %%);", e.name.c_str(), static_cast<std::ptrdiff_t>(flagged),
                        100.0 * static_cast<double>(flagged) / static_cast<double>(wrongs.size()));
        }
        std::printf("\n");
    }

    // Our misses against aspell, on the pairs both count.
    std::size_t peer = 0;
    for (std::size_t e = 0; e < engines.size(); ++e)
        if (engines[e].name == "aspell") peer = e;
    if (!peer) return 0;
    std::map<std::string, std::vector<std::string>> notFirst, notFound, notTop5;
    std::FILE* misses = missesPath.empty() ? nullptr : std::fopen(missesPath.c_str(), "w");
    if (misses) std::fprintf(misses, "misspelling\tcorrect\tours\taspell\treason\tdetail\tour first six\n");
    int aspellFirst = 0, aspellAnywhere = 0, aspellTop5 = 0;
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const Result& ours = results[0][p];
        const Result& theirs = results[peer][p];
        if (!ours.counted || !theirs.counted) continue;
        aspellFirst += theirs.rank == 0;
        aspellAnywhere += theirs.rank != kMissing;
        aspellTop5 += theirs.rank != kMissing && theirs.rank < 5;
        const bool lostFirst = theirs.rank == 0 && ours.rank != 0;
        const bool lostAll = theirs.rank != kMissing && ours.rank == kMissing;
        const bool lostTop5 = theirs.rank != kMissing && theirs.rank < 5 && (ours.rank == kMissing || ours.rank >= 5);
        // The file also gets the pairs outside our top 5 that aspell misses too.
        const bool outsideTop5 = ours.rank == kMissing || ours.rank >= 5;
        if (!lostFirst && !lostAll && !lostTop5 && !(misses && outsideTop5)) continue;
        const std::string wrong = fromUtf8(pairs[p].wrong);
        // The option aspell found (else the first listed), in our code page.
        std::vector<std::string> theirList;
        engines[peer].suggest(pairs[p].wrong, theirList);
        const std::string right =
            fromUtf8(theirs.rank != kMissing ? theirList[static_cast<std::size_t>(theirs.rank)] : pairs[p].options[0]);
        suggestions.BuildSuggestions(wrong, -1, list);
        const Diagnosis d = diagnose(host, suggestions, wrong, right, ours.rank, list);
        const std::string example =
            pairs[p].wrong + " -> " + toUtf8(right) + (d.detail.empty() ? "" : " (" + d.detail + ")");
        if (lostFirst) notFirst[d.reason].push_back(example);
        if (lostAll) notFound[d.reason].push_back(example);
        if (lostTop5) notTop5[d.reason].push_back(example);
        if (misses) {
            std::string head;
            for (std::size_t i = 0; i < list.size() && i < 6; ++i) head += (i ? ", " : "") + toUtf8(list[i]);
            std::fprintf(misses, "%s\t%s\t%d\t%d\t%s\t%s\t%s\n", pairs[p].wrong.c_str(), toUtf8(right).c_str(),
                         ours.rank + 1, theirs.rank + 1, d.reason.c_str(), d.detail.c_str(), head.c_str());
        }
    }
    if (misses) std::fclose(misses);

    auto report = [](const char* title, int base, std::map<std::string, std::vector<std::string>>& byReason) {
        int total = 0;
        for (auto& [reason, examples] : byReason) total += static_cast<int>(examples.size());
        std::printf("\n%s: %d of %d\n", title, total, base);
        std::vector<std::pair<std::string, std::vector<std::string>>> sorted(byReason.begin(), byReason.end());
        std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.second.size() > b.second.size(); });
        for (auto& [reason, examples] : sorted) {
            std::printf("  %4zu  %s\n", examples.size(), reason.c_str());
            for (std::size_t i = 0; i < examples.size() && i < 6; ++i)
                std::printf("          %s\n", examples[i].c_str());
        }
    };
    report("Pairs aspell puts first and scrivona does not", aspellFirst, notFirst);
    report("Pairs aspell finds and scrivona does not find at all", aspellAnywhere, notFound);
    report("Pairs aspell lists in its top 5 and scrivona does not", aspellTop5, notTop5);

    int oursFirstOnly = 0;
    for (std::size_t p = 0; p < pairs.size(); ++p)
        if (results[0][p].counted && results[peer][p].counted && results[0][p].rank == 0 && results[peer][p].rank != 0)
            ++oursFirstOnly;
    std::printf("\nPairs scrivona puts first and aspell does not: %d\n", oursFirstOnly);

    // What-if: the same lists ranked by a distance that counts an exchange
    // only where two letters really trade places.
    Summary whatIf;
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        if (!results[0][p].counted) continue;
        const std::string wrong = fromUtf8(pairs[p].wrong);
        suggestions.BuildSuggestions(wrong, -1, list);
        Result r{true, kMissing, 0};
        for (const auto& option : pairs[p].options) {
            const int at = rerankedPosition(wrong, fromUtf8(option), list);
            if (at != kMissing && (r.rank == kMissing || at < r.rank)) r.rank = at;
        }
        whatIf.add(r);
    }
    std::printf(
        "\nWhat-if, scrivona's lists ranked by the aligned distance: first %.1f %%, top 5 %.1f %%, "
        "top 10 %.1f %%, anywhere %.1f %% (of %d)\n",
        whatIf.pct(whatIf.first), whatIf.pct(whatIf.top5), whatIf.pct(whatIf.top10), whatIf.pct(whatIf.anywhere),
        whatIf.counted);
    return 0;
}
