// Definitions database: building the synset area and word lists from WordNet,
// its size beside WordNet's own data files, and the speed of reading synsets
// and of the word morphology.
//
//   build/bench/bench_definitions [WORDNET_DIR] [WORD_LIST]
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "definitions/InflectionLists.h"
#include "definitions/SennicDatabase.h"
#include "definitions/SennicWriter.h"
#include "definitions/SynsetText.h"
#include "definitions/WordNetSource.h"

using namespace scrivona::definitions;
using Clock = std::chrono::steady_clock;

namespace {
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// A failed stat counts as 0 bytes, so a missing WordNet file lowers the totals instead of stopping
// the run.
long fileSize(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "/usr/share/wordnet";
    const std::string wordListPath = argc > 2 ? argv[2] : "/usr/share/dict/american-english";

    auto t = Clock::now();
    TWordNetSource source;
    source.Load(folder);
    std::printf("load WordNet data and exceptions   %8.0f ms  (%zu synsets)\n", msSince(t), source.Synsets().size());

    t = Clock::now();
    TSynsetAreaWriter area;
    // The returned ids are needed later to find each synset's offset; Finish runs before Bytes,
    // Limits or OffsetOf are used.
    const auto ids = AddWordNetSynsets(source, area);
    area.Finish();
    std::printf("build synset area                   %8.0f ms  (%zu pointers dropped to fit records)\n", msSince(t),
                area.DroppedPointers());

    t = Clock::now();
    std::unordered_set<std::string> words;
    // The word list is optional: when it cannot be read, BuildInflectionLists gets a null pointer
    // instead of the set.
    const bool haveWords = access(wordListPath.c_str(), R_OK) == 0;
    if (haveWords) words = ReadWordList(wordListPath);
    const TInflectionLists lists = BuildInflectionLists(source, haveWords ? &words : nullptr);
    std::printf("build word lists                    %8.0f ms\n", msSince(t));

    TSennicFileWriter writer;
    writer.SetSynsetArea(area.Bytes(), area.Limits());
    writer.SetInflectionLists(lists);
    // mkstemp turns the X's into a unique name and creates the file; the descriptor is closed at
    // once because WriteFile writes by name.
    char name[] = "/tmp/scrivona-bench-XXXXXX";
    close(mkstemp(name));
    writer.WriteFile(name);

    long wordnetBytes = 0;
    for (const char* f : {"data.noun", "data.verb", "data.adj", "data.adv"}) wordnetBytes += fileSize(folder + "/" + f);
    std::size_t textBytes = 0, packedBytes = 0;
    for (const auto& s : source.Synsets()) {
        const std::string text = SynsetText(s.Words, s.Gloss);
        textBytes += text.size();
        // Each packed text is counted one byte longer than PackSynsetText returns; the ratio is
        // then packed over plain, for example 6 MB of 10 MB printed as 60%.
        packedBytes += PackSynsetText(text).size() + 1;
    }
    std::printf("synset area %.2f MB (WordNet data files %.2f MB); texts %.2f MB packed to %.0f%%\n",
                area.Bytes().size() / 1e6, wordnetBytes / 1e6, textBytes / 1e6, 100.0 * packedBytes / textBytes);
    std::size_t listBytes = 0;
    for (const auto& l : lists) listBytes += l.size();
    // Each figure is the count of '\r' characters in that list less one, so a list holding three
    // '\r' is reported as two.
    std::printf(
        "word lists %.1f KB (noun %zu, verb %zu, adjective %zu lines; %zu stems; %zu doubling verbs)\n",
        listBytes / 1e3, std::count(lists[0].begin(), lists[0].end(), '\r') - 1,
        std::count(lists[1].begin(), lists[1].end(), '\r') - 1, std::count(lists[2].begin(), lists[2].end(), '\r') - 1,
        std::count(lists[3].begin(), lists[3].end(), '\r') - 1, std::count(lists[4].begin(), lists[4].end(), '\r') - 1);

    TSennicDatabase db(name);
    t = Clock::now();
    // Only LoadIndex is timed; constructing the database object is left out.
    db.LoadIndex();
    std::printf("LoadIndex (trailer, directory, lists) %6.2f ms\n", msSince(t));

    std::vector<std::uint32_t> offsets;
    for (std::size_t id : ids) offsets.push_back(area.OffsetOf(id));
    // A fixed seed gives every run the same random order, so reads do not follow the file's layout
    // and runs stay comparable.
    std::mt19937 rng(42);
    std::shuffle(offsets.begin(), offsets.end(), rng);
    const std::size_t n = 100000;
    t = Clock::now();
    std::size_t wordsRead = 0;
    // The index wraps with i % offsets.size(), so fewer synsets than n are read more than once;
    // this loop runs before Open, the next between Open and Release.
    for (std::size_t i = 0; i < n; ++i) wordsRead += db.ReadSynset(offsets[i % offsets.size()])->Words.size();
    double ms = msSince(t);
    std::printf("ReadSynset, file opened per call    %8.2f us per synset\n", 1000.0 * ms / n);
    db.Open();
    t = Clock::now();
    for (std::size_t i = 0; i < n; ++i) wordsRead += db.ReadSynset(offsets[i % offsets.size()])->Words.size();
    ms = msSince(t);
    db.Release();
    std::printf("ReadSynset, file kept open          %8.2f us per synset\n", 1000.0 * ms / n);

    const char* const probes[] = {"walked",   "went",    "carries",        "looked up", "stopping",
                                  "children", "happier", "more beautiful", "dying",     "churches"};
    const TWordMorpher& m = db.Morpher();
    const std::size_t rounds = 20000;
    t = Clock::now();
    std::size_t found = 0;
    for (std::size_t r = 0; r < rounds; ++r)
        for (const char* w : probes) {
            // A new candidate vector per word, shared by the three families, so its growth is part
            // of each word's time.
            std::vector<std::string> candidates;
            std::uint8_t code = 1;
            found += m.NounBaseForms(w, candidates);
            found += m.VerbBaseForms(w, candidates, code);
            found += m.AdjectiveBaseForms(w, candidates, code);
        }
    ms = msSince(t);
    std::printf("base forms, three families          %8.2f us per word\n", 1000.0 * ms / (rounds * std::size(probes)));
    t = Clock::now();
    for (std::size_t r = 0; r < rounds; ++r) {
        // The vector is rebuilt each round because InflectWords changes it in place; the per-word
        // time divides by six words a round.
        std::vector<std::string> w = {"move", "go", "travel", "locomote", "run", "carry"};
        m.InflectWords(w, infPastTense);
        found += w.size();
    }
    ms = msSince(t);
    std::printf("InflectWords, past tense            %8.2f us per word\n", 1000.0 * ms / (rounds * 6));

    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes, so dividing by 1024 gives the megabytes printed.
    std::printf("peak resident set (whole run)       %8.1f MB\n", usage.ru_maxrss / 1024.0);
    std::remove(name);
    // Summing the results keeps every timed call's output in use; the exit status is 1 only when
    // nothing was found or read.
    return found + wordsRead == 0;
}
