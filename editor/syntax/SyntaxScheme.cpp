/*
 * Compiles a scheme text of "case", "words", "state" and rule lines into states, rules and
 * per-rule keyword tables, then highlights one line at a time, trying each state's rules at every
 * byte and emitting class spans. Highlighting keeps a stack of frames, each a state plus optional
 * remembered text, and turns the stack at the end of a line into one integer id. Small ids are
 * bare states, and larger ids index interned stack encodings that Decode turns back into frames.
 * THighlightedText stores each line's start and end id and, after an edit, re-highlights forward
 * only until a line starts in the same state as before.
 */
#include "editor/syntax/SyntaxScheme.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace scrivona::syntax {

namespace {

// Zero-length state changes allowed in a row at one position; beyond this, empty matches are
// skipped, so rules that push and pop on empty text cannot loop.
constexpr int kMaxEmptyMoves = 16;
// Remembered text is cut to this length because its length is kept in one byte, both in a frame
// and in the intern key.
constexpr std::size_t kMaxRemembered = 255;
// Words longer than this are refused when read, which lets find fold a lookup word into a fixed
// stack buffer.
constexpr std::size_t kMaxWord = 64;
// The step budget of a line is this times its length plus 16; a 100-byte line gets 512 * 116 =
// 59392 steps, shared by every MatchAt call on it.
constexpr int kStepsPerByte = 512;

// ASCII only: bytes from 0x80 up are left alone, so UTF-8 text folds unchanged.
unsigned char lowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(lowerAscii(static_cast<unsigned char>(c)));
    return out;
}

// Bytes allowed in class and state names; a rule's delimiter must not be one of them.
bool isNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// Splits off the next blank-separated word of `rest`.
std::string_view nextWord(std::string_view& rest) {
    // Returns an empty view once only blanks remain, which callers take as the end of the
    // statement.
    std::size_t i = 0;
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < rest.size() && rest[j] != ' ' && rest[j] != '\t') ++j;
    std::string_view w = rest.substr(i, j - i);
    // Drops the word but not the blank after it; the next call skips that blank.
    rest.remove_prefix(j);
    return w;
}

std::string_view trimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

}  // namespace

// Open addressing over the words of one rule; the words live in `storage`.
struct TSyntaxScheme::WordTable {
    // A deque, so the strings stay where they are as more are added and the views in `slots` keep
    // pointing at their text.
    std::deque<std::string> storage;
    // A slot with class -1 is empty.
    std::vector<std::pair<std::string_view, int>> slots;
    // Capacity minus one; capacity is a power of two, so masking wraps the probe index.
    std::size_t mask = 0;
    // Lets find reject longer words before hashing.
    std::size_t maxLength = 0;
    // Must be set before build: keys are stored folded and lookups are folded the same way.
    bool fold = false;

    // Xor-then-multiply over each byte, then the high bits are folded into the low bits that the
    // mask keeps.
    static std::size_t hash(std::string_view s) {
        std::size_t h = 1469598103934665603ull;
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
        return h ^ (h >> 29);
    }
    void build(const std::vector<std::pair<std::string, int>>& words) {
        // Capacity is at least 16 and more than twice the word count, so the table is at most half
        // full and every probe reaches an empty slot; 20 words give 16 -> 32 -> 64.
        std::size_t cap = 16;
        while (cap < words.size() * 2 + 1) cap *= 2;
        slots.assign(cap, {std::string_view(), -1});
        mask = cap - 1;
        for (const auto& [word, cls] : words) {
            storage.push_back(fold ? lowered(word) : word);
            const std::string_view key = storage.back();
            maxLength = std::max(maxLength, key.size());
            std::size_t i = hash(key) & mask;
            while (slots[i].second >= 0 && slots[i].first != key) i = (i + 1) & mask;
            if (slots[i].second < 0) slots[i] = {key, cls};  // the first class given to a word stays
        }
    }
    int find(std::string_view word) const {
        // Also guarantees the word fits `buffer`, since every stored word is at most kMaxWord
        // bytes.
        if (word.size() > maxLength || word.empty()) return -1;
        char buffer[kMaxWord];
        if (fold) {
            // The folded copy lives in `buffer`, which outlasts the lookup below.
            for (std::size_t k = 0; k < word.size(); ++k)
                buffer[k] = static_cast<char>(lowerAscii(static_cast<unsigned char>(word[k])));
            word = std::string_view(buffer, word.size());
        }
        std::size_t i = hash(word) & mask;
        // Ends because the table always keeps empty slots.
        while (slots[i].second >= 0) {
            if (slots[i].first == word) return slots[i].second;
            i = (i + 1) & mask;
        }
        return -1;
    }
};

