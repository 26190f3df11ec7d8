/*
 * Answers the ispell pipe protocol line by line, using the spelling engine. Feed takes a line in
 * pieces: its first piece's first character chooses the line's kind, checked text is spelled at
 * once through CheckText and Answer, and a command's argument is gathered in FArgument and run by
 * RunCommand at the line's end. Answers collect in FOut and go to FWrite at each line end, or
 * earlier once 65536 bytes pile up. FOffset carries the position within the line across pieces,
 * and FSessionPairs, filled by "$$ra" lines, come first among later suggestions.
 */
#include "spelling/IspellPipe.h"

#include <algorithm>
#include <vector>

#include "platform/core/CodePage.h"
#include "spelling/OrthexSpell.h"
#include "spelling/StringParser.h"

namespace scrivona {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

TIspellPipe::TIspellPipe(TOrthexSpell3Base& Engine, TWriter Write) : FEngine(Engine), FWrite(std::move(Write)) {}

std::string TIspellPipe::Banner() {
    return std::string("@(#) International Ispell Version 3.1.20 (but really Scrivona ") + SCRIVONA_VERSION + ")\n";
}

// A whole line in one piece: LineStart and LineEnd make Feed both pick the command and finish the
// line.
void TIspellPipe::ProcessLine(std::string_view Line) {
    TTextPiece piece;
    piece.Text = std::string(Line);
    piece.LineStart = piece.LineEnd = true;
    Feed(piece);
}

void TIspellPipe::Feed(const TTextPiece& Piece) {
    std::string_view text = Piece.Text;
    if (Piece.LineStart) {
        FOffset = 0;
        FArgument.clear();
        FArgumentTooLong = false;
        FKind = LineKind::Check;
        // A piece with no text but skipped characters starts a checked line; an empty line finds
        // '\0', stays Check and answers with just the line end.
        if (!text.empty() || Piece.SkippedChars == 0) {
            const char first = text.empty() ? '\0' : text.front();
            switch (first) {
                case '*': FKind = LineKind::AddWord; break;
                case '&': FKind = LineKind::AddLower; break;
                case '@': FKind = LineKind::Accept; break;
                case '#': FKind = LineKind::Save; break;
                case '!': FKind = LineKind::TerseOn; break;
                case '%': FKind = LineKind::TerseOff; break;
                case '+':
                case '-':
                case '~': FKind = LineKind::Ignore; break;
                // A single "$" is no command and the line is checked with it; "$$cr NAME" keeps
                // "$cr NAME" as the argument.
                case '$':
                    if (text.size() >= 2 && text[1] == '$') FKind = LineKind::Dollar;
                    break;
                case '^':
                    // "^" makes the rest of the line checked text even when it begins with a
                    // command character; offsets still count the "^", so FOffset starts at 1.
                    text.remove_prefix(1);
                    FOffset = 1;
                    break;
                default: break;
            }
            // Drops the command character; a "^" was dropped above and leaves the kind at Check.
            if (FKind != LineKind::Check) text.remove_prefix(1);
        }
    }
    if (FKind == LineKind::Check) {
        if (!text.empty()) CheckText(std::string(text));
        // Skipped characters are not checked but still move the offsets of words in later pieces.
        FOffset += Piece.SkippedChars;
        // The empty line closes the answers for one input line.
        if (Piece.LineEnd) FOut += '\n';
    } else if (FKind == LineKind::AddWord || FKind == LineKind::AddLower || FKind == LineKind::Accept ||
               FKind == LineKind::Dollar) {
        // Skipped characters, or an argument beyond kMaxCommandWord, mark the command unusable
        // instead of cutting the word short.
        if (Piece.SkippedChars > 0 || FArgument.size() + text.size() > kMaxCommandWord)
            FArgumentTooLong = true;
        else
            FArgument.append(text);
    }
    if (Piece.LineEnd && FKind != LineKind::Check) RunCommand();
    if (!FOut.empty() && (Piece.LineEnd || FOut.size() >= 65536)) {
        FWrite(FOut);
        FOut.clear();
    }
}

void TIspellPipe::RunCommand() {
    const CodePage cp = FEngine.TextCodePage();
    std::size_t unmapped = 0;
    // The UTF-8 argument is converted to the engine's code page; a character the page cannot hold
    // counts in unmapped and makes the word unusable, as does an empty or too long one.
    std::string word = fromUtf8(trimmed(FArgument), cp, &unmapped);
    const bool usable = !FArgumentTooLong && !word.empty() && unmapped == 0;
    switch (FKind) {
        // "&" lowercases in the code page and then adds like "*".
        case LineKind::AddLower: word = cpLower(word, cp); [[fallthrough]];
        case LineKind::AddWord:
            if (usable)
                if (TCustomDictionary* active = FEngine.ActiveCustomDictionary()) active->AddWord(word);
            break;
        case LineKind::Accept:
            if (usable) FEngine.IgnoreAllList().AddWord(word);
            break;
        case LineKind::Save:
            if (OnSave)
                OnSave();
            else
                FEngine.CustomDictionarySet().SaveAll();
            break;
        case LineKind::Dollar: RunDollarCommand(); break;
        case LineKind::TerseOn: FTerse = true; break;
        case LineKind::TerseOff: FTerse = false; break;
        // "+", "-" and "~" lines are read and ignored.
        case LineKind::Ignore:
        case LineKind::Check: break;
    }
}

// FArgument holds the line after its first "$": "$cr NAME", "$ra MISS,RIGHT".
void TIspellPipe::RunDollarCommand() {
    // Nothing runs or is answered when the argument is too long or shorter than "$" plus a
    // two-letter name; "$cr NAME" gives name cr and rest NAME.
    if (FArgumentTooLong || FArgument.size() < 3) return;
    const std::string_view name = std::string_view(FArgument).substr(1, 2);
    const std::string_view rest = trimmed(std::string_view(FArgument).substr(3));
    if (name == "cr") {
        std::string value;
        const std::string key(rest);
        if (OnReadSetting && OnReadSetting(key, value))
            FOut += value + "\n";
        else
            FOut += "Error: there is no setting \"" + key + "\"\n";
    } else if (name == "ra") {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) return;
        const CodePage cp = FEngine.TextCodePage();
        std::size_t unmapped = 0;
        std::string miss = fromUtf8(trimmed(rest.substr(0, comma)), cp, &unmapped);
        // Both parts share one unmapped count, so a character the page lacks in either drops the
        // pair; a line without a comma was already ignored.
        std::string right = fromUtf8(trimmed(rest.substr(comma + 1)), cp, &unmapped);
        if (miss.empty() || right.empty() || unmapped != 0) return;
        // A pair for a misspelling already held gets the new replacement; otherwise one is
        // appended, so each misspelling has one pair.
        for (auto& pair : FSessionPairs)
            if (pair.first == miss) {
                pair.second = std::move(right);
                return;
            }
        FSessionPairs.emplace_back(std::move(miss), std::move(right));
    }
}

