// What a sound-alike search over a main dictionary needs from a phonetics
// map: the code of a word and how many leading characters candidates must
// share with it. The phonetics map of the suggestion generator implements it.
#pragma once

#include <string>
#include <string_view>

namespace scrivona {

class TPhoneticCoder {
public:
    virtual ~TPhoneticCoder() = default;
    // The phonetic code of a code-page word.
    virtual std::string PhoneticCode(std::string_view word) const = 0;
    // Leading characters copied into the code and shared by every candidate.
    virtual int PrefixDepth() const = 0;
};

}  // namespace scrivona
