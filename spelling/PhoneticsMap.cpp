#include "spelling/PhoneticsMap.h"

#include <algorithm>
#include <typeinfo>

namespace scrivona {

namespace {

constexpr std::int32_t kLangEnglish = 0x09;
constexpr std::int32_t kLangFrench = 0x0C;
constexpr std::int32_t kLangRussian = 0x19;

struct Rule {
    const char* pattern;
    const char* output;
    int consumed;
};

// English: a rough sound-alike code. Vowels give nothing; "c", "g", "s",
// "t" and "d" depend on the letters after them.
constexpr Rule kEnglishRules[] = {
    {"b", "b", 1},   {"cia", "x", 1}, {"ch", "x", 2},  {"ci", "s", 1},  {"ce", "s", 1},  {"cy", "s", 1},
    {"c", "k", 1},   {"dge", "j", 2}, {"dgy", "j", 2}, {"dgi", "j", 2}, {"d", "t", 1},   {"f", "f", 1},
    {"gha", "k", 2}, {"ghe", "k", 2}, {"ghi", "k", 2}, {"gho", "k", 2}, {"ghu", "k", 2}, {"ghy", "k", 2},
    {"gh", "", 2},   {"gn", "n", 2},  {"gi", "j", 1},  {"ge", "j", 1},  {"gy", "j", 1},  {"g", "k", 1},
    {"h", "h", 1},   {"j", "j", 1},   {"ck", "k", 2},  {"k", "k", 1},   {"l", "l", 1},   {"m", "m", 1},
    {"n", "n", 1},   {"ph", "f", 2},  {"p", "p", 1},   {"q", "k", 1},   {"r", "r", 1},   {"sh", "x", 2},
    {"sio", "x", 1}, {"sia", "x", 1}, {"s", "s", 1},   {"tia", "x", 1}, {"tio", "x", 1}, {"th", "0", 2},
    {"tch", "x", 3}, {"t", "t", 1},   {"v", "f", 1},   {"wa", "w", 1},  {"we", "w", 1},  {"wi", "w", 1},
    {"wo", "w", 1},  {"wu", "w", 1},  {"wy", "w", 1},  {"x", "ks", 1},  {"ya", "y", 1},  {"ye", "y", 1},
    {"yi", "y", 1},  {"yo", "y", 1},  {"yu", "y", 1},  {"yy", "y", 2},  {"z", "s", 1},
};

// Russian, Windows-1251 bytes: voiced consonants fall together with their
// unvoiced pairs, soft and hard forms with each other, unstressed "o" with "a".
constexpr Rule kRussianRules[] = {
    {"\xE1", "\xE1\xFC", 1},
    {"\xE2", "\xE2\xFC", 1},
    {"\xE3", "\xE3\xFC", 1},
    {"\xEB", "\xEB\xFC", 1},
    {"\xEC", "\xEC\xFC", 1},
    {"\xED", "\xED\xFC", 1},
    {"\xEF", "\xEF\xFC", 1},
    {"\xF0", "\xF0\xFC", 1},
    {"\xF1", "\xF1\xFC", 1},
    {"\xF2", "\xF2\xFC", 1},
    {"\xE4", "\xF2", 1},
    {"\xE7", "\xF1", 1},
    {"\xEA", "\xE3", 1},
    {"\xE6", "\xF8", 1},
    {"\xEE", "\xE0", 1},
    {"\xEE\xF0\xEE", "\xEE\xF0\xE0", 3},
    {"\xEE\xEB\xEE", "\xEE\xEB\xE0", 3},
    {"\xED\xED", "\xED", 2},
    {"\xF1\xF1", "\xF1", 2},
    {"\xE5\xE5", "\xE5", 2},
    {"\xE6\xE8", "\xE6\xFB", 2},
    {"\xF8\xE8", "\xF8\xFB", 2},
    {"\xF9", "\xF8\xFC", 1},
    {"\xF9\xF3", "\xF8\xFE", 2},
    {"\xF1\xF7", "\xF9", 2},
    {"\xF1\xF8", "\xF8", 1},
};

// French: consonants by place of articulation, one letter each.
constexpr Rule kFrenchRules[] = {
    {"b", "b", 1}, {"p", "b", 1}, {"c", "c", 1}, {"k", "c", 1}, {"q", "c", 1}, {"d", "d", 1},
    {"t", "d", 1}, {"l", "l", 1}, {"m", "m", 1}, {"n", "m", 1}, {"r", "r", 1}, {"g", "g", 1},
    {"j", "g", 1}, {"x", "x", 1}, {"z", "x", 1}, {"s", "x", 1}, {"f", "f", 1}, {"v", "f", 1},
};

// Any other language: coarse consonant classes.
constexpr Rule kGenericRules[] = {
    {"b", "b", 1}, {"f", "b", 1}, {"p", "b", 1}, {"v", "b", 1}, {"c", "k", 1}, {"g", "k", 1},
    {"j", "k", 1}, {"k", "k", 1}, {"q", "k", 1}, {"s", "k", 1}, {"x", "k", 1}, {"z", "k", 1},
    {"d", "d", 1}, {"t", "d", 1}, {"l", "l", 1}, {"m", "m", 1}, {"n", "m", 1}, {"r", "r", 1},
};

template <std::size_t N>
void addRules(TReplaceNode& map, const Rule (&rules)[N]) {
    for (const Rule& r : rules) map.AddRule(r.pattern, r.output, r.consumed);
}

}  // namespace

TPhoneticsMap::TPhoneticsMap() {
    for (unsigned c = 0; c < 256; ++c) FLower[c] = cpLower(static_cast<unsigned char>(c), FCodePage);
}

TPhoneticsMap::~TPhoneticsMap() = default;

TPhoneticsMap::RuleSet TPhoneticsMap::RuleSetOf(std::int32_t languageId) {
    switch (languageId & 0xFF) {
        case kLangEnglish: return kEnglishSet;
        case kLangRussian: return kRussianSet;
        case kLangFrench: return kFrenchSet;
        default: return kGenericSet;
    }
}

void TPhoneticsMap::ClearRules() {
    TReplaceNode::ClearRules();
    Invalidate();
    if (!FLoading) FRulesChanged = true;
}

void TPhoneticsMap::AddRule(std::string_view pattern, std::string_view output, int consumed) {
    TReplaceNode::AddRule(pattern, output, consumed);
    Invalidate();
    if (!FLoading) FRulesChanged = true;
}

void TPhoneticsMap::SelectRuleSet(std::int32_t languageId) {
    if (languageId == FLanguage) return;
    const RuleSet set = RuleSetOf(languageId);
    const CodePage codePage =
        languageId < 0 ? CodePage::Windows1252 : codePageOfLanguage(static_cast<unsigned>(languageId));
    FLoading = true;
    if (FLoadedSet != kNoSet && !FRulesChanged) {
        BuiltSet& aside = FBuiltSets[FLoadedSet];
        aside.rules = TakeChildren();
        aside.automaton = std::move(FAutomaton);
        aside.automatonValid = FAutomatonValid;
        aside.codePage = FCodePage;
    }
    ClearRules();
    BuiltSet& built = FBuiltSets[set];
    if (!built.rules.empty()) {
        GiveChildren(std::move(built.rules));
        // The tables lower-case by the code page they were built for.
        if (built.automatonValid && built.codePage == codePage) {
            FAutomaton = std::move(built.automaton);
            FAutomatonValid = true;
        }
    } else {
        switch (set) {
            case kEnglishSet: LoadEnglish(); break;
            case kRussianSet: LoadRussian(); break;
            case kFrenchSet: LoadFrench(); break;
            default: LoadGeneric(); break;
        }
    }
    built = BuiltSet{};
    FLoading = false;
    FRulesChanged = false;
    FLoadedSet = set;
    FLanguage = languageId;
    if (codePage != FCodePage) {
        FCodePage = codePage;
        for (unsigned c = 0; c < 256; ++c) FLower[c] = cpLower(static_cast<unsigned char>(c), FCodePage);
        Invalidate();
    }
}

void TPhoneticsMap::BuildAutomaton() const {
    Automaton& a = FAutomaton;
    a = Automaton{};
    // Letter classes: the bytes that occur in patterns, numbered from 1.
    std::array<std::uint16_t, 256> patternClass{};
    std::vector<const TReplaceNode*> pending = {this};
    for (std::size_t i = 0; i < pending.size(); ++i) {
        for (std::size_t k = 0; k < pending[i]->ChildCount(); ++k) {
            const unsigned char c = pending[i]->ChildByte(k);
            if (!patternClass[c]) patternClass[c] = static_cast<std::uint16_t>(a.classCount++);
            pending.push_back(&pending[i]->ChildAt(k));
        }
    }
    // Text is lower-cased before matching: a byte takes the class of its
    // lower-case form.
    for (unsigned c = 0; c < 256; ++c) a.classOf[c] = patternClass[FLower[c]];

    // States in the order found above; the root is state 0.
    a.states.resize(pending.size());
    a.next.assign(pending.size() * a.classCount, 0);
    std::size_t nextState = 1;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const TReplaceNode* node = pending[i];
        Automaton::State& state = a.states[i];
        state.consumed = node->Consumed();
        state.outputAt = static_cast<std::uint32_t>(a.outputs.size());
        state.outputLength = static_cast<std::uint32_t>(node->Output().size());
        a.maxOutput = std::max<std::size_t>(a.maxOutput, node->Output().size());
        a.outputs += node->Output();
        for (std::size_t k = 0; k < node->ChildCount(); ++k)
            a.next[i * a.classCount + patternClass[node->ChildByte(k)]] =
                static_cast<std::uint32_t>(nextState++) << 1 | (node->ChildAt(k).EndsRule() ? 1u : 0u);
    }
    FAutomatonValid = true;
}

