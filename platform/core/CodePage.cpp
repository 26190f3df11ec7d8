/*
 * Converts between three single-byte Windows code pages, UTF-8 and UTF-16, and applies each page's
 * case and letter tables. Each page has four 256-entry tables declared in cp_tables, and tablesOf
 * picks the set for a CodePage. reverseOf builds a list of each page's upper-half characters once,
 * on first use, and encodeChar searches that list. fromUtf8 walks its input with nextCodePoint and
 * encodes each code point through encodeChar, while toUtf8, decodeByte and the case functions
 * index the forward tables directly.
 */
#include "CodePage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace scrivona {
namespace cp_tables {
extern const char16_t kToUnicode_1252[256], kToUnicode_1250[256], kToUnicode_1251[256];
extern const unsigned char kUpper_1252[256], kUpper_1250[256], kUpper_1251[256];
extern const unsigned char kLower_1252[256], kLower_1250[256], kLower_1251[256];
extern const bool kAlpha_1252[256], kAlpha_1250[256], kAlpha_1251[256];
}  // namespace cp_tables

namespace {

struct Tables {
    const char16_t* toUnicode;
    const unsigned char* upper;
    const unsigned char* lower;
    const bool* alpha;
};

// Any value other than 1250 or 1251 falls back to the 1252 tables; the function-local statics are
// initialised once.
const Tables& tablesOf(CodePage cp) {
    using namespace cp_tables;
    static const Tables t1252{kToUnicode_1252, kUpper_1252, kLower_1252, kAlpha_1252};
    static const Tables t1250{kToUnicode_1250, kUpper_1250, kLower_1250, kAlpha_1250};
    static const Tables t1251{kToUnicode_1251, kUpper_1251, kLower_1251, kAlpha_1251};
    switch (cp) {
        case CodePage::Windows1250: return t1250;
        case CodePage::Windows1251: return t1251;
        default: return t1252;
    }
}

// Reverse map of the upper half (0x80-0xFF), built once per code page.
struct Reverse {
    std::array<std::pair<char16_t, unsigned char>, 128> entries{};
};

const Reverse& reverseOf(CodePage cp) {
    auto build = [](CodePage c) {
        Reverse r;
        const Tables& t = tablesOf(c);
        // Only the upper half is listed, because encodeChar handles code points below 0x80 itself.
        // Entry k holds the character of byte k+128, so a character reachable from two bytes is
        // found at the lower byte first.
        for (int b = 0; b < 128; ++b) r.entries[b] = {t.toUnicode[b + 128], static_cast<unsigned char>(b + 128)};
        return r;
    };
    static const Reverse r1252 = build(CodePage::Windows1252);
    static const Reverse r1250 = build(CodePage::Windows1250);
    static const Reverse r1251 = build(CodePage::Windows1251);
    switch (cp) {
        case CodePage::Windows1250: return r1250;
        case CodePage::Windows1251: return r1251;
        default: return r1252;
    }
}

// Decodes one code point at s[i]; returns false for a malformed sequence
// (then exactly one byte is consumed).
bool nextCodePoint(std::string_view s, std::size_t& i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    }
    int len = 0;
    char32_t min = 0;
    // The lead byte fixes the length and keeps its payload bits; e.g. C3 A9 gives len 2 and cp
    // 0x03, then (0x03<<6)|0x29 = 0xE9.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        // Reached by a stray continuation byte (10xxxxxx) or by a lead byte of 0xF8 and above.
        ++i;
        return false;
    }
    // A sequence cut short by the end of input consumes only its lead byte. Each leftover
    // continuation byte is then rejected on its own, so a truncated E2 82 counts as two malformed
    // bytes.
    if (i + len > s.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below min 0x80), values past U+10FFFF and UTF-16
    // surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += len;
    return true;
}

}  // namespace

