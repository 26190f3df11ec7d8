// The highlighting schemes of Penwick: the "*.xs" files of the "syntax"
// folder, the style table they share ("styles.ini" there), the choice of a
// scheme for a file and the file-dialog filter built from them.
//
// A scheme file's first three lines are its headers: the scheme name after a
// 12-character label ("//Language: "), the file masks after "//Filter: ", and
// the file-type description after a 20-character label ("//File description: ").
// The whole text, headers included, is the scheme's rules (TSyntaxScheme).
// Schemes whose file names are listed in the "UnusedSyntax" value of
// "Software\Morvane\Penwick\Options" are disabled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/syntax/SyntaxScheme.h"
#include "platform/core/SettingsStore.h"

namespace scrivona {

// Colours are 32-bit with red in the low byte. A value whose high byte is
// 0xFF names a system colour by its index (the constants below).
namespace syscolor {
constexpr std::int32_t kWindow = static_cast<std::int32_t>(0xFF000005u);
constexpr std::int32_t kWindowText = static_cast<std::int32_t>(0xFF000008u);
constexpr std::int32_t kHighlight = static_cast<std::int32_t>(0xFF00000Du);
constexpr std::int32_t kHighlightText = static_cast<std::int32_t>(0xFF00000Eu);
constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0xFF00000Fu);
// The colour a file or a terminal shows for `Color`: system colours take
// the usual light-desktop values; -1 (no colour) answers -1.
std::int32_t ResolveColor(std::int32_t Color);
}  // namespace syscolor

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TStyleRecord {
    std::string Name;
    std::int32_t Color = 0;
    std::int32_t BkColor = 16777215;
    std::uint8_t FontStyles = 0;
    std::string Desc;
    bool operator==(const TStyleRecord&) const = default;
};

// The built-in table used when there is no "styles.ini" (18 records).
std::vector<TStyleRecord> DefaultStyleTable();

struct THighlightingScheme {
    std::string Name;
    std::string Path;
    std::string Text;
    std::string Filter;
    std::string Description;
    bool Enabled = true;
};

class THighlightingSchemes {
public:
    static constexpr const char* kRegistryKey = "Software\\Morvane\\Penwick";

    // "UnusedSyntax" is read from `Store`.
    explicit THighlightingSchemes(SettingsStore& Store = SettingsStore::user());

    // Adds the schemes of `Folder` (sorted by file name) to those held, and
    // replaces the style table by "styles.ini" when the folder holds one.
    void Load(const std::string& Folder);
    // Writes the style table to "styles.ini" in the folder; false when the
    // file cannot be written (the old file then stays whole).
    bool SaveStyles();
    // Fills the list with the names of the enabled schemes, each with its index.
    void EnabledNames(std::vector<std::pair<std::string, int>>& List) const;
    // Appends the filter of every scheme, enabled or not.
    void AllFilters(std::vector<std::string>& List) const;
    int IndexOfEnabledPath(const std::string& Path) const;
    int SchemeIndexForFile(const std::string& Path) const;
    std::string BuildOpenFilter() const;
    bool IsSchemeEnabled(const std::string& FileName) const;

    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    const THighlightingScheme& operator[](int Index) const { return FItems[static_cast<std::size_t>(Index)]; }
    THighlightingScheme& operator[](int Index) { return FItems[static_cast<std::size_t>(Index)]; }
    // The index of the scheme with this name or file name, or -1.
    int IndexOfName(const std::string& Name) const;

    const std::string& Folder() const { return FFolder; }
    std::vector<TStyleRecord>& Styles() { return FStyles; }
    const std::vector<TStyleRecord>& Styles() const { return FStyles; }

    // The scheme's rules, compiled on first use. Throws syntax::ESchemeError
    // naming the file and line of a bad rule.
    const syntax::TSyntaxScheme& Compiled(int Index) const { return *CompiledShared(Index); }
    // The same, shared: an editor keeps its scheme alive across a reload.
    std::shared_ptr<const syntax::TSyntaxScheme> CompiledShared(int Index) const;

private:
    SettingsStore& FStore;
    std::string FFolder;
    std::vector<TStyleRecord> FStyles;
    std::vector<THighlightingScheme> FItems;
    mutable std::vector<std::shared_ptr<const syntax::TSyntaxScheme>> FCompiled;
};

}  // namespace scrivona
