/*
 * Turns a word into an index key and codes and decodes keys with model K, each symbol's context
 * being the previous symbol, starting from the end symbol.
 */
#include "definitions/SennicKey.h"

#include "definitions/ArithmeticCoder.h"
#include "definitions/SennicModels.h"

namespace scrivona::definitions {

std::string SennicKey(std::string_view word) {
    std::string key;
    key.reserve(word.size());
    for (char ch : word) {
        unsigned c = static_cast<unsigned char>(ch);
        // After the shift only small letters land in "A"-"Z"; other characters above "Z" fall
        // outside both ranges and are dropped, so "Ice-cream 2" gives "ICECREAM2".
        if (c > 'Z') c -= 32;
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) key.push_back(static_cast<char>(c));
    }
    return key;
}

std::vector<std::uint8_t> SennicKeyCode(std::string_view key) {
    std::vector<int> symbols;
    symbols.reserve(key.size() + 1);
    for (char ch : key) symbols.push_back(static_cast<unsigned char>(ch) - 47);
    symbols.push_back(kKeyEnd);
    return EncodeString(std::span<const int>(symbols), ModelK, kKeyEnd);
}

std::optional<std::string> DecodeSennicKey(std::span<const std::uint8_t> bytes, std::size_t maxLength) {
    TArithmeticDecoder decoder(bytes);
    std::string key;
    int context = kKeyEnd;
    for (;;) {
        const int symbol = decoder.Decode(ModelK(context));
        if (symbol == kKeyEnd) return key;
        if (key.size() == maxLength) return std::nullopt;
        key.push_back(static_cast<char>(symbol + 47));
        context = symbol;
    }
}

}  // namespace scrivona::definitions
