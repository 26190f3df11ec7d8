// Fuzz target: the thesaurus file reader. The input is a whole ".qxt" file;
// it is loaded, every decodable word is spelled out and looked up (as is and
// in capitals), and a few words cut from the input are looked up, so that
// every node, link record, meaning record and word list the data points at
// is decoded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "thesaurus/ThesaurusFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    scrivona::TThesaurusFile file;
    if (!file.LoadFromMemory({Data, Size})) return 0;

    const std::size_t nodes = std::min<std::size_t>(file.NodeCount(), 256);
    std::string word;
    for (std::size_t i = 0; i < nodes; ++i) {
        if (!file.NodeToWord(i, word)) continue;
        file.Lookup(word);
        file.Lookup(scrivona::cpUpper(word));
    }
    const std::size_t meanings = std::min<std::size_t>(file.MeaningCount(), 64);
    for (std::size_t i = 0; i < meanings; ++i) {
        scrivona::TEntry entry;
        entry.Category = static_cast<int>(i % 7) - 1;  // also out of range
        scrivona::TThesaurusEntry out;
        if (entry.Read(file, i)) file.FillEntry(entry, out);
    }
    for (const char* w : {"a", "happy", "Happy", "HAPPY", ""}) file.Lookup(w);
    // Words cut from the end of the input.
    for (std::size_t n = 1; n <= 8 && n <= Size; ++n)
        file.Lookup(std::string(reinterpret_cast<const char*>(Data + Size - n), n));
    return 0;
}
