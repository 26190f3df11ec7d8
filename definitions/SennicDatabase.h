// The definitions database file ("definitions.ydd"), read-only:
//   synset area   synset records from byte 0, grouped by part of speech
//   block area    index blocks, from byte B to byte D
//   directory     256 buckets of index blocks, from byte D
//   inflections   the five word lists of TWordMorpher
//   banner        a fixed notice, never read
//   trailer       the last 40 bytes: B, D and the part-of-speech limits L0-L7
//                 (32-bit little endian); a synset at offset x has the part of
//                 speech i of the smallest Li above x.
// The file is open only while an operation runs (counted Open/Release); the
// directory and the word lists are read once and kept. Every offset and length
// taken from the file is checked against the file and the buffers: a damaged
// file raises ESennicError, never a read outside them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/IndexDirectory.h"
#include "definitions/SennicErrors.h"
#include "definitions/Synset.h"
#include "definitions/WordUtils.h"

namespace scrivona::definitions {

inline constexpr std::size_t kSennicTrailerSize = 40;

class TIndexLookup;
class TWordLookup;

class TSennicDatabase {
public:
    // Keeps the file open for the length of one operation, also when it throws.
    class TOpenScope {
    public:
        explicit TOpenScope(TSennicDatabase& db) : db_(db) { db_.Open(); }
        ~TOpenScope() { db_.Release(); }
        TOpenScope(const TOpenScope&) = delete;
        TOpenScope& operator=(const TOpenScope&) = delete;

    private:
        TSennicDatabase& db_;
    };

    explicit TSennicDatabase(std::string fileName = std::string());
    ~TSennicDatabase();
    TSennicDatabase(const TSennicDatabase&) = delete;
    TSennicDatabase& operator=(const TSennicDatabase&) = delete;

    const std::string& FileName() const { return fileName_; }
    // ESennicError "Cannot change open database file" while the file is open.
    // A new name forgets what was read from the old file.
    void SetFileName(const std::string& fileName);

    // Counted: the first Open opens the file (std::system_error when it cannot
    // be opened), the last Release closes it.
    void Open(bool readWrite = false);
    void Release();
    int OpenCount() const { return openCount_; }

    // Creates the index and reads the trailer, the directory and the word
    // lists, once per database object. When it fails halfway the index stays
    // empty for good.
    void LoadIndex();
    bool IndexLoaded() const { return indexLoaded_; }
    // The index, once LoadIndex has created it; nullptr before.
    TIndexLookup* Index() { return index_.get(); }

    // Looks a word up (a possessive "'s" dropped) and fills Lookup() with its
    // senses, with the derived forms and inflected results as switched at
    // this call. True when senses were found. Errors of the file and the
    // index propagate.
    bool LookupWord(std::string_view word);
    TWordLookup& Lookup() { return *lookup_; }
    const TWordLookup& Lookup() const { return *lookup_; }
    // The key of the word last given to LookupWord, empty before the first.
    const std::string& LastKey() const { return lastKey_; }

    // 0-7; ESennicError "Invalid database pointer" for an offset not below L7.
    int PartOfSpeechOf(std::uint32_t offset);
    // A new synset read from `offset`, owned by the caller.
    std::unique_ptr<TSynset> ReadSynset(std::uint32_t offset);

    // `length` bytes at `offset` of the file into `out` (resized), opening the
    // file for the read if it is not open. ESennicError when the range is not
    // wholly inside the file.
    void ReadBytes(std::uint64_t offset, std::size_t length, std::vector<std::uint8_t>& out);
    // Number of ReadBytes calls so far (tests see whether a cache was used).
    std::uint64_t ReadCount() const { return readCount_; }

    std::uint32_t BlockAreaOffset() const { return blockArea_; }  // B
    std::uint32_t DirectoryOffset() const { return directory_; }  // D
    std::uint32_t BlockAreaSize() const { return directory_ - blockArea_; }
    std::uint32_t Limit(int pos) const { return limits_[static_cast<std::size_t>(pos)]; }
    // The index directory; empty until LoadIndex has read it.
    const TIndexDirectory& Directory() const;
    const TWordMorpher& Morpher() const { return morpher_; }

    // Look-up switches, both on at creation; they take effect at the next
    // look-up.
    bool DerivedForms() const { return derivedForms_; }
    void SetDerivedForms(bool on) { derivedForms_ = on; }
    bool InflectedResults() const { return inflectedResults_; }
    void SetInflectedResults(bool on) { inflectedResults_ = on; }

private:
    void readTrailer();
    void forget();

    std::string fileName_;
    int fd_ = -1;
    int openCount_ = 0;
    std::uint64_t fileSize_ = 0;
    std::uint64_t readCount_ = 0;

    bool trailerRead_ = false;
    std::uint32_t blockArea_ = 0;
    std::uint32_t directory_ = 0;
    std::array<std::uint32_t, 8> limits_{};

    bool indexLoaded_ = false;
    std::unique_ptr<TIndexLookup> index_;
    TWordMorpher morpher_;
    std::unique_ptr<TWordLookup> lookup_;
    std::string lastKey_;

    bool derivedForms_ = true;
    bool inflectedResults_ = true;
};

}  // namespace scrivona::definitions
