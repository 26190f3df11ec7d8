// Ignore rules: objects that let the tokenizer skip text that is not prose
// (HTML tags, internet addresses) and let the checking driver accept words
// that are not meant to be in a dictionary (capitals, numbers, abbreviations,
// quoted e-mail lines). TIgnoreRules holds the rules of one driver and
// dispatches to them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CodePage.h"
#include "spelling/ControlParser.h"

namespace scrivona {

class TParsingEngine;

class TParserIgnore {
public:
    virtual ~TParserIgnore() = default;
    // 1. True when SkipInline and SkipWordAhead are consulted while tokenizing.
    virtual bool TakesPartInParsing() = 0;
    // 2. True when SkipsLine is consulted for whole lines.
    virtual bool IsLineRule() = 0;
    // 3. Offered the byte at the position before a word starts; answers true
    //    after moving the parser past text to skip.
    virtual bool SkipInline(char C, TControlParser& Parser) = 0;
    // 4. Offered each word found, with the parser behind it; answers true
    //    after moving the parser past text to skip. The word is dropped.
    virtual bool SkipWordAhead(const std::string& Word, TControlParser& Parser) = 0;
    // 5. True when Word counts as correctly spelled. Parser is the parser of
    //    the running check, or null outside a check.
    virtual bool AcceptsWord(const std::string& Word, TControlParser* Parser) = 0;
    // 6. True when the whole line is to be left unchecked.
    virtual bool SkipsLine(const std::string& Line) = 0;
    // 7. False when SkipInline never skips at C, so that the tokenizer need
    //    not offer it. Every character by default.
    virtual bool SkipsInlineAt(char C) {
        (void)C;
        return true;
    }
    // 8. False when SkipWordAhead never skips a word that Next follows, so
    //    that the tokenizer need not offer it. Every character by default.
    virtual bool SkipsWordBefore(char Next) {
        (void)Next;
        return true;
    }
};

// A rule that answers false to everything; rules override what they need.
class TParserIgnoreBase : public TParserIgnore {
public:
    bool TakesPartInParsing() override { return false; }
    bool IsLineRule() override { return false; }
    bool SkipInline(char, TControlParser&) override { return false; }
    bool SkipWordAhead(const std::string&, TControlParser&) override { return false; }
    bool AcceptsWord(const std::string&, TControlParser*) override { return false; }
    bool SkipsLine(const std::string&) override { return false; }
};

// Internet and e-mail addresses: a scheme word before ":", any word before
// "@", and a "www." word before a slash start an address, which is skipped
// up to the next white space, quote, bracket, comma or angle bracket.
// Words beginning with "www." are accepted.
class TURLIgnore : public TParserIgnoreBase {
public:
    bool TakesPartInParsing() override { return true; }
    bool SkipsInlineAt(char) override { return false; }
    bool SkipsWordBefore(char Next) override { return Next == ':' || Next == '@' || Next == '\\' || Next == '/'; }
    bool SkipWordAhead(const std::string& Word, TControlParser& Parser) override;
    bool AcceptsWord(const std::string& Word, TControlParser* Parser) override;
};

// Words in capitals (equal to their upper-case form in the code page).
class TUppercaseWordIgnore : public TParserIgnoreBase {
public:
    explicit TUppercaseWordIgnore(CodePage Cp = CodePage::Windows1252) : FCodePage(Cp) {}
    bool AcceptsWord(const std::string& Word, TControlParser* Parser) override;

private:
    CodePage FCodePage;
};

// Words with a decimal digit.
class TNumbersIgnore : public TParserIgnoreBase {
public:
    bool AcceptsWord(const std::string& Word, TControlParser* Parser) override;
};

// HTML: everything from "<" to the end of the tag is skipped (comments end
// at "-->", <% and <? blocks at "%>" and "?>"); character references such
// as &nbsp; are accepted.
class THTMLIgnore : public TParserIgnoreBase {
public:
    bool TakesPartInParsing() override { return true; }
    bool SkipsInlineAt(char C) override { return C == '<'; }
    bool SkipsWordBefore(char) override { return false; }
    bool SkipInline(char C, TControlParser& Parser) override;
    bool AcceptsWord(const std::string& Word, TControlParser* Parser) override;
};

// Lines of a quoted e-mail: a line that begins with one of the quote
// characters.
class TQuotedLineIgnore : public TParserIgnoreBase {
public:
    explicit TQuotedLineIgnore(std::string QuoteChars = ">") : FQuoteChars(std::move(QuoteChars)) {}
    bool IsLineRule() override { return true; }
    bool AcceptsWord(const std::string& Word, TControlParser* Parser) override;
    bool SkipsLine(const std::string& Line) override;
    const std::string& QuoteChars() const { return FQuoteChars; }

private:
    std::string FQuoteChars;
};

// Abbreviations made of single letters with periods: U.S., e.g., U.S.A.
// (not etc. or Ph.D.).
class TAbbreviationsIgnore : public TParserIgnoreBase {
public:
    bool AcceptsWord(const std::string& Word, TControlParser* Parser) override;
};

// Which built-in rules a driver creates (from its spelling options).
struct TBuiltInIgnoreOptions {
    bool Internet = false;       // TURLIgnore
    bool Upcase = false;         // TUppercaseWordIgnore
    bool Numbers = false;        // TNumbersIgnore
    bool HTML = false;           // THTMLIgnore
    bool Quoted = false;         // TQuotedLineIgnore
    bool Abbreviations = false;  // TAbbreviationsIgnore
};

// The rules of one driver: every rule (owned), the parsing list (rules that
// take part in tokenizing) and the line list, each in the order added.
class TIgnoreRules {
public:
    // Takes ownership and files the rule in the lists its answers name.
    void AddIgnoreRule(std::unique_ptr<TParserIgnore> Rule);
    void ClearIgnoreRules();

    // Creates the built-in rules in their fixed order (addresses, capitals,
    // numbers, HTML, quoted lines, abbreviations), each when its option is set.
    void AddBuiltInRules(const TBuiltInIgnoreOptions& Options, std::string_view QuoteChars = ">",
                         CodePage Cp = CodePage::Windows1252);

    // Dispatch: the first rule that answers true ends it.
    bool SkipInline(char C, TControlParser& Parser) const;
    bool SkipWordAhead(const std::string& Word, TControlParser& Parser) const;
    // Every rule, in order.
    bool AcceptsWord(const std::string& Word, TControlParser* Parser) const;
    // The line rules.
    bool SkipsLine(const std::string& Line) const;

    // Sets the engine's two callbacks to this list's parsing dispatch, and
    // the characters worth offering inline. The list must outlive the
    // engine's use of them.
    void HookEngine(TParsingEngine& Engine) const;

    std::size_t Count() const { return FAll.size(); }
    TParserIgnore& Rule(std::size_t I) const { return *FAll[I]; }

private:
    void UpdateInlineChars();

    std::vector<std::unique_ptr<TParserIgnore>> FAll;
    std::vector<TParserIgnore*> FParsing;
    std::vector<TParserIgnore*> FLines;
    // Characters at which a parsing rule may skip inline, and those after
    // which it may skip a word.
    std::array<bool, 256> FInlineChars{};
    std::array<bool, 256> FWordSkipChars{};
};

}  // namespace scrivona
