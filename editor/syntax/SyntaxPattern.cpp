/*
 * Compiles a byte-oriented regular expression into small instruction programs and runs them with a
 * backtracking interpreter. Parser turns the pattern into a Node tree of sets, sequences,
 * alternations, repetitions, anchors, lookaheads, a capture group and the remembered-text escape
 * \=, and rejects repetitions that could loop without consuming. The constructor takes quick facts
 * from the tree (whether it can match empty, which bytes can start a match, whether it opens with
 * '^'). Emit flattens the tree into program 0, with each lookahead body in a program of its own.
 * MatchAt runs program 0 from one position, charging every step to the budget in TMatchContext,
 * and reports the end and the group bounds.
 */
#include "editor/syntax/SyntaxPattern.h"

#include <cstring>

namespace scrivona::syntax {

namespace {

// Limits on group nesting, on instructions summed over P and the stored programs, and on the
// numbers in {n,m}; passing any throws EPatternError.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxInstructions = 4096;
constexpr int kMaxCount = 1000;

// Every byte from 0x80 up counts as a word byte, so UTF-8 letters are word characters for \w and
// \b.
ByteSet wordBytes() {
    ByteSet s;
    for (int c = 0; c < 256; ++c)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80)
            s.set(c);
    return s;
}

ByteSet digitBytes() {
    ByteSet s;
    for (int c = '0'; c <= '9'; ++c) s.set(c);
    return s;
}

// \s covers space, tab, CR, LF, form feed and vertical tab.
ByteSet blankBytes() {
    ByteSet s;
    for (char c : std::string_view(" \t\r\n\f\v")) s.set(static_cast<unsigned char>(c));
    return s;
}

// Built once at static initialisation and shared by the parser, \b, \B and IsWordByte.
const ByteSet kWord = wordBytes();

}  // namespace

bool IsWordByte(unsigned char C) { return kWord.test(C); }

// `set` is used by Set nodes; `kids` by composites, with exactly one child for Rep, Capture, Look
// and NotLook; min, max and greedy by Rep, where max -1 means no upper bound.
struct TSyntaxPattern::Node {
    enum Kind { Set, Seq, Alt, Rep, Bol, Eol, WordB, NotWordB, Look, NotLook, Capture, Remembered } kind = Seq;
    ByteSet set;
    std::vector<Node> kids;
    int min = 0, max = -1;
    bool greedy = true;

    // True when the node can succeed without consuming a byte; anchors, lookaheads and \= all
    // count as nullable.
    bool nullable() const {
        switch (kind) {
            case Set: return false;
            case Seq:
                for (const Node& k : kids)
                    if (!k.nullable()) return false;
                return true;
            case Alt:
                for (const Node& k : kids)
                    if (k.nullable()) return true;
                return false;
            case Rep: return min == 0 || kids[0].nullable();
            case Capture: return kids[0].nullable();
            default: return true;
        }
    }
    // Bytes a match that takes at least one byte can start with.
    ByteSet first() const {
        // A Seq unions its children's sets up to and including the first child that must consume;
        // \= may start with any byte and anchors add nothing.
        ByteSet f;
        switch (kind) {
            case Set: return set;
            case Seq:
                for (const Node& k : kids) {
                    f |= k.first();
                    if (!k.nullable()) break;
                }
                return f;
            case Alt:
                for (const Node& k : kids) f |= k.first();
                return f;
            case Rep:
            case Capture: return kids[0].first();
            case Remembered: return f.set();
            default: return f;
        }
    }
};

// Recursive descent with pos_ as the cursor; fail reports a 1-based character position.
class TSyntaxPattern::Parser {
public:
    Parser(std::string_view text, bool ignoreCase) : s_(text), fold_(ignoreCase) {}

    // A ')' with no open group ends alternation early and is caught by the leftover check.
    Node parse() {
        Node n = alternation(0);
        if (pos_ < s_.size()) fail("unmatched \")\"");
        return n;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw EPatternError(why + " at character " + std::to_string(pos_ + 1) + " of the pattern");
    }
    bool more() const { return pos_ < s_.size(); }
    unsigned char peek() const { return static_cast<unsigned char>(s_[pos_]); }

