// Loads bytes as a user-dictionary file, then uses what loaded: look-ups,
// the kind lists, changes, and a write-out that must load back unchanged.
#include "spelling/CustomDictionary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using scrivona::TCustomDictionary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TCustomDictionary d;
    if (!d.LoadImage({data, size})) return 0;

    // A damaged table may hold entries its probing never reaches, so the
    // look-ups are only required not to fail; the counts must agree.
    std::string word, replacement;
    const std::int32_t added = d.AddedCount(), excluded = d.ExcludedCount(), pairs = d.PairCount();
    if (added + excluded + pairs != d.Count()) std::abort();
    for (std::int32_t i = 0; i < added; ++i) d.IsAdded(d.AddedWordAt(i));
    for (std::int32_t i = 0; i < excluded; ++i) d.IsExcluded(d.ExcludedWordAt(i));
    for (std::int32_t i = 0; i < pairs; ++i) {
        if (!d.CorrectionPairAt(i, word, replacement)) std::abort();
        d.FindCorrection(word, replacement);
    }
    // Look up the tail of the input too, as a word that may be absent.
    const std::string probe(reinterpret_cast<const char*>(data) + (size > 16 ? size - 16 : 0), size > 16 ? 16 : size);
    d.IsAdded(probe);

    if (d.AddWord("fuzz") && !d.IsAdded("fuzz")) std::abort();
    if (added > 0) d.RemoveWord(d.AddedWordAt(0));
    d.AddCorrectionPair("fuzzpair", "replacement");

    const auto image = d.Image();
    TCustomDictionary again;
    if (!again.LoadImage(image) || again.Image() != image) std::abort();
    return 0;
}
