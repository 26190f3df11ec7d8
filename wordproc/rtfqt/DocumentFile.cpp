/*
 * Loads and saves editor documents by path. The extension chooses rich text or plain text, and
 * loading also checks the content. Every save goes through saveBytes, which writes through
 * QSaveFile so the target is replaced only after every byte has been written.
 */
#include "wordproc/rtfqt/DocumentFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>

#include "wordproc/rtf/RtfReader.h"
#include "wordproc/rtfqt/PlainTextFile.h"
#include "wordproc/rtfqt/RtfTextDocument.h"

namespace scrivona {

// Only the last suffix counts, compared without regard to case. "Notes.RTF" is rich text, while
// "notes.rtf.txt" and a name with no suffix are plain text.
TDocumentFileType documentFileTypeOf(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0
               ? TDocumentFileType::RichText
               : TDocumentFileType::PlainText;
}

bool loadDocumentFile(const QString& path, QTextDocument& doc, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A read error part way through is reported rather than loading a truncated document.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // An .rtf file whose content does not look like RTF loads as plain text. If loadRtf fails to
    // parse, doc is untouched, because the document is only changed after the reader succeeds.
    if (documentFileTypeOf(path) == TDocumentFileType::RichText && rtf::looksLikeRtf(view)) {
        if (!loadRtf(doc, bytes, &error)) return false;
    } else {
        loadPlainText(doc, bytes);
    }
    return true;
}

bool saveBytes(const QString& path, const QByteArray& bytes, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    // On a short write or a failed commit the temporary file is discarded. The error message is
    // captured before cancelWriting runs.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool saveDocumentFile(const QString& path, const QTextDocument& doc, QString& error) {
    const QByteArray bytes =
        documentFileTypeOf(path) == TDocumentFileType::RichText ? saveRtf(doc) : savePlainText(doc);
    return saveBytes(path, bytes, error);
}

}  // namespace scrivona
