/*
 * Decodes the bytes of a plain-text file into text with "\n" line ends, and encodes text back into
 * bytes. The file's encoding and line-end style are kept as dynamic properties on the
 * QTextDocument, set by loadPlainText and read again by savePlainText. decodePlainText detects the
 * format and encodePlainText reproduces it. documentPlainText flattens the document's blocks into
 * the text that gets encoded.
 */
#include "wordproc/rtfqt/PlainTextFile.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"

namespace scrivona {

namespace {

// These are names of dynamic QObject properties set on the document. The encoding is stored as the
// enum's int value.
constexpr const char* kEncodingProperty = "plainTextEncoding";
constexpr const char* kLineEndProperty = "plainTextLineEnd";

// The qualified call reaches the string_view overload instead of recursing into this wrapper.
bool isValidUtf8(const QByteArray& bytes) {
    return scrivona::isValidUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

QString decodePlainText(const QByteArray& bytes, TPlainTextFormat* format) {
    TPlainTextFormat f;
    QString text;
    // A BOM counts only when the whole file is valid UTF-8. Its three bytes are stripped from the
    // text.
    if (bytes.startsWith("\xEF\xBB\xBF") && isValidUtf8(bytes)) {
        f.Encoding = TPlainTextFormat::TEncoding::Utf8WithBom;
        text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    } else if (isValidUtf8(bytes)) {
        text = QString::fromUtf8(bytes);
    } else {
        // Bytes that are not valid UTF-8 are converted with toUtf8, and the file is remembered as
        // Windows-1252.
        f.Encoding = TPlainTextFormat::TEncoding::Windows1252;
        const std::string utf8 = toUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    }
    // The first CR or LF decides the style. "a\r\nb" gives CR LF, "a\rb" gives CR and "a\nb" gives
    // LF. Text with neither keeps the default "\n".
    const qsizetype firstEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (firstEnd >= 0) {
        if (text[firstEnd] == QLatin1Char('\n'))
            f.LineEnd = "\n";
        else if (firstEnd + 1 < text.size() && text[firstEnd + 1] == QLatin1Char('\n'))
            f.LineEnd = "\r\n";
        else
            f.LineEnd = "\r";
    }
    // CR LF pairs must be collapsed before lone CRs become LF; otherwise each CR LF would turn
    // into two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (format) *format = f;
    return text;
}

QByteArray encodePlainText(const QString& text, const TPlainTextFormat& format) {
    QString lines = text;
    // For example, with LineEnd "\r\n" the text "a\nb" becomes "a\r\nb" before encoding.
    if (format.LineEnd != "\n") lines.replace(QLatin1Char('\n'), QString::fromLatin1(format.LineEnd));
    const QByteArray utf8 = lines.toUtf8();
    switch (format.Encoding) {
        case TPlainTextFormat::TEncoding::Utf8: return utf8;
        case TPlainTextFormat::TEncoding::Utf8WithBom: return QByteArray("\xEF\xBB\xBF") + utf8;
        case TPlainTextFormat::TEncoding::Windows1252: {
            // fromUtf8 counts the characters that have no Windows-1252 byte. Any nonzero count
            // discards the converted bytes.
            std::size_t unmapped = 0;
            const std::string bytes =
                fromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                         CodePage::Windows1252, &unmapped);
            if (unmapped > 0) return utf8;  // nothing is lost: such text is saved as UTF-8
            return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        }
    }
    // Reached only for an Encoding value outside the enum, such as an int read back from a
    // document property.
    return utf8;
}

void loadPlainText(QTextDocument& doc, const QByteArray& bytes) {
    TPlainTextFormat format;
    const QString text = decodePlainText(bytes, &format);
    // Undo is switched off so that loading is not an undoable step, and the earlier setting is
    // then restored. The document is marked unmodified because it matches the file.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.setPlainText(text);
    doc.setUndoRedoEnabled(undo);
    doc.setProperty(kEncodingProperty, static_cast<int>(format.Encoding));
    doc.setProperty(kLineEndProperty, format.LineEnd);
    doc.setModified(false);
}

// A document that was never loaded as plain text, such as one read from RTF, has neither property
// and gets UTF-8 with "\n".
TPlainTextFormat plainTextFormatOf(const QTextDocument& doc) {
    TPlainTextFormat format;
    const QVariant encoding = doc.property(kEncodingProperty);
    if (encoding.isValid()) format.Encoding = static_cast<TPlainTextFormat::TEncoding>(encoding.toInt());
    const QVariant lineEnd = doc.property(kLineEndProperty);
    if (lineEnd.isValid()) format.LineEnd = lineEnd.toByteArray();
    return format;
}

QString documentPlainText(const QTextDocument& doc) {
    QString text;
    // Blocks are joined by "\n", not terminated by it. Blocks "a" and "b", a line separator, "c"
    // give "a\nb\nc" with no final line end, and table cells come out as their own blocks in
    // order.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block != doc.begin()) text += QLatin1Char('\n');
        const QString blockText = block.text();
        for (QChar ch : blockText) {
            if (ch == QChar::LineSeparator)
                text += QLatin1Char('\n');
            else if (ch != QChar::ObjectReplacementCharacter)
                text += ch;
        }
    }
    return text;
}

QByteArray savePlainText(const QTextDocument& doc) {
    return encodePlainText(documentPlainText(doc), plainTextFormatOf(doc));
}

}  // namespace scrivona
