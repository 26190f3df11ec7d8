/*
 * Packs a synset's text into bytes and unpacks it. Some byte values stand for letter groups, any
 * byte that is neither a literal nor a group code is preceded by an escape, and a 0 byte ends the
 * text. PackSynsetText cuts the text after each blank and hands each piece to packToken. packToken
 * escapes bytes, then replaces letter groups in the order fixed by kPackOrder, looking up only the
 * groups whose first two characters occur in the piece. UnpackSynsetText reverses this byte by
 * byte. It needs no knowledge of the packing order, because each code expands on its own.
 */
#include "definitions/SynsetText.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "definitions/SennicErrors.h"

namespace scrivona::definitions {

namespace {

// Not a literal byte itself, so a '/' in the text is stored as two escape bytes.
constexpr std::uint8_t kEscape = '/';

// A nullptr entry means the byte stands for itself when unpacking. Entry 0 is never reached,
// because 0 ends the text first.
const char* const kCodeStrings[256] = {
    /*   0 */ nullptr,
    /*   1 */ "ed ",
    /*   2 */ "es ",
    /*   3 */ "al ",
    /*   4 */ "er ",
    /*   5 */ "ter",
    /*   6 */ "on ",
    /*   7 */ "con",
    /*   8 */ "per",
    /*   9 */ "ing",
    /*  10 */ "res",
    /*  11 */ "le ",
    /*  12 */ "ers",
    /*  13 */ "ver",
    /*  14 */ "eri",
    /*  15 */ "ine",
    /*  16 */ "ant",
    /*  17 */ "re ",
    /*  18 */ "en ",
    /*  19 */ "all",
    /*  20 */ "se ",
    /*  21 */ "pro",
    /*  22 */ "ess",
    /*  23 */ "str",
    /*  24 */ "com",
    /*  25 */ "ent",
    /*  26 */ "is ",
    /*  27 */ "tra",
    /*  28 */ "est",
    /*  29 */ "ste",
    /*  30 */ "der",
    /*  31 */ "low",
    /*  32 */ nullptr,
    /*  33 */ nullptr,
    /*  34 */ nullptr,
    /*  35 */ "p ",
    /*  36 */ "ex",
    /*  37 */ "sp",
    /*  38 */ "ag",
    /*  39 */ nullptr,
    /*  40 */ nullptr,
    /*  41 */ nullptr,
    /*  42 */ nullptr,
    /*  43 */ nullptr,
    /*  44 */ nullptr,
    /*  45 */ nullptr,
    /*  46 */ nullptr,
    /*  47 */ nullptr,
    /*  48 */ nullptr,
    /*  49 */ nullptr,
    /*  50 */ nullptr,
    /*  51 */ nullptr,
    /*  52 */ nullptr,
    /*  53 */ nullptr,
    /*  54 */ nullptr,
    /*  55 */ nullptr,
    /*  56 */ nullptr,
    /*  57 */ nullptr,
    /*  58 */ nullptr,
    /*  59 */ nullptr,
    /*  60 */ "um",
    /*  61 */ "ff",
    /*  62 */ "gr",
    /*  63 */ "fi",
    /*  64 */ "bo",
    /*  65 */ nullptr,
    /*  66 */ "pi",
    /*  67 */ "mb",
    /*  68 */ "ck",
    /*  69 */ "of",
    /*  70 */ "ru",
    /*  71 */ "wh",
    /*  72 */ "e;",
    /*  73 */ "em",
    /*  74 */ "br",
    /*  75 */ "im",
    /*  76 */ "s;",
    /*  77 */ "ab",
    /*  78 */ "ph",
    /*  79 */ "wa",
    /*  80 */ "gi",
    /*  81 */ "ap",
    /*  82 */ "oo",
    /*  83 */ "uc",
    /*  84 */ "mp",
    /*  85 */ "g ",
    /*  86 */ "om",
    /*  87 */ "od",
    /*  88 */ "o ",
    /*  89 */ "bi",
    /*  90 */ "pr",
    /*  91 */ "in",
    /*  92 */ "re",
    /*  93 */ "k ",
    /*  94 */ "ir",
    /*  95 */ "n ",
    /*  96 */ "qu",
    /*  97 */ nullptr,
    /*  98 */ nullptr,
    /*  99 */ nullptr,
    /* 100 */ nullptr,
    /* 101 */ nullptr,
    /* 102 */ nullptr,
    /* 103 */ nullptr,
    /* 104 */ nullptr,
    /* 105 */ nullptr,
    /* 106 */ nullptr,
    /* 107 */ nullptr,
    /* 108 */ nullptr,
    /* 109 */ nullptr,
    /* 110 */ nullptr,
    /* 111 */ nullptr,
    /* 112 */ nullptr,
    /* 113 */ nullptr,
    /* 114 */ nullptr,
    /* 115 */ nullptr,
    /* 116 */ nullptr,
    /* 117 */ nullptr,
    /* 118 */ nullptr,
    /* 119 */ nullptr,
    /* 120 */ nullptr,
    /* 121 */ nullptr,
    /* 122 */ nullptr,
    /* 123 */ "ation ",
    /* 124 */ "tion ",
    /* 125 */ "ical ",
    /* 126 */ "having ",
    /* 127 */ "relating ",
    /* 128 */ "ing ",
    /* 129 */ "ate ",
    /* 130 */ "ment ",
    /* 131 */ "manner ",
    /* 132 */ "ness ",
    /* 133 */ "able ",
    /* 134 */ "some",
    /* 135 */ "form",
    /* 136 */ "one ",
    /* 137 */ "ive ",
    /* 138 */ "ted ",
    /* 139 */ "ther",
    /* 140 */ "ous ",
    /* 141 */ "ter ",
    /* 142 */ "ent ",
    /* 143 */ "all ",
    /* 144 */ "tion",
    /* 145 */ "nce ",
    /* 146 */ "tic ",
    /* 147 */ "ight ",
    /* 148 */ ";the ",
    /* 149 */ "of ",
    /* 150 */ "the ",
    /* 151 */ "for ",
    /* 152 */ "and ",
    /* 153 */ ";a ",
    /* 154 */ "a ",
    /* 155 */ "in ",
    /* 156 */ "to ",
    /* 157 */ "with ",
    /* 158 */ "that ",
    /* 159 */ "or ",
    /* 160 */ "by ",
    /* 161 */ "from ",
    /* 162 */ "especially ",
    /* 163 */ "as ",
    /* 164 */ "used ",
    /* 165 */ "an ",
    /* 166 */ "genus ",
    /* 167 */ "ally ",
    /* 168 */ "ar",
    /* 169 */ "e ",
    /* 170 */ "l ",
    /* 171 */ "m ",
    /* 172 */ "t ",
    /* 173 */ "an",
    /* 174 */ "or",
    /* 175 */ "s ",
    /* 176 */ "at",
    /* 177 */ "it",
    /* 178 */ "la",
    /* 179 */ "ic",
    /* 180 */ "ea",
    /* 181 */ "el",
    /* 182 */ "en",
    /* 183 */ "li",
    /* 184 */ "ac",
    /* 185 */ "ri",
    /* 186 */ "is",
    /* 187 */ "ra",
    /* 188 */ "th",
    /* 189 */ "ou",
    /* 190 */ "ro",
    /* 191 */ "le",
    /* 192 */ "st",
    /* 193 */ "ch",
    /* 194 */ "on",
    /* 195 */ "al",
    /* 196 */ "us",
    /* 197 */ "ma",
    /* 198 */ "er",
    /* 199 */ "ti",
    /* 200 */ "ha",
    /* 201 */ "nd",
    /* 202 */ "un",
    /* 203 */ "il",
    /* 204 */ "ta",
    /* 205 */ "de",
    /* 206 */ "di",
    /* 207 */ "si",
    /* 208 */ "ur",
    /* 209 */ "ce",
    /* 210 */ "as",
    /* 211 */ "ho",
    /* 212 */ "ol",
    /* 213 */ "ca",
    /* 214 */ "se",
    /* 215 */ "d ",
    /* 216 */ "ge",
    /* 217 */ "sh",
    /* 218 */ "te",
    /* 219 */ "ec",
    /* 220 */ "lo",
    /* 221 */ "h ",
    /* 222 */ "et",
    /* 223 */ "ni",
    /* 224 */ "he",
    /* 225 */ "po",
    /* 226 */ "co",
    /* 227 */ "id",
    /* 228 */ "be",
    /* 229 */ "hi",
    /* 230 */ "pa",
    /* 231 */ "ct",
    /* 232 */ "rt",
    /* 233 */ "ne",
    /* 234 */ "me",
    /* 235 */ "mi",
    /* 236 */ "mo",
    /* 237 */ "es",
    /* 238 */ "su",
    /* 239 */ "no",
    /* 240 */ "ut",
    /* 241 */ "pe",
    /* 242 */ "to",
    /* 243 */ "am",
    /* 244 */ "ad",
    /* 245 */ "ul",
    /* 246 */ "op",
    /* 247 */ "ci",
    /* 248 */ "ot",
    /* 249 */ "ed",
    /* 250 */ "pl",
    /* 251 */ "ns",
    /* 252 */ "ll",
    /* 253 */ "ee",
    /* 254 */ "tr",
    /* 255 */ "os",
};

// The order in which the writer substitutes the group tables, each in code
// order: the long word endings first, so that short groups do not break them up.
constexpr std::array<std::pair<int, int>, 7> kPackOrder{{
    {123, 167},
    {1, 31},
    {168, 255},
    {91, 96},
    {35, 38},
    {60, 64},
    {66, 90},
}};

// Replaces every occurrence of `from` in `token`, left to right, by `code`.
void replaceAll(std::string& token, std::string_view from, char code) {
    // The early return avoids building a copy when the group is absent. Matches never overlap, so
    // "ssss" with "ss" becomes two codes.
    std::size_t pos = token.find(from);
    if (pos == std::string::npos) return;
    std::string out;
    out.reserve(token.size());
    std::size_t start = 0;
    while (pos != std::string::npos) {
        out.append(token, start, pos - start);
        out.push_back(code);
        start = pos + from.size();
        pos = token.find(from, start);
    }
    out.append(token, start, std::string::npos);
    token.swap(out);
}

// Letter groups consist of small letters, the blank and ";": 28 symbols. A
// group can only match where its first two characters stand side by side, so
// the groups are filed by that pair.
int letterIndex(char ch) {
    // Gives -1 for any other byte, including escapes and code bytes of 128 and above, so such
    // bytes never start or finish a group.
    if (ch >= 'a' && ch <= 'z') return ch - 'a';
    if (ch == ' ') return 26;
    if (ch == ';') return 27;
    return -1;
}

constexpr int kLetters = 28;

// Built once, on the first call to packToken. Ranks follow kPackOrder: codes 123..167 get ranks
// 0..44, codes 1..31 get 45..75, and so on up to rank 203 for code 90.
struct TGroups {
    std::string_view text[256];
    int rank[256] = {};                                     // place in the packing order
    std::vector<std::uint8_t> byPair[kLetters * kLetters];  // groups by their first two characters
    TGroups() {
        int next = 0;
        for (const auto& [first, last] : kPackOrder)
            for (int code = first; code <= last; ++code) {
                text[code] = kCodeStrings[code];
                rank[code] = next++;
                // Every group listed in kPackOrder must begin with two of the 28 symbols, since a
                // -1 index here would fall outside byPair.
                byPair[letterIndex(text[code][0]) * kLetters + letterIndex(text[code][1])].push_back(
                    static_cast<std::uint8_t>(code));
            }
    }
};

// The raw token ends in its blank when it has one, so groups ending in a blank can match at its
// end. Groups never span two tokens.
void packToken(std::string_view raw, std::string& token, std::string& out) {
    static const TGroups groups;
    token.clear();
    for (char ch : raw) {
        // Matches the underscore rule of SynsetText. A backtick is stored as an apostrophe and
        // does not come back as a backtick.
        if (ch == '_')
            ch = ' ';
        else if (ch == '`')
            ch = '\'';
        const auto byte = static_cast<std::uint8_t>(ch);
        // Escaping comes first, so the group search below never sees a byte that needs escaping.
        if (!IsLiteralTextByte(byte)) token.push_back(static_cast<char>(kEscape));
        token.push_back(ch);
    }
    // Letter groups consist of literal bytes only, so no group can match an
    // escaped byte, the escape itself or a substitution byte put in before.
    // A group can only match where its first two characters stand side by
    // side, and substituting never brings letters together (a substitution
    // byte is no letter): the groups to try are those of the token's pairs,
    // in packing order.
    std::uint8_t candidates[64];
    // Distinct candidate codes, up to 64. On the 65th the fixed array is full, and the token takes
    // the slow path.
    std::size_t count = 0;
    bool overflow = false;
    for (std::size_t k = 1; k < token.size() && !overflow; ++k) {
        const int a = letterIndex(token[k - 1]), b = letterIndex(token[k]);
        if (a < 0 || b < 0) continue;
        for (std::uint8_t code : groups.byPair[a * kLetters + b]) {
            // A pair can occur many times in one token, so codes already collected are skipped.
            if (std::find(candidates, candidates + count, code) != candidates + count) continue;
            if (count == std::size(candidates)) {
                overflow = true;
                break;
            }
            candidates[count++] = code;
        }
    }
    // Applies every group in the full kPackOrder order. Groups absent from the token change
    // nothing.
    if (overflow) {  // a very long token: try every group
        for (const auto& [first, last] : kPackOrder)
            for (int code = first; code <= last; ++code) replaceAll(token, groups.text[code], static_cast<char>(code));
    } else {
        // Sorting by rank makes the candidates follow kPackOrder. For example, code 123 (rank 0)
        // is applied before code 168 (rank 76), whatever the order in which their pairs appeared.
        std::sort(candidates, candidates + count,
                  [&](std::uint8_t x, std::uint8_t y) { return groups.rank[x] < groups.rank[y]; });
        for (std::size_t c = 0; c < count; ++c)
            replaceAll(token, groups.text[candidates[c]], static_cast<char>(candidates[c]));
    }
    out += token;
}

}  // namespace

bool IsLiteralTextByte(std::uint8_t b) {
    // Every byte accepted here has a nullptr entry in kCodeStrings, so the unpacker copies it
    // unchanged. The letters a..z, the blank and ';' are all literal, as letter groups require.
    return (b >= 32 && b <= 34) || (b >= 39 && b <= 46) || (b >= 48 && b <= 59) || b == 65 || (b >= 97 && b <= 122);
}

// Returns nullptr for a byte that stands for itself and for 0.
const char* SubstitutionString(std::uint8_t byte) { return kCodeStrings[byte]; }

// "big dog ;x " becomes the tokens "big ", "dog " and ";x ". A final piece without a blank is
// packed as it is.
std::string PackSynsetText(std::string_view text) {
    std::string out, token;
    out.reserve(text.size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        packToken(text.substr(start, end - start), token, out);
        start = end;
    }
    return out;
}

// Throws when the bytes run out before the 0 byte.
std::string UnpackSynsetText(std::span<const std::uint8_t> bytes, std::size_t* consumed) {
    std::string text;
    std::size_t i = 0;
    for (;;) {
        if (i >= bytes.size()) throw ESennicError(kCorruptDatabase);
        const std::uint8_t b = bytes[i++];
        if (b == 0) break;
        // The byte after an escape is copied as it is, even when it is 0 or a group code.
        if (b == kEscape) {
            if (i >= bytes.size()) throw ESennicError(kCorruptDatabase);
            text.push_back(static_cast<char>(bytes[i++]));
        } else if (const char* group = kCodeStrings[b]) {
            text += group;
        } else {
            text.push_back(static_cast<char>(b));
        }
        // Checked after each byte, so corrupt input cannot grow the text past kMaxSynsetText.
        if (text.size() > kMaxSynsetText) throw ESennicError(kCorruptDatabase);
    }
    // Counts the 0 byte as well.
    if (consumed) *consumed = i;
    return text;
}

}  // namespace scrivona::definitions
