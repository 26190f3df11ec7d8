// What a sound-alike search over a main dictionary needs from a phonetics
// map: the code of a word and how many leading characters candidates must
// share with it. The phonetics map of the suggestion generator implements it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace scrivona {

// A code built along a word that grows one trie node at a time. It holds the
// part of the code that no longer depends on the letters still to come.
struct TPhoneticProgress {
    static constexpr std::size_t kCapacity = 64;
    std::uint32_t consumed = 0;  // characters of the word coded so far
    std::uint32_t length = 0;    // characters of `code` written
    std::int32_t budget = 0;     // code characters still allowed after the prefix
    bool started = false;        // the prefix has been copied
    bool complete = false;       // the code is final whatever letters follow
    char code[kCapacity];

    std::string_view Code() const { return {code, length}; }
};

class TPhoneticCoder {
public:
    virtual ~TPhoneticCoder() = default;
    // The phonetic code of a code-page word.
    virtual std::string PhoneticCode(std::string_view word) const = 0;
    // Leading characters copied into the code and shared by every candidate.
    virtual int PrefixDepth() const = 0;

    // True when SettleCode and FinishCode give exactly PhoneticCode's codes.
    // A coder that cannot resume answers false and searches code every word
    // from its start.
    virtual bool CanResumeCode() const { return false; }
    // Advances `progress` over `word`, which extends the word it was advanced
    // over before, as far as letters after `word` cannot change the result.
    virtual void SettleCode(std::string_view word, TPhoneticProgress& progress) const {
        (void)word;
        (void)progress;
    }
    // Completes `progress` into the code of `word` itself.
    virtual void FinishCode(std::string_view word, TPhoneticProgress& progress) const {
        (void)word;
        (void)progress;
    }
};

}  // namespace scrivona
