// Tokenizer throughput: words a second and megabytes a second through the
// parsing engine over a string parser, walked the way the checking driver
// walks it (next word, mark, pass). Text: about 16 MB of words from the
// system word list with punctuation, capitals, numbers, HTML tags, addresses
// and abbreviations mixed in, the same every run.
//
//   build/bench/bench_parser [word-list]   (default /usr/share/dict/words)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "spelling/IgnoreRules.h"
#include "spelling/ParsingEngine.h"
#include "spelling/StringParser.h"

using namespace scrivona;

namespace {

// Reads one word per line and skips empty lines; if the list is missing or empty, it falls back to
// eight fixed words so the benchmark still runs.
std::vector<std::string> loadWords(const char* path) {
    std::vector<std::string> words;
    std::ifstream in(path);
    for (std::string w; std::getline(in, w);)
        if (!w.empty()) words.push_back(w);
    if (words.empty())
        for (const char* w : {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"})
            words.emplace_back(w);
    return words;
}

// The fixed seed and the 64-bit linear congruential step produce the same text on every run; next
// returns the top 31 bits (shift 33).
std::string makeText(const std::vector<std::string>& words, std::size_t bytes) {
    std::uint64_t seed = 42;
    auto next = [&] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(seed >> 33);
    };
    static const char* extras[] = {
        "<b>",    "</b>",      "http://example.com/a?b=c", "me@example.org", "U.S.", "e.g.", "NATO", "2nd",
        "&nbsp;", "well-known"};
    std::string text;
    text.reserve(bytes + 64);
    // Stops only after reaching the byte target, so the text may run over by one token and its
    // separator; the extra 64 reserved bytes cover that.
    while (text.size() < bytes) {
        const std::uint32_t r = next();
        // About one token in twenty is one of the ten extras. The separator uses the same r:
        // divisible by 13 gives ". ", else by 7 gives ", ", else by 31 gives a line break, else a
        // space. For example, r = 91 gives ". ".
        if (r % 20 == 0)
            text += extras[next() % 10];
        else
            text += words[next() % words.size()];
        text += (r % 13 == 0) ? ". " : (r % 7 == 0) ? ", " : (r % 31 == 0) ? "\r\n" : " ";
    }
    return text;
}

struct Result {
    double seconds;
    std::size_t words;
};

// The engine and parser are built on each call before t0, so only BeginParse and the walk are
// timed.
Result walk(std::string& text, const TIgnoreRules* rules, bool checks) {
    TMainParsingEngine engine;
    if (rules) rules->HookEngine(engine);
    TStringParser parser(text);
    const auto t0 = std::chrono::steady_clock::now();
    engine.BeginParse(parser, TParsingEngine::ParseWholeText);
    std::size_t count = 0, flagged = 0;
    std::string previous;
    // An empty word ends the walk.
    for (std::string w = engine.NextWord(); !w.empty(); w = engine.NextWord()) {
        ++count;
        if (checks) {
            // previous is updated only when checks are on, so the repeat test always compares
            // against the word just before.
            if (w == previous && engine.ConfirmRepeatedWord(w)) ++flagged;
            if (DualCapitalsCorrection(w)) ++flagged;
            if (rules && rules->AcceptsWord(w, &parser)) ++flagged;
            previous = w;
        }
        // Each word is marked behind the cursor by its length and then passed, as the checking
        // driver does.
        parser.MarkWordBehind(static_cast<TParserCoord>(w.size()));
        parser.PassMarkedWord(10);
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (flagged == static_cast<std::size_t>(-1)) std::puts("");  // keep the checks
    return {s, count};
}

}  // namespace

int main(int argc, char** argv) {
    const auto words = loadWords(argc > 1 ? argv[1] : "/usr/share/dict/words");
    // Aims at 16 MiB (16 << 20 bytes); mb divides the actual size by 2^20.
    std::string text = makeText(words, 16u << 20);
    const double mb = static_cast<double>(text.size()) / (1 << 20);

    TIgnoreRules all;
    all.AddBuiltInRules({true, true, true, true, true, true});
    struct Run {
        const char* name;
        const TIgnoreRules* rules;
        bool checks;
    };
    const Run runs[] = {{"no rules", nullptr, false},
                        {"all rules", &all, false},
                        {"all rules + AcceptsWord, repeat, dual caps", &all, true}};
    std::printf("text: %.1f MB\n", mb);
    for (const Run& run : runs) {
        Result best{1e9, 0};
        // Keeps the fastest of five passes to reduce noise from other processes; the word count
        // comes from that pass.
        for (int i = 0; i < 5; ++i) {
            const Result r = walk(text, run.rules, run.checks);
            if (r.seconds < best.seconds) best = r;
        }
        // MB/s is based on the full text size, so every configuration is rated over the same
        // bytes.
        std::printf("%-44s %9zu words  %7.1f MB/s  %6.2f M words/s\n", run.name, best.words, mb / best.seconds,
                    static_cast<double>(best.words) / best.seconds / 1e6);
    }
    return 0;
}
