/*
 * Flattens a parsed document to plain text. Each paragraph becomes its runs' text with kLineBreak
 * turned into '\n', followed by a newline. Each table row becomes one line, with its cells
 * separated by tabs and a cell's paragraphs joined by spaces.
 */
#include "wordproc/rtf/RtfDocument.h"

#include <algorithm>

namespace scrivona::rtf {

std::string TParagraph::PlainText() const {
    std::string text;
    for (const TRun& run : Runs) text += run.Text;
    std::replace(text.begin(), text.end(), kLineBreak, '\n');
    return text;
}

std::size_t TTable::ColumnCount() const {
    std::size_t n = 0;
    // Rows may have different cell counts, so the widest row sets the count. A table without rows
    // gives 0.
    for (const TTableRow& row : Rows) n = std::max(n, row.Cells.size());
    return n;
}

std::string TDocument::PlainText() const {
    std::string text;
    for (const TBlock& block : Blocks) {
        if (!block.IsTable) {
            text += block.Paragraph.PlainText();
            text += '\n';
            continue;
        }
        for (const TTableRow& row : block.Table.Rows) {
            for (std::size_t c = 0; c < row.Cells.size(); ++c) {
                if (c > 0) text += '\t';
                const auto& paragraphs = row.Cells[c].Paragraphs;
                for (std::size_t p = 0; p < paragraphs.size(); ++p) {
                    if (p > 0) text += ' ';
                    text += paragraphs[p].PlainText();
                }
            }
            text += '\n';
        }
    }
    return text;
}

}  // namespace scrivona::rtf
