/*
 * Case-folds, compares, prefix/suffix-tests and searches strings without the locale. Every
 * function lowers byte by byte with asciiLower, so any byte outside A-Z, including every byte of
 * 0x80 and above, matches only itself.
 */
#include "platform/core/AsciiCase.h"

namespace scrivona {

std::string toAsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = asciiLower(c);
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

int compareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Bytes are compared as unsigned so that those of 0x80 and above sort after ASCII; e.g.
        // "abc" against "ABD" gives -1, and "ab" against "aB" gives 0.
        const auto x = static_cast<unsigned char>(asciiLower(a[i]));
        const auto y = static_cast<unsigned char>(asciiLower(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // When one string is a prefix of the other, the shorter sorts first, so "ab" comes before
    // "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && equalsNoCase(s.substr(0, prefix.size()), prefix);
}

bool endsWithNoCase(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && equalsNoCase(s.substr(s.size() - suffix.size()), suffix);
}

std::size_t findNoCase(std::string_view text, std::string_view what, std::size_t from) {
    if (from > text.size()) return std::string_view::npos;
    if (what.empty()) return from;
    // Unsigned arithmetic cannot wrap here: from is at most text.size() and what is non-empty, so
    // the loop stops before i passes text.size().
    for (std::size_t i = from; text.size() - i >= what.size(); ++i)
        if (equalsNoCase(text.substr(i, what.size()), what)) return i;
    return std::string_view::npos;
}

}  // namespace scrivona
