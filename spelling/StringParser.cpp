#include "spelling/StringParser.h"

#include <algorithm>
#include <stdexcept>

namespace scrivona {

namespace {
const std::string kNoText;
}

void TStringParser::BindTarget(std::any Target) {
    auto* text = std::any_cast<std::string*>(&Target);
    if (!text) throw std::invalid_argument("TStringParser binds to a std::string*");
    FText = *text;
    FX = 1;
    FHasEndLimit = false;
    FEndLimit = 0;
    FMarkedLength = 0;
}

void TStringParser::BindTarget(std::string& Target) { BindTarget(std::any(&Target)); }

TParserCoord TStringParser::Length() const { return FText ? static_cast<TParserCoord>(FText->size()) : 0; }

char TStringParser::CharAtCursor() {
    return FX >= 1 && FX <= Length() ? (*FText)[static_cast<std::size_t>(FX - 1)] : '\0';
}

const std::string& TStringParser::LineAtCursor() { return FText ? *FText : kNoText; }

bool TStringParser::StepForward() {
    const bool within = FX <= Length();
    ++FX;
    return within && (!FHasEndLimit || FX <= FEndLimit);
}

bool TStringParser::StepBack() {
    if (FX <= 1) return false;
    --FX;
    return true;
}

void TStringParser::PlaceCursor(TParserCoord X, TParserCoord Y, int Mode) {
    (void)Y;
    if (Mode == PlaceMove) {
        FX = std::max<TParserCoord>(1, X);
    } else if (Mode == PlaceEndLimit) {
        FEndLimit = X;
        FHasEndLimit = true;
    }
}

void TStringParser::ReadCursor(TParserCoord& X, TParserCoord& Y) {
    X = FX;
    Y = 0;
}

void TStringParser::MarkWordBehind(TParserCoord Length) {
    // A word cannot reach back before the first character.
    FMarkedLength = std::clamp<TParserCoord>(Length, 0, FX - 1);
    FX -= FMarkedLength;
}

void TStringParser::ReplaceMarkedWord(std::string_view Text, int State) {
    (void)State;
    if (!FText) return;
    const TParserCoord len = Length();
    // The marked word lies within the string when the caller marked what the
    // engine returned; clamp anyway so that a stray call edits nothing else.
    const TParserCoord at = std::min(FX - 1, len);
    const TParserCoord removed = std::min(FMarkedLength, len - at);
    FText->replace(static_cast<std::size_t>(at), static_cast<std::size_t>(removed), Text);
    const TParserCoord inserted = static_cast<TParserCoord>(Text.size());
    if (FHasEndLimit) FEndLimit += inserted - removed;
    FX = at + 1 + inserted;
    FMarkedLength = 0;  // as a control's selection collapses behind the insertion
}

void TStringParser::PassMarkedWord(int State) {
    (void)State;
    FX += FMarkedLength;
}

int TStringParser::ScanRun(const std::array<bool, 256>& Continue, std::string& Word) {
    const TParserCoord len = Length();
    // The farthest position a step may reach, and the last one with a
    // character before it.
    const TParserCoord last = FHasEndLimit ? std::min(len + 1, FEndLimit) : len + 1;
    const TParserCoord stop = std::min(last, len);
    const TParserCoord from = FX;
    TParserCoord x = FX;
    if (x < stop) {
        const char* text = FText->data();
        // The character at position x + 1 is text[x].
        while (x < stop && Continue[static_cast<unsigned char>(text[x])]) ++x;
    }
    // One more step: onto the character that ends the run, onto the end of
    // the text (where no character continues a word), or past the limit.
    const int result = x + 1 <= last ? 1 : 0;
    ++x;
    const TParserCoord count = std::min(x - 1, len) - from;
    if (count > 0) Word.append(*FText, static_cast<std::size_t>(from), static_cast<std::size_t>(count));
    FX = x;
    return result;
}

void TStringParser::ReadCaret(TParserCoord& X, TParserCoord& Y) { ReadCursor(X, Y); }

void TStringParser::ReadSelection(TParserCoord& X1, TParserCoord& Y1, TParserCoord& X2, TParserCoord& Y2) {
    ReadCursor(X1, Y1);
    ReadCursor(X2, Y2);
}

}  // namespace scrivona
