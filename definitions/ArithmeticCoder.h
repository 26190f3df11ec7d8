// Binary arithmetic coder with fixed frequency tables: 32-bit low/high
// registers, pending (underflow) bits, bits packed most significant first.
// The tables are compiled in (SennicModels.h), so the coded streams carry no
// model; reader and writer must use the very same counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "definitions/SennicErrors.h"

namespace scrivona::definitions {

// A frequency table: cum[0..symbols], cum[0] the total (at most 65535), non
// increasing, cum[symbols] = 0. Symbol k owns [cum[k+1], cum[k]).
struct TFrequencyModel {
    const std::uint16_t* cum = nullptr;
    int symbols = 0;

    std::uint32_t Total() const { return cum[0]; }
    std::uint32_t Frequency(int k) const { return std::uint32_t(cum[k]) - cum[k + 1]; }
};

class TArithmeticEncoder {
public:
    // Narrows the interval to symbol k and writes the bits that are settled.
    // ECompressError for a symbol outside the model or without frequency:
    // coding it would give a stream that no decoder can read back.
    void Encode(const TFrequencyModel& model, int k);
    // Settles the interval with one bit and the pending ones; call once, after
    // the last symbol.
    void Flush();

    // (bits written div 8) + 1: the byte holding the next free bit counts,
    // even while it is still empty.
    std::size_t OutputLength() const { return static_cast<std::size_t>(bits_ / 8 + 1); }
    std::uint64_t BitsWritten() const { return bits_; }
    // OutputLength() bytes; bits never written are 0.
    std::vector<std::uint8_t> Bytes() const;

private:
    void writeBit(bool bit);
    void writeBitPlusPending(bool bit);

    std::uint32_t low_ = 0;
    std::uint32_t high_ = 0xFFFFFFFFu;
    std::uint64_t pending_ = 0;
    std::uint64_t bits_ = 0;
    std::vector<std::uint8_t> out_;
};

// Decodes a stream made by TArithmeticEncoder. Bits past the end of the given
// bytes read as 0, so any input (also a damaged one) decodes to some symbols
// without reading outside it; the caller bounds how many it asks for.
class TArithmeticDecoder {
public:
    explicit TArithmeticDecoder(std::span<const std::uint8_t> bytes);

    int Decode(const TFrequencyModel& model);

private:
    std::uint32_t nextBit();

    std::span<const std::uint8_t> bytes_;
    std::uint64_t bitPos_ = 0;
    std::uint32_t low_ = 0;
    std::uint32_t high_ = 0xFFFFFFFFu;
    std::uint32_t value_ = 0;
};

// Codes a symbol string whose model is chosen by the previous symbol (order 1;
// an order-0 family simply ignores the context), starting from `startContext`,
// and flushes. ECompressError (no message) for an empty string.
template <typename ModelFor>
std::vector<std::uint8_t> EncodeString(std::span<const int> symbols, ModelFor modelFor, int startContext) {
    if (symbols.empty()) throw ECompressError();
    TArithmeticEncoder encoder;
    int context = startContext;
    for (int s : symbols) {
        encoder.Encode(modelFor(context), s);
        context = s;
    }
    encoder.Flush();
    return encoder.Bytes();
}

}  // namespace scrivona::definitions
