/*
 * Keeps a user dictionary in memory as an open-addressed hash table of int32 references into an
 * append-only byte area of records. Each record is a kind byte, the word and a 0 byte, and a
 * correction pair adds its replacement and another 0 byte. SetActive loads the file: a banner, a 0
 * byte, then the body that ParseBody checks. Every change sets FModified and, while a file is
 * attached, is logged in FJournal. Save compares the file's stamp with the one taken at loading
 * while holding a folder lock. If they differ, the journal is replayed into a sibling loaded from
 * disk, and the sibling is saved in place of this memory.
 */
#include "CustomDictionary.h"

#include "CustomDictionaryFiles.h"
#include "platform/core/MappedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

namespace scrivona {

namespace {

// Sizes in ascending order that the table may take: NextTableSize picks the first larger one, and
// IsTableSize accepts only these when a file is read.
constexpr std::array<std::int32_t, 24> kTableSizes = {
    251,      509,      1021,     2039,      4093,      8191,      16381,      32749,
    65521,    131071,   262139,   524287,    1048573,   2097143,   4194301,    8388593,
    16777213, 33554393, 67108859, 134217689, 268435399, 536870909, 1073741789, 2147483647};

// The first 119 bytes of every file, followed by a 0 byte that ValidateFile and LoadImage also
// require.
constexpr char kBannerText[] =
    "Scrivona User Dictionary, Version 4.0\r\n"
    "Copyright (c) 1999-2025 Morvane\r\n"
    "https://www.morvane.com\r\n"
    "office@morvane.com\r\n"
    "\r\n";
static_assert(sizeof(kBannerText) - 1 == 119, "the banner is 119 bytes");

// References are signed 32-bit offsets, so the area may not grow past this.
constexpr std::int32_t kMaxArea = std::numeric_limits<std::int32_t>::max();

// Signed 32-bit arithmetic that wraps on overflow, as the hash is defined.
std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t readI32(const std::uint8_t* p) { return static_cast<std::int32_t>(loadU32LE(p)); }

// Reads to end of file in 64 KiB chunks and retries calls broken by a signal; any other read error
// gives false.
bool readAll(int fd, std::vector<std::uint8_t>& out) {
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
}

// False when the file ends before `length` bytes arrived, so a file shorter than the header is
// refused.
bool readExactly(int fd, std::uint8_t* data, std::size_t length) {
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::read(fd, data + done, length - done);
        if (n == 0) return false;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool hasNul(std::string_view s) { return s.find('\0') != std::string_view::npos; }

// Removes the first occurrence of `word` from `list` (and the same index from
// `parallel`, when given). Used to cancel a journalled addition on removal.
void eraseWord(std::vector<std::string>& list, std::string_view word, std::vector<std::string>* parallel = nullptr) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == word) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            if (parallel && i < parallel->size()) parallel->erase(parallel->begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Static helpers

std::string_view TCustomDictionary::Banner() { return {kBannerText, sizeof(kBannerText) - 1}; }

// Starts from r = 0 and h = 31415 and folds each byte in as r = (h*r + byte) mod size, turning a
// negative remainder positive, so the result lies in [0, size). For "a" (97) at size 251: r = 97.
// h is changed per byte modulo size-1.
std::int32_t TCustomDictionary::WordHash(std::string_view word, std::int32_t size) {
    std::int32_t r = 0;
    std::int32_t h = 31415;
    for (const char ch : word) {
        const auto c = static_cast<std::int32_t>(static_cast<unsigned char>(ch));
        r = wrapAdd(wrapMul(h, r), c) % size;
        if (r < 0) r = (-r) % size;
        h = wrapMul(h, 27183) % (size - 1);
    }
    return r;
}

// Returns 0 once size reaches the last entry, and AddEntry refuses a word that would need that
// growth. Examples: 0 gives 251 and 251 gives 509.
std::int32_t TCustomDictionary::NextTableSize(std::int32_t size) {
    for (const std::int32_t s : kTableSizes)
        if (s > size) return s;
    return 0;
}

bool TCustomDictionary::IsTableSize(std::int64_t size) {
    return std::find(kTableSizes.begin(), kTableSizes.end(), size) != kTableSizes.end();
}

// An Unknown stamp never compares equal, not even to itself, so a save without a known stamp takes
// the merge path. Two Missing stamps are equal.
bool TCustomDictionary::FileStamp::operator==(const FileStamp& other) const {
    if (state == State::Unknown || other.state == State::Unknown) return false;
    if (state != other.state) return false;
    if (state == State::Missing) return true;
    return device == other.device && inode == other.inode && size == other.size && seconds == other.seconds &&
           nanoseconds == other.nanoseconds;
}

namespace {
void fillStamp(const struct stat& st, std::uint64_t& device, std::uint64_t& inode, std::uint64_t& size,
               std::int64_t& seconds, std::int64_t& nanoseconds) {
    device = static_cast<std::uint64_t>(st.st_dev);
    inode = static_cast<std::uint64_t>(st.st_ino);
    size = static_cast<std::uint64_t>(st.st_size);
    seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
}
}  // namespace

// Only ENOENT counts as Missing; any other stat failure gives Unknown.
TCustomDictionary::FileStamp TCustomDictionary::StampOf(const std::string& path) {
    FileStamp stamp;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        stamp.state = errno == ENOENT ? FileStamp::State::Missing : FileStamp::State::Unknown;
        return stamp;
    }
    stamp.state = FileStamp::State::Present;
    fillStamp(st, stamp.device, stamp.inode, stamp.size, stamp.seconds, stamp.nanoseconds);
    return stamp;
}

// A failed fstat returns the default-constructed stamp.
TCustomDictionary::FileStamp TCustomDictionary::StampOfHandle(int handle) {
    FileStamp stamp;
    struct stat st {};
    if (::fstat(handle, &st) != 0) return stamp;
    stamp.state = FileStamp::State::Present;
    fillStamp(st, stamp.device, stamp.inode, stamp.size, stamp.seconds, stamp.nanoseconds);
    return stamp;
}

void TCustomDictionary::Journal::clear() { *this = Journal(); }

bool TCustomDictionary::Journal::empty() const {
    return addedWords.empty() && addedExclusions.empty() && addedPairWords.empty() && removedWords.empty() &&
           removedExclusions.empty() && removedPairWords.empty();
}

// ---------------------------------------------------------------------------
// Life cycle

TCustomDictionary::TCustomDictionary() = default;

// Deactivating first saves pending changes.
TCustomDictionary::~TCustomDictionary() { SetActive(false); }

// Swapping with empty vectors releases their memory. FActive, FDamaged, FFileName and FJournalOn
// are left as they were.
void TCustomDictionary::Reset() {
    FAddedCount = FExcludedCount = FPairCount = FLiveCount = 0;
    FDeletedSlots = 0;
    std::vector<std::int32_t>().swap(FTable);
    std::vector<char>().swap(FArea);
    FKindListsValid = false;
    FAddedList.clear();
    FExcludedList.clear();
    FPairList.clear();
    FJournal.clear();
    FModified = false;
    FStamp = FileStamp();
}

void TCustomDictionary::EnsureActive() {
    if (!FActive) SetActive(true);
}

// A new name is validated before anything is detached, so an unreadable or foreign file leaves the
// current attachment in place. Deactivating saves pending changes under the old name. An empty
// name detaches and turns the journal off.
void TCustomDictionary::AttachFile(const std::string& name) {
    if (!name.empty()) {
        int handle = -1;
        if (!ValidateFile(name, false, handle)) return;
    }
    const bool wasActive = FActive;
    SetActive(false);
    FFileName = name;
    FJournalOn = !name.empty();
    if (wasActive) SetActive(true);
}

// Turning off saves if modified and drops everything. Turning on gives one of four states. Without
// a file name, the dictionary is active and empty in memory. A file that fails validation leaves
// it inactive. A missing file leaves it active and modified, so the first save creates the file. A
// body that fails to parse leaves it active, empty and damaged, which makes Save refuse.
void TCustomDictionary::SetActive(bool value) {
    if (!value) {
        if (FModified) Save();
        Reset();
        FDamaged = false;
        FActive = false;
        return;
    }
    if (FActive) return;
    if (FFileName.empty()) {
        FActive = true;
        return;
    }
    int handle = -1;
    if (!ValidateFile(FFileName, true, handle)) {
        Reset();
        FActive = false;
        return;
    }
    Reset();
    FActive = true;
    FDamaged = false;
    if (handle < 0) {
        // No file yet: it is written at the next save.
        FStamp.state = FileStamp::State::Missing;
        FModified = true;
        return;
    }
    // The stamp comes from the open handle, so it describes the very file that is read even if the
    // path is replaced meanwhile.
    const FileStamp stamp = StampOfHandle(handle);
    if (ReadBody(handle)) {
        FStamp = stamp;
    } else {
        Reset();
        FDamaged = true;
    }
    ::close(handle);
}

// True for a regular file that starts with the banner and a 0 byte. It is also true for a missing
// file that may be created, and then the handle stays -1. With keepOpen the descriptor is left
// just past the header, where ReadBody continues.
bool TCustomDictionary::ValidateFile(const std::string& name, bool keepOpen, int& handle) {
    handle = -1;
    if (name.empty()) return false;
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a file that does not exist yet may be created; one that exists
        // but cannot be read is refused.
        return errno == ENOENT && customdict::canCreateFile(name);
    }
    struct stat st {};
    std::array<std::uint8_t, kHeaderSize> header{};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readExactly(fd, header.data(), header.size()) &&
                    std::memcmp(header.data(), kBannerText, 119) == 0 && header[119] == 0;
    if (!ok || !keepOpen) {
        ::close(fd);
        return ok;
    }
    handle = fd;
    return true;
}

bool TCustomDictionary::ReadBody(int handle) {
    std::vector<std::uint8_t> body;
    if (!readAll(handle, body)) return false;
    return ParseBody(body);
}

// The body holds five little-endian int32 values (added, excluded, pairs, live, table size), then
// the table, then the area length and the area. Only the live count is checked against the table;
// the other three are taken as stored. Example: a size of 251 needs at least 20 + 1004 + 4 bytes.
bool TCustomDictionary::ParseBody(std::span<const std::uint8_t> body) {
    Reset();
    if (body.size() < 20) return false;
    const std::int32_t added = readI32(&body[0]);
    const std::int32_t excluded = readI32(&body[4]);
    const std::int32_t pairs = readI32(&body[8]);
    const std::int32_t live = readI32(&body[12]);
    const std::int32_t size = readI32(&body[16]);
    if (size != 0 && !IsTableSize(size)) return false;
    if (live < 0) return false;
    const std::uint64_t tableBytes = 4ull * static_cast<std::uint64_t>(size);
    // Written as a subtraction from a size known to be at least 20, so a huge table size cannot
    // overflow the sum.
    if (body.size() - 20 < tableBytes + 4) return false;
    const std::uint8_t* tableData = body.data() + 20;
    const std::int32_t areaLength = readI32(tableData + tableBytes);
    if (areaLength < 0) return false;
    const std::uint64_t areaStart = 20 + tableBytes + 4;
    if (body.size() - areaStart < static_cast<std::uint64_t>(areaLength)) return false;
    const char* area = reinterpret_cast<const char*>(body.data() + areaStart);
    const auto areaEnd = static_cast<std::int64_t>(areaLength);

    // Every reference must point at a whole record of a known kind; the table
    // must hold exactly the live entries the header counts. Anything else is
    // a damaged file.
    std::vector<std::int32_t> table(static_cast<std::size_t>(size));
    std::int64_t positive = 0, deleted = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::int32_t ref = readI32(tableData + 4 * i);
        table[i] = ref;
        if (ref == 0) continue;
        if (ref == -1) {
            ++deleted;
            continue;
        }
        // A reference must be positive and inside the area, and the byte just before it holds the
        // kind.
        if (ref < 0 || ref >= areaEnd) return false;
        const char kind = area[ref - 1];
        if (kind != kAdded && kind != kExcluded && kind != kPair) return false;
        // The word must end with a 0 byte inside the area; a pair also needs a second 0-terminated
        // string after it.
        const void* end = std::memchr(area + ref, 0, static_cast<std::size_t>(areaEnd - ref));
        if (!end) return false;
        if (kind == kPair) {
            const auto next = static_cast<const char*>(end) + 1 - area;
            if (next >= areaEnd || !std::memchr(area + next, 0, static_cast<std::size_t>(areaEnd - next))) return false;
        }
        ++positive;
    }
    if (positive != live) return false;

