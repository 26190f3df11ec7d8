// Thesaurus: coverage, answers and look-up time.
//
// Two word sets. The common words: the 5,000 commonest lower-case words of
// the SCOWL size levels (Debian's scowl: english-words.N and
// american-words.N for N = 10, 20, 35, 40, 50, in that order; within a level
// the words WordNet's tagged corpus saw most first); of these, the words
// MyThes (Debian's mythes-en-us) answers, and the share of those ours
// answers, by the file alone and through the base forms (the look-up
// `scrivona thes` and the dialog make).
//
// The word set: the lower-case words of a word list (Debian's wamerican-small
// by default) that are WordNet lemmas and share a synset with another word
// (one that differs in more than case). For each the
// bench asks the thesaurus file and, for comparison, a MyThes data file
// (Debian's mythes-en-us). A word is answered when the look-up offers at
// least one word other than itself.
//
//   build/bench/bench_thesaurus [--file Thesaurus.qxt] [--words LIST]
//                               [--wordnet DIR] [--mythes th_en_US_v2.dat]
//                               [--scowl DIR] [--top N] [--definitions definitions.ydd]
#include <sys/stat.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "definitions/SennicDatabase.h"
#include "definitions/WordNetSource.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/CodePage.h"
#include "platform/core/Paths.h"
#include "thesaurus/ThesaurusFile.h"
#include "thesaurus/ThesaurusLookup.h"

using namespace scrivona;

namespace {

// Returns the size in bytes, or -1 when stat fails. Main uses -1 to detect a missing MyThes file
// and a value above 0 to detect a usable definitions file.
long long FileSize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// MyThes data: "word|n" then n lines "(pos)|term|term (similar term)|...".
// Terms of each word, without their notes, antonyms left out.
std::unordered_map<std::string, std::vector<std::set<std::string>>> LoadMyThes(const std::string& path) {
    // Each word maps to one term set per meaning line, in file order.
    std::unordered_map<std::string, std::vector<std::set<std::string>>> out;
    std::ifstream in(path);
    std::string line;
    // The first line names the encoding and is skipped. No conversion is made, so terms keep the
    // file's bytes.
    std::getline(in, line);  // encoding
    while (std::getline(in, line)) {
        const auto bar = line.find('|');
        if (bar == std::string::npos) continue;
        const std::string word = line.substr(0, bar);
        // The count after the bar is read with atoi, and up to n following lines become meanings;
        // reading stops early at end of file. A repeated header for the same word appends more
        // meanings to it.
        const int n = std::atoi(line.c_str() + bar + 1);
        auto& meanings = out[word];
        for (int i = 0; i < n && std::getline(in, line); ++i) {
            std::set<std::string> terms;
            // The first field, the part of speech, comes before the first bar and is never taken.
            // For example, "(noun)|car|auto (similar term)|truck (antonym)" gives {"auto","car"}:
            // the antonym field is dropped whole, and the note is cut at " (".
            std::size_t at = line.find('|');
            while (at != std::string::npos) {
                const std::size_t next = line.find('|', at + 1);
                std::string term = line.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
                at = next;
                if (term.find("(antonym)") != std::string::npos) continue;
                const auto note = term.find(" (");
                if (note != std::string::npos) term.resize(note);
                // Terms are ASCII lower-cased so they compare with the lower-case target words. An
                // empty field, from two bars together, adds nothing.
                if (!term.empty()) terms.insert(toAsciiLower(term));
            }
            // A meaning is kept even when all its terms were dropped, so meaning counts include
            // such empty sets.
            meanings.push_back(std::move(terms));
        }
    }
    return out;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    std::string file = joinPath(programFolder() + "/../bin", "Thesaurus.qxt");
    std::string wordsPath = "/usr/share/dict/american-english-small";
    std::string wordnet = "/usr/share/wordnet";
    std::string mythes = "/usr/share/mythes/th_en_US_v2.dat";
    std::string scowl = "/usr/share/dict/scowl";
    std::string definitionsFile = joinPath(programFolder() + "/../bin", "definitions.ydd");
    std::size_t top = 5000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--file")
            file = argv[i + 1];
        else if (arg == "--words")
            wordsPath = argv[i + 1];
        else if (arg == "--wordnet")
            wordnet = argv[i + 1];
        else if (arg == "--mythes")
            mythes = argv[i + 1];
        else if (arg == "--scowl")
            scowl = argv[i + 1];
        else if (arg == "--top")
            top = std::strtoul(argv[i + 1], nullptr, 10);
        else if (arg == "--definitions")
            definitionsFile = argv[i + 1];
    }

