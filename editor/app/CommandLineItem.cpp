/*
 * Sorts one command-line item into a switch kind with an optional number, or a file name.
 * ClassifyItem tries the exact switches, then "-M" with digits only, then the prefix table in
 * order, and makes anything else a file; ParseDecimal turns a switch's tail into its number.
 */
#include "editor/app/CommandLineItem.h"

#include "platform/core/AsciiCase.h"

#include <charconv>

namespace scrivona {

// from_chars must consume the whole text, after one leading '+' is dropped: "+12" gives 12, while
// "12a", "", "++1" or a value beyond long long give nothing.
std::optional<long long> ParseDecimal(std::string_view text) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text[0] == '+') return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

TCommandItem ClassifyItem(std::string_view item) {
    if (equalsNoCase(item, "-S")) return {TItemKind::SystemFiles, std::nullopt};
    if (equalsNoCase(item, "-AS")) return {TItemKind::AutoSave, std::nullopt};
    // A bare "-M" also matches and yields Margin with no number; "-MAXW5" fails the digit test and
    // reaches the table.
    if (startsWithNoCase(item, "-M") && item.substr(2).find_first_not_of("0123456789") == std::string_view::npos)
        return {TItemKind::Margin, ParseDecimal(item.substr(2))};
    struct Prefix {
        const char* text;
        TItemKind kind;
    };
    static constexpr Prefix prefixes[] = {
        {"-MAXW", TItemKind::MaxWidth},  {"-MINW", TItemKind::MinWidth},  {"-MAXH", TItemKind::MaxHeight},
        {"-MINH", TItemKind::MinHeight}, {"-MAXL", TItemKind::MaxLength}, {"-X", TItemKind::Left},
        {"-Y", TItemKind::Top},          {"-JUMP", TItemKind::Jump},
    };
    for (const Prefix& p : prefixes) {
        const std::string_view prefix(p.text);
        if (startsWithNoCase(item, prefix)) return {p.kind, ParseDecimal(item.substr(prefix.size()))};
    }
    return {TItemKind::File, std::nullopt};
}

const char* const* SystemFiles() {
    // The files that configure a Linux system's start-up and names.
    static const char* const files[] = {"/etc/fstab", "/etc/hosts", "/etc/profile", "/etc/environment", nullptr};
    return files;
}

}  // namespace scrivona