    FAddedCount = added;
    FExcludedCount = excluded;
    FPairCount = pairs;
    FLiveCount = live;
    FDeletedSlots = static_cast<std::int32_t>(deleted);
    FTable = std::move(table);
    // Capacity is rounded up to the next multiple of kAreaStep, as AppendRecord does.
    FArea.reserve((static_cast<std::size_t>(areaLength) / kAreaStep + 1) * kAreaStep);
    FArea.assign(area, area + areaLength);
    return true;
}

// The image is the banner, 0x00, 0x1A, the five header values, the table, the area length and the
// area, all int32 values little-endian. This is the layout ParseBody reads back.
std::vector<std::uint8_t> TCustomDictionary::Image() const {
    std::vector<std::uint8_t> out(kEmptyFileSize + 4 * FTable.size() + FArea.size());
    std::uint8_t* p = out.data();
    auto put = [&p](std::int32_t value) {
        const auto v = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) *p++ = static_cast<std::uint8_t>(v >> (8 * i));
    };
    std::memcpy(p, kBannerText, 119);
    p += 119;
    *p++ = 0x00;
    *p++ = 0x1A;
    put(FAddedCount);
    put(FExcludedCount);
    put(FPairCount);
    put(FLiveCount);
    put(static_cast<std::int32_t>(FTable.size()));
    for (const std::int32_t ref : FTable) put(ref);
    put(static_cast<std::int32_t>(FArea.size()));
    if (!FArea.empty()) std::memcpy(p, FArea.data(), FArea.size());
    return out;
}

