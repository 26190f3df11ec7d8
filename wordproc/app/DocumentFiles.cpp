/*
 * Adapts the rtfqt document-file functions to the application's types. Loading and saving turn a
 * false result plus an error message into an EDocumentFileError exception. The page setup is
 * converted between the RTF form, whose width and height are as laid out, and TPageSetup, which is
 * upright with a landscape flag. File kind and plain text are passed through with little change.
 */
#include "wordproc/app/DocumentFiles.h"

#include "wordproc/rtfqt/DocumentFile.h"
#include "wordproc/rtfqt/PlainTextFile.h"
#include "wordproc/rtfqt/RtfTextDocument.h"

#include <QTextDocument>

#include <algorithm>

namespace scrivona {

TFileKind FileKindOf(const QString& path) {
    // Any type other than rich text is treated as plain text.
    return documentFileTypeOf(path) == TDocumentFileType::RichText ? TFileKind::RichText : TFileKind::PlainText;
}

void LoadDocumentFile(const QString& path, QTextDocument& document) {
    QString error;
    if (!loadDocumentFile(path, document, error)) throw EDocumentFileError(error.toStdString());
}

void SaveDocumentFile(const QString& path, const QTextDocument& document) {
    QString error;
    if (!saveDocumentFile(path, document, error)) throw EDocumentFileError(error.toStdString());
}

std::optional<TPageSetup> DocumentPageSetup(const QTextDocument& document) {
    // A document without the rtfPageWidth property has no page setup of its own, so callers get
    // nullopt.
    if (!document.property("rtfPageWidth").isValid()) return std::nullopt;
    const rtf::TPageSetup rtfPage = pageSetupOf(document);
    TPageSetup page;
    // The document's page is as laid out; ours is upright with a landscape flag.
    page.PageWidth = rtfPage.Landscape ? std::min(rtfPage.Width, rtfPage.Height) : rtfPage.Width;
    page.PageHeight = rtfPage.Landscape ? std::max(rtfPage.Width, rtfPage.Height) : rtfPage.Height;
    page.LeftMargin = rtfPage.LeftMargin;
    page.RightMargin = rtfPage.RightMargin;
    page.TopMargin = rtfPage.TopMargin;
    page.BottomMargin = rtfPage.BottomMargin;
    page.Landscape = rtfPage.Landscape;
    // A page without room for text is no page to lay out on.
    if (page.PageWidth <= page.LeftMargin + page.RightMargin || page.PageHeight <= page.TopMargin + page.BottomMargin)
        return std::nullopt;
    return page;
}

void SetDocumentPageSetup(QTextDocument& document, const TPageSetup& page) {
    rtf::TPageSetup rtfPage;
    // Landscape pages are stored with width and height swapped, the reverse of the conversion in
    // DocumentPageSetup.
    rtfPage.Width = page.Landscape ? page.PageHeight : page.PageWidth;
    rtfPage.Height = page.Landscape ? page.PageWidth : page.PageHeight;
    rtfPage.LeftMargin = page.LeftMargin;
    rtfPage.RightMargin = page.RightMargin;
    rtfPage.TopMargin = page.TopMargin;
    rtfPage.BottomMargin = page.BottomMargin;
    rtfPage.Landscape = page.Landscape;
    setPageSetup(document, rtfPage);
}

QString DocumentPlainText(const QTextDocument& document) { return documentPlainText(document); }

}  // namespace scrivona
