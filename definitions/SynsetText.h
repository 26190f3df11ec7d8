// The byte-substitution code of synset texts. A packed text is a run of bytes
// ended by 0: "/" takes the next byte literally, the bytes of space, ! " ' ( )
// * + , - . 0-9 : ; A and a-z stand for themselves, and every other byte stands
// for one of 204 frequent letter groups ("ation ", "the ", "er", ...).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace scrivona::definitions {

// An unpacked synset text never exceeds this many characters.
inline constexpr std::size_t kMaxSynsetText = 3000;

// True for the bytes that stand for themselves.
bool IsLiteralTextByte(std::uint8_t byte);
// The letter group of a substitution byte, or nullptr for a literal byte, 0
// and "/".
const char* SubstitutionString(std::uint8_t byte);

// Packs a text token by token (a token runs up to and including its trailing
// blank): "_" becomes a blank and "`" an apostrophe, every byte that is not a
// literal is escaped with "/", then each letter group is replaced by its byte,
// group table by group table in a fixed order. Returns the packed bytes
// without the terminating 0.
std::string PackSynsetText(std::string_view text);

// Unpacks up to the terminating 0. *consumed (when given) receives the number
// of bytes used, the 0 included. ESennicError when the bytes end before the 0
// byte or the text grows beyond kMaxSynsetText characters.
std::string UnpackSynsetText(std::span<const std::uint8_t> bytes, std::size_t* consumed = nullptr);

}  // namespace scrivona::definitions