// One rule of a state: its pattern, its class, optional keyword table and the state change it
// makes after a match.
struct TSyntaxScheme::Rule {
    enum class Action { None, Push, Goto, Pop };
    // Optional so the rule can exist before its pattern is compiled inside the try block.
    std::optional<TSyntaxPattern> pattern;
    int cls = 0;
    // Not owned; the table lives in FWordTables.
    const WordTable* words = nullptr;
    Action action = Action::None;
    // Index into FStates, filled in from targetName after all states are read; stays -1 without
    // push or goto.
    int target = -1;
    // Frames removed by "pop"; "pop" without a number removes one.
    int popCount = 1;
    bool remember = false;
    bool endOnly = false;    // the pattern is "$": tried only at the end of the line
    std::string targetName;  // resolved after every state is known
    // Kept so errors found in the later passes point at the rule's line.
    int line = 0;
};

// A named state, its default class and its rules, with per-byte candidate lists built once after
// parsing.
struct TSyntaxScheme::State {
    std::string name;
    int cls = 0;
    std::vector<int> rules;
    // Rules worth trying at a byte, in rule order: candidates[offsets[b]..offsets[b+1]).
    std::array<std::uint32_t, 257> offsets{};
    std::vector<std::uint16_t> candidates;
    // The same at the first byte of a line, where rules that begin with "^" join in.
    std::array<std::uint32_t, 257> offsetsAtStart{};
    std::vector<std::uint16_t> candidatesAtStart;
    std::vector<std::uint16_t> atEnd;  // rules that can match at the end of the line
};

// Defined here, where Rule, State and WordTable are complete types.
TSyntaxScheme::~TSyntaxScheme() = default;

// Returns the existing index of a class name, matched without case, or appends the name as a new
// class.
int TSyntaxScheme::ClassFor(std::string_view Name) {
    const int found = ClassIndex(Name);
    if (found >= 0) return found;
    FClassNames.emplace_back(Name);
    return static_cast<int>(FClassNames.size() - 1);
}

// Linear scan, lowering both names for every comparison.
int TSyntaxScheme::ClassIndex(std::string_view Name) const {
    for (std::size_t i = 0; i < FClassNames.size(); ++i)
        if (lowered(FClassNames[i]) == lowered(Name)) return static_cast<int>(i);
    return -1;
}