    // With ignoreCase, each ASCII letter in the set brings in its other case; other bytes are
    // untouched.
    ByteSet folded(ByteSet set) const {
        if (!fold_) return set;
        for (int c = 'a'; c <= 'z'; ++c)
            if (set.test(c) || set.test(c - 32)) set.set(c).set(c - 32);
        return set;
    }
    Node setNode(const ByteSet& set) const {
        Node n;
        n.kind = Node::Set;
        n.set = folded(set);
        return n;
    }

    // depth counts open groups and only atom raises it, so the 65th nested group fails.
    Node alternation(int depth) {
        if (depth > kMaxDepth) fail("pattern nested too deeply");
        Node first = sequence(depth);
        if (!more() || peek() != '|') return first;
        Node alt;
        alt.kind = Node::Alt;
        alt.kids.push_back(std::move(first));
        while (more() && peek() == '|') {
            ++pos_;
            // An empty branch, as in "a|" or "|b", is an empty Seq that succeeds without
            // consuming.
            alt.kids.push_back(sequence(depth));
        }
        return alt;
    }

    Node sequence(int depth) {
        Node seq;
        seq.kind = Node::Seq;
        while (more() && peek() != '|' && peek() != ')') seq.kids.push_back(repeat(depth));
        return seq;
    }

    // Reads "{n}", "{n,}" or "{n,m}" at pos_; false (pos_ unchanged) when the
    // brace does not start a count, so it stands for itself.
    bool count(int& min, int& max) {
        // "{2,5}" gives 2 and 5, "{3}" gives 3 and 3, "{2,}" gives 2 and -1; "{,3}" or "{a}" is
        // not a count and the brace is a literal.
        std::size_t p = pos_ + 1;
        auto number = [&](int& out) {
            std::size_t start = p;
            long v = 0;
            while (p < s_.size() && s_[p] >= '0' && s_[p] <= '9') {
                v = v * 10 + (s_[p] - '0');
                // Clamped to 1001 so long digit strings cannot overflow; the range check below
                // then reports them.
                if (v > kMaxCount) v = kMaxCount + 1;
                ++p;
            }
            out = static_cast<int>(v);
            return p > start;
        };
        if (!number(min)) return false;
        max = min;
        if (p < s_.size() && s_[p] == ',') {
            ++p;
            if (!number(max)) max = -1;
        }
        // An unclosed count is also literal: "a{2" matches the text "a{2".
        if (p >= s_.size() || s_[p] != '}') return false;
        if (min > kMaxCount || max > kMaxCount) fail("repetition count above 1000");
        if (max >= 0 && max < min) fail("repetition counts out of order");
        pos_ = p + 1;
        return true;
    }

    Node repeat(int depth) {
        Node atomNode = atom(depth);
        if (!more()) return atomNode;
        int min = 0, max = -1;
        const unsigned char c = peek();
        if (c == '*') {
            ++pos_;
        } else if (c == '+') {
            min = 1;
            ++pos_;
        } else if (c == '?') {
            max = 1;
            ++pos_;
        } else if (c == '{') {
            if (!count(min, max)) return atomNode;
        } else {
            return atomNode;
        }
        // Zero-width atoms cannot take a quantifier.
        if (atomNode.kind == Node::Bol || atomNode.kind == Node::Eol || atomNode.kind == Node::WordB ||
            atomNode.kind == Node::NotWordB || atomNode.kind == Node::Look || atomNode.kind == Node::NotLook)
            fail("an anchor cannot be repeated");
        // A body that can match empty, repeated without a bound or more than once, could iterate
        // without advancing and is refused; "?", "{0}" and "{0,1}" make at most one pass and pass
        // this check.
        if (max != 1 && max != 0 && atomNode.nullable()) fail("a repeated part can match nothing");
        Node rep;
        rep.kind = Node::Rep;
        rep.min = min;
        rep.max = max;
        if (more() && peek() == '?') {
            rep.greedy = false;
            ++pos_;
        }
        if (more() && (peek() == '*' || peek() == '+' || peek() == '?')) fail("repetition of a repetition");
        rep.kids.push_back(std::move(atomNode));
        return rep;
    }

