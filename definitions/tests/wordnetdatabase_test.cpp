// Builds a database from the whole of WordNet (when it is installed) and reads
// every synset back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "definitions/InflectionLists.h"
#include "definitions/SennicDatabase.h"
#include "definitions/SennicWriter.h"
#include "definitions/WordNetSource.h"

using namespace scrivona::definitions;

// Under the sanitizers the coding runs some forty times slower: there the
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
// Uses SCRIVONA_WORDNET_DIR when it is set and falls back to /usr/share/wordnet otherwise.
std::string wordnetFolder() {
    const char* dir = std::getenv("SCRIVONA_WORDNET_DIR");
    return dir ? dir : "/usr/share/wordnet";
}
}  // namespace

TEST(WordNetDatabase, EverySynsetReadsBackAsWritten) {
    const std::string folder = wordnetFolder();
    // The test skips instead of failing when data.noun cannot be read, so a machine without
    // WordNet still passes the suite.
    if (access((folder + "/data.noun").c_str(), R_OK) != 0) GTEST_SKIP() << "WordNet is not installed in " << folder;
    TWordNetSource source;
#ifdef SCRIVONA_SANITIZED
    // With the sanitizers, only the verb and adverb data and the verb exceptions are loaded, to
    // keep the run short.
    const char* const files[] = {"data.verb", "data.adv", "verb.exc"};
    // files[pos / 2] picks the file for each part of speech: 1 / 2 = 0 gives data.verb and 3 / 2 =
    // 1 gives data.adv.
    for (int pos : {1, 3}) {
        std::ifstream in(folder + "/" + files[pos / 2]);
        source.LoadData(pos, in, files[pos / 2]);
    }
    std::ifstream verbs(folder + "/" + files[2]);
    // The exceptions are loaded for part of speech 1, the same number as the verb data above; the
    // "went" check further down depends on them.
    source.LoadExceptions(1, verbs);
#else
    source.Load(folder);
#endif
    TSynsetAreaWriter area;
    std::size_t skipped = 0;
    // ids runs parallel to source.Synsets(), so ids[i] belongs to synsets[i] in the loop below;
    // skipped counts the pointers that were not stored.
    const auto ids = AddWordNetSynsets(source, area, &skipped);
    // Finish must come before Bytes, Limits and OffsetOf are read.
    area.Finish();
#ifndef SCRIVONA_SANITIZED
    // The count is checked only when the whole of WordNet is loaded. With a partial load, pointers
    // into the parts of speech that were left out cannot resolve.
    EXPECT_EQ(skipped, 0u);
#endif
    EXPECT_LT(area.DroppedPointers(), 200u);  // only the largest synsets lose pointers

    TSennicFileWriter writer;
    writer.SetSynsetArea(area.Bytes(), area.Limits());
    writer.SetInflectionLists(BuildInflectionLists(source));
    // mkstemp creates the file and replaces the XXXXXX in name. The descriptor is closed at once
    // because the writer opens the file again by name.
    char name[] = "/tmp/scrivona-wordnet-XXXXXX";
    close(mkstemp(name));
    writer.WriteFile(name);

    TSennicDatabase db(name);
    db.LoadIndex();
    // Stays open until the Release after the loop.
    db.Open();  // one open for the whole walk
    const auto& synsets = source.Synsets();
    std::size_t mismatches = 0;
    for (std::size_t i = 0; i < synsets.size() && mismatches < 10; ++i) {
        const TWordNetSynset& s = synsets[i];
        const auto read = db.ReadSynset(area.OffsetOf(ids[i]));
        // The expected gloss is built with the same changes the writer makes: underscores become
        // spaces and backquotes become apostrophes.
        std::string gloss = s.Gloss;
        for (char& ch : gloss) {
            if (ch == '_') ch = ' ';
            if (ch == '`') ch = '\'';
        }
        // An empty gloss is expected to read back as the synset's words joined by ", ". For
        // example, a synset with the single word "well" and no gloss reads back as "well".
        if (gloss.empty())
            for (std::size_t w = 0; w < s.Words.size(); ++w) gloss += (w ? ", " : "") + s.Words[w];
        // stored counts the pointers that map to a stored relation and whose target synset exists.
        // Each of those bools adds 0 or 1.
        std::size_t stored = 0;
        for (const auto& p : s.Pointers)
            stored += RelationOfWordNetPointer(p.Symbol) >= 0 && source.Find(p.PartOfSpeech, p.Offset);
        // Fewer pointers than stored are accepted only when stored * 3 > kMaxSynsetRecord / 2,
        // meaning a synset too large for its record. A synset of normal size must keep every
        // pointer.
        const bool same = read->Words == s.Words && read->Gloss == gloss && read->PartOfSpeech == s.PartOfSpeech &&
                          read->Pointers.size() <= stored &&
                          (read->Pointers.size() == stored || stored * 3 > kMaxSynsetRecord / 2);
        if (!same) {
            ++mismatches;
            ADD_FAILURE() << "synset " << s.Offset << " of part of speech " << s.PartOfSpeech;
        }
        // ASSERT ends the whole test at the first pointer whose target is not below db.Limit(7).
        for (const auto& p : read->Pointers) ASSERT_LT(p.Target, db.Limit(7));
    }
    db.Release();

    // The irregular forms came along.
    std::vector<std::string> candidates;
    std::uint8_t code = 0;
    // "went" only resolves to GO if the inflection lists built from the source were written into
    // the file.
    db.Morpher().VerbBaseForms("went", candidates, code);
    EXPECT_EQ(candidates, std::vector<std::string>{"GO"});
#ifndef SCRIVONA_SANITIZED
    // The plural needs the noun exceptions, which only the full Load reads.
    EXPECT_EQ(db.Morpher().InflectWord("child", infPlural), "children");
#endif
    EXPECT_EQ(db.Morpher().WordForms("swim", posVerb), "swam,swum,swimming,swims");
    std::remove(name);
}