// Reads the text line by line; any error throws ESchemeError as "source:line: reason".
TSyntaxScheme::TSyntaxScheme(std::string_view Text, std::string SourceName) : FSourceName(std::move(SourceName)) {
    // Class 0 is "tnone", the class of states declared without one.
    FClassNames.push_back("tnone");
    int lineNo = 0;
    // lineNo is read when fail runs, so the later passes set it before reporting.
    auto fail = [&](const std::string& why) -> void {
        throw ESchemeError(FSourceName + ":" + std::to_string(lineNo) + ": " + why);
    };
    std::map<std::string, std::vector<std::pair<std::string, int>>> wordSets;  // folded name -> words
    std::map<std::string, int> stateIndex;                                     // folded name -> state

    // The first pass reads statements; word sets and state names are
    // resolved once the whole text is read, so their order is free.
    struct PendingWords {
        std::vector<std::string> sets;
        int rule;
        int line;
    };
    // Rules naming word sets, kept until every "words" line has been read.
    std::vector<PendingWords> pendingWords;

    std::size_t start = 0;
    // "<=" so a last line without a newline is read; for text ending in "\n" one extra empty line
    // is read and skipped, e.g. "a\n" gives "a" then "".
    while (start <= Text.size()) {
        std::size_t end = Text.find('\n', start);
        if (end == std::string_view::npos) end = Text.size();
        std::string_view line = Text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        // Accepts CRLF line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = trimLeft(line);
        // Only lines whose first non-blank text is "//" are comments.
        if (line.empty() || line.substr(0, 2) == "//") continue;

        std::string_view rest = line;
        const std::string_view head = nextWord(rest);
        // Patterns are compiled with FIgnoreCase as they are read, hence the rule below; word
        // tables are built at the end with the final value.
        if (head == "case") {
            const std::string_view mode = nextWord(rest);
            if (mode == "insensitive")
                FIgnoreCase = true;
            else if (mode == "sensitive")
                FIgnoreCase = false;
            else
                fail("\"case\" takes \"sensitive\" or \"insensitive\"");
            if (!nextWord(rest).empty()) fail("unexpected text after \"case\"");
            if (!FRules.empty()) fail("\"case\" must come before the first rule");
            continue;
        }
        // Several "words" lines with the same set name add to one list; set names match without
        // case.
        if (head == "words") {
            const std::string_view set = nextWord(rest);
            const std::string_view cls = nextWord(rest);
            if (set.empty() || cls.empty()) fail("\"words\" needs a set name and a class");
            const int clsIndex = ClassFor(cls);
            auto& list = wordSets[lowered(set)];
            for (std::string_view w = nextWord(rest); !w.empty(); w = nextWord(rest)) {
                // Keeps every word within the limit that WordTable::find's buffer relies on.
                if (w.size() > kMaxWord) fail("word longer than 64 bytes");
                list.emplace_back(std::string(w), clsIndex);
            }
            continue;
        }
        if (head == "state") {
            const std::string_view name = nextWord(rest);
            if (name.empty()) fail("\"state\" needs a name");
            if (!std::all_of(name.begin(), name.end(), isNameByte))
                fail("bad state name \"" + std::string(name) + "\"");
            if (stateIndex.count(lowered(name))) fail("state \"" + std::string(name) + "\" defined twice");
            // Keeps state indexes inside 16 bits, as frames and the two state bytes of an intern
            // key need.
            if (FStates.size() >= 0xFFFF) fail("too many states");
            State st;
            st.name = std::string(name);
            const std::string_view cls = nextWord(rest);
            // A state without a class uses class 0.
            st.cls = cls.empty() ? 0 : ClassFor(cls);
            if (!nextWord(rest).empty()) fail("unexpected text after the state's class");
            stateIndex[lowered(name)] = static_cast<int>(FStates.size());
            FStates.push_back(std::move(st));
            continue;
        }

        // A rule: CLASS delimiter pattern delimiter options.
        if (!std::all_of(head.begin(), head.end(), isNameByte) || head.empty()) {
            // The class runs into the delimiter ("tcomment/x/") or is not a name.
            fail("expected a class name, \"state\", \"words\" or \"case\"");
        }
        // Each rule belongs to the most recently declared state.
        if (FStates.empty()) fail("a rule before the first \"state\"");
        // Rule indexes must fit the 16-bit candidate lists.
        if (FRules.size() >= 0xFFFF) fail("too many rules");
        rest = trimLeft(rest);
        if (rest.empty()) fail("the rule has no pattern");
        // The delimiter is the first byte after the class and its blanks.
        const char delim = rest[0];
        if (isNameByte(delim) || delim == '\\') fail("a pattern's delimiter must be punctuation");
        std::string pattern;
        std::size_t i = 1;
        bool closed = false;
        // Backslash plus delimiter becomes the delimiter, keeping the backslash when the delimiter
        // is a pattern metacharacter: with "|", "\|" stays "\|" (a literal bar); with "/", "\/"
        // becomes "/". Other escapes pass through as both bytes.
        for (; i < rest.size(); ++i) {
            if (rest[i] == '\\' && i + 1 < rest.size()) {
                if (rest[i + 1] == delim) {
                    // Keep the backslash when the delimiter means something in a pattern.
                    if (std::string_view("\\^$.|?*+()[]{}").find(delim) != std::string_view::npos) pattern += '\\';
                    pattern += delim;
                } else {
                    pattern += rest[i];
                    pattern += rest[i + 1];
                }
                ++i;
                continue;
            }
            if (rest[i] == delim) {
                closed = true;
                break;
            }
            pattern += rest[i];
        }
        if (!closed) fail(std::string("the pattern has no closing \"") + delim + "\"");
        // What follows the closing delimiter is the option list.
        rest.remove_prefix(i + 1);

        auto rule = std::make_unique<Rule>();
        rule->line = lineNo;
        rule->cls = ClassFor(head);
        // Pattern errors are reported with the rule's line through fail.
        try {
            rule->pattern.emplace(pattern, FIgnoreCase);
        } catch (const EPatternError& e) {
            fail(e.what());
        }
        // Only a pattern that is exactly "$" is an end-only rule.
        rule->endOnly = pattern == "$";
        // The index this rule will get once pushed to FRules.
        PendingWords pw{{}, static_cast<int>(FRules.size()), lineNo};
        // "words" takes set names until the next option keyword, then loops on that keyword
        // without reading another word.
        for (std::string_view opt = nextWord(rest); !opt.empty();) {
            if (opt == "words") {
                std::string_view w = nextWord(rest);
                if (w.empty()) fail("\"words\" needs a set name");
                while (!w.empty() && w != "push" && w != "goto" && w != "pop" && w != "remember" && w != "words") {
                    pw.sets.emplace_back(w);
                    w = nextWord(rest);
                }
                opt = w;
                continue;
            }
            if (opt == "push" || opt == "goto") {
                if (rule->action != Rule::Action::None) fail("a rule changes the state once");
                rule->action = opt == "push" ? Rule::Action::Push : Rule::Action::Goto;
                const std::string_view target = nextWord(rest);
                if (target.empty()) fail("\"" + std::string(opt) + "\" needs a state");
                rule->targetName = std::string(target);
            } else if (opt == "pop") {
                if (rule->action != Rule::Action::None) fail("a rule changes the state once");
                rule->action = Rule::Action::Pop;
                // The count is optional: a word that is not a number is put back and read as the
                // next option.
                std::string_view save = rest;
                const std::string_view n = nextWord(rest);
                if (!n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                    // The size check comes first, so stoi never sees a long digit string.
                    if (n.size() > 2 || std::stoi(std::string(n)) < 1 || std::stoi(std::string(n)) > kMaxDepth)
                        fail("\"pop\" takes a count from 1 to 32");
                    rule->popCount = std::stoi(std::string(n));
                } else {
                    rest = save;
                }
            } else if (opt == "remember") {
                rule->remember = true;
            } else {
                fail("unknown option \"" + std::string(opt) + "\"");
            }
            opt = nextWord(rest);
        }
        // Remembering only makes sense when the rule enters a state that keeps the text.
        if (rule->remember && rule->action != Rule::Action::Push && rule->action != Rule::Action::Goto)
            fail("\"remember\" needs \"push\" or \"goto\"");
        if (!pw.sets.empty()) pendingWords.push_back(std::move(pw));
        // Rules are tried in this order, so the earlier rule wins where several match.
        FStates.back().rules.push_back(static_cast<int>(FRules.size()));
        FRules.push_back(std::move(rule));
    }

    if (FStates.empty()) {
        // 0 marks an error about the whole text rather than one line.
        lineNo = 0;
        fail("no \"state\": a scheme needs at least one");
    }
    // Targets resolve without case, so a rule may name a state declared further down.
    for (auto& rule : FRules) {
        if (rule->targetName.empty()) continue;
        auto it = stateIndex.find(lowered(rule->targetName));
        lineNo = rule->line;
        if (it == stateIndex.end()) fail("unknown state \"" + rule->targetName + "\"");
        rule->target = it->second;
    }
    // Each rule with word sets gets its own table from its sets joined in the order listed;
    // folding follows the final "case".
    for (const PendingWords& pw : pendingWords) {
        std::vector<std::pair<std::string, int>> words;
        lineNo = pw.line;
        for (const std::string& set : pw.sets) {
            auto it = wordSets.find(lowered(set));
            if (it == wordSets.end()) fail("unknown word set \"" + set + "\"");
            words.insert(words.end(), it->second.begin(), it->second.end());
        }
        auto table = std::make_unique<WordTable>();
        table->fold = FIgnoreCase;
        table->build(words);
        FRules[pw.rule]->words = table.get();
        FWordTables.push_back(std::move(table));
    }
    // For every byte, lists the rules whose pattern can start with it or can match empty, in rule
    // order; "^" rules join only the list for position 0. With rules /"/ and /\w+/, '"' lists the
    // first, 'a' the second and ' ' neither.
    for (State& st : FStates) {
        for (int b = 0; b < 256; ++b) {
            st.offsets[b] = static_cast<std::uint32_t>(st.candidates.size());
            st.offsetsAtStart[b] = static_cast<std::uint32_t>(st.candidatesAtStart.size());
            for (int r : st.rules) {
                const Rule& rule = *FRules[r];
                // "$" rules never match before the end, so they are only in atEnd.
                if (rule.endOnly) continue;
                if (!rule.pattern->FirstBytes().test(b) && !rule.pattern->CanMatchEmpty()) continue;
                st.candidatesAtStart.push_back(static_cast<std::uint16_t>(r));
                if (!rule.pattern->AnchoredAtLineStart()) st.candidates.push_back(static_cast<std::uint16_t>(r));
            }
        }
        // Closes the range of byte 255.
        st.offsets[256] = static_cast<std::uint32_t>(st.candidates.size());
        st.offsetsAtStart[256] = static_cast<std::uint32_t>(st.candidatesAtStart.size());
        // At the end of the line no byte is left, so only rules that can match empty are tried.
        for (int r : st.rules)
            if (FRules[r]->pattern->CanMatchEmpty()) st.atEnd.push_back(static_cast<std::uint16_t>(r));
    }
}

