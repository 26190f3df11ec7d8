#include "definitions/ArithmeticCoder.h"

#include "definitions/SennicErrors.h"

namespace scrivona::definitions {

namespace {
constexpr std::uint32_t kHalf = 0x80000000u;
constexpr std::uint32_t kQuarter = 0x40000000u;
constexpr std::uint32_t kThreeQuarters = 0xC0000000u;

// Narrows [low, high] to symbol k. The range is high - low (not plus one), on
// both sides of the coder alike.
inline void narrow(std::uint32_t& low, std::uint32_t& high, const TFrequencyModel& m, int k) {
    const std::uint64_t range = std::uint64_t(high) - low;
    const std::uint64_t total = m.Total();
    high = static_cast<std::uint32_t>(low + (range * m.cum[k]) / total - 1);
    low = static_cast<std::uint32_t>(low + (range * m.cum[k + 1]) / total);
}
}  // namespace

void TArithmeticEncoder::writeBit(bool bit) {
    if (bits_ % 8 == 0) out_.push_back(0);
    if (bit) out_.back() |= static_cast<std::uint8_t>(0x80u >> (bits_ % 8));
    ++bits_;
}

void TArithmeticEncoder::writeBitPlusPending(bool bit) {
    writeBit(bit);
    for (; pending_ > 0; --pending_) writeBit(!bit);
}

void TArithmeticEncoder::Encode(const TFrequencyModel& model, int k) {
    if (k < 0 || k >= model.symbols || model.Frequency(k) == 0) throw ECompressError("Symbol outside the model");
    narrow(low_, high_, model, k);
    for (;;) {
        if (high_ < kHalf) {
            writeBitPlusPending(false);
        } else if (low_ >= kHalf) {
            writeBitPlusPending(true);
        } else if (low_ >= kQuarter && high_ < kThreeQuarters) {
            ++pending_;
            low_ -= kQuarter;
            high_ -= kQuarter;
        } else {
            break;
        }
        low_ = low_ << 1;
        high_ = (high_ << 1) | 1u;
    }
}

void TArithmeticEncoder::Flush() {
    ++pending_;
    writeBitPlusPending(low_ >= kQuarter);
}

std::vector<std::uint8_t> TArithmeticEncoder::Bytes() const {
    std::vector<std::uint8_t> bytes = out_;
    bytes.resize(OutputLength(), 0);
    return bytes;
}

TArithmeticDecoder::TArithmeticDecoder(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    for (int i = 0; i < 32; ++i) value_ = (value_ << 1) | nextBit();
}

std::uint32_t TArithmeticDecoder::nextBit() {
    const std::uint64_t byte = bitPos_ / 8;
    std::uint32_t bit = 0;
    if (byte < bytes_.size()) bit = (bytes_[byte] >> (7 - bitPos_ % 8)) & 1u;
    ++bitPos_;
    return bit;
}

int TArithmeticDecoder::Decode(const TFrequencyModel& model) {
    // After every renormalisation high - low > QUARTER, and narrowing keeps a
    // symbol of non-zero frequency wider than 2^30 / 65535, so the range is
    // never 0, whatever the input. value may leave [low, high] on a damaged
    // stream; the unsigned difference keeps the arithmetic defined.
    const std::uint64_t range = std::uint64_t(high_) - low_;
    const std::uint64_t target = ((std::uint64_t(value_ - low_) + 1) * model.Total() - 1) / range;
    int k = 0;
    while (k < model.symbols - 1 && model.cum[k + 1] > target) ++k;
    narrow(low_, high_, model, k);
    for (;;) {
        if (high_ < kHalf) {
            // nothing to subtract
        } else if (low_ >= kHalf) {
            // the shift below drops the top bit of all three registers
        } else if (low_ >= kQuarter && high_ < kThreeQuarters) {
            low_ -= kQuarter;
            high_ -= kQuarter;
            value_ -= kQuarter;
        } else {
            break;
        }
        low_ = low_ << 1;
        high_ = (high_ << 1) | 1u;
        value_ = (value_ << 1) | nextBit();
    }
    return k;
}

}  // namespace scrivona::definitions
