// Reads a whole definitions database from the fuzzer's bytes: trailer,
// directory, word lists, and synsets at offsets taken from the file itself.
// Anything but ESennicError escaping, or a read outside the data, is a bug.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "definitions/SennicDatabase.h"

using namespace scrivona::definitions;

namespace {

// The word is at most the input's first 12 bytes. Results are discarded, since only faults matter,
// and the three base-form calls all add to the same candidates vector.
void exerciseMorpher(const TWordMorpher& m, const std::uint8_t* data, std::size_t size) {
    const std::string word(reinterpret_cast<const char*>(data), size < 12 ? size : 12);
    std::vector<std::string> candidates;
    std::uint8_t code = 0;
    m.NounBaseForms(word, candidates);
    m.VerbBaseForms(word, candidates, code);
    m.AdjectiveBaseForms(word, candidates, code);
    std::vector<std::string> words = {word, "go", "look up", "happy"};
    for (std::uint8_t c = 0; c < 8; ++c) {
        // Each code inflects a fresh copy, so no code sees another's changes.
        auto copy = words;
        m.InflectWords(copy, c);
    }
    for (int pos = 0; pos < 4; ++pos) m.WordForms(word, pos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The in-memory file is opened by its /proc/self/fd path, so no disk file is left behind.
    const int fd = memfd_create("ydd", 0);
    if (fd < 0) return 0;
    if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) {
        close(fd);
        return 0;
    }
    TSennicDatabase db("/proc/self/fd/" + std::to_string(fd));
    try {
        // A failed LoadIndex is swallowed, so the later reads must also cope with an index that
        // never loaded.
        db.LoadIndex();
    } catch (const ESennicError&) {}
    exerciseMorpher(db.Morpher(), data, size);
    for (std::uint32_t id : {0u, 0x0101u, 0xFFFFu}) (void)db.Directory().Find(static_cast<std::uint16_t>(id));

    std::vector<std::uint32_t> offsets = {0, 1};
    for (int i = 0; i < 8; ++i)
        if (db.Limit(i) > 0) offsets.push_back(db.Limit(i) - 1);
    // Pointer targets are appended while the loop runs, and at most 32 offsets are read, so cycles
    // of pointers still end.
    for (std::size_t i = 0; i < offsets.size() && i < 32; ++i) {
        try {
            const auto synset = db.ReadSynset(offsets[i]);
            for (const auto& p : synset->Pointers) offsets.push_back(p.Target);
        } catch (const ESennicError&) {}
    }
    close(fd);
    return 0;
}
