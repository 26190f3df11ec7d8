// Arbitrary bytes as a code-templates file: the reader either refuses them
// with an ECodeTemplatesError or reads templates that survive being written
// and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/options/CodeTemplates.h"

using scrivona::ECodeTemplatesError;
using scrivona::FormatCodeTemplates;
using scrivona::ParseCodeTemplates;
using scrivona::TCodeTemplates;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TCodeTemplates read;
    try {
        read = ParseCodeTemplates(bytes);
    } catch (const ECodeTemplatesError&) {
        return 0;
    }
    try {
        if (ParseCodeTemplates(FormatCodeTemplates(read)) != read) std::abort();
    } catch (const ECodeTemplatesError&) {
        std::abort();  // what the writer writes, the reader must read
    }
    return 0;
}
