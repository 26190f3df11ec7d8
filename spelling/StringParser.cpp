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

TParserCoord TStringParser::Length() const {
    return FText ? static_cast<TParserCoord>(FText->size()) : 0;
}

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

void TStringParser::ReadCaret(TParserCoord& X, TParserCoord& Y) { ReadCursor(X, Y); }

void TStringParser::ReadSelection(TParserCoord& X1, TParserCoord& Y1, TParserCoord& X2,
                                  TParserCoord& Y2) {
    ReadCursor(X1, Y1);
    ReadCursor(X2, Y2);
}

}  // namespace scrivona
