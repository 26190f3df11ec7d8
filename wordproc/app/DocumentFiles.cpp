#include "wordproc/app/DocumentFiles.h"

#include "platform/core/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextDocument>

namespace scrivona {

TFileKind FileKindOf(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("rtf"), Qt::CaseInsensitive) == 0 ? TFileKind::RichText
                                                                                             : TFileKind::PlainText;
}

QString DecodePlainText(const QByteArray& bytes, TPlainTextFormat& format) {
    format = TPlainTextFormat{};
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF")) {
        format.ByteOrderMark = true;
        body = body.sliced(3);
    }
    QString text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(body);
    if (utf8.hasError()) {
        format.Utf8 = false;
        const std::string converted = toUtf8(std::string_view(body.data(), size_t(body.size())));
        text = QString::fromStdString(converted);
    }
    // The first line end names the file's convention.
    const qsizetype lf = text.indexOf(u'\n');
    const qsizetype cr = text.indexOf(u'\r');
    if (cr >= 0 && (lf < 0 || cr < lf)) format.LineEnd = cr + 1 == lf ? QStringLiteral("\r\n") : QStringLiteral("\r");
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QByteArray EncodePlainText(const QString& text, const TPlainTextFormat& format) {
    QString body = text;
    if (format.LineEnd != QStringLiteral("\n")) body.replace(u'\n', format.LineEnd);
    if (!format.Utf8) {
        std::size_t unmapped = 0;
        const std::string bytes = fromUtf8(body.toStdString(), CodePage::Windows1252, &unmapped);
        if (unmapped == 0) return QByteArray::fromStdString(bytes);
    }
    QByteArray bytes = body.toUtf8();
    if (format.ByteOrderMark) bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

QString DocumentPlainText(const QTextDocument& document) {
    QString text = document.toRawText();
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case 0x2029:  // paragraph
            case 0x2028:  // line break inside a paragraph
            case 0xFDD0:  // start of a table cell or frame
            case 0xFDD1:  // end of one
                out += u'\n';
                break;
            case 0xFFFC:  // an image or other object
                break;
            default: out += c;
        }
    }
    return out;
}

void LoadDocumentFile(const QString& path, QTextDocument& document, TPlainTextFormat& format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw EDocumentFileError(file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw EDocumentFileError(file.errorString().toStdString());
    format = TPlainTextFormat{};
    if (FileKindOf(path) == TFileKind::RichText && bytes.startsWith("{\\rtf")) {
        ReadRichText(bytes, document);
        return;
    }
    const QString text = DecodePlainText(bytes, format);
    document.setPlainText(text);
}

QByteArray DocumentFileBytes(const QTextDocument& document, TFileKind kind, const TPlainTextFormat& format) {
    if (kind == TFileKind::RichText) return WriteRichText(document);
    return EncodePlainText(DocumentPlainText(document), format);
}

void SaveDocumentFile(const QString& path, const QTextDocument& document, const TPlainTextFormat& format) {
    WriteFileReplacing(path, DocumentFileBytes(document, FileKindOf(path), format));
}

void WriteFileReplacing(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes a temporary file beside the target, copies the old
    // file's permissions to it, resolves a symbolic link to its target and
    // renames only after every byte is written and flushed.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) throw EDocumentFileError(file.errorString().toStdString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw EDocumentFileError(reason.toStdString());
    }
    if (!file.commit()) throw EDocumentFileError(file.errorString().toStdString());
}

// Rich text comes with the RTF reader and writer; until they are part of the
// build, rich-text files are refused with a clear message.
bool RichTextAvailable() { return false; }

void ReadRichText(const QByteArray&, QTextDocument&) {
    throw EDocumentFileError("Rich text files cannot be read by this build of Lexaro");
}

QByteArray WriteRichText(const QTextDocument&) {
    throw EDocumentFileError("Rich text files cannot be written by this build of Lexaro");
}

}  // namespace scrivona