    definitions::TWordNetSource db;
    // The WordNet data loaded here serves both the choice of target words and the tag counts that
    // order the common words.
    db.Load(wordnet);
    std::vector<std::string> targets;
    std::size_t listed = 0, lowerCase = 0;
    {
        std::ifstream in(wordsPath);
        if (!in) {
            std::fprintf(stderr, "cannot read %s (Debian package wamerican-small)\n", wordsPath.c_str());
            return 1;
        }
        // Empty lines are neither counted nor tested; `listed` counts every other line.
        for (std::string w; std::getline(in, w);) {
            if (w.empty()) continue;
            ++listed;
            // A word with any ASCII capital is left out of the targets.
            if (toAsciiLower(w) != w) continue;
            ++lowerCase;
            // A WordNet lemma (the index files hold them in lower case) with a
            // synset that holds another word.
            bool shares = false;
            // All four kinds Senses accepts are tried. A null result means the word has no senses
            // of that kind.
            for (int kind = 0; kind < 4; ++kind) {
                const auto* senses = db.Senses(w, kind);
                if (!senses) continue;
                // A word qualifies once any of its synsets, of any kind, holds a word whose
                // lower-case form differs from it. A capitalised copy of the word itself does not
                // count.
                for (const std::size_t s : *senses)
                    for (const auto& other : db.Synsets()[s].Words)
                        if (toAsciiLower(other) != w) shares = true;
            }
            if (shares) targets.push_back(w);
        }
    }
    std::printf("word list %s: %zu words, %zu lower-case, %zu share a WordNet synset with another word\n",
                wordsPath.c_str(), listed, lowerCase, targets.size());

