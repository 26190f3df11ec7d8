/*
 * Converts between the rtf::TDocument model and a QTextDocument in both directions. loadRtf reads
 * bytes into a model and TBuilder writes that model into the document. saveRtf uses TExtractor to
 * read the document back into a model and hands it to the writer. What Qt cannot hold natively is
 * kept on the document so it survives a load and save round trip: page setup as document
 * properties, and list starts, picture pixel sizes and packed borders as user properties on
 * formats. The document stores pictures as resources named "rtfimage:N", where N is their index in
 * the model.
 */
#include "wordproc/rtfqt/RtfTextDocument.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QVariant>
#include <map>

#include "wordproc/rtf/RtfReader.h"
#include "wordproc/rtf/RtfWriter.h"

namespace scrivona {

namespace {

// The order matches the field arrays in pageSetupOf and setPageSetup. The seventh entry holds the
// landscape flag.
constexpr const char* kPageProperty[] = {"rtfPageWidth", "rtfPageHeight",   "rtfLeftMargin",   "rtfRightMargin",
                                         "rtfTopMargin", "rtfBottomMargin", "rtfPageLandscape"};
// A list's first number (QTextListFormat of this Qt has none of its own).
constexpr int kListStartProperty = QTextFormat::UserProperty + 1;
// The picture's size in pixels as the RTF gave it.
constexpr int kImagePixelWidthProperty = QTextFormat::UserProperty + 2;
// The builder sets these properties and ImageIndex reads them back, so a picture keeps its
// original pixel size when saved.
constexpr int kImagePixelHeightProperty = QTextFormat::UserProperty + 3;

// The four sides of a paragraph's or cell's borders (top, left, bottom, right).
constexpr int kBorderProperty = QTextFormat::UserProperty + 10;

// Bit layout: style in bits 0 to 7, width in bits 8 to 19 and space in bits 20 to 31, each clamped
// to 0 to 4095, then colour plus one from bit 32. A colour field of 0 means automatic, so black,
// stored as 1, stays distinct. An unset side packs to 0.
qlonglong packBorder(const rtf::TBorder& b) {
    if (!b.IsSet()) return 0;
    const qlonglong color = b.Color == rtf::kAutoColor ? 0 : (qlonglong(b.Color) & 0xFFFFFF) + 1;
    return qlonglong(b.Style) | qlonglong(std::clamp(b.Width, 0, 4095)) << 8 |
           qlonglong(std::clamp(b.Space, 0, 4095)) << 20 | color << 32;
}

// A style byte of 0, which is what packBorder writes for an unset side, or a value past Dashed
// yields a default border. The colour mask is 25 bits wide because white, 0xFFFFFF, is stored as
// 0x1000000.
rtf::TBorder unpackBorder(qlonglong v) {
    rtf::TBorder b;
    const int style = int(v & 0xFF);
    if (style <= 0 || style > int(rtf::TBorderStyle::Dashed)) return b;
    b.Style = rtf::TBorderStyle(style);
    b.Width = int(v >> 8 & 0xFFF);
    b.Space = int(v >> 20 & 0xFFF);
    const qlonglong color = v >> 32 & 0x1FFFFFF;
    b.Color = color == 0 ? rtf::kAutoColor : std::int32_t(color - 1);
    return b;
}

QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string toUtf8(const QString& s) {
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// The int is read as 0xRRGGBB; for example, 0x336699 gives red 0x33, green 0x66 and blue 0x99.
QColor toColor(std::int32_t rgb) { return QColor((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

// Bullets cycle with the nesting level: level 0 is a disc, 1 a circle, 2 a square, and 3 a disc
// again.
QTextListFormat::Style listStyle(rtf::TNumberStyle style, int level) {
    switch (style) {
        case rtf::TNumberStyle::Bullet: {
            static const QTextListFormat::Style bullets[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                             QTextListFormat::ListSquare};
            return bullets[level % 3];
        }
        case rtf::TNumberStyle::Decimal: return QTextListFormat::ListDecimal;
        case rtf::TNumberStyle::UpperRoman: return QTextListFormat::ListUpperRoman;
        case rtf::TNumberStyle::LowerRoman: return QTextListFormat::ListLowerRoman;
        case rtf::TNumberStyle::UpperLetter: return QTextListFormat::ListUpperAlpha;
        case rtf::TNumberStyle::LowerLetter: return QTextListFormat::ListLowerAlpha;
        case rtf::TNumberStyle::None: return QTextListFormat::ListStyleUndefined;
    }
    return QTextListFormat::ListDisc;
}

// Thick borders are drawn as solid lines; their extra width comes from the width setCellBorders
// sets.
QTextFrameFormat::BorderStyle qtBorderStyle(rtf::TBorderStyle style) {
    switch (style) {
        case rtf::TBorderStyle::None: return QTextFrameFormat::BorderStyle_None;
        case rtf::TBorderStyle::Single:
        case rtf::TBorderStyle::Thick: return QTextFrameFormat::BorderStyle_Solid;
        case rtf::TBorderStyle::Double: return QTextFrameFormat::BorderStyle_Double;
        case rtf::TBorderStyle::Dotted: return QTextFrameFormat::BorderStyle_Dotted;
        case rtf::TBorderStyle::Dashed: return QTextFrameFormat::BorderStyle_Dashed;
    }
    return QTextFrameFormat::BorderStyle_Solid;
}

// Every other Qt style, including the disc, circle and square that listStyle gives bullets, maps
// back to Bullet.
rtf::TNumberStyle numberStyle(QTextListFormat::Style style) {
    switch (style) {
        case QTextListFormat::ListDecimal: return rtf::TNumberStyle::Decimal;
        case QTextListFormat::ListUpperRoman: return rtf::TNumberStyle::UpperRoman;
        case QTextListFormat::ListLowerRoman: return rtf::TNumberStyle::LowerRoman;
        case QTextListFormat::ListUpperAlpha: return rtf::TNumberStyle::UpperLetter;
        case QTextListFormat::ListLowerAlpha: return rtf::TNumberStyle::LowerLetter;
        case QTextListFormat::ListStyleUndefined: return rtf::TNumberStyle::None;
        default: return rtf::TNumberStyle::Bullet;
    }
}

// Writes a model into a QTextDocument through a single cursor, in block order. Top-level
// paragraphs and tables are appended one after another. Lists are tracked per list and level in
// lists_, so that items separated by other paragraphs can rejoin their QTextList.
class TBuilder {
public:
    TBuilder(const rtf::TDocument& model, QTextDocument& doc) : model_(model), doc_(doc), cursor_(&doc) {}

    // Sets the document defaults first: the model's font at 12 points, its default tab width, and
    // a list indent step of 720 twips. Every picture is then registered as a resource before any
    // paragraph refers to it by index.
    void Build() {
        QFont font(fromUtf8(model_.DefaultFont));
        font.setPointSizeF(12);
        doc_.setDefaultFont(font);
        QTextOption option = doc_.defaultTextOption();
        option.setTabStopDistance(twipsToPixels(model_.DefaultTabWidth));
        doc_.setDefaultTextOption(option);
        doc_.setIndentWidth(twipsToPixels(720) / 1.0);
        for (std::size_t i = 0; i < model_.Images.size(); ++i) {
            const std::string& bytes = model_.Images[i].Bytes;
            doc_.addResource(QTextDocument::ImageResource, ImageUrl(i),
                             QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        }
        // One edit block: the document scans its frames (tables) once at its
        // end, not after every table, which made loading quadratic.
        cursor_.beginEditBlock();
        for (const rtf::TBlock& block : model_.Blocks) {
            if (block.IsTable)
                Table(block.Table);
            else
                Paragraph(block.Paragraph, cursor_, true);
        }
        cursor_.endEditBlock();
    }

private:
    static QUrl ImageUrl(std::size_t i) { return QUrl(QStringLiteral("rtfimage:%1").arg(i)); }

    QTextCharFormat CharFormat(const rtf::TCharFormat& f) const {
        QTextCharFormat cf;
        if (!f.Font.empty()) cf.setFontFamilies(QStringList{fromUtf8(f.Font)});
        cf.setFontPointSize(f.HalfPoints / 2.0);
        if (f.Bold) cf.setFontWeight(QFont::Bold);
        if (f.Italic) cf.setFontItalic(true);
        if (f.Underline) cf.setFontUnderline(true);
        if (f.StrikeOut) cf.setFontStrikeOut(true);
        if (f.Vertical == rtf::TVerticalPosition::Superscript)
            cf.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (f.Vertical == rtf::TVerticalPosition::Subscript)
            cf.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (f.Color != rtf::kAutoColor) cf.setForeground(toColor(f.Color));
        if (f.Highlight != rtf::kAutoColor) cf.setBackground(toColor(f.Highlight));
        if (!f.Link.empty()) {
            cf.setAnchor(true);
            cf.setAnchorHref(fromUtf8(f.Link));
        }
        return cf;
    }

    QTextBlockFormat BlockFormat(const rtf::TParaFormat& f) const {
        QTextBlockFormat bf;
        switch (f.Alignment) {
            case rtf::TAlignment::Left: bf.setAlignment(Qt::AlignLeft); break;
            case rtf::TAlignment::Center: bf.setAlignment(Qt::AlignHCenter); break;
            case rtf::TAlignment::Right: bf.setAlignment(Qt::AlignRight); break;
            case rtf::TAlignment::Justify: bf.setAlignment(Qt::AlignJustify); break;
        }
        if (f.List < 0) {
            if (f.LeftIndent) bf.setLeftMargin(twipsToPixels(f.LeftIndent));
            if (f.FirstIndent) bf.setTextIndent(twipsToPixels(f.FirstIndent));
        }
        if (f.RightIndent) bf.setRightMargin(twipsToPixels(f.RightIndent));
        if (f.SpaceBefore) bf.setTopMargin(twipsToPixels(f.SpaceBefore));
        if (f.SpaceAfter) bf.setBottomMargin(twipsToPixels(f.SpaceAfter));
        const rtf::TLineSpacing& ls = f.LineSpacing;
        if (ls.Value > 0 && ls.Multiple)
            bf.setLineHeight(ls.Value * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (ls.Value > 0)
            bf.setLineHeight(twipsToPixels(ls.Value), QTextBlockFormat::MinimumHeight);
        else if (ls.Value < 0)
            bf.setLineHeight(twipsToPixels(-ls.Value), QTextBlockFormat::FixedHeight);
        if (!f.Tabs.empty()) {
            QList<QTextOption::Tab> tabs;
            for (const rtf::TTabStop& t : f.Tabs) {
                QTextOption::Tab tab;
                tab.position = twipsToPixels(t.Position);
                switch (t.Kind) {
                    case rtf::TTabStop::TKind::Left: tab.type = QTextOption::LeftTab; break;
                    case rtf::TTabStop::TKind::Center: tab.type = QTextOption::CenterTab; break;
                    case rtf::TTabStop::TKind::Right: tab.type = QTextOption::RightTab; break;
                    case rtf::TTabStop::TKind::Decimal:
                        tab.type = QTextOption::DelimiterTab;
                        tab.delimiter = QLatin1Char('.');
                        break;
                }
                tabs.append(tab);
            }
            bf.setTabPositions(tabs);
        }
        if (f.PageBreakBefore) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (f.Borders.Any()) setBorders(bf, f.Borders);
        return bf;
    }

    // Writes the paragraph into the cursor's block when `fresh`, else into a new block.
    void Paragraph(const rtf::TParagraph& p, QTextCursor& cursor, bool topLevel) {
        // Top-level paragraphs get a new block unless freshBlock_ says the current block is still
        // empty, which holds for the document's first block and the block after a table.
        // Paragraphs inside cells always format the cursor's current block; Table inserts the
        // blocks between them. The block's character format is taken from the first run, so an
        // empty paragraph keeps that run's font.
        const QTextBlockFormat bf = BlockFormat(p.Format);
        const QTextCharFormat blockChar = p.Runs.empty() ? QTextCharFormat() : CharFormat(p.Runs.front().Format);
        if (topLevel && !freshBlock_) {
            cursor.insertBlock(bf, blockChar);
        } else {
            cursor.setBlockFormat(bf);
            cursor.setBlockCharFormat(blockChar);
        }
        if (topLevel) freshBlock_ = false;
        for (const rtf::TRun& run : p.Runs) {
            const QTextCharFormat cf = CharFormat(run.Format);
            // A picture run inserts an image that refers to the resource registered in Build. Its
            // display size comes from the twip size, and the pixel size is kept in properties for
            // saving.
            if (run.Image >= 0) {
                const rtf::TImage& image = model_.Images[static_cast<std::size_t>(run.Image)];
                QTextImageFormat imf;
                imf.merge(cf);
                imf.setName(ImageUrl(static_cast<std::size_t>(run.Image)).toString());
                if (image.WidthTwips > 0) imf.setWidth(twipsToPixels(image.WidthTwips));
                if (image.HeightTwips > 0) imf.setHeight(twipsToPixels(image.HeightTwips));
                if (image.PixelWidth > 0) imf.setProperty(kImagePixelWidthProperty, image.PixelWidth);
                if (image.PixelHeight > 0) imf.setProperty(kImagePixelHeightProperty, image.PixelHeight);
                cursor.insertImage(imf);
                continue;
            }
            QString text = fromUtf8(run.Text);
            // The model's line-break character becomes Qt's line separator, so a line break stays
            // inside one block.
            text.replace(QLatin1Char(rtf::kLineBreak), QChar::LineSeparator);
            cursor.insertText(text, cf);
        }
        // Numbered lists are kept in lists_ across interruptions, so their numbering continues
        // when the same list and level resume. Only bullet lists start over.
        if (topLevel && p.Format.List != previousList_) {
            // A bulleted list interrupted by other paragraphs goes on as a new
            // QTextList: it looks the same, and a QTextList costs time in
            // proportion to its items for every item added.
            for (auto it = lists_.begin(); it != lists_.end();)
                it = it->second.Bullets ? lists_.erase(it) : std::next(it);
        }
        // previousList_ follows only top-level paragraphs; paragraphs inside cells neither
        // interrupt a list nor resume one.
        if (topLevel) previousList_ = p.Format.List;
        // A list index outside model_.Lists leaves the paragraph out of any list. A level missing
        // from the list falls back to a default TListLevel.
        if (p.Format.List >= 0 && static_cast<std::size_t>(p.Format.List) < model_.Lists.size()) {
            const auto key = std::make_pair(p.Format.List, p.Format.ListLevel);
            const rtf::TList& list = model_.Lists[static_cast<std::size_t>(p.Format.List)];
            const rtf::TListLevel level = static_cast<std::size_t>(p.Format.ListLevel) < list.Levels.size()
                                              ? list.Levels[static_cast<std::size_t>(p.Format.ListLevel)]
                                              : rtf::TListLevel{};
            auto it = lists_.find(key);
            if (it != lists_.end()) {
                it->second.List->add(cursor.block());
            } else {
                QTextListFormat lf;
                // Each list and level pair is its own QTextList. Its indent is the level plus one,
                // which is also where list paragraphs take their indent from instead of
                // LeftIndent.
                lf.setStyle(listStyle(level.Style, p.Format.ListLevel));
                lf.setIndent(p.Format.ListLevel + 1);
                // Only a start other than 1 is stored, so most lists carry no extra property.
                if (level.Start != 1) lf.setProperty(kListStartProperty, level.Start);
                // Lists with no numbering at all count as bullets too, because they number nothing
                // that would need to continue.
                const bool bullets = level.Style == rtf::TNumberStyle::Bullet || level.Style == rtf::TNumberStyle::None;
                lists_[key] = {cursor.createList(lf), bullets};
            }
        }
    }

    void Table(const rtf::TTable& table) {
        const int rows = static_cast<int>(table.Rows.size());
        const int columns = static_cast<int>(table.ColumnCount());
        // An empty table inserts nothing and leaves freshBlock_ as it was.
        if (rows == 0 || columns == 0) return;
        QTextTableFormat tf;
        tf.setCellPadding(2);
        tf.setCellSpacing(0);
        // The cells draw their own borders; the table has none of its own.
        tf.setBorder(0);
        tf.setBorderCollapse(true);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        // Column widths from the first row that has them all.
        QList<QTextLength> widths;
        // Widths are taken from the first row whose cell count equals ColumnCount. For example,
        // LeftEdge 0 and right edges 2000 and 5000 give widths of 2000 and 3000 twips, each at
        // least 15. If no row qualifies, widths stay empty and Qt sizes the columns itself.
        for (const rtf::TTableRow& row : table.Rows) {
            if (static_cast<int>(row.Cells.size()) != columns) continue;
            int left = row.LeftEdge;
            for (const rtf::TTableCell& cell : row.Cells) {
                widths.append(
                    QTextLength(QTextLength::FixedLength, twipsToPixels(std::max(cell.RightEdge - left, 15))));
                left = cell.RightEdge;
            }
            if (row.LeftEdge > 0) tf.setLeftMargin(twipsToPixels(row.LeftEdge));
            break;
        }
        if (!widths.isEmpty()) tf.setColumnWidthConstraints(widths);
        QTextTable* qtable = cursor_.insertTable(rows, columns, tf);
        for (int r = 0; r < rows; ++r) {
            const rtf::TTableRow& row = table.Rows[static_cast<std::size_t>(r)];
            // A row with fewer cells leaves its trailing cells empty, and cells beyond the column
            // count are dropped.
            for (int c = 0; c < static_cast<int>(row.Cells.size()) && c < columns; ++c) {
                QTextTableCell tableCell = qtable->cellAt(r, c);
                const rtf::TTableCell& source = row.Cells[static_cast<std::size_t>(c)];
                QTextCursor cell = tableCell.firstCursorPosition();
                const auto& paragraphs = source.Paragraphs;
                for (std::size_t i = 0; i < paragraphs.size(); ++i) {
                    if (i > 0) cell.insertBlock();
                    Paragraph(paragraphs[i], cell, false);
                }
                // After the content: the first paragraph's character format
                // is the cell's own, which it would overwrite.
                if (source.Borders.Any()) {
                    // The cell format is fetched again after the content is written, because
                    // writing that content changed it.
                    QTextTableCellFormat cf = qtable->cellAt(r, c).format().toTableCellFormat();
                    setCellBorders(cf, source.Borders);
                    qtable->cellAt(r, c).setFormat(cf);
                }
            }
        }
        // insertTable leaves an empty block after the table. The cursor moves there, and
        // freshBlock_ lets the next paragraph fill it rather than add another block.
        cursor_.movePosition(QTextCursor::End);
        freshBlock_ = true;  // the block after the table takes the next paragraph
    }

    const rtf::TDocument& model_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    // Starts true because the document, cleared before building, holds one empty block.
    bool freshBlock_ = true;
    struct TOpenList {
        QTextList* List = nullptr;
        bool Bullets = false;
    };
    std::map<std::pair<int, int>, TOpenList> lists_;  // (list, level) -> the QTextList of its items
    // -1 means the previous top-level paragraph belonged to no list.
    int previousList_ = -1;
};

// Reads a QTextDocument back into a model for the RTF writer. It walks the frames, tables and
// blocks in document order. Along the way it maps each QTextList to a model list and each picture
// resource to a model image, and it converts pixels back to twips. Extract moves the model out, so
// it is meant to be called once per extractor.
class TExtractor {
public:
    explicit TExtractor(const QTextDocument& doc) : doc_(doc) {}

    rtf::TDocument Extract() {
        model_.Page = pageSetupOf(doc_);
        const QFont font = doc_.defaultFont();
        defaultFamily_ = font.family();
        // The default size in half-points: 11 points gives 22, while a font sized in pixels, which
        // has no point size, falls back to 24.
        defaultHalfPoints_ = font.pointSizeF() > 0 ? static_cast<int>(font.pointSizeF() * 2 + 0.5) : 24;
        model_.DefaultFont = toUtf8(defaultFamily_);
        const double tab = doc_.defaultTextOption().tabStopDistance();
        if (tab > 0) model_.DefaultTabWidth = pixelsToTwips(tab);
        // Must come after the default font is recorded, because CharFormat omits family and size
        // values that match it.
        Frame(doc_.rootFrame(), model_.Blocks);
        return std::move(model_);
    }

private:
    // Frames that are not tables are flattened: their blocks join the same list as the surrounding
    // text.
    void Frame(QTextFrame* frame, std::vector<rtf::TBlock>& blocks) {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(child))
                    Table(table, blocks);
                else
                    Frame(child, blocks);
            } else {
                rtf::TBlock block;
                Paragraph(it.currentBlock(), block.Paragraph);
                blocks.push_back(std::move(block));
            }
        }
    }

    void Table(QTextTable* table, std::vector<rtf::TBlock>& blocks) {
        rtf::TBlock block;
        block.IsTable = true;
        const QTextTableFormat tf = table->format();
        const int columns = table->columns();
        const rtf::TPageSetup& page = model_.Page;
        // Table widths are measured against the text width, that is the page width minus both
        // margins, and never less than 1440 twips.
        const int textWidth = std::max(1440, page.Width - page.LeftMargin - page.RightMargin);
        std::vector<int> edges;
        const QList<QTextLength> widths = tf.columnWidthConstraints();
        const int left = pixelsToTwips(tf.leftMargin());
        int edge = left;
        // Each column defaults to an equal share, and a fixed constraint or a percentage of the
        // text width overrides it. For example, with a text width of 9000, 3 columns and column 0
        // at 50%, the widths are 4500, 3000 and 3000, giving edges at 4500, 7500 and 10500 from a
        // left margin of 0.
        for (int c = 0; c < columns; ++c) {
            int w = textWidth / columns;
            if (c < widths.size()) {
                const QTextLength& l = widths[c];
                if (l.type() == QTextLength::FixedLength)
                    w = pixelsToTwips(l.rawValue());
                else if (l.type() == QTextLength::PercentageLength)
                    w = static_cast<int>(textWidth * l.rawValue() / 100);
            }
            edge += std::max(w, 15);
            edges.push_back(edge);
        }
        for (int r = 0; r < table->rows(); ++r) {
            rtf::TTableRow row;
            row.LeftEdge = left;
            for (int c = 0; c < columns; ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                rtf::TTableCell out;
                out.RightEdge = edges[static_cast<std::size_t>(c)];
                out.Borders = CellBorders(cell, tf);
                // cellAt returns the spanning cell for every position it covers. Covered positions
                // still get a cell with the right edge and borders, so each row keeps one cell per
                // column, but they get no content.
                if (cell.row() == r && cell.column() == c) {
                    // A spanned cell's content belongs to its first position only.
                    std::vector<rtf::TBlock> inner;
                    for (auto it = cell.begin(); !it.atEnd(); ++it) {
                        if (QTextFrame* child = it.currentFrame()) {
                            Frame(child, inner);  // nested tables become paragraphs
                        } else {
                            rtf::TBlock b;
                            Paragraph(it.currentBlock(), b.Paragraph);
                            inner.push_back(std::move(b));
                        }
                    }
                    // Paragraphs inside cells are written without list membership. Tables nested
                    // in frames within a cell have their paragraphs appended row by row, cell by
                    // cell.
                    for (rtf::TBlock& b : inner) {
                        if (!b.IsTable) {
                            b.Paragraph.Format.List = -1;
                            out.Paragraphs.push_back(std::move(b.Paragraph));
                            continue;
                        }
                        for (rtf::TTableRow& nestedRow : b.Table.Rows)
                            for (rtf::TTableCell& nestedCell : nestedRow.Cells)
                                for (rtf::TParagraph& p : nestedCell.Paragraphs) out.Paragraphs.push_back(std::move(p));
                    }
                }
                row.Cells.push_back(std::move(out));
            }
            block.Table.Rows.push_back(std::move(row));
        }
        blocks.push_back(std::move(block));
    }

    // A cell's borders: those the document keeps, or else what Qt draws (a
    // table made in the editor or pasted has the table's border on every cell).
    static rtf::TBorders CellBorders(const QTextTableCell& cell, const QTextTableFormat& tf) {
        // Borders stored with the cell win. Otherwise the table's visible border is copied to all
        // four sides as a single line at least 1 twip wide. A border that is zero, has no style or
        // is fully transparent gives no borders.
        const QTextTableCellFormat cf = cell.format().toTableCellFormat();
        if (cf.hasProperty(kBorderProperty)) return bordersOf(cf);
        rtf::TBorders b;
        if (tf.border() <= 0 || tf.borderStyle() == QTextFrameFormat::BorderStyle_None ||
            tf.borderBrush().color().alpha() == 0)
            return b;
        rtf::TBorder side;
        side.Style = rtf::TBorderStyle::Single;
        side.Width = std::max(1, pixelsToTwips(tf.border()));
        b.Top = b.Left = b.Bottom = b.Right = side;
        return b;
    }

    rtf::TCharFormat CharFormat(const QTextCharFormat& cf) const {
        rtf::TCharFormat f;
        QString family;
        const QVariant families = cf.property(QTextFormat::FontFamilies);
        if (families.isValid()) {
            const QStringList list = families.toStringList();
            if (!list.isEmpty()) family = list.front();
        }
        // A family equal to the document default is left out, so the run inherits the default
        // font.
        if (!family.isEmpty() && family != defaultFamily_) f.Font = toUtf8(family);
        const double points = cf.fontPointSize();
        // For example, 10.5 points becomes 21 half-points, clamped to the range 2 to 3276. A run
        // with no size set, which reads as 0, gets the document default.
        f.HalfPoints = points > 0 ? std::clamp(static_cast<int>(points * 2 + 0.5), 2, 3276) : defaultHalfPoints_;
        // Any weight above Medium, DemiBold included, is written as bold.
        f.Bold = cf.fontWeight() > QFont::Medium;
        f.Italic = cf.fontItalic();
        f.Underline = cf.fontUnderline();
        f.StrikeOut = cf.fontStrikeOut();
        if (cf.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            f.Vertical = rtf::TVerticalPosition::Superscript;
        else if (cf.verticalAlignment() == QTextCharFormat::AlignSubScript)
            f.Vertical = rtf::TVerticalPosition::Subscript;
        // Colours are written only when the format sets a real brush; masking to 24 bits drops the
        // alpha.
        if (cf.hasProperty(QTextFormat::ForegroundBrush) && cf.foreground().style() != Qt::NoBrush)
            f.Color = static_cast<std::int32_t>(cf.foreground().color().rgb() & 0xFFFFFF);
        if (cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush)
            f.Highlight = static_cast<std::int32_t>(cf.background().color().rgb() & 0xFFFFFF);
        if (cf.isAnchor() && !cf.anchorHref().isEmpty()) f.Link = toUtf8(cf.anchorHref());
        return f;
    }

    // Resource names are cached, so a picture used several times is stored once. A resource that
    // cannot be decoded is cached as -1, and its runs are dropped from the paragraph.
    int ImageIndex(const QTextImageFormat& imf) {
        const QString name = imf.name();
        auto known = images_.find(name);
        if (known != images_.end()) return known->second;
        rtf::TImage image;
        const QVariant resource = doc_.resource(QTextDocument::ImageResource, QUrl(name));
        QByteArray bytes;
        if (resource.userType() == QMetaType::QByteArray) bytes = resource.toByteArray();
        // PNG and JPEG bytes, recognised by their signatures, are kept as they are. Anything else
        // is decoded and then re-encoded as PNG.
        const bool png = bytes.startsWith("\x89PNG\r\n\x1a\n");
        const bool jpeg = bytes.startsWith("\xFF\xD8\xFF");
        QImage decoded;
        if (png || jpeg) {
            image.Kind = png ? rtf::TImage::TKind::Png : rtf::TImage::TKind::Jpeg;
        } else {
            // Anything else (a QImage, a QPixmap, another format) is stored as PNG.
            if (resource.canConvert<QImage>()) decoded = resource.value<QImage>();
            if (decoded.isNull() && !bytes.isEmpty()) decoded.loadFromData(bytes);
            if (decoded.isNull()) return images_[name] = -1;
            bytes.clear();
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            decoded.save(&buffer, "PNG");
            image.Kind = rtf::TImage::TKind::Png;
        }
        image.Bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        image.PixelWidth = imf.property(kImagePixelWidthProperty).toInt();
        image.PixelHeight = imf.property(kImagePixelHeightProperty).toInt();
        // If the builder's pixel properties are missing, as for a picture pasted in the editor,
        // the decoded image's dimensions are used instead.
        if (image.PixelWidth <= 0 || image.PixelHeight <= 0) {
            if (decoded.isNull()) decoded.loadFromData(bytes);
            image.PixelWidth = decoded.width();
            image.PixelHeight = decoded.height();
        }
        // If the format has no display width, the picture is shown at 15 twips per pixel: for
        // example, 200 pixels gives 3000 twips.
        image.WidthTwips = imf.width() > 0 ? pixelsToTwips(imf.width()) : image.PixelWidth * 15;
        image.HeightTwips = imf.height() > 0 ? pixelsToTwips(imf.height()) : image.PixelHeight * 15;
        model_.Images.push_back(std::move(image));
        return images_[name] = static_cast<int>(model_.Images.size()) - 1;
    }

    void Paragraph(const QTextBlock& block, rtf::TParagraph& p) {
        const QTextBlockFormat bf = block.blockFormat();
        rtf::TParaFormat& f = p.Format;
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            f.Alignment = rtf::TAlignment::Center;
        else if (a & Qt::AlignJustify)
            f.Alignment = rtf::TAlignment::Justify;
        else if (a & Qt::AlignRight)
            f.Alignment = rtf::TAlignment::Right;
        // Qt's indent steps add 720 twips each; for example, an indent of 2 adds 1440 on top of
        // the margin.
        f.LeftIndent = pixelsToTwips(bf.leftMargin()) + bf.indent() * 720;
        f.RightIndent = pixelsToTwips(bf.rightMargin());
        f.FirstIndent = pixelsToTwips(bf.textIndent());
        // Negative spacing is clamped to 0.
        f.SpaceBefore = std::max(0, pixelsToTwips(bf.topMargin()));
        f.SpaceAfter = std::max(0, pixelsToTwips(bf.bottomMargin()));
        // This mirrors BlockFormat. A proportional height of 150 becomes 360 as a multiple, and
        // 100 stays unset, which means single spacing. A fixed height becomes a negative twip
        // value and a minimum height a positive one.
        switch (bf.lineHeightType()) {
            case QTextBlockFormat::ProportionalHeight:
                if (bf.lineHeight() != 100 && bf.lineHeight() > 0)
                    f.LineSpacing = {static_cast<int>(bf.lineHeight() * 2.4 + 0.5), true};
                break;
            case QTextBlockFormat::FixedHeight: f.LineSpacing = {-pixelsToTwips(bf.lineHeight()), false}; break;
            case QTextBlockFormat::MinimumHeight: f.LineSpacing = {pixelsToTwips(bf.lineHeight()), false}; break;
            default: break;
        }
        for (const QTextOption::Tab& tab : bf.tabPositions()) {
            rtf::TTabStop t;
            t.Position = pixelsToTwips(tab.position);
            switch (tab.type) {
                case QTextOption::LeftTab: t.Kind = rtf::TTabStop::TKind::Left; break;
                case QTextOption::CenterTab: t.Kind = rtf::TTabStop::TKind::Center; break;
                case QTextOption::RightTab: t.Kind = rtf::TTabStop::TKind::Right; break;
                case QTextOption::DelimiterTab: t.Kind = rtf::TTabStop::TKind::Decimal; break;
            }
            // Tab stops beyond rtf::kMaxTabStops are dropped.
            if (f.Tabs.size() < static_cast<std::size_t>(rtf::kMaxTabStops)) f.Tabs.push_back(t);
        }
        f.PageBreakBefore = bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        f.Borders = bordersOf(bf);
        if (QTextList* list = block.textList()) {
            const QTextListFormat lf = list->format();
            // The list level is the QTextList indent minus one, clamped to 0 to 8; for example,
            // indent 1 gives level 0.
            const int level = std::clamp(lf.indent() - 1, 0, 8);
            const rtf::TNumberStyle style = numberStyle(lf.style());
            // Each numbered QTextList becomes its own model list, with nine levels of which only
            // this level is filled in. Bullet QTextLists all share the first bullet list created.
            auto [it, fresh] = lists_.try_emplace(list, -1);
            if (fresh) {
                // Bulleted QTextLists all become one list: they number nothing.
                if (style == rtf::TNumberStyle::Bullet && bulletList_ >= 0) {
                    it->second = bulletList_;
                } else {
                    rtf::TList l;
                    l.Levels.resize(9);
                    const int start = lf.hasProperty(kListStartProperty) ? lf.intProperty(kListStartProperty) : 1;
                    l.Levels[static_cast<std::size_t>(level)] = {style, start};
                    model_.Lists.push_back(std::move(l));
                    it->second = static_cast<int>(model_.Lists.size()) - 1;
                    if (style == rtf::TNumberStyle::Bullet) bulletList_ = it->second;
                }
            }
            f.List = it->second;
            f.ListLevel = level;
            // The writer's list items indent by their level, as the editor shows them.
            f.LeftIndent += 720 * (level + 1);
            f.FirstIndent = -360;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat cf = fragment.charFormat();
            const QString text = fragment.text();
            // A fragment can hold several adjacent pictures that share a format. Each object
            // replacement character in it becomes one picture run.
            if (cf.isImageFormat()) {
                const int index = ImageIndex(cf.toImageFormat());
                if (index < 0) continue;
                rtf::TCharFormat format = CharFormat(cf);
                for (QChar ch : text) {
                    if (ch != QChar::ObjectReplacementCharacter) continue;
                    rtf::TRun run;
                    run.Format = format;
                    run.Image = index;
                    p.Runs.push_back(std::move(run));
                }
                continue;
            }
            QString clean;
            clean.reserve(text.size());
            // Line separators become the model's line-break character, and object replacement
            // characters that carry no picture are dropped.
            for (QChar ch : text) {
                if (ch == QChar::LineSeparator)
                    clean += QLatin1Char(rtf::kLineBreak);
                else if (ch != QChar::ObjectReplacementCharacter)
                    clean += ch;
            }
            if (clean.isEmpty()) continue;
            rtf::TCharFormat format = CharFormat(cf);
            // A text fragment whose format equals that of the previous text run is merged into it,
            // so format boundaries that change nothing do not split runs.
            if (!p.Runs.empty() && p.Runs.back().Image < 0 && p.Runs.back().Format == format) {
                p.Runs.back().Text += toUtf8(clean);
            } else {
                p.Runs.push_back(rtf::TRun{toUtf8(clean), std::move(format), -1});
            }
        }
    }

    const QTextDocument& doc_;
    rtf::TDocument model_;
    QString defaultFamily_;
    int defaultHalfPoints_ = 24;
    // Maps a QTextList to its model list index.
    std::map<const QTextList*, int> lists_;
    // Holds -1 until the first bullet list has been created.
    int bulletList_ = -1;
    // Maps a resource name to its model image index, or to -1 if it could not be decoded.
    std::map<QString, int> images_;
};

}  // namespace

rtf::TBorders bordersOf(const QTextFormat& format) {
    rtf::TBorders b;
    // A missing property, or a list that does not have exactly four entries, gives empty borders.
    if (!format.hasProperty(kBorderProperty)) return b;
    const QVariantList sides = format.property(kBorderProperty).toList();
    if (sides.size() != 4) return b;
    b.Top = unpackBorder(sides[0].toLongLong());
    b.Left = unpackBorder(sides[1].toLongLong());
    b.Bottom = unpackBorder(sides[2].toLongLong());
    b.Right = unpackBorder(sides[3].toLongLong());
    return b;
}

void setBorders(QTextFormat& format, const rtf::TBorders& borders) {
    // If no side is set, the property is removed rather than stored, so the format does not carry
    // an empty border list.
    if (!borders.Any()) {
        format.clearProperty(kBorderProperty);
        return;
    }
    format.setProperty(kBorderProperty, QVariantList{packBorder(borders.Top), packBorder(borders.Left),
                                                     packBorder(borders.Bottom), packBorder(borders.Right)});
}

// Stores the packed borders used for saving and also sets the properties Qt needs to draw each
// side.
void setCellBorders(QTextTableCellFormat& format, const rtf::TBorders& borders) {
    setBorders(format, borders);
    // What Qt draws: each side's width in document units, at least a hairline.
    const std::pair<const rtf::TBorder*, QTextFormat::Property> sides[] = {
        {&borders.Top, QTextFormat::TableCellTopBorder},
        {&borders.Left, QTextFormat::TableCellLeftBorder},
        {&borders.Bottom, QTextFormat::TableCellBottomBorder},
        {&borders.Right, QTextFormat::TableCellRightBorder}};
    for (const auto& [side, property] : sides) {
        const int p = int(property);
        // The style and brush properties follow each side's width property in Qt's order.
        const int styleProperty = p + (QTextFormat::TableCellTopBorderStyle - QTextFormat::TableCellTopBorder);
        const int brushProperty = p + (QTextFormat::TableCellTopBorderBrush - QTextFormat::TableCellTopBorder);
        // An unset side gets zero width and no style, so nothing from the table is drawn there.
        if (!side->IsSet()) {
            format.setProperty(p, 0.0);
            format.setProperty(styleProperty, int(QTextFrameFormat::BorderStyle_None));
            continue;
        }
        // Width is twips divided by 15, with a minimum of 1. For example, 30 twips gives 2. A
        // double border is tripled so both lines and the gap between them show, turning 15 twips
        // into 3.
        const double width = side->Width / 15.0 * (side->Style == rtf::TBorderStyle::Double ? 3 : 1);
        format.setProperty(p, std::max(1.0, width));
        format.setProperty(styleProperty, int(qtBorderStyle(side->Style)));
        format.setProperty(brushProperty,
                           QBrush(side->Color == rtf::kAutoColor ? QColor(Qt::black) : toColor(side->Color)));
    }
}

rtf::TPageSetup pageSetupOf(const QTextDocument& doc) {
    rtf::TPageSetup page;
    int* fields[] = {&page.Width,       &page.Height,    &page.LeftMargin,
                     &page.RightMargin, &page.TopMargin, &page.BottomMargin};
    // Properties that are missing, as on a document loaded from plain text, keep the TPageSetup
    // defaults.
    for (int i = 0; i < 6; ++i) {
        const QVariant v = doc.property(kPageProperty[i]);
        if (v.isValid()) *fields[i] = v.toInt();
    }
    // A missing landscape property reads as false.
    page.Landscape = doc.property(kPageProperty[6]).toBool();
    return page;
}

void setPageSetup(QTextDocument& doc, const rtf::TPageSetup& page) {
    const int fields[] = {page.Width,       page.Height,    page.LeftMargin,
                          page.RightMargin, page.TopMargin, page.BottomMargin};
    for (int i = 0; i < 6; ++i) doc.setProperty(kPageProperty[i], fields[i]);
    doc.setProperty(kPageProperty[6], page.Landscape);
}

void modelToTextDocument(const rtf::TDocument& model, QTextDocument& doc) {
    // The document is cleared and rebuilt with undo switched off, so loading leaves no undo step,
    // and it ends up marked unmodified.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    // The page setup is stored before building; pdfBytes and TExtractor read it back from these
    // properties.
    setPageSetup(doc, model.Page);
    TBuilder(model, doc).Build();
    doc.setUndoRedoEnabled(undo);
    doc.setModified(false);
}

rtf::TDocument textDocumentToModel(const QTextDocument& doc) { return TExtractor(doc).Extract(); }

bool loadRtf(QTextDocument& doc, const QByteArray& bytes, QString* error) {
    rtf::TDocument model;
    std::string message;
    // The document is changed only after the reader succeeds, so a failed read leaves it
    // untouched. error may be null when the caller does not need the message.
    if (!rtf::readRtf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), model, message)) {
        if (error) *error = QString::fromStdString(message);
        return false;
    }
    modelToTextDocument(model, doc);
    return true;
}

QByteArray saveRtf(const QTextDocument& doc) {
    const std::string rtf = rtf::writeRtf(textDocumentToModel(doc));
    return QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size()));
}

}  // namespace scrivona
