/*
 * Writes a WordNet source into a database file. Synsets go to the synset area first, and its
 * offsets then feed the index; the inflection lists come last. The index receives each index-file
 * lemma's synsets, with the lemmas stable-sorted by part of speech so that file order holds within
 * a part of speech. It then receives every word of every synset, in file order.
 */
#include "definitions/WordNetDatabase.h"

#include <algorithm>
#include <vector>

#include "definitions/InflectionLists.h"

namespace scrivona::definitions {

void BuildWordNetDatabase(const TWordNetSource& source, const std::unordered_set<std::string>* wordList,
                          TSennicFileWriter& writer, TWordNetBuildReport* report, const TTaggedPasts* pasts) {
    TSynsetAreaWriter area;
    std::size_t skipped = 0;
    const std::vector<std::size_t> ids = AddWordNetSynsets(source, area, &skipped);
    area.Finish();

    const auto& synsets = source.Synsets();
    // Pointer arithmetic gives the synset's position in Synsets(), ids turns that into an area id,
    // and offsets are asked for only after area.Finish().
    auto offsetOf = [&](const TWordNetSynset* s) {
        return area.OffsetOf(ids[static_cast<std::size_t>(s - synsets.data())]);
    };
    TIndexBuilder index;
    std::vector<const TWordNetLemma*> lemmas;
    for (const auto& lemma : source.Lemmas()) lemmas.push_back(&lemma);
    std::stable_sort(lemmas.begin(), lemmas.end(),
                     [](const TWordNetLemma* a, const TWordNetLemma* b) { return a->PartOfSpeech < b->PartOfSpeech; });
    for (const TWordNetLemma* lemma : lemmas)
        for (const std::uint32_t offset : lemma->Offsets)
            if (const TWordNetSynset* s = source.Find(lemma->PartOfSpeech, offset))
                index.Add(lemma->Lemma, offsetOf(s));
    for (const auto& s : synsets)
        for (const auto& word : s.Words) index.Add(word, offsetOf(&s));
    index.Build();

    writer.SetSynsetArea(area.Bytes(), area.Limits());
    writer.SetIndex(index.BlockArea(), index.Directory());
    writer.SetInflectionLists(BuildInflectionLists(source, wordList, pasts));
    if (report) {
        report->Synsets = synsets.size();
        report->SkippedPointers = skipped;
        report->DroppedPointers = area.DroppedPointers();
        report->Index = index.Statistics();
    }
}

}  // namespace scrivona::definitions
