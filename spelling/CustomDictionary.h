// The user dictionary: added words, excluded words and correction pairs in one
// ".qxu" file, or in memory only (the ignore-all list, copies of Word word
// lists, temporary objects).
//
// File layout (little-endian): a 119-byte banner, 0x00, 0x1A; the counts of
// added words, excluded words, pairs and live entries; the table size N; N
// signed 32-bit slots (0 empty, -1 deleted, r > 0 a reference into the record
// area); the record-area length U; the record area. A record is a kind byte
// ('I', 'E' or 'A'), the word and 0x00, and for 'A' the replacement and 0x00;
// a reference points at the word's first byte. Records are only appended.
//
// Several programs may have the same file open. A save therefore merges this
// object's changes (its journal) into the newest file on disk when another
// program has saved since this one loaded. The check and the write happen
// under an advisory lock of the file's folder, and the file is replaced by a
// rename, so a crash in the middle of a save leaves the previous file whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scrivona {

class TCustomDictionary {
public:
    // The fixed banner at the start of every user-dictionary file (119 bytes).
    static std::string_view Banner();
    // Bytes of the fixed header: banner, 0x00, 0x1A.
    static constexpr std::size_t kHeaderSize = 121;
    // Bytes of a file with no table and no records.
    static constexpr std::size_t kEmptyFileSize = kHeaderSize + 20 + 4;
    // The longest word plus replacement accepted.
    static constexpr std::size_t kMaxEntryLength = 500;
    // The record area grows in steps of this many bytes.
    static constexpr std::size_t kAreaStep = 65535;

    // Kind bytes of the records; kAnyKind matches every kind in FindEntry.
    static constexpr char kAdded = 'I';
    static constexpr char kExcluded = 'E';
    static constexpr char kPair = 'A';
    static constexpr char kAnyKind = '*';

    // The hash of a word for a table of `size` slots (size >= 2).
    static std::int32_t WordHash(std::string_view word, std::int32_t size);
    // The table size that follows `size` (251 after 0), or 0 after the largest.
    static std::int32_t NextTableSize(std::int32_t size);
    static bool IsTableSize(std::int64_t size);

    TCustomDictionary();
    // Deactivates, which saves pending changes of a file-backed dictionary.
    // A destructor runs only this class's SetActive, whatever the object's
    // class: owners free objects through FreeCustomDictionary, which
    // deactivates them through their own class first.
    virtual ~TCustomDictionary();
    TCustomDictionary(const TCustomDictionary&) = delete;
    TCustomDictionary& operator=(const TCustomDictionary&) = delete;

    const std::string& FileName() const { return FFileName; }
    bool Active() const { return FActive; }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    // True when the file was found damaged at the last activation. Such a
    // dictionary stays empty and is never saved, so the file is kept as it is.
    bool Damaged() const { return FDamaged; }
    // The live entries of all kinds.
    std::int32_t Count() const { return FLiveCount; }
    std::int32_t TableSize() const { return static_cast<std::int32_t>(FTable.size()); }

