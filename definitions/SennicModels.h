// The fixed frequency tables of the definitions database, compiled into the
// program and shared by its reader and its writer:
//  - P: pointer types 0-11 and the end symbol 12, order 1 (the previous type
//    picks the table; the first type uses table 12);
//  - W: the source and target word numbers of pointers, 0-27, order 0;
//  - C: the entry counts of an index block, 1-128, and the end symbol 0;
//  - K: index keys, order 1: symbol s is the character s + 47 ("/" = 0 ends a
//    key, "0".."9" = 1..10, "A".."Z" = 18..43), start context 0.
#pragma once

#include <cstdint>

#include "definitions/ArithmeticCoder.h"

namespace scrivona::definitions {

inline constexpr int kPointerTypeSymbols = 13;  // 0-11 types, 12 ends the list
inline constexpr int kPointerEnd = 12;
inline constexpr int kWordNumberSymbols = 28;  // 0-27
inline constexpr int kMaxWordNumber = 27;
inline constexpr int kEntryCountSymbols = 129;  // 0 ends, 1-128 counts
inline constexpr int kKeySymbols = 44;          // 0 ends, 1-43 characters "0".."Z"
inline constexpr int kKeyContexts = 45;
inline constexpr int kKeyEnd = 0;

extern const std::uint16_t kPointerTypeModel[13][14];
extern const std::uint16_t kWordNumberModel[29];
extern const std::uint16_t kEntryCountModel[130];
extern const std::uint16_t kKeyModel[45][45];

// Model P for the previous type (12 at the start).
TFrequencyModel ModelP(int context);
TFrequencyModel ModelW();
TFrequencyModel ModelC();
// Model K for the previous key symbol (0 at the start).
TFrequencyModel ModelK(int context);

}  // namespace scrivona::definitions