void TPhoneticsMap::LoadEnglish() {
    addRules(*this, kEnglishRules);
    // "h" between vowels is sounded; after a vowel otherwise it is silent.
    static constexpr char kVowels[] = "aeiou";
    for (char v : std::string_view(kVowels)) {
        for (char w : std::string_view(kVowels)) {
            const char pattern[] = {v, 'h', w};
            AddRule(std::string_view(pattern, 3), "h", 2);
        }
        const char silent[] = {v, 'h'};
        AddRule(std::string_view(silent, 2), "", 2);
    }
}

void TPhoneticsMap::LoadRussian() { addRules(*this, kRussianRules); }
void TPhoneticsMap::LoadFrench() { addRules(*this, kFrenchRules); }
void TPhoneticsMap::LoadGeneric() { addRules(*this, kGenericRules); }

void TPhoneticsMap::SetPrefixDepth(int depth) {
    if (depth > 0) FPrefixDepth = depth;
}

void TPhoneticsMap::SetDistanceDivisor(int value) {
    if (value > 0) FDistanceDivisor = value;
}

// The coding loop, from the point `c` has reached in `text` (n characters).
// With `settledOnly` it stops before the first step that a letter after the
// text's end could change: a rule whose match ran to the end of the text (a
// longer rule may match a longer word), or one that would consume past it.
void TPhoneticsMap::runCode(const unsigned char* text, std::size_t n, CodeCursor& c, bool settledOnly) const {
    // Plain pointers: writing the code's characters could otherwise alias
    // the tables and make them be reloaded at every step.
    const Automaton& a = FAutomaton;
    const std::uint16_t* classOf = a.classOf.data();
    const std::uint32_t* next = a.next.data();
    const Automaton::State* states = a.states.data();
    const char* outputs = a.outputs.data();
    const std::size_t classCount = a.classCount;
    char* code = c.code;
    std::size_t pos = c.pos, length = c.length;
    int budget = c.budget;
    while (pos < n && !c.complete) {
        // The longest rule from here: the last state along the word that ends
        // a rule. A transition carries that flag in its low bit.
        std::uint32_t state = 0, rule = 0;
        std::size_t i = pos;
        for (; i < n; ++i) {
            const std::uint16_t letter = classOf[text[i]];
            if (!letter) break;
            const std::uint32_t step = next[state * classCount + letter];
            if (!step) break;
            state = step >> 1;
            if (step & 1) rule = state;
        }
        if (settledOnly && i == n) break;
        if (!rule) {
            ++pos;
            continue;
        }
        const Automaton::State& r = states[rule];
        if (settledOnly && r.consumed > static_cast<std::ptrdiff_t>(n - pos)) break;
        // A rule always moves on by at least one character, so a rule added
        // with a count of 0 cannot stall the code.
        pos +=
            static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(r.consumed, 1, static_cast<std::ptrdiff_t>(n - pos)));
        if (r.outputLength == 0) {
            if (budget <= 0) c.complete = true;  // a code limit of 0 or less stops at the first rule
            continue;
        }
        const char* output = outputs + r.outputAt;
        if (FCollapseRepeats && r.consumed == 1 && length > 0 && output[0] == code[length - 1]) continue;
        for (std::uint32_t k = 0; k < r.outputLength; ++k) code[length++] = output[k];
        budget -= static_cast<int>(r.outputLength);
        if (budget <= 0) c.complete = true;
    }
    c.pos = pos;
    c.length = length;
    c.budget = budget;
}

