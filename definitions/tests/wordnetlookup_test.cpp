// Builds the database from WordNet (when it is installed) and checks the
// senses of a stored sample of words against what WordNet's own browser
// printed for them (`wn WORD -over -o`, stored in data/wn_over_sample.txt):
// the same glosses in the same order per part of speech for the word itself,
// and for the base forms wn derives (walked, went, happier, churches, ...).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "definitions/InflectionLists.h"
#include "definitions/SennicDatabase.h"
#include "definitions/WordNetDatabase.h"
#include "definitions/tests/WordNetComparison.h"

using namespace scrivona::definitions;
namespace wc = scrivona::definitions::wncompare;

// Under the sanitizers building the whole database takes minutes: there the
// verbs and adverbs stand for the whole.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCRIVONA_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SCRIVONA_SANITIZED 1
#endif

namespace {

std::string wordnetFolder() {
    const char* dir = std::getenv("SCRIVONA_WORDNET_DIR");
    return dir ? dir : "/usr/share/wordnet";
}

std::string samplePath() {
    const char* root = std::getenv("SCRIVONA_SOURCE_DIR");
    const std::string here = __FILE__;
    return root ? std::string(root) + "/definitions/tests/data/wn_over_sample.txt"
                : here.substr(0, here.rfind('/')) + "/data/wn_over_sample.txt";
}

#ifdef SCRIVONA_SANITIZED
void loadFile(TWordNetSource& source, const std::string& folder, const char* name, int pos, bool index) {
    std::ifstream in(folder + "/" + name);
    if (index)
        source.LoadIndex(pos, in, name);
    else
        source.LoadData(pos, in, name);
}
#endif

}  // namespace

TEST(WordNetLookup, SampleAgreesWithWordNetsBrowser) {
    const std::string folder = wordnetFolder();
    if (access((folder + "/data.noun").c_str(), R_OK) != 0) GTEST_SKIP() << "WordNet is not installed in " << folder;
    std::ifstream sampleFile(samplePath());
    ASSERT_TRUE(sampleFile) << samplePath();

    TWordNetSource source;
#ifdef SCRIVONA_SANITIZED
    const unsigned parts = (1u << posVerb) | (1u << posAdverb);
    loadFile(source, folder, "data.verb", posVerb, false);
    loadFile(source, folder, "data.adv", posAdverb, false);
    loadFile(source, folder, "index.verb", posVerb, true);
    loadFile(source, folder, "index.adv", posAdverb, true);
    std::ifstream verbs(folder + "/verb.exc");
    source.LoadExceptions(famVerb, verbs);
#else
    const unsigned parts = 0xF;
    source.Load(folder);
#endif
    TSennicFileWriter writer;
    BuildWordNetDatabase(source, nullptr, writer);
    char name[] = "/tmp/scrivona-wnlookup-XXXXXX";
    close(mkstemp(name));
    writer.WriteFile(name);

    TSennicDatabase db(name);
    wc::TComparer comparer(db, source, parts);
    wc::TResult result;
    std::set<std::string> words;
    std::string line;
    wc::TSample sample;
    while (std::getline(sampleFile, line))
        if (wc::ParseSample(line, sample)) {
            comparer.Compare(sample, result);
            words.insert(sample.Word);
        }
    std::remove(name);

    EXPECT_GT(result.Words, 900u);
    EXPECT_GT(result.Compared, parts == 0xF ? 850u : 80u);
    // Every difference comes from another spelling that shares the key
    // ("clamp down" for "clampdown"), which the look-up lists by design.
    EXPECT_LE(result.SharedKeyDiffers, result.Compared / 50);
    for (const auto& d : result.Differences) ADD_FAILURE() << "senses differ from wn: " << d;
    // The base forms wn finds, ours find with the same senses, except where
    // WordNet derives adverbs (better -> well), which our rules leave alone.
    for (const auto& d : result.BaseFormDifferences)
        if (d.find("(Adverb)") == std::string::npos) ADD_FAILURE() << "base form: " << d;
    EXPECT_GT(result.BaseFormsSame, parts == 0xF ? 120u : 30u);
    for (const char* w : {"walked", "went", "happier", "churches", "mice", "dying", "stopped", "carried"})
        EXPECT_TRUE(words.count(w)) << w << " is part of the sample";
}
