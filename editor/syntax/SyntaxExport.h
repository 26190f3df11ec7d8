// Writes a highlighted text as a standalone HTML page, as RTF, or with ANSI
// colours for a terminal, line by line, with the colours of a style table.
// `scrivona highlight` and Penwick's Export to HTML and RTF both use it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/syntax/HighlightingSchemes.h"
#include "editor/syntax/SyntaxScheme.h"

namespace scrivona::syntax {

enum class TExportFormat { Html, Rtf, Ansi };

class TSyntaxExporter {
public:
    // `Scheme` may be null: the text is then written without highlighting.
    TSyntaxExporter(TExportFormat Format, const std::vector<TStyleRecord>& Styles, const TSyntaxScheme* Scheme,
                    std::string Title);

    // Each appends to `Out`. Lines come without their line ends; the
    // highlighting state runs on from one line to the next.
    void Begin(std::string& Out);
    void Line(std::string_view Text, std::string& Out);
    void End(std::string& Out);

    // The whole text at once, split at LF, CR LF or CR.
    static std::string ExportText(TExportFormat Format, const std::vector<TStyleRecord>& Styles,
                                  const TSyntaxScheme* Scheme, std::string_view Text, const std::string& Title);

private:
    struct Look {
        int color = -1;       // resolved, red in the low byte; -1 default
        int background = -1;  // -1 default
        int fontStyles = 0;
        std::string name;   // the style's name as a CSS class
        bool plain = true;  // looks like unstyled text
        int rtfColor = 0, rtfBackground = 0;
    };
    void Write(std::string_view Text, const Look& L, std::string& Out);

    TExportFormat FFormat;
    const TSyntaxScheme* FScheme;
    std::string FTitle;
    std::vector<Look> FLooks;     // by style
    std::vector<int> FClassLook;  // scheme class -> look
    Look FPlain;
    int FForeground = 0, FBackground = 0xFFFFFF;
    std::vector<int> FRtfColors;
    int FState = TSyntaxScheme::kInitialState;
    std::vector<TSpan> FSpans;
};

}  // namespace scrivona::syntax
