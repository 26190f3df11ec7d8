/*
 * Colours the blocks of a QTextDocument from a compiled syntax scheme and a style table. SetScheme
 * and SetStyles both rebuild a per-class format table and then highlight the whole document again.
 * BuildFormats pairs each of the scheme's class names with a style record by name, ignoring case,
 * and marks as plain any class whose look matches tnone's. highlightBlock runs the scheme over the
 * block's UTF-8 bytes, starting from the previous block's state. It maps the byte spans to UTF-16
 * positions and stores the end state, so Qt goes on to the next block only when that state
 * changed. ExportHighlighted hands the text, styles and scheme to the engine's exporter and writes
 * the result through QSaveFile.
 */
#include "editor/syntaxui/SyntaxHighlighter.h"

#include <QColor>
#include <QFont>
#include <QSaveFile>
#include <QTextDocument>

namespace scrivona {

namespace {

// ResolveColor runs first; its result is then read with red in the low byte, green in the next and
// blue in the third, so 255 gives pure red and 0x80 gives QColor(0x80, 0, 0).
QColor toQColor(std::int32_t color) {
    const std::int32_t c = syscolor::ResolveColor(color);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

TSyntaxHighlighter::TSyntaxHighlighter(QTextDocument* Document)
    : QSyntaxHighlighter(Document), FStyles(DefaultStyleTable()) {}

void TSyntaxHighlighter::SetScheme(std::shared_ptr<const syntax::TSyntaxScheme> Scheme) {
    FScheme = std::move(Scheme);
    BuildFormats();
    rehighlight();
}

void TSyntaxHighlighter::SetStyles(const std::vector<TStyleRecord>& Styles) {
    FStyles = Styles;
    BuildFormats();
    rehighlight();
}

void TSyntaxHighlighter::BuildFormats() {
    // Both vectors are indexed by the scheme's class numbers, so they are emptied and refilled
    // together; without a scheme they stay empty and highlightBlock never reads them.
    FFormats.clear();
    FPlain.clear();
    if (!FScheme) return;
    const TStyleRecord* none = nullptr;
    // There is no break, so when several records are named tnone in any case, the last one is the
    // reference.
    for (const TStyleRecord& r : FStyles)
        if (QString::fromStdString(r.Name).compare(QStringLiteral("tnone"), Qt::CaseInsensitive) == 0) none = &r;
    for (const std::string& cls : FScheme->ClassNames()) {
        const TStyleRecord* style = nullptr;
        // As with tnone, the last record whose name matches the class without case wins; a class
        // with no record keeps an empty format and stays plain.
        for (const TStyleRecord& r : FStyles)
            if (QString::fromStdString(r.Name).compare(QString::fromStdString(cls), Qt::CaseInsensitive) == 0)
                style = &r;
        QTextCharFormat f;
        bool plain = true;
        if (style) {
            // Colours equal to the plain text's are left to the editor, so
            // its palette (a dark theme) shows through.
            if (!none || style->Color != none->Color) {
                f.setForeground(toQColor(style->Color));
                plain = false;
            }
            // A BkColor of -1 sets no background at all, whatever tnone's background is.
            if (style->BkColor != -1 && (!none || style->BkColor != none->BkColor)) {
                f.setBackground(toQColor(style->BkColor));
                plain = false;
            }
            if (style->FontStyles & fsBold) f.setFontWeight(QFont::Bold);
            if (style->FontStyles & fsItalic) f.setFontItalic(true);
            if (style->FontStyles & fsUnderline) f.setFontUnderline(true);
            if (style->FontStyles & fsStrikeOut) f.setFontStrikeOut(true);
            // If any of the low four bits of FontStyles is set, the class is not plain, even when
            // its colours match tnone's.
            if (style->FontStyles & 0x0F) plain = false;
        }
        FFormats.push_back(f);
        FPlain.push_back(plain);
    }
}

void TSyntaxHighlighter::highlightBlock(const QString& Text) {
    // This counts every call, including calls made without a scheme, which is what
    // HighlightedBlocks reports.
    ++FHighlighted;
    if (!FScheme) {
        // With -1 stored in every block, the document stays uncoloured, and a later SetScheme
        // highlights it again from the start.
        setCurrentBlockState(-1);
        return;
    }
    const QByteArray utf8 = Text.toUtf8();
    // UTF-16 position of every UTF-8 byte: spans come in bytes.
    FOffsets.resize(static_cast<std::size_t>(utf8.size()) + 1);
    int u16 = 0;
    for (int i = 0; i < utf8.size(); ++i) {
        FOffsets[static_cast<std::size_t>(i)] = u16;
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Only lead bytes advance the count, and a four-byte lead (0xF0 and up) advances it by two
        // for a surrogate pair. For "é𝄞 if", the bytes of "é" get 0 and 1, the three trailing
        // bytes of "𝄞" get 3, and "i" gets 4. Each trailing byte takes the position of the
        // following character.
        if ((c & 0xC0) != 0x80) u16 += c >= 0xF0 ? 2 : 1;
    }
    // The extra last entry lets a span that ends at the end of the line map to the QString's
    // length.
    FOffsets[static_cast<std::size_t>(utf8.size())] = static_cast<int>(Text.size());
    // previousBlockState() is -1 for the first block, and HighlightLine treats negative states as
    // the initial one.
    const int end = FScheme->HighlightLine(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                                           previousBlockState(), FSpans);
    for (const syntax::TSpan& s : FSpans) {
        // Plain classes get no format, so the editor's own palette shows through for them.
        if (s.Class >= FFormats.size() || FPlain[s.Class]) continue;
        const int from = FOffsets[s.Start];
        const int to = FOffsets[s.Start + s.Length];
        // A span that covers only trailing bytes maps to an empty range and is skipped.
        if (to > from) setFormat(from, to - from, FFormats[s.Class]);
    }
    // Qt compares this with the state stored before; only a difference makes it highlight the next
    // block too.
    setCurrentBlockState(end);
}

bool ExportHighlighted(const QString& Text, const TSyntaxHighlighter& Highlighter, syntax::TExportFormat Format,
                       const QString& Path, const QString& Title) {
    const QByteArray utf8 = Text.toUtf8();
    const std::string out = syntax::TSyntaxExporter::ExportText(
        Format, Highlighter.Styles(), Highlighter.Scheme(),
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), Title.toStdString());
    // QSaveFile writes to a temporary file and replaces Path only on commit, so a failed open or
    // short write leaves any existing file untouched.
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(out.data(), static_cast<qint64>(out.size())) != static_cast<qint64>(out.size())) return false;
    return file.commit();
}

}  // namespace scrivona
