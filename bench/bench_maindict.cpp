// Main-dictionary speed and memory, beside hunspell (docs/benchmarks.md).
//
//   bench_maindict extract [WORDNET_DIR] > glosses.txt
//       the glosses of WordNet's data.* files, one per line: a large real text
//   bench_maindict run DICT.qxm TEXT
//       in process: time from Open to the first answer, IsWord lookups per
//       second over every word of TEXT, and resident memory
//   bench_maindict stream DICT.qxm [TEXT]
//       checks TEXT (or standard input) line by line like `hunspell -l`: prints
//       the words the dictionary does not accept, one per line
//
// A word is a run of letters of Windows-1252 with apostrophes inside it. It is
// accepted as a checker would: as it stands, with its first letter lower-cased
// (all of it when it is all capitals), or as the possessive of an English word.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CodePage.h"
#include "spelling/MainDictionary.h"
#include "spelling/MainDictionarySet.h"

using namespace scrivona;
using Clock = std::chrono::steady_clock;

namespace {

int usage() {
    std::cerr << "usage: bench_maindict extract [WORDNET_DIR] > TEXT\n"
                 "       bench_maindict run DICT.qxm TEXT\n"
                 "       bench_maindict stream DICT.qxm [TEXT]\n";
    return 2;
}

// Calls `f` for each word of a code-page line.
template <class F>
void forEachWord(std::string_view line, F&& f) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && !cpIsAlpha(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t end = i;
        while (end < line.size()) {
            const auto c = static_cast<unsigned char>(line[end]);
            if (cpIsAlpha(c)) {
                ++end;
            } else if (c == '\'' && end + 1 < line.size() && cpIsAlpha(static_cast<unsigned char>(line[end + 1]))) {
                end += 2;
            } else {
                break;
            }
        }
        if (end > i) f(line.substr(i, end - i));
        i = end;
    }
}

std::string caseFold(std::string_view w) {
    std::string s(w);
    if (s.empty()) return s;
    if (cpUpper(s) == s) return cpLower(s);
    s[0] = static_cast<char>(cpLower(static_cast<unsigned char>(s[0])));
    return s;
}

bool accepts(TMainDictionarySet& set, std::string_view w) {
    if (set.IsInMainDictionaries(w)) return true;
    const std::string folded = caseFold(w);
    if (folded != w && set.IsInMainDictionaries(folded)) return true;
    return set.HasEnglish() && set.IsPossessiveOfWord(w, caseFold);
}

long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// CPU time of this thread (user and system): on a busy machine wall time
// measures the other processes too.
double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

int extract(const std::string& dir) {
    for (const char* part : {"adj", "adv", "noun", "verb"}) {
        std::ifstream in(dir + "/data." + part);
        if (!in) {
            std::cerr << "bench_maindict: cannot read " << dir << "/data." << part
                      << " (Debian package wordnet-base)\n";
            return 1;
        }
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("  ", 0) == 0) continue;  // licence header
            const auto bar = line.find("| ");
            if (bar != std::string::npos) std::cout << line.substr(bar + 2) << '\n';
        }
    }
    return 0;
}

std::unique_ptr<TMainDictionary> openOrFail(const std::string& path) {
    auto dict = std::make_unique<TMainDictionary>();
    dict->Open(path);
    if (dict->FileName() != path) {
        std::cerr << "bench_maindict: " << path << " is not a main dictionary\n";
        return nullptr;
    }
    return dict;
}

