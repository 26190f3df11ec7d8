// Reading and writing Lexaro's documents. ".rtf" files (any case) are rich
// text, found by their content ("{\rtf"), every other file is plain text:
// UTF-8, or Windows-1252 when the bytes are not UTF-8, with the line ends it
// had. Files are replaced through a temporary file and a rename, so a failed
// save leaves the old file whole; the file's permissions stay.
#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

class QTextDocument;

namespace scrivona {

// How a plain-text file was written, so that saving keeps it.
struct TPlainTextFormat {
    bool Utf8 = true;            // else Windows-1252
    bool ByteOrderMark = false;  // a UTF-8 BOM led the file
    QString LineEnd = QStringLiteral("\n");
};

enum class TFileKind { RichText, PlainText };

// RichText for ".rtf" in any case, PlainText for everything else.
TFileKind FileKindOf(const QString& path);

// A file that could not be read or written; the message says why.
class EDocumentFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of plain-text bytes, and how they were written.
QString DecodePlainText(const QByteArray& bytes, TPlainTextFormat& format);
// Text as bytes: "\n" becomes the format's line end; Windows-1252 only while
// every character fits, else UTF-8, so nothing is lost.
QByteArray EncodePlainText(const QString& text, const TPlainTextFormat& format);
// The document's text with paragraphs and table cells as lines.
QString DocumentPlainText(const QTextDocument& document);

// Reads `path` into `document` (replacing its content). Throws
// EDocumentFileError with the reason.
void LoadDocumentFile(const QString& path, QTextDocument& document, TPlainTextFormat& format);
// The bytes a save of `document` as `kind` writes.
QByteArray DocumentFileBytes(const QTextDocument& document, TFileKind kind, const TPlainTextFormat& format);
// Writes `document` to `path` as FileKindOf(path) says. Throws
// EDocumentFileError; the old file is then unchanged.
void SaveDocumentFile(const QString& path, const QTextDocument& document, const TPlainTextFormat& format);

// Replaces `path` with `bytes` through a temporary file in the same folder
// and a rename; an existing file's permissions are kept and a symbolic link
// keeps pointing at the replaced file. Throws EDocumentFileError.
void WriteFileReplacing(const QString& path, const QByteArray& bytes);

// Rich text in and out of a document.
bool RichTextAvailable();
void ReadRichText(const QByteArray& bytes, QTextDocument& document);
QByteArray WriteRichText(const QTextDocument& document);

}  // namespace scrivona