std::string TPhoneticsMap::PhoneticCode(std::string_view word) const {
    if (word.empty()) return {};
    if (!FAutomatonValid) BuildAutomaton();
    const auto* text = reinterpret_cast<const unsigned char*>(word.data());
    const std::size_t n = word.size();
    const std::size_t prefix = std::min<std::size_t>(static_cast<std::size_t>(FPrefixDepth), n);
    // The code is written into a buffer on the stack when it fits. Appends
    // stop once the budget is spent, so after the prefix come at most the
    // budget less one and the longest output, and at most one output for
    // each character.
    const std::size_t byBudget = static_cast<std::size_t>(std::max(FCodeLimit, 1)) + FAutomaton.maxOutput;
    const std::size_t bound = prefix + std::min(byBudget, (n - prefix) * FAutomaton.maxOutput);
    char stackBuffer[64];
    std::string heapBuffer;
    char* code = stackBuffer;
    if (bound > sizeof stackBuffer) {
        heapBuffer.resize(bound);
        code = heapBuffer.data();
    }
    for (std::size_t i = 0; i < prefix; ++i) code[i] = static_cast<char>(FLower[text[i]]);
    CodeCursor c{prefix, prefix, FCodeLimit, false, code};
    runCode(text, n, c, false);
    return std::string(code, c.length);
}

