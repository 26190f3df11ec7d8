/*
 * Reads the definitions database on demand. Open and Release, usually paired by TOpenScope, keep
 * one descriptor open only while an operation runs, and ReadBytes checks every range against the
 * size seen at the first Open. The trailer is read once and cached; LoadIndex then reads the
 * directory and word lists that follow it. LookupWord strips a possessive, loads the index if
 * needed and passes each index entry to the word lookup, while ReadSynset maps an offset to its
 * part of speech through the trailer limits and decodes one record.
 */
#include "definitions/SennicDatabase.h"

#include "definitions/IndexLookup.h"
#include "definitions/SennicKey.h"
#include "definitions/WordLookup.h"
#include "platform/core/MappedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace scrivona::definitions {

// The word lookup is built from the start with a reference to this database, so Lookup() has an
// object to return from construction on.
TSennicDatabase::TSennicDatabase(std::string fileName)
    : fileName_(std::move(fileName)), lookup_(std::make_unique<TWordLookup>(*this)) {}

// The lookup and index go first, while the database they were given is still whole; the descriptor
// is still open here only if an Open was never matched by its Release.
TSennicDatabase::~TSennicDatabase() {
    lookup_.reset();
    index_.reset();
    if (fd_ >= 0) ::close(fd_);
}

const TIndexDirectory& TSennicDatabase::Directory() const {
    // Before LoadIndex has created the index a shared empty directory is returned, so callers
    // always get a reference.
    static const TIndexDirectory empty;
    return index_ ? index_->Directory() : empty;
}

void TSennicDatabase::SetFileName(const std::string& fileName) {
    if (openCount_ > 0) throw ESennicError("Cannot change open database file");
    if (fileName == fileName_) return;
    fileName_ = fileName;
    forget();
}

// Drops everything read from the old file, the last results and key included; the two look-up
// switches are kept.
void TSennicDatabase::forget() {
    trailerRead_ = false;
    blockArea_ = directory_ = 0;
    limits_ = {};
    indexLoaded_ = false;
    index_.reset();
    morpher_ = TWordMorpher();
    lookup_->Clear();
    lastKey_.clear();
}