    TThesaurusFile thes;
    thes.SetFileName(file);
    const auto t0 = std::chrono::steady_clock::now();
    thes.Open();
    // Only Open is timed, so the figure is the file's load time.
    const double loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (!thes.Loaded()) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
    }
    std::printf("\n%s: %lld bytes, %u nodes, %u meanings, loaded in %.1f ms\n", file.c_str(), FileSize(file),
                thes.NodeCount(), thes.MeaningCount(), loadMs);

    // Coverage and the size of the answers.
    std::size_t answered = 0, meanings = 0, offered = 0;
    std::vector<std::string> missed;
    std::unordered_map<std::string, std::set<std::string>> ours;
    // Our answer is the lower-cased words of every list in every context, minus the word itself.
    // Contexts() is read right after Lookup, for the word just looked up. A failed look-up, or one
    // offering only the word itself, goes to `missed`.
    for (const auto& w : targets) {
        std::set<std::string> words;
        if (thes.Lookup(w))
            for (const auto& e : thes.Contexts())
                for (const auto& list : e.Lists)
                    for (const auto& x : list)
                        if (toAsciiLower(x) != w) words.insert(toAsciiLower(x));
        if (words.empty()) {
            missed.push_back(w);
            continue;
        }
        ++answered;
        meanings += thes.Contexts().size();
        offered += words.size();
        // The answer sets are kept for the overlap with MyThes at the end.
        ours[w] = std::move(words);
    }
    std::printf("answered: %zu of %zu (%.1f %%), %.2f meanings and %.1f other words an answer\n", answered,
                targets.size(), 100.0 * static_cast<double>(answered) / static_cast<double>(targets.size()),
                static_cast<double>(meanings) / static_cast<double>(answered),
                static_cast<double>(offered) / static_cast<double>(answered));
    std::printf("some words not answered:");
    // About twelve misses are sampled at an even step of missed.size() / 12, at least 1. With 30
    // misses the step is 2 and 15 words print; with 11, every miss prints.
    for (std::size_t i = 0; i < missed.size(); i += std::max<std::size_t>(1, missed.size() / 12))
        std::printf(" %s", missed[i].c_str());
    std::printf("\n");

    // Look-up time: every target word, a capitalised form (found by folding)
    // and a word that is not there, five passes; the time of each look-up.
    std::vector<double> found, folded, absent;
    // Each of the five passes times three separate look-ups per target, so each vector ends with 5
    // × targets.size() samples.
    for (int pass = 0; pass < 5; ++pass) {
        for (const auto& w : targets) {
            // The first byte is moved from the a–z range to A–Z, as "house" to "House". The "qz"
            // suffix makes a form meant to miss.
            const std::string cap = std::string(1, static_cast<char>(w[0] - 'a' + 'A')) + w.substr(1);
            const std::string none = w + "qz";
            for (auto [word, out] : {std::pair{&w, &found}, std::pair{&cap, &folded}, std::pair{&none, &absent}}) {
                const auto a = std::chrono::steady_clock::now();
                thes.Lookup(*word);
                const auto b = std::chrono::steady_clock::now();
                out->push_back(std::chrono::duration<double, std::micro>(b - a).count());
            }
        }
    }
    std::printf("look-up time, us (median / 90th / 99th / max):\n");
    for (auto [name, v] : {std::pair{"  lower-case word", &found},
                           std::pair{"  capitalised (folded, adapted)", &folded}, std::pair{"  absent word", &absent}})
        std::printf("%-34s %6.2f / %6.2f / %6.2f / %7.1f\n", name, Percentile(*v, 0.5), Percentile(*v, 0.9),
                    Percentile(*v, 0.99), Percentile(*v, 1.0));

    // The same words in MyThes.
    if (FileSize(mythes) < 0) {
        // Without the MyThes file the program stops here with success. The common-word section and
        // the comparison both need that file.
        std::printf("\n%s missing: install Debian's mythes-en-us for the comparison\n", mythes.c_str());
        return 0;
    }
    const auto peer = LoadMyThes(mythes);
    // MyThes answers a word when any of its meanings holds a term other than the word; the terms
    // were lower-cased on loading.
    auto peerAnswers = [&](const std::string& w) {
        const auto entry = peer.find(w);
        if (entry == peer.end()) return false;
        for (const auto& m : entry->second)
            for (const auto& t : m)
                if (t != w) return true;
        return false;
    };

    // The common words.
    std::vector<std::string> common;
    {
        std::set<std::string> seen;
        // Levels are taken in this order, so every word of level 10 comes before those of level
        // 20, and so on.
        for (const char* level : {"10", "20", "35", "40", "50"}) {
            std::vector<std::pair<std::uint32_t, std::string>> words;
            for (const char* list : {"english-words.", "american-words."}) {
                std::ifstream in(joinPath(scowl, std::string(list) + level));
                for (std::string w; std::getline(in, w);) {
                    // Only words made purely of a–z are kept; apostrophes, capitals and non-ASCII
                    // bytes exclude a word.
                    if (w.empty() || !std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                        continue;
                    // `seen` spans both lists and all levels, so a word counts only in the first
                    // level that lists it.
                    if (!seen.insert(w).second) continue;
                    // The tag count is summed over every sense of every kind. A word WordNet does
                    // not know scores 0 and sorts last in its level.
                    std::uint32_t tags = 0;
                    for (int kind = 0; kind < 4; ++kind)
                        if (const auto* senses = db.Senses(w, kind))
                            for (const std::size_t s : *senses) tags += db.TagCount(w, s);
                    words.emplace_back(tags, w);
                }
            }
            // Sorting is by tags, highest first, then alphabetically. For example, (12,"run"),
            // (12,"go"), (0,"aa") give go, run, aa. The word tie-break makes the order total.
            std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
                return a.first != b.first ? a.first > b.first : a.second < b.second;
            });
            for (auto& [tags, w] : words) common.push_back(std::move(w));
        }
        // The cut comes after all levels are merged, keeping the first `top` words in
        // level-then-frequency order.
        if (common.size() > top) common.resize(top);
    }
    if (common.empty()) {
        std::printf("\n%s: no word lists (Debian package scowl)\n", scowl.c_str());
    } else {
        definitions::TSennicDatabase morphology(definitionsFile);
        // Base forms are tried only when the definitions file exists and is not empty. FileSize
        // gives -1 for a missing file and 0 for an empty one.
        bool haveMorphology = FileSize(definitionsFile) > 0;
        if (haveMorphology) {
            definitions::TSennicDatabase::TOpenScope open(morphology);
            // The index is loaded inside a TOpenScope on the database that lasts only for this
            // block.
            morphology.LoadIndex();
        }
        std::size_t peerCount = 0, direct = 0, inflected = 0;
        std::vector<std::string> commonMissed;
        for (const auto& w : common) {
            // Only words MyThes answers are scored. The others count in neither peerCount nor the
            // two answer totals.
            if (!peerAnswers(w)) continue;
            ++peerCount;
            auto offers = [&](const std::vector<TThesaurusEntry>& contexts, const std::string& self) {
                for (const auto& e : contexts)
                    for (const auto& list : e.Lists)
                        for (const auto& x : list)
                            if (toAsciiLower(x) != self) return true;
                return false;
            };
            const bool d = thes.Lookup(w) && offers(thes.Contexts(), w);
            // `i` starts as `d`, so a direct answer also counts as an answer through base forms,
            // and `inflected` is never below `direct`.
            bool i = d;
            if (!d && haveMorphology) {
                const auto result = LookupThesaurusWord(thes, w, &morphology.Morpher());
                // The word excluded from the offer is the form actually looked up, lower-cased,
                // not `w`.
                i = result.Found && offers(thes.Contexts(), toAsciiLower(result.LookedUp));
            }
            // Booleans add as 0 or 1.
            direct += d;
            inflected += i;
            if (!i) commonMissed.push_back(w);
        }
        std::printf("\ncommon words: the %zu commonest lower-case words of %s; %zu of them answered by MyThes\n",
                    common.size(), scowl.c_str(), peerCount);
        std::printf(
            "  ours answers %zu of those (%.1f %%) by the file alone, %zu (%.1f %%) through base forms%s\n", direct,
            100.0 * static_cast<double>(direct) / static_cast<double>(std::max<std::size_t>(1, peerCount)), inflected,
            100.0 * static_cast<double>(inflected) / static_cast<double>(std::max<std::size_t>(1, peerCount)),
            haveMorphology ? "" : " (no definitions.ydd: base forms not tried)");
        std::printf("  not answered:");
        for (std::size_t i = 0; i < commonMissed.size() && i < 40; ++i) std::printf(" %s", commonMissed[i].c_str());
        // Up to 40 misses print in common-word order, followed by "..." when there are more.
        std::printf("%s\n", commonMissed.size() > 40 ? " ..." : "");
    }
    std::string idx = mythes;
    // The last four characters are replaced with ".idx"; this path is used only to print the index
    // size, which is -1 when absent.
    if (idx.size() > 4) idx.replace(idx.size() - 4, 4, ".idx");
    std::size_t peerAnswered = 0, peerMeanings = 0, peerOffered = 0, shared = 0, bothAnswered = 0, sharedOfOurs = 0,
                oursInBoth = 0, theirsInBoth = 0;
    // MyThes answer sets are built as ours were: every term of every meaning except the word
    // itself.
    for (const auto& w : targets) {
        const auto entry = peer.find(w);
        std::set<std::string> words;
        if (entry != peer.end())
            for (const auto& m : entry->second)
                for (const auto& t : m)
                    if (t != w) words.insert(t);
        if (words.empty()) continue;
        ++peerAnswered;
        // This counts every meaning line of the entry, including lines whose terms were all
        // dropped.
        peerMeanings += entry->second.size();
        peerOffered += words.size();
        const auto mine = ours.find(w);
        // Words that only MyThes answers add to peerAnswered but stay out of the overlap.
        if (mine == ours.end()) continue;
        ++bothAnswered;
        // The overlap runs both ways. For example, with ours {a,b,c} and theirs {b,c,d,e}, 2 of
        // our 3 words are in theirs (66.7 %) and 2 of their 4 are in ours (50 %).
        for (const auto& x : mine->second) {
            ++oursInBoth;
            if (words.count(x)) ++sharedOfOurs;
        }
        for (const auto& x : words) {
            ++theirsInBoth;
            if (mine->second.count(x)) ++shared;
        }
    }
    std::printf("\n%s: %lld bytes (+ %lld index)\n", mythes.c_str(), FileSize(mythes), FileSize(idx));
    std::printf("answered: %zu of %zu (%.1f %%), %.2f meanings and %.1f other words an answer\n", peerAnswered,
                targets.size(), 100.0 * static_cast<double>(peerAnswered) / static_cast<double>(targets.size()),
                static_cast<double>(peerMeanings) / static_cast<double>(peerAnswered),
                static_cast<double>(peerOffered) / static_cast<double>(peerAnswered));
    // The max(1, …) denominators print 0.0 % instead of dividing by zero when no word has answers
    // from both.
    std::printf("words both answer: %zu; %.1f %% of our words are in its answer, %.1f %% of its words in ours\n",
                bothAnswered,
                100.0 * static_cast<double>(sharedOfOurs) / static_cast<double>(std::max<std::size_t>(1, oursInBoth)),
                100.0 * static_cast<double>(shared) / static_cast<double>(std::max<std::size_t>(1, theirsInBoth)));
    return 0;
}
