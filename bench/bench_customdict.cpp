// User dictionary speed: adding, saving, loading, look-ups (hits and misses)
// and a merging save, over a word list (default /usr/share/dict/american-english).
//
//   build/bench/bench_customdict [WORDLIST] [FOLDER]
#include "spelling/CustomDictionary.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using scrivona::TCustomDictionary;
using Clock = std::chrono::steady_clock;

namespace {

// Steady clock, so a change of the system time during a run cannot shift the figures; the result
// is fractional milliseconds.
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// ru_maxrss is the peak resident size so far, in kilobytes on Linux; the difference of two
// readings is growth of the peak, and it is zero if an earlier peak was already higher.
long maxRssKb() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string listPath = argc > 1 ? argv[1] : "/usr/share/dict/american-english";
    const std::string folder = argc > 2 ? argv[2] : std::filesystem::temp_directory_path().string();
    std::vector<std::string> words;
    {
        std::ifstream in(listPath);
        // Empty lines are skipped, and an unreadable file simply yields no words, which the next
        // check turns into exit status 1.
        for (std::string w; std::getline(in, w);)
            if (!w.empty()) words.push_back(w);
    }
    if (words.empty()) {
        std::fprintf(stderr, "no words in %s\n", listPath.c_str());
        return 1;
    }
    // The process id in the name keeps two runs sharing one folder from writing the same file.
    const std::string file = folder + "/bench-customdict-" + std::to_string(::getpid()) + ".qxu";
    std::printf("word list: %s (%zu lines)\n", listPath.c_str(), words.size());

    const long rssBefore = maxRssKb();
    auto t = Clock::now();
    std::size_t added = 0;
    {
        TCustomDictionary d;
        d.AttachFile(file);
        // The sum counts the calls whose result is true, so `added` can be lower than the number
        // of lines.
        for (const auto& w : words) added += d.AddWord(w);
        const double addMs = msSince(t);
        std::printf("add %zu words: %.1f ms (%.0f ns/word), table %d slots\n", added, addMs, addMs * 1e6 / added,
                    d.TableSize());
        t = Clock::now();
        d.Save();
        std::printf("save (temporary file, fsync, rename): %.1f ms, %ju bytes\n", msSince(t),
                    static_cast<std::uintmax_t>(std::filesystem::file_size(file)));
    }
    std::printf("peak RSS growth while building: %ld KiB\n", maxRssKb() - rssBefore);

    TCustomDictionary d;
    d.AttachFile(file);
    t = Clock::now();
    // Only SetActive(true) is timed, so the load is measured there, after AttachFile.
    d.SetActive(true);
    std::printf("load: %.1f ms\n", msSince(t));

    constexpr int kPasses = 10;
    std::size_t hits = 0;
    t = Clock::now();
    for (int pass = 0; pass < kPasses; ++pass)
        for (const auto& w : words) hits += d.IsAdded(w);
    double ms = msSince(t);
    // Milliseconds become nanoseconds per call: 1000 ms over 10 passes of 100000 words gives 1000
    // ns each.
    std::printf("look-up, present words: %.1f ns each (%zu hits)\n", ms * 1e6 / (kPasses * words.size()), hits);

    std::vector<std::string> absent;
    absent.reserve(words.size());
    // The suffix makes each word unlikely to be in the dictionary; the hit count shows any that
    // still are.
    for (const auto& w : words) absent.push_back(w + "qz");
    hits = 0;
    t = Clock::now();
    for (int pass = 0; pass < kPasses; ++pass)
        for (const auto& w : absent) hits += d.IsAdded(w);
    ms = msSince(t);
    std::printf("look-up, absent words: %.1f ns each (%zu hits)\n", ms * 1e6 / (kPasses * absent.size()), hits);

    // A typical user dictionary: a thousand words, table and records in cache.
    {
        // No file is attached, so this dictionary lives in memory only.
        TCustomDictionary small;
        std::vector<std::string> some;
        // The step spreads the picks over the whole list: 100000 words give a step of 100, indices
        // 0, 100, … 99900, so 1000 words.
        for (std::size_t i = 0; i < words.size() && some.size() < 1000; i += words.size() / 1000)
            some.push_back(words[i]);
        for (const auto& w : some) small.AddWord(w);
        constexpr int kSmallPasses = 1000;
        hits = 0;
        t = Clock::now();
        for (int pass = 0; pass < kSmallPasses; ++pass)
            for (const auto& w : some) hits += small.IsAdded(w);
        ms = msSince(t);
        std::printf("look-up in a %zu-word dictionary: %.1f ns each (%zu hits)\n", some.size(),
                    ms * 1e6 / (kSmallPasses * some.size()), hits);
    }

    // Another program saves first; this save must then merge.
    {
        TCustomDictionary other;
        other.AttachFile(file);
        other.AddWord("zzotherprogram");
        other.Save();
    }
    // Adding a word after the other program's save leaves this dictionary with a change of its own
    // to write.
    d.AddWord("zzthisprogram");
    t = Clock::now();
    d.Save();
    std::printf("merging save (reload, replay, write): %.1f ms\n", msSince(t));
    // The dictionary is deactivated before its file is removed.
    d.SetActive(false);

    std::filesystem::remove(file);
    return 0;
}