void TSennicDatabase::Open(bool readWrite) {
    // Only the first Open touches the file, so `readWrite` matters only then; nested calls just
    // raise the count.
    if (openCount_ == 0) {
        const int fd = ::open(fileName_.c_str(), (readWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        if (fd < 0) throw std::system_error(errno, std::generic_category(), "Cannot open file \"" + fileName_ + "\"");
        struct stat st {};
        int error = 0;
        // Anything but a regular file is refused, with EISDIR for a directory and EINVAL
        // otherwise, and the descriptor is closed before the throw.
        if (::fstat(fd, &st) != 0)
            error = errno;
        else if (!S_ISREG(st.st_mode))
            error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        if (error != 0) {
            ::close(fd);
            throw std::system_error(error, std::generic_category(), "Cannot open file \"" + fileName_ + "\"");
        }
        fd_ = fd;
        fileSize_ = static_cast<std::uint64_t>(st.st_size);
    }
    ++openCount_;
}

void TSennicDatabase::Release() {
    // An unmatched Release is ignored instead of driving the count negative.
    if (openCount_ == 0) return;
    if (--openCount_ == 0) {
        ::close(fd_);
        fd_ = -1;
        fileSize_ = 0;
    }
}

void TSennicDatabase::ReadBytes(std::uint64_t offset, std::size_t length, std::vector<std::uint8_t>& out) {
    TOpenScope scope(*this);
    // Written so neither side can overflow: with a size of 100, offset 90 and length 20 fail
    // because 20 > 100 - 90.
    if (offset > fileSize_ || length > fileSize_ - offset) throw ESennicError(kCorruptDatabase);
    ++readCount_;
    out.resize(length);
    std::size_t done = 0;
    while (done < length) {
        // pread may return fewer bytes than asked, so the loop resumes where it stopped; EINTR
        // retries the same chunk.
        const ssize_t n = ::pread(fd_, out.data() + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::system_error(errno, std::generic_category(), "Cannot read file \"" + fileName_ + "\"");
        if (n == 0) throw ESennicError(kCorruptDatabase);  // the file shrank under us
        done += static_cast<std::size_t>(n);
    }
}

void TSennicDatabase::readTrailer() {
    if (trailerRead_) return;
    TOpenScope scope(*this);
    if (fileSize_ < kSennicTrailerSize) throw ESennicError(kCorruptDatabase);
    std::vector<std::uint8_t> trailer;
    ReadBytes(fileSize_ - kSennicTrailerSize, kSennicTrailerSize, trailer);
    // B sits at byte 0 of the trailer, D at byte 4 and L0-L7 at bytes 8 to 39.
    const std::uint32_t b = loadU32LE(trailer.data() + 0);
    const std::uint32_t d = loadU32LE(trailer.data() + 4);
    std::array<std::uint32_t, 8> limits{};
    for (std::size_t i = 0; i < limits.size(); ++i) limits[i] = loadU32LE(trailer.data() + 8 + 4 * i);
    // The areas follow each other in this order; the limits rise through the
    // synset area, which ends where the block area begins.
    if (b > d || d > fileSize_ - kSennicTrailerSize || !std::is_sorted(limits.begin(), limits.end()) ||
        limits.back() > b)
        throw ESennicError(kCorruptDatabase);
    // Fields are set only after every check passes, so a bad trailer leaves trailerRead_ false and
    // the next call reads it again.
    blockArea_ = b;
    directory_ = d;
    limits_ = limits;
    trailerRead_ = true;
}

void TSennicDatabase::LoadIndex() {
    if (indexLoaded_) return;
    indexLoaded_ = true;  // a failed load leaves the index empty, not retried
    index_ = std::make_unique<TIndexLookup>(*this);
    try {
        TOpenScope scope(*this);
        readTrailer();
        std::vector<std::uint8_t> tail;
        // The range from D up to the trailer holds the directory, the word lists and the banner;
        // ReadDirectory advances `pos` past the directory, so the word lists are read from where
        // it ends.
        ReadBytes(directory_, static_cast<std::size_t>(fileSize_ - kSennicTrailerSize - directory_), tail);
        std::size_t pos = 0;
        index_->ReadDirectory(tail, pos, BlockAreaSize());
        morpher_ = TWordMorpher::Read(tail, pos);
        // What follows is the banner, which is not read.
    } catch (...) {
        index_ = std::make_unique<TIndexLookup>(*this);
        morpher_ = TWordMorpher();
        throw;
    }
}

bool TSennicDatabase::LookupWord(std::string_view word) {
    lookup_->Begin(inflectedResults_);
    // A possessive is looked up as its noun: "dog's" as "dog".
    if (word.size() > 2 && (word.back() == 's' || word.back() == 'S') &&
        (word[word.size() - 2] == '\'' || word[word.size() - 2] == '`'))
        word.remove_suffix(2);
    try {
        TOpenScope scope(*this);
        LoadIndex();
        // The key is stored before the search, so LastKey() names this word even when the search
        // throws.
        lastKey_ = SennicKey(word);
        index_->SearchIndex(word, derivedForms_,
                            [this](const TIndexRec& entry, std::uint8_t pos) { lookup_->AddEntry(entry, pos); });
    } catch (...) {
        lookup_->Clear();  // no half result
        throw;
    }
    lookup_->FilterByPartOfSpeech(kAllPartsOfSpeech);
    return !lookup_->Senses().empty();
}

int TSennicDatabase::PartOfSpeechOf(std::uint32_t offset) {
    readTrailer();
    for (int i = 0; i < kPartsOfSpeech; ++i)
        if (offset < limits_[static_cast<std::size_t>(i)]) return i;
    throw ESennicError(kInvalidPointer);
}

std::unique_ptr<TSynset> TSennicDatabase::ReadSynset(std::uint32_t offset) {
    TOpenScope scope(*this);
    const int pos = PartOfSpeechOf(offset);
    // Records lie in the synset area, which ends at B (>= L7 > offset).
    const std::size_t length = std::min<std::uint64_t>(kMaxSynsetRecord, blockArea_ - offset);
    std::vector<std::uint8_t> bytes;
    ReadBytes(offset, length, bytes);
    auto synset = std::make_unique<TSynset>(DecodeSynsetRecord(bytes));
    synset->Offset = offset;
    synset->PartOfSpeech = pos;
    return synset;
}

}  // namespace scrivona::definitions
