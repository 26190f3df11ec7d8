// Feeds arbitrary words (bytes of a document) to the suggestion machinery:
// phonetic codes under every built-in rule set and under rules made from the
// input, the spelling distance, the edit generator, and whole suggestion
// requests against a small English dictionary.
//
// Input layout: byte 0 chooses the language, byte 1 the maximum count, byte 2
// the prefix depth and code limit; the rest is cut at the first zero byte into
// the word, and what follows is read as rules ("pattern", 0x01, "output",
// 0x01, consumed byte) and as a second word for the distance.
#include "platform/core/CodePage.h"
#include "spelling/MainDictionaryCompiler.h"
#include "spelling/MainDictionarySet.h"
#include "spelling/PhoneticsMap.h"
#include "spelling/SpellingDistance.h"
#include "spelling/Suggestions.h"
#include "spelling/SuggestionsGenerator.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace scrivona;

namespace {

const std::vector<std::string> kWords = {
    "the",  "tea", "ten", "receive", "relieve",  "dog", "Paris", "a", "I", "caf\xE9", "internationalization",
    "it's", "end", "The", "cat",     "catalogue"};

class Host : public TSuggestionHost {
public:
    TMainDictionarySet mainSet;
    void EnsureConfigurationLoaded() override {}
    bool IsInMainDictionaries(const std::string& w) override { return mainSet.IsInMainDictionaries(w); }
    bool IsInAnyDictionary(const std::string& w) override { return mainSet.IsInMainDictionaries(w); }
    std::string CaseFoldForLookup(const std::string& w) override {
        std::string out = w;
        if (out.empty()) return out;
        bool allCapitals = true;
        for (char c : out)
            allCapitals = allCapitals && cpUpper(static_cast<unsigned char>(c)) == static_cast<unsigned char>(c);
        if (allCapitals) return cpLower(out);
        out[0] = static_cast<char>(cpLower(static_cast<unsigned char>(out[0])));
        return out;
    }
    bool PrimaryOnly() override { return false; }
    bool HasEnglishDictionary() override { return mainSet.HasEnglish(); }
    bool IsPossessiveOfWord(const std::string& w) override { return mainSet.IsPossessiveOfWord(w); }
    TMainDictionary* PrimaryDictionary() override { return mainSet.Primary(); }
    std::unique_ptr<TCustomDictionary> OpenCustomDictionary(const std::string&) override { return nullptr; }
    bool AcceptsOnlyPrimaryWords() override { return onlyPrimary; }
    bool onlyPrimary = true;
};

Host& host() {
    static Host* h = [] {
        const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        const std::string path = std::string(dir) + "/scrivona-fuzz-suggest-" + std::to_string(getpid()) + ".qxm";
        TMainDictionaryCompileOptions options;
        options.TitleUtf8 = "Fuzz";
        options.LanguageId = 1033;
        const std::string bytes = CompileMainDictionary(kWords, options);
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) std::abort();
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        auto* made = new Host;
        made->mainSet.Load({path});
        ::unlink(path.c_str());  // stays mapped while in use
        if (made->mainSet.Count() != 1) std::abort();
        return made;
    }();
    return *h;
}

std::string takeUntil(const std::uint8_t*& p, const std::uint8_t* end, std::uint8_t stop) {
    std::string out;
    while (p < end && *p != stop) out.push_back(static_cast<char>(*p++));
    if (p < end) ++p;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    static const std::int32_t kLanguages[] = {0x0409, 0x0809, 0x0419, 0x040C, 0x0405, 0x0415, 0x041D, 0x0407, 0};
    const std::int32_t language = kLanguages[data[0] % (sizeof kLanguages / sizeof kLanguages[0])];
    const int max = static_cast<int>(data[1] % 12) - 1;  // -1 .. 10
    const int depth = data[2] & 7;
    const int limit = (data[2] >> 3) % 10 - 1;
    const std::uint8_t* p = data + 3;
    const std::uint8_t* end = data + size;
    // Edits of a word grow with its length: words of up to 20 bytes keep the
    // runs fast; words above 250 take the paths that give up on length.
    std::string word = takeUntil(p, end, 0);
    if (word.size() > 300)
        word.resize(300);
    else if (word.size() > 20 && word.size() <= TSuggestionsGenerator::kMaxWordLength)
        word.resize(20);

    // Codes under the built-in rules and under rules from the input.
    TPhoneticsMap map;
    map.SetPrefixDepth(depth);
    map.SetCodeLimit(limit);
    for (std::int32_t l : kLanguages) {
        map.SelectRuleSet(l);
        (void)map.PhoneticCode(word);
    }
    map.SelectRuleSet(language);
    // A host adds a few rules; documents do not reach them.
    std::string other;
    for (int rules = 0; p < end && rules < 16; ++rules) {
        const std::string pattern = takeUntil(p, end, 1).substr(0, 16);
        const std::string output = takeUntil(p, end, 1).substr(0, 16);
        const int consumed = p < end ? static_cast<signed char>(*p++) : 1;
        map.AddRule(pattern, output, consumed);
        other = pattern + output;
    }
    std::string matched;
    int n = 0;
    (void)map.MatchRule(word, matched, 0, n);
    (void)map.PhoneticCode(word);
    (void)map.WithinDistance(word, SpellingDistance(word, other));
    (void)SpellingDistance(other, word);

    // The generator alone, accepting by a hash of the candidate.
    TSuggestionsGenerator generator;
    generator.AdoptLanguage(language);
    std::vector<std::string> list;
    generator.GenerateForWord(
        word, max, [](const std::string& c) { return (std::hash<std::string>{}(c)&63) == 0; }, &list);
    if (max >= 0 && list.size() > static_cast<std::size_t>(max) + 1) std::abort();  // at most one above

    // A whole request against the dictionary.
    TSpellSuggestions suggestions(host());
    suggestions.SetSuggestionsLearning(false);
    suggestions.SetPhoneticDepth(depth);
    suggestions.AdoptLanguage(language);
    std::vector<std::string> result;
    suggestions.BuildSuggestions(word, max, result);
    if (max >= 0 && result.size() > static_cast<std::size_t>(max)) std::abort();
    // Edits settled by the trie walk give the list of looking each one up.
    std::vector<std::string> lookedUp;
    host().onlyPrimary = false;
    suggestions.BuildSuggestions(word, max, lookedUp);
    host().onlyPrimary = true;
    if (lookedUp != result) std::abort();
    return 0;
}
