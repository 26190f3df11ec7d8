// Decodes the fuzzer's bytes as one synset record and, separately, as a
// packed synset text. Only ESennicError may come out.
#include <cstddef>
#include <cstdint>
#include <span>

#include "definitions/SennicErrors.h"
#include "definitions/Synset.h"
#include "definitions/SynsetText.h"

using namespace scrivona::definitions;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const TSynset s = DecodeSynsetRecord(bytes);
        if (s.Pointers.size() * 3 > kMaxSynsetRecord) __builtin_trap();
    } catch (const ESennicError&) {}
    try {
        std::size_t used = 0;
        const std::string text = UnpackSynsetText(bytes, &used);
        if (text.size() > kMaxSynsetText || used > size) __builtin_trap();
    } catch (const ESennicError&) {}
    return 0;
}
