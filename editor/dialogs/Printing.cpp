/*
 * Lays out an editor's document, or its selected text, as printed pages and draws them on a
 * printer or any other paint device. Layout measures the font for the device, splits each text
 * block into layout lines and fills pages with pieces that record which characters and which lines
 * of a block each page holds. Paint lays each piece out again and draws only the lines recorded
 * for that page, so Layout must run first, on the same device. Print joins the two with the
 * printer's page range and the progress hook, and PrintDocument supplies the shared settings and
 * the installed hook.
 */
#include "editor/dialogs/Printing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "editor/dialogs/PrintDialogs.h"

namespace scrivona {

// A function-local static, so every caller gets the same settings object, created on first use.
TPrintSettings& SharedPrintSettings() {
    static TPrintSettings settings;
    return settings;
}

// The default hook forwards start, end and progress calls to TfrmPrintProgress::Progress; because
// a reference is returned, callers can assign another hook.
TPrintProgressHook& PrintProgressHook() {
    static TPrintProgressHook hook = [](int kind, int page, int count) {
        return TfrmPrintProgress::Progress(kind, page, count);
    };
    return hook;
}

// The settings are copied, so later changes to the shared settings do not reach these pages. The
// selection bounds are taken only when the scope is the selected text and a selection exists;
// otherwise they stay -1 and Layout takes the whole document.
TDocumentPages::TDocumentPages(const QPlainTextEdit* editor, const TPrintSettings& settings)
    : editor_(editor), settings_(settings), font_(editor->document()->defaultFont()) {
    const QTextCursor c = editor->textCursor();
    if (settings.Scope == TPrintSettings::SelectedText && c.hasSelection()) {
        selStart_ = c.selectionStart();
        selEnd_ = c.selectionEnd();
    }
}

// Lays out characters [from, to) of the block with the font bound to the current device, so that
// widths match the device and not the screen. Format ranges of the block's own layout are clipped
// to that span and shifted to start at 0: a range starting at 3 with length 7, with from 5 and to
// 8, becomes start 0, length 3.
void TDocumentPages::LayoutText(QTextLayout& layout, const QTextBlock& block, int from, int to, qreal width) const {
    const bool wrap = settings_.Has(TPrintSettings::WrapLines);
    layout.setFont(QFont(font_, device_));
    layout.setText(block.text().mid(from, to - from));
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // Tab stops are given in screen pixels; the layout scales them to the device.
    option.setTabStopDistance(editor_->tabStopDistance());
    layout.setTextOption(option);
    if (settings_.Has(TPrintSettings::SyntaxPrint) && block.layout()) {
        QList<QTextLayout::FormatRange> ranges;
        for (QTextLayout::FormatRange r : block.layout()->formats()) {
            const int s = std::max(r.start, from), e = std::min(r.start + r.length, to);
            if (s >= e) continue;
            r.start = s - from;
            r.length = e - s;
            // Only the highlighting's colours and styles; spelling marks stay on screen.
            r.format.setUnderlineStyle(QTextCharFormat::NoUnderline);
            // Without colour printing only the colours are dropped; the rest of each format stays.
            if (!settings_.Has(TPrintSettings::ColorPrint)) {
                r.format.clearForeground();
                r.format.clearBackground();
            }
            ranges << r;
        }
        layout.setFormats(ranges);
    }
    layout.beginLayout();
    // Without wrapping, each line gets a width so large that the whole text stays on one line.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(wrap ? width : 1e6);  // QTextLine keeps widths in 26.6 fixed point
    layout.endLayout();
}

// Each call starts afresh and records the device for Paint. A header or page numbers reserve two
// line heights at the top of each page.
void TDocumentPages::Layout(QPaintDevice* device, const QRectF& page) {
    device_ = device;
    pages_.clear();
    const QFontMetricsF fm(font_, device);
    lineHeight_ = fm.lineSpacing();
    headerHeight_ =
        (settings_.Has(TPrintSettings::Header) || settings_.Has(TPrintSettings::PageNumbers)) ? 2 * lineHeight_ : 0;
    const QTextDocument* doc = editor_->document();
    // The gutter fits at least four digits plus two more: a document with 123456 blocks gets room
    // for eight zeros.
    const int digits = std::max(4, static_cast<int>(QString::number(doc->blockCount()).size()));
    gutter_ =
        settings_.Has(TPrintSettings::LineNumbers) ? fm.horizontalAdvance(QString(digits + 2, QLatin1Char('0'))) : 0;
    // Indent is in points, 72 to the inch: 18 points at 600 dpi gives 150 device pixels.
    indent_ = settings_.Indent * device->logicalDpiX() / 72.0;
    // The text width is kept at least four 'M' wide, so a narrow page or a large indent cannot
    // give a zero or negative wrap width.
    const qreal width = std::max<qreal>(fm.horizontalAdvance(QLatin1Char('M')) * 4, page.width() - gutter_ - indent_);
    const int perPage = std::max(1, static_cast<int>(std::floor((page.height() - headerHeight_) / lineHeight_)));

    perPage_ = perPage;
    const int begin = selStart_ >= 0 ? selStart_ : 0;
    // The whole document ends before the final paragraph separator that characterCount counts.
    const int end = selStart_ >= 0 ? selEnd_ : doc->characterCount() - 1;
    int room = 0;
    const QTextBlock last = doc->findBlock(end);
    for (QTextBlock block = doc->findBlock(begin); block.isValid(); block = block.next()) {
        // from and to clip the first and last block to the selection; blocks in between are taken
        // whole.
        const int from = std::max(0, begin - block.position());
        const int to = std::min(block.length() - 1, end - block.position());
        QTextLayout layout;
        LayoutText(layout, block, from, std::max(from, to), width);
        // An empty block still takes one printed line.
        int lines = std::max(1, layout.lineCount());
        int first = 0;
        while (lines > 0) {
            if (room == 0) {
                pages_.emplace_back();
                room = perPage;
            }
            const int take = std::min(lines, room);
            pages_.back().Pieces.push_back({block.blockNumber(), from, std::max(from, to), first, take});
            first += take;
            lines -= take;
            room -= take;
        }
        // Stops at the block holding the end, so no text after the selection is laid out.
        if (block == last) break;
    }
    // An empty document still has one page.
    if (pages_.empty()) pages_.emplace_back();
}

// Draws the header line, then the page's pieces line by line from the top of the text area. Each
// line is moved up by its own y in the layout so that it lands at the running y.
void TDocumentPages::Paint(QPainter& painter, int index, const QRectF& page) const {
    if (index < 0 || index >= PageCount()) return;
    painter.save();
    painter.setPen(Qt::black);
    const QFont deviceFont(font_, device_);
    painter.setFont(deviceFont);
    if (headerHeight_ > 0) {
        const QRectF head(page.left(), page.top(), page.width(), lineHeight_);
        // The header text is elided from the left to three quarters of the page width, leaving the
        // right part of the line for the page number.
        if (settings_.Has(TPrintSettings::Header))
            painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter,
                             QFontMetricsF(deviceFont, device_)
                                 .elidedText(settings_.HeaderText, Qt::ElideLeft, page.width() * 0.75));
        if (settings_.Has(TPrintSettings::PageNumbers))
            painter.drawText(head, Qt::AlignRight | Qt::AlignVCenter,
                             QCoreApplication::translate("TDocumentPages", "Page %1").arg(index + 1));
    }
    const QTextDocument* doc = editor_->document();
    const qreal width = std::max<qreal>(1, page.width() - gutter_ - indent_);
    qreal y = page.top() + headerHeight_;
    for (const TLinePiece& piece : pages_[index].Pieces) {
        const QTextBlock block = doc->findBlockByNumber(piece.Block);
        QTextLayout layout;
        LayoutText(layout, block, piece.From, piece.To, width);
        for (int i = piece.FirstLine; i < piece.FirstLine + piece.LineCount; ++i) {
            // The number is drawn only beside a block's first layout line, so wrapped continuation
            // lines, also those on a following page, get none.
            if (gutter_ > 0 && i == 0)
                painter.drawText(QRectF(page.left(), y, gutter_ - lineHeight_ / 2, lineHeight_),
                                 Qt::AlignRight | Qt::AlignVCenter, QString::number(piece.Block + 1));
            // A recorded line that this layout does not have is not drawn but still takes its
            // height.
            if (i < layout.lineCount()) {
                const QTextLine line = layout.lineAt(i);
                line.draw(&painter, QPointF(page.left() + gutter_ + indent_, y - line.y()));
            }
            y += lineHeight_;
        }
    }
    painter.restore();
}

