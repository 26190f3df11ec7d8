// TSyntaxHighlighter: colours a QTextDocument by a highlighting scheme. Each
// block is highlighted from the state the block before it ended in, kept as
// the block state, so Qt highlights again only from an edited block until a
// block ends in the state it ended in before.
#pragma once

#include <QString>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <memory>
#include <vector>

#include "editor/syntax/HighlightingSchemes.h"
#include "editor/syntax/SyntaxExport.h"
#include "editor/syntax/SyntaxScheme.h"

class QTextDocument;

namespace scrivona {

class TSyntaxHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit TSyntaxHighlighter(QTextDocument* Document);

    // The scheme (null: no highlighting; the highlighter keeps it alive) and
    // the style table its classes take their looks from. Both highlight the
    // document again.
    void SetScheme(std::shared_ptr<const syntax::TSyntaxScheme> Scheme);
    void SetStyles(const std::vector<TStyleRecord>& Styles);
    const syntax::TSyntaxScheme* Scheme() const { return FScheme.get(); }
    const std::vector<TStyleRecord>& Styles() const { return FStyles; }

    // Blocks highlighted since the counter was last reset.
    long HighlightedBlocks() const { return FHighlighted; }
    void ResetHighlightedBlocks() { FHighlighted = 0; }

protected:
    void highlightBlock(const QString& Text) override;

private:
    void BuildFormats();

    std::shared_ptr<const syntax::TSyntaxScheme> FScheme;
    std::vector<TStyleRecord> FStyles;
    std::vector<QTextCharFormat> FFormats;  // by scheme class
    std::vector<bool> FPlain;
    std::vector<syntax::TSpan> FSpans;
    std::vector<int> FOffsets;  // UTF-8 byte -> UTF-16 position
    long FHighlighted = 0;
};

// Export to HTML and RTF: the document's text written by the engine's
// exporter with the highlighter's scheme and styles. False when the file
// cannot be written.
bool ExportHighlighted(const QString& Text, const TSyntaxHighlighter& Highlighter, syntax::TExportFormat Format,
                       const QString& Path, const QString& Title);

}  // namespace scrivona
