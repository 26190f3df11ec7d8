// The definitions database with its index, built from WordNet: its size
// beside WordNet's files, the time of a look-up with derived forms (in
// process, and the first one after opening), the time WordNet's own `wn WORD
// -over` takes for the same words, and how many of our results agree with
// what `wn` prints.
//
//   build/bench/bench_definitions_lookup [--wordnet DIR] [--word-list PATH]
//        [--sample N] [--wn N] [--write-fixture PATH]
//
// --sample N        lemmas in the sample (default 3000), plus about one in
//                   eight inflected forms from WordNet's exception lists
// --wn N            words of the sample run through `wn` (default: all)
// --write-fixture   write the sample's `wn` sections to PATH (the unit test's
//                   stored sample: --sample 800) and stop
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "definitions/InflectionLists.h"
#include "definitions/SennicDatabase.h"
#include "definitions/WordLookup.h"
#include "definitions/WordNetDatabase.h"
#include "definitions/tests/WordNetComparison.h"

using namespace scrivona::definitions;
namespace wc = scrivona::definitions::wncompare;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

long fileSize(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// Runs `wn WORD -over -o` without a shell (words hold apostrophes and
// blanks) and returns its output.
std::string runWn(const std::string& word) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], 1);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, 2);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execlp("wn", "wn", word.c_str(), "-over", "-o", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string out;
    char buf[65536];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    return out;
}

