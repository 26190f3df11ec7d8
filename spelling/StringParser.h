// A control parser over a caller's std::string, edited in place. Positions
// are (X, 0) with X the 1-based byte index.
#pragma once

#include <string>

#include "spelling/ControlParser.h"

namespace scrivona {

class TStringParser : public TControlParser {
public:
    TStringParser() = default;
    // Binds to Target, which must outlive the parser (or its next binding).
    explicit TStringParser(std::string& Target) { BindTarget(Target); }

    // Takes a std::string*; any other type throws std::invalid_argument.
    // A null pointer leaves the parser over an empty text.
    void BindTarget(std::any Target) override;
    void BindTarget(std::string& Target);

    char CharAtCursor() override;
    const std::string& LineAtCursor() override;
    bool StepForward() override;
    bool StepBack() override;
    void PlaceCursor(TParserCoord X, TParserCoord Y, int Mode) override;
    void ReadCursor(TParserCoord& X, TParserCoord& Y) override;
    void MarkWordBehind(TParserCoord Length) override;
    void ReplaceMarkedWord(std::string_view Text, int State) override;
    void PassMarkedWord(int State) override;
    void ReadCaret(TParserCoord& X, TParserCoord& Y) override;
    void ReadSelection(TParserCoord& X1, TParserCoord& Y1, TParserCoord& X2, TParserCoord& Y2) override;
    int ScanRun(const std::array<bool, 256>& Continue, std::string& Word) override;

    // The end limit: StepForward fails once X would exceed it.
    bool HasEndLimit() const { return FHasEndLimit; }
    TParserCoord EndLimit() const { return FEndLimit; }

private:
    TParserCoord Length() const;

    std::string* FText = nullptr;
    TParserCoord FX = 1;
    TParserCoord FEndLimit = 0;
    bool FHasEndLimit = false;
    TParserCoord FMarkedLength = 0;
};

}  // namespace scrivona
