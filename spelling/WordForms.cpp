/*
 * Recognizes digit ordinals by rule and converts words between plain and typographic apostrophes.
 * All three functions work byte by byte on ASCII ranges, so the typographic apostrophe is matched
 * only as the single byte of kTypographicApostrophe.
 */
#include "spelling/WordForms.h"

namespace scrivona {

bool IsEnglishOrdinal(std::string_view word) {
    std::size_t digits = 0;
    while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9') ++digits;
    // The word must be one or more digits followed by exactly two characters: "1st" gives digits 1
    // and size 3.
    if (digits == 0 || word.size() != digits + 2) return false;
    // ASCII only: adding 32 maps 'A'..'Z' onto 'a'..'z'.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    const bool upper0 = word[digits] >= 'A' && word[digits] <= 'Z';
    const bool upper1 = word[digits + 1] >= 'A' && word[digits + 1] <= 'Z';
    if (upper0 != upper1) return false;  // "1sT"
    const std::string suffix{lower(word[digits]), lower(word[digits + 1])};
    // Traces: "21st" gives tens 2 and last 1, so "st"; "112th" gives tens 1, forcing "th"; "3rd"
    // with one digit takes tens 0, so "rd".
    const int last = word[digits - 1] - '0';
    const int tens = digits >= 2 ? word[digits - 2] - '0' : 0;
    const char* expected = "th";
    if (tens != 1) {
        if (last == 1)
            expected = "st";
        else if (last == 2)
            expected = "nd";
        else if (last == 3)
            expected = "rd";
    }
    return suffix == expected;
}

std::string WithPlainApostrophes(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        if (c == kTypographicApostrophe) c = '\'';
    // Trimming runs after the conversion, so both apostrophe kinds are trimmed; a word of
    // apostrophes alone returns empty.
    std::size_t first = 0, last = out.size();
    while (first < last && out[first] == '\'') ++first;
    while (last > first && out[last - 1] == '\'') --last;
    return out.substr(first, last - first);
}

std::string WithTypographicApostrophes(std::string_view word) {
    // Unlike WithPlainApostrophes, nothing is trimmed and the length is unchanged.
    std::string out(word);
    for (char& c : out)
        if (c == '\'') c = kTypographicApostrophe;
    return out;
}

}  // namespace scrivona