    // Escapes that name a byte; -1 when `c` is not one.
    int byteEscape(unsigned char c) {
        switch (c) {
            case 'n': return '\n';
            case 't': return '\t';
            case 'r': return '\r';
            case 'f': return '\f';
            case 'v': return '\v';
            case 'e': return 0x1b;
            // Exactly two hex digits must follow, e.g. "\x41" is byte 0x41; pos_ already points
            // past the 'x'.
            case 'x': {
                auto hex = [&](std::size_t i) -> int {
                    if (i >= s_.size()) return -1;
                    const char h = s_[i];
                    if (h >= '0' && h <= '9') return h - '0';
                    if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                    if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                    return -1;
                };
                const int hi = hex(pos_), lo = hex(pos_ + 1);
                if (hi < 0 || lo < 0) fail("\\x needs two hexadecimal digits");
                pos_ += 2;
                return hi * 16 + lo;
            }
            default: return -1;
        }
    }
    // Class escapes (\d \w \s and their negations); false when `c` is not one.
    static bool classEscape(unsigned char c, ByteSet& out) {
        switch (c) {
            case 'd': out = digitBytes(); return true;
            case 'D': out = ~digitBytes(); return true;
            case 'w': out = kWord; return true;
            case 'W': out = ~kWord; return true;
            case 's': out = blankBytes(); return true;
            case 'S': out = ~blankBytes(); return true;
            default: return false;
        }
    }