// The dictionary is marked active before parsing, so a failed image leaves it active and empty
// rather than inactive.
bool TCustomDictionary::LoadImage(std::span<const std::uint8_t> image) {
    Reset();
    FDamaged = false;
    FActive = true;
    if (image.size() < kHeaderSize || std::memcmp(image.data(), kBannerText, 119) != 0 || image[119] != 0) {
        Reset();
        return false;
    }
    if (!ParseBody(image.subspan(kHeaderSize))) {
        Reset();
        return false;
    }
    return true;
}

bool TCustomDictionary::WriteTo(const std::string& name) { return WriteFile(name, nullptr); }

// The stamp is filled from the stat result that replaceFile returns, so the next SaveLocked
// compares against the file just written.
bool TCustomDictionary::WriteFile(const std::string& name, FileStamp* written) {
    const std::vector<std::uint8_t> image = Image();
    struct stat st {};
    if (!customdict::replaceFile(name, image, &st)) return false;
    if (written) {
        written->state = FileStamp::State::Present;
        fillStamp(st, written->device, written->inode, written->size, written->seconds, written->nanoseconds);
    }
    return true;
}

// The factory is copied onto the sibling, so siblings of siblings are made the same way.
std::unique_ptr<TCustomDictionary> TCustomDictionary::CreateSibling() {
    if (MakeSibling) {
        if (std::unique_ptr<TCustomDictionary> sibling = MakeSibling()) {
            sibling->MakeSibling = MakeSibling;
            return sibling;
        }
    }
    return std::make_unique<TCustomDictionary>();
}

