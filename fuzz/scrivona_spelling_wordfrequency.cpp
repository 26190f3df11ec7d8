// Feeds arbitrary bytes to the reader of a dictionary's frequency table: a
// malformed table is refused whole, and look-ups in an accepted one stay
// inside it.
#include <cstdint>
#include <string>
#include <string_view>

#include "spelling/WordFrequency.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    scrivona::TWordFrequency table;
    if (table.Parse(bytes)) {
        for (const char* w : {"the", "a", "", "albeit", "caf\xE9"}) {
            const int c = table.ClassOf(w);
            if (c < 0 || c > scrivona::TWordFrequency::kUnknownClass) __builtin_trap();
        }
    } else if (!table.Empty()) {
        __builtin_trap();
    }
    return 0;
}
