// Lexaro's document files by extension: ".rtf" (any case) is rich text, read
// with format detection (a file that is not RTF is read as plain text);
// every other extension is plain text (PlainTextFile.h).
#pragma once

#include <QString>

class QTextDocument;

namespace scrivona {

enum class TDocumentFileType { RichText, PlainText };

TDocumentFileType documentFileTypeOf(const QString& path);

// Replaces the document's content by the file's. On failure the document is
// unchanged and `error` holds the system's message.
bool loadDocumentFile(const QString& path, QTextDocument& doc, QString& error);

// Writes a temporary file beside the target and renames it over the target,
// so a failed save leaves the old file whole; its permissions are kept.
bool saveDocumentFile(const QString& path, const QTextDocument& doc, QString& error);
bool saveBytes(const QString& path, const QByteArray& bytes, QString& error);

}  // namespace scrivona