// A failed start throws instead of returning false, which means only that printing was cancelled.
bool TDocumentPages::Print(QPrinter* printer, const TPrintProgressHook& hook) {
    QPainter painter;
    if (!painter.begin(printer))
        throw std::runtime_error(
            QCoreApplication::translate("TDocumentPages", "The printer could not be started.").toStdString());
    const QRectF page(QPointF(0, 0), printer->pageRect(QPrinter::DevicePixel).size());
    Layout(printer, page);
    int first = 1, last = PageCount();
    // A positive fromPage means a range was chosen; both ends are clamped to the pages that exist,
    // so 3 to 99 on a 5-page layout prints pages 3 to 5, and a toPage of 0 means up to the last
    // page.
    if (printer->fromPage() > 0) {
        first = std::clamp(printer->fromPage(), 1, PageCount());
        last = std::clamp(printer->toPage() > 0 ? printer->toPage() : PageCount(), first, PageCount());
    }
    const bool progress = settings_.Has(TPrintSettings::ShowProgress) && hook;
    if (progress) hook(0, 0, 0);
    bool finished = true;
    for (int p = first; p <= last; ++p) {
        // The hook gets the page number from 1 and the total page count, not the size of the
        // range; a false answer aborts the print job.
        if (progress && !hook(2, p, PageCount())) {
            printer->abort();
            finished = false;
            break;
        }
        // Each page after the first printed one starts a new sheet.
        if (p > first) printer->newPage();
        Paint(painter, p - 1, page);
    }
    if (finished) painter.end();
    // The end call is made after cancelling too, so the hook sees the end in both cases.
    if (progress) hook(1, 0, 0);
    return finished;
}

// Each call builds a fresh page layout from the shared settings.
bool PrintDocument(const QPlainTextEdit* editor, QPrinter* printer) {
    TDocumentPages pages(editor, SharedPrintSettings());
    return pages.Print(printer, PrintProgressHook());
}

}  // namespace scrivona
