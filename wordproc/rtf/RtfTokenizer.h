// Splits RTF bytes into groups, control words, control symbols, hex bytes
// and text. It keeps no state beyond its position, never allocates, and
// accepts any bytes: numbers are clamped, over-long words are cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace scrivona::rtf {

struct TToken {
    enum class TKind : std::uint8_t {
        End,
        GroupStart,
        GroupEnd,
        ControlWord,    // Name, HasParam, Param
        ControlSymbol,  // Symbol: the character after the backslash
        HexByte,        // Byte: from \'hh
        Text            // Text: plain bytes, never CR or LF
    };
    TKind Kind = TKind::End;
    std::string_view Name;
    bool HasParam = false;
    std::int32_t Param = 0;
    char Symbol = 0;
    unsigned char Byte = 0;
    std::string_view Text;
};

class TRtfTokenizer {
public:
    // Control words longer than this are cut; the rest of their letters is skipped.
    static constexpr std::size_t kMaxWordLength = 32;
    // Parameters are clamped to +/- this value.
    static constexpr std::int32_t kMaxParam = 1'000'000'000;

    explicit TRtfTokenizer(std::string_view input) : input_(input) {}

    TToken Next();
    // The next `count` bytes as they stand (the data of \binN), fewer at the end.
    std::string_view TakeBinary(std::size_t count);
    std::size_t Position() const { return pos_; }
    std::size_t Size() const { return input_.size(); }

private:
    std::string_view input_;
    std::size_t pos_ = 0;
};

}  // namespace scrivona::rtf
