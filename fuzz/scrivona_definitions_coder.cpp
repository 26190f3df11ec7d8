// Round trips through the arithmetic coder and the text code: the first byte
// picks a model family, the rest are symbols (or text). What is encoded must
// decode to itself, and the key decoder must cope with any bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "definitions/ArithmeticCoder.h"
#include "definitions/SennicKey.h"
#include "definitions/SennicModels.h"
#include "definitions/SynsetText.h"

using namespace scrivona::definitions;

namespace {

// The model ignores its context argument, so every symbol of the run is coded with the same
// order-zero model.
TFrequencyModel orderZeroW(int) { return ModelW(); }
TFrequencyModel orderZeroC(int) { return ModelC(); }

template <typename ModelFor>
void roundTrip(std::span<const std::uint8_t> in, ModelFor modelFor, int symbols, int start) {
    std::vector<int> s;
    for (std::uint8_t b : in) s.push_back(b % symbols);
    // Nothing is encoded for an empty input.
    if (s.empty()) return;
    auto bytes = EncodeString(std::span<const int>(s), modelFor, start);
    bytes.insert(bytes.end(), in.begin(), in.end());  // whatever follows must not matter
    TArithmeticDecoder d(bytes);
    int context = start;
    for (int k : s) {
        // The decoder must ask for the same model as the encoder did at each step, so its context
        // follows the expected symbols.
        if (d.Decode(modelFor(context)) != k) __builtin_trap();
        context = k;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    // Remainders 0 to 3 pick a coder model, and 4 the text code.
    switch (data[0] % 5) {
        case 0: roundTrip(rest, ModelP, kPointerTypeSymbols, kPointerEnd); break;
        case 1: roundTrip(rest, orderZeroW, kWordNumberSymbols, 0); break;
        case 2: roundTrip(rest, orderZeroC, kEntryCountSymbols, 0); break;
        case 3:
            roundTrip(rest, ModelK, kKeySymbols, kKeyEnd);
            (void)DecodeSennicKey(rest, 64);
            break;
        default: {
            std::string text(reinterpret_cast<const char*>(rest.data()), rest.size());
            // Zero bytes become spaces because the packed text gets a zero byte appended below,
            // which ends it.
            for (char& ch : text)
                if (ch == '\0') ch = ' ';
            std::string packed = PackSynsetText(text);
            packed.push_back('\0');
            std::string expected = text;
            // The unpacked text is expected to give '_' as a space and '`' as an apostrophe, so
            // expected applies the same mapping.
            for (char& ch : expected) {
                if (ch == '_') ch = ' ';
                if (ch == '`') ch = '\'';
            }
            const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(packed.data()),
                                                      packed.size());
            // A text longer than kMaxSynsetText is only packed, because the && skips the unpack
            // and compare.
            if (expected.size() <= kMaxSynsetText && UnpackSynsetText(bytes) != expected) __builtin_trap();
            break;
        }
    }
    return 0;
}
