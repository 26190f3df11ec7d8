// A compiled main dictionary (".qxm"): a read-only word trie in a mapped file.
//
// `Open` reads and checks the header only; the file is mapped on the first
// lookup (`IsWord`, `CollectPhoneticMatches`) and unmapped again when the
// owner sets `Active` false, so that between checks nothing holds the file and
// it can be replaced. Every access to the mapped bytes is bounds-checked: a
// file whose counts, links or offsets point outside it is damaged, and a
// damaged dictionary goes inactive and answers false to every lookup until it
// is opened again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CodePage.h"
#include "platform/core/MappedFile.h"
#include "spelling/MainDictionaryFormat.h"

namespace scrivona {

class TPhoneticCoder;
class TSingleEdits;

class TMainDictionary {
public:
    TMainDictionary() = default;
    ~TMainDictionary();
    TMainDictionary(const TMainDictionary&) = delete;
    TMainDictionary& operator=(const TMainDictionary&) = delete;

    // Reads and checks the header of `fileName`. On success FileName() equals
    // `fileName` and the object keeps the activity state it had (re-mapping the
    // new file if it was active). On failure (missing or unreadable file, file
    // of 1024 bytes or less, wrong banner, header cut short) FileName() and the
    // header fields keep their values; the object may have been deactivated.
    // HitCount is reset whenever the file could be opened.
    void Open(const std::string& fileName);

    // The path of the last successful Open; empty before.
    const std::string& FileName() const { return fileName_; }

    bool Active() const { return active_; }
    // True maps the file, false unmaps it. Does nothing while FileName() is
    // empty or when the value is unchanged. Mapping fails (leaving the object
    // inactive) when the tables reach beyond the end of the file, or when the
    // dictionary was found damaged since its last Open.
    void SetActive(bool value);

    // The header title in the code page of the dictionary's language, and the
    // same title in UTF-8 for display.
    const std::string& Title() const { return title_; }
    const std::string& TitleUtf8() const { return titleUtf8_; }
    std::uint32_t LanguageId() const { return languageId_; }
    std::uint32_t WordCount() const { return wordCount_; }
    std::uint32_t NodeCount() const { return nodeCount_; }
    const std::array<std::uint32_t, qxm::kTableCount>& TableCounts() const { return counts_; }
    // The code page the dictionary's words are written in (from LanguageId).
    CodePage Charset() const { return codePageOfLanguage(languageId_); }

    // Exact, byte-for-byte lookup. Activates the dictionary when needed; false
    // when it cannot be activated, for the empty string, and for every word
    // once the file was found damaged.
    bool IsWord(std::string_view word);

    // Appends to `matches` the dictionary words that begin with the first
    // `map.PrefixDepth()` characters of `word` and have the same phonetic code
    // as `word`, in trie order, skipping words `matches` already holds (without
    // regard to case). Adds nothing once `matches` holds more than 500 entries,
    // so the list grows to at most 501. Words whose code has fewer than two
    // characters get no matches.
    void CollectPhoneticMatches(std::string_view word, const TPhoneticCoder& map, std::vector<std::string>& matches);

    // While on, IsWord remembers the child lists of its last walk and resumes
    // within the prefix the next word shares: for runs of similar words (the
    // suggestions' candidates), not for running text, which pays for the
    // bookkeeping. Off by default.
    void SetResumeLookups(bool value);

    // Appends to `matches` the dictionary words within `maxDistance` edits of
    // `word` (insertions, deletions, replacements and exchanges of neighbours,
    // letters compared without regard to case), in trie order, skipping words
    // `matches` already holds (without regard to case), up to the same limit
    // of 501 entries. The walk leaves every branch as soon as its prefix is
    // further than `maxDistance` from every prefix of `word`. With
    // `sharedPrefix` n, only words whose first n letters are those of `word`
    // (without regard to case) are walked.
    void CollectWithinDistance(std::string_view word, int maxDistance, std::vector<std::string>& matches,
                               std::size_t sharedPrefix = 0);

    // Fills `edits` with the single edits of `word` (a letter inserted,
    // replaced or dropped, two neighbours exchanged) that give a word of the
    // dictionary, letters compared without regard to case. False, leaving
    // `edits` unusable, when the dictionary cannot be activated or is
    // damaged, for the empty word and words of kEnumerationBufferSize - 2
    // characters or more, and when `word` itself is a word of the dictionary
    // in some letter case (edits that only change the case of a letter would
    // then be ruled out wrongly).
    bool FindSingleEdits(std::string_view word, TSingleEdits& edits);

    // Lookups the owner counted as answered by this dictionary since Open.
    std::uint32_t HitCount() const { return hitCount_; }
    void IncrementHitCount() { ++hitCount_; }

    // True once a lookup met a link or offset outside the file.
    bool Damaged() const { return damaged_; }

private:
    struct Node {
        std::uint32_t word = 0;
        const std::uint8_t* extras = nullptr;
        unsigned extraCount = 0;
        std::uint8_t ch() const { return static_cast<std::uint8_t>(word); }
        bool endOfWord() const { return (word & qxm::kEndOfWordBit) != 0; }
    };
    // The children of a node or first-character entry: one node index, or
    // `count` child indexes from `offset` in the child-index block.
    struct ChildList {
        std::uint32_t count = 0;
        std::uint32_t link = 0;
    };
    struct FirstChar {
        bool isWord = false;
        ChildList children;
    };
    enum class Find { Found, Missing, Damaged };
    class Enumeration;
    class DistanceWalk;
    class SingleEditWalk;

    bool activate();
    void deactivate();
    void markDamaged();
    const std::uint8_t* recordOf(std::uint32_t index, unsigned& k) const;
    static Find found(const std::uint8_t* record, unsigned k, Node& out);
    bool nodeAt(std::uint32_t index, Node& out) const;
    bool childrenOf(const Node& node, ChildList& out) const;
    bool nextChildIndex(std::uint64_t& offset, std::uint32_t& index) const;
    Find findChild(const ChildList& list, std::uint8_t ch, Node& out) const;
    bool checkChildList(const ChildList& list) const;

    std::string fileName_;
    std::string title_;
    std::string titleUtf8_;
    std::uint32_t languageId_ = 0;
    std::uint32_t wordCount_ = 0;
    std::uint32_t nodeCount_ = 0;
    std::array<std::uint32_t, qxm::kTableCount> counts_{};
    std::array<std::uint64_t, qxm::kTableCount + 1> starts_{};  // file offsets; [9] ends the tables
    std::array<std::uint64_t, qxm::kTableCount + 1> firsts_{};  // first node index of each table; [9] = total
    std::uint32_t hitCount_ = 0;
    bool damaged_ = false;

    // While active.
    bool active_ = false;
    MappedFile file_;
    const std::uint8_t* tables_[qxm::kTableCount] = {};
    const std::uint8_t* childBlock_ = nullptr;
    std::uint32_t childBlockSize_ = 0;
    bool wideIndexes_ = false;
    std::array<FirstChar, 256> firstChars_{};
    std::array<std::uint32_t, 256> trailing_{};
    // The last word IsWord looked up and, for each child list its walk
    // searched, the position of the character searched there.
    struct Step {
        std::size_t pos;
        ChildList list;
    };
    bool resume_ = false;
    std::string lastWord_;
    std::vector<Step> lastSteps_;
};

}  // namespace scrivona