void FreeCustomDictionary(std::unique_ptr<TCustomDictionary>& dictionary) {
    if (!dictionary) return;
    dictionary->SetActive(false);
    dictionary.reset();
}

// An unmodified dictionary or one without a file counts as saved. ValidateFile makes sure the
// target is still a dictionary file, or a missing file that may be created, before anything is
// written.
bool TCustomDictionary::Save() {
    if (!FModified || FFileName.empty()) return true;
    if (FDamaged) return false;  // never write over a file that failed to read
    int handle = -1;
    if (!ValidateFile(FFileName, false, handle)) return false;
    // Held until the write is done: no other program can save between the
    // comparison with the disk and our write. Without a lock (a file system
    // that offers none, or a holder that hangs) the save still goes ahead.
    customdict::FolderLock lock(customdict::folderOf(customdict::saveTarget(FFileName)));
    return SaveLocked();
}

// Runs with the folder lock held, both for this object and for a merging sibling.
bool TCustomDictionary::SaveLocked() {
    if (!FModified) return true;
    FileStamp now = StampOf(FFileName);
    // A file removed since loading is written anew from memory.
    if (now.state == FileStamp::State::Missing && FStamp.state != FileStamp::State::Unknown) now = FStamp;
    bool ok = false;
    if (now == FStamp) {
        FileStamp written;
        ok = WriteFile(FFileName, &written);
        if (ok) FStamp = written;
    } else {
        // Another program saved meanwhile: apply our changes to its version.
        std::unique_ptr<TCustomDictionary> sibling = CreateSibling();
        if (sibling) {
            sibling->AttachFile(FFileName);
            // AttachFile keeps the old name when validation fails, so an unchanged name means the
            // sibling could not take the file.
            if (sibling->FFileName == FFileName) {
                sibling->SetActive(true);
                if (sibling->FActive && !sibling->FDamaged) {
                    ReplayJournal(*sibling);
                    ok = sibling->SaveLocked();
                }
            }
            sibling->FModified = false;  // freeing it must not save (we hold the lock)
            FreeCustomDictionary(sibling);
        }
    }
    // The journal is emptied only after a successful write, so a failed save can still be merged
    // later.
    if (ok) {
        FModified = false;
        FJournal.clear();
    }
    return ok;
}

