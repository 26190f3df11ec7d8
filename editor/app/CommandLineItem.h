// The items Penwick takes from its command line, a second start, dropped
// files, the Open dialog and its lists: switches (letters compared without
// regard to case) or file names. The first rule that matches decides.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scrivona {

enum class TItemKind {
    SystemFiles,  // -S
    AutoSave,     // -AS
    Margin,       // -M followed by nothing but digits
    MaxWidth,     // -MAXW<n>
    MinWidth,     // -MINW<n>
    MaxHeight,    // -MAXH<n>
    MinHeight,    // -MINH<n>
    MaxLength,    // -MAXL<n>
    Left,         // -X<n>
    Top,          // -Y<n>
    Jump,         // -JUMP<n>
    File,         // anything else: a file name or "untitled"
};

struct TCommandItem {
    TItemKind Kind = TItemKind::File;
    // The switch's number; empty when it does not parse as a decimal
    // integer, and the switch then does nothing.
    std::optional<long long> Number;
};

TCommandItem ClassifyItem(std::string_view item);

// A decimal integer with an optional sign, nothing else.
std::optional<long long> ParseDecimal(std::string_view text);

// The system files "-S" opens, in order.
const char* const* SystemFiles();

}  // namespace scrivona
