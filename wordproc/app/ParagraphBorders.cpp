/*
 * Draws the paragraph borders that Qt's layout leaves out, and reads and writes the borders kept
 * in block and table-cell formats. PaintParagraphBorders walks the blocks from just above the clip
 * area to below it. It joins neighbours with equal borders into one box and draws each set side
 * through DrawSide, with twips scaled to the layout's paint device. The setters wrap their changes
 * in one edit block, so a border change undoes in one step.
 */
#include "wordproc/app/ParagraphBorders.h"

#include "wordproc/rtfqt/RtfTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace scrivona {

namespace {

// An automatic colour draws black; any other value is unpacked with red in bits 16 to 23, green in
// 8 to 15 and blue in 0 to 7, so 0x102030 gives (16, 32, 48).
QColor ColorOf(const rtf::TBorder& side) {
    if (side.Color == rtf::kAutoColor) return Qt::black;
    return QColor((side.Color >> 16) & 255, (side.Color >> 8) & 255, side.Color & 255);
}

// One side from `from` to `to`; `inward` points towards the text (a double
// line's second stroke goes that way, so that it stays off the neighbours).
void DrawSide(QPainter& painter, const rtf::TBorder& side, double perTwip, QPointF from, QPointF to, QPointF inward) {
    // Twips become device pixels, never under one: at 96 dpi perTwip is 96/1440, so a 15-twip side
    // is 1.0 pixel and a 30-twip side 2.0, doubled again for Thick.
    double width = std::max(1.0, side.Width * perTwip);
    if (side.Style == rtf::TBorderStyle::Thick) width *= 2;
    QPen pen(ColorOf(side), width, Qt::SolidLine, Qt::FlatCap);
    if (side.Style == rtf::TBorderStyle::Dotted) pen.setStyle(Qt::DotLine);
    if (side.Style == rtf::TBorderStyle::Dashed) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(from, to);
    // The second stroke lies two widths further in; with flat, centred pens that leaves a gap of
    // one width between the strokes.
    if (side.Style == rtf::TBorderStyle::Double) {
        const QPointF shift = inward * (width * 2);
        painter.drawLine(from + shift, to + shift);
    }
}

}  // namespace

void PaintParagraphBorders(QPainter& painter, const QTextDocument& doc, const QRectF& clip) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const QPaintDevice* device = layout->paintDevice();
    // Without a paint device 96 dpi is assumed; a 600 dpi printer gives 600/1440 pixels per twip.
    const double perTwip = (device ? device->logicalDpiY() : 96) / 1440.0;
    // Start at the paragraph at the top of the area (and one before it, whose
    // box may reach into it); stop below the area.
    const int at = layout->hitTest(clip.topLeft(), Qt::FuzzyHit);
    // A negative hit (nothing found) is clamped to the document's first block.
    QTextBlock block = doc.findBlock(std::max(0, at));
    if (block.previous().isValid()) block = block.previous();
    painter.save();
    for (; block.isValid(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        // Blocks are laid out top to bottom, so the first one starting below the area ends the
        // walk.
        if (rect.top() > clip.bottom()) break;
        const rtf::TBorders borders = bordersOf(block.blockFormat());
        if (!borders.Any()) continue;
        const QTextBlock previous = block.previous(), next = block.next();
        // A box is shared only with neighbours whose borders compare equal; any difference starts
        // a new box.
        const bool joinPrevious = previous.isValid() && bordersOf(previous.blockFormat()) == borders;
        const bool joinNext = next.isValid() && bordersOf(next.blockFormat()) == borders;
        // Spacing counts only for sides that are set.
        const auto space = [&](const rtf::TBorder& side) { return side.IsSet() ? side.Space * perTwip : 0.0; };
        const double left = rect.left() - space(borders.Left);
        const double right = rect.right() + space(borders.Right);
        // The spacing goes outside the text, but not into the lines of the
        // paragraphs around.
        double top = joinPrevious ? rect.top() : rect.top() - space(borders.Top);
        // The top spacing stops at the previous paragraph's bottom: with a text top of 100, a
        // spacing of 4 and a previous bottom of 98, the line is drawn at 98.
        if (!joinPrevious && previous.isValid()) top = std::max(top, layout->blockBoundingRect(previous).bottom());
        // A shared box runs on to the next paragraph's top.
        double bottom = joinNext ? std::max(rect.bottom(), layout->blockBoundingRect(next).top())
                                 : rect.bottom() + space(borders.Bottom);
        // Likewise the bottom spacing stops at the next paragraph's top.
        if (!joinNext && next.isValid()) bottom = std::min(bottom, layout->blockBoundingRect(next).top());
        // Top and bottom lines are drawn only at the ends of a shared box; the left and right
        // sides are drawn on every paragraph of it and meet across the gaps.
        if (borders.Top.IsSet() && !joinPrevious)
            DrawSide(painter, borders.Top, perTwip, {left, top}, {right, top}, {0, 1});
        if (borders.Bottom.IsSet() && !joinNext)
            DrawSide(painter, borders.Bottom, perTwip, {left, bottom}, {right, bottom}, {0, -1});
        if (borders.Left.IsSet()) DrawSide(painter, borders.Left, perTwip, {left, top}, {left, bottom}, {1, 0});
        if (borders.Right.IsSet()) DrawSide(painter, borders.Right, perTwip, {right, top}, {right, bottom}, {-1, 0});
    }
    // Restores the painter's pen, changed by DrawSide.
    painter.restore();
}

rtf::TBorders ParagraphBordersAt(const QTextCursor& cursor) { return bordersOf(cursor.blockFormat()); }

// Runs from the block holding the selection's start to the block holding its end, both included;
// without a selection the two are the same block.
void SetParagraphBorders(QTextCursor cursor, const rtf::TBorders& borders) {
    QTextDocument* doc = cursor.document();
    QTextBlock block = doc->findBlock(cursor.selectionStart());
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    cursor.beginEditBlock();
    while (block.isValid()) {
        // Each block's own format is read, given the borders and set back, so each block keeps its
        // other properties.
        QTextBlockFormat format = block.blockFormat();
        setBorders(format, borders);
        QTextCursor(block).setBlockFormat(format);
        // The last block ends the loop; the validity check stops it at the document's end.
        if (block == last) break;
        block = block.next();
    }
    cursor.endEditBlock();
}

rtf::TBorders CellBordersAt(const QTextCursor& cursor) {
    QTextTable* table = cursor.currentTable();
    // Outside a table the answer is an empty set of borders.
    if (!table) return {};
    return bordersOf(table->cellAt(cursor).format());
}

bool SetTableBorders(QTextCursor cursor, const rtf::TBorders& borders) {
    QTextTable* table = cursor.currentTable();
    if (!table) return false;
    cursor.beginEditBlock();
    // The cells draw the borders; the table's own would be drawn beside them.
    QTextTableFormat format = table->format();
    format.setBorderCollapse(true);
    format.setBorder(0);
    table->setFormat(format);
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < table->columns(); ++c) {
            QTextTableCell cell = table->cellAt(r, c);
            // A spanned cell is found at every position it covers; only its top-left position is
            // formatted, so each cell is set once.
            if (cell.row() != r || cell.column() != c) continue;  // spanned
            QTextTableCellFormat cf = cell.format().toTableCellFormat();
            setCellBorders(cf, borders);
            cell.setFormat(cf);
        }
    cursor.endEditBlock();
    return true;
}

}  // namespace scrivona