// Each target call changes the target's own counts and journal. An addition whose word already
// exists in the target under any kind is refused there.
void TCustomDictionary::ReplayJournal(TCustomDictionary& target) {
    // Removals first: a word removed and added again (a pair whose
    // replacement was edited, a word moved to another kind) then ends as
    // this object left it. A removal has already cancelled any earlier
    // addition of the same word in the journal.
    for (const auto& w : FJournal.removedWords) target.RemoveWord(w);
    for (const auto& w : FJournal.removedExclusions) target.RemoveExclusion(w);
    for (const auto& w : FJournal.removedPairWords) target.RemoveCorrectionPair(w);
    for (const auto& w : FJournal.addedWords) target.AddWord(w);
    for (const auto& w : FJournal.addedExclusions) target.AddExclusion(w);
    for (std::size_t i = 0; i < FJournal.addedPairWords.size() && i < FJournal.addedPairReplacements.size(); ++i)
        target.AddCorrectionPair(FJournal.addedPairWords[i], FJournal.addedPairReplacements[i]);
}

// Writes memory as it stands, even when it is unmodified. FFileName, FModified and FStamp stay as
// they were.
bool TCustomDictionary::SaveAs(const std::string& name) {
    EnsureActive();
    customdict::FolderLock lock(customdict::folderOf(customdict::saveTarget(name)));
    return WriteTo(name);
}

// Keeping FDamaged ensures that clearing a dictionary whose file failed to read still cannot
// overwrite that file. FActive also stays set, so no reload follows.
void TCustomDictionary::Clear() {
    const bool damaged = FDamaged;
    Reset();
    FDamaged = damaged;
    // Memory no longer mirrors the file (the stamp is unknown), so a later
    // save merges the journal into the file instead of writing this memory.
}

// ---------------------------------------------------------------------------
// The table

std::string_view TCustomDictionary::WordView(std::int32_t reference) const {
    // An out-of-range reference gives an empty view, and a word without a 0 byte runs to the end
    // of the area.
    if (reference <= 0 || static_cast<std::size_t>(reference) >= FArea.size()) return {};
    const char* start = FArea.data() + reference;
    const std::size_t room = FArea.size() - static_cast<std::size_t>(reference);
    const void* end = std::memchr(start, 0, room);
    return {start, end ? static_cast<std::size_t>(static_cast<const char*>(end) - start) : room};
}