    // Attaches the dictionary to a file (an empty name makes it memory-only).
    // Nothing changes when the file can neither be read nor created, or does
    // not start with the banner; compare FileName() to tell.
    virtual void AttachFile(const std::string& name);
    // Activation loads the file; deactivation saves pending changes and
    // empties the object.
    virtual void SetActive(bool value);
    virtual std::int32_t AddedCount();
    virtual std::int32_t ExcludedCount();
    virtual std::int32_t PairCount();
    // True when `name` is a user-dictionary file that can be read, or when no
    // such file exists and one can be created (then `handle` is -1). With
    // `keepOpen`, `handle` is the open file positioned after the header.
    virtual bool ValidateFile(const std::string& name, bool keepOpen, int& handle);
    // Reads everything after the header from `handle`. False (and the object
    // left empty) when the body is damaged.
    virtual bool ReadBody(int handle);
    // Writes the dictionary to `name` through a temporary file in the same
    // folder that is renamed over the old one. False when that fails; the old
    // file is then left whole.
    virtual bool WriteTo(const std::string& name);
    // Appends a reference to the kind list of its record.
    virtual void IndexEntry(char kind, std::int32_t reference);
    virtual void BuildKindLists();
    // The word of the record at `reference`.
    virtual std::string TextAt(std::int32_t reference);
    // Finds `word` (exact bytes). True when it exists with `kind` (or any kind
    // for kAnyKind); `reference` and `slot` name it, or are 0 and -1.
    virtual bool FindEntry(char kind, std::string_view word, std::int32_t& reference, std::int32_t& slot);
    virtual void AppendRecord(const char* data, std::size_t length);
    virtual void HashInsert(std::vector<std::int32_t>& table, std::string_view word, std::int32_t reference);
    virtual void HashAdd(std::string_view word, std::int32_t reference);
    virtual bool AddEntry(char kind, std::string_view word, std::string_view replacement);
    virtual bool RemoveEntry(char kind, std::string_view word);
    // A new empty object of the same class (used to merge on save): what
    // MakeSibling makes when it is set, else a TCustomDictionary. A
    // descendant overrides it, or its maker sets MakeSibling.
    virtual std::unique_ptr<TCustomDictionary> CreateSibling();
    // Makes an object of this object's class; siblings inherit it.
    std::function<std::unique_ptr<TCustomDictionary>()> MakeSibling;
    // Writes pending changes of a file-backed dictionary. True when nothing
    // was pending or the changes reached the file; on failure the changes are
    // kept for a later save.
    virtual bool Save();
    virtual bool SaveAs(const std::string& name);
    // The entries by kind, in table order; out-of-range indexes give nothing.
    virtual std::string AddedWordAt(std::int32_t index);
    virtual std::string ExcludedWordAt(std::int32_t index);
    virtual bool CorrectionPairAt(std::int32_t index, std::string& word, std::string& replacement);
    virtual bool IsAdded(std::string_view word);
    virtual bool IsExcluded(std::string_view word);
    virtual bool FindCorrection(std::string_view word, std::string& replacement);
    virtual bool AddWord(std::string_view word);
    virtual bool AddExclusion(std::string_view word);
    virtual bool AddCorrectionPair(std::string_view word, std::string_view replacement);
    virtual bool RemoveWord(std::string_view word);
    virtual bool RemoveExclusion(std::string_view word);
    virtual bool RemoveCorrectionPair(std::string_view word);
    // Empties the object in memory without touching the file. A later save
    // merges into the file instead of writing this (now partial) memory.
    virtual void Clear();

    // The complete file image of the dictionary as WriteTo writes it.
    std::vector<std::uint8_t> Image() const;
    // Loads a complete file image (header included) into a memory-only or
    // inactive object. False, and the object empty, when the image is not a
    // sound user dictionary.
    bool LoadImage(std::span<const std::uint8_t> image);

protected:
    // Identity of the file at load time: its device, inode, modification time
    // in nanoseconds and size. Unknown never equals anything, so a save with
    // an unknown stamp always merges.
    struct FileStamp {
        enum class State { Unknown, Missing, Present };
        State state = State::Unknown;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t seconds = 0, nanoseconds = 0;
        bool operator==(const FileStamp& other) const;
    };
    static FileStamp StampOf(const std::string& path);
    static FileStamp StampOfHandle(int handle);

    // Save's work once the folder lock is held: write directly when the file
    // is as loaded, else merge into a sibling loaded from the file.
    bool SaveLocked();
    // Writes the file and, on success, records the written file's stamp.
    bool WriteFile(const std::string& name, FileStamp* written);
    // Replays the journal onto `target`: removals first, then additions.
    void ReplayJournal(TCustomDictionary& target);
    void EnsureActive();
    void Reset();  // empties everything but FileName and the active flag
    bool ParseBody(std::span<const std::uint8_t> body);
    std::string_view WordView(std::int32_t reference) const;
    void Rehash(std::int32_t newSize);

    std::string FFileName;
    bool FActive = false;
    bool FModified = false;
    bool FDamaged = false;
    bool FJournalOn = false;
    FileStamp FStamp;

    std::int32_t FAddedCount = 0;
    std::int32_t FExcludedCount = 0;
    std::int32_t FPairCount = 0;
    std::int32_t FLiveCount = 0;
    std::int32_t FDeletedSlots = 0;
    std::vector<std::int32_t> FTable;
    std::vector<char> FArea;  // used length is FArea.size()

    bool FKindListsValid = false;
    std::vector<std::int32_t> FAddedList, FExcludedList, FPairList;

    struct Journal {
        std::vector<std::string> addedWords, addedExclusions, addedPairWords, addedPairReplacements;
        std::vector<std::string> removedWords, removedExclusions, removedPairWords;
        void clear();
        bool empty() const;
    };
    Journal FJournal;
};

// Deactivates `dictionary` through its own class, which saves its pending
// changes as that class does, then frees it.
void FreeCustomDictionary(std::unique_ptr<TCustomDictionary>& dictionary);

}  // namespace scrivona