// Packs the code point's bits into 1 to 4 bytes; e.g. 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
    };
    // The test i + 1 < size drops a trailing odd byte.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A high surrogate followed by a low one combines, and both units are consumed: D83D DE00
        // gives 0x10000 + (0x3D<<10) + 0x200 = 0x1F600. A high surrogate followed by anything else
        // becomes U+FFFD, and the unit after it is then decoded on its own.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                c = 0xFFFD;
            }
        } else if (c >= 0xD800 && c < 0xE000) {
            // A lone low surrogate, or a high one in the last unit, also becomes U+FFFD.
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

char32_t decodeByte(unsigned char byte, CodePage cp) { return tablesOf(cp).toUnicode[byte]; }

int encodeChar(char32_t ch, CodePage cp) {
    // A code point below 0x80 is returned as its own byte without a table lookup. Anything above
    // 0xFFFF cannot appear in the char16_t table.
    if (ch < 0x80) return static_cast<int>(ch);
    if (ch > 0xFFFF) return -1;
    // Linear search over the 128 upper-half entries; a code point not listed there gives -1.
    for (const auto& [u, b] : reverseOf(cp).entries)
        if (u == ch) return b;
    return -1;
}

std::string toUtf8(std::string_view bytes, CodePage cp) {
    const Tables& t = tablesOf(cp);
    std::string out;
    // This is only a capacity hint; the string grows if the output needs more.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) appendUtf8(out, t.toUnicode[static_cast<unsigned char>(c)]);
    return out;
}

std::string fromUtf8(std::string_view utf8, CodePage cp, std::size_t* unmapped) {
    // One byte per code point: the result is never longer than the input, so
    // it is written in place and cut to length at the end.
    std::string out(utf8.size(), '\0');
    std::size_t o = 0;
    std::size_t bad = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // A run of ASCII bytes is copied unchanged with a single memcpy.
        if (b < 0x80) {  // fast path for runs of ASCII
            std::size_t j = i + 1;
            while (j < utf8.size() && static_cast<unsigned char>(utf8[j]) < 0x80) ++j;
            std::memcpy(out.data() + o, utf8.data() + i, j - i);
            o += j - i;
            i = j;
            continue;
        }
        char32_t c = 0;
        // A malformed sequence and a character the page lacks both end up as kUnmappableByte and
        // are counted.
        int enc = nextCodePoint(utf8, i, c) ? encodeChar(c, cp) : -1;
        if (enc < 0) {
            ++bad;
            out[o++] = kUnmappableByte;
        } else {
            out[o++] = static_cast<char>(enc);
        }
    }
    out.resize(o);
    // The count is added, not stored, so the caller initialises it and may total it over several
    // calls.
    if (unmapped) *unmapped += bad;
    return out;
}

unsigned char cpUpper(unsigned char byte, CodePage cp) { return tablesOf(cp).upper[byte]; }
unsigned char cpLower(unsigned char byte, CodePage cp) { return tablesOf(cp).lower[byte]; }
bool cpIsAlpha(unsigned char byte, CodePage cp) { return tablesOf(cp).alpha[byte]; }

// Maps byte by byte through the table, so the result is as long as the input.
std::string cpUpper(std::string_view s, CodePage cp) {
    const unsigned char* t = tablesOf(cp).upper;
    std::string out(s);
    for (char& c : out) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
    return out;
}

std::string cpLower(std::string_view s, CodePage cp) {
    const unsigned char* t = tablesOf(cp).lower;
    std::string out(s);
    for (char& c : out) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
    return out;
}

CodePage codePageOfLanguage(unsigned langId) {
    // The low 10 bits of a language identifier are its primary language, so 0x0419 and every other
    // sublanguage of 0x19 map alike. Unlisted languages get 1252.
    switch (langId & 0x3FF) {
        case 0x05:
        case 0x15:
        case 0x1B:
        case 0x0E:
        case 0x1A:
        case 0x24:
        case 0x18:
        case 0x1C:
            return CodePage::Windows1250;  // Czech, Polish, Slovak, Hungarian, Croatian, Slovenian, Romanian, Albanian
        case 0x19:
        case 0x22:
        case 0x23:
        case 0x02:
        case 0x2F: return CodePage::Windows1251;  // Russian, Ukrainian, Belarusian, Bulgarian, Macedonian
        default: return CodePage::Windows1252;
    }
}

}  // namespace scrivona
