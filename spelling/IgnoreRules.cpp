#include "spelling/IgnoreRules.h"

#include <algorithm>

#include "platform/core/AsciiCase.h"
#include "spelling/ParsingEngine.h"

namespace scrivona {

namespace {

enum class TLiteral { Matched, Mismatch, Ended };

// Steps through Literal character by character. On a mismatch the parser
// steps back to where it began; Ended means the text (or its range) ended
// inside the literal.
TLiteral matchLiteral(TControlParser& Parser, std::string_view Literal) {
    std::size_t steps = 0;
    for (char ch : Literal) {
        if (Parser.CharAtCursor() != ch) {
            for (; steps > 0; --steps) Parser.StepBack();
            return TLiteral::Mismatch;
        }
        ++steps;
        if (!Parser.StepForward()) return TLiteral::Ended;
    }
    return TLiteral::Matched;
}

bool endsAddress(char c) {
    switch (c) {
        case '\r':
        case '\n':
        case '\t':
        case ' ':
        case '"':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case ',':
        case '<':
        case '>':
        case '\'': return true;
        default: return false;
    }
}

bool beginsWithQuote(const std::string& Line, const std::string& QuoteChars) {
    return !Line.empty() && QuoteChars.find(Line[0]) != std::string::npos;
}

}  // namespace

// --- TURLIgnore ---

bool TURLIgnore::SkipWordAhead(const std::string& Word, TControlParser& Parser) {
    static constexpr std::string_view kSchemes[] = {"http", "ftp",   "news",   "mailto", "nntp",
                                                    "file", "https", "telnet", "wais"};
    const char next = Parser.CharAtCursor();
    bool address = false;
    if (next == ':')
        address = std::find(std::begin(kSchemes), std::end(kSchemes), toAsciiLower(Word)) != std::end(kSchemes);
    else if (next == '@')
        address = true;
    else if (next == '\\' || next == '/')
        address = toAsciiLower(Word.substr(0, 4)) == "www.";
    if (!address) return false;
    while (!endsAddress(Parser.CharAtCursor()))
        if (!Parser.StepForward()) break;
    return true;
}

bool TURLIgnore::AcceptsWord(const std::string& Word, TControlParser*) {
    return toAsciiLower(Word.substr(0, 4)) == "www.";
}

// --- TUppercaseWordIgnore, TNumbersIgnore ---

bool TUppercaseWordIgnore::AcceptsWord(const std::string& Word, TControlParser*) {
    return cpUpper(Word, FCodePage) == Word;
}

bool TNumbersIgnore::AcceptsWord(const std::string& Word, TControlParser*) {
    return std::any_of(Word.begin(), Word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// --- THTMLIgnore ---

bool THTMLIgnore::SkipInline(char C, TControlParser& Parser) {
    if (C != '<') return false;
    if (!Parser.StepForward()) return true;
    const char q = Parser.CharAtCursor();
    const TLiteral opener = matchLiteral(Parser, "!--");
    if (opener == TLiteral::Ended) return true;

    if (opener == TLiteral::Matched) {
        // A comment ends at "-->"; the parser is left on its ">".
        for (;;) {
            if (Parser.CharAtCursor() == '-') {
                const TLiteral closer = matchLiteral(Parser, "-->");
                if (closer == TLiteral::Ended) return true;
                if (closer == TLiteral::Matched) {
                    Parser.StepBack();
                    return true;
                }
            }
            if (!Parser.StepForward()) return true;
        }
    }

    if (q == '%' || q == '?') {
        // <% ... %> and <? ... ?>: a ">" directly after the opening character.
        char previous = '<';
        for (;;) {
            const char c = Parser.CharAtCursor();
            if (c == '>' && previous == q) return true;
            previous = c;
            if (!Parser.StepForward()) return true;
        }
    }

    while (Parser.CharAtCursor() != '>')
        if (!Parser.StepForward()) break;
    return true;
}

bool THTMLIgnore::AcceptsWord(const std::string& Word, TControlParser*) { return !Word.empty() && Word[0] == '&'; }

// --- TQuotedLineIgnore ---

bool TQuotedLineIgnore::AcceptsWord(const std::string&, TControlParser* Parser) {
    return Parser && beginsWithQuote(Parser->LineAtCursor(), FQuoteChars);
}

bool TQuotedLineIgnore::SkipsLine(const std::string& Line) { return beginsWithQuote(Line, FQuoteChars); }

// --- TAbbreviationsIgnore ---

bool TAbbreviationsIgnore::AcceptsWord(const std::string& Word, TControlParser*) {
    if (Word.find('.') == std::string::npos) return false;
    std::string_view rest(Word);
    while (rest.size() >= 3 && rest[1] == '.') rest.remove_prefix(2);
    return rest.size() < 3;
}

// --- TIgnoreRules ---

void TIgnoreRules::AddIgnoreRule(std::unique_ptr<TParserIgnore> Rule) {
    if (!Rule) return;
    TParserIgnore* rule = Rule.get();
    FAll.push_back(std::move(Rule));
    if (rule->TakesPartInParsing()) FParsing.push_back(rule);
    if (rule->IsLineRule()) FLines.push_back(rule);
    UpdateInlineChars();
}

void TIgnoreRules::ClearIgnoreRules() {
    FParsing.clear();
    FLines.clear();
    FAll.clear();
    UpdateInlineChars();
}

void TIgnoreRules::UpdateInlineChars() {
    for (unsigned b = 0; b < 256; ++b) {
        bool inlineSkip = false, wordSkip = false;
        for (TParserIgnore* rule : FParsing) {
            inlineSkip = inlineSkip || rule->SkipsInlineAt(static_cast<char>(b));
            wordSkip = wordSkip || rule->SkipsWordBefore(static_cast<char>(b));
        }
        FInlineChars[b] = inlineSkip;
        FWordSkipChars[b] = wordSkip;
    }
}

void TIgnoreRules::AddBuiltInRules(const TBuiltInIgnoreOptions& Options, std::string_view QuoteChars, CodePage Cp) {
    if (Options.Internet) AddIgnoreRule(std::make_unique<TURLIgnore>());
    if (Options.Upcase) AddIgnoreRule(std::make_unique<TUppercaseWordIgnore>(Cp));
    if (Options.Numbers) AddIgnoreRule(std::make_unique<TNumbersIgnore>());
    if (Options.HTML) AddIgnoreRule(std::make_unique<THTMLIgnore>());
    if (Options.Quoted) AddIgnoreRule(std::make_unique<TQuotedLineIgnore>(std::string(QuoteChars)));
    if (Options.Abbreviations) AddIgnoreRule(std::make_unique<TAbbreviationsIgnore>());
}

bool TIgnoreRules::SkipInline(char C, TControlParser& Parser) const {
    for (TParserIgnore* rule : FParsing)
        if (rule->SkipInline(C, Parser)) return true;
    return false;
}

bool TIgnoreRules::SkipWordAhead(const std::string& Word, TControlParser& Parser) const {
    for (TParserIgnore* rule : FParsing)
        if (rule->SkipWordAhead(Word, Parser)) return true;
    return false;
}

bool TIgnoreRules::AcceptsWord(const std::string& Word, TControlParser* Parser) const {
    for (const auto& rule : FAll)
        if (rule->AcceptsWord(Word, Parser)) return true;
    return false;
}

bool TIgnoreRules::SkipsLine(const std::string& Line) const {
    for (TParserIgnore* rule : FLines)
        if (rule->SkipsLine(Line)) return true;
    return false;
}

void TIgnoreRules::HookEngine(TParsingEngine& Engine) const {
    Engine.OnInlineSkip = [this](char C, TControlParser& Parser) { return SkipInline(C, Parser); };
    Engine.InlineSkipChars = &FInlineChars;
    Engine.WordSkipChars = &FWordSkipChars;
    Engine.OnWordSkip = [this](const std::string& Word, TControlParser& Parser) { return SkipWordAhead(Word, Parser); };
}

}  // namespace scrivona
