// The definitions index from outside bytes. The first byte chooses:
//   odd   the next two bytes are a block id (c0, c1) and the rest that
//         block's stored bytes: decoded, and a block that decodes must code
//         back to bytes that decode to the same entries;
//   even  the rest is a whole database file: look-ups with derived forms,
//         the nearby words, the related words of every relation.
// Anything but ESennicError escaping, or a read outside the data, is a bug.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "definitions/IndexLookup.h"
#include "definitions/IndexWriter.h"
#include "definitions/SennicDatabase.h"
#include "definitions/SennicErrors.h"
#include "definitions/WordLookup.h"

using namespace scrivona::definitions;

namespace {

void block(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return;
    const auto id = static_cast<std::uint16_t>(data[0] | (data[1] << 8));
    TIndexDiskRec decoded;
    try {
        DecodeIndexBlock(id, std::span<const std::uint8_t>(data + 2, size - 2), decoded);
    } catch (const ESennicError&) {
        return;
    }
    TIndexDiskRec again;
    DecodeIndexBlock(id, EncodeIndexBlock(decoded.Entries), again);
    if (again.Entries.size() != decoded.Entries.size()) std::abort();
    for (std::size_t i = 0; i < again.Entries.size(); ++i)
        if (again.Entries[i].Key != decoded.Entries[i].Key || again.Entries[i].Offsets != decoded.Entries[i].Offsets)
            std::abort();
}

void database(const std::uint8_t* data, std::size_t size) {
    const int fd = memfd_create("ydd", 0);
    if (fd < 0) return;
    if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) {
        close(fd);
        return;
    }
    TSennicDatabase db("/proc/self/fd/" + std::to_string(fd));
    for (const char* word : {"dog", "walked", "went", "happier", "churches", "more happy", "looked up", "", "zzz"}) {
        try {
            db.LookupWord(word);
            TWordLookup& result = db.Lookup();
            for (int relation = 0; relation <= relSynonyms; ++relation) result.RelatedWords(relation);
            if (!result.Senses().empty()) {
                result.SelectSense(0);
                result.RelatedWords(relTypeOf);
            }
        } catch (const ESennicError&) {}
        try {
            std::vector<std::string> nearby;
            if (db.Index()) db.Index()->ListNearbyWords(nearby, 5);
        } catch (const ESennicError&) {}
    }
    close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    if (data[0] & 1)
        block(data + 1, size - 1);
    else
        database(data + 1, size - 1);
    return 0;
}
