// Reads RTF into the document model. The reader is lenient as word
// processors are: unknown control words are ignored, unknown destinations
// ({\*\...} and the known ones that hold no body text) are skipped, groups
// left open at the end are closed, and text after the outer group ends is
// ignored. Memory stays proportional to the input: groups nested deeper than
// kMaxGroupDepth share their parent's state, numbers are clamped, and tab
// stops and table cells are capped.
#pragma once

#include <string>
#include <string_view>

#include "wordproc/rtf/RtfDocument.h"

namespace scrivona::rtf {

inline constexpr int kMaxGroupDepth = 512;
inline constexpr int kMaxTabStops = 64;
inline constexpr int kMaxTableCells = 63;

// True when the bytes start like RTF ("{\rtf", after blanks).
bool looksLikeRtf(std::string_view bytes);

// Fills `doc` (replacing what it held). Fails only when the bytes are not RTF;
// `error` then says why.
bool readRtf(std::string_view bytes, TDocument& doc, std::string& error);

}  // namespace scrivona::rtf