std::string TCustomDictionary::TextAt(std::int32_t reference) { return std::string(WordView(reference)); }

// Uses double hashing: the probe starts at WordHash and moves by (home mod 97) + 1. For example,
// home 300 gives a step of 10. A slot of 0 ends the search, and -1 slots are stepped over. When
// the word is found under another kind, reference and slot are still filled in but the answer is
// false. This is how kAnyKind in AddEntry blocks a word that is already stored as another kind.
bool TCustomDictionary::FindEntry(char kind, std::string_view word, std::int32_t& reference, std::int32_t& slot) {
    EnsureActive();
    reference = 0;
    slot = -1;
    const auto size = static_cast<std::int64_t>(FTable.size());
    if (size == 0) return false;
    std::int64_t i = WordHash(word, static_cast<std::int32_t>(size));
    const std::int64_t step = i % 97 + 1;
    // The table always keeps empty slots, so the walk ends at one; the bound
    // only guards against a table that lost them.
    for (std::int64_t probes = 0; probes < size; ++probes) {
        const std::int32_t ref = FTable[static_cast<std::size_t>(i)];
        if (ref == 0) return false;
        if (ref > 0 && WordView(ref) == word) {
            reference = ref;
            slot = static_cast<std::int32_t>(i);
            return kind == kAnyKind || FArea[static_cast<std::size_t>(ref) - 1] == kind;
        }
        i = (i + step) % size;
    }
    return false;
}

// Only the home slot is reused when it is deleted; otherwise the first empty slot on the probe
// path is taken. The deleted count is adjusted only for FTable, because Rehash inserts into a
// fresh table that has no deleted slots.
void TCustomDictionary::HashInsert(std::vector<std::int32_t>& table, std::string_view word, std::int32_t reference) {
    const auto size = static_cast<std::int64_t>(table.size());
    if (size == 0) return;
    std::int64_t i = WordHash(word, static_cast<std::int32_t>(size));
    if (table[static_cast<std::size_t>(i)] == -1) {
        // A deleted home slot is reused; deleted slots met while probing are not.
        table[static_cast<std::size_t>(i)] = reference;
        if (&table == &FTable) --FDeletedSlots;
        return;
    }
    const std::int64_t step = i % 97 + 1;
    for (std::int64_t probes = 0; probes < size; ++probes) {
        if (table[static_cast<std::size_t>(i)] == 0) {
            table[static_cast<std::size_t>(i)] = reference;
            return;
        }
        i = (i + step) % size;
    }
}

// Deleted slots are dropped. The kind lists follow table order, so they are rebuilt afterwards.
void TCustomDictionary::Rehash(std::int32_t newSize) {
    std::vector<std::int32_t> fresh(static_cast<std::size_t>(newSize), 0);
    for (const std::int32_t ref : FTable)
        if (ref > 0) HashInsert(fresh, WordView(ref), ref);
    FTable.swap(fresh);
    FDeletedSlots = 0;
    FKindListsValid = false;
}

// Callers raise FLiveCount before this, so the table grows while live*4 >= size and the load stays
// under a quarter. Example: the first word gives 4 >= 0 and so a size of 251. At size 251, the
// 63rd word gives 252 >= 251 and so a size of 509.
void TCustomDictionary::HashAdd(std::string_view word, std::int32_t reference) {
    const auto size = static_cast<std::int64_t>(FTable.size());
    if (4 * static_cast<std::int64_t>(FLiveCount) >= size) {
        Rehash(NextTableSize(static_cast<std::int32_t>(size)));
    } else if (2 * (static_cast<std::int64_t>(FLiveCount) + FDeletedSlots) > size) {
        // Deleted slots are only reused as home slots, so many add-remove
        // rounds would fill the table with them until no empty slot is left
        // to end a search. Rebuilding at the same size clears them.
        Rehash(static_cast<std::int32_t>(size));
    }
    HashInsert(FTable, word, reference);
}