    // pos_ moves before the switch, so errors for a stray quantifier or an unknown escape step
    // back one to name the offending character.
    Node atom(int depth) {
        const unsigned char c = peek();
        ++pos_;
        Node n;
        switch (c) {
            case '(': {
                Node::Kind kind = Node::Capture;
                if (more() && peek() == '?') {
                    if (pos_ + 1 >= s_.size()) fail("unfinished group");
                    const char k = s_[pos_ + 1];
                    if (k == ':')
                        kind = Node::Seq;
                    else if (k == '=')
                        kind = Node::Look;
                    else if (k == '!')
                        kind = Node::NotLook;
                    else
                        fail("unknown group kind");
                    pos_ += 2;
                }
                // Only the first plain "(...)" captures; later ones act as "(?:...)", so the tree
                // holds at most one Capture and Save needs two slots.
                if (kind == Node::Capture && captured_) kind = Node::Seq;
                if (kind == Node::Capture) captured_ = true;
                Node inner = alternation(depth + 1);
                if (!more() || peek() != ')') fail("missing \")\"");
                ++pos_;
                // Non-capturing groups add no node of their own.
                if (kind == Node::Seq) return inner;
                n.kind = kind;
                n.kids.push_back(std::move(inner));
                return n;
            }
            case '[': return setNode(charClass());
            // '.' matches every byte.
            case '.': return setNode(ByteSet().set());
            case '^': n.kind = Node::Bol; return n;
            case '$': n.kind = Node::Eol; return n;
            case '*':
            case '+':
            case '?': --pos_; fail("nothing to repeat");
            case '\\': {
                if (!more()) fail("pattern ends in \"\\\"");
                const unsigned char e = peek();
                ++pos_;
                // Escaped letters and digits must be known escapes; any other escaped byte stands
                // for itself, as in "\." or "\\".
                if (e == 'b') {
                    n.kind = Node::WordB;
                    return n;
                }
                if (e == 'B') {
                    n.kind = Node::NotWordB;
                    return n;
                }
                if (e == '=') {
                    n.kind = Node::Remembered;
                    return n;
                }
                ByteSet set;
                if (classEscape(e, set)) return setNode(set);
                const int b = byteEscape(e);
                if (b >= 0) return setNode(ByteSet().set(b));
                if ((e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z') || (e >= '0' && e <= '9')) {
                    --pos_;
                    fail(std::string("unknown escape \\") + static_cast<char>(e));
                }
                return setNode(ByteSet().set(e));
            }
            default: return setNode(ByteSet().set(c));
        }
    }

    // A ']' directly after '[' or "[^" is a member, as in "[]a]"; a '-' first or just before ']'
    // is literal, as in "[-a]" or "[a-]".
    ByteSet charClass() {
        bool negate = false;
        if (more() && peek() == '^') {
            negate = true;
            ++pos_;
        }
        ByteSet set;
        bool firstMember = true;
        for (;;) {
            if (!more()) fail("missing \"]\"");
            unsigned char c = peek();
            if (c == ']' && !firstMember) {
                ++pos_;
                break;
            }
            firstMember = false;
            ++pos_;
            int lo = c;
            if (c == '\\') {
                if (!more()) fail("missing \"]\"");
                const unsigned char e = peek();
                ++pos_;
                ByteSet cls;
                if (classEscape(e, cls)) {
                    set |= cls;
                    continue;
                }
                lo = byteEscape(e);
                if (lo < 0) {
                    if ((e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z') || (e >= '0' && e <= '9')) {
                        --pos_;
                        fail(std::string("unknown escape \\") + static_cast<char>(e));
                    }
                    lo = e;
                }
            }
            int hi = lo;
            // Range ends may be byte escapes, e.g. "[\x00-\x1f]"; an escaped letter with no byte
            // meaning stands for that letter.
            if (pos_ + 1 < s_.size() && peek() == '-' && s_[pos_ + 1] != ']') {
                ++pos_;
                unsigned char h = peek();
                ++pos_;
                hi = h;
                if (h == '\\') {
                    if (!more()) fail("missing \"]\"");
                    const unsigned char e = peek();
                    ++pos_;
                    hi = byteEscape(e);
                    if (hi < 0) hi = e;
                }
                if (hi < lo) fail("range out of order");
            }
            for (int b = lo; b <= hi; ++b) set.set(b);
        }
        // Folding comes before negation, so with IgnoreCase "[^a]" excludes both 'a' and 'A'; the
        // outer setNode fold then changes nothing for them.
        return negate ? ~folded(set) : set;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    bool fold_;
    // Set once the capture group is opened; see atom.
    bool captured_ = false;
};

// FFirst holds the bytes any non-empty match can begin with, and FNullable says whether an empty
// match is possible.
TSyntaxPattern::TSyntaxPattern(std::string_view Pattern, bool IgnoreCase) {
    Parser parser(Pattern, IgnoreCase);
    const Node root = parser.parse();
    FNullable = root.nullable();
    FFirst = root.first();
    // Only leading children of sequences are followed, so "^a|^b" does not set FAnchored.
    const Node* head = &root;
    while (head->kind == Node::Seq && !head->kids.empty()) head = &head->kids[0];
    FAnchored = head->kind == Node::Bol;
    // Slot 0 is reserved before emitting so lookahead programs created by Emit take indices from
    // 1.
    FPrograms.emplace_back();
    Program main;
    Emit(main, root);
    main.code.push_back({Op::Match});
    FPrograms[0] = std::move(main);
}

// Appends N's instructions to P and returns P's length. Jumps are indices within P; Split
// continues at x and leaves y on the backtrack stack.
int TSyntaxPattern::Emit(Program& P, const Node& N) {
    // The instruction count over P and the programs already stored in FPrograms may not exceed
    // kMaxInstructions.
    auto checkSize = [&] {
        std::size_t total = P.code.size();
        for (const Program& p : FPrograms) total += p.code.size();
        if (total > kMaxInstructions) throw EPatternError("pattern too large");
    };
    // Equal byte sets are stored once in FSets and referred to by a 16-bit index.
    auto setIndex = [&](const ByteSet& s) {
        for (std::size_t i = 0; i < FSets.size(); ++i)
            if (FSets[i] == s) return static_cast<std::uint16_t>(i);
        FSets.push_back(s);
        return static_cast<std::uint16_t>(FSets.size() - 1);
    };
    switch (N.kind) {
        case Node::Set: P.code.push_back({Op::Set, true, setIndex(N.set)}); break;
        case Node::Seq:
            for (const Node& k : N.kids) Emit(P, k);
            break;
        // Every branch but the last sits behind a Split whose y is the next Split and is followed
        // by a Jmp to the common exit: "a|b|c" becomes Split, a, Jmp, Split, b, Jmp, c, with both
        // Jmps patched to the end.
        case Node::Alt: {
            std::vector<std::size_t> exits;
            for (std::size_t i = 0; i < N.kids.size(); ++i) {
                std::size_t split = 0;
                const bool last = i + 1 == N.kids.size();
                if (!last) {
                    split = P.code.size();
                    P.code.push_back({Op::Split});
                    P.code[split].x = static_cast<int>(P.code.size());
                }
                Emit(P, N.kids[i]);
                if (!last) {
                    exits.push_back(P.code.size());
                    P.code.push_back({Op::Jmp});
                    P.code[split].y = static_cast<int>(P.code.size());
                }
            }
            for (std::size_t e : exits) P.code[e].x = static_cast<int>(P.code.size());
            break;
        }
        case Node::Rep: {
            const Node& kid = N.kids[0];
            // A repeated single set becomes one SetRepeat with x = min and y = max, which Run
            // scans in a loop and backs off with one stack entry instead of one per byte.
            if (kid.kind == Node::Set) {
                Inst in{Op::SetRepeat, N.greedy, setIndex(kid.set)};
                in.x = N.min;
                in.y = N.max;
                P.code.push_back(in);
                break;
            }
            // Otherwise the body is copied min times, so "(?:ab){3}" is three copies of "ab";
            // checking size after each copy stops large counts early.
            for (int i = 0; i < N.min; ++i) {
                Emit(P, kid);
                checkSize();
            }
            // Unbounded: Split, body, Jmp back to the Split; laziness only swaps which Split
            // target is tried first.
            if (N.max < 0) {
                const std::size_t loop = P.code.size();
                P.code.push_back({Op::Split});
                Emit(P, kid);
                P.code.push_back({Op::Jmp});
                P.code.back().x = static_cast<int>(loop);
                const int body = static_cast<int>(loop + 1), out = static_cast<int>(P.code.size());
                P.code[loop].x = N.greedy ? body : out;
                P.code[loop].y = N.greedy ? out : body;
            } else {
                // Bounded: max - min optional copies, each behind a Split whose other target is
                // the common end, so {1,3} gives body, Split, body, Split, body.
                std::vector<std::size_t> splits;
                for (int i = N.min; i < N.max; ++i) {
                    splits.push_back(P.code.size());
                    P.code.push_back({Op::Split});
                    Emit(P, kid);
                    checkSize();
                }
                const int out = static_cast<int>(P.code.size());
                for (std::size_t s : splits) {
                    const int body = static_cast<int>(s + 1);
                    P.code[s].x = N.greedy ? body : out;
                    P.code[s].y = N.greedy ? out : body;
                }
            }
            break;
        }
        case Node::Bol: P.code.push_back({Op::Bol}); break;
        case Node::Eol: P.code.push_back({Op::Eol}); break;
        case Node::WordB: P.code.push_back({Op::WordB}); break;
        case Node::NotWordB: P.code.push_back({Op::NotWordB}); break;
        case Node::Remembered: P.code.push_back({Op::Remembered}); break;
        // Each lookahead body becomes a separate program ending in Match; its index goes in x and
        // Run starts it at the current position.
        case Node::Look:
        case Node::NotLook: {
            const int index = static_cast<int>(FPrograms.size());
            FPrograms.emplace_back();
            {
                Program sub;
                Emit(sub, N.kids[0]);
                sub.code.push_back({Op::Match});
                FPrograms[index] = std::move(sub);
            }
            Inst in{N.kind == Node::Look ? Op::Look : Op::NotLook};
            in.x = index;
            // Programs are emitted outside FPrograms, so growing it above moves
            // nothing that `P` refers to.
            P.code.push_back(in);
            break;
        }
        // Save 0 and Save 1 record start and end of the group in the caller's slots; Run undoes
        // them on backtracking.
        case Node::Capture: {
            Inst open{Op::Save};
            open.x = 0;
            P.code.push_back(open);
            Emit(P, N.kids[0]);
            Inst close{Op::Save};
            close.x = 1;
            P.code.push_back(close);
            break;
        }
    }
    checkSize();
    return static_cast<int>(P.code.size());
}

// Returns the end offset of the first match found in priority order, or -1 on failure or when
// Context.Budget runs out. Every instruction and every pop costs one unit, the budget is shared
// with nested lookahead runs, and it stays at 0 once spent.
int TSyntaxPattern::Run(int Prog, std::string_view Line, std::size_t Pos, TMatchContext& Context, int* Slots) const {
    // For kinds 1 and 2, pc and sp are where the SetRepeat resumes and b is the byte count taken;
    // a is the minimum for kind 1 and the maximum (-1 none) for kind 2. For kind 3, a is the slot
    // and b its old value.
    struct Back {
        int pc, sp, kind, a, b;  // kind 0 alternative, 1 give back, 2 take more, 3 restore slot
    };
    // The first 32 entries live in this frame; deeper ones spill into a vector, so shallow matches
    // allocate nothing.
    Back local[32];
    std::vector<Back> spill;
    std::size_t depth = 0;
    auto push = [&](const Back& b) {
        if (depth < 32)
            local[depth] = b;
        else
            spill.push_back(b);
        ++depth;
    };
    auto pop = [&]() -> Back {
        --depth;
        if (depth < 32) return local[depth];
        Back b = spill.back();
        spill.pop_back();
        return b;
    };

    const std::vector<Inst>& code = FPrograms[Prog].code;
    const int n = static_cast<int>(Line.size());
    const unsigned char* s = reinterpret_cast<const unsigned char*>(Line.data());
    int pc = 0, sp = static_cast<int>(Pos);
    // A reference: charges made here are seen by the caller and by any enclosing Run.
    long long& budget = Context.Budget;
    for (;;) {
        bool ok = true;
        // Set to 0 so MatchAt and an enclosing lookahead see the budget as spent.
        if (--budget <= 0) {
            budget = 0;
            return -1;
        }
        const Inst& in = code[pc];
        switch (in.op) {
            case Op::Set:
                if (sp < n && FSets[in.set].test(s[sp])) {
                    ++sp;
                    ++pc;
                } else {
                    ok = false;
                }
                break;
            case Op::Split:
                push({in.y, sp, 0, 0, 0});
                pc = in.x;
                break;
            case Op::Jmp: pc = in.x; break;
            case Op::Match: return sp;
            case Op::Bol:
                ok = sp == 0;
                ++pc;
                break;
            case Op::Eol:
                ok = sp == n;
                ++pc;
                break;
            case Op::WordB:
            case Op::NotWordB: {
                // A boundary is where word-ness differs on the two sides of sp, line start and end
                // counting as non-word, so \b holds at 0 in "ab".
                const bool before = sp > 0 && kWord.test(s[sp - 1]);
                const bool after = sp < n && kWord.test(s[sp]);
                ok = (before != after) == (in.op == Op::WordB);
                ++pc;
                break;
            }
            case Op::Look:
            case Op::NotLook: {
                int dummy[2] = {-1, -1};
                // Captures inside use throwaway slots and nothing is consumed; only success
                // counts. Without the budget check, a NotLook would read a run cut off by the
                // budget as "not found" and succeed.
                const bool found = Run(in.x, Line, static_cast<std::size_t>(sp), Context, dummy) >= 0;
                if (budget <= 0) return -1;
                ok = found == (in.op == Op::Look);
                ++pc;
                break;
            }
            case Op::Remembered: {
                // The remembered bytes must appear literally at sp, case included, since
                // IgnoreCase does not apply; an empty string matches without consuming.
                const std::string_view r = Context.Remembered;
                ok = static_cast<std::size_t>(n - sp) >= r.size() && Line.substr(sp, r.size()) == r;
                if (ok) sp += static_cast<int>(r.size());
                ++pc;
                break;
            }
            case Op::Save:
                // The old slot value is pushed first, so backtracking past this point restores it.
                push({0, 0, 3, in.x, Slots[in.x]});
                Slots[in.x] = sp;
                ++pc;
                break;
            case Op::SetRepeat: {
                const ByteSet& set = FSets[in.set];
                // The scan stops at the line end and at max.
                const int limit = in.y < 0 ? n - sp : std::min(in.y, n - sp);
                if (in.greedy) {
                    // Greedy: take all it can, then leave one kind-1 entry if more than min were
                    // taken. For [a]{1,} on "aaa" it pushes a count of 3; later failures resume at
                    // 2, then 1, and no entry is pushed for the minimum.
                    int k = 0;
                    while (k < limit && set.test(s[sp + k])) ++k;
                    // Long runs cost one budget unit per 16 bytes scanned on top of the step
                    // itself.
                    budget -= k / 16;
                    if (k < in.x) {
                        ok = false;
                        break;
                    }
                    if (k > in.x) push({pc + 1, sp, 1, in.x, k});
                    sp += k;
                } else {
                    // Lazy: take only min bytes and push a kind-2 entry that takes one byte more
                    // on each failure until max, the line end or a byte outside the set stops it.
                    int k = 0;
                    while (k < in.x && k < limit && set.test(s[sp + k])) ++k;
                    if (k < in.x) {
                        ok = false;
                        break;
                    }
                    push({pc + 1, sp, 2, in.y, k});
                    sp += k;
                }
                ++pc;
                break;
            }
        }
        // Entries are popped until one can resume; kind 3 only restores a slot and keeps
        // unwinding, and each pop costs budget.
        while (!ok) {
            if (depth == 0) return -1;
            Back b = pop();
            switch (b.kind) {
                case 0:
                    pc = b.pc;
                    sp = b.sp;
                    ok = true;
                    break;
                case 1: {  // greedy run: give back one byte
                    const int k = b.b - 1;
                    if (k > b.a) push({b.pc, b.sp, 1, b.a, k});
                    pc = b.pc;
                    sp = b.sp + k;
                    ok = true;
                    break;
                }
                case 2: {  // lazy run: take one byte more
                    const int k = b.b + 1;
                    // code[b.pc - 1] is the SetRepeat itself, since b.pc was pushed as its pc + 1.
                    const int setIndex = code[b.pc - 1].set;
                    // Breaking here leaves ok false, so the loop pops the next entry.
                    if ((b.a >= 0 && k > b.a) || b.sp + k > n || !FSets[setIndex].test(s[b.sp + k - 1])) break;
                    push({b.pc, b.sp, 2, b.a, k});
                    pc = b.pc;
                    sp = b.sp + k;
                    ok = true;
                    break;
                }
                case 3: Slots[b.a] = b.b; break;
            }
            if (--budget <= 0) {
                budget = 0;
                return -1;
            }
        }
    }
}

// Matches only at exactly Pos and returns a default TMatch when the budget is already spent or Pos
// lies past the line.
TMatch TSyntaxPattern::MatchAt(std::string_view Line, std::size_t Pos, TMatchContext& Context) const {
    TMatch m;
    if (Context.Budget <= 0 || Pos > Line.size()) return m;
    int slots[2] = {-1, -1};
    m.End = Run(0, Line, Pos, Context, slots);
    // Group bounds are filled only when the capture both opened and closed on the successful path.
    if (m.End >= 0 && slots[0] >= 0 && slots[1] >= slots[0]) {
        m.GroupStart = slots[0];
        m.GroupEnd = slots[1];
    }
    return m;
}

}  // namespace scrivona::syntax
