// ASCII case, whatever the locale: only A-Z and a-z change. Names the suite
// keeps in its own files and settings (registry keys and values, ini
// sections and keys, file suffixes, key names, URL schemes) compare this
// way. Letters of a code page beyond ASCII are the code page's matter
// (platform/core/CodePage.h), never these functions'.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace scrivona {

constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A copy with A-Z lowered.
std::string toAsciiLower(std::string_view s);

// Equal but for ASCII case.
bool equalsNoCase(std::string_view a, std::string_view b);

// Orders as strcasecmp does in the C locale: byte by byte after lowering,
// a prefix first. Negative, zero or positive.
int compareNoCase(std::string_view a, std::string_view b);

bool startsWithNoCase(std::string_view s, std::string_view prefix);
bool endsWithNoCase(std::string_view s, std::string_view suffix);

// Where `what` first stands in `text` at or after `from`, but for ASCII
// case; npos when nowhere. An empty `what` is found at `from`.
std::size_t findNoCase(std::string_view text, std::string_view what, std::size_t from = 0);

}  // namespace scrivona