bool TPhoneticsMap::CanResumeCode() const {
    // A descendant that overrides PhoneticCode codes its own way; and the
    // progress must hold the prefix and the whole code.
    if (typeid(*this) != typeid(TPhoneticsMap)) return false;
    if (!FAutomatonValid) BuildAutomaton();
    const std::size_t byBudget = static_cast<std::size_t>(std::max(FCodeLimit, 1)) + FAutomaton.maxOutput;
    return static_cast<std::size_t>(FPrefixDepth) + byBudget <= TPhoneticProgress::kCapacity;
}

void TPhoneticsMap::advance(std::string_view word, TPhoneticProgress& progress, bool settledOnly) const {
    if (progress.complete) return;
    if (!FAutomatonValid) BuildAutomaton();
    const auto* text = reinterpret_cast<const unsigned char*>(word.data());
    const std::size_t n = word.size();
    if (!progress.started) {
        const std::size_t depth = static_cast<std::size_t>(FPrefixDepth);
        // The prefix is the word's first characters, or all of a shorter
        // word: until the word is that long, nothing is settled.
        if (n < depth && settledOnly) return;
        const std::size_t prefix = std::min(depth, n);
        for (std::size_t i = 0; i < prefix; ++i) progress.code[i] = static_cast<char>(FLower[text[i]]);
        progress.consumed = progress.length = static_cast<std::uint32_t>(prefix);
        progress.budget = FCodeLimit;
        progress.started = true;
    }
    CodeCursor c{progress.consumed, progress.length, progress.budget, progress.complete, progress.code};
    runCode(text, n, c, settledOnly);
    progress.consumed = static_cast<std::uint32_t>(c.pos);
    progress.length = static_cast<std::uint32_t>(c.length);
    progress.budget = c.budget;
    progress.complete = c.complete;
}

void TPhoneticsMap::SettleCode(std::string_view word, TPhoneticProgress& progress) const {
    advance(word, progress, true);
}

void TPhoneticsMap::FinishCode(std::string_view word, TPhoneticProgress& progress) const {
    if (word.empty()) return;
    advance(word, progress, false);
}

bool TPhoneticsMap::WithinDistance(std::string_view word, int score) const {
    return score <= static_cast<int>(word.size()) / FDistanceDivisor && score <= FMaxDistance;
}

}  // namespace scrivona