// Capacity grows in whole multiples of kAreaStep rather than per record.
void TCustomDictionary::AppendRecord(const char* data, std::size_t length) {
    const std::size_t need = FArea.size() + length;
    if (need > FArea.capacity()) FArea.reserve((need / kAreaStep + 1) * kAreaStep);
    FArea.insert(FArea.end(), data, data + length);
}

// The reference is the old area size + 1, which is the index of the word's first byte, with the
// kind byte just before it. In an empty area the kind byte is at 0 and the reference is 1. A
// replacement given for a non-pair kind is ignored.
bool TCustomDictionary::AddEntry(char kind, std::string_view word, std::string_view replacement) {
    EnsureActive();
    if (kind != kAdded && kind != kExcluded && kind != kPair) return false;
    if (kind != kPair) replacement = {};
    if (word.empty() || word.size() + replacement.size() > kMaxEntryLength) return false;
    // A 0x00 byte ends a word in the file: such a word could never be found again.
    if (hasNul(word) || hasNul(replacement)) return false;
    std::int32_t reference = 0, slot = -1;
    if (FindEntry(kAnyKind, word, reference, slot)) return false;

    std::string record;
    record.reserve(word.size() + replacement.size() + 3);
    record += kind;
    record += word;
    record += '\0';
    if (kind == kPair) {
        record += replacement;
        record += '\0';
    }
    // References are signed 32-bit: the area cannot grow past that.
    if (FArea.size() + record.size() > static_cast<std::size_t>(kMaxArea)) return false;
    // Refuses when this word would force growth beyond the largest table size.
    if (4 * (static_cast<std::int64_t>(FLiveCount) + 1) >= static_cast<std::int64_t>(FTable.size()) &&
        NextTableSize(static_cast<std::int32_t>(FTable.size())) == 0)
        return false;

    reference = static_cast<std::int32_t>(FArea.size()) + 1;
    AppendRecord(record.data(), record.size());
    ++FLiveCount;
    HashAdd(word, reference);
    if (FKindListsValid) IndexEntry(kind, reference);
    return true;
}

// The slot becomes -1 rather than 0 so that probes for other words continue past it. The record's
// bytes stay in the area and are written out with it.
bool TCustomDictionary::RemoveEntry(char kind, std::string_view word) {
    std::int32_t reference = 0, slot = -1;
    if (!FindEntry(kind, word, reference, slot)) return false;
    FTable[static_cast<std::size_t>(slot)] = -1;
    --FLiveCount;
    ++FDeletedSlots;
    FKindListsValid = false;
    return true;
}

// ---------------------------------------------------------------------------
// Kind lists

void TCustomDictionary::IndexEntry(char kind, std::int32_t reference) {
    switch (kind) {
        case kAdded: FAddedList.push_back(reference); break;
        case kExcluded: FExcludedList.push_back(reference); break;
        case kPair: FPairList.push_back(reference); break;
        default: break;
    }
}

// Lists are filled in table-slot order, so the indices used by the *At methods change whenever the
// table is rebuilt or a word is removed.
void TCustomDictionary::BuildKindLists() {
    if (FKindListsValid) return;
    EnsureActive();
    FAddedList.clear();
    FExcludedList.clear();
    FPairList.clear();
    for (const std::int32_t ref : FTable)
        if (ref > 0) IndexEntry(FArea[static_cast<std::size_t>(ref) - 1], ref);
    FKindListsValid = true;
}

std::int32_t TCustomDictionary::AddedCount() {
    BuildKindLists();
    return static_cast<std::int32_t>(FAddedList.size());
}

std::int32_t TCustomDictionary::ExcludedCount() {
    BuildKindLists();
    return static_cast<std::int32_t>(FExcludedList.size());
}

std::int32_t TCustomDictionary::PairCount() {
    BuildKindLists();
    return static_cast<std::int32_t>(FPairList.size());
}

// An index outside the list gives an empty string.
std::string TCustomDictionary::AddedWordAt(std::int32_t index) {
    BuildKindLists();
    if (index < 0 || static_cast<std::size_t>(index) >= FAddedList.size()) return {};
    return TextAt(FAddedList[static_cast<std::size_t>(index)]);
}

