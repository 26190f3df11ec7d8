// Reading and writing Lexaro's documents through the RTF and plain-text
// layer (wordproc/rtfqt), with failures as exceptions for the window's
// error report, and the page a document carries converted to the editor's.
#pragma once

#include "wordproc/app/LexaroSettings.h"

#include <QString>

#include <optional>
#include <stdexcept>

class QTextDocument;

namespace scrivona {

enum class TFileKind { RichText, PlainText };

// RichText for ".rtf" in any case, PlainText for everything else.
TFileKind FileKindOf(const QString& path);

// A file that could not be read or written; the message says why.
class EDocumentFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads `path` into `document` (replacing its content; unchanged on
// failure). Throws EDocumentFileError with the reason.
void LoadDocumentFile(const QString& path, QTextDocument& document);
// Writes `document` to `path` as FileKindOf(path) says, through a temporary
// file and a rename, keeping the file's permissions. Throws
// EDocumentFileError; the old file is then unchanged.
void SaveDocumentFile(const QString& path, const QTextDocument& document);

// The page a loaded rich-text document brought with it, if any.
std::optional<TPageSetup> DocumentPageSetup(const QTextDocument& document);
// Puts the editor's page on the document, for saving and printing.
void SetDocumentPageSetup(QTextDocument& document, const TPageSetup& page);

// The document's text with paragraphs and table cells as lines.
QString DocumentPlainText(const QTextDocument& document);

}  // namespace scrivona
