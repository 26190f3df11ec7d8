/*
 * Converts files from the command line, one by one. readDocument loads each file into a
 * QTextDocument as RTF or as plain text. convertDocuments then turns the document into the bytes
 * of the target format, using pdfBytes for PDF, and saves them into a single output folder. A file
 * that fails is reported on the error stream, counted and skipped, and the return value is 1 if
 * any file failed.
 */
#include "wordproc/rtfqt/ConvertDocuments.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextStream>

#include "wordproc/rtf/RtfReader.h"
#include "wordproc/rtfqt/DocumentFile.h"
#include "wordproc/rtfqt/PlainTextFile.h"
#include "wordproc/rtfqt/RtfTextDocument.h"

namespace scrivona {

namespace {

bool readDocument(const QString& path, QTextDocument& doc, QString& error) {
    QFileInfo info(path);
    if (!info.exists()) {
        error = QStringLiteral("no such file");
        return false;
    }
    if (info.isDir()) {
        error = QStringLiteral("it is a folder");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const bool rtf = rtf::looksLikeRtf(view);
    // Whether a file is RTF is judged from its content, not its name. A file that is not RTF is
    // refused if a NUL byte appears anywhere in it, since that marks it as binary rather than
    // text.
    if (!rtf && bytes.contains('\0')) {
        error = QStringLiteral("not a text or RTF document");
        return false;
    }
    // RTF is parsed only when the content looks like RTF and the extension is .rtf as well. RTF
    // content in a file with another extension, such as .txt, loads as its literal markup text.
    if (rtf && documentFileTypeOf(path) == TDocumentFileType::RichText) return loadRtf(doc, bytes, &error);
    loadPlainText(doc, bytes);
    return true;
}

QByteArray pdfBytes(QTextDocument& doc) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Page size and margins come from the page setup stored on the document, in twips, so the PDF
    // pages match what the RTF described. For example, a width of 12240 twips becomes 612 points.
    const rtf::TPageSetup page = pageSetupOf(doc);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Lexaro"));
    // Twips are twentieths of a point.
    const QPageSize size(QSizeF(page.Width / 20.0, page.Height / 20.0), QPageSize::Point);
    const QMarginsF margins(page.LeftMargin / 20.0, page.TopMargin / 20.0, page.RightMargin / 20.0,
                            page.BottomMargin / 20.0);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Point));
    // print lays the document out over as many pages of this layout as it needs, writing the PDF
    // into the buffer.
    doc.print(&writer);
    return bytes;
}

}  // namespace

QStringList convertFormats() {
    return {QStringLiteral("rtf"), QStringLiteral("txt"), QStringLiteral("odt"), QStringLiteral("html"),
            QStringLiteral("pdf")};
}

int convertDocuments(const QStringList& files, const QString& format, const QString& outDir, QTextStream& out,
                     QTextStream& err) {
    // An empty outDir means the current folder. A missing folder is created along with its
    // parents, and if that fails nothing is converted.
    const QDir target(outDir.isEmpty() ? QDir::currentPath() : outDir);
    if (!target.exists() && !QDir().mkpath(target.absolutePath())) {
        err << "lexaro: cannot create the folder " << target.absolutePath() << Qt::endl;
        return 1;
    }
    int failures = 0;
    for (const QString& file : files) {
        // Only the last suffix is replaced. For example, "report.v2.txt" converted to "pdf" is
        // written as "report.v2.pdf" in the target folder.
        const QString output = target.absoluteFilePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + format);
        // canonicalFilePath is empty for a path that does not exist. The guard therefore fires
        // only when the output already exists and resolves to the input itself, as when converting
        // notes.rtf to rtf in its own folder. The exists check keeps two empty paths from matching
        // when the input is missing.
        if (QFileInfo(output).canonicalFilePath() == QFileInfo(file).canonicalFilePath() && QFileInfo::exists(file)) {
            err << "lexaro: " << file << ": the converted file would replace the file itself" << Qt::endl;
            ++failures;
            continue;
        }
        QTextDocument doc;
        QString error;
        if (!readDocument(file, doc, error)) {
            err << "lexaro: cannot read " << file << ": " << error << Qt::endl;
            ++failures;
            continue;
        }
        QByteArray bytes;
        if (format == QLatin1String("rtf")) {
            bytes = saveRtf(doc);
        } else if (format == QLatin1String("txt")) {
            TPlainTextFormat plain = plainTextFormatOf(doc);
            bytes = encodePlainText(documentPlainText(doc), plain);
            // A non-empty result always ends with one line end in the file's style. An empty
            // document stays a zero-byte file.
            if (!bytes.isEmpty() && !bytes.endsWith(plain.LineEnd)) bytes += plain.LineEnd;
        } else if (format == QLatin1String("html")) {
            bytes = doc.toHtml().toUtf8();
        } else if (format == QLatin1String("odt")) {
            // The ODF writer fills bytes through the buffer. A write failure is counted like any
            // other and the next file is tried.
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QTextDocumentWriter writer(&buffer, "odf");
            if (!writer.write(&doc)) {
                err << "lexaro: cannot write " << output << " as ODF" << Qt::endl;
                ++failures;
                continue;
            }
        } else if (format == QLatin1String("pdf")) {
            bytes = pdfBytes(doc);
        } else {
            // An unrecognised format ends the whole run at once with 1. This happens after the
            // first file has already been read, and the remaining files are not attempted.
            err << "lexaro: unknown format " << format << Qt::endl;
            return 1;
        }
        // saveBytes replaces an existing output only once all bytes have been written.
        if (!saveBytes(output, bytes, error)) {
            err << "lexaro: cannot write " << output << ": " << error << Qt::endl;
            ++failures;
            continue;
        }
        out << "convert " << QFileInfo(file).absoluteFilePath() << " -> " << output << Qt::endl;
    }
    // The exit status is 0 only when every file was converted, so a single failure among many
    // still yields 1.
    return failures == 0 ? 0 : 1;
}

}  // namespace scrivona