// The sample: every k-th distinct lemma of WordNet's index files, every m-th
// inflected form of its exception lists, and forms every reader expects to
// find under their base forms.
std::vector<std::string> sampleWords(const TWordNetSource& source, std::size_t lemmas) {
    std::set<std::string> distinct;
    for (const auto& l : source.Lemmas()) distinct.insert(l.Lemma);
    std::vector<std::string> words;
    const std::size_t step = std::max<std::size_t>(1, distinct.size() / std::max<std::size_t>(1, lemmas));
    std::size_t i = 0;
    for (const auto& l : distinct)
        if (i++ % step == step / 2 && words.size() < lemmas) words.push_back(l);
    std::vector<std::string> forms;
    for (int family = 0; family < 3; ++family)
        for (const auto& [form, base] : source.Exceptions(family)) forms.push_back(form);
    const std::size_t formStep = std::max<std::size_t>(1, forms.size() / std::max<std::size_t>(1, lemmas / 8));
    for (std::size_t f = formStep / 2; f < forms.size(); f += formStep) words.push_back(forms[f]);
    for (const char* w : {"walked",  "went",    "happier",  "churches", "saw",   "better",   "mice", "looked up",
                          "dying",   "stopped", "carried",  "ponies",   "buses", "walking",  "dogs", "geese",
                          "largest", "ran",     "children", "making",   "liked", "stopping", "cats", "happiest"})
        words.push_back(w);
    std::vector<std::string> unique;
    std::set<std::string> seen;
    for (auto& w : words)
        if (seen.insert(w).second) unique.push_back(w);
    return unique;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = "/usr/share/wordnet", wordListPath = "/usr/share/dict/american-english", fixture;
    std::size_t sampleSize = 3000, wnCount = static_cast<std::size_t>(-1);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--wordnet" && more)
            folder = argv[++i];
        else if (a == "--word-list" && more)
            wordListPath = argv[++i];
        else if (a == "--sample" && more)
            sampleSize = std::stoul(argv[++i]);
        else if (a == "--wn" && more)
            wnCount = std::stoul(argv[++i]);
        else if (a == "--write-fixture" && more)
            fixture = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: %s [--wordnet DIR] [--word-list PATH] [--sample N] [--wn N] [--write-fixture PATH]\n",
                         argv[0]);
            return 2;
        }
    }

    auto t = Clock::now();
    TWordNetSource source;
    source.Load(folder);
    std::printf("read WordNet's files                %8.0f ms\n", msSince(t));
    const std::vector<std::string> words = sampleWords(source, sampleSize);

    if (!fixture.empty()) {
        std::ofstream out(fixture);
        out << "# `wn WORD -over -o` of WordNet 3.0 for a fixed sample: WORD, then per section\n"
               "# TAB POS|LEMMA|OFFSETS (POS 0 noun, 1 verb, 2 adjective, 3 adverb).\n"
               "# Written by bench_definitions_lookup --write-fixture PATH --sample 800.\n";
        for (const auto& w : words) {
            const wc::TSample sample{w, wc::ParseOverview(runWn(w))};
            if (!wc::Damaged(sample)) out << wc::FormatSample(sample) << "\n";
        }
        std::printf("wrote the sample to %s\n", fixture.c_str());
        return 0;
    }

    t = Clock::now();
    std::unordered_set<std::string> wordList;
    const bool haveWordList = access(wordListPath.c_str(), R_OK) == 0;
    if (haveWordList) wordList = ReadWordList(wordListPath);
    TSennicFileWriter writer;
    TWordNetBuildReport report;
    BuildWordNetDatabase(source, haveWordList ? &wordList : nullptr, writer, &report);
    char path[] = "/tmp/scrivona-bench-ydd-XXXXXX";
    close(mkstemp(path));
    writer.WriteFile(path);
    std::printf("build and write the database        %8.0f ms\n", msSince(t));

    long data = 0, index = 0, exceptions = 0;
    for (const char* f : {"data.noun", "data.verb", "data.adj", "data.adv"}) data += fileSize(folder + "/" + f);
    for (const char* f : {"index.noun", "index.verb", "index.adj", "index.adv"}) index += fileSize(folder + "/" + f);
    for (const char* f : {"noun.exc", "verb.exc", "adj.exc"}) exceptions += fileSize(folder + "/" + f);
    const long ydd = fileSize(path);
    const long wordnet = data + index + exceptions;
    std::printf(
        "definitions.ydd %.2f MB = %.1f%% of the %.2f MB it is built from "
        "(data %.2f MB, index %.2f MB, exceptions %.2f MB); %.1f%% of the data files alone\n",
        ydd / 1e6, 100.0 * ydd / wordnet, wordnet / 1e6, data / 1e6, index / 1e6, exceptions / 1e6, 100.0 * ydd / data);
    std::printf(
        "index: %zu keys in %zu blocks (largest %zu keys, %zu bytes; fullest bucket %zu blocks), "
        "%.2f MB with its directory\n",
        report.Index.Entries, report.Index.Blocks, report.Index.LargestBlock, report.Index.LargestBlockBytes,
        report.Index.FullestBucket, report.Index.Bytes / 1e6);

    // First look-up after opening: a new database object each time (the
    // directory and word lists read, the first blocks decoded).
    std::vector<double> first;
    for (std::size_t i = 0; i < 50 && i < words.size(); ++i) {
        TSennicDatabase db(path);
        const auto s = Clock::now();
        db.LookupWord(words[(i * 37) % words.size()]);
        first.push_back(msSince(s));
    }
    std::printf("first look-up after opening         median %.2f ms, max %.2f ms (%zu databases)\n",
                percentile(first, 0.5), percentile(first, 1.0), first.size());

    // Look-ups on one database, derived forms on, in sample order.
    TSennicDatabase db(path);
    db.LookupWord("warm");
    std::vector<double> times;
    std::size_t found = 0;
    for (const auto& w : words) {
        const auto s = Clock::now();
        found += db.LookupWord(w);
        times.push_back(msSince(s) * 1000.0);
    }
    std::printf(
        "look-up with derived forms          median %.0f us, p90 %.0f us, p99 %.0f us, max %.0f us "
        "(%zu words, %zu found)\n",
        percentile(times, 0.5), percentile(times, 0.9), percentile(times, 0.99), percentile(times, 1.0), words.size(),
        found);
    db.SetDerivedForms(false);
    times.clear();
    for (const auto& w : words) {
        const auto s = Clock::now();
        db.LookupWord(w);
        times.push_back(msSince(s) * 1000.0);
    }
    std::printf("look-up of the word alone           median %.0f us, p90 %.0f us\n", percentile(times, 0.5),
                percentile(times, 0.9));
    db.SetDerivedForms(true);

    // WordNet's browser for the same words, and the comparison.
    std::vector<double> wnTimes;
    wc::TComparer comparer(db, source);
    wc::TResult result;
    for (std::size_t i = 0; i < words.size() && i < wnCount; ++i) {
        const auto s = Clock::now();
        const std::string out = runWn(words[i]);
        wnTimes.push_back(msSince(s));
        comparer.Compare({words[i], wc::ParseOverview(out)}, result);
    }
    if (!wnTimes.empty()) {
        std::printf("wn WORD -over -o (a process each)   median %.2f ms, p90 %.2f ms (%zu words)\n",
                    percentile(wnTimes, 0.5), percentile(wnTimes, 0.9), wnTimes.size());
        std::printf(
            "agreement with wn, word alone: %zu of %zu (word, part of speech) pairs the same; "
            "%zu differ where another spelling shares the key; %zu other differences\n",
            result.Same, result.Compared, result.SharedKeyDiffers, result.Differences.size());
        if (result.Skipped) std::printf("  (%zu words left out: wn cut the start of a sense line)\n", result.Skipped);
        for (std::size_t i = 0; i < result.Differences.size() && i < 20; ++i)
            std::printf("  differs: %s\n", result.Differences[i].c_str());
        std::printf("base forms wn derives: %zu of %zu found with the same senses; %zu not reached by our rules\n",
                    result.BaseFormsSame, result.BaseForms, result.BaseFormsMissed);
        for (std::size_t i = 0; i < result.BaseFormDifferences.size() && i < 30; ++i)
            std::printf("  %s\n", result.BaseFormDifferences[i].c_str());
    }
    std::remove(path);
    return 0;
}