// Single-frame stacks without remembered text use the state index as id; others are encoded per
// frame as state low byte, state high byte, remembered length and remembered bytes, and looked up
// or added under the lock that guards the shared intern tables.
int TSyntaxScheme::Intern(const Frame* Frames, int Depth) const {
    if (Depth == 1 && Frames[0].rememberedLength == 0) return Frames[0].state;
    std::string key;
    for (int i = 0; i < Depth; ++i) {
        key += static_cast<char>(Frames[i].state & 0xFF);
        key += static_cast<char>(Frames[i].state >> 8);
        key += static_cast<char>(Frames[i].rememberedLength);
        key += Frames[i].remembered();
    }
    std::lock_guard<std::mutex> lock(FInternLock);
    auto it = FInternIds.find(key);
    if (it != FInternIds.end()) return it->second;
    FInternKeys.push_back(std::move(key));
    // Interned ids start after the state indexes and never collide with them: with 10 states the
    // third key gets 12. Decode reverses this.
    const int id = static_cast<int>(FStates.size() + FInternKeys.size() - 1);
    FInternIds.emplace(FInternKeys.back(), id);
    return id;
}

// Turns an id back into frames; a negative or unknown id gives the initial state alone, and
// remembered text points into the interned key.
int TSyntaxScheme::Decode(int Id, Frame* Frames) const {
    if (Id < 0) Id = kInitialState;
    if (static_cast<std::size_t>(Id) < FStates.size()) {
        Frames[0] = {static_cast<std::uint16_t>(Id), 0, nullptr};
        return 1;
    }
    std::string_view key;
    {
        std::lock_guard<std::mutex> lock(FInternLock);
        const std::size_t index = static_cast<std::size_t>(Id) - FStates.size();
        if (index >= FInternKeys.size()) {
            Frames[0] = {kInitialState, 0, nullptr};
            return 1;
        }
        key = FInternKeys[index];  // deque elements never move
    }
    int depth = 0;
    std::size_t p = 0;
    // Reads at most kMaxDepth frames from the key.
    while (p + 3 <= key.size() && depth < kMaxDepth) {
        const auto lo = static_cast<unsigned char>(key[p]), hi = static_cast<unsigned char>(key[p + 1]);
        const std::size_t len = static_cast<unsigned char>(key[p + 2]);
        Frames[depth++] = {static_cast<std::uint16_t>(lo | (hi << 8)), static_cast<std::uint8_t>(len),
                           key.data() + p + 3};
        p += 3 + len;
    }
    return depth;
}

