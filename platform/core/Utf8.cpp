/*
 * Checks and decodes UTF-8 through one helper that measures the sequence at a byte index and
 * returns 0 when it is malformed. isValidUtf8 walks the whole input with it, and decodeUtf8 takes
 * one step from a caller's index, turning a failure into U+FFFD.
 */
#include "platform/core/Utf8.h"

namespace scrivona {

namespace {

// The length of the well-formed sequence at `i` (0 when malformed) and its
// code point.
std::size_t sequenceAt(std::string_view bytes, std::size_t i, char32_t& cp) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    // Reads p[i] without a bounds check, so callers must pass i < size.
    const unsigned char c = p[i];
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    std::size_t extra;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    // Lead bytes C0 and C1 are left out because they could only start overlong two-byte forms.
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        cp = c & 0x0F;
        if (c == 0xE0) lo = 0xA0;  // overlong
        if (c == 0xED) hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        cp = c & 0x07;
        if (c == 0xF0) lo = 0x90;  // overlong
        if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    // There must be extra bytes after i. With n = 5, i = 3 and extra = 2 only one byte follows, so
    // the answer is 0.
    if (n - i <= extra) return 0;  // cut short
    if (p[i + 1] < lo || p[i + 1] > hi) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        if ((p[i + k] & 0xC0) != 0x80) return 0;
        // For C3 A9, cp starts at 0x03, and (0x03 << 6) | 0x29 gives 0xE9.
        cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    return extra + 1;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    char32_t cp;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t len = sequenceAt(bytes, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

char32_t decodeUtf8(std::string_view bytes, std::size_t& i) {
    char32_t cp;
    const std::size_t len = sequenceAt(bytes, i, cp);
    if (len == 0) {
        ++i;
        return 0xFFFD;
    }
    i += len;
    return cp;
}

}  // namespace scrivona
