// Writing a definitions database: the synset area (records laid out by part
// of speech, pointers resolved to offsets) and the whole file around it. The
// index (block area and directory) is built elsewhere and handed in as bytes;
// without one the file has an empty index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/Synset.h"
#include "definitions/WordUtils.h"

namespace scrivona::definitions {

// The fixed notice between the word lists and the trailer.
inline constexpr std::size_t kSennicBannerSize = 599;
extern const char kSennicBanner[kSennicBannerSize + 1];

class TSynsetAreaWriter {
public:
    // A pointer to another synset, named by the id Add returned for it.
    struct TLink {
        std::uint8_t Type = 0;
        std::size_t Target = 0;
        std::uint8_t SourceWord = 0;
        std::uint8_t TargetWord = 0;
    };

    // Adds a synset (in any order of parts of speech; the area groups them)
    // and returns its id. Words keep their blanks; pointers may name synsets
    // added later.
    std::size_t Add(int partOfSpeech, std::vector<std::string> words, std::string gloss, std::vector<TLink> links);

    // Lays the records out and codes them. A record that would exceed the
    // record limit loses pointers from the end of its largest relation until
    // it fits (counted in DroppedPointers). ESennicError for a pointer to an
    // unknown synset, a synset that cannot be stored, or an area beyond the
    // 24-bit offsets.
    void Finish();

    std::size_t Count() const { return synsets_.size(); }
    std::uint32_t OffsetOf(std::size_t id) const { return offsets_.at(id); }
    int PartOfSpeechOf(std::size_t id) const { return synsets_.at(id).partOfSpeech; }
    const std::vector<std::string>& WordsOf(std::size_t id) const { return synsets_.at(id).words; }
    const std::vector<std::uint8_t>& Bytes() const { return area_; }
    // L0-L7: the end of each part of speech's group.
    const std::array<std::uint32_t, 8>& Limits() const { return limits_; }
    std::size_t DroppedPointers() const { return dropped_; }

private:
    struct TEntry {
        int partOfSpeech = 0;
        std::vector<std::string> words;
        std::string gloss;
        std::vector<TLink> links;
    };
    std::vector<TEntry> synsets_;
    std::vector<std::uint32_t> offsets_;
    std::vector<std::uint8_t> area_;
    std::array<std::uint32_t, 8> limits_{};
    std::size_t dropped_ = 0;
};

// The stored form of the five word lists: each a 32-bit little-endian length
// and its bytes.
std::vector<std::uint8_t> InflectionData(const TInflectionLists& lists);

class TSennicFileWriter {
public:
    void SetSynsetArea(std::vector<std::uint8_t> area, const std::array<std::uint32_t, 8>& limits);
    // The block area and the stored directory (TIndexDirectory::Write).
    void SetIndex(std::vector<std::uint8_t> blockArea, std::vector<std::uint8_t> directory);
    void SetInflectionLists(TInflectionLists lists) { lists_ = std::move(lists); }

    std::vector<std::uint8_t> Assemble() const;
    // Writes through a temporary file beside `path` and renames it, so that a
    // failed build never leaves a half-written database behind.
    void WriteFile(const std::string& path) const;

private:
    std::vector<std::uint8_t> area_;
    std::array<std::uint32_t, 8> limits_{};
    std::vector<std::uint8_t> blockArea_;
    std::vector<std::uint8_t> directory_;
    TInflectionLists lists_;
};

}  // namespace scrivona::definitions
