// Builds a compiled main dictionary (".qxm") from a word list.
//
// The trie it writes keeps the invariants the reader relies on: the
// end-of-word flag sits on a node's own character; a node carries extra
// characters only along a path that neither branches nor ends a word, and
// always has children after them; nodes with eight or more children keep
// their count in a count byte (never below 8); node 0 is the root, in table 0,
// and its children are the first-character table's characters, whose nodes
// carry no extra characters so that both describe the same level. Children
// are stored with those that have most words below them first (ties in byte
// order), which shortens the scan of a lookup. Child indexes take 2 bytes
// below 65,535 nodes and the 2/3-byte form from there on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/CodePage.h"
#include "spelling/MainDictionaryFormat.h"

namespace scrivona {

struct TMainDictionaryCompileOptions {
    std::string TitleUtf8;         // at most 255 UTF-16 units
    std::uint32_t LanguageId = 0;  // Windows LANGID, e.g. 1033
    // Leave out "x's" when "x" is in the list and the first "'s" of the word is
    // its ending: the engine accepts such possessives of English words.
    bool DropPossessives = false;
};

struct TMainDictionaryCompileStats {
    std::size_t Lines = 0;  // lines read from a word list
    std::size_t Words = 0;  // distinct words stored
    std::size_t Duplicates = 0;
    std::size_t SkippedUnmappable = 0;  // a character the code page cannot hold
    std::size_t SkippedInvalid = 0;     // control characters or longer than kMaxWordLength
    std::size_t DroppedPossessives = 0;
    std::uint32_t NodeCount = 0;
    std::array<std::uint32_t, qxm::kTableCount> TableCounts{};
    std::size_t ChildIndexBytes = 0;
    std::size_t FileSize = 0;
};

// A word list or trie the format cannot hold (title too long, links beyond
// 20 bits, too many nodes).
class EMainDictionaryCompileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxWordLength = 255;

// Words a list leaves out although the forms beside them imply them. Each
// function returns only words not in `words` (sorted, without duplicates).
//
// Accent-free spellings of words with accented letters ("café" -> "cafe",
// "Brontë" -> "Bronte"): only the accents go; ligatures and letters without a
// base letter (æ, œ, ß, ð, þ) keep the word out.
std::vector<std::string> AccentFreeVariants(const std::vector<std::string>& words, CodePage cp);

// The verbs a word list may be completed for: lower-case base forms.
struct TVerbTable {
    std::set<std::string> Bases;
};
// Reads WordNet's "index.verb" (lemma first on each line; lines starting with a
// blank are the licence). Multi-word lemmas (with "_") are skipped.
TVerbTable ReadWordNetVerbs(std::istream& index);

// The regular forms of listed verbs that the list lacks: the third person
// "-s" and the "-ing" form. A form is added only when the base is a listed
// verb and the two other forms (of "-s", "-ed", "-ing") are listed, so the list
// itself shows the spelling (a doubled consonant, a dropped "e") the missing
// form follows; "-s" is not derived for bases ending in "o" or "z", whose
// spelling varies. Past forms are never derived: too many verbs have a past
// that is not "-ed" and that no list marks ("read", "spread", "cast").
std::vector<std::string> RegularVerbInflections(const std::vector<std::string>& words, const TVerbTable& verbs);

// Reads one word per line (UTF-8; CR LF or LF; surrounding blanks ignored,
// empty lines skipped) and converts each to the code page. Words with a
// character the code page cannot hold are skipped and counted.
std::vector<std::string> ReadWordList(std::istream& in, CodePage cp, TMainDictionaryCompileStats& stats);

// The bytes of a dictionary holding `words` (code-page bytes, any order,
// duplicates allowed). Words with control characters or longer than
// kMaxWordLength bytes are skipped and counted. Throws
// EMainDictionaryCompileError when the result would break a format limit.
std::string CompileMainDictionary(std::vector<std::string> words, const TMainDictionaryCompileOptions& options,
                                  TMainDictionaryCompileStats* stats = nullptr);

}  // namespace scrivona
