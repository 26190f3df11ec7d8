// Layout constants of the compiled main dictionary (".qxm"), shared by the
// reader (TMainDictionary) and the compiler (CompileMainDictionary).
//
// File layout, all integers little-endian (L = title length in UTF-16 units,
// S = size of the nine node tables):
//   0          1024   header block, beginning with the 123-byte banner
//   1024       1      L
//   1025       2L+2   title, UTF-16LE, then a 16-bit zero
//   1027+2L    4      language identifier (Windows LANGID)
//   1031+2L    4      word count (informative)
//   1035+2L    4      node count (selects the child-index width)
//   1039+2L    36     record counts of node tables 0..8
//   1075+2L    S      node tables 0..8; a record of table k is 4+k bytes
//   T          4      B, size of the child-index block
//   T+4        B      child-index block
//   T+4+B      2048   first-character table, 256 entries of 8 bytes
//   T+4+B+2048 1024   256 32-bit values nobody reads
#pragma once

#include <cstddef>
#include <cstdint>

namespace scrivona::qxm {

// Four CR LF lines and an empty line: exactly 123 ASCII bytes. The user
// dictionary has a different banner, so neither kind opens as the other.
inline constexpr char kBanner[] =
    "Scrivona Dictionary Compiler Version 4.0\r\n"
    "Copyright (C) 2024-2025 Morvane\r\n"
    "https://morvane.example/\r\n"
    "qx@morvane.example\r\n"
    "\r\n";
inline constexpr std::size_t kBannerLength = 123;
static_assert(sizeof(kBanner) - 1 == kBannerLength, "the banner is 123 bytes");

inline constexpr std::size_t kHeaderBlockSize = 1024;
inline constexpr std::size_t kFixedHeaderFields = 1 + 2 + 4 + 4 + 4 + 36;  // L, title zero, numbers, counts
inline constexpr unsigned kTableCount = 9;
inline constexpr unsigned kMaxExtraChars = kTableCount - 1;
inline constexpr std::size_t kFirstCharEntrySize = 8;
inline constexpr std::size_t kFirstCharTableSize = 256 * kFirstCharEntrySize;
inline constexpr std::size_t kTrailingTableSize = 1024;
inline constexpr unsigned kMaxTitleUnits = 255;

// Node word: bits 0-7 own character, 8-27 link, 28-30 child count,
// 31 end-of-word flag.
inline constexpr std::uint32_t kLinkMask = 0xFFFFF;
inline constexpr std::uint32_t kNoChildren = 0xFFFFF;  // link of a childless node
inline constexpr std::uint32_t kMaxLink = 0xFFFFE;     // largest usable link value
inline constexpr unsigned kMaxInlineChildren = 7;      // more go behind a count byte
inline constexpr std::uint32_t kEndOfWordBit = 0x80000000u;

inline constexpr std::uint32_t nodeWord(std::uint8_t ch, std::uint32_t link, unsigned count, bool endOfWord) {
    return ch | ((link & kLinkMask) << 8) | (std::uint32_t(count & 7) << 28) | (endOfWord ? kEndOfWordBit : 0);
}

// From this header node count on, child indexes take 2 or 3 bytes (high bit
// of the first byte set: 15-bit value in 2 bytes; clear: 23-bit value in 3
// bytes, big-endian). Below it, each index is a 16-bit little-endian value.
inline constexpr std::uint32_t kWideIndexNodeCount = 0xFFFF;
inline constexpr std::uint32_t kMaxShortWideIndex = 0x7FFF;
inline constexpr std::uint32_t kMaxWideIndex = 0x7FFFFF;

// The phonetic enumeration builds candidates in a buffer of this many
// characters and stops adding matches beyond this many entries.
inline constexpr std::size_t kEnumerationBufferSize = 520;
inline constexpr std::size_t kMaxPhoneticMatches = 501;

}  // namespace scrivona::qxm
