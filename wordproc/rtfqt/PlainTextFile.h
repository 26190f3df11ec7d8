// Plain-text files as Lexaro reads and writes them: UTF-8 (with or without a
// byte-order mark) when the bytes are valid UTF-8, else Windows-1252. The
// line ends the file used (CR LF, LF or CR: the first one met) are written
// back, and so is the encoding, unless the text then holds characters
// Windows-1252 cannot, which are saved as UTF-8 rather than lost.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace scrivona {

struct TPlainTextFormat {
    enum class TEncoding { Utf8, Utf8WithBom, Windows1252 };
    TEncoding Encoding = TEncoding::Utf8;
    QByteArray LineEnd = "\n";
};

// The text with every line end as "\n", and how the file wrote it.
QString decodePlainText(const QByteArray& bytes, TPlainTextFormat* format = nullptr);
QByteArray encodePlainText(const QString& text, const TPlainTextFormat& format);

// The format is kept on the document for saving.
void loadPlainText(QTextDocument& doc, const QByteArray& bytes);
QByteArray savePlainText(const QTextDocument& doc);
TPlainTextFormat plainTextFormatOf(const QTextDocument& doc);
// The document's text with paragraphs separated by "\n" (table cells too),
// line breaks as "\n", pictures left out.
QString documentPlainText(const QTextDocument& doc);

}  // namespace scrivona