int run(const std::string& dictPath, const std::string& textPath) {
    // Open to the first answer, on a fresh object each time (the file is in
    // the page cache after the first round, as it is for a program that
    // checks again).
    std::vector<double> openTimes;
    std::vector<double> openWall;
    for (int i = 0; i < 2000; ++i) {
        const auto start = Clock::now();
        const double cpuStart = cpuSeconds();
        TMainDictionary dict;
        dict.Open(dictPath);
        const bool found = dict.IsWord("the");
        openTimes.push_back(cpuSeconds() - cpuStart);
        openWall.push_back(seconds(Clock::now() - start));
        if (!found) {
            std::cerr << "bench_maindict: " << dictPath << " does not know \"the\"\n";
            return 1;
        }
    }
    const double firstOpen = openWall.front();
    std::sort(openTimes.begin(), openTimes.end());
    std::sort(openWall.begin(), openWall.end());

    // The text, in the dictionary's code page, cut into words.
    auto dict = openOrFail(dictPath);
    if (!dict) return 1;
    std::ifstream in(textPath, std::ios::binary);
    if (!in) {
        std::cerr << "bench_maindict: cannot read " << textPath << "\n";
        return 1;
    }
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::string line; std::getline(in, line);) {
        const std::string cp = fromUtf8(line, dict->Charset());
        const std::size_t base = text.size();
        text += cp;
        forEachWord(cp, [&](std::string_view w) { spans.emplace_back(base + (w.data() - cp.data()), w.size()); });
    }
    std::vector<std::string_view> words;
    words.reserve(spans.size());
    for (auto [at, len] : spans) words.emplace_back(text.data() + at, len);

    // Exact lookups, best of five passes, in CPU time.
    double best = 1e9;
    std::size_t found = 0;
    for (int pass = 0; pass < 5; ++pass) {
        std::size_t n = 0;
        const double start = cpuSeconds();
        for (std::string_view w : words) n += dict->IsWord(w);
        best = std::min(best, cpuSeconds() - start);
        found = n;
    }

    // Checks as a spell checker does them (case fold, possessives).
    TMainDictionarySet set;
    set.DictionaryDirs.clear();
    set.Load({dictPath});
    std::size_t rejected = 0;
    const double checkStart = cpuSeconds();
    for (std::string_view w : words) rejected += !accepts(set, w);
    const double checkTime = cpuSeconds() - checkStart;

    std::printf("dictionary           %s: %u words, %u nodes\n", dictPath.c_str(), dict->WordCount(),
                dict->NodeCount());
    std::printf(
        "open to first answer CPU median %.1f us, p99 %.1f us; wall median %.1f us, first %.1f us (%zu rounds)\n",
        openTimes[openTimes.size() / 2] * 1e6, openTimes[openTimes.size() * 99 / 100] * 1e6,
        openWall[openWall.size() / 2] * 1e6, firstOpen * 1e6, openTimes.size());
    std::printf("text                 %s: %zu words, %zu bytes\n", textPath.c_str(), words.size(), text.size());
    std::printf("IsWord               %.1f million lookups/s (%.1f ns each), %zu found as written\n",
                words.size() / best / 1e6, best / words.size() * 1e9, found);
    std::printf("checked words        %.1f million/s, %zu not accepted\n", words.size() / checkTime / 1e6, rejected);
    std::printf("resident memory      %ld KiB now, %ld KiB peak (the text and its word list included)\n",
                statusKb("VmRSS:"), statusKb("VmHWM:"));
    return 0;
}

int stream(const std::string& dictPath, const std::string& textPath) {
    TMainDictionarySet set;
    set.DictionaryDirs.clear();
    set.Load({dictPath});
    if (set.Count() != 1) {
        std::cerr << "bench_maindict: " << dictPath << " is not a main dictionary\n";
        return 1;
    }
    const CodePage cp = set[0].Charset();
    std::ifstream file;
    if (!textPath.empty()) {
        file.open(textPath, std::ios::binary);
        if (!file) {
            std::cerr << "bench_maindict: cannot read " << textPath << "\n";
            return 1;
        }
    }
    std::istream& in = textPath.empty() ? std::cin : file;
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const std::string bytes = fromUtf8(line, cp);
        forEachWord(bytes, [&](std::string_view w) {
            if (!accepts(set, w)) {
                out += toUtf8(w, cp);
                out += '\n';
            }
        });
        if (out.size() > 65536) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    if (mode == "extract" && argc <= 3) return extract(argc == 3 ? argv[2] : "/usr/share/wordnet");
    if (mode == "run" && argc == 4) return run(argv[2], argv[3]);
    if (mode == "stream" && (argc == 3 || argc == 4)) return stream(argv[2], argc == 4 ? argv[3] : "");
    return usage();
}