// Joins the stack's state names with ">", with remembered text in parentheses, e.g.
// "main>heredoc(END)".
std::string TSyntaxScheme::StateName(int State) const {
    Frame frames[kMaxDepth];
    const int depth = Decode(State, frames);
    std::string out;
    for (int i = 0; i < depth; ++i) {
        if (i) out += '>';
        out += FStates[frames[i].state].name;
        if (frames[i].rememberedLength) out += "(" + std::string(frames[i].remembered()) + ")";
    }
    return out;
}

// Fills Spans with the line's classed runs and returns the id of the state stack at the line's
// end, which the next line starts from.
int TSyntaxScheme::HighlightLine(std::string_view Line, int StateId, std::vector<TSpan>& Spans) const {
    Spans.clear();
    Frame frames[kMaxDepth];
    int depth = Decode(StateId, frames);
    // Text remembered from this line is copied here, since `Line` may not
    // outlive the state it is interned into. Kept per thread: a line that
    // remembers nothing touches none of it.
    thread_local std::string rememberedStore[kMaxDepth];

    const std::size_t n = Line.size();
    TMatchContext context;
    context.Budget = static_cast<long long>(kStepsPerByte) * static_cast<long long>(n + 16);

    // Adjacent spans of the same class are merged into one.
    auto emit = [&](std::size_t start, std::size_t length, int cls) {
        if (length == 0) return;
        if (!Spans.empty() && Spans.back().Class == cls && Spans.back().Start + Spans.back().Length == start) {
            Spans.back().Length += static_cast<std::uint32_t>(length);
            return;
        }
        Spans.push_back(
            {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length), static_cast<std::uint16_t>(cls)});
    };
    // Push adds a frame, or replaces the top one when the stack is full; Goto replaces the top
    // frame and keeps its remembered text unless the rule remembers new text.
    auto apply = [&](const Rule& rule, const TMatch& m, std::size_t pos) {
        switch (rule.action) {
            case Rule::Action::None: break;
            case Rule::Action::Push:
            case Rule::Action::Goto: {
                std::string_view keep;
                if (rule.remember) {
                    // The first captured group when it took part, otherwise the whole match, cut
                    // to kMaxRemembered.
                    const std::size_t b = m.GroupStart >= 0 ? static_cast<std::size_t>(m.GroupStart) : pos;
                    const std::size_t e =
                        m.GroupStart >= 0 ? static_cast<std::size_t>(m.GroupEnd) : static_cast<std::size_t>(m.End);
                    keep = Line.substr(b, std::min(e - b, kMaxRemembered));
                } else if (rule.action == Rule::Action::Goto) {
                    keep = frames[depth - 1].remembered();
                }
                const bool push = rule.action == Rule::Action::Push && depth < kMaxDepth;
                const int slot = push ? depth : depth - 1;
                const char* text = nullptr;
                if (!keep.empty()) {
                    // One buffer per stack slot; it is overwritten whenever the frame at that
                    // depth is replaced.
                    rememberedStore[slot].assign(keep);
                    text = rememberedStore[slot].data();
                }
                frames[slot] = {static_cast<std::uint16_t>(rule.target), static_cast<std::uint8_t>(keep.size()), text};
                if (push) ++depth;
                break;
            }
            // Never pops the bottom frame.
            case Rule::Action::Pop: depth = std::max(1, depth - rule.popCount); break;
        }
    };

    std::size_t pos = 0;
    int emptyMoves = 0;
    for (;;) {
        const State& st = FStates[frames[depth - 1].state];
        // The top frame's text is what "\=" matches against.
        context.Remembered = frames[depth - 1].remembered();
        const std::uint16_t* cand;
        const std::uint16_t* candEnd;
        if (pos >= n) {
            cand = st.atEnd.data();
            candEnd = cand + st.atEnd.size();
        } else {
            const unsigned char b = static_cast<unsigned char>(Line[pos]);
            // Position 0 uses the lists that include "^" rules.
            if (pos == 0) {
                cand = st.candidatesAtStart.data() + st.offsetsAtStart[b];
                candEnd = st.candidatesAtStart.data() + st.offsetsAtStart[b + 1];
            } else {
                cand = st.candidates.data() + st.offsets[b];
                candEnd = st.candidates.data() + st.offsets[b + 1];
            }
            if (cand == candEnd) {
                // A run of bytes no rule can start at goes out as one span.
                std::size_t e = pos + 1;
                while (e < n) {
                    const unsigned char c = static_cast<unsigned char>(Line[e]);
                    // Uses the non-start lists, since bytes after pos are never at position 0.
                    if (st.offsets[c] != st.offsets[c + 1]) break;
                    ++e;
                }
                emit(pos, e - pos, st.cls);
                pos = e;
                emptyMoves = 0;
                continue;
            }
        }
        const Rule* hit = nullptr;
        TMatch m;
        // The first matching rule in order wins, not the longest match; an empty match is skipped
        // if it changes no state or too many empty moves have happened here.
        for (; cand != candEnd; ++cand) {
            const Rule& rule = *FRules[*cand];
            m = rule.pattern->MatchAt(Line, pos, context);
            if (m.End < 0) continue;
            if (static_cast<std::size_t>(m.End) == pos &&
                (rule.action == Rule::Action::None || emptyMoves >= kMaxEmptyMoves))
                continue;
            hit = &rule;
            break;
        }
        // At the end only state changes happen; emptyMoves is not reset here, so chained changes
        // stop after kMaxEmptyMoves.
        if (pos >= n) {
            if (!hit) break;
            ++emptyMoves;
            apply(*hit, m, pos);
            continue;
        }
        // No rule matched: one byte goes out in the state's class.
        if (!hit) {
            emit(pos, 1, st.cls);
            ++pos;
            emptyMoves = 0;
            continue;
        }
        const std::size_t len = static_cast<std::size_t>(m.End) - pos;
        int cls = hit->cls;
        // A listed word overrides the rule's class; with /\w+/ and a keyword set holding "if",
        // "if" takes the keyword class while "iffy" keeps the rule's.
        if (hit->words && len > 0) {
            const int w = hit->words->find(Line.substr(pos, len));
            if (w >= 0) cls = w;
        }
        emit(pos, len, cls);
        apply(*hit, m, pos);
        // An empty match changes state without moving, and counts toward the limit.
        if (len == 0) {
            ++emptyMoves;
        } else {
            emptyMoves = 0;
            pos += len;
        }
    }
    // The final stack becomes the end-state id.
    return Intern(frames, depth);
}

