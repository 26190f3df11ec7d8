/*
 * Builds a database file in memory and writes it. TSynsetAreaWriter collects synsets whose links
 * name targets by their Add index, and Finish lays them out grouped by part of speech, sizing
 * every record before encoding any, so each target offset is known in time. TSennicFileWriter
 * places the synset area, block area, directory, inflection lists, banner and a trailer of B, D
 * and eight limits, the layout the reader checks, and WriteFile puts the bytes in place through a
 * temporary file.
 */
#include "definitions/SennicWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <span>
#include <system_error>

#include "definitions/IndexDirectory.h"
#include "definitions/SennicErrors.h"
#include "definitions/SennicModels.h"
#include "definitions/SynsetText.h"

namespace scrivona::definitions {

// Padded with blanks to its fixed size.
const char kSennicBanner[kSennicBannerSize + 1] =
    "Scrivona definitions dictionary.\r\n"
    "Word senses, glosses, relations and exception lists: WordNet 3.0 Copyright 2006 by "
    "Princeton University. All rights reserved. WordNet is a registered trademark of Princeton University.\r\n"
    "File format, compression and morphology: the Scrivona developers.\r\n"
    "THIS DATA IS PROVIDED \"AS IS\" AND ITS AUTHORS MAKE NO REPRESENTATIONS OR WARRANTIES, "
    "EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO MERCHANTABILITY OR FITNESS FOR ANY "
    "PARTICULAR PURPOSE, OR THAT ITS USE WILL NOT INFRINGE ANY PATENTS, COPYRIGHTS, TRADEMARKS "
    "OR OTHER RIGHTS.\r\n"
    "                                   ";
// Ties the literal, blank padding included, to exactly kSennicBannerSize characters plus its
// terminator, which Assemble leaves out.
static_assert(sizeof(kSennicBanner) == kSennicBannerSize + 1);

namespace {

// Little endian: putU32 of 0x01020304 appends 04 03 02 01.
void putU24(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    putU24(out, v);
    out.push_back(static_cast<std::uint8_t>(v >> 24));
}

constexpr std::uint32_t kMaxSynsetOffset = 0xFFFFFFu;  // offsets are stored in 24 bits

}  // namespace

std::size_t TSynsetAreaWriter::Add(int partOfSpeech, std::vector<std::string> words, std::string gloss,
                                   std::vector<TLink> links) {
    // Only the part of speech and link fields are checked here; targets may name synsets added
    // later, so Finish checks them.
    if (partOfSpeech < 0 || partOfSpeech >= kPartsOfSpeech)
        throw ESennicError("Invalid part of speech " + std::to_string(partOfSpeech));
    for (const auto& link : links)
        if (link.Type >= kStoredRelations || link.SourceWord > kMaxWordNumber || link.TargetWord > kMaxWordNumber)
            throw ESennicError("Synset pointer cannot be stored: relation " + std::to_string(link.Type) + ", words " +
                               std::to_string(link.SourceWord) + " to " + std::to_string(link.TargetWord));
    synsets_.push_back({partOfSpeech, std::move(words), std::move(gloss), std::move(links)});
    // The returned index is the number later links use as Target.
    return synsets_.size() - 1;
}

void TSynsetAreaWriter::Finish() {
    const std::size_t n = synsets_.size();
    for (const auto& s : synsets_)
        for (const auto& link : s.links)
            if (link.Target >= n)
                throw ESennicError("Synset pointer to synset " + std::to_string(link.Target) + ", but only " +
                                   std::to_string(n) + " were added");

    // Records are laid out grouped by part of speech, in the order added
    // within a group. Target offsets take 3 bytes whatever their value, so
    // every record's size is known before any offset is.
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return synsets_[a].partOfSpeech < synsets_[b].partOfSpeech; });

    std::vector<TSynsetPointer> pointers;
    // During pass 1 offsets_ is still all zero; only pass 2 sees the final target offsets.
    auto pointersOf = [&](const TEntry& s) {
        pointers.clear();
        for (const auto& link : s.links)
            pointers.push_back({link.Type, offsets_[link.Target], link.SourceWord, link.TargetWord});
        return std::span<const TSynsetPointer>(pointers);
    };

    // Pass 1: offsets, trimming records too long for their pointers.
    dropped_ = 0;
    offsets_.assign(n, 0);
    std::vector<std::size_t> sizes(n, 0);
    std::vector<std::string> texts(n);
    for (std::size_t id = 0; id < n; ++id) {
        TEntry& s = synsets_[id];
        texts[id] = PackedSynsetText(s.words, s.gloss);
        auto size = [&] { return SynsetHeadLength(pointersOf(s)) + 3 * s.links.size() + texts[id].size(); };
        while (size() > kMaxSynsetRecord && !s.links.empty()) {
            // Drop the last pointer of the relation with the most pointers.
            std::array<std::size_t, kStoredRelations> perType{};
            for (const auto& link : s.links) ++perType[link.Type];
            // Ties go to the lowest relation number, as max_element returns the first maximum:
            // with five links each of types 2 and 5, the last type-2 link goes.
            const auto largest =
                static_cast<std::uint8_t>(std::max_element(perType.begin(), perType.end()) - perType.begin());
            for (std::size_t i = s.links.size(); i-- > 0;)
                if (s.links[i].Type == largest) {
                    s.links.erase(s.links.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            // dropped_ counts the pointers removed over all records in this call.
            ++dropped_;
        }
        sizes[id] = size();
    }
    std::uint64_t offset = 0;
    std::size_t next = 0;
    limits_ = {};
    for (int pos = 0; pos < kPartsOfSpeech; ++pos) {
        for (; next < n && synsets_[order[next]].partOfSpeech == pos; ++next) {
            // Checked before assignment because only a record's start is stored in 24 bits; a
            // record starting at 0xFFFFFF may run beyond it.
            if (offset > kMaxSynsetOffset) throw ESennicError("Synset area too large");
            offsets_[order[next]] = static_cast<std::uint32_t>(offset);
            offset += sizes[order[next]];
        }
        if (offset > 0xFFFFFFFFu) throw ESennicError("Synset area too large");
        // Each limit is the end of its group, and an empty group repeats the previous limit: sizes
        // 100 and 50 for part 0, none for part 1 and 30 for part 2 give 150, 150 and 180.
        limits_[static_cast<std::size_t>(pos)] = static_cast<std::uint32_t>(offset);
    }

    // Pass 2: the records with their targets' offsets.
    area_.clear();
    area_.reserve(static_cast<std::size_t>(offset));
    // Records are appended in layout order, so each lands at the offset pass 1 gave it.
    for (std::size_t id : order) {
        const auto record = EncodeSynsetRecord(texts[id], pointersOf(synsets_[id]));
        area_.insert(area_.end(), record.begin(), record.end());
    }
}

// Each list is written as its length in 32 bits little endian, then its contents byte by byte, one
// list after another.
std::vector<std::uint8_t> InflectionData(const TInflectionLists& lists) {
    std::vector<std::uint8_t> out;
    for (const auto& list : lists) {
        putU32(out, static_cast<std::uint32_t>(list.size()));
        out.insert(out.end(), list.begin(), list.end());
    }
    return out;
}

void TSennicFileWriter::SetSynsetArea(std::vector<std::uint8_t> area, const std::array<std::uint32_t, 8>& limits) {
    area_ = std::move(area);
    limits_ = limits;
}

void TSennicFileWriter::SetIndex(std::vector<std::uint8_t> blockArea, std::vector<std::uint8_t> directory) {
    blockArea_ = std::move(blockArea);
    directory_ = std::move(directory);
}

std::vector<std::uint8_t> TSennicFileWriter::Assemble() const {
    // The same rule the reader enforces: rising limits, the last at most B, where the synset area
    // ends.
    if (!std::is_sorted(limits_.begin(), limits_.end()) || limits_.back() > area_.size())
        throw ESennicError("Invalid part-of-speech limits");
    std::vector<std::uint8_t> directory = directory_;
    // Without a written directory the file still gets 256 empty buckets, so a reader can load it
    // and find no words.
    if (directory.empty()) directory = TIndexDirectory::Write({});  // 256 empty buckets
    const std::uint64_t b = area_.size();
    const std::uint64_t d = b + blockArea_.size();
    // B and D must fit the 32-bit fields of the trailer.
    if (d > 0xFFFFFFFFu) throw ESennicError("Database too large");

    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(d) + directory.size() + 65536);
    out.insert(out.end(), area_.begin(), area_.end());
    out.insert(out.end(), blockArea_.begin(), blockArea_.end());
    out.insert(out.end(), directory.begin(), directory.end());
    const auto lists = InflectionData(lists_);
    out.insert(out.end(), lists.begin(), lists.end());
    out.insert(out.end(), kSennicBanner, kSennicBanner + kSennicBannerSize);
    // Ten 32-bit values give the 40 trailer bytes the reader takes from the end of the file.
    putU32(out, static_cast<std::uint32_t>(b));
    putU32(out, static_cast<std::uint32_t>(d));
    for (std::uint32_t limit : limits_) putU32(out, limit);
    return out;
}

void TSennicFileWriter::WriteFile(const std::string& path) const {
    const auto bytes = Assemble();
    // Writing beside the target means the file at `path` is replaced only by the rename, after
    // every byte is written and synced.
    const std::string temp = path + ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "Cannot create file \"" + temp + "\"");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // errno is saved before close and remove, which may change it.
        if (n <= 0) {
            const int error = errno;
            ::close(fd);
            std::remove(temp.c_str());
            throw std::system_error(error, std::generic_category(), "Cannot write file \"" + temp + "\"");
        }
        done += static_cast<std::size_t>(n);
    }
    // Any failure here removes the temporary file and leaves `path` as it was.
    if (::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(temp.c_str());
        throw std::system_error(error, std::generic_category(), "Cannot write file \"" + path + "\"");
    }
}

}  // namespace scrivona::definitions