void TIspellPipe::CheckText(const std::string& Utf8) {
    const CodePage cp = FEngine.TextCodePage();
    // Offsets are counted in bytes of the converted text, not of the UTF-8 received.
    std::string text = fromUtf8(Utf8, cp);
    TStringParser parser(text);
    FEngine.SilentScan(parser, TParsingEngine::ParseWholeText, true, false,
                       [&](const std::string& word, TWordCheckType verdict, TControlParser& p) {
                           TParserCoord x = 0, y = 0;
                           p.ReadCursor(x, y);  // behind the word, 1-based
                           // In "a teh" the word "teh" ends before 0-based byte 5, so the cursor
                           // reads 6 and start is 6 - 1 - 3 = 2.
                           const auto start = static_cast<std::size_t>(x - 1) - word.size();
                           Answer(word, static_cast<int>(verdict), FOffset + start);
                           return true;
                       });
    // Later pieces of the same line go on from here.
    FOffset += text.size();
}

void TIspellPipe::Answer(const std::string& Word, int Verdict, std::size_t Offset) {
    const CodePage cp = FEngine.TextCodePage();
    const auto verdict = static_cast<TWordCheckType>(Verdict);
    if (verdict == TWordCheckType::wcAccepted || verdict == TWordCheckType::wcRepeated) {
        // In terse mode a correct word gets no answer at all.
        if (FTerse) return;
        // Accepted only as the possessive of a dictionary word: name the root.
        const bool possessive = Word.size() > 2 && Word[Word.size() - 2] == '\'' &&
                                (Word.back() == 's' || Word.back() == 'S') && !FEngine.IsInAnyDictionary(Word) &&
                                !FEngine.IsInAnyDictionary(FEngine.CaseFoldForLookup(Word)) &&
                                FEngine.IsPossessiveOfWord(Word);
        if (possessive)
            FOut += "+ " + toUtf8(std::string_view(Word).substr(0, Word.size() - 2), cp) + "\n";
        else
            FOut += "*\n";
        return;
    }
    std::vector<std::string> suggestions;
    // Session pairs come first; the auto-replacement is tried only when no pair matched.
    for (const auto& pair : FSessionPairs)
        if (pair.first == Word) suggestions.push_back(pair.second);
    std::string replacement;
    if (suggestions.empty() && FEngine.LookupAutoReplacement(Word, replacement) && !replacement.empty())
        suggestions.push_back(replacement);
    // Engine suggestions fill up to MaxSuggestions, skipping any already listed.
    if (MaxSuggestions > suggestions.size()) {
        std::vector<std::string> more;
        FEngine.GetSuggestions(Word, more);
        for (std::string& s : more) {
            if (suggestions.size() >= MaxSuggestions) break;
            if (std::find(suggestions.begin(), suggestions.end(), s) == suggestions.end())
                suggestions.push_back(std::move(s));
        }
    }
    // Cuts the list when pairs and the replacement alone exceed MaxSuggestions; with
    // MaxSuggestions 0 every miss answers "#".
    if (suggestions.size() > MaxSuggestions) suggestions.resize(MaxSuggestions);
    const std::string word = toUtf8(Word, cp);
    if (suggestions.empty()) {
        FOut += "# " + word + " " + std::to_string(Offset) + "\n";
        return;
    }
    // For example "& teh 2 4: the, ten": word, count, offset, then the suggestions joined by
    // commas.
    FOut += "& " + word + " " + std::to_string(suggestions.size()) + " " + std::to_string(Offset) + ":";
    for (std::size_t i = 0; i < suggestions.size(); ++i) FOut += (i ? ", " : " ") + toUtf8(suggestions[i], cp);
    FOut += "\n";
}

}  // namespace scrivona
