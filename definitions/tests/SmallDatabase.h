// A small definitions database for tests, written to a temporary file by the
// same writers as the bundled one: synsets in the given order, every word of
// every synset in the index (an entry lists its synsets in that order), and
// the given word lists.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "definitions/IndexWriter.h"
#include "definitions/SennicWriter.h"
#include "definitions/Synset.h"

namespace scrivona::definitions::testing {

struct TSmallSynset {
    int PartOfSpeech = posNoun;
    std::vector<std::string> Words;
    std::string Gloss;
    std::vector<TSynsetAreaWriter::TLink> Links;  // targets are indexes into the synset list
};

class TSmallDatabase {
public:
    TSmallDatabase(const std::vector<TSmallSynset>& synsets, const TInflectionLists& lists = {}) {
        TSynsetAreaWriter area;
        for (const auto& s : synsets) area.Add(s.PartOfSpeech, s.Words, s.Gloss, s.Links);
        area.Finish();
        TIndexBuilder index;
        for (std::size_t i = 0; i < synsets.size(); ++i) {
            Offsets.push_back(area.OffsetOf(i));
            for (const auto& w : synsets[i].Words) index.Add(w, area.OffsetOf(i));
        }
        index.Build();
        Statistics = index.Statistics();
        TSennicFileWriter writer;
        writer.SetSynsetArea(area.Bytes(), area.Limits());
        writer.SetIndex(index.BlockArea(), index.Directory());
        writer.SetInflectionLists(lists);
        char name[] = "/tmp/scrivona-small-ydd-XXXXXX";
        close(mkstemp(name));
        Path = name;
        writer.WriteFile(Path);
    }
    ~TSmallDatabase() { std::remove(Path.c_str()); }
    TSmallDatabase(const TSmallDatabase&) = delete;
    TSmallDatabase& operator=(const TSmallDatabase&) = delete;

    std::string Path;
    std::vector<std::uint32_t> Offsets;  // of each synset, in the order given
    TIndexBuilder::TStatistics Statistics;
};

}  // namespace scrivona::definitions::testing
