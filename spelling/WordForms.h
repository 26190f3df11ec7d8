// Word forms the checker accepts by rule rather than by listing them: English
// ordinals written with digits, and words written with the typographic
// apostrophe.
#pragma once

#include <string>
#include <string_view>

namespace scrivona {

// The typographic apostrophe (U+2019) in code pages 1252, 1250 and 1251 alike.
inline constexpr char kTypographicApostrophe = '\x92';

// "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "112th": digits
// followed by the suffix the last two digits call for, in lower or upper case
// ("21ST"). "2th", "1nd", "11st" and a suffix alone are not.
bool IsEnglishOrdinal(std::string_view word);

// Whether the word holds the typographic apostrophe.
inline bool HasTypographicApostrophe(std::string_view word) {
    return word.find(kTypographicApostrophe) != std::string_view::npos;
}

// The word with every typographic apostrophe made a plain one, and those left
// at either end removed, as the tokenizer removes plain ones: "don’t" ->
// "don't", "dogs’" (a closing quote or a plural possessive) -> "dogs".
std::string WithPlainApostrophes(std::string_view word);

// The word with every plain apostrophe made typographic: a suggestion for a
// word written with typographic apostrophes keeps them.
std::string WithTypographicApostrophes(std::string_view word);

}  // namespace scrivona