std::string TCustomDictionary::ExcludedWordAt(std::int32_t index) {
    BuildKindLists();
    if (index < 0 || static_cast<std::size_t>(index) >= FExcludedList.size()) return {};
    return TextAt(FExcludedList[static_cast<std::size_t>(index)]);
}

// The replacement starts just past the 0 byte that ends the word.
bool TCustomDictionary::CorrectionPairAt(std::int32_t index, std::string& word, std::string& replacement) {
    BuildKindLists();
    if (index < 0 || static_cast<std::size_t>(index) >= FPairList.size()) return false;
    const std::int32_t ref = FPairList[static_cast<std::size_t>(index)];
    const std::string_view w = WordView(ref);
    word.assign(w);
    replacement = TextAt(ref + static_cast<std::int32_t>(w.size()) + 1);
    return true;
}

// ---------------------------------------------------------------------------
// Public look-ups and changes

bool TCustomDictionary::IsAdded(std::string_view word) {
    std::int32_t reference = 0, slot = -1;
    return FindEntry(kAdded, word, reference, slot);
}

bool TCustomDictionary::IsExcluded(std::string_view word) {
    std::int32_t reference = 0, slot = -1;
    return FindEntry(kExcluded, word, reference, slot);
}

bool TCustomDictionary::FindCorrection(std::string_view word, std::string& replacement) {
    std::int32_t reference = 0, slot = -1;
    if (!FindEntry(kPair, word, reference, slot)) return false;
    replacement = TextAt(reference + static_cast<std::int32_t>(word.size()) + 1);
    return true;
}

// The header counter wraps instead of overflowing. The journal records only while a file is
// attached.
bool TCustomDictionary::AddWord(std::string_view word) {
    if (!AddEntry(kAdded, word, {})) return false;
    FAddedCount = wrapAdd(FAddedCount, 1);
    FModified = true;
    if (FJournalOn) FJournal.addedWords.emplace_back(word);
    return true;
}

bool TCustomDictionary::AddExclusion(std::string_view word) {
    if (!AddEntry(kExcluded, word, {})) return false;
    FExcludedCount = wrapAdd(FExcludedCount, 1);
    FModified = true;
    if (FJournalOn) FJournal.addedExclusions.emplace_back(word);
    return true;
}

bool TCustomDictionary::AddCorrectionPair(std::string_view word, std::string_view replacement) {
    if (!AddEntry(kPair, word, replacement)) return false;
    FPairCount = wrapAdd(FPairCount, 1);
    FModified = true;
    if (FJournalOn) {
        FJournal.addedPairWords.emplace_back(word);
        FJournal.addedPairReplacements.emplace_back(replacement);
    }
    return true;
}

// An earlier logged addition of this word is cancelled, and the removal is logged too, so a replay
// still removes a copy that another program saved.
bool TCustomDictionary::RemoveWord(std::string_view word) {
    if (!RemoveEntry(kAdded, word)) return false;
    FAddedCount = wrapAdd(FAddedCount, -1);
    FModified = true;
    if (FJournalOn) {
        eraseWord(FJournal.addedWords, word);
        FJournal.removedWords.emplace_back(word);
    }
    return true;
}

bool TCustomDictionary::RemoveExclusion(std::string_view word) {
    if (!RemoveEntry(kExcluded, word)) return false;
    FExcludedCount = wrapAdd(FExcludedCount, -1);
    FModified = true;
    if (FJournalOn) {
        eraseWord(FJournal.addedExclusions, word);
        FJournal.removedExclusions.emplace_back(word);
    }
    return true;
}

bool TCustomDictionary::RemoveCorrectionPair(std::string_view word) {
    if (!RemoveEntry(kPair, word)) return false;
    FPairCount = wrapAdd(FPairCount, -1);
    FModified = true;
    if (FJournalOn) {
        eraseWord(FJournal.addedPairWords, word, &FJournal.addedPairReplacements);
        FJournal.removedPairWords.emplace_back(word);
    }
    return true;
}

}  // namespace scrivona