// Replaces all lines, marks each as edited and highlights the whole text; returns the number of
// lines highlighted.
std::size_t THighlightedText::SetLines(std::vector<std::string> Lines) {
    FLines.clear();
    FLines.reserve(Lines.size());
    for (std::string& l : Lines) FLines.push_back({std::move(l), {}, -1, -1, true});
    return HighlightFrom(0);
}

// An index past the end changes nothing and returns 0.
std::size_t THighlightedText::ReplaceLine(std::size_t Index, std::string Text) {
    if (Index >= FLines.size()) return 0;
    FLines[Index].text = std::move(Text);
    FLines[Index].fresh = true;
    return HighlightFrom(Index);
}

// An index past the end appends.
std::size_t THighlightedText::InsertLine(std::size_t Index, std::string Text) {
    Index = std::min(Index, FLines.size());
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(Index), LineData{std::move(Text), {}, -1, -1, true});
    return HighlightFrom(Index);
}

// The line that moves into Index is then checked against its new predecessor's end state.
std::size_t THighlightedText::RemoveLine(std::size_t Index) {
    if (Index >= FLines.size()) return 0;
    FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(Index));
    return HighlightFrom(Index);
}

std::size_t THighlightedText::HighlightFrom(std::size_t Index) {
    std::size_t count = 0;
    for (std::size_t i = Index; i < FLines.size(); ++i) {
        LineData& line = FLines[i];
        const int start = i == 0 ? TSyntaxScheme::kInitialState : FLines[i - 1].endState;
        // A line that was not edited and starts as it did before stands, and
        // so does everything after it.
        if (!line.fresh && start == line.startState) break;
        line.endState = FScheme.HighlightLine(line.text, start, line.spans);
        line.startState = start;
        line.fresh = false;
        ++count;
    }
    return count;
}

}  // namespace scrivona::syntax
