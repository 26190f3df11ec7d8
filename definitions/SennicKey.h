// Keys of the definitions index: a word reduced to its digits and capital
// letters (small letters raised, everything else dropped), so that "ice
// cream", "ice-cream" and "icecream" share one key. A key is coded with model
// K, character by character, then the end symbol; because the end symbol owns
// the top of every interval, a larger key has a smaller code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scrivona::definitions {

std::string SennicKey(std::string_view word);

// The flushed code of a key (which must consist of "0"-"9" and "A"-"Z" only);
// at least one byte, the end symbol alone for the empty key.
std::vector<std::uint8_t> SennicKeyCode(std::string_view key);

// Decodes one key from coded bytes (model K until the end symbol), giving up
// after `maxLength` characters: the key, or an empty optional when no end
// symbol came within that many.
std::optional<std::string> DecodeSennicKey(std::span<const std::uint8_t> bytes, std::size_t maxLength);

}  // namespace scrivona::definitions
