// Printing a document: the shared print settings, the page layout that the
// printer and the preview both draw (highlighting colours, header, page
// numbers, line numbers, wrapping), and the print progress hook.
#pragma once

#include <QFont>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace scrivona {

struct TPrintSettings {
    enum TOption : unsigned {
        LineNumbers = 1u << 0,
        WrapLines = 1u << 1,
        ColorPrint = 1u << 2,
        Header = 1u << 3,
        PageNumbers = 1u << 4,
        PrinterFont = 1u << 5,
        SyntaxPrint = 1u << 6,
        ShowProgress = 1u << 7,
    };
    enum TScope { WholeDocument = 0, SelectedText = 1 };

    unsigned Options = WrapLines | ColorPrint | Header | PageNumbers | SyntaxPrint | ShowProgress;
    int Scope = WholeDocument;
    QString HeaderText;
    int Indent = 0;  // left indent of the text, in points

    bool Has(TOption o) const { return (Options & o) != 0; }
    void Set(TOption o, bool on) { Options = on ? (Options | o) : (Options & ~unsigned(o)); }
};

// The one object all documents share (not stored).
TPrintSettings& SharedPrintSettings();

// Called with a kind (0 start, 1 end, 2 progress) and, for progress, the
// page (from 1) and the page count; answers whether printing may go on.
using TPrintProgressHook = std::function<bool(int kind, int page, int count)>;
// The hook the print progress window installs; tests may replace it.
TPrintProgressHook& PrintProgressHook();

// The pages of a document (or its selection) laid out for one paint device.
class TDocumentPages {
public:
    // `editor`'s text, font and highlighting as they are now.
    TDocumentPages(const QPlainTextEdit* editor, const TPrintSettings& settings);

    // Lays the pages out for `device` (a printer, or an image for tests) with
    // `page` the printable rectangle in device pixels.
    void Layout(QPaintDevice* device, const QRectF& page);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int LinesPerPage() const { return perPage_; }
    // Draws page `index` (from 0) with `painter`, which paints on the device
    // given to Layout, inside `page`.
    void Paint(QPainter& painter, int index, const QRectF& page) const;

    // Prints pages from..to (from 1; 0: all) on `printer`, reporting progress
    // to `hook` when the settings ask for it. False when cancelled.
    bool Print(QPrinter* printer, const TPrintProgressHook& hook);

private:
    struct TLinePiece {
        int Block;      // block number
        int From, To;   // characters of the block that are printed
        int FirstLine;  // first layout line on the page
        int LineCount;  // layout lines on the page
    };
    struct TPage {
        std::vector<TLinePiece> Pieces;
    };
    void LayoutText(class QTextLayout& layout, const QTextBlock& block, int from, int to, qreal width) const;

    const QPlainTextEdit* editor_;
    TPrintSettings settings_;
    QFont font_;
    int selStart_ = -1, selEnd_ = -1;
    QPaintDevice* device_ = nullptr;
    qreal lineHeight_ = 0, headerHeight_ = 0, gutter_ = 0, indent_ = 0;
    int perPage_ = 0;
    std::vector<TPage> pages_;
};

// Prints `editor`'s document with the shared print settings on `printer`
// (the printer's page range, if any, chooses the pages). False when cancelled.
bool PrintDocument(const QPlainTextEdit* editor, QPrinter* printer);

}  // namespace scrivona
