// UTF-8 validation and decoding shared by the text-file readers and the RTF
// writer: well-formed means no overlong forms, no surrogates, nothing above
// U+10FFFF and no sequence cut short.
#pragma once

#include <cstddef>
#include <string_view>

namespace scrivona {

// Whether `bytes` is entirely well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

// Decodes the character at `i` and moves `i` past it; a malformed sequence
// gives U+FFFD and moves one byte on.
char32_t decodeUtf8(std::string_view bytes, std::size_t& i);

}  // namespace scrivona
